// Insurance plans from the plan boxes of the patient and plan forms.

// A plan from the boxes { name, role, member, group, start, end, deductible,
// dedMet, oopMax, oopMet } and the form's policyholder values. A blank
// Deductible or Out-Of-Pocket Maximum is not known yet (null), never "none"
// (0); the amounts met start at 0.
/** @param {FormValues} boxes @param {FormValues} values @returns {InsurancePlan} */
function newPlan(boxes, values, patientName) {
  return planWithIds(planFields(boxes, values, patientName));
}

/** @returns {InsurancePlan} a plan's own fields, without the id and uid a new plan gets */
function planFields(boxes, values, patientName) {
  const end = asText(boxes.end);
  return {
    name: asText(boxes.name).trim() || PLAN_TBD,
    role: boxes.role || 'Primary',
    member: boxes.member || '',
    group: boxes.group || '',
    start: boxes.start || '',
    end,
    deductible: typedAmount(boxes.deductible),
    dedMet: typedAmount(boxes.dedMet) ?? 0,
    oopMax: typedAmount(boxes.oopMax),
    oopMet: typedAmount(boxes.oopMet) ?? 0,
    status: end !== '' && end < today() ? 'Expired' : 'Active',
    ...buildHolder(values, patientName),
  };
}

// The plan form: the plan goes first in the current patient's plans, and a
// patient with a plan is no longer self-pay.
/** @returns {InsurancePlan} */
function planWithIds(fields) {
  return { id: unusedTimeId('insurance'), uid: newUid(), ...fields };
}

/**
 * @param {FormValues} values
 * @returns {InsurancePlan} what the plan form's values say, for the current patient
 */
function planFromForm(values) {
  return planFields(values, values, asText((activeProfile() || {}).name));
}

/** @param {InsurancePlan} change */
function addPlan(change) {
  noLongerSelfPay();
  const plan = planWithIds(change);
  householdOf().insurance.unshift(plan);
  commitRecord(plan, currentHousehold());
  return plan;
}

// The current patient has a plan, added or edited: no longer self-pay.
function noLongerSelfPay() {
  householdOf().selfPay = false;
}

// The same member ID, written with or without spaces and in either case.
const memberKey = (id) => asText(id).replace(/\s+/g, '').toUpperCase();

// Whether two plans (name and member id) are one: the same name key, or the
// same member id with names of the same first word (a Medicaid plan and its
// managed-care plan may share one member id).
function samePlan(a, b) {
  const nameA = normName(a && a.name);
  const nameB = normName(b && b.name);
  if (nameA === nameB) return true;
  const member = (plan) => asText(plan && plan.member).trim().replace(/^0+/, '');
  const memberA = member(a);
  return memberA !== '' && memberA === member(b) && nameA.split(' ')[0] === nameB.split(' ')[0];
}
