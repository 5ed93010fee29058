// Values printed with their labels, in any arrangement: after the label on
// its line ("Statement Date: 04/01/2025", or the next cell of a two-column
// table), or under it (a grid of small labels over their values, a label
// alone on its line over its value or its paragraph).

// A value stands under its label no further down than this (of the height).
const UNDER_GAP = 1.7;
// A value beside its label wraps over no more lines than this.
const PARAGRAPH_LINES = 12;
// Lines of one value wrapped in its cell lie closer than this, top to top.
const WRAPPED_PITCH = 1.35;
// Lines of one paragraph under a heading lie closer than this, top to top.
const PARAGRAPH_PITCH = 1.9;

// The cell of the line that holds the character at `at` of its text.
function cellAt(line, at) {
  let index = 0;
  line.cells.forEach((cell, c) => {
    if (cell.words[0].at <= at) index = c;
  });
  return index;
}

// The words of the line from character `from` to `to` of its text.
const wordsBetween = (line, from, to) => line.words.filter((word) => word.at < to && word.at + word.text.length > from);

// A paragraph ends before a heading set close under it: after a sentence's
// end, a short line of its own that ends no sentence ("How to ask for an appeal").
const SECTION_WORDS = 6;
const startsSection = (above, line) => /[.?!:]$/.test(above.trim()) && line.cells.length === 1 && /^[A-Z]/.test(line.text)
  && !/[.,;:]$/.test(line.text.trim()) && line.text.trim().split(/\s+/).length <= SECTION_WORDS;

// A short line of a paragraph set in a narrow column is no heading when it is full: the next line's
// first word, set as close under it, would not have fitted after it ("Coverage policy" over "DME-031.").
function fullInColumn(lines, i, cell, found) {
  const next = lines[i + 1];
  const under = next && next.page === lines[i].page && next.top - lines[i].top <= PARAGRAPH_PITCH * lines[i].height
    && next.cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * next.height);
  if (!under) return false;
  const right = Math.max(...found.map((item) => item.cell.right), cell.right);
  const word = under.words[0];
  return cell.right + 0.3 * next.height + (word.right - word.left) > right;
}

// A form's box number alone in its cell ("7", "12a.").
const BOX_NUMBER = /^\d{1,2}[a-z]?\.?$/;
// A line of a form's numbered boxes: two of its cells or more start with a box number ("5 Treating Dentist  6 Dental Office").
const numberedCells = (line) => line.cells.filter((cell) => /^\d{1,2}[a-z]?\.?(?:\s+[A-Za-z]|$)/.test(cell.text.trim())).length;
const numberedBoxes = (line) => numberedCells(line) >= 2;
// A numbered box alone on its line, among lines of numbered boxes ("13 Basis for Denial" under a grid of them).
const amongNumberedBoxes = (lines, line) => numberedBoxes(line) || (numberedCells(line) > 0
  && lines.slice(Math.max(0, line.index - 4), line.index + 5).some((other) => other.page === line.page && numberedBoxes(other)));

// Values of labels set side by side run together in one cell in wide type ("From  Through" over
// "06/05/2026 07/31/2026"): of a cell that stands under other labels of the label's line too, the
// words that start under the span; the cell whole when it stands under the span alone or
// holds no figures apart.
function ownPart(labelLine, span, cell) {
  // A box's number set apart before its label heads nothing.
  const boxes = numberedBoxes(labelLine);
  const others = labelLine.cells.filter((other) => overlapOf(other, span) <= 0 && overlapOf(other, cell) > 0 && !(boxes && BOX_NUMBER.test(other.text.trim())));
  if (!others.length) return cell;
  // A value starts under its label: each word goes to the last label that starts before it.
  const starts = [span, ...others].sort((a, b) => a.left - b.left);
  const owner = (word) => starts.reduce((found, item) => (item.left <= word.left + 0.5 * word.height ? item : found), starts[0]);
  const words = cell.words.filter((word) => owner(word) === span);
  // Only figures run together so (dates, numbers); a wide cell of words is one value.
  const figure = (word) => /\d/.test(word.text);
  if (words.length === cell.words.length || !cell.words.filter((word) => !words.includes(word)).some(figure)) return cell;
  if (!words.some(figure)) return null;
  return { words, left: words[0].left, right: Math.max(...words.map((word) => word.right)), text: joinWords(words) };
}

// A name's last word wrapped alone to the next line ("Timberline Allergy & Asthma" over "Clinic"), in the name's
// own type: a word a label may be too, but no label here, where labels are set apart from their values.
const NAME_TAIL = /^(?:clinic|hospital|laboratory|lab|practice|office|facility|center|centre)$/i;
const nameTail = (line, cell, value) => line.cells.length === 1 && NAME_TAIL.test(collapse(cell.text))
  && cell.words.every((word) => Math.abs(word.height - value.words[0].height) < 0.1 * value.words[0].height);

// A heading over a table's rows of amounts ("Service" over each service billed and paid) heads a column: the
// table's rows under it, a few lines down past the rest of the table's heading.
const FIGURE_CELL = /^\(?-?\$\s?[\d,]*\d\.\d{2}\)?$/;
const COLUMN_HEADING_LINES = 5;
function overFigures(lines, line) {
  let above = line;
  for (const next of lines.slice(line.index + 1, line.index + 1 + COLUMN_HEADING_LINES)) {
    if (next.page !== line.page || next.top - bottomOf(above) > PARAGRAPH_PITCH * next.height) return false;
    if (next.table && next.cells.some((cell) => FIGURE_CELL.test(cell.text.trim()))) return true;
    above = next;
  }
  return false;
}

// The cells under a span, on the lines straight below it: [{line, cell}].
function cellsUnder(lines, line, span, options = {}) {
  const found = [];
  let above = line;
  for (let i = line.index + 1; i < lines.length; i += 1) {
    const next = lines[i];
    if (next.page !== line.page) break;
    const limit = found.length ? PARAGRAPH_PITCH * next.height - next.height : UNDER_GAP * Math.max(next.height, above.height);
    if (next.top - bottomOf(above) > limit) break;
    const cells = next.cells.filter((cell) => overlapOf(cell, span) > 0);
    // A line of another column set between a paragraph's lines (a sidebar's label) is stepped over.
    if (!cells.length) {
      if (found.length && !options.paragraph) break;
      continue;
    }
    const cell = ownPart(line, span, cells.reduce((best, candidate) => (overlapOf(candidate, span) > overlapOf(best, span) ? candidate : best)));
    if (!cell) break;
    // A paragraph's line that goes on mid-sentence in lower case is none of its labels, a colon at its end or not
    // ("the plan rule for a" over "glucose monitor:" over "the member must").
    const goesOn = options.paragraph && found.length && /^\p{Ll}/u.test(cell.text.trim()) && !/[.?!:]$/.test(found[found.length - 1].cell.text.trim());
    if (!goesOn && options.isLabel && options.isLabel(cell.text)) break;
    if (found.length && startsSection(found[found.length - 1].cell.text, next) && !fullInColumn(lines, i, cell, found)) break;
    found.push({ line: next, cell });
    above = next;
    if (!options.paragraph) break;
  }
  // A value wrapped in its cell of a grid ("Lakeshore Respiratory" over "Supply"): the cells set
  // right under it, at its left, on lines close under it.
  if (!options.paragraph && found.length) {
    const first = found[0].cell;
    for (let i = found[0].line.index + 1; i < lines.length && found.length < 3; i += 1) {
      const next = lines[i];
      if (next.page !== line.page || next.top - above.top > WRAPPED_PITCH * above.height) break;
      // Or set in under it, its lines after the first indented ("Lakeshore Respiratory" over "  Supply").
      const hang = found.length > 1 ? found[1].cell : null;
      const cell = next.cells.find((other) => Math.abs(other.left - (hang ? hang.left : first.left)) < 0.5 * next.height
        || (!hang && hangsUnder(first, other, next.height)));
      if (!cell || (options.isLabel && options.isLabel(cell.text) && !nameTail(next, cell, first)) || next.cells.some((other) => other !== cell && overlapOf(other, first) > 0)) break;
      found.push({ line: next, cell });
      above = next;
    }
  }
  return found;
}

// A value wrapped in its cell of a label/value grid: the cells set right
// under it, on lines where nothing stands under its label.
// A paragraph's value goes on for more lines than a name's.
// A grid's cells may be set with line spacing wider than a paragraph's: a line that holds the wrapped
// cell alone may lie up to this far under the one above (top to top, of its height).
const PADDED_PITCH = 1.6;
function wrappedInCell(lines, line, label, cell, most = 2) {
  const more = [];
  // The lines after the first set in under it, as a hanging indent sets them.
  let hang = null;
  let above = line;
  for (let i = line.index + 1; i < lines.length && more.length < most; i += 1) {
    const next = lines[i];
    const pitch = next.cells.length === 1 ? PADDED_PITCH : WRAPPED_PITCH;
    if (next.page !== line.page || next.top - above.top > pitch * above.height) break;
    // A line of a block set beside the grid, wholly to its left or right, is stepped over.
    if (next.cells.every((other) => other.right < label.left || other.left > cell.right)) continue;
    if (next.cells.some((other) => overlapOf(other, label) > 0)) break;
    const under = next.cells.find((other) => Math.abs(other.left - (hang ? hang.left : cell.left)) < 0.5 * next.height
      || (!hang && hangsUnder(cell, other, next.height)));
    if (!under) break;
    if (Math.abs(under.left - cell.left) >= 0.5 * next.height) hang = under;
    more.push(under.text);
    above = next;
  }
  return more;
}

// A value beside its label wrapped back to the label's left ("Office  Copperfield" over "Endodontics"):
// a cell of words alone under the label, on the next line, that is no label, with nothing under the value.
function wrappedToLabel(lines, line, label, value, options) {
  const next = lines[line.index + 1];
  if (!options.isLabel || !next || next.page !== line.page || next.table || next.top - line.top > 1.5 * line.height) return '';
  const under = next.cells.filter((other) => overlapOf(other, { left: label.left, right: value.right }) > 0);
  if (under.length !== 1 || Math.abs(under[0].left - label.left) >= 0.5 * next.height || under[0].right >= value.left + 0.5 * next.height) return '';
  const text = under[0].text.trim();
  return /\d|:/.test(text) || options.isLabel(text) || !/^[A-Z]/.test(text) ? '' : text;
}

// A value after its label in one cell, wrapped to the lines under the label ("Service requested: MRI
// of the lumbar" over "spine without contrast"): the cells set at the cell's left, within its width,
// close under it, that hold no label of their own.
function wrappedAfterLabel(lines, line, cell, options) {
  const more = [];
  // The line's last cell left unfinished ("Family members on account: Daniel, Helen,") is the one going on under it.
  const end = line.cells[line.cells.length - 1];
  if (end !== cell && /(?:[,:;&]|\b(?:and|or|of|the|for))$/i.test(end.text.trim())) return more;
  let above = line;
  let last = cell;
  const box = narrowBox(lines, line, cell);
  for (let i = line.index + 1; i < lines.length && more.length < (box ? PARAGRAPH_LINES : 2); i += 1) {
    const next = lines[i];
    if (next.page !== line.page || next.table) break;
    const under = next.cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * next.height);
    if (!under && box && next.cells.every((other) => other.left > cell.right + next.height)) continue;
    // A line of its own label, with a colon or dots leading to its value ("FACILITY ..... St. Brendan"), ends the value.
    if (!under || /^[^:]{1,40}:(?:\s|$)/.test(under.text) || LEADER_DOTS.test(under.text)
      || (options.isLabel && options.isLabel(under.text))) break;
    const close = next.top - above.top <= WRAPPED_PITCH * above.height && under.right <= cell.right + 2 * next.height && !/\d/.test(under.text);
    if (!close && !(box && wrapsInBox(lines, box, last, above, next, under, options))) break;
    // The next label in the box, without a colon ("Claim no. 25149-"), or after a separator ("0385 · Group"), ends it.
    if (!close && startsWithLabel(under.text, options)) break;
    const [own, ...others] = under.text.split(/\s+[·•|]\s+/);
    more.push(own);
    if (others.length) break;
    above = next;
    last = under;
  }
  return more;
}

// A box of label lines narrowed so that values wrap ("Case Number: KV-DME-" over "250618-204"), its
// lines set as far apart as the wrapped ones: the lines that start at the cell's left, one under
// the other outside any table, and the right edge the widest of them reaches.
const NARROW_BOX = 20;
function narrowBox(lines, line, cell) {
  const at = (other) => other.page === line.page && !other.table && other.cells.find((item) => Math.abs(item.left - cell.left) < 0.5 * line.height);
  // A line of a block set beside the box, wholly to its right, is stepped over.
  const beside = (other) => other.page === line.page && !other.table && other.cells.every((item) => item.left > cell.right + line.height);
  const own = [line];
  for (const step of [-1, 1]) {
    let last = line;
    for (let k = line.index + step; k >= 0 && k < lines.length; k += step) {
      const other = lines[k];
      if (at(other) && (step > 0 ? other.top - bottomOf(last) : last.top - bottomOf(other)) < line.height) {
        own.push(other);
        last = other;
      } else if (!beside(other)) break;
    }
  }
  if (own.length < 3) return null;
  const right = Math.max(...own.map((other) => at(other).right));
  const end = Math.max(...own.map((other) => other.index));
  return right - cell.left <= NARROW_BOX * line.height ? { right, end } : null;
}

// A line that begins with a label of two words or more, or of one with its colon.
function startsWithLabel(text, options) {
  const words = text.trim().split(/\s+/);
  return Boolean(options.isLabel) && [1, 2, 3, 4].some((n) => n < words.length && (n > 1 || /[:#]$/.test(words[0]))
    && options.isLabel(words.slice(0, n).join(' ').replace(/[:#]$/, '')));
}

// A line of the box goes on with the value above it when the value's line is full: the next
// line's first word would not have fitted after it. A line of a label's first words ("Item" over
// "Requested: Power") and a street under a name begin anew.
function wrapsInBox(lines, box, last, above, next, under, options) {
  if (next.index > box.end || next.top - above.top > 1.7 * above.height) return false;
  const word = under.words[0];
  if (last.right + 0.3 * next.height + (word.right - word.left) <= box.right) return false;
  if (/^\d+\s+\p{Lu}\p{Ll}/u.test(under.text) && !/-$/.test(last.text)) return false;
  const after = lines[next.index + 1];
  const label = after && after.index <= box.end && after.cells.find((other) => Math.abs(other.left - under.left) < 0.5 * after.height);
  const lead = label && /^([^:\d]{1,30}):(?:\s|$)/.exec(label.text);
  return !(lead && options.isLabel && options.isLabel(`${under.text} ${lead[1]}`));
}

// Lines of one value as one text: a word broken after its hyphen ("Owusu-" over "Lindqvist") is one word.
const joinWrapped = (parts) => parts.reduce((text, part) => (/\S-$/.test(text) ? `${text}${part.trim()}` : `${text} ${part.trim()}`));

// Dots led from a label to its value.
const LEADER_DOTS = /\S\s*(?:\.\s?){4,}\s*\S/;
// A run of dots or rules drawn from a label to its value ("Amount billed ......", "Plan paid _ _ _ _", "You owe · · · ·").
const LEADER_RUN = /\s*(?:(?:_\s?){2,}|(?:[.…·]\s?){3,})\s*/g;
const withoutLeaders = (text) => text.replace(LEADER_RUN, ' ').trim();
// Marks between a label and its value; a minus before a figure is the value's sign.
// Leaders drawn to a value ("PLEASE PAY THIS AMOUNT >>> 366.22", "Total ....... 45.00") lead to it.
const LEADING_MARKS = /^(?:[\s:#.–—|>»→=*]|-(?![\d$]))+/;
// Words labels are made of ("Service location:", "Treating Dentist:").
const LABEL_WORDS = new Set(['location', 'status', 'dentist', 'treating', 'rendering', 'referring', 'ordering', 'attending',
  'servicing', 'billing', 'member', 'subscriber', 'group', 'policy', 'id', 'name', 'phone', 'fax', 'address', 'office',
  'facility', 'practice', 'therapist', 'physician', 'doctor', 'received', 'issued', 'notice', 'program', 'relationship',
  'guarantor', 'dob', 'birth', 'sex', 'gender', 'age', 'insured', 'plan', 'payer', 'tax', 'npi', 'tin', 'account', 'statement']);

// A value ends where the next label of its cell begins: "Harborline Health
// Service location:" holds the value "Harborline Health".
function beforeNextLabel(text, isLabel) {
  const colon = /:(?:\s|$)/.exec(text);
  if (!colon) return isLabel ? beforeLabelWords(text, isLabel) : text.trim();
  const words = text.slice(0, colon.index).split(/\s+/).filter(Boolean);
  for (let start = Math.max(1, words.length - 3); start < words.length; start += 1) {
    const label = words.slice(start);
    if (/^[A-Z]/.test(label[0]) && label.every((word) => LABEL_WORDS.has(headingForm(word)) || isHeadingWord(word))) {
      return words.slice(0, start).join(' ');
    }
  }
  return text.trim();
}

// A value set in one cell with the next label and its value, without a colon
// ("Ignatius Okafor Insurance on File Prairie Sky Health Plan"): it ends where
// a label of two words or more begins that has a value after it.
function beforeLabelWords(text, isLabel) {
  const words = text.trim().split(/\s+/);
  for (let start = 1; start + 2 < words.length; start += 1) {
    if (!/^[A-Z]/.test(words[start])) continue;
    for (let end = Math.min(words.length - 1, start + 4); end >= start + 2; end -= 1) {
      if (isLabel(words.slice(start, end).join(' ')) && !/:$/.test(words[end - 1])) return words.slice(0, start).join(' ');
    }
  }
  return text.trim();
}

// A label of two words or more set in one cell after another label and its value, without a
// colon ("Patient Name Ignatius Okafor Insurance on File Prairie Sky Health Plan").
// A label of one word with its colon goes so too ("Claim 2025-061-04417 Patient: Desmond Achterberg").
function labelInCell(text, at, label, isLabel) {
  const colon = /^\s*:/.test(text.slice(at + label.length)) || /:$/.test(label);
  if (!isLabel || !/^[A-Z]/.test(label) || (label.trim().split(/\s+/).length < 2 && !colon) || !isLabel(label)) return false;
  const start = text.lastIndexOf('\t', at - 1);
  const before = text.slice(start + 1, at).trim().split(/\s+/);
  // After the value of a label in the cell before ("Requesting Provider:" beside "Dr. Lionel Haverford Servicing Provider: …").
  if (colon && start > 0 && before.join('') && /:$/.test(text.slice(text.lastIndexOf('\t', start - 1) + 1, start).trim())) return true;
  if (before.length < (colon ? 2 : 3)) return false;
  return [1, 2, 3, 4].some((n) => n < before.length && isLabel(before.slice(0, n).join(' ')));
}

// Labels wrapped in their cell ("Approved" over "Through") with the value
// beside their first line: the two lines read as one label.
function wrappedLabels(lines, whole, all = lines) {
  const found = [];
  // The next line under the k-th, past a block the layout parted from its own line (set on the same baseline).
  const under = (k) => lines.slice(k + 1, k + 4).find((other) => other.page !== lines[k].page || other.top > lines[k].top + 0.5 * lines[k].height) || lines[k + 1];
  lines.forEach((line, i) => {
    const below = under(i);
    if (!below || below.page !== line.page || below.top - line.top > WRAPPED_PITCH * line.height) return;
    line.cells.forEach((cell, c) => {
      const value = line.cells[c + 1] || (c === line.cells.length - 1 ? besideOnLineNear(all, line, cell) : undefined);
      // A grid's label wrapped over two lines ("Account" over "No.", set centred) over its value.
      const third = under(lines.indexOf(below));
      const rest2 = below.cells.find((other) => overlapOf(other, cell) > 0);
      if (rest2 && third && third.page === line.page && third.top - below.top <= WRAPPED_PITCH * below.height * 1.5
        && !/\d/.test(rest2.text) && whole.test(`${cell.text} ${rest2.text}`.replace(/[:#]\s*$/, '').trim())) {
        const span = { left: Math.min(cell.left, rest2.left), right: Math.max(cell.right, rest2.right) };
        const under = third.cells.filter((other) => overlapOf(other, span) > 0);
        if (under.length === 1) found.push({ value: under[0].text.replace(LEADING_MARKS, ''), line: third, cell: under[0], under: true, pieces: [under[0].text] });
      }
      if (!value || whole.test(cell.text.replace(/[:#]\s*$/, '').trim())) return;
      const rest = below.cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * line.height && other.right < value.left);
      if (rest && whole.test(`${cell.text} ${rest.text}`.replace(/[:#]\s*$/, '').trim())) {
        // The value wrapped in its cell beside the label's second line ("Dr. Priyanka" over "Venkataraman"):
        // the cell below at the value's left, short of the next cell.
        const end = line.cells[c + 2] ? line.cells[c + 2].left : Infinity;
        const wrapped = below.cells.find((other) => Math.abs(other.left - value.left) < 0.5 * line.height && other.right < end);
        // A label whole by itself on the line below, with its own value of another kind beside it
        // ("Patient  Tobias Wrenfield" over "Account  6600419873" set close), is a label of its own.
        if (wrapped && whole.test(rest.text.replace(/[:#]\s*$/, '').trim()) && /\d/.test(wrapped.text) !== /\d/.test(value.text)) return;
        if (wrapped && !whole.test(wrapped.text.replace(/[:#]\s*$/, '').trim())) {
          found.push({ value: `${value.text} ${wrapped.text}`.replace(LEADING_MARKS, ''), line, cell: value, after: true, pieces: [value.text, wrapped.text] });
        }
        found.push({ value: value.text.replace(LEADING_MARKS, ''), line, cell: value, after: true, pieces: [value.text] });
        return;
      }
      // A label wrapped over three lines ("Maximum" over "you may" over "be billed"), its value beside the first:
      // the third line at the same left edge, as close, nothing beside the second and third, no figures in either.
      if (!rest || !third || third.page !== line.page || third.top - below.top > WRAPPED_PITCH * below.height) return;
      const last = third.cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * line.height && other.right < value.left);
      const alone = (at, part) => at.cells.every((other) => other === part || other.left > value.right || other.right < cell.left);
      if (last && alone(below, rest) && alone(third, last) && !/\d/.test(`${rest.text} ${last.text}`)
        && whole.test(`${cell.text} ${rest.text} ${last.text}`.replace(/[:#]\s*$/, '').trim())) {
        found.push({ value: value.text.replace(LEADING_MARKS, ''), line, cell: value, after: true, pieces: [value.text] });
      }
    });
  });
  return found;
}

// A value printed beside a label at the end of its line but set a little higher or lower, so that it
// fell on the line above or below (type of another size on one baseline): the cell to its right
// whose middle stands within the label's height.
// The layout may have parted the value from its label's line into a block of its own (a column set beside
// others): the nearest such cell on any line of the page.
function besideOnLineNear(lines, line, cell) {
  const middle = (item) => item.top + item.height / 2;
  let best;
  for (const other of lines) {
    if (other === line || other.page !== line.page || other.table || Math.abs(other.top - line.top) > 2 * line.height) continue;
    const found = other.cells.find((candidate) => candidate.left > cell.right && candidate.left - cell.right < 12 * line.height
      && Math.abs(middle(candidate.words[0]) - middle(cell.words[0])) < 0.5 * line.height
      && !line.cells.some((mine) => overlapOf(mine, candidate) > 0));
    if (found && (!best || found.left < best.left)) best = found;
  }
  return best;
}

// The second line of a label wrapped in its cell ("Date of" over "service") is no label of its own: the
// cell above at its left, close over it, ends in a word no label ends with.
const LABEL_GOES_ON = /\s(?:of|for|and|or|the|per|with|OF|FOR|AND|OR|THE|PER|WITH)$/;
function endsLabelAbove(lines, line, cell) {
  const above = lines[line.index - 1];
  if (!above || above.page !== line.page || line.top - above.top > 1.6 * Math.max(line.height, above.height)) return false;
  const over = above.cells.find((other) => Math.abs(other.left - cell.left) < 0.5 * line.height);
  return Boolean(over && over.words.length <= 4 && LABEL_GOES_ON.test(over.text.trim()));
}

// A form's numbered box: its number before the label begins the cell ("5 Treating Dentist", "12a. Denial Code").
const afterBoxNumber = (text, at) => /(?:^|\t)\d{1,2}[a-z]?\.?\s+$/.test(text.slice(0, at));

// A word that starts a line of a paragraph is no label ("… If Tri-County Ambulance" over "Service sends
// you a bill"): the line and the one above are each one cell of running words, the one above ends mid-sentence.
// A box may stand beside the sentence's lines: a wrapped word in lower case ("provider.") is no label however
// the line goes on.
function inRunningText(lines, line, label) {
  const above = lines[line.index - 1];
  const beside = /^[a-z]/.test(label) && line.cells.length > 1;
  // A line above that opens with its own label ("Billed by: Riverbend Counseling, seen by Imogen Szabo, LCSW") is a value, no sentence.
  if (/[:#]$/.test(label) || (line.cells.length !== 1 && !beside) || !above || above.page !== line.page || (above.cells.length !== 1 && !beside)
    || LEADER_DOTS.test(above.text) || /^\p{Lu}[^:.]{0,30}:\s/u.test(above.text)) return false;
  const sentence = above.cells[0];
  return line.top - above.top <= 1.6 * Math.max(line.height, above.height) && Math.abs(sentence.left - line.cells[0].left) < 0.5 * line.height
    && sentence.words.length >= 8 && !/[.:;?!]$/.test(sentence.text.trim());
}

// A label after another joined on by a slash in its cell ("NPI / NETWORK").
const joinedAfter = (text, at) => /\S\s\/\s$/.test(text.slice(0, at));

// A list's mark alone before the label in its cell ("* Member ID: …", "2. Claim number: …", a plain-text mail's list).
const LIST_MARK_BEFORE = /(?:^|\t)\s*(?:[-*▪◦‣●○■□–—>]|\d{1,2}[.)])\s+$/;
// A paper speaking to its reader puts "Your" before a label ("Your Member Number:", "Your Plan:").
const YOUR_BEFORE = /(?:^|\t)\s*your\s+$/i;

// A label's word that opens an organisation's name ("Hospital Lusitano do Porto", "Clinic of the Rockies"): the words
// after it, bound by a particle in lower case, name nothing alone; with it they are one name, and no label's value.
const opensName = (label, rest) => Boolean(rest) && !/[:#]$/.test(label) && /^\p{Lu}/u.test(label) && rest.split(/\s+/).some(bindsName)
  && providers().readsAsOrganisation(`${label} ${rest}`) && !providers().readsAsOrganisation(rest);

/**
 * Every value printed with a label, in reading order: [{ value, line, cell,
 * under }]. pattern: the label (case-insensitive source); options.isLabel:
 * whether a cell's text is another label (a value is never one);
 * options.paragraph: a value under its label goes on over the lines of its
 * paragraph; options.notOverFigures: a label over a table's rows of amounts
 * heads a column, no value; options.lines: the lines to search (all of the
 * paper's by default).
 */
function labelledValues(layout, source, options = {}) {
  const pattern = new RegExp(source, 'gi');
  const found = [];
  const lines = options.lines || layout.lines;
  for (const line of lines) {
    pattern.lastIndex = 0;
    for (let match = pattern.exec(line.text); match; match = pattern.exec(line.text)) {
      if (!match[0]) {
        pattern.lastIndex += 1;
        continue;
      }
      // A label lies within one cell: a match over a gap starts again after it.
      const label = match[0].replace(/\s+$/, '');
      const gap = label.indexOf('\t');
      if (gap >= 0) {
        pattern.lastIndex = match.index + gap + 1;
        continue;
      }
      // A label begins its cell, or follows a separator inside it ("Total charges: 361.00 · Balance due: 25.00").
      const afterValue = !options.anywhere && match.index > 0 && line.text[match.index - 1] !== '\t'
        && !/[·•|]\s$/.test(line.text.slice(0, match.index)) && !joinedAfter(line.text, match.index) && !LIST_MARK_BEFORE.test(line.text.slice(0, match.index)) && !YOUR_BEFORE.test(line.text.slice(0, match.index)) && !(afterBoxNumber(line.text, match.index) && amongNumberedBoxes(layout.lines, line));
      if (!label || (afterValue && !labelInCell(line.text, match.index, label, options.isLabel))) continue;
      // Anywhere in its line, a label still begins a word ("re:" is not the end of "Enclosure:").
      if (match.index > 0 && /[A-Za-z0-9]/.test(line.text[match.index - 1]) && /^[A-Za-z0-9]/.test(label)) continue;
      const end = match.index + label.length;
      const c = cellAt(line, Math.max(match.index, end - 1));
      const cell = line.cells[c];
      if (cell.words[0].at === match.index && (endsLabelAbove(layout.lines, line, cell) || inRunningText(layout.lines, line, label))) continue;
      const cellEnd = cell.words[cell.words.length - 1];
      const rest = beforeNextLabel(line.text.slice(end, cellEnd.at + cellEnd.text.length).replace(LEADING_MARKS, '')
        .split(/\s+[·•|]\s+/)[0], options.isLabel);
      // The label goes on past the spelling ("Drug and" over "strength"): no value of this one.
      if (/^(?:and|or|&)(?:\s|$)/i.test(rest)) continue;
      if (opensName(label, rest)) continue;
      // Or another label joined on ("NPI / NETWORK"): the values stand under them.
      const joinedOn = /^\/(?:\s|$)/.test(rest);
      const labelWords = wordsBetween(line, match.index, end);
      const following = line.cells.slice(c + 1).map((other) => other.text);
      if (rest && !joinedOn) {
        const more = wrappedAfterLabel(layout.lines, line, cell, options);
        if (more.length) found.push({ value: joinWrapped([rest, ...more]), line, cell, after: true, pieces: [rest, ...following] });
        found.push({ value: rest, line, cell, after: true, pieces: [rest, ...following] });
        continue;
      }
      // A label that follows another's value in its cell has its own value after it there, or none: a cell
      // ending in label words is the end of a value ("Billed to  Sunflower Dental Benefits").
      if (afterValue && !joinedOn && !/:$/.test(label)) continue;
      const labelHeight = Math.max(...wordsBetween(line, match.index, end).map((word) => word.height), 0);
      // A small label far from a cell of larger type beside it heads the value under it; the cell
      // beside is another column's text ("SERVICE REQUESTED" in a sidebar beside a letter's paragraph).
      const apart = (other) => other && labelHeight && labelHeight < 0.85 * Math.max(...other.words.map((word) => word.height))
        && other.left - cell.right > 2 * labelHeight && /^[^a-z]+$/.test(label)
        && cellsUnder(layout.lines, line, { left: cell.left, right: cell.right }, options).length > 0;
      // The next box's number set apart before its label ("7  Procedure  8  Date Received") is no value.
      const boxNumber = (other) => other && BOX_NUMBER.test(other.text.trim()) && options.isLabel && numberedBoxes(line)
        && line.cells[c + 2] && options.isLabel(line.cells[c + 2].text);
      // A row of boxes, each label over its value: a cell beside in the label's capitals, over a value of its
      // own as the label is over one, is the next box's label ("PRIMARY PAYER  PHYSICIAN ORDERING CARE").
      const capitals = (text) => /^[^a-z\d]*\p{Lu}[^a-z\d]*$/u.test(text.trim());
      // A label closed by its colon has its value beside it.
      const nextLabel = (other) => other && capitals(label) && capitals(other.text) && !/[:#]/.test(cell.text) && !/[:#]/.test(other.text)
        && [cell, other].every((box) => cellsUnder(layout.lines, line, { left: box.left, right: box.right }, options).some((item) => !capitals(item.cell.text)));
      const next = joinedOn || apart(line.cells[c + 1]) || boxNumber(line.cells[c + 1]) || nextLabel(line.cells[c + 1]) ? undefined : line.cells[c + 1] || besideOnLineNear(layout.lines, line, cell);
      // The next cell a value followed by the next label ("Cressida Vandermeer Bill Date:").
      const beforeLabel = next && options.isLabel && options.isLabel(next.text) ? beforeNextLabel(next.text) : '';
      // The next cell going on to another label and its value ("Dr. Lionel Haverford Servicing Provider: Tamarack …") ends before that label.
      const cut = !beforeLabel && next && options.isLabel && /:\s/.test(next.text) ? beforeNextLabel(next.text) : '';
      if (beforeLabel && beforeLabel !== next.text.trim() && !options.isLabel(beforeLabel)) {
        found.push({ value: beforeLabel.replace(LEADING_MARKS, ''), line, cell: next, after: true, pieces: [beforeLabel] });
      } else if (cut && cut !== next.text.trim() && !options.isLabel(cut)) {
        found.push({ value: cut.replace(LEADING_MARKS, ''), line, cell: next, after: true, pieces: [cut] });
      } else if (next && !(options.isLabel && options.isLabel(next.text))) {
        const more = wrappedInCell(layout.lines, line, cell, next, options.paragraph ? PARAGRAPH_LINES : 2);
        // A next cell that is a label wrapped over lines ("VISITS" over "AUTHORIZED") is a grid's next heading.
        const heading = more.length && options.isLabel && options.isLabel(`${next.text} ${more[0]}`);
        const back = more.length ? '' : wrappedToLabel(layout.lines, line, cell, next, options);
        if (back) found.push({ value: `${next.text} ${back}`.replace(LEADING_MARKS, ''), line, cell: next, after: true, pieces: following });
        const value = [next.text, ...more].join(' ').replace(LEADING_MARKS, '');
        if (!heading) found.push({ value, line, cell: next, after: true, pieces: following });
        // The first line alone, for a value whose kind its second line is not (a name over its street).
        if (more.length && !options.paragraph && !heading) found.push({ value: next.text.replace(LEADING_MARKS, ''), line, cell: next, after: true, pieces: following });
      }
      if (!labelWords.length || (options.notOverFigures && overFigures(layout.lines, line))) continue;
      // A numbered box's value stands under the box, its number too ("14. VISITS AUTH." over "3").
      const boxLeft = afterBoxNumber(line.text, match.index) && cell.words[0].at < match.index ? cell.left : labelWords[0].left;
      const span = { left: boxLeft, right: Math.max(...labelWords.map((word) => word.right)) };
      const under = cellsUnder(layout.lines, line, span, options);
      if (!under.length && (joinedOn || joinedAfter(line.text, match.index))) continue;
      if (under.length) {
        const pieces = under.map((item) => item.cell.text);
        // Boxes joined under one heading ("NPI / NETWORK" over "1992075461 · PPO participating"): each label
        // takes the part of the value at its turn.
        // Only so: one value under "PATIENT / GUARANTOR" may be either's.
        const labels = cell.text.split(/\s+\/\s+/);
        const parts = pieces[0].split(/\s+[·•|/]\s+/);
        if (joinedOn || joinedAfter(line.text, match.index)) {
          if (parts.length !== labels.length) continue;
          const turn = cell.text.slice(0, match.index - cell.words[0].at).split(/\s+\/\s+/).length - 1;
          found.push({ value: parts[turn], line: under[0].line, cell: under[0].cell, under: true, pieces: [parts[turn]] });
          continue;
        }
        found.push({ value: pieces.join(' '), line: under[0].line, cell: under[0].cell, under: true, pieces });
        // The first line alone, for a value whose kind its next line is not (a name over its street).
        if (under.length > 1 && !options.paragraph) found.push({ value: pieces[0], line: under[0].line, cell: under[0].cell, under: true, pieces: [pieces[0]] });
      } else if (c === line.cells.length - 1 && !next && c === 1 && cell.words[0].at === match.index && isAmountWord(line.cells[0].text.trim())) {
        // A column of figures with their labels after them ("707.00   TOTAL CHARGES"): the figure before the label.
        found.push({ value: line.cells[0].text, line, cell: line.cells[0], before: true, pieces: [line.cells[0].text] });
      } else if (c === line.cells.length - 1 && !next) {
        // A label at the end of its line, its value wrapped to the start of the next ("Network status:" / "In network").
        const after = layout.lines[line.index + 1];
        // It starts where the label's line starts: a cell far to the left is another column's; a line
        // that holds a label of its own holds that label's value.
        // A row of labels over their values ("Claim Number  Payment Made To  Check / EFT Number"): the next line's
        // start is its first label's value.
        if (after && after.page === line.page && after.top - line.bottom < UNDER_GAP * line.height && !after.table
          && Math.abs(after.cells[0].left - line.cells[0].left) < 2 * line.height
          && !(options.isLabel && after.cells.slice(1).some((other) => options.isLabel(other.text)))
          && !(c > 0 && options.isLabel && options.isLabel(line.cells[0].text))) {
          found.push({ value: after.cells[0].text, line: after, cell: after.cells[0], wrapped: true, pieces: [after.cells[0].text] });
        }
      }
    }
  }
  // A grid of labels over one row of values reads as a table: each heading a label.
  const whole = new RegExp(`^(?:${source})$`, 'i');
  found.push(...wrappedLabels(lines, whole, layout.lines));
  // Only a row among the lines searched: a balance carried over from the page before is no grid of values.
  const searched = options.lines ? new Set(options.lines) : null;
  for (const table of layout.tables || []) {
    const row = table.rows[0];
    if (table.rows.length !== 1 || !table.headingLines.length || row.line.hasDate || CODE_RX.test(row.text)) continue;
    if (searched && !searched.has(row.line)) continue;
    table.columns.forEach((column, c) => {
      const cell = table.rows[0].cells[c];
      if (cell && whole.test(column.heading.replace(/[:#]\s*$/, '').trim())) found.push({ value: cell, line: table.rows[0].line, under: true });
    });
  }
  // In reading order, whichever arrangement printed them.
  return found.sort((a, b) => a.line.page - b.line.page || a.line.top - b.line.top);
}

// Words a label may go on with before its amount ("Charges this period 428.50"): two at
// most, and none that makes a sentence of it.
const MONEY_LEAD = /^(?:(?!(?:of|is|are|was|were|will|be|about|after|at|from|for|by|to|may|were|has|have|had|showed|see|if|once|when)\b)[A-Za-z][\w'.-]*\s+){0,2}$/i;

// Each kind of value a label may give, as the box takes it; '' when the
// printed value is not of that kind.
const VALUE_OF = {
  date: (text) => dateIn(text),
  // The amount the label's value starts with; an amount inside a sentence ("Balance due after
  // your plan pays is estimated at $200.00", "Adjustments of $45.00 may follow") is none.
  money: (text) => {
    const value = collapse(text).replace(/^(?:[:=#]\s*)?(?:usd\s*)?/i, '');
    const amount = amountsIn(value)[0];
    if (!amount || !MONEY_LEAD.test(value.slice(0, amount.index))) return '';
    return (value.slice(amount.end).match(/\b[a-z]{2,}\b/g) || []).length >= 3 ? '' : amount.value;
  },
  id: (text) => {
    const found = /^[A-Za-z]{0,6}[ ]?[A-Za-z0-9][A-Za-z0-9-]*(?: [A-Za-z0-9-]*\d[A-Za-z0-9-]*)*/.exec(text.trim());
    return found && /\d/.test(found[0]) ? found[0].trim() : '';
  },
  text: (text) => collapse(text),
};
