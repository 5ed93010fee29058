// A hospital-based anesthesia department's bill from a large practice
// system: one row per case with the anesthesia code and its modifiers in a
// column apart (QK and physical status), base units, time units, a
// physical-status unit column and total units, the conversion factor, then
// Gross, Ins Paid, Contr Adj and Pat Resp; the medically directing doctor
// named for the whole bill and the CRNA per case under the description;
// a totals row; MM/DD/YY dates; US Letter landscape.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const CF = 71.50;
const PS = { P1: 0, P2: 0, P3: 1, P4: 2 };
const cases = [
  { date: '2025-04-03', code: '01402', modifiers: ['QK', 'P3'], desc: 'ANES TOTAL KNEE ARTHROPLASTY', crna: 'J. Whitlow, CRNA', base: 7, time: 9, insPaid: 721.30, adjustment: 327.70 },
  { date: '2025-04-17', code: '00731', modifiers: ['QK', 'P3'], desc: 'ANES UPPER GI ENDOSCOPIC PROC', crna: 'R. Baptiste, CRNA', base: 5, time: 2, insPaid: 344.08, adjustment: 156.42 },
  { date: '2025-05-01', code: '01480', modifiers: ['QK', 'P2'], desc: 'ANES OPEN PROC LOWER LEG/ANKLE', crna: 'J. Whitlow, CRNA', base: 3, time: 5 },
];
const items = cases.map(({ crna, ...item }) => {
  const qty = item.base + item.time + PS[item.modifiers[1]];
  return { ...item, qty, charge: cents(qty * CF) };
});
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'St. Columba Medical Center - Department of Anesthesiology',
    doctor: 'Rupert Adeyemi-Clarke, MD',
    practiceAddress: ['1900 Lakeview Drive', 'Duluth, MN 55805'],
    practicePhone: '218-555-0188',
    tin: '41-0693377',
    patient: 'Solveig Brandtner',
    account: 'AN7730284',
    statementDate: '2025-06-16',
    dueDate: '2025-07-10',
    insurance: 'North Star Health Partners',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const resp = (item) => cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0));
  const row = (item, i) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers.join(' '))}</td>`
    + `<td>${esc(item.desc)}<div class="crna">CRNA: ${esc(cases[i].crna)}</div></td><td class="amt">${item.base}</td><td class="amt">${item.time}</td><td class="amt">${PS[item.modifiers[1]]}</td>`
    + `<td class="amt">${item.qty}</td><td class="amt">${CF.toFixed(2)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td>`
    + `<td class="amt">${m(item.adjustment)}</td><td class="amt">${money(resp(item), { comma: true })}</td></tr>`;
  const body = `<table class="top"><tr><td><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))} &nbsp; Ph ${esc(h.practicePhone)} &nbsp; TIN ${esc(h.tin)}</div>
<div>Medical Direction: ${esc(h.doctor)}</div></td>
<td class="right"><table class="ids"><tr><td>Guarantor/Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Acct #</td><td>${esc(h.account)}</td></tr>
<tr><td>Stmt Date</td><td>${date(h.statementDate, 'mdyy')}</td></tr><tr><td>Due Date</td><td>${date(h.dueDate, 'mdyy')}</td></tr><tr><td>Payer</td><td>${esc(h.insurance)}</td></tr></table></td></tr></table>
<table class="items"><thead><tr><th>DOS</th><th>Anes<br>Code</th><th>Modifiers</th><th>Procedure</th><th class="amt">Base</th><th class="amt">Time<br>Units</th><th class="amt">PS<br>Units</th><th class="amt">Total<br>Units</th>
<th class="amt">CF</th><th class="amt">Gross</th><th class="amt">Ins Paid</th><th class="amt">Contr Adj</th><th class="amt">Pat Resp</th></tr></thead>
<tbody>${c.lines.map(row).join('\n')}
<tr class="tot"><td colspan="9">Totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td><td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.balanceDue)}</td></tr></tbody></table>
<p>The ${date(cases[2].date, 'mdyy')} service is billed to ${esc(h.insurance)} and is awaiting their decision. Time units: each 15 minutes of anesthesia time is one unit. Physical status P3 adds 1 unit.</p>
<div class="due">Balance Due ${money(h.balanceDue, { dollar: true, comma: true })}</div>`;
  return page({
    title: 'Anesthesia Bill', font, size: '8.5pt', paper: 'Letter landscape', margin: '0.5in', body, css: `
  .top { width: 100%; } .right { text-align: right; } .right .ids { margin-left: auto; } .ids td { padding: 0.5pt 0 0.5pt 10pt; text-align: left; }
  .name { font-size: 12pt; font-weight: bold; } .items { width: 100%; margin-top: 12pt; } .items th { background: #333; color: #fff; padding: 2pt 4pt; vertical-align: bottom; }
  .items td { padding: 3pt 4pt; border-bottom: 0.4px solid #aaa; } .crna { font-size: 7pt; color: #444; } .tot td { font-weight: bold; border-top: 1.2px solid #000; }
  .due { font-size: 12pt; font-weight: bold; text-align: right; }`,
  });
}

export default {
  name: 'anesthesia-ps-units-column-gross-contr-adj',
  font: 'Liberation Sans',
  features: 'landscape anesthesia department bill, one row per case: Anes Code, a Modifiers column ("QK P3"), Base, Time Units, PS Units (physical status adds units) and Total Units, CF, Gross, Ins Paid, Contr Adj, Pat Resp; the CRNA in small type under the procedure; the medically directing doctor for the whole bill; a pending case; a Totals row; Guarantor/Patient label; MM/DD/YY',
  content,
  layout,
};
