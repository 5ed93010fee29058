// A dental EOB whose lines print the tooth first and the date last, the fee
// as "Submitted Charge", the network fee as "PPO Fee", a "Not Covered" amount
// for a service past its frequency limit, "Plan Payment" and "Patient
// Portion", and a one-letter remark column explained under the table;
// "4 March 2025" dates, the member facts in a boxed band of three cells.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-09-22';
const AMOUNTS = ['billed', 'allowed', 'notCovered', 'paid', 'owe'];
const raw = [
  eobLine({ tooth: '', date: DAY, code: 'D0150', desc: 'Comprehensive oral evaluation', billed: 95.00, allowed: 62.00 }),
  eobLine({ tooth: '', date: DAY, code: 'D0330', desc: 'Panoramic radiographic image', billed: 140.00, allowed: 0.00, notCovered: 140.00, reasonCodes: 'F' }),
  eobLine({ tooth: '14', date: DAY, code: 'D3330', desc: 'Endodontic therapy, molar', billed: 1185.00, allowed: 742.00, coinsurance: 371.00, reasonCodes: 'B' }),
  eobLine({ tooth: '14', date: '2025-10-06', code: 'D2950', desc: 'Core buildup, including pins', billed: 310.00, allowed: 188.00, coinsurance: 94.00, reasonCodes: 'B' }),
];
const lines = printedAmounts(raw, AMOUNTS);
const REMARKS = [['B', 'Major services are paid at 50% of the PPO fee.'], ['F', 'Frequency limitation: one panoramic image in 36 months.']];

const content = {
  kind: 'eob',
  header: { plan: 'Silverline Dental Insurance Co.', member: 'Hyun-woo Castellanos', memberId: 'SDI-770-31-8842', group: 'G-55013', processedDate: '2025-10-21' },
  claims: [{
    header: {
      claim: 'D-2510-441076', patient: 'Hyun-woo Castellanos', practice: 'Copperfield Endodontics', doctor: 'Dr. Benedikt Aalto',
      network: 'In network', remarks: REMARKS.map(([code, text]) => `${code}: ${text}`).join(' '), ...claimTotals(lines),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: cl, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rows = items.map((item, i) => `<tr><td>${esc(raw[i].tooth)}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}`
    + `<td class="c">${esc(item.reasonCodes || '')}</td><td class="nowrap">${date(item.date, 'dmonth')}</td></tr>`).join('\n');
  const body = `<div class="plan">${esc(h.plan)}</div>
<div class="sub">Statement of Dental Benefits &middot; processed ${date(h.processedDate, 'dmonth')}</div>
<table class="band"><tr><td><span>Insured</span>${esc(h.member)}<br><span>Insured ID</span>${esc(h.memberId)}<br><span>Plan Group</span>${esc(h.group)}</td>
<td><span>Patient</span>${esc(cl.patient)}<br><span>Claim Reference</span>${esc(cl.claim)}</td>
<td><span>Dentist</span>${esc(cl.doctor)}<br><span>Office</span>${esc(cl.practice)}<br><span>Network status</span>${esc(cl.network)}</td></tr></table>
<table class="items"><tr><th>Tooth</th><th>Code</th><th>Service</th><th class="amt">Submitted<br>Charge</th><th class="amt">PPO Fee</th><th class="amt">Not<br>Covered</th>
<th class="amt">Plan<br>Payment</th><th class="amt">Patient<br>Portion</th><th class="c">Remark</th><th>Date of Service</th></tr>
${rows}
<tr class="tot"><td colspan="3">Totals</td><td class="amt">${m(cl.totalBilled)}</td><td class="amt">${m(cl.totalAllowed)}</td><td class="amt">${m(sum(items, 'notCovered'))}</td><td class="amt">${m(cl.totalPaid)}</td><td class="amt">${m(cl.totalOwe)}</td><td></td><td></td></tr></table>
<div class="rem"><b>Remarks</b>${REMARKS.map(([code, text]) => `<div>${esc(code)}: ${esc(text)}</div>`).join('')}</div>
<p class="fine">Your deductible of $50.00 has been met for 2025. Major benefits paid this year: ${m(cl.totalPaid)}.</p>`;
  return page({
    title: 'Statement of Dental Benefits', font, size: '8.6pt', margin: '0.7in 0.6in', body, css: `
  .plan { font-size: 17pt; font-weight: bold; font-style: italic; } .sub { margin-bottom: 8pt; }
  .band { width: 100%; border: 1px solid #000; margin-bottom: 10pt; } .band td { border: 1px solid #000; padding: 4pt 6pt; width: 33%; line-height: 1.35; }
  .band span { display: inline-block; width: 64pt; font-size: 7pt; color: #444; }
  .items { width: 100%; } .items th { background: #ddd; padding: 3pt; vertical-align: bottom; } .items td { padding: 3pt; border-bottom: 0.5px dotted #888; } .c { text-align: center; }
  .tot td { font-weight: bold; border-bottom: none; border-top: 1px solid #000; } .rem { margin-top: 8pt; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-eob-network-fee-remark-letters',
  font: 'Nimbus Roman',
  features: 'dental EOB: Tooth first and Date of Service last; Submitted Charge / PPO Fee / Not Covered / Plan Payment / Patient Portion; a line not covered for a frequency limit; one-letter Remark column explained below; facts in a boxed band of three cells with small labels; "4 March 2025" dates; a benefits-used amount in a sentence',
  content,
  layout,
};
