// A nurse-anesthetist practice's statement printed by a small billing
// service in a typewriter face: one CRNA for the whole bill (QZ, no
// medical direction), per row the service date, code with its modifiers
// joined by a hyphen ("00142-QZ-P1"), the surgeon's procedure, minutes,
// BU, TU and Tot Units, $/Unit and Billed Amt, with a running Balance;
// the plan's payment and the adjustments as rows marked CR in Billed Amt;
// "May 6, 2025" dates; a balance forward row.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const RATE = 58.00;
const FORWARD = 0;
const cases = [
  { date: '2025-05-06', code: '00142', modifiers: ['QZ', 'P1'], desc: 'CATARACT EXTRACTION W IOL RT EYE', base: 4, minutes: 28 },
  { date: '2025-05-20', code: '00142', modifiers: ['QZ', 'P1'], desc: 'CATARACT EXTRACTION W IOL LT EYE', base: 4, minutes: 24 },
  { date: '2025-06-02', code: '01810', modifiers: ['QZ', 'P2'], desc: 'CARPAL TUNNEL RELEASE RT WRIST', base: 3, minutes: 41 },
];
const charged = cases.map((item) => {
  const time = Math.round(item.minutes / 15 * 100) / 100;
  const qty = cents(item.base + time);
  return { ...item, time, qty, charge: cents(qty * RATE) };
});
const credits = [
  { date: '2025-06-27', desc: 'PMT PRAIRIE FARMERS MEDICARE SUPP', insPaid: 412.80 },
  { date: '2025-06-27', desc: 'CONTRACTUAL ALLOWANCE', adjLabel: 'CONTRACTUAL ALLOWANCE', adjustment: 210.15 },
  { date: '2025-07-08', desc: 'SEQUESTRATION ADJ', adjLabel: 'SEQUESTRATION ADJ', adjustment: 8.43 },
];
const items = [...charged, ...credits];
const totals = statementTotals(items, FORWARD);

const content = {
  kind: 'statement',
  header: {
    practice: 'FLINT HILLS NURSE ANESTHESIA LLC',
    doctor: 'Marguerite Delacroix-Hale, CRNA',
    practiceAddress: ['PO Box 1187', 'Emporia, KS 66801'],
    practicePhone: '(620) 555-0145',
    npi: '1962047733',
    patient: 'Everett Lindahl',
    account: 'FH02291',
    statementDate: '2025-07-15',
    insurance: 'Prairie Farmers Medicare Supplement',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const bal = runningBalances(items, FORWARD);
  const m = (value) => money(value, { comma: true });
  const row = (item, i) => {
    if (!item.charge) {
      return `<tr><td>${date(item.date, 'mon')}</td><td></td><td>${esc(item.desc)}</td><td></td><td></td><td></td><td></td><td></td>`
        + `<td class="amt">${money(item.insPaid || item.adjustment, { comma: true, credit: 'crtight' }, true)}</td><td class="amt">${m(bal[i])}</td></tr>`;
    }
    return `<tr><td>${date(item.date, 'mon')}</td><td>${esc([item.code, ...item.modifiers].join('-'))}</td><td>${esc(item.desc)}</td><td class="amt">${item.minutes}</td>`
      + `<td class="amt">${item.base}</td><td class="amt">${item.time.toFixed(2)}</td><td class="amt">${item.qty.toFixed(2)}</td><td class="amt">${RATE.toFixed(2)}</td>`
      + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(bal[i])}</td></tr>`;
  };
  const body = `<div class="head">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>PHONE ${esc(h.practicePhone)}   NPI ${esc(h.npi)}</div>
<table class="ids"><tr><td>STATEMENT DATE:</td><td>${date(h.statementDate, 'mon')}</td><td>ACCOUNT:</td><td>${esc(h.account)}</td></tr>
<tr><td>PATIENT:</td><td>${esc(h.patient)}</td><td>PROVIDER:</td><td>${esc(h.doctor)}</td></tr>
<tr><td>INSURANCE:</td><td colspan="3">${esc(h.insurance)}</td></tr></table>
<table class="items"><thead><tr><th>SVC DATE</th><th>CODE-MODS</th><th>SURGICAL PROCEDURE</th><th class="amt">MIN</th><th class="amt">BU</th><th class="amt">TU</th><th class="amt">TOT UNITS</th><th class="amt">$/UNIT</th><th class="amt">BILLED AMT</th><th class="amt">BALANCE</th></tr></thead>
<tbody><tr><td></td><td></td><td>BALANCE FORWARD</td><td></td><td></td><td></td><td></td><td></td><td></td><td class="amt">${m(FORWARD)}</td></tr>
${c.lines.map(row).join('\n')}</tbody></table>
<div class="end">TOTAL BILLED ${m(h.totalCharges)}     PLEASE PAY THIS AMOUNT &gt;&gt;&gt; ${m(h.balanceDue)}</div>
<p>CR AFTER AN AMOUNT MEANS A CREDIT. ANESTHESIA IS BILLED IN UNITS: BU = BASE UNITS FOR THE PROCEDURE, TU = MINUTES / 15.</p>`;
  return page({
    title: 'Statement', font, size: '7.8pt', margin: '0.5in 0.45in', body, css: `
  .head { font-size: 10pt; font-weight: bold; } .ids { margin: 8pt 0; } .ids td { padding: 0.5pt 10pt 0.5pt 0; } .end { margin-top: 8pt; text-align: right; white-space: pre; font-weight: bold; }
  .items { width: 100%; } .items th { border-top: 1px dashed #000; border-bottom: 1px dashed #000; padding: 2pt 3pt; } .items td { padding: 2pt 3pt; }`,
  });
}

export default {
  name: 'anesthesia-crna-minutes-bu-tu-running-cr',
  font: 'Liberation Mono',
  features: 'nurse-anesthetist bill in a typewriter face, one CRNA for the whole bill; CODE-MODS column with code and modifiers hyphen-joined ("00142-QZ-P1"); MIN, BU, TU (to hundredths), TOT UNITS, $/UNIT, BILLED AMT and a running BALANCE after a balance forward row; credits as rows marked CR with no space in BILLED AMT; "May 6, 2025" dates; the amount due after arrows',
  content,
  layout,
};
