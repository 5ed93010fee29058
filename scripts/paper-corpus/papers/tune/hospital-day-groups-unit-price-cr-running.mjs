// A critical-access hospital's itemized statement grouped by day of the
// stay: the date only in each day's group row, then rows with the revenue
// code, CPT/HCPCS and modifier in their own columns, quantity, unit price
// and extended amount, and the balance after each row; the plan's payment
// and the adjustments after the last day as rows marked CR; a balance
// forward of 0.00 on top; "Sep 3, 2025" dates; two pages.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const stay = [
  ['2025-03-09', [['0450', '99284', '25', 'ER EXAM MODERATE SEVERITY', 1, 1640.00], ['0324', '71046', '', 'XR CHEST 2 VIEWS', 1, 388.00], ['0300', '80053', '', 'CHEMISTRY PANEL COMP', 1, 196.00],
    ['0305', '85025', '', 'CBC WITH DIFFERENTIAL', 1, 84.00], ['0306', '87040', '', 'BLOOD CULTURE', 2, 121.00], ['0300', '83605', '', 'LACTATE', 1, 92.00],
    ['0636', 'J0295', '', 'AMPICILLIN/SULBACTAM 1.5GM', 2, 38.40], ['0258', '', '', 'SODIUM CHLORIDE 0.9% 1000ML', 3, 52.00], ['0260', '96365', '', 'IV INFUSION THER 1ST HR', 1, 410.00]]],
  ['2025-03-10', [['0120', '', '', 'SEMI PRIVATE ROOM', 1, 1895.00], ['0300', '80048', '', 'CHEMISTRY PANEL BASIC', 1, 128.00], ['0305', '85025', '', 'CBC WITH DIFFERENTIAL', 1, 84.00],
    ['0636', 'J0295', '', 'AMPICILLIN/SULBACTAM 1.5GM', 4, 38.40], ['0250', '', '', 'PHARMACY ORAL MEDS', 1, 27.65], ['0410', '94640', '', 'NEBULIZER TREATMENT', 3, 86.00],
    ['0270', '', '', 'NASAL CANNULA ADULT', 1, 14.50]]],
  ['2025-03-11', [['0120', '', '', 'SEMI PRIVATE ROOM', 1, 1895.00], ['0300', '80048', '', 'CHEMISTRY PANEL BASIC', 1, 128.00], ['0636', 'J0295', '', 'AMPICILLIN/SULBACTAM 1.5GM', 4, 38.40],
    ['0410', '94640', '76', 'NEBULIZER TREATMENT', 2, 86.00], ['0250', '', '', 'PHARMACY ORAL MEDS', 1, 19.30], ['0424', '97163', '', 'PHYSICAL THERAPY EVAL HIGH', 1, 342.00]]],
  ['2025-03-12', [['0120', '', '', 'SEMI PRIVATE ROOM', 1, 1895.00], ['0305', '85025', '', 'CBC WITH DIFFERENTIAL', 1, 84.00], ['0250', '', '', 'PHARMACY ORAL MEDS', 1, 11.85],
    ['0942', '', '', 'EDUCATION/TRAINING', 1, 65.00]]],
];
const charges = stay.flatMap(([day, rows]) => rows.map(([rev, code, modifiers, desc, qty, unit]) => ({ date: day, rev, code: code || rev, modifiers: modifiers || undefined, desc, qty, unit, charge: cents(qty * unit) })));
const credits = [
  { date: '2025-04-18', desc: 'PRAIRIE STATES BCBS PAYMENT', insPaid: 7361.25 },
  { date: '2025-04-18', desc: 'PRAIRIE STATES BCBS CONTRACTUAL', adjLabel: 'PRAIRIE STATES BCBS CONTRACTUAL', adjustment: 2589.75 },
  { date: '2025-04-30', desc: 'PROMPT PAY DISCOUNT', adjLabel: 'PROMPT PAY DISCOUNT', adjustment: 48.00 },
];
const items = [...charges, ...credits];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Sandhills Community Hospital',
    practiceAddress: ['PO Box 418', 'Valentine, NE 69201'],
    practicePhone: '(402) 555-0119',
    patient: 'Wendell Oyelaran',
    guarantor: 'Wendell Oyelaran',
    account: '2025-0309-4417',
    statementDate: '2025-05-06',
    insurance: 'Prairie States BCBS',
    visitFrom: '2025-03-09',
    visitTo: '2025-03-12',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items.map(({ unit, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const bal = runningBalances(items);
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'cr' }, true);
  const rows = [`<tr class="fwd"><td colspan="7">BALANCE FORWARD</td><td class="amt">0.00</td></tr>`];
  let day = '';
  items.forEach((item, i) => {
    if (item.charge) {
      if (item.date !== day) rows.push(`<tr class="day"><td colspan="8">SERVICE DATE ${date(item.date, 'mon').toUpperCase()}</td></tr>`);
      day = item.date;
      rows.push(`<tr><td>${esc(item.rev)}</td><td>${esc(item.code !== item.rev ? item.code : '')}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td>`
        + `<td class="amt">${item.qty}</td><td class="amt">${m(item.unit)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(bal[i])}</td></tr>`);
    } else {
      if (day !== 'credits') rows.push(`<tr class="day"><td colspan="8">PAYMENTS AND ADJUSTMENTS</td></tr>`);
      day = 'credits';
      rows.push(`<tr><td colspan="3">${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td><td></td><td></td>`
        + `<td class="amt">${cr(item.insPaid || item.adjustment)}</td><td class="amt">${m(bal[i])}</td></tr>`);
    }
  });
  const body = `<table class="top"><tr><td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></td>
<td class="right"><div class="title">ITEMIZED STATEMENT</div><div>Statement Date ${date(h.statementDate, 'mon')}</div><div>Patient Number ${esc(h.account)}</div></td></tr></table>
<table class="who"><tr><th>Patient Name</th><th>Guarantor</th><th>Admit</th><th>Discharge</th><th>Primary Carrier</th></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.guarantor)}</td><td>${date(h.visitFrom, 'mon')}</td><td>${date(h.visitTo, 'mon')}</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><thead><tr><th>Rev Cd</th><th>CPT/HCPCS</th><th>Mod</th><th>Item Description</th><th class="amt">Qty</th><th class="amt">Unit Price</th><th class="amt">Ext Amount</th><th class="amt">Balance</th></tr></thead>
<tbody>${rows.join('\n')}</tbody></table>
<div class="foot"><div>TOTAL CHARGES ${m(h.totalCharges)} &nbsp;&nbsp; TOTAL CREDITS ${cr(cents(totals.totalInsPaid + totals.totalAdjustments))}</div>
<div class="due">PATIENT BALANCE ${m(h.balanceDue)}</div></div>
<p>CR = credit to your account. Payment is due on receipt. Questions about this statement? Call ${esc(h.practicePhone)} weekdays 8-4:30 Central.</p>`;
  return page({
    title: 'Itemized Statement', font, size: '8.6pt', margin: '0.7in 0.75in', body, css: `
  .top { width: 100%; } .right { text-align: right; } .name { font-size: 13pt; font-weight: bold; } .title { font-size: 13pt; letter-spacing: 1pt; }
  .who { width: 100%; margin: 10pt 0; } .who th { font-size: 7.4pt; border-bottom: 0.5px solid #000; padding: 2pt 4pt; } .who td { padding: 2pt 4pt; }
  .items { width: 100%; } .items th { border-bottom: 1.5px double #000; padding: 3pt; font-size: 8pt; } .items td { padding: 3.6pt 3pt; }
  .day td { font-weight: bold; padding-top: 9pt !important; text-decoration: underline; } .fwd td { font-style: italic; }
  .foot { margin-top: 12pt; text-align: right; } .due { font-size: 11pt; font-weight: bold; margin-top: 4pt; }`,
  });
}

export default {
  name: 'hospital-day-groups-unit-price-cr-running',
  font: 'URW Bookman',
  features: 'critical-access hospital statement over two pages; rows grouped by day, the date only in the group row "SERVICE DATE MAR 9, 2025"; Rev Cd, CPT/HCPCS and Mod columns; Qty, Unit Price, Ext Amount; running Balance; balance forward row of 0.00; credits as rows marked CR under their own group; totals in one line ("TOTAL CREDITS" of payments and adjustments together); "Mar 9, 2025" dates',
  content,
  layout,
};
