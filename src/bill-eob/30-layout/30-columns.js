// A table's columns from where its words stand: the words of its rows cover
// a stretch of the page for each column, and the gaps that no word crosses
// part the columns. Each heading word goes with the column under it; heading
// words set close together on one line are parted where their columns part,
// at the phrases the heading vocabulary knows ("Plan Pays %  Plan Pays").

// Words nearer than this share a stretch (of the row's height).
const COLUMN_GAP = 0.15;
// Words of one heading cell on one line lie closer than this (of their height).
const SAME_CELL_GAP = 0.9;
const DASH_WORD = /^[-\u2013\u2014]+$/;
const CODE_WORD = new RegExp(`^(?:${CODE_SRC})$`);

// A date, an amount, a code or a dash: a value that never wraps in its cell.
const isValueWord = (text) => isAmountWord(text) || looksLikeDate(text) || DASH_WORD.test(text) || CODE_WORD.test(text);

// Column headings as papers print them, whole: a run of heading words set
// close together is parted into these where it stands over several columns.
const KNOWN_HEADING = new RegExp(`^(?:${[
  String.raw`(?:from |to |thru )?(?:service |svc |visit |processed )?dates?(?: of (?:service|svc))?(?: \(?from\)?)?`,
  'dos', 'from', 'to', 'thru', 'processed',
  String.raw`(?:procedure |proc |cpt |hcpcs |cpt/hcpcs |billing |test |rev |revenue |service |dental )?codes?`,
  'cpt', 'hcpcs', 'cpt/hcpcs', 'procedure', 'proc', 'rev', 'revenue',
  String.raw`mod(?:ifier)?s?`,
  String.raw`(?:service |item )?descriptions?`, 'desc', String.raw`services?(?: provided)?`, String.raw`test(?: name)?`, 'name',
  'item', String.raw`details?`, 'type of service',
  String.raw`(?:base |time |total |asa |anes |anesthesia )?units?`, 'qty', 'quantity', 'days', String.raw`visits?`, 'minutes', 'time', 'base',
  // A unit's price and what a plan is expected to pay head columns of their own, never part of a charge's heading.
  String.raw`(?:unit |\$ ?\/ ?unit )?(?:price|rate|cost|value|fee)(?: (?:per|\/) unit| each)?`, String.raw`\$ ?\/ ?unit`, 'per unit',
  String.raw`conv(?:ersion|\.)? ?factor`, 'cf',
  String.raw`(?:est(?:imated)?\.? |expected |anticipated |pending )(?:insurance|ins\.?|plan)(?: (?:payment|pmt|paid|pays))?`,
  String.raw`(?:insurance |ins\.? |plan )(?:estimate|est\.?|pending|expected)`, String.raw`(?:amount )?pending(?: (?:insurance|ins\.?))?`,
  String.raw`(?:total |gross |provider |billed )?charges?`, 'charged', String.raw`(?:amount )?billed(?: amount)?`, String.raw`fees?`,
  String.raw`submitted(?: charges?)?`, String.raw`(?:amount )?(?:the )?(?:provider |doctor )?charged`, String.raw`amount(?: charged)?`, 'price',
  String.raw`(?:maximum |amount |plan )?allowed(?: amount)?`, 'allowable', String.raw`(?:plan |program |medicare )?-?approved(?: amount)?`,
  String.raw`eligible(?: amount)?`, String.raw`covered(?: amount)?`,
  String.raw`(?:network |plan )?(?:discount|savings)`, String.raw`(?:not allowed|not covered|non-covered|noncovered|non cov|excluded|ineligible)(?: amount| charges?)?`, 'amount not covered',
  String.raw`(?:applied to |amount to )?(?:deductible|deduct|ded)(?: applied| amount)?`, String.raw`co-?pay(?:ment)?s?(?: amount| applied)?`, String.raw`co-?ins(?:urance)?(?: amount| applied)?`,
  String.raw`(?:plan |insurance |ins\.? |benefit |program |claim |amount )?(?:paid|pd|pays|payments?|pmts?)(?: %| by (?:the )?(?:plan|insurance|insurer|program)| to provider)?`,
  // "Insurance" alone over the plan's payments; "Paid by You" over the patient's.
  String.raw`(?:paid|pd|payments?|pmts?) by (?:you|patient|guarantor|member)`, String.raw`ins(?:urance|\.)?`,
  String.raw`(?:you|patient|member|pt|pat|mbr)(?: may)? (?:total )?(?:owes?|pays?|paid|pd|pmts?|payments?|resp|responsibility|share|balance|liab(?:ility)?|cost)`,
  String.raw`(?:patient|member|pt|pat|mbr) total`,
  String.raw`(?:maximum |max\.? )?(?:you|patient|member) (?:may|can|will) be (?:billed|charged)`, String.raw`(?:benefit |service )approved`,
  String.raw`(?:patient|pt|member|insurance|ins\.?|plan|total|net|gross) (?:amount|portion)`,
  String.raw`your (?:total )?(?:share|cost|resp|responsibility|balance|payments?)`, String.raw`(?:(?:your|patient|member|beneficiary) )?cost[- ]share`,
  String.raw`(?:insurance |ins\.? )?(?:adj|adjustments?|adjust)`, String.raw`write-?offs?`, 'contractual',
  String.raw`(?:running |ending |account |acct\.? )?(?:balance|bal)`, String.raw`(?:running|cumulative|account|acct\.?) total`, 'cumulative', 'amount due', 'due', '%',
  String.raw`(?:adj(?:ustment)? |claim )?(?:remark|reason|rsn)(?: codes?)?s?`, String.raw`(?:see )?notes?(?: below)?`, 'rmk',
  'tooth', String.raw`surfaces?`, 'area', String.raw`(?:service |servicing |billing |treating )?provider(?: name)?`, 'doctor', 'physician', String.raw`rendering(?: provider)?`,
  String.raw`claim(?: number| no\.?| #| id)?`, String.raw`patient(?: name)?`, String.raw`pt\.? name`, 'status', 'pos', 'place of service', 'ndc',
  // A plan's plain words: "Provider billed", "We paid", "You pay".
  String.raw`(?:provider|doctor|hospital) billed`, 'we paid', String.raw`you(?: may| will)? (?:pay|owe)`,
].join('|')})$`);

// Short forms billing systems print for the phrases' words: "Allowed Amt", "Total Chgs".
const HEADING_SHORT = { amt: 'amount', amts: 'amount', chg: 'charge', chgs: 'charges' };
const knownHeading = (words) => {
  const own = withoutMeasure(words.map((word) => word.text).join(' ')).split(/\s+/).length;
  return KNOWN_HEADING.test(words.slice(0, own).map((word) => headingForm(word.text) || word.text).join(' ').toLowerCase()
    .replace(/\b(?:amts?|chgs?)\b/g, (short) => HEADING_SHORT[short])) || isPlainHeading(words.map((word) => word.text).join(' '));
};

// The stretches the words cover, left to right: {left, right, body, heading}.
// Values (amounts, dates, codes) and text make stretches of their own, so that
// a date set close before its description still heads a column of its own; a
// stretch of each kind over most of the other is one column.
function coveredStretches(words, height) {
  const stretchesOf = (kind) => {
    const stretches = [];
    for (const word of kind.sort((a, b) => a.left - b.left)) {
      const last = stretches[stretches.length - 1];
      if (last && (word.left - last.right < COLUMN_GAP * height || last.dates.has(word.dateFound))) last.right = Math.max(last.right, word.right);
      else stretches.push({ left: word.left, right: word.right, body: [], heading: [], dates: new Set() });
      if (word.dateFound) stretches[stretches.length - 1].dates.add(word.dateFound);
    }
    return stretches;
  };
  const valueWord = (word) => word.amount || word.date || isValueWord(word.text);
  const all = [...stretchesOf(words.filter(valueWord)), ...stretchesOf(words.filter((word) => !valueWord(word)))]
    .sort((a, b) => a.left - b.left);
  const merged = [];
  for (const stretch of all) {
    const last = merged[merged.length - 1];
    const shared = last ? overlapOf(last, stretch) : 0;
    if (last && shared > 0.5 * Math.min(last.right - last.left, stretch.right - stretch.left)) {
      last.right = Math.max(last.right, stretch.right);
    } else {
      merged.push(stretch);
    }
  }
  return merged;
}

// The column a word or group of words stands over: the most overlap, else
// the nearest edge; the leftmost column wins a tie.
function bestColumn(item, columns) {
  let best = 0;
  let bestScore = -Infinity;
  columns.forEach((column, i) => {
    const overlap = overlapOf(item, column);
    const score = overlap > 0 ? overlap : -Math.min(Math.abs(item.left - column.right), Math.abs(item.right - column.left));
    if (score > bestScore) {
      best = i;
      bestScore = score;
    }
  });
  return best;
}

// The column of each word of one line (a Map). A word over no column that goes on from the word
// before it, a blank away, is of that word's cell (a name wrapped to "Oyelaran, MD", wider than
// the names above it).
// A description set wider than its column in a proportional font runs into the amount's column beside
// it ("6 or more  124.00"): its words a blank on from text in the column before, ahead of the amount there, are the text's.
function lineColumns(words, columns) {
  const placed = new Map();
  const sorted = [...words].sort((a, b) => a.left - b.left);
  const best = sorted.map((word) => bestColumn(word, columns));
  const textWord = (word) => !word.amount && !word.date && !isValueWord(word.text);
  let before = null;
  sorted.forEach((word, i) => {
    let at = best[i];
    const goesOn = before && !word.amount && !before.amount && word.left - before.right < 0.6 * Math.max(word.height, before.height);
    if (goesOn && overlapOf(word, columns[at]) <= 0) at = placed.get(before);
    else if (goesOn && textWord(word) && textWord(before) && placed.get(before) < at
      && sorted.some((other, j) => j > i && other.amount && best[j] === at)) at = placed.get(before);
    placed.set(word, at);
    before = word;
  });
  return placed;
}

// A block's balance set under its rows ("Hospital Account 71102938 Balance  $358.00"): its label runs
// across the columns.
const BALANCE_LABEL = /^(?!.*\d{1,2}\/\d{1,2}\/\d{2}).*\S\s+(?:balance|bal\.?)\s*:?\s*$/i;

// A cell of words telling an amount or a date ("Applied to deductible: $76.10 is your portion.") is a note, however
// wide it runs across the columns: only a row's other cells shape them.
const noteCell = (line, cell) => cell.words.length >= 4 && /^\p{L}{2}/u.test(cell.words[0].text) && !line.words[0].date && !CODE_RX.test(withoutAmounts(cell.text)) && cell.words.some((other, k) => (other.amount && /\.\d{2}$/.test(other.text) && inWordsCell(line, other)) || (k > 0 && other.date && !cell.words[k - 1].date));
const shapingWords = (line) => line.words.filter((word) => !line.cells.some((cell) => cell.words.includes(word) && noteCell(line, cell)));

// The columns of a table's rows. Rows with amounts shape them; a total's label,
// which may run across several columns, and a group row have no say, nor a note's words.
function bodyColumns(body, height) {
  const words = body.flatMap((line) => line.words);
  const shaping = body.filter((line) => line.amountWords.length && !TOTAL_WORDS.test(line.text) && !isSumLabelRow(line) && !BALANCE_LABEL.test(withoutAmounts(line.text)))
    .flatMap(shapingWords);
  const columns = coveredStretches(shaping.length ? shaping : words, height);
  for (const line of body) lineColumns(line.words, columns).forEach((at, word) => columns[at].body.push(word));
  return columns;
}

// Two stretches of text side by side that one heading word stands well over
// ("Anesthesia" over "Mateo" and "Villanueva,", every row's name parted at the
// same place) are one column of text.
const SPANNED = 0.3;
// Two columns that print one date on each line between them ("March" | "4, 2025"): a date set wide.
function splitDate(a, b) {
  const lines = [...new Set([...a.body, ...b.body].map((word) => word.line))];
  const text = (column, line) => column.body.filter((word) => word.line === line).map((word) => word.text).join(' ');
  return lines.length > 0 && lines.every((line) => line && text(a, line) && text(b, line) && !dateOf(text(a, line))
    && dateOf(`${text(a, line)} ${text(b, line)}`));
}

// Two stretches of text that every row prints in one cell, under one heading cell over both ("What was done"
// over "Urgent care visit", two rows' blanks falling at one place), are one column.
function oneCellApart(a, b, headingWords) {
  // Words, not numbers set close ("1  0110" under "Qty Rev").
  const inWords = (column) => column.body.filter((word) => /\p{L}{2}/u.test(word.text)).length * 2 > column.body.length;
  if (!inWords(a) || !inWords(b)) return false;
  const cellOf = (word) => word.line && word.line.cells.find((cell) => cell.left <= word.left && word.right <= cell.right);
  const lines = [...new Set([...a.body, ...b.body].map((word) => word.line))];
  const joined = lines.filter((line) => {
    const left = a.body.filter((word) => word.line === line);
    const right = b.body.filter((word) => word.line === line);
    return left.length && right.length && cellOf(left[left.length - 1]) === cellOf(right[0]);
  });
  if (!joined.length || joined.length < lines.filter((line) => line && b.body.some((word) => word.line === line)).length) return false;
  const share = (cell, of) => overlapOf(cell, of) / Math.max(1, of.right - of.left);
  return headingWords.map(cellOf).some((cell) => cell && share(cell, a) >= SPANNED && share(cell, b) >= SPANNED);
}

function spannedJoined(columns, headingWords) {
  // A code set under a description in its cell ("Anesth" over "Code 00731") leaves the column one of words.
  const wordy = (column) => column.body.filter((word) => /\p{L}{2}/u.test(word.text)).length >= 2 * column.body.filter((word) => isValueWord(word.text)).length;
  const textOnly = (column) => column.body.length && !column.body.some((word) => word.amount || word.date || (isValueWord(word.text) && !wordy(column)));
  const joined = [];
  for (const column of columns) {
    const last = joined[joined.length - 1];
    const share = (word, of) => overlapOf(word, of) / Math.max(1, of.right - of.left);
    // A credit's mark set apart from its amount ("738.24   CR") is the amount's.
    if (last && column.body.length && column.body.every((word) => /^(?:CR|DR)$/.test(word.text))
      && column.body.every((word) => last.body.some((other) => other.line === word.line && other.amount))) {
      Object.assign(last, joinColumns(last, column));
    } else if ((last && textOnly(last) && textOnly(column)
      && (headingWords.some((word) => share(word, last) >= SPANNED && share(word, column) >= SPANNED) || oneCellApart(last, column, headingWords)))
      || (last && splitDate(last, column))) {
      Object.assign(last, joinColumns(last, column));
    } else {
      joined.push(column);
    }
  }
  return joined;
}

// Heading words on different lines that stand over one another form one
// group; a group's words are joined through other lines only.
function stackedGroups(words) {
  const parent = words.map((_, i) => i);
  const root = (i) => {
    let at = i;
    while (parent[at] !== at) {
      parent[at] = parent[parent[at]];
      at = parent[at];
    }
    return at;
  };
  for (let i = 0; i < words.length; i += 1) {
    for (let j = i + 1; j < words.length; j += 1) {
      const [a, b] = [words[i], words[j]];
      if (a.level === b.level) continue;
      const first = a.level < b.level ? a : b;
      if (overlapOf(a, b) > 0 || Math.abs(a.left - b.left) < 0.6 * first.height) parent[root(i)] = root(j);
    }
  }
  const groups = new Map();
  words.forEach((word, i) => {
    const key = root(i);
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(word);
  });
  return [...groups.values()].map((members) => ({
    words: members,
    left: Math.min(...members.map((word) => word.left)),
    right: Math.max(...members.map((word) => word.right)),
  })).sort((a, b) => a.left - b.left);
}

// The placed heading word whose cell a word over no column shares: on its
// line, the nearest a blank away to its right (amounts stand at the right of
// their cells), else to its left; else one stacked over or under it.
function headingCellmate(word, placed, phrase) {
  const gap = SAME_CELL_GAP * word.height;
  const sameLine = [...placed.keys()].filter((other) => other.level === word.level && (!phrase || phrase.includes(other)));
  const right = sameLine.filter((other) => other.left >= word.right && other.left - word.right < gap)
    .sort((a, b) => a.left - b.left)[0];
  const left = sameLine.filter((other) => other.right <= word.left && word.left - other.right < gap)
    .sort((a, b) => b.right - a.right)[0];
  // A word of a heading wrapped over lines stands over or under the rest of its heading.
  const stacked = [...placed.keys()].filter((other) => other.level !== word.level && overlapOf(word, other) > 0);
  const under = stacked.find((other) => overlapOf(word, other) >= 0.5 * Math.min(word.right - word.left, other.right - other.left));
  // A number's mark ("Test #", "Item No.") ends the heading at its left.
  if (/^(?:#|no\.?|nbr\.?|num\.?)$/i.test(word.text) && left) return under || left;
  return under || right || left || stacked[0];
}

// The blank between two words of one heading cell on each heading line: the middle one of the blanks inside
// the line's known phrases of several words ("Provider Charges", "Paid by Plan").
function wordSpaces(phraseOf) {
  const blanks = new Map();
  for (const phrase of new Set(phraseOf.values())) {
    for (let i = 1; i < phrase.length; i += 1) {
      const level = phrase[i].level;
      if (!blanks.has(level)) blanks.set(level, []);
      blanks.get(level).push(phrase[i].left - phrase[i - 1].right);
    }
  }
  return new Map([...blanks].map(([level, list]) => [level, list.sort((a, b) => a - b)[Math.floor(list.length / 2)]]));
}

// A heading of no known phrase over an empty column ("Tooth/Surf") set beside a whole known phrase
// ("Provider Charges") heads a column of its own when the blank between them is clearly wider than the line's
// blanks between a cell's words.
const CELL_BLANK = 1.4;
function cellApart(word, cellmate, phraseOf, spaces) {
  const phrase = phraseOf.get(cellmate);
  if (phraseOf.has(word) || !phrase || phrase.length < 2 || cellmate.level !== word.level || !spaces.get(word.level)) return false;
  const blank = cellmate.left >= word.right ? cellmate.left - word.right : word.left - cellmate.right;
  return blank > CELL_BLANK * spaces.get(word.level);
}

// The runs of one heading line's words set close together.
function headingRuns(words) {
  const runs = [];
  for (const word of [...words].sort((a, b) => a.left - b.left)) {
    const last = runs[runs.length - 1];
    const before = last && last[last.length - 1];
    if (before && word.left - before.right < SAME_CELL_GAP * Math.max(word.height, before.height)) last.push(word);
    else runs.push([word]);
  }
  return runs;
}

// A run of heading words parted into the phrases the vocabulary knows, as
// few and as long as can be; a word of no known phrase stands alone. Two
// phrases joined by "&", "and" or "/" head one column ("Service Provided &
// Billing Code"). Each phrase knows whether it is known.
const JOINING_WORD = /^(?:&|and|\/)$/i;

function headingPhrases(run, columnOf = () => undefined) {
  const best = [{ score: 0, pieces: [] }];
  for (let end = 1; end <= run.length; end += 1) {
    let pick = null;
    for (let start = Math.max(0, end - 5); start < end; start += 1) {
      const piece = run.slice(start, end);
      const known = knownHeading(piece);
      if (!known && piece.length > 1) continue;
      // A phrase never spans words that stand over two columns.
      if (new Set(piece.map(columnOf).filter((at) => at !== undefined)).size > 1) continue;
      const score = best[start].score + (known ? 10 * piece.length : 0) - 1;
      if (!pick || score > pick.score) pick = { score, pieces: [...best[start].pieces, Object.assign(piece, { known })] };
    }
    best.push(pick);
  }
  const pieces = best[run.length].pieces;
  // A heading that goes on over the next line ends its line with the joining word ("Adjustments and").
  const last = pieces[pieces.length - 1];
  if (pieces.length > 1 && last.length === 1 && JOINING_WORD.test(last[0].text) && pieces[pieces.length - 2].known) {
    pieces.splice(pieces.length - 2, 2, Object.assign([...pieces[pieces.length - 2], last[0]], { known: true }));
  }
  for (let i = 1; i + 1 < pieces.length; i += 1) {
    const [before, join, after] = [pieces[i - 1], pieces[i], pieces[i + 1]];
    if (join.length !== 1 || !JOINING_WORD.test(join[0].text) || !before.known || !after.known) continue;
    pieces.splice(i - 1, 3, Object.assign([...before, ...join, ...after], { known: true }));
    i -= 1;
  }
  return pieces;
}

// A heading word stands firmly over a column when most of it does.
const FIRM = 0.5;

// Each heading word over the column it stands over. The words of one known
// phrase go together: with the column that one of them stands firmly over,
// else with the column they overlap most; a phrase over no column stays apart.
function placeHeadingWords(headingWords, columns) {
  const placed = new Map();
  const firm = new Set();
  for (const word of headingWords) {
    const at = bestColumn(word, columns);
    const overlap = overlapOf(word, columns[at]);
    if (overlap <= 0) continue;
    placed.set(word, at);
    if (overlap >= FIRM * (word.right - word.left)) firm.add(word);
  }
  // Where a word stands: firmly over a column, or stacked over or under a word placed over one.
  const columnOf = (word) => {
    if (firm.has(word)) return placed.get(word);
    const partner = headingWords.find((other) => other.level !== word.level && placed.has(other)
      && overlapOf(word, other) >= 0.5 * Math.min(word.right - word.left, other.right - other.left));
    return partner ? placed.get(partner) : undefined;
  };
  placed.columnOf = columnOf;
  const levels = [...new Set(headingWords.map((word) => word.level))];
  for (const level of levels) {
    for (const run of headingRuns(headingWords.filter((word) => word.level === level))) {
      for (const phrase of headingPhrases(run, columnOf)) {
        if (phrase.length < 2) continue;
        const firmAt = [...new Set(phrase.filter((word) => firm.has(word)).map((word) => placed.get(word)))];
        if (firmAt.length > 1) continue;
        let at = firmAt[0];
        if (at === undefined) {
          const loose = phrase.filter((word) => placed.has(word));
          if (!loose.length) continue;
          const span = { left: phrase[0].left, right: phrase[phrase.length - 1].right };
          at = bestColumn(span, columns);
        }
        for (const word of phrase) placed.set(word, at);
      }
    }
  }
  return placed;
}

// A fixed-width table printed in a proportional font: its heading's cells
// drift from the columns of figures under them, so that one column is left
// without a heading and one heading over nothing. When one line of known
// headings holds as many phrases as there are columns, all of values, each
// near the column of its turn, the headings go to the columns in order.
const IN_ORDER_REACH = 3;
function headingsInOrder(columns, headingWords) {
  if (!headingWords.length || new Set(headingWords.map((word) => word.level)).size > 1) return null;
  const phrases = headingRuns(headingWords).flatMap((run) => headingPhrases(run));
  if (phrases.length !== columns.length || !phrases.every((phrase) => phrase.known)) return null;
  // Remark codes ("PR2", "CO-45") are values too.
  const valueLike = (word) => word.amount || word.date || isValueWord(word.text) || /^(?:[A-Z]{1,3}-?)?\d+$/.test(word.text);
  if (!columns.every((column) => column.body.some(valueLike) && !column.body.some((word) => /\p{Ll}/u.test(word.text)))) return null;
  const spans = phrases.map((phrase) => ({ left: phrase[0].left, right: phrase[phrase.length - 1].right }));
  // Headings that each stand over a column of their own are placed where they stand.
  const byPlace = spans.map((span) => {
    const at = bestColumn(span, columns);
    return overlapOf(span, columns[at]) > 0 ? at : -1;
  });
  if (!byPlace.includes(-1) && new Set(byPlace).size === columns.length) return null;
  const height = Math.max(...headingWords.map((word) => word.height));
  const near = (span, column) => overlapOf(span, column) > 0
    || Math.min(Math.abs(span.left - column.right), Math.abs(span.right - column.left)) < IN_ORDER_REACH * height;
  if (!spans.every((span, i) => near(span, columns[i]))) return null;
  const placed = new Map();
  phrases.forEach((phrase, i) => phrase.forEach((word) => placed.set(word, i)));
  placed.columnOf = (word) => placed.get(word);
  return placed;
}

// One known phrase over columns of text only ("Test Name" over words of a
// description set apart) heads one column.
// Columns that all print bare numbers ("5.5" under "Time", "12.5" under "Units") are figures, not text.
function textPhrasesJoined(columns, headingWords, placed) {
  const valueFree = (column) => !column.body.some((word) => word.amount || word.date || isValueWord(word.text));
  const figures = (column) => column.body.length && column.body.every((word) => /^-?\d+(?:\.\d+)?$/.test(word.text));
  const joinInto = new Map();
  for (const level of new Set(headingWords.map((word) => word.level))) {
    for (const run of headingRuns(headingWords.filter((word) => word.level === level))) {
      for (const phrase of headingPhrases(run)) {
        if (phrase.length < 2 || !phrase.known) continue;
        const at = [...new Set(phrase.map((word) => placed.get(word)).filter((i) => i !== undefined))].sort((a, b) => a - b);
        if (at.length < 2 || !at.every((i) => valueFree(columns[i])) || at.every((i) => figures(columns[i]))) continue;
        for (const i of at.slice(1)) joinInto.set(i, at[0]);
      }
    }
  }
  const kept = [];
  columns.forEach((column, i) => {
    if (!joinInto.has(i)) {
      kept.push(column);
      return;
    }
    let into = joinInto.get(i);
    while (joinInto.has(into)) into = joinInto.get(into);
    Object.assign(columns[into], joinColumns(columns[into], column));
  });
  return kept;
}

// The heading words over no column, a known phrase's words together.
function apartPhrases(headingWords, placed) {
  const units = [];
  for (const level of new Set(headingWords.map((word) => word.level))) {
    for (const run of headingRuns(headingWords.filter((word) => word.level === level))) {
      for (const phrase of headingPhrases(run)) {
        const words = phrase.filter((word) => !placed.has(word));
        if (!words.length) continue;
        units.push({ words, level, height: words[0].height, left: words[0].left, right: words[words.length - 1].right });
      }
    }
  }
  return units;
}

const joinColumns = (a, b) => ({
  left: Math.min(a.left, b.left), right: Math.max(a.right, b.right), body: [...a.body, ...b.body],
  heading: [...a.heading, ...b.heading],
});

// The headings put over the columns. A heading word stands over its column's
// words; one that stands over none (a heading wider than its amounts) goes
// with the words of its heading cell, and what is left (a column left empty)
// stands over one another as columns of their own. Then a stretch without a
// heading is part of a column beside it: amounts take the heading that has
// no words under it, and a piece of text goes on with the column to its left.
// printed: the words are a PDF's; pasted text's cells out of line with its heading are never matched by turn.
function headedColumns(columns, headingWords, printed = false) {
  const placed = (printed && headingsInOrder(columns, headingWords)) || placeHeadingWords(headingWords, columns);
  // A word of a known phrase joins only its own phrase's words.
  const phraseOf = new Map();
  for (const level of new Set(headingWords.map((word) => word.level))) {
    for (const run of headingRuns(headingWords.filter((word) => word.level === level))) {
      for (const phrase of headingPhrases(run, placed.columnOf)) if (phrase.known) phrase.forEach((word) => phraseOf.set(word, phrase));
    }
  }
  const spaces = wordSpaces(phraseOf);
  for (let more = true; more;) {
    more = false;
    for (const word of headingWords) {
      if (placed.has(word)) continue;
      const cellmate = headingCellmate(word, placed, phraseOf.get(word));
      if (!cellmate || cellApart(word, cellmate, phraseOf, spaces)) continue;
      placed.set(word, placed.get(cellmate));
      more = true;
    }
  }
  for (const [word, at] of placed) columns[at].heading.push(word);
  const kept = textPhrasesJoined(columns, headingWords, placed);
  const list = [...kept, ...stackedGroups(apartPhrases(headingWords, placed)).map((group) => ({
    left: group.left, right: group.right, body: [], heading: group.words.flatMap((unit) => unit.words),
  }))].sort((a, b) => a.left - b.left);
  const headless = (column) => !column.heading.length;
  const emptyHeading = (column) => column && column.heading.length && !column.body.length;
  for (let i = 0; i < list.length; i += 1) {
    if (!headless(list[i]) || !list[i].body.some((word) => word.amount)) continue;
    const side = [i - 1, i + 1].find((j) => emptyHeading(list[j]));
    if (side === undefined) continue;
    list.splice(Math.min(i, side), 2, joinColumns(list[i], list[side]));
    i -= 1;
  }
  for (let i = 0; i < list.length && list.length > 1; i += 1) {
    if (!headless(list[i]) || list[i].body.some((word) => word.amount)) continue;
    // Text under a heading's words goes with that heading's column, else with the column to its left.
    const under = headingWords.find((word) => overlapOf(word, list[i]) > 0);
    const headed = under && list.findIndex((column, j) => j !== i && column.heading.includes(under));
    const into = headed !== undefined && headed >= 0 && Math.abs(headed - i) === 1 ? headed : (i ? i - 1 : i + 1);
    list.splice(Math.min(i, into), 2, joinColumns(list[Math.min(i, into)], list[Math.max(i, into)]));
    i -= 1;
  }
  return list;
}

const readingOrder = (a, b) => a.level - b.level || a.left - b.left;
const headingText = (words) => joinWords([...words].sort(readingOrder)).replace(/-\s+/g, '-');
