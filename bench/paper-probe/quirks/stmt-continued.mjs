// Hospital / physician billing office statement from a print vendor that sets four detail rows on a page: each
// page ends with a "Continued on next page" row, and the next page opens with a running head (practice, "Page N
// of M", account number, patient); some runs repeat the column headings under it, others do not. The account
// summary box (totals as the content holds them) follows the table on the last page, with a tear-off remit stub
// below it.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nw">${w}</span>` : w)).join('');
const d = (v) => date(v, 'short');
const m = (v) => money(v, { comma: true, credit: 'cr' });
const cr = (v) => money(v, { comma: true, credit: 'cr' }, true);
const md = (v) => money(v, { comma: true, dollar: true, credit: 'cr' });
const addr = (v) => (Array.isArray(v) ? v : has(v) ? [v] : []);

function fnv(text) {
  let h = 2166136261;
  for (let i = 0; i < text.length; i++) { h ^= text.charCodeAt(i); h = Math.imul(h, 16777619) >>> 0; }
  return h;
}

function layout(content, font) {
  const seed = JSON.stringify(content);
  const pick = (key, list) => list[fnv(`${key}|${seed}`) % list.length];
  const repeatHeads = fnv(`heads|${seed}`) % 2 === 1;
  const w = {
    title: pick('title', ['Patient Statement', 'Statement of Account', 'Itemized Statement', 'Billing Statement']),
    charge: pick('charge', ['Charges', 'Amount', 'Gross Charges']),
    insPaid: pick('ins', ['Insurance Payments', 'Ins Paid', 'Payer Payments']),
    adjustment: pick('adj', ['Adjustments', 'Contractual Adj', 'Discounts / Adj']),
    patientPaid: pick('pat', ['Patient Payments', 'Your Payments', 'Pt Paid']),
    qty: pick('qty', ['Units', 'Qty']),
    due: pick('due', ['Amount Due', 'Please Pay This Amount', 'Balance Due']),
    cont: pick('cont', ['Continued on next page', 'Continued on next page', 'Continued on next page \u2192']),
  };
  const h = content.header || {};
  const L = content.lines || [];
  const any = (k) => L.some((l) => has(l[k]));
  const cols = [
    { head: 'Acct No.', on: any('account'), cls: 'nw', cell: (l) => (has(l.account) ? t(l.account) : '') },
    { head: 'Date', on: any('date'), cls: 'nw', cell: (l) => (has(l.date) ? d(l.date) : '') },
    // a revenue-code-only line shows its code in the Rev column alone
    { head: 'Rev', on: any('rev'), cls: 'nw', cell: (l) => (has(l.rev) ? t(l.rev) : '') },
    { head: 'CPT/HCPCS', on: any('code'), cls: 'nw', cell: (l) => (has(l.code) && l.code !== l.rev ? t(l.code) : '') },
    { head: 'Mod', on: any('modifiers'), cls: 'nw', cell: (l) => (has(l.modifiers) ? t(l.modifiers) : '') },
    {
      head: 'Description', on: true, cls: 'desc', cell: (l) => (has(l.desc) ? t(l.desc) : '')
        + (has(l.adjLabel) && l.adjLabel !== l.desc ? `<div class="sub">${t(l.adjLabel)}</div>` : ''),
    },
    { head: 'Provider', on: any('doctor'), cls: '', cell: (l) => (has(l.doctor) ? t(l.doctor) : '') },
    { head: w.qty, on: any('qty'), cls: 'num', cell: (l) => (has(l.qty) ? esc(String(l.qty)) : '') },
    { head: w.charge, on: any('charge'), cls: 'amt', cell: (l) => (has(l.charge) ? m(l.charge) : '') },
    { head: w.insPaid, on: any('insPaid'), cls: 'amt', cell: (l) => (has(l.insPaid) ? cr(l.insPaid) : '') },
    { head: w.adjustment, on: any('adjustment'), cls: 'amt', cell: (l) => (has(l.adjustment) ? cr(l.adjustment) : '') },
    { head: w.patientPaid, on: any('patientPaid'), cls: 'amt', cell: (l) => (has(l.patientPaid) ? cr(l.patientPaid) : '') },
    { head: 'Balance', on: any('balance'), cls: 'amt', cell: (l) => (has(l.balance) ? m(l.balance) : '') },
  ].filter((col) => col.on);
  const n = cols.length;

  // four detail rows a page; a short statement still breaks, so the continuation shows on every paper
  const per = L.length > 4 ? 4 : L.length >= 3 ? 2 : 1;
  const chunks = [];
  for (let i = 0; i < L.length; i += per) chunks.push(L.slice(i, i + per));
  // a one-row statement carries its summary over to the next page
  const summaryAlone = chunks.length <= 1;
  const pages = Math.max(1, chunks.length) + (summaryAlone ? 1 : 0);

  const runHead = (p) => {
    const parts = [`<b>${t(h.practice || 'Patient Accounts')}</b>`];
    if (has(h.account)) parts.push(`Account No. ${t(h.account)}`);
    if (has(h.patient)) parts.push(`Patient: ${t(h.patient)}`);
    return `<div class="rh"><span class="pg">Page ${p} of ${pages}</span>${parts.join('<i>&#9474;</i>')}</div>`;
  };
  const headRow = (cls) => `<tr class="${cls}">${cols.map((col) => `<th class="${col.cls}">${esc(col.head)}</th>`).join('')}</tr>`;
  const contRow = `<tr class="cont"><td colspan="${n}">*** ${esc(w.cont)} ***</td></tr>`;

  const body = [];
  chunks.forEach((rows, i) => {
    if (i > 0) body.push(`<tr class="brk"><td colspan="${n}">${runHead(i + 1)}</td></tr>${repeatHeads ? headRow('rep') : ''}`);
    body.push(...rows.map((l) => `<tr class="ln">${cols.map((col) => `<td class="${col.cls}">${col.cell(l)}</td>`).join('')}</tr>`));
    if (i < chunks.length - 1 || summaryAlone) body.push(contRow);
  });

  const ids = [has(h.npi) && `NPI ${t(h.npi)}`, has(h.tin) && `Federal Tax ID ${t(h.tin)}`].filter(Boolean).join(' &nbsp;&middot;&nbsp; ');
  const facts = [
    ['Statement Date', h.statementDate, d], ['Account Number', h.account], ['Patient Name', h.patient],
    ['Guarantor', h.guarantor], ['Payment Due By', h.dueDate, d],
  ].filter(([, v]) => has(v)).map(([k, v, f]) => `<tr><td class="k">${k}</td><td>${f ? f(v) : t(v)}</td></tr>`).join('');
  let visit = '';
  if (has(h.visitFrom) && has(h.visitTo)) visit = `<div><span class="k">Admitted</span> ${d(h.visitFrom)} <span class="k">Discharged</span> ${d(h.visitTo)}</div>`;
  else if (has(h.visitFrom)) visit = `<div><span class="k">Date of Service</span> ${d(h.visitFrom)}</div>`;
  else if (has(h.visitTo)) visit = `<div><span class="k">Service Through</span> ${d(h.visitTo)}</div>`;
  const care = [
    has(h.doctor) && `<div><span class="k">${esc(pick('doc', ['Attending Physician', 'Physician', 'Rendering Provider']))}</span> ${t(h.doctor)}</div>`,
    has(h.insurance) && `<div><span class="k">${esc(pick('insl', ['Insurance on File', 'Primary Insurance', 'Insurance Billed']))}</span> ${t(h.insurance)}</div>`,
    visit,
  ].filter(Boolean).join('');

  const sumRows = [
    ['Total Charges', h.totalCharges, m], ['Insurance Payments', h.totalInsPaid, cr],
    ['Adjustments', h.totalAdjustments, cr], ['Patient Payments', h.totalPatientPaid, cr],
  ].filter(([, v]) => has(v)).map(([k, v, f]) => `<tr><td>${k}</td><td class="amt">${f(v)}</td></tr>`).join('');
  const dueRow = has(h.balanceDue)
    ? `<tr class="due"><td>${h.balanceDue < 0 ? 'Credit Balance' : esc(w.due)}</td><td class="amt">${md(h.balanceDue)}</td></tr>` : '';
  const summary = `<div class="${summaryAlone ? 'pb' : ''}">${summaryAlone ? runHead(pages) : ''}
<div class="sumwrap"><div class="msg">${esc(pick('msg', [
    'Thank you for choosing us for your care. If your insurance has not paid within 60 days, please call our billing office.',
    'Payments received after the statement date may not be shown. Questions about your bill? Call our Patient Accounts office.',
    'Please review the charges above. Financial assistance is available to patients who qualify; ask for an application.',
  ]))}</div>
<table class="sum"><tr><th colspan="2">Account Summary</th></tr>${sumRows}${dueRow}
${has(h.dueDate) ? `<tr><td>Due Date</td><td class="amt">${d(h.dueDate)}</td></tr>` : ''}</table></div></div>`;

  const stub = `<div class="tear">&#9986; - - - - - - - - - - Please detach and return this portion with your payment - - - - - - - - - -</div>
<div class="stub">
<div class="sl"><div class="snm">${t(h.practice || 'Patient Accounts')}</div>
<div class="ret">Make checks payable to the name above and mail to:<br>Patient Accounts &middot; P.O. Box 740231<br>Atlanta, GA 30374-0231</div>
<div class="cards">&#9744; VISA &nbsp; &#9744; MasterCard &nbsp; &#9744; Discover &nbsp; &#9744; AMEX<br>Card No. ______________________ Exp. ____/____</div></div>
<table class="sr">
${has(h.account) ? `<tr><td>Account No.</td><td>${t(h.account)}</td></tr>` : ''}
${has(h.patient) ? `<tr><td>Patient</td><td>${t(h.patient)}</td></tr>` : ''}
${has(h.statementDate) ? `<tr><td>Statement Date</td><td>${d(h.statementDate)}</td></tr>` : ''}
${has(h.dueDate) ? `<tr><td>Due Date</td><td>${d(h.dueDate)}</td></tr>` : ''}
${has(h.balanceDue) ? `<tr><td>${h.balanceDue < 0 ? 'Credit Balance' : esc(w.due)}</td><td><b>${md(h.balanceDue)}</b></td></tr>` : ''}
<tr><td>Amount Enclosed</td><td class="box">$</td></tr></table>
</div>`;

  const html = `<div class="top">
<div class="org"><div class="nm">${t(h.practice || 'Patient Accounts')}</div>${addr(h.practiceAddress).map((a) => `<div>${t(a)}</div>`).join('')}
${has(h.practicePhone) ? `<div>Billing questions: ${t(h.practicePhone)}</div>` : ''}${ids ? `<div class="ids">${ids}</div>` : ''}</div>
<div class="hd"><div class="ttl">${esc(w.title)}</div><div class="p1">Page 1 of ${pages}</div><table class="facts">${facts}</table></div>
</div>
<div class="mid"><div class="mail">${has(h.guarantor) ? t(h.guarantor) : has(h.patient) ? t(h.patient) : ''}<br>1187 Wexford Commons Ct<br>Dayton, OH 45459</div>
<div class="care">${care}</div></div>
<div class="dh">${esc(pick('dh', ['Detail of Services and Account Activity', 'Itemized Charges and Credits', 'Account Activity']))}</div>
<table class="det"><tbody>
${headRow('hd1')}
${body.join('\n')}
</tbody></table>
${summary}
${stub}`;

  return page({
    title: w.title, font, size: '8pt', margin: '0.5in', body: html, css: `
  .nw { white-space: nowrap; }
  .top { display: flex; justify-content: space-between; border-bottom: 2px solid #6b1d2a; padding-bottom: 5pt; }
  .nm { font-size: 14pt; font-weight: bold; color: #6b1d2a; } .ids { font-size: 7pt; margin-top: 2pt; color: #333; }
  .hd { width: 44%; } .ttl { font-size: 13pt; font-weight: bold; text-align: right; text-transform: uppercase; letter-spacing: 0.5pt; }
  .p1 { text-align: right; font-size: 7.5pt; margin-bottom: 3pt; }
  .facts { margin-left: auto; border: 1px solid #6b1d2a; } .facts td { padding: 1.5pt 6pt; } .facts .k { background: #f4e9eb; font-weight: bold; }
  .mid { display: flex; justify-content: space-between; margin: 10pt 0 6pt; } .mail { font-size: 9pt; line-height: 1.35; margin-left: 20pt; }
  .care { width: 44%; } .care .k { font-weight: bold; color: #6b1d2a; margin-right: 3pt; } .care div { margin-bottom: 1.5pt; }
  .dh { background: #6b1d2a; color: #fff; font-weight: bold; padding: 2pt 5pt; font-size: 8.5pt; }
  .det { width: 100%; } .det th { font-size: 7.5pt; border-bottom: 1px solid #000; padding: 2pt 3pt; vertical-align: bottom; }
  .det th.amt, .det th.num { text-align: right; } .num { text-align: right; }
  .det td { padding: 3pt 3pt; border-bottom: 0.5px solid #bbb; } .det tr { break-inside: avoid; }
  .desc { width: 34%; } .sub { font-size: 7pt; font-style: italic; color: #444; }
  .cont td { text-align: right; font-style: italic; font-weight: bold; border-bottom: none; padding-top: 6pt; }
  .brk { break-before: page; } .brk td { border-bottom: none; padding: 0 0 6pt; }
  .pb { break-before: page; }
  .rh { display: flow-root; font-size: 8pt; border-top: 2px solid #6b1d2a; border-bottom: 0.5px solid #6b1d2a; padding: 2pt 0; }
  .rh i { font-style: normal; color: #999; } .rh .pg { float: right; font-weight: bold; white-space: nowrap; } .rh i { margin: 0 4pt; }
  .sumwrap { display: flex; justify-content: space-between; gap: 16pt; margin-top: 12pt; } .msg { font-size: 7.5pt; width: 50%; padding-top: 4pt; }
  .sum { border: 1.5px solid #6b1d2a; min-width: 210pt; } .sum th { background: #6b1d2a; color: #fff; text-align: center; padding: 2pt; }
  .sum td { padding: 2pt 6pt; } .sum .due td { border-top: 1px solid #6b1d2a; font-weight: bold; font-size: 10pt; background: #f4e9eb; }
  .tear { margin-top: 22pt; text-align: center; font-size: 7pt; color: #555; white-space: nowrap; overflow: hidden; }
  .stub { display: flex; justify-content: space-between; margin-top: 8pt; break-inside: avoid; }
  .snm { font-weight: bold; font-size: 10pt; } .ret { margin-top: 3pt; } .cards { margin-top: 6pt; font-size: 7pt; }
  .sr { border: 1px solid #000; min-width: 220pt; } .sr td { padding: 2pt 6pt; border-bottom: 0.5px solid #999; } .sr td:first-child { font-weight: bold; }
  .sr .box { border: 1px solid #000; height: 16pt; }`,
  });
}

export default { kind: 'statement', font: 'DejaVu Sans', layout };
