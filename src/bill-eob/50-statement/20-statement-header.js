const COPYRIGHT = /^(?:©|\(c\)|copyright)\s*(?:©\s*)?(?:\d{4}(?:\s*[-–]\s*\d{4})?\s+)?([\p{L}][\p{L}&'’.\s-]+?)[.,]?(?:\s+all\s+rights\s+reserved\.?)?$/iu;

// A bill's or statement's header boxes, each from its printed label: who sent
// it and from where, whose it is, its account and dates, the plan it names,
// and its printed totals.

// An account's balance, which may still wait on a plan: read only where no label asks for payment.
const ACCOUNT_BALANCE = [String.raw`(?:patient|pt\.?|new|your|current|account|acct\.?|statement|total|remaining|outstanding|unpaid|ending)\s+(?:balance|bal\.?)(?:\s+due)?`, 'balance'];

const STATEMENT_LABELS = {
  patient: [String.raw`patient\s*(?:\/|and|&)\s*(?:guarantor|responsible\s+party|account\s+holder)`, String.raw`(?:guarantor|responsible\s+party|bill(?:ed)?\s+to)\s*\/\s*patient`, String.raw`(?:patient(?:'s)?|pt\.?|pat\.?)\s+(?:name|nm)`, 'patient', 'patient\\s+information', String.raw`client(?:'s)?(?:\s+name)?`, String.raw`customer(?:'s)?(?:\s+name)?`,
    // A care home's patient is its resident.
    String.raw`resident(?:'s)?(?:\s+name)?`,
    // A plan's words for the person cared for, as a bill to a program's member prints them.
    String.raw`(?:beneficiary|enrollee|covered\s+person)(?:'s)?(?:\s+name)?`],
  // A guarantor's account or number is no guarantor.
  guarantor: [String.raw`(?:guarantor|guar\.?|gtor)(?!\s*\/\s*patient)(?!\s+(?:acct|account|no\b|number|num\b|#|id\b))(?:\s+(?:name|nm))?`, String.raw`resp(?:onsible|\.)?\s+party`, String.raw`account\s+holder`,
    // "Patient and responsible party: …": one person, both.
    String.raw`patient\s+(?:and|&)\s+(?:responsible\s+party|guarantor|account\s+holder)`,
    // "BILL TO  Marisol Quintanilla": the person the bill is sent to (a plan billed is read apart).
    String.raw`bill(?:ed)?\s+to(?!\s*\/\s*patient)`,
    // "Bill sent to", "Statement mailed to": whom the paper goes to.
    String.raw`(?:bill|statement|notice|invoice)\s+(?:is\s+)?(?:sent|mailed|addressed)\s+to`],
  account: [String.raw`(?:patient\s+|pat\.?\s+|pt\.?\s+|guarantor\s+|client\s+|customer\s+|hospital\s+|family\s+|household\s+|billing\s+)?(?:account|acct)\.?(?:\s*(?:number|no\.?|#|id|ref(?:erence)?))?`, String.raw`(?:customer|client)\s*(?:number|no\.?|#|id)`,
    // A hospital's account goes by the patient's, the visit's or the encounter's number.
    String.raw`(?:patient|visit|encounter|billing|resident)\s*(?:number|no\.?|#)`],
  statementDate: [String.raw`(?:(?:detail(?:ed)?|itemi[sz]ed|summary|patient|hospital|final|interim)\s+)?(?:statement|stmt\.?|bill|billing|invoice|run|print(?:ed)?|report|notice)\s+(?:date|dt)`,
    // "ACCOUNT SUMMARY AS OF 8/12/25": the day the account is stated for.
    String.raw`(?:account\s+|acct\.?\s+)?(?:summary|statement|balance|activity)\s+as\s+of`, String.raw`date\s+of\s+(?:statement|bill)`, 'date\\s+billed', String.raw`issue\s+date`,
    // The day the paper was made, told as what was done with it ("Prepared on", "Date printed", "Issued").
    String.raw`(?:date\s+)?(?:prepared|printed|issued|mailed|generated|produced|created)(?:\s+(?:on|date))?`,
    // "Statement April 15, 2025": the word alone, a date right after it.
    String.raw`statement(?=\s*:?\s*(?:\d{1,4}[-/.]|[A-Z][a-z]{2,8}\.?\s+\d))`,
    // A charge account's statement closes its month's rows on its date.
    String.raw`(?:statement\s+|billing\s+|cycle\s+)?closing\s+date`],
  dueDate: [String.raw`(?:payment\s+|installment\s+)?due\s+date`, String.raw`(?:amount\s+)?you\s+owe,?\s+due(?:\s+(?:by|on))?(?=\s+(?:${PRINTED_DATE_SRC}))`, String.raw`(?:balance|amount|total)\s+(?:due|payable)\s+(?:by|on)(?=\s+(?:${PRINTED_DATE_SRC}))`, String.raw`payment\s+due(?:\s+by)?`, String.raw`(?:please\s+)?pay\s+(?:by|before|on\s+or\s+before)`, String.raw`due\s+by`, String.raw`due\s+(?:upon|on)\s+receipt(?:\s+(?:or\s+)?by)?(?=\s+(?:${PRINTED_DATE_SRC}))`, String.raw`next\s+payment\s+(?:date|due(?:\s+date)?)`,
    // "Due Apr 15, 2025" under the amount due: the word alone before its date.
    String.raw`due(?=\s+(?:${PRINTED_DATE_SRC}))`],
  doctor: [...DOCTOR_LABELS, 'surgeon',
    // The anesthesiologist who directs a care team's CRNAs.
    String.raw`medical(?:ly)?\s+direct(?:ion|ed|or|ing)(?:\s+(?:by|physician))?`,
    // "Provider: HALVORSEN, ERIK MD": a person's name only (a practice's is none).
    String.raw`provider(?:\s+name)?(?=\s*:?\s*(?:Dr\.?\s)?[A-Z][A-Za-z'-]+,?\s+[A-Z][A-Za-z'.-]*(?:\s+[A-Z][A-Za-z'.-]*)?,?\s+(?:${CLINICIAN_CREDENTIALS})\b)`],
  insurance: [
    // The plan the office billed, told in plain words ("Insurance we billed"); before "Insurance" alone.
    String.raw`(?:insurance|insurer|health\s+plan|plan|payer|carrier)\s+(?:that\s+)?we\s+(?:billed|filed\s+with|sent\s+(?:it|the\s+claim)\s+to)`,
    String.raw`(?:primary\s+|secondary\s+|prim\.?\s+|sec\.?\s+)?(?:dental\s+|medical\s+|vision\s+|health\s+)?(?:insurance|ins\.?)(?:\s+(?:on\s+file|billed|company|co\.|carrier|plan|name))?`,
    // A pharmacy's bill names the drug plan ("Prescription plan on file", "Pharmacy benefit").
    String.raw`(?:health|dental|medical|vision|prescription|drug|pharmacy|rx)\s+(?:plan|insurance|benefits?|coverage)(?:\s+on\s+file)?`, 'insurer',
    // "Primary Coverage  Great Lakes Mutual": the plan the account is covered by.
    String.raw`(?:primary\s+|secondary\s+|prim\.?\s+|sec\.?\s+|insurance\s+|health\s+)?coverage(?:\s+(?:name|plan|on\s+file))?`, String.raw`(?:primary|secondary)(?=\s*:)`, String.raw`(?:primary\s+|secondary\s+)?(?:payer|payor|carrier)(?:\s+name)?`, String.raw`plan\s+name`,
    // "Plan" alone in its cell, its name in the next.
    String.raw`plan(?=\s*:?\s*(?:\t|$))`],
  npi: [String.raw`(?:group\s+|billing\s+|provider\s+|facility\s+|practice\s+)?npi(?:\s+(?:number|no\.?|#))?`],
  tin: [String.raw`(?:federal\s+)?tax\s*id(?:\s+(?:number|no\.?|#))?`, 'tin', 'ein'],
  visitFrom: [String.raw`(?:admi(?:ssion|t|tted)|adm\.?)\s+(?:date|dt)`,
    // Home care's first day is its start of care.
    String.raw`(?:start\s+of\s+care|soc)(?:\s+(?:date|dt))?`, String.raw`date\s+of\s+admission`, String.raw`admi(?:tted|t|ssion)(?:\s+on)?`,
    String.raw`date(?:s|\(s\))?\s+of\s+(?:service|care)`, String.raw`(?:service|svc|serv)\.?\s+(?:dates?|dt)`, String.raw`visit\s+date`,
    // A surgery center's one day of care is the day of the procedure.
    String.raw`(?:surgery|procedure|operation)\s+date`, String.raw`date\s+of\s+(?:surgery|procedure|operation)`,
    // A lab's day of service is the day its sample was taken.
    String.raw`(?:date\s+of\s+|specimen\s+|sample\s+)?collection(?:\s+date)?`, String.raw`(?:date\s+)?(?:collected|drawn)(?:\s+(?:on|date))?`],
  visitTo: [String.raw`(?:discharge|disch\.?|dsch\.?|dis\.?)\s+(?:date|dt)`, String.raw`date\s+of\s+discharge`, String.raw`discharged?(?:\s+on)?`],
  // An account's summary told in sentences ("New charges on this statement", "Your insurance has paid"): the
  // longer spelling first, lest a shorter one take its first words for the whole label.
  totalCharges: [String.raw`(?:new\s+)?charges\s+(?:posted\s+)?(?:on|in|during|for)?\s*this\s+(?:statement|period|month)`, String.raw`total\s+of\s+(?:the\s+|all\s+)?charges(?:\s+(?:above|listed|shown))?`,
    String.raw`total\s+charges?`, String.raw`(?:charges|fees)\s+total`, String.raw`total\s+(?:amount\s+)?billed`, String.raw`(?:submitted|billed)\s+charges`, String.raw`(?:new|gross|current|total)\s+(?:charges|fees|debits)(?:\s+this\s+(?:period|statement|month))?`, String.raw`(?:charges|fees)\s+this\s+(?:period|statement|month)`,
    // "April charges": the charges of the month the statement is for.
    String.raw`(?:${MONTHS.join('|')})\s+(?:charges|fees)`,
    // A store's charge account bills what was bought.
    String.raw`(?:new\s+|total\s+)?purchases`, String.raw`(?:total\s+)?(?:anesthesia|professional|physician|hospital|facility|medical|lab(?:oratory)?|pharmacy|prescription|rx)\s+charges`, 'charges'],
  totalInsPaid: [String.raw`(?:your\s+)?(?:insurance|plan)\s+has\s+paid`, String.raw`(?:insurance|plan)\s+payments?\s+received`,
    String.raw`(?:total\s+)?(?:insurance|ins\.?|plan|payer|carrier|medicare|medicaid)\s+(?:payments?|paid|pmts?|receipts?|remittances?|reimbursements?|credits)`,
    // "Insurance -11,408.35" in a row of the account's totals: the label alone, its amount right after it.
    String.raw`insurance(?=\s*:?\s*\(?-?\$?\s?\d[\d,]*\.\d{2}\b)`, String.raw`payments?\s+(?:from|by)\s+(?:insurance|(?:your\s+)?plan)`,
    String.raw`(?:total\s+)?paid\s+by\s+(?:your\s+)?(?:insurance|plan)`],
  totalAdjustments: [
    // Credits of several kinds summed under one label ("Discounts & Adjustments", "Write-offs/Allowances"): before
    // the words alone, lest the first take the label.
    String.raw`(?:total\s+)?(?:discounts?|adjustments?|write-?offs?|allowances?)(?:\s*(?:&|and|\/|,)\s*(?:discounts?|adjustments?|write-?offs?|allowances?|credits?))+`,
    String.raw`(?:less\s+)?adjustments?(?:\s+(?:made|applied|posted)\s+to\s+(?:your\s+|the\s+)?account|\s+(?:and|&)\s+write-?offs?)`, String.raw`less\s+adjustments?`,
    String.raw`(?:total\s+)?(?:adjustment|contractual|write-?off)\s+credits`, String.raw`(?:total\s+)?(?:adjustments?\s*(?:\/|&|and)\s*credits|credits\s*(?:\/|&|and)\s*adjustments?)`, String.raw`(?:total\s+)?(?:insurance\s+|contractual\s+|medicare\s+|medicaid\s+)?(?:adjustments?|allowances?|adj(?:ust)?(?:s\b|\.|\b))`, String.raw`(?:total\s+)?(?:insurance\s+|ins\.?\s+|plan\s+|contractual\s+)?write-?offs?`,
    String.raw`(?:total\s+)?(?:plan\s+|network\s+|insurance\s+|contract(?:ual)?\s+)?discounts?`,
    // A discount or write-off named for why it was given ("Prompt-pay discount", "Financial assistance adjustment").
    String.raw`(?:total\s+)?(?:courtesy|prompt[-\s]pay(?:ment)?|self[-\s]pay|uninsured|cash|financial\s+assistance|charity(?:\s+care)?|hardship|administrative|small[-\s]balance|provider|other)\s+(?:discounts?|adjustments?|write-?offs?)`,
    // Help with the patient's share from a drug's maker or a charity ("Copay assistance", "Manufacturer copay card").
    String.raw`(?:total\s+)?(?:(?:co-?pay|co-?insurance|patient)\s+(?:assistance|cards?|coupons?)|manufacturer\s+(?:co-?pay\s+)?(?:assistance|cards?|coupons?))`],
  totalPatientPaid: [String.raw`payments?\s+received\s+from\s+(?:you|(?:the\s+)?patient|guarantor)`, String.raw`your\s+payments?,?\s+thank\s+you`,
    String.raw`(?:total\s+)?(?:patient|pt\.?|your|guarantor|client|family|household|personal|resident)\s+(?:payments?|paid|pmts?|receipts?)`, String.raw`payments?\s+(?:from|by)\s+(?:you|patient|guarantor)`,
    String.raw`payments?\s+received`, String.raw`you\s+(?:have\s+)?paid`,
    // Copays are the patient's, taken at the desk.
    String.raw`(?:total\s+)?co-?pays?\s+(?:received|paid|collected)`,
    // What was paid at the desk the day of the visit is the patient's.
    String.raw`(?:amount\s+)?paid\s+today`, String.raw`today'?s\s+payments?`],
  // "Amount you owe, due Sep 12, 2025  $308.24": the date is part of the label.
  balanceDue: [
    // A store's balance left to pay when the goods are handed over.
    String.raw`(?:balance|amount|total)\s+due\s+(?:at|on|upon)\s+(?:pick-?up|delivery|dispensing)`,
    // "AMOUNT DUE BY 20-MAR-2026" over its figure: the date is part of the label.
    String.raw`(?:total\s+)?(?:balance|amount|total)\s+(?:now\s+)?due\s+(?:by|on)\s+(?:${PRINTED_DATE_SRC})(?=\s*(?:\t|$))`,
    // Spaced-out capitals lose the space between their words ("AMOUNTDUE").
    String.raw`(?:balance|amount|total)\s+payable(?:\s+(?:by|on)\s+(?:${PRINTED_DATE_SRC}))?`, String.raw`(?:total\s+)?(?:amount\s+)?you\s+owe,?\s+due(?:\s+(?:by|on))?\s+(?:${PRINTED_DATE_SRC})`, String.raw`(?:total\s+)?(?:balance|amount)(?:\s+(?:now|currently))?\s*due(?:\s+(?:now|today|this\s+(?:month|period|statement)|from\s+(?:you|(?:the\s+)?(?:patient|guarantor|resident|responsible\s+party))|(?:by|on)\s+(?:${PRINTED_DATE_SRC})\s*:))?`, String.raw`total\s+(?:now\s+)?due`, String.raw`please\s+pay(?:\s+this\s+amount)?(?:\s+(?:by|before)\s+(?:${PRINTED_DATE_SRC})(?=\s*:))?`,
    String.raw`pay\s+this\s+amount`, String.raw`amount\s+owed`, String.raw`(?:patient|pt\.?|your|guarantor|member)\s+amount\s+(?:now\s+)?due`,
    String.raw`(?:total\s+|what\s+)?(?:amount\s+)?you\s+owe`, ...ACCOUNT_BALANCE],
};

// A visit or a stay told in a sentence to the patient: "You were with us from May 2, 2025 to May 5, 2025.",
// "Your visit was on March 3, 2025.", "You went home on May 5, 2025.": each phrase names the day after it.
const STAY_WORDS = [
  ['visitFrom', /\b(?:you\s+were\s+(?:with\s+us|here|admitted|in\s+(?:the\s+|our\s+)?(?:hospital|care|center))|your\s+(?:stay|visit|care|treatment)\s+(?:was|ran|lasted))\s+from\s+$/i],
  ['visitFrom', /\b(?:your\s+(?:visit|appointment|procedure|surgery)\s+was|you\s+(?:were\s+(?:seen|admitted|treated)|visited\s+us|came\s+in))\s+on\s+$/i],
  ['visitTo', /\b(?:(?:you\s+(?:were\s+with\s+us|were\s+here|stayed)|your\s+(?:stay|visit|care|treatment)\s+(?:was|ran|lasted))\s+from\s+[^.]{4,24}?\s+(?:to|through|thru|until)|you\s+(?:went\s+home|were\s+discharged|left\s+(?:us|the\s+hospital))\s+on)\s+$/i],
];
function stayToldInWords(layout) {
  const found = {};
  // A sentence may wrap anywhere, inside its dates too.
  const text = layout.lines.map((line) => line.text).join(' ');
  for (const date of printedDates(text)) {
    const said = STAY_WORDS.find(([id, pattern]) => !found[id] && date.date && pattern.test(text.slice(Math.max(0, date.index - 120), date.index)));
    if (said) found[said[0]] = date.date;
  }
  return found.visitTo && found.visitFrom > found.visitTo ? {} : found;
}

// The label of a stay printed as a range of dates.
const STAY_RANGE = [String.raw`(?:service\s+|stay\s+)?(?:from\s*[-–/]\s*(?:through|thru|to)|dates?\s+(?:from\s*[-–/]\s*(?:through|thru|to)))`,
  // "Dates of care 06/02/25 through 06/05/25".
  String.raw`date(?:s|\(s\))?\s+of\s+(?:service|care)`, String.raw`(?:service|treatment)\s+dates`,
  // "Visit  02/14/2026 - 02/15/2026": a visit that ran over two days.
  String.raw`(?:visit|stay)(?:\s+dates?)?`];

const CREDITOR = [String.raw`(?:original\s+|current\s+)?creditor(?:'s)?(?:\s+name)?`];

const CREDIT_BALANCE = [String.raw`(?:account\s+|your\s+)?credit\s+balance(?:\s+on\s+(?:your\s+)?account)?`];

const STATEMENT_KINDS = {
  patient: 'person', guarantor: 'person', account: 'id', statementDate: 'date', dueDate: 'date', doctor: 'person',
  insurance: 'plan', npi: 'npi', tin: 'tin', visitFrom: 'date', visitTo: 'date', totalCharges: 'money',
  totalInsPaid: 'money', totalAdjustments: 'money', totalPatientPaid: 'money', balanceDue: 'money',
};

// Any label of the statement's header, whole: a cell that is one is no value.
const STATEMENT_LABEL_CELL = new RegExp(`^(?:${Object.values(STATEMENT_LABELS).flat().join('|')})\\s*[:#]?$`, 'i');

KIND_READERS.npi = (text) => (/\b\d{10}\b/.exec(text) || [''])[0];
KIND_READERS.tin = (text) => (/\b\d{2}-?\d{7}\b/.exec(text) || [''])[0];

const PAY_BY_SENTENCE = new RegExp(String.raw`\bpay\b[^.:;]{0,40}?\b(?:by|before|no\s+later\s+than)\s+(${PRINTED_DATE_SRC})|\b(?:is|are|payment)\s+due\s+(?:by|on)\s+(${PRINTED_DATE_SRC})`, 'i');
const PAYABLE_TO = [String.raw`(?:make\s+)?(?:checks?\s+)?payable\s+to`];

const STATEMENT_FOR_LINE = /^(?:[Rr][Ee]:?\s+)?(?:[Ss]ervices|[Ss]tatement|[Cc]harges|[Bb]ill)\s+for\s+([A-Z][A-Za-z'.-]+(?:,?\s+[A-Z][A-Za-z'.-]*){1,3})$/;
const samePerson = (a, b) => collapse(a).toLowerCase() === collapse(b).toLowerCase();
const STATEMENT_FOR = /\b(?:services|statement|charges|bill)\s+for\s+([A-Z][A-Za-z'.-]+(?:,?\s+[A-Z][A-Za-z'.-]*){1,3})\s*\(/;

// A grid of the account's labels over one row of values, taken for a table because a label heads
// money ("Patient Name  Account  Statement Date  Amount Owed"): its heading line is labels. It names
// two of who and which account at least, and its row prints no procedure.
const IDENTITY_LABELS = ['patient', 'guarantor', 'account', 'statementDate', 'dueDate', 'insurance', 'visitFrom'].map((id) => new RegExp(`^(?:${STATEMENT_LABELS[id].join('|')})\\s*[:#]?$`, 'i'));
// So is one of labels alone ("Please Pay By  Amount Due") over its values and a line set beside it (the
// letterhead's telephone), no row of money.
function labelGrids(layout) {
  // Words wholly left of the labels (the letterhead's address beside the grid) are none of its values.
  const underLabels = (table, row) => row.words.flat().filter((word) => word.right > table.headingLines[0].cells[0].left);
  const labelsOnly = (table) => table.rows.length <= 2 && table.headingLines.length === 1 && table.headingLines[0].cells.length >= 2
    && table.headingLines[0].cells.every((cell) => STATEMENT_LABEL_CELL.test(collapse(cell.text)))
    && table.rows.every((row) => row.words.flat().filter((word) => word.amount).length <= 1);
  return layout.tables.filter((table) => (table.rows.length === 1 || labelsOnly(table)) && table.headingLines.length === 1
    && !table.rows.some((row) => underLabels(table, row).some((word) => CODE_WITH_MODIFIERS.test(word.text)))
    && (labelsOnly(table) || table.headingLines[0].cells.filter((cell) => IDENTITY_LABELS.some((label) => label.test(collapse(cell.text)))).length >= 2));
}
function gridLabelLines(layout) {
  const grids = labelGrids(layout);
  if (!grids.length) return labelLines(layout);
  return [...labelLines(layout), ...grids.map((table) => table.headingLines[0])].sort((a, b) => a.index - b.index);
}

// A doctor printed under a letterhead, before the rest of its line ("… , MD, FAAD * NPI 1639284051"):
// letters of a fellowship after the degree are the name's too.
const FELLOWSHIP = /(?:,\s*F[A-Z]{3,5})+$/;
function letterheadDoctor(text) {
  const first = collapse(text.split(/\s+[·|•*]\s+/)[0]);
  const fellow = FELLOWSHIP.exec(first);
  if (!fellow) return doctorValue(first);
  return doctorValue(first.slice(0, fellow.index)) ? first : '';
}

// Other numbers a billing system files the patient's bills under (the guarantor's, the chart's): the
// account where the paper names none by that word, never before one it does.
const ACCOUNT_OTHER = [String.raw`(?:guarantor|guar\.?)\s*(?:number|no\.?|num|#|id)`, 'mrn', String.raw`medical\s+record\s*(?:number|no\.?|#)`,
  String.raw`(?:patient|pt\.?)\s+id`];

// Labels of boxes the form has none of, set in a bill's grid beside its own: no value of another label.
const OTHER_LABEL_CELL = /^(?:guarantor\s*(?:number|no\.?|num|#|id)|mrn|medical\s+record\s*(?:number|no\.?|#)|(?:patient|pt\.?)\s+id|(?:accession|specimen|requisition|invoice|order|encounter|case|reference|ref|claim|policy|group)\s*(?:no\.?|number|#|id|date)|(?:patient|pt\.?|admit|admission|encounter|visit|account|financial|service)\s+(?:type|class)|(?:referring|ordering)\s+(?:physician|provider|doctor)|billed\s+to|client|date\s+collected)\s*[:#]?$/i;

const ESTIMATE_LABEL = /\b(?:est(?:imated?|imates?)?|expected|anticipated|pending|projected)\b/i;

// The words a label's line goes on with under it: lines set close below, flush with its start, without a figure.
function labelWrappedUnder(layout, line) {
  const words = [];
  let above = line;
  for (const next of layout.lines.slice(line.index + 1, line.index + 3)) {
    if (next.page !== line.page || next.amountWords.length || Math.abs(next.left - line.left) > 0.5 * line.height
      || next.top - above.bottom > 0.8 * line.height) break;
    words.push(next.text);
    above = next;
  }
  return words.join(' ');
}

// Labels run together in one cell over a line of as many values ("Customer No. Statement Date Due Date"
// over "0098815  09/30/25  10/25/25"): each label's value is the one of its turn.
const GRID_IDS = ['account', 'statementDate', 'dueDate', 'patient', 'guarantor', 'insurance'];
let gridLabels = null;
function runTogetherLabels(text) {
  gridLabels = gridLabels || GRID_IDS.map((id) => [id, new RegExp(`^(?:${STATEMENT_LABELS[id].join('|')})\\s*[:#]?$`, 'i')]);
  const words = collapse(text).split(' ');
  const ids = [];
  for (let at = 0; at < words.length;) {
    const end = [...Array(words.length - at).keys()].map((k) => words.length - k)
      .find((stop) => gridLabels.some(([, pattern]) => pattern.test(words.slice(at, stop).join(' '))));
    if (!end) return [];
    ids.push(gridLabels.find(([, pattern]) => pattern.test(words.slice(at, end).join(' ')))[0]);
    at = end;
  }
  return ids.length >= 2 ? ids : [];
}
function runTogetherGrid(layout, header) {
  for (const line of layout.lines.filter((one) => one.page === 0 && !one.table).slice(0, 20)) {
    for (const cell of line.cells) {
      const ids = runTogetherLabels(cell.text);
      if (!ids.length) continue;
      const slack = line.height;
      const values = layout.lines.slice(line.index + 1, line.index + 4).filter((next) => next.page === line.page)
        .map((next) => next.cells.filter((other) => other.left >= cell.left - slack && other.right <= cell.right + slack))
        .find((cells) => cells.length);
      if (!values || values.length !== ids.length) continue;
      ids.forEach((id, i) => {
        const kind = STATEMENT_KINDS[id];
        const read = KIND_READERS[kind] ? KIND_READERS[kind](values[i].text) : (VALUE_OF[kind] || VALUE_OF.text)(values[i].text);
        if (header[id] === undefined && read !== '' && read !== null) header[id] = read;
      });
    }
  }
}

// A column of whose care each row is ("Patient", "For", "Member"), naming two people or more.
const WHOSE_ROW = /^(?:patient|pt\.?|for|member|family\s+member|(?:patient|member)\s+name)$/i;
function familyRows(layout) {
  return layout.tables.some((table) => table.columns.some((column, c) => WHOSE_ROW.test(collapse(column.heading || ''))
    && new Set(table.rows.map((row) => collapse(row.cells[c] || '').toLowerCase()).filter((cell) => /^\p{L}[\p{L}'’. -]+$/u.test(cell))).size >= 2));
}

function statementHeader(layout) {
  const header = {};
  const isLabel = (text) => STATEMENT_LABEL_CELL.test(text.trim()) || OTHER_LABEL_CELL.test(text.trim()) || /:$/.test(text.trim());
  // A table's row of a balance carried over, its words wrapped under its label ("Balance" over
  // "brought forward"), is no label of the amount due.
  const carried = new Set(layout.tables.flatMap((table) => table.rows.filter((row) => CARRY_OVER.test(collapse(row.cells.join(' ')))).map((row) => row.line)));
  // A dated row of the account ("2/12/25  Insurance write-off  ($201.36)") is no label of a total.
  // A grid's line of values under its labels ("May 1, 2025  77261  207.53") is none: a row describes itself in words.
  const datedRow = (line) => line.cells.length >= 3 && line.cells[0].words.every((word) => word.date) && line.amountWords.length > 0
    && /\p{L}{3}/u.test(line.cells[1].text) && !line.cells[1].words.some((word) => word.date || word.amount);
  // A visit's dated heading labels what that visit leaves owing ("You owe"), not the account's amount due.
  const lines = gridLabelLines(layout).filter((line) => !carried.has(line) && !datedRow(line) && !visitHeading(layout, line));
  for (const [id, spellings] of Object.entries(STATEMENT_LABELS)) {
    const anywhere = id === 'npi' || id === 'tin';
    // A surgeon named on another's bill (an anesthesiologist's) is no doctor of it: the bill's own comes first.
    const own = id === 'doctor' ? readLabel(layout, spellings.filter((spelling) => spelling !== 'surgeon'), 'person', { isLabel, lines }) : '';
    const value = own || readLabel(layout, spellings, STATEMENT_KINDS[id], { isLabel, anywhere, lines });
    if (value !== '' && value !== null) header[id] = STATEMENT_KINDS[id] === 'money' ? Math.abs(value) : value;
  }
  if (header.account === undefined) {
    const other = readLabel(layout, ACCOUNT_OTHER, 'id', { isLabel, lines });
    if (other) header.account = other;
  }
  // A label wrapped over lines in a narrow box ("Insurance" over "estimate" over "pending") reads whole:
  // what a plan is expected to pay is no payment.
  for (const id of ['totalInsPaid', 'totalPatientPaid', 'totalAdjustments']) {
    if (header[id] === undefined) continue;
    const items = labelledValues(layout, labelSource(STATEMENT_LABELS[id]), { lines, isLabel });
    if (items.length && items.every((item) => ESTIMATE_LABEL.test(labelWrappedUnder(layout, item.line)))) delete header[id];
  }
  // The one date of service the bill prints for itself; an account's own is none.
  const served = new Set(labelledValues(layout, labelSource(STATEMENT_LABELS.visitFrom), { lines, isLabel })
    .filter((item) => !ACCOUNT_HEADING.test(item.line.text)).map((item) => dateIn(item.value)).filter(Boolean));
  if (served.size === 1) header.visitFrom = [...served][0];
  else delete header.visitFrom;
  // "From - Through  2025-03-11 - 2025-03-13": the stay's first and last days.
  if (!header.visitTo) {
    const range = labelledValues(layout, labelSource(STAY_RANGE), { lines: labelLines(layout), isLabel })
      .map((item) => printedDates(item.value).map((found) => found.date)).find((dates) => dates.length === 2 && dates.every(Boolean) && dates[0] <= dates[1]);
    if (range && (!header.visitFrom || header.visitFrom === range[0])) [header.visitFrom, header.visitTo] = range;
  }
  if (!header.visitFrom && !header.visitTo) Object.assign(header, stayToldInWords(layout));
  if (header.balanceDue !== undefined) {
    // The amount due keeps its sign: a credit balance is owed to the patient. A label that asks for
    // payment ("Amount due now") is read before an account's balance, which may still wait on a plan.
    const asking = STATEMENT_LABELS.balanceDue.filter((spelling) => !ACCOUNT_BALANCE.includes(spelling));
    const due = readLabel(layout, asking, 'money', { isLabel, lines });
    header.balanceDue = due !== null ? due : readLabel(layout, STATEMENT_LABELS.balanceDue, 'money', { isLabel, lines });
  } else {
    // "Credit Balance 12.00" is owed to the patient, however it is printed.
    const credit = readLabel(layout, CREDIT_BALANCE, 'money', { isLabel });
    if (credit) header.balanceDue = -Math.abs(credit);
  }
  // With no amount due printed as such, the patient's responsibility the account's summary prints.
  if (header.balanceDue === undefined || header.balanceDue === null) {
    const owed = readLabel(layout, [String.raw`(?:total\s+)?(?:patient|your)\s+responsibility`], 'money', { isLabel });
    if (owed !== null) header.balanceDue = owed;
    else delete header.balanceDue;
  }
  // "Billed to Keystone Mutual": the plan a charge was billed to is no person the bill is sent to.
  if (header.guarantor && header.insurance && collapse(header.guarantor).toLowerCase().startsWith(collapse(header.insurance).toLowerCase())) delete header.guarantor;
  // A guarantor's statement of several patients, each heading the rows of their own (or their account's), names no one patient.
  const groupPatients = new Set(labelledValues(layout, labelSource(STATEMENT_LABELS.patient), { lines: labelLines(layout).filter((line) => line.group || ACCOUNT_HEADING.test(line.text)), isLabel })
    .map((item) => personValue(item.value)).filter(Boolean).map((name) => name.toLowerCase()));
  if (groupPatients.size > 1) delete header.patient;
  if (!header.patient) {
    // "…the requested services for Rivera, Ana M (MRN #00871234)"
    const named = STATEMENT_FOR.exec(layout.lines.map((line) => collapse(line.text)).join(' '))
      // "Re: Statement for Oliver Brandt": the name ends its line.
      || layout.lines.map((line) => STATEMENT_FOR_LINE.exec(collapse(line.text))).find(Boolean);
    if (named && personValue(named[1])) header.patient = personValue(named[1]);
  }
  // A bill written as a letter to someone other than its patient is sent to whoever answers for it.
  if (header.patient && !header.guarantor && layout.lines.some((line) => /^dear\b/i.test(line.text))) {
    const mailedTo = addressee(layout);
    if (mailedTo && !samePerson(mailedTo, header.patient)) header.guarantor = mailedTo;
  }
  // A statement mailed to its patient names them in the envelope's window; one whose rows are of
  // several of a family is mailed to whoever answers for the account.
  if (!header.patient && !header.guarantor && groupPatients.size <= 1) {
    const mailedTo = addressee(layout);
    if (mailedTo) header[familyRows(layout) ? 'guarantor' : 'patient'] = mailedTo;
  }
  // Without an account number, a bill goes by its guarantor's number, its medical record number or its invoice's number.
  for (const spellings of [[String.raw`(?:guarantor|guar\.?)\s*(?:number|no\.?|num\.?|#|id)`, String.raw`mrn|medical\s+record\s*(?:number|no\.?|#)`],
    [String.raw`invoice\s*(?:number|no\.?|#)`]]) {
    if (!header.account) header.account = readLabel(layout, spellings, 'id', { isLabel });
  }
  if (!header.account) delete header.account;
  if (!header.guarantor) {
    const number = readLabel(layout, [String.raw`(?:guarantor|guar\.?|gtor)(?:\s*(?:number|no\.?|#|id|acct\.?|account))?`], 'id', { isLabel });
    if (/^\d+$/.test(number)) header.guarantor = `#${number}`;
  }
  // The plan named under its own label is the bill's insurance, never who sends the bill.
  // The plan's name wrapped in its box ("Crestline Health Plan" over "PPO") is read whole as a name set over lines.
  const lettered = billLetterhead(layout);
  const plan = collapse(header.insurance || '').toLowerCase();
  const isPlan = lettered && plan && (lettered.text.toLowerCase() === plan || lettered.text.toLowerCase().startsWith(`${plan} `));
  if (isPlan) header.insurance = lettered.text;
  const head = isPlan ? null : lettered;
  if (head) {
    header.practice = head.text;
    // The name printed again over its address (a stub's name, then the letterhead's): the address under either.
    const again = layout.lines.filter((line) => line.page === head.line.page && line !== head.line).flatMap((line) => line.cells.map((cell, c) => ({ line, cell, c })))
      .filter((item) => collapse(item.cell.text) === head.text)
      // A remit-to address is none of the practice's.
      .filter((item) => !/\b(?:remit|payable|send\s+(?:your\s+)?payments?|mail\s+(?:your\s+)?payments?)\b/i.test(layout.lines[item.line.index - 1] ? layout.lines[item.line.index - 1].text : ''));
    const address = [head, ...again].map((item) => letterheadAddress(layout, item)).find(Boolean);
    if (address) header.practiceAddress = address;
    // The one doctor a small office prints under its name ("Anjali Deshmukh, DDS"), or over it.
    const under = [...layout.lines.slice(head.line.index + 1, head.line.index + 3), ...layout.lines.slice(Math.max(0, head.line.index - 2), head.line.index).reverse()]
      .filter((line) => line.page === head.line.page)
      .flatMap((line) => line.cells.filter((cell) => overlapOf(cell, head.cell) > 0)).map((cell) => letterheadDoctor(cell.text)).find(Boolean);
    if (!header.doctor && under) header.doctor = under;
  } else {
    // Without a letterhead, the practice the bill is paid to.
    const payee = readLabel(layout, PAYABLE_TO, 'organisation', { isLabel, anywhere: true });
    if (payee) header.practice = payee;
    // A page printed from the practice's own website names it in its copyright line ("© 2025 Northfield Health").
    else {
      const owner = layout.lines.map((line) => COPYRIGHT.exec(collapse(line.cells[0].text.split(/\s+[|·•]\s+/)[0]))).find(Boolean);
      if (owner && nameValue(collapse(owner[1])) && providers().readsAsOrganisation(collapse(owner[1]))) header.practice = collapse(owner[1]);
    }
  }
  // A bill whose letterhead prints no address (one sent by mail) gives it after the practice's own name in its
  // running words: "Mail checks to Willow Creek Pediatrics, 2200 Sunset Lake Rd, Suite 110, Apex, NC 27539."
  if (header.practice && !header.practiceAddress) {
    const name = header.practice.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const said = new RegExp(`(?:^|\\s)${name},\\s+((?:\\d+\\s|p\\.?\\s?o\\.?\\s+box\\b)[^.;:]{3,80}?,\\s*[A-Z]{2}\\s+\\d{5}(?:-\\d{4})?)\\b`, 'i')
      .exec(layout.lines.filter((line) => !line.table).map((line) => collapse(line.text)).join(' '));
    if (said) header.practiceAddress = said[1];
  }
  // "Billed To  Peachtree Health Alliance", "Your plan  Aspen Ridge Health Plan": the plan a bill was sent to,
  // when it reads as one.
  if (!header.insurance) {
    const billedTo = readLabel(layout, [String.raw`(?:insurance\s+)?billed\s+to`, String.raw`your\s+(?:health\s+|dental\s+|insurance\s+)?plan`], 'plan', { isLabel });
    if (billedTo && (PLAN_WORDS.test(billedTo) || providers().readsAsOrganisation(billedTo))) header.insurance = billedTo;
    // The plan the bill went to is no person answering for the account.
    if (header.insurance && header.guarantor === header.insurance) delete header.guarantor;
  }
  // "… billed by us, separately. Insurance on file: Keystone Mutual PPO.": the label set in a paragraph after a
  // sentence's end, its plan's name ending with the sentence.
  if (!header.insurance) {
    const said = /(?:^|[.!?]\s+)(?:primary\s+)?insurance(?:\s+(?:on\s+file|billed))?:\s+([^.:;]{3,60}?)\.(?:\s|$)/i
      .exec(layout.lines.filter((line) => !line.table).map((line) => collapse(line.text)).join(' '));
    const plan = said ? planValue(said[1]) : '';
    if (plan && (PLAN_WORDS.test(plan) || providers().readsAsOrganisation(plan))) header.insurance = plan;
  }
  // "Insurance Payment - Delta River Health Alliance 03-DEC-2025  3,280.00-": the plan's own name and the
  // day it paid go with the label.
  if (header.totalInsPaid === undefined && header.insurance) {
    const plan = header.insurance.toLowerCase();
    const paid = labelledValues(layout, labelSource(STATEMENT_LABELS.totalInsPaid), { lines: labelLines(layout), isLabel })
      .map((item) => ({ item, value: collapse(withoutDates(item.value)).replace(/^[-–—:]\s*/, '') }))
      .filter(({ value }) => value.toLowerCase().startsWith(plan))
      // Its amount in the same cell, or in the cell beside it.
      .map(({ item, value }) => VALUE_OF.money(value.slice(plan.length).trim() || (item.pieces || [])[1] || '')).find((value) => value !== '');
    if (paid !== undefined) header.totalInsPaid = Math.abs(paid);
  }
  // A cell of its own under the amount due: "by 15-Apr-25".
  if (!header.dueDate) {
    // Or "by" in a cell of its own, the date in the next ("by  Jun 1, 2025").
    const byCells = (line) => [...line.cells.map((cell) => cell.text), ...(/^(?:by|before)$/i.test(collapse(line.cells[0].text)) ? [line.cells.slice(0, 2).map((cell) => cell.text).join(' ')] : [])];
    const by = layout.lines.flatMap(byCells).map((text) => /^(?:(?:payment\s+)?due\s+|pay\s+)?(?:by|before|on\s+or\s+before)\s+(.+)$/i.exec(collapse(text)))
      .find((found) => found && dateOf(found[1]));
    if (by) header.dueDate = dateOf(by[1]);
  }
  // "Please pay the Total Due by 10-31-2025": the due date told in a sentence.
  if (!header.dueDate) {
    const told = PAY_BY_SENTENCE.exec(layout.lines.map((line) => collapse(line.text)).join(' '));
    if (told && dateIn(told[1] || told[2])) header.dueDate = dateIn(told[1] || told[2]);
  }
  // A bill dated under a bare "Date:" of its own.
  if (!header.statementDate) {
    const dated = readLabel(layout, [String.raw`date(?=\s*:)`], 'date', { isLabel, lines: labelLines(layout).filter((line) => line.page === 0 && !line.table) });
    if (dated) header.statementDate = dated;
  }
  // A bill written as a letter is dated as a letter is.
  if (!header.statementDate && layout.lines.some((line) => /^dear\b/i.test(line.text))) {
    const dated = letterDateOf(layout);
    if (dated) header.statementDate = dated;
  }
  runTogetherGrid(layout, header);
  recapStripsInto(layout, header);
  // A collector's letter names whose bill it collects under "Creditor": that is the practice, and the
  // letterhead's address and telephone are the collector's own.
  const creditor = readLabel(layout, CREDITOR, 'organisation', { isLabel });
  if (creditor && !samePerson(creditor, header.practice || '')) {
    header.practice = creditor;
    delete header.practiceAddress;
    return header;
  }
  const phone = letterheadPhone(layout, head, new Set(labelGrids(layout).flatMap((table) => table.lines)));
  if (phone) header.practicePhone = phone;
  return header;
}
