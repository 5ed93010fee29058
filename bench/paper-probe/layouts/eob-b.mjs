// National carrier EOB: no service grid. Each claim opens with a boxed "claim at a glance" of its totals beside
// the provider facts; each service is a stacked block, its figures as small labels over dollar amounts.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${w}</span>` : w)).join('');
const d = (v) => date(v, 'mon');
// claim facts printed once at the top of some EOBs still belong to every claim
const TOP = new Set(['plan', 'member', 'memberId', 'group', 'processedDate', 'appealBy', 'appealAddress', 'practice']);
const withShared = (h, claims) => claims.map((cl) => ({ ...cl,
  header: { ...Object.fromEntries(Object.entries(h).filter(([k]) => !TOP.has(k))), ...(cl.header || {}) } }));
const m = (v) => money(v, { dollar: true, comma: true });

const FIGURES = [
  ['billed', 'Amount billed'],
  ['discount', 'Network discount'],
  ['allowed', 'Allowed amount'],
  ['notCovered', 'Not covered by plan'],
  ['deductible', 'Applied to deductible'],
  ['copay', 'Copay'],
  ['coinsurance', 'Coinsurance'],
  ['paid', 'Plan paid'],
  ['owe', 'Your cost'],
];
const GLANCE = [
  ['totalBilled', 'Provider billed'],
  ['totalAllowed', 'Plan allowed'],
  ['totalPaid', 'We paid'],
  ['totalOwe', 'You may owe'],
];

const fig = (label, value, cls = '') => `<div class="fig ${cls}"><div class="fl">${esc(label)}</div><div class="fv">${value}</div></div>`;

function service(l, i) {
  const title = has(l.desc) ? t(l.desc) : has(l.code) ? `Procedure ${t(l.code)}` : 'Service';
  const facts = [
    has(l.date) ? `Date of service <b>${d(l.date)}</b>` : '',
    has(l.code) ? `Procedure code <b>${t(l.code)}</b>` : '',
    has(l.modifiers) ? `Modifier <b>${t(l.modifiers)}</b>` : '',
    has(l.tooth) ? `Tooth <b>${t(l.tooth)}</b>${has(l.surface) ? ` surface <b>${t(l.surface)}</b>` : ''}` : '',
    has(l.reasonCodes) ? `Claim notes <b>${t(l.reasonCodes)}</b>` : '',
  ].filter(Boolean).join('<span class="dot"> &#8226; </span>');
  const figures = FIGURES.filter(([key]) => has(l[key]))
    .map(([key, label]) => fig(label, m(l[key]), key === 'owe' ? 'you' : key === 'paid' ? 'plan' : '')).join('');
  return `<div class="svc"><div class="st"><span class="no">${i + 1}</span> ${title}</div>
<div class="sf">${facts}</div><div class="figs">${figures}</div></div>`;
}

function claimBlock(claim, i) {
  const c = claim.header || {};
  const items = claim.lines || [];
  const glance = GLANCE.filter(([k]) => has(c[k])).map(([k, label]) => `<tr><td>${esc(label)}</td><td class="amt">${m(c[k])}</td></tr>`).join('');
  const who = [
    ['Patient', c.patient], ['Provider', c.practice], ['Treating provider', c.doctor], ['Provider NPI', c.npi],
    ['Provider tax ID', c.tin], ['Network status', c.network], ['Claim processed', c.processedDate, d],
    ['Payment sent to', c.payee], ['Payment number', c.checkNo], ['Appeal by', c.appealBy, d], ['Appeal to', c.appealAddress],
  ].filter(([, v]) => has(v)).map(([l, v, f]) => `<div class="wr"><span class="wl">${esc(l)}</span> ${f ? f(v) : t(v)}</div>`).join('');
  return `<section class="claim">
<div class="cbar"><span>Claim ID ${has(c.claim) ? t(c.claim) : '&mdash;'}</span><span class="cn">Claim ${i + 1}</span></div>
<div class="chead"><div class="who">${who}</div>${glance ? `<div class="glance"><div class="gt">Claim at a glance</div><table>${glance}</table></div>` : ''}</div>
<div class="svcs">${items.map(service).join('\n')}</div>
${has(c.remarks) ? `<div class="notes"><div class="nt">What the claim notes mean</div>${t(c.remarks)}</div>` : ''}
</section>`;
}

function layout(content, font) {
  const h = content.header || {};
  const claims = withShared(h, content.claims || []);
  const facts = [
    ['Prepared for', h.member], ['Member ID', h.memberId], ['Group', h.group], ['Provider', h.practice],
    ['Claims processed', h.processedDate, d],
  ].filter(([, v]) => has(v)).map(([l, v, f]) => `<div class="hf"><div class="hl">${esc(l)}</div><div class="hv">${f ? f(v) : t(v)}</div></div>`).join('');
  const appeal = has(h.appealBy) || has(h.appealAddress)
    ? `<div class="appeal"><div class="nt">If you disagree</div>${has(h.appealBy) ? `Your appeal must reach us no later than <b>${d(h.appealBy)}</b>. ` : ''}
${has(h.appealAddress) ? `Write to: ${(Array.isArray(h.appealAddress) ? h.appealAddress : [h.appealAddress]).map(t).join('<br>')}` : ''}</div>`
    : '';
  const body = `<header><div class="brand">${has(h.plan) ? t(h.plan) : 'Your health plan'}</div>
<div class="doc">Explanation of Benefits<div class="nb">This is not a bill.</div></div></header>
<div class="hfacts">${facts}</div>
${claims.map(claimBlock).join('\n')}
${appeal}
<footer>Go paperless: sign in to your member account to see your claims any time. Customer Care 1-877-555-0190.</footer>`;
  return page({
    title: 'Explanation of Benefits', font, size: '8.5pt', body, margin: '0.5in', css: `
  body { font-kerning: none; }
  header { display: flex; justify-content: space-between; align-items: flex-end; background: #12355b; color: #fff; padding: 8pt 10pt; }
  .brand { font-size: 14pt; font-weight: bold; } .doc { text-align: right; font-size: 11pt; } .nb { font-size: 8pt; font-style: italic; }
  .hfacts { display: flex; flex-wrap: wrap; gap: 4pt 18pt; padding: 6pt 10pt; border-bottom: 1px solid #12355b; margin-bottom: 8pt; }
  .hl { font-size: 7pt; color: #666; } .hv { font-weight: bold; }
  .claim { margin-bottom: 12pt; }
  .cbar { background: #e3ebf4; padding: 3pt 8pt; font-weight: bold; font-size: 10pt; display: flex; justify-content: space-between; }
  .cn { font-weight: normal; font-size: 8pt; }
  .chead { display: flex; justify-content: space-between; gap: 12pt; padding: 6pt 8pt; }
  .who { columns: 2; column-gap: 14pt; flex: 1; } .wr { margin-bottom: 2pt; break-inside: avoid; } .wl { color: #555; }
  .glance { border: 2px solid #12355b; padding: 4pt 6pt; min-width: 150pt; break-inside: avoid; }
  .gt { font-weight: bold; color: #12355b; margin-bottom: 2pt; } .glance td { padding: 1pt 4pt; } .glance td.amt { font-weight: bold; }
  .svc { border-left: 3px solid #8fb3d9; margin: 6pt 0 6pt 8pt; padding: 2pt 8pt; break-inside: avoid; }
  .st { font-weight: bold; font-size: 9pt; } .no { display: inline-block; background: #12355b; color: #fff; border-radius: 7pt; padding: 0 4pt; font-size: 7pt; }
  .sf { color: #333; margin: 2pt 0 3pt; } .dot { color: #999; }
  .figs { display: flex; flex-wrap: wrap; gap: 3pt 9pt; }
  .fig { min-width: 50pt; } .fl { font-size: 6.5pt; color: #666; } .fv { font-size: 9pt; }
  .fig.you .fv { font-weight: bold; } .fig.plan .fv { color: #12355b; }
  .notes, .appeal { margin: 6pt 8pt; padding: 4pt 6pt; background: #f4f4f4; } .nt { font-weight: bold; margin-bottom: 2pt; }
  footer { margin-top: 12pt; font-size: 7pt; color: #666; border-top: 1px solid #ccc; padding-top: 3pt; }`,
  });
}

export default { kind: 'eob', font: 'DejaVu Sans', layout };
