// A patient's coverage button; a click opens that patient's Insurance Master.
function coverageTag(patientId) {
  const household = (patientId == null ? null : householdOf(patientId)) || {};
  const open = `<button type="button" data-patient-page="${esc(patientId)}|insurance" title="Open Insurance Master"`;
  const close = ' <span aria-hidden="true">›</span></button>';
  if (household.selfPay) return `${open} class="coverage-btn selfpay">Self-Pay · No Insurance${close}`;
  const plan = mainPlan(household.insurance);
  if (plan) return `${open} class="coverage-btn">Coverage: ${esc(plan.name)}${holderVia(plan)}${close}`;
  return `${open} class="coverage-btn none">No Coverage Recorded${close}`;
}
