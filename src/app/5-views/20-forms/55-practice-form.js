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

ACTIONS['add-provider'] = () => practiceForm();
