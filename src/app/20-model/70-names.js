// Names of practices and of the current patient.

// A practice's name by its id (number or numeric text).
function provider(id) {
  const wanted = Number(id);
  const practice = (D.providers || []).find((p) => p && p.id != null && p.id !== '' && Number(p.id) === wanted);
  return (practice && practice.name) || 'Unknown Provider';
}

// Every practice as a choice, in list order, inactive ones included.
function providerOptions() {
  return (D.providers || []).map((p) => ({ value: p.id, label: p.name }));
}

// The note under practice fields of a form. The button sits inside the small
// text so that the field's grid keeps the two on one line.
const provNote = '<div class="field full"><small class="muted">Provider not listed? '
  + '<button type="button" class="btn small ghost" data-action="add-provider">+ Add Provider First</button></small></div>';

// The current patient's name, escaped. Pages are drawn only while a patient exists.
function pn() {
  return esc((activeProfile() || {}).name);
}
