// The Dashboard: the current patient's figures, work queue, coverage and
// first ledger lines.

// Appeals still being worked on.
function activeAppeals(notes) {
  return notes.filter((note) => note.type === 'Appeal' && note.status !== 'Resolved').length;
}

function dashboardFigures() {
  const lines = objectsIn(D.encounters);
  const owing = lines.filter((line) => (readAmount(line.balance) ?? 0) > 0).length;
  return '<div class="grid kpi">'
    + kpi('Outstanding Patient Balance', fmt(total('balance')), `${counted(owing, 'encounter')} with balance`)
    + kpi('Insurance Paid', fmt(total('insurancePaid')), 'Across all claims')
    + kpi('Patient Paid', fmt(total('patientPaid')), 'Paid toward patient balances')
    + kpi('Active Appeals', String(activeAppeals(objectsIn(D.communications))), 'Open dispute / appeal work')
    + '</div>';
}

// A communication of the queue, in a line of its own that holds the space
// under it; a click opens it by its place in the list. A note tied to no
// ledger line shows its type alone.
function workItem([note, place]) {
  const followup = blank(note.followup) ? 'None' : esc(fmtDate(note.followup));
  return `<div class="queue-line"><div class="list-item" data-comm="${place}"><strong>${esc(note.subject)}</strong>`
    + `<span>${esc([note.type, relText(note)].filter((part) => !blank(part)).join(' · '))}</span>`
    + `<span>Follow-up: ${followup}</span>${status(note.status)}</div></div>`;
}

// Every communication, resolved ones too, drawn near the view only.
function workQueue() {
  const items = objectsWithPlaces(D.communications);
  const body = items.length > 0
    ? longListBlocks({ kind: 'queue', className: 'queue-lines', items, rowOf: workItem, keyOf: ([note]) => note })
    : `<p>No open work items for ${shownPatientName()}.</p>`;
  return `<div class="card"><h3>Open Work Queue</h3>${body}</div>`;
}

renderers.dashboard = () => dashboardFigures()
  + `<div class="grid two" style="margin-top: 16px">${workQueue()}${planCard()}</div>`
  + pageHead(`Recent Encounters — ${shownPatientName()}`, 'Click a claim to view the connected record chain or record a payment.',
    actionButton('add-payment', '+ Record Payment', '', 'btn ghost') + actionButton('add-encounter', '+ Add Encounter'))
  + encounterTable(objectsIn(D.encounters).slice(0, 4));
