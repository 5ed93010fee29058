// The practice of a paper being filed in a batch: found, or added with the
// batch's mark, with what the paper teaches it (a TIN, a doctor, the doctor's
// NPI) written down so that the batch's Undo can take it back.

// No TIN given, none on the practice, or the same one.
function tinAllows(practice, tin) {
  const own = OVL_PROVIDERS.digits(practice.tin);
  return !tin || !own || own === tin;
}

// The identity's names made safe to keep; a doctor's name printed beside the
// practice's ("Riverside Family Medicine   Dr. Alan Greene") is taken apart,
// so that the practice on file is found and never added a second time.
function safeIdentity(identity) {
  const given = { ...(identity || {}) };
  const named = OVL_PROVIDERS.splitPractice(given.practice);
  given.practice = OVL_PROVIDERS.safeName(named.practice);
  given.doctor = OVL_PROVIDERS.safeName(given.doctor) || OVL_PROVIDERS.safeName(named.doctor);
  return given;
}

// The practice on file that a paper's identity would be filed under, or null
// when filing it would add a new one. Adds nothing.
function findIdentity(identity) {
  const given = safeIdentity(identity);
  const found = OVL_PROVIDERS.match(D.providers, given);
  if (found || !given.practice) return found || null;
  const key = normName(given.practice);
  const tin = OVL_PROVIDERS.digits(given.tin);
  return practiceList().find((p) => normName(p.name) === key && tinAllows(p, tin)) || null;
}

// The practice, or null when the paper names no usable practice and none matches.
function ensureIdentity(identity, batch) {
  const given = safeIdentity(identity);
  let practice = findIdentity(given);
  if (!practice && given.practice) {
    // A name on file with another TIN is another practice.
    practice = newPractice({
      name: given.practice, type: 'Other', doctors: [], doctorInfo: {}, npi: '', tin: '',
      status: 'Active', importId: batch.importId,
    });
    batch.providers = (Number(batch.providers) || 0) + 1;
  }
  if (!practice) return null;
  const entry = batchEntry(batch);
  if (!blank(given.tin) && blank(practice.tin)) {
    if (!Array.isArray(entry.providerFills)) entry.providerFills = [];
    entry.providerFills.push({ providerId: practice.id, field: 'tin', value: given.tin });
    practice.tin = given.tin;
  }
  if (given.doctor) learnBatchDoctor(practice, given, batch, entry);
  return practice;
}

function learnBatchDoctor(practice, given, batch, entry) {
  const name = OVL_PROVIDERS.doctorName(practice, given.doctor, given.npi);
  const listedBefore = listedDoctor(practice, name);
  addDoctor(practice.id, name);
  const listed = listedDoctor(practice, name);
  // Only a doctor this batch really added is its to take back.
  if (listedBefore === undefined && listed !== undefined) {
    if (!Array.isArray(batch.doctorsAdded)) batch.doctorsAdded = [];
    batch.doctorsAdded.push({ providerId: practice.id, name: listed });
  }
  const stored = listed === undefined ? name : listed;
  const prev = structuredClone(doctorInfoOf(practice, stored) || {});
  const info = ensureDoctorInfo(practice, stored);
  if (!blank(given.npi) && blank(info.npi)) {
    info.npi = given.npi;
    entry.changes.push({ doctorMetaOn: practice.id, name: stored, prev, next: structuredClone(info) });
  }
}
