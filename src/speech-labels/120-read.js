// Reading a whole text against one template (every template but Other).
// Everything said after a label belongs to it up to the next one; after a line
// start, to that line. Only words said before anything steers go to Not Placed.

const LEADING_DOCTOR = /^(?:doctor|dr\.?)(?![A-Za-z])\s*/i;

function read(text, template) {
  const said = onlyText(text);
  const { text: heardText, changes } = convertNumberWords(said);
  const plan = planFor(template);
  const nextHit = keptPlaces(heardText, plan);
  const prefill = { header: {}, lines: [], notPlaced: [], notes: [] };
  const lineByNumber = new Map();
  let highest = 0;
  let current = null;

  // Line 0 is the next line after those made so far.
  const lineNumbered = (n) => {
    const wanted = n || highest + 1;
    if (!lineByNumber.has(wanted)) {
      const line = newLine(wanted);
      lineByNumber.set(wanted, line);
      prefill.lines.push(line);
      highest = Math.max(highest, wanted);
    }
    return lineByNumber.get(wanted);
  };
  const leftOver = (words) => {
    if (!words) return;
    if (current) current.unplaced.push({ heard: words });
    else prefill.notPlaced.push({ heard: words });
  };
  // A date box reads the words as they were said, before number words became digits.
  let wordsFrom = 0;
  let wordsTo = 0;
  const saidFor = (field) => (field.kind === 'date' ? asSaid(said, changes, wordsFrom, wordsTo) : null);
  const intoLine = (line, field, words) => setField(plan, line.fields, field, words, line, saidFor(field));
  const intoHeader = (field, words) => setField(plan, prefill.header, field, words, null, saidFor(field));

  let hit = nextHit();
  leftOver(clean(heardText.slice(0, hit ? hit.start : heardText.length)));

  while (hit) {
    const following = nextHit();
    const end = following ? following.start : heardText.length;
    const words = clean(heardText.slice(hit.end, end));
    wordsFrom = hit.end;
    wordsTo = end;
    if (hit.type === 'line') {
      current = lineNumbered(hit.n);
      placeOnLine(plan, current, words);
    } else if (hit.type === 'docType') {
      if (hit.docType) {
        prefill.notes.push(`You said the document type is "${clean(hit.docType)}". You're filling in the ${plan.shape.title} form.`);
      }
      leftOver(words);
    } else if (hit.type === 'heading') {
      leftOver(words);
    } else if (hit.type === 'box') {
      const found = boxField(plan.shape, hit.box, hit.letter);
      if (!found) {
        prefill.notPlaced.push({
          heard: clean(`${hit.said} ${words}`),
          why: `There's no box ${hit.box}${hit.letter} on this form.`,
        });
      } else if (found.scope === 'line') {
        current = hit.boxLine !== null ? lineNumbered(hit.boxLine) : current || lineNumbered(1);
        intoLine(current, found.field, words);
      } else {
        intoHeader(found.field, words);
      }
    } else if (hit.type === 'doctor') {
      const name = words.replace(LEADING_DOCTOR, '');
      if (current && plan.lineDoctor) intoLine(current, plan.lineDoctor, name);
      else if (plan.headerDoctor) intoHeader(plan.headerDoctor, name);
      else intoLine(current || (current = lineNumbered(1)), plan.lineDoctor, name);
    } else if (current) {
      const lineField = hit.scope === 'line' ? hit.field : plan.lineBoxOf.get(hit.phrase);
      if (lineField) intoLine(current, lineField, words);
      else intoHeader(hit.field, words);
    } else if (hit.scope === 'line') {
      current = lineNumbered(1);
      intoLine(current, hit.field, words);
    } else {
      intoHeader(hit.field, words);
    }
    hit = following;
  }

  joinReadings(prefill.header);
  for (const line of prefill.lines) joinReadings(line.fields);
  prefill.lines.sort((a, b) => a.n - b.n);
  return prefill;
}
