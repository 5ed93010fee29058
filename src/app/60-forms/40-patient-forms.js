// The patient forms: a new patient (with an optional first plan) and the edit
// of a patient's name, relationship and date of birth.

const RELATIONSHIPS = ['Self', 'Spouse / Partner', 'Mother', 'Father', 'Child', 'Dependent', 'Other'];

const INSURANCE_CHOICES = [
  { value: '', label: "Not sure yet — I'll add it later" },
  { value: 'yes', label: 'Has insurance' },
  { value: 'no', label: 'No insurance (self-pay)' },
];

const CENTS = 'step="0.01" min="0"';

function profileForm() {
  const insurance = selectField('Insurance', 'insChoice', INSURANCE_CHOICES).replace('<select ', '<select data-ins-toggle ');
  const plan = field('Plan Name', 'planName', 'text', '')
    + selectField('Role', 'planRole', ['Primary', 'Secondary', 'Supplemental'])
    + field('Member ID', 'planMember', 'text', '')
    + field('Group', 'planGroup', 'text', '')
    + field('Effective Date', 'planStart', 'date', '')
    + field('Deductible', 'planDed', 'number', '', CENTS)
    + field('Deductible Met', 'planDedMet', 'number', '0', CENTS)
    + field('Out-Of-Pocket Maximum', 'planOop', 'number', '', CENTS)
    + field('Out-Of-Pocket Met', 'planOopMet', 'number', '0', CENTS)
    + holderFields();
  const body = field('Patient Name', 'name', 'text', '', 'required')
    + selectField('Relationship', 'relationship', RELATIONSHIPS)
    + field('Date Of Birth', 'dob', 'date', '')
    + insurance
    + '<div class="field full"><small class="muted">Only the name is needed now. Anything you leave blank is marked'
    + ' <b>Incomplete</b> so you can fill it in later — an imported record or your insurance card can fill most of it in for you.'
    + '</small></div>'
    + '<div id="ins-fields" class="field full" hidden><small class="muted"><b>Insurance plan</b> — fill in what you have handy.'
    + ' More plans (secondary, supplemental, old plans) can be added later in Insurance Master.</small>'
    + `<div class="form-grid">${plan}</div></div>`;
  formWrap('Add Patient Profile', body, 'profile', 'Add Patient');
}

function profileEditForm(profile) {
  fillingEdit = true;
  let body;
  try {
    body = `<input type="hidden" name="uid" value="${esc(profile.uid)}">`
      + field('Patient Name', 'name', 'text', profile.name, 'required')
      + selectField('Relationship', 'relationship', RELATIONSHIPS)
      + field('Date Of Birth', 'dob', 'date', profile.dob)
      + '<div class="field full"><small class="muted">Insurance for this patient is managed in <b>Insurance Master</b>.</small></div>';
  } finally {
    fillingEdit = false;
  }
  formWrap('Edit Patient Profile', body, 'profile-edit', 'Save Changes');
  const relationship = $('#demo-form').elements.relationship;
  if (RELATIONSHIPS.includes(profile.relationship)) relationship.value = profile.relationship;
}

// An amount box of the plan: empty gives 0.
function planAmount(value) {
  const amount = Number(String(value ?? '').trim() || 0);
  return Number.isFinite(amount) ? amount : 0;
}

FORM_ACTIONS.profile = (values) => {
  // Stored lists of another shape hold no patient; the first one starts them afresh.
  if (!Array.isArray(D.profiles)) D.profiles = [];
  if (!D.householdData || typeof D.householdData !== 'object') D.householdData = {};
  const id = nextId(D.profiles);
  const name = values.name || '';
  const dob = values.dob || '';
  const insured = values.insChoice === 'yes';
  const selfPay = values.insChoice === 'no';
  const planName = String(values.planName || '').trim();
  const role = values.planRole || 'Primary';
  D.profiles.push({ id, name, relationship: values.relationship || 'Self', dob });
  D.householdData[id] = {
    taxExpenses: [],
    selfPay,
    patient: { name, dob },
    insurance: insured ? [{
      id: Date.now(),
      uid: newUid(),
      name: planName || PLAN_TBD,
      role,
      member: values.planMember || '',
      group: values.planGroup || '',
      start: values.planStart || '',
      end: '',
      deductible: planAmount(values.planDed),
      dedMet: planAmount(values.planDedMet),
      oopMax: planAmount(values.planOop),
      oopMet: planAmount(values.planOopMet),
      status: 'Active',
      ...buildHolder(values, name),
    }] : [],
    encounters: [],
    appointments: [],
    authorizations: [],
    records: [],
    communications: [],
    contacts: [],
    reps: [],
  };
  applyProfile(id);
  nav();
  let how = '';
  if (insured) how = `with ${esc(planName || 'an insurance plan')} as their ${esc(role.toLowerCase())} plan `;
  else if (selfPay) how = 'as a self-pay patient (no insurance) ';
  let message = `${esc(name)} was added ${how}and is now the current patient.`;
  const gaps = profileGaps(id);
  if (gaps.length > 0) {
    message += ` Still to fill in when you have it: <b>${gaps.map(esc).join(', ')}</b>.`
      + ' Look for the orange <b>Incomplete</b> tag on Patient Profiles.';
  }
  return message;
};

FORM_ACTIONS['profile-edit'] = (values) => {
  const profile = patients().find((p) => p.uid === values.uid);
  if (!profile) return undefined;
  profile.name = values.name || '';
  profile.relationship = values.relationship || profile.relationship;
  profile.dob = values.dob || '';
  const household = hhOf(profile.id);
  if (household) {
    if (!household.patient || typeof household.patient !== 'object') household.patient = {};
    household.patient.name = profile.name;
    household.patient.dob = profile.dob;
  }
  eachHousehold((other) => {
    for (const plan of Array.isArray(other.insurance) ? other.insurance : []) {
      if (plan && plan.holderProfileId != null && Number(plan.holderProfileId) === Number(profile.id)) plan.holderName = profile.name;
    }
  });
  return `${esc(profile.name)}'s profile was updated.`;
};
