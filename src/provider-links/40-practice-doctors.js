// A practice's doctors, and a practice printed with its doctor beside it.

function doctorsOf(practice) {
  return practice && Array.isArray(practice.doctors) ? practice.doctors : [];
}

function doctorNpi(practice, doctor) {
  const info = practice && practice.doctorInfo && typeof practice.doctorInfo === 'object' ? practice.doctorInfo : {};
  const entry = Object.hasOwn(info, text(doctor)) ? info[text(doctor)] : null;
  return digits(entry && entry.npi);
}

// No TIN given, none on the practice, or the same one.
function tinAgrees(practice, tin) {
  const own = digits(practice.tin);
  return !tin || !own || own === tin;
}

// A practice printed with its doctor beside it: "Riverside Family Medicine   Dr. Alan Greene",
// "Riverside Family Medicine - Alan Greene, MD", "Dr. Alan Greene, Riverside Family Medicine".
// { practice, doctor }: the doctor's name taken apart, or the whole text as the practice.
const SEPARATOR = '[\\s,;:\u2013\u2014-]+';
const DOCTOR_TITLED = '(?:Dr\\.?|Doctor)\\s+\\p{Lu}[\\p{L}\'.-]*(?:\\s+\\p{Lu}[\\p{L}\'.-]*){0,3}(?:,?\\s+(?:MD|DO|NP|PA|PA-C|DPM|DDS|DMD|DC|PT|DPT|OD)\\.?)?';
const DOCTOR_CREDENTIALED = '\\p{Lu}[\\p{L}\'.-]+(?:\\s+\\p{Lu}[\\p{L}\'.-]*){1,3},?\\s+(?:MD|DO|NP|PA|PA-C|DPM|DDS|DMD|DC|PT|DPT|OD)\\.?';
const DOCTOR_AFTER = new RegExp(`^(.*?\\S)${SEPARATOR}(${DOCTOR_TITLED}|${DOCTOR_CREDENTIALED})$`, 'u');
// "Ines Valdivia, PA-C, Lakeshore Spine & Orthopedics": a credential ends the name before the practice.
const DOCTOR_BEFORE = new RegExp(`^(${DOCTOR_TITLED}|${DOCTOR_CREDENTIALED}(?![\\p{L}-]))${SEPARATOR}(.*\\S)$`, 'u');

function splitPractice(value) {
  const whole = text(value).replace(/\s+/g, ' ').trim();
  const after = DOCTOR_AFTER.exec(whole);
  if (after && readsAsOrganisation(after[1])) return { practice: after[1].replace(/[,;:\s\u2013\u2014-]+$/, ''), doctor: after[2] };
  const before = DOCTOR_BEFORE.exec(whole);
  if (before && readsAsOrganisation(before[2])) return { practice: before[2], doctor: before[1] };
  return { practice: whole, doctor: '' };
}
