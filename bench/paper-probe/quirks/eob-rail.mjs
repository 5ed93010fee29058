// Member-friendly plan notice with a left rail: the member's facts, a phone, a short "how to read this"
// list and the appeal rights run down a narrow left column whose lines are cells of the same rows as the
// claims beside them (one grid per page), so each rail line shares its height with a claim or service row.
// The notice breaks to a new page after every four service rows; the claim and its column heads repeat
// with "(continued)" and the rail carries on where it stopped.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
// hyphenated words kept whole so a line never breaks inside them
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${w}</span>` : w)).join('');
const m = (v) => money(v, { dollar: true, comma: true });
const dl = (v) => date(v, 'mdyy');
const dr = (v) => date(v, 'mon');

function hash(s) {
  let h = 2166136261;
  for (let i = 0; i < s.length; i++) { h ^= s.charCodeAt(i); h = Math.imul(h, 16777619); }
  return h >>> 0;
}

const PER_PAGE = 4; // service rows a page
const TITLES = ['Explanation of Benefits', 'Your Claims Summary', 'Benefits Statement', 'How We Paid Your Claims'];
const PHONES = ['1-800-555-0143', '1-877-555-0168', '1-866-555-0119', '1-888-555-0127'];
const WORDS = [
  { billed: 'Amount Billed', allowed: 'Plan Allowance', paid: 'Plan Paid', owe: 'Your Share', discount: 'Network Savings' },
  { billed: 'Provider Charged', allowed: 'Approved Amount', paid: 'We Paid', owe: 'You May Owe', discount: 'Discount' },
  { billed: 'Charges', allowed: 'Eligible Amount', paid: 'Paid by Plan', owe: 'Your Cost', discount: 'Savings' },
];

function columns(w, claims) {
  const items = claims.flatMap((c) => c.lines || []);
  const any = (k) => items.some((l) => has(l[k]));
  const cols = [
    { key: 'date', head: 'Date of<br>Service', cls: 'nowrap', cell: (l) => (has(l.date) ? dl(l.date) : '') },
    { key: 'rev', head: 'Rev', cls: 'nowrap', cell: (l) => (has(l.rev) ? t(l.rev) : '') },
    { key: 'code', head: 'Service<br>Code', cls: 'nowrap', cell: (l) => (has(l.code) ? t(l.code) : '') },
    { key: 'modifiers', head: 'Mod', cls: 'nowrap', cell: (l) => (has(l.modifiers) ? t(l.modifiers) : '') },
    { key: 'tooth', head: 'Tooth/<br>Surf', cls: 'nowrap', cell: (l) => [l.tooth, l.surface].filter(has).map(t).join(' ') },
    { key: 'desc', head: 'What it was for', cls: 'desc', cell: (l) => (has(l.desc) ? t(l.desc) : '') },
    { key: 'approved', head: 'Appr.', cell: (l) => (has(l.approved) ? t(l.approved) : '') },
    { key: 'billed', head: w.billed, money: true },
    { key: 'discount', head: w.discount, money: true },
    { key: 'allowed', head: w.allowed, money: true },
    { key: 'notCovered', head: 'Not<br>Covered', money: true },
    { key: 'deductible', head: 'Deduct-<br>ible', money: true },
    { key: 'copay', head: 'Copay', money: true },
    { key: 'coinsurance', head: 'Coins-<br>urance', money: true },
    { key: 'paid', head: w.paid, money: true },
    { key: 'owe', head: w.owe, money: true },
    { key: 'reasonCodes', head: 'See<br>Note', cls: 'nowrap', cell: (l) => (has(l.reasonCodes) ? t(l.reasonCodes) : '') },
  ];
  return cols.filter((c) => any(c.key) || (c.key === 'tooth' && any('surface')))
    .map((c) => (c.money ? { ...c, cls: 'amt', cell: (l) => (has(l[c.key]) ? m(l[c.key]) : '') } : c));
}

function railStream(h, w, phone) {
  const L = [];
  const head = (s) => L.push(`<div class="rh">${s}</div>`);
  const kv = (k, v) => L.push(`<span class="rk">${esc(k)}</span> ${v}`);
  const gap = () => L.push('');
  head('About you');
  if (has(h.member)) kv('Member', t(h.member));
  if (has(h.memberId)) kv('Member ID', t(h.memberId));
  if (has(h.group)) kv('Group', t(h.group));
  if (has(h.plan)) kv('Plan', t(h.plan));
  if (has(h.processedDate)) kv('Processed', dr(h.processedDate));
  if (has(h.practice)) kv('Provider', t(h.practice));
  gap();
  head('Questions?');
  L.push(`Call <b>${phone}</b>`);
  L.push('TTY 711 &middot; Mon&ndash;Fri 8am&ndash;6pm');
  gap();
  head('How to read this');
  L.push(`<span class="n">1</span> ${esc(w.billed)}: what the provider charged.`);
  L.push(`<span class="n">2</span> ${esc(w.allowed)}: the most the plan pays for the service.`);
  L.push(`<span class="n">3</span> ${esc(w.paid)}: what the plan sent.`);
  L.push(`<span class="n">4</span> ${esc(w.owe)}: what you may still owe the provider.`);
  if (has(h.appealBy) || has(h.appealAddress)) {
    gap();
    head('Your right to appeal');
    if (has(h.appealBy)) L.push(`Appeal deadline: <b>${dr(h.appealBy)}</b>`);
    else L.push('You have 180 days to ask us to review.');
    if (has(h.appealAddress)) {
      L.push('<span class="rk">Write to:</span>');
      const parts = Array.isArray(h.appealAddress) ? h.appealAddress : String(h.appealAddress).split(/,\s+/);
      for (const p of parts) L.push(t(p));
    }
  }
  gap();
  L.push('<span class="small">This is not a bill. Keep it with your records.</span>');
  return L;
}

function layout(content, font) {
  const h = content.header || {};
  const claims = content.claims || [];
  const k = hash(JSON.stringify(content));
  const w = WORDS[k % WORDS.length];
  const title = TITLES[(k >>> 3) % TITLES.length];
  const phone = PHONES[(k >>> 5) % PHONES.length];
  const cols = columns(w, claims);
  const span = cols.length;
  const firstMoney = cols.findIndex((c) => c.cls === 'amt');

  // main-column rows, each { html, svc } ; page breaks are placed between them
  const pages = [[]];
  let svcOnPage = 0;
  const push = (html) => pages[pages.length - 1].push(html);
  const full = (cls, inner) => push(`<td class="${cls}" colspan="${span}">${inner}</td>`);
  const headRow = () => push(cols.map((c) => `<th class="${c.cls === 'amt' ? 'amt' : ''}">${c.head}</th>`).join(''));
  const facts = (pairs) => {
    const shown = pairs.filter(([, v]) => has(v));
    for (let i = 0; i < shown.length; i += 2) {
      full('fact', shown.slice(i, i + 2).map(([l, v, f]) => `<span class="fl">${esc(l)}</span> <b>${f ? f(v) : t(v)}</b>`).join('<span class="sep"></span>'));
    }
  };

  claims.forEach((claim, ci) => {
    const c = claim.header || {};
    const items = claim.lines || [];
    const band = (more) => full('band', `Claim ${ci + 1} of ${claims.length}${has(c.claim) ? ` &middot; Claim number <span class="nowrap">${t(c.claim)}</span>` : ''}${more}`);
    // a claim whose first service row would fall on the next page starts there
    if (svcOnPage >= PER_PAGE && items.length) { pages.push([]); svcOnPage = 0; } else if (ci > 0) full('spacer', '&nbsp;');
    band('');
    facts([
      ['Patient', c.patient], ['Network', c.network],
      ['Provider', c.practice], ['Doctor', c.doctor],
      ['Provider NPI', c.npi], ['Tax ID', c.tin],
      ['Processed', c.processedDate, dl],
      ['Member', c.member], ['Member ID', c.memberId], ['Group', c.group], ['Plan', c.plan],
      ['Appeal by', c.appealBy, dl], ['Appeal address', c.appealAddress],
    ]);
    headRow();
    items.forEach((l) => {
      if (svcOnPage === PER_PAGE) {
        pages.push([]);
        svcOnPage = 0;
        band(' <i>(continued)</i>');
        headRow();
      }
      push(cols.map((col) => `<td class="${col.cls || ''}">${col.cell(l)}</td>`).join(''));
      svcOnPage++;
    });
    const TOT = { billed: 'totalBilled', allowed: 'totalAllowed', paid: 'totalPaid', owe: 'totalOwe' };
    const TOTW = { billed: w.billed, allowed: w.allowed, paid: w.paid, owe: w.owe };
    if (Object.values(TOT).some((x) => has(c[x]))) {
      const inCol = (key) => firstMoney > 0 && cols.some((col) => col.key === key);
      if (firstMoney > 0 && Object.keys(TOT).some((key) => inCol(key) && has(c[TOT[key]]))) {
        push(`<td class="tot" colspan="${firstMoney}"><b>Claim totals</b></td>${cols.slice(firstMoney).map((col) => (TOT[col.key] && has(c[TOT[col.key]])
          ? `<td class="amt tot"><b>${m(c[TOT[col.key]])}</b></td>` : '<td class="tot"></td>')).join('')}`);
      }
      const extra = Object.keys(TOT).filter((key) => has(c[TOT[key]]) && !inCol(key));
      if (extra.length) full('fact', extra.map((key) => `<span class="fl">Total ${esc(TOTW[key].toLowerCase())}</span> <b>${m(c[TOT[key]])}</b>`).join('<span class="sep"></span>'));
    }
    facts([['Paid to', c.payee], ['Check/EFT no.', c.checkNo]]);
    if (has(c.remarks)) full('note', `<b>Notes:</b> ${t(c.remarks)}`);
  });

  // the rail flows down the pages' rows; on the last page the grid runs on until the rail ends
  const stream = railStream(h, w, phone);
  let at = 0;
  const total = pages.length;
  const body = pages.map((rows, pi) => {
    const repeat = [`<span class="rk">Member</span> ${has(h.member) ? t(h.member) : ''}`,
      has(h.memberId) ? `<span class="rk">ID</span> ${t(h.memberId)}` : '', `Page ${pi + 1} of ${total}`];
    const all = [...rows];
    if (pi === total - 1) while (at + all.length < stream.length) all.push(`<td class="fill" colspan="${span}"></td>`);
    let r = 0;
    const trs = all.map((cells) => {
      let rail;
      const orphan = r === all.length - 1 && pi < total - 1 && String(stream[at] ?? '').startsWith('<div class="rh">');
      if (orphan) rail = '';
      else if (at < stream.length) rail = stream[at++];
      else rail = r < repeat.length ? repeat[r] : '';
      r++;
      return `<tr><td class="rail"><div class="rw">${rail}</div></td><td class="gap"></td>${cells}</tr>`;
    }).join('\n');
    return `<div class="pg${pi ? ' brk' : ''}">
<div class="top"><div><div class="logo">${esc(title)}</div><div class="nb">This is not a bill</div></div>
<div class="pn">Page ${pi + 1} of ${total}${pi ? ' &middot; continued' : ''}</div></div>
<table class="grid"><colgroup><col style="width:23%"><col style="width:1.5%">${cols.map(() => '<col>').join('')}</colgroup>
${trs}
</table></div>`;
  }).join('\n');

  return page({
    title, font, size: '7.5pt', margin: '0.5in', body, css: `
  .brk { break-before: page; }
  .top { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 3px solid #5b2a86; padding-bottom: 3pt; margin-bottom: 4pt; }
  .logo { font-size: 15pt; font-weight: bold; color: #5b2a86; } .nb { font-size: 8pt; font-weight: bold; }
  .pn { font-size: 7pt; color: #555; }
  .grid { width: 100%; table-layout: auto; }
  .grid td, .grid th { padding: 1.6pt 3pt; }
  .rail { background: #efe9f5; border-right: 1.5px solid #5b2a86; font-size: 7.5pt; } .rw { width: 1.62in; }
  .gap { padding: 0 !important; }
  .rh { font-weight: bold; text-transform: uppercase; color: #5b2a86; letter-spacing: 0.4pt; }
  .rk { color: #444; font-size: 6.8pt; }
  .n { display: inline-block; width: 9pt; height: 9pt; border-radius: 5pt; background: #5b2a86; color: #fff; text-align: center; font-size: 6pt; font-weight: bold; }
  .small { font-size: 6.5pt; color: #555; }
  .band { background: #5b2a86; color: #fff; font-weight: bold; font-size: 8pt; }
  .fact .fl { color: #555; font-size: 6.8pt; } .sep { display: inline-block; width: 18pt; }
  th { font-size: 6.8pt; border-bottom: 1px solid #5b2a86; vertical-align: bottom; } th.amt { text-align: right; }
  .grid tr > td:not(.rail):not(.gap):not(.fill) { border-bottom: 0.4px solid #ddd; }
  .desc { min-width: 80pt; }
  .tot { border-top: 1px solid #000; }
  .note { font-size: 7pt; }
  .spacer { border-bottom: none !important; }`,
  });
}

export default { kind: 'eob', font: 'Nimbus Sans', layout };
