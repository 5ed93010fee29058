// A multi-specialty group's statement from a cloud practice system: a remit
// stub on top as a row of bordered cells (statement date, account, amount
// due, amount paid to fill in) with the remit-to address under it, the
// patient and guarantor in a box at the right below the tear line, rows of
// Svc Dt, Provider, Proc and Description with Amount Billed, Ins Pmt,
// Contractual and Pat Pmt in columns and a Pat Resp column last; M/D/YY.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-05-12', doctor: 'Okafor, Chidi MD', code: '99214', desc: 'Est pt office visit, moderate', charge: 268.00, insPaid: 121.47, adjustment: 106.53 },
  { date: '2025-05-12', doctor: 'Okafor, Chidi MD', code: '36415', desc: 'Routine venipuncture', charge: 24.00, insPaid: 3.12, adjustment: 20.88 },
  { date: '2025-05-12', doctor: 'Okafor, Chidi MD', code: '83036', desc: 'Hemoglobin A1c', charge: 58.00, insPaid: 10.44, adjustment: 39.56, patientPaid: 8.00 },
  { date: '2025-06-03', doctor: 'Lindqvist, Maren DO', code: '99213', desc: 'Est pt office visit, low', charge: 182.00, insPaid: 70.18, adjustment: 71.82, patientPaid: 40.00 },
  { date: '2025-06-03', doctor: 'Lindqvist, Maren DO', code: '90715', desc: 'Tdap vaccine, 7 yrs or older', charge: 72.00, insPaid: 51.30, adjustment: 20.70 },
  { date: '2025-06-03', doctor: 'Lindqvist, Maren DO', code: '90471', desc: 'Immunization admin, first', charge: 38.00, insPaid: 21.04, adjustment: 16.96 },
  { date: '2025-06-24', doctor: 'Okafor, Chidi MD', code: '99213', desc: 'Est pt office visit, low', charge: 182.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Tallgrass Medical Partners',
    practiceAddress: ['1120 SW Gage Blvd', 'Topeka, KS 66604'],
    practicePhone: '785-555-0196',
    patient: 'Rosalind Beaumier',
    guarantor: 'Rosalind Beaumier',
    account: '40918533',
    statementDate: '2025-07-08',
    dueDate: '2025-07-29',
    insurance: 'Heartland Choice PPO',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value || 0, { comma: true });
  const cell = (value) => (value ? m(value) : '');
  const resp = (item) => cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
  const row = (item) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.doctor)}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${cell(item.insPaid)}</td><td class="amt">${cell(item.adjustment)}</td><td class="amt">${cell(item.patientPaid)}</td>`
    + `<td class="amt">${m(resp(item))}</td></tr>`;
  const body = `<div class="stub"><div class="logo">${esc(h.practice)}</div>
<table class="cells"><tr><th>Statement Date</th><th>Account #</th><th>Amount Due</th><th>Due By</th><th>Show Amount Paid Here</th></tr>
<tr><td>${date(h.statementDate, 'short')}</td><td>${esc(h.account)}</td><td>$${m(h.balanceDue)}</td><td>${date(h.dueDate, 'short')}</td><td>$</td></tr></table>
<div class="remit"><div>Make checks payable and remit to:</div><div>${esc(h.practice)}</div><div>Dept 2217, PO Box 419005</div><div>Kansas City, MO 64141-6005</div></div></div>
<div class="tear">Please detach and return the top portion with your payment</div>
<div class="mid"><div><div class="logo">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Questions? ${esc(h.practicePhone)}</div>
<div class="ins">Insurance on file: ${esc(h.insurance)}</div></div>
<div class="pbox"><div><b>Patient:</b> ${esc(h.patient)}</div><div><b>Guarantor:</b> ${esc(h.guarantor)}</div><div>2716 SE Indiana Ave</div><div>Topeka, KS 66605</div></div></div>
<table class="items"><thead><tr><th>Svc Dt</th><th>Provider</th><th>Proc</th><th>Description</th><th class="amt">Amount<br>Billed</th><th class="amt">Ins<br>Pmt</th><th class="amt">Contractual</th><th class="amt">Pat<br>Pmt</th><th class="amt">Pat<br>Resp</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}</tbody></table>
<p class="msg">The 6/24/25 visit has been sent to Heartland Choice PPO and is awaiting payment; it is shown as your responsibility until the plan responds.</p>
<div class="due">Please pay $${m(h.balanceDue)} by ${date(h.dueDate, 'short')}</div>`;
  return page({
    title: 'Patient Statement', font, size: '8.5pt', margin: '0.45in 0.5in', body, css: `
  .logo { font-size: 12pt; font-weight: bold; } .cells { width: 100%; margin: 6pt 0; } .cells th, .cells td { border: 1px solid #000; padding: 3pt 5pt; text-align: center; }
  .cells th { font-size: 7pt; background: #ddd; } .remit { margin-left: 55%; }
  .tear { border-top: 1px dashed #000; margin: 10pt 0 8pt; font-size: 7pt; text-align: center; }
  .mid { display: flex; justify-content: space-between; } .ins { margin-top: 6pt; } .pbox { border: 1px solid #000; padding: 6pt 10pt; width: 200pt; }
  .items { width: 100%; margin-top: 12pt; } .items th { border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .items td { padding: 3pt; }
  .msg { margin-top: 10pt; } .due { text-align: right; font-size: 11pt; font-weight: bold; }`,
  });
}

export default {
  name: 'physician-group-stub-cells-pat-resp-short-dates',
  font: 'URW Gothic',
  features: 'multi-specialty group: remit stub on top as one row of bordered cells with "Show Amount Paid Here", remit-to address under it; patient box on the right under the tear line; Svc Dt, Provider (Last, First MD), Proc columns; Amount Billed, Ins Pmt, Contractual, Pat Pmt credit columns over two-line headings; a Pat Resp column; a pending line; no totals row; M/D/YY',
  content,
  layout,
};
