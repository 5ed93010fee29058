// The policyholder of an insurance plan: who holds it, when not the patient.

function holdsOwnPlan(plan) {
  return !plan || !plan.holderRel || plan.holderRel === 'Self';
}

// The policyholder fields of a plan from a form's values (by field name) and
// the name of the patient the plan belongs to. Names are kept as typed.
function buildHolder(values, patientName) {
  const form = values || {};
  const holderRel = form.holderRel || 'Self';
  const link = form.holderLink;
  const linkedId = link == null || link === '' ? null : Number(link);
  const holderProfileId = Number.isFinite(linkedId) ? linkedId : null;
  const linked = holderProfileId == null ? null : (D.profiles || []).find((p) => p && Number(p.id) === holderProfileId);
  let holderName = '';
  if (form.holderName) holderName = form.holderName;
  else if (linked && linked.name) holderName = linked.name;
  else if (holderRel === 'Self') holderName = patientName || '';
  return {
    holderRel,
    holderProfileId,
    holderName,
    holderDob: form.holderDob || '',
    holderEmployer: form.holderEmployer || '',
  };
}
