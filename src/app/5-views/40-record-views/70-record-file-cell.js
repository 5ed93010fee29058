// A record's buttons: its text, its day of care and its stored document.

const PICTURE_NAME = /\.(jpe?g|png|heic|heif|webp|gif|bmp|tiff?)$/i;

function recordFileCell(record) {
  const buttons = [];
  if (!blank(record.text)) {
    buttons.push(`<button type="button" class="btn small ghost" data-action="view-record" data-uid="${esc(record.uid)}">View</button>`);
  }
  if (!blank(record.dos) && !recordFileCell.inVisit) {
    buttons.push(`<button type="button" class="btn small ghost" data-action="visit-view" data-dos="${esc(record.dos)}"`
      + ' title="Everything from this date">Visit</button>');
  }
  const file = asText(record.file);
  if (file.startsWith('stored:')) {
    const caption = PICTURE_NAME.test(asText(record.fileName)) ? 'Open Picture' : 'Open PDF';
    buttons.push(`<button type="button" class="btn small ghost" data-action="open-stored" data-uid="${esc(record.uid)}">${caption}</button>`);
  } else if (file) {
    buttons.push(`<span class="tag">${esc(file)}</span>`);
  }
  return buttons.length > 0 ? buttons.join(' ') : '<span class="muted">—</span>';
}

// Set only while the visit view draws its records: that view is the visit.
recordFileCell.inVisit = false;
