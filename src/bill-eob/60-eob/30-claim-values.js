// A claim's amounts printed as labelled values, its remark codes, its codes
// and its date of service when no table gave them.

const whole = (source) => label(String.raw`\b(?:${source})\b`);

// "allowed" after "not" and "billed" after "may be" are other amounts
// ("Amount not allowed", "You may be billed"), never these.
const EOB_LABELS = [
  ['billed', whole(String.raw`amount\s+billed|billed\s+amount|total\s+billed|billed\s+charges?|amount\s+charged`
    + String.raw`|provider\s+charged|total\s+charges?|submitted\s+charges?|charges?|(?<!\bbe\s)billed`)],
  ['discount', whole(String.raw`plan\s+discount|network\s+savings|network\s+discount|discount|amount\s+not\s+allowed`
    + String.raw`|(?:provider\s+)?(?:write-off|write\s+off|writeoff)`)],
  ['allowed', whole(String.raw`allowed\s+amount|amount\s+allowed|approved\s+amount|medicare(?:-|\s+)approved\s+amount`
    + String.raw`|plan\s+allowance|eligible\s+amount|(?<!\bnot\s)allowed`)],
  ['paid', whole(String.raw`plan\s+paid|paid\s+by\s+plan|paid\s+by\s+insurance|plan\s+payment|insurance\s+paid`
    + String.raw`|amount\s+paid|paid\s+amount|benefit\s+paid|we\s+paid|medicare\s+paid(?:\s+provider)?|total\s+paid`)],
  ['deductible', whole('deductible')],
  ['copay', whole(String.raw`co-?pay(?:ment)?`)],
  ['coinsurance', whole(String.raw`co-?insurance`)],
  ['notCovered', whole(String.raw`not\s+covered|non-?covered`)],
  ['patient', whole(String.raw`you\s+owe|amount\s+you\s+owe|what\s+you\s+owe|your\s+(?:total\s+)?(?:responsibility|share|cost)`
    + String.raw`|(?:patient|member)\s+(?:responsibility|owes|share)|maximum\s+you\s+may\s+be\s+billed|you\s+may\s+be\s+billed`)],
];

// Labels a poor copy garbles, tried only for a value still missing and only
// with a ":" (or what a poor copy makes of it) after them.
const loose = (source) => label(String.raw`\b(?:${source})(?=\s*[:!?;])`);
const LOOSE_LABELS = {
  billed: loose('b[il1oe]{1,3}d'),
  allowed: loose('a[l1t]{1,3}[o0]?we?d'),
  paid: loose('pa[il1]?[dl]d?'),
  deductible: loose('d[eo]d[uo][a-z]{2,}'),
  coinsurance: loose('co[il1]n[a-z]{3,}'),
  copay: loose('c[eo]p[a-z]{1,3}y'),
  notCovered: loose('non-?c[a-z]{3,}'),
};

const AMOUNT_KEYS = ['billed', 'discount', 'allowed', 'paid', 'deductible', 'copay', 'coinsurance', 'notCovered', 'patient'];
const PATIENT_PARTS = ['deductible', 'copay', 'coinsurance', 'notCovered'];

// Each amount from the tables' sums, else its label, else its garbled label.
// sources: where each amount came from ("rows" when added up from line items,
// "parts" for a patient share made of its parts, else "printed").
function claimAmounts(texts, tables) {
  const amounts = {};
  const sources = {};
  for (const [key, pattern] of EOB_LABELS) {
    amounts[key] = tables.sums[key] ?? labelledAmount(texts, pattern);
    if (amounts[key] === null && LOOSE_LABELS[key]) amounts[key] = labelledAmount(texts, LOOSE_LABELS[key]);
    if (amounts[key] !== null) sources[key] = tables.summed.has(key) ? 'rows' : 'printed';
  }
  amounts.patientExplicit = amounts.patient !== null;
  if (amounts.patient === null) amounts.patient = patientFromParts(amounts);
  if (!amounts.patientExplicit && amounts.patient !== null) sources.patient = 'parts';
  return { amounts, sources };
}

// The patient's share from its printed parts; allowed and paid are never made up.
function patientFromParts(amounts) {
  const parts = PATIENT_PARTS.filter((key) => amounts[key] !== null);
  return parts.length ? roundCents(parts.reduce((sum, key) => sum + amounts[key], 0)) : null;
}

const REMARK_PHRASE = /\b(?:adjustment\s+reason|remarks?|reason|explanation)(?:\s+codes?)?\s*[:#]?\s*((?:[A-Za-z]{1,2}\d{1,3}[\s,;]*){1,6})/gi;
const REMARK_LIMIT = 10;

function claimRemarks(texts, claimLines) {
  const codes = [];
  for (const text of texts) {
    for (const phrase of text.matchAll(REMARK_PHRASE)) codes.push(...(phrase[1].match(/\b[A-Z]{1,2}\d{1,3}\b/g) || []));
  }
  for (const entry of claimLines) if (entry.remark) codes.push(...entry.remark.split(' '));
  return distinct(codes).slice(0, REMARK_LIMIT);
}

const CODE_AFTER_LABEL = /\b(?:cpt|procedure|service)(?:\s+code)?\s*[:#]?\s*(\d{5})(?!\d)/gi;

function claimCodes(texts, claimLines) {
  const fromLines = distinct(claimLines.map((entry) => entry.code).filter(Boolean));
  if (fromLines.length) return fromLines.join(', ');
  return distinct(texts.flatMap((text) => [...text.matchAll(CODE_AFTER_LABEL)].map((match) => match[1]))).join(', ');
}

const DOS_LABEL = label(String.raw`\b(?:dates?\s+of\s+service|date\(s\)\s+of\s+service|service\s+date(?:s|\(s\))?|dos`
  + String.raw`|from\s+date)\b`);
const DATE_RANGE = new RegExp(`(${PRINTED_DATE_SRC})\\s*[-–]\\s*(?:${PRINTED_DATE_SRC})`, 'i');
const PAPER_DATE = /\b(?:statement|processed|print|notice|issue)\s+date\s*[:#]?\s*\S+/gi;

function labelledServiceDate(texts) {
  return datesIn(labelledValue(texts, DOS_LABEL, true))[0] || '';
}

// When neither a label nor a line gave the date of service: a range of dates,
// else the first date that is not the paper's own.
function fallbackServiceDate(texts) {
  for (const text of texts) {
    const range = DATE_RANGE.exec(text);
    if (range) {
      const first = dateOf(range[1]);
      if (first) return first;
      break;
    }
  }
  for (const text of texts) {
    const date = datesIn(text.replace(PAPER_DATE, ' '))[0];
    if (date) return date;
  }
  return '';
}
