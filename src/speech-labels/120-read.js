// Reading a whole text against one template (every template but Other).
// Everything said after a label belongs to it up to the next one; after a line
// start, to that line. Only words said before anything steers go to Not Placed.

const LEADING_DOCTOR = /^(?:doctor|dr\.?)(?![A-Za-z])\s*/i;

// One reading's state: what was said (and its number words' changes), the
// template's plan, the prefill made so far, its lines by number, the line
// words go to now, and where in the text the words being placed were said.
function newReading(said, changes, plan) {
  return {
    said, changes, plan,
    prefill: { header: {}, lines: [], notPlaced: [], notes: [] },
    lineByNumber: new Map(),
    highest: 0,
    current: null,
    wordsFrom: 0,
    wordsTo: 0,
  };
}

// Line 0 is the next line after those made so far.
function lineNumbered(reading, n) {
  const wanted = n || reading.highest + 1;
  if (!reading.lineByNumber.has(wanted)) {
    const line = newLine(wanted);
    reading.lineByNumber.set(wanted, line);
    reading.prefill.lines.push(line);
    reading.highest = Math.max(reading.highest, wanted);
  }
  return reading.lineByNumber.get(wanted);
}

function leftOver(reading, words) {
  if (!words) return;
  if (reading.current) reading.current.unplaced.push({ heard: words });
  else reading.prefill.notPlaced.push({ heard: words });
}

// A date box reads the words as they were said, before number words became digits.
function saidFor(reading, field) {
  return field.kind === 'date' ? asSaid(reading.said, reading.changes, reading.wordsFrom, reading.wordsTo) : null;
}

function intoLine(reading, line, field, words) {
  setField(reading.plan, line.fields, field, words, line, saidFor(reading, field));
}

function intoHeader(reading, field, words) {
  setField(reading.plan, reading.prefill.header, field, words, null, saidFor(reading, field));
}

// A box named by its number (and letter) on the form.
function placeBox(reading, hit, words) {
  const found = boxField(reading.plan.shape, hit.box, hit.letter);
  if (!found) {
    reading.prefill.notPlaced.push({
      heard: clean(`${hit.said} ${words}`),
      why: `There's no box ${hit.box}${hit.letter} on this form.`,
    });
  } else if (found.scope === 'line') {
    reading.current = hit.boxLine !== null ? lineNumbered(reading, hit.boxLine) : reading.current || lineNumbered(reading, 1);
    intoLine(reading, reading.current, found.field, words);
  } else {
    intoHeader(reading, found.field, words);
  }
}

function placeDoctor(reading, words) {
  const { plan } = reading;
  const name = words.replace(LEADING_DOCTOR, '');
  if (reading.current && plan.lineDoctor) intoLine(reading, reading.current, plan.lineDoctor, name);
  else if (plan.headerDoctor) intoHeader(reading, plan.headerDoctor, name);
  else intoLine(reading, reading.current || (reading.current = lineNumbered(reading, 1)), plan.lineDoctor, name);
}

// A label's words: into the line being said when the label has a line box,
// else into the header; a line label with no line yet starts line 1.
function placeLabelled(reading, hit, words) {
  if (reading.current) {
    const lineField = hit.scope === 'line' ? hit.field : reading.plan.lineBoxOf.get(hit.phrase);
    if (lineField) intoLine(reading, reading.current, lineField, words);
    else intoHeader(reading, hit.field, words);
  } else if (hit.scope === 'line') {
    reading.current = lineNumbered(reading, 1);
    intoLine(reading, reading.current, hit.field, words);
  } else {
    intoHeader(reading, hit.field, words);
  }
}

// The words said after one place in the text, where that place sends them.
function placeWords(reading, hit, words) {
  if (hit.type === 'line') {
    reading.current = lineNumbered(reading, hit.n);
    placeOnLine(reading.plan, reading.current, words);
  } else if (hit.type === 'docType') {
    if (hit.docType) {
      reading.prefill.notes.push(`You said the document type is "${clean(hit.docType)}". You're filling in the ${reading.plan.shape.title} form.`);
    }
    leftOver(reading, words);
  } else if (hit.type === 'heading') {
    leftOver(reading, words);
  } else if (hit.type === 'box') {
    placeBox(reading, hit, words);
  } else if (hit.type === 'doctor') {
    placeDoctor(reading, words);
  } else {
    placeLabelled(reading, hit, words);
  }
}

function read(text, template) {
  const said = onlyText(text);
  const { text: heardText, changes } = convertNumberWords(said);
  const plan = planFor(template);
  const nextHit = keptPlaces(heardText, plan);
  const reading = newReading(said, changes, plan);

  let hit = nextHit();
  leftOver(reading, clean(heardText.slice(0, hit ? hit.start : heardText.length)));
  while (hit) {
    const following = nextHit();
    const end = following ? following.start : heardText.length;
    reading.wordsFrom = hit.end;
    reading.wordsTo = end;
    placeWords(reading, hit, clean(heardText.slice(hit.end, end)));
    hit = following;
  }

  const { prefill } = reading;
  joinReadings(prefill.header);
  for (const line of prefill.lines) joinReadings(line.fields);
  prefill.lines.sort((a, b) => a.n - b.n);
  return prefill;
}
