// Authorized Representatives: who may act for the current patient, and how far.

function repRow(rep) {
  return `<tr><td>${esc(rep.name)}</td><td>${esc(rep.role)}</td><td>${esc(rep.scope)}</td><td>${esc(fmtDate(rep.effective))}</td>`
    + `<td>${blank(rep.expires) ? '—' : esc(fmtDate(rep.expires))}</td><td>${status(rep.status)}</td>`
    + `<td>${rowActions('rep', rep.uid)}</td></tr>`;
}

renderers.reps = () => '<div class="callout"><strong>Authority Is Separate From A Normal Contact</strong>'
  + 'These records identify who is authorized to act, what authority exists, and the effective period.</div>'
  + pageHead(`Authorized Representatives — ${shownPatientName()}`, '', actionButton('add-rep', '+ Add Representative'))
  + listTable('reps', ['Person', 'Authority / Role', 'Scope', 'Effective', 'Expires', 'Status', ''], objectsIn(D.reps), repRow,
    `No authorized representatives yet for ${shownPatientName()}.`);
