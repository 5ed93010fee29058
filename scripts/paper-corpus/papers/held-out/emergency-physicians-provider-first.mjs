// An emergency physicians' group bill: the Provider column before the code,
// the modifier joined to its code, payments and adjustments as lines with CR
// in the one Amount column, "INSURANCE BILLED:", ISO dates and LAST, FIRST.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const COLTRANE = 'Renee Coltrane, MD';
const IBARRA = 'Tomas Ibarra, PA-C';
const items = [
  { date: '2025-02-14', doctor: COLTRANE, code: '99285', modifiers: '25', desc: 'ED visit, high complexity', charge: 1385.00 },
  { date: '2025-02-14', doctor: COLTRANE, code: '12002', desc: 'Simple repair of wound, 2.6-7.5 cm', charge: 412.00 },
  { date: '2025-02-14', doctor: IBARRA, code: '29125', desc: 'Application of short arm splint', charge: 168.00 },
  { date: '2025-03-20', desc: 'Payment - Timberline Health Alliance', insPaid: 1064.30 },
  { date: '2025-03-20', desc: 'Adjustment - contractual', adjLabel: 'Adjustment - contractual', adjustment: 598.70 },
];

// The bill prints no total of patient payments.
const { totalPatientPaid, ...totals } = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Front Range Emergency Physicians, LLC',
    practiceAddress: ['PO Box 17340', 'Denver, CO 80217'],
    practicePhone: '1-866-555-0152',
    patient: 'HOLLOWAY, JANELLE',
    account: 'FREP-3399021',
    statementDate: '2025-04-03',
    dueDate: '2025-04-28',
    insurance: 'Timberline Health Alliance',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.lines.map((item) => {
    const credit = item.insPaid || item.adjustment;
    const code = item.code ? `${item.code}${item.modifiers ? `-${item.modifiers}` : ''}` : '';
    return `<tr><td>${date(item.date, 'iso')}</td><td>${esc(item.doctor || '')}</td><td>${esc(code)}</td><td>${esc(item.desc)}</td>`
      + `<td class="amt">${credit ? money(credit, { comma: true, credit: 'cr' }, true) : m(item.charge)}</td></tr>`;
  });
  const body = `<table class="top"><tr>
<td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Questions: ${esc(h.practicePhone)}</div></td>
<td class="r"><table class="kv"><tr><td>STATEMENT DATE</td><td>${date(h.statementDate, 'iso')}</td></tr><tr><td>ACCOUNT</td><td>${esc(h.account)}</td></tr>
<tr><td>DUE DATE</td><td>${date(h.dueDate, 'iso')}</td></tr><tr><td>AMOUNT DUE</td><td>${money(h.balanceDue, { dollar: true })}</td></tr></table></td></tr></table>
<div class="pat">PATIENT: ${esc(h.patient)} &nbsp;&nbsp;&nbsp; FACILITY: Mercy Foothills Hospital</div>
<div class="pat">INSURANCE BILLED: ${esc(h.insurance)} ON ${date('2025-02-19', 'iso')}</div>
<p>Your emergency department care was given by our physicians. This bill is for their services only; the hospital bills separately.</p>
<table class="items"><tr><th>Date</th><th>Provider</th><th>Code</th><th>Description</th><th class="amt">Amount</th></tr>
${rows.join('\n')}
<tr class="t"><td></td><td></td><td></td><td>TOTAL CHARGES</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr class="t"><td></td><td></td><td></td><td>TOTAL PAYMENTS</td><td class="amt">${money(h.totalInsPaid, { comma: true, credit: 'cr' }, true)}</td></tr>
<tr class="t"><td></td><td></td><td></td><td>TOTAL ADJUSTMENTS</td><td class="amt">${money(h.totalAdjustments, { comma: true, credit: 'cr' }, true)}</td></tr>
<tr class="t due"><td></td><td></td><td></td><td>BALANCE DUE</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table>`;
  return page({
    title: 'Statement', font, size: '8.5pt', body, css: `
  .top { width: 100%; } .top .name { font-size: 13pt; font-weight: bold; } .r { text-align: right; }
  .kv { margin-left: auto; } .kv td { padding: 1pt 6pt; border-bottom: 1px solid #ccc; }
  .pat { margin-top: 6pt; font-weight: bold; }
  .items { width: 100%; margin-top: 8pt; } .items th { border-bottom: 1.5px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .t td { font-weight: bold; } .due td { border-top: 1.5px solid #000; }`,
  });
}

export default {
  name: 'emergency-physicians-provider-first',
  font: 'URW Gothic',
  features: 'Provider column before Code; the modifier joined to its code; payments and adjustments as lines with CR; totals as rows of the table; "INSURANCE BILLED:" with a date; a facility that is not the practice; ISO dates; LAST, FIRST',
  content,
  layout,
};
