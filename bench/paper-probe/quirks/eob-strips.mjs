// Regional plan notice: a shaded payment strip at the top of page 1 (payee, check/EFT, processed date), then
// each claim opened by ONE ruled line of its facts set apart by bars on a shaded band, repeated with
// "continued" whenever its service table runs over a page (the table breaks after every three rows).
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const d = (v) => date(v, 'mdyy');
const m = (v) => money(v, { comma: true });
// hyphenated words kept whole so a line never breaks inside them
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${w}</span>` : w)).join('');
const ROWS_PER_PAGE = 3;

function hash(text) {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 16777619) >>> 0;
  return h;
}
const pick = (h, salt, list) => list[(hash(`${salt}:${h}`)) % list.length];

const same = (a, b) => has(a) && has(b) && txt(a).trim().toLowerCase() === txt(b).trim().toLowerCase();

// whom the plan paid: the member/patient ("you") or the provider, by the payee the content names
function payeeSide(h, c) {
  if (!has(c.payee)) return '';
  if (same(c.payee, h.member) || same(c.payee, c.patient)) return 'you';
  return 'provider';
}

function columns(seed, items, side) {
  const w = (salt, list) => pick(seed, salt, list);
  const cols = [
    ['date', w('date', ['Date(s) of Service', 'Service Date', 'Dates of Svc']), 'date'],
    ['rev', 'Rev', 'text'],
    ['code', w('code', ['Procedure', 'Svc Code', 'Proc. Code']), 'text'],
    ['modifiers', 'Mod', 'text'],
    ['desc', w('desc', ['Service Description', 'Description of Service', 'Service']), 'text'],
    ['tooth', 'Tooth', 'text'],
    ['billed', w('billed', ['Amount Charged', 'Provider Charges', 'Billed Amount']), 'money'],
    ['discount', w('disc', ['Network Savings', 'Discount', 'Provider Discount']), 'money'],
    ['notCovered', w('nc', ['Excluded Amount', 'Not Covered', 'Ineligible']), 'money'],
    ['allowed', w('allowed', ['Eligible Amount', 'Plan Allowance', 'Allowed Amount']), 'money'],
    ['deductible', w('ded', ['Deductible', 'Applied to Deductible']), 'money'],
    ['copay', 'Copay', 'money'],
    ['coinsurance', w('coins', ['Coinsurance', 'Co-Ins.']), 'money'],
  ];
  if (side === 'provider' || side === 'you') {
    const vals = side === 'provider' ? ['paid', 'none'] : ['none', 'paid'];
    cols.push([vals[0], 'Paid to provider', 'money'], [vals[1], 'Paid to you', 'money']);
  } else {
    cols.push(['paid', w('paid', ['Plan Payment', 'Benefit Paid', 'Plan Paid']), 'money']);
  }
  cols.push(['owe', w('owe', ['Your Responsibility', 'You Owe', 'Member Owes']), 'money']);
  cols.push(['reasonCodes', w('rc', ['Remarks', 'Codes', 'Rmk']), 'text']);
  return cols.filter(([key]) => key === 'none' || items.some((l) => has(l[key])));
}

function cell(kind, key, v) {
  if (key === 'none') return '&ndash;';
  if (!has(v)) return '';
  if (kind === 'money') return m(v);
  if (kind === 'date') return d(v);
  return t(v);
}

// one line of facts set apart by bars; the type shrinks so that the strip stays on one line
function strip(parts, cls) {
  const shown = parts.filter(([, v]) => has(v));
  if (!shown.length) return '';
  const chars = shown.reduce((n, [l, v, f]) => n + l.length + (f ? 8 : txt(v).length) + 3, 0);
  const size = Math.max(6, Math.min(8.5, 560 / (chars * 0.55)));
  const items = shown.map(([l, v, f]) => `<span class="si"><span class="sl">${esc(l)}</span> <b>${f ? f(v) : t(v)}</b></span>`);
  return `<div class="${cls}" style="font-size:${size.toFixed(2)}pt">${items.join('<span class="bar"> | </span>')}</div>`;
}

function claimBlock(seed, h, claim, i, n) {
  const c = { ...claim.header };
  if (!has(c.practice) && has(h.practice)) c.practice = h.practice;
  const items = claim.lines || [];
  const side = payeeSide(h, c);
  const cols = columns(seed, items, side);
  const facts = (cont) => strip([
    [`Claim #${cont ? ' (continued)' : ''}`, c.claim],
    ['Patient', c.patient],
    ['Provider', c.practice],
    ['Rendering', c.doctor],
    ['NPI', c.npi],
    ['TIN', c.tin],
    ['', c.network],
    ['Processed', c.processedDate, d],
  ], 'cstrip');
  const head = `<tr>${cols.map(([, label, kind]) => `<th class="${kind === 'money' ? 'amt' : ''}">${esc(label)}</th>`).join('')}</tr>`;
  const row = (l) => `<tr>${cols.map(([key, , kind]) => `<td class="${kind === 'money' ? 'amt' : kind === 'date' ? 'nowrap' : key === 'desc' ? 'desc' : ''}">${cell(kind, key, l[key])}</td>`).join('')}</tr>`;
  const chunks = [];
  for (let k = 0; k < items.length; k += ROWS_PER_PAGE) chunks.push(items.slice(k, k + ROWS_PER_PAGE));
  if (!chunks.length) chunks.push([]);

  const TOTALS = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };
  let totals = '';
  if (Object.values(TOTALS).some((k) => has(c[k]))) {
    const firstAmt = cols.findIndex(([, , kind]) => kind === 'money');
    const span = Math.max(1, firstAmt);
    const cells = [`<td colspan="${span}" class="nowrap"><b>${esc(pick(seed, 'tot', ['Claim Totals', 'Totals This Claim', 'Claim Total']))}</b></td>`,
      ...cols.slice(span).map(([key]) => (TOTALS[key] && has(c[TOTALS[key]]) ? `<td class="amt"><b>${m(c[TOTALS[key]])}</b></td>` : '<td></td>'))];
    const words = { billed: 'Total Charged', allowed: 'Total Eligible', paid: 'Total Plan Payment', owe: 'Total Your Responsibility' };
    const extra = Object.entries(TOTALS).filter(([key, k]) => has(c[k]) && (firstAmt < 1 || !cols.some(([ck]) => ck === key)))
      .map(([key, k]) => `${words[key]} ${m(c[k])}`);
    totals = `${firstAmt < 1 ? '' : `<tr class="tot">${cells.join('')}</tr>`}${extra.length ? `<tr><td colspan="${cols.length}" class="amt"><b>${extra.join(' &nbsp; ')}</b></td></tr>` : ''}`;
  }
  const parts = chunks.map((rows, k) => {
    const last = k === chunks.length - 1;
    return `<div class="part${k > 0 ? ' brk' : ''}">
${k > 0 ? `<div class="runhead">${esc(txt(h.plan || ''))} &middot; ${has(h.member) ? t(h.member) : ''} &middot; Claim ${i + 1} of ${n}, page ${k + 1} of ${chunks.length}</div>` : ''}
${facts(k > 0)}
<table class="detail"><thead>${head}</thead><tbody>
${rows.map(row).join('\n')}
${last ? totals : `<tr><td colspan="${cols.length}" class="more">Continued on next page</td></tr>`}
</tbody></table></div>`;
  });
  return `<div class="claim">
${parts.join('\n')}
${has(c.remarks) ? `<div class="rmk"><b>${esc(pick(seed, 'rmk', ['What the remark codes mean:', 'Remark explanations:', 'Notes on this claim:']))}</b> ${t(c.remarks)}</div>` : ''}
</div>`;
}

function paymentStrip(h, claims) {
  const rows = claims.map((cl) => cl.header || {}).filter((c) => has(c.payee) || has(c.checkNo));
  if (!rows.length) return '';
  return `<div class="pay"><div class="payt">PAYMENT INFORMATION</div>${rows.map((c) => strip([
    ['Payee', c.payee],
    ['Check/EFT #', c.checkNo],
    ['Processed', c.processedDate || h.processedDate, d],
    ['For claim', c.claim],
  ], 'pstrip')).join('')}</div>`;
}

function layout(content, font) {
  const h = content.header || {};
  const claims = content.claims || [];
  const seed = hash(JSON.stringify(content));
  const title = pick(seed, 'title', ['Explanation of Benefits', 'Your Explanation of Benefits', 'Claims Processing Notice', 'Member Benefit Statement']);
  const idBits = [
    ['Member', h.member], ['Member ID', h.memberId], ['Group', h.group], ['Date Processed', h.processedDate, d],
  ].filter(([, v]) => has(v)).map(([l, v, f]) => `<tr><td class="il">${esc(l)}</td><td><b>${f ? f(v) : t(v)}</b></td></tr>`).join('');
  const appeal = has(h.appealBy) || has(h.appealAddress)
    ? `<div class="appeal"><b>Appeals.</b> ${has(h.appealBy) ? `Your written appeal must reach us by <b>${d(h.appealBy)}</b>.` : 'You may ask for a review of any decision on this notice.'}
${has(h.appealAddress) ? `<div class="addr">Send it to: ${(Array.isArray(h.appealAddress) ? h.appealAddress : [h.appealAddress]).map((x) => `<div>${t(x)}</div>`).join('')}</div>` : ''}</div>`
    : '';
  const body = `<div class="top">
<div><div class="logo">${esc(txt(h.plan || 'Health Plan'))}</div><div class="sub">Regional Member Services &middot; 1-877-555-0148 &middot; TTY 711 &middot; Mon&ndash;Fri 8&ndash;6</div>
<div class="mail">${has(h.member) ? t(h.member) : ''}<br>418 Larkspur Lane<br>Cedar Falls, IA 50613</div></div>
<div class="right"><div class="title">${esc(title)}</div><div class="nb">THIS IS NOT A BILL</div>
<table class="ids">${idBits}</table></div>
</div>
${paymentStrip(h, claims)}
<div class="intro">Below is each claim we processed. Each claim starts with a summary line; the services follow.</div>
${claims.map((cl, i) => claimBlock(seed, h, cl, i, claims.length)).join('\n')}
${appeal}
<div class="fine">Keep this notice with your health records. Language help is free: call the number above.</div>`;
  return page({
    title, font, size: '8pt', body, css: `
  body { font-kerning: none; }
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #1f4e79; padding-bottom: 6pt; }
  .logo { font-size: 14pt; font-weight: bold; color: #1f4e79; } .sub { font-size: 7pt; color: #555; }
  .mail { margin-top: 10pt; font-size: 9pt; line-height: 1.3; }
  .right { text-align: right; } .title { font-size: 12pt; font-weight: bold; } .nb { font-size: 8pt; margin-bottom: 4pt; }
  .ids { margin-left: auto; } .ids td { padding: 1pt 4pt; text-align: left; } .il { color: #1f4e79; }
  .pay { margin-top: 6pt; border: 1px solid #1f4e79; }
  .payt { background: #1f4e79; color: #fff; font-weight: bold; font-size: 7pt; padding: 1pt 4pt; letter-spacing: 0.5pt; }
  .pstrip { background: #e6eef6; padding: 2pt 4pt; border-top: 0.5px solid #9fb6cc; }
  .intro { margin: 8pt 0 4pt; }
  .claim { margin-top: 10pt; }
  .brk { break-before: page; }
  .runhead { font-size: 7pt; color: #555; border-bottom: 0.5px solid #999; margin-bottom: 4pt; }
  .cstrip { background: #d9d9d9; border-top: 1.5px solid #000; border-bottom: 1.5px solid #000; padding: 2.5pt 4pt; }
  .si { white-space: nowrap; } .sl { color: #333; } .bar { color: #666; }
  .detail { width: 100%; margin-top: 3pt; } .detail th { font-size: 7pt; border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; }
  .detail th.amt { text-align: right; } .detail td { padding: 2pt 3pt; border-bottom: 0.5px solid #ccc; }
  .detail tr { break-inside: avoid; }
  .tot td { border-top: 1px solid #000; border-bottom: none; }
  .more { font-style: italic; color: #555; text-align: right; border-bottom: none; }
  .desc { min-width: 100pt; }
  .rmk { margin-top: 4pt; font-size: 7.5pt; }
  .appeal { margin-top: 12pt; border-top: 1px solid #1f4e79; padding-top: 4pt; } .addr { margin-top: 3pt; }
  .fine { margin-top: 10pt; font-size: 7pt; color: #555; }`,
  });
}

export default { kind: 'eob', font: 'Liberation Sans', layout };
