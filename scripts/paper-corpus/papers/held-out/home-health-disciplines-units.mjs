// A home-health agency's bill: visits grouped under their discipline (group
// rows and a subtotal per discipline), a HCPCS code and a revenue code, the
// clinician's initials, units of 15 minutes, a rate per unit beside the line
// total, a billing period, and the plan's payment in a summary at the foot.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const visit = (section, day, rev, code, desc, qty, rate) => ({ section, date: day, rev, code, desc, qty, charge: cents(qty * rate), rate });
const SN = 'Skilled Nursing';
const PT = 'Physical Therapy';
const AIDE = 'Home Health Aide';
const items = [
  visit(SN, '2025-03-03', '0551', 'G0299', 'RN direct skilled nursing', 4, 38.50),
  visit(SN, '2025-03-10', '0551', 'G0299', 'RN direct skilled nursing', 3, 38.50),
  visit(SN, '2025-03-17', '0551', 'G0300', 'LPN direct skilled nursing', 4, 31.25),
  visit(PT, '2025-03-04', '0421', 'G0151', 'PT services in home health', 4, 42.00),
  visit(PT, '2025-03-11', '0421', 'G0151', 'PT services in home health', 5, 42.00),
  visit(AIDE, '2025-03-05', '0571', 'G0156', 'Home health aide services', 8, 14.75),
  visit(AIDE, '2025-03-12', '0571', 'G0156', 'Home health aide services', 8, 14.75),
];
// The discipline is the bill's own grouping, no box of a line.
const lineItems = items.map(({ rate, section, ...item }) => item);
const insPaid = 806.80;

const content = {
  kind: 'statement',
  header: {
    practice: 'Brightwater Home Health Services',
    practiceAddress: ['5120 Commerce Pkwy', 'Bloomington, MN 55437'],
    practicePhone: '952-555-0144',
    npi: '1467809235',
    patient: 'Arvid Nordqvist',
    account: 'HH-250317-09',
    statementDate: '2025-04-22',
    insurance: 'Northstar Senior Advantage',
    visitFrom: '2025-03-01',
    visitTo: '2025-03-31',
    totalCharges: sum(lineItems, 'charge'),
    totalInsPaid: insPaid,
    balanceDue: statementTotals([...lineItems, { insPaid }]).balanceDue,
  },
  lines: lineItems,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const groups = [SN, PT, AIDE];
  const rows = groups.flatMap((group) => {
    const mine = items.filter((item) => item.section === group);
    return [`<tr class="grp"><td colspan="7">${esc(group.toUpperCase())}</td></tr>`,
      ...mine.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${item.rev}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>`
        + `<td class="amt">${item.qty}</td><td class="amt">${m(item.rate)}</td><td class="amt">${m(item.charge)}</td></tr>`),
      `<tr class="sub"><td colspan="4">${esc(group)} subtotal</td><td class="amt">${mine.reduce((n, item) => n + item.qty, 0)}</td><td></td><td class="amt">${m(sum(mine, 'charge'))}</td></tr>`];
  });
  const body = `<table class="hd"><tr><td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Phone ${esc(h.practicePhone)} · NPI ${esc(h.npi)}</div></td>
<td class="r"><div class="t">PATIENT BILL</div><div>Bill date: ${date(h.statementDate, 'month')}</div><div>Account: ${esc(h.account)}</div></td></tr></table>
<table class="facts"><tr><th>Client</th><th>Billing period</th><th>Payer</th></tr>
<tr><td>${esc(h.patient)}</td><td>${date(h.visitFrom, 'mdy')} through ${date(h.visitTo, 'mdy')}</td><td>${esc(h.insurance)}</td></tr></table>
<table class="v">
<tr><th>Visit Date</th><th>Rev</th><th>HCPCS</th><th>Service</th><th class="amt">Units<br>(15 min)</th><th class="amt">Rate per<br>Unit</th><th class="amt">Line<br>Total</th></tr>
${rows.join('\n')}
</table>
<table class="foot">
<tr><td>Total billed for the period</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Paid by ${esc(h.insurance)}</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr class="due"><td>Client balance due</td><td class="amt">$${m(h.balanceDue)}</td></tr>
</table>
<p class="fine">Visits are billed in 15-minute units. Your plan's payment has been applied; the balance shown is your coinsurance for the period.</p>`;
  return page({
    title: 'Patient Bill', font, size: '9pt', body, css: `
  .hd { width: 100%; } .name { font-size: 14pt; font-weight: bold; color: #00695c; } .r { text-align: right; } .t { font-size: 13pt; font-weight: bold; }
  .facts { width: 100%; margin: 10pt 0; border: 1px solid #00695c; } .facts th { background: #e0f2f1; padding: 2pt 6pt; } .facts td { padding: 3pt 6pt; }
  .v { width: 100%; } .v th { border-bottom: 2px solid #00695c; padding: 3pt; vertical-align: bottom; } .v td { padding: 2pt 3pt; }
  .grp td { font-weight: bold; padding-top: 7pt; color: #00695c; } .sub td { font-style: italic; border-top: 1px solid #aaa; }
  .foot { margin: 12pt 0 0 auto; } .foot td { padding: 2pt 8pt; } .due td { font-weight: bold; border-top: 2px solid #000; }
  .fine { font-size: 7.5pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'home-health-disciplines-units',
  font: 'P052',
  features: 'visits grouped by discipline with group rows and unit/charge subtotals; revenue code before HCPCS; units of 15 minutes; a rate per unit beside the line total; billing period "through"; plan payment in a summary at the foot',
  content,
  layout,
};
