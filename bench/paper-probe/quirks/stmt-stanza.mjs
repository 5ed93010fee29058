// A small practice's statement printed as a dated journal from its billing program: no table, each posting a
// block (first line of date, service, code and doctor; indented lines of charge and credits with the figure at
// the right, credits in the program's own sign), then an account summary of sentences with figures.
import { date, money, esc } from '../../../scripts/paper-corpus/format.mjs';
import { page } from '../../../scripts/paper-corpus/html.mjs';

const has = (v) => v !== undefined && v !== null && v !== '';
const txt = (v) => (Array.isArray(v) ? v.join(', ') : String(v));
const t = (v) => esc(txt(v));

// a stable choice from the paper's content, so a paper always prints the same way
function hashOf(content) {
  const s = JSON.stringify(content);
  let h = 2166136261;
  for (let i = 0; i < s.length; i++) { h ^= s.charCodeAt(i); h = Math.imul(h, 16777619) >>> 0; }
  return h;
}
const choose = (h, salt, list) => list[(((h >>> (salt % 24)) ^ (salt * 7919)) >>> 0) % list.length];

const LABELS = {
  charge: ['Charge', 'Fee', 'Charges', 'Amount charged'],
  insPaid: ['Insurance payment', 'Paid by insurance', 'Ins. payment', 'Insurance paid'],
  adjustment: ['Adjustment', 'Insurance adjustment', 'Write-off', 'Contractual adjustment'],
  patientPaid: ['You paid', 'Your payment', 'Patient payment', 'Payment received from you'],
  balance: ['Balance after this entry', 'Running balance', 'Account balance', 'Balance now'],
};
const TITLES = ['Statement of Account', 'Patient Account Journal', 'Your Statement', 'Account Activity'];

const codeWord = (c) => (/^D\d{4}$/.test(c) ? 'CDT' : /^[A-Z]\d{4}$/.test(c) ? 'HCPCS' : /^\d{4}$/.test(c) ? 'Rev' : 'CPT');

function layout(content, font) {
  const H = hashOf(content);
  const h = content.header || {};
  const L = content.lines || [];
  const dstyle = choose(H, 1, ['mdy', 'mdyy', 'mon', 'mdy-dash']);
  const d = (v) => date(v, dstyle);
  const credit = choose(H, 2, ['minus', 'paren', 'cr']);
  const dollar = choose(H, 3, [true, false, true]);
  const m = (v) => money(v, { dollar, comma: true, credit });
  const cr = (v) => money(v, { dollar, comma: true, credit }, true);
  const w = choose(H, 4, [0, 1, 2, 3]);
  const lab = (k, i) => LABELS[k][(w + i) % 4];
  const title = choose(H, 5, TITLES);
  const codeStyle = choose(H, 6, ['dash', 'paren', 'cpt']);
  const drStyle = choose(H, 7, ['by', 'bracket', 'provider']);
  const qtyStyle = choose(H, 8, ['x', 'units']);

  const codeText = (l) => {
    const mods = has(l.modifiers) ? txt(l.modifiers).split(/[,\s]+/).filter(Boolean) : [];
    if (!has(l.code)) return mods.length ? `mod ${mods.map(esc).join(' ')}` : '';
    // a revenue code standing alone is printed as one
    if (has(l.rev) && l.rev === l.code) return `Rev ${esc(l.code)}${mods.map((x) => ` ${esc(x)}`).join('')}`;
    if (codeStyle === 'dash') return `${esc(l.code)}${mods.map((x) => `-${esc(x)}`).join('')}`;
    if (codeStyle === 'paren') return `(${esc(l.code)}${mods.length ? ` ${mods.map(esc).join(' ')}` : ''})`;
    return `${codeWord(l.code)} ${esc(l.code)}${mods.length ? ` mod ${mods.map(esc).join(', ')}` : ''}`;
  };

  const fig = (label, value) => `<div class="fl"><span class="lb">${label}</span><span class="fg">${value}</span></div>`;

  let lastAccount;
  const entries = L.map((l, i) => {
    let acct = '';
    if (has(l.account) && l.account !== lastAccount) {
      acct = `<div class="acct">${choose(H, 9, ['Account', 'Acct no.', 'Account number'])} ${t(l.account)}</div>`;
      lastAccount = l.account;
    }
    const first = [];
    if (has(l.date)) first.push(`<span class="dt">${d(l.date)}</span>`);
    if (has(l.desc)) first.push(`<span class="ds">${t(l.desc)}</span>`);
    const code = codeText(l);
    if (code) first.push(`<span class="cd">${code}</span>`);
    if (has(l.rev) && l.rev !== l.code) first.push(`<span class="sm">rev ${t(l.rev)}</span>`);
    if (has(l.tooth)) first.push(`<span class="sm">tooth ${t(l.tooth)}${has(l.surface) ? ` ${t(l.surface)}` : ''}</span>`);
    else if (has(l.surface)) first.push(`<span class="sm">surface ${t(l.surface)}</span>`);
    if (has(l.qty)) first.push(`<span class="sm">${qtyStyle === 'x' ? `x${esc(l.qty)}` : `${esc(l.qty)} unit${l.qty === 1 ? '' : 's'}`}</span>`);
    if (has(l.doctor)) {
      const dr = t(l.doctor);
      first.push(drStyle === 'by' ? `<span class="dr">by ${dr}</span>` : drStyle === 'bracket' ? `<span class="dr">[${dr}]</span>` : `<span class="dr">Provider: ${dr}</span>`);
    }
    const figs = [];
    if (has(l.charge)) figs.push(fig(lab('charge', 0), m(l.charge)));
    if (has(l.insPaid)) figs.push(fig(lab('insPaid', 0), cr(l.insPaid)));
    if (has(l.adjustment)) {
      const label = has(l.adjLabel) && l.adjLabel !== l.desc ? `${lab('adjustment', 0)}: ${t(l.adjLabel)}` : lab('adjustment', 0);
      figs.push(fig(label, cr(l.adjustment)));
    } else if (has(l.adjLabel) && l.adjLabel !== l.desc) figs.push(fig(t(l.adjLabel), ''));
    if (has(l.patientPaid)) figs.push(fig(lab('patientPaid', 0), cr(l.patientPaid)));
    if (has(l.balance)) figs.push(fig(`<i>${lab('balance', 0)}</i>`, m(l.balance)));
    return `${acct}<div class="en"><div class="f1">${first.join(' ')}</div>${figs.join('')}</div>`;
  });

  const due = has(h.dueDate);
  const sums = [
    has(h.totalCharges) && [choose(H, 10, ['New charges on this statement', 'Charges posted this period', 'Total of the charges above']), m(h.totalCharges)],
    has(h.totalInsPaid) && [choose(H, 11, ['Your insurance has paid', 'Payments from insurance', 'Insurance payments received']), cr(h.totalInsPaid)],
    has(h.totalAdjustments) && [choose(H, 12, ['Adjustments made to your account', 'Adjustments and write-offs', 'Less adjustments']), cr(h.totalAdjustments)],
    has(h.totalPatientPaid) && [choose(H, 13, ['You have paid', 'Payments received from you', 'Your payments, thank you']), cr(h.totalPatientPaid)],
  ].filter(Boolean).map(([s, v]) => fig(`${s}:`, v));
  if (has(h.balanceDue)) {
    const words = h.balanceDue < 0 ? 'Credit balance on your account'
      : due ? `${choose(H, 14, ['Balance due by', 'Please pay by', 'Amount due by'])} ${d(h.dueDate)}` : choose(H, 14, ['Balance due now', 'Please pay', 'Amount due']);
    sums.push(`<div class="fl bd"><span class="lb">${words}:</span><span class="fg">${m(h.balanceDue)}</span></div>`);
  } else if (due) sums.push(`<div class="fl"><span class="lb">Payment is due by ${d(h.dueDate)}.</span><span class="fg"></span></div>`);

  const addr = has(h.practiceAddress) ? (Array.isArray(h.practiceAddress) ? h.practiceAddress : [h.practiceAddress]) : [];
  const ids = [has(h.npi) && `NPI ${t(h.npi)}`, has(h.tin) && `Tax ID ${t(h.tin)}`].filter(Boolean).join(' &nbsp; ');
  const facts = [
    has(h.statementDate) && ['Statement date', d(h.statementDate)],
    has(h.account) && ['Account', t(h.account)],
    has(h.patient) && ['Patient', t(h.patient)],
    has(h.guarantor) && ['Responsible party', t(h.guarantor)],
    has(h.doctor) && [choose(H, 15, ['Your doctor', 'Treating physician', 'Provider']), t(h.doctor)],
    has(h.insurance) && [choose(H, 16, ['Insurance on file', 'Billed to', 'Your plan']), t(h.insurance)],
    (has(h.visitFrom) || has(h.visitTo)) && ['Dates of care', [has(h.visitFrom) && d(h.visitFrom), has(h.visitTo) && d(h.visitTo)].filter(Boolean).join(' through ')],
  ].filter(Boolean).map(([k, v]) => `<div><span class="k">${k}</span> ${v}</div>`).join('');

  const body = `<div class="lh"><div class="pn">${has(h.practice) ? t(h.practice) : ''}</div>
${addr.map((a) => `<div>${t(a)}</div>`).join('')}${has(h.practicePhone) ? `<div>Tel. ${t(h.practicePhone)}</div>` : ''}${ids ? `<div class="ids">${ids}</div>` : ''}</div>
<div class="tt">${title}</div>
<div class="facts">${facts}</div>
<div class="jh">${choose(H, 17, ['Activity since your last statement', 'Journal of visits and payments', 'Posted to your account'])}</div>
${entries.join('\n')}
<div class="sum"><div class="sh">${choose(H, 18, ['Account summary', 'Where your account stands', 'Summary'])}</div>${sums.join('')}</div>
<div class="foot">${credit === 'cr' ? 'CR marks a payment or credit to your account.' : credit === 'paren' ? 'Amounts in parentheses are payments or credits.' : 'Amounts with a minus sign are payments or credits.'}
Questions about this statement? Call our office between 9 and 4, Monday through Thursday. We accept checks and all major cards.</div>`;
  return page({
    title, font, size: '9pt', margin: '0.7in', body, css: `
  .lh { text-align: center; line-height: 1.3; } .pn { font-size: 13pt; font-weight: bold; } .ids { font-size: 7.5pt; color: #444; }
  .tt { margin: 10pt 0 4pt; font-size: 11pt; font-weight: bold; border-bottom: 1px solid #000; }
  .facts { display: grid; grid-template-columns: 1fr 1fr; gap: 1pt 20pt; margin-bottom: 8pt; } .k { color: #555; margin-right: 4pt; }
  .jh { font-weight: bold; margin: 6pt 0 2pt; font-variant: small-caps; font-size: 10pt; }
  .acct { font-weight: bold; margin: 8pt 0 2pt; text-decoration: underline; }
  .en { margin: 0 0 6pt; break-inside: avoid; width: 420pt; }
  .f1 .dt { font-weight: bold; margin-right: 6pt; } .cd { margin-left: 4pt; } .sm { font-size: 8pt; color: #333; margin-left: 3pt; } .dr { font-style: italic; margin-left: 6pt; }
  .fl { display: flex; justify-content: space-between; margin-left: 30pt; } .fg { text-align: right; white-space: nowrap; min-width: 70pt; }
  .sum { margin-top: 12pt; width: 420pt; border-top: 1px solid #000; padding-top: 3pt; break-inside: avoid; } .sh { font-weight: bold; margin-bottom: 2pt; }
  .sum .fl { margin-left: 0; } .bd { font-weight: bold; font-size: 10pt; border-top: 0.5px solid #888; margin-top: 2pt; padding-top: 2pt; }
  .foot { margin-top: 14pt; font-size: 7.5pt; color: #444; }`,
  });
}

export default { kind: 'statement', font: 'Liberation Serif', layout };
