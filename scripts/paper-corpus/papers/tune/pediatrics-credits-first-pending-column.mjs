// A pediatric practice's statement whose Credits column stands before the
// Charges column, credits printed "CR", a "Pending Ins." column holding what
// the plan is still expected to pay on charges not yet settled, a subtotal
// row after each visit, and an account that ends in credit ("Credit Balance
// - do not pay").
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const visits = [
  { date: '2025-03-11', doctor: 'Dr. Imogen Castellanos', items: [
    { code: '99392', desc: 'Well child visit, age 1-4', charge: 214.00 },
    { code: '90700', desc: 'DTaP vaccine', charge: 41.25 },
    { code: '90460', desc: 'Immunization admin, first', charge: 28.00 },
    { desc: 'Insurance Payment - Bayou State Health', insPaid: 198.44 },
    { desc: 'Contractual Write-off', adjLabel: 'Contractual Write-off', adjustment: 84.81 },
    { desc: 'Patient Payment - Check 1187', patientPaid: 25.00 },
  ] },
  { date: '2025-04-02', doctor: 'Dr. Imogen Castellanos', items: [
    { code: '99213', desc: 'Office visit, sick child', charge: 132.00, pending: 96.40 },
    { code: '87880', desc: 'Rapid strep test', charge: 24.00, pending: 17.10 },
    { desc: 'Copay - Visa', patientPaid: 30.00 },
    { desc: 'Overpayment credit - duplicate copay', adjLabel: 'Overpayment credit - duplicate copay', adjustment: 0 },
  ] },
];
for (const visit of visits) visit.items = visit.items.filter((item) => item.adjustment !== 0);
visits[1].items.push({ desc: 'Patient Payment - Visa', patientPaid: 156.00 });
const items = visits.flatMap((visit) => visit.items.map(({ pending, ...item }) => ({ date: visit.date, ...item, doctor: visit.doctor.replace(/^Dr\. /, '') })));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Magnolia Pediatric Partners',
    practiceAddress: ['3100 Jefferson Highway', 'Baton Rouge, LA 70809'],
    practicePhone: '(225) 555-0133',
    patient: 'Theo Marchetti',
    guarantor: 'Renata Marchetti',
    account: 'MPP-552190',
    statementDate: '2025-04-21',
    insurance: 'Bayou State Health',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const cr = (value) => money(value, { comma: true, credit: 'cr' }, true);
  const m = (value) => money(value, { comma: true });
  const credit = (item) => item.insPaid || item.patientPaid || item.adjustment;
  const rows = visits.map((visit) => {
    const head = `<tr class="visit"><td colspan="6">${date(visit.date, 'mdyy')} &nbsp; Seen by ${esc(visit.doctor)}</td></tr>`;
    const body = visit.items.map((item) => `<tr><td>${date(visit.date, 'mdyy')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${credit(item) ? cr(credit(item)) : ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td>`
      + `<td class="amt">${item.pending ? m(item.pending) : ''}</td></tr>`).join('\n');
    const charges = cents(visit.items.reduce((total, item) => total + (item.charge || 0), 0));
    const credits = cents(visit.items.reduce((total, item) => total + (credit(item) || 0), 0));
    const sub = `<tr class="sub"><td colspan="3">Visit Subtotal</td><td class="amt">${cr(credits)}</td><td class="amt">${m(charges)}</td><td></td></tr>`;
    return `${head}\n${body}\n${sub}`;
  }).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<table class="facts"><tr><td>Statement Date:</td><td>${date(h.statementDate, 'mdyy')}</td></tr><tr><td>Account:</td><td>${esc(h.account)}</td></tr>
<tr><td>Patient:</td><td>${esc(h.patient)}</td></tr><tr><td>Responsible Party:</td><td>${esc(h.guarantor)}</td></tr>
<tr><td>Primary Insurance:</td><td>${esc(h.insurance)}</td></tr></table></div>
<table class="items"><tr><th>Date</th><th>CPT</th><th>Description</th><th class="amt">Credits</th><th class="amt">Charges</th><th class="amt">Pending Ins.</th></tr>
${rows}
<tr class="tot"><td colspan="4">Total Charges</td><td class="amt">${m(h.totalCharges)}</td><td></td></tr></table>
<div class="due">Credit Balance: ${cr(-h.balanceDue)} &nbsp; — do not pay. A refund will be mailed unless you ask us to keep it for future visits.</div>
<p class="fine">Pending Ins. shows what ${esc(h.insurance)} is expected to pay on claims still in process; you will be billed only for what it does not pay.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 12pt; } .name { font-size: 14pt; font-weight: bold; }
  .facts td { padding: 1pt 5pt; } .facts td:first-child { text-align: right; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 2pt 3pt; }
  .visit td { font-weight: bold; padding-top: 7pt; } .sub td { font-style: italic; border-top: 0.5px solid #888; } .tot td { font-weight: bold; border-top: 1.5px solid #000; }
  .due { margin-top: 10pt; font-weight: bold; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'pediatrics-credits-first-pending-column',
  font: 'Liberation Serif',
  features: 'Credits column before Charges with credits printed CR; Pending Ins. column of estimates on unsettled charges; visit heading rows naming the doctor; a subtotal row after each visit; Total Charges row; account in credit printed as Credit Balance n CR in a sentence; M/D/YY',
  content,
  layout,
};
