// Diagnosis (ICD-10) and visit (CPT) codes printed in a record's text, and
// whether it shows a charge.

const ICD_MOST = 12;
const CPT_MOST = 8;
// Letter (not U), digit, digit or A/B, a dot and up to four more: as printed.
const ICD_DOTTED = /\b[A-TV-Z][0-9][0-9AB]\.[0-9A-TV-Z]{1,4}\b/g;
// Three characters after an ICD-10 label, "(" or " - ".
const ICD_SHORT = /(?<=(?:\b[Ii][Cc][Dd][- ]?10(?:-[Cc][Mm])?\s*(?:[Cc]ode)?\s*[:#-]?\s*)|\(|\s[-–]\s)[A-TV-Z][0-9][0-9AB](?=[)\s,;]|$)/g;
const CPT_LABELLED = /\b(?:CPT|procedure codes?|E\/M|E&M|visit code|billing codes?)\s*(?:code)?s?\s*[:#-]?\s*(\d{5}\b(?:\s*[,;/]\s*\d{5}\b)*)/gi;
const CPT_OFFICE = /\b(99[2-4]\d\d)\b\s*[-:]?\s*(?:office|outpatient|visit|new pt|new patient|est|established|consult|E\/M|preventive|hospital)/gi;

// An amount in dollars and cents, or one after a charge's label.
const CHARGE_LABEL_BEFORE = /\b(?:charges?|amount billed|billed|fee|amount due|balance due)\b\s*[:#-]?\s*$/i;

function chargeShown(text) {
  return amountsIn(text).some((amount) => amount.printed.includes('$')
    || CHARGE_LABEL_BEFORE.test(text.slice(Math.max(0, amount.index - 40), amount.index)));
}

function distinctUpTo(values, most) {
  return [...new Set(values)].slice(0, most);
}

function icdCodes(text) {
  return distinctUpTo([...text.matchAll(ICD_DOTTED), ...text.matchAll(ICD_SHORT)].map((found) => found[0]), ICD_MOST);
}

function cptCodes(text) {
  const labelled = [...text.matchAll(CPT_LABELLED)].flatMap((found) => found[1].match(/\d{5}/g));
  const office = [...text.matchAll(CPT_OFFICE)].map((found) => found[1]);
  return distinctUpTo([...labelled, ...office], CPT_MOST);
}
