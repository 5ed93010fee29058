// Patient Profiles: one card per patient, the current one outlined.

// Pages a patient card's Quick Access choice leads to, in its order.
const QUICK_ACCESS_PAGES = [
  ['ledger', 'Master Ledger'],
  ['providers', 'Provider Ledgers'],
  ['appointments', 'Appointments'],
  ['auth', 'Authorizations & Referrals'],
  ['records', 'Medical Records'],
  ['health', 'Health Summary'],
  ['appeals', 'Appeals & Communications'],
];

// View Ledger and the Quick Access choice; both make the patient current first.
function patientQuickAccess(patientId) {
  const id = esc(patientId);
  const options = QUICK_ACCESS_PAGES.map(([page, title]) => `<option value="${page}">${title}</option>`);
  return `<div class="patient-quick"><button type="button" class="btn small" data-patient-page="${id}|ledger">View Ledger</button>`
    + `<select class="patient-page-select" data-profile-nav="${id}" aria-label="Quick Access">`
    + `<option value="">Quick Access…</option>${options.join('')}</select></div>`;
}

function patientCard(profile, current) {
  const household = householdOf(profile.id);
  const lines = household ? objectsIn(household.encounters) : [];
  const dob = blank(profile.dob) ? 'not entered yet' : esc(fmtDate(profile.dob));
  const chip = current ? fixedChip('green', 'Current Patient') : '';
  return `<div class="card${current ? ' active-profile-card' : ''}">`
    + `<div class="split"><div><h3>${asWritten(profile.name)}</h3><p>${esc(profile.relationship)} · DOB ${dob}</p></div>${chip}</div>`
    + `<div class="top-actions">${coverageTag(profile.id)}${patientIncompleteTag(profile.id)}</div>`
    + '<div class="grid two" style="margin: 14px 0">'
    + `<div><small class="muted">Open Patient Balance</small><div><strong>${fmt(sumField(lines, 'balance'))}</strong></div></div>`
    + `<div><small class="muted">Encounters</small><div><strong>${lines.length}</strong></div></div></div>`
    + `<div class="split wrap">${patientQuickAccess(profile.id)}${rowActions('profile', profile.uid)}</div></div>`;
}

renderers.profiles = () => {
  const current = activeProfile();
  const cards = patients().map((profile) => patientCard(profile, profile === current));
  return pageHead('Patient Profiles',
    'Each family member has a separate ledger, insurance file, appointments, records, appeals, and authorized representatives.',
    actionButton('add-profile', '+ Add Patient'))
    + `<div class="grid two even">${cards.join('')}</div>`;
};
