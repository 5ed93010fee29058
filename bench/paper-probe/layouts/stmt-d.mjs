// A family practice's statement grouped by visit: a tinted sidebar down the left holds the office, the
// account facts and the balance summary; the main column lists each visit under a band with its date
// (long form) and the clinician seen, its services and the credits posted to it below, credits marked CR.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
// Words joined by a hyphen stay on one line.
const keep = (v) => String(v ?? '').split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nowrap">${esc(w)}</span>` : esc(w))).join('');
const m = (v) => money(v, { comma: true, credit: 'cr' });
const cr = (v) => (has(v) ? money(v, { comma: true, credit: 'cr' }, true) : '');
const d = (iso) => (has(iso) ? date(iso, 'month') : '');
const joined = (v) => (Array.isArray(v) ? v.join(' ') : v);
const addr = (v) => (Array.isArray(v) ? v : has(v) ? [v] : []);

function layout(c, font) {
  const h = c.header;
  const L = c.lines || [];
  const any = (k) => L.some((l) => has(l[k]));
  const cols = [
    { head: 'Code', on: any('code'), cls: 'nowrap', cell: (l) => esc(l.code ?? '') },
    { head: 'Mod', on: any('modifiers'), cls: 'nowrap', cell: (l) => esc(joined(l.modifiers) ?? '') },
    {
      head: 'Service', on: true, cls: 'svc', cell: (l) => keep(l.desc)
        + (has(l.adjLabel) && l.adjLabel !== l.desc ? ` <span class="why">(${keep(l.adjLabel)})</span>` : ''),
    },
    { head: 'Units', on: any('qty'), cls: 'amt', cell: (l) => (has(l.qty) ? esc(String(l.qty)) : '') },
    { head: 'Charge', on: any('charge'), cls: 'amt', cell: (l) => (has(l.charge) ? m(l.charge) : '') },
    { head: 'Insurance Paid', on: any('insPaid'), cls: 'amt', cell: (l) => cr(l.insPaid) },
    { head: 'Adjustment', on: any('adjustment'), cls: 'amt', cell: (l) => cr(l.adjustment) },
    { head: 'You Paid', on: any('patientPaid'), cls: 'amt', cell: (l) => cr(l.patientPaid) },
  ].filter((col) => col.on);

  // A visit is a run of lines of one date, one clinician and one account; its band names them once.
  const visits = [];
  for (const l of L) {
    const key = JSON.stringify([l.date ?? '', l.doctor ?? '', l.account ?? '']);
    if (!visits.length || visits.at(-1).key !== key) visits.push({ key, first: l, lines: [] });
    visits.at(-1).lines.push(l);
  }
  const band = ({ first, lines }) => {
    const charged = lines.some((l) => has(l.charge));
    const parts = [];
    if (has(first.date)) parts.push(`<b>${charged ? 'Visit' : 'Posted'} ${d(first.date)}</b>`);
    else parts.push(`<b>${charged ? 'Services' : 'Account activity'}</b>`);
    if (has(first.doctor)) parts.push(`Seen by ${keep(first.doctor)}`);
    if (has(first.account)) parts.push(`Account ${keep(first.account)}`);
    return `<tr class="band"><td colspan="${cols.length}">${parts.join(' &nbsp;&middot;&nbsp; ')}</td></tr>`;
  };
  const rows = visits.map((v) => band(v) + v.lines.map((l) => `<tr>${cols.map((col) => `<td class="${col.cls || ''}">${col.cell(l)}</td>`).join('')}</tr>`).join('')).join('\n');

  const fact = (label, value) => (has(value) && value !== false ? `<div class="lab">${label}</div><div class="fv">${value}</div>` : '');
  const visit = has(h.visitFrom) && has(h.visitTo) ? `${d(h.visitFrom)} to ${d(h.visitTo)}` : has(h.visitFrom) ? d(h.visitFrom) : has(h.visitTo) ? `to ${d(h.visitTo)}` : '';
  const summary = [
    ['New charges', h.totalCharges, false], ['Paid by insurance', h.totalInsPaid, true],
    ['Adjustments', h.totalAdjustments, true], ['Your payments', h.totalPatientPaid, true],
  ].filter(([, v]) => has(v)).map(([k, v, credit]) => `<tr><td>${k}</td><td class="amt">${credit ? cr(v) : m(v)}</td></tr>`).join('');

  const side = `<div class="side">
  <div class="nm">${keep(h.practice ?? '')}</div>${addr(h.practiceAddress).map((a) => `<div>${keep(a)}</div>`).join('')}
  ${has(h.practicePhone) ? `<div>Tel. ${keep(h.practicePhone)}</div>` : ''}
  ${has(h.npi) ? `<div class="sm">NPI ${keep(h.npi)}</div>` : ''}${has(h.tin) ? `<div class="sm">Tax ID ${keep(h.tin)}</div>` : ''}
  <hr>
  ${fact('Patient', has(h.patient) && keep(h.patient))}
  ${fact('Account holder', has(h.guarantor) && keep(h.guarantor))}
  ${fact('Account no.', has(h.account) && keep(h.account))}
  ${fact('Statement date', has(h.statementDate) && d(h.statementDate))}
  ${fact('Please pay by', has(h.dueDate) && d(h.dueDate))}
  ${fact('Your clinician', has(h.doctor) && keep(h.doctor))}
  ${fact('Dates of care', visit)}
  ${fact('Insurance we billed', has(h.insurance) && keep(h.insurance))}
  <hr>
  ${summary ? `<div class="lab">Balance summary</div><table class="sum">${summary}</table>` : ''}
  ${has(h.balanceDue) ? `<div class="due"><div class="lab">${h.balanceDue < 0 ? 'Credit on your account' : 'Amount you owe'}</div><div class="big">${m(h.balanceDue)}</div></div>` : ''}
</div>`;

  const body = `${side}
<div class="main">
  <div class="ttl">Your statement, visit by visit</div>
  <div class="intro">Each visit is listed with the services provided and what has been paid or adjusted on it. CR marks a credit to your account.</div>
  <table class="items"><thead><tr>${cols.map((col) => `<th class="${col.cls === 'amt' ? 'amt' : ''}">${col.head}</th>`).join('')}</tr></thead>
  <tbody>
${rows}
  </tbody></table>
  <div class="help">Questions about your bill? Our billing team is available Monday to Friday, 8 a.m. to 5 p.m.
  Pay online at any time with your account number, or mail a check with the slip below.</div>
  <div class="slip">&#9986; ----- Return with payment ----- ${has(h.account) ? `Account ${keep(h.account)}` : ''} &nbsp; Amount enclosed $________</div>
</div>`;

  return page({
    title: 'Statement', font, size: '8.5pt', margin: '0.5in', body, css: `
  .side { float: left; width: 150pt; background: #eef3ea; padding: 8pt; border-radius: 4pt; }
  .side .nm { font-size: 11pt; font-weight: bold; color: #35592b; margin-bottom: 2pt; } .side .sm { font-size: 7pt; }
  .side hr { border: 0; border-top: 1px solid #9fb394; margin: 6pt 0; }
  .lab { font-size: 6.5pt; text-transform: uppercase; color: #4f6b45; margin-top: 4pt; letter-spacing: 0.4pt; } .fv { font-weight: bold; }
  .sum { width: 100%; } .sum td { padding: 1pt 0; }
  .due { margin-top: 8pt; border-top: 2px solid #35592b; padding-top: 4pt; } .due .big { font-size: 15pt; font-weight: bold; color: #35592b; }
  .main { margin-left: 164pt; }
  .ttl { font-size: 14pt; color: #35592b; font-weight: bold; } .intro { margin: 2pt 0 8pt; color: #444; }
  .items { width: 100%; } .items th { font-size: 7.5pt; border-bottom: 1px solid #35592b; padding: 2pt 3pt; vertical-align: bottom; }
  .items th.amt { text-align: right; } .items td { padding: 2pt 3pt; } .svc { width: 42%; } .why { font-style: italic; color: #444; }
  .band td { background: #dbe6d4; padding: 3pt 4pt; border-top: 6px solid #fff; }
  .help { margin-top: 12pt; font-size: 8pt; } .slip { margin-top: 14pt; font-size: 8pt; white-space: nowrap; }`,
  });
}

export default { kind: 'statement', font: 'P052', layout };
