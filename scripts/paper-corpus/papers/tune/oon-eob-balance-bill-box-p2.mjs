// An out-of-network claim: the plan's allowance far under the charge, the
// amount over the allowance in a column of its own and again in a bordered
// balance-billing notice; the benefit check sent to the member; claim facts
// as a two-row grid of headings over values.
import { date, money, esc } from '../../format.mjs';
import { eobClaim, sums } from '../../amounts.mjs';
import { page, table, amountCells, amountColumns } from '../../html.mjs';

const DAY = '2026-01-07';
const KEPT = ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];
const claim = eobClaim({
  claim: 'X6010-22874-03',
  patient: 'Tobias Lindqvist',
  practice: 'Summit Crest Surgical Associates',
  doctor: 'Marcus Ellery, MD',
  npi: '1932071845',
  tin: '84-3310927',
  network: 'Out of network',
  payee: 'Tobias Lindqvist',
  checkNo: '00418833',
  remarks: 'N40 Your plan pays out-of-network care based on its maximum allowed amount. The provider may bill you for charges above this amount. D10 Applied to your out-of-network deductible. C30 Your 40% out-of-network coinsurance.',
}, [
  { date: DAY, code: '29881', modifiers: 'RT', desc: 'Knee arthroscopy, meniscectomy', billed: 4850.00, allowed: 1612.40, notCovered: 3237.60, deductible: 1000.00, coinsurance: 244.96, reasonCodes: 'N40, D10, C30' },
  { date: DAY, code: '29877', modifiers: '59, RT', desc: 'Knee arthroscopy, debridement', billed: 1320.00, allowed: 405.10, notCovered: 914.90, coinsurance: 162.04, reasonCodes: 'N40, C30' },
], KEPT);

const content = {
  kind: 'eob',
  header: {
    plan: 'Granite State Health Partners PPO',
    member: 'Tobias Lindqvist',
    memberId: 'GSH92047718',
    group: '552810',
    processedDate: '2026-02-03',
  },
  claims: [claim],
};

function layout(c, font) {
  const { header: h, claims: [{ header: k, lines: items }] } = c;
  const m = (v) => money(v, { comma: true });
  const tot = sums(items, KEPT);
  const columns = [
    { head: 'Date', value: (i) => date(i.date, 'mdy') },
    { head: 'Proc', value: (i) => i.code },
    { head: 'Mod', cls: 'nowrap', value: (i) => i.modifiers.split(', ').join(' ') },
    { head: 'Service', value: (i) => i.desc },
    ...amountColumns([['Charges', 'billed'], ['OON Max<br>Allowed', 'allowed'], ['Above<br>Max Allowed', 'notCovered'], ['Deductible', 'deductible'],
      ['Coinsurance', 'coinsurance'], ['Plan<br>Payment', 'paid'], ['Total<br>Member Cost', 'owe']], m),
    { head: 'Codes', cls: 'nowrap', value: (i) => i.reasonCodes.split(', ').join(' ') },
  ];
  const total = { html: `<tr class="tot"><td colspan="4">CLAIM TOTAL</td>${amountCells(tot, KEPT, m)}<td></td></tr>` };
  const grid = (pairs) => `<tr>${pairs.map(([l]) => `<th>${esc(l)}</th>`).join('')}</tr><tr>${pairs.map(([, v]) => `<td>${esc(v)}</td>`).join('')}</tr>`;
  const body = `<div class="band"><b>${esc(h.plan)}</b><span>EXPLANATION OF BENEFITS — OUT-OF-NETWORK CLAIM</span></div>
<div class="row"><div class="addr">TOBIAS LINDQVIST<br>41 BRACKETT RD<br>PORTSMOUTH NH 03801</div>
<table class="mem">${grid([['Member', h.member], ['Member ID', h.memberId], ['Group', h.group], ['Processed', date(h.processedDate, 'mdy')]])}</table></div>
<table class="facts">${grid([['Claim Number', k.claim], ['Patient', k.patient], ['Provider', k.practice], ['Rendering Physician', k.doctor], ['Network', k.network]])}
${grid([['Provider NPI', k.npi], ['Tax ID', k.tin], ['Payee', k.payee], ['Check Number', k.checkNo], ['Check Amount', money(tot.paid, { dollar: true })]])}</table>
${table(columns, [...items, total], { cls: 'items' })}
<div class="bb"><div class="bbh">IMPORTANT: BALANCE BILLING NOTICE</div>
${esc(k.practice)} is not in the ${esc(h.plan)} network. We paid our benefit of ${money(tot.paid, { dollar: true })} to you by check, not to the provider. Out-of-network providers may bill you for the difference between their charges and our maximum allowed amount. For this claim that difference is ${money(tot.notCovered, { dollar: true })}, in addition to your deductible and coinsurance. Your total cost for this claim could be ${money(tot.owe, { dollar: true })}. Amounts above the maximum allowed do not count toward your deductible or out-of-pocket limit.
<div class="small">If you did not choose this provider, for example if this care was an emergency or you were treated by an out-of-network doctor at an in-network facility, federal law may protect you from balance billing. Call us at 1-877-555-0162.</div></div>
<div class="codes"><b>Explanation codes</b>
<div><b>N40</b> Your plan pays out-of-network care based on its maximum allowed amount. The provider may bill you for charges above this amount.</div>
<div><b>D10</b> Applied to your out-of-network deductible.</div>
<div><b>C30</b> Your 40% out-of-network coinsurance.</div></div>`;
  return page({
    title: 'EOB', font, size: '8pt', body, css: `
  .band { background: #1f3b57; color: #fff; padding: 5pt 8pt; display: flex; justify-content: space-between; font-size: 10pt; } .band span { font-size: 8pt; align-self: center; }
  .row { display: flex; justify-content: space-between; margin: 12pt 0; } .addr { margin-left: 20pt; }
  .mem th, .facts th { font-size: 6.5pt; color: #555; text-transform: uppercase; padding: 2pt 8pt 0 0; } .mem td, .facts td { padding: 0 8pt 4pt 0; font-weight: bold; }
  .facts { border-top: 1pt solid #1f3b57; border-bottom: 1pt solid #1f3b57; width: 100%; margin-bottom: 8pt; }
  .items { width: 100%; } .items th { border-bottom: 1pt solid #000; vertical-align: bottom; padding: 2pt; font-size: 7pt; } .items td { padding: 3pt 2pt; }
  .tot td { border-top: 1pt solid #000; font-weight: bold; }
  .bb { border: 2pt solid #b34700; padding: 6pt 8pt; margin: 12pt 0; } .bbh { font-weight: bold; color: #b34700; margin-bottom: 3pt; } .small { font-size: 7pt; margin-top: 4pt; }
  .codes div { margin: 2pt 0 0 10pt; }`,
  });
}

export default {
  name: 'oon-eob-balance-bill-box-p2',
  font: 'Liberation Sans',
  features: 'out-of-network claim: headings over values in two grid rows (claim, payee, check); Above Max Allowed column; bordered balance-billing notice with amounts in sentences; benefit check to the member; two modifiers by a space',
  content,
  layout,
};
