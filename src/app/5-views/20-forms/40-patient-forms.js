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
  const insurance = selectField('Insurance', 'insChoice', INSURANCE_CHOICES, '', 'data-ins-toggle');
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
  // The household's own patient is on file: another one is someone else, so
  // the choice starts unmade rather than on "Self".
  const relationships = hasSelfPatient() ? [{ value: '', label: 'Choose One…' }, ...RELATIONSHIPS] : RELATIONSHIPS;
  const body = field('Patient Name', 'name', 'text', '', 'required')
    + selectField('Relationship', 'relationship', relationships)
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

// The relationship select keeps a stored relationship that it does not offer.
function profileEditForm(profile) {
  const given = fieldsFor(true);
  const body = `<input type="hidden" name="uid" value="${esc(profile.uid)}">`
    + given('Patient Name', 'name', 'text', profile.name, 'required')
    + selectField('Relationship', 'relationship', RELATIONSHIPS, profile.relationship)
    + given('Date Of Birth', 'dob', 'date', profile.dob)
    + '<div class="field full"><small class="muted">Insurance for this patient is managed in <b>Insurance Master</b>.</small></div>';
  formWrap('Edit Patient Profile', body, 'profile-edit', 'Save Changes');
}

// The message of the Saved dialog: how the patient was added, and what is
// still to fill in.
FORM_ACTIONS.profile = (values) => {
  const id = addPatient(values);
  nav();
  const household = householdOf(id);
  const [plan] = household.insurance;
  const typedPlan = String(values.planName || '').trim();
  let how = '';
  if (plan) how = `with ${esc(typedPlan || 'an insurance plan')} as their ${esc(plan.role.toLowerCase())} plan `;
  else if (household.selfPay) how = 'as a self-pay patient (no insurance) ';
  let message = `${esc(household.patient.name)} was added ${how}and is now the current patient.`;
  const gaps = profileGaps(id);
  if (gaps.length > 0) {
    message += ` Still to fill in when you have it: <b>${gaps.map(esc).join(', ')}</b>.`
      + ' Look for the orange <b>Incomplete</b> tag on Patient Profiles.';
  }
  return message;
};

FORM_ACTIONS['profile-edit'] = (values) => {
  const profile = updatePatient(values.uid, values);
  return profile ? `${esc(profile.name)}'s profile was updated.` : nothingSaved('patient');
};

ACTIONS['add-profile'] = () => profileForm();
