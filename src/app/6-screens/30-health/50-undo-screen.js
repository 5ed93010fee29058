// The Import History's Undo: the confirmation with what will go and what
// stays, then the Undo and the closing message.


function undoConfirmMarkup(entry, summary) {
  const paste = entry.kind === 'plan';
  const lines = [
    summary.records && `${counted(summary.records, 'record', 'records')} from <b>Medical Records</b>`,
    summary.items && `${counted(summary.items, 'item', 'items')} from the <b>Health Summary</b>`,
    summary.visits && `${counted(summary.visits, 'visit', 'visits')} from the <b>Master Ledger</b>`,
    summary.comms && `${counted(summary.comms, 'call, refill or letter', 'calls, refills or letters')} from <b>Appeals &amp; Communications</b>`,
    summary.auths && `${counted(summary.auths, 'authorization', 'authorizations')} from <b>Authorizations &amp; Referrals</b>`,
    summary.payments && `${counted(summary.payments, 'payment', 'payments')} recorded from a bill`,
    summary.plans.length && `${summary.plans.length === 1 ? 'Insurance plan' : 'Insurance plans'} from <b>Insurance Master</b>: ${summary.plans.map(esc).join(', ')}`,
    summary.practices.length && `${summary.practices.length === 1 ? 'Practice' : 'Practices'} from <b>Provider Master</b>: ${summary.practices.map(esc).join(', ')}`,
    summary.doctors && `${counted(summary.doctors, 'doctor name')} this ${paste ? 'paste' : 'import'} added to a practice (unless a visit still uses them)`,
    summary.changes && `${counted(summary.changes, 'change')} to visits or authorizations that were already there — bill and EOB amounts, letters (they're put back the way they were)`,
    summary.dob && `The date of birth it filled in (${esc(fmtDate(summary.dob))})`,
  ].filter(Boolean);
  let html = `<p>${esc(fmtDate(entry.date))} · ${esc(entry.org || entry.title)}</p>`
    + `<div class="callout warn"><strong>This will remove:</strong><ul>${lines.map((line) => `<li>${line}</li>`).join('')}</ul></div>`
    + '<p class="small">Plans that other visits were billed to, and practices that other records use, are kept.</p>';
  if (summary.authsWithLetters.length) {
    html += `<div class="callout warn"><strong>${counted(summary.authsWithLetters.length, 'authorization')} from this paste ${summary.authsWithLetters.length === 1 ? 'has' : 'have'} a letter attached</strong>`
      + `<p>They will be kept: ${summary.authsWithLetters.map(esc).join(', ')}.</p></div>`;
  }
  if (summary.busy.length) {
    const items = summary.busy.map((line) => `<li>${esc(fmtDate(line.dos))} · ${esc(provider(line.providerId) || line.provider)} · ${esc(line.desc)}`
      + `${line.claim ? ` · claim ${esc(line.claim)}` : ''}</li>`).join('');
    html += `<div class="callout danger"><strong>You've added your own information to ${summary.busy.length} of these ledger ${summary.busy.length === 1 ? 'line' : 'lines'}</strong>`
      + '<p>An EOB amount, a payment, or a linked communication. They will be kept, along with your information and their claim numbers.</p>'
      + `<ul>${items}</ul></div>`;
  }
  return html;
}

function undoImport(id) {
  const clinical = householdOf(activeProfileId) && clinicalOf(activeProfileId);
  const entry = clinical && clinical.imports.find((item) => item && item.id === id);
  if (!entry) return;
  const paste = entry.kind === 'plan';
  confirmBox(paste ? 'Undo This Paste?' : 'Undo This Import?', undoConfirmMarkup(entry, undoSummary(entry)), paste ? 'Undo Paste' : 'Undo Import', () => {
    const kept = undoHistoryEntry(entry);
    const done = paste ? 'The paste was undone.' : 'The import was undone.';
    afterChange(`<p>${done}${kept.length ? ` These were kept because other information uses them: ${kept.map(esc).join(', ')}.` : ''}</p>`);
    // Deleted only once the Undo is on disk, and only what nothing names.
    releaseDocuments(Array.isArray(entry.stored) ? entry.stored : []);
  });
}

ACTIONS['undo-import'] = (element) => undoImport(element.dataset.imp);
