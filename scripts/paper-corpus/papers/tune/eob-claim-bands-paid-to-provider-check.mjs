// An EOB of two claims printed one under the other, each opened by a dark
// band ("Claim 1 of 2") and a strip of its facts (patient, provider,
// rendering doctor, claim, check number and payee), then its own lines:
// "Svc Code" before the date, "Amount Charged", "Approved Amt", "Ded.",
// "Co-Pay", "Co-Ins", "Paid to Provider", "Your Responsibility" and a
// "Remark" column; a "Claim Total" row; remark explanations per claim;
// "Jan 5, 2025" dates; amounts with "$".
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const KEPT = ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
const first = printedAmounts([
  eobLine({ date: '2025-05-06', code: '99214', desc: 'Office/outpatient visit, established', billed: 224.00, allowed: 131.06, copay: 35.00 }),
  eobLine({ date: '2025-05-06', code: '80053', desc: 'Comprehensive metabolic panel', billed: 88.00, allowed: 14.39, deductible: 14.39, reasonCodes: 'PR1' }),
  eobLine({ date: '2025-05-06', code: '83036', desc: 'Hemoglobin A1c', billed: 54.00, allowed: 13.32, deductible: 13.32, reasonCodes: 'PR1' }),
], KEPT);
const second = printedAmounts([
  eobLine({ date: '2025-05-20', code: '97161', desc: 'Physical therapy evaluation, low complexity', billed: 180.00, allowed: 98.40, coinsurance: 19.68, reasonCodes: 'CO45' }),
  eobLine({ date: '2025-05-22', code: '97110', desc: 'Therapeutic exercise, each 15 minutes', billed: 75.00, allowed: 31.62, coinsurance: 6.32, reasonCodes: 'CO45' }),
], KEPT);

const content = {
  kind: 'eob',
  header: { plan: 'Prairie Crest Health Cooperative', member: 'Eamon J. Castellanos', memberId: 'PCX 5521 0893 01', group: '20714-OPN', processedDate: '2025-06-03' },
  claims: [
    { header: { claim: '2515600087214', patient: 'Eamon J. Castellanos', practice: 'Sandhill Internal Medicine', doctor: 'Renata Obi, MD', checkNo: '00418822', payee: 'Sandhill Internal Medicine',
      remarks: 'PR1: Deductible amount. You owe this amount to the provider.', ...claimTotals(first) }, lines: first },
    { header: { claim: '2515600093307', patient: 'Eamon J. Castellanos', practice: 'Westbrook Motion Therapy', doctor: 'Colin Baptiste, PT', checkNo: '00418907', payee: 'Westbrook Motion Therapy',
      remarks: 'CO45: Charge exceeds the fee arranged with the provider. The provider may not bill you for this.', ...claimTotals(second) }, lines: second },
  ],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const keys = ['billed', 'allowed', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];
  const claims = c.claims.map(({ header: cl, lines: items }, i) => `<div class="band">Claim ${i + 1} of ${c.claims.length}</div>
<table class="strip"><tr><td><span>Patient</span>${esc(cl.patient)}</td><td><span>Provider</span>${esc(cl.practice)}</td><td><span>Rendered by</span>${esc(cl.doctor)}</td></tr>
<tr><td><span>Claim Number</span>${esc(cl.claim)}</td><td><span>Payment Issued To</span>${esc(cl.payee)}</td><td><span>Check / EFT No.</span>${esc(cl.checkNo)}</td></tr></table>
<table class="lines"><tr><th>Svc Code</th><th>Date of Svc</th><th>Description</th><th class="amt">Amount<br>Charged</th><th class="amt">Approved<br>Amt</th><th class="amt">Ded.</th>
<th class="amt">Co-Pay</th><th class="amt">Co-Ins</th><th class="amt">Paid to<br>Provider</th><th class="amt">Your<br>Responsibility</th><th>Remark</th></tr>
${items.map((item) => `<tr><td>${esc(item.code)}</td><td class="nowrap">${date(item.date, 'mon')}</td><td>${esc(item.desc)}</td>${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim Total</td><td class="amt">${m(cl.totalBilled)}</td><td class="amt">${m(cl.totalAllowed)}</td><td></td><td></td><td></td>
<td class="amt">${m(cl.totalPaid)}</td><td class="amt">${m(cl.totalOwe)}</td><td></td></tr></table>
<p class="rmk">${esc(cl.remarks)}</p>`).join('\n');
  const body = `<div class="top"><div><div class="plan">${esc(h.plan)}</div><div>PO Box 3310 &middot; Lincoln, NE 68501</div></div>
<div class="r"><div class="t">Explanation of Benefits</div><div>Processed ${date(h.processedDate, 'mon')}</div></div></div>
<table class="mem"><tr><td>Member: <b>${esc(h.member)}</b></td><td>ID: <b>${esc(h.memberId)}</b></td><td>Group: <b>${esc(h.group)}</b></td></tr></table>
${claims}
<p class="fine">This is not a bill. Your Responsibility is what you may owe the provider after your plan's payment. Keep this statement with your records.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', margin: '0.75in 0.6in', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 4pt; } .plan { font-size: 14pt; font-weight: bold; }
  .r { text-align: right; } .t { font-size: 12pt; font-weight: bold; } .mem { width: 100%; margin: 8pt 0; }
  .band { background: #222; color: #fff; font-weight: bold; padding: 3pt 6pt; margin-top: 12pt; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  .strip { width: 100%; margin: 4pt 0; } .strip td { padding: 2pt 6pt 2pt 0; width: 33%; } .strip span { display: block; font-size: 6.5pt; color: #555; text-transform: uppercase; }
  .lines { width: 100%; } .lines th { border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; } .lines td { padding: 2pt 3pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; } .rmk { font-size: 7.2pt; margin: 3pt 0; } .fine { font-size: 7pt; margin-top: 12pt; }`,
  });
}

export default {
  name: 'eob-claim-bands-paid-to-provider-check',
  font: 'P052',
  features: 'EOB of two claims one under the other, each under a dark "Claim 1 of 2" band with a facts strip of small headings over values (patient, provider, rendered by, claim number, payment issued to, check/EFT number); Svc Code before the date; Amount Charged / Approved Amt / Ded. / Co-Pay / Co-Ins / Paid to Provider / Your Responsibility / Remark; Claim Total row; remark explanations under each claim; "May 6, 2025" dates with $',
  content,
  layout,
};
