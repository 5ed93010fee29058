// A skilled-nursing facility's monthly statement to a resident's family:
// room and board by the day under a revenue code, therapy and other
// ancillaries, last month's Medicare payment and contractual adjustment and
// the family's check as rows of their own, a box of Medicare benefit days
// used, and the resident's coinsurance due while this month's claim is
// still with Medicare.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const previous = 9020.35;
const charges = [
  { date: '2025-03-01', stop: '2025-03-31', rev: '0120', code: '0120', desc: 'Room & Board - Semi-Private', qty: 31, rate: 412.00, charge: 12772.00 },
  { date: '2025-03-03', stop: '2025-03-28', rev: '0420', code: '97110', modifiers: 'GP', desc: 'PT - Therapeutic exercise, 15 min', qty: 24, rate: 48.00, charge: 1152.00 },
  { date: '2025-03-03', stop: '2025-03-28', rev: '0420', code: '97530', modifiers: 'GP', desc: 'PT - Therapeutic activities, 15 min', qty: 16, rate: 52.00, charge: 832.00 },
  { date: '2025-03-04', stop: '2025-03-27', rev: '0430', code: '97535', modifiers: 'GO', desc: 'OT - Self-care/home management training', qty: 12, rate: 50.00, charge: 600.00 },
  { date: '2025-03-05', stop: '2025-03-26', rev: '0440', code: '92507', modifiers: 'GN', desc: 'Speech - Treatment of speech/swallowing', qty: 6, rate: 95.00, charge: 570.00 },
  { date: '2025-03-01', stop: '2025-03-31', rev: '0250', code: '0250', desc: 'Pharmacy - General', qty: 1, rate: 1284.60, charge: 1284.60 },
  { date: '2025-03-01', stop: '2025-03-31', rev: '0270', code: '0270', desc: 'Medical/Surgical Supplies', qty: 1, rate: 212.45, charge: 212.45 },
  { date: '2025-03-11', stop: '2025-03-25', rev: '0300', code: '85025', desc: 'Lab - CBC with differential', qty: 2, rate: 18.00, charge: 36.00 },
];
const credits = [
  { date: '2025-03-05', desc: 'Resident payment - Check #4471', patientPaid: 1500.00 },
  { date: '2025-03-12', desc: 'Medicare Part A payment - Feb 2025 claim', insPaid: 7296.45 },
  { date: '2025-03-12', desc: 'Medicare contractual adjustment', adjLabel: 'Medicare contractual adjustment', adjustment: 1723.90 },
];
const items = [...charges, ...credits];
const totals = statementTotals(items, previous);
const coinsDays = 26;
const coinsRate = 209.50;
const liability = cents(coinsDays * coinsRate);
const due = cents(liability - 1500.00);

const content = {
  kind: 'statement',
  header: {
    practice: 'Harborview Skilled Nursing & Rehabilitation',
    practiceAddress: ['2250 Cormorant Point Road', 'Bellingham, WA 98226'],
    practicePhone: '(360) 555-0148',
    patient: 'Margaret O. Lindqvist',
    guarantor: 'Erik Lindqvist',
    account: 'R-20417',
    statementDate: '2025-04-04',
    dueDate: '2025-04-25',
    insurance: 'Medicare Part A',
    visitFrom: '2025-02-14',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: due,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'mdyy');
  const balance = cents(previous + h.totalCharges - h.totalInsPaid - h.totalAdjustments - h.totalPatientPaid);
  const pending = cents(balance - h.balanceDue);
  const rows = c.lines.filter((item) => item.charge).map((item) => `<tr><td>${d(item.date)}</td><td>${d(item.stop)}</td><td>${item.rev}</td><td>${item.code === item.rev ? '' : esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.rate)}</td><td class="amt">${m(item.charge)}</td></tr>`).join('\n');
  const creditRows = c.lines.filter((item) => !item.charge).map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.insPaid || item.adjustment || item.patientPaid)}</td></tr>`).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Business Office ${esc(h.practicePhone)}</div></div>
<table class="idbox"><tr><th colspan="2">RESIDENT STATEMENT</th></tr>
<tr><td>Statement Date</td><td>${d(h.statementDate)}</td></tr><tr><td>Resident No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Billing Period</td><td>03/01/25 - 03/31/25</td></tr><tr><td>Please Pay By</td><td>${d(h.dueDate)}</td></tr></table></div>
<div class="who"><div><div class="cap">Responsible Party</div><b>${esc(h.guarantor)}</b><div>816 Larch Street</div><div>Ferndale, WA 98248</div></div>
<div><div class="cap">Resident</div><b>${esc(h.patient)}</b><div>Room 214-B &middot; Admission Date ${d(h.visitFrom)}</div><div>Primary Payer: ${esc(h.insurance)}</div></div></div>
<div class="sec">CHARGES FOR THE PERIOD</div>
<table class="items"><tr><th>From</th><th>Thru</th><th>Rev</th><th>HCPCS</th><th>Mod</th><th>Description</th><th class="amt">Days/<br>Units</th><th class="amt">Rate</th><th class="amt">Amount</th></tr>
${rows}
<tr class="tot"><td colspan="8">Total Charges This Period</td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<div class="sec">PAYMENTS AND ADJUSTMENTS RECEIVED</div>
<table class="items cr"><tr><th>Posted</th><th>Description</th><th class="amt">Credit</th></tr>
${creditRows}</table>
<div class="pair"><table class="days"><tr><th colspan="2">MEDICARE PART A BENEFIT DAYS</th></tr>
<tr><td>Benefit period began</td><td class="amt">${d(h.visitFrom)}</td></tr>
<tr><td>Full days used (1-20)</td><td class="amt">20 of 20</td></tr>
<tr><td>Coinsurance days used (21-100)</td><td class="amt">${coinsDays} of 80</td></tr>
<tr><td>Days remaining in benefit period</td><td class="amt">54</td></tr>
<tr><td>Daily coinsurance, 2025</td><td class="amt">$${m(coinsRate)}</td></tr></table>
<table class="sum"><tr><th colspan="2">ACCOUNT SUMMARY</th></tr>
<tr><td>Previous Balance</td><td class="amt">${m(previous)}</td></tr>
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${money(h.totalInsPaid, {}, true)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${money(h.totalAdjustments, {}, true)}</td></tr>
<tr><td>Resident Payments</td><td class="amt">${money(h.totalPatientPaid, {}, true)}</td></tr>
<tr class="line"><td>Account Balance</td><td class="amt">${m(balance)}</td></tr>
<tr><td>Billed to Medicare, pending</td><td class="amt">${money(pending, {}, true)}</td></tr>
<tr class="due"><td>AMOUNT DUE FROM RESIDENT</td><td class="amt">$${m(h.balanceDue)}</td></tr></table></div>
<p class="fine">Medicare Part A covers days 1 through 20 of a skilled stay in full. From day 21 the resident owes a daily coinsurance: for March, ${coinsDays} days at $${m(coinsRate)}, or $${m(liability)}, less the $1,500.00 received on 03/05/25.
The March claim was sent to Medicare on 04/02/25; its payment and contractual adjustment will appear on next month's statement. If the resident has a Medicare supplement, please send us a copy of the card so we can bill it for the coinsurance days.</p>
<div class="stub"><div>Please detach and return with your payment &middot; ${esc(h.practice)}</div>
<table><tr><td>Resident No. <b>${esc(h.account)}</b></td><td>Resident: ${esc(h.patient)}</td><td>Due by ${d(h.dueDate)}</td><td>Amount Due <b>$${m(h.balanceDue)}</b></td><td>Amount Enclosed $__________</td></tr></table></div>`;
  return page({
    title: 'Resident Statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; }
  .idbox { border: 1px solid #000; } .idbox th { background: #000; color: #fff; text-align: center; padding: 2pt; } .idbox td { padding: 1pt 6pt; }
  .who { display: flex; gap: 50pt; margin: 10pt 0; } .cap { font-size: 7pt; text-transform: uppercase; color: #555; }
  .sec { font-weight: bold; border-bottom: 1.5px solid #000; margin-top: 8pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; vertical-align: bottom; padding: 2pt; font-size: 7.5pt; } .items td { padding: 1.5pt 2pt; }
  .items.cr { width: 60%; } .tot td { border-top: 1px solid #000; font-weight: bold; }
  .pair { display: flex; gap: 20pt; margin-top: 10pt; align-items: flex-start; } .days, .sum { border: 1px solid #000; } .days { background: #f0f0f0; }
  .days th, .sum th { text-align: left; padding: 2pt 4pt; border-bottom: 1px solid #000; } .days td, .sum td { padding: 1pt 4pt; } .sum { margin-left: auto; }
  .line td { border-top: 1px solid #000; } .due td { font-weight: bold; border-top: 2px solid #000; font-size: 9.5pt; }
  .fine { font-size: 7.5pt; margin-top: 10pt; } .stub { border-top: 1px dashed #000; margin-top: 14pt; padding-top: 4pt; font-size: 8pt; } .stub td { padding: 3pt 10pt 0 0; white-space: nowrap; }`,
  });
}

export default {
  name: 'snf-resident-medicare-days-box-m1',
  font: 'DejaVu Serif',
  features: 'skilled-nursing resident statement: responsible party and resident side by side; From/Thru, Rev, HCPCS and Mod columns, room and board as days under a revenue code only, pharmacy and supplies revenue code only; Days/Units and Rate; credits as rows in a second table; shaded Medicare benefit-days box beside the account summary; pending Medicare and amount due from resident; coinsurance in a sentence; stub at the bottom; MM/DD/YY',
  content,
  layout,
};
