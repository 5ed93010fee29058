// The words that papers head their table columns with, whatever the billing
// system: a line made of them, with no amount or date, heads a table.

const HEADING_WORDS = new Set([
  'date', 'dates', 'dos', 'svc', 'service', 'services', 'serv', 'from', 'thru', 'through', 'code', 'codes', 'cpt', 'hcpcs',
  'proc', 'procedure', 'procedures', 'rev', 'revenue', 'mod', 'mods', 'modifier', 'modifiers', 'description', 'desc',
  'test', 'name', 'item', 'items', 'detail', 'details', 'type', 'units', 'unit', 'qty', 'quantity', 'days', 'visits',
  'base', 'time', 'minutes', 'total', 'totals', 'charge', 'charges', 'charged', 'billed', 'bill', 'billing', 'amount',
  'amounts', 'amt', 'fee', 'fees', 'submitted', 'allowed', 'allowable', 'approved', 'eligible', 'covered', 'discount',
  'discounts', 'savings', 'network', 'plan', 'program', 'deductible', 'deduct', 'ded', 'copay', 'copays', 'copayment',
  'coins', 'coinsurance', 'paid', 'pays', 'pay', 'payment', 'payments', 'pmt', 'pmts', 'pymt', 'ins', 'insurance',
  'adj', 'adjust', 'adjusted', 'adjustment', 'adjustments', 'write-off', 'writeoff', 'off', 'balance', 'bal', 'due',
  'resp', 'responsibility', 'owe', 'owes', 'owed', 'you', 'your', 'patient', 'pt', 'member', 'share', 'cost', 'not',
  'non-covered', 'noncovered', 'excluded', 'remark', 'remarks', 'rmk', 'reason', 'note', 'notes', 'tooth', 'surface',
  'surfaces', 'area', 'provider', 'doctor', 'physician', 'rendering', 'staff', 'claim', 'number', 'no', 'processed',
  'status', 'credits', 'credit', 'other', 'maximum', 'may', 'be', 'line', 'place', 'pos', 'ndc', 'running', 'ins.',
  'provided', 'price', 'rate', 'net', 'gross', 'benefit', 'benefits', 'allowance', 'contractual', 'responsible', 'pmt.',
  'posted', 'posting', 'post', 'transaction', 'trans', 'txn', 'debit', 'debits', 'activity', 'reference', 'ref', 'entry',
  'chg', 'chgs', 'pd', 'pat', 'pmnt', 'pymnt', 'srvc', 'rsn', 'adj.', 'cd', 'cpt/hcpcs', 'hcpcs/cpt', 'receipts', 'ext',
  'extended', 'est', 'estimated', 'applied', 'ineligible', 'withheld', 'reduction', 'dx', 'rx', 'drug', 'supply', 'quantity',
  'icn', 'dcn', 'cost', 'costs', 'unit', 'value', 'rendered', 'performed', 'dt', 'ln', 'seq', 'tot', 'sub', 'subtotal',
  'conversion', 'conv', 'factor', 'estimate', 'pending', 'expected', 'anticipated', 'asa', 'anes', 'per',
  'rental', 'rent', 'purchase', 'period', 'monthly', 'month', 'miles', 'mileage',
  'method', 'current', 'over', 'aging', 'past', 'cumulative', 'acct', 'ending', 'portion', 'min', 'mins', 'bu', 'tu', 'surgical', 'anesthesia', 'modifier(s)', 'w/o', 'disc', 'recd', "rec'd", 'received', 'reimb', 'reimbursement', 'remit', 'eft',
  // Which payer's figures a column holds ("Primary Paid", "Secondary Allowed", "Insurer Paid").
  'primary', 'secondary', 'insurer', 'carrier', 'payer',
  // The member's share in the trade's short forms ("Mbr Liab"); a drug's fill ("Date Filled").
  'mbr', 'liab', 'liability', 'fill', 'filled',
  // An imaging center's exams; what is left of each row's charge.
  'exam', 'exams', 'remaining',
]);
// Words that join heading words and count for neither side.
const HEADING_FILLERS = new Set(['of', 'the', 'by', 'and', '&', '/', '-', '—', '–', 'for', 'to', 'in', '%', '#', '(s)', 'or', '$', '($)',
  '(%)', 'usd', '(usd)']);

// A word as the heading vocabulary spells it: lower case, without the
// punctuation around it.
function headingForm(text) {
  // "Unit(s)", "Visit(s)": the word with its plural mark.
  return text.toLowerCase().replace(/\(s\)(?=\W*$)/, '').replace(/^[("'[]+|[)"':;,.?*\]]+$/g, '');
}

// The measure a heading gives its figures in brackets ("Units (15 min)", "Charge ($)") is no part of what
// the column is.
const HEADING_MEASURE = /\s*\((?:per\s+)?(?:\d+\s*)?(?:min(?:ute)?s?|hrs?|hours?|each|ea|\$|usd)\)$/i;
const withoutMeasure = (text) => text.replace(HEADING_MEASURE, '').trim() || text;

function isHeadingWord(text) {
  // A possessive ("Plan's", "Provider's") heads as its word.
  // A word wrapped after its joining mark ("Payments/" over "Adjustments", "Deduct-" over "ible") heads as its word.
  const form = headingForm(text).replace(/['’]s$/, '').replace(/(\p{L}{2})[-/&+]$/u, '$1');
  // An aging bucket: "31-60", "90+".
  if (/^\d{1,3}\s*[-–]\s*\d{1,3}$|^\d{2,3}\+$/.test(form)) return true;
  if (HEADING_WORDS.has(form) || HEADING_WORDS.has(form.replace(/s$/, ''))) return true;
  // "Program-Approved", "CPT/HCPCS", "Co-Pay": each part a heading word.
  const parts = form.split(/[-/]/).filter(Boolean);
  return parts.length > 1 && parts.every((part) => HEADING_WORDS.has(part) || HEADING_WORDS.has(part.replace(/s$/, '')) || part === 'co');
}

// A column's letter in parentheses ("(A)", a legend under the table saying "(D) = (A) − (B)") heads nothing.
const isFiller = (text) => HEADING_FILLERS.has(headingForm(text)) || /^[-–—/|%#&]+$/.test(text) || /^\([A-Z]\)$/.test(text);

// Plain-language headings, each a column's whole cell ("What it was for", "Who got care", "We paid"):
// their words head a column there, never in a sentence.
const WHO_GOT_CARE = /^who\s+(?:got|received|had)\s+(?:the\s+)?(?:care|services?)$/i;

// How a line's words count as headings: {heading, other}.
function headingCounts(line) {
  let heading = 0;
  let other = 0;
  const plain = new Set([...(line.cells || []).filter((cell) => WHO_GOT_CARE.test(collapse(cell.text))).flatMap((cell) => cell.words), ...plainHeadingWords(line.words)]);
  for (const word of line.words) {
    if (isFiller(word.text)) continue;
    if (plain.has(word) || isHeadingWord(word.text)) heading += 1;
    else other += 1;
  }
  return { heading, other };
}

// A line of values or of a sentence is never a heading: amounts, dates, a
// long number, a label with its value after a colon.
// A cell that is a number alone ("Total Minutes  97") is a value too.
function holdsValues(line) {
  return line.amountWords.length > 0 || line.hasDate || /\d{3}/.test(line.text) || /:\s*\S/.test(line.text)
    || line.cells.some((cell) => /^\d+(?:\.\d+)?$/.test(cell.text.trim()));
}

// A line that heads columns: three heading words or more, few others.
function isHeadingLine(line) {
  if (holdsValues(line)) return false;
  const { heading, other } = headingCounts(line);
  return heading >= 3 && other * 2 <= heading;
}

// A line that may be part of a heading wrapped over lines.
function isHeadingPart(line) {
  if (holdsValues(line)) return false;
  const { heading, other } = headingCounts(line);
  // A line of units alone ("($)  ($)") belongs to the heading above it too.
  return (heading >= 1 && other <= heading) || line.words.every((word) => /^\(?(?:[$%#]|usd)\)?$/i.test(word.text));
}
