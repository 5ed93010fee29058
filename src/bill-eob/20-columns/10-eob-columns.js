// The column headings of an EOB's claim table. Where two headings of a key
// start together the longer comes first, because a match is taken whole.
const COLS = [
  ['billed', String.raw`amount\s+billed|billed\s+amount|billed\s+charges?|amount\s+charged|provider\s+charged`
    + String.raw`|submitted\s+charges?|total\s+charges?|\bcharges?\b|\bbilled\b`],
  ['discount', String.raw`other\s+am[o0d]unt(?:\(s\)|s)?|plan\s+discount|network\s+savings|network\s+discount`
    + String.raw`|discount|savings|amount\s+not\s+allowed|not\s+allowed|(?:provider\s+)?(?:write-off|write\s+off|writeoff)`
    + String.raw`|contractual`],
  ['allowed', String.raw`medicare(?:-|\s+)approved\s+amount|allowed\s+amount|amount\s+allowed|approved\s+amount`
    + String.raw`|plan\s+allowance|eligible\s+amount|covered\s+amount|\ba[l1t]{1,3}[o0]w(?:ed|e|d)\b|\ballowed\b|\beligible\b`],
  ['deductible', String.raw`deductible|\bd[eo][dt][uo][cs][a-z]{2,}`],
  ['copay', String.raw`co-?payment|co-?pay|\bc[eo]p[a-z]{3,}`],
  ['coinsurance', String.raw`co-?insurance\s*\/?\s*co-?pay(?:ment)?(?:\s+amount)?|\bco[il1t][a-z]{0,2}ur[a-z]{2,}`
    + String.raw`|coinsurance|co-insurance`],
  ['savings', String.raw`patient(?:\s+\S+){0,3}?\s+sav[a-z]{2,}`],
  ['notCovered', String.raw`amount\s+not\s+covered|not\s+covered|non-?covered`],
  ['paid', String.raw`cla[il1t]?[mn]s?\s+payment|medicare\s+paid\s+provider|medicare\s+paid|plan\s+paid|paid\s+by\s+plan`
    + String.raw`|paid\s+by\s+insurance|plan\s+payment|insurance\s+paid|benefit\s+paid|amount\s+paid|we\s+paid|plan\s+pays`
    + String.raw`|\bpaid\b`],
  ['patient', String.raw`maximum\s+you\s+may\s+be\s+billed|you\s+may\s+be\s+billed`
    + String.raw`|your\s+(?:total\s+)?(?:responsibility|share|cost)|(?:patient|member)\s+(?:responsibility|owes|share)`
    + String.raw`|amount\s+you\s+owe|what\s+you\s+owe|you\s+owe`],
  ['remark', String.raw`remark|reason\s+code|notes?\b|\bcodes?\b`],
];
const COL_PATTERNS = COLS.map(([key, source]) => [key, new RegExp(source, 'gi')]);

// The columns a heading text names, left to right, each once; a match that
// overlaps one taken before it is dropped ("Plan Paid" is not also "Paid").
// Remarks are no amount column.
function headerColsOf(text) {
  const padded = ` ${text} `;
  const found = [];
  for (const [key, pattern] of COL_PATTERNS) {
    pattern.lastIndex = 0;
    for (let match = pattern.exec(padded); match; match = pattern.exec(padded)) {
      found.push({ key, start: match.index, end: match.index + match[0].length });
      pattern.lastIndex = match.index + 1;
    }
  }
  found.sort((a, b) => a.start - b.start || (b.end - b.start) - (a.end - a.start));
  const keys = [];
  let takenEnd = 0;
  for (const match of found) {
    if (match.start < takenEnd) continue;
    takenEnd = match.end;
    if (!keys.includes(match.key)) keys.push(match.key);
  }
  return keys.filter((key) => key !== 'remark');
}
