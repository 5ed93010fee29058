// Hospital patient-accounting statement: a remittance stub across the top of page 1 (account, statement date,
// due date, amount due, an empty amount-enclosed box, remit-to address, patient) over a perforation; then
// the letterhead, ONE ruled line of account facts set apart by bars, the charge detail with revenue and
// CPT/HCPCS codes (broken after every five rows, the facts line repeated on each continued page), and the
// account summary repeating the amount due.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const d = (v) => date(v, 'mdy');
const FMT = { comma: true, credit: 'paren' };
const m = (v) => money(v, FMT);
const cr = (v) => money(v, FMT, true);
const dollars = (v) => money(v, { ...FMT, dollar: true });
const dollarsCr = (v) => money(v, { ...FMT, dollar: true }, true);
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${w}</span>` : w)).join('');
const addr = (v) => (Array.isArray(v) ? v : has(v) ? [v] : []).map((x) => `<div>${t(x)}</div>`).join('');
const ROWS_PER_PAGE = 5;

function hash(text) {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) h = Math.imul(h ^ text.charCodeAt(i), 16777619) >>> 0;
  return h;
}
const pick = (h, salt, list) => list[(hash(`${salt}:${h}`)) % list.length];

function columns(seed, items) {
  const w = (salt, list) => pick(seed, salt, list);
  const anyRev = items.some((l) => has(l.rev));
  const cols = [
    ['date', w('date', ['Service Date', 'Date of Service', 'Svc Date']), (l) => (has(l.date) ? d(l.date) : ''), 'nowrap'],
    ['rev', w('rev', ['Rev Code', 'Rev', 'Revenue Code']), (l) => (has(l.rev) ? t(l.rev) : ''), ''],
    // a line with only a revenue code leaves the CPT/HCPCS cell empty
    ['code', anyRev ? w('hcpcs', ['CPT/HCPCS', 'HCPCS', 'CPT/HCPCS Code']) : w('cpt', ['CPT', 'Procedure', 'CPT Code']),
      (l) => (has(l.code) && !(has(l.rev) && txt(l.rev) === txt(l.code)) ? t(l.code) : ''), 'nowrap'],
    ['modifiers', 'Mod', (l) => (has(l.modifiers) ? t(l.modifiers) : ''), 'nowrap'],
    ['desc', w('desc', ['Description', 'Service Description', 'Item Description']), (l) => {
      const parts = [];
      if (has(l.desc)) parts.push(t(l.desc));
      if (has(l.adjLabel) && (!has(l.desc) || txt(l.adjLabel) !== txt(l.desc))) parts.push(t(l.adjLabel));
      if (has(l.tooth)) parts.push(`Tooth ${t(l.tooth)}${has(l.surface) ? ` ${t(l.surface)}` : ''}`);
      return parts.join(' &ndash; ');
    }, 'desc'],
    ['doctor', w('doc', ['Physician', 'Provider', 'Rendering']), (l) => (has(l.doctor) ? t(l.doctor) : ''), ''],
    ['qty', w('qty', ['Units', 'Qty', 'Svc Units']), (l) => (has(l.qty) ? esc(String(l.qty)) : ''), 'num'],
    ['charge', w('charge', ['Charges', 'Gross Charges', 'Amount']), (l) => (has(l.charge) ? m(l.charge) : ''), 'amt'],
    ['insPaid', w('ins', ['Insurance Payments', 'Ins Paid', 'Payer Payments']), (l) => (has(l.insPaid) ? cr(l.insPaid) : ''), 'amt'],
    ['adjustment', w('adj', ['Adjustments', 'Contractual Adj', 'Allowances']), (l) => (has(l.adjustment) ? cr(l.adjustment) : ''), 'amt'],
    ['patientPaid', w('pt', ['Patient Payments', 'Pt Paid', 'Your Payments']), (l) => (has(l.patientPaid) ? cr(l.patientPaid) : ''), 'amt'],
  ];
  const keyOf = { desc: ['desc', 'adjLabel', 'tooth'], code: ['code'], rev: ['rev'] };
  return cols.filter(([key]) => items.some((l) => (keyOf[key] || [key]).some((k) => has(l[k])))
    && (key !== 'code' || items.some((l) => has(l.code) && !(has(l.rev) && txt(l.rev) === txt(l.code)))));
}

// one line of facts set apart by bars, the type shrunk so that it stays on one line
function strip(parts, cls) {
  const shown = parts.filter(([, v]) => has(v));
  if (!shown.length) return '';
  const chars = shown.reduce((n, [l, v, f]) => n + l.length + (f ? 10 : txt(v).length) + 3, 0);
  const size = Math.max(6, Math.min(8.5, 560 / (chars * 0.55)));
  const items = shown.map(([l, v, f]) => `<span class="si"><span class="sl">${esc(l)}</span> <b>${f ? f(v) : t(v)}</b></span>`);
  return `<div class="${cls}" style="font-size:${size.toFixed(2)}pt">${items.join('<span class="bar"> | </span>')}</div>`;
}

function stub(seed, h) {
  const due = has(h.balanceDue)
    ? (h.balanceDue < 0 ? `${dollarsCr(-h.balanceDue)} <span class="small">credit &ndash; do not pay</span>` : dollars(h.balanceDue))
    : '';
  const rows = [
    ['Account Number', has(h.account) ? t(h.account) : ''],
    ['Statement Date', has(h.statementDate) ? d(h.statementDate) : ''],
    [pick(seed, 'due', ['Payment Due By', 'Due Date', 'Please Pay By']), has(h.dueDate) ? d(h.dueDate) : ''],
    ['Patient Name', has(h.patient) ? t(h.patient) : ''],
  ].filter(([, v]) => v);
  return `<div class="stub">
<div class="stubl">
<div class="stubt">${esc(pick(seed, 'stubt', ['REMITTANCE', 'PAYMENT COUPON', 'RETURN THIS PORTION']))}</div>
<div class="small">Make checks payable to and remit to:</div>
<div class="remit"><b>${t(h.practice || '')}</b>${has(h.practiceAddress) ? addr(h.practiceAddress) : '<div>Patient Financial Services</div>'}</div>
${has(h.guarantor) ? `<div class="mailto"><div class="small">Responsible party:</div><b>${t(h.guarantor)}</b></div>` : ''}
</div>
<div class="stubr">
<table class="stubtab">${rows.map(([l, v]) => `<tr><td class="stl">${esc(l)}</td><td><b>${v}</b></td></tr>`).join('')}
${due ? `<tr class="due"><td class="stl">${esc(pick(seed, 'amtdue', ['Amount Due', 'Please Pay This Amount', 'Balance Due']))}</td><td><b>${due}</b></td></tr>` : ''}
<tr><td class="stl">Amount Enclosed</td><td><div class="encl">$______________</div></td></tr></table>
<div class="small">Write your account number on your check. To pay by card, complete the reverse side.</div>
</div>
</div>
<div class="perf"><span>&#9986; - - - Please detach along this line and return the top portion with your payment - - -</span></div>`;
}

function layout(content, font) {
  const h = content.header || {};
  const items = content.lines || [];
  const seed = hash(JSON.stringify(content));
  const title = pick(seed, 'title', ['Itemized Statement', 'Patient Statement of Account', 'Hospital Statement', 'Detail Bill']);
  const visit = has(h.visitTo)
    ? [['Admitted', h.visitFrom, d], ['Discharged', h.visitTo, d]]
    : [[pick(seed, 'visit', ['Date of Service', 'Visit Date', 'Service Date']), h.visitFrom, d]];
  const facts = (cont) => strip([
    [cont ? 'Patient (continued)' : 'Patient', h.patient],
    ['Account', h.account],
    ...visit,
    ['Insurance', h.insurance],
    ['Physician', h.doctor],
  ], 'fstrip');
  const cols = columns(seed, items);
  const head = `<tr>${cols.map(([, label, , cls]) => `<th class="${cls}">${esc(label)}</th>`).join('')}</tr>`;
  const row = (l) => `<tr>${cols.map(([, , f, cls]) => `<td class="${cls}">${f(l)}</td>`).join('')}</tr>`;
  // several accounts: each account's rows under its own heading row
  const several = items.some((l) => has(l.account));
  const chunks = [];
  let cur = [], count = 0, lastAcct, carried;
  for (const l of items) {
    if (count === ROWS_PER_PAGE) { chunks.push(cur); cur = []; count = 0; carried = lastAcct; lastAcct = undefined; }
    if (several && has(l.account) && txt(l.account) !== lastAcct) {
      cur.push(`<tr class="acct"><td colspan="${cols.length}">Account ${t(l.account)}${txt(l.account) === carried ? ' (continued)' : ''}</td></tr>`);
      lastAcct = txt(l.account);
    }
    cur.push(row(l));
    count++;
  }
  if (cur.length || !chunks.length) chunks.push(cur);
  const parts = chunks.map((rows, k) => `<div class="part${k > 0 ? ' brk' : ''}">
${k > 0 ? `<div class="runhead">${t(h.practice || '')} &middot; ${esc(title)} &middot; Page ${k + 1} of ${chunks.length}</div>${facts(true)}` : ''}
<table class="detail"><thead>${head}</thead><tbody>
${rows.join('\n')}
${k < chunks.length - 1 ? `<tr><td colspan="${cols.length}" class="more">Detail continues on page ${k + 2}</td></tr>` : ''}
</tbody></table></div>`);
  const summary = [
    [pick(seed, 'tc', ['Total Charges', 'Total Gross Charges', 'Total Hospital Charges']), h.totalCharges, dollars],
    [pick(seed, 'ti', ['Insurance Payments', 'Total Payer Payments', 'Less Insurance Payments']), h.totalInsPaid, dollarsCr],
    [pick(seed, 'ta', ['Adjustments', 'Less Contractual Adjustments', 'Total Adjustments']), h.totalAdjustments, dollarsCr],
    [pick(seed, 'tp', ['Patient Payments', 'Less Your Payments', 'Total Patient Payments']), h.totalPatientPaid, dollarsCr],
  ].filter(([, v]) => has(v));
  const balance = has(h.balanceDue)
    ? `<tr class="bal"><td>${esc(h.balanceDue < 0 ? 'Credit Balance' : pick(seed, 'bd', ['Amount Due From Patient', 'Balance Due', 'Patient Balance Due']))}</td><td class="amt">${h.balanceDue < 0 ? dollarsCr(-h.balanceDue) : dollars(h.balanceDue)}</td></tr>`
    : '';
  const ids = [['NPI', h.npi], ['Federal Tax ID', h.tin]].filter(([, v]) => has(v)).map(([l, v]) => `${esc(l)} ${t(v)}`).join(' &middot; ');
  const body = `${stub(seed, h)}
<div class="lh">
<div><div class="org">${t(h.practice || '')}</div>${addr(h.practiceAddress)}
${has(h.practicePhone) ? `<div>Patient Financial Services: ${t(h.practicePhone)}</div>` : ''}${ids ? `<div class="small">${ids}</div>` : ''}</div>
<div class="ttl">${esc(title)}<div class="small">${has(h.statementDate) ? `Statement date ${d(h.statementDate)}` : ''}</div></div>
</div>
${facts(false)}
${parts.join('\n')}
<div class="sumwrap"><table class="sum"><tr><th colspan="2">${esc(pick(seed, 'sum', ['Account Summary', 'Summary of Account', 'Account Activity Summary']))}</th></tr>
${summary.map(([l, v, f]) => `<tr><td>${esc(l)}</td><td class="amt">${f(v)}</td></tr>`).join('\n')}
${balance}</table>
<div class="note">Amounts in parentheses are credits to your account. If your insurance has not paid within 60 days, please call us.
Financial assistance is available; ask for an application.</div></div>`;
  return page({
    title, font, size: '8pt', margin: '0.5in', body, css: `
  body { font-kerning: none; }
  .small { font-size: 7pt; color: #444; }
  .stub { display: flex; justify-content: space-between; border: 1px solid #000; padding: 5pt 6pt; }
  .stubt { font-weight: bold; letter-spacing: 1pt; font-size: 9pt; margin-bottom: 2pt; }
  .remit { margin-top: 2pt; font-size: 9pt; line-height: 1.25; }
  .mailto { margin-top: 5pt; }
  .stubtab td { padding: 1.5pt 4pt; } .stl { font-size: 7pt; text-transform: uppercase; color: #333; }
  .due td { border-top: 1px solid #000; border-bottom: 1px solid #000; font-size: 9pt; }
  .encl { border: 1px solid #000; padding: 3pt 6pt; min-width: 90pt; }
  .perf { border-top: 1.5px dashed #000; margin: 8pt 0 10pt; text-align: center; font-size: 6.5pt; color: #444; }
  .perf span { position: relative; top: -5pt; background: #fff; padding: 0 4pt; }
  .lh { display: flex; justify-content: space-between; margin-bottom: 6pt; line-height: 1.25; }
  .org { font-size: 13pt; font-weight: bold; color: #5a1e1e; }
  .ttl { text-align: right; font-size: 12pt; font-weight: bold; }
  .fstrip { background: #e4e4e4; border-top: 1.5px solid #000; border-bottom: 1.5px solid #000; padding: 2.5pt 4pt; margin-bottom: 4pt; }
  .si { white-space: nowrap; } .sl { color: #333; } .bar { color: #777; }
  .brk { break-before: page; }
  .runhead { font-size: 7pt; color: #555; border-bottom: 0.5px solid #999; margin-bottom: 4pt; }
  .detail { width: 100%; } .detail th { font-size: 7pt; border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; }
  .detail th.amt, .detail th.num { text-align: right; } .detail td { padding: 2pt 3pt; border-bottom: 0.5px dotted #aaa; }
  .num { text-align: right; } .desc { min-width: 120pt; }
  .acct td { font-weight: bold; background: #f2f2f2; border-bottom: 1px solid #000; }
  .more { font-style: italic; text-align: right; color: #555; border-bottom: none; }
  .detail tr { break-inside: avoid; }
  .sumwrap { display: flex; gap: 14pt; margin-top: 10pt; break-inside: avoid; }
  .sum { border: 1px solid #000; min-width: 220pt; } .sum th { background: #5a1e1e; color: #fff; padding: 2pt 4pt; }
  .sum td { padding: 2pt 4pt; } .bal td { font-weight: bold; border-top: 1.5px solid #000; font-size: 9pt; }
  .note { font-size: 7pt; color: #444; max-width: 250pt; }`,
  });
}

export default { kind: 'statement', font: 'Nimbus Sans', layout };
