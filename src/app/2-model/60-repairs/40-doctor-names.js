// Doctor names typed with the credential in the middle ("Jane Q MD Smith").

const CREDENTIAL_IN_MIDDLE = /\b(MD|DO|RN|NP|PA|APRN)\b(?=[\s\S]*\S)/;

function hasCredentialInMiddle(name) {
  return typeof name === 'string' && !name.includes(',') && CREDENTIAL_IN_MIDDLE.test(name);
}

// The name cleaner of the import script; without it the names stay.
function doctorNameCleaner() {
  const clean = typeof OVL_CCDA === 'object' && OVL_CCDA ? OVL_CCDA.cleanPerson : null;
  return typeof clean === 'function' ? clean : null;
}

// Every practice's doctors tidied, and each listed once whatever its case.
function tidyPracticeDoctors(clean) {
  for (const practice of Array.isArray(D.providers) ? D.providers : []) {
    if (!practice || !Array.isArray(practice.doctors)) continue;
    const doctors = [];
    const seen = new Set();
    for (const name of practice.doctors) {
      const tidy = hasCredentialInMiddle(name) ? clean(name) : name;
      const key = asText(tidy).toLowerCase();
      if (seen.has(key)) continue;
      seen.add(key);
      doctors.push(tidy);
    }
    practice.doctors = doctors;
  }
}

function tidyLineDoctor(line, clean) {
  if (line.doctor && hasCredentialInMiddle(line.doctor)) line.doctor = clean(line.doctor);
}
