// A statement a billing-service company prints for a one-doctor office: the
// service's name in small type over the office's, the remit coupon at the top
// with card boxes, upper-case detail lines with Units and Mod columns,
// insurance and patient payments in one Payments column told apart only by
// their descriptions, adjustments in a column of their own, one Total
// Payments figure, a past-due message and aging buckets at the bottom.
import { date, money, esc } from '../../format.mjs';
import { sum, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-01-08', code: '99204', desc: 'NEW PT OFFICE VISIT LEVEL 4', qty: 1, charge: 310.00 },
  { date: '2025-01-08', code: '81002', desc: 'URINALYSIS NON-AUTO W/O SCOPE', qty: 1, charge: 18.00 },
  { date: '2025-01-08', code: '20550', modifiers: 'RT', desc: 'INJ TENDON SHEATH/LIGAMENT', qty: 1, charge: 145.00 },
  { date: '2025-01-08', code: 'J3301', desc: 'TRIAMCINOLONE ACETONIDE 10 MG', qty: 4, charge: 36.00 },
  { date: '2025-02-10', desc: 'INS PMT LAKESIDE BCBS CK#0088123', insPaid: 286.42 },
  { date: '2025-02-10', desc: 'CONTRACTUAL W/O LAKESIDE BCBS', adjLabel: 'CONTRACTUAL W/O LAKESIDE BCBS', adjustment: 145.58 },
  { date: '2025-02-24', code: '99213', desc: 'EST PT OFFICE VISIT LEVEL 3', qty: 1, charge: 165.00 },
  { date: '2025-03-01', desc: 'PT PMT VISA ONLINE - THANK YOU', patientPaid: 50.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'EASTBROOK FAMILY MEDICINE',
    doctor: 'NATHANIEL R. OSEI, MD',
    npi: '1467503928',
    practiceAddress: ['1180 EASTBROOK PKWY', 'GREENVILLE, SC 29607'],
    practicePhone: '(864) 555-0139',
    patient: 'CALLOWAY, BRENDA J',
    account: 'EFM004817',
    statementDate: '2025-03-18',
    insurance: 'LAKESIDE BCBS PPO',
    totalCharges: totals.totalCharges,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
  aging: [165.00, 0, 27.00, 0, 0],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const payments = sum(c.lines, 'insPaid') + sum(c.lines, 'patientPaid');
  const rows = c.lines.map((item) => `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td>
<td class="amt">${item.charge === undefined ? '' : m(item.charge)}</td><td class="amt">${item.insPaid ?? item.patientPaid ? m(item.insPaid ?? item.patientPaid) : ''}</td><td class="amt">${item.adjustment ? m(item.adjustment) : ''}</td></tr>`).join('\n');
  const body = `<table class="top"><tr><td class="from"><div class="svc">Statement prepared by Meridian Billing Partners, LLC on behalf of</div>
<div class="name">${esc(h.practice)}</div><div>${esc(h.doctor)} · NPI ${esc(h.npi)}</div>${lines(h.practiceAddress)}<div>OFFICE PHONE ${esc(h.practicePhone)}</div>
<div class="q">BILLING QUESTIONS: MERIDIAN BILLING PARTNERS 1-800-555-0110</div></td>
<td class="coupon"><table class="cg"><tr><th>STATEMENT DATE</th><th>ACCOUNT NO.</th></tr><tr><td>${date(h.statementDate, 'short')}</td><td>${esc(h.account)}</td></tr>
<tr><th>BALANCE DUE</th><th>SHOW AMOUNT PAID HERE</th></tr><tr><td class="big">$${m(h.balanceDue)}</td><td>$</td></tr></table>
<div class="cards">IF PAYING BY CARD, CHECK ONE: &#9744; VISA &#9744; MASTERCARD &#9744; DISCOVER</div>
<div class="cards">CARD NUMBER ______________________ EXP ____</div>
<div class="remit">MAKE CHECKS PAYABLE AND REMIT TO:<br>${esc(h.practice)}<br>C/O MERIDIAN BILLING PARTNERS<br>PO BOX 7720<br>COLUMBIA, SC 29202-7720</div></td></tr></table>
<div class="tear">PLEASE DETACH AND RETURN TOP PORTION WITH YOUR PAYMENT</div>
<table class="id"><tr><td>PATIENT: ${esc(h.patient)}</td><td>ACCOUNT: ${esc(h.account)}</td><td>INSURANCE: ${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>DATE</th><th>PROC</th><th>MOD</th><th>DESCRIPTION</th><th class="amt">UNITS</th><th class="amt">CHARGES</th><th class="amt">PAYMENTS</th><th class="amt">ADJUSTMENTS</th></tr>
${rows}
<tr class="tot"><td></td><td></td><td></td><td>ACCOUNT TOTALS</td><td></td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(payments)}</td><td class="amt">${m(h.totalAdjustments)}</td></tr></table>
<div class="msg">YOUR ACCOUNT HAS A PAST DUE BALANCE. INSURANCE HAS PAID ITS PORTION OF YOUR 1/8/25 VISIT; THE REMAINING AMOUNT WAS APPLIED TO YOUR DEDUCTIBLE AND COINSURANCE. PLEASE REMIT PAYMENT IN FULL OR CALL TO SET UP A PAYMENT PLAN.</div>
<table class="aging"><tr><th>CURRENT</th><th>31-60 DAYS</th><th>61-90 DAYS</th><th>91-120 DAYS</th><th>OVER 120</th><th>TOTAL PAYMENTS</th><th>BALANCE DUE</th></tr>
<tr>${c.aging.map((value) => `<td>${m(value)}</td>`).join('')}<td>${m(payments)}</td><td><b>${m(h.balanceDue)}</b></td></tr></table>`;
  return page({
    title: 'Statement', font, size: '7.5pt', margin: '0.5in', body, css: `
  .top { width: 100%; } .from { width: 52%; } .svc { font-size: 6.5pt; } .name { font-size: 11pt; font-weight: bold; margin: 2pt 0; } .q { margin-top: 6pt; font-weight: bold; }
  .cg { width: 100%; } .cg th { font-size: 6.5pt; border: 1px solid #000; background: #ddd; padding: 1pt 3pt; } .cg td { border: 1px solid #000; padding: 3pt; height: 16pt; } .big { font-weight: bold; font-size: 10pt; }
  .cards { margin-top: 4pt; font-size: 6.5pt; } .remit { margin-top: 6pt; border: 1px solid #000; padding: 3pt; }
  .tear { border-top: 1px dashed #000; margin: 10pt 0 6pt; text-align: center; font-size: 6.5pt; }
  .id { width: 100%; border: 1px solid #000; margin-bottom: 6pt; } .id td { padding: 2pt 4pt; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; } .items td { padding: 1.5pt 3pt; }
  .items .tot td { border-top: 1px solid #000; font-weight: bold; }
  .msg { border: 2px solid #000; padding: 4pt; margin: 12pt 0; font-weight: bold; }
  .aging { width: 100%; } .aging th { border: 1px solid #000; background: #ddd; font-size: 6.5pt; padding: 1pt; text-align: center; } .aging td { border: 1px solid #000; text-align: center; padding: 3pt; }`,
  });
}

export default {
  name: 'billing-service-solo-office-stub-aging-k2',
  font: 'DejaVu Sans Mono',
  features: 'billing-service statement for a one-doctor office',
  content,
  layout,
};
