// Insurance Master: the current patient's plans, current and past.

// A figure a plan form left blank is unknown, never $0.00 or "no limit".
function planAmount(value, notAbove) {
  const amount = readAmount(value);
  if (amount === null) return 'Not entered';
  if (notAbove !== undefined && !(amount > 0)) return notAbove;
  return fmt(amount);
}

// A labelled value of a plan card.
function planFact(label, value) {
  return `<div class="split plan-fact"><small class="muted">${label}</small><span>${value}</span></div>`;
}

function holderDetails(plan) {
  const parts = [];
  if (!blank(plan.holderEmployer)) parts.push(`Employer: ${esc(plan.holderEmployer)}`);
  if (!blank(plan.holderDob)) parts.push(`DOB ${esc(fmtDate(plan.holderDob))}`);
  return parts.length > 0 ? `<br><small class="muted">${parts.join(' · ')}</small>` : '';
}

function planCardOf(plan) {
  return `<div class="card"><div class="split"><div><h3>${asWritten(plan.name)}</h3><p>${esc(plan.role)} · ${esc(plan.status)}</p>`
    + `${planIncompleteTag(plan)}</div>${status(plan.status)}</div>`
    + planFact('Member ID', esc(plan.member)) + planFact('Group', esc(plan.group))
    + planFact('Effective', esc(fmtDate(plan.start))) + planFact('Through', blank(plan.end) ? 'Current' : esc(fmtDate(plan.end)))
    + `<p><small class="muted">Insured / Policyholder</small><br>${holderLabel(plan)}${holderDetails(plan)}</p>`
    + '<hr>'
    + planFact('Deductible', planAmount(plan.deductible))
    + planFact('Deductible Met', fmt(plan.dedMet))
    + planFact('OOP Max', planAmount(plan.oopMax, 'No annual limit'))
    + planFact('OOP Met', fmt(plan.oopMet))
    + `<div class="split" style="margin-top: 12px">${actionButton('plan-docs', 'Coverage Documents', '', 'btn small ghost')}`
    + `${rowActions('insurance', plan.uid)}</div></div>`;
}

renderers.insurance = () => {
  const plans = objectsIn(D.insurance);
  const selfPay = isSelfPay() && !primaryPlan()
    ? `<div class="callout warn"><strong>Self-Pay Patient</strong>${shownPatientName()} is set up with no insurance.`
      + ' If coverage starts, add the plan here.</div>'
    : '';
  const body = plans.length > 0 ? `<div class="grid two even">${plans.map(planCardOf).join('')}</div>`
    : emptyCard(`No insurance plans on file for ${shownPatientName()}.`);
  return selfPay + pageHead(`Insurance Plans — ${shownPatientName()}`, '', actionButton('add-insurance', '+ Add Plan')) + body;
};
