// A practice's doctors, each listed once.

const DOCTOR_KEY_DROPPED = new Set(['dr', 'md', 'do', 'rn', 'np', 'pa']);

// Ignores a middle initial and a credential, so they don't make a second doctor.
function doctorKey(name) {
  return doctorWords(name, DOCTOR_KEY_DROPPED).join(' ');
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
  if (listedDoctor(practice, trimmed) === undefined) practice.doctors.push(trimmed);
}

// The practice's own name for a doctor: the listed doctor equal to the name
// ignoring case or with the same doctor key; undefined when none is.
function listedDoctor(practice, name) {
  const doctors = practice && Array.isArray(practice.doctors) ? practice.doctors : [];
  const lower = asText(name).trim().toLowerCase();
  const key = doctorKey(name);
  return doctors.find((doctor) => asText(doctor).toLowerCase() === lower || doctorKey(doctor) === key);
}

// A doctor's details at a practice ({credentials, npi, specialty}), or null.
function doctorInfoOf(practice, name) {
  const info = practice && practice.doctorInfo;
  if (!info || typeof info !== 'object' || !Object.hasOwn(info, name)) return null;
  const entry = info[name];
  return entry && typeof entry === 'object' ? entry : null;
}

// The NPI on file for a doctor at a practice (the name as written or as the
// practice lists it), or empty text.
function doctorNpiOnFile(practice, name) {
  if (!practice || blank(name)) return '';
  const listed = listedDoctor(practice, name);
  const info = listed === undefined ? null : doctorInfoOf(practice, listed);
  return asText(info && info.npi).trim();
}

// The details of a listed doctor, made (empty) when missing.
function ensureDoctorInfo(practice, name) {
  if (!practice.doctorInfo || typeof practice.doctorInfo !== 'object' || Array.isArray(practice.doctorInfo)) {
    practice.doctorInfo = {};
  }
  const existing = doctorInfoOf(practice, name);
  if (existing) return existing;
  const entry = {};
  // Defined, not assigned: a name such as "__proto__" must stay a key of its own.
  Object.defineProperty(practice.doctorInfo, name, { value: entry, enumerable: true, writable: true, configurable: true });
  return entry;
}

// Practices whose names look like a doctor's ("Jane Smith, MD"), in list order:
// records kept before practices owned their doctors listed doctors as practices.
function repairCandidates() {
  return (Array.isArray(D.providers) ? D.providers : []).filter((p) => p && OVL_PROVIDERS.isDoctor(p.name));
}
