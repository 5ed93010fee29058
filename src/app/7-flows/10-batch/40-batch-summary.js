// The end of a batch: what it added, in one dialog.

function batchSummaryLines(batch) {
  const count = (value) => Number(value) || 0;
  const doctors = Array.isArray(batch.doctorsAdded) ? batch.doctorsAdded.length : 0;
  return [
    `${counted(count(batch.saved), 'record')} in Medical Records`,
    count(batch.eobs) && `${counted(count(batch.eobs), 'EOB claim')} put on the Master Ledger (allowed, plan paid, and what you owe)`,
    count(batch.bills) && `${counted(count(batch.bills), 'bill')} put on the Master Ledger`,
    count(batch.payments) && `${counted(count(batch.payments), 'payment')} shown on a bill recorded`,
    count(batch.auths) && `${counted(count(batch.auths), 'authorization')} added to Authorizations &amp; Referrals`,
    count(batch.visits) && `${counted(count(batch.visits), 'new visit')} on the Master Ledger`,
    count(batch.providers) && `${counted(count(batch.providers), 'new practice')} in Provider Master`,
    doctors && `${counted(doctors, 'doctor name')} added to the practice`,
  ].filter(Boolean);
}

// Where the batch's papers went, as its summary's heading says: the one page
// besides Medical Records that they changed (a bill or EOB the ledger, a plan
// letter Authorizations & Referrals), else Medical Records.
function batchHeading(batch) {
  const count = (value) => Number(value) || 0;
  const places = [
    (count(batch.eobs) || count(batch.bills)) && 'Saved To The Master Ledger',
    (count(batch.auths) || count(batch.letters)) && 'Saved To Authorizations & Referrals',
  ].filter(Boolean);
  if (places.length > 1) return 'Saved';
  return places[0] || 'Saved To Medical Records';
}

function batchDone() {
  const batch = filingBatch;
  filingBatch = null;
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
    Number(batch.visitDups) > 0 && `${counted(Number(batch.visitDups), 'visit was', 'visits were')} already on the Master Ledger, so ${Number(batch.visitDups) === 1 ? 'it wasn\'t' : 'they weren\'t'} added again.`,
  ].filter(Boolean);
  const heading = batchHeading(batch);
  openModal(`${savedHeading(heading, `${heading.replace(/^Saved/, 'Saving')}\u2026`)}<div class="callout">${savedNote()}`
    + `<p>Added to ${esc(patient)}'s file:</p><ul>${batchSummaryLines(batch).map((line) => `<li>${line}</li>`).join('')}</ul></div>`
    + notes.map((note) => `<p>${note}</p>`).join('')
    + "<p class=\"small muted\">Changed your mind? Each record has Edit and Delete, and the Health Summary page's Import History can undo this whole batch.</p>"
    + '<div class="top-actions"><button type="button" class="btn" data-close-modal>Done</button></div>');
}
