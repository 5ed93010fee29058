// One call, letter or appeal in the dialog, opened by its place in the list.

function relatedEncounterText(note) {
  const line = encOfComm(note);
  const label = relText(note);
  if (!label) return 'Not claim-specific';
  return line ? `${label} · ${fmtDate(line.dos)} · ${provider(line.providerId)}` : label;
}

// A stored document opens in the viewer; any other file text shows a dash.
function commFileButton(note) {
  return blank(note.file) ? '' : docLink(note.file, asText(note.subject));
}

function commDetail(index) {
  const list = Array.isArray(D.communications) ? D.communications : [];
  const place = blank(index) ? NaN : Number(index);
  const note = Number.isInteger(place) ? list[place] : undefined;
  if (!note || typeof note !== 'object') return;
  const line = encOfComm(note);
  const rows = [
    ['Patient', asText((activeProfile() || {}).name)],
    ['Related Encounter', relatedEncounterText(note)],
    ['Spoke With', asText(note.spokeWith)],
    ['Reference #', asText(note.ref)],
    ['Follow-Up', fmtDate(note.followup)],
  ].filter(([, value]) => value !== '').map(([label, value]) => detailRow(label, esc(value)));
  const notes = blank(note.notes) ? '<span class="muted">No notes were entered.</span>' : esc(note.notes);
  const open = line
    ? `<button type="button" class="btn small ghost" data-action="open-claim" data-enc="${esc(line.uid)}">Open ${esc(encLabel(line))}</button>`
    : '';
  openModal(`<h2>${asWritten(note.subject)}</h2>`
    + `<p class="muted">${esc(note.type)} · ${esc(fmtDate(note.date))} · ${status(note.status)}</p>`
    + `<div class="card">${rows.join('')}</div>`
    + `<h3>Notes</h3><div class="card notes-box">${notes}</div>`
    + `<div class="top-actions">${rowActions('communication', note.uid)}${open}${commFileButton(note)}</div>`);
}
