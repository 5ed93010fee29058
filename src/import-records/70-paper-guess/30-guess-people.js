// Who a record's text says gave the care: a doctor, or a facility named where
// a doctor is expected.

const escapeRx = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
// Whole words (no letter, digit or underscore either side), any case.
function wordsRx(words, flags = 'iu') {
  return new RegExp(`(?<![\\p{L}\\p{N}_])(?:${words.map(escapeRx).join('|')})(?![\\p{L}\\p{N}_])`, flags);
}

// The label needs its colon or dash: "contact your provider if symptoms worsen"
// names nobody.
const DOCTOR_LABEL = new RegExp('\\b(?:electronically signed by|attending physician|rendering provider|ordering provider|treating provider'
  + '|signed by|seen by|provider|physician|attending|author|clinician)\\b\\s*[:-]\\s*(\\p{L}[\\p{L}.\',\\s-]{3,60})', 'iu');
const DOCTOR_CUTS = [/\s{2,}/, /[\r\n]/, /\b(?:date|dob|age|sex|visit)\b/i];
const CREDENTIALED = /\b([A-Z][A-Za-z'-]+)\s+(?:([A-Z]\.?)\s+)?([A-Z][A-Za-z'-]+),?\s+(MD|DO|NP|PA-C|APRN|FNP-C|FNP|DPM|DC)\b/;
const FACILITY_WORDS = wordsRx(['center', 'centre', 'hospital', 'medical', 'clinic', 'health', 'healthcare', 'associates', 'group',
  'institute', 'imaging', 'radiology', 'urgent care', 'university', 'umc']);
const LABORATORY_WORD = /(?<![\p{L}\p{N}_])laborator/iu;
const DOCTOR_LONGEST = 45;

function cutDoctorRun(run) {
  let cut = run;
  for (const at of DOCTOR_CUTS) {
    const found = at.exec(cut);
    if (found) cut = cut.slice(0, found.index);
  }
  return cut;
}

// { doctor, facility } from the text.
function guessPeople(text) {
  let doctor = '';
  const labelled = DOCTOR_LABEL.exec(text);
  const labelledRun = labelled ? cutDoctorRun(labelled[1]) : '';
  if (labelled) doctor = cleanPerson(labelledRun);
  if (!doctor) {
    const found = CREDENTIALED.exec(text);
    if (found) doctor = cleanPerson([found[1], found[2], found[3], found[4]].filter(Boolean).join(' '));
  }
  if (doctor.length > DOCTOR_LONGEST || !/\p{L}/u.test(doctor)) doctor = '';
  let facility = '';
  if (doctor && (FACILITY_WORDS.test(doctor) || LABORATORY_WORD.test(doctor))) {
    facility = (labelled ? labelledRun : doctor).trim();
    doctor = '';
  }
  return { doctor, facility };
}
