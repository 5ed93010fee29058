// The end of a batch: what it added, in one dialog.

function batchSummaryLines(batch) {
  const count = (value) => Number(value) || 0;
  const doctors = Array.isArray(batch.doctorsAdded) ? batch.doctorsAdded.length : 0;
  return [
    `${count(batch.saved)} record(s) in Medical Records`,
    count(batch.eobs) && `${count(batch.eobs)} EOB claim(s) put on the Master Ledger (allowed, plan paid, and what you owe)`,
    count(batch.bills) && `${count(batch.bills)} bill(s) put on the Master Ledger`,
    count(batch.payments) && `${count(batch.payments)} payment(s) shown on a bill recorded`,
    count(batch.auths) && `${count(batch.auths)} authorization(s) added to Authorizations &amp; Referrals`,
    count(batch.visits) && `${count(batch.visits)} new visit(s) on the Master Ledger`,
    count(batch.providers) && `${count(batch.providers)} new practice(s) in Provider Master`,
    doctors && `${doctors} doctor name(s) added to the practice`,
  ].filter(Boolean);
}

function fileFlowDone() {
  const batch = fileFlow;
  fileFlow = null;
  if (!batch) return;
  nav();
  // Back where the batch began (Authorizations & Referrals for a "+ Letter");
  // the summary says where everything went.
  render(batch.startedOn || 'records');
  if (!(Number(batch.saved) > 0)) {
    const dups = Number(batch.dups) > 0;
    openModal(`<h2>${dups ? 'Already In Medical Records' : 'Nothing Was Added'}</h2>`
      + `<p>${dups ? 'Everything you chose was already in Medical Records, so nothing was doubled up.' : 'No records were saved.'}</p>`
      + '<div class="top-actions"><button type="button" class="btn" data-close-modal>Close</button></div>');
    return;
  }
  const patient = activeProfile() ? activeProfile().name : '';
  const notes = [
    Number(batch.dups) > 0 && `${Number(batch.dups)} were already in Medical Records and were skipped.`,
    Number(batch.visitDups) > 0 && `${Number(batch.visitDups)} visit(s) were already on the Master Ledger, so they weren't added again.`,
  ].filter(Boolean);
  openModal(`${savedHeading('Saved To Medical Records', 'Saving To Medical Records\u2026')}<div class="callout">${savedNote()}`
    + `<p>Added to ${esc(patient)}'s file:</p><ul>${batchSummaryLines(batch).map((line) => `<li>${line}</li>`).join('')}</ul></div>`
    + notes.map((note) => `<p>${note}</p>`).join('')
    + "<p class=\"small muted\">Changed your mind? Each record has Edit and Delete, and the Health Summary page's Import History can undo this whole batch.</p>"
    + '<div class="top-actions"><button type="button" class="btn" data-close-modal>Done</button></div>');
}
