// A practice that records name but the practice list lacks is put back.

// Names people write where a practice goes that are not one.
const NOT_A_PRACTICE = ['insurance master', 'patient portal', 'health plan', 'self', 'unknown', 'not sure'];
const LISTS_WITH_PRACTICES = ['records', 'encounters', 'appointments', 'authorizations'];

// The repair of one patient's items; the practices it puts back are known to
// the next patient's.
function practiceRepair() {
  if (!Array.isArray(D.providers)) D.providers = [];
  const practiceIds = new Set();
  const byKey = new Map();
  const keyOf = memoize(normName);
  // The same doctor at the same practice is looked for once: the list only grows here.
  const doctorsAdded = new Set();
  for (const practice of D.providers) {
    if (!practice) continue;
    practiceIds.add(Number(practice.id));
    const key = normName(practice.name);
    if (!byKey.has(key)) byKey.set(key, practice);
  }
  return (household) => {
    for (const listName of LISTS_WITH_PRACTICES) {
      for (const item of household[listName]) {
        if (!item || typeof item !== 'object') continue;
        if (hasPracticeId(item) && practiceIds.has(Number(item.providerId))) continue;
        const name = asText(item.provider).trim();
        if (!name || NOT_A_PRACTICE.includes(name.toLowerCase())) continue;
        const key = keyOf(name);
        let practice = byKey.get(key);
        if (!practice) {
          practice = addRepairedPractice(name);
          practiceIds.add(practice.id);
          byKey.set(key, practice);
        }
        item.providerId = practice.id;
        const added = `${practice.id}\u0000${asText(item.doctor)}`;
        if (item.doctor && !doctorsAdded.has(added)) {
          doctorsAdded.add(added);
          addDoctor(practice.id, item.doctor);
        }
      }
    }
  };
}

// Records name the same few practices over and over.
function memoize(fn) {
  const known = new Map();
  return (text) => {
    if (!known.has(text)) known.set(text, fn(text));
    return known.get(text);
  };
}

function addRepairedPractice(name) {
  return newPractice({
    name, type: 'Other', npi: '', phone: '', fax: '', website: '',
    billingContact: '', recordsContact: '', portal: '', address: '', status: 'Active',
    balance: 0, doctors: [],
  });
}
