// A health system's patient statement of two hospital visits, each its own
// block: a shaded visit heading (hospital account, service dates, facility),
// the visit's detail lines indented beneath with no credits among them, then
// a small boxed summary for that visit (Total charges, Insurance payments,
// Adjustments, Patient balance). The insurance payments and adjustments exist
// only in those boxes and in the statement totals at the end, never as rows;
// the guarantor number is not either visit's account. "Mar 4, 2025" dates in
// the headings, MM/DD/YY in the rows.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const visits = [
  { account: 'HAR 510338270', kind: 'Emergency', facility: 'St. Brendan Medical Center - Emergency Dept', from: '2025-08-09', to: '2025-08-09',
    insPaid: 1386.42, adjustment: 1204.18, items: [
      { date: '2025-08-09', code: '99284', modifiers: '25', desc: 'ED VISIT LEVEL 4', qty: 1, charge: 1872.00 },
      { date: '2025-08-09', code: '12002', desc: 'SIMPLE REPAIR 2.6-7.5 CM', qty: 1, charge: 684.00 },
      { date: '2025-08-09', code: '73130', desc: 'XR HAND 3+ VIEWS', qty: 1, charge: 318.00 },
      { date: '2025-08-09', code: '90715', desc: 'TDAP VACCINE 7 YRS+ IM', qty: 1, charge: 96.50 },
      { date: '2025-08-09', code: '90471', desc: 'IMMUNIZATION ADMIN', qty: 1, charge: 48.00 },
    ] },
  { account: 'HAR 510352914', kind: 'Outpatient', facility: 'St. Brendan Outpatient Pavilion - Wound Care', from: '2025-08-20', to: '2025-08-21',
    insPaid: 212.37, adjustment: 181.63, items: [
      { date: '2025-08-20', code: '99213', desc: 'CLINIC VISIT EST LEVEL 3', qty: 1, charge: 265.00 },
      { date: '2025-08-20', code: '97597', desc: 'DEBRIDEMENT OPEN WOUND 20 SQ CM', qty: 1, charge: 214.00 },
      { date: '2025-08-21', code: 'A6212', desc: 'FOAM DRESSING 16-48 SQ IN', qty: 2, charge: 38.00 },
      { date: '2025-08-21', code: '87070', desc: 'CULTURE BACTERIAL AEROBIC', qty: 1, charge: 77.00 },
    ] },
];
const items = visits.flatMap((visit) => visit.items.map((item) => ({ account: visit.account, ...item })));
const balanceOf = (visit) => cents(sum(visit.items, 'charge') - visit.insPaid - visit.adjustment);
const totalCharges = sum(items, 'charge');
const totalInsPaid = sum(visits, 'insPaid');
const totalAdjustments = sum(visits, 'adjustment');

const content = {
  kind: 'statement',
  header: {
    practice: 'St. Brendan Health System',
    practiceAddress: ['PO Box 44810', 'Dubuque, IA 52004'],
    practicePhone: '1-866-555-0148',
    patient: 'Corwin Delacroix-Haas',
    guarantor: 'Corwin Delacroix-Haas',
    statementDate: '2025-10-03',
    dueDate: '2025-10-28',
    insurance: 'Prairie Heartland Health Plan',
    totalCharges, totalInsPaid, totalAdjustments,
    balanceDue: cents(totalCharges - totalInsPaid - totalAdjustments),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const blocks = visits.map((visit) => {
    const own = c.lines.filter((item) => item.account === visit.account);
    const rows = own.map((item) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code)}${item.modifiers ? ` ${esc(item.modifiers)}` : ''}</td>`
      + `<td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td></tr>`).join('\n');
    return `<div class="visit">
<div class="vh"><div><b>${esc(visit.kind)} Visit</b> &nbsp; ${date(visit.from, 'mon')}${visit.to !== visit.from ? ` - ${date(visit.to, 'mon')}` : ''}</div>
<div>Hospital Account: ${esc(visit.account)} &nbsp;&nbsp; Location: ${esc(visit.facility)}</div></div>
<table class="det"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th></tr>
${rows}</table>
<table class="vs"><tr><td>Total charges</td><td class="amt">${m(sum(own, 'charge'))}</td></tr>
<tr><td>Insurance payments</td><td class="amt">-${m(visit.insPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">-${m(visit.adjustment)}</td></tr>
<tr class="pb"><td>Patient balance</td><td class="amt">${m(balanceOf(visit))}</td></tr></table>
</div>`;
  }).join('\n');
  const body = `<table class="top"><tr><td><div class="org">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Customer Service ${esc(h.practicePhone)}</div></td>
<td class="acct"><table>
<tr><td>Guarantor Name</td><td>${esc(h.guarantor)}</td></tr>
<tr><td>Guarantor Number</td><td>G1007725</td></tr>
<tr><td>Statement Date</td><td>${date(h.statementDate, 'mon')}</td></tr>
<tr><td>Pay By</td><td>${date(h.dueDate, 'mon')}</td></tr>
<tr class="due"><td>Amount Due</td><td>$${m(h.balanceDue)}</td></tr></table></td></tr></table>
<div class="who">Patient: ${esc(h.patient)} &nbsp;&nbsp;&nbsp; Primary Insurance: ${esc(h.insurance)}</div>
<h2>Account Detail</h2>
${blocks}
<table class="st"><tr><th colspan="2">Statement Totals</th></tr>
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Total Insurance Payments</td><td class="amt">-${m(h.totalInsPaid)}</td></tr>
<tr><td>Total Adjustments</td><td class="amt">-${m(h.totalAdjustments)}</td></tr>
<tr class="pb"><td>Total Patient Balance</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="fine">Your insurance has processed both visits. The patient balance is what your plan says is your share (deductible, copay or coinsurance). Questions about a visit? Have the hospital account number ready when you call.</p>`;
  return page({
    title: 'Patient Statement', font, size: '8.6pt', margin: '0.55in', body, css: `
  .top { width: 100%; } .org { font-size: 15pt; font-weight: bold; color: #5a1f3d; margin-bottom: 2pt; }
  .acct { width: 230pt; } .acct table { width: 100%; border: 1px solid #5a1f3d; } .acct td { padding: 2pt 6pt; }
  .acct .due td { font-weight: bold; background: #f1e4ea; font-size: 10pt; }
  .who { margin: 10pt 0 4pt; } h2 { font-size: 11pt; border-bottom: 2px solid #5a1f3d; margin: 6pt 0; }
  .visit { margin-bottom: 12pt; } .vh { background: #e9e2e6; padding: 4pt 6pt; }
  .det { margin-left: 24pt; width: calc(100% - 24pt); margin-top: 3pt; } .det th { border-bottom: 0.5px solid #888; font-size: 7.8pt; padding: 2pt 4pt; }
  .det td { padding: 2pt 4pt; }
  .vs { margin: 4pt 0 0 auto; border: 1px solid #999; } .vs td { padding: 1.5pt 8pt; } .pb td { font-weight: bold; border-top: 1px solid #999; }
  .st { margin: 10pt 0 0 auto; width: 240pt; border: 1.5px solid #5a1f3d; } .st th { background: #5a1f3d; color: #fff; padding: 3pt 8pt; } .st td { padding: 2pt 8pt; }
  .fine { font-size: 7.4pt; color: #444; margin-top: 14pt; }`,
  });
}

export default {
  name: 'health-system-visit-blocks-summary-boxes',
  font: 'URW Gothic',
  features: 'two hospital visits as blocks: heading with hospital account, service dates and location; detail lines indented beneath (Date, Code with modifier, Qty, Charges); a boxed visit summary (Total charges, Insurance payments, Adjustments, Patient balance) holding the only credits; statement totals box at the end; a guarantor number apart from the accounts; "Aug 9, 2025" headings, MM/DD/YY rows',
  content,
  layout,
};
