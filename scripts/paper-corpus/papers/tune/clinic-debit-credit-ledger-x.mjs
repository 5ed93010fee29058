// A clinic's account ledger: a posted date beside the date of service, a
// Transaction column of procedure codes and payment codes, Debit and Credit
// columns with no balance, the responsible party and the patient in a grid of
// small labels over their values, a centred letterhead with "Tel." and the
// amount due in words of its own.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, table } from '../../html.mjs';

const items = [
  { date: '2025-03-03', code: '99203', desc: 'New patient visit, low complexity', charge: 190.00 },
  { date: '2025-03-03', code: '94010', desc: 'Spirometry', charge: 86.00 },
  { date: '2025-03-03', code: 'J7613', desc: 'Albuterol inhalation solution', charge: 24.50 },
  { date: '2025-03-03', code: 'COPAY', desc: 'Copay received at check-in', patientPaid: 35.00 },
  { date: '2025-03-19', code: 'INSPMT', desc: 'Payment - Keystone Valley Insurance', insPaid: 141.80 },
  { date: '2025-03-19', code: 'ADJ', desc: 'Network fee reduction', adjLabel: 'Network fee reduction', adjustment: 82.15 },
  { date: '2025-03-24', code: '99213', desc: 'Follow-up visit', charge: 128.00 },
];
const posted = ['2025-03-04', '2025-03-04', '2025-03-04', '2025-03-03', '2025-03-19', '2025-03-19', '2025-03-25'];

const content = {
  kind: 'statement',
  header: {
    practice: 'Birchwood Pulmonary Clinic',
    practiceAddress: ['77 Harrow Lane', 'Lancaster, PA 17601'],
    practicePhone: '(717) 555-0139',
    patient: 'Noor Haddad',
    guarantor: 'Samir Haddad',
    account: 'BPC-118820',
    statementDate: '2025-04-01',
    dueDate: '2025-04-25',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const columns = [
    { head: 'Posted', value: (item) => date(posted[c.lines.indexOf(item)], 'iso') },
    { head: 'Service Date', value: (item) => date(item.date, 'mon') },
    { head: 'Transaction', value: (item) => item.code },
    { head: 'Description', value: (item) => item.desc },
    { head: 'Debit', cls: 'amt', value: (item) => (item.charge ? m(item.charge) : '') },
    { head: 'Credit', cls: 'amt', value: (item) => ((item.insPaid || item.adjustment || item.patientPaid) ? m(item.insPaid || item.adjustment || item.patientPaid) : '') },
  ];
  const body = `<div class="lh"><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))}</div><div>Tel. ${esc(h.practicePhone)}</div></div>
<table class="grid"><tr><td>Responsible Party</td><td>Patient</td><td>Account</td><td>Statement Date</td><td>Due Date</td></tr>
<tr><td>${esc(h.guarantor)}</td><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>${date(h.statementDate, 'mon')}</td><td>${date(h.dueDate, 'mon')}</td></tr></table>
<h4>Account Activity</h4>
${table(columns, c.lines, { cls: 'items' })}
<div class="totals"><div>Charges this period <b>${m(h.totalCharges)}</b></div><div>Insurance payments <b>${m(h.totalInsPaid)}</b></div>
<div>Adjustments <b>${m(h.totalAdjustments)}</b></div><div>Your payments <b>${m(h.totalPatientPaid)}</b></div></div>
<div class="due">Amount Due Now: $${m(h.balanceDue)}</div>
<p class="fine">Questions about your bill? Call us Monday to Friday. We accept cash, check and all major cards.</p>`;
  return page({
    title: 'Account Statement', font, size: '9pt', body, css: `
  .lh { text-align: center; } .lh .name { font-size: 15pt; font-weight: bold; }
  .grid { width: 100%; margin-top: 14pt; } .grid tr:first-child td { font-size: 7pt; text-transform: uppercase; color: #555; } .grid td { padding: 1pt 4pt; }
  h4 { margin: 12pt 0 4pt; } .items { width: 100%; } .items th { background: #eee; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .totals { display: flex; justify-content: space-between; margin-top: 10pt; } .due { text-align: right; font-size: 11pt; font-weight: bold; margin-top: 8pt; }
  .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'clinic-debit-credit-ledger-x',
  font: 'Liberation Serif',
  features: 'account ledger: posted date beside the service date; Transaction column of procedure and payment codes; Debit and Credit columns, no balance; responsible party and patient in a grid of small labels over values; centred letterhead with Tel.; totals as labels with amounts in one row; "Amount Due Now"; Mon D, YYYY',
  content,
  layout,
};
