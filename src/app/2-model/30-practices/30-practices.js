// Adding practices, and what still uses one.

/**
 * What the practice form says: its boxes and its doctor editor as read.
 * @param {FormValues} values
 * @param {{doctors: string[], doctorInfo: object}} doctors
 * @returns {Practice} without the id and uid a new practice gets
 */
function practiceFromForm(values, doctors) {
  return {
    doctors: doctors.doctors,
    doctorInfo: doctors.doctorInfo,
    tin: asText(values.tin).trim(),
    ...textsOf(values, ['name', 'type', 'npi', 'phone', 'fax', 'website', 'billingContact', 'recordsContact', 'portal']),
    status: values.status || 'Active',
    balance: 0,
  };
}

// Every way of adding a practice: after the last, with the next id and "k"
// and that id as its address (older records may hold other uids, which stay).
// Returns the practice.
/** @param {Practice} fields @returns {Practice} */
function newPractice(fields) {
  if (!Array.isArray(D.providers)) D.providers = [];
  const id = nextId(D.providers);
  const practice = { uid: `k${id}`, ...fields, id };
  D.providers.push(practice);
  return practice;
}

// A practice the practice form adds, committed; the model's own changes make
// theirs with newPractice and commit once they are done.
/** @param {Practice} fields @returns {Practice} */
function addPractice(fields) {
  const practice = newPractice(fields);
  commitRecord(practice);
  return practice;
}

const USAGE_LISTS = ['encounters', 'appointments', 'authorizations', 'records'];

// Over every patient: the lines that point at the practice, and the
// appointments, authorizations and records that point at it or, having no
// practice id, name it.
function practiceUsage(practice) {
  const usage = { encounters: 0, appointments: 0, authorizations: 0, records: 0 };
  if (!practice) return usage;
  const id = Number(practice.id);
  eachHousehold((household) => {
    for (const key of USAGE_LISTS) {
      for (const item of Array.isArray(household[key]) ? household[key] : []) {
        if (!item || typeof item !== 'object') continue;
        // An id of 0 names no practice, as no id does.
        const linked = hasPracticeId(item) && Number(item.providerId) === id;
        const named = key !== 'encounters' && !hasPracticeId(item) && asText(item.provider) === asText(practice.name);
        if (linked || named) usage[key] += 1;
      }
    }
  });
  return usage;
}

// In use while anything at all points at it (practiceLinks): a practice
// removed while something still names its id would hand that link to the
// next practice added, which takes the same id.
function practiceInUse(practice) {
  return Object.values(practiceLinks(practice)).some((count) => count > 0);
}

// A practice that an import or a batch added goes again once nothing uses it;
// one the user added stays.
function dropImportedPracticeIfUnused(id) {
  const practice = practiceById(id);
  if (!practice || !practice.importId || practiceInUse(practice)) return;
  D.providers.splice(D.providers.indexOf(practice), 1);
}
