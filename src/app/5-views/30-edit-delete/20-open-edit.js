// Edit buttons: the record's form, filled with the record's values. The form
// carries the kind and uid to its submit, which applies what it says to the
// record (finishEdit).

// The kinds whose edit forms fill themselves (a ledger line's Edit is the
// ledger's own edit-encounter button).
const OWN_EDIT_FORMS = {
  payment: (payment) => paymentForm(payment.encounterId, payment),
  profile: (profile) => profileEditForm(profile),
};

// The form each kind of the edit table is edited in; a plan document has its own.
const KIND_FORMS = {
  provider: () => practiceForm(),
  insurance: () => insuranceForm(),
  appointment: () => appointmentForm(),
  auth: () => authorizationForm(),
  record: (record) => (record.type === PLAN_DOC_TYPE ? planDocumentForm() : medicalRecordForm()),
  communication: () => communicationForm(),
  contact: () => contactForm(),
  rep: () => repForm(),
  resource: () => resourceForm(),
  tax: () => taxExpenseForm(),
};

function openEdit(kind, uid) {
  const record = recordOf(kind, uid);
  if (!record) return;
  if (Object.hasOwn(OWN_EDIT_FORMS, kind)) {
    OWN_EDIT_FORMS[kind](record);
    return;
  }
  if (!Object.hasOwn(KIND_FORMS, kind)) return;
  const planDocument = kind === 'record' && record.type === PLAN_DOC_TYPE;
  KIND_FORMS[kind](record);
  const form = $('#record-form');
  if (!form) return;
  form.dataset.editKind = kind;
  form.dataset.editUid = uid;
  if (kind === 'provider') $('#doctor-editor').innerHTML = doctorRows(record);
  fillForm(form, editValues(kind, record, planDocument));
  // The practice's doctors, the call fields and the like follow the filled values.
  for (const select of form.querySelectorAll('select')) select.dispatchEvent(new Event('change', { bubbles: true }));
  const heading = $('#modal-body h2');
  if (heading) heading.textContent = `Edit ${heading.textContent.replace(/^(Add|Record|Simulate) /, '')}`;
  const submit = form.querySelector('button[type="submit"]');
  if (submit) submit.textContent = 'Save Changes';
}

// The record's values by form name, with what the form asks in another shape.
function editValues(kind, record, planDocument) {
  const values = { ...record };
  if (Object.hasOwn(record, 'providerId') || Object.hasOwn(record, 'provider')) values.providerId = practiceChoice(record);
  if (kind === 'insurance') values.holderLink = record.holderProfileId ?? '';
  if (kind === 'tax') values.deductible = record.deductible ? 'Yes' : 'No';
  if (kind === 'communication') values.related = asText((encOfComm(record) || {}).uid);
  if (planDocument) {
    values.date = record.dos;
    // The record's type is the category; the form's type is the kind of document.
    values.type = record.docType;
  }
  return values;
}

// Every named box whose name the values hold shows the value as text. A
// select offered no such choice gets it as an extra chosen option, so that an
// edit of another box keeps it; an empty value chooses nothing.
function fillForm(form, values) {
  for (const control of form.querySelectorAll('input, select, textarea')) {
    const name = control.getAttribute('name');
    if (!name || !Object.hasOwn(values, name) || values[name] === undefined) continue;
    const text = asText(values[name]);
    if (control.tagName === 'SELECT') chooseOption(control, text);
    else control.value = text;
  }
}

function chooseOption(select, text) {
  const offered = Array.from(select.options).find((option) => option.value === text);
  if (offered) {
    select.value = text;
  } else if (text === '') {
    select.selectedIndex = -1;
  } else {
    select.add(new Option(text, text, true, true));
  }
}
