// A bill's or statement's table rows as the statement form's lines: each
// amount in the box its column's heading names, a credit in its credit box
// as a positive amount. A running balance, a patient-responsibility column
// and sums are no boxes; a row of no amount (a visit's heading) gives its
// date and doctor to the rows under it. A row that cannot be placed is kept,
// unread, with its printed text.

// Two kinds of credit joined in one heading: "Payments/Adj", "Pmts & Adjs", "Paid/Adj", "Credits/Adj".
const CREDIT_WORD = String.raw`(?:payments?|pmts?|pymts?|paymts?|paid|pd|receipts?|credits?)`;
// The adjustment may be named as its kind ("Payments/Write-offs", "Pmts & Discounts", "Paid/Contractual").
const ADJUSTED_WORD = String.raw`(?:adj\w*|write[-\s]?offs?|w\/o|discounts?|disc|contractuals?)`;
const PAID_OR_ADJUSTED = String.raw`(?:${CREDIT_WORD}\s*(?:\/|and|&|\+)\s*(?:${ADJUSTED_WORD}|credits?|payments?|pmts?)|${ADJUSTED_WORD}\s*(?:\/|and|&|\+)\s*${CREDIT_WORD})`;

const COPAY_ASSISTANCE = /\b(?:co-?pay|co-?insurance|cost[-\s]share|patient)\s+(?:assistance|cards?|coupons?|savings\s+cards?)\b|\bmanufacturer\s+(?:co-?pay\s+)?(?:assistance|cards?|coupons?)\b/;
const STATEMENT_ROLES = [
  ...plainRoles({ asked: 'charge', agreed: 'ignore', takenOff: 'adjustment', planPaid: 'insPaid', toDeductible: 'ignore', youPaid: 'patientPaid', leftForYou: 'balance',
    percentShare: 'ignore', notCovered: 'ignore', done: 'desc', when: 'date' }),
  // Units that add up to an anesthesia's total (base, time, physical status, modifying units) are no quantity billed.
  ['ignore', /\b(?:ps|p\.s\.|physical\s+status|mod(?:ifying)?|risk|qual\w*|add'?l|additional|extra)\s+units?\b/],
  ['ignore', /%|\bbase\b|\btime\b|\bminutes\b|\bmins?\b|\bbu\b|\btu\b|\btooth\b|\bsurfaces?\b|\bpos\b|place of service|\bndc\b|\bstatus\b/],
  // What a plan is expected to pay is no payment; a price for one unit is no line's amount.
  ['ignore', /\b(?:est(?:imated?|imates?)?|expected|anticipated|pending|projected)\b/],
  // A price for one unit is no line's amount: the extended amount beside it is.
  ['ignore', /\bunit\s+(?:price|cost|charge|rate|fee|amount|value)\b|\bprice\s+(?:per|each)\b|\brate\b|\beach\b/],
  // What an item would cost to buy outright is no amount billed for renting it.
  ['ignore', /\b(?:purchase|retail|list)\s+(?:price|amount|cost)\b|\bmsrp\b/],
  ['ignore', /\bper\s+unit\b|\/\s*unit\b|\bconv(?:ersion)?\b|\bfactor\b|^cf$/],
  // The day a row was entered in the ledger dates only a row that prints no day of service.
  ['posted', /^(?:posted|post(?:ing|ed)?\s+(?:date|dt)|(?:date|dt)\s+posted|entry\s+(?:date|dt))$|(?:^|\s)(?:trans(?:action)?|txn)\.?\s+(?:date|dt)$/],
  // A test's, item's or order's own number is neither its code nor its description.
  ['ignore', /^(?:test|item|order|accession|specimen|ref(?:erence)?|line|seq|lab)\s*(?:#|no\.?|num(?:ber)?|id)$/],
  // The account each row is of, on a statement of several accounts.
  ['account', /^(?:(?:hospital|patient|visit|encounter|billing)\s+)?(?:account|acct)\.?\s*(?:#|no\.?|num(?:ber)?)?$/],
  ['ignore', /\bremarks?\b|\b(?:reasons?|rsn|carc|rarc|denial)\s+codes?\b/],
  // Shares of the charge are no charge or credit: the plan's or the patient's portion, the deductible,
  // copay and coinsurance it falls under, what is not covered, what was billed to the plan.
  ['ignore', /\b(?:ins(?:urance)?|plan|payer|carrier)\.?\s+(?:amount|amt|portion|share|resp\w*|due|billed|owes?)\b|\bbilled\s+to\b|\bdue\s+from\b/],
  // A maker's or a charity's help with the patient's share (a copay card) is taken off the account.
  ['adjustment', COPAY_ASSISTANCE],
  ['ignore', /\b(?:deduct\w*|ded|co-?pay\w*|co-?ins\w*)\b(?!.*\b(?:paid|pd|received|collected|pmts?|payments?)\b)/],
  ['ignore', /\bnot\s+covered\b|\bnon-?covered\b|\bnot\s+allowed\b|\bexcluded\b/],
  // What a stub leaves to fill in, what was saved, a check's whole amount, aging buckets.
  ['ignore', /\benclosed\b|\bpaid\s+here\b|\bminimum\b|\bsav(?:ed|ings?)\b|\bcheck\s+(?:amount|amt|total)\b|^(?:over\s+|past\s+)?\d+\s*(?:[-–]\s*\d+\s*)?\+?\s*days?(?:\s+(?:old|past\s+due))?$|^current$/],
  // What is left to pay, the patient's own share of it: no charge.
  ['balance', /\b(?:outstanding|remaining|unpaid|owed|open|net)\b|\bpay\s+(?:this|now)\b|\bplease\s+pay\b|\bamount\s+to\s+pay\b|\bportion\b|\b(?:patient|pt|your?|member|guarantor|self)\.?\s+(?:amount|amt|share|pays?)\b|\bmay bill you\b|\bmay be billed\b/],
  // What a plan allows is no charge of the bill's.
  ['ignore', /\b(?:allowed|allowable|approved|eligible|contracted|negotiated)\b/],
  // What a credit is applied to (an invoice, a visit's day) is no day of the credit's own.
  ['ignore', /^applied\s+(?:to|against)\b/],
  // A rental or a supply is billed for a period of days ("Billing Period", "Rental Period").
  ['date', /\bdates?\b|\bdt\b|\bdos\b|\bsvc date\b|^(?!.*\b(?:amount|amt|due|paid|balance)\b).*\bfrom\b|^(?:(?:billing|rental|service|svc)\s+)?period$/],
  // Another insurer's payment, one made before this bill, or one from the member's health account (HSA, HRA,
  // FSA) set beside the bill's own credits: a figure the bill's columns of payments do not hold.
  ['ignore', /\b(?:other|prior|previous(?:ly)?|earlier)\s+(?:ins(?:urance)?|carriers?|payers?|plans?|coverage|paid|payments?|pmts?|pd)\b|\bpaid\s+(?:previously|before|earlier)\b|\b(?:hra|hsa|fsa|msa)s?\b/],
  // Charges and credits headed over one column ("Charges  Credits" set close, "Debits/Credits"): charges, each
  // credit told by its words or its sign.
  ['charge', /^(?:charges?|chgs?|debits?)\s*(?:\/|and|&|\+)?\s*(?:credits?|cr)$/],
  // Payments and adjustments in one column: the row's words tell which, the plan's by default when the heading names it.
  ['insCredit', new RegExp(`\\b(?:ins(?:urance)?|plan)\\.?\\s*${PAID_OR_ADJUSTED}`)],
  // Credits named by whose they are: a plan's payments and adjustments, the patient's payments.
  ['insCredit', /\b(?:ins(?:urance)?|plan|payer|carrier)\.?\s+(?:credits?|cr)\b/],
  ['patientPaid', /\b(?:patient|pt|guarantor|your?|member|personal)\.?\s+(?:credits?|cr)\b/],
  ['credit', new RegExp(PAID_OR_ADJUSTED)],
  // A credit's heading cut short at its joining mark ("Payments/" over words not read as its own) names another kind too.
  ['credit', new RegExp(`${CREDIT_WORD}\\s*(?:\\/|&|\\+)$`)],
  // A running or account total is what is left after each row, never a charge.
  ['balance', /balance|\bbal\b|\bresp\b|responsib|\bowes?\b|amount due|\bdue\b|\bshare\b|\brunning\b|\bcumulative\b|\bending\b|\b(?:account|acct)\.?\s+(?:total|amt|amount)\b/],
  ['ignore', /\bcob\b|coordination/],
  ['patientPaid', /\b(?:patient|pat|pt|your?|guarantor|member|family|resident|client)\.?\s*(?:paid|pd|pmts?|payments?|pymts?)\b|\bpaid\s+by\s+(?:you|patient|guarantor|member)\b|\bco-?pays?\s*(?:paid|pd|received|collected|pmts?|payments?)\b|paid by you|\byou paid\b/],
  // What was paid at the desk when the patient came in is the patient's own payment.
  ['patientPaid', /\b(?:paid|collected|pmts?|payments?)\s+(?:at|on)\s+(?:the\s+)?(?:check-?in|time\s+of\s+service|front\s+desk|desk|registration|arrival)\b|\b(?:check-?in|time\s+of\s+service|tos)\s+(?:paid|pmts?|payments?|collected)\b/],
  ['insPaid', /\b(?:ins(?:urance)?|plan|payer|primary|secondary|carrier|medicare|medicaid|third[-\s]party)\.?\s*(?:paid|pd|pmts?|payments?|pymts?|rec(?:'|’)?d|received|remit\w*|reimb\w*)\b|paid by (?:plan|ins)|^insurance$/],
  // A benefit taken off at the counter (an optical or a pharmacy plan's) is the plan's payment on the row.
  ['insPaid', /^(?:ins(?:urance)?|plan|vision\s+plan)\.?\s+benefits?$/],
  ['adjustment', /\badj|adjust|write.?off|\bw\/o\b|discount|\bdisc\b|contractual|allowance|\bcourtesy\b|\bcharity\b|\bhardship\b|sequest/],
  ['payment', /payments?|\bpaid\b|\bpmts?\b|\bpymts?\b|\breceipts?\b|\bremit(?:tance)?s?\b|\breimb\w*|\beft\b|\brec(?:'|’)?d\b|\breceived\b/],
  ['credit', /credits?/],
  // Whose care a row is (a family's statement) is no description of it.
  ['ignore', /^(?:patient|pt|member|client|family\s+member)\.?(?:'s)?\s+name$/],
  ['desc', /descr/],
  ['rev', /\brev(?:enue)?\b/],
  // A transaction's amount is money, its code or number is not; its type ("CHG", "PMT") is no procedure code.
  ['charge', /\b(?:trans(?:action)?|txn|tran|trx)\.?\s+(?:amount|amt)\b/],
  ['ignore', /^(?:(?:trans(?:action)?|txn|tran|trx|entry|posting)\.?\s+)?type$|^(?:txn|tran|trx)\.?$/],
  ['code', /\bcodes?\b|\bcpt|hcpcs|\bproc(?:edure)?\b|\btrans(?:action)?\b|\btxn\b/],
  // An anesthesia patient's physical status (P1-P6) is a modifier of its own column.
  ['modifiers', /\bmod(?:ifiers?|s)?\b|^ps$|physical\s+status/],
  ['qty', /\bunits?\b|\bqty\b|quantity|\bdays\b|\bvisits\b/],
  // A store's full price before a plan's benefit and its discounts is what the row bills.
  ['charge', /^retail$/],
  // An invoice's quantity times its unit price ("Extended", "Ext. Price") is what the row bills.
  ['charge', /^(?:ext\.?|extended|extension)(?:\s+(?:price|amount|amt|total|charges?|cost))?$/],
  // One signed column of every charge and credit ("Activity") reads as charges, its credits by their sign.
  ['charge', /charges?|\bpurchases\b|\bbilled\b|\bfees?\b|charged|submitted|amount|price|gross|\bdebits?\b|\bchgs?\b|\bcosts?\b|\btotal\b|\bamt\b|^activity$|\brent(?:al)?s?\b/],
  ['doctor', /provider|doctor|physician|rendering|clinician|staff|therapist|\bseen\s+by\b|\bseen\s+with\b|\banesthetists?\b|\banesthesiologists?\b|\bcrnas?\b|\bsurgeons?\b|\bdentists?\b|\bhygienists?\b|practitioner|\bperformed\s+by\b|\bservicing\b|\battending\b|\bprov\.?$|\b(?:radiologists?|pathologists?|cardiologists?|interpret(?:ing|ed\s+by)|read\s+by)\b/],
  ['desc', /service|item|test|name|detail|procedure|particulars|\bexams?\b|\bexamination\b|\btreatment\b|^visit$|\bvisit\s+(?:type|reason)\b/],
];
const STATEMENT_MONEY = ['charge', 'insPaid', 'adjustment', 'patientPaid', 'credit', 'insCredit', 'payment'];
// "Previous Balance", "Prior Statement Balance", "Balance Forward", "Balance carried forward from page 1": what was
// owed before the rows.
// So is a balance or an amount due told as an earlier statement's ("Balance from 02/01/25 statement", "Amount due from
// last statement", "Balance as of 03/01/25").
const EARLIER_STATEMENT = String.raw`(?:balance|amount\s+due)\s+(?:due\s+)?(?:from|of|on|per|as\s+of)\s+(?:(?:the|your)\s+)?(?:(?:last|previous|prior|earlier)\s+(?:statement|bill|invoice|period|month)|(?:statement\s+(?:of|dated)\s+)?\S*\d{1,2}[/.-]\d{1,2}[/.-]\d{2,4}\b(?:\s+(?:statement|bill|invoice))?)`;
const CARRY_OVER = new RegExp(String.raw`\b(?:previous|prior|beginning|opening)\s+(?:(?:statement|period|month(?:'s|ly)?|account)\s+)?balance\b|\bbalance\s+(?:carried\s+)?(?:forward|brought)\b|\b(?:brought|carried)\s+forward\b|\b${EARLIER_STATEMENT}`, 'i');
const CARRIED_FIRST = new RegExp(String.raw`^(?:(?:previous|prior|beginning|opening)\s+(?:(?:statement|period|month(?:'s|ly)?|account)\s+)?balance|balance\s+(?:forward|brought|carried)|brought\s+forward|${EARLIER_STATEMENT})\b`, 'i');
// A summary's figures that are no charge or credit of the paper: what a plan may pay, what is
// pending or was billed to it, a unit's price, the last payment, the least to pay.
const NOT_A_LINE = /\b(?:est(?:\.|imated?|imates?)?|expected|anticipated|pending|awaiting|projected|conv(?:ersion|\.)?\s*factor|unit\s+price|price\s+per|per\s+unit|(?:billed|sent|filed|submitted|transferred)\s+to\s+(?:the\s+|your\s+)?(?:insurance|ins|plan|payer|primary|secondary)|(?:claim\s+|bill\s+)(?:re)?(?:billed|sent|filed|submitted|transmitted)\s+to|(?:re)?(?:filed|submitted|transmitted|rebilled)\s+to|insurance\s+billed|claim\s+(?:sent|filed|submitted)|last\s+payment|since\s+(?:the\s+|your\s+)?(?:last|previous|prior)|minimum\s+(?:payment|due|amount))\b/i;

const REFUND_WORDS = /\brefund(?:s|ed)?\b/i;

// A row that tells the patient's share of a charge above it ("Applied to deductible", "Coinsurance",
// "Transferred to patient responsibility") moves no money: its figure is no charge or credit.
const SHARE_ROW = /^(?:applied\s+to\s+(?:the\s+|your\s+)?deductible|deductible(?:\s+(?:applied|amount))?|co-?insurance(?:\s+(?:applied|amount))?|co-?pay(?:ment)?(?:\s+(?:due|amount|applied))?|(?:transfer(?:red)?\s+to\s+)?(?:patient|pt\.?|member|guarantor|self)[\s-]+(?:resp(?:onsibility)?\.?|portion|share|pay)|transfer(?:red)?\s+to\s+(?:patient|pt\.?|self|guarantor|private\s+pay)|not\s+covered|non-?covered|denied|allowed(?:\s+amount)?)$/i;

// The same told in a sentence of the row, with no payment or adjustment named in it.
const SHARE_WORDS = /\b(?:applied\s+to\s+(?:the\s+|your\s+)?deductible|transfer(?:red|s)?\s+to\s+(?:patient|pt|self|guarantor|private\s+pay)|(?:patient|pt|member)\.?\s+resp(?:onsibility)?|denied)\b/i;
const isShareRow = (text) => SHARE_ROW.test(text) || (SHARE_WORDS.test(text) && !PAYMENT_WORDS.test(text) && !ADJUSTMENT_WORDS.test(text));

// The letters after a clinician's name: doctors, nurse practitioners and midwives, therapists.
const CLINICIAN_CREDENTIALS = ['MD', 'DO', 'NP', 'FNP', 'APRN', 'CNM', 'CRNA', 'PA', 'PA-C', 'DC', 'DPM', 'PT', 'DPT', 'OT', 'OTR', 'SLP',
  'DDS', 'DMD', 'RDH', 'OD', 'PhD', 'PsyD', 'LCSW', 'LPC', 'AuD', 'RD', 'CNS', 'DNP', 'PTA', 'OTA', 'COTA', 'LMFT', 'LMHC', 'LICSW', 'RN'].join('|');

// A doctor named in a visit's heading row: "Visit 03/04/25 — Dr. Naomi Fairbanks", "Seen by Dr. Ada Lin, DDS".
function groupDoctor(text) {
  const found = new RegExp(String.raw`\b(?:Dr\.?\s+[A-Z][\w.'-]*(?:\s+[A-Z][\w.'-]*){0,3}(?:,\s*(?:${CLINICIAN_CREDENTIALS})(?![\w-]))*|[A-Z][\w.'-]+(?:\s+[A-Z][\w.'-]*){1,3}(?:,\s*(?:${CLINICIAN_CREDENTIALS})(?![\w-]))+)(?![\w-])`).exec(text);
  return found ? found[0] : '';
}

// The clinician a row names as giving its care: none named after "Prescriber:" or "Ordered by", who asked for it.
function givingDoctor(text) {
  const doctor = groupDoctor(text);
  return doctor && !AFTER_ASKED_BY.test(text.slice(0, text.indexOf(doctor))) ? doctor : '';
}

// What a dated band over a block's rows names after its date ("Mar 4, 2026 Adalimumab 40 mg pen" beside
// "Prescriber: …"): its words past the date up to a label or a clinician, where they are no visit's title.
function bandDescription(cells) {
  const upTo = cells.findIndex((cell) => /:/.test(cell) || groupDoctor(cell));
  const first = collapse(cells.slice(0, upTo < 0 ? cells.length : upTo).join(' '));
  const date = datesIn(first)[0];
  const rest = collapse(withoutDates(first));
  if (!date || !dateOf(first.slice(0, first.length - rest.length).trim()) || !/\p{L}{3}/u.test(rest) || /:/.test(rest)) return '';
  return VISIT_TITLE.test(rest) || NOT_VISIT_TITLE.test(rest) || groupDoctor(rest) ? '' : rest;
}

// A group of a revenue code: "0250 PHARMACY", "REV 0111 MED/SURG".
const GROUP_REV = /^(?:rev(?:enue)?\.?(?:\s*(?:code|cd)\.?)?\s*[:#]?\s*)?(\d{3,4})\s*[-–—:]?\s+\p{L}/iu;

// An account's number as a column prints it: letters, digits and dashes, four figures at least.
const ACCOUNT_NUMBER = /^(?=(?:\D*\d){4})[A-Za-z0-9][A-Za-z0-9-]*$/;

// One printed row that the reader could not place: shown, unread, with its text.
const unreadLine = (text) => ({ fields: {}, unplaced: [{ heard: collapse(text), why: 'This row could not be read into boxes.' }] });

// The words of a code's cell after its code and modifiers, when they read as a description.
function afterCode(text) {
  const words = collapse(text).split(' ');
  let i = CODE_WITH_MODIFIERS.test(words[0]) ? 1 : 0;
  while (i && i < words.length && /^[A-Z0-9]{2}$/.test(words[i]) && /[A-Z]|^\d{2}$/.test(words[i])) i += 1;
  const rest = words.slice(i).join(' ');
  return rest.split(' ').filter((word) => /\p{L}{2}/u.test(word)).length >= 2 ? rest : '';
}

// A row described only by how it was paid ("Check", "Cash", "Visa") is the patient's payment.
const PAID_BY_ONLY = /^(?:(?:personal\s+)?(?:check|cheque)|cash|(?:credit|debit)\s+card|card|visa|mastercard|amex|discover|money\s+order|hsa|fsa)(?:\s+(?:#|no\.?)?\s*\d+)?$/i;

// A revenue code as its cell prints it: alone, or after the department's name run into it ("PHARM 0636").
function revenueCode(text) {
  const found = /^(?:[A-Z][A-Z/&-]*\s+){0,2}(\d{3,4})$/.exec(collapse(text));
  return found ? found[1] : '';
}

// A modifier set apart after its code: two digits, or the letter pairs most printed.
const LONE_MODIFIER = /^(?:\d{2}|[A-Z]\d|\d[A-Z]|RT|LT|TC|G[PNO]|Q[WKXYZ]|AA|X[USEP])$/;

// The words of a row's code, modifier and description cells when the line prints them as one cell.
function runAcross(row, roles) {
  const at = roles.map((role, c) => (['code', 'modifiers', 'desc'].includes(role) && row.words[c].length ? c : -1)).filter((c) => c >= 0);
  const words = at.flatMap((c) => row.words[c]).filter((word) => word.line === row.line);
  const cell = row.line && row.line.cells.find((one) => one.words.includes(words[0]));
  return at.length > 1 && cell && words.every((word) => cell.words.includes(word)) ? collapse(at.map((c) => row.cells[c]).join(' ')) : '';
}

function lineFromRow(row, roles, group, headings = []) {
  const text = collapse(row.cells.join(' '));
  let date = rowDate(row, roles) || group.date;
  const codeText = cellsOfRole(row, roles, 'code');
  let { code, modifiers } = codeAndModifiers(codeText);
  // A payment's code ("PMT", "ADJ") stands for its code; a ledger's transaction number (six digits or more) does not.
  if (!code && codeText && /^[A-Z0-9-]{2,12}$/.test(codeText) && !/^\d{6,}$/.test(codeText)) code = codeText;
  if (!code) {
    const rev = cellsOfRole(row, roles, 'rev');
    // A procedure's code run together with the revenue code beside it ("0450 99284") is the code.
    const runTogether = codeAndModifiers(rev.replace(/^\d{3,4}\s+/, ''));
    if (revenueCode(rev)) code = revenueCode(rev);
    else if (/^\d{3,4}\s+\S/.test(rev) && runTogether.code) ({ code, modifiers } = runTogether);
  }
  const under = codeUnder(row, roles);
  if (under && !code) ({ code, modifiers } = under);
  const modifierCell = cellsOfRole(row, roles, 'modifiers');
  if (modifierCell && !looksLikeDate(modifierCell)) modifiers = modifiersOf(modifierCell) || modifiers;
  let desc = descriptionOf(row, roles);
  // A table with no column of what was done takes it from the dated band over its rows.
  if (!desc && !roles.includes('desc') && group.desc) desc = group.desc;
  // A description running on into columns of no heading at its right ("Insurance payment - Cornerstone  Rural Health Plan").
  for (let c = roles.lastIndexOf('desc') + 1; c > 0 && c < roles.length && !roles[c] && !collapse(headings[c] || ''); c += 1) {
    if (!/\p{L}{2}/u.test(row.cells[c]) || row.words[c].some((word) => word.amount || word.date)) break;
    desc = collapse(`${desc} ${row.cells[c]}`);
  }
  // A code column whose heading runs on over the description ("ASA/CPT Mod Procedure") holds it after the code.
  // A row of words printed in one run across the code's columns (a payment's "Copay - front desk, card")
  // is described by them all.
  const across = !code && /\p{L}{3}/u.test(codeText) && !/^[A-Z0-9-]{2,12}$/.test(codeText) && runAcross(row, roles);
  if (across) [desc, modifiers] = [across, ''];
  if (!desc && codeText) desc = afterCode(codeText);
  // Without a description column, the text of the cells of no role; a figure in them is none of it.
  if (!desc) desc = collapse(row.cells.filter((cell, c) => !roles[c] && /\p{L}{2}/u.test(withoutAmounts(cell))).join(' '));
  // A number after a payment's words is its check's or reference's ("chk 88104"), no code.
  // Figures alone are no description.
  if (!/\p{L}/u.test(desc)) desc = '';
  // A code's heading run into the description's ("CPT/HCPCS Mod Item Description" over one column): the
  // code leads the cell, before a revenue code, and its modifiers follow it when the heading names them.
  const descHeading = collapse(headings[roles.indexOf('desc')] || '');
  const codeHeaded = !codeText && /\b(?:cpt|hcpcs|proc(?:edure)?\s+code)\b/i.test(descHeading) && !creditKind(desc) && leadingCode(desc);
  if (codeHeaded && desc.startsWith(codeHeaded.code)) {
    ({ code, modifiers, desc } = codeHeaded);
    const words = desc.split(' ');
    const mods = [];
    while (/\bmod/i.test(descHeading) && words.length > 1 && LONE_MODIFIER.test(words[0])) mods.push(words.shift());
    if (mods.length) [modifiers, desc] = [mods.join(', '), words.join(' ')];
  }
  // Without a column of dates, a date printed at the head of the description is the row's ("02/11/25 J1885 Ketorolac …").
  const ledBy = !roles.includes('date') && /^(\S+)\s+(?=\S)/.exec(desc);
  if (ledBy && dateOf(ledBy[1]) && !rowDate(row, roles)) [date, desc] = [dateOf(ledBy[1]), desc.slice(ledBy[0].length)];
  const lead = !code && !creditKind(desc) && leadingCode(desc);
  if (lead) ({ code, modifiers, desc } = { ...lead, modifiers: lead.modifiers || modifiers });
  // Of several columns of units, the total's.
  const qtyColumns = roles.map((role, c) => (role === 'qty' ? c : -1)).filter((c) => c >= 0);
  const qtyColumn = qtyColumns.find((c) => /\btot(?:al|\.)?\b/i.test(headings[c] || '')) ?? qtyColumns[0];
  const qtyText = qtyColumn === undefined ? '' : collapse(row.cells[qtyColumn]);
  // Words run on from the description into the quantity's column ("PRAIRIE STATES BCBS  CONTRACTUAL") are the description's.
  const qtyAt = qtyColumn ?? -1;
  if (qtyAt > 0 && roles[qtyAt - 1] === 'desc' && /^\p{L}[\p{L}\s.'’/-]*$/u.test(qtyText) && !/\d/.test(qtyText)) desc = collapse(`${desc} ${qtyText}`);
  // Units printed as their sum ("6 + 8 = 14") are the total.
  const qtyTotal = (/^\d+(?:\s*\+\s*\d+)+\s*=\s*(\d+)$/.exec(qtyText) || [])[1];
  let qty = /^-?\d+(?:\.\d+)?$/.test(qtyText) ? qtyText : qtyTotal || (under && under.qty) || '';
  // A quantity's heading run into the description's ("Description  Qty" over one column): the whole number
  // that ends the cell is the quantity.
  const unitsInDesc = qtyColumn === undefined && /\bdesc\w*\s+(?:qty|units?|quantity)$/i.test(descHeading);
  // A card's or a check's number ("Card ending 4471") counts nothing.
  let unitsAfter = unitsInDesc && /^(.*\p{L}.*?)\s+(\d{1,4})$/u.exec(desc);
  if (unitsAfter && NUMBER_BEFORE.test(unitsAfter[1].split(' ').pop())) unitsAfter = null;
  if (unitsAfter) [desc, qty] = [unitsAfter[1], unitsAfter[2]];
  // And set before it ("Units  Description" over one column): the whole number that leads the cell.
  const unitsLeading = qtyColumn === undefined && /^(?:qty|units?|quantity)\s+desc\w*$/i.test(descHeading) && /^(\d{1,4})\s+(\p{L}.*)$/u.exec(desc);
  if (unitsLeading) [qty, desc] = [unitsLeading[1], unitsLeading[2]];
  // A count drifted on into the charge's column by a proportional font ("1  212.00") leads the charge's cell.
  const unitsHeaded = (unitsInDesc && !unitsAfter) || (qtyColumn !== undefined && !qtyText);
  const unitsBefore = unitsHeaded && /^(\d{1,3})\s+\$?[\d,]+\.\d{2}$/.exec(cellsOfRole(row, roles, 'charge'));
  if (unitsBefore) qty = unitsBefore[1];
  // A provider column naming a practice or a department ("Cedar Ridge Surgery Center") names no doctor.
  const named = cellsOfRole(row, roles, 'doctor');
  const doctor = (named && !providers().readsAsOrganisation(named) ? named : '') || (named ? '' : (under && under.doctor) || group.doctor);
  const line = { date, code, modifiers, desc, qty, doctor };
  const charge = amountOfRole(row, roles, 'charge');
  const credit = amountOfRole(row, roles, 'credit');
  let unknownCredit = false;
  const kind = creditKind(desc) || (PAID_BY_ONLY.test(desc) && !code ? 'patient' : '');
  // A payment's own code ("PMT", "ADJ", "IP01", "1001") is no procedure.
  const procedure = Boolean(code) && CODE_WITH_MODIFIERS.test(code);
  if (charge !== null) {
    // One column of amounts holds charges and credits: a credit's words or sign tell it; a
    // procedure's amount taken back without a credit's words stays its charge.
    if (charge < 0 && (kind || !procedure)) line[CREDIT_BOX[creditKindOfSigned(desc)]] = Math.abs(charge);
    else if (kind && !procedure) line[CREDIT_BOX[kind]] = charge;
    else line.charge = charge;
  }
  // A credit column printing 0.00 gives a box of 0, as an EOB's columns do; an empty cell or a dash gives none.
  for (const box of ['insPaid', 'adjustment', 'patientPaid']) {
    const value = amountOfRole(row, roles, box);
    if (value !== null) line[box] = Math.abs(value);
  }
  // A credit on a row of its own names its payer.
  const payer = charge === null ? payerOf(desc) : '';
  // So does a heading that names adjustments and no payment ("Adjustments/Credits").
  const creditHeading = headings[roles.indexOf('credit')] || '';
  const adjustedOnly = ADJUSTMENT_WORDS.test(creditHeading) && !PAYMENT_WORDS.test(creditHeading);
  // An amount in a column of credits is one: its words may tell a discount in short.
  const creditWords = kind || creditKindOfCredit(desc);
  // A figure under a heading of several kinds of credit ("Payments/Adjustments") whose words name none is of a
  // kind not known, whatever its sign: the plan's payment, its write-off or the patient's. It fills no box,
  // unless the plan's payments have a column of their own and the heading names payments alone: the patient's.
  const patientsLeft = roles.includes('insPaid') && PAYMENT_WORDS.test(creditHeading) && !ADJUSTMENT_WORDS.test(creditHeading);
  const creditKindOf = creditWords || payer || (adjustedOnly ? 'adjustment' : patientsLeft ? 'patient' : '');
  if (credit !== null && credit !== 0 && creditKindOf) line[CREDIT_BOX[creditKindOf]] = Math.abs(credit);
  else if (credit) unknownCredit = true;
  const payment = amountOfRole(row, roles, 'payment');
  if (payment) line[CREDIT_BOX[creditWords || payer || 'patient']] = Math.abs(payment);
  const planCredit = amountOfRole(row, roles, 'insCredit');
  if (planCredit) line[CREDIT_BOX[creditWords || 'insurance']] = Math.abs(planCredit);
  // A charge without a code of its own is of its revenue group's code; a credit is of none.
  if (!line.code && group.rev && line.charge !== undefined) line.code = group.rev;
  if (line.adjustment !== undefined && line.charge === undefined) line.adjLabel = desc;
  else if (line.adjustment !== undefined && under && under.adjLabel) line.adjLabel = under.adjLabel;
  // A row of nothing but 0.00 credits bills and credits nothing.
  const placed = line.charge !== undefined || ['insPaid', 'adjustment', 'patientPaid'].some((box) => Number(line[box]));
  // A credit set under its charge with its date cell empty may name its day in its words ("Paid by Aetna
  // on 03/06/2025"): that day, one only, is its own, before its group's.
  const ownDays = placed && line.charge === undefined && !rowDate(row, roles) ? datesIn(text) : [];
  if (ownDays.length === 1) line.date = ownDays[0];
  return { fields: placed ? line : null, text, unknownCredit };
}

// A row whose amount goes on into words of a sentence ("$123.45 of $1,500.00",
// "$123.45 includes your copay"): an amount inside a sentence.
function inSentence(row) {
  const words = (row.line && row.line.words) || row.words.flat().sort((a, b) => a.left - b.left);
  return words.some((word, i) => word.amount && words[i + 1] && /^(?:[a-z][a-z'’,.;:]*)$/.test(words[i + 1].text))
    && words.filter((word) => /^[a-z][a-z'’,.;:]*$/.test(word.text)).length >= 2;
}

// An account's summary set as the table's last rows, under its dated rows ("Submitted Charges  468.00",
// "Insurance payments  248.30 CR", "Balance  25.00 CR"): rows of neither date nor code, two or more,
// each described by a total's label alone. Rows under a visit's dated heading are that visit's lines.
const SUMMARY_BOXES = ['totalCharges', 'totalInsPaid', 'totalAdjustments', 'totalPatientPaid', 'balanceDue'];
let summaryLabels = null;
function summaryRows(table, roles, group) {
  const found = new Map();
  if (group.date) return found;
  summaryLabels = summaryLabels || SUMMARY_BOXES.map((box) => [box, new RegExp(`^(?:${STATEMENT_LABELS[box].join('|')})\\s*:?$`, 'i')]);
  const labels = summaryLabels;
  for (let r = table.rows.length - 1; r >= 0; r -= 1) {
    const row = table.rows[r];
    if (rowDate(row, roles) || codeAndModifiers(cellsOfRole(row, roles, 'code')).code || row.line.subRow) break;
    const words = collapse(withoutAmounts(row.cells.join(' ')));
    const label = row.words.flat().some((word) => word.amount) && labels.find(([, pattern]) => pattern.test(words));
    if (!label) return new Map();
    found.set(row, label[0]);
  }
  return found.size >= 2 && found.size < table.rows.length ? found : new Map();
}

// The credit boxes a column of each role fills.
const COLUMN_CREDITS = {
  insPaid: ['insPaid'], adjustment: ['adjustment'], patientPaid: ['patientPaid'], insCredit: ['insPaid', 'adjustment'],
  credit: ['insPaid', 'adjustment', 'patientPaid'], payment: ['insPaid', 'patientPaid'],
};

// A column headed as money ("Activity", "Item") that holds words and never an amount, beside
// no description column, is the rows' description.
// So is a column headed as a code ("Surgical Procedure") that prints words and never a code.
function textColumnsAsDescription(table, roles) {
  if (roles.includes('desc')) return roles;
  const words = (c) => table.rows.some((row) => /\p{L}{3}/u.test(row.cells[c]));
  // A summary's label and figure run into the last column ("Anesthesia charges  $1,428.00") leave it a column of words.
  const amountsAlone = (c) => table.rows.some((row) => row.words[c].some((word) => word.amount) && !/\p{L}{3}/u.test(row.cells[c]));
  const read = roles.map((role, c) => {
    if (role === 'charge' && table.rows.length && !amountsAlone(c) && words(c)) return 'desc';
    const codes = table.rows.some((row) => row.words[c].some((word) => CODE_WITH_MODIFIERS.test(word.text.replace(/[()]/g, ''))));
    // A transaction column of words ("Transaction": "Office visit, est pt") is the description.
    const transaction = /^(?:trans(?:action)?|txn|tran)\.?$/i.test(collapse(table.columns[c].heading));
    return role === 'code' && (roles.indexOf('code') !== c || transaction) && !codes && words(c) ? 'desc' : role;
  });
  // So is one of what each row was ("Type": "Check", "Prompt-pay discount") beside no other.
  if (read.includes('desc')) return read;
  return read.map((role, c) => (role === 'ignore' && /^(?:(?:trans(?:action)?|txn|payment|entry)\.?\s+)?type$/i.test(collapse(table.columns[c].heading)) && words(c) ? 'desc' : role));
}

// A currency's mark set apart from its heading ("Charge  ($)") heads the amounts under it: the
// heading word beside it, over no amount, names their role.
function currencyMarkColumns(table, roles) {
  const marked = roles.slice();
  table.columns.forEach((column, c) => {
    if (!c || marked[c] || !/^\(?\s*(?:\$|usd|us\$)\s*\)?$/i.test(collapse(column.heading))) return;
    const amounts = (k) => table.rows.some((row) => row.words[k].some((word) => word.amount));
    if (!STATEMENT_MONEY.includes(marked[c - 1]) || amounts(c - 1) || !amounts(c)) return;
    [marked[c - 1], marked[c]] = ['', marked[c - 1]];
  });
  return marked;
}

// A heading broken apart at its first word ("Est." over one column, "Insurance" over the next): the
// word that makes an amount an estimate makes the next column's one too, and it fills no box.
const ESTIMATE_WORD = /^(?:est\.?|estimated?|expected|anticipated|pending|projected)$/i;
function estimateSplit(table, roles) {
  return roles.map((role, c) => (c > 0 && ESTIMATE_WORD.test(collapse(table.columns[c - 1].heading)) && STATEMENT_MONEY.includes(role) ? 'ignore' : role));
}

// A table of payments received ("Date  Method  Amount"): beside a column of how each was paid, a bare
// amount is what was paid, never a charge.
const PAYMENT_METHOD = /^(?:(?:payment|pay|pmt)\.?\s+)?(?:method|type\s+of\s+payment)$|^(?:paid\s+(?:by|with)|tender(?:\s+type)?|form\s+of\s+payment)$/i;
function paymentMethodAmounts(table, roles) {
  if (!table.columns.some((column) => PAYMENT_METHOD.test(collapse(column.heading || '')))) return roles;
  return roles.map((role, c) => (role === 'charge' && /^(?:amount|amt\.?)(?:\s+(?:paid|received))?$/i.test(collapse(table.columns[c].heading || '')) ? 'payment' : role));
}

// What each column of a bill's table holds: its heading's role, then what its rows show of it.
const statementRoles = (table) => payerCreditColumns(table, netAsCharge(table, billedAsCharge(table, withoutEmptyMoney(table,
  textColumnsAsDescription(table, currencyMarkColumns(table, estimateSplit(table, paymentMethodAmounts(table, foreignCurrencyColumns(table, rolesOf(table, STATEMENT_ROLES), STATEMENT_MONEY)))))))));

// The lines of one table, and the totals its sum rows print (by role).
// A column headed as money that holds no amount on any row ("Rental Mo." printing "3 of 13") holds no money.
// One of whole numbers only beside base and time units ("Base  Time  Total") holds the units billed.
function withoutEmptyMoney(table, roles) {
  const unitsBeside = !roles.includes('qty') && table.columns.some((column) => /\b(?:base|time)\b/i.test(column.heading));
  return roles.map((role, c) => {
    if (!STATEMENT_MONEY.includes(role) || !table.rows.length || table.rows.some((row) => row.words[c].some((word) => word.amount))) return role;
    const cells = table.rows.filter((row) => row.line.amountWords.length && !isSumRow(row.line)).map((row) => row.cells[c].trim()).filter(Boolean);
    return unitsBeside && cells.length && cells.every((cell) => /^\d{1,3}$/.test(cell)) ? 'qty' : '';
  });
}

// Without a column of charges, what was billed to the plan ("Billed to Insurance") is the charge of
// a table that credits it in columns of their own.
function billedAsCharge(table, roles) {
  if (roles.includes('charge') || !roles.some((role) => ['insPaid', 'adjustment', 'patientPaid'].includes(role))) return roles;
  const c = table.columns.findIndex((column, k) => roles[k] === 'ignore' && /^(?:amount\s+)?billed\s+to\s+(?:the\s+|your\s+)?(?:insurance|ins\.?|plan|payer)$/i.test(collapse(column.heading)));
  return c < 0 ? roles : roles.map((role, k) => (k === c ? 'charge' : role));
}

// Without a column of charges, a row's net amount ("Net Amount", "Net Chg") is what it charges or
// credits, not what is left of it.
function netAsCharge(table, roles) {
  if (roles.includes('charge')) return roles;
  const c = table.columns.findIndex((column, k) => roles[k] === 'balance' && /^net\s+(?:amount|amt|charges?|chgs?|activity)$/i.test(collapse(column.heading)));
  return c < 0 ? roles : roles.map((role, k) => (k === c ? 'charge' : role));
}

// A column headed only by whose it is ("Patient" beside "Insurance" and "Adjust") that prints every
// amount as a credit (CR, a minus, parentheses) holds that one's payments.
// So does one beside the plan's payments and adjustments in a table of credits alone ("Posted  Description
// Insurance  Adjustment  Patient"), however it prints them.
function payerCreditColumns(table, roles) {
  const creditsOnly = !roles.includes('charge') && roles.includes('insPaid') && roles.includes('adjustment');
  return roles.map((role, c) => {
    if (role || !/^(?:patient|pt\.?|guarantor|you|self)$/i.test(collapse(table.columns[c].heading))) return role;
    const amounts = table.rows.filter((row) => !isSumRow(row.line)).flatMap((row) => row.words[c].filter((word) => word.amount));
    return amounts.length && (creditsOnly || amounts.every((word) => amountOf(word.text) < 0)) ? 'patientPaid' : role;
  });
}

// The figures a row prints under its balance columns (a running balance, what is left of its charge).
// A credit's mark set apart from its figure ("1.00  CR") is read with it.
const balancesOf = (row, roles) => roles.flatMap((role, c) => (role === 'balance' ? amountsIn(row.cells[c]).map((found) => found.value) : []));

// The figure a row prints under a column of what a plan has yet to pay ("Pending Insurance").
const PENDING_HEADING = /\b(?:pending|awaiting|in\s+process|est(?:imated?|\.)?)\s+(?:with\s+)?(?:ins(?:urance)?|plan|payer)\b|\b(?:ins(?:urance)?|plan|payer)\.?\s+(?:pending|est(?:imated?|\.)?)\b/i;
function pendingOf(row, table) {
  const c = table.columns.findIndex((column) => PENDING_HEADING.test(collapse(column.heading || '')));
  if (c < 0) return 0;
  const found = amountsIn(row.cells[c])[0];
  return found ? Math.abs(found.value) : 0;
}

const MONEY_BOXES = ['charge', 'insPaid', 'adjustment', 'patientPaid'];
const CREDIT_KIND_UNKNOWN = 'This row\'s credit does not say whose payment or adjustment it is, so it was not placed.';
const UNBALANCED = 'The amounts of this row do not add up with the paper\'s own figures, so they were not placed.';

// A line's money taken out and its printed row shown as not read instead.
// A row left with no money and no procedure's code is shown whole as not read: its date and words
// alone say too little of what it was.
function moneyUnplaced(line, text, boxes = MONEY_BOXES) {
  for (const box of boxes) delete line.fields[box];
  if (!line.fields.adjustment) delete line.fields.adjLabel;
  if (!line.unplaced) line.unplaced = [{ heard: text, why: UNBALANCED }];
  if (!MONEY_BOXES.some((box) => line.fields[box] !== undefined) && !CODE_WITH_MODIFIERS.test(line.fields.code || '')) line.fields = {};
}

// The last running balance printed above a ledger's newest row, in cents; null when none is.
function runningBefore(ledger) {
  for (let i = ledger.length - 2; i >= 0; i -= 1) if (ledger[i].balances.length) return cents(ledger[i].balances[ledger[i].balances.length - 1]);
  return null;
}

// Whether a row's balance figures hold with a credit of this amount taken off: what is left of the row
// is the credit printed as such, or the running balance before it less the credit.
function creditBalances(entry, previous, credit) {
  return entry.balances.some((value) => cents(value) === -cents(credit) || (previous !== null && cents(value) === previous - cents(credit)));
}

// What the plan pays and writes off on a charge's own row is never more than it charged: more stands under columns
// read wrongly. The patient's payment may be toward an older balance too.
const overCredited = (fields) => fields.charge > 0 && cents(fields.insPaid || 0) + cents(fields.adjustment || 0) > cents(fields.charge);

// A balance column tells what each row's money comes to: what is left of its charge (before or
// after the patient's own payment), or the running balance after it. Where most rows add up so,
// a row that does not has its figures in the wrong boxes: its money is not placed but shown as
// not read with its printed text.
function unbalancedUnplaced(ledger) {
  const checked = balanceChecks(ledger.map((entry) => {
    if (!entry.line || !entry.balances.length) return { balances: entry.balances, entry };
    const f = entry.line.fields;
    const left = cents(f.charge || 0) - cents(f.insPaid || 0) - cents(f.adjustment || 0) - cents(f.patientPaid || 0);
    const forms = [left, left + cents(f.patientPaid || 0)];
    // What is still pending with the plan is held out of what the row leaves the patient to pay.
    if (entry.pending) forms.push(left - cents(entry.pending), left - cents(entry.pending) + cents(f.patientPaid || 0));
    return { balances: entry.balances, entry, forms };
  }));
  const fitting = checked.filter((item) => item.fits).length;
  if (fitting < 2 || fitting * 2 < checked.length) return;
  for (const { item, fits } of checked) {
    if (fits) continue;
    moneyUnplaced(item.entry.line, item.entry.text);
  }
}

// Rows checked against their balance figures, in order: each item gives the row's balance figures and,
// where it has money to check, the forms its balance may take (what is left of it first); a running
// balance moves by what is left. A balance carried from before the first row cannot be checked there.
function balanceChecks(items) {
  let previous = null;
  const checked = [];
  for (const item of items) {
    if (item.forms) {
      const forms = previous === null ? item.forms : [...item.forms, previous + item.forms[0]];
      const fits = item.balances.some((value) => forms.includes(cents(value)));
      if (fits || previous !== null) checked.push({ item, fits });
    }
    if (item.balances.length) previous = cents(item.balances[item.balances.length - 1]);
  }
  return checked;
}

// A schedule of payments to come ("Installment  Due  Amount  Status"): its rows are dated only by when
// each falls due, never by a day of service or of posting, and bill nothing. Beside the day each fell due
// it may print the day it was received and what was paid ("Received  Paid  Plan Balance").
const FALLS_DUE = /^(?:(?:payment|installment|draft)\s+)?(?:due(?:\s+(?:date|on|by))?|scheduled(?:\s+(?:date|for|on))?|draft\s+date)$/i;
const RECEIVED_ON = /^(?:(?:date|day)\s+)?(?:received|paid|rec(?:'|’)?d)(?:\s+(?:on|date))?$|^(?:payment|receipt)\s+date$/i;
const PAID_AMOUNT = /^(?:(?:amount|amt\.?)\s+)?(?:paid|received|rec(?:'|’)?d)$|^(?:paid|received)\s+(?:amount|amt\.?)$/i;
// Or tell in a column of its state whether and when each was paid ("Paid 03/30/2026", "Missed", "Scheduled").
const STATE_HEADING = /^(?:(?:payment|installment)\s+)?status$/i;
const PAID_STATE = /^(?:paid|received|rec(?:'|’)?d)\b/i;
const INSTALLMENT_NUMBER = /^(?:(?:installment|payment|pmt|draft)\.?\s*(?:#|no\.?)?\s*)?\d{1,2}\s+of\s+\d{1,2}\b/i;
function scheduleColumns(table) {
  const heading = (c) => collapse(table.columns[c].heading || '');
  const holding = (find) => table.columns.map((column, c) => c).filter((c) => table.rows.some((row) => find(row.cells[c]).length));
  const dated = holding(datesIn);
  // Rows each numbered as one of the plan's installments ("3 of 10") fall due on the days they print.
  const numbered = table.rows.length > 1 && table.rows.every((row) => INSTALLMENT_NUMBER.test(collapse(row.cells.find((text) => collapse(text)) || '')));
  const due = dated.filter((c) => FALLS_DUE.test(heading(c)) || (numbered && /^(?:date|dt\.?)$/i.test(heading(c))));
  if (!due.length || dated.some((c) => !due.includes(c) && !RECEIVED_ON.test(heading(c)) && !STATE_HEADING.test(heading(c)))) return null;
  const received = dated.filter((c) => !due.includes(c));
  const amounts = holding(amountsIn).filter((c) => !dated.includes(c));
  const paid = amounts.filter((c) => PAID_AMOUNT.test(heading(c)));
  // A state of paid beside the installment's one amount is that amount paid.
  const state = received.length === 1 && STATE_HEADING.test(heading(received[0])) && !paid.length && amounts.length === 1;
  return { dated, received: received.length === 1 ? received[0] : -1, paid: paid.length === 1 ? paid[0] : state ? amounts[0] : -1, state };
}

// A tracker of what was rented or paid so far ("Months Billed  Months Left", "Payments Made"): with no column of
// money billed or credited, it counts and bills nothing, whatever figure it prints beside (a purchase price).
const COUNTED_SO_FAR = /\b(?:months?|mos\.?|rentals?|payments?|installments?|periods?)\s+(?:billed|paid|made|left|remaining|used|to\s+go|rented)\b|\b(?:billed|paid|remaining|left)\s+(?:months?|rentals?|payments?|installments?)\b/i;
// One that counts what is left ("Months Remaining") tracks even beside a figure headed as money (the monthly
// rental), unless it bills procedures by their codes.
const LEFT_TO_COUNT = /\b(?:left|remaining|to\s+go)\b/i;
function isTracker(table) {
  const counting = table.columns.map((column, c) => c).filter((c) => COUNTED_SO_FAR.test(collapse(table.columns[c].heading || ''))
    && table.rows.some((row) => /^\d{1,3}$/.test(collapse(row.cells[c]))));
  if (!counting.length) return false;
  const roles = statementRoles(table);
  if (counting.some((c) => LEFT_TO_COUNT.test(table.columns[c].heading)) && !roles.includes('code')) return true;
  return !roles.some((role) => STATEMENT_MONEY.includes(role));
}

// A table that only schedules or tracks: no lines, and no row of it left unread.
const isSchedule = (table) => Boolean(scheduleColumns(table)) || isTracker(table);

// The lines a schedule gave, told apart from the rows of the account itself.
const RECEIVED_INSTALLMENTS = new WeakSet();

// An installment a schedule shows received that the account's own rows post too (the same amount within
// a few days) is one payment, not two: the posted row stands.
const DAY_MS = 86400000;
function withoutPostedInstallments(lines) {
  const posted = lines.filter((line) => line.fields && line.fields.patientPaid !== undefined && !RECEIVED_INSTALLMENTS.has(line));
  return lines.filter((line) => !RECEIVED_INSTALLMENTS.has(line) || !posted.some((other) => cents(Number(other.fields.patientPaid)) === cents(line.fields.patientPaid)
    && (!other.fields.date || Math.abs(Date.parse(other.fields.date) - Date.parse(line.fields.date)) <= 7 * DAY_MS)));
}

// The installments a schedule shows received: each the patient's payment of the day it came in, named by
// its row's words ("Installment 2 of 10", or "2 of 10" under "Installment"). One that fell due and was not
// received, or is still to come, is no line.
function receivedInstallments(table, columns) {
  if (columns.received < 0 || columns.paid < 0) return [];
  return table.rows.flatMap((row) => {
    const date = datesIn(row.cells[columns.received])[0];
    const paid = amountsIn(row.cells[columns.paid]);
    if (!date || paid.length !== 1 || !paid[0].value) return [];
    if (columns.state && (!PAID_STATE.test(collapse(row.cells[columns.received])) || amountsIn(row.cells[columns.received]).length)) return [];
    const words = table.columns.map((column, c) => c).filter((c) => !columns.dated.includes(c) && !amountsIn(row.cells[c]).length && collapse(row.cells[c]));
    const named = words.length ? collapse(row.cells[words[0]]) : '';
    const desc = /^#?\d+(?:\s+of\s+\d+)?$/.test(named) ? collapse(`${table.columns[words[0]].heading} ${named}`) : named;
    const line = { fields: { date, ...(desc ? { desc } : {}), patientPaid: Math.abs(paid[0].value) }, printed: collapse(row.cells.join(' ')) };
    RECEIVED_INSTALLMENTS.add(line);
    return [line];
  });
}

// The words of a money column's heading, alone: a sum's label when they stand before the sum of its figures.
const AMOUNT_HEADING_LABEL = /^(?:total\s+)?(?:(?:billed|charged?|fees?)(?:\s+(?:amount|amt\.?))?|(?:amount|amt\.?)(?:\s+(?:billed|charged))?|(?:billed|submitted)\s+charges)\s*:?$/i;

// 'charges' or 'amount' when the row is the sum of the charges read above it, '' when not.
function amountHeadingTotal(row, lines) {
  const figures = row.words.flat().filter((word) => word.amount);
  const label = collapse(withoutAmounts(row.cells.join(' ')).replace(CURRENCY_CODE, ' '));
  if (figures.length !== 1 || !AMOUNT_HEADING_LABEL.test(label)) return '';
  const charges = lines.filter((line) => line.fields && line.fields.charge !== undefined);
  if (!charges.length || charges.reduce((sum, line) => sum + cents(Number(line.fields.charge)), 0) !== cents(amountOf(figures[0].text))) return '';
  return /\b(?:billed|charge[sd]?|fees?)\b/i.test(label) ? 'charges' : 'amount';
}

const CREDIT_ROLES = STATEMENT_MONEY.filter((role) => role !== 'charge');

// How many of a table's rows its balance column bears out under these roles, of those it can check:
// what is left of the row's charge less its credits, or the running balance moved by that.
function rowsBalanced(table, roles) {
  let money = false;
  const checked = balanceChecks(table.rows.map((row) => {
    const balances = balancesOf(row, roles);
    const figures = roles.map((role, c) => (STATEMENT_MONEY.includes(role) ? amountsIn(row.cells[c])[0] : null)).map((found, c) => [found, roles[c]]).filter(([found]) => found);
    if (!balances.length || !figures.length || isSumRow(row.line)) return { balances };
    if (figures.some(([found]) => found.value)) money = true;
    return { balances, forms: [figures.reduce((all, [found, role]) => all + (role === 'charge' ? cents(found.value) : -cents(Math.abs(found.value))), 0)] };
  }));
  return { checked: checked.length, fits: checked.filter((item) => item.fits).length, money };
}

// Where the rows' balances fail under the headings' roles on most rows, and one swap of the charge's
// column with a credit's makes them hold on every row (two at least), the columns are that way round.
function balancedRoles(table, roles) {
  const heading = rowsBalanced(table, roles);
  const noCharges = !roles.includes('charge');
  if ((heading.checked < 2 && !noCharges) || (heading.checked && heading.fits * 2 >= heading.checked)) return roles;
  const swaps = roles.flatMap((role, a) => (role !== 'charge' ? [] : roles.map((other, b) => (CREDIT_ROLES.includes(other) ? roles.map((each, c) => (c === a ? other : c === b ? 'charge' : each)) : null)).filter(Boolean)));
  // Without a column of charges, a column headed as credits whose figures raise the balance on every row holds the
  // charges (a heading run together with the one beside it: "Charges Payments/").
  if (!roles.includes('charge')) swaps.push(...roles.map((role, b) => (CREDIT_ROLES.includes(role) ? roles.map((each, c) => (c === b ? 'charge' : each)) : null)).filter(Boolean));
  const holding = swaps.filter((swapped) => {
    const tried = rowsBalanced(table, swapped);
    return tried.checked >= 2 && tried.fits === tried.checked && tried.money;
  });
  return holding.length === 1 ? holding[0] : roles;
}

// The words that name a line's day of service, its delivery or its rental period ("Svc", "DOS", "Delivered").
const SERVICE_DAY_WORDS = String.raw`svc|serv(?:ice)?|dos|date\s+of\s+service|service\s+date|served|delivered|delivery(?:\s+date)?|shipped|dispensed|(?:rental\s+|billing\s+)?period`;
const SERVICE_NOTE = new RegExp(String.raw`^(?:${SERVICE_DAY_WORDS})\.?\s*(?:date)?\s*[:#]?\s*$`, 'i');
function noteServiceDate(line) {
  for (const note of (line && line.notes) || []) {
    const first = note.words.findIndex((word) => word.date);
    if (first > 0 && SERVICE_NOTE.test(joinWords(note.words.slice(0, first)))) return note.words[first].date;
  }
  return '';
}

function accountSummaryRows(table, roles) {
  if (!roles.includes('account')) return new Set();
  const undated = table.rows.every((row) => !rowDate(row, roles) && !codeAndModifiers(cellsOfRole(row, roles, 'code')).code);
  const rows = table.rows.filter((row) => ACCOUNT_NUMBER.test(collapse(cellsOfRole(row, roles, 'account'))));
  return undated && distinct(rows.map((row) => collapse(cellsOfRole(row, roles, 'account')))).length >= 2 ? new Set(rows) : new Set();
}

// A row whose words all stand under a description column that is not the table's first, or under the first
// when they open by naming the day of the service, its delivery or its rental period ("DOS 03/12/2026").
const DETAIL_DAY = new RegExp(String.raw`^(?:${SERVICE_DAY_WORDS})\b`, 'i');
function detailUnder(row, roles) {
  const at = roles.indexOf('desc');
  return at >= 0 && (at > 0 || DETAIL_DAY.test(collapse(row.cells[at]))) && row.words[at].length > 0 && row.words.every((cell, c) => c === at || !cell.length);
}

// A table under a title naming payments or credits alone ("PAYMENT HISTORY", "Payments and Credits Posted This
// Period") bills nothing: a bare amount there is a credit, of the kind its row's words tell.
const CREDITS_TITLE = /^(?:(?:your|recent|patient|insurance|plan)\s+)?(?:payments?|credits?|payments?\s*(?:and|&|\/)\s*(?:credits?|adjustments?)|credits?\s*(?:and|&|\/)\s*(?:payments?|adjustments?)|payment\s+history)(?:\s+(?:received|posted|applied|history))?(?:\s+(?:this|during\s+this)\s+(?:period|statement|month|cycle))?(?:\s+to\s+(?:your|this)\s+account)?$/i;
function creditsUnderTitle(table, roles, title) {
  if (!title || !CREDITS_TITLE.test(collapse(title))) return roles;
  return roles.map((role, c) => (role === 'charge' && /^(?:amount|amt\.?)$/i.test(collapse(table.columns[c].heading || '')) ? 'credit' : role));
}

function statementTableLines(table, group, title = '') {
  const schedule = scheduleColumns(table);
  if (schedule) return { lines: receivedInstallments(table, schedule), sums: [] };
  if (isTracker(table)) return { lines: [], sums: [] };
  const roles = creditsUnderTitle(table, balancedRoles(table, statementRoles(table)), title);
  // An index of a guarantor's accounts ("Account  Patient  Visit  Status  Balance"): each row tells what is
  // left on an account whose own rows are printed apart, and bills nothing.
  if (roles.includes('account') && roles.includes('balance') && !roles.some((role) => STATEMENT_MONEY.includes(role))) return { lines: [], sums: [] };
  // A summary of the accounts a statement holds, one row each with its figures and no date or code, their
  // own rows printed in sections of their own: those rows bill nothing; a total under them is the statement's.
  const accountRows = accountSummaryRows(table, roles);
  // Where a kind of credit has a column of its own, a figure of that kind standing only under the balance is none.
  const creditColumns = new Set(roles.flatMap((role) => COLUMN_CREDITS[role] || []));
  const lines = [];
  const sums = [];
  if (isSummaryGrid(table, roles)) return { lines, sums: [{ row: table.rows[0], roles, text: 'totals' }] };
  let closed = false;
  // Each row's balance figures in order, with the line it gave: a row's money is checked against them.
  const ledger = [];
  // The lines whose date is borrowed from the line above them.
  const borrowedDate = new Set();
  const summary = summaryRows(table, roles, group);
  let afterRows = false;
  for (const row of table.rows) {
    if (accountRows.has(row)) continue;
    if (summary.has(row)) {
      sums.push({ row, roles, text: collapse(row.cells.join(' ')), box: summary.get(row) });
      continue;
    }
    const text = collapse(row.cells.join(' '));
    const entry = { balances: balancesOf(row, roles), pending: pendingOf(row, table), text };
    ledger.push(entry);
    const amounts = rowHasAmountIn(row, roles, STATEMENT_MONEY);
    const date = rowDate(row, roles);
    const coded = codeAndModifiers(cellsOfRole(row, roles, 'code')).code || Boolean(revenueCode(cellsOfRole(row, roles, 'rev')));
    const printed = row.words.flat().find((word) => word.amount);
    // A blank to fill in ("Amount Paid $ ______") is a remit stub's, no row of the account's.
    if (!coded && /_{3,}/.test(text)) continue;
    // Past the table's closing total, a row of neither date nor code is none of its lines (a grid set under it).
    if (closed && printed && !date && !coded) {
      lines.push(unreadLine(text));
      continue;
    }
    // A share printed as a credit (a copay taken off, "-20.00") is a payment all the same.
    if (printed && !coded && !(amountOf(printed.text) < 0) && isShareRow(collapse(withoutDates(withoutAmounts(descriptionOf(row, roles) || text))).replace(/[:\s]+$/, ''))) {
      lines.push(unreadLine(text));
      continue;
    }
    if (!date && !coded && isSumLabelRow(row.line) && !row.line.subRow) {
      sums.push({ row, roles, text });
      continue;
    }
    // A row of a money heading's words alone ("Billed Amt  468.00") whose figure the charges above add up
    // to is the table's total, not a line: the total charges where its words say charges.
    const total = !date && !coded && amountHeadingTotal(row, lines);
    if (total) {
      sums.push({ row, roles, text, ...(total === 'charges' ? { box: 'totalCharges' } : {}) });
      continue;
    }
    if (printed && !date && !coded && TOTAL_WORDS.test(text) && !OPEN_TOTAL.test(text) && !CARRY_OVER.test(text) && /\btotals?\b/i.test(text)) closed = true;
    // Fine print set under the table ("Insurance paid $123.45 on 03/06/2025 …") fills no box; shown as not read.
    if (printed && !coded && inSentence(row)) {
      lines.push(unreadLine(text));
      continue;
    }
    if (!amounts && printed) {
      // An amount only under a column of no box (a balance): a credit by its words, a sum, or a row not read.
      const worded = creditKind(text);
      // Only a figure under the balance is a credit by its words: one under a column known to hold
      // something else (an estimate, what a plan allows) or under no heading of money is none.
      const under = roles[row.words.findIndex((cell) => cell.includes(printed))];
      // And only where the row's own balance says so: what is left of it is the credit taken off, or the
      // running balance falls by it. A balance alone under a credit's words ("Copay  220.00") is no credit.
      // A note of what is still with the plan ("Billed to … Awaiting payment.") is none.
      // Nor is a status of nothing left ("Paid in full  0.00").
      const kind = worded && under === 'balance' && !creditColumns.has(CREDIT_BOX[worded]) && !NOT_A_LINE.test(text) && amountOf(printed.text)
        && creditBalances(entry, runningBefore(ledger), Math.abs(amountOf(printed.text))) ? worded : '';
      if (CARRY_OVER.test(text) || TOTAL_WORDS.test(text) || (!kind && /\bbalance\b/i.test(text))) {
        sums.push({ row, roles, text });
      } else if (kind) {
        const desc = collapse(withoutDates(withoutAmounts(text)));
        const fields = { date: date || datesIn(text)[0] || group.date, desc, [CREDIT_BOX[kind]]: Math.abs(amountOf(printed.text)) };
        if (kind === 'adjustment') fields.adjLabel = desc;
        lines.push({ fields, printed: text });
      } else {
        lines.push(unreadLine(text));
      }
      continue;
    }
    if (!amounts) {
      // A line's own detail set under its description ("Svc 03/12/2026 · Delivered 03/20/26") dates that line
      // when it prints no date of its own; it heads no rows below.
      // A date only borrowed from the line before gives way to it.
      const last = afterRows && lines.length ? lines[lines.length - 1] : null;
      if (last && (!last.fields.date || borrowedDate.has(last)) && detailUnder(row, roles) && datesIn(text).length) {
        last.fields.date = datesIn(text)[0];
        borrowedDate.delete(last);
        continue;
      }
      // A visit's heading row: its date and doctor go to the rows under it.
      const groupDate = readBand(group, text, afterRows);
      afterRows = false;
      if (groupDate) group.desc = bandDescription(row.line ? row.line.cells.map((cell) => cell.text) : row.cells);
      // A group of a revenue code ("0250 PHARMACY"): its lines without a code of their own take it.
      const rev = GROUP_REV.exec(text);
      group.rev = rev ? rev[1] : '';
      continue;
    }
    // A row of a procedure never carries a balance over, and a dated row does only when its
    // description says so first: a box set beside the table ("Previous Balance" in an account
    // summary) stands on the lines of its rows.
    const carried = coded ? false : date ? CARRIED_FIRST.test(descriptionOf(row, roles) || collapse(withoutDates(text))) : CARRY_OVER.test(text);
    if (carried || (!date && !coded && (TOTAL_WORDS.test(text) || /\bbalance\b/i.test(text) || NOT_A_LINE.test(text)))) {
      sums.push({ row, roles, text });
      continue;
    }
    // Money given back (a credit balance refunded) is no charge and no credit of the bill's.
    if (!coded && REFUND_WORDS.test(descriptionOf(row, roles) || text)) {
      lines.push(unreadLine(text));
      continue;
    }
    // A dated note of the account's own ("Claim sent to Gulf Coast Health - pending 1,662.00") bills nothing.
    if (!coded && NOT_A_LINE.test(descriptionOf(row, roles) || text)) {
      lines.push(unreadLine(text));
      continue;
    }
    // A row of neither date nor code printing a figure under a column of words or of no heading ("Deductible
    // $1,500.00 Met  $640.00") is of a box of figures set beside or under the table, not one of its lines.
    if (!date && !coded && !CODE_RX.test(withoutAmounts(text)) && row.words.some((cell, c) => ['', 'desc', 'date', 'code'].includes(roles[c] || '') && cell.some((word) => word.amount))) {
      lines.push(unreadLine(text));
      continue;
    }
    const read = lineFromRow(row, roles, group, table.columns.map((column) => column.heading));
    const fields = read.fields;
    // A row of no date of its own noted with its day of service in small type under it ("Svc 03/12/2026").
    const served = fields && !fields.date && noteServiceDate(row.line);
    if (served) fields.date = served;
    // A charge of a procedure printed under another without a date of its own (a case's second
    // clinician) is of that one's day: the date is printed once.
    const above = lines.length ? lines[lines.length - 1].fields : null;
    const sameCase = fields && fields.charge !== undefined && CODE_WITH_MODIFIERS.test(fields.code || '') && above && above.charge !== undefined;
    const datedFromAbove = sameCase && !fields.date && Boolean(above.date);
    if (datedFromAbove) fields.date = above.date;
    // So is its description when it prints only its own code, modifier and clinician.
    if (sameCase && !fields.desc && fields.code === above.code) fields.desc = above.desc;
    if (!fields || (!fields.date && !fields.code && !fields.desc)) {
      lines.push(unreadLine(read.text));
    } else {
      lines.push({ fields, printed: text });
      entry.line = lines[lines.length - 1];
      if (datedFromAbove) borrowedDate.add(entry.line);
      if (read.unknownCredit) entry.line.unplaced = [{ heard: text, why: CREDIT_KIND_UNKNOWN }];
      afterRows = true;
      const account = collapse(cellsOfRole(row, roles, 'account'));
      if (ACCOUNT_NUMBER.test(account)) entry.line.account = account;
      else if (group.account) entry.line.account = group.account;
      // Two figures on one line of a column of money: columns set close have run together, and
      // which figure is whose is not known.
      if (roles.some((role, c) => STATEMENT_MONEY.includes(role) && row.words[c].filter((word) => word.amount && word.line === row.line).length > 1)) moneyUnplaced(entry.line, text);
      else if (overCredited(entry.line.fields)) moneyUnplaced(entry.line, text);
    }
  }
  unbalancedUnplaced(ledger);
  // A column of charges that prints credits as well (signed, in parentheses) sums to a net, not to the charges.
  const signed = table.rows.some((row) => !isSumRow(row.line) && amountOfRole(row, roles, 'charge') < 0);
  for (const sum of sums) sum.signed = signed;
  return { lines, sums };
}
