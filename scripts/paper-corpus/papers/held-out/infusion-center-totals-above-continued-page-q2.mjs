// An outpatient infusion center's bill for one claim: a box of totals above
// the detail, then the services as lines with the revenue code beside the
// HCPCS code and drug units, the detail running onto page 2 under a
// "continued" heading; the plan's payment and contractual allowance as a
// short table of credits after the charges, amounts with CR.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const day = (when, rows) => rows.map(([rev, code, modifiers, desc, qty, charge]) => ({ date: when, rev, code, modifiers, desc, qty, charge }));
const charges = [
  ...day('2026-01-08', [
    ['0260', '96365', '', 'IV infusion, initial, up to 1 hour', 1, 612.00],
    ['0260', '96366', '', 'IV infusion, each additional hour', 2, 388.00],
    ['0260', '96375', '', 'IV push, sequential, new drug', 1, 164.00],
    ['0636', 'J1745', 'JZ', 'Infliximab, excludes biosimilar, 10 mg', 50, 6415.50],
    ['0636', 'J2930', '', 'Methylprednisolone sodium succinate, up to 125 mg', 1, 38.75],
    ['0636', 'J1200', '', 'Diphenhydramine HCl, up to 50 mg', 1, 21.40],
    ['0250', '', '', 'Pharmacy, sodium chloride 0.9% 250 mL', 1, 44.00],
    ['0270', '', '', 'Supplies, infusion set and filter', 1, 57.25],
  ]),
  ...day('2026-03-05', [
    ['0260', '96365', '', 'IV infusion, initial, up to 1 hour', 1, 612.00],
    ['0260', '96366', '', 'IV infusion, each additional hour', 2, 388.00],
    ['0260', '96375', '', 'IV push, sequential, new drug', 1, 164.00],
    ['0636', 'J1745', 'JZ', 'Infliximab, excludes biosimilar, 10 mg', 50, 6415.50],
    ['0636', 'J2930', '', 'Methylprednisolone sodium succinate, up to 125 mg', 1, 38.75],
    ['0636', 'J1200', '', 'Diphenhydramine HCl, up to 50 mg', 1, 21.40],
    ['0250', '', '', 'Pharmacy, sodium chloride 0.9% 250 mL', 1, 44.00],
    ['0270', '', '', 'Supplies, infusion set and filter', 1, 57.25],
    ['0300', '36415', '', 'Venipuncture for lab draw', 1, 26.00],
  ]),
];
const credits = [
  { date: '2026-04-02', desc: 'Payment - Prairie Crest Health Plan', insPaid: 9870.44 },
  { date: '2026-04-02', desc: 'Contractual allowance - Prairie Crest', adjLabel: 'Contractual allowance - Prairie Crest', adjustment: 4811.36 },
  { date: '2026-04-14', desc: 'Patient payment - check 2207', patientPaid: 250.00 },
];
const lines = [...charges.map(({ rev, code, ...line }) => (code ? { ...line, code } : { ...line, code: rev })), ...credits]
  .map((line) => (line.modifiers ? line : (({ modifiers, ...rest }) => rest)(line)));
const totals = statementTotals(lines);

const content = {
  kind: 'statement',
  header: {
    practice: 'Meridian Hills Infusion Center',
    practiceAddress: ['1190 Calder Street, Building C', 'Wichita, KS 67208'],
    practicePhone: '(316) 555-0142',
    npi: '1841097735',
    tin: '48-2761093',
    patient: 'Odalys Fenwick-Strand',
    account: '60073118',
    statementDate: '2026-04-21',
    dueDate: '2026-05-21',
    insurance: 'Prairie Crest Health Plan',
    doctor: 'Kofi Amanquah, MD',
    ...totals,
  },
  lines,
  charges,
  credits,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'cr' }, true);
  const row = (l) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${esc(l.rev)}</td><td>${esc(l.code)}${l.modifiers ? ` ${esc(l.modifiers)}` : ''}</td><td>${esc(l.desc)}</td><td class="amt">${l.qty}</td><td class="amt">${m(l.charge)}</td></tr>`;
  const head = '<tr><th>Date</th><th>Rev</th><th>HCPCS/Mod</th><th>Description</th><th class="amt">Units</th><th class="amt">Charges</th></tr>';
  const first = c.charges.slice(0, 12);
  const rest = c.charges.slice(12);
  const ident = `<table class="id"><tr><td><span>Patient</span>${esc(h.patient)}</td><td><span>Account No.</span>${esc(h.account)}</td><td><span>Statement Date</span>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td><span>Treating Physician</span>${esc(h.doctor)}</td><td><span>Primary Insurance</span>${esc(h.insurance)}</td><td><span>Claim</span>PC-26-0118842</td></tr></table>`;
  const body = `<div class="pg1"><div class="lh"><div><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Billing ${esc(h.practicePhone)} · NPI ${esc(h.npi)} · Tax ID ${esc(h.tin)}</div></div>
<div class="pn">Page 1 of 2</div></div>
${ident}
<div class="tots"><div class="tt">Totals for this claim</div><table>
<tr><th>Total Charges</th><th>Insurance Payments</th><th>Adjustments</th><th>Patient Payments</th><th>Balance Due</th><th>Due Date</th></tr>
<tr><td>${m(h.totalCharges)}</td><td>${cr(h.totalInsPaid)}</td><td>${cr(h.totalAdjustments)}</td><td>${cr(h.totalPatientPaid)}</td><td class="bd">${m(h.balanceDue)}</td><td>${date(h.dueDate, 'mdy')}</td></tr></table></div>
<h3>Services</h3>
<table class="det">${head}${first.map(row).join('\n')}</table>
<div class="cont">Continued on page 2 &rarr;</div></div>
<div class="pg2"><div class="rh"><span>${esc(h.practice)} · ${esc(h.patient)} · Account ${esc(h.account)}</span><span>Page 2 of 2</span></div>
<h3>Services (continued)</h3>
<table class="det">${head}${rest.map(row).join('\n')}
<tr class="sub"><td colspan="5">Total charges, 2 treatment days</td><td class="amt">${m(sum(c.charges, 'charge'))}</td></tr></table>
<h3>Payments and adjustments</h3>
<table class="det"><tr><th>Posted</th><th>Description</th><th class="amt">Amount</th></tr>
${c.credits.map((l) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${esc(l.desc)}</td><td class="amt">${cr(l.insPaid ?? l.adjustment ?? l.patientPaid)}</td></tr>`).join('\n')}</table>
<p class="small">Rows showing a revenue code without a HCPCS code are billed to your plan by revenue code only. Your plan's explanation of benefits shows your share of $${m(cents(h.totalCharges - h.totalInsPaid - h.totalAdjustments))} for these treatment days; after your payment the balance above remains. Payment plans are available: call ${esc(h.practicePhone)}.</p>
<div class="stub"><div>Return this part with your payment</div><table><tr><td>Account</td><td>${esc(h.account)}</td><td>Amount due</td><td><b>${m(h.balanceDue)}</b></td><td>Amount paid $ ________</td></tr></table>
<div>Make checks payable to ${esc(h.practice)}, PO Box 48817, Wichita, KS 67201</div></div></div>`;
  return page({
    title: 'Infusion center bill', font, size: '8.8pt', body, css: `
  .pg1 { page-break-after: always; } .lh { display: flex; justify-content: space-between; border-bottom: 2pt solid #1f5f4a; padding-bottom: 4pt; }
  .nm { font-size: 14pt; font-weight: bold; color: #1f5f4a; } .pn { font-size: 8pt; }
  .id { width: 100%; margin: 8pt 0; } .id td { padding: 3pt 6pt 3pt 0; width: 33%; } .id span { display: block; font-size: 7pt; color: #555; }
  .tots { border: 1pt solid #1f5f4a; margin: 6pt 0 10pt; } .tt { background: #1f5f4a; color: #fff; padding: 2pt 6pt; font-weight: bold; }
  .tots table { width: 100%; } .tots th, .tots td { padding: 3pt 6pt; text-align: right; } .tots th { font-size: 7.5pt; } .bd { font-weight: bold; font-size: 11pt; }
  h3 { font-size: 10pt; margin: 8pt 0 3pt; color: #1f5f4a; }
  .det { width: 100%; } .det th { border-bottom: 1pt solid #333; padding: 2pt 4pt; } .det td { padding: 2pt 4pt; border-bottom: 0.4pt solid #ddd; }
  .sub td { font-weight: bold; border-top: 1pt solid #333; } .cont { text-align: right; font-style: italic; margin-top: 6pt; }
  .rh { display: flex; justify-content: space-between; font-size: 7.5pt; border-bottom: 0.8pt solid #999; padding-bottom: 2pt; }
  .small { font-size: 7.5pt; margin-top: 10pt; } .stub { border-top: 1.2pt dashed #555; margin-top: 24pt; padding-top: 6pt; } .stub td { padding: 2pt 8pt 2pt 0; }`,
  });
}

export default {
  name: 'infusion-center-totals-above-continued-page-q2',
  font: 'Liberation Serif',
  features: 'outpatient infusion center bill for one claim over two pages: identity grid of small labels (treating physician, insurance, claim); a boxed row of totals above the detail with CR credits; Rev, HCPCS/Mod with the modifier after a space, Units; two treatment days in one table broken mid-day with "Continued on page 2" and a running header; revenue-code-only rows; payments and contractual allowance in their own table with CR; stub at the foot; MM/DD/YY',
  content,
  layout,
};
