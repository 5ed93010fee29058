// A podiatry practice's statement: the letterhead names only the practice;
// the patient's mailing block and the practice's remit block stand in two
// bordered boxes side by side; the account facts (account, statement date,
// insurance, pay by, amount due) run down a shaded sidebar beside the charge
// table, each a small label over its value; the treating podiatrist is named
// only in a line under the table. Credits are columns of their own.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-03-04', code: '99203', desc: 'New patient office visit', charge: 215.00, insPaid: 98.40, adjustment: 76.60, patientPaid: 40.00 },
  { date: '2025-03-04', code: '73630', desc: 'X-ray foot, 3 views', charge: 142.00, insPaid: 71.20, adjustment: 52.80 },
  { date: '2025-03-04', code: '11721', desc: 'Debridement of nails, 6 or more', charge: 118.00, insPaid: 47.36, adjustment: 58.80 },
  { date: '2025-04-15', code: '11750', modifiers: 'TA', desc: 'Excision of nail and matrix, great toe', charge: 486.00, insPaid: 214.24, adjustment: 218.20 },
  { date: '2025-04-15', code: 'L3000', modifiers: 'RT', desc: 'Foot insert, custom molded', qty: 1, charge: 395.00, adjustment: 65.00 },
  { date: '2025-05-06', code: '99213', desc: 'Established patient follow-up', charge: 148.00, patientPaid: 40.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Brightwater Foot & Ankle Associates',
    practiceAddress: ['1188 Meridian Park Drive, Suite 204', 'Sandpoint, ID 83864'],
    practicePhone: '(208) 555-0147',
    doctor: 'Oriana Petrakis, DPM',
    npi: '1730588214',
    patient: 'Desmond K. Albrecht',
    account: 'BFA-220975',
    statementDate: '2025-05-22',
    dueDate: '2025-06-16',
    insurance: 'Panhandle Mutual Health PPO',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value));
  const d = (iso) => date(iso, 'mdyy');
  const rows = c.lines.map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.code)}</td><td class="c">${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="c">${item.qty ?? ''}</td>
<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(item.patientPaid)}</td></tr>`).join('\n');
  const fact = (label, value, cls = '') => `<div class="f ${cls}"><div class="l">${esc(label)}</div><div class="v">${value}</div></div>`;
  const body = `<div class="lh"><div class="mark">B</div><div><div class="pn">${esc(h.practice)}</div><div class="tag">Podiatric Medicine &amp; Surgery &middot; Diabetic Foot Care</div><div class="addr">${esc(h.practiceAddress.join(' · '))} &middot; ${esc(h.practicePhone)}</div></div></div>
<div class="boxes">
<div class="box"><div class="cap">Patient</div><div class="who">${esc(h.patient)}</div>${lines(['417 Cedar Street', 'Ponderay, ID 83852'])}</div>
<div class="box"><div class="cap">Please remit to</div><div class="who">${esc(h.practice)}</div>${lines(['Billing Department', 'PO Box 3310', 'Coeur d\'Alene, ID 83816-3310'])}<div class="small">Group NPI ${esc(h.npi)}</div></div>
</div>
<div class="wrap"><div class="main">
<div class="title">Statement of Account</div>
<table class="t"><thead><tr><th>Date</th><th>Code</th><th class="c">Mod</th><th>Service</th><th class="c">Qty</th><th class="amt">Charge</th><th class="amt">Ins Paid</th><th class="amt">Adjust</th><th class="amt">You Paid</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="5">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td></tr></tbody></table>
<p class="doc">Treating podiatrist for all visits listed: ${esc(h.doctor)}. The custom insert (L3000) is not a covered benefit under your plan beyond the plan's allowance; the remaining amount is your responsibility.</p>
<p class="small">Your May 6 visit has not yet been billed to your insurance because the plan requested your updated member card. Please call us with your card information.</p>
</div>
<div class="side">
${fact('Account No.', esc(h.account))}
${fact('Statement Date', d(h.statementDate))}
${fact('Insurance on File', esc(h.insurance))}
${fact('Please Pay By', d(h.dueDate))}
${fact('Amount Due', '$' + m(h.balanceDue), 'due')}
<div class="pay">Pay online at brightwaterfeet.example/pay or call the billing office. We accept HSA cards.</div>
</div></div>`;
  return page({
    title: 'Podiatry Statement', font, size: '8.6pt', margin: '0.55in', body, css: `
  .lh { display: flex; gap: 10pt; align-items: center; border-bottom: 2px solid #2e5e4e; padding-bottom: 6pt; }
  .mark { width: 30pt; height: 30pt; border-radius: 15pt; background: #2e5e4e; color: #fff; font-size: 18pt; text-align: center; line-height: 30pt; }
  .pn { font-size: 15pt; font-weight: bold; color: #2e5e4e; } .tag { font-size: 8pt; font-style: italic; } .addr { font-size: 7.6pt; }
  .boxes { display: flex; gap: 16pt; margin: 12pt 0; } .box { flex: 1; border: 1px solid #2e5e4e; padding: 5pt 8pt; }
  .cap { font-size: 6.8pt; text-transform: uppercase; letter-spacing: 0.6pt; color: #2e5e4e; margin-bottom: 2pt; } .who { font-weight: bold; }
  .wrap { display: flex; gap: 12pt; } .main { flex: 1; } .side { width: 1.55in; background: #e8f0ec; padding: 6pt 8pt; }
  .f { margin-bottom: 8pt; } .f .l { font-size: 6.8pt; text-transform: uppercase; letter-spacing: 0.4pt; } .f .v { font-weight: bold; }
  .f.due .v { font-size: 13pt; } .pay { font-size: 7.4pt; }
  .title { font-size: 11pt; font-weight: bold; margin-bottom: 4pt; }
  .t { width: 100%; } .t th { border-bottom: 1px solid #2e5e4e; padding: 2pt 3pt; font-size: 7.8pt; } .t td { padding: 2pt 3pt; border-bottom: 0.5px solid #cfdcd5; }
  .c { text-align: center; } .tot td { font-weight: bold; border-top: 1px solid #2e5e4e; border-bottom: none; }
  .doc { margin-top: 10pt; } .small { font-size: 7.4pt; }`,
  });
}

export default {
  name: 'podiatry-bordered-party-boxes-fact-sidebar-q1',
  font: 'C059',
  features: 'podiatry statement: letterhead naming only the practice; address and phone in the letterhead; patient and remit-to PO box in two bordered boxes side by side (group NPI in the remit box); shaded sidebar beside the table of small labels over values (account, statement date, insurance on file, pay by, amount due); credits as columns (Ins Paid, Adjust, You Paid) with a totals row; Mod and Qty columns; the treating podiatrist named only in a sentence under the table; MM/DD/YY',
  content,
  layout,
};
