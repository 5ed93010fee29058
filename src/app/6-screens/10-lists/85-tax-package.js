// Year-End Tax Package: the figures for the patient's tax professional, and
// the preview of what the package holds.

const PACKAGE_CONTENTS = [
  ['Tax-Deductible Expense Ledger', 'Only items the user checked for inclusion.'],
  ['Provider Summary', 'Totals grouped by provider.'],
  ['Premium / Insurance Summary', 'Patient-entered premiums and coverage periods.'],
  ['Receipts & Supporting-Document Index', 'Documents organized for CPA/tax-professional review.'],
];

renderers.tax = () => '<div class="grid kpi">'
  + kpi('Tax-Package Expense Total', fmt(taxIncludedTotal()), 'Checked expenses, net of reimbursements')
  + kpi('Patient Payments Recorded', fmt(total('patientPaid')), 'Financial ledger activity')
  + kpi('Supporting Records', String(objectsIn(D.records).length), 'Document references')
  + kpi('Tax Year', TAX_YEAR, 'Calendar year')
  + '</div><div class="grid two" style="margin-top: 16px">'
  + `<div class="card"><h3>Year-End Package Contents — ${shownPatientName()}</h3><div class="list">`
  + PACKAGE_CONTENTS.map(([title, text]) => `<div class="list-item"><strong>${title}</strong><span>${text}</span></div>`).join('')
  + '</div></div>'
  + '<div class="card"><h3>Professional Review</h3><p>The app organizes and flags information; it does not determine legal'
  + ' tax deductibility.</p>' + actionButton('export-tax', 'Preview Tax Export') + '</div></div>';

// The preview dialog: what the package would hold today.
function taxExportPreview() {
  const items = [
    ['Checked Topic 502 Expense Total', fmt(taxIncludedTotal())],
    ['Expense Records Included', String(checkedExpenses().length)],
    ['Provider Groups', `${practiceList().length} providers represented`],
    ['Supporting Records', `${objectsIn(D.records).length} document references`],
  ];
  openModal(`<h2>${TAX_YEAR} Medical Expense Package</h2><p>Demo preview only.</p><div class="list">`
    + items.map(([title, value]) => `<div class="list-item"><strong>${title}</strong><span>${esc(value)}</span></div>`).join('')
    + '</div>');
}

ACTIONS['export-tax'] = () => taxExportPreview();
