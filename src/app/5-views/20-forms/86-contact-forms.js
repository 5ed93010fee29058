// The three short forms: a reference link (shared by every patient), a
// professional contact and an authorized representative.

const REP_ROLES = [
  'Healthcare Agent / Proxy', 'Medical POA', 'Durable POA', 'Authorized Insurance Representative',
  'Guardian / Conservator', 'Other',
];

function resourceForm() {
  const body = field('Resource Name', 'name', 'text', '', 'required')
    + field('Type', 'type', 'text', '')
    + field('URL', 'url', 'url', '', 'required');
  formWrap('Add Resource', body, 'resource', 'Save');
}

function contactForm() {
  const body = field('Name', 'name', 'text', '', 'required')
    + field('Role', 'role', 'text', '', 'required')
    + field('Organization', 'org', 'text', '')
    + field('Phone', 'phone', 'text', '')
    + field('Email', 'email', 'email', '')
    + field('Related To', 'related', 'text', '');
  formWrap('Add Professional Contact', body, 'contact', 'Save');
}

function repForm() {
  const body = field('Name', 'name', 'text', '', 'required')
    + selectField('Authority / Role', 'role', REP_ROLES)
    + field('Scope', 'scope', 'text', '', 'required')
    + field('Effective Date', 'effective', 'date', '', 'required')
    + field('Expires', 'expires', 'date', '');
  formWrap('Add Authorized Representative', body, 'rep', 'Save');
}

ACTIONS['add-resource'] = () => resourceForm();
ACTIONS['add-contact'] = () => contactForm();
ACTIONS['add-rep'] = () => repForm();
