// Appeals & Communications: the current patient's calls, letters and appeals.

function appealFigures(notes) {
  const count = (test) => String(notes.filter(test).length);
  return '<div class="grid kpi">'
    + kpi('Communications', String(notes.length), 'Calls, letters, appeals')
    + kpi('Appeals', count((note) => note.type === 'Appeal'), 'Formal appeal records')
    + kpi('Upcoming Follow-Ups', count((note) => !blank(note.followup)), 'Dates requiring attention')
    + kpi('Resolved', count((note) => note.status === 'Resolved'), 'Closed items')
    + '</div>';
}

// A click on the row (not on its buttons) opens it by its place in the list.
function communicationRow(note, place) {
  const notesTag = blank(note.notes) ? '' : ' <span class="tag">Notes</span>';
  return `<tr data-comm="${place}"><td>${esc(fmtDate(note.date))}</td><td>${esc(note.type)}</td>`
    + `<td>${esc(note.subject)}${notesTag}</td><td>${esc(relText(note))}</td><td>${status(note.status)}</td>`
    + `<td>${blank(note.followup) ? '—' : esc(fmtDate(note.followup))}</td><td>${docLink(note.file, asText(note.subject))}</td>`
    + `<td>${rowActions('communication', note.uid)}</td></tr>`;
}

renderers.appeals = () => {
  return appealFigures(objectsIn(D.communications))
    + pageHead(`Case Activity — ${shownPatientName()}`, 'Click any entry to see the full details and notes.',
      actionButton('add-communication', '+ Add Communication'))
    + listTable('appeals', ['Date', 'Type', 'Subject', 'Related Encounter', 'Status', 'Follow-Up', 'Document', ''],
      objectsWithPlaces(D.communications), ([note, place]) => communicationRow(note, place),
      `No communications or appeals yet for ${shownPatientName()}.`, ([note]) => note);
};
