// A plan's letter approving or denying a service or stay: one page, no lines.

const LETTER = {
  id: 'letter',
  title: 'Plan Letter (Approval Or Denial)',
  short: 'Plan Letter',
  icon: '✉️',
  blurb: 'A letter from your health plan approving or denying a service or stay.',
  header: [
    field('plan', 'Health Plan', 'text', ['health plan', 'plan', 'insurance']),
    field('decision', 'Decision', select('Approved', 'Denied', 'Other letter'), ['decision']),
    field('letterDate', 'Letter Date', 'date', ['letter date', 'date of letter', 'dated']),
    field('authNo', 'Authorization Number', 'id', ['authorization number', 'auth number', 'authorization', 'precertification number']),
    field('service', 'Service', 'text', ['service', 'authorized service']),
    field('units', 'Number Of Services', 'qty', ['number of services', 'number approved', 'units']),
    field('from', 'Valid From', 'date', ['valid from']),
    field('to', 'Valid To', 'date', ['valid to', 'valid through']),
    field('requestedBy', 'Requesting Provider', 'name', ['requesting provider', 'requesting practitioner', 'requested by']),
    field('practice', 'Requested Practice / Facility', 'name', ['requested provider', 'provider', 'providers', 'practice']),
    field('doctor', 'Requested Doctor', 'name', ['doctor']),
    field('npi', 'Provider ID / NPI', 'id', ['npi', 'provider id']),
    field('tin', 'TIN / Tax ID', 'id', ['tax id', 'tin']),
    field('reason', "The Plan's Reason And Rule", 'longtext', ['reason', 'why']),
    field('noPay', '"You Do Not Have To Pay" Statement', 'longtext', ['you do not have to pay']),
    field('appealBy', 'Appeal Deadline', 'date', ['appeal deadline', 'appeal by']),
  ],
  line: [],
};
