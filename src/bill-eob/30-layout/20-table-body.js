// Where a table is: its heading (a line of heading words, with the lines of
// the same heading wrapped above and below it) and its body, from the first
// row down to a sentence, a label with its value, a wide gap, a bigger title,
// another heading, or what follows a closing total.

// Lines of one wrapped heading lie closer than this (of their height).
const BAND_GAP = 0.8;
// The first row lies no further below its heading than this (of its height).
const FIRST_ROW_GAP = 3.2;
// A row lies no further below the one before it; a wrapped cell closer.
const ROW_GAP = 2.6;
const WRAP_GAP = 1.6;
const WIDE_ROW_GAP = 4;
// A note under a row is set in type smaller than this (of the row's).
const NOTE_TYPE = 0.92;
const BIGGER_TITLE = 1.45;
const TITLE_TYPE = 1.15;

const TOTAL_WORDS = /\b(?:totals?|subtotal|sub-total|balance\s+(?:forward|due)|amount\s+due)\b/i;
// A total that goes on with more groups of rows: a visit's, a page's, a balance carried in.
const OPEN_TOTAL = /\b(?:visit|subtotal|sub-total|page|date|day|forward|brought|previous|prior|opening|beginning)\b/i;

// A row that adds up or carries over: a total, a balance, without a date or a code of its own.
// A service's own row ("Anesthesia, total knee arthroplasty", dated and coded) is none, unless its first cell says so.
const ownRow = (line) => line.hasDate || CODE_RX.test(withoutAmounts(line.text));
// A summary's own label standing alone before its figure, under a table of
// services: "New Charges  385.00", "Insurance Payments  168.42".
const SUM_LABEL = /^(?:(?:total|new|current|gross|anesthesia|professional|physician|hospital|facility|medical|lab(?:oratory)?|service)\s+)?(?:(?:charges|fees|debits)(?:\s+this\s+(?:period|statement|month))?|payments|credits|adjustments|write-?offs|(?:insurance|ins\.?|plan|patient|pt\.?|your|guarantor|family|household|adjustment|contractual)\s+(?:payments|adjustments|credits|paid)|payments\s+(?:received|applied))\s*:?$/i;
// A currency's code printed beside its figures ("USD 468.00") is no word of the label.
const CURRENCY_CODE = /(?:^|\s)(?:USD|US\$|CAD|EUR|GBP)(?=\s|$)/gi;
const isSumLabelRow = (line) => line.amountWords.length > 0 && !line.hasDate
  && SUM_LABEL.test(collapse(withoutAmounts(line.text).replace(CURRENCY_CODE, ' ')));

// A first cell that says it adds up; a service's words after its code ("58571 LAP TOTAL HYSTERECTOMY") never do.
function totalFirstCell(line) {
  const text = line.cells[0].text;
  const found = TOTAL_WORDS.exec(text);
  return Boolean(found) && !CODE_RX.test(text.slice(0, found.index));
}
const isSumRow = (line) => line.amountWords.length > 0 && (totalFirstCell(line)
  || ((TOTAL_WORDS.test(line.text) || /\bbalance\b/i.test(line.text)) && !ownRow(line)) || isSumLabelRow(line));

// A line telling that the table goes on over the page ("*** Continued on next page → ***", "(continued)") is
// no row of it: the table ends there, to run on at the next page's top.
const CONTINUED_MARK = /^[\s*()[\]–—>»→…._-]*(?:continued|cont(?:['’]d|\.))(?:\s+(?:on|to|over)\s+(?:the\s+)?(?:next\s+page|page\s+\d+|reverse|back|other\s+side))?[\s*()[\]–—>»→….,_-]*$/i;
const isContinuedMark = (line) => CONTINUED_MARK.test(line.words.map((word) => word.text).join(' '));
const isDashRule = (line) => line.words.every((word) => /^[-–—_=.·*✂]+$/.test(word.text) || word.text === '✂');

// A figure marked a credit after it ("100.00 CR") ends the line as the figure does.
const endsInAmount = (words) => Boolean(words[words.length - 1].amount
  || (words.length > 1 && /^(?:CR|DR)$/i.test(words[words.length - 1].text) && words[words.length - 2].amount));
// A sentence is no row: many words in one run, most of them lower case.
// A row starts with its date or ends with its amount, even with a long description.
const isProse = (line) => line.cells.length <= 2 && isSentence(line)
  && !line.words[0].date && !endsInAmount(line.words);

// Many words in one run, most of them lower case, whatever it starts or ends with.
function isSentence(line) {
  const words = line.words.filter((word) => !word.amount && !word.date);
  return words.length >= 7 && words.filter((word) => /^[a-z][a-z'’,.;:)-]*$/.test(word.text)).length * 2 >= words.length;
}

// The date stands inside the sentence: running words before it ("by"), not a row's number.
function datedSentenceFirst(line) {
  const words = line.cells[0].words;
  const at = words.findIndex((word) => word.date);
  return line.cells.length > 1 && at >= 2 && words.slice(0, at).some((word) => /^[a-z]{2,}$/.test(word.text)) && isSentence(line.cells[0]);
}

// "Previous Balance: 45.00", "Notes: ...": a label and its value, after a table.
// Its figure may be set hard after the colon ("Total billed:$361.00").
const isLabelledLine = (line) => /^[A-Za-z][A-Za-z .'&/()-]{1,40}:(?:\s|$|\$?\d)/.test(line.text);

// Labels each followed by its amount ("Charges 428.50  Insurance payments 141.80  Adjustments 82.15"):
// a row of totals, not of the table. Such a run starts with its label: a row starts with its amount
// where a column of amounts was set first.
function isLabelValueRun(line) {
  if (line.words[0].amount) return false;
  let switches = 0;
  // A credit's mark after its amount ("11408.35 CR  Adjustments") is the amount's.
  const amountEnds = (k) => k >= 0 && (line.words[k].amount || (/^(?:CR|DR|-)$/i.test(line.words[k].text) && k > 0 && line.words[k - 1].amount));
  line.words.forEach((word, i) => {
    // A pair starts with a label: an amount with no label before it (a row's first cell, a run of a row's
    // figures) starts none.
    const at = amountEnds(i - 1) ? (line.words[i - 1].amount ? i - 1 : i - 2) : -1;
    if (at >= 1 && !amountEnds(at - 1) && /^[A-Za-z]{3,}$/.test(word.text)) switches += 1;
  });
  return switches >= 2;
}

// A card put back as a row is a row, whatever it prints.
const isRowAnchor = (line) => line.amountWords.length > 0 || line.hasDate || Boolean(line.cardRow);

function nextTo(upper, lower) {
  if (upper.page !== lower.page) return false;
  const height = Math.max(upper.height, lower.height);
  return lower.top - upper.bottom <= BAND_GAP * height && overlapOf(upper, lower) > 0;
}

// A line of a block set beside a heading: on its page, clear of its span.
const besideOf = (line, heading) => line.page === heading.page && overlapOf(line, heading) <= 0;

// A line of a heading wrapped over two lines whose other line has fewer cells ("ADA  Th/  Amount
// Contracted  Provider  Non-" over "Code  Area Surf  Billed  Fee  Write-Off  Covered"): no values,
// a heading word at least, and each of its words standing over a word of the heading line.
function wrappedOver(line, heading) {
  if (holdsValues(line) || line.cells.length < 2 || !headingCounts(line).heading) return false;
  return line.words.every((word) => heading.words.some((other) => overlapOf(word, other) > 0));
}

// The heading lines around the heading line at i: {from, to}, indices of lines;
// lines of a block beside it, set between them, are stepped over.
// A section's title of one phrase over a heading in smaller type ("PAYMENTS AND ADJUSTMENTS RECEIVED" over
// "Posted  Description  Credit"): set from the table's left edge across two of its cells or more, it heads no column.
function sectionTitleOver(line, heading) {
  if (line.cells.length !== 1 || heading.cells.length < 3 || line.height < 1.08 * heading.height) return false;
  const [title] = line.cells;
  return title.left <= heading.cells[0].left + 0.5 * heading.height && heading.cells.filter((cell) => overlapOf(cell, title) > 0).length >= 2;
}

// The same heading line printed on an earlier page, or null.
function repeatedHeading(lines, i) {
  const text = collapse(lines[i].text);
  for (let k = i - 1; k >= 0; k -= 1) {
    if (lines[k].page < lines[i].page && collapse(lines[k].text) === text) return k;
  }
  return null;
}

function headingBand(lines, i) {
  let from = i;
  let to = i;
  // The labels of cards put back are the whole heading.
  if (lines[i].cardHeading) {
    while (lines[to + 1] && lines[to + 1].cardHeading) to += 1;
    return { from, to };
  }
  for (let k = i - 1; k >= 0; k -= 1) {
    if (besideOf(lines[k], lines[i])) continue;
    if (!nextTo(lines[k], lines[from]) || !(isHeadingPart(lines[k]) || wrappedOver(lines[k], lines[from]))) break;
    // A title of one phrase in bigger type over the heading ("Summary of Claims Processed") heads no column.
    if (lines[k].cells.length === 1 && lines[k].height > TITLE_TYPE * lines[from].height) break;
    if (sectionTitleOver(lines[k], lines[from])) break;
    from = k;
  }
  // A heading printed again over the rows run on to the next page is the heading it repeats: a line under
  // it that the first did not have ("15 min") is the last row's words carried over the page break.
  const first = repeatedHeading(lines, i);
  const alone = first !== null && headingBand(lines, first).to === first;
  for (let k = i + 1; k < lines.length && !alone; k += 1) {
    if (besideOf(lines[k], lines[i])) continue;
    if (!nextTo(lines[to], lines[k]) || !(isHeadingPart(lines[k]) || wrappedOver(lines[k], lines[to]))) break;
    to = k;
  }
  // So does one set over the heading it found: "Plan payments received" over "Received  Description  Amount".
  if (from === i && to > i && lines[i].cells.length === 1 && (lines[i].height > TITLE_TYPE * lines[i + 1].height || sectionTitleOver(lines[i], lines[i + 1]))) from = i + 1;
  return { from, to };
}

// The line of the first row under a heading band, or -1.
function firstRowUnder(lines, to) {
  const band = lines[to];
  for (let i = to + 1; i < lines.length && i <= to + 3; i += 1) {
    const line = lines[i];
    if (line.page !== band.page || line.top - band.bottom > FIRST_ROW_GAP * Math.max(band.height, line.height)) return -1;
    if (isDashRule(line)) continue;
    return isRowAnchor(line) || (i + 1 < lines.length && isRowAnchor(lines[i + 1])) ? i : -1;
  }
  return -1;
}

// A row's words that a wrapped cell never stands over: dates and amounts (a
// code's cell may wrap, its modifier under it). A number set under a date is
// the row's cell stacked ("09/22/25" over its claim number).
// An amount inside a cell of words ("Allowed $96.12 - see" over "EOB") wraps with them.
const inWordsCell = (line, word) => line.cells.some((cell) => cell.words.includes(word)
  && cell.words.some((other) => other !== word && !other.amount && /\p{L}{2}/u.test(other.text) && !/^(?:CR|DR|USD)$/i.test(other.text)));
const valueWords = (line) => line.words.filter((word) => word.date || (word.amount && !inWordsCell(line, word)));
const overValues = (word, values) => values.some((value) => overlapOf(word, value) > 0
  && (value.amount || !/\d/.test(word.text)));

// A row of its own that opens a group of rows (a department, a visit, a
// claim): no amount, not a sentence, set right over a row of amounts that
// stand in the table's columns, and standing where that row prints a value
// or over several of its cells, as a cell wrapped over lines never does.
const GROUP_WORDS = 16;
const isValueLike = (word) => word.amount || word.date || isValueWord(word.text) || /^\d+$/.test(word.text);
// An aging grid's buckets ("Current  31-60  61-90  Over 120") head its own figures, never a group of rows.
const AGING_BUCKET = /^(?:\d{1,3}\s*[-–]\s*\d{1,3}|\d{2,3}\+)$/;
const namesAgingBuckets = (line) => line.words.filter((word) => AGING_BUCKET.test(word.text)).length >= 2;

// first: the line over it when the group's heading is of two lines (its words stand over the row too).
// heading: the table's heading line, where a band may open over a row whose figures no row above has shown.
function opensGroup(lines, i, values, height, above, first = null, heading = null) {
  const line = lines[i];
  if (line.amountWords.length || line.words.length > GROUP_WORDS || isProse(line) || isHeadingLine(line) || isDashRule(line)
    || namesAgingBuckets(line)) return false;
  let j = i + 1;
  while (j < lines.length && isDashRule(lines[j])) j += 1;
  const next = lines[j];
  if (!next || next.page !== line.page || !next.amountWords.length || isSumRow(next)) return false;
  if (next.top - line.bottom > ROW_GAP * Math.max(line.height, height)) return false;
  const inColumn = (word) => values.some((value) => value.amount && overlapOf(word, value) > 0);
  const lead = line.words[0];
  // Set out at the table's edge over a row that prints nothing there (a credit of no code under "Account
  // activity"), its figures under the heading's words: no cell of the row under it wraps out of its own column.
  const outLeft = Boolean(heading) && !first && /\p{L}{3}/u.test(line.text) && lead.left < next.words[0].left - 2 * line.height
    && !next.words.some((word) => overlapOf(word, lead) > 0) && lead.left <= Math.min(heading.words[0].left, next.left) + 0.5 * line.height
    && next.amountWords.every((word) => heading.words.some((other) => overlapOf(word, other) > 0));
  if (values.length && !next.amountWords.some(inColumn) && !outLeft) return false;
  // A code of its own set where the row above prints its code ("0636" under "0730"), over nothing of the
  // row under it: a cell wrapped over lines never starts with one.
  // The year of the date of the row above, wrapped under it ("Jun 12," over "2025"), opens nothing.
  if (above && /^\d{4}$/.test(lead.text) && overlapOf(lead, above.words[0]) > 0 && dateOf(`${above.cells[0].text} ${lead.text}`)) return false;
  const codeUnder = (word) => isValueLike(word) && !word.amount && !word.date;
  if (above && !first && codeUnder(lead) && above.words.some((word) => codeUnder(word) && overlapOf(word, lead) > 0)
    && !next.words.some((word) => overlapOf(word, lead) > 0)) return true;
  // After a sum row or at the table's top, or set nearer the row under it than the row over it: a cell
  // wrapped under its row lies nearer that row.
  const opens = !above || isSumRow(above) || next.top - line.top < 0.95 * (line.top - above.top);
  if (!opens) return false;
  const words = first ? [...first.words, ...line.words] : line.words;
  // After a closing total, labels each over a figure set outside the table's columns of amounts
  // ("Annual Maximum  Used to Date  Remaining") head a small grid of their own, not a group of rows.
  if (above && isSumRow(above) && !OPEN_TOTAL.test(above.text) && values.length && !next.amountWords.every(inColumn)) return false;
  const under = next.cells.filter((cell) => words.some((word) => overlapOf(word, cell) > 0));
  if (under.length >= 2 || under.some((cell) => cell.words.every(isValueLike))) return true;
  if (outLeft) return true;
  // A group's heading of two lines after a closing total, set flush with the rows' first cells (a provider's
  // name over its address), however short: no cell wraps under a total.
  return Boolean(first && above && isSumRow(above) && Math.abs(first.left - next.left) < height);
}

// A note set under a row behind a pointer ("▸ Patient arrived late."): no cell of the row, whatever its length.
const NOTE_MARK = /^[▸►▶→•※]\s*\p{L}/u;
const isMarkedNote = (line) => NOTE_MARK.test(line.text) && !line.amountWords.length;

// How many lines of sentences (one or two) at i stand between a table's groups, the next group opening
// right under them over a row in the table's columns; 0 when they end the table.
const MESSAGE_LINES = 2;
// A dated line without figures heading the rows under it (a visit's band) opens a group as well.
const opensDatedBand = (line) => line.group || (line.hasDate && !line.amountWords.length);
function messageBetweenGroups(lines, i, body, values, height) {
  if (!body.some(opensDatedBand) || !values.length) return 0;
  for (let n = 1; n <= MESSAGE_LINES; n += 1) {
    const last = lines[i + n - 1];
    const before = lines[i + n - 2] || body[body.length - 1];
    if (!last || last.page !== body[0].page || !(isSentence(last) || isMarkedNote(last)) || last.cells.length > 2) return 0;
    if (last.top - before.bottom > ROW_GAP * Math.max(last.height, height)) return 0;
    const next = lines[i + n];
    if (next && next.page === last.page && next.top - last.bottom <= ROW_GAP * Math.max(next.height, height)
      && opensGroup(lines, i + n, values, height, null)) return n;
  }
  return 0;
}

// A remark printed under its row ("Remark CO-97: This service is part of another …"), the table's rows going on
// right under it in the same columns: how many lines it takes (one or two), stepped over; 0 when it ends the table.
const LINE_REMARK = /^(?:remarks?|reason|rsn|notes?|msg|message)(?:\s+codes?)?\s*[:#]?\s*([A-Z]{1,3}-?\d{1,4}|\d{1,3})\s*[:=–—-]\s*(\S.*)$/i;
function remarkUnderRow(lines, i, body, values, height) {
  const line = lines[i];
  if (!body.length || !values.length || line.amountWords.length || !LINE_REMARK.test(collapse(line.text))) return 0;
  for (let n = 1; n <= 2; n += 1) {
    const last = lines[i + n - 1];
    const before = lines[i + n - 2] || body[body.length - 1];
    if (!last || last.page !== line.page || last.amountWords.length || (n > 1 && !/^\p{Ll}/u.test(last.text))) return 0;
    if (last.top - before.bottom > ROW_GAP * Math.max(last.height, height)) return 0;
    const next = lines[i + n];
    const inColumns = next && next.page === line.page && next.amountWords.length >= 2
      && next.amountWords.every((word) => values.some((value) => value.amount && overlapOf(word, value) > 0));
    if (inColumns && (isRowAnchor(next) || isSumRow(next)) && next.top - last.bottom <= ROW_GAP * Math.max(next.height, height)) return n;
  }
  return 0;
}

// Lines in smaller type set close under a row, one of them with figures, whose figures stand in none of the
// rows' columns of figures (an implant's maker, lot and invoice cost; a rental's period and rate): a note of
// that row, no row of its own. -> how many lines it takes (up to three), 0 for none.
function figuresNoteUnderRow(lines, i, body, values, height, bottom) {
  if (!body.length || !values.some((value) => value.amount)) return 0;
  const inColumns = (word) => values.some((value) => value.amount && overlapOf(word, value) > 0);
  let above = bottom;
  for (let n = 1; n <= 3 && i + n - 1 < lines.length; n += 1) {
    const line = lines[i + n - 1];
    if (line.page !== lines[i].page || line.hasDate || line.height >= NOTE_TYPE * height || line.top - above > WRAP_GAP * height) return 0;
    if (isSumRow(line) || creditKind(line.text) || line.amountWords.some(inColumns)) return 0;
    if (line.amountWords.length) return n;
    above = line.bottom;
  }
  return 0;
}

// A line in smaller type set close under a row and indented from its first cell, holding dates and no figure
// (a rental's period, the day a rented item was delivered): the row's note, never a row of its own.
// -> the row's line it notes, or null.
function datedNoteUnderRow(line, body, values, height, bottom) {
  if (!body.length || !line.hasDate || line.amountWords.length || line.height >= NOTE_TYPE * height) return null;
  if (line.top - bottom > WRAP_GAP * height || isSumRow(line)) return null;
  const row = body.filter((one) => !one.group && isRowAnchor(one)).pop();
  if (!row || row.hasDate || line.left < row.left + 2 * height) return null;
  return values.some((value) => value.amount) ? row : null;
}

// A row's cell of words going on under it: set close under the row, starting under one of the row's
// cells past its first, no figure or date of its own, no sentence ended ("(OR time, recovery, routine
// supplies and drugs" under a description), however many small words it has.
function cellGoesOn(line, body, height, bottom) {
  if (!body.length || line.amountWords.length || line.hasDate || line.top - bottom > WRAP_GAP * height || /[.!?:]$/.test(line.text.trim())) return false;
  const row = body.filter((one) => !one.group && isRowAnchor(one)).pop();
  return Boolean(row) && row.cells.slice(1).some((cell) => Math.abs(cell.left - line.left) < 0.5 * height && !cell.words.some((word) => word.amount));
}

// A labelled note closing a row's group ("Applied to deductible: $76.10 is your portion.") whose own
// figure stands in the rows' columns (what is left of the item), the rows going on right under it:
// the table's, not its end.
function noteBetweenRows(lines, i, values, height, heading) {
  const line = lines[i];
  const next = lines[i + 1];
  const figures = valueWords(line).filter((word) => word.amount);
  const inColumns = (word) => values.some((value) => value.amount && overlapOf(word, value) > 0);
  const headed = (word) => inColumns(word) || (heading.words || []).some((other) => overlapOf(word, other) > 0);
  return figures.length > 0 && figures.every(headed) && Boolean(next) && next.page === line.page && next.hasDate
    && next.amountWords.length > 0 && next.amountWords.every(inColumns) && !isSumRow(next)
    && next.top - line.bottom <= ROW_GAP * Math.max(next.height, height);
}

// A credit set indented a little under its charge's description ("Insurance paid  (150.00)" under "Office
// visit"), or flush under the credit before it, is the charge's own sub-row, no total closing the table,
// whatever its label says; its words say it is a credit, and the credits under a charge come to no more than
// it. A total or a balance is none. -> {charge, credited} for the sub-row, or null.
const SUB_ROW_INDENT = 3;
function creditSubRow(line, body) {
  const above = body[body.length - 1];
  if (!above || line.hasDate || !line.amountWords.length || line.page !== above.page || TOTAL_WORDS.test(line.text) || /\bbalance\b/i.test(line.text)
    || !creditKind(collapse(withoutAmounts(line.text)))) return null;
  const start = line.words[0];
  const figure = Math.abs(amountOf(line.amountWords[line.amountWords.length - 1].text) || 0);
  const within = (charge, credited) => (charge !== null && credited + figure <= charge + 0.005 ? { charge, credited: credited + figure } : null);
  if (above.subRow) return Math.abs(start.left - above.words[0].left) < 0.3 * line.height ? within(above.subRow.charge, above.subRow.credited) : null;
  const described = above.cells.find((cell) => /\p{L}{3}/u.test(cell.text) && !cell.words.some((word) => word.amount));
  if (!described || isSumRow(above) || !(above.hasDate || CODE_RX.test(above.text)) || !above.amountWords.length) return null;
  if (start.left < described.left + 0.5 * line.height || start.left > described.left + SUB_ROW_INDENT * line.height) return null;
  return within(Math.max(...above.amountWords.map((word) => amountOf(word.text) || 0)), 0);
}

// A row's description printed on a line of its own right under its figures, set in from the row's first cell,
// when the heading names no column for it and the row prints no words ("06/14/25  99215  310.00" over "Office
// visit, established"): the row's, whatever columns its words run under. A row with words of its own (but a
// clinician's name, or what stands under a clinician's heading) only wraps.
const wordless = (line, heading) => line.cells.every((cell) => !/\p{L}{3}/u.test(cell.text) || cell.words.every((word) => word.amount) || dateOf(cell.text)
  || CLINICIAN_NAME.test(cell.text) || heading.words.some((word) => CLINICIAN_HEADING.test(word.text) && overlapOf(word, cell) > 0));
const DESCRIBED_HEADING = /\b(?:desc\w*|services?|procedures?|items?|details?|activity|transactions?|particulars|narrative)\b/i;
function descriptionUnder(line, body, heading, height) {
  const above = body[body.length - 1];
  if (!above || above.group || above.descUnder || !above.hasDate || isSumRow(above) || line.hasDate || line.amountWords.length
    || line.page !== above.page || !heading.text || DESCRIBED_HEADING.test(heading.text) || !/\p{L}{3}/u.test(line.text) || !wordless(above, heading)) return false;
  return line.top - above.bottom <= WRAP_GAP * height && line.words[0].left > above.words[0].right && line.words.length <= GROUP_WORDS;
}

// The body's lines from the first row down.
// top: where the rows begin, under the heading or under a block set between them.
// A group's heading of two lines set again over each row with no total between (a pharmacy's name over
// "Claim Number …" for each fill): the pair repeats the one over the table's first row, flush with it and
// its second line opening with the same label.
function repeatsTopGroup(lines, first, top, pair, height) {
  const own = lines.slice(Math.max(0, first - 2), first);
  if (own.length < 2 || own[0].top < top - 1 || own[0].page !== pair[0].page) return false;
  return own.every((line, k) => !isRowAnchor(line) && !isRowAnchor(pair[k]) && Math.abs(line.left - pair[k].left) < 0.5 * height)
    && /\p{L}{3}/u.test(own[1].words[0].text) && own[1].words[0].text.toLowerCase() === pair[1].words[0].text.toLowerCase()
    && collapse(own[1].text) !== collapse(pair[1].text);
}

function tableBody(lines, first, heading, top = heading.bottom) {
  const body = [];
  const height = lines[first].height;
  const values = [];
  let bottom = top;
  let closed = false;
  for (let i = first; i < lines.length; i += 1) {
    const line = lines[i];
    if (line.page !== heading.page || isContinuedMark(line)) break;
    // The first row may stand as far under the heading as a first row does (cells padded wide).
    const rowGap = body.length ? ROW_GAP : Math.max(ROW_GAP, FIRST_ROW_GAP);
    // A line that starts back up the page is a block set beside the table, read after it.
    if (line.top < bottom - 1.5 * Math.max(line.height, height)) break;
    if (isDashRule(line)) {
      bottom = line.bottom;
      continue;
    }
    if (body.length && isHeadingLine(line)) break;
    if (descriptionUnder(line, body, heading, height)) {
      line.descUnder = true;
      body.push(line);
      bottom = Math.max(bottom, line.bottom);
      continue;
    }
    if (!isRowAnchor(line) && line.top - bottom <= rowGap * Math.max(line.height, height) && opensGroup(lines, i, values, height, body[body.length - 1], null, heading)) {
      line.group = true;
      body.push(line);
      bottom = Math.max(bottom, line.bottom);
      closed = false;
      continue;
    }
    // A group's heading of two lines at the table's top or after a closing total ("Billing Provider: …" over "TCN: …"),
    // over rows in the same columns.
    // Its second line may print a date after its label ("Claim 26-0042 · Processed 21-MAY-2026"), never a row's figures.
    const next = lines[i + 1];
    const labelled = next && !next.amountWords.length && !next.words[0].date;
    if ((closed || !body.length || (next && repeatsTopGroup(lines, first, heading.bottom, [line, next], height))) && next && !isRowAnchor(line) && (!isRowAnchor(next) || labelled) && nextTo(line, next) && line.top - bottom <= rowGap * Math.max(line.height, height)
      && !isProse(next) && next.words.length <= GROUP_WORDS && opensGroup(lines, i + 1, values, height, body[body.length - 1], line)) {
      line.group = true;
      next.group = true;
      body.push(line, next);
      bottom = Math.max(bottom, next.bottom);
      closed = false;
      i += 1;
      continue;
    }
    // A labelled note in smaller type set close under a row ("CRNA: J. Whitlow") is the row's, not the table's end.
    const note = body.length && !line.amountWords.length && line.height < NOTE_TYPE * height && line.top - bottom <= WRAP_GAP * height;
    // A total labelled with a colon ("Claim Totals:") whose figures stand in the rows' columns is the table's own.
    const columnsTotal = isSumRow(line) && line.amountWords.length >= 2
      && line.amountWords.every((word) => values.some((value) => value.amount && overlapOf(word, value) > 0));
    // A message closing a group of rows ("Claim sent to … on 02/13/2025.") ends no table of groups
    // when the next group opens right under it: the message is stepped over, never a row.
    const message = messageBetweenGroups(lines, i, body, values, height);
    if (message) {
      bottom = lines[i + message - 1].bottom;
      i += message - 1;
      continue;
    }
    // A strip of figures under their headings (the account's totals set across the top) ends at the first
    // line of no figure: the labels and values set under it are the paper's own.
    if (body.length && !line.amountWords.length && body.every((one) => one.words.every((word) => word.amount || /^[$]$/.test(word.text)))) break;
    const figured = figuresNoteUnderRow(lines, i, body, values, height, bottom);
    if (figured) {
      bottom = lines[i + figured - 1].bottom;
      i += figured - 1;
      continue;
    }
    const noted = datedNoteUnderRow(line, body, values, height, bottom);
    if (noted) {
      noted.notes = [...(noted.notes || []), line];
      bottom = line.bottom;
      continue;
    }
    const remark = remarkUnderRow(lines, i, body, values, height);
    if (remark) {
      bottom = lines[i + remark - 1].bottom;
      i += remark - 1;
      continue;
    }
    if ((isProse(line) && !cellGoesOn(line, body, height, bottom)) || (body.length && isMarkedNote(line)) || (isLabelledLine(line) && !note && !columnsTotal && !noteBetweenRows(lines, i, values, height, heading)) || isLabelValueRun(line) || line.height > BIGGER_TITLE * Math.max(height, heading.height)) break;
    // A sentence that holds the line's date ("Pay in full by 07/20/2025 and save 10%:"), with a label's
    // amount beside it, dates no service: the table has ended.
    if (body.length && datedSentenceFirst(line)) break;
    const anchor = isRowAnchor(line);
    // A dated row whose figures all stand in the rows' columns goes on with them over a wider gap
    // (rows set far apart once a box beside them is read apart).
    const inColumns = anchor && line.hasDate && line.amountWords.length >= 2 && !isSumRow(line)
      && line.amountWords.every((word) => values.some((value) => value.amount && overlapOf(word, value) > 0));
    if (line.top - bottom > (inColumns ? WIDE_ROW_GAP : anchor ? rowGap : WRAP_GAP) * Math.max(line.height, height)) break;
    if (!anchor && body.length && line.words.some((word) => overValues(word, values))) break;
    // A title in bigger type set out left of the table's columns ("SERVICE DETAILS") starts what follows, however close.
    if (!anchor && body.length && line.height > 1.1 * height && line.left < heading.left - 0.25 * height) break;
    if (closed && !(anchor && (line.hasDate || CODE_RX.test(line.text)) && line.amountWords.length)) break;
    // After a closing total, a sentence that names a date and an amount ("The visit on 2025-08-12 is waiting … now: $287.00") is no row.
    if (closed && line.cells.length === 1 && isSentence(line)) break;
    line.subRow = creditSubRow(line, body);
    body.push(line);
    bottom = Math.max(bottom, line.bottom);
    if (line.amountWords.length) values.push(...valueWords(line));
    // A carried balance's label may wrap under it ("BALANCE" over "FORWARD").
    const under = lines[i + 1];
    const wrapped = under && under.page === line.page && !under.amountWords.length && !under.hasDate && under.words.length <= 2
      && under.top - line.bottom <= WRAP_GAP * height ? ` ${under.text}` : '';
    if (isSumRow(line) && !line.subRow) closed = !OPEN_TOTAL.test(line.text + wrapped);
    else if (anchor) closed = false;
  }
  return body;
}
