// A Blue-style EOB: a summary for the mailing, then for each claim a "Your
// claim at a glance" box that takes the bill down to what you owe as a
// sum (billed, less your network discount, less what the plan paid), and
// under it the detail grid with Network Discount and What You Owe columns;
// accumulators with amounts in a small box; "Sep 3, 2025" and MM/DD/YYYY.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];

const visitLines = printedAmounts([
  eobLine({ date: '2025-08-12', code: '99204', desc: 'New patient office visit', billed: 310.00, allowed: 176.42, copay: 50.00 }),
  eobLine({ date: '2025-08-12', code: '93000', desc: 'Electrocardiogram, complete', billed: 96.00, allowed: 21.87, coinsurance: 4.37 }),
  eobLine({ date: '2025-08-12', code: '93306', modifiers: '26', desc: 'Echocardiogram, interpretation', billed: 285.00, allowed: 64.10, coinsurance: 12.82 }),
], AMOUNTS);

const imagingLines = printedAmounts([
  eobLine({ date: '2025-08-21', code: '78452', desc: 'Myocardial perfusion imaging', billed: 2140.00, allowed: 861.35, deductible: 600.00, coinsurance: 52.27 }),
  eobLine({ date: '2025-08-21', code: 'A9502', desc: 'Technetium Tc-99m tetrofosmin', billed: 410.00, allowed: 92.80, coinsurance: 18.56 }),
  eobLine({ date: '2025-08-21', code: '93017', desc: 'Cardiovascular stress test, tracing', billed: 180.00, allowed: 0, notCovered: 180.00, reasonCodes: 'X42' }),
], AMOUNTS);

const content = {
  kind: 'eob',
  header: {
    plan: 'BlueRidge Summit Health Plan',
    member: 'Deborah J. Okonkwo-Hale',
    memberId: 'XRB902117465',
    group: '0077315',
    processedDate: '2025-09-03',
  },
  claims: [
    {
      header: {
        claim: '2025237A18804',
        patient: 'Deborah J. Okonkwo-Hale',
        practice: 'Piedmont Heart Associates',
        doctor: 'Rafael M. Castellanos, MD',
        network: 'In network',
        payee: 'Piedmont Heart Associates',
        ...claimTotals(visitLines),
      },
      lines: visitLines,
    },
    {
      header: {
        claim: '2025240B02267',
        patient: 'Deborah J. Okonkwo-Hale',
        practice: 'Valley Regional Imaging Center',
        network: 'In network',
        payee: 'Valley Regional Imaging Center',
        remarks: 'X42 Stress test tracing is not covered when it is billed apart from the imaging study under your plan. You are responsible for this amount.',
        ...claimTotals(imagingLines),
      },
      lines: imagingLines,
    },
  ],
};

function layout(c, font) {
  const { header: h, claims } = c;
  const m = (value) => money(value, { dollar: true, comma: true });
  const n = (value) => money(value, { comma: true });
  const glance = ({ header: claim, lines: items }) => {
    const discount = sums(items, ['discount']).discount;
    return `<div class="glance"><div class="gt">Your claim at a glance</div>
<table><tr><td>Amount billed</td><td class="amt">${m(claim.totalBilled)}</td></tr>
<tr><td>Your network discount</td><td class="amt">&minus; ${m(discount)}</td></tr>
<tr><td>Paid by your plan</td><td class="amt">&minus; ${m(claim.totalPaid)}</td></tr>
<tr class="owe"><td>What you owe</td><td class="amt">${m(claim.totalOwe)}</td></tr></table>
<div class="gnote">${claim.totalOwe > 0 ? `You may get a bill from ${esc(claim.practice)} for ${m(claim.totalOwe)}.` : 'You do not owe anything for this claim.'}</div></div>`;
  };
  const claimBlock = (claim, i) => {
    const { header: ch, lines: items } = claim;
    const rows = items.map((item) => `<tr><td>${date(item.date)}</td><td>${esc(item.desc)}<div class="code">${esc(item.code)}${item.modifiers ? ` &middot; Modifier ${esc(item.modifiers)}` : ''}</div></td>${amountCells(item, AMOUNTS, n)}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
    const t = sums(items, AMOUNTS);
    const facts = [['Patient', ch.patient], ['Provider', ch.practice], ...(ch.doctor ? [['Seen by', ch.doctor]] : []), ['Claim number', ch.claim], ['Network', ch.network], ['Paid to', ch.payee]];
    return `<div class="claim"><h2>Claim ${i + 1} of ${claims.length}</h2>
<div class="row">${glance(claim)}<table class="facts">${facts.map(([label, value]) => `<tr><th>${esc(label)}</th><td>${esc(value)}</td></tr>`).join('')}</table></div>
<table class="grid"><thead><tr><th>Date of service</th><th>Service</th><th class="amt">Amount<br>billed</th><th class="amt">Network<br>discount</th><th class="amt">Allowed<br>amount</th><th class="amt">Not<br>covered</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">Plan<br>paid</th><th class="amt">What you<br>owe</th><th>See<br>note</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="2">Totals</td>${amountCells(t, AMOUNTS, n)}<td></td></tr></tbody></table>
${ch.remarks ? `<div class="note"><b>Notes:</b> ${esc(ch.remarks)}</div>` : ''}</div>`;
  };
  const all = claims.flatMap((claim) => claim.lines);
  const grand = sums(all, ['billed', 'discount', 'paid', 'owe']);
  const body = `<div class="mast"><div class="logo">BlueRidge <span>Summit</span></div><div class="doc">Explanation of Benefits<div>THIS IS NOT A BILL</div></div></div>
<table class="ids"><tr><th>Member</th><th>Member ID</th><th>Group number</th><th>Date processed</th></tr>
<tr><td>${esc(h.member)}</td><td>${esc(h.memberId)}</td><td>${esc(h.group)}</td><td>${date(h.processedDate, 'mon')}</td></tr></table>
<p class="intro">Here is how your ${esc(h.plan)} benefits were used for ${claims.length} claims we processed. For these claims, providers billed ${m(grand.billed)}, you saved ${m(grand.discount)} by using network providers, and your plan paid ${m(grand.paid)}. Your total share is ${m(grand.owe)}.</p>
${claims.map(claimBlock).join('\n')}
<div class="acc"><b>Where you stand for 2025 (in-network)</b><br>Deductible: ${m(600)} of ${m(1000)} met &nbsp;&middot;&nbsp; Out-of-pocket maximum: ${m(1412.19)} of ${m(5500)} met</div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', body, css: `
  .mast { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 4px solid #1f4e99; padding-bottom: 3pt; }
  .logo { font-size: 18pt; font-weight: bold; color: #1f4e99; } .logo span { font-weight: normal; }
  .doc { font-size: 13pt; text-align: right; } .doc div { font-size: 8pt; font-weight: bold; }
  .ids { width: 100%; margin: 6pt 0; } .ids th { font-size: 7pt; color: #555; } .ids td { font-size: 9pt; }
  .intro { margin: 6pt 0; }
  h2 { font-size: 10pt; background: #1f4e99; color: #fff; padding: 2pt 5pt; margin: 10pt 0 5pt; }
  .row { display: flex; gap: 24pt; align-items: flex-start; }
  .glance { border: 1.5px solid #1f4e99; padding: 4pt 8pt; width: 200pt; } .gt { font-weight: bold; font-size: 9pt; color: #1f4e99; margin-bottom: 2pt; }
  .glance table { width: 100%; } .glance td { padding: 1pt 0; } .owe td { border-top: 1px solid #000; font-weight: bold; font-size: 9pt; }
  .gnote { font-size: 7pt; margin-top: 2pt; }
  .facts th { text-align: left; padding: 1pt 8pt 1pt 0; color: #444; } .facts td { padding: 1pt 0; }
  .grid { width: 100%; margin-top: 6pt; } .grid th { font-size: 7pt; border-bottom: 1px solid #1f4e99; vertical-align: bottom; padding: 2pt; }
  .grid td { padding: 2pt; border-bottom: 0.5px solid #ccc; } .code { font-size: 7pt; color: #444; }
  .tot td { font-weight: bold; border-top: 1px solid #000; border-bottom: none; }
  .note { margin-top: 4pt; font-size: 7.5pt; }
  .acc { margin-top: 12pt; border: 0.5px solid #999; padding: 4pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'eob-glance-equation-detail-grid-m3',
  font: 'P052',
  features: 'summary sentence for the mailing; per claim a "Your claim at a glance" box (billed less network discount less plan paid = what you owe) beside a label table; detail grid with Network discount and What you owe; code under the service; a service not covered with a note; accumulators box',
  content,
  layout,
};
