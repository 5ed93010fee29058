// The record forms' submit (the form demo-form in the dialog).

// Form action to function(values, form) that changes the model and returns the
// message of the "Saved" dialog, or nothing for the default one.
const FORM_ACTIONS = {};

// Every named control as text; for a name used twice the later control wins,
// and a select with nothing chosen gives no value at all.
function formValues(form) {
  const values = {};
  for (const [name, value] of new FormData(form)) {
    if (typeof value === 'string') values[name] = value;
  }
  return values;
}

function submitRecordForm(form) {
  const values = formValues(form);
  const action = form.dataset.formAction;
  const branch = Object.hasOwn(FORM_ACTIONS, action) ? FORM_ACTIONS[action] : null;
  const message = (branch && branch(values, form)) || 'Your entry has been saved on this computer.';
  if (values.providerId && values.doctor) addDoctor(values.providerId, values.doctor);
  normalizeAll();
  persist();
  closeModal();
  nav();
  render(currentPage);
  openModal('<h2>Saved</h2><div class="callout"><strong>Saved On This Computer</strong>'
    + `${message}</div><button type="button" class="btn" data-close-modal>Continue</button>`);
}

FORM_SUBMITS['demo-form'] = (form) => submitRecordForm(form);
