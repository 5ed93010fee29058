// The statement's header boxes: who sent it, whose it is, its dates and the
// summary row of totals.

// A line that is an address, not the practice's name.
const ADDRESS_LINE = /^\d|(?<![\p{L}\p{N}_])(?:blvd|street|ave|road|suite|p\.?\s?o\.?\s+box)\.?(?![\p{L}\p{N}_])|(?<![\p{L}\p{N}_])(?:st|rd)\.[\p{L}\p{N}]/iu;
const NOT_A_PRACTICE = /this is not a bill|statement|itemized/i;

// Up to three lines at the top, before the address.
function practiceName(lines) {
  let i = 0;
  while (i < lines.length && lines[i] === '') i += 1;
  const taken = [];
  for (; i < lines.length && taken.length < 3; i += 1) {
    if (lines[i] === '' || ADDRESS_LINE.test(lines[i])) break;
    taken.push(lines[i]);
  }
  return taken.length && !NOT_A_PRACTICE.test(taken[0]) ? taken.join(' ') : '';
}

const PHONE_LINE = /^(?:\(\d{3}\)|\d{3})[-. ]\d{3}[-. ]\d{4}$/;

const NAME_CHARS = String.raw`[\p{L}' \t,.\-]`;
const PATIENT_BEFORE_ID = new RegExp(String.raw`services for[ \t]*(${NAME_CHARS}{3,60}?)[ \t]*\((?:mrn|acct|account)`, 'iu');
const PATIENT_LABEL = new RegExp(String.raw`patient(?:[ \t]+name)?[ \t]*[:#][ \t]*(${NAME_CHARS}{3,60})`, 'iu');
const GUARANTOR = /guarantor[ \t]*#[ \t]*(\d+)/i;
const STATEMENT_DATE = new RegExp(String.raw`statement date[ \t]*[:#]?[ \t]*(${PRINTED_DATE_SRC})`, 'i');
const DUE_DATE = new RegExp(String.raw`(?:please pay by|due date|pay by)[ \t]*[:#]?[ \t]*(${PRINTED_DATE_SRC})`, 'i');

function labelledDate(text, pattern) {
  const found = pattern.exec(text);
  return found ? heardAs(dateOf(found[1]), found[0]) : null;
}

// The summary row: headings on one line, their amounts on the next. At each
// place the first heading of this list that fits is taken.
const SUMMARY_HEADINGS = /total balance|balance due|amount due|insurance payments?|patient payments?|adjustments?|charges/gi;
const summaryLine = (line) => /charges/i.test(line) && /balance/i.test(line) && /payment/i.test(line);

function summaryBox(heading) {
  const words = heading.toLowerCase();
  if (words.includes('balance') || words.includes('amount due')) return 'balanceDue';
  if (words.includes('insurance')) return 'totalInsPaid';
  if (words.includes('patient')) return 'totalPatientPaid';
  if (words.includes('adjust')) return 'totalAdjustments';
  return 'totalCharges';
}

function readSummary(lines, header) {
  const at = lines.findIndex((line, i) => i < lines.length - 1 && summaryLine(line));
  if (at < 0) return;
  const headings = lines[at].match(SUMMARY_HEADINGS) || [];
  const amounts = amountsIn(lines[at + 1]).map((amount) => amount.printed);
  if (headings.length < 3 || amounts.length !== headings.length) return;
  headings.forEach((heading, i) => {
    header[summaryBox(heading)] = heardAs(copyAmount(amounts[i]), `${heading} ${amounts[i]}`);
  });
}

// A totals box printed as labels with their amounts ("Total Charges:   $383.00"),
// for the boxes the summary row left empty. A label printed on more than one
// line (a total for each account) fills nothing.
const TOTALS_BOX = [
  ['totalCharges', /^(?:total\s+)?charges$/i],
  ['totalInsPaid', /^(?:total\s+)?insurance\s+payments?$/i],
  ['totalAdjustments', /^(?:total\s+)?adjustments?$/i],
  ['totalPatientPaid', /^(?:total\s+)?patient\s+payments?$/i],
  ['balanceDue', /^(?:amount\s+due|balance\s+due|total\s+balance|total\s+due)$/i],
];
const LABELLED_TOTAL = new RegExp(`^([A-Za-z ]{6,40}?)\\s*:?\\s*(${PRINTED_AMOUNT_SRC})$`);

function readTotalsBox(lines, header) {
  const found = new Map();
  for (const line of lines) {
    const parts = LABELLED_TOTAL.exec(line);
    const box = parts && TOTALS_BOX.find(([, labelWords]) => labelWords.test(parts[1]));
    if (box) found.set(box[0], found.has(box[0]) ? null : heardAs(copyAmount(parts[2]), line));
  }
  for (const [id, value] of found) if (value && !header[id]) header[id] = value;
}

// Every header box found in the text; boxes not found are absent.
function readHeader(text, lines) {
  const header = {};
  const put = (id, value) => {
    if (value) header[id] = value;
  };
  const practice = practiceName(lines);
  if (practice) put('practice', heardAs(practice));
  const phone = lines.slice(0, 12).find((line) => PHONE_LINE.test(line));
  if (phone) put('practicePhone', heardAs(phone));
  const patient = PATIENT_BEFORE_ID.exec(text) || PATIENT_LABEL.exec(text);
  if (patient && patient[1].trim()) put('patient', heardAs(patient[1].trim()));
  const guarantor = GUARANTOR.exec(text);
  if (guarantor) put('guarantor', heardAs(`#${guarantor[1]}`, guarantor[0]));
  put('statementDate', labelledDate(text, STATEMENT_DATE));
  put('dueDate', labelledDate(text, DUE_DATE));
  readSummary(lines, header);
  readTotalsBox(lines, header);
  return header;
}
