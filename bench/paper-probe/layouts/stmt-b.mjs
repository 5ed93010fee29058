// A physician billing service's statement: the remit stub across the top (account, statement date,
// amount due, amount enclosed) over a scissors line, the office and the patient under it, and a ruled
// grid Date / Service / Charges / Insurance / Adjustments / Patient with every credit in parentheses
// and dollar signs; the service cell holds the description with its code, modifiers and units under it.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
// Words joined by a hyphen stay on one line, as the system's fixed columns print them.
const keep = (v) => String(v ?? '').split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${esc(w)}</span>` : esc(w))).join('');
const m = (v) => money(v, { dollar: true, comma: true, credit: 'paren' });
const cr = (v) => (has(v) ? money(v, { dollar: true, comma: true, credit: 'paren' }, true) : '');
const d = (iso) => (has(iso) ? date(iso, 'short') : '');
const joined = (v) => (Array.isArray(v) ? v.join(', ') : v);
const addr = (v) => (Array.isArray(v) ? v : has(v) ? [v] : []);

function service(l) {
  const bits = [];
  if (has(l.code)) bits.push(`CPT/HCPCS <span class="nowrap">${esc(l.code)}</span>`);
  if (has(l.modifiers)) bits.push(`Modifier <span class="nowrap">${esc(joined(l.modifiers))}</span>`);
  if (has(l.qty)) bits.push(`Units ${esc(String(l.qty))}`);
  if (has(l.adjLabel) && l.adjLabel !== l.desc) bits.push(`Adjustment reason: ${keep(l.adjLabel)}`);
  return `<div>${keep(l.desc)}</div>${bits.length ? `<div class="sub">${bits.join(' &nbsp;&middot;&nbsp; ')}</div>` : ''}`;
}

function layout(c, font) {
  const h = c.header;
  const L = c.lines || [];
  const any = (k) => L.some((l) => has(l[k]));
  const cols = [
    { head: 'Date', on: true, cls: 'nowrap', cell: (l) => d(l.date) },
    { head: 'Account', on: any('account'), cls: 'nowrap', cell: (l) => keep(l.account) },
    { head: 'Clinician', on: any('doctor'), cls: 'nowrap', cell: (l) => keep(l.doctor) },
    { head: 'Service', on: true, cls: 'svc', cell: service },
    { head: 'Charges', on: any('charge'), cls: 'amt', cell: (l) => (has(l.charge) ? m(l.charge) : '') },
    { head: 'Insurance', on: any('insPaid'), cls: 'amt', cell: (l) => cr(l.insPaid) },
    { head: 'Adjustments', on: any('adjustment'), cls: 'amt', cell: (l) => cr(l.adjustment) },
    { head: 'Patient', on: any('patientPaid'), cls: 'amt', cell: (l) => cr(l.patientPaid) },
  ].filter((col) => col.on);

  const rows = L.map((l) => `<tr>${cols.map((col) => `<td class="${col.cls || ''}">${col.cell(l)}</td>`).join('')}</tr>`).join('\n');

  // The totals sit under their own column; a total whose column is not printed goes in the note box.
  const totalOf = { Charges: ['totalCharges', false], Insurance: ['totalInsPaid', true], Adjustments: ['totalAdjustments', true], Patient: ['totalPatientPaid', true] };
  const placed = new Set();
  const totalCells = cols.map((col) => {
    const t = totalOf[col.head];
    if (!t || !has(h[t[0]])) return '<td></td>';
    placed.add(t[0]);
    return `<td class="amt">${t[1] ? cr(h[t[0]]) : m(h[t[0]])}</td>`;
  });
  const lead = cols.findIndex((col) => totalOf[col.head]);
  const totalsRow = placed.size
    ? `<tr class="tot"><td colspan="${lead}">Totals this statement</td>${totalCells.slice(lead).join('')}</tr>` : '';
  const loose = [['totalCharges', 'Total charges', false], ['totalInsPaid', 'Insurance payments', true],
    ['totalAdjustments', 'Adjustments', true], ['totalPatientPaid', 'Your payments', true]]
    .filter(([k]) => has(h[k]) && !placed.has(k))
    .map(([k, label, credit]) => `<div>${label}: ${credit ? cr(h[k]) : m(h[k])}</div>`).join('');

  const dueText = has(h.balanceDue) ? m(h.balanceDue) : '';
  const stubCells = [
    ['Account Number', has(h.account) && keep(h.account)],
    ['Statement Date', has(h.statementDate) && d(h.statementDate)],
    ['Please Pay By', has(h.dueDate) && d(h.dueDate)],
    [has(h.balanceDue) && h.balanceDue < 0 ? 'Credit Balance' : 'Amount Due', dueText && `<b>${dueText}</b>`],
    ['Amount Enclosed', '$ ________'],
  ].filter(([, v]) => v).map(([k, v]) => `<td><div class="cap">${k}</div><div class="val">${v}</div></td>`).join('');

  const visit = has(h.visitFrom) && has(h.visitTo) ? `Admitted ${d(h.visitFrom)} &nbsp; Discharged ${d(h.visitTo)}`
    : has(h.visitFrom) ? `Service date ${d(h.visitFrom)}` : has(h.visitTo) ? `Discharged ${d(h.visitTo)}` : '';
  const patientBox = [
    has(h.patient) && `<div class="cap">Patient</div><div class="val">${keep(h.patient)}</div>`,
    has(h.guarantor) && `<div class="cap">Responsible Party</div><div class="val">${keep(h.guarantor)}</div>`,
    has(h.insurance) && `<div class="cap">Insurance On File</div><div class="val">${keep(h.insurance)}</div>`,
    has(h.doctor) && `<div class="cap">Treating Provider</div><div class="val">${keep(h.doctor)}</div>`,
    visit && `<div class="val">${visit}</div>`,
  ].filter(Boolean).join('');
  const ids = [has(h.npi) && `NPI ${keep(h.npi)}`, has(h.tin) && `TIN ${keep(h.tin)}`].filter(Boolean).join(' &middot; ');

  const body = `<div class="stub"><div class="srow">
  <div class="remit"><div class="small">Detach and return the top portion with your payment.</div>
    <div>Make check payable to</div><div class="val">${keep(h.practice ?? '')}</div><div>Lockbox 7730</div><div>Columbus, OH 43260-7730</div></div>
  <table class="sc"><tr>${stubCells}</tr></table></div>
  <div class="card">Paying by card? Check one: &#9744; VISA &#9744; MC &#9744; DISC &#9744; AMEX &nbsp; Card # ______________________ Exp ____</div>
</div>
<div class="cut">&#9986;</div>
<div class="mid">
  <div class="org"><div class="nm">${keep(h.practice ?? '')}</div>${addr(h.practiceAddress).map((a) => `<div>${keep(a)}</div>`).join('')}
    ${has(h.practicePhone) ? `<div>Questions? Call ${keep(h.practicePhone)}</div>` : ''}${ids ? `<div>${ids}</div>` : ''}</div>
  <div class="pbox">${patientBox}</div>
</div>
<div class="ttl">STATEMENT OF ACCOUNT</div>
<table class="grid"><thead><tr>${cols.map((col) => `<th class="${col.cls === 'amt' ? 'amt' : ''}">${col.head}</th>`).join('')}</tr></thead>
<tbody>
${rows}
${totalsRow}
</tbody></table>
<div class="bottom"><div class="note">Amounts in parentheses are payments and adjustments credited to your account.${loose ? `<div class="loose">${loose}</div>` : ''}</div>
${dueText ? `<div class="duebox"><div class="cap">${h.balanceDue < 0 ? 'Credit Balance' : 'Amount Due'}</div><div class="big">${dueText}</div></div>` : ''}</div>`;

  return page({
    title: 'Statement of Account', font, size: '9pt', margin: '0.55in', body, css: `
  .stub { border: 1px solid #333; padding: 6pt 8pt; } .stub .small { font-size: 7pt; font-style: italic; margin-bottom: 3pt; }
  .srow { display: flex; gap: 10pt; } .remit { width: 28%; flex: none; } .remit .val { font-weight: bold; }
  .sc { flex: 1; min-width: 0; } .sc td { border: 1px solid #666; padding: 2pt 4pt; vertical-align: top; }
  .cap { font-size: 6.5pt; text-transform: uppercase; letter-spacing: 0.5pt; color: #444; } .val { font-size: 9pt; }
  .card { font-size: 7pt; padding-top: 6pt; }
  .cut { margin: 8pt 0 10pt; border-top: 1px dashed #555; font-size: 9pt; line-height: 0; color: #555; }
  .mid { display: flex; justify-content: space-between; } .org .nm { font-size: 13pt; font-weight: bold; }
  .pbox { border-left: 3px solid #1d4f7a; padding: 0 10pt; min-width: 200pt; } .pbox .val { margin-bottom: 3pt; }
  .ttl { margin: 12pt 0 4pt; font-weight: bold; font-size: 10.5pt; color: #1d4f7a; }
  .grid { width: 100%; } .grid th { background: #1d4f7a; color: #fff; padding: 3pt 4pt; border: 1px solid #1d4f7a; }
  .grid td { border: 1px solid #b8c4cf; padding: 3pt 4pt; } .svc { width: 45%; } .sub { font-size: 7pt; color: #333; margin-top: 1pt; }
  .grid .tot td { font-weight: bold; background: #e8eef4; }
  .bottom { display: flex; justify-content: space-between; margin-top: 10pt; } .note { font-size: 8pt; max-width: 60%; } .loose { margin-top: 4pt; }
  .duebox { border: 2px solid #1d4f7a; padding: 4pt 14pt; text-align: right; } .duebox .big { font-size: 14pt; font-weight: bold; }`,
  });
}

export default { kind: 'statement', font: 'Liberation Serif', layout };
