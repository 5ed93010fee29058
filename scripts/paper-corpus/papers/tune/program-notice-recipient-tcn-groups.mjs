// A state Medicaid agency's explanation of benefits to a recipient: each
// billing provider a heading line with its NPI, then its claim's control
// number (TCN) line, then service rows with the code and modifier printed
// joined ("97110-GP"), "Billed Amt", "Allowed Amt", "Medicaid Paid",
// "Co-Pay" and "Recipient Liability" without "$"; a "TCN Total" row per
// provider; dates as 05-JAN-2025; the recipient block at the left.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, code, modifiers, desc, billed, allowed, paid, copay) => ({ date: day, code, modifiers, desc, billed, allowed, paid, copay, owe: copay });
const providers = [
  { practice: 'Crossroads Rehabilitation Services', npi: '1285630417', claim: '2025187004412903', lines: [
    line('2025-06-30', '97161', '', 'PT evaluation, low complexity', 165.00, 71.24, 71.24, 0.00),
    line('2025-07-02', '97110', 'GP', 'Therapeutic exercises, 15 min', 96.00, 24.87, 24.87, 0.00),
    line('2025-07-02', '97530', 'GP', 'Therapeutic activities, 15 min', 104.00, 29.15, 29.15, 0.00),
  ] },
  { practice: 'Lone Pine Rural Health Clinic', npi: '1730264489', claim: '2025192011873340', lines: [
    line('2025-07-09', '99213', '', 'Office visit, established', 138.00, 64.30, 61.30, 3.00),
  ] },
];

const content = {
  kind: 'eob',
  header: { plan: 'High Plains Medicaid', member: 'Dakota R. Whitehorse', memberId: '00512877340' },
  claims: providers.map((provider) => {
    const { totalBilled, totalAllowed, totalPaid, totalOwe } = claimTotals(provider.lines);
    return { header: { practice: provider.practice, npi: provider.npi, claim: provider.claim, totalBilled, totalAllowed, totalPaid, totalOwe }, lines: provider.lines };
  }),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cols = ['billed', 'allowed', 'paid', 'copay', 'owe'];
  const groups = c.claims.map(({ header: cl, lines: items }) => {
    const rows = items.map((item) => `<tr><td>${date(item.date, 'dmon')}</td><td>${esc(item.code)}${item.modifiers ? `-${esc(item.modifiers)}` : ''}</td><td>${esc(item.desc)}</td>`
      + `${cols.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
    return `<tr class="prov"><td colspan="8">Billing Provider: ${esc(cl.practice)} &nbsp;&nbsp; NPI: ${esc(cl.npi)}</td></tr>
<tr class="tcn"><td colspan="8">TCN: ${esc(cl.claim)}</td></tr>
${rows}
<tr class="sub"><td></td><td></td><td>TCN Total</td>${cols.map((key) => `<td class="amt">${m(sum(items, key))}</td>`).join('')}</tr>`;
  }).join('\n');
  const body = `<div class="agency">${esc(h.plan)}</div><div class="dept">Department of Human Services &middot; Medical Assistance Division</div>
<table class="two"><tr><td><div>${esc(h.member)}</div><div>2214 Cottonwood Ave</div><div>Pierre, SD 57501</div></td>
<td class="r"><div class="t">Recipient Explanation of Medical Benefits</div><div>Recipient No.: ${esc(h.memberId)}</div><div>Date Mailed: ${date('2025-08-08', 'dmon')}</div></td></tr></table>
<p>We are writing to let you know about services that were billed to the Medicaid program in your name. Please look over this list. If you did not receive
a service, call the Recipient Fraud Line at 1-800-555-0108.</p>
<table class="items"><tr><th>Svc From</th><th>Proc/Mod</th><th>Description</th><th class="amt">Billed Amt</th><th class="amt">Allowed Amt</th><th class="amt">Medicaid Paid</th><th class="amt">Co-Pay</th><th class="amt">Recipient<br>Liability</th></tr>
${groups}</table>
<p class="fine">Recipient Liability is the most a provider may collect from you for that service. Providers may not bill you for the difference between Billed Amt and Allowed Amt.</p>`;
  return page({
    title: 'Recipient Explanation of Medical Benefits', font, size: '8.4pt', margin: '0.6in', body, css: `
  .agency { font-size: 15pt; font-weight: bold; } .dept { border-bottom: 1px solid #000; padding-bottom: 3pt; }
  .two { width: 100%; margin: 10pt 0; } .r { text-align: right; } .t { font-weight: bold; font-size: 10.5pt; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; border-top: 1.5px solid #000; padding: 3pt; vertical-align: bottom; } .items td { padding: 2pt 3pt; }
  .prov td { font-weight: bold; padding-top: 8pt; } .tcn td { font-style: italic; } .sub td { border-top: 0.5px solid #000; font-weight: bold; } .fine { font-size: 7.4pt; }`,
  });
}

export default {
  name: 'program-notice-recipient-tcn-groups',
  font: 'C059',
  features: 'state Medicaid recipient EOB: each billing provider a heading row with its NPI, then its TCN row, then service rows with code and modifier joined ("97110-GP"); Svc From / Proc/Mod / Description / Billed Amt / Allowed Amt / Medicaid Paid / Co-Pay / Recipient Liability without $; "TCN Total" row per provider; DD-MON-YYYY; a mailed date that is no processed date',
  content,
  layout,
};
