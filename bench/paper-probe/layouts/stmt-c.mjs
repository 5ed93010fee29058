// A hospital's detail bill: a centred letterhead, an account-information panel beside a shaded box of
// the bill's totals, and under them the itemized detail (revenue code, CPT/HCPCS, units, unit price)
// with credits carrying a leading minus in the columns of their kind; a bill of several accounts
// gives each its own caption bar.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
// Words joined by a hyphen stay on one line.
const keep = (v) => String(v ?? '').split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${esc(w)}</span>` : esc(w))).join('');
const m = (v) => money(v, { comma: true });
const cr = (v) => (has(v) ? money(v, { comma: true }, true) : '');
const usd = (v, credit = false) => money(v, { dollar: true, comma: true }, credit);
const d = (iso) => (has(iso) ? date(iso, 'mdy') : '');
const joined = (v) => (Array.isArray(v) ? v.join(' ') : v);
const addr = (v) => (Array.isArray(v) ? v : has(v) ? [v] : []);

function layout(c, font) {
  const h = c.header;
  const L = c.lines || [];
  const any = (k) => L.some((l) => has(l[k]));
  const cols = [
    { head: 'Service<br>Date', on: true, cls: 'nowrap', cell: (l) => d(l.date) },
    { head: 'Rev<br>Code', on: any('rev'), cls: 'nowrap', cell: (l) => esc(l.rev ?? '') },
    { head: 'CPT/<br>HCPCS', on: any('code'), cls: 'nowrap', cell: (l) => esc(l.code ?? '') },
    { head: 'Mod', on: any('modifiers'), cls: 'nowrap', cell: (l) => esc(joined(l.modifiers) ?? '') },
    {
      head: 'Description', on: true, cls: 'desc', cell: (l) => keep(l.desc)
        + (has(l.doctor) ? `<div class="by">Physician: ${keep(l.doctor)}</div>` : '')
        + (has(l.adjLabel) && l.adjLabel !== l.desc ? `<div class="by">Adjustment: ${keep(l.adjLabel)}</div>` : ''),
    },
    { head: 'Qty', on: any('qty'), cls: 'amt', cell: (l) => (has(l.qty) ? esc(String(l.qty)) : '') },
    { head: 'Unit<br>Price', on: any('rate'), cls: 'amt', cell: (l) => (has(l.rate) ? m(l.rate) : '') },
    { head: 'Total<br>Charges', on: any('charge'), cls: 'amt', cell: (l) => (has(l.charge) ? m(l.charge) : '') },
    { head: 'Insurance<br>Payments', on: any('insPaid'), cls: 'amt', cell: (l) => cr(l.insPaid) },
    { head: 'Contractual/<br>Other Adj', on: any('adjustment'), cls: 'amt', cell: (l) => cr(l.adjustment) },
    { head: 'Patient<br>Payments', on: any('patientPaid'), cls: 'amt', cell: (l) => cr(l.patientPaid) },
  ].filter((col) => col.on);

  const row = (l) => `<tr>${cols.map((col) => `<td class="${col.cls || ''}">${col.cell(l)}</td>`).join('')}</tr>`;
  // Runs of lines of one account under that account's caption; lines of no account under none.
  const runs = [];
  for (const l of L) {
    const key = has(l.account) ? String(l.account) : '';
    if (!runs.length || runs.at(-1).key !== key) runs.push({ key, lines: [] });
    runs.at(-1).lines.push(l);
  }
  const grouped = any('account');
  const detail = runs.map((run) => (grouped && run.key
    ? `<tr class="acct"><td colspan="${cols.length}">Patient Account No. ${keep(run.key)}</td></tr>` : '')
    + run.lines.map(row).join('\n')).join('\n');

  const info = [
    ['Patient Name', h.patient], ['Guarantor', h.guarantor], ['Account Number', h.account],
    ['Statement Date', has(h.statementDate) && d(h.statementDate)],
    ['Payment Due Date', has(h.dueDate) && d(h.dueDate)],
    [has(h.visitTo) ? 'Admission Date' : 'Date of Service', has(h.visitFrom) && d(h.visitFrom)],
    ['Discharge Date', has(h.visitTo) && d(h.visitTo)],
    ['Attending Physician', h.doctor], ['Primary Insurance', h.insurance],
    ['Facility NPI', h.npi], ['Federal Tax ID', h.tin],
  ].filter(([, v]) => has(v) && v !== false)
    .map(([k, v]) => `<tr><td class="k">${k}</td><td>${k.includes('Date') ? v : keep(v)}</td></tr>`).join('');

  const sums = [
    ['Total Charges', h.totalCharges, false], ['Insurance Payments', h.totalInsPaid, true],
    ['Adjustments', h.totalAdjustments, true], ['Patient Payments', h.totalPatientPaid, true],
  ].filter(([, v]) => has(v)).map(([k, v, credit]) => `<tr><td>${k}</td><td class="amt">${usd(v, credit)}</td></tr>`).join('');
  const due = has(h.balanceDue) ? `<tr class="due"><td>${h.balanceDue < 0 ? 'Credit Balance' : 'Patient Balance Due'}</td><td class="amt">${usd(h.balanceDue)}</td></tr>` : '';

  const body = `<div class="head"><div class="nm">${keep(h.practice ?? '')}</div>
<div>${addr(h.practiceAddress).map(keep).join(' &bull; ')}</div>${has(h.practicePhone) ? `<div>Patient Financial Services ${keep(h.practicePhone)}</div>` : ''}</div>
<div class="ttl">ITEMIZED DETAIL BILL</div>
<div class="panels">
  <table class="info">${info}</table>
  <div class="sbox"><div class="cap">Summary of Account</div><table>${sums}${due}</table></div>
</div>
<table class="det"><thead><tr>${cols.map((col) => `<th class="${col.cls === 'amt' ? 'amt' : ''}">${col.head}</th>`).join('')}</tr></thead>
<tbody>
${detail}
</tbody></table>
<div class="foot">This itemized bill lists each service posted to your account. Your physicians may bill you separately
for their professional services. Financial assistance is available; ask Patient Financial Services for an application.</div>`;

  return page({
    title: 'Itemized Detail Bill', font, size: '8pt', margin: '0.5in', body, css: `
  .head { text-align: center; } .head .nm { font-size: 14pt; font-weight: bold; text-transform: uppercase; letter-spacing: 0.5pt; }
  .ttl { text-align: center; font-weight: bold; font-size: 11pt; margin: 6pt 0; border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt; }
  .panels { display: flex; justify-content: space-between; align-items: flex-start; margin-bottom: 8pt; }
  .info td { padding: 1pt 8pt 1pt 0; } .info .k { font-weight: bold; white-space: nowrap; }
  .sbox { border: 1px solid #000; background: #eee; padding: 4pt 8pt; min-width: 210pt; }
  .sbox .cap { font-weight: bold; text-align: center; border-bottom: 1px solid #000; margin-bottom: 2pt; }
  .sbox td { padding: 1.5pt 4pt; } .sbox .due td { font-weight: bold; border-top: 1px solid #000; font-size: 9.5pt; }
  .det { width: 100%; } .det th { border-bottom: 1.5px solid #000; padding: 2pt 3pt; vertical-align: bottom; font-size: 7.5pt; }
  .det td { padding: 1.5pt 3pt; } .det th.amt { text-align: right; } .desc { width: 38%; } .by { font-size: 7pt; font-style: italic; }
  .acct td { background: #d9d9d9; font-weight: bold; padding-top: 3pt; }
  .foot { margin-top: 10pt; border-top: 1px solid #000; padding-top: 4pt; font-size: 7pt; }`,
  });
}

export default { kind: 'statement', font: 'Nimbus Sans', layout };
