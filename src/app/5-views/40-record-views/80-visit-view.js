// Everything of one date of service for the current patient: ledger lines,
// records, calls and letters, appointments.

function distinctNames(names) {
  return [...new Set(names.filter((name) => name !== ''))];
}

function visitLineItem(line) {
  const codes = blank(line.codes) ? '' : `CPT ${asText(line.codes)}`;
  const diagnosis = blank(line.diagnosis) ? '' : `Dx ${asText(line.diagnosis)}`;
  return `<div class="list-item split"><div><strong>${esc(blank(line.desc) ? 'Visit' : line.desc)}</strong>`
    + `<span>${esc(dotted(provider(line.providerId), line.doctor, codes, diagnosis))}</span></div>`
    + `<div>${status(line.status)} <button type="button" class="btn small ghost" data-action="open-claim"`
    + ` data-enc="${esc(line.uid)}">Open</button></div></div>`;
}

function visitRecordItem(record) {
  const line = dotted(record.type, practiceNameOf(record), record.doctor);
  return `<div class="list-item split"><div><strong>${esc(record.name)}</strong><span>${esc(line)}</span></div>`
    + `<div>${recordFileCell(record)}</div></div>`;
}

function visitRecordItems(records) {
  recordFileCell.inVisit = true;
  try {
    return records.map(visitRecordItem).join('');
  } finally {
    recordFileCell.inVisit = false;
  }
}

function visitCommItem(note) {
  return `<div class="list-item"><strong>${esc(note.type)} · ${esc(note.subject)}</strong><span>${esc(note.status)}</span></div>`;
}

function visitAppointmentItem(visit) {
  return `<div class="list-item"><strong>${esc(visit.time)} ${esc(visit.type)}</strong>`
    + `<span>${esc(dotted(practiceNameOf(visit), visit.doctor))}</span></div>`;
}

function visitSection(title, items, empty) {
  if (items === '' && !empty) return '';
  const body = items === '' ? `<p class="muted">${empty}</p>` : `<div class="list">${items}</div>`;
  return `<h4>${title}</h4>${body}`;
}

function visitView(dos) {
  if (blank(dos)) return;
  const lines = objectsIn(D.encounters).filter((line) => line.dos === dos);
  const records = objectsIn(D.records).filter((record) => record.dos === dos);
  const notes = objectsIn(D.communications).filter((note) => note.date === dos);
  const visits = objectsIn(D.appointments).filter((visit) => visit.date === dos);
  const practices = distinctNames([...lines.map((line) => provider(line.providerId)), ...records.map(practiceNameOf)]);
  const doctors = distinctNames([...lines, ...records].map((item) => asText(item.doctor)));
  const about = [asText((activeProfile() || {}).name)];
  if (practices.length > 0) about.push(practices.join(' · '));
  if (doctors.length > 0) about.push(doctors.join(', '));
  const partial = records.some(partialNote)
    ? '<div class="callout warn"><strong>Looking for the full visit note?</strong>The note from the portal download may be only'
      + ' part of it. The complete note is usually the visit\'s PDF in the portal. Add it with Add Records and it appears here.</div>'
    : '';
  openModal(`<h2>Everything From ${esc(fmtDate(dos))}</h2><p class="muted">${esc(about.join(' · '))}</p>${partial}`
    + visitSection('On The Master Ledger', lines.map(visitLineItem).join(''), 'No visit on the ledger for this date.')
    + visitSection('Medical Records', visitRecordItems(records), 'No records for this date.')
    + visitSection('Calls, Letters &amp; Messages', notes.map(visitCommItem).join(''), '')
    + visitSection('Appointments', visits.map(visitAppointmentItem).join(''), '')
    + '<div class="top-actions"><button type="button" class="btn" data-action="import-records">＋ Add Records</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Close</button></div>', true);
}
