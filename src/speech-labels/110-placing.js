// Putting what was heard into a Prefill: a box, a line's first money box, or
// the words left for the person to place. Nothing heard is dropped.

const newLine = (n) => ({ n, fields: {}, unplaced: [] });

// A reading into a box. A box said again keeps every reading: the values
// joined by ", " and the heard words by " / " once the reading ends
// (`joinReadings`).
function putReading(fields, id, reading) {
  const box = fields[id] || (fields[id] = { value: new JoinedTexts(', '), heard: new JoinedTexts(' / ') });
  if (reading.value) box.value.add(reading.value);
  if (reading.heard) box.heard.add(reading.heard);
}

const holdsReading = (fields, id) => Boolean(fields[id] && !fields[id].value.empty);

function joinReadings(fields) {
  for (const [id, box] of Object.entries(fields)) fields[id] = { value: box.value.text(), heard: box.heard.text() };
}

// The words of an amount replaced by a space, so what is left reads on its own.
function withoutSaidAmounts(words, amounts) {
  let rest = words;
  for (const amount of [...amounts].reverse()) rest = `${rest.slice(0, amount.start)} ${rest.slice(amount.end)}`;
  return clean(rest);
}

// An amount said on a line goes to the line's first money box while it is empty.
function placeAmount(plan, line, amount) {
  const box = plan.moneyBox;
  if (box && !holdsReading(line.fields, box.id)) {
    putReading(line.fields, box.id, { value: amount.amount, heard: amount.heard });
  } else {
    line.unplaced.push({ heard: amount.heard });
  }
}

// The words right after a line start: amounts to the money box, the rest kept on the line.
function placeOnLine(plan, line, words) {
  const amounts = findAmounts(words);
  for (const amount of amounts) placeAmount(plan, line, amount);
  const rest = withoutSaidAmounts(words, amounts);
  if (rest) line.unplaced.push({ heard: rest });
}

// The box's kinds that cannot hold an amount give the amounts said with them
// to the line's money box.
const AMOUNT_FREE_KINDS = ['code', 'id', 'date', 'qty'];

// One box from its words. `said` is the same words before number words
// became digits, for a date box: "October tenth, twenty twenty six".
function setField(plan, fields, field, words, line, said = null) {
  if (!words) return;
  const amounts = line && AMOUNT_FREE_KINDS.includes(field.kind) ? findAmounts(words) : [];
  if (amounts.length) {
    const rest = withoutSaidAmounts(words, amounts);
    if (rest) putReading(fields, field.id, readValue(field, rest));
    for (const amount of amounts) placeAmount(plan, line, amount);
    return;
  }
  putReading(fields, field.id, field.kind === 'date' ? readDateAsSaid(words, said) : readValue(field, words));
}

// A date box reads the words as said, and the words with their digits when
// those say no date; either way it keeps the words as said.
function readDateAsSaid(words, said) {
  const spoken = clean(said) || words;
  return { value: readDate(spoken) || (spoken === words ? '' : readDate(words)), heard: spoken };
}

// The box a number names: "box 24, line 1, D", "form locator 42". Line boxes
// first, then the header, for each way of writing the number in turn.
function boxField(shape, digits, letter) {
  for (const name of [digits + letter, `FL ${digits}${letter}`, digits, `FL ${digits}`]) {
    const find = (fields) => fields.find((field) => onlyText(field.box).toUpperCase() === name);
    const inLine = find(shape.line);
    if (inLine) return { field: inLine, scope: 'line' };
    const inHeader = find(shape.header);
    if (inHeader) return { field: inHeader, scope: 'header' };
  }
  return null;
}
