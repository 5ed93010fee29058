// The Dashboard's coverage card: the main active plan's deductible, or what to
// do without a plan.

const SELF_PAY_RIGHTS = 'Uninsured and self-pay patients are generally entitled to a Good Faith Estimate before'
  + ' scheduled care, and may be able to use the Patient-Provider Dispute Resolution process if the final bill is at'
  + ' least $400 more than that estimate.';

function planCard() {
  const plan = primaryPlan();
  if (!plan && isSelfPay()) {
    return `<div class="card"><div class="split"><h3>Coverage</h3>${fixedChip('yellow', 'Self-Pay')}</div>`
      + `<p>${shownPatientName()} has no insurance on file and is set up as self-pay.</p><p class="muted">${SELF_PAY_RIGHTS}</p>`
      + `${actionButton('add-insurance', '+ Add Plan If Coverage Starts')}</div>`;
  }
  const head = '<div class="card"><h3>Primary Plan — Deductible</h3>';
  if (!plan) {
    return `${head}<p>No active insurance plan is on file for ${shownPatientName()}.</p>${actionButton('add-insurance', '+ Add Plan')}</div>`;
  }
  return `${head}<p>${esc(plan.name)} · ${esc(plan.role)}</p>${deductibleBlock(plan)}</div>`;
}

// A deductible nobody entered is not "no deductible": it stays unknown.
function deductibleBlock(plan) {
  const deductible = readAmount(plan.deductible);
  if (deductible === null) return `<p><b>Deductible not entered</b></p>${outOfPocketSoFar(plan)}`;
  if (deductible <= 0) return `<p><b>This plan has no deductible.</b></p>${outOfPocketSoFar(plan)}`;
  const met = readAmount(plan.dedMet) ?? 0;
  const filled = Math.max(0, Math.min(100, Math.round((met / deductible) * 100)));
  return `<div class="split"><span>${fmt(met)} met</span><span>${fmt(deductible)}</span></div>`
    + `<div class="progress"><span style="width: ${filled}%"></span></div>`
    + `<p>${fmt(Math.max(0, roundCents(deductible - met)))} remaining.</p>`;
}

// The maximum only when there is one: an unknown one is not shown as a limit.
function outOfPocketSoFar(plan) {
  const most = readAmount(plan.oopMax);
  const of = most !== null && most > 0 ? ` of ${fmt(most)}` : '';
  return `<p class="muted">Out-of-pocket so far this year: ${fmt(plan.oopMet)}${of}.</p>`;
}
