// A family EOB whose one table lists every service line with the patient and
// the claim number in columns of their own, two claims of two patients, a
// subtotal row after each claim; the plan's own values in a band at the top.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'copay', 'coinsurance', 'paid', 'owe'];
const a = printedAmounts([
  eobLine({ date: '2025-01-15', code: '99393', desc: 'Well child visit 5-11', billed: 240.00, allowed: 171.20 }),
  eobLine({ date: '2025-01-15', code: '90686', desc: 'Flu vaccine', billed: 45.00, allowed: 29.40 }),
], AMOUNTS);
const b = printedAmounts([
  eobLine({ date: '2025-01-22', code: '99213', desc: 'Office visit', billed: 165.00, allowed: 98.60, copay: 25.00 }),
  eobLine({ date: '2025-01-22', code: '87081', desc: 'Culture screen', billed: 58.00, allowed: 21.35, coinsurance: 4.27 }),
], AMOUNTS);
const OWN = { plan: 'Great Lakes Family Health Plan', member: 'Tomasz Wieczorek', memberId: 'GLF-5510-2290', group: 'MCH-4410', processedDate: '2025-02-03' };
const content = {
  kind: 'eob',
  header: OWN,
  claims: [
    { header: { claim: 'GL250115-0042', patient: 'Zofia Wieczorek', practice: 'Lakeshore Pediatrics', ...claimTotals(a) }, lines: a },
    { header: { claim: 'GL250122-0917', patient: 'Tomasz Wieczorek', practice: 'Northside Family Practice', ...claimTotals(b) }, lines: b },
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.claims.map(({ header: claim, lines: items }) => {
    const lines = items.map((item) => `<tr><td>${esc(claim.patient)}</td><td>${esc(claim.claim)}</td><td>${esc(claim.practice)}</td><td>${date(item.date)}</td>`
      + `<td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
    const total = sums(items, AMOUNTS);
    return `${lines}\n<tr class="sub"><td colspan="6">Claim subtotal</td>${AMOUNTS.map((key) => `<td class="amt">${m(total[key])}</td>`).join('')}</tr>`;
  }).join('\n');
  const body = `<div class="band"><div class="plan">${esc(h.plan)}</div><div>EXPLANATION OF BENEFITS</div></div>
<table class="own"><tr><td>Subscriber: ${esc(h.member)}</td><td>Member ID: ${esc(h.memberId)}</td><td>Group: ${esc(h.group)}</td><td>Processed: ${date(h.processedDate)}</td></tr></table>
<table class="items"><tr><th>Patient</th><th>Claim No.</th><th>Provider</th><th>Service Date</th><th>Code</th><th>Service</th><th>Billed</th><th>Allowed</th>
<th>Copay</th><th>Coinsurance</th><th>Plan Paid</th><th>You Owe</th></tr>
${rows}</table>
<p>This is not a bill. If you have questions call 1-888-555-0144.</p>`;
  return page({
    title: 'EOB', font, size: '7.5pt', body, css: `
  .band { background: #1b4f72; color: #fff; padding: 6pt; display: flex; justify-content: space-between; } .plan { font-size: 13pt; font-weight: bold; }
  .own td { padding: 4pt 10pt 4pt 0; } .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; }
  .items td { padding: 2pt; } .items .sub td { font-weight: bold; border-top: 0.5px solid #666; }`,
    paper: 'Letter landscape',
  });
}

export default {
  name: 'eob-family-lines-patient-column-x',
  font: 'DejaVu Sans',
  features: 'family EOB in landscape: one table of every service line with Patient, Claim No. and Provider columns, two claims of two patients, a "Claim subtotal" row after each; plan band at the top with subscriber, member ID, group and processed date on one line; MM/DD/YYYY',
  content,
  layout,
};
