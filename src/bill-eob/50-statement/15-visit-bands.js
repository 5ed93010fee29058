// A band over a visit's rows ("Visit March 4, 2025 · Seen by Dr. X · Account
// 40018827") names, after its date, the doctor and the account of the rows
// under it, each once. A new dated band under rows starts afresh: what an
// earlier band named is not this one's.

// An account named in a band after its label: "Account 40018827", "Acct #: HB-2231", "Account HAR 510338270".
const BAND_ACCOUNT = /\b(?:account|acct)\.?\s*(?:#|[Nn][Oo]\.?|[Nn]umber|NUMBER)?\s*[:#]?\s*((?:[A-Z]{2,4}\s(?=\d))?[A-Za-z0-9][A-Za-z0-9-]*)/;
function bandAccount(text) {
  const found = BAND_ACCOUNT.exec(text.replace(/\b(?:ACCOUNT|Account|ACCT|Acct)\b/g, 'account'));
  return found && ACCOUNT_NUMBER.test(found[1].replace(' ', '')) ? found[1] : '';
}

// A clinician named in a band after a label ("Seen by OYELARAN, T", "Provider: LINDQVIST, M PT"), up to
// the mark that parts the band's facts; a practice or a department so named is none.
const BAND_CLINICIAN = /\b(?:seen\s+by\s*:?|(?:provider|clinician|physician|doctor|rendering(?:\s+provider)?)\s*:)\s*([^·•|;—–]+?)\s*(?:[·•|;—–]|$)/i;
function bandClinician(text) {
  const found = BAND_CLINICIAN.exec(text);
  // "Ordering physician: …" asked for the care and gave none of it.
  const name = found && !AFTER_ASKED_BY.test(text.slice(0, found.index + found[0].indexOf(found[1]))) ? found[1] : '';
  return /\p{L}{2}/u.test(name) && !/\d/.test(name) && name.split(' ').length <= 5 && !providers().readsAsOrganisation(name) ? name : '';
}

// The group's facts from a band row: its date starts a new visit when rows came before it
// (afterRows); a band of two lines keeps what its first line named. A band under rows that
// names none of them nor a revenue group ("Account activity") heads rows of no visit.
function readBand(group, text, afterRows) {
  const date = datesIn(text)[0];
  const doctor = givingDoctor(text) || bandClinician(text);
  const account = bandAccount(text);
  if (afterRows && (date || (!doctor && !account && !GROUP_REV.test(text)))) Object.assign(group, { date: '', doctor: '', account: '' });
  if (date) group.date = date;
  if (doctor) group.doctor = doctor;
  if (account) group.account = account;
  return date;
}
