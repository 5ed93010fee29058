// Reading a whole text against one template (every template but Other).
// Everything said after a label belongs to it up to the next one; after a line
// start, to that line. Only words said before anything steers go to Not Placed.

const LEADING_DOCTOR = /^(?:doctor|dr\.?)(?![A-Za-z])\s*/i;

function read(text, template) {
  const said = asText(text);
  const { text: heardText, changes } = convertNumberWords(said);
  const shape = templateShape(template);
  const hits = findHits(heardText, shape, labelsFor(shape));
  const prefill = { header: {}, lines: [], notPlaced: [], notes: [] };
  let current = null;

  const lineNumbered = (n) => {
    const wanted = n || Math.max(0, ...prefill.lines.map((line) => line.n)) + 1;
    let line = prefill.lines.find((made) => made.n === wanted);
    if (!line) {
      line = newLine(wanted);
      prefill.lines.push(line);
    }
    return line;
  };
  const leftOver = (words) => {
    if (!words) return;
    if (current) current.unplaced.push({ heard: words });
    else prefill.notPlaced.push({ heard: words });
  };
  const intoLine = (line, field, words, wordsSaid) => setField(shape, line.fields, field, words, line, wordsSaid);
  const intoHeader = (field, words, wordsSaid) => setField(shape, prefill.header, field, words, null, wordsSaid);

  leftOver(clean(heardText.slice(0, hits.length ? hits[0].start : heardText.length)));

  hits.forEach((hit, i) => {
    const end = i + 1 < hits.length ? hits[i + 1].start : heardText.length;
    const words = clean(heardText.slice(hit.end, end));
    const wordsSaid = asSaid(said, changes, hit.end, end);
    if (hit.type === 'line') {
      current = lineNumbered(hit.n);
      placeOnLine(shape, current, words);
    } else if (hit.type === 'docType') {
      if (hit.docType) {
        prefill.notes.push(`You said the document type is "${clean(hit.docType)}". You're filling in the ${shape.title} form.`);
      }
      leftOver(words);
    } else if (hit.type === 'heading') {
      leftOver(words);
    } else if (hit.type === 'box') {
      const found = boxField(shape, hit.box, hit.letter);
      if (!found) {
        prefill.notPlaced.push({
          heard: clean(`${hit.said} ${words}`),
          why: `There's no box ${hit.box}${hit.letter} on this form.`,
        });
      } else if (found.scope === 'line') {
        current = hit.boxLine !== null ? lineNumbered(hit.boxLine) : current || lineNumbered(1);
        intoLine(current, found.field, words, wordsSaid);
      } else {
        intoHeader(found.field, words, wordsSaid);
      }
    } else if (hit.type === 'doctor') {
      const name = words.replace(LEADING_DOCTOR, '');
      const lineDoctor = shape.line.find((field) => field.id === 'doctor');
      const headerDoctor = shape.header.find((field) => field.id === 'doctor');
      if (current && lineDoctor) intoLine(current, lineDoctor, name);
      else if (headerDoctor) intoHeader(headerDoctor, name);
      else intoLine(current || (current = lineNumbered(1)), lineDoctor, name);
    } else if (current) {
      const lineField = hit.scope === 'line' ? hit.field : shape.line.find((field) => sameSay(field, hit.phrase));
      if (lineField) intoLine(current, lineField, words, wordsSaid);
      else intoHeader(hit.field, words, wordsSaid);
    } else if (hit.scope === 'line') {
      current = lineNumbered(1);
      intoLine(current, hit.field, words, wordsSaid);
    } else {
      intoHeader(hit.field, words, wordsSaid);
    }
  });

  prefill.lines.sort((a, b) => a.n - b.n);
  return prefill;
}
