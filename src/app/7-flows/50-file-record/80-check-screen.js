// "Check This Record": a batch's paper with every guess put into a box for
// the user to correct before it is filed in Medical Records.

const TEXT_SHOWN = 4000;

const isPasted = (item) => item.kind === 'paste';

// The record reader's guesses from a paper's text, among the practices on file.
function guessRecord(text, fileName) {
  return OVL_CCDA.guessRecord(text, fileName, practiceList());
}

// The guesses for an item, the identity a paper prints coming first. A
// labelled name that reads as a piece of a sentence ("my doctor says I have")
// is no name.
function recordValues(item) {
  const text = asText(item.text);
  const guess = guessRecord(text, item.name);
  const identity = OVL_PROVIDERS.readIdentity(text);
  for (const key of ['practice', 'doctor']) if (!OVL_PROVIDERS.readsAsName(identity[key])) identity[key] = '';
  const values = { ...guess, npi: identity.npi, tin: identity.tin };
  if (identity.doctor) values.doctor = identity.doctor;
  const matched = findIdentity(identity);
  if (matched) {
    values.providerId = matched.id;
    values.newProvider = '';
  } else if (identity.practice) {
    values.providerId = 'new';
    values.newProvider = identity.practice;
  }
  return values;
}

function practiceChooser(guess) {
  const newName = asText(guess.newProvider);
  const listed = practiceList();
  const matched = listed.some((practice) => String(practice.id) === String(guess.providerId) && guess.providerId !== '');
  const chosen = matched ? String(guess.providerId) : (newName ? 'new' : 'type');
  const option = (value, label) => `<option value="${esc(value)}"${value === chosen ? ' selected' : ''}>${esc(label)}</option>`;
  return '<div class="field full"><label for="rec-prov">Provider / Practice</label><select id="rec-prov" name="providerId">'
    + (newName ? option('new', `New practice: ${newName}`) : '')
    + listed.map((practice) => option(String(practice.id), asText(practice.name))).join('')
    + option('type', "＋ A practice that isn't listed — type it below")
    + option('', 'Not sure / leave blank')
    + `</select>${newName ? `<input type="hidden" name="newProvider" value="${esc(newName)}">` : ''}</div>`
    + `<div id="rec-typed" class="field full"${chosen === 'type' ? '' : ' hidden'}><label for="rec-typed-name">Practice Name</label>`
    + '<input id="rec-typed-name" name="typedProvider" placeholder="e.g. Riverside Family Clinic">'
    + '<p class="small muted">It\'s added to Provider Master, with the doctor below.</p></div>';
}

// "a, b and c"
function spokenList(parts) {
  if (parts.length < 2) return parts.join('');
  return `${parts.slice(0, -1).join(', ')} and ${parts[parts.length - 1]}`;
}

function recordCallout(item, values) {
  const pasted = isPasted(item);
  if (item.noRead) {
    const what = item.kind === 'image' ? 'picture' : 'scan';
    return `<div class="callout warn"><strong>Fill this in from the ${what}</strong><p>Nothing is filled in from pictures or scans, `
      + `so nothing wrong gets into your records. The ${what} is saved with the record, and you can open it any time.</p></div>`;
  }
  if (!pasted && item.unreadable) {
    return '<div class="callout warn"><strong>This PDF couldn\'t be read</strong><p>It may be damaged. Please fill in the date and who you saw. '
      + 'The PDF itself is saved with the record.</p></div>';
  }
  const found = [
    values.date && 'the date',
    values.doctor && 'the doctor',
    (values.providerId !== '' || values.newProvider) && 'the practice',
    values.icd.length && 'diagnosis codes',
    values.cpt.length && 'visit codes',
  ].filter(Boolean);
  if (found.length) {
    return `<div class="callout"><strong>We filled in what we could</strong><p>We filled in ${spokenList(found)} for you. `
      + "Please check them, fix anything that's wrong, and fill in anything that's blank.</p></div>";
  }
  return `<div class="callout warn"><strong>Please fill in the details</strong><p>We couldn't find a date or doctor in this ${pasted ? 'text' : 'document'}. `
    + 'Fill in what you know. Anything can be changed later with Edit.</p></div>';
}

// A picture or a scan is read by the user: it is shown above the boxes to
// fill in from it.
function needsReadingByEye(item) {
  if (isPasted(item) || !item.bytes) return false;
  return Boolean(item.noRead) || Boolean(item.unreadable) || !/\S/.test(asText(item.text));
}

function showRecordPaper(item) {
  const view = $('#rec-paper');
  if (!view) return;
  showPaperIn(view, paperOf(item, '')).catch(() => {
    if (view.isConnected) view.textContent = "This file can't be shown here. It's still saved with the record.";
  });
}

const checkBox = (label, name, value, extra = '') => `<div class="field"><label for="rec-${esc(name)}">${esc(label)}</label>`
  + `<input id="rec-${esc(name)}" name="${esc(name)}" value="${esc(value)}"${extra}></div>`;

function recordTextPart(item) {
  const text = asText(item.text);
  if (isPasted(item)) {
    return '<div class="field full"><label for="rec-text">The Text You Pasted</label>'
      + `<textarea id="rec-text" name="text" rows="9">${esc(text)}</textarea></div>`;
  }
  if (!text) return '';
  return '<details class="field full"><summary>See the text we read from this file</summary>'
    + `<pre class="record-text">${esc(text.slice(0, TEXT_SHOWN))}</pre>${text.length > TEXT_SHOWN ? '<p>…</p>' : ''}</details>`;
}

// Records are kept in a patient's file: without a patient there is nowhere
// to put one yet, and the batch waits where it is.
function addPatientFirst() {
  openModal('<h2>Add A Patient First</h2><p>Medical records are kept in a patient\'s file. Add the patient, then add this file again.</p>'
    + '<div class="top-actions"><button type="button" class="btn" data-action="add-profile">Add A Patient</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Close</button></div>');
}

function recordConfirm(item) {
  const batch = filingBatch;
  if (!batch || !item) return;
  if (!hasPatients()) {
    addPatientFirst();
    return;
  }
  const values = recordValues(item);
  const count = batch.items.length;
  const categories = (Array.isArray(D.recordCategories) ? D.recordCategories : []).map(asText);
  if (!categories.includes(values.category)) categories.push(values.category);
  const typeOptions = categories.map((name) => `<option value="${esc(name)}"${name === values.category ? ' selected' : ''}>${esc(name)}</option>`).join('');
  // A visit goes on the ledger when the paper shows its date with a charge or a procedure code.
  const visitTicked = Boolean(values.date) && OVL_CCDA.isVisitKind(values.category) && (values.cpt.length > 0 || values.charged === true);
  const codes = (list) => list.join(', ');
  const none = (list) => (list.length ? '' : ' placeholder="None found — optional"');
  openModal(`<h2>${isPasted(item) ? 'Check The Pasted Record' : 'Check This Record'}</h2>`
    + (count > 1 ? `<p class="muted">File ${batch.i + 1} of ${count}</p>` : '')
    + (isPasted(item) ? '' : `<p><b>${esc(item.name)}</b></p>`)
    + recordCallout(item, values)
    + (needsReadingByEye(item) ? '<div id="rec-paper" class="record-paper">Loading…</div>' : '')
    + '<form id="rec-confirm" class="form-grid">'
    + `<div class="field"><label for="rec-type">What Kind Of Record</label><select id="rec-type" name="type">${typeOptions}</select></div>`
    + checkBox('Record Name', 'name', values.name)
    + `<div class="field"><label for="rec-dos">Date Of Service</label>${dateBoxHtml('id="rec-dos" name="dos"', values.date)}</div>`
    + practiceChooser(values)
    + checkBox('Doctor (optional)', 'doctor', values.doctor, ' placeholder="e.g. Maria Lopez, MD"')
    + checkBox('Provider ID / NPI', 'npi', values.npi)
    + checkBox('TIN / Tax ID', 'tin', values.tin)
    + (values.category === 'Bills / Statements' ? checkBox('Charges', 'charge', '', ' inputmode="decimal"') : '')
    + `<label class="import-check field full"><input type="checkbox" name="addVisit" value="1"${visitTicked ? ' checked' : ''}> `
    + 'Add this visit to the Master Ledger, marked Awaiting EOB so it\'s ready for the bill and EOB later. '
    + 'If a visit with this practice on this date is already there, it isn\'t added again.</label>'
    + checkBox('Diagnosis Codes (ICD-10)', 'dx', codes(values.icd), none(values.icd))
    + checkBox('Visit / Procedure Codes (CPT)', 'cpt', codes(values.cpt), none(values.cpt))
    + recordTextPart(item)
    + '<div id="rec-err" class="callout danger full" hidden></div>'
    + '<div class="top-actions full"><button type="submit" class="btn">Save To Medical Records</button>'
    + (count > 1 ? '<button type="button" class="btn ghost" data-action="file-skip">Skip This File</button>' : '')
    + `<button type="button" class="btn ghost" data-action="file-cancel">${batch.saved > 0 ? 'Stop Here' : 'Cancel'}</button></div>`
    + '</form>', true);
  if (needsReadingByEye(item)) showRecordPaper(item);
}

CHANGE_ROUTES.push(['#rec-prov', (select) => {
  const typed = $('#rec-typed');
  if (!typed) return;
  typed.hidden = select.value !== 'type';
  if (!typed.hidden) $('#rec-typed-name').focus();
}]);
