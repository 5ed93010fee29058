// A regional carrier's claims notice that never calls itself an "Explanation of Benefits": the title is one of
// the carrier's house wordings (picked per paper from a stable hash), and on half the papers there is no
// "not a bill" sentence at all. Member box on the left, a "report at a glance" list on the right; each claim
// is a titled band with its facts in a sentence, then a grid with the service first and the carrier's own
// column words (What the provider asked / Price we agreed ... / Left for you), and a "Claim sums" row.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nw">${w}</span>` : w)).join('');
const m = (v) => money(v, { dollar: true, comma: true });
const d = (v) => date(v, 'mon');

function hash(content) {
  let h = 2166136261;
  for (const ch of JSON.stringify(content)) { h ^= ch.charCodeAt(0); h = Math.imul(h, 16777619) >>> 0; }
  return h;
}

const TITLES = ['Your Claims Report', 'Health Care Summary', 'Member Claim Statement', 'Claims Processed for You'];
const INTROS = [
  'Here is what happened with the claims your providers sent us.',
  'Below are the services we reviewed and what each one costs you.',
  'We finished reviewing the following claims. Keep this page with your health records.',
  'These are the claims we worked on. Your share is shown in the last money column.',
];

// The carrier's own column order: the service first, then what was asked, what we agreed, the member's parts, what we paid.
const COLS = [
  ['desc', 'Service', 'text'],
  ['code', 'Proc. code', 'text'],
  ['modifiers', 'Mod', 'text'],
  ['tooth', 'Tooth', 'text'],
  ['surface', 'Surf', 'text'],
  ['date', 'Date of care', 'date'],
  ['billed', 'What the provider asked', 'money'],
  ['discount', 'Network discount', 'money'],
  ['allowed', 'Price we agreed', 'money'],
  ['notCovered', 'Not part of your benefits', 'money'],
  ['deductible', 'Went to deductible', 'money'],
  ['copay', 'Copayment', 'money'],
  ['coinsurance', 'Your percentage share', 'money'],
  ['paid', 'We sent', 'money'],
  ['owe', 'Left for you', 'money'],
  ['reasonCodes', 'Note', 'text'],
];
const SUMS = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };
const SUM_WORDS = { totalBilled: 'Asked in all', totalAllowed: 'Agreed in all', totalPaid: 'We sent in all', totalOwe: 'Left for you in all' };
const TOP = new Set(['plan', 'member', 'memberId', 'group', 'processedDate', 'appealBy', 'appealAddress', 'practice']);

function cell(kind, v) {
  if (!has(v)) return '';
  if (kind === 'money') return m(v);
  if (kind === 'date') return `<span class="nw">${d(v)}</span>`;
  return t(v);
}

function claimBlock(c, items, i, n, shared) {
  const cols = COLS.filter(([k]) => items.some((l) => has(l[k])));
  const head = `<tr>${cols.map(([, w, kind]) => `<th class="${kind === 'money' ? 'amt' : ''}">${w}</th>`).join('')}</tr>`;
  const rows = items.map((l) => `<tr>${cols.map(([k, , kind]) => `<td class="${kind === 'money' ? 'amt' : k === 'desc' ? 'svc' : ''}">${cell(kind, l[k])}</td>`).join('')}</tr>`).join('\n');
  const firstMoney = cols.findIndex(([, , kind]) => kind === 'money');
  const placed = new Set();
  let sums = '';
  if (firstMoney > 0 && Object.values(SUMS).some((k) => has(c[k]))) {
    const cells = cols.slice(firstMoney).map(([k]) => {
      const key = SUMS[k];
      if (key && has(c[key])) { placed.add(key); return `<td class="amt"><b>${m(c[key])}</b></td>`; }
      return '<td></td>';
    });
    sums = `<tr class="sum"><td colspan="${firstMoney}"><b>Claim sums</b></td>${cells.join('')}</tr>`;
  }
  const loose = Object.values(SUMS).filter((k) => has(c[k]) && !placed.has(k))
    .map((k) => `${SUM_WORDS[k]}: <b>${m(c[k])}</b>`).join(' &nbsp;|&nbsp; ');
  const who = [];
  if (has(c.patient)) who.push(`for <b>${t(c.patient)}</b>`);
  if (has(c.practice)) who.push(`from <b>${t(c.practice)}</b>`);
  if (has(c.doctor)) who.push(`(seen by ${t(c.doctor)})`);
  const facts = [
    has(c.claim) && `Claim ID ${t(c.claim)}`,
    has(c.network) && t(c.network),
    has(c.processedDate) && `finished ${d(c.processedDate)}`,
    has(c.npi) && `provider NPI ${t(c.npi)}`,
    has(c.tin) && `tax ID ${t(c.tin)}`,
  ].filter(Boolean);
  const pay = [
    has(c.payee) && `Payment went to ${t(c.payee)}`,
    has(c.checkNo) && `check/EFT ${t(c.checkNo)}`,
  ].filter(Boolean);
  return `<div class="claim">
<div class="band"><span class="num">${i + 1} / ${n}</span> Care ${who.join(' ') || 'on this claim'}</div>
${facts.length ? `<div class="facts">${facts.join(' &middot; ')}</div>` : ''}
<table class="grid"><thead>${head}</thead><tbody>
${rows}
${sums}
</tbody></table>
${loose ? `<div class="loose">${loose}</div>` : ''}
${pay.length ? `<div class="pay">${pay.join(', ')}.</div>` : ''}
${has(c.remarks) ? `<div class="rmk"><b>About this claim:</b> ${t(c.remarks)}</div>` : ''}
</div>`;
}

function layout(content, font) {
  const h = content.header || {};
  const hv = hash(content);
  const title = TITLES[hv % TITLES.length];
  const notBill = ((hv >>> 3) & 1) === 0;
  const intro = INTROS[(hv >>> 5) % INTROS.length];
  const shared = Object.fromEntries(Object.entries(h).filter(([k]) => !TOP.has(k)));
  const claims = (content.claims || []).map((cl) => ({ c: { ...shared, ...(cl.header || {}), ...(has(h.practice) && !has((cl.header || {}).practice) ? { practice: h.practice } : {}) }, lines: cl.lines || [] }));
  const glance = [
    ['Plan', h.plan], ['Member', h.member], ['Member ID', h.memberId], ['Group', h.group],
    ['Report date', h.processedDate, d],
  ].filter(([, v]) => has(v)).map(([l, v, f]) => `<tr><td class="gl">${l}</td><td>${f ? f(v) : t(v)}</td></tr>`).join('');
  const appeal = has(h.appealBy) || has(h.appealAddress)
    ? `<div class="appeal"><b>Think we got something wrong?</b> ${has(h.appealBy) ? `Write to us no later than ${d(h.appealBy)}.` : 'Write to us and we will look again.'}
${has(h.appealAddress) ? `<div>${(Array.isArray(h.appealAddress) ? h.appealAddress : [h.appealAddress]).map((x) => `<div>${t(x)}</div>`).join('')}</div>` : ''}</div>` : '';
  const body = `<div class="top">
<div class="left"><div class="brand">${t(h.plan || 'Member Services')}</div>
<div class="small">PO Box 40219 &middot; Fort Collins, CO 80522 &middot; 1-866-555-0144 (TTY 711)</div>
<div class="mail">${has(h.member) ? t(h.member) : ''}<br>88 Larkspur Court<br>Greeley, CO 80634</div></div>
<div class="right"><div class="title">${title}</div>
<table class="glance">${glance}</table></div></div>
<div class="intro">${intro}${notBill ? ' <b>This is not a bill.</b> Do not pay from this page.' : ''}</div>
${claims.map((x, i) => claimBlock(x.c, x.lines, i, claims.length)).join('\n')}
${appeal}
<div class="fine">Need this in another language or format? Call 1-866-555-0144. Page numbers appear at the bottom of each page.</div>`;
  return page({
    title, font, size: '8pt', margin: '0.5in', body, css: `
  .nw { white-space: nowrap; }
  .top { display: flex; justify-content: space-between; gap: 14pt; }
  .brand { font-size: 14pt; font-weight: bold; color: #6a2c70; } .small { font-size: 7pt; color: #555; }
  .mail { margin-top: 14pt; font-size: 9pt; line-height: 1.3; }
  .right { width: 46%; } .title { font-size: 15pt; font-weight: bold; color: #6a2c70; text-align: right; margin-bottom: 4pt; }
  .glance { width: 100%; background: #f3eaf4; } .glance td { padding: 2pt 6pt; } .gl { color: #6a2c70; font-weight: bold; width: 34%; }
  .intro { margin: 10pt 0 6pt; font-size: 9pt; }
  .claim { margin-top: 10pt; }
  .band { background: #6a2c70; color: #fff; padding: 3pt 6pt; font-size: 9pt; } .num { font-weight: bold; margin-right: 6pt; }
  .facts { padding: 2pt 6pt; border: 1px solid #6a2c70; border-top: none; }
  .grid { width: 100%; margin-top: 3pt; } .grid th { font-size: 7pt; vertical-align: bottom; border-bottom: 1.5px solid #6a2c70; padding: 2pt 3pt; }
  .grid th.amt { text-align: right; } .grid td { padding: 2pt 3pt; border-bottom: 0.5px solid #ccc; } .grid tr { break-inside: avoid; }
  .grid thead { display: table-header-group; }
  .svc { min-width: 110pt; } .sum td { border-top: 1.5px solid #6a2c70; border-bottom: none; }
  .loose, .pay, .rmk { margin-top: 3pt; }
  .appeal { margin-top: 12pt; border-left: 3px solid #6a2c70; padding: 3pt 8pt; }
  .fine { margin-top: 10pt; font-size: 7pt; color: #666; }`,
  });
}

export default { kind: 'eob', font: 'Liberation Sans', layout };
