// A practice's doctors, each listed once.

const DOCTOR_KEY_DROPPED = new Set(['dr', 'md', 'do', 'rn', 'np', 'pa']);

// Ignores a middle initial and a credential, so they don't make a second doctor.
function doctorKey(name) {
  const text = asText(name);
  const comma = text.indexOf(',');
  // After the replace only a-z and spaces are left, so splitting at a space is enough.
  const words = (comma < 0 ? text : text.slice(0, comma)).toLowerCase().replace(/[^a-z ]/g, ' ').split(' ');
  let key = '';
  for (const word of words) {
    if (word.length >= 2 && !DOCTOR_KEY_DROPPED.has(word)) key = key ? `${key} ${word}` : word;
  }
  return key;
}

// Adds a doctor to the practice with that id unless the practice lists them already.
function addDoctor(practiceId, name) {
  const trimmed = asText(name).trim();
  if (!trimmed) return;
  const wanted = Number(practiceId);
  const practice = (Array.isArray(D.providers) ? D.providers : []).find((p) => p && p.id === wanted);
  if (!practice) return;
  if (practice.doctors == null) practice.doctors = [];
  if (!Array.isArray(practice.doctors)) return;
  const lower = trimmed.toLowerCase();
  const key = doctorKey(trimmed);
  const known = practice.doctors.some((doctor) => asText(doctor).toLowerCase() === lower || doctorKey(doctor) === key);
  if (!known) practice.doctors.push(trimmed);
}
