// Which practice on file a name printed by a health plan or on a paper means.

const INITIALS_SKIPPED = new Set(['of', 'the', 'and']);

// "valley orthopedic surgery" gives "vos".
function nameInitials(key) {
  return key.split(' ').filter((word) => word && !INITIALS_SKIPPED.has(word)).map((word) => word[0]).join('');
}

function practiceList() {
  return objectsIn(D.providers);
}

// A person is found only among the practices' doctors, never by a practice's
// own name. An organisation by its name or a name the plan uses for it, else
// by its significant words or its initials. { providerId, doctor } or null.
function planMatchPractice(name, isPerson) {
  if (isPerson) {
    const key = dKey(name);
    if (!key) return null;
    for (const practice of practiceList()) {
      const doctors = Array.isArray(practice.doctors) ? practice.doctors : [];
      const doctor = doctors.find((listed) => dKey(listed) === key);
      if (doctor !== undefined) return { providerId: practice.id, doctor };
    }
    return null;
  }
  const key = normName(name);
  const aliases = (practice) => (Array.isArray(practice.planNames) ? practice.planNames : []);
  const same = key ? practiceList().find((p) => normName(p.name) === key || aliases(p).some((alias) => normName(alias) === key)) : null;
  if (same) return { providerId: same.id, doctor: '' };
  const words = sigWords(name);
  if (words.length === 0) return null;
  const nameKeyWords = key.split(' ');
  const initials = nameInitials(key);
  const close = practiceList().find((practice) => {
    const own = sigWords(practice.name);
    if (words.length >= 2 && own.length >= 2) {
      const [shorter, longer] = words.length <= own.length ? [words, own] : [own, words];
      if (shorter.every((word) => longer.includes(word))) return true;
    }
    const practiceKey = normName(practice.name);
    const practiceInitials = nameInitials(practiceKey);
    if (practiceInitials.length >= 3 && nameKeyWords.includes(practiceInitials)) return true;
    return initials.length >= 3 && practiceKey.split(' ').includes(initials);
  });
  return close ? { providerId: close.id, doctor: '' } : null;
}

// The practice for a name printed on a paper: as an organisation, else, for a
// name written "Last, First", as one of the practices' doctors.
function matchPractice(name) {
  const text = OVL_PROVIDERS.splitPractice(asText(name)).practice;
  if (!text) return null;
  const byName = planMatchPractice(text, false);
  if (byName) return practiceById(byName.providerId);
  const person = OVL_PLANPASTE.personName(text);
  const byDoctor = person ? planMatchPractice(person, true) : null;
  return byDoctor ? practiceById(byDoctor.providerId) : null;
}
