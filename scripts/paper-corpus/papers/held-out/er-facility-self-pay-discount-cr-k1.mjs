// A hospital's emergency-department facility bill for a patient with no
// insurance: the revenue code, then the CPT/HCPCS code (some lines with the
// revenue code alone), units and charges; the uninsured discount and the
// payment at registration as rows with CR under their own heading; a
// summary box at the right of the patient facts; a payment-plan offer and
// the financial-assistance terms in sentences.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const visit = '2025-08-03';
const charges = [
  ['0450', '99285', 'ED VISIT HIGH SEVERITY LEVEL 5', 1, 3412.00],
  ['0450', '96374', 'IV PUSH SINGLE/INITIAL DRUG', 1, 412.00],
  ['0450', '96361', 'IV HYDRATION EACH ADDL HOUR', 2, 298.00],
  ['0351', '70450', 'CT HEAD/BRAIN WITHOUT CONTRAST', 1, 2864.00],
  ['0301', '80053', 'COMPREHENSIVE METABOLIC PANEL', 1, 286.00],
  ['0305', '85025', 'CBC WITH AUTOMATED DIFF', 1, 148.00],
  ['0300', '36415', 'VENIPUNCTURE', 1, 32.00],
  ['0636', 'J2405', 'ONDANSETRON HCL INJ PER 1 MG', 4, 52.00],
  ['0258', '', 'IV SOLUTION SODIUM CHLORIDE 0.9% 1000 ML', 1, 64.00],
  ['0250', '', 'PHARMACY GENERAL', 1, 47.80],
].map(([rev, code, desc, qty, charge]) => ({ date: visit, rev, code: code || rev, desc, qty, charge }));
const discount = cents(sum(charges, 'charge') * 0.55);
const credits = [
  { date: visit, desc: 'PATIENT PAYMENT AT REGISTRATION', patientPaid: 150.00 },
  { date: '2025-08-29', desc: 'UNINSURED PATIENT DISCOUNT 55%', adjustment: discount, adjLabel: 'UNINSURED PATIENT DISCOUNT 55%' },
];
const items = [...charges, ...credits];
// No insurance, so the bill prints no insurance total.
const { totalInsPaid, ...totals } = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Mesa Verde Regional Medical Center',
    practiceAddress: ['7700 E Saguaro Ridge Blvd', 'Red Arroyo, AZ 85297'],
    practicePhone: '480-555-0172',
    patient: 'Jaime Castellanos-Ruiz',
    account: 'E25080311467',
    statementDate: '2025-09-05',
    dueDate: '2025-10-05',
    visitFrom: visit,
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'cr' }, true);
  const rows = c.lines.filter((item) => item.charge);
  const activity = c.lines.filter((item) => !item.charge);
  const monthly = cents(h.balanceDue / 12);
  const body = `<table class="top"><tr><td class="hosp"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Patient Business Services ${esc(h.practicePhone)}</div></td>
<td class="ttl">EMERGENCY DEPARTMENT<br>FACILITY CHARGES</td></tr></table>
<div class="band"><table class="facts">
<tr><td>PATIENT</td><td>${esc(h.patient)}</td></tr><tr><td>ACCOUNT #</td><td>${esc(h.account)}</td></tr>
<tr><td>VISIT DATE</td><td>${date(h.visitFrom, 'month')}</td></tr><tr><td>FINANCIAL CLASS</td><td>SELF PAY / UNINSURED</td></tr>
<tr><td>STATEMENT DATE</td><td>${date(h.statementDate, 'month')}</td></tr></table>
<table class="box"><tr><th colspan="2">ACCOUNT SUMMARY</th></tr>
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Discounts</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr><td>Your Payments</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>AMOUNT DUE</td><td class="amt">${m(h.balanceDue)}</td></tr>
<tr><td>Due Date</td><td class="amt">${date(h.dueDate, 'mdy-dash')}</td></tr></table></div>
<table class="grid"><tr><th>Service<br>Date</th><th>Rev<br>Cd</th><th>CPT/<br>HCPCS</th><th>Description</th><th class="amt">Units</th><th class="amt">Charges</th></tr>
${rows.map((item) => `<tr><td>${date(item.date, 'mdy-dash')}</td><td>${esc(item.rev)}</td><td>${item.code === item.rev ? '' : esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td></tr>`).join('\n')}
<tr class="sub"><td colspan="5">TOTAL FACILITY CHARGES</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr class="group"><td colspan="6">DISCOUNTS AND PAYMENTS</td></tr>
${activity.map((item) => `<tr><td>${date(item.date, 'mdy-dash')}</td><td></td><td></td><td>${esc(item.desc)}</td><td></td><td class="amt">${cr(item.adjustment || item.patientPaid)}</td></tr>`).join('\n')}
<tr class="sub"><td colspan="5">AMOUNT DUE</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<div class="msgs"><div><b>Payment plans.</b> You may pay this balance over 12 months at ${m(monthly)} a month with no interest. Call us before the due date to set it up.</div>
<div><b>Financial assistance.</b> Because you had no insurance, a discount of ${m(h.totalAdjustments)} has already been applied. You may qualify for more help: patients with
household income up to 250% of the federal poverty level may owe nothing, and up to 400% no more than ${m(cents(h.totalCharges * 0.1))} for this visit. Apply within 240 days
of your first statement.</div>
<div><b>Other bills.</b> The emergency physicians of Saguaro Emergency Associates and the radiologists who read your CT scan bill for their services separately.</div></div>`;
  return page({
    title: 'Emergency Department Facility Charges', font, size: '9pt', body, css: `
  .top { width: 100%; } .name { font-size: 14pt; font-weight: bold; } .ttl { text-align: right; font-size: 13pt; font-weight: bold; vertical-align: middle; }
  .band { display: flex; justify-content: space-between; align-items: flex-start; margin: 10pt 0; border-top: 3px solid #000; padding-top: 6pt; }
  .facts td { padding: 1pt 10pt 1pt 0; } .facts td:first-child { font-size: 7.5pt; color: #333; }
  .box { border: 1.5px solid #000; width: 2.6in; } .box th { background: #000; color: #fff; text-align: center; padding: 2pt; } .box td { padding: 1pt 6pt; }
  .due td { font-weight: bold; border-top: 1px solid #000; }
  .grid { width: 100%; } .grid th { border-bottom: 2px solid #000; vertical-align: bottom; padding: 2pt 4pt; } .grid td { padding: 1.5pt 4pt; }
  .grid tr:nth-child(even) td { background: #f1f1f1; }
  .sub td { font-weight: bold; border-top: 1px solid #000; background: #fff !important; } .group td { font-weight: bold; padding-top: 8pt; background: #fff !important; }
  .msgs { margin-top: 12pt; font-size: 8pt; } .msgs div { margin-bottom: 5pt; }`,
  });
}

export default {
  name: 'er-facility-self-pay-discount-cr-k1',
  font: 'Nimbus Sans',
  features: 'emergency-department facility bill for a self-pay patient: Rev Cd then CPT/HCPCS columns, two pharmacy lines with a revenue code only; units; banded rows; uninsured discount and registration payment as CR rows under a heading; account summary box at the right of the facts; payment plan and financial assistance with amounts in sentences; MM-DD-YYYY lines, Month D, YYYY header',
  content,
  layout,
};
