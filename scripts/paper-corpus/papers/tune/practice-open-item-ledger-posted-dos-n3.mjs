// A physician practice's open-item statement: each charge is a row with its
// date of service, the day it was posted and the doctor, and every payment
// and adjustment applied to it is its own row right under it with only its
// posting date, a leading minus and no service date; an "Item Bal" column
// closes each charge, and the claim's status is told in a line under it.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  {
    charge: { date: '2025-08-12', posted: '2025-08-13', doctor: 'Priya N. Raghunathan, MD', code: '99214', modifiers: '25', desc: 'Office visit, est. patient, moderate', qty: 1, charge: 265.00 },
    credits: [
      { date: '2025-09-02', desc: 'Payment - Cascadia Health Plan', insPaid: 148.62 },
      { date: '2025-09-02', desc: 'Contractual Adj - Cascadia', adjustment: 81.38, adjLabel: 'Contractual Adj - Cascadia' },
      { date: '2025-09-15', desc: 'Patient Payment - Card ending 4471', patientPaid: 35.00 },
    ],
    status: 'Paid by Cascadia Health Plan 09/02/25. $35.00 copay applied.',
  },
  {
    charge: { date: '2025-08-12', posted: '2025-08-13', doctor: 'Priya N. Raghunathan, MD', code: '20610', desc: 'Arthrocentesis, major joint', qty: 1, charge: 312.00 },
    credits: [
      { date: '2025-09-02', desc: 'Payment - Cascadia Health Plan', insPaid: 96.40 },
      { date: '2025-09-02', desc: 'Contractual Adj - Cascadia', adjustment: 139.50, adjLabel: 'Contractual Adj - Cascadia' },
    ],
    status: 'Applied to deductible: $76.10 is your portion.',
  },
  {
    charge: { date: '2025-08-12', posted: '2025-08-13', doctor: 'Priya N. Raghunathan, MD', code: 'J3301', desc: 'Triamcinolone acetonide inj, per 10 mg', qty: 4, charge: 64.00 },
    credits: [
      { date: '2025-09-02', desc: 'Payment - Cascadia Health Plan', insPaid: 11.20 },
      { date: '2025-09-02', desc: 'Contractual Adj - Cascadia', adjustment: 40.80, adjLabel: 'Contractual Adj - Cascadia' },
    ],
    status: 'Coinsurance 20%: $12.00 is your portion.',
  },
  {
    charge: { date: '2025-09-09', posted: '2025-09-10', doctor: 'Owen T. Haverford, PA-C', code: '99213', desc: 'Office visit, est. patient, low', qty: 1, charge: 178.00 },
    credits: [
      { date: '2025-09-09', desc: 'Copay received at visit', patientPaid: 35.00 },
    ],
    status: 'Billed to Cascadia Health Plan 09/11/25. Awaiting payment.',
  },
];
const rows = items.flatMap((item) => [item.charge, ...item.credits]);
const totals = statementTotals(rows);

const content = {
  kind: 'statement',
  header: {
    practice: 'Riverside Orthopedic & Family Medicine',
    practiceAddress: ['4120 Alder Street', 'Eugene, OR 97405'],
    practicePhone: '541-555-0137',
    tin: '93-4412876',
    patient: 'Gwendolyn Ashby',
    account: 'RFM-0072815',
    statementDate: '2025-09-22',
    dueDate: '2025-10-15',
    insurance: 'Cascadia Health Plan',
    ...totals,
  },
  lines: rows.map(({ posted, ...row }) => row),
};

function layout(c, font) {
  const h = c.header;
  const m = (value, credit = false) => money(value, { comma: true, dollar: false, credit: 'minus' }, credit);
  const blocks = items.map((item) => {
    const ch = item.charge;
    const balance = statementTotals([ch, ...item.credits]).balanceDue;
    const credits = item.credits.map((cr) => `<tr class="cr"><td></td><td>${date(cr.date, 'mdyy')}</td><td></td><td></td><td class="indent">${esc(cr.desc)}</td><td></td><td class="amt">${m(cr.insPaid || cr.adjustment || cr.patientPaid, true)}</td><td></td></tr>`).join('\n');
    return `<tbody class="item"><tr class="ch"><td>${date(ch.date, 'mdyy')}</td><td>${date(ch.posted, 'mdyy')}</td><td>${esc(ch.doctor)}</td><td>${esc(ch.code)}${ch.modifiers ? `-${esc(ch.modifiers)}` : ''}</td><td>${esc(ch.desc)}</td><td class="amt">${ch.qty}</td><td class="amt">${m(ch.charge)}</td><td></td></tr>
${credits}
<tr class="st"><td></td><td></td><td></td><td></td><td colspan="3">${esc(item.status)}</td><td class="amt">${m(balance)}</td></tr></tbody>`;
  }).join('\n');
  const body = `<div class="lh"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Phone ${esc(h.practicePhone)} &middot; Tax ID ${esc(h.tin)}</div></div>
<table class="facts"><tr><th>Patient</th><th>Account No.</th><th>Statement Date</th><th>Due Date</th><th>Primary Insurance</th></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>${date(h.statementDate, 'mdy')}</td><td>${date(h.dueDate, 'mdy')}</td><td>${esc(h.insurance)}</td></tr></table>
<p>Open items on your account are listed below. Each charge is followed by the payments and adjustments applied to it.</p>
<table class="ledger"><thead><tr><th>DOS</th><th>Posted</th><th>Provider</th><th>Proc</th><th>Description</th><th class="amt">Units</th><th class="amt">Amount</th><th class="amt">Item Bal</th></tr></thead>
${blocks}</table>
<table class="sum"><tr><th>Charges</th><th>Ins Payments</th><th>Adjustments</th><th>Pt Payments</th><th>Balance Due</th></tr>
<tr><td>${m(h.totalCharges)}</td><td>${m(h.totalInsPaid, true)}</td><td>${m(h.totalAdjustments, true)}</td><td>${m(h.totalPatientPaid, true)}</td><td><b>${m(h.balanceDue)}</b></td></tr></table>
<p class="fine">Of the balance due, $143.00 is still with your insurance for the 09/09/25 visit; you may wait for their payment before paying that item.
Pay online at riversideofm.example/pay or call us to set up a payment plan.</p>`;
  return page({
    title: 'Open Item Statement', font, size: '8pt', body, css: `
  .lh { text-align: center; border-bottom: 1px solid #000; padding-bottom: 4pt; } .name { font-size: 13pt; font-weight: bold; letter-spacing: 0.5pt; }
  .facts { width: 100%; margin: 8pt 0; } .facts th { font-size: 7pt; text-transform: uppercase; color: #555; padding: 1pt 4pt; } .facts td { padding: 1pt 4pt; font-weight: bold; }
  .ledger { width: 100%; } .ledger thead th { border-bottom: 1.5px solid #000; padding: 2pt 3pt; } .ledger td { padding: 1.5pt 3pt; }
  .item .ch td { padding-top: 5pt; } .cr td { color: #222; } .indent { padding-left: 14pt !important; }
  .st td { font-style: italic; font-size: 7.5pt; border-bottom: 1px dashed #999; }
  .sum { margin: 10pt 0 0 auto; } .sum th, .sum td { border: 1px solid #000; padding: 2pt 8pt; text-align: right; }
  .fine { font-size: 7pt; margin-top: 8pt; }`,
  });
}

export default {
  name: 'practice-open-item-ledger-posted-dos-n3',
  font: 'C059',
  features: 'physician practice open-item statement: DOS and Posted date columns, credits with only a posted date; Provider column naming two clinicians; code and modifier joined by a hyphen; payments and contractual adjustments as indented rows under each charge with a leading minus in the Amount column; Item Bal column on an italic claim-status line under each charge; totals as a row of five boxed headed cells; amount pending in a sentence; MM/DD/YY',
  content,
  layout,
};
