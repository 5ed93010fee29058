// A government health program's quarterly summary notice on Legal paper,
// grouped by provider: each provider's group opens with a ruled heading (the
// provider's name and address, the claim number, the date received and a
// referring doctor), then lines whose service cell starts with the billing
// code and a dash, amounts under "Amount Charged", "Program Approved",
// "Program Paid" and "Maximum You May Be Billed", note letters, a total for
// the provider and that provider's notes written out under it. The notice
// date and the quarter are no processed date.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const line = (day, code, desc, billed, allowed, paid, owe, reasonCodes) => ({ date: day, code, desc, billed, allowed, paid, owe, reasonCodes });
const providers = [
  {
    header: {
      claim: '25-091-44820-117',
      practice: 'Prairie Wind Cardiology Associates',
      remarks: 'a. This approved amount has been applied toward your deductible. c. The provider agreed to accept the approved amount as payment in full.',
    },
    address: '3100 West Kellogg Drive, Wichita, KS 67213',
    received: '2025-03-28',
    referring: 'Dr. Ottoline Brisbane',
    lines: [
      line('2025-03-11', '99214', 'Office/outpatient visit, established', 186.00, 128.62, 0.00, 128.62, 'a, c'),
      line('2025-03-11', '93000', 'Electrocardiogram, complete', 64.00, 16.36, 0.00, 16.36, 'a, c'),
      line('2025-03-11', '93306', 'Echocardiogram, complete with doppler', 612.00, 212.40, 169.92, 42.48, 'c'),
    ],
  },
  {
    header: {
      claim: '25-104-10296-052',
      practice: 'Flint Hills Physical Therapy',
      remarks: 'c. The provider agreed to accept the approved amount as payment in full. k. Therapy services this year have passed the threshold that requires the provider to confirm they are medically necessary.',
    },
    address: '820 Poyntz Avenue, Manhattan, KS 66502',
    received: '2025-04-14',
    referring: 'Dr. Ottoline Brisbane',
    lines: [
      line('2025-04-02', '97162', 'Physical therapy evaluation, moderate', 210.00, 104.18, 83.34, 20.84, 'c, k'),
      line('2025-04-02', '97110', 'Therapeutic exercises, each 15 minutes', 88.00, 29.80, 23.84, 5.96, 'c, k'),
    ],
  },
];

const content = {
  kind: 'eob',
  header: { plan: 'Sunflower State Senior Health Program', member: 'Augustin Lemaire-Dufort', memberId: '7QK4-TR2-MW81' },
  claims: providers.map((item) => ({ header: { ...item.header, ...claimTotals(item.lines) }, lines: item.lines })),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const group = (item, i) => {
    const claim = c.claims[i].header;
    return `<div class="prov"><div class="ph"><b>${esc(claim.practice)}</b>, ${esc(item.address)}</div>
<div class="pm">Claim Number: ${esc(claim.claim)} &nbsp; Received: ${date(item.received, 'mon')} &nbsp; Referred by: ${esc(item.referring)}</div>
<table class="items"><tr><th>Service Date</th><th>Service Provided &amp; Billing Code</th><th class="amt">Amount Charged</th><th class="amt">Program Approved</th>
<th class="amt">Program Paid</th><th class="amt">Maximum You May Be Billed</th><th>Notes</th></tr>
${item.lines.map((row) => `<tr><td>${date(row.date, 'mon')}</td><td>${esc(row.code)} - ${esc(row.desc)}</td><td class="amt">${m(row.billed)}</td>`
    + `<td class="amt">${m(row.allowed)}</td><td class="amt">${m(row.paid)}</td><td class="amt">${m(row.owe)}</td><td>${esc(row.reasonCodes)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="2">Total for ${esc(claim.practice)}</td><td class="amt">${m(claim.totalBilled)}</td><td class="amt">${m(claim.totalAllowed)}</td>
<td class="amt">${m(claim.totalPaid)}</td><td class="amt">${m(claim.totalOwe)}</td><td></td></tr></table>
<div class="notes"><b>Notes for this provider:</b> ${esc(claim.remarks)}</div></div>`;
  };
  const all = c.claims.flatMap((item) => item.lines);
  const body = `<div class="mast"><div><div class="prog">${esc(h.plan)}</div><div>Quarterly Summary Notice · January - June 2025</div></div>
<div class="nb">THIS IS NOT A BILL</div></div>
<div class="two"><div><div>${esc(h.member)}</div><div>1408 Sycamore Lane</div><div>Emporia, KS 66801</div></div>
<table class="idbox"><tr><td>Member Number</td><td>${esc(h.memberId)}</td></tr><tr><td>Notice Date</td><td>${date('2025-07-01', 'mon')}</td></tr>
<tr><td>Total Charged</td><td>${m(sum(all, 'billed'))}</td></tr><tr><td>Program Paid</td><td>${m(sum(all, 'paid'))}</td></tr>
<tr><td>You May Be Billed</td><td>${m(sum(all, 'owe'))}</td></tr></table></div>
<p>Your deductible: you have now met $257.00 of your $257.00 deductible for 2025.</p>
<h2>Your Claims, Grouped by Provider</h2>
${providers.map(group).join('\n')}
<p class="fine">If you disagree with a decision on this notice, you may ask for a redetermination within 120 days of the date you get it.
Circle the items you disagree with, explain why, and send this notice to the address on the back.</p>`;
  return page({
    title: 'Summary Notice', font, size: '9pt', paper: 'Legal', margin: '0.75in 0.7in', body, css: `
  .mast { display: flex; justify-content: space-between; border-bottom: 4px solid #1b3a5c; padding-bottom: 4pt; } .prog { font-size: 15pt; font-weight: bold; }
  .nb { font-size: 12pt; font-weight: bold; border: 2px solid #000; padding: 4pt 8pt; height: fit-content; }
  .two { display: flex; justify-content: space-between; margin: 12pt 0; } .idbox { border: 1px solid #000; } .idbox td { padding: 2pt 8pt; } .idbox td:first-child { font-weight: bold; }
  h2 { font-size: 11pt; background: #1b3a5c; color: #fff; padding: 3pt 5pt; }
  .prov { margin-bottom: 14pt; } .ph { border-top: 2px solid #1b3a5c; padding-top: 3pt; font-size: 10pt; } .pm { margin: 2pt 0 4pt; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 2pt; }
  .items td:first-child { white-space: nowrap; } .tot td { font-weight: bold; border-top: 1px solid #000; } .notes { margin-top: 4pt; font-size: 8.5pt; } .fine { font-size: 8pt; }`,
  });
}

export default {
  name: 'program-notice-code-first-notes-per-provider-w',
  font: 'DejaVu Serif',
  features: 'government-program quarterly summary notice on Legal paper grouped by provider: a ruled heading with the provider\'s name and address, claim number, received date and referring doctor; service cells starting with the billing code and a dash; Amount Charged, Program Approved, Program Paid, Maximum You May Be Billed, Notes letters; a total per provider and its notes written out under it; an ID box with the notice date and totals across providers; "Mon D, YYYY" dates',
  content,
  layout,
};
