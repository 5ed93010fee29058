// A self-funded employer plan's EOB printed by its third-party administrator:
// the administrator's name on top, the employer's plan named as the plan, the
// employee and patient in a box, and one claim whose lines run Amount
// Charged | Discount | Ineligible | Eligible | Deductible | Coinsurance |
// Copay | Benefit Paid | Reason. The patient's share is not a column: it is
// in the summary under the table. A line is wholly ineligible.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const COLUMNS = [['Amount<br>Charged', 'billed'], ['Discount', 'discount'], ['Ineligible', 'notCovered'], ['Eligible', 'allowed'], ['Deductible', 'deductible'],
  ['Coinsurance', 'coinsurance'], ['Copay', 'copay'], ['Benefit<br>Paid', 'paid']];
const AMOUNTS = COLUMNS.map(([, key]) => key);
const REASONS = {
  '01': '01 - Charges exceed the network repriced amount. The provider has agreed not to bill you for the discount.',
  '14': '14 - Applied to the calendar year deductible.',
  '22': '22 - Coinsurance: 20% of eligible charges after the deductible.',
  '63': '63 - Ineligible: services for cosmetic purposes are excluded under the Plan Document, Article VII, Section 4.',
};
const items = [
  { date: '2025-06-11', code: '99243', desc: 'Office consultation', billed: 340.00, allowed: 188.40, copay: 40.00, reasonCodes: '01' },
  { date: '2025-06-11', code: '17110', desc: 'Destruction benign lesions, up to 14', billed: 265.00, allowed: 131.75, deductible: 131.75, reasonCodes: '01, 14' },
  { date: '2025-06-11', code: '11200', desc: 'Removal of skin tags, up to 15', billed: 220.00, allowed: 0.00, notCovered: 220.00, reasonCodes: '63' },
  { date: '2025-06-11', code: '88305', desc: 'Surgical pathology, level IV', billed: 175.00, allowed: 82.30, deductible: 18.25, coinsurance: 12.81, reasonCodes: '01, 14, 22' },
].map(eobLine);
const serviceLines = printedAmounts(items, AMOUNTS);
const codes = [...new Set(serviceLines.flatMap((item) => item.reasonCodes.split(', ')))].sort();

const content = {
  kind: 'eob',
  header: {
    plan: 'Harlan Fastener Company Employee Health Benefit Plan',
    member: 'Deshawn L. Whitfield',
    memberId: 'HFC00129934',
    group: '0004471',
    processedDate: '2025-07-08',
  },
  claims: [{
    header: { claim: '25188-00791-0', patient: 'Deshawn L. Whitfield', practice: 'Summit Skin & Laser Clinic', doctor: 'Farah Haddad, MD', npi: '1518730264', tin: '61-1840372',
      checkNo: '2281904', payee: 'Summit Skin & Laser Clinic', remarks: codes.map((code) => REASONS[code]).join(' '),
      ...claimTotals(items) },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const h = c.header;
  const cl = c.claims[0].header;
  const rows = c.claims[0].lines;
  const m = (value) => money(value, { comma: true });
  const tot = sums(rows, AMOUNTS);
  const body = `<div class="tpa"><div><div class="name">Meridian Benefit Administrators, Inc.</div><div>Claims Administrator &middot; PO Box 18820 &middot; Columbus, OH 43218 &middot; 1-866-555-0140</div></div>
<div class="r"><b>EXPLANATION OF BENEFITS</b><br>Date: ${date('2025-07-09', 'mdy')}</div></div>
<div class="planname">Plan: ${esc(h.plan)}</div>
<div class="note">This plan is self-funded by your employer. Meridian Benefit Administrators processes claims for the plan but does not insure or guarantee benefits.</div>
<table class="box"><tr><td>Employee:</td><td>${esc(h.member)}</td><td>Claim Number:</td><td>${esc(cl.claim)}</td></tr>
<tr><td>Employee ID:</td><td>${esc(h.memberId)}</td><td>Date Processed:</td><td>${date(h.processedDate, 'mdy')}</td></tr>
<tr><td>Group Number:</td><td>${esc(h.group)}</td><td>Patient:</td><td>${esc(cl.patient)} (Employee)</td></tr>
<tr><td>Provider:</td><td>${esc(cl.practice)}</td><td>Rendering:</td><td>${esc(cl.doctor)}</td></tr>
<tr><td>Provider NPI:</td><td>${esc(cl.npi)}</td><td>Provider TIN:</td><td>${esc(cl.tin)}</td></tr></table>
<table class="items"><tr><th>Dates of<br>Service</th><th>Service<br>Code</th><th>Description</th>${COLUMNS.map(([head]) => `<th class="amt">${head}</th>`).join('')}<th>Reason</th></tr>
${rows.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim Totals</td>${AMOUNTS.map((key) => `<td class="amt">${m(tot[key])}</td>`).join('')}<td></td></tr></table>
<table class="sum"><tr><td>Total Charged</td><td class="amt">${m(cl.totalBilled)}</td></tr><tr><td>Total Eligible</td><td class="amt">${m(cl.totalAllowed)}</td></tr>
<tr><td>Benefit Paid by the Plan</td><td class="amt">${m(cl.totalPaid)}</td></tr><tr class="b"><td>Patient Responsibility</td><td class="amt">${m(cl.totalOwe)}</td></tr></table>
<p>Benefit paid to ${esc(cl.payee)}, check no. ${esc(cl.checkNo)}, on ${date('2025-07-10', 'mdy')}.</p>
<div class="rs"><b>Reason Codes</b>${codes.map((code) => `<div>${esc(REASONS[code])}</div>`).join('')}</div>
<p class="fine">Your right to appeal: you may ask the Plan Administrator, Harlan Fastener Company, to review this decision within 180 days of receiving this
notice. Send your request to Meridian Benefit Administrators, Appeals, PO Box 18824, Columbus, OH 43218. You also have the right to bring a civil action
under section 502(a) of ERISA after your appeal.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', body, css: `
  .tpa { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; color: #283c78; } .r { text-align: right; }
  .planname { margin-top: 8pt; font-size: 10pt; font-weight: bold; } .note { font-size: 7pt; color: #444; margin-bottom: 6pt; }
  .box { width: 100%; border: 1px solid #283c78; } .box td { padding: 1.5pt 5pt; } .box td:nth-child(odd) { color: #283c78; width: 16%; }
  .items { width: 100%; margin-top: 10pt; } .items th { background: #283c78; color: #fff; padding: 3pt 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; border-bottom: 0.5px solid #bbb; }
  .tot td { font-weight: bold; border-top: 1.5px solid #283c78; }
  .sum { margin: 8pt 0 0 auto; } .sum td { padding: 1pt 0 1pt 24pt; } .sum .b td { font-weight: bold; border-top: 1px solid #000; }
  .rs { margin-top: 8pt; } .fine { font-size: 7pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'tpa-self-funded-eob-ineligible-eligible-benefit',
  font: 'Liberation Sans',
  features: 'self-funded employer plan EOB printed by its claims administrator (administrator on top, the plan named under it); Amount Charged | Discount | Ineligible | Eligible | Deductible | Coinsurance | Copay | Benefit Paid | Reason with 0.00 printed; a wholly ineligible line; patient responsibility only in the summary under the table; employee/claim facts in a four-column label box with NPI and TIN; check number in a sentence; numbered reason codes explained; ERISA appeal rights; MM/DD/YYYY',
  content,
  layout,
};
