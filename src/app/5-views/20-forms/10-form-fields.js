// Labelled inputs and selects of the record forms, and the form frame.

// In a new form a given value is only a hint of the kind of start value:
// a date field starts today, and only "0" and "Not Required" are kept as typed.
function newFormValue(type, value) {
  const text = asText(value);
  if (text === '') return '';
  if (type === 'date') return today();
  if (type === 'number') return text === '0' ? text : '';
  return text === '0' || text === 'Not Required' ? text : '';
}

// A box that must be filled in says so beside its label.
const REQUIRED_MARK = ' <abbr class="required-mark" title="Required">*</abbr>';

// A labelled box of a new form: its value is a hint of the start value.
function field(label, name, type, value, extra) {
  return boxField(false, label, name, type, value, extra);
}

// The box function of a form: asGiven, the values show as they are (an edit
// form's, a form filled from the records); else as a new form's (field).
function fieldsFor(asGiven) {
  return (label, name, type, value, extra) => boxField(asGiven, label, name, type, value, extra);
}

function boxField(asGiven, label, name, type = 'text', value = '', extra = '') {
  const shown = asGiven ? asText(value) : newFormValue(type, value);
  const id = `f-${name}`;
  const mark = /(?:^|\s)required(?:[\s=]|$)/.test(extra) ? REQUIRED_MARK : '';
  const box = type === 'date'
    ? dateBoxHtml(`id="${esc(id)}" name="${esc(name)}"${extra ? ` ${extra}` : ''}`, shown)
    : `<input id="${esc(id)}" type="${esc(type)}" name="${esc(name)}" value="${esc(shown)}"${extra ? ` ${extra}` : ''}>`;
  return `<div class="field"><label for="${esc(id)}">${esc(label)}${mark}</label>${box}</div>`;
}

// options: texts, or {value, label}. The option whose value is `chosen` (as
// text) is chosen, else the first. A stored value that no option offers (a
// relationship or a method from another version, an import or a backup)
// becomes an extra chosen option, so that saving another change keeps it.
// extra: attributes of the select (the caller's markup).
function selectField(label, name, options, chosen, extra = '') {
  const id = `f-${name}`;
  const pairs = (options || []).map((option) => (option !== null && typeof option === 'object' ? option : { value: option, label: option }));
  const wanted = chosen === undefined || chosen === null ? null : asText(chosen);
  if (wanted !== null && wanted !== '' && !pairs.some((pair) => asText(pair.value) === wanted)) {
    pairs.push({ value: wanted, label: wanted });
  }
  const choices = pairs.map((pair) => {
    const selected = wanted !== null && asText(pair.value) === wanted ? ' selected' : '';
    return `<option value="${esc(pair.value)}"${selected}>${esc(pair.label)}</option>`;
  });
  return `<div class="field"><label for="${esc(id)}">${esc(label)}</label>`
    + `<select id="${esc(id)}" name="${esc(name)}"${extra ? ` ${extra}` : ''}>${choices.join('')}</select></div>`;
}

// Every practice select: "— Not listed —" first, chosen unless a practice is
// given (its id; '' for none). No practice is ever chosen by default.
function practiceField(label, chosen) {
  const options = [{ value: '', label: '— Not listed —' }, ...practiceOptions()];
  const practice = practiceById(chosen);
  return selectField(label, 'providerId', options, practice ? practice.id : '');
}

// Opens a record form in the dialog. A form with a practice choice and no
// doctor box gets one, with the practice's doctors as suggestions.
function formWrap(title, body, action, submit) {
  let fields = body;
  if (fields.includes('name="providerId"') && !fields.includes('name="doctor"')) {
    fields += field('Doctor / Individual Provider', 'doctor', 'text', '', 'list="doctor-list" placeholder="Pick Or Type A Doctor"')
      + '<datalist id="doctor-list"></datalist>';
  }
  openModal(`<h2>${esc(title)}</h2><form id="record-form" class="form-grid" data-form-action="${esc(action)}">${fields}`
    + `<div class="field full"><button type="submit" class="btn">${esc(submit || 'Save')}</button></div></form>`);
  refreshDoctors();
}

// The chosen practice's TIN and doctors, kept in step with the practice choice.
// With no practice chosen the TIN box keeps what the form started with, so an
// edit of a line without a practice keeps the TIN a paper gave it.
function refreshDoctors() {
  const form = $('#record-form');
  const list = $('#doctor-list');
  if (!form || !list || !form.elements.providerId) return;
  const practice = practiceById(form.elements.providerId.value);
  const tin = form.elements.tin;
  if (tin) tin.value = practice ? asText(practice.tin) : tin.defaultValue;
  const doctors = practice && Array.isArray(practice.doctors) ? practice.doctors : [];
  list.innerHTML = doctors.map((name) => `<option value="${esc(name)}"></option>`).join('');
  fillDoctorNpi();
}

// A doctor on file, picked or typed, brings the NPI the practice knows for
// them into an empty NPI box (or one this filled for another doctor); an NPI
// the person typed stays.
function fillDoctorNpi() {
  const form = $('#record-form');
  if (!form || !form.elements.npi || !form.elements.doctor || !form.elements.providerId) return;
  const box = form.elements.npi;
  const filled = box.dataset.filledNpi;
  const npi = doctorNpiOnFile(practiceById(form.elements.providerId.value), form.elements.doctor.value);
  if (!blank(box.value) && box.value !== filled) {
    // An edited line's NPI that is its doctor's on file follows the doctor.
    if (filled === undefined && npi && box.value === npi) box.dataset.filledNpi = npi;
    return;
  }
  if (!npi && filled === undefined) return;
  box.value = npi;
  if (npi) box.dataset.filledNpi = npi;
  else delete box.dataset.filledNpi;
}
