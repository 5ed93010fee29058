// Member-friendly EOB: a greeting, an "about you" card, and per visit a table under long plain-words headings
// set over two lines, a totals row, and a shaded box that explains the member's share in words.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${w}</span>` : w)).join('');
const d = (v) => date(v, 'short');
// claim facts printed once at the top of some EOBs still belong to every claim
const TOP = new Set(['plan', 'member', 'memberId', 'group', 'processedDate', 'appealBy', 'appealAddress', 'practice']);
const withShared = (h, claims) => claims.map((cl) => ({ ...cl,
  header: { ...Object.fromEntries(Object.entries(h).filter(([k]) => !TOP.has(k))), ...(cl.header || {}) } }));
const m = (v) => money(v, { dollar: true, comma: true });

const COLS = [
  ['date', 'When you<br>got care', 'date'],
  ['desc', 'What care<br>you got', 'text'],
  ['code', 'Service<br>code', 'text'],
  ['modifiers', 'Code<br>modifier', 'text'],
  ['tooth', 'Tooth<br>number', 'text'],
  ['billed', 'What your<br>provider charged', 'money'],
  ['discount', 'Your network<br>savings', 'money'],
  ['allowed', 'What your plan<br>allows', 'money'],
  ['paid', 'What your<br>plan paid', 'money'],
  ['notCovered', 'What your plan<br>does not cover', 'money'],
  ['deductible', 'Toward your<br>deductible', 'money'],
  ['copay', 'Your<br>copay', 'money'],
  ['coinsurance', 'Your<br>coinsurance', 'money'],
  ['owe', 'What you<br>may owe', 'money'],
  ['reasonCodes', 'See<br>notes', 'text'],
];
const TOTALS = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };
const SHARE_WORDS = { deductible: 'money toward your deductible', copay: 'your copay', coinsurance: 'your coinsurance',
  notCovered: 'care your plan does not cover' };

function cell(kind, v) {
  if (!has(v)) return '';
  if (kind === 'money') return m(v);
  if (kind === 'date') return d(v);
  return t(v);
}

function shareBox(c, items) {
  const parts = Object.keys(SHARE_WORDS).filter((k) => items.some((l) => typeof l[k] === 'number' && l[k] > 0)).map((k) => SHARE_WORDS[k]);
  const list = parts.length > 1 ? `${parts.slice(0, -1).join(', ')} and ${parts[parts.length - 1]}` : parts[0];
  const said = [];
  if (has(c.totalOwe)) said.push(`<p><b>Your share for this visit is ${m(c.totalOwe)}.</b>${list ? ` It is made up of ${list}.` : ''}
Your provider may send you a bill for it. Please wait for that bill before you pay.</p>`);
  else if (list) said.push(`<p>Your share for this visit is made up of ${list}. Your provider may send you a bill for it.</p>`);
  if (has(c.payee) || has(c.checkNo)) {
    said.push(`<p>We sent our payment${has(c.payee) ? ` to ${t(c.payee)}` : ''}${has(c.checkNo) ? ` (payment number ${t(c.checkNo)})` : ''}.</p>`);
  }
  if (has(c.network)) said.push(`<p>This provider is <b>${t(c.network)}</b> for your plan.</p>`);
  return said.length ? `<div class="share"><div class="sh">Your share, explained</div>${said.join('')}</div>` : '';
}

function claimBlock(claim, i, n) {
  const c = claim.header || {};
  const items = claim.lines || [];
  const cols = COLS.filter(([key]) => items.some((l) => has(l[key])));
  const head = `<tr>${cols.map(([, label, kind]) => `<th class="${kind === 'money' ? 'amt' : kind === 'date' ? 'nowrap' : ''}">${label}</th>`).join('')}</tr>`;
  const rows = items.map((l) => `<tr>${cols.map(([key, , kind]) => `<td class="${kind === 'money' ? 'amt' : kind === 'date' ? 'nowrap' : key === 'desc' ? 'desc' : ''}">${cell(kind, l[key])}</td>`).join('')}</tr>`);
  const firstAmt = cols.findIndex(([, , kind]) => kind === 'money');
  let totals = '';
  const anyTotal = Object.values(TOTALS).some((k) => has(c[k]));
  if (anyTotal && firstAmt >= 1) {
    totals = `<tr class="tot"><td colspan="${firstAmt}">Totals for this visit</td>${cols.slice(firstAmt).map(([key]) => `<td class="amt">${TOTALS[key] && has(c[TOTALS[key]]) ? m(c[TOTALS[key]]) : ''}</td>`).join('')}</tr>`;
  }
  const missing = Object.entries(TOTALS).filter(([key, k]) => has(c[k]) && (firstAmt < 1 || !cols.some(([ck]) => ck === key)));
  const extra = missing.length ? `<div class="more">${missing.map(([key, k]) => `<span>${{ billed: 'Your provider charged in all', allowed: 'Your plan allows in all', paid: 'Your plan paid in all', owe: 'You may owe in all' }[key]}: <b>${m(c[k])}</b></span>`).join(' &nbsp; ')}</div>` : '';
  const facts = [
    ['Who got care', c.patient], ['Who gave care', c.doctor], ['Where you got care', c.practice],
    ['Claim number', c.claim], ['We finished this claim on', c.processedDate, d], ['Provider NPI', c.npi], ['Provider tax ID', c.tin],
    ['Ask for a review by', c.appealBy, d], ['Where to send a review request', c.appealAddress],
  ].filter(([, v]) => has(v)).map(([l, v, f]) => `<div class="f"><span class="fl">${esc(l)}:</span> ${f ? f(v) : t(v)}</div>`).join('');
  const title = has(c.practice) ? `Your visit to ${t(c.practice)}` : has(c.patient) ? `Care for ${t(c.patient)}` : 'Your claim';
  return `<section class="claim"><h2>${title}<span class="k">${n > 1 ? `Claim ${i + 1} of ${n}` : ''}</span></h2>
<div class="facts">${facts}</div>
<table class="svc"><thead>${head}</thead><tbody>${rows.join('\n')}${totals}</tbody></table>${extra}
${shareBox(c, items)}
${has(c.remarks) ? `<div class="notes"><b>What the notes mean:</b> ${t(c.remarks)}</div>` : ''}
</section>`;
}

function layout(content, font) {
  const h = content.header || {};
  const claims = withShared(h, content.claims || []);
  const card = [
    ['Member', h.member], ['Member ID', h.memberId], ['Group number', h.group], ['Your provider', h.practice],
    ['We processed these claims on', h.processedDate, d],
  ].filter(([, v]) => has(v)).map(([l, v, f]) => `<div class="cr"><div class="cl">${esc(l)}</div><div class="cv">${f ? f(v) : t(v)}</div></div>`).join('');
  const appeal = has(h.appealBy) || has(h.appealAddress)
    ? `<div class="appeal"><h3>Don't agree with what we decided?</h3><p>You have the right to ask us to look again (an appeal).
${has(h.appealBy) ? `Your request must reach us by <b>${d(h.appealBy)}</b>.` : ''}${has(h.appealAddress) ? ` Mail it to:</p><div class="addr">${(Array.isArray(h.appealAddress) ? h.appealAddress : [h.appealAddress]).map((x) => `<div>${t(x)}</div>`).join('')}</div>` : '</p>'}</div>`
    : '';
  const body = `<div class="lh"><div class="plan">${has(h.plan) ? t(h.plan) : 'Your health plan'}</div><div class="tag">Your Explanation of Benefits &middot; This is not a bill</div></div>
<div class="intro"><div class="hello"><p class="hi">Hello${has(h.member) ? ` ${t(h.member)}` : ''},</p>
<p>Here's a simple summary of care you or your family got recently, what it cost, what your plan paid and what you may still owe.
You don't need to do anything with this letter.</p></div><div class="card"><div class="ct">About you</div>${card}</div></div>
${claims.map((cl, i) => claimBlock(cl, i, claims.length)).join('\n')}
${appeal}
<div class="help">Questions? We're here to help. Call 1-866-555-0128, Monday to Friday, 8 a.m. to 8 p.m.</div>`;
  return page({
    title: 'Your Explanation of Benefits', font, size: '8.5pt', body, margin: '0.55in', css: `
  body { font-kerning: none; }
  .lh { border-bottom: 3px solid #7a3e9d; padding-bottom: 4pt; display: flex; justify-content: space-between; align-items: baseline; }
  .plan { font-size: 15pt; color: #7a3e9d; font-weight: bold; } .tag { font-size: 8pt; }
  .intro { display: flex; gap: 14pt; margin: 8pt 0; } .hello { flex: 1; } .hi { font-size: 11pt; font-weight: bold; margin: 0 0 4pt; }
  .card { border: 1px solid #7a3e9d; border-radius: 6pt; padding: 5pt 8pt; min-width: 170pt; }
  .ct { font-weight: bold; color: #7a3e9d; margin-bottom: 3pt; } .cr { margin-bottom: 3pt; } .cl { font-size: 7pt; color: #555; } .cv { font-weight: bold; }
  .claim { margin-top: 12pt; }
  h2 { font-size: 11.5pt; color: #7a3e9d; margin: 0 0 3pt; display: flex; justify-content: space-between; } h2 .k { font-size: 8pt; color: #555; font-weight: normal; }
  .facts { display: flex; flex-wrap: wrap; gap: 2pt 16pt; margin-bottom: 5pt; } .fl { color: #555; }
  .svc { width: 100%; } .svc thead { display: table-header-group; }
  .svc th { background: #efe6f5; font-size: 7.5pt; padding: 3pt; vertical-align: bottom; line-height: 1.15; } .svc th.amt { text-align: right; }
  .svc td { padding: 3pt; border-bottom: 0.5px solid #d8c8e3; } .svc tr { break-inside: avoid; } .desc { min-width: 100pt; }
  .tot td { font-weight: bold; border-top: 1.5px solid #7a3e9d; border-bottom: none; }
  .more { margin-top: 3pt; }
  .share { background: #f6f1f9; border-left: 4px solid #7a3e9d; padding: 4pt 8pt; margin-top: 6pt; break-inside: avoid; }
  .sh { font-weight: bold; font-size: 9.5pt; } .share p { margin: 2pt 0; }
  .notes { margin-top: 5pt; }
  .appeal { margin-top: 12pt; border-top: 1px solid #ccc; } h3 { font-size: 10pt; margin: 6pt 0 2pt; } .addr { margin-left: 16pt; }
  .help { margin-top: 12pt; font-size: 8pt; color: #444; }`,
  });
}

export default { kind: 'eob', font: 'URW Gothic', layout };
