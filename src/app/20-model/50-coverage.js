// Which plan covers a patient, and how that coverage is shown.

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

function isSelfPay() {
  return Boolean((hhOf() || {}).selfPay);
}

// A patient's coverage button; a click opens that patient's Insurance Master.
function coverageTag(patientId) {
  const household = (patientId == null ? null : hhOf(patientId)) || {};
  const open = `<button type="button" data-patient-page="${esc(patientId)}|insurance" title="Open Insurance Master"`;
  const close = ' <span aria-hidden="true">›</span></button>';
  if (household.selfPay) return `${open} class="coverage-btn selfpay">Self-Pay · No Insurance${close}`;
  const plan = mainPlan(household.insurance);
  if (plan) return `${open} class="coverage-btn">Coverage: ${esc(plan.name)}${holderVia(plan)}${close}`;
  return `${open} class="coverage-btn none">No Coverage Recorded${close}`;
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
