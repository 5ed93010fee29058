// Regional plan EOB: member block and ID box, then per claim a ruled two-row strip of claim facts
// (labels over values) above a claim-detail table with a Claim Totals row; remark text under each claim.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const d = (v) => date(v, 'mdyy');
// hyphenated words kept whole so a line never breaks inside them
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${w}</span>` : w)).join('');
// claim facts printed once at the top of some EOBs still belong to every claim
const TOP = new Set(['plan', 'member', 'memberId', 'group', 'processedDate', 'appealBy', 'appealAddress', 'practice']);
const withShared = (h, claims) => claims.map((cl) => ({ ...cl,
  header: { ...Object.fromEntries(Object.entries(h).filter(([k]) => !TOP.has(k))), ...(cl.header || {}) } }));
const m = (v) => money(v, { comma: true });

const COLS = [
  ['date', 'Svc Date', 'date'],
  ['code', 'Proc', 'text'],
  ['modifiers', 'Mod', 'text'],
  ['desc', 'Description', 'text'],
  ['tooth', 'Tooth', 'text'],
  ['billed', 'Charges', 'money'],
  ['discount', 'Network Savings', 'money'],
  ['allowed', 'Plan Allowance', 'money'],
  ['notCovered', 'Non- Covered', 'money'],
  ['deductible', 'Deductible', 'money'],
  ['copay', 'Copay', 'money'],
  ['coinsurance', 'Co- insurance', 'money'],
  ['paid', 'Plan Payment', 'money'],
  ['owe', 'Member Resp.', 'money'],
  ['reasonCodes', 'Rmk', 'text'],
];
const TOTALS = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };

function cell(kind, v) {
  if (!has(v)) return '';
  if (kind === 'money') return m(v);
  if (kind === 'date') return d(v);
  return t(v);
}

function strip(pairs) {
  const shown = pairs.filter(([, v]) => has(v));
  if (!shown.length) return '';
  return `<table class="strip"><tr>${shown.map(([l]) => `<td class="sl">${esc(l)}</td>`).join('')}</tr>
<tr>${shown.map(([, v, f]) => `<td class="sv">${f ? f(v) : t(v)}</td>`).join('')}</tr></table>`;
}

function claimBlock(h, claim, i, n) {
  const c = claim.header || {};
  const items = claim.lines || [];
  const cols = COLS.filter(([key]) => items.some((l) => has(l[key])));
  const head = `<tr>${cols.map(([, label, kind]) => `<th class="${kind === 'money' ? 'amt' : ''}">${esc(label)}</th>`).join('')}</tr>`;
  const rows = items.map((l) => `<tr>${cols.map(([key, , kind]) => `<td class="${kind === 'money' ? 'amt' : kind === 'date' ? 'nowrap' : key === 'desc' ? 'desc' : ''}">${cell(kind, l[key])}</td>`).join('')}</tr>`);
  let totals = '';
  if (Object.values(TOTALS).some((k) => has(c[k]))) {
    const firstAmt = cols.findIndex(([, , kind]) => kind === 'money');
    const span = Math.max(1, firstAmt);
    const tcells = [`<td colspan="${span}" class="nowrap"><b>Claim Totals</b></td>`, ...cols.slice(span).map(([key]) => {
      if (TOTALS[key] && has(c[TOTALS[key]])) return `<td class="amt"><b>${m(c[TOTALS[key]])}</b></td>`;
      return '<td></td>';
    })];
    // totals the table has no column for go after it, labelled
    const extra = Object.entries(TOTALS).filter(([key, k]) => has(c[k]) && (firstAmt < 1 || !cols.some(([ck]) => ck === key)))
      .map(([key, k]) => `${{ billed: 'Total Charges', allowed: 'Total Plan Allowance', paid: 'Total Plan Payment', owe: 'Total Member Resp.' }[key]} ${m(c[k])}`);
    totals = `${firstAmt < 1 ? '' : `<tr class="tot">${tcells.join('')}</tr>`}${extra.length ? `<tr><td colspan="${cols.length}" class="amt"><b>${extra.join(' &nbsp; ')}</b></td></tr>` : ''}`;
  }
  const facts1 = [
    ['Claim Number', c.claim],
    ['Patient', c.patient],
    ['Provider', c.practice],
    ['Rendering Provider', c.doctor],
    ['Network', c.network],
    ['Received/Processed', c.processedDate, d],
  ];
  const facts2 = [
    ['Provider NPI', c.npi],
    ['Tax ID', c.tin],
    ['Paid To', c.payee],
    ['Check/EFT No.', c.checkNo],
    ['Appeal By', c.appealBy, d],
    ['Appeal Address', c.appealAddress],
  ];
  return `<div class="claim">
<div class="ch">Claim ${i + 1} of ${n}</div>
${strip(facts1)}${strip(facts2)}
<table class="detail"><thead>${head}</thead><tbody>
${rows.join('\n')}
${totals}
</tbody></table>
${has(c.remarks) ? `<div class="rmk"><b>Remark Code Explanations:</b> ${t(c.remarks)}</div>` : ''}
</div>`;
}

function layout(content, font) {
  const h = content.header || {};
  const claims = withShared(h, content.claims || []);
  const idRows = [
    ['Member Name', h.member], ['Member ID', h.memberId], ['Group No.', h.group],
    ['Date Processed', h.processedDate, d], ['Provider', h.practice],
  ].filter(([, v]) => has(v)).map(([l, v, f]) => `<tr><td class="il">${esc(l)}</td><td>${f ? f(v) : t(v)}</td></tr>`).join('');
  const appeal = has(h.appealBy) || has(h.appealAddress)
    ? `<div class="appeal"><b>Your Right to Appeal.</b> ${has(h.appealBy) ? `Send a written appeal so that we receive it by ${d(h.appealBy)}.` : 'You may ask us to review this decision.'}
${has(h.appealAddress) ? `<div class="addr">${(Array.isArray(h.appealAddress) ? h.appealAddress : [h.appealAddress]).map((x) => `<div>${t(x)}</div>`).join('')}</div>` : ''}</div>`
    : '';
  const body = `<div class="top">
<div><div class="logo">${esc(txt(h.plan || 'Health Plan'))}</div><div class="sub">Member Services 1-888-555-0172 &middot; TTY 711</div>
<div class="mail">${has(h.member) ? esc(txt(h.member)) : ''}<br>2291 Orchard Hill Rd<br>Maplewood, MN 55109</div></div>
<div class="right"><div class="title">EXPLANATION OF BENEFITS</div><div class="nb">THIS IS NOT A BILL</div>
<table class="ids">${idRows}</table></div>
</div>
<div class="intro">This statement shows how your claims were processed. Keep it for your records.</div>
${claims.map((cl, i) => claimBlock(h, cl, i, claims.length)).join('\n')}
${appeal}
<div class="fine">Questions? Call the number above. Language assistance is available at no cost.</div>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8pt', body, css: `
  body { font-kerning: none; }
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #2d5a27; padding-bottom: 6pt; }
  .logo { font-size: 15pt; font-weight: bold; color: #2d5a27; } .sub { font-size: 7pt; color: #555; }
  .mail { margin-top: 12pt; font-size: 9pt; line-height: 1.3; }
  .right { text-align: right; } .title { font-size: 12pt; font-weight: bold; } .nb { font-size: 8pt; margin-bottom: 4pt; }
  .ids { margin-left: auto; border: 1px solid #2d5a27; } .ids td { padding: 1pt 5pt; text-align: left; } .il { color: #2d5a27; font-weight: bold; }
  .intro { margin: 8pt 0; }
  .claim { margin-top: 10pt; break-inside: auto; }
  .ch { font-weight: bold; font-size: 9pt; color: #2d5a27; margin-bottom: 2pt; }
  .strip { width: 100%; border-top: 1px solid #000; border-bottom: 1px solid #000; margin-bottom: 0; }
  .strip + .strip { border-top: none; }
  .sl { font-size: 6.5pt; text-transform: uppercase; color: #444; padding: 2pt 4pt 0; }
  .sv { font-weight: bold; padding: 0 4pt 3pt; }
  .detail { width: 100%; margin-top: 4pt; } .detail th { font-size: 7pt; border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; }
  .detail th.amt { text-align: right; } .detail td { padding: 2pt 3pt; border-bottom: 0.5px dotted #999; }
  .detail thead { display: table-header-group; } .detail tr { break-inside: avoid; }
  .tot td { border-top: 1px solid #000; border-bottom: none; }
  .desc { min-width: 105pt; }
  .rmk { margin-top: 4pt; font-size: 7.5pt; }
  .appeal { margin-top: 12pt; border: 1px solid #999; padding: 5pt; } .addr { margin-top: 3pt; }
  .fine { margin-top: 10pt; font-size: 7pt; color: #555; }`,
  });
}

export default { kind: 'eob', font: 'Liberation Sans', layout };
