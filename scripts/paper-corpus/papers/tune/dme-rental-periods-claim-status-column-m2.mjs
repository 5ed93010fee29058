// A home medical equipment supplier's monthly statement: the CPAP machine is
// rented month by month (rental month n of 13 in the description, the
// rental modifiers beside the code) and the supplies go out on a
// replacement schedule. Every line carries its billing period and a claim
// status; the insurance payment and write-off are columns that stay empty
// while a claim is pending, and the patient's share is only what the plan
// has decided.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-08-14', to: '2025-09-13', code: 'E0601', modifiers: 'RR, KH', desc: 'CPAP device - rental month 3 of 13', qty: 1, charge: 112.00, insPaid: 62.40, adjustment: 33.98, status: 'Paid' },
  { date: '2025-08-14', code: 'E0562', modifiers: 'RR, KH', desc: 'Heated humidifier - rental month 3 of 13', qty: 1, charge: 28.00, insPaid: 15.60, adjustment: 8.50, status: 'Paid' },
  { date: '2025-08-14', code: 'A7030', modifiers: 'NU', desc: 'Full face mask', qty: 1, charge: 164.00, insPaid: 98.55, adjustment: 41.36, status: 'Paid' },
  { date: '2025-08-14', code: 'A7031', modifiers: 'NU', desc: 'Full face mask cushion, replacement', qty: 3, charge: 126.00, status: 'Denied - see note' },
  { date: '2025-09-14', to: '2025-10-13', code: 'E0601', modifiers: 'RR, KH', desc: 'CPAP device - rental month 4 of 13', qty: 1, charge: 112.00, status: 'Pending' },
  { date: '2025-09-14', code: 'E0562', modifiers: 'RR, KH', desc: 'Heated humidifier - rental month 4 of 13', qty: 1, charge: 28.00, status: 'Pending' },
  { date: '2025-09-14', code: 'A7038', modifiers: 'NU', desc: 'Disposable filters', qty: 2, charge: 14.00, status: 'Pending' },
  { date: '2025-09-14', code: 'A7037', modifiers: 'NU', desc: 'Tubing', qty: 1, charge: 46.00, status: 'Pending' },
  { date: '2025-09-22', desc: 'Payment received - thank you (check 3318)', patientPaid: 27.61 },
];
const totals = statementTotals(items);
const share = (row) => (row.insPaid ? cents(row.charge - row.insPaid - row.adjustment) : 0);
const pending = cents(items.filter((row) => row.status === 'Pending').reduce((a, row) => a + row.charge, 0));
const denied = 126.00;

const content = {
  kind: 'statement',
  header: {
    practice: 'Brightwater Home Medical Supply',
    practiceAddress: ['3900 Sextant Blvd', 'Marlow Heights, OH 43138'],
    practicePhone: '800-555-0134',
    patient: 'Odalys Fairbrother',
    guarantor: 'Odalys Fairbrother',
    account: '0098815',
    statementDate: '2025-09-30',
    dueDate: '2025-10-25',
    insurance: 'Heartland Senior Advantage PPO',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: cents(totals.balanceDue - pending - denied),
  },
  lines: items.map(({ to, status, ...row }) => row),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { comma: true }));
  const rows = c.lines.map((row, i) => {
    const { to, status } = items[i];
    if (!row.charge) return `<tr class="pay"><td>${date(row.date, 'mdyy')}</td><td colspan="5">${esc(row.desc)}</td><td></td><td></td><td></td><td class="amt">${money(row.patientPaid, { credit: 'trailing' }, true)}</td><td></td></tr>`;
    const period = to ? `${date(row.date, 'mdyy')}-<br>${date(to, 'mdyy')}` : date(row.date, 'mdyy');
    return `<tr><td>${period}</td><td>${row.code}</td><td>${esc(row.modifiers.replace(', ', ' '))}</td><td>${esc(row.desc)}</td><td class="amt">${row.qty}</td><td class="amt">${m(row.charge)}</td><td>${esc(status)}</td>
<td class="amt">${m(row.insPaid)}</td><td class="amt">${m(row.adjustment)}</td><td></td><td class="amt">${row.insPaid ? m(share(row)) : ''}</td></tr>`;
  }).join('\n');
  const body = `<div class="hd"><div class="logo">BRIGHTWATER<br><small>Home Medical Supply</small></div>
<div class="addr">${esc(h.practiceAddress[0])}<br>${esc(h.practiceAddress[1])}<br>Customer care ${esc(h.practicePhone)}</div>
<table class="ids"><tr><th>Customer No.</th><th>Statement Date</th><th>Due Date</th></tr><tr><td>${esc(h.account)}</td><td>${date(h.statementDate, 'mdyy')}</td><td>${date(h.dueDate, 'mdyy')}</td></tr></table></div>
<div class="cust"><div><b>Bill to:</b> ${esc(h.guarantor)}, 17 Pheasant Run Ln, Marlow Heights, OH 43138</div><div><b>Patient:</b> ${esc(h.patient)} &nbsp; <b>Primary:</b> ${esc(h.insurance)} &nbsp; <b>Secondary:</b> none on file</div>
<div><b>Ordering physician:</b> Ravi Santangelo, MD (sleep medicine)</div></div>
<table class="items"><thead><tr><th>Billing<br>Period</th><th>Item</th><th>Mods</th><th>Description</th><th class="amt">Qty</th><th class="amt">Billed</th><th>Claim<br>Status</th><th class="amt">Ins<br>Paid</th><th class="amt">Write<br>Off</th><th class="amt">Pmt<br>Recd</th><th class="amt">Your<br>Share</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="5">TOTALS</td><td class="amt">${m(h.totalCharges)}</td><td></td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td><td></td></tr></tbody></table>
<div class="boxes"><div><span>Awaiting insurance</span>${m(pending)}</div><div><span>Under review (denied)</span>${m(denied)}</div><div class="now"><span>Please pay</span>$${m(h.balanceDue)}</div></div>
<div class="note"><b>Note on the 08/14/25 cushions:</b> your plan allows one full face cushion per month; we shipped three for a 90-day supply. We have asked for a review and will not bill you for them while it is open.</div>
<div class="note">Make checks payable to ${esc(h.practice)}. Rental items: after 13 paid rental months the CPAP device and humidifier become yours. Your plan pays 80% of its allowance after your deductible, which is met for 2025.</div>`;
  return page({
    title: 'Statement', font, size: '7.8pt', body, paper: 'Letter landscape', margin: '0.45in', css: `
  .hd { display: flex; justify-content: space-between; align-items: flex-start; border-bottom: 3px solid #1d4f7a; padding-bottom: 6pt; }
  .logo { font-size: 16pt; font-weight: bold; color: #1d4f7a; line-height: 1; } .logo small { font-size: 8pt; letter-spacing: 1pt; }
  .ids th, .ids td { border: 1px solid #1d4f7a; padding: 2pt 6pt; text-align: center; } .ids th { background: #1d4f7a; color: #fff; font-size: 7pt; }
  .cust { margin: 6pt 0; line-height: 1.5; }
  .items { width: 100%; } .items th { background: #e3ecf4; border-bottom: 1px solid #1d4f7a; padding: 2pt 3pt; vertical-align: bottom; font-size: 7pt; } .items td { padding: 2pt 3pt; border-bottom: 1px solid #eee; }
  .pay td { font-style: italic; } .tot td { font-weight: bold; border-top: 1.5px solid #1d4f7a; }
  .boxes { display: flex; justify-content: flex-end; gap: 8pt; margin: 8pt 0; } .boxes div { border: 1px solid #1d4f7a; padding: 3pt 10pt; text-align: right; } .boxes span { display: block; font-size: 6.5pt; color: #555; text-align: left; }
  .now { background: #e3ecf4; font-weight: bold; font-size: 10pt; } .note { margin-top: 4pt; }`,
  });
}

export default {
  name: 'dme-rental-periods-claim-status-column-m2',
  font: 'Nimbus Sans',
  features: 'medical-equipment supplier, landscape: CPAP and humidifier rental month n of 13 with a two-date billing period in the first cell; Mods column with two modifiers apart by a space; Claim Status column (Paid, Denied, Pending) with Ins Paid and Write Off empty while pending; a patient payment row with a trailing minus in a Pmt Recd column; Your Share column; boxes for awaiting insurance, under review and please pay; ordering physician; MM/DD/YY',
  content,
  layout,
};
