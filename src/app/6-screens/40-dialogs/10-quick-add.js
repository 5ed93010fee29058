// The top bar's Quick Add: one dialog of every kind of record to add.

const quickAddItems = [
  ['import-records', 'Add Records', 'Portal download, PDF, photo, or pasted text'],
  ['plan-paste', 'Health Plan Claims', "Paste your claims list from your health plan's website"],
  ['add-profile', 'Patient', 'Add another household / family patient'],
  ['add-provider', 'Provider', 'Add a provider or facility'],
  ['add-encounter', 'Encounter / Date Of Service', 'Add a visit, service, or charge to the ledger'],
  ['add-payment', 'Payment', 'Post against an open balance'],
  ['add-appointment', 'Appointment', 'Schedule a visit'],
  ['add-insurance', 'Insurance Plan', 'Add coverage or historical plan'],
  ['add-auth', 'Authorization / Referral', 'Add a referral or authorization'],
  ['add-communication', 'Communication / Appeal', 'Call, letter, appeal, follow-up'],
  ['type-note', 'Medical Record / Document', 'Add a medical record entry'],
  ['add-tax-expense', 'Tax-Deductible Expense', 'Add an expense for Topic 502 review'],
  ['add-contact', 'Professional Contact', 'Advocate, attorney, CPA, etc.'],
  ['add-rep', 'Authorized Representative', 'Proxy, POA, insurance representative'],
  ['add-resource', 'Resource', 'Add a user-defined resource'],
];

function quickAdd() {
  const choices = quickAddItems.map(([action, label, description]) => `<button type="button" class="quick-choice" data-action="${action}">`
    + `<strong>${label}</strong><span>${description}</span></button>`);
  openModal(`<h2>Quick Add</h2><div class="quick-grid">${choices.join('')}</div>`);
}

ACTIONS['quick-add'] = () => quickAdd();
