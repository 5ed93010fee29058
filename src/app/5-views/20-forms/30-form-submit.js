// The record forms' submit (the form record-form in the dialog).

// Form action to function(values, form, doctors) that changes the model and
// returns the message of the "Saved" dialog (markup, values escaped), nothing
// for the default one, or nothingSaved(...) when its target is gone. doctors
// is the practice form's doctor editor as read (readDoctorEditor).
const FORM_ACTIONS = {};

// What a branch returns when the record it would change no longer exists: it
// wrote nothing, and the user is told so rather than "Saved".
function nothingSaved(what) {
  return { nothingSaved: `Nothing was saved: that ${what} no longer exists.` };
}

// Every named control as text; for a name used twice the later control wins,
// and a select with nothing chosen gives no value at all.
function formValues(form) {
  const values = {};
  for (const [name, value] of new FormData(form)) {
    if (typeof value === 'string') values[name] = value;
  }
  return values;
}

// The form's branch makes the change through the model, which commits it;
// what is left here is to say so.
function submitRecordForm(form) {
  const values = formValues(form);
  const action = form.dataset.formAction;
  let doctors = null;
  if (action === 'provider') {
    doctors = readDoctorEditor(form);
    if (doctors.refusal) {
      refuseForm(form, doctors.refusal);
      return;
    }
  }
  const result = runFormBranch(form, action, values, doctors);
  if (result && result.nothingSaved) {
    closeModal();
    nav();
    render(pageOnScreen());
    openModal('<h2>Not Saved</h2>'
      + `<div class="callout warn">${esc(result.nothingSaved)}</div><button type="button" class="btn" data-close-modal>OK</button>`);
    return;
  }
  afterChange(result || 'Your entry has been saved on this computer.');
}

// The forms that make one record of the edit table: what their values say,
// as a plain change (the practice form's with its doctor editor), and the
// model's add, which commits it. Opened by an Edit button, the same form applies its change to
// that record instead.
const RECORD_FORMS = {
  provider: [practiceFromForm, addPractice],
  insurance: [planFromForm, addPlan],
  appointment: [appointmentFromForm, addAppointment],
  auth: [authorizationFromForm, addAuthorization],
  document: [medicalRecordFromForm, addMedicalRecord],
  'plan-document': [planDocumentFromForm, addPlanDocument],
  communication: [communicationFromForm, addCommunication],
  contact: [contactFromForm, addContact],
  rep: [repFromForm, addRep],
  resource: [resourceFromForm, addResource],
  'tax-expense': [taxExpenseFromForm, addTaxExpense],
};

for (const [action, [read, add]] of Object.entries(RECORD_FORMS)) {
  FORM_ACTIONS[action] = (values, form, doctors) => {
    add(read(values, doctors));
  };
}

// The form's branch, or for an edit form the change applied to its record.
function runFormBranch(form, action, values, doctors) {
  const edit = editOfForm(form);
  if (edit) return finishEdit(edit, Object.hasOwn(RECORD_FORMS, action) ? RECORD_FORMS[action] : null, values, doctors);
  const branch = Object.hasOwn(FORM_ACTIONS, action) ? FORM_ACTIONS[action] : null;
  return branch ? branch(values, form, doctors) : undefined;
}

// A refused submit writes nothing and keeps the form open, with the reason on
// top; each refusal adds its line.
function refuseForm(form, text) {
  const line = document.createElement('p');
  line.className = 'callout warn full';
  line.setAttribute('role', 'alert');
  line.textContent = text;
  form.prepend(line);
}

FORM_SUBMITS['record-form'] = (form) => submitRecordForm(form);
