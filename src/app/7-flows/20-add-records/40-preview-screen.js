// "Ready To Import": what a read download holds and where it will go.

// The preview's lists while its dialog is open.
let importLists = null;

const dobText = (dob) => (dob ? ` · born ${esc(fmtDate(dob))}` : '');

function previewHeader(docs, first) {
  const person = first.patient || {};
  const what = docs.length > 1 ? `${docs.length} health summaries` : esc(first.docTitle);
  return '<div class="card split"><div>'
    + `<b>${esc((first.org && first.org.name) || 'Unknown provider')}</b><div class="small">${what}`
    + `${first.docDate ? ` · created ${esc(fmtDate(first.docDate))}` : ''}${first.ehr ? ` · from ${esc(first.ehr)}` : ''}</div></div>`
    + `<div><div class="small muted">Patient in this file</div><div>${esc(person.name || 'Not listed')}</div>`
    + `${person.dob ? `<div class="small">Born ${esc(fmtDate(person.dob))}</div>` : ''}</div></div>`;
}

// The choice of patient for one person of the download: the first person's
// fields are "patient" and "dobOk", a further person's carry its place
// ("patient-1", "dobOk-1").
const personSuffix = (index) => (index ? `-${index}` : '');

function patientChoice(lists, person, index) {
  const suffix = personSuffix(index);
  const guess = String(lists.guesses[index]);
  const label = lists.people.length > 1
    ? `Put ${esc(person.name || 'Unnamed')}'s records${person.dob ? ` (born ${esc(fmtDate(person.dob))})` : ''} in this patient's file`
    : 'Put these records in this patient\'s file';
  const options = patients().map((p) => `<option value="${esc(p.id)}"${guess === String(p.id) ? ' selected' : ''}>`
    + `${esc(p.name)}${dobText(p.dob)}</option>`).join('');
  return `<div class="field"><label for="imp-patient${suffix}">${label}</label>`
    + `<select id="imp-patient${suffix}" name="patient${suffix}" data-person="${index}">${options}<option value="new"${guess === 'new' ? ' selected' : ''}>`
    + `Create a new patient: ${esc(person.name || 'Unnamed')}</option></select></div>`
    + `<div id="imp-dob${suffix}" class="callout danger" hidden><strong>The date of birth doesn't match</strong>`
    + `<p>This record says ${esc(person.name)} was born ${esc(fmtDate(person.dob) || '(not listed)')}.</p>`
    + `<label class="import-check"><input type="checkbox" name="dobOk${suffix}" value="1"> I'm sure this record belongs to the patient I picked.</label></div>`;
}

function summaryTags(lists, files) {
  const pdfs = files.pdfs.filter((pdf) => !pdf.top && !pdf.record).map((pdf) => pdf.name);
  const tags = HS_ORDER.filter(([key]) => lists.sectionCounts[key]).map(([key, title]) => `<span class="tag">${esc(title)}: ${lists.sectionCounts[key]}</span>`);
  return '<h3 class="import-h">Health Summary &amp; Medical Records</h3>'
    + `<p>${counted(lists.recordCount, 'readable document')} (visit notes, assessments, results)${pdfs.length ? `, plus the PDF copy (${pdfs.map(esc).join(', ')})` : ''}`
    + ' go into <b>Medical Records</b>. These go into the <b>Health Summary</b>:</p>'
    + `<p>${tags.length ? tags.join(' ') : 'No list items in this file.'}</p>`;
}

// A visit the download gives no day for starts unticked, with a box for its
// day; typing one ticks it.
function visitDateBox(visit) {
  return `<span class="small muted"><br>The download doesn't say when this visit was. Type its date to put it on the ledger: </span>`
    + `<input type="date" name="visit-date-${esc(visit.key)}" data-visit-date="${esc(visit.key)}" aria-label="Date of this visit">`;
}

function visitBoxes(lists) {
  if (!lists.visits.length) return '';
  const boxes = lists.visits.map((visit) => {
    const e = visit.e;
    const billed = visitBilled(visit);
    return `<label class="import-check"><input type="checkbox" name="visit" value="${esc(visit.key)}"${visitStartsTicked(visit) ? ' checked' : ''}><span>`
      + `${esc(fmtDate(e.date) || 'No date')} · ${esc(visitDesc(e, visit.org))}${e.cpt ? ` (CPT ${esc(e.cpt)})` : ''}${e.doctor ? ` · ${esc(e.doctor)}` : ''}`
      + `${(e.diagnoses || []).length ? `<span class="small muted"><br>Diagnoses: ${e.diagnoses.map(esc).join(', ')}</span>` : ''}`
      + `${billed ? '' : '<span class="small muted"><br>Looks like a phone call, refill, or no-charge visit, so it\'s unchecked. Check it if you want it on the ledger anyway.</span>'}`
      + `${e.date ? '' : visitDateBox(visit)}</span></label>`;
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
      + `${esc(fmtDate(visit.e.date) || 'No date')} · ${esc(commType(visit.e.type))}: ${esc(visitDesc(visit.e, visit.org))}${visit.e.doctor ? ` · ${esc(visit.e.doctor)}` : ''}`
      + `${commNotes(visit.e, docs).includes('\n\n') ? '<span class="small muted"><br>Includes the note from the record.</span>' : ''}</span></label>`).join('');
}

function orgBoxes(lists) {
  if (!lists.orgs.length) return '';
  return '<h3 class="import-h">Provider</h3>' + lists.orgs.map((org, index) => (findPractice(org)
    ? `<p>✓ ${esc(org.name)} is already in Provider Master. Its doctors will be added to it if they're new.</p>`
    : `<label class="import-check"><input type="checkbox" name="org" value="${index}" checked><span>Add ${esc(org.name)} to Provider Master`
      + `${org.phone ? ` · ${esc(org.phone)}` : ''}${org.address ? `<span class="small muted"><br>${esc(org.address)}</span>` : ''}</span></label>`)).join('');
}

function planBoxes(lists) {
  if (!lists.plans.length) return '';
  return '<h3 class="import-h">Insurance</h3>' + lists.plans.map((plan, index) => `<label class="import-check"><input type="checkbox" name="payer" value="${index}" checked><span>`
    + `Add ${esc(plan.name)} to Insurance Master${plan.member ? ` · Member ID ${esc(plan.member)}` : ''}${plan.group ? ` · Group ${esc(plan.group)}` : ''}`
    + `${plan.start || plan.end ? ` · ${esc(fmtDate(plan.start) || '?')} to ${esc(fmtDate(plan.end) || (plan.ended ? '?' : 'present'))}` : ''}`
    + `${planEnded(plan) ? ' · Ended' : ''}</span></label>`).join('')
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
      + "<p>Each person's records go into the patient you choose for that person below. Check each choice before you import.</p></div>"
    : '';
  const choices = lists.people.map((person, index) => patientChoice(lists, person || {}, index)).join('');
  openModal(`<h2>Ready To Import</h2>${previewHeader(docs, first)}${many}<form id="import-form">${choices}`
    + `${summaryTags(lists, files)}${visitBoxes(lists)}${callBoxes(lists, docs)}${orgBoxes(lists)}${planBoxes(lists)}`
    + '<div class="callout"><strong>Nothing gets doubled up</strong><p>Anything already in this patient\'s file is skipped, so it\'s safe to import a newer download '
    + 'from the same portal later. You can also undo this import from the Health Summary page.</p></div>'
    + '<div id="imp-err" class="callout danger" hidden></div><div class="top-actions">'
    + '<button type="submit" class="btn">Import Into Ovalune</button><button type="button" class="btn ghost" data-close-modal>Cancel</button></div></form>', true);
  showDobCheck();
}

// Shown for each person whose chosen patient has another birth date.
function showDobCheck() {
  if (!pendingImport || !importLists) return;
  importLists.people.forEach((person, index) => {
    const select = $(`#imp-patient${personSuffix(index)}`);
    const callout = $(`#imp-dob${personSuffix(index)}`);
    if (select && callout) callout.hidden = !dobMismatch(select.value, person);
  });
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
  const people = importLists.people;
  const values = {
    patient: data.get('patient'), dobOk: data.get('dobOk') === '1',
    patients: people.map((_, index) => data.get(`patient${personSuffix(index)}`)),
    dobOks: people.map((_, index) => data.get(`dobOk${personSuffix(index)}`) === '1'),
    visit: data.getAll('visit'), comm: data.getAll('comm'), org: data.getAll('org'), payer: data.getAll('payer'),
    visitDates: Object.fromEntries(importLists.visits.filter((visit) => !visit.e.date)
      .map((visit) => [visit.key, asText(data.get(`visit-date-${visit.key}`))])),
  };
  const button = form.querySelector('button[type="submit"]');
  if (unconfirmedPerson(values, people) >= 0) {
    showImportError('Please confirm the patient', 'Check the box above to confirm this record belongs to the patient you picked, or pick a different patient.');
    return;
  }
  const [undated] = undatedTicked(values, importLists.visits);
  if (undated) {
    showImportError('Add the date of each checked visit',
      `The download doesn't say when "${visitDesc(undated.e, undated.org)}" was. Type its date, or uncheck it.`);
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
CHANGE_ROUTES.push(['#import-form select[data-person]', () => showDobCheck()]);
// A day typed for a visit the download gave none ticks the visit for the ledger.
CHANGE_ROUTES.push(['#import-form [data-visit-date]', (input) => {
  const box = [...document.querySelectorAll('#import-form input[name="visit"]')].find((candidate) => candidate.value === input.dataset.visitDate);
  if (box && input.value) box.checked = true;
}]);
