// A specialty pharmacy's patient statement: a boxed account summary at the
// top right, then each dispensed fill as a block of its own, the drug and its
// prescriber in a heading band and the figures as small labels over values
// (pharmacy charge, plan paid, copay card, you paid); the copay card's
// credit is a column, so its label is no box; a payment taken by
// phone is a block of its own too.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const fills = [
  { date: '2026-03-04', desc: 'Adalimumab-aaty 40 mg/0.4 mL pen, 2 pens', rx: '7714092', ndc: '72606-0031-02', qty: 2, days: 28,
    prescriber: 'Renata Oyelaran, MD', charge: 3418.60, insPaid: 3268.60, adjustment: 145.00, adjLabel: 'Manufacturer copay card' },
  { date: '2026-03-31', desc: 'Adalimumab-aaty 40 mg/0.4 mL pen, 2 pens', rx: '7714092', ndc: '72606-0031-02', qty: 2, days: 28,
    prescriber: 'Renata Oyelaran, MD', charge: 3418.60, insPaid: 3268.60, adjustment: 145.00, adjLabel: 'Manufacturer copay card' },
  { date: '2026-04-02', desc: 'Methotrexate 2.5 mg tablet', rx: '7716588', ndc: '51079-0670-20', qty: 24, days: 28,
    prescriber: 'Renata Oyelaran, MD', charge: 21.47, insPaid: 11.47 },
];
const payment = { date: '2026-04-09', desc: 'Payment by phone - Visa ending 4410', patientPaid: 15.00 };
const lines = [...fills.map(({ rx, ndc, days, prescriber, adjLabel, ...line }) => line), payment];
const totals = statementTotals(lines);

const content = {
  kind: 'statement',
  header: {
    practice: 'Larchmont Specialty Pharmacy',
    practiceAddress: ['2250 Quarry Ridge Pkwy, Suite 300', 'Columbus, OH 43228'],
    practicePhone: '(614) 555-0173',
    npi: '1376620495',
    patient: 'Thaddeus Brennerman',
    account: 'LSP-0049127',
    statementDate: '2026-04-20',
    dueDate: '2026-05-15',
    insurance: 'Buckeye Valley Rx Benefits',
    ...totals,
  },
  lines,
  fills,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const cell = (label, value, cls = '') => `<td class="${cls}"><div class="lb">${label}</div><div class="v">${value}</div></td>`;
  const block = (f) => `<div class="blk"><div class="bh"><span class="dt">${date(f.date, 'mon')}</span> <b>${esc(f.desc)}</b><span class="pr">Prescriber: ${esc(f.prescriber)}</span></div>
<table class="fig"><tr>${cell('Rx #', esc(f.rx))}${cell('NDC', esc(f.ndc))}${cell('Qty', esc(f.qty))}${cell('Days supply', esc(f.days))}
${cell('Pharmacy charge', m(f.charge), 'amt')}${cell('Plan paid', m(f.insPaid), 'amt')}${cell(f.adjustment ? esc(f.adjLabel) : 'Copay assistance', f.adjustment ? m(f.adjustment) : '&mdash;', 'amt')}${cell('Your copay', m(f.charge - f.insPaid - (f.adjustment || 0)), 'amt')}</tr></table></div>`;
  const pay = (p) => `<div class="blk pay"><div class="bh"><span class="dt">${date(p.date, 'mon')}</span> <b>${esc(p.desc)}</b><span class="pr">Thank you</span></div>
<table class="fig"><tr>${cell('Payment received', m(p.patientPaid), 'amt')}</tr></table></div>`;
  const body = `<div class="top"><div class="lh"><div class="nm">${esc(h.practice)}</div>
<div>${esc(h.practiceAddress.join(' · '))}</div><div>Patient care line ${esc(h.practicePhone)} · Pharmacy NPI ${esc(h.npi)}</div>
<div class="to"><div>${esc(h.patient)}</div><div>418 Wendell Ave</div><div>Grove City, OH 43123</div></div></div>
<div class="sb"><div class="sbt">Account Summary</div><table>
<tr><td>Statement date</td><td class="amt">${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Account number</td><td class="amt">${esc(h.account)}</td></tr>
<tr><td>Pharmacy charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Paid by your plan</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Copay assistance</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Your payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Amount due</td><td class="amt">${m(h.balanceDue)}</td></tr>
<tr><td>Please pay by</td><td class="amt">${date(h.dueDate, 'mdy')}</td></tr></table></div></div>
<h2>Prescriptions dispensed and payments</h2>
<p class="note">Prescription plan on file: <b>${esc(h.insurance)}</b>. Shipments went by overnight courier to the address above.</p>
${c.fills.map(block).join('\n')}
${pay(c.lines.find((l) => l.patientPaid))}
<p class="small">Your copay card covered most of your share for Adalimumab-aaty. The card's yearly benefit resets on January 1; call us before your refill if your card has changed. Questions about this statement: ${esc(h.practicePhone)}, Monday to Friday 8 to 8.</p>`;
  return page({
    title: 'Specialty pharmacy statement', font, size: '9pt', body, css: `
  .top { display: flex; justify-content: space-between; gap: 20pt; } .nm { font-size: 15pt; font-weight: bold; color: #5b2a6e; }
  .to { margin-top: 22pt; } .sb { width: 220pt; border: 1.2pt solid #5b2a6e; } .sbt { background: #5b2a6e; color: #fff; font-weight: bold; padding: 3pt 6pt; }
  .sb table { width: 100%; } .sb td { padding: 2pt 6pt; } .sb .due td { font-weight: bold; border-top: 1pt solid #5b2a6e; font-size: 10.5pt; }
  h2 { font-size: 11pt; color: #5b2a6e; margin: 18pt 0 4pt; } .note { margin: 0 0 8pt; }
  .blk { border: 0.8pt solid #b9a6c2; margin-bottom: 7pt; } .bh { background: #f1ebf4; padding: 3pt 6pt; display: flex; gap: 8pt; }
  .bh .pr { margin-left: auto; font-size: 8pt; color: #444; } .dt { color: #5b2a6e; font-weight: bold; }
  .fig { width: 100%; } .fig td { padding: 3pt 6pt; } .lb { font-size: 6.5pt; text-transform: uppercase; color: #666; } .v { font-size: 9.5pt; }
  .pay .fig { width: auto; } .small { font-size: 7.5pt; color: #444; margin-top: 12pt; }`,
  });
}

export default {
  name: 'biologics-pharmacy-fill-blocks-summary-box-q2',
  font: 'C059',
  features: 'specialty pharmacy statement: boxed account summary at the top right (charges, plan paid, copay assistance, payments, amount due, pay by); each fill a block with a tinted heading band (date, drug, prescriber) over small upper-case labels above values (Rx #, NDC, Qty, Days supply, Pharmacy charge, Plan paid, copay card, Your copay); a phone payment as a block of its own; no codes; "Mar 4, 2026"',
  content,
  layout,
};
