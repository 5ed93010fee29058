// Medical Records: the current patient's records and the categories in use.

function recordRow(record) {
  const imported = blank(record.importId) ? '' : ' <span class="tag">Imported</span>';
  return `<tr><td>${esc(record.type)}</td><td>${esc(record.name)}${imported}</td><td>${esc(fmtDate(record.dos))}</td>`
    + `<td>${practiceWithDoctor(record, 'muted')}</td><td>${recordFileCell(record)}</td>`
    + `<td>${rowActions('record', record.uid)}</td></tr>`;
}

function categoryMaster() {
  const tags = (Array.isArray(D.recordCategories) ? D.recordCategories : []).map((name) => `<span class="tag">${esc(name)}</span>`);
  return `<div class="callout" style="margin-top: 16px"><strong>Medical Records Category Master</strong>`
    + `<div class="top-actions">${tags.join('')}</div></div>`;
}

renderers.records = () => '<div class="callout"><strong>Add Anything — Files, Photos, Or Pasted Text</strong>'
  + 'Click <b>Add Records</b> and choose a patient-portal download (the .zip is fine), a PDF, or a photo of a paper'
  + " record, or paste text from a doctor's portal. Ovalune fills in the date and doctor where it can and asks you to"
  + ' check them. Problems, medications, and allergies from portal downloads go to the <b>Health Summary</b> page.</div>'
  + pageHead(`Medical Records — ${shownPatientName()}`, 'Category examples include Office / Clinic Notes, Laboratory, Radiology / Imaging,'
    + ' Hospital Records, Correspondence, and user-defined categories.',
  actionButton('import-records', '＋ Add Records') + actionButton('records-guide', '📖 How To Get My Records', '', 'btn ghost'))
  + listTable('records', ['Category', 'Record', 'Date Of Service', 'Provider', 'Open', ''], objectsIn(D.records), recordRow,
    `No medical records yet for ${shownPatientName()}. Click Add Records to bring them in — a portal download, a PDF, a photo, or pasted text.`)
  + categoryMaster();
