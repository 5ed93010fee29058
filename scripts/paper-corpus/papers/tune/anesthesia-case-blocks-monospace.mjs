// An anesthesia billing service's statement in a fixed-width face: each case
// a block with its own heading lines (date, facility, anesthesia time), then
// the case's rows with base, time and total units, and the insurance
// payment and adjustment of the case as indented rows with a trailing minus;
// DD-MON-YY dates; LAST, FIRST names.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const RATE = 65.00;
const cases = [
  { date: '2025-05-13', facility: 'MERCY LAKES SURGERY CENTER', time: '0812-0912 (60 MIN)', rows: [
    { code: '00400', modifiers: 'QX', desc: 'ANES INTEG SYSTEM EXTREMITIES', base: 3, time: 4 },
    { code: '01999', desc: 'UNLISTED ANES PROCEDURE', base: 0, time: 0, qty: 1, flat: 120.00 },
  ], credits: [
    { date: '2025-06-09', desc: 'WOLVERINE TRUST PPO PAID', insPaid: 298.15 },
    { date: '2025-06-09', desc: 'WOLVERINE TRUST CONTRACT ADJ', adjLabel: 'WOLVERINE TRUST CONTRACT ADJ', adjustment: 176.85 },
  ] },
  { date: '2025-06-24', facility: 'GRAND TRAVERSE GENERAL HOSPITAL', time: '1330-1546 (136 MIN)', rows: [
    { code: '00790', modifiers: 'QX', desc: 'ANES UPPER ABD LAPAROSCOPIC', base: 7, time: 9 },
  ], credits: [] },
];
const items = cases.flatMap((kase) => [
  ...kase.rows.map(({ flat, ...row }) => (flat ? { date: kase.date, code: row.code, desc: row.desc, qty: row.qty, charge: flat }
    : { date: kase.date, ...row, qty: row.base + row.time, charge: cents((row.base + row.time) * RATE) })),
  ...kase.credits,
]);

const content = {
  kind: 'statement',
  header: {
    practice: 'NORTHERN MICHIGAN ANESTHESIA PC',
    doctor: 'HALVORSEN, ERIK MD',
    practiceAddress: ['415 E FRONT ST', 'TRAVERSE CITY MI 49686'],
    practicePhone: '231-555-0149',
    patient: 'KOWALCZYK, BEATA',
    account: '0000581130',
    statementDate: '2025-07-07',
    insurance: 'WOLVERINE TRUST PPO',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const tr = (value) => money(value, { comma: true, credit: 'trailing' }, true);
  const pad = (text, n) => esc(String(text)).padEnd(n + esc(String(text)).length - String(text).length);
  let at = 0;
  const blocks = cases.map((kase) => {
    const count = kase.rows.length + kase.credits.length;
    const mine = c.lines.slice(at, at + count);
    at += count;
    const rows = mine.map((item) => {
      if (!item.charge) return `<tr><td></td><td colspan="6">  ${date(item.date, 'dmony').toUpperCase()} ${esc(item.desc)}</td><td class="amt">${tr(item.insPaid || item.adjustment || item.patientPaid)}</td></tr>`;
      return `<tr><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.base ?? ''}</td><td class="amt">${item.time ?? ''}</td>`
        + `<td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td><td></td></tr>`;
    }).join('\n');
    return `<tr class="case"><td colspan="8">DOS ${date(kase.date, 'dmony').toUpperCase()}  ${esc(kase.facility)}  ANES TIME ${esc(kase.time)}</td></tr>\n${rows}`;
  });
  const body = `<pre class="head">${pad(h.practice, 40)}STATEMENT DATE ${date(h.statementDate, 'dmony').toUpperCase()}
${pad(h.practiceAddress[0], 40)}ACCOUNT NO     ${esc(h.account)}
${pad(h.practiceAddress[1], 40)}PATIENT        ${esc(h.patient)}
PHONE ${pad(h.practicePhone, 34)}INSURANCE      ${esc(h.insurance)}
${' '.repeat(40)}PROVIDER       ${esc(h.doctor)}</pre>
<table class="items"><tr class="hd"><td>CODE</td><td>MOD</td><td>DESCRIPTION</td><td class="amt">BASE</td><td class="amt">TIME</td><td class="amt">TOTAL</td><td class="amt">CHARGE</td><td class="amt">CREDIT</td></tr>
${blocks.join('\n')}</table>
<pre class="tot">                                        TOTAL CHARGES     ${m(h.totalCharges).padStart(10)}
                                        INSURANCE PAID    ${tr(h.totalInsPaid).padStart(10)}
                                        ADJUSTMENTS       ${tr(h.totalAdjustments).padStart(10)}
                                        PATIENT PAID      ${m(h.totalPatientPaid).padStart(10)}
                                        BALANCE DUE       ${m(h.balanceDue).padStart(10)}</pre>
<pre class="fine">UNITS ARE BASE UNITS PLUS ONE TIME UNIT PER 15 MINUTES, AT $${m(RATE)} PER UNIT.
THE 24-JUN-25 CASE HAS BEEN FILED WITH YOUR INSURANCE.</pre>`;
  return page({
    title: 'Statement', font, size: '8.5pt', margin: '0.5in 0.6in', body, css: `
  pre { font-family: inherit; margin: 0 0 10pt; } .items { width: 100%; margin-bottom: 10pt; } .items td { padding: 1pt 5pt 1pt 0; }
  .hd td { border-bottom: 1px dashed #000; } .case td { padding-top: 7pt; font-weight: bold; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'anesthesia-case-blocks-monospace',
  font: 'Liberation Mono',
  features: 'fixed-width anesthesia statement; heading as two columns of padded text; each case a block under a DOS / facility / anesthesia time line (the date only there); BASE, TIME and TOTAL unit columns; a flat-fee row with units only; the case\'s payment and adjustment as indented rows with a trailing minus in a CREDIT column; totals as padded text; DD-MON-YY upper case; LAST, FIRST',
  content,
  layout,
};
