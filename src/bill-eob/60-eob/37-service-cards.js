// A claim's services set as cards side by side, each a title of its own
// ("Service 1 of 3 | Service 2 of 3") over its labels and their values, no
// table: each card is a line, each label names the box its value fills. A
// label of no known meaning fills nothing; a card whose figures do not hold
// together is shown as not read.

// The titles of cards printed alike but for their numbers: "Service 1 of 3", "Line 2".
const CARD_TITLE = /^\p{L}[\p{L} ]*\s#(?:\s+of\s+#)?$/u;
const cardTitleShape = (text) => collapse(text).replace(/\d+/g, '#');

// A card's description under its label: "Service", "Description", "Procedure".
const CARD_DESC_LABEL = /^(?:service|services?\s+provided|description|(?:service|procedure)\s+description|procedure|item)\s*:?$/i;

// The line of card titles at i: their left edges, or null.
function cardTitlesAt(line) {
  if (line.cells.length < 2) return null;
  const shapes = line.cells.map((cell) => cardTitleShape(cell.text));
  if (!CARD_TITLE.test(shapes[0]) || shapes.some((shape) => shape !== shapes[0])) return null;
  return line.cells.map((cell) => cell.left);
}

// Each card's label/value pairs under the titles, down to the first line a word of which crosses from one card
// into the next or that stands far below the lines before it: [[{label, value}]].
function cardPairs(lines, at, edges) {
  const title = lines[at];
  const cardOf = (word) => edges.reduce((found, edge, k) => (word.left >= edge - title.height ? k : found), -1);
  const bounds = edges.map((edge, k) => ({ left: edge - title.height, right: k + 1 < edges.length ? edges[k + 1] - title.height : Infinity }));
  const cards = edges.map(() => []);
  let bottom = title.bottom;
  for (let i = at + 1; i < lines.length; i += 1) {
    const line = lines[i];
    if (line.page !== title.page || line.top - bottom > 2.5 * line.height) break;
    if (line.words.some((word) => { const k = cardOf(word); return k < 0 || word.right > bounds[k].right; })) break;
    bottom = line.bottom;
    edges.forEach((edge, k) => {
      const words = line.words.filter((word) => cardOf(word) === k);
      if (!words.length) return;
      const { cells } = makeLine(words, line.page);
      const pairs = cards[k];
      // A label starts at the card's left edge; a line that starts further in goes on with the value over it,
      // one at the edge with no value with the label over it ("Network" over "savings").
      const last = pairs[pairs.length - 1];
      if (cells[0].left - edge > 2 * line.height) {
        if (last) last.value = collapse(`${last.value} ${cells.map((cell) => cell.text).join(' ')}`);
        return;
      }
      if (last && cells.length === 1 && !words.some((word) => word.amount || word.date)) {
        last.label = collapse(`${last.label} ${cells[0].text}`);
        return;
      }
      pairs.push({ label: collapse(cells[0].text), value: collapse(cells.slice(1).map((cell) => cell.text).join(' ')) });
    });
  }
  return cards;
}

// A card's line: its description and code, its date and its labelled figures.
function cardLine(pairs) {
  const labels = COLUMN_LABELS();
  const fields = {};
  for (const { label, value } of pairs) {
    if (!value) continue;
    if (CARD_DESC_LABEL.test(label)) {
      const inParens = CODE_IN_PARENS.exec(value);
      if (inParens) ({ code: fields.code, modifiers: fields.modifiers } = codeAndModifiers(inParens[1]));
      fields.desc = collapse(inParens ? value.replace(inParens[0], ' ') : value);
      continue;
    }
    const date = /^(?:date|service\s+date|date\s+of\s+service|dos)\s*:?$/i.test(label) ? dateIn(value) : '';
    if (date) {
      fields.date = date;
      continue;
    }
    const found = labels.find(([, pattern]) => pattern.test(label));
    if (!found || !found[3]) continue;
    const read = found[2](value);
    if (read !== '' && read !== null && read !== undefined) fields[found[0]] = Math.abs(Number(read));
  }
  if (!fields.modifiers) delete fields.modifiers;
  return fields;
}

// The lines of a claim's service cards among the given lines, or [] where it prints none so.
function serviceCards(layout, lines) {
  const all = layout.lines;
  const read = [];
  for (const line of lines) {
    if (line.table) continue;
    const edges = cardTitlesAt(line);
    if (!edges) continue;
    for (const pairs of cardPairs(all, line.index, edges)) {
      const fields = cardLine(pairs);
      const text = pairs.map(({ label, value }) => `${label} ${value}`).join(' · ');
      if (!EOB_MONEY.some((role) => fields[role] !== undefined)) {
        if (pairs.length) read.push(unreadLine(text));
        continue;
      }
      read.push(eobLineChecked(fields, text));
    }
  }
  return read;
}
