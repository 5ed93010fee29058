// A practice-management system's patient account ledger: one posting a row in the order posted, a
// transaction type, credits with a trailing minus in the column of their kind, the line balance only
// where the system carried one, and an account summary box at the foot.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
// Words joined by a hyphen stay on one line, as the system's fixed columns print them.
const keep = (v) => String(v ?? '').split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${esc(w)}</span>` : esc(w))).join('');
const m = (v) => money(v, { comma: true, credit: 'trailing' });
const cr = (v) => (has(v) ? money(v, { comma: true, credit: 'trailing' }, true) : '');
const d = (iso) => (has(iso) ? date(iso, 'mdyy') : '');
const joined = (v) => (Array.isArray(v) ? v.join(' ') : v);
const addr = (v) => (Array.isArray(v) ? v : has(v) ? [v] : []);

function txType(l) {
  if (has(l.charge)) return 'CHG';
  if (has(l.insPaid)) return 'INS';
  if (has(l.patientPaid)) return 'PMT';
  if (has(l.adjustment)) return 'ADJ';
  return '';
}

function layout(c, font) {
  const h = c.header;
  const L = c.lines || [];
  const any = (k) => L.some((l) => has(l[k]));
  const cols = [
    { head: 'Acct', on: any('account'), cls: 'nowrap', cell: (l) => keep(l.account) },
    { head: 'DOS', on: true, cls: 'nowrap', cell: (l) => d(l.date) },
    { head: 'Tx', on: true, cell: (l) => txType(l) },
    { head: 'Provider', on: any('doctor'), cls: 'nowrap', cell: (l) => keep(l.doctor) },
    { head: 'Proc', on: any('code'), cls: 'nowrap', cell: (l) => esc(l.code ?? '') },
    { head: 'Mod', on: any('modifiers'), cls: 'nowrap', cell: (l) => esc(joined(l.modifiers) ?? '') },
    { head: 'Units', on: any('qty'), cls: 'num', cell: (l) => (has(l.qty) ? esc(String(l.qty)) : '') },
    {
      head: 'Transaction Description', on: true, cls: 'desc', cell: (l) => keep(l.desc)
        + (has(l.adjLabel) && l.adjLabel !== l.desc ? `<div class="why">Adj code: ${keep(l.adjLabel)}</div>` : ''),
    },
    { head: 'Charges', on: any('charge'), cls: 'amt', cell: (l) => (has(l.charge) ? m(l.charge) : '') },
    { head: 'Ins Pmts', on: any('insPaid'), cls: 'amt', cell: (l) => cr(l.insPaid) },
    { head: 'Pat Pmts', on: any('patientPaid'), cls: 'amt', cell: (l) => cr(l.patientPaid) },
    { head: 'Adjustments', on: any('adjustment'), cls: 'amt', cell: (l) => cr(l.adjustment) },
    { head: 'Balance', on: any('balance'), cls: 'amt', cell: (l) => (has(l.balance) ? m(l.balance) : '') },
  ].filter((col) => col.on);

  const rows = L.map((l) => `<tr>${cols.map((col) => `<td class="${col.cls || ''}">${col.cell(l)}</td>`).join('')}</tr>`).join('\n');

  const idRows = [
    ['Statement Date', has(h.statementDate) && d(h.statementDate)],
    ['Account No.', has(h.account) && keep(h.account)],
    ['Payment Due', has(h.dueDate) && d(h.dueDate)],
  ].filter(([, v]) => v).map(([k, v]) => `<tr><td class="k">${k}</td><td>${v}</td></tr>`).join('');

  const who = [
    ['Guarantor', h.guarantor], ['Patient', h.patient], ['Primary Carrier', h.insurance],
    ['Rendering Provider', h.doctor],
  ].filter(([, v]) => has(v)).map(([k, v]) => `<div><span class="k">${k}:</span> ${keep(v)}</div>`).join('');

  let served = '';
  if (has(h.visitFrom) && has(h.visitTo)) served = `<div><span class="k">Service Dates:</span> ${d(h.visitFrom)} thru ${d(h.visitTo)}</div>`;
  else if (has(h.visitFrom)) served = `<div><span class="k">Date of Service:</span> ${d(h.visitFrom)}</div>`;
  else if (has(h.visitTo)) served = `<div><span class="k">Through:</span> ${d(h.visitTo)}</div>`;

  const ids = [has(h.npi) && `Group NPI ${keep(h.npi)}`, has(h.tin) && `Fed Tax ID ${keep(h.tin)}`].filter(Boolean).join(' &nbsp;|&nbsp; ');

  const summary = [
    ['Charges', h.totalCharges, false], ['Insurance Payments', h.totalInsPaid, true],
    ['Patient Payments', h.totalPatientPaid, true], ['Adjustments', h.totalAdjustments, true],
  ].filter(([, v]) => has(v)).map(([k, v, credit]) => `<tr><td>${k}</td><td class="amt">${credit ? cr(v) : m(v)}</td></tr>`).join('');
  const due = has(h.balanceDue)
    ? `<tr class="due"><td>${h.balanceDue < 0 ? 'CREDIT BALANCE' : 'BALANCE DUE'}</td><td class="amt">${m(h.balanceDue)}</td></tr>` : '';

  const body = `<div class="top">
  <div class="org"><div class="nm">${keep(h.practice ?? '')}</div>${addr(h.practiceAddress).map((a) => `<div>${keep(a)}</div>`).join('')}
    ${has(h.practicePhone) ? `<div>Phone ${keep(h.practicePhone)}</div>` : ''}${ids ? `<div class="ids">${ids}</div>` : ''}</div>
  <div class="ttl"><div class="t">PATIENT ACCOUNT LEDGER</div><table class="idt">${idRows}</table></div>
</div>
<div class="who">${who}${served}</div>
<div class="sel">Transactions: ALL &nbsp; Sort: Posting Order &nbsp; Report ACL-204</div>
<table class="led"><thead><tr>${cols.map((col) => `<th class="${col.cls || ''}">${col.head}</th>`).join('')}</tr></thead>
<tbody>
${rows}
</tbody></table>
<table class="sum"><tr><th colspan="2">ACCOUNT SUMMARY</th></tr>${summary}${due}</table>
<div class="foot">Amounts followed by a minus sign (-) are payments or credits to your account. Please call the
billing office with any questions about the postings above.</div>`;

  return page({
    title: 'Patient Account Ledger', font, size: '8pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #000; padding-bottom: 4pt; }
  .nm { font-size: 12pt; font-weight: bold; } .ids { font-size: 7pt; margin-top: 2pt; }
  .ttl .t { font-size: 13pt; font-weight: bold; letter-spacing: 1pt; text-align: right; }
  .idt { margin-left: auto; margin-top: 3pt; } .idt td { padding: 1pt 0 1pt 10pt; } .idt .k { color: #333; }
  .who { display: flex; flex-wrap: wrap; gap: 2pt 26pt; margin: 6pt 0; } .who .k { font-weight: bold; }
  .sel { font-size: 7pt; color: #555; margin-bottom: 3pt; }
  .led { width: 100%; } .led th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 3pt; font-size: 7.5pt; vertical-align: bottom; }
  .led td { padding: 1.5pt 3pt; border-bottom: 0.5px dotted #999; } .led tbody tr:nth-child(even) td { background: #f1f1f1; }
  .led th.amt, .num { text-align: right; } .desc { width: 36%; } .why { font-size: 7pt; color: #444; }
  .sum { margin: 10pt 0 0 auto; border: 1px solid #000; min-width: 200pt; } .sum th { background: #000; color: #fff; padding: 2pt 4pt; text-align: center; }
  .sum td { padding: 2pt 6pt; } .sum .due td { border-top: 1px solid #000; font-weight: bold; font-size: 9.5pt; }
  .foot { margin-top: 10pt; font-size: 7pt; }`,
  });
}

export default { kind: 'statement', font: 'DejaVu Sans', layout };
