// A government health program's summary notice: the claims of the period
// grouped by provider, each group with its claim number, service date and
// total; lines with the code in parentheses after the service, a "Service
// Approved?" Yes/No column, and "Amount the Provider May Bill You" for what
// the member owes. The notice date is no claim's processed date.
import { date, money, esc } from '../../format.mjs';
import { claimTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, code, desc, approved, billed, allowed, paid, owe) => ({ date: day, code, desc, approved, billed, allowed, paid, owe });
const providers = [
  { practice: 'Lakeside Cardiology Associates', address: '400 Shoreline Dr, Duluth, MN 55802', claim: '22-25134-771-390', referred: 'Dr. Priscilla Yuen', day: '2025-04-02',
    lines: [
      line('2025-04-02', '93306', 'Echocardiogram, complete', 'Yes', 1250.00, 224.87, 179.90, 44.97),
      line('2025-04-02', '99214', 'Office visit, established patient', 'Yes', 240.00, 121.05, 96.84, 24.21),
      line('2025-04-02', '93000', 'Electrocardiogram, complete', 'No', 95.00, 0.00, 0.00, 0.00),
    ] },
  { practice: 'Meadowview Clinical Laboratory', address: '18 Commerce Way, Superior, WI 54880', claim: '22-25140-118-205', day: '2025-04-07',
    lines: [
      line('2025-04-07', '80061', 'Lipid panel', 'Yes', 58.00, 13.39, 13.39, 0.00),
      line('2025-04-07', '83036', 'Hemoglobin A1c', 'Yes', 45.00, 9.71, 9.71, 0.00),
    ] },
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Heritage Senior Health Program',
    member: 'Walter G. Henning',
    memberId: '4TR7-KQ2-HW61',
  },
  claims: providers.map((provider) => ({
    header: { practice: provider.practice, claim: provider.claim, ...claimTotals(provider.lines) },
    lines: provider.lines,
  })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const sections = c.claims.map(({ header: claim, lines: items }, i) => {
    const provider = providers[i];
    const rows = items.map((item) => `<tr><td>${esc(item.desc)} (${esc(item.code)})</td><td class="c">${esc(item.approved)}</td><td class="amt">${m(item.billed)}</td>`
      + `<td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td></tr>`);
    return `<div class="prov"><div class="pname">${esc(claim.practice)}</div><div>${esc(provider.address)}</div>
${provider.referred ? `<div>Referred by: ${esc(provider.referred)}</div>` : ''}
<div>Service date: ${date(provider.day, 'mon')} &nbsp;&nbsp; Claim number: ${esc(claim.claim)}</div></div>
<table class="items"><tr><th>Service Provided &amp; Billing Code</th><th class="c">Service<br>Approved?</th><th class="amt">Amount<br>Provider<br>Charged</th>
<th class="amt">Program-<br>Approved<br>Amount</th><th class="amt">Amount the<br>Program Paid<br>Provider</th><th class="amt">Amount the<br>Provider May<br>Bill You</th></tr>
${rows.join('\n')}
<tr class="tot"><td>Total for this provider</td><td></td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td>
<td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td></tr></table>`;
  });
  const owe = c.claims.reduce((total, claim) => total + claim.header.totalOwe, 0);
  const body = `<div class="mast"><div><div class="prog">${esc(h.plan)}</div><div class="sub">Summary Notice</div></div>
<div class="r">Notice date: ${date('2025-06-12', 'month')}<br>Your name: ${esc(h.member)}<br>Program number: ${esc(h.memberId)}</div></div>
<div class="box"><b>THIS IS NOT A BILL.</b> This notice shows what the program paid for services you got from ${date('2025-03-01', 'month')} to
${date('2025-05-31', 'month')}. The providers on this notice may bill you ${m(owe)} in all.</div>
<p>Your deductible: you have met the full $257.00 of your 2025 deductible.</p>
<h3>Your Claims for Medical Services</h3>
${sections.join('\n')}
<p class="note">Notes: The program did not approve the electrocardiogram because it was billed with another service done the same day.
The provider may not bill you for it.</p>`;
  return page({
    title: 'Summary Notice', font, size: '9pt', body, css: `
  .mast { display: flex; justify-content: space-between; } .prog { font-size: 15pt; font-weight: bold; } .sub { font-size: 12pt; } .r { text-align: right; }
  .box { border: 2px solid #000; padding: 6pt; margin: 10pt 0; }
  h3 { border-bottom: 2px solid #000; }
  .prov { margin-top: 12pt; } .pname { font-weight: bold; font-size: 10pt; }
  .items { width: 100%; margin-top: 4pt; } .items th { background: #e8e8e8; padding: 3pt; vertical-align: bottom; font-size: 8pt; }
  .items td { padding: 3pt; border-bottom: 1px solid #ccc; } .c { text-align: center; }
  .tot td { font-weight: bold; } .note { font-size: 8pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'senior-program-notice-by-provider',
  font: 'URW Bookman',
  features: 'government-program summary notice grouped by provider (two claims); the code in parentheses after the service; "Service Approved?" Yes/No column; "Amount the Provider May Bill You"; a referring doctor named; provider totals; a notice date that is no processed date; amounts in sentences; "Apr 2, 2025" dates',
  content,
  layout,
};
