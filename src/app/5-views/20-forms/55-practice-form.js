// The practice form: a practice or facility with its identity numbers,
// contacts and doctors.

const PRACTICE_TYPES = [
  'Primary Care', 'Specialist', 'Surgeon', 'Hospital', 'Facility', 'Radiology / Imaging', 'Laboratory', 'Therapy',
  'Pharmacy', 'Other',
];

function practiceFormBody() {
  return field('Practice / Facility Name', 'name', 'text', '', 'required')
    + selectField('Provider Type', 'type', PRACTICE_TYPES)
    + field('Practice NPI', 'npi', 'text', '')
    + field('TIN / Tax ID', 'tin', 'text', '')
    + doctorEditor()
    + field('Phone', 'phone', 'text', '')
    + field('Fax', 'fax', 'text', '')
    + field('Website', 'website', 'url', '')
    + field('Billing Office Contact', 'billingContact', 'text', '')
    + field('Medical Records Contact', 'recordsContact', 'text', '')
    + field('Patient Portal URL', 'portal', 'url', '')
    + selectField('Status', 'status', ['Active', 'Inactive']);
}

function practiceForm() {
  formWrap('Add Provider / Facility', practiceFormBody(), 'provider', 'Add Provider');
}

// The doctor editor was read (and found usable) before this runs.
FORM_ACTIONS.provider = (values, form, doctors) => {
  newPractice({
    doctors: doctors.doctors,
    doctorInfo: doctors.doctorInfo,
    tin: asText(values.tin).trim(),
    ...textsOf(values, ['name', 'type', 'npi', 'phone', 'fax', 'website', 'billingContact', 'recordsContact', 'portal']),
    status: values.status || 'Active',
    balance: 0,
  });
};

ACTIONS['add-provider'] = () => practiceForm();
