// A flexible spending account administrator's reimbursement statement: the
// plan year's election and what is left, the claims received with what was
// asked, approved and paid, a denied receipt, and the direct deposit. Amounts
// and dates everywhere; not a provider's bill, not a plan's EOB.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const claims = [
  ['F25-0418833', '04/18/2025', '03/27/2025', 'Lakeview Orthodontics', 'Orthodontia installment', '275.00', '275.00', '', 'Paid'],
  ['F25-0418834', '04/18/2025', '04/02/2025', 'Brightline Eyecare', 'Eyeglasses', '342.50', '342.50', '', 'Paid'],
  ['F25-0502117', '05/02/2025', '04/21/2025', 'Corner Drug #112', 'Sunscreen SPF 50', '18.99', '0.00', 'R4', 'Denied'],
  ['F25-0502118', '05/02/2025', '04/24/2025', 'Prairie Pediatrics', 'Office visit copay', '40.00', '40.00', '', 'Paid'],
  ['F25-0509240', '05/09/2025', '05/01/2025', 'Summit Physical Therapy', 'Coinsurance, 4 visits', '186.40', '', 'P1', 'Pending'],
];

function layout(c, font) {
  const rows = claims.map(([no, received, service, provider, what, asked, approved, code, status]) => `<tr><td>${esc(no)}</td><td>${received}</td><td>${service}</td><td>${esc(provider)}</td><td>${esc(what)}</td><td class="amt">${asked}</td><td class="amt">${approved}</td><td>${code}</td><td>${status}</td></tr>`).join('\n');
  const body = `<div class="top"><div class="logo">BenefitBridge <span>Administrators</span></div><div class="r">Reimbursement Statement<br>Statement date: May 12, 2025</div></div>
<table class="who"><tr><td>Participant<br><b>Ramona Ekwueme-Fitz</b></td><td>Participant ID<br><b>BBA-55160294</b></td><td>Employer<br><b>Tallgrass Cooperative Foods</b></td><td>Plan year<br><b>01/01/2025 – 12/31/2025</b></td></tr></table>
<div class="cols"><table class="acct"><tr><th colspan="2">Health Care FSA</th></tr>
<tr><td>Annual election</td><td class="amt">$2,900.00</td></tr><tr><td>Reimbursed to date</td><td class="amt">$1,187.50</td></tr>
<tr><td>Pending</td><td class="amt">$186.40</td></tr><tr class="t"><td>Available to spend</td><td class="amt">$1,526.10</td></tr></table>
<table class="acct"><tr><th colspan="2">This statement</th></tr><tr><td>Claimed</td><td class="amt">$862.89</td></tr><tr><td>Approved</td><td class="amt">$657.50</td></tr>
<tr><td>Denied</td><td class="amt">$18.99</td></tr><tr class="t"><td>Deposited 05/13/2025</td><td class="amt">$657.50</td></tr></table></div>
<h4>Claims received</h4>
<table class="cl"><thead><tr><th>Claim #</th><th>Received</th><th>Date of<br>service</th><th>Provider / merchant</th><th>Expense</th><th class="amt">Amount<br>claimed</th><th class="amt">Amount<br>approved</th><th>Code</th><th>Status</th></tr></thead><tbody>
${rows}
<tr class="t"><td colspan="5">Totals</td><td class="amt">862.89</td><td class="amt">657.50</td><td></td><td></td></tr></tbody></table>
<table class="codes"><tr><td>R4</td><td>Sunscreen is eligible only when it is SPF 15 or higher and broad spectrum. Send a receipt that shows both, or an itemized receipt.</td></tr>
<tr><td>P1</td><td>Your claim is being reviewed. We will let you know within 30 days of 05/09/2025 if we need more information.</td></tr></table>
<div class="dep"><b>Direct deposit:</b> $657.50 to checking account ending 4471 on 05/13/2025. Allow 1–2 business days for the funds to appear.</div>
<p class="fine">Claims for expenses incurred during the 2025 plan year must be received by 03/31/2026. Up to $640.00 of unused funds will carry over to the 2026 plan year;
any amount above that is forfeited. Keep your receipts; the IRS may ask you to show that each expense was eligible. This statement is not a bill.</p>`;
  return page({
    title: 'FSA reimbursement statement', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 3px solid #2d6a4f; padding-bottom: 4pt; } .logo { font-size: 16pt; font-weight: bold; color: #2d6a4f; } .logo span { font-weight: normal; }
  .r { text-align: right; } .who { width: 100%; margin: 8pt 0; } .who td { padding: 3pt 6pt; background: #eef5f1; border: 2px solid #fff; }
  .cols { display: flex; gap: 14pt; } .acct { border: 1px solid #2d6a4f; min-width: 2.6in; } .acct th { background: #2d6a4f; color: #fff; padding: 2pt 6pt; } .acct td { padding: 1pt 6pt; }
  .t td { font-weight: bold; border-top: 1px solid #000; } h4 { margin: 10pt 0 2pt; }
  .cl { width: 100%; } .cl th { border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .cl td { padding: 2pt 3pt; border-bottom: 1px solid #ddd; } .cl td:first-child { white-space: nowrap; }
  .codes { margin-top: 6pt; font-size: 8pt; } .codes td { padding: 1pt 6pt 1pt 0; } .dep { margin-top: 8pt; padding: 4pt; border-left: 4px solid #2d6a4f; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'fsa-reimbursement-claims-direct-deposit-m6',
  font: 'URW Bookman',
  features: 'flexible spending reimbursement statement',
  content,
  layout,
};
