// Whom a claim was paid and by which check or transfer, under their printed
// labels: the payee's name with the way it was paid run on after it ("Paid to
// Lakeside Regional Hospital — Check 7730418"), and a small grid of payment
// labels beside their values that the layout took into a table's rows, set
// beside other blocks ("Payee  Tri-County Orthopedic & Spine" over "Check no.
// 0048812" at the right of the remark codes' notes).

// The way a payment went, run on after the payee's name past a dash, a comma or "by".
const WAY_AFTER_PAYEE = /\s*(?:\s[—–-]\s|,\s*|\s+(?:by|via)\s+|\s*\(\s*)(?=(?:check|cheque|chk|eft|ach|wire|direct\s+deposit|electronic\s+(?:funds?\s+)?transfer|virtual\s+card)\b)/i;

// A payee label's value read as the payee's name and the way's number: { payee, checkNo }, each '' where it holds none.
function payeeWithWay(text) {
  const [name, ...rest] = collapse(String(text || '')).split(WAY_AFTER_PAYEE);
  if (!rest.length) return { payee: '', checkNo: '' };
  return { payee: nameValue(name), checkNo: paidByIn(rest.join(' ')) };
}

// A payment's own labels, whole in a cell.
let paymentLabelCell = null;
const isPaymentLabelCell = (text) => {
  paymentLabelCell = paymentLabelCell || new RegExp(`^(?:${[...PAYEE_LABELS, ...EOB_LABELS.checkNo].join('|')})\\s*[:#]?$`, 'i');
  return paymentLabelCell.test(collapse(text));
};

// The lines of a block, among a table's rows, holding a payment's label in a cell of its own and its value in the
// next: a table's rows hold values, never labels, so these are a grid of labels the table ran into.
function paymentLabelRows(lines) {
  return lines.filter((line) => line.table && !line.table.headingLines.includes(line) && line.cells.some((cell, c) => {
    const value = line.cells[c + 1];
    return value && isPaymentLabelCell(cell.text) && !isEobLabel(value.text) && !value.words.some((word) => word.amount);
  }));
}

// A payee told in running text ends where its cell does, unless the name wraps to a cell under its start: the
// words read on past the cell's end from a cell set elsewhere ("Payment sent to North Harbor Imaging" beside
// "Provider billed" of a box at its right) are none of it. The name up to the cell's end is the payee only where
// the claim prints it whole elsewhere too (its provider's); else the sentence names none.
function payeeInCells(lines, name) {
  const cells = lines.flatMap((line) => line.cells.map((cell) => ({ cell, line, text: collapse(cell.text) })));
  if (!name || cells.some(({ text }) => text.includes(name))) return name;
  const words = name.split(' ');
  for (let n = words.length - 1; n > 0; n -= 1) {
    const start = words.slice(0, n).join(' ');
    const ending = cells.filter(({ text }) => text === start || text.endsWith(` ${start}`));
    if (!ending.length) continue;
    const [ends] = ending;
    // A table's words under it are none of the name.
    const next = cells.find(({ line, text }) => line.index > ends.line.index && text.startsWith(words[n]));
    if (next && !next.line.table && Math.abs(next.cell.left - ends.cell.left) < 0.5 * ends.line.height) return name;
    // The name wrapped to its own column's next line ("Northridge Cardiology" over "Group"), past a line of a box beside.
    // Its words alone at the line's end: a label there stands before its value.
    const wrap = cells.find(({ line, cell }) => line.index > ends.line.index && line.page === ends.line.page && !line.table
      && line.top - ends.line.top <= 2 * WRAPPED_PITCH * ends.line.height && Math.abs(cell.left - ends.cell.left) < 0.5 * ends.line.height);
    if (wrap && wrap.cell === wrap.line.cells.at(-1) && /^\p{Lu}[\p{L}&.'-]*(?:\s+[\p{L}&.'-]+){0,2}$/u.test(wrap.text)) return `${start} ${wrap.text}`;
    return ending.length > 1 ? start : '';
  }
  return name;
}

// A person's name in capitals, last name first, is cut at its comma in a sentence ("Payment issued to KOWALCZYK,
// WALTER J, check/EFT no. 00785090"): the first names after the comma are the name's too.
function lastFirstOn(name, after) {
  const first = /^,\s*(\p{Lu}[\p{Lu}'-]+(?:\s+\p{Lu}[\p{Lu}'-]*\.?){0,2})(?=\s*[,.;]|\s*$)/u.exec(after);
  return first && /^\p{Lu}[\p{Lu}'-]+$/u.test(name) ? `${name}, ${first[1]}` : name;
}
