// A women's-health group's statement: a remit stub on top with the amount due
// in a shaded box and the "pay online" code, the patient in a right-hand box
// with the date of birth; lines grouped in visit blocks whose heading gives
// the visit date, the clinician and the location; per row Proc, Mod, Service,
// Qty, Fee, then "Ins Pd", "Adj" and an estimated insurance column; each
// block ends with "Visit Balance"; the previous statement's balance and an
// estimate sit in a summary at the foot; DD-Mon-YY dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const visits = [
  { date: '2025-01-14', doctor: 'Ingrid Solvang, CNM', place: 'Eastside Office', rows: [
    { code: '99395', desc: 'Preventive visit, 18-39 yrs', charge: 312.00, insPaid: 201.40, adjustment: 110.60 },
    { code: '88175', desc: 'Cytopath cervical, automated', charge: 96.00, insPaid: 61.20, adjustment: 34.80 },
    { code: '87624', desc: 'HPV high-risk types', charge: 118.00, insPaid: 49.63, adjustment: 68.37 },
  ] },
  { date: '2025-02-27', doctor: 'Priyanka Deshmukh, MD', place: 'Main Campus', rows: [
    { code: '99214', modifiers: '25', desc: 'Office visit, est, moderate', charge: 245.00, insPaid: 88.15, adjustment: 81.85 },
    { code: '76830', desc: 'US transvaginal', charge: 410.00, insPaid: 126.08, adjustment: 203.92 },
    { code: '58300', desc: 'Insertion of IUD', charge: 365.00 },
    { code: 'J7298', desc: 'Levonorgestrel IUD 52 mg', qty: 1, charge: 1140.00 },
  ] },
];
const items = visits.flatMap((visit) => visit.rows.map((row) => ({ date: visit.date, doctor: visit.doctor, qty: 1, ...row })));
const EST = { '58300': 281.10, 'J7298': 968.00 };
const totals = statementTotals(items);
const PREVIOUS = 75.00;
const PAID_SINCE = 75.00;

const content = {
  kind: 'statement',
  header: {
    practice: 'Willamette Women\'s Health Group',
    practiceAddress: ['2880 Commercial St SE', 'Salem, OR 97302'],
    practicePhone: '503-555-0141',
    patient: 'Oona Featherstonhaugh',
    guarantor: 'Oona Featherstonhaugh',
    account: '7720418',
    statementDate: '2025-03-25',
    dueDate: '2025-04-15',
    insurance: 'Columbia Basin Health Plan',
    totalCharges: totals.totalCharges,
    balanceDue: cents(totals.balanceDue - sum(Object.entries(EST).map(([, v]) => ({ v })), 'v')),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cell = (value) => (value ? m(value) : '');
  const estimate = sum(Object.entries(EST).map(([, v]) => ({ v })), 'v');
  const blocks = visits.map((visit) => {
    const mine = c.lines.filter((item) => item.date === visit.date);
    const left = cents(sum(mine, 'charge') - sum(mine, 'insPaid') - sum(mine, 'adjustment') - mine.reduce((t, item) => t + (EST[item.code] || 0), 0));
    return `<tr class="visit"><td colspan="8">Visit ${date(visit.date, 'dmony')} &mdash; ${esc(visit.doctor)} &mdash; ${esc(visit.place)}</td></tr>\n`
      + mine.map((item) => `<tr><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td>`
        + `<td class="amt">${m(item.charge)}</td><td class="amt">${cell(item.insPaid)}</td><td class="amt">${cell(item.adjustment)}</td><td class="amt">${cell(EST[item.code])}</td></tr>`).join('\n')
      + `\n<tr class="vb"><td></td><td></td><td>Visit Balance</td><td></td><td></td><td></td><td></td><td class="amt">${m(left)}</td></tr>`;
  });
  const body = `<div class="stub"><div class="l"><div class="name">${esc(h.practice)}</div><div>Pay online at the patient portal with code WWH-7720418</div>
<div>Account ${esc(h.account)} &nbsp;&nbsp; Statement ${date(h.statementDate, 'dmony')}</div></div>
<div class="amtbox"><div>AMOUNT DUE</div><div class="big">$${m(h.balanceDue)}</div><div>by ${date(h.dueDate, 'dmony')}</div></div></div>
<div class="tear"></div>
<div class="mid"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Billing questions: ${esc(h.practicePhone)}</div>
<div>Insurance billed: ${esc(h.insurance)}</div></div>
<div class="pbox"><table><tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>DOB</td><td>11-Jul-91</td></tr><tr><td>Guarantor</td><td>${esc(h.guarantor)}</td></tr></table></div></div>
<table class="items"><thead><tr><th>Proc</th><th>Mod</th><th>Service</th><th class="amt">Qty</th><th class="amt">Fee</th><th class="amt">Ins Pd</th><th class="amt">Adj</th><th class="amt">Est. Ins</th></tr></thead>
<tbody>${blocks.join('\n')}</tbody></table>
<table class="sum"><tr><td>Prior statement balance</td><td class="amt">${m(PREVIOUS)}</td></tr><tr><td>Received since last statement</td><td class="amt">-${m(PAID_SINCE)}</td></tr>
<tr><td>New fees this period</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance estimate pending</td><td class="amt">-${m(estimate)}</td></tr>
<tr class="due"><td>Your portion now due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p>We expect ${esc(h.insurance)} to pay about $${m(estimate)} for your Feb visit; if it pays less, the difference will appear on your next statement.</p>`;
  return page({
    title: 'Statement', font, size: '8.8pt', margin: '0.5in', body, css: `
  .stub { display: flex; justify-content: space-between; align-items: center; } .name { font-size: 11.5pt; font-weight: bold; }
  .amtbox { background: #e2e2e2; border: 1px solid #000; padding: 5pt 16pt; text-align: center; } .big { font-size: 15pt; font-weight: bold; }
  .tear { border-top: 1.5px dashed #000; margin: 10pt 0; } .mid { display: flex; justify-content: space-between; }
  .pbox { border: 1px solid #000; padding: 5pt 8pt; width: 200pt; } .pbox td { padding: 1pt 8pt 1pt 0; } .pbox td:first-child { font-weight: bold; }
  .items { width: 100%; margin-top: 12pt; } .items th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .items td { padding: 2.5pt 4pt; }
  .visit td { background: #efefef; font-weight: bold; padding-top: 5pt; } .vb td { border-top: 0.5px solid #999; font-style: italic; }
  .sum { margin: 12pt 0 0 auto; } .sum td { padding: 1pt 0 1pt 22pt; } .sum .due td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'physician-group-stub-visit-blocks-est-ins',
  font: 'C059',
  features: 'women\'s-health group: remit stub on top with the amount due in a shaded box; patient, DOB and guarantor in a right-hand box; lines in visit blocks headed by date, clinician and location; Proc, Mod, Service, Qty, Fee, Ins Pd, Adj and an Est. Ins column; a "Visit Balance" row per block; prior balance, payments received and the insurance estimate in a summary and a sentence; DD-Mon-YY',
  content,
  layout,
};
