// What a printed row of a bill credits: a plan's payment, the patient's
// payment or an adjustment, told by its words; a charge otherwise.

const ADJUSTMENT_WORDS = /\badj(?:ust\w*)?\b|\b(?:write-?offs?|write offs?|writeoffs?|contractual|discount|courtesy|allowance|disallow\w*|reduction|waive[dr]?|forgiven|charity|hardship|sequestration|financial\s+assistance|bad\s+debt)\b/i;
const PAYMENT_WORDS = /\b(?:payments?|paid|pmts?|pymts?|remittance|remit|reimbursement|eft|era|deposits?|pre-?payments?|prepaid|pre-?pay)\b|\b(?:thank you|copay received|patient pay)/i;
const PLAN_WORDS = new RegExp(String.raw`\b(?:${['insurance', 'ins', 'plan', 'medicare', 'medicaid', 'payer', 'primary',
  'secondary', 'eft', 'era', 'health', 'mutual', 'benefits?', 'cooperative', 'assurance', 'blue', 'cross', 'shield', 'aetna',
  'cigna', 'humana', 'uhc', 'united', 'molina', 'anthem', 'tricare', 'bcbs', 'hmo', 'ppo', 'epo', 'payor', 'carrier', 'alliance',
  'kaiser', 'highmark', String.raw`\w+care`].join('|')})\b`, 'i');
const PATIENT_WORDS = /\b(?:patient|you|your|visa|mastercard|amex|discover|card|check|cash|copay|co-pay|guarantor|self)\b/i;
// How a payment came, which a plan's payment may name too ("Blue Mesa Health - check 4471").
const INSTRUMENT_WORDS = /\b(?:card|check|cash)\b/gi;

// 'insurance', 'patient', 'adjustment' or '' for a charge.
// A fee or a charge for paying late is billed, whatever payment it names ("Late payment fee").
const FEE_WORDS = /\b(?:fee|fees|finance\s+charges?|penalty|surcharge)\b/i;

// A cost or fee added on a payment and now taken back ("Collection cost on ins pmt reversed") is taken off the
// account: the payment it names is no payment of this row's.
const COST_REVERSED = /\b(?:costs?|fees?|interest)\b.*\b(?:revers(?:ed|al)|cancell?ed|removed)\b/i;

function creditKind(description) {
  if (ADJUSTMENT_WORDS.test(description) || (COST_REVERSED.test(description) && PAYMENT_WORDS.test(description))) return 'adjustment';
  if (FEE_WORDS.test(description) && !/\b(?:refund|reversal|reversed|returned\s+to\s+you)\b/i.test(description)) return '';
  if (!PAYMENT_WORDS.test(description) && !/\bcopay\b/i.test(description)) return '';
  const person = PATIENT_WORDS.test(description.replace(INSTRUMENT_WORDS, ' ')) || (PATIENT_WORDS.test(description) && !PLAN_WORDS.test(description));
  if (person && !/\b(?:ins(?:urance)?|plan)\s+(?:payment|pmt|paid)\b/i.test(description)) return 'patient';
  return PLAN_WORDS.test(description) ? 'insurance' : 'patient';
}

// The statement line's box for each kind of credit.
const CREDIT_BOX = { insurance: 'insPaid', patient: 'patientPaid', adjustment: 'adjustment' };

// The payer a credit's words name, when they name no payment or adjustment
// ("Blue Cross Blue Shield (245.00)", "Visa 4411 -20.00"); '' for none.
function payerOf(description) {
  if (PLAN_WORDS.test(description)) return 'insurance';
  return PATIENT_WORDS.test(description) ? 'patient' : '';
}

// A row known for a credit (by its sign or its column) that says "Disc" is a discount taken off, whoever
// gave it ("Insurance Disc"); the word alone never makes a row a credit, a spine's disc being billed too.
const DISC_WORD = /\bdisc(?:s|\.)?(?![\w-])/i;
const creditKindOfCredit = (description) => creditKind(description) || (DISC_WORD.test(description) ? 'adjustment' : '');

// A row that a minus or parentheses make a credit: its words tell whose, else it is an adjustment.
const creditKindOfSigned = (description) => creditKindOfCredit(description) || payerOf(description) || 'adjustment';
