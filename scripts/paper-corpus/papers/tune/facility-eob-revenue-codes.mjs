// A hospital facility claim's EOB: a revenue code column beside the
// procedure code (a pharmacy line with a revenue code only, bundled at
// $0.00 allowed), large amounts with thousands commas, a copay on the
// emergency visit and coinsurance on the scan, and the facility as the
// provider.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, table, amountCells, amountColumns } from '../../html.mjs';

const DAY = '2025-03-14';
const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'copay', 'paid', 'owe'];
const serviceLines = printedAmounts([
  eobLine({ rev: '0450', code: '99284', desc: 'Emergency room visit', date: DAY, billed: 2480.00, allowed: 1031.20, copay: 250.00, reasonCodes: 'PR3' }),
  eobLine({ rev: '0300', code: '80053', desc: 'Laboratory - chemistry', date: DAY, billed: 410.00, allowed: 48.75 }),
  eobLine({ rev: '0300', code: '85025', desc: 'Laboratory - hematology', date: DAY, billed: 185.00, allowed: 21.60 }),
  eobLine({ rev: '0350', code: '74176', desc: 'CT scan - abdomen and pelvis', date: DAY, billed: 4120.00, allowed: 612.40, coinsurance: 122.48, reasonCodes: 'PR2' }),
  eobLine({ rev: '0250', code: '0250', desc: 'Pharmacy', date: DAY, billed: 326.40, allowed: 0.00, reasonCodes: 'CO97' }),
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'Granite Valley Health Plan',
    member: 'Rafael Oyelowo',
    memberId: 'GVH 2201 884 63',
    group: 'GV-30077',
    processedDate: '2025-04-08',
  },
  claims: [{
    header: {
      claim: 'GV-F-25-0311-4470',
      patient: 'Rafael Oyelowo',
      practice: 'St. Brendan Community Hospital',
      npi: '1093847261',
      network: 'In network',
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim, lines: items }] } = c;
  const m = (value) => money(value, { comma: true });
  const columns = [
    { head: 'Rev<br>Code', value: (item) => item.rev },
    { head: 'Procedure', value: (item) => (item.code === item.rev ? '' : item.code) },
    { head: 'Description', value: (item) => item.desc },
    { head: 'Service<br>Date', value: (item) => date(item.date, 'mdyy') },
    ...amountColumns([['Charges', 'billed'], ['Plan<br>Discount', 'discount'], ['Allowed', 'allowed'], ['Deductible', 'deductible'], ['Coinsurance', 'coinsurance'],
      ['Copay', 'copay'], ['Paid', 'paid'], ['Member<br>Owes', 'owe']], m),
    { head: 'Notes', value: (item) => item.reasonCodes },
  ];
  const total = { html: `<tr class="tot"><td colspan="4">Facility claim total</td>${amountCells(sums(items, AMOUNTS), AMOUNTS, m)}<td></td></tr>` };
  const body = `<div class="plan">${esc(h.plan)}</div><div class="doc">EXPLANATION OF BENEFITS &middot; FACILITY CLAIM</div>
<table class="facts"><tr><td>Member</td><td>${esc(h.member)}</td><td>Facility</td><td>${esc(claim.practice)}</td></tr>
<tr><td>Member ID</td><td>${esc(h.memberId)}</td><td>Facility NPI</td><td>${esc(claim.npi)}</td></tr>
<tr><td>Group</td><td>${esc(h.group)}</td><td>Claim</td><td>${esc(claim.claim)}</td></tr>
<tr><td>Patient</td><td>${esc(claim.patient)}</td><td>Processed</td><td>${date(h.processedDate, 'mdyy')}</td></tr>
<tr><td>Network</td><td>${esc(claim.network)}</td><td>Type of bill</td><td>Outpatient emergency</td></tr></table>
${table(columns, [...items, total], { cls: 'items' })}
<p class="notes">PR2 coinsurance · PR3 copay · CO97 payment is included in another service on this claim; you do not owe it.</p>
<p>Your emergency room copay of $250.00 applies once per visit. Doctors who treated you in the emergency room bill separately and
their claims appear on their own EOB.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', body, css: `
  .plan { font-size: 16pt; font-weight: bold; } .doc { letter-spacing: 1pt; margin-bottom: 8pt; }
  .facts td { padding: 1.5pt 10pt 1.5pt 0; } .facts td:nth-child(odd) { font-weight: bold; }
  .items { width: 100%; margin-top: 10pt; } .items th { background: #555; color: #fff; padding: 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; border-bottom: 0.5px solid #bbb; }
  .tot td { font-weight: bold; } .notes { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'facility-eob-revenue-codes',
  font: 'C059',
  features: 'facility claim EOB: revenue code column beside the procedure code, a pharmacy line with a revenue code only and $0.00 allowed; thousands commas; label grid of four columns (member and facility); Notes column of remark codes; MM/DD/YY',
  content,
  layout,
};
