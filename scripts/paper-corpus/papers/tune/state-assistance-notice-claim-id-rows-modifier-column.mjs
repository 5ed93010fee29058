// A state medical assistance program's explanation of services to an
// enrollee, on landscape paper: providers as bold header rows ("Servicing
// Provider:" with its Provider ID) inside one table, each service row
// repeating its Claim ID in the first column; ISO dates; "Procedure" and
// "Modifier" apart; "Billed Charges", "Amount Allowed", "Plan Payment",
// "Your Copayment" and "Balance You Owe" without "$"; a "Provider Total"
// row per provider and a "Total All Providers" row; the enrollee box at the
// top right and a denied line with its reason.
import { date, money, esc } from '../../format.mjs';
import { cents, claimTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const svc = (day, code, modifiers, desc, billed, allowed, copay, reasonCodes = '') => ({ date: day, code, modifiers, desc, billed, allowed, paid: cents(allowed - copay), copay, owe: copay, reasonCodes });
const providers = [
  { practice: 'Riverbend Community Health Center', npi: '1467390218', claim: '7025-0314-00882-01', lines: [
    svc('2025-03-03', '99213', '25', 'Office visit, established, low', 142.00, 58.91, 2.00),
    svc('2025-03-03', '90471', '', 'Immunization administration', 35.00, 17.36, 0),
    svc('2025-03-03', '90686', '', 'Influenza vaccine, quadrivalent', 42.00, 0, 0, 'M27'),
  ] },
  { practice: 'Cascade Vision Associates', npi: '1093827745', claim: '7025-0321-01477-03', lines: [
    svc('2025-03-18', '92014', '', 'Eye exam, established patient', 160.00, 61.02, 1.00),
    svc('2025-03-18', '92015', '', 'Determination of refractive state', 45.00, 12.30, 0),
  ] },
];

const content = {
  kind: 'eob',
  header: { plan: 'Evergreen Medical Assistance', member: 'Xochitl Brandvold', memberId: '200418873WA' },
  claims: providers.map((p) => ({ header: { practice: p.practice, npi: p.npi, claim: p.claim, ...claimTotals(p.lines) }, lines: p.lines })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const keys = ['billed', 'allowed', 'paid', 'copay', 'owe'];
  const all = c.claims.flatMap((cl) => cl.lines);
  const groups = c.claims.map(({ header: cl, lines: items }) => `<tr class="prov"><td colspan="11">Servicing Provider: ${esc(cl.practice)} &nbsp;&nbsp;&nbsp; NPI No.: ${esc(cl.npi)}</td></tr>
${items.map((item) => `<tr><td class="nowrap">${esc(cl.claim)}</td><td>${date(item.date, 'iso')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers)}</td><td>${esc(item.desc)}</td>${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes)}</td></tr>`).join('\n')}
<tr class="sub"><td colspan="5">Provider Total</td>${keys.map((key) => `<td class="amt">${m(sum(items, key))}</td>`).join('')}<td></td></tr>`).join('\n');
  const body = `<table class="top"><tr><td><div class="agency">${esc(h.plan)}</div><div>Health Care Authority &middot; Enrollee Services</div><div class="t">Explanation of Medical Services</div></td>
<td class="box"><div>Enrollee: <b>${esc(h.member)}</b></div><div>Client ID: ${esc(h.memberId)}</div><div>Report Period: 2025-03-01 to 2025-03-31</div><div>Date Printed: 2025-04-11</div></td></tr></table>
<p>These are the services paid for you by the program last month. You do not need to do anything unless a service listed here was not given to you.</p>
<table class="items"><tr><th>Claim ID</th><th>Date of Service</th><th>Procedure</th><th>Modifier</th><th>Description</th><th class="amt">Billed<br>Charges</th><th class="amt">Amount<br>Allowed</th>
<th class="amt">Plan<br>Payment</th><th class="amt">Your<br>Copayment</th><th class="amt">Balance<br>You Owe</th><th>Reason</th></tr>
${groups}
<tr class="all"><td colspan="5">Total All Providers</td>${keys.map((key) => `<td class="amt">${m(sum(all, key))}</td>`).join('')}<td></td></tr></table>
<p class="fine">Reason M27: The vaccine was supplied free through the state vaccine program; the provider may not bill for it. A provider who accepts the program may collect only the Balance You Owe.</p>`;
  return page({
    title: 'Explanation of Medical Services', font, size: '8pt', paper: 'Letter landscape', margin: '0.45in 0.6in', body, css: `
  .top { width: 100%; } .agency { font-size: 15pt; font-weight: bold; } .t { font-size: 11pt; font-weight: bold; margin-top: 4pt; }
  .box { border: 1px solid #000; padding: 5pt 8pt; width: 240pt; line-height: 1.4; }
  .items { width: 100%; margin-top: 6pt; } .items th { border-bottom: 1.5px solid #000; padding: 2pt 4pt; vertical-align: bottom; } .items td { padding: 2pt 4pt; }
  .prov td { font-weight: bold; padding-top: 7pt; border-bottom: 0.5px solid #888; } .sub td { font-weight: bold; border-top: 0.5px solid #000; }
  .all td { font-weight: bold; border-top: 2px solid #000; } .fine { font-size: 7.2pt; }`,
  });
}

export default {
  name: 'state-assistance-notice-claim-id-rows-modifier-column',
  font: 'DejaVu Sans',
  features: 'state medical assistance explanation of services on landscape paper: providers as bold header rows ("Servicing Provider:" and NPI No.) inside one table; each service row repeats its Claim ID first; ISO dates; Procedure and Modifier apart; Billed Charges / Amount Allowed / Plan Payment / Your Copayment / Balance You Owe without $; a denied vaccine line; Provider Total rows and Total All Providers; enrollee box top right with a printed date and report period',
  content,
  layout,
};
