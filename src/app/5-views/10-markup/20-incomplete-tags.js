// What a patient or a plan still lacks never stops a save: it shows as an
// orange Incomplete tag that leads to where it can be filled in.

// A field counts as missing when absent or only white space.
function gapMissing(value) {
  return asText(value).trim() === '';
}

function planUnnamed(plan) {
  const name = asText(plan && plan.name).trim();
  return name === '' || name === PLAN_TBD;
}

// A plan's gap texts, in display order.
function planGaps(plan) {
  const gaps = [];
  if (planUnnamed(plan)) gaps.push('plan name');
  if (gapMissing(plan && plan.member)) gaps.push('member ID');
  if (gapMissing(plan && plan.start)) gaps.push('effective date');
  return gaps;
}

// A patient's gap texts: date of birth, coverage, then each active plan's gaps.
// Plans that are not active never add gaps.
function profileGaps(patientId) {
  const gaps = [];
  const profile = (D.profiles || []).find((p) => p && Number(p.id) === Number(patientId));
  if (profile && gapMissing(profile.dob)) gaps.push('date of birth');
  const household = (patientId == null ? null : householdOf(patientId)) || {};
  const active = (household.insurance || []).filter((plan) => plan && plan.status === 'Active');
  if (!household.selfPay && active.length === 0) gaps.push('insurance (or mark self-pay)');
  for (const plan of active) {
    const missing = planGaps(plan);
    if (missing.length) gaps.push(`${planUnnamed(plan) ? 'insurance plan' : plan.name}: ${missing.join(', ')}`);
  }
  return gaps;
}

// The tag for a list of gaps; attributes (the caller's markup, unchanged) say
// what a click opens. Empty text when nothing is missing.
function incompleteTag(gaps, attributes) {
  if (!gaps || gaps.length === 0) return '';
  const listed = gaps.map(esc).join('; ');
  const extra = attributes ? ` ${attributes}` : '';
  return `<button type="button" class="incomplete-tag"${extra} title="Still to fill in: ${listed}">Incomplete · ${listed}</button>`;
}

// A patient's tag on Patient Profiles; its click is routed by incompleteLeadsTo.
function patientIncompleteTag(patientId) {
  return incompleteTag(profileGaps(patientId), `data-incomplete="${esc(patientId)}"`);
}

// A plan's tag on Insurance Master opens the plan's edit form.
function planIncompleteTag(plan) {
  return incompleteTag(planGaps(plan), `data-edit="insurance|${esc(plan && plan.uid)}"`);
}

// Where a patient's tag leads: the patient's form while the date of birth is
// missing ("profile"), else that patient's Insurance Master page ("insurance").
function incompleteLeadsTo(patientId) {
  return profileGaps(patientId).includes('date of birth') ? 'profile' : 'insurance';
}
