// The practice form's doctor editor: one row per individual doctor. Its boxes
// have no form names, so they never stand in for the practice's own NPI.

const DOCTOR_BOXES = [
  ['name', 'Doctor Name'],
  ['credentials', 'Credentials'],
  ['npi', 'Provider ID / NPI'],
  ['specialty', 'Specialty'],
];

// Rows are made again and again in one form; each box needs its own id for its label.
let doctorRowCount = 0;

// One doctor's row, filled from the name and its details; the practice detail
// shows it with every box disabled and no Remove button.
function doctorRow(name = '', info = null, readOnly = false) {
  doctorRowCount += 1;
  const details = info && typeof info === 'object' ? info : {};
  const boxes = DOCTOR_BOXES.map(([key, label]) => {
    const id = `doctor-${doctorRowCount}-${key}`;
    const value = key === 'name' ? name : details[key];
    return `<div class="field"><label for="${id}">${label}</label>`
      + `<input id="${id}" type="text" data-doctor-field="${key}" value="${esc(value)}" autocomplete="off"${readOnly ? ' disabled' : ''}></div>`;
  });
  const remove = readOnly ? ''
    : '<div class="field full"><button type="button" class="btn small ghost" data-action="remove-doctor-row">Remove Doctor</button></div>';
  return `<div class="card" data-doctor-row data-original-name="${esc(name)}"><div class="form-grid">${boxes.join('')}${remove}</div></div>`;
}

function doctorRows(practice, readOnly = false) {
  const doctors = practice && Array.isArray(practice.doctors) ? practice.doctors : [];
  return doctors.map((name) => doctorRow(asText(name), doctorInfoOf(practice, name), readOnly)).join('');
}

// The editor of the practice form; an edit fills its rows (doctorRows).
function doctorEditor(rows = '') {
  return '<div class="field full"><h4>Doctors At This Practice</h4>'
    + '<small class="muted">Enter each individual doctor separately. Removing a doctor from this list keeps the doctor on past visits and records.</small>'
    + `<div id="doctor-editor">${rows}</div>`
    + '<div><button type="button" class="btn small ghost" data-action="add-doctor-row">Add Doctor</button></div></div>';
}

// The editor's rows as they stand, in screen order.
function readDoctorEditor(form) {
  const rows = Array.from(form.querySelectorAll('[data-doctor-row]'), (row) => {
    const entry = { original: row.dataset.originalName || '' };
    for (const [key] of DOCTOR_BOXES) {
      const box = row.querySelector(`[data-doctor-field="${key}"]`);
      entry[key] = box ? box.value : '';
    }
    return entry;
  });
  return readDoctorRows(rows);
}

// Rows {original, name, credentials, npi, specialty} to {doctors, doctorInfo,
// renames}, or {refusal} when a row holds an ID number or repeats a doctor.
// A row without a name is passed over; a row made with a name that now holds
// another is a rename.
function readDoctorRows(rows) {
  const doctors = [];
  const details = [];
  const renames = [];
  const keys = new Set();
  for (const row of rows) {
    if (asText(row.name).trim() === '') continue;
    const name = OVL_PROVIDERS.safeName(row.name);
    if (!name) return { refusal: 'Enter a doctor name, not an ID number.' };
    const key = OVL_PROVIDERS.nameKey(name);
    if (keys.has(key)) return { refusal: 'This doctor is listed twice. Please keep one entry.' };
    keys.add(key);
    if (row.original && row.original !== name) renames.push({ from: row.original, to: name });
    doctors.push(name);
    details.push([name, {
      credentials: asText(row.credentials).trim(),
      npi: asText(row.npi).trim(),
      specialty: asText(row.specialty).trim(),
    }]);
  }
  // Made from entries, so that any name (even "__proto__") is a key of its own.
  return { doctors, doctorInfo: Object.fromEntries(details), renames };
}

ACTIONS['add-doctor-row'] = () => {
  const editor = $('#doctor-editor');
  if (editor) editor.insertAdjacentHTML('beforeend', doctorRow());
};

ACTIONS['remove-doctor-row'] = (button) => {
  const row = button.closest('[data-doctor-row]');
  if (row) row.remove();
};
