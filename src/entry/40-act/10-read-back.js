// Reading the form back into the state (syncFromForm), only while the form
// is in the page. Typed text replaces a box's value and keeps the words it
// was heard as; an emptied box loses its value, except a date box holding a
// date the date input cannot show, which stays as heard.
function syncFromForm() {
  const root = entryRoot();
  if (!E || !root) return;
  for (const control of root.querySelectorAll('[data-box]')) {
    const box = lookUp(E, control.dataset.box);
    if (!box || box.kind !== 'box') continue;
    const held = Object.hasOwn(box.values, box.field.id) ? box.values[box.field.id] : null;
    const typed = control.value;
    if (typed !== '') {
      if (!held || asText(held.value) !== typed) box.values[box.field.id] = { value: typed, heard: held ? asText(held.heard) : '' };
    } else if (held && !(box.field.kind === 'date' && !isFullDate(held.value))) {
      clearBox(E, box);
    }
  }
  for (const rowElement of root.querySelectorAll('[data-free]')) {
    const row = E.free.find((candidate) => candidate.key === rowElement.dataset.free);
    if (!row) continue;
    for (const control of rowElement.querySelectorAll('[data-free-field]')) {
      const name = control.dataset.freeField;
      if (name === 'label' || name === 'value' || name === 'goesTo') row[name] = control.value;
    }
  }
  const patient = root.querySelector('#entry-patient');
  if (patient && patient.value !== '') E.patientId = Number(patient.value);
}
