// What an edit carries to the records that point at the edited one.

// The lists whose items point at a practice by id and name it.
const PRACTICE_NAMED_LISTS = ['encounters', 'appointments', 'authorizations', 'records', 'communications'];

function wireAfterEdit(kind, before, record, doctorRenames) {
  if (kind === 'provider') carryPracticeEdit(before, record, doctorRenames);
  if (kind === 'auth' && asText(before.id) !== asText(record.id)) renameAuthorizationOnAppointments(before.id, record.id);
  if (kind === 'insurance') noLongerSelfPay();
}

// A renamed practice, a renamed doctor and a changed TIN reach every item of
// every patient that points at the practice; a doctor taken off the practice
// stays on past items. Items that name the practice's old name without an id
// are linked to it.
function carryPracticeEdit(before, practice, doctorRenames) {
  const id = Number(practice.id);
  const name = asText(practice.name);
  const renames = Array.isArray(doctorRenames) ? doctorRenames : [];
  eachHousehold((household) => {
    for (const key of PRACTICE_NAMED_LISTS) {
      for (const item of Array.isArray(household[key]) ? household[key] : []) {
        if (!item || typeof item !== 'object' || !hasPracticeId(item) || Number(item.providerId) !== id) continue;
        const rename = renames.find((entry) => entry && entry.from === item.doctor);
        if (rename) item.doctor = rename.to;
        item.provider = name;
        if (key === 'encounters') lineFollowsPractice(item, practice);
      }
    }
  });
  eachHousehold((household) => {
    for (const key of USAGE_LISTS) {
      if (key === 'encounters') continue;
      for (const item of Array.isArray(household[key]) ? household[key] : []) {
        if (!item || typeof item !== 'object') continue;
        const linked = hasPracticeId(item) && Number(item.providerId) === id;
        const named = !hasPracticeId(item) && asText(item.provider) === asText(before.name);
        if (linked || named) {
          item.providerId = practice.id;
          item.provider = name;
        }
      }
    }
  });
}

// A line takes its practice's TIN, its doctor's NPI as the practice knows it
// (else keeps its own), and its EOB and bill copies follow.
function lineFollowsPractice(line, practice) {
  line.tin = asText(practice.tin);
  const listed = listedDoctor(practice, line.doctor);
  const info = listed === undefined ? null : doctorInfoOf(practice, listed);
  line.npi = asText(info && info.npi) || asText(line.npi);
  for (const paper of [line.eob, line.bill]) {
    if (!paper || typeof paper !== 'object') continue;
    Object.assign(paper, { practice: asText(practice.name), doctor: asText(line.doctor), tin: line.tin, npi: line.npi });
  }
}
