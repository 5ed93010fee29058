// Labelled inputs and selects of the record forms, and the form frame.

// True only while an edit form is built: then fields show the record's values.
let fillingEdit = false;

// In a new form a given value is only a hint of the kind of start value:
// a date field starts today, and only "0" and "Not Required" are kept as typed.
function newFormValue(type, value) {
  const text = asText(value);
  if (text === '') return '';
  if (type === 'date') return today();
  if (type === 'number') return text === '0' ? text : '';
  return text === '0' || text === 'Not Required' ? text : '';
}

function field(label, name, type = 'text', value = '', extra = '') {
  const shown = fillingEdit ? asText(value) : newFormValue(type, value);
  const id = `f-${name}`;
  return `<div class="field"><label for="${esc(id)}">${esc(label)}</label>`
    + `<input id="${esc(id)}" type="${esc(type)}" name="${esc(name)}" value="${esc(shown)}"${extra ? ` ${extra}` : ''}></div>`;
}

// options: texts, or {value, label}; the first option is chosen.
function selectField(label, name, options) {
  const id = `f-${name}`;
  const choices = (options || []).map((option) => {
    const pair = option !== null && typeof option === 'object' ? option : { value: option, label: option };
    return `<option value="${esc(pair.value)}">${esc(pair.label)}</option>`;
  });
  return `<div class="field"><label for="${esc(id)}">${esc(label)}</label>`
    + `<select id="${esc(id)}" name="${esc(name)}">${choices.join('')}</select></div>`;
}

// Opens a record form in the dialog. A form with a practice choice and no
// doctor box gets one, with the practice's doctors as suggestions.
function formWrap(title, body, action, submit) {
  let fields = body;
  if (fields.includes('name="providerId"') && !fields.includes('name="doctor"')) {
    fields += field('Doctor / Individual Provider', 'doctor', 'text', '', 'list="doctor-list" placeholder="Pick Or Type A Doctor"')
      + '<datalist id="doctor-list"></datalist>';
  }
  openModal(`<h2>${esc(title)}</h2><form id="demo-form" class="form-grid" data-form-action="${esc(action)}">${fields}`
    + `<div class="field full"><button type="submit" class="btn">${esc(submit || 'Save')}</button></div></form>`);
  refreshDoctors();
}

// The chosen practice's TIN and doctors, kept in step with the practice choice.
function refreshDoctors() {
  const form = $('#demo-form');
  const list = $('#doctor-list');
  if (!form || !list || !form.elements.providerId) return;
  const chosen = form.elements.providerId.value;
  const practice = (D.providers || []).find((p) => p && chosen !== '' && String(p.id) === chosen);
  if (form.elements.tin) form.elements.tin.value = (practice && practice.tin) || '';
  const doctors = practice && Array.isArray(practice.doctors) ? practice.doctors : [];
  list.innerHTML = doctors.map((name) => `<option value="${esc(name)}"></option>`).join('');
}
