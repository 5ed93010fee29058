// A practice's detail: its identity numbers and its doctors, read-only, with
// its Edit and Delete buttons.
function practiceDetail(id) {
  const practice = practiceById(id);
  if (!practice) return;
  const notEntered = (value) => (blank(value) ? 'Not Entered' : esc(value));
  const rows = doctorRows(practice, true);
  openModal(`<h2>${asWritten(practice.name)}</h2>`
    + `<p>Practice NPI: ${notEntered(practice.npi)}</p>`
    + `<p>TIN / Tax ID: ${notEntered(practice.tin)}</p>`
    + `<h3>Doctors</h3>${rows || '<p class="muted">No doctors entered.</p>'}`
    + `<div class="top-actions">${rowActions('provider', practice.uid)}`
    + '<button type="button" class="btn ghost" data-close-modal>Close</button></div>');
}

ACTIONS['provider-detail'] = (button) => practiceDetail(button.dataset.pid);
