// A family dental office's ledger for one guarantor: every charge,
// insurance check, write-off and payment is a row of its own with the
// family member's first name in a Patient column, credits in the one Amount
// column with CR joined to them, a running balance, claim notes between the
// rows, a summary box and an aging line under the ledger.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const previous = 38.00;
const items = [
  { date: '2025-03-04', who: 'Helen', code: 'D0120', desc: 'Periodic oral evaluation', charge: 62.00 },
  { date: '2025-03-04', who: 'Helen', code: 'D1110', desc: 'Prophylaxis - adult', charge: 118.00 },
  { date: '2025-03-04', who: 'Helen', code: 'D0274', desc: 'Bitewings - four radiographic images', charge: 76.00 },
  { note: 'Primary claim sent to Keystone Dental PPO 03/05/25 - Helen' },
  { date: '2025-03-11', who: 'Theo', code: 'D1120', desc: 'Prophylaxis - child', charge: 84.00 },
  { date: '2025-03-11', who: 'Theo', code: 'D1206', desc: 'Topical application of fluoride varnish', charge: 41.00 },
  { date: '2025-03-11', who: 'Theo', tooth: '30', code: 'D1351', desc: 'Sealant - per tooth', charge: 58.00 },
  { date: '2025-03-11', who: 'Theo', tooth: '19', code: 'D1351', desc: 'Sealant - per tooth', charge: 58.00 },
  { note: 'Primary claim sent to Keystone Dental PPO 03/12/25 - Theo' },
  { date: '2025-03-18', who: 'Daniel', tooth: '14', surface: 'MO', code: 'D2392', desc: 'Resin-based composite - two surfaces, posterior', charge: 245.00 },
  { date: '2025-03-18', who: 'Daniel', desc: 'Patient Payment - Visa', patientPaid: 75.00 },
  { date: '2025-03-20', who: 'Helen', desc: 'Keystone Dental PPO Ins Pmt - Chk 552190', insPaid: 182.40 },
  { date: '2025-03-20', who: 'Helen', desc: 'PPO Write-Off', adjustment: 28.00, adjLabel: 'PPO Write-Off' },
  { date: '2025-03-27', who: 'Theo', desc: 'Keystone Dental PPO Ins Pmt - Chk 553874', insPaid: 173.60 },
  { date: '2025-03-27', who: 'Theo', desc: 'PPO Write-Off', adjustment: 36.40, adjLabel: 'PPO Write-Off' },
  { note: 'Claim for Daniel 03/18/25 sent 03/19/25 - awaiting payment' },
  { date: '2025-04-02', who: 'Daniel', desc: 'Patient Payment - Check #1187', patientPaid: 38.00 },
];
const rows = items.filter((item) => !item.note);
const balances = runningBalances(rows, previous);
const totals = statementTotals(rows, previous);

const content = {
  kind: 'statement',
  header: {
    practice: 'Brightwater Family Dentistry',
    practiceAddress: ['2210 Larkspur Ave, Suite 3', 'Bend, OR 97702'],
    practicePhone: '(541) 555-0148',
    guarantor: 'Daniel R. Petrakis',
    account: '10482',
    statementDate: '2025-04-08',
    dueDate: '2025-04-28',
    insurance: 'Keystone Dental PPO',
    ...totals,
  },
  lines: rows.map(({ who, ...row }) => row),
  ledger: items,
};

function layout(c, font) {
  const h = c.header;
  const amt = (value, credit) => money(value, { comma: true, credit: 'crtight' }, credit);
  let n = 0;
  const ledger = c.ledger.map((item) => {
    if (item.note) return `<tr class="note"><td></td><td colspan="6">*** ${esc(item.note)} ***</td></tr>`;
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    const balance = balances[n++];
    return `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.who)}</td><td>${esc(item.tooth || '')}</td><td>${esc(item.surface || '')}</td>`
      + `<td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td><td class="amt">${credit ? amt(credit, true) : amt(item.charge)}</td><td class="amt">${amt(balance)}</td></tr>`;
  }).join('\n');
  const body = `<table class="top"><tr><td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></td>
<td class="box"><table>
<tr><td>Statement Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr>
<tr><td>Account #</td><td>${esc(h.account)}</td></tr>
<tr><td>Please Pay By</td><td>${date(h.dueDate, 'mdyy')}</td></tr>
<tr><td><b>Amount Due</b></td><td><b>$${amt(h.balanceDue)}</b></td></tr></table></td></tr></table>
<div class="to"><div class="small">Statement for the account of</div><div>${esc(h.guarantor)}</div><div>61 Hollins Ct</div><div>Bend, OR 97701</div></div>
<div class="ins">Primary Dental Insurance: ${esc(h.insurance)} &nbsp; Subscriber: Daniel R. Petrakis &nbsp; Family members on account: Daniel, Helen, Theo</div>
<table class="ledger"><thead><tr><th>Date</th><th>Patient</th><th>Tth</th><th>Surf</th><th>Code</th><th>Description</th><th class="amt">Amount</th><th class="amt">Balance</th></tr></thead>
<tbody><tr><td>${date('2025-03-01', 'mdyy')}</td><td></td><td></td><td></td><td></td><td>Previous Balance</td><td></td><td class="amt">${amt(previous)}</td></tr>
${ledger}</tbody></table>
<table class="summary"><tr><td>Previous Balance</td><td class="amt">${amt(previous)}</td></tr>
<tr><td>Charges</td><td class="amt">${amt(h.totalCharges)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${amt(h.totalPatientPaid, true)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${amt(h.totalInsPaid, true)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${amt(h.totalAdjustments, true)}</td></tr>
<tr class="new"><td>New Balance</td><td class="amt">${amt(h.balanceDue)}</td></tr></table>
<table class="aging"><tr><th>0-30</th><th>31-60</th><th>61-90</th><th>91+</th><th>Est. Ins. Pending</th><th>Est. Pat. Portion</th></tr>
<tr><td>${amt(201.00)}</td><td>${amt(45.60)}</td><td>0.00</td><td>0.00</td><td>${amt(136.00)}</td><td>${amt(110.60)}</td></tr></table>
<p class="small">Estimated insurance is what we expect your plan to pay on claims not yet paid. Balances from insurance payments already received
are your portion and are due by the date above. Thank you for choosing Brightwater Family Dentistry!</p>`;
  return page({
    title: 'Account Statement', font, size: '8pt', body, css: `
  .top { width: 100%; } .name { font-size: 12pt; font-weight: bold; } .box { width: 2.4in; } .box table { border: 1px solid #000; width: 100%; } .box td { padding: 2pt 5pt; }
  .to { margin: 12pt 0 8pt 0.4in; } .small { font-size: 7pt; color: #444; } .ins { margin: 6pt 0; }
  .ledger { width: 100%; } .ledger th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; } .ledger td { padding: 1.5pt 4pt; }
  .note td { font-style: italic; color: #333; }
  .summary { margin: 8pt 0 0 auto; border: 1px solid #000; } .summary td { padding: 1.5pt 8pt; } .new td { border-top: 1px solid #000; font-weight: bold; }
  .aging { margin-top: 10pt; } .aging th, .aging td { border: 1px solid #777; padding: 2pt 8pt; text-align: center; }`,
  });
}

export default {
  name: 'dental-family-ledger-patient-column-crtight-n3',
  font: 'DejaVu Sans',
  features: 'family dental ledger for a guarantor: Patient column of first names, Tth and Surf columns, one Amount column with CR joined to credits, insurance checks, PPO write-offs and patient payments as rows, running balance, claim notes between rows, summary box, aging with estimates; MM/DD/YY',
  content,
  layout,
};
