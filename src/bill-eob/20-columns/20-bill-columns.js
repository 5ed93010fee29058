// The column headings of a practice's bill.

// How many of the five kinds of bill column a text names.
const BILL_HEADINGS = [
  /\bbilled\b|\bcharges?\b/i,
  /adjust/i,
  /insurance\s+paid|plan\s+paid/i,
  /patient\s+responsibility|you\s+owe|\bbalance\b|amount\s+due/i,
  /payments?/i,
];

function billHeaderCount(text) {
  return BILL_HEADINGS.filter((pattern) => pattern.test(text)).length;
}

// A bill table's columns, each with its headings in the order they are tried.
const BCOLS = [
  ['charge', [String.raw`\bbilled\b`, String.raw`\bcharges?\b`, String.raw`amount\s+billed`, String.raw`\bfee\b`]],
  ['adjustment', ['adjust', 'adjusts', 'adjustment', 'adjustments', String.raw`\badj\b`, 'write-off', String.raw`write\s+off`,
    'writeoff', 'discount']],
  ['insPaid', [String.raw`insurance\s+paid`, String.raw`ins\s+paid`, String.raw`ins\.\s*paid`, String.raw`plan\s+paid`,
    String.raw`insurance\s+payment`, String.raw`insurance\s+payments`]],
  ['patientPaid', [String.raw`patient\s+paid`, String.raw`paid\s+by\s+you`, String.raw`your\s+payment`,
    String.raw`your\s+payments`]],
  ['resp', [String.raw`patient\s+responsibility`, String.raw`you\s+owe`, String.raw`your\s+responsibility`,
    String.raw`\bbalance\b`, String.raw`amount\s+due`]],
].map(([key, headings]) => [key, headings.map((source) => new RegExp(source, 'i'))]);
// Any heading at all: most lines hold none, and are passed over at once.
const ANY_BILL_HEADING = new RegExp(BCOLS.flatMap(([, headings]) => headings.map((heading) => heading.source)).join('|'), 'i');

// The bill columns a heading line names, by position, or null for fewer than
// three. A heading found for one column is blanked, so a later column cannot
// reuse its words.
function billColumns(line) {
  if (!ANY_BILL_HEADING.test(line)) return null;
  let rest = line;
  const found = [];
  for (const [key, headings] of BCOLS) {
    for (const heading of headings) {
      const match = heading.exec(rest);
      if (!match) continue;
      found.push({ key, at: match.index });
      rest = rest.slice(0, match.index) + ' '.repeat(match[0].length) + rest.slice(match.index + match[0].length);
      break;
    }
  }
  if (found.length < 3) return null;
  return found.sort((a, b) => a.at - b.at).map((column) => column.key);
}

// The bill column a heading cell names, or what else its column gives.
function billCellColumn(cell) {
  const named = BCOLS.find(([, headings]) => headings.some((heading) => heading.test(cell)));
  return named ? named[0] : cellRole(cell);
}
