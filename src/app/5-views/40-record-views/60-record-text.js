// A record's text in the dialog, abnormal results in the flag style.

function flaggedLines(text) {
  return asText(text).split(/\r?\n/)
    .map((line) => (flagCell(line) ? `<span class="flag">${esc(line)}</span>` : esc(line)))
    .join('\n');
}

function viewRecordText(uid) {
  const record = kindRecord('record', uid);
  if (!record) return;
  const line = dotted(record.type, fmtDate(record.dos), practiceNameOf(record), record.doctor);
  const partial = partialNote(record)
    ? '<div class="callout warn"><strong>This may be only part of the note</strong>Patient portals often share only the coded'
      + ' parts of a visit note. The complete note is usually the visit\'s PDF (look for <b>Download As PDF</b>,'
      + ' <b>Visit Summary</b>, or <b>Print</b> on that visit in the portal). Add it with <b>Add Records</b> and it shows up'
      + ' with this visit.</div>'
    : '';
  const visit = blank(record.dos) ? ''
    : `<button type="button" class="btn" data-action="visit-view" data-dos="${esc(record.dos)}">See Everything From ${esc(fmtDate(record.dos))}</button>`;
  openModal(`<h2>${asWritten(record.name)}</h2><p class="muted">${esc(line)}</p>${partial}`
    + `<div class="card notes-box">${flaggedLines(record.text)}</div>`
    + `<div class="top-actions">${visit}<button type="button" class="btn ghost" data-close-modal>Close</button></div>`, true);
}
