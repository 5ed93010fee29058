// The insurance plan form: a plan of the current patient, current or past.

// Unlike the ledger's amounts, the plan's have no minimum.
const PLAN_CENTS = 'step="0.01"';

function insuranceFormBody() {
  return '<div class="field full"><small class="muted">Fill in what you have handy. Anything left blank is marked'
    + ' <b>Incomplete</b> so you can add it later.</small></div>'
    + field('Plan Name', 'name', 'text', '')
    + selectField('Role', 'role', ['Primary', 'Secondary', 'Supplemental', 'Old Plan'])
    + field('Member ID', 'member', 'text', '')
    + field('Group', 'group', 'text', '')
    + field('Effective Date', 'start', 'date', '')
    + field('End Date', 'end', 'date', '')
    + field('Deductible', 'deductible', 'number', '', PLAN_CENTS)
    + field('Deductible Met', 'dedMet', 'number', '0', PLAN_CENTS)
    + field('OOP Maximum', 'oopMax', 'number', '', PLAN_CENTS)
    + field('OOP Met', 'oopMet', 'number', '0', PLAN_CENTS)
    + holderFields();
}

function insuranceForm() {
  formWrap('Add Insurance Plan', insuranceFormBody(), 'insurance', 'Save');
}

ACTIONS['add-insurance'] = () => insuranceForm();
