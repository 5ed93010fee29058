// Which plan covers a patient.

// The name a plan is saved under when no name was typed.
const PLAN_TBD = 'Insurance Plan (Name Not Entered)';

// The main plan of a plan list: the first active Primary plan, else the first
// active plan, else null.
function mainPlan(plans) {
  const active = (plans || []).filter((plan) => plan && plan.status === 'Active');
  return active.find((plan) => plan.role === 'Primary') || active[0] || null;
}

// The current patient's main active plan, or null.
function primaryPlan() {
  return mainPlan(D.insurance);
}

// Plans for teeth or eyes only, by their names.
const NOT_MEDICAL_PLAN = /\b(?:dental|dentistry|vision|eye\s*care|optical)\b/i;

// The current patient's main active medical plan, or null.
function medicalPlan() {
  return mainPlan((Array.isArray(D.insurance) ? D.insurance : []).filter((plan) => plan && !NOT_MEDICAL_PLAN.test(asText(plan.name))));
}

function isSelfPay() {
  return Boolean((hhOf() || {}).selfPay);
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
