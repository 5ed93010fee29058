// An insurer's member website "Claim details" page printed from a browser:
// three summary cards (billed, plan paid, what you owe), the claim's facts
// as a two-column label/value grid, a service-line table of few rules with
// the code under each service, a "What you owe" breakdown of the patient's
// shares, and claim notes; the browser's date, title, URL and page count.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';

const AMOUNTS = ['billed', 'discount', 'allowed', 'paid', 'deductible', 'copay', 'coinsurance', 'owe'];
const DAY = '2025-06-17';
const serviceLines = printedAmounts([
  eobLine({ date: DAY, code: '99203', desc: 'New patient office visit', billed: 295.00, allowed: 141.80, copay: 40.00 }),
  eobLine({ date: DAY, code: '20610', desc: 'Joint injection, major joint', billed: 260.00, allowed: 118.44, deductible: 118.44, reasonCodes: 'D12' }),
  eobLine({ date: DAY, code: 'J1030', desc: 'Methylprednisolone acetate 40 mg', billed: 42.00, allowed: 9.60, deductible: 9.60, reasonCodes: 'D12' }),
  eobLine({ date: DAY, code: '73562', desc: 'X-ray knee, 3 views', billed: 188.00, allowed: 64.25, coinsurance: 12.85, reasonCodes: 'C20' }),
], AMOUNTS);

const NOTES = [
  ['D12', 'This amount was applied to your deductible.'],
  ['C20', 'Your plan pays 80% after the deductible; you pay the other 20%.'],
];

const content = {
  kind: 'eob',
  header: {
    plan: 'Cascadia BlueStar',
    member: 'Grace Liu',
    memberId: 'CBX918240377',
    group: '0044817',
  },
  claims: [{
    header: {
      claim: '2025171K04412',
      patient: 'Owen Liu',
      practice: 'Summit Orthopedic Associates',
      doctor: 'Teresa Albright, MD',
      network: 'In network',
      processedDate: '2025-07-01',
      payee: 'Summit Orthopedic Associates',
      checkNo: 'EFT 000713395',
      remarks: NOTES.map(([code, text]) => `${code} ${text}`).join(' '),
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: cl, lines: items }] } = c;
  const m = (value) => money(value, { dollar: true });
  const t = sums(items, AMOUNTS);
  const grid = (pairs) => pairs.map(([label, value]) => `<div class="gl">${esc(label)}</div><div class="gv">${value}</div>`).join('');
  const rows = items.map((item) => `<tr><td>${date(item.date, 'short')}</td><td><b>${esc(item.desc)}</b><div class="code">${esc(item.code)}</div></td>
${AMOUNTS.map((key) => `<td class="amt${key === 'owe' ? ' owe' : ''}">${m(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n');
  const body = `<div class="bh"><span>7/3/25, 8:12 PM</span><span>Claim details - Cascadia BlueStar</span></div>
<div class="site"><span class="logo">Cascadia BlueStar</span><span class="menu">Dashboard &nbsp; Claims &nbsp; Benefits &nbsp; Find care &nbsp; ID card &nbsp; Messages</span><span class="who">${esc(h.member)} &#9662;</span></div>
<div class="crumbs">&lsaquo; Back to all claims</div>
<h1>Claim details</h1>
<div class="status"><span class="pill">Processed</span> Processed on ${date(cl.processedDate, 'mon')} &nbsp;&middot;&nbsp; ${esc(cl.practice)} &nbsp;&middot;&nbsp; ${date(DAY, 'mon')}</div>
<div class="cards">
<div class="card"><div class="cl">Provider billed</div><div class="cv">${m(cl.totalBilled)}</div></div>
<div class="card"><div class="cl">Your plan paid</div><div class="cv">${m(cl.totalPaid)}</div></div>
<div class="card owe"><div class="cl">What you owe</div><div class="cv">${m(cl.totalOwe)}</div><div class="cs">Your provider may bill you for this amount.</div></div>
</div>
<h2>Claim information</h2>
<div class="grid">${grid([
    ['Patient', esc(cl.patient)], ['Claim number', esc(cl.claim)],
    ['Member ID', esc(h.memberId)], ['Group number', esc(h.group)],
    ['Provider', esc(cl.practice)], ['Rendering provider', esc(cl.doctor)],
    ['Network status', 'In-network'], ['Date(s) of service', date(DAY, 'mdy')],
    ['Claim received', date('2025-06-23', 'mdy')], ['Claim processed', date(cl.processedDate, 'mdy')],
    ['Payment sent to', esc(cl.payee)], ['Payment number', esc(cl.checkNo)],
  ])}</div>
<h2>Services on this claim</h2>
<table class="svc"><thead><tr><th>Date</th><th>Service</th><th class="amt">Billed</th><th class="amt">Network<br>savings</th><th class="amt">Allowed<br>amount</th><th class="amt">Plan<br>paid</th>
<th class="amt">Deductible</th><th class="amt">Copay</th><th class="amt">Coinsurance</th><th class="amt">What you<br>owe</th><th>Notes</th></tr></thead>
<tbody>${rows}
<tr class="tot"><td></td><td>Total</td>${AMOUNTS.map((key) => `<td class="amt">${m(t[key])}</td>`).join('')}<td></td></tr></tbody></table>
<div class="two"><div class="box"><h2>What you owe</h2>
<table class="owe">
<tr><td>Deductible</td><td class="amt">${m(t.deductible)}</td></tr>
<tr><td>Copay</td><td class="amt">${m(t.copay)}</td></tr>
<tr><td>Coinsurance</td><td class="amt">${m(t.coinsurance)}</td></tr>
<tr class="tot"><td>Total you owe</td><td class="amt">${m(cl.totalOwe)}</td></tr></table>
<p class="cs">You saved ${m(t.discount)} by using an in-network provider. Wait for a bill from ${esc(cl.practice)} before you pay.</p></div>
<div class="box"><h2>Claim notes</h2>${NOTES.map(([code, text]) => `<p><b>${esc(code)}</b> ${esc(text)}</p>`).join('')}
<div class="btns"><span class="btn">View EOB (PDF)</span><span class="btn ghost">Ask about this claim</span></div></div></div>
<div class="bf"><span>https://member.cascadiabluestar.com/claims/detail?id=2025171K04412</span><span>1/1</span></div>`;
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Claim details - Cascadia BlueStar</title>
<style>
  @page { size: Letter; margin: 0; }
  * { box-sizing: border-box; }
  body { margin: 0; font-family: "${font}"; font-size: 8pt; color: #212121; position: relative; height: 11in; padding: 0.55in 0.5in; }
  table { border-collapse: collapse; } td, th { text-align: left; vertical-align: top; font-weight: normal; } .amt { text-align: right; white-space: nowrap; }
  .bh, .bf { position: absolute; left: 0.3in; right: 0.3in; display: flex; justify-content: space-between; font-size: 6.5pt; color: #444; }
  .bh { top: 0.2in; } .bf { bottom: 0.22in; }
  .site { display: flex; justify-content: space-between; align-items: center; background: #0d3b66; color: #fff; padding: 7pt 10pt; }
  .logo { font-weight: bold; font-size: 12pt; } .menu { font-size: 8pt; } .who { font-size: 7.5pt; }
  .crumbs { color: #1565c0; margin: 8pt 0 0; } h1 { font-size: 17pt; margin: 4pt 0; } h2 { font-size: 10.5pt; margin: 12pt 0 5pt; }
  .status { color: #555; } .pill { background: #e8f5e9; color: #2e7d32; border-radius: 8pt; padding: 1pt 6pt; font-weight: bold; }
  .cards { display: flex; gap: 10pt; margin: 10pt 0; } .card { flex: 1; border: 1px solid #d0d7de; border-radius: 5pt; padding: 8pt; }
  .card.owe { border: 2px solid #0d3b66; } .cl { color: #555; } .cv { font-size: 17pt; font-weight: bold; margin-top: 2pt; } .cs { color: #555; font-size: 7.5pt; }
  .grid { display: grid; grid-template-columns: 1.1fr 1.5fr 1.1fr 1.5fr; gap: 4pt 8pt; }
  .gl { color: #666; } .gv { font-weight: bold; }
  .svc { width: 100%; } .svc th { font-size: 7.5pt; color: #555; border-bottom: 1px solid #999; padding: 3pt; vertical-align: bottom; }
  .svc td { padding: 4pt 3pt; border-bottom: 1px solid #eee; } .svc td.owe { font-weight: bold; } .code { color: #666; font-size: 7.5pt; }
  .tot td { font-weight: bold; border-top: 1px solid #999; border-bottom: none; }
  .two { display: flex; gap: 14pt; } .box { flex: 1; border: 1px solid #d0d7de; border-radius: 5pt; padding: 0 10pt 8pt; }
  .owe { width: 100%; } .owe td { padding: 2pt 0; }
  .btns { margin-top: 8pt; } .btn { display: inline-block; border-radius: 3pt; padding: 3pt 8pt; background: #0d3b66; color: #fff; margin-right: 6pt; }
  .btn.ghost { background: #fff; color: #0d3b66; border: 1px solid #0d3b66; }
</style></head>
<body>
${body}
</body></html>
`;
}

export default {
  name: 'insurer-claim-details-web-cards-m7',
  font: 'DejaVu Sans',
  features: 'insurer member website claim details printed by a browser: navy site bar, "Back to all claims", processed pill; three cards (provider billed, your plan paid, what you owe); claim facts in a four-column label/value grid; service table with the code under the service and two-line headings (Network savings, Allowed amount, What you owe), a Notes column and a totals row; a "What you owe" box of deductible, copay and coinsurance; claim notes; payment sent to and EFT number in the grid; M/D/YY and Mon D, YYYY',
  content,
  layout,
};
