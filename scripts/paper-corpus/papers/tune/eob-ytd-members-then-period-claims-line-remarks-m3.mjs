// A monthly family EOB that opens with the year to date by family member
// (counts and sums only, no claims) and then details the claims processed
// this period: each claim under a two-line band of facts, its lines with
// a remark row printed under the line it explains, a partly denied claim,
// the payment to the provider in a sentence under the totals, accumulators
// with amounts in a ruled box; M/D/YY.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page, amountCells } from '../../html.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'copay', 'coinsurance', 'paid', 'owe'];

const REMARKS = {
  'CO-97': 'This service is part of another service paid on this claim and is not paid separately. The provider may not bill you for it.',
  'PR-204': 'This service is not covered under your plan. You are responsible for the amount billed.',
  'M-15': 'Paid as a separately identifiable service on the same day.',
  'PR-1': 'Amount applied to your deductible.',
};

// A line the provider may not bill you for gives nothing to owe: its billed
// amount goes to the discount, as the plan writes it off.
const dermLines = printedAmounts([
  eobLine({ date: '2025-09-04', code: '99214', modifiers: '25', desc: 'Office visit, est. patient', billed: 215.00, allowed: 128.62, copay: 40.00, reasonCodes: 'M-15' }),
  eobLine({ date: '2025-09-04', code: '17110', desc: 'Destruction of benign lesions, up to 14', billed: 180.00, allowed: 96.30, coinsurance: 19.26 }),
  eobLine({ date: '2025-09-04', code: '96372', desc: 'Injection, subcutaneous/IM', billed: 45.00, allowed: 0, reasonCodes: 'CO-97' }),
  eobLine({ date: '2025-09-04', code: '15780', desc: 'Dermabrasion, total face', billed: 650.00, allowed: 0, notCovered: 650.00, reasonCodes: 'PR-204' }),
], AMOUNTS);

const ptLines = printedAmounts([
  eobLine({ date: '2025-09-15', code: '97161', modifiers: 'GP', desc: 'PT evaluation, low complexity', billed: 210.00, allowed: 94.55, deductible: 94.55, reasonCodes: 'PR-1' }),
  eobLine({ date: '2025-09-15', code: '97110', modifiers: 'GP', desc: 'Therapeutic exercise, 15 min', billed: 88.00, allowed: 31.20, coinsurance: 6.24 }),
], AMOUNTS);

const remarksOf = (items) => items.filter((item) => item.reasonCodes).map((item) => `${item.reasonCodes} ${REMARKS[item.reasonCodes]}`).join(' ');

const content = {
  kind: 'eob',
  header: {
    plan: 'Prairie Commonwealth Health',
    member: 'Marisol E. Brandvold',
    memberId: 'PCH-7720-41986',
    group: 'GRP 556021',
    processedDate: '2025-09-26',
  },
  claims: [
    {
      header: {
        claim: '25-248-1-09377',
        patient: 'Marisol E. Brandvold',
        practice: 'Sunridge Dermatology PC',
        doctor: 'Anjali Varghese, MD',
        npi: '1487729305',
        network: 'In network',
        payee: 'Sunridge Dermatology PC',
        checkNo: 'EFT 4410928',
        remarks: remarksOf(dermLines),
        ...claimTotals(dermLines),
      },
      lines: dermLines,
    },
    {
      header: {
        claim: '25-259-1-11042',
        patient: 'Elias Brandvold',
        practice: 'Kinetic Bridge Physical Therapy',
        doctor: 'Dana L. Whitcomb, PT',
        npi: '1902264718',
        network: 'In network',
        payee: 'Kinetic Bridge Physical Therapy',
        checkNo: 'EFT 4411377',
        remarks: remarksOf(ptLines),
        ...claimTotals(ptLines),
      },
      lines: ptLines,
    },
  ],
  yearToDate: [
    ['Marisol E. Brandvold', 9, 4218.00, 1804.33, 1196.19],
    ['Elias Brandvold', 4, 1306.00, 318.70, 512.45],
    ['Ruby Brandvold', 2, 395.00, 211.08, 40.00],
  ],
  period: ['2025-09-01', '2025-09-30'],
};

function layout(c, font) {
  const { header: h } = c;
  const n = (value) => money(value, { comma: true });
  const dl = (value) => money(value, { dollar: true, comma: true });
  const d = (iso) => date(iso, 'short');
  const ytd = c.yearToDate.map(([who, count, billed, paid, owe]) => `<tr><td>${esc(who)}</td><td class="amt">${count}</td><td class="amt">${dl(billed)}</td><td class="amt">${dl(paid)}</td><td class="amt">${dl(owe)}</td></tr>`).join('');
  const ytdTotal = c.yearToDate.reduce((t, [, count, billed, paid, owe]) => [t[0] + count, t[1] + billed, t[2] + paid, t[3] + owe], [0, 0, 0, 0]);
  const claimBlock = ({ header: ch, lines: items }) => {
    const rows = items.map((item) => {
      const row = `<tr><td>${d(item.date)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td>${amountCells(item, AMOUNTS, n)}</tr>`;
      return item.reasonCodes ? `${row}\n<tr class="rmk"><td></td><td colspan="${3 + AMOUNTS.length}">Remark ${esc(item.reasonCodes)}: ${esc(REMARKS[item.reasonCodes])}</td></tr>` : row;
    }).join('\n');
    return `<div class="band"><div><span>Patient</span> ${esc(ch.patient)}</div><div><span>Claim #</span> ${esc(ch.claim)}</div><div><span>Network</span> ${esc(ch.network)}</div></div>
<div class="band2"><div><span>Provider</span> ${esc(ch.practice)}</div><div><span>Rendering</span> ${esc(ch.doctor)}</div><div><span>NPI</span> ${esc(ch.npi)}</div></div>
<table class="grid"><thead><tr><th>Date</th><th>Proc</th><th>Mod</th><th>Description</th><th class="amt">Billed</th><th class="amt">Savings</th><th class="amt">Allowed</th><th class="amt">Not<br>Payable</th><th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coins.</th><th class="amt">Plan<br>Paid</th><th class="amt">Member<br>Owes</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td colspan="4">Claim total</td>${amountCells(sums(items, AMOUNTS), AMOUNTS, n)}</tr></tbody></table>
<p class="pay">We sent ${dl(ch.totalPaid)} to ${esc(ch.payee)} (${esc(ch.checkNo)}). ${ch.totalOwe > 0 ? `Your share of this claim is ${dl(ch.totalOwe)}.` : ''}</p>`;
  };
  const body = `<div class="mast"><div class="logo">Prairie Commonwealth Health</div><div class="right"><b>Explanation of Benefits</b><br>Claims processed ${date(c.period[0], 'mon')} &ndash; ${date(c.period[1], 'mon')}<br>Date processed: ${d(h.processedDate)}</div></div>
<table class="ids"><tr><td>Subscriber: <b>${esc(h.member)}</b></td><td>ID: <b>${esc(h.memberId)}</b></td><td>Group: <b>${esc(h.group)}</b></td></tr></table>
<h3>Your year to date (January 1 &ndash; ${date(c.period[1], 'month')})</h3>
<table class="ytd"><thead><tr><th>Family member</th><th class="amt">Claims</th><th class="amt">Billed</th><th class="amt">Plan paid</th><th class="amt">Your responsibility</th></tr></thead>
<tbody>${ytd}<tr class="tot"><td>Family</td><td class="amt">${ytdTotal[0]}</td><td class="amt">${dl(ytdTotal[1])}</td><td class="amt">${dl(ytdTotal[2])}</td><td class="amt">${dl(ytdTotal[3])}</td></tr></tbody></table>
<h3>Claims processed this period</h3>
${c.claims.map(claimBlock).join('\n')}
<div class="acc"><b>Deductible and out-of-pocket (in-network, plan year 2025)</b><br>
Individual deductible for Marisol: ${dl(1250)}, met ${dl(1250)}. Individual deductible for Elias: ${dl(1250)}, met ${dl(482.10)}, so ${dl(767.90)} remains. Family deductible: ${dl(2500)}, met ${dl(1942.10)}.
Family out-of-pocket maximum: ${dl(7000)}, met ${dl(1748.64)}.</div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '7.5pt', body, css: `
  .mast { display: flex; justify-content: space-between; align-items: flex-start; }
  .logo { font-size: 16pt; font-weight: bold; color: #5a3e1b; } .right { text-align: right; }
  .ids { width: 100%; margin: 6pt 0; border-top: 1px solid #5a3e1b; border-bottom: 1px solid #5a3e1b; } .ids td { padding: 3pt 0; }
  h3 { font-size: 9.5pt; margin: 10pt 0 3pt; color: #5a3e1b; }
  .ytd { width: 65%; } .ytd th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .ytd td { padding: 1.5pt 4pt; }
  .tot td { border-top: 1px solid #000; font-weight: bold; }
  .band, .band2 { display: flex; gap: 20pt; background: #efe7da; padding: 2pt 4pt; } .band { margin-top: 8pt; border-top: 1.5px solid #5a3e1b; }
  .band span, .band2 span { font-size: 6.5pt; text-transform: uppercase; color: #6b5b45; margin-right: 3pt; }
  .grid { width: 100%; margin-top: 2pt; } .grid th { border-bottom: 0.5px solid #000; vertical-align: bottom; padding: 2pt; } .grid td { padding: 1.5pt 2pt; }
  .rmk td { font-style: italic; font-size: 7pt; padding-bottom: 3pt; color: #333; }
  .pay { margin: 3pt 0 0; }
  .acc { margin-top: 12pt; border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 4pt 0; font-size: 7pt; }`,
  });
}

export default {
  name: 'eob-ytd-members-then-period-claims-line-remarks-m3',
  font: 'DejaVu Sans',
  features: 'year to date by family member (counts and sums, no claims) first; then this period\'s claims, each under two shaded bands of small-capital labels; Mod column; a remark row under each line it explains; a partly denied claim (a bundled line with nothing owed, a not-covered line owed); payment and EFT in a sentence; accumulators with amounts in a ruled box; M/D/YY',
  content,
  layout,
};
