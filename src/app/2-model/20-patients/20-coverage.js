// Which plan covers a patient.

// The name a plan is saved under when no name was typed.
const PLAN_TBD = 'Insurance Plan (Name Not Entered)';

// Plans for teeth or eyes only, by their names.
const NOT_MEDICAL_PLAN = /\b(?:dental|dentistry|vision|eye\s*care|optical)\b/i;

const isMedicalPlan = (plan) => !NOT_MEDICAL_PLAN.test(asText(plan && plan.name));

// The main plan of a plan list: the first active Primary plan, else the first
// active plan, a medical plan before a dental or vision one (both may be
// Primary, each for its own care), else null.
function mainPlan(plans) {
  const active = (Array.isArray(plans) ? plans : []).filter((plan) => plan && plan.status === 'Active');
  const medical = active.filter(isMedicalPlan);
  const from = medical.length ? medical : active;
  return from.find((plan) => plan.role === 'Primary') || from[0] || null;
}

// The current patient's main active plan, or null.
function primaryPlan() {
  return mainPlan(D.insurance);
}

// The current patient's main active medical plan, or null.
function medicalPlan() {
  return mainPlan((Array.isArray(D.insurance) ? D.insurance : []).filter(isMedicalPlan));
}

function isSelfPay() {
  return Boolean((householdOf() || {}).selfPay);
}

// The coverage of one of the current patient's ledger lines, as plain text.
function encCoverage(line) {
  const selfPay = 'Self-pay (no insurance)';
  if (line && line.selfPay) return selfPay;
  const planId = line && line.planId;
  if (planId != null && planId !== '') {
    const billed = (D.insurance || []).find((plan) => plan && Number(plan.id) === Number(planId) && plan.name);
    if (billed) return billed.name;
  }
  const main = primaryPlan();
  if (main && main.name) return main.name;
  if (isSelfPay()) return selfPay;
  return 'No active plan on file';
}
