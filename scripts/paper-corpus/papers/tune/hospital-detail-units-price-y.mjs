// A hospital's detail bill over two pages in a sans of its own: the heading
// printed again on the second page, the service date after the description,
// the revenue code and CPT code in one column ("0300 / 80053"), units and a
// unit price before the extended amount, payments and adjustments as lines of
// the same amount column with a trailing minus, and a running balance with
// thousands commas; the patient's facts in a box at the right.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, cents } from '../../amounts.mjs';
import { page, table, lines } from '../../html.mjs';

const day = (n) => `2025-06-${String(2 + n).padStart(2, '0')}`;
const services = [
  ['0120', '', 'SEMI-PRIV ROOM/BOARD MED-SURG', 2, 1640.00], ['0250', '', 'PHARMACY', 9, 14.85], ['0260', '96365', 'IV INFUSION INIT 1ST HR', 1, 612.00],
  ['0300', '80053', 'COMPREHENSIVE METABOLIC PANEL', 2, 156.00], ['0305', '85025', 'HEMOGRAM W/DIFF AUTO', 2, 88.40], ['0302', '84484', 'TROPONIN QUANT', 3, 141.75],
  ['0324', '71046', 'CHEST XRAY 2 VIEWS', 1, 342.00], ['0351', '70450', 'CT HEAD/BRAIN W/O CONTRAST', 1, 2186.00], ['0450', '99285', 'EMERGENCY DEPT VISIT LVL 5', 1, 3904.00],
  ['0636', 'J1170', 'HYDROMORPHONE UP TO 4 MG', 2, 42.60], ['0636', 'J2405', 'ONDANSETRON PER 1 MG', 4, 11.25], ['0730', '93005', 'ELECTROCARDIOGRAM TRACING', 1, 268.00],
  ['0762', 'G0378', 'OBSERVATION PER HOUR', 18, 96.00], ['0270', '', 'MED-SURG SUPPLIES', 4, 38.50], ['0301', '82947', 'GLUCOSE QUANT BLOOD', 3, 24.00],
  ['0250', '', 'PHARMACY', 6, 9.70], ['0306', '87086', 'URINE CULTURE/COLONY COUNT', 1, 118.00], ['0401', '93306', 'ECHO TTE COMPLETE W DOPPLER', 1, 2745.00],
  ['0120', '', 'SEMI-PRIV ROOM/BOARD MED-SURG', 1, 1640.00], ['0942', '', 'EDUCATION/TRAINING', 1, 85.00], ['0300', '80048', 'BASIC METABOLIC PANEL', 1, 96.00],
  ['0636', 'J1100', 'DEXAMETHASONE SOD PHOS 1 MG', 4, 6.30],
];
const items = [
  ...services.map(([rev, cpt, desc, qty, price], i) => ({ date: day(Math.min(3, Math.floor(i / 6))), rev, code: cpt || rev, desc, qty, price, charge: cents(qty * price) })),
  { date: '2025-07-14', desc: 'PAYMENT - PIEDMONT VALLEY HEALTH PLAN', insPaid: 9864.27 },
  { date: '2025-07-14', desc: 'CONTRACTUAL ALLOWANCE PIEDMONT VALLEY', adjLabel: 'CONTRACTUAL ALLOWANCE PIEDMONT VALLEY', adjustment: 6412.93 },
  { date: '2025-07-30', desc: 'PATIENT PAYMENT VISA - THANK YOU', patientPaid: 400.00 },
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Blue Heron Regional Hospital',
    practiceAddress: ['88 Tidewater Parkway', 'Roanoke, VA 24014'],
    practicePhone: '(540) 555-0136',
    patient: 'Lucinda Farraday',
    account: 'V0913377201',
    statementDate: '2025-08-04',
    insurance: 'Piedmont Valley Health Plan',
    visitFrom: day(0),
    visitTo: day(3),
    ...statementTotals(items),
  },
  lines: items.map(({ rev, price, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const balances = runningBalances(c.lines);
  const m = (value) => money(value, { comma: true });
  const credit = (item) => item.insPaid || item.adjustment || item.patientPaid;
  const columns = [
    { head: 'Description', value: (item) => item.desc },
    { head: 'Svc Date', value: (item) => date(item.date, 'mdy') },
    { head: 'Rev / CPT', value: (item) => (item.charge ? [items[c.lines.indexOf(item)].rev, item.code !== items[c.lines.indexOf(item)].rev ? item.code : ''].filter(Boolean).join(' / ') : '') },
    { head: 'Units', cls: 'amt', value: (item) => (item.qty ? String(item.qty) : '') },
    { head: 'Unit Price', cls: 'amt', value: (item) => (item.charge ? m(items[c.lines.indexOf(item)].price) : '') },
    { head: 'Amount', cls: 'amt', value: (item) => (item.charge ? m(item.charge) : money(credit(item), { comma: true, credit: 'trailing' }, true)) },
    { head: 'Running Balance', cls: 'amt', value: (item) => m(balances[c.lines.indexOf(item)]) },
  ];
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)}</div>
<div class="title">DETAIL BILL</div></div>
<div class="who"><div><b>Patient</b><br>${esc(h.patient)}</div><div><b>Account Number</b><br>${esc(h.account)}</div>
<div><b>Admission Date</b><br>${date(h.visitFrom)}</div><div><b>Discharge Date</b><br>${date(h.visitTo)}</div>
<div><b>Statement Date</b><br>${date(h.statementDate)}</div><div><b>Primary Insurance</b><br>${esc(h.insurance)}</div></div></div>
${table(columns, c.lines, { cls: 'items' })}
<div class="sum"><div>Total Charges <span>${m(h.totalCharges)}</span></div><div>Insurance Payments <span>${m(h.totalInsPaid)}-</span></div>
<div>Adjustments <span>${m(h.totalAdjustments)}-</span></div><div>Patient Payments <span>${m(h.totalPatientPaid)}-</span></div>
<div class="due">Balance Due <span>$${m(h.balanceDue)}</span></div></div>
<p class="note">Amounts followed by a minus sign are credits to your account. Physician services are billed separately.</p>`;
  return page({
    title: 'Detail Bill', font, size: '7.5pt', body, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 10pt; } .name { font-size: 15pt; font-weight: bold; }
  .title { font-size: 11pt; font-weight: bold; margin-top: 8pt; letter-spacing: 1pt; }
  .who { border: 1px solid #000; padding: 4pt 8pt; width: 190pt; display: grid; grid-template-columns: 1fr 1fr; gap: 4pt 10pt; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt 4pt; }
  .items td { padding: 3.2pt 4pt; } .items tr:nth-child(even) td { background: #eee; }
  .sum { margin: 12pt 0 0 auto; width: 200pt; } .sum div { display: flex; justify-content: space-between; padding: 1pt 0; } .sum .due { font-weight: bold; border-top: 1px solid #000; }
  .note { margin-top: 12pt; font-size: 7pt; }`,
  });
}

export default {
  name: 'hospital-detail-units-price-y',
  font: 'URW Gothic',
  features: 'hospital detail bill over two pages, heading printed again on page 2; description first, service date after it; revenue and CPT code in one "Rev / CPT" column; units and a unit price before the extended amount; payments and adjustments as lines of the same Amount column with a trailing minus; running balance with thousands commas; patient facts in a boxed grid at the right, labels over values; totals with trailing minus',
  content,
  layout,
};
