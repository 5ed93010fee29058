// A claim form, by its filled boxes' names or by the labels printed on it:
// 'cms1500', 'ub04' or ''. Any other fillable form is none of them.

// A PDF with this many filled boxes is a fillable form.
const FORM_BOXES = 3;
const CLAIM_FORM_UB = /UB-?04|CMS-?1450/i;
// Box labels printed on the CMS-1500 and on no other paper a household gets.
const CLAIM_FORM_LABELS = [
  /health insurance claim form/i, /national uniform claim committee/i, /insured.s i\.?d\.? number/i,
  /federal tax i\.?d\.? number/i, /billing provider info/i, /signature of physician or supplier/i,
  /diagnosis or nature of illness or injury/i, /reserved for local use/i, /accept assignment/i,
  /insured.s policy group or feca number/i, /rendering provider id/i, /name of referring provider/i,
];
// A claim form shows at least this many of its labels, or has this many
// kinds of its boxes among its box names.
const CLAIM_FORM_SIGNS = 3;

// How many kinds of a claim form's boxes (codes, diagnoses, tax id, NPI,
// total, practice, doctor, date of service) a fillable PDF's box names give.
function claimBoxKinds(boxes) {
  const { form } = formRead(boxes);
  return [form.dos, form.cpt.length, form.dx.length, form.tin, form.npi, form.charge !== null, form.practice, form.doctor]
    .filter(Boolean).length;
}

function claimFormOf(text, boxes) {
  const named = boxes.length >= FORM_BOXES && claimBoxKinds(boxes) >= CLAIM_FORM_SIGNS;
  const printed = CLAIM_FORM_LABELS.filter((pattern) => pattern.test(text)).length >= CLAIM_FORM_SIGNS;
  if (!named && !printed) return '';
  return CLAIM_FORM_UB.test(text) ? 'ub04' : 'cms1500';
}
