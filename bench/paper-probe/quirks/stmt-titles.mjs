// A practice-management system's bill that never prints the word "Statement": its title is one of the
// system's wordings (chosen per paper from a stable hash), the amount owed and the pay-by date are told in a
// sentence under the title, the insurance columns (Your insurance paid / Taken off / You paid) sit right
// beside Charged, and a tear-off payment slip closes the page.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v)).split(/(\s+)/).map((w) => (w.includes('-') ? `<span class="nw">${w}</span>` : w)).join('');
const m = (v) => money(v, { dollar: true, comma: true, credit: 'minus' });
const cr = (v) => money(v, { dollar: true, comma: true, credit: 'minus' }, true);
const d = (v) => date(v, 'mdy');
const words = (v) => date(v, 'month');
const addr = (v) => (Array.isArray(v) ? v : has(v) ? [v] : []);

function hash(content) {
  let h = 2166136261;
  for (const ch of JSON.stringify(content)) { h ^= ch.charCodeAt(0); h = Math.imul(h, 16777619) >>> 0; }
  return h;
}

const TITLES = ['Patient Account Notice', 'Amount Due Notice', 'Your Visit Charges', 'Account Summary for Services'];
const PREPARED = ['Prepared on', 'Notice date', 'Date printed', 'Issued'];

function layout(content, font) {
  const h = content.header || {};
  const L = content.lines || [];
  const hv = hash(content);
  const title = TITLES[hv % TITLES.length];
  const prepared = PREPARED[(hv >>> 4) % PREPARED.length];
  const any = (k) => L.some((l) => has(l[k]));
  const money1 = (k, credit) => (l) => (has(l[k]) ? (credit ? cr(l[k]) : m(l[k])) : '');
  const svc = (l) => {
    const sub = [
      has(l.code) && `Code ${t(l.code)}`, has(l.rev) && `Rev ${t(l.rev)}`, has(l.modifiers) && `Mod ${t(l.modifiers)}`,
      has(l.tooth) && `Tooth ${t(l.tooth)}`, has(l.surface) && `Surface ${t(l.surface)}`,
      has(l.doctor) && `Provider: ${t(l.doctor)}`, has(l.adjLabel) && `Adjustment: ${t(l.adjLabel)}`,
    ].filter(Boolean);
    return `${has(l.desc) ? t(l.desc) : ''}${sub.length ? `<div class="sub">${sub.join(' &middot; ')}</div>` : ''}`;
  };
  const cols = [
    { head: 'Visit date', on: any('date'), cls: 'nw', cell: (l) => (has(l.date) ? d(l.date) : '') },
    { head: 'Acct', on: any('account'), cls: 'nw', cell: (l) => (has(l.account) ? t(l.account) : '') },
    { head: 'What was done', on: true, cls: 'svc', cell: svc },
    { head: 'Units', on: any('qty'), cls: 'amt', cell: (l) => (has(l.qty) ? esc(String(l.qty)) : '') },
    { head: 'Charged', on: any('charge'), cls: 'amt', cell: money1('charge'), total: 'totalCharges' },
    { head: 'Your insurance paid', on: any('insPaid'), cls: 'amt', cell: money1('insPaid', true), total: 'totalInsPaid', credit: true },
    { head: 'Taken off', on: any('adjustment'), cls: 'amt', cell: money1('adjustment', true), total: 'totalAdjustments', credit: true },
    { head: 'You paid', on: any('patientPaid'), cls: 'amt', cell: money1('patientPaid', true), total: 'totalPatientPaid', credit: true },
    { head: 'Running', on: any('balance'), cls: 'amt', cell: money1('balance') },
  ].filter((c) => c.on);

  const rows = L.map((l) => `<tr>${cols.map((c) => `<td class="${c.cls}">${c.cell(l)}</td>`).join('')}</tr>`).join('\n');
  const placed = new Set();
  const lead = cols.findIndex((c) => c.total);
  let totals = '';
  if (lead > 0 && cols.some((c) => c.total && has(h[c.total]))) {
    totals = `<tr class="tot"><td colspan="${lead}">Totals on this notice</td>${cols.slice(lead).map((c) => {
      if (c.total && has(h[c.total])) { placed.add(c.total); return `<td class="amt">${c.credit ? cr(h[c.total]) : m(h[c.total])}</td>`; }
      return '<td></td>';
    }).join('')}</tr>`;
  }
  const loose = [['totalCharges', 'All charges', false], ['totalInsPaid', 'All insurance payments', true],
    ['totalAdjustments', 'All amounts taken off', true], ['totalPatientPaid', 'All your payments', true]]
    .filter(([k]) => has(h[k]) && !placed.has(k)).map(([k, w, c]) => `<div>${w}: ${c ? cr(h[k]) : m(h[k])}</div>`).join('');

  let sentence;
  if (has(h.balanceDue) && h.balanceDue < 0) {
    sentence = `Your account shows a credit of <b>${m(h.balanceDue)}</b>. Nothing needs to be paid${has(h.dueDate) ? ` by ${words(h.dueDate)}` : ' now'}.`;
  } else if (has(h.balanceDue)) {
    sentence = `The amount you owe us now is <b>${m(h.balanceDue)}</b>${has(h.dueDate) ? `, and we ask that it reach us by <b>${words(h.dueDate)}</b>` : ', payable when you receive this notice'}.`;
  } else {
    sentence = has(h.dueDate) ? `Please pay by <b>${words(h.dueDate)}</b>.` : 'Please review the charges below.';
  }
  const visit = has(h.visitFrom) && has(h.visitTo) ? `You were with us from ${words(h.visitFrom)} to ${words(h.visitTo)}.`
    : has(h.visitFrom) ? `Your visit was on ${words(h.visitFrom)}.` : has(h.visitTo) ? `You went home on ${words(h.visitTo)}.` : '';
  const who = [
    ['Patient', h.patient], ['Bill sent to', h.guarantor], ['Insurance we billed', h.insurance], ['Your provider', h.doctor],
  ].filter(([, v]) => has(v)).map(([l, v]) => `<tr><td class="wl">${l}</td><td>${t(v)}</td></tr>`).join('');
  const ref = [
    [prepared, has(h.statementDate) && d(h.statementDate)], ['Account no.', has(h.account) && t(h.account)],
    ['Pay by', has(h.dueDate) && d(h.dueDate)],
  ].filter(([, v]) => v).map(([l, v]) => `<tr><td class="wl">${l}</td><td>${v}</td></tr>`).join('');
  const ids = [has(h.npi) && `NPI ${t(h.npi)}`, has(h.tin) && `Tax ID ${t(h.tin)}`].filter(Boolean).join(' &middot; ');

  const slip = `<div class="slip"><div class="cut">- - - - - - - - - - - - - fold and tear here, return the lower part with your payment - - - - - - - - - - - - -</div>
<div class="sliprow"><div><b>${has(h.practice) ? t(h.practice) : ''}</b><div>Payment Processing Center</div><div>PO Box 6620, Lansing, MI 48909</div></div>
<table class="sc">${has(h.account) ? `<tr><td class="wl">Account no.</td><td>${t(h.account)}</td></tr>` : ''}
${has(h.balanceDue) ? `<tr><td class="wl">${h.balanceDue < 0 ? 'Credit on account' : 'Amount owed'}</td><td><b>${m(h.balanceDue)}</b></td></tr>` : ''}
${has(h.dueDate) ? `<tr><td class="wl">Pay by</td><td>${words(h.dueDate)}</td></tr>` : ''}
<tr><td class="wl">Amount you send</td><td>$__________</td></tr></table></div></div>`;

  const body = `<div class="top"><div class="org"><div class="nm">${has(h.practice) ? t(h.practice) : ''}</div>
${addr(h.practiceAddress).map((a) => `<div>${t(a)}</div>`).join('')}
${has(h.practicePhone) ? `<div>Billing questions: ${t(h.practicePhone)}</div>` : ''}${ids ? `<div>${ids}</div>` : ''}</div>
<div class="hd"><div class="title">${title}</div><table class="ref">${ref}</table></div></div>
<div class="say">${sentence} ${visit}</div>
${who ? `<table class="who">${who}</table>` : ''}
<table class="grid"><thead><tr>${cols.map((c) => `<th class="${c.cls === 'amt' ? 'amt' : ''}">${c.head}</th>`).join('')}</tr></thead>
<tbody>${rows}
${totals}</tbody></table>
${loose ? `<div class="loose">${loose}</div>` : ''}
<div class="fine">Payments, insurance payments and amounts taken off are shown with a minus sign. We accept cash, check and card.</div>
${slip}`;
  return page({
    title, font, size: '8.5pt', margin: '0.55in', body, css: `
  .nw { white-space: nowrap; }
  .top { display: flex; justify-content: space-between; gap: 12pt; border-bottom: 1px solid #2f5d50; padding-bottom: 6pt; }
  .nm { font-size: 13pt; font-weight: bold; color: #2f5d50; }
  .hd { text-align: right; } .title { font-size: 16pt; font-weight: bold; color: #2f5d50; letter-spacing: 0.3pt; }
  .ref { margin-left: auto; margin-top: 3pt; } .ref td { padding: 1pt 4pt; text-align: left; }
  .wl { color: #2f5d50; font-weight: bold; padding-right: 8pt; white-space: nowrap; }
  .say { margin: 10pt 0 6pt; font-size: 10.5pt; background: #eef5f2; padding: 6pt 8pt; }
  .who td { padding: 1pt 4pt; } .who { margin-bottom: 8pt; }
  .grid { width: 100%; } .grid th { background: #2f5d50; color: #fff; padding: 3pt 4pt; vertical-align: bottom; font-size: 7.5pt; }
  .grid th.amt { text-align: right; } .grid td { padding: 3pt 4pt; border-bottom: 0.5px solid #bbb; }
  .grid tr { break-inside: avoid; } .grid thead { display: table-header-group; }
  .svc { min-width: 140pt; } .sub { font-size: 7pt; color: #444; }
  .tot td { font-weight: bold; border-top: 1.5px solid #2f5d50; border-bottom: none; }
  .loose { margin-top: 4pt; } .fine { margin-top: 8pt; font-size: 7pt; color: #555; }
  .slip { margin-top: 16pt; break-inside: avoid; } .cut { font-size: 7pt; color: #777; text-align: center; margin-bottom: 6pt; }
  .sliprow { display: flex; justify-content: space-between; } .sc td { padding: 2pt 5pt; border: 1px solid #999; }`,
  });
}

export default { kind: 'statement', font: 'Liberation Serif', layout };
