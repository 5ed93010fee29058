// What kind of paper a text is: "eob", "letter", "bill" or empty text.

const EOB_TITLES = new RegExp(['explanation of benefits', 'explanation of payment', 'this is not a bill', String.raw`\beob\b`,
  'medicare summary notice', 'benefits? statement', 'claims? detail statement', 'claims? summary statement',
  'summary of (?:your )?claims?'].join('|'), 'i');

// Words of an EOB, spelled loosely so that a poor copy still counts.
const EOB_WORDS = [
  String.raw`al+[o0]we`, 'd[eo]duct', 'co-?insurance', 'co-?pay', 'n[o0]n-?c[o0]v', 'claim', 'proc[eo]ss', 'remark',
  'plan paid', 'paid to', 'status as of', 'other insurance', 'explanation of', 'finali[sz]ed', 'pay to details',
].map((word) => new RegExp(String.raw`\b${word}`, 'i'));
const NOT_EOB = /your (?:medical |hospital )?bill|pay online|pay by mail/i;

const LETTER_PHRASES = new RegExp(['notice of authorization', 'notice of action', 'notice of adverse',
  String.raw`authorization\s*/\s*precertification`, 'has been approved', 'has been denied',
  'prior authorization (?:request|decision)', 'prior approval (?:request|decision)', 'we (?:have )?denied your request',
  'adverse benefit determination'].join('|'), 'i');

const BILL_PHRASES = new RegExp(String.raw`\b(?:${['your (?:medical |hospital )?bill', 'total balance due', 'balance due',
  'amount due', 'total due', 'please pay', 'pay this amount', 'pay online', 'pay by mail', 'amount enclosed',
  'make checks? payable', 'remit to', 'remittance to'].join('|')})\b`, 'i');
const STATEMENT_WORDS = /\b(?:statement|patient balance|invoice|new balance|current balance)\b/i;

// How many amounts the lines hold, counting no further than needed.
function amountCount(lines, enough) {
  let count = 0;
  for (const line of lines) {
    count += amountsIn(line).length;
    if (count >= enough) return count;
  }
  return count;
}

function classifyText(value) {
  const lines = rawLines(value);
  const text = lines.join('\n');
  const amounts = amountCount(lines, 2);
  if (amounts >= 2 && EOB_TITLES.test(text)) return 'eob';
  if (amounts >= 2 && !NOT_EOB.test(text) && EOB_WORDS.filter((word) => word.test(text)).length >= 4) return 'eob';
  if (LETTER_PHRASES.test(text)) return 'letter';
  if (amounts >= 1 && BILL_PHRASES.test(text)) return 'bill';
  if (amounts >= 2 && STATEMENT_WORDS.test(text)) return 'bill';
  return '';
}
