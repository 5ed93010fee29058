// Fields the screens show as text hold text, whatever wrote them: a damaged
// row or a crafted backup may put a number or an object where a name belongs.

const SHARED_TEXT_FIELDS = {
  profiles: ['name', 'relationship', 'dob'],
  providers: ['name', 'type', 'npi', 'tin', 'phone', 'fax', 'website', 'billingContact', 'recordsContact',
    'portal', 'status', 'address'],
  resources: ['name', 'type', 'url'],
};

const HOUSEHOLD_TEXT_FIELDS = {
  insurance: ['name', 'role', 'member', 'group', 'start', 'end', 'status', 'holderRel', 'holderName', 'holderDob',
    'holderEmployer'],
};

// A field that holds neither text nor nothing becomes its text.
function textFieldsOf(item, fields) {
  if (!item || typeof item !== 'object') return;
  for (const field of fields) {
    const value = item[field];
    if (value !== undefined && value !== null && typeof value !== 'string') item[field] = asText(value);
  }
}

function textListOf(list) {
  if (!Array.isArray(list)) return;
  for (let i = 0; i < list.length; i += 1) {
    if (typeof list[i] !== 'string') list[i] = asText(list[i]);
  }
}

function repairTextFields(each = eachHousehold) {
  for (const [key, fields] of Object.entries(SHARED_TEXT_FIELDS)) {
    if (Array.isArray(D[key])) for (const item of D[key]) textFieldsOf(item, fields);
  }
  for (const practice of Array.isArray(D.providers) ? D.providers : []) {
    if (practice && typeof practice === 'object') textListOf(practice.doctors);
  }
  textListOf(D.recordCategories);
  textListOf(D.taxExpenseCategories);
  each((household) => {
    textFieldsOf(household.patient, ['name', 'dob']);
    for (const [key, fields] of Object.entries(HOUSEHOLD_TEXT_FIELDS)) {
      if (Array.isArray(household[key])) for (const item of household[key]) textFieldsOf(item, fields);
    }
  });
}
