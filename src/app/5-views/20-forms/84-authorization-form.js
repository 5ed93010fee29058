// The authorization / referral form. A status none of the choices offers is
// saved as Active.

const AUTH_STATUSES = ['Active', 'Submitted', 'Approved', 'Denied', 'Expired', 'Used Up'];

function authorizationForm() {
  const body = field('Authorization / Referral ID', 'id', 'text', '', 'required')
    + practiceField('Practice / Facility', '')
    + provNote
    + field('Service', 'service', 'text', '', 'required')
    + field('CPT / HCPCS', 'codes', 'text', '')
    + field('Effective Date', 'start', 'date', '')
    + field('Expiration Date', 'end', 'date', '')
    + field('Approved', 'approved', 'text', '')
    + field('Used', 'used', 'text', '0')
    + selectField('Status', 'status', AUTH_STATUSES);
  formWrap('Add Authorization / Referral', body, 'auth', 'Save');
}

ACTIONS['add-auth'] = () => authorizationForm();
