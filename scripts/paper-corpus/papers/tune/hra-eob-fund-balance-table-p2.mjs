// An employer plan's EOB paired with a health reimbursement account: the
// claim's lines with Network Discount and Member Responsibility, then a fund
// table (balance before, used for this claim, balance now) for the HRA and
// the deductible, and the HRA's payment to the provider in a sentence.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sums } from '../../amounts.mjs';
import { page, pairRows, table, amountCells, amountColumns } from '../../html.mjs';

const DAY = '2026-02-10';
const KEPT = ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const claim = eobClaim({
  claim: '2026041-880173',
  patient: 'Harriet M. Oyelaran',
  practice: 'Juniper Ridge Orthopaedics',
  doctor: 'Priya Venkataraman, MD',
  npi: '1487203396',
  network: 'In network',
  remarks: 'D1 This amount was applied to your annual deductible. C2 This is your coinsurance share of the allowed amount.',
}, [
  { date: DAY, code: '99204', desc: 'New patient office visit', billed: 342.00, allowed: 198.61, deductible: 198.61, reasonCodes: 'D1' },
  { date: DAY, code: '73562', desc: 'X-ray, knee, 3 views', billed: 156.00, allowed: 61.40, deductible: 51.39, coinsurance: 2.00, reasonCodes: 'D1, C2' },
  { date: DAY, code: '20610', desc: 'Joint injection, major joint', billed: 288.00, allowed: 112.35, coinsurance: 22.47, reasonCodes: 'C2' },
], KEPT);

const HRA = { before: 600.00, used: 274.47 };
const DEDUCT = { before: 250.00, used: 250.00 };

const content = {
  kind: 'eob',
  header: {
    plan: 'Alderwood Mutual Health Plan',
    member: 'Harriet M. Oyelaran',
    memberId: 'AWM 447 01 9362',
    group: '0082155-HRA',
    processedDate: '2026-02-24',
  },
  claims: [claim],
};

function layout(c, font) {
  const { header: h, claims: [{ header: k, lines: items }] } = c;
  const m = (v) => money(v, { dollar: true });
  const columns = [
    { head: 'Date of<br>Service', value: (i) => date(i.date, 'mdyy') },
    { head: 'Service', html: true, value: (i) => `${esc(i.desc)}<div class="code">Code ${esc(i.code)}</div>` },
    ...amountColumns([['Amount<br>Billed', 'billed'], ['Network<br>Discount', 'discount'], ['Allowed<br>Amount', 'allowed'],
      ['Deductible', 'deductible'], ['Coinsurance', 'coinsurance'], ['Paid by<br>Plan', 'paid'], ['Member<br>Responsibility', 'owe']], m),
    { head: 'Remarks', value: (i) => i.reasonCodes.split(', ').join(' ') },
  ];
  const tot = sums(items, KEPT);
  const total = { html: `<tr class="tot"><td colspan="2">Totals</td>${amountCells(tot, KEPT, m)}<td></td></tr>` };
  const after = (f) => money(f.before - f.used, { dollar: true });
  const body = `<div class="top"><div><div class="brand">${esc(h.plan)}</div><div class="sub">PO Box 30418 · Spokane, WA 99223 · 1-800-555-0147</div></div>
<div class="title">Explanation of Benefits<br><span>with Health Reimbursement Account activity</span><br><span>THIS IS NOT A BILL</span></div></div>
<div class="addr">HARRIET M OYELARAN<br>2218 W KNOX AVE<br>SPOKANE WA 99205-4417</div>
<table class="facts">${pairRows([['Member', h.member], ['Member ID', h.memberId], ['Group', h.group], ['Date processed', date(h.processedDate, 'mon')],
    ['Claim number', k.claim], ['Patient', k.patient], ['Provider', k.practice], ['Treating physician', k.doctor], ['Provider NPI', k.npi], ['Network status', k.network]])}</table>
<h3>Services on this claim</h3>
${table(columns, [...items, total], { cls: 'items' })}
<h3>Your accounts after this claim</h3>
<table class="fund"><thead><tr><th>Account</th><th class="amt">Balance before<br>this claim</th><th class="amt">Used for<br>this claim</th><th class="amt">Balance<br>now</th></tr></thead>
<tbody><tr><td>Health Reimbursement Account (HRA)</td><td class="amt">${m(HRA.before)}</td><td class="amt">${m(HRA.used)}</td><td class="amt">${after(HRA)}</td></tr>
<tr><td>Individual deductible remaining</td><td class="amt">${m(DEDUCT.before)}</td><td class="amt">${m(DEDUCT.used)}</td><td class="amt">${after(DEDUCT)}</td></tr></tbody></table>
<p class="note">Your HRA paid ${m(HRA.used)} of your ${m(tot.owe)} share directly to ${esc(k.practice)}. If the provider asks you for payment on this claim, you should owe nothing more after that payment is applied.</p>
<h3>Remark codes</h3>
<div class="rm"><div><b>D1</b> This amount was applied to your annual deductible.</div><div><b>C2</b> This is your coinsurance share of the allowed amount.</div></div>
<p class="fine">Questions? Call Member Services at 1-800-555-0147 (TTY 711). You may ask for a review of this decision within 180 days of the date you received this notice.</p>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2pt solid #5b3a7a; padding-bottom: 5pt; }
  .brand { font-size: 14pt; font-weight: bold; color: #5b3a7a; } .sub { font-size: 7.5pt; }
  .title { text-align: right; font-weight: bold; font-size: 11pt; } .title span { font-size: 8pt; font-weight: normal; }
  .addr { margin: 14pt 0 10pt 24pt; }
  .facts { columns: 2; } .facts td { padding: 1pt 10pt 1pt 0; } .facts td.label { color: #555; width: 90pt; }
  h3 { font-size: 9.5pt; margin: 12pt 0 4pt; color: #5b3a7a; }
  .items { width: 100%; } .items th { background: #ece4f3; padding: 3pt; vertical-align: bottom; font-size: 7.5pt; } .items td { padding: 3pt; border-bottom: 0.5pt solid #ccc; }
  .code { font-size: 7pt; color: #555; }
  .tot td { font-weight: bold; border-top: 1pt solid #000; }
  .fund { width: 70%; } .fund th { border-bottom: 1pt solid #5b3a7a; padding: 2pt 6pt; vertical-align: bottom; } .fund td { padding: 2pt 6pt; }
  .note { border-left: 3pt solid #5b3a7a; padding-left: 6pt; } .rm div { margin: 1pt 0; } .fine { font-size: 7pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'hra-eob-fund-balance-table-p2',
  font: 'URW Bookman',
  features: 'EOB with HRA activity: Network Discount and Member Responsibility columns, code under the description, fund table of balance before / used / now for the HRA and the deductible, HRA payment in a sentence',
  content,
  layout,
};
