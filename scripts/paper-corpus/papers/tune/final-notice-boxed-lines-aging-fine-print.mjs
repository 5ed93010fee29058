// A physician practice's final notice: a red "FINAL NOTICE - PAST DUE"
// banner, the itemized lines inside a bordered box (credits in the same
// Amount column with CR after them), a past-due aging strip, then fine print
// whose sentences carry several amounts (the balance, a returned-check fee, a
// collection fee as a share) and a deadline; a detachable coupon at the foot
// with the amount due again and an "Amount Enclosed" blank. MM/DD/YY rows,
// "January 30, 2026" in sentences; fixed-width type.
import { date, money, esc, addDays } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-07-08', code: '99204', desc: 'NEW PATIENT OFFICE VISIT LVL 4', charge: 325.00 },
  { date: '2025-07-08', code: '93000', desc: 'ELECTROCARDIOGRAM COMPLETE', charge: 68.00 },
  { date: '2025-07-08', code: '36415', desc: 'ROUTINE VENIPUNCTURE', charge: 22.00 },
  { date: '2025-08-14', desc: 'PYMT HIGHPOINT CASUALTY INS', insPaid: 0.00 },
  { date: '2025-08-14', desc: 'DENIED - NOT ELIGIBLE ON DOS', adjLabel: 'DENIED - NOT ELIGIBLE ON DOS', adjustment: 0.00 },
  { date: '2025-09-03', code: '99214', desc: 'OFFICE VISIT EST PT LVL 4', charge: 238.00 },
  { date: '2025-09-03', code: '80061', desc: 'LIPID PANEL', charge: 54.00 },
  { date: '2025-09-20', desc: 'SELF-PAY DISCOUNT 25%', adjLabel: 'SELF-PAY DISCOUNT 25%', adjustment: 176.75 },
  { date: '2025-10-02', desc: 'PATIENT PAYMENT CHK 1184', patientPaid: 100.00 },
  { date: '2025-11-10', desc: 'PATIENT PAYMENT CHK 1203', patientPaid: 17.95 },
].filter((item) => item.charge || item.insPaid || item.adjustment || item.patientPaid);
const { totalInsPaid, ...totals } = statementTotals(items);
const NOTICE = '2026-01-09';
const DEADLINE = '2026-01-30';

const content = {
  kind: 'statement',
  header: {
    practice: 'Tamarack Internal Medicine, P.C.',
    practiceAddress: ['1290 Larkspur Ave', 'Missoula, MT 59801'],
    practicePhone: '406-555-0114',
    patient: 'Ignatius Vermeulen',
    guarantor: 'Ignatius Vermeulen',
    account: '00381-TIM',
    statementDate: NOTICE,
    dueDate: DEADLINE,
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.lines.map((item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td><td class="amt">${credit ? money(credit, { comma: true, credit: 'cr' }, true) : m(item.charge)}</td></tr>`;
  }).join('\n');
  const aging = [['CURRENT', 0], ['31-60', 0], ['61-90', 0], ['91-120', 0], ['OVER 120', h.balanceDue]];
  const body = `<table class="top"><tr><td><b>${esc(h.practice)}</b>${lines(h.practiceAddress)}<div>BILLING ${esc(h.practicePhone)}</div></td>
<td class="r"><div>NOTICE DATE: ${date(h.statementDate, 'mdyy')}</div><div>ACCOUNT NO: ${esc(h.account)}</div><div>PATIENT: ${esc(h.patient)}</div></td></tr></table>
<div class="banner">FINAL NOTICE - PAST DUE</div>
<div class="to">${esc(h.guarantor.toUpperCase())}<br>77 W SPRUCE ST APT 4<br>MISSOULA MT 59802</div>
<div class="box"><table class="items"><tr><th>DATE</th><th>CPT</th><th>DESCRIPTION</th><th class="amt">AMOUNT</th></tr>
${rows}
<tr class="tot"><td></td><td></td><td>TOTAL CHARGES</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td></td><td></td><td>TOTAL ADJUSTMENTS</td><td class="amt">${money(h.totalAdjustments, { comma: true, credit: 'cr' }, true)}</td></tr>
<tr><td></td><td></td><td>TOTAL PATIENT PAYMENTS</td><td class="amt">${money(h.totalPatientPaid, { comma: true, credit: 'cr' }, true)}</td></tr>
<tr class="due"><td></td><td></td><td>PAST DUE BALANCE</td><td class="amt">${m(h.balanceDue)}</td></tr></table></div>
<table class="aging"><tr>${aging.map(([label]) => `<th>${label}</th>`).join('')}</tr><tr>${aging.map(([, value]) => `<td>${m(value)}</td>`).join('')}</tr></table>
<div class="fine">
<p>Our records show that this account is more than 120 days past due. Your insurance denied these services because coverage was not active on the dates of service, and a 25% self-pay discount has already been applied.</p>
<p>If $${m(h.balanceDue)} is not received by ${date(DEADLINE, 'month')}, this account will be referred to Big Sky Recovery Services without further notice, and a collection fee of up to 30% of the unpaid balance may be added as allowed by Montana law.</p>
<p>A fee of $25.00 is charged for any returned check. Payment plans of as little as $50.00 a month are available if you call us before ${date(addDays(DEADLINE, -7), 'month')}. If you have already sent payment, thank you; please disregard this notice.</p>
</div>
<div class="cut">- - - - - - - - - - - - - - - - - DETACH AND RETURN WITH PAYMENT - - - - - - - - - - - - - - - - -</div>
<table class="stub"><tr><td>ACCOUNT NO<br>${esc(h.account)}</td><td>PAY BY<br>${date(h.dueDate, 'mdyy')}</td><td>AMOUNT DUE<br>$${m(h.balanceDue)}</td><td>AMOUNT ENCLOSED<br>$__________</td></tr></table>`;
  return page({
    title: 'Final Notice', font, size: '8.2pt', margin: '0.5in', body, css: `
  .top { width: 100%; } .top .r { text-align: right; }
  .banner { margin: 10pt 0; padding: 5pt; border: 2px solid #a00; color: #a00; font-size: 13pt; font-weight: bold; text-align: center; letter-spacing: 1pt; }
  .to { margin: 4pt 0 10pt 30pt; }
  .box { border: 1.5px solid #000; padding: 4pt 6pt; } .items { width: 100%; } .items th { border-bottom: 1px dashed #000; padding: 2pt 4pt; } .items td { padding: 1.5pt 4pt; }
  .tot td { border-top: 1px dashed #000; } .due td { font-weight: bold; }
  .aging { width: 100%; margin-top: 8pt; border: 1px solid #000; } .aging th, .aging td { border: 1px solid #000; text-align: center; padding: 2pt; }
  .fine { font-size: 7pt; margin-top: 10pt; } .fine p { margin: 3pt 0; }
  .cut { margin: 18pt 0 8pt; text-align: center; font-size: 7pt; }
  .stub { width: 100%; } .stub td { border: 1px solid #000; padding: 4pt 6pt; width: 25%; }`,
  });
}

export default {
  name: 'final-notice-boxed-lines-aging-fine-print',
  font: 'Liberation Mono',
  features: 'final past-due notice: banner, itemized lines in a bordered box with credits as "176.75 CR" in one Amount column, total rows for charges, adjustments and payments; aging strip with everything over 120 days; fine print with the balance, a deadline, a 30% collection fee, a $25.00 returned-check fee and a $50.00 plan in sentences; coupon with "Amount Enclosed"; fixed-width type; MM/DD/YY',
  content,
  layout,
};
