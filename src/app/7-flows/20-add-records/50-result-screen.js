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
    c.rows && `${counted(c.rows, 'Health Summary item')}`,
    c.records && `${counted(c.records, 'Medical Records document')}`,
    c.comms && `${counted(c.comms, 'phone call / refill', 'phone calls / refills')} in Appeals &amp; Communications`,
    c.visits && `${counted(c.visits, 'visit')} on the Master Ledger, marked Awaiting EOB`,
    c.providers && `${counted(c.providers, 'new provider')} in Provider Master`,
    c.doctors && `${counted(c.doctors, 'doctor name')} added to the provider`,
    c.plans && `${counted(c.plans, 'insurance plan')} in Insurance Master`,
    c.planUpdates && `${counted(c.planUpdates, 'insurance plan')} filled in with missing details (group number, phone, start date)`,
    ...(result.entries || [result.entry]).filter((entry) => entry.dobFilled).map((entry) => `Date of birth filled in (${esc(fmtDate(entry.dobFilled))})`),
  ].filter(Boolean) : [];
  let html = `<h2>${result.done ? 'Records Imported' : 'Already Up To Date'}</h2><div class="callout">${savedNote()}<p>`
    + (result.done ? `Here's what was added to ${files}:` : `Everything in this file was already in ${files}, so nothing new was added.`)
    + `</p>${lines.length ? `<ul>${lines.map((line) => `<li>${line}</li>`).join('')}</ul>` : ''}</div>`;
  if (c.plans) {
    html += "<p class=\"small muted\">Imported insurance plans don't include deductible or out-of-pocket amounts. Add those in Insurance Master from your plan documents.</p>";
  }
  if (pendingLoose.length) {
    const one = pendingLoose.length === 1;
    html += `<div class="callout"><strong>You also chose ${counted(pendingLoose.length, 'other file')}</strong>`
      + `<p>${pendingLoose.map((file) => esc(file.name)).join(', ')} — click Next to check and save ${one ? 'it' : 'them'} to Medical Records.</p></div>`
      + `<div class="top-actions"><button type="button" class="btn" data-action="loose-next">${one ? 'Next: Add That File' : 'Next: Add Those Files'}</button>`
      + '<button type="button" class="btn ghost" data-close-modal>Skip</button></div>';
  } else {
    html += '<div class="top-actions"><button type="button" class="btn" data-close-modal>See The Health Summary</button>'
      + '<button type="button" class="btn ghost" data-action="goto-records">Open Medical Records</button></div>';
  }
  openModal(html);
}
