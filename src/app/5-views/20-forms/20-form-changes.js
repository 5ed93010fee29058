// The forms' show/hide rules, routed by the page's one change listener in this
// order. Hidden controls still submit their values.
CHANGE_ROUTES.push(
  ['#record-form [name="providerId"]', () => refreshDoctors()],
  ['#record-form [name="doctor"]', () => fillDoctorNpi()],
  ['#record-form [name="eobReceived"]', () => toggleEob()],
  ['select[data-call-toggle]', (select) => {
    const block = $('#call-fields');
    if (block) block.hidden = !select.value.includes('Call');
  }],
  ['select[data-ins-toggle]', (select) => {
    const block = $('#ins-fields');
    if (block) block.hidden = select.value !== 'yes';
  }],
);

// A doctor picked from the suggestions, or typed, as the person goes.
INPUT_ROUTES.push(['#record-form [name="doctor"]', () => fillDoctorNpi()]);

// The ledger line form's EOB amounts show only while its EOB is in.
function toggleEob() {
  const form = $('#record-form');
  const block = $('#eob-fields');
  if (!form || !block || !form.elements.eobReceived) return;
  block.hidden = form.elements.eobReceived.value !== 'yes';
}
