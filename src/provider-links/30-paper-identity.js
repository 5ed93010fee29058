// Who gave the care, as a paper's labelled fields print it.

// The labels of the fields a paper prints; a value stops before the next one.
const FIELD_LABELS = [
  '(?:rendering|individual|treating|servicing|billing)\\s+provider(?:\\s+(?:name|id|npi|number))?',
  'provider\\s+(?:id|npi|number|name)',
  'tax\\s*(?:id|identification)(?:\\s+number)?',
  'tin(?:\\s+number)?',
  'npi(?:\\s+number)?',
  'paid\\s+to(?:\\s+name)?',
  'pay[ -]?to(?:\\s+name)?',
  'doctor(?:\\s+name)?',
  '(?:practice|facility|hospital)(?:\\s+name|(?=\\s*[:#]))',
  `provider(?!\\s+of${wordEnd})`,
  'claim(?:\\s+(?:number|no\\.|no|id|summary))?',
  '(?:member|subscriber)(?:\\s+(?:name|id|number))?',
  'patient(?:\\s+name)?',
  'dates?(?:\\s+of\\s+service)?',
  'service\\s+dates?',
  'dob',
  'account(?:\\s+(?:id|number))?',
  'phone',
  'address',
  'statement\\s+date',
  'processed\\s+date',
  'procedure',
  'cpt',
  'billed',
  'allowed',
  'deductible',
  'non-?covered',
  'plan\\s+paid',
];
const NEXT_LABEL = new RegExp(whole(FIELD_LABELS.join('|')), 'i');

// A label pattern with the colon or # that may follow it.
const labelled = (pattern) => new RegExp(`${whole(pattern)}\\s*[:#]?`, 'i');

const PAID_TO = labelled('(?:paid\\s+to|pay[ -]?to)(?:\\s+name)?');
const PRACTICE = labelled('(?:practice|facility|hospital|billing\\s+provider)(?:\\s+name)?');
const NOT_ID = `(?!\\s*(?:id|npi|number)${wordEnd})`;
const CARE_PROVIDER = labelled(`(?:rendering|individual|treating|servicing)\\s+provider${NOT_ID}(?:\\s+name)?`);
const DOCTOR = labelled('doctor(?:\\s+name)?');
// The doctor who asked for the care is not the one who gives it.
const PLAIN_PROVIDER = labelled(`(?<!(?:requesting|referring|ordering)\\s+)provider(?!\\s*(?:id|npi|number|of)${wordEnd})`
  + '(?:\\s+name)?');
const NPI = labelled('(?:(?:rendering|individual)\\s+)?(?:provider\\s+id|provider\\s+npi|provider\\s+number|npi)(?:\\s+number)?');
const TIN = labelled('tax\\s*(?:id|identification)(?:\\s+number)?|tin(?:\\s+number)?');
const TEN_DIGITS = new RegExp(`${wordStart}\\d{10}${wordEnd}`);
const TIN_DIGITS = new RegExp(`${wordStart}\\d{2}-?\\d{7}${wordEnd}`);

// What follows a label, up to a wide gap, a "|" or the next label.
function valueAfter(rest) {
  let value = rest.replace(/^\s+/, '');
  const gap = value.search(/\s{3,}|\s*\|/);
  if (gap >= 0) value = value.slice(0, gap);
  const next = value.search(NEXT_LABEL);
  if (next >= 0) value = value.slice(0, next);
  return value.replace(/[|:;]+$/, '').trim();
}

// The first line whose label has a value; a label alone on its line takes
// the next line, unless that line is a label of its own.
function readField(lines, label) {
  for (let i = 0; i < lines.length; i += 1) {
    const found = label.exec(lines[i]);
    if (!found) continue;
    const rest = lines[i].slice(found.index + found[0].length);
    const value = valueAfter(rest);
    if (value) return value;
    if (rest.trim() === '' && i + 1 < lines.length && !NEXT_LABEL.test(lines[i + 1])) return valueAfter(lines[i + 1]);
  }
  return '';
}

// The doctor is the first of the care provider, the doctor and the provider
// that names a person; a practice printed where a doctor belongs ("Provider:
// Riverside Physical Therapy") is the practice when the paper names none.
function readIdentity(value) {
  const lines = text(value).split('\n').map((line) => line.replace(/\r$/, '').trim()).filter(Boolean);
  let practice = safeName(readField(lines, PAID_TO) || readField(lines, PRACTICE));
  let doctor = '';
  for (const label of [CARE_PROVIDER, DOCTOR, PLAIN_PROVIDER]) {
    const name = safeName(readField(lines, label));
    if (!name || name === practice) continue;
    if (readsAsOrganisation(name)) practice = practice || name;
    else doctor = doctor || name;
  }
  const npi = (TEN_DIGITS.exec(readField(lines, NPI)) || [''])[0];
  const tin = digits((TIN_DIGITS.exec(readField(lines, TIN)) || [''])[0]);
  return { practice, doctor, npi, tin };
}
