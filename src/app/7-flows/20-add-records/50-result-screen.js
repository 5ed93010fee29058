// What an import added, and the way on to the files picked with it.

// "Ann Lee's file", or "Ann Lee's and Bo Lee's files" when a download went to two patients.
function patientsFiles(names) {
  const owners = names.map((name) => `${esc(name)}'s`).join(' and ');
  return `${owners} ${names.length > 1 ? 'files' : 'file'}`;
}

function importResult(result) {
  const c = result.counts;
  const files = patientsFiles(result.patientNames || [result.patientName]);
  const lines = result.done ? [
    c.rows && `${c.rows} Health Summary item(s)`,
    c.records && `${c.records} Medical Records document(s)`,
    c.comms && `${c.comms} phone call(s) / refill(s) in Appeals &amp; Communications`,
    c.visits && `${c.visits} visit(s) on the Master Ledger, marked Awaiting EOB`,
    c.providers && `${c.providers} new provider(s) in Provider Master`,
    c.doctors && `${c.doctors} doctor name(s) added to the provider`,
    c.plans && `${c.plans} insurance plan(s) in Insurance Master`,
    c.planUpdates && `${c.planUpdates} insurance plan(s) filled in with missing details (group number, phone, start date)`,
    ...(result.entries || [result.entry]).filter((entry) => entry.dobFilled).map((entry) => `Date of birth filled in (${esc(entry.dobFilled)})`),
  ].filter(Boolean) : [];
  let html = `<h2>${result.done ? 'Records Imported' : 'Already Up To Date'}</h2><div class="callout">${savedNote()}<p>`
    + (result.done ? `Here's what was added to ${files}:` : `Everything in this file was already in ${files}, so nothing new was added.`)
    + `</p>${lines.length ? `<ul>${lines.map((line) => `<li>${line}</li>`).join('')}</ul>` : ''}</div>`;
  if (c.plans) {
    html += "<p class=\"small muted\">Imported insurance plans don't include deductible or out-of-pocket amounts. Add those in Insurance Master from your plan documents.</p>";
  }
  if (pendingLoose.length) {
    const one = pendingLoose.length === 1;
    html += `<div class="callout"><strong>You also chose ${pendingLoose.length} other file(s)</strong>`
      + `<p>${pendingLoose.map((file) => esc(file.name)).join(', ')} — click Next to check and save ${one ? 'it' : 'them'} to Medical Records.</p></div>`
      + `<div class="top-actions"><button type="button" class="btn" data-action="loose-next">${one ? 'Next: Add That File' : 'Next: Add Those Files'}</button>`
      + '<button type="button" class="btn ghost" data-close-modal>Skip</button></div>';
  } else {
    html += '<div class="top-actions"><button type="button" class="btn" data-close-modal>See The Health Summary</button>'
      + '<button type="button" class="btn ghost" data-action="goto-records">Open Medical Records</button></div>';
  }
  openModal(html);
}
