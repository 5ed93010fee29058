// A band over a visit's rows ("Visit March 4, 2025 · Seen by Dr. X · Account
// 40018827") names, after its date, the doctor and the account of the rows
// under it, each once. A new dated band under rows starts afresh: what an
// earlier band named is not this one's.

// An account named in a band after its label: "Account 40018827", "Acct #: HB-2231".
const BAND_ACCOUNT = /\b(?:account|acct)\.?\s*(?:#|no\.?|number)?\s*[:#]?\s*([A-Za-z0-9][A-Za-z0-9-]*)/i;
function bandAccount(text) {
  const found = BAND_ACCOUNT.exec(text);
  return found && ACCOUNT_NUMBER.test(found[1]) ? found[1] : '';
}

// The group's facts from a band row: its date starts a new visit when rows came before it
// (afterRows); a band of two lines keeps what its first line named. A band under rows that
// names none of them nor a revenue group ("Account activity") heads rows of no visit.
function readBand(group, text, afterRows) {
  const date = datesIn(text)[0];
  const doctor = groupDoctor(text);
  const account = bandAccount(text);
  if (afterRows && (date || (!doctor && !account && !GROUP_REV.test(text)))) Object.assign(group, { date: '', doctor: '', account: '' });
  if (date) group.date = date;
  if (doctor) group.doctor = doctor;
  if (account) group.account = account;
  return date;
}
