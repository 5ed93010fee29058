// A state medical-assistance program's notice of services paid: one table
// for the quarter whose providers are group rows inside it (the provider's
// name and claim number spanning the row), each service under it with its
// date, the code in a column, what was billed, the program's payment, a
// copay column and "You May Be Billed"; a subtotal row per provider, and
// the members' recipient numbers in a box at the right of the title.
import { date, money, esc } from '../../format.mjs';
import { cents, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, code, desc, billed, paid, copay) => ({ date: day, code, desc, billed, paid, copay, owe: copay });
const providers = [
  { practice: 'Pinewood Community Health Center', claim: '2025108400117', lines: [
    line('2025-07-08', '99213', 'Office visit, established', 145.00, 58.20, 3.00),
    line('2025-07-08', '90471', 'Immunization administration', 32.00, 18.10, 0.00),
  ] },
  { practice: 'Bridgeport Family Pharmacy', claim: '2025111900342', lines: [
    line('2025-07-22', 'J3420', 'Vitamin B-12 injection', 21.50, 6.75, 1.00),
  ] },
  { practice: 'Tri-County Physical Therapy', claim: '2025116200058', lines: [
    line('2025-08-05', '97110', 'Therapeutic exercise', 120.00, 52.44, 0.00),
    line('2025-08-05', '97140', 'Manual therapy', 98.00, 41.30, 0.00),
  ] },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Evergreen State Medical Assistance',
    member: 'Josefina Arredondo',
    memberId: '700418839201',
  },
  claims: providers.map((provider) => ({
    header: {
      practice: provider.practice, claim: provider.claim,
      totalBilled: sum(provider.lines, 'billed'), totalPaid: sum(provider.lines, 'paid'), totalOwe: sum(provider.lines, 'owe'),
    },
    lines: provider.lines,
  })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.claims.map(({ header: claim, lines: items }) => {
    const group = `<tr class="grp"><td colspan="7">${esc(claim.practice)} &nbsp;&nbsp; Claim ${esc(claim.claim)}</td></tr>`;
    const body = items.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.billed)}</td>`
      + `<td class="amt">${m(item.paid)}</td><td class="amt">${m(item.copay)}</td><td class="amt">${m(item.owe)}</td></tr>`).join('\n');
    const sub = `<tr class="sub"><td colspan="3">Provider subtotal</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalPaid)}</td>`
      + `<td class="amt">${m(cents(sum(items, 'copay')))}</td><td class="amt">${m(claim.totalOwe)}</td></tr>`;
    return `${group}\n${body}\n${sub}`;
  }).join('\n');
  const all = c.claims.flatMap((claim) => claim.lines);
  const body = `<div class="mast"><div><div class="prog">${esc(h.plan)}</div><div>Notice of Services Paid · July 1 – September 30, 2025</div></div>
<table class="idbox"><tr><td>Recipient</td><td>${esc(h.member)}</td></tr><tr><td>Recipient ID</td><td>${esc(h.memberId)}</td></tr>
<tr><td>Notice Date</td><td>${date('2025-10-14', 'mdy')}</td></tr></table></div>
<p>This is not a bill. It lists services the program paid for you during the quarter. If you did not get a service listed, call 1-800-555-0139.</p>
<table class="items"><tr><th>Date of<br>Service</th><th>Procedure<br>Code</th><th>Service</th><th class="amt">Amount<br>Billed</th><th class="amt">Program<br>Paid</th>
<th class="amt">Copay</th><th class="amt">You May Be<br>Billed</th></tr>
${rows}
<tr class="tot"><td colspan="3">Total for the quarter</td><td class="amt">${m(sum(all, 'billed'))}</td><td class="amt">${m(sum(all, 'paid'))}</td><td class="amt">${m(sum(all, 'copay'))}</td>
<td class="amt">${m(sum(all, 'owe'))}</td></tr></table>
<p class="fine">Copays are never more than $3.00 a visit. A provider may not bill you more than the amount under You May Be Billed.</p>`;
  return page({
    title: 'Notice of Services Paid', font, size: '8.6pt', body, css: `
  .mast { display: flex; justify-content: space-between; margin-bottom: 10pt; } .prog { font-size: 14pt; font-weight: bold; }
  .idbox td { border: 1px solid #000; padding: 2pt 6pt; } .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 3pt; vertical-align: bottom; }
  .items td { padding: 3pt; } .grp td { font-weight: bold; padding-top: 8pt; background: #eee; } .sub td { font-style: italic; border-top: 0.5px solid #888; }
  .tot td { font-weight: bold; border-top: 1.5px solid #000; } .fine { font-size: 7pt; }`,
  });
}

export default {
  name: 'state-program-notice-provider-rows',
  font: 'URW Bookman',
  features: 'state program notice of a quarter: providers as group rows inside one table with their claim numbers; date and procedure-code columns; Amount Billed, Program Paid, Copay and You May Be Billed; provider subtotal rows and a quarter total; recipient box at the right with the notice date',
  content,
  layout,
};
