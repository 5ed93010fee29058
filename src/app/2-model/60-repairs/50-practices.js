// A practice that records name but the practice list lacks is put back.

// Names people write where a practice goes that are not one.
const NOT_A_PRACTICE = ['insurance master', 'patient portal', 'health plan', 'self', 'unknown', 'not sure'];

// Links one item (a record, line, appointment or authorization) to the
// practice it names; the practices it puts back are found by the items after.
function practiceLinker() {
  if (!Array.isArray(D.providers)) D.providers = [];
  const practiceIds = new Set();
  const byKey = new Map();
  for (const practice of D.providers) {
    if (!practice) continue;
    practiceIds.add(Number(practice.id));
    const key = normName(practice.name);
    if (!byKey.has(key)) byKey.set(key, practice);
  }
  // Items name the same few practices and doctors over and over: each name is
  // read once, and each doctor looked for once at each practice (its list
  // only grows here).
  const byName = new Map();
  const doctorsAdded = new Map();
  const practiceNamed = (text) => {
    const name = asText(text).trim();
    if (!name || NOT_A_PRACTICE.includes(name.toLowerCase())) return null;
    const key = normName(name);
    let practice = byKey.get(key);
    if (!practice) {
      practice = addRepairedPractice(name);
      practiceIds.add(practice.id);
      byKey.set(key, practice);
    }
    return practice;
  };
  return (item) => {
    if (hasPracticeId(item) && practiceIds.has(Number(item.providerId))) return;
    let practice = byName.get(item.provider);
    if (practice === undefined) {
      practice = practiceNamed(item.provider);
      if (typeof item.provider === 'string') byName.set(item.provider, practice);
    }
    if (!practice) return;
    item.providerId = practice.id;
    if (!item.doctor) return;
    const doctor = asText(item.doctor);
    let added = doctorsAdded.get(practice);
    if (!added) doctorsAdded.set(practice, (added = new Set()));
    if (added.has(doctor)) return;
    added.add(doctor);
    addDoctor(practice.id, item.doctor);
  };
}

function addRepairedPractice(name) {
  return newPractice({
    name, type: 'Other', npi: '', phone: '', fax: '', website: '',
    billingContact: '', recordsContact: '', portal: '', address: '', status: 'Active',
    balance: 0, doctors: [],
  });
}
