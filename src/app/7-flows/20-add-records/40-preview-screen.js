// "Ready To Import": what a read download holds and where it will go.

// The preview's lists while its dialog is open.
let importLists = null;

const dobText = (dob) => (dob ? ` · born ${esc(dob)}` : '');

function previewHeader(docs, first) {
  const person = first.patient || {};
  const what = docs.length > 1 ? `${docs.length} health summaries` : esc(first.docTitle);
  return '<div class="card split"><div>'
    + `<b>${esc((first.org && first.org.name) || 'Unknown provider')}</b><div class="small">${what}`
    + `${first.docDate ? ` · created ${esc(first.docDate)}` : ''}${first.ehr ? ` · from ${esc(first.ehr)}` : ''}</div></div>`
    + `<div><div class="small muted">Patient in this file</div><div>${esc(person.name || 'Not listed')}</div>`
    + `${person.dob ? `<div class="small">Born ${esc(person.dob)}</div>` : ''}</div></div>`;
}

function patientChoice(lists, person) {
  const options = patients().map((p) => `<option value="${esc(p.id)}"${String(lists.guess) === String(p.id) ? ' selected' : ''}>`
    + `${esc(p.name)}${dobText(p.dob)}</option>`).join('');
  return '<div class="field"><label for="imp-patient">Put these records in this patient\'s file</label>'
    + `<select id="imp-patient" name="patient">${options}<option value="new"${lists.guess === 'new' ? ' selected' : ''}>`
    + `Create a new patient: ${esc(person.name || 'Unnamed')}</option></select></div>`
    + '<div id="imp-dob" class="callout danger" hidden><strong>The date of birth doesn\'t match</strong>'
    + `<p>This record says ${esc(person.name)} was born ${esc(person.dob || '(not listed)')}.</p>`
    + '<label class="import-check"><input type="checkbox" name="dobOk" value="1"> I\'m sure this record belongs to the patient I picked.</label></div>';
}

function summaryTags(lists, files) {
  const pdfs = files.pdfs.filter((pdf) => !pdf.top && !pdf.record).map((pdf) => pdf.name);
  const tags = HS_ORDER.filter(([key]) => lists.sectionCounts[key]).map(([key, title]) => `<span class="tag">${esc(title)}: ${lists.sectionCounts[key]}</span>`);
  return '<h3 class="import-h">Health Summary &amp; Medical Records</h3>'
    + `<p>${lists.recordCount} readable document(s) (visit notes, assessments, results)${pdfs.length ? `, plus the PDF copy (${pdfs.map(esc).join(', ')})` : ''}`
    + ' go into <b>Medical Records</b>. These go into the <b>Health Summary</b>:</p>'
    + `<p>${tags.length ? tags.join(' ') : 'No list items in this file.'}</p>`;
}

function visitBoxes(lists) {
  if (!lists.visits.length) return '';
  const boxes = lists.visits.map((visit) => {
    const e = visit.e;
    const billed = visitBilled(visit);
    return `<label class="import-check"><input type="checkbox" name="visit" value="${esc(visit.key)}"${billed ? ' checked' : ''}><span>`
      + `${esc(e.date || 'No date')} · ${esc(visitDesc(e, visit.org))}${e.cpt ? ` (CPT ${esc(e.cpt)})` : ''}${e.doctor ? ` · ${esc(e.doctor)}` : ''}`
      + `${(e.diagnoses || []).length ? `<span class="small muted"><br>Diagnoses: ${e.diagnoses.map(esc).join(', ')}</span>` : ''}`
      + `${billed ? '' : '<span class="small muted"><br>Looks like a phone call, refill, or no-charge visit, so it\'s unchecked. Check it if you want it on the ledger anyway.</span>'}`
      + '</span></label>';
  }).join('');
  return '<h3 class="import-h">Add Visits To The Master Ledger</h3>'
    + "<p>Each checked visit becomes an encounter marked Awaiting EOB, so it's ready for the bill and EOB amounts later. Visits already on the ledger are skipped.</p>"
    + boxes;
}

function callBoxes(lists, docs) {
  const calls = lists.visits.filter((visit) => COMM_TYPE.test(asText(visit.e.type)));
  if (!calls.length) return '';
  return '<h3 class="import-h">Add Phone Calls &amp; Refills To Communications</h3>'
    + '<p>These go into Appeals &amp; Communications with the note from the record (who you spoke with and what was said), marked Received. Ones already there are skipped.</p>'
    + calls.map((visit) => `<label class="import-check"><input type="checkbox" name="comm" value="${esc(visit.key)}" checked><span>`
      + `${esc(visit.e.date || 'No date')} · ${esc(commType(visit.e.type))}: ${esc(visitDesc(visit.e, visit.org))}${visit.e.doctor ? ` · ${esc(visit.e.doctor)}` : ''}`
      + `${commNotes(visit.e, docs).includes('\n\n') ? '<span class="small muted"><br>Includes the note from the record.</span>' : ''}</span></label>`).join('');
}

function orgBoxes(lists) {
  if (!lists.orgs.length) return '';
  return '<h3 class="import-h">Provider</h3>' + lists.orgs.map((org, index) => (findProvider(org)
    ? `<p>✓ ${esc(org.name)} is already in Provider Master. Its doctors will be added to it if they're new.</p>`
    : `<label class="import-check"><input type="checkbox" name="org" value="${index}" checked><span>Add ${esc(org.name)} to Provider Master`
      + `${org.phone ? ` · ${esc(org.phone)}` : ''}${org.address ? `<span class="small muted"><br>${esc(org.address)}</span>` : ''}</span></label>`)).join('');
}

function planBoxes(lists) {
  if (!lists.plans.length) return '';
  return '<h3 class="import-h">Insurance</h3>' + lists.plans.map((plan, index) => `<label class="import-check"><input type="checkbox" name="payer" value="${index}" checked><span>`
    + `Add ${esc(plan.name)} to Insurance Master${plan.member ? ` · Member ID ${esc(plan.member)}` : ''}${plan.group ? ` · Group ${esc(plan.group)}` : ''}`
    + `${plan.start || plan.end ? ` · ${esc(plan.start || '?')} to ${esc(plan.end || 'present')}` : ''}</span></label>`).join('')
    + '<p class="small muted">Plans already on file for this patient (same member ID or name) are skipped automatically.</p>';
}

function importPreview() {
  if (!pendingImport) return;
  const files = pendingImport;
  const docs = files.docs;
  const first = docs[0];
  const lists = previewLists(files);
  importLists = lists;
  const many = lists.people.length > 1
    ? '<div class="callout danger"><strong>This download has records for more than one person</strong>'
      + "<p>Everything will go into the patient you choose below. To keep people separate, import each person's file on its own.</p></div>"
    : '';
  openModal(`<h2>Ready To Import</h2>${previewHeader(docs, first)}${many}<form id="import-form">${patientChoice(lists, first.patient || {})}`
    + `${summaryTags(lists, files)}${visitBoxes(lists)}${callBoxes(lists, docs)}${orgBoxes(lists)}${planBoxes(lists)}`
    + '<div class="callout"><strong>Nothing gets doubled up</strong><p>Anything already in this patient\'s file is skipped, so it\'s safe to import a newer download '
    + 'from the same portal later. You can also undo this import from the Health Summary page.</p></div>'
    + '<div id="imp-err" class="callout danger" hidden></div><div class="top-actions">'
    + '<button type="submit" class="btn">Import Into Ovalune</button><button type="button" class="btn ghost" data-close-modal>Cancel</button></div></form>', true);
  showDobCheck();
}

// Shown when the chosen patient's birth date is not the document's.
function showDobCheck() {
  const select = $('#imp-patient');
  const callout = $('#imp-dob');
  if (!select || !callout || !pendingImport) return;
  callout.hidden = !dobMismatch(select.value, pendingImport.docs[0].patient);
}

function showImportError(title, text) {
  const callout = $('#imp-err');
  callout.replaceChildren();
  const strong = document.createElement('strong');
  strong.textContent = title;
  const line = document.createElement('p');
  line.textContent = text;
  callout.append(strong, line);
  callout.hidden = false;
}

async function submitImport(form) {
  const data = new FormData(form);
  const values = {
    patient: data.get('patient'), dobOk: data.get('dobOk') === '1',
    visit: data.getAll('visit'), comm: data.getAll('comm'), org: data.getAll('org'), payer: data.getAll('payer'),
  };
  const button = form.querySelector('button[type="submit"]');
  if (dobMismatch(values.patient, pendingImport.docs[0].patient) && !values.dobOk) {
    showImportError('Please confirm the patient', 'Check the box above to confirm this record belongs to the patient you picked, or pick a different patient.');
    return;
  }
  button.disabled = true;
  button.textContent = 'Importing…';
  const result = await importApply(values, importLists, pendingImport);
  if (result.failed !== undefined) {
    button.disabled = false;
    button.textContent = 'Import Into Ovalune';
    showImportError("The files couldn't be saved on this computer", `Nothing was imported. ${result.failed}`);
    return;
  }
  closeModal();
  nav();
  render('health', { top: true });
  importResult(result);
}

FORM_SUBMITS['import-form'] = (form) => submitImport(form);
CHANGE_ROUTES.push(['#imp-patient', () => showDobCheck()]);
