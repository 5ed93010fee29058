// Physician group statement with a right-hand rail: responsible party and patient in a box, account,
// statement and due dates, the amount due in a heavy box, a "Pay online" panel and the insurance on file
// run down a narrow right column whose lines are cells of the same rows as the visit lines beside them
// (one grid per page). Credits in parentheses in their own columns, on the row the content gives them.
// The table breaks to a new page every few rows, its heading repeated, and the rail runs on.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${w}</span>` : w)).join('');
const m = (v) => money(v, { dollar: true, comma: true, credit: 'paren' });
const cr = (v) => money(v, { dollar: true, comma: true, credit: 'paren' }, true);
const dl = (v) => date(v, 'mdy');
const dr = (v) => date(v, 'month');

function hash(s) {
  let h = 2166136261;
  for (let i = 0; i < s.length; i++) { h ^= s.charCodeAt(i); h = Math.imul(h, 16777619); }
  return h >>> 0;
}

const TITLES = ['Patient Statement', 'Statement of Account', 'Your Bill for Services', 'Itemized Statement'];
const WORDS = [
  { charge: 'Charges', ins: 'Insurance<br>Paid', adj: 'Adjust-<br>ments', pat: 'Paid by<br>You', date: 'Date', desc: 'Visit / Service' },
  { charge: 'Fee', ins: 'Ins.<br>Payment', adj: 'Write-off/<br>Adj.', pat: 'Patient<br>Payment', date: 'Svc Date', desc: 'Service Description' },
  { charge: 'Amount', ins: 'Paid by<br>Insurance', adj: 'Discounts<br>&amp; Adj.', pat: 'Your<br>Payments', date: 'Visit', desc: 'Description of Service' },
];
const DOMAINS = ['payclinicbill.com', 'mydoctorbill.net', 'patientpay-portal.com'];

function columns(w, L) {
  const any = (k) => L.some((l) => has(l[k]));
  return [
    { key: 'account', head: 'Acct', cls: 'nowrap', cell: (l) => (has(l.account) ? t(l.account) : '') },
    { key: 'date', head: w.date, cls: 'nowrap', cell: (l) => (has(l.date) ? dl(l.date) : '') },
    { key: 'desc', head: w.desc, cls: 'desc', cell: (l) => (has(l.desc) ? t(l.desc) : '')
      + (has(l.adjLabel) && l.adjLabel !== l.desc ? `<div class="why">${t(l.adjLabel)}</div>` : '')
      + (has(l.tooth) || has(l.surface) ? `<div class="why">Tooth ${[l.tooth, l.surface].filter(has).map(t).join(' ')}</div>` : '') },
    { key: 'rev', head: 'Rev', cls: 'nowrap', cell: (l) => (has(l.rev) ? t(l.rev) : '') },
    { key: 'code', head: 'CPT', cls: 'nowrap', cell: (l) => (has(l.code) ? t(l.code) : '') },
    { key: 'modifiers', head: 'Mod', cls: 'nowrap', cell: (l) => (has(l.modifiers) ? t(l.modifiers) : '') },
    { key: 'qty', head: 'Units', cls: 'num', cell: (l) => (has(l.qty) ? esc(String(l.qty)) : '') },
    { key: 'doctor', head: 'Seen By', cls: 'doc', cell: (l) => (has(l.doctor) ? t(l.doctor) : '') },
    { key: 'charge', head: w.charge, cls: 'amt', cell: (l) => (has(l.charge) ? m(l.charge) : '') },
    { key: 'insPaid', head: w.ins, cls: 'amt', cell: (l) => (has(l.insPaid) ? cr(l.insPaid) : '') },
    { key: 'adjustment', head: w.adj, cls: 'amt', cell: (l) => (has(l.adjustment) ? cr(l.adjustment) : '') },
    { key: 'patientPaid', head: w.pat, cls: 'amt', cell: (l) => (has(l.patientPaid) ? cr(l.patientPaid) : '') },
    { key: 'balance', head: 'Balance', cls: 'amt', cell: (l) => (has(l.balance) ? m(l.balance) : '') },
  ].filter((c) => any(c.key) || (c.key === 'desc') || (c.key === 'date' && any('date')));
}

function railStream(h, domain) {
  const R = [];
  const line = (html, cls = '') => R.push({ html, cls });
  const head = (s, cls = '') => line(`<span class="rh">${s}</span>`, cls);
  if (has(h.guarantor) || has(h.patient)) {
    if (has(h.guarantor)) { head('Responsible party', 'bx top'); line(`<b>${t(h.guarantor)}</b>`, 'bx'); }
    if (has(h.patient)) { head('Patient', `bx${has(h.guarantor) ? '' : ' top'}`); line(`<b>${t(h.patient)}</b>`, 'bx'); }
    R[R.length - 1].cls += ' bot';
  }
  if (has(h.account)) line(`<span class="rk">Account no.</span> <b>${t(h.account)}</b>`);
  if (has(h.statementDate)) line(`<span class="rk">Statement date</span> ${dr(h.statementDate)}`);
  if (has(h.dueDate)) line(`<span class="rk">Please pay by</span> <b>${dr(h.dueDate)}</b>`);
  if (has(h.balanceDue)) {
    line(`<span class="rh">${h.balanceDue < 0 ? 'Credit balance' : 'Amount due'}</span>`, 'due top');
    line(`<span class="big">${m(h.balanceDue)}</span>`, 'due bot');
  }
  line('');
  line('<span class="rh">Pay online</span>', 'pay top');
  line(`${domain}`, 'pay');
  line('Have your account number ready.', 'pay');
  line('Visa &middot; MC &middot; Discover &middot; HSA cards', 'pay bot');
  if (has(h.insurance)) {
    line('');
    head('Insurance on file');
    line(t(h.insurance));
    line('<span class="small">New insurance? Call us so we can bill it.</span>');
  }
  if (has(h.visitFrom) || has(h.visitTo)) {
    line('');
    if (has(h.visitFrom)) line(`<span class="rk">${has(h.visitTo) ? 'Visits from' : 'Visit date'}</span> ${dr(h.visitFrom)}`);
    if (has(h.visitTo)) line(`<span class="rk">${has(h.visitFrom) ? 'through' : 'Visits through'}</span> ${dr(h.visitTo)}`);
  }
  if (has(h.doctor)) line(`<span class="rk">Physician</span> ${t(h.doctor)}`);
  return R;
}

function layout(content, font) {
  const h = content.header || {};
  const L = content.lines || [];
  const k = hash(JSON.stringify(content));
  const w = WORDS[k % WORDS.length];
  const title = TITLES[(k >>> 4) % TITLES.length];
  const domain = DOMAINS[(k >>> 7) % DOMAINS.length];
  const cols = columns(w, L);
  const span = cols.length;
  const per = L.length <= 12 ? 5 : 14;

  const pages = [[]];
  const push = (html) => pages[pages.length - 1].push(html);
  const full = (cls, inner) => push(`<td class="${cls}" colspan="${span}">${inner}</td>`);
  const headRow = () => push(cols.map((c) => `<th class="${c.cls === 'amt' || c.cls === 'num' ? 'amt' : ''}">${c.head}</th>`).join(''));
  full('band', `${esc(title)} &middot; detail of services`);
  headRow();
  let onPage = 0;
  let section;
  L.forEach((l) => {
    if (onPage === per) {
      pages.push([]);
      onPage = 0;
      full('band', `${esc(title)} &middot; detail of services <i>(continued)</i>`);
      headRow();
    }
    if (has(l.section) && l.section !== section) { section = l.section; full('sect', t(l.section)); }
    push(cols.map((c) => `<td class="${c.cls || ''}">${c.cell(l)}</td>`).join(''));
    onPage++;
  });
  // totals under their own columns; those without a column as labelled rows
  const TOT = [['charge', 'totalCharges', 'Total charges', false], ['insPaid', 'totalInsPaid', 'Insurance payments', true],
    ['adjustment', 'totalAdjustments', 'Adjustments', true], ['patientPaid', 'totalPatientPaid', 'Your payments', true]];
  const firstAmt = cols.findIndex((c) => c.cls === 'amt');
  const inCol = (key) => firstAmt > 0 && cols.some((c) => c.key === key);
  if (TOT.some(([key, tk]) => inCol(key) && has(h[tk]))) {
    push(`<td class="tot" colspan="${firstAmt}"><b>Totals this statement</b></td>${cols.slice(firstAmt).map((c) => {
      const found = TOT.find(([key, tk]) => key === c.key && has(h[tk]));
      return found ? `<td class="amt tot"><b>${found[3] ? cr(h[found[1]]) : m(h[found[1]])}</b></td>` : '<td class="tot"></td>';
    }).join('')}`);
  }
  const lab = (inner, amount) => push(`<td colspan="${Math.max(1, span - 1)}" class="lab">${inner}</td>${span > 1 ? `<td class="amt">${amount}</td>` : ''}`);
  for (const [key, tk, label, credit] of TOT) if (has(h[tk]) && !inCol(key)) lab(label, `<b>${credit ? cr(h[tk]) : m(h[tk])}</b>`);
  if (has(h.balanceDue)) lab(`<b>${h.balanceDue < 0 ? 'Credit balance on account' : 'Balance due from you'}</b>`, `<b class="bd">${m(h.balanceDue)}</b>`);
  full('note', 'Amounts in parentheses are payments and credits. Please pay the amount due by the date shown at right.');

  const stream = railStream(h, domain);
  let at = 0;
  const total = pages.length;
  const body = pages.map((rows, pi) => {
    const repeat = [has(h.account) ? { html: `<span class="rk">Account no.</span> ${t(h.account)}` } : { html: '' },
      { html: `Page ${pi + 1} of ${total}` }];
    const all = [...rows];
    if (pi === total - 1) while (at + all.length < stream.length) all.push(`<td class="fill" colspan="${span}"></td>`);
    let r = 0;
    const trs = all.map((cells) => {
      const next = stream[at];
      // a box or panel is not split between pages
      const boxLeft = next && /top/.test(next.cls) ? stream.slice(at).findIndex((x) => /bot/.test(x.cls)) + 1 : 1;
      let rail;
      if (at < stream.length && (pi === total - 1 || r + boxLeft <= all.length)) rail = stream[at++];
      else rail = at >= stream.length && r < repeat.length ? repeat[r] : { html: '' };
      r++;
      return `<tr>${cells}<td class="gap"></td><td class="rail ${rail.cls || ''}"><div class="rw">${rail.html}</div></td></tr>`;
    }).join('\n');
    const addr = Array.isArray(h.practiceAddress) ? h.practiceAddress : has(h.practiceAddress) ? [h.practiceAddress] : [];
    const ids = [has(h.npi) && `NPI ${t(h.npi)}`, has(h.tin) && `Tax ID ${t(h.tin)}`].filter(Boolean).join(' &middot; ');
    return `<div class="pg${pi ? ' brk' : ''}">
<div class="top"><div><div class="org">${has(h.practice) ? t(h.practice) : ''}</div>
<div class="ad">${addr.map(t).join(' &middot; ')}${has(h.practicePhone) ? ` &middot; Billing office ${t(h.practicePhone)}` : ''}</div>
${ids ? `<div class="ad">${ids}</div>` : ''}</div><div class="pn">${esc(title)}<br>Page ${pi + 1} of ${total}</div></div>
<table class="grid">
${trs}
</table></div>`;
  }).join('\n');

  return page({
    title, font, size: '8pt', margin: '0.5in', body, css: `
  .brk { break-before: page; }
  .top { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 2px solid #0b4f6c; padding-bottom: 4pt; margin-bottom: 4pt; }
  .org { font-size: 14pt; font-weight: bold; color: #0b4f6c; } .ad { font-size: 7.5pt; }
  .pn { text-align: right; font-size: 9pt; font-weight: bold; }
  .grid { width: 100%; }
  .grid td, .grid th { padding: 1.8pt 3pt; }
  .rail { border-left: 1.5px solid #0b4f6c; background: #eef5f8; font-size: 7.8pt; } .rw { width: 1.72in; }
  .gap { width: 6pt; padding: 0 !important; }
  .rail.bx, .rail.pay, .rail.due { border-right: 1px solid #333; } .rail.bx { background: #fff; }
  .rail.top { border-top: 1px solid #333; } .rail.bot { border-bottom: 1px solid #333; }
  .rail.due { background: #fff; border-width: 2px; border-style: solid; border-color: #000; }
  .rail.due.top { border-bottom: none; } .rail.due.bot { border-top: none; }
  .big { font-size: 13pt; font-weight: bold; }
  .rail.pay { background: #0b4f6c; color: #fff; }
  .rh { font-weight: bold; text-transform: uppercase; font-size: 7pt; letter-spacing: 0.4pt; }
  .rk { color: #555; font-size: 7pt; } .rail.pay .rk { color: #fff; }
  .small { font-size: 6.8pt; color: #555; }
  .band { background: #0b4f6c; color: #fff; font-weight: bold; }
  .sect { font-weight: bold; background: #e2e2e2; }
  th { font-size: 7pt; border-bottom: 1px solid #0b4f6c; vertical-align: bottom; } th.amt { text-align: right; }
  .grid tr > td:not(.rail):not(.gap):not(.fill) { border-bottom: 0.4px solid #ddd; }
  .num { text-align: right; } .desc { min-width: 110pt; } .why { font-size: 6.8pt; font-style: italic; color: #444; }
  .tot { border-top: 1px solid #000; } .lab { text-align: right; } .bd { font-size: 9pt; }
  .note { font-size: 7pt; color: #444; }`,
  });
}

export default { kind: 'statement', font: 'Liberation Serif', layout };
