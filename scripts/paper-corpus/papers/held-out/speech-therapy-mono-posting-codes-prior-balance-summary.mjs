// A speech therapy clinic's statement as its practice system prints it in a
// fixed-width face: one treating therapist for the whole bill, a balance from
// the last statement, ISO dates, HCPCS-style posting rows (CPT, modifier,
// units), payments and adjustments as rows of their own in a Pmts/Adj column
// with a trailing minus, and an account summary in a box at the right.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const PREVIOUS = 96.40;
const visit = (day, code, desc, qty, charge) => ({ date: day, code, modifiers: 'GN', desc, qty, charge });
const items = [
  { date: '2025-03-03', desc: 'PMT - PATIENT CHECK 4471', patientPaid: 96.40 },
  visit('2025-03-04', '92507', 'TX SPEECH/LANG/VOICE INDIV', 1, 168.00),
  visit('2025-03-06', '92507', 'TX SPEECH/LANG/VOICE INDIV', 1, 168.00),
  visit('2025-03-06', '92526', 'TX SWALLOWING DYSFUNCTION', 1, 182.00),
  { date: '2025-03-19', desc: 'PMT - COPPERLINE HEALTH INS', insPaid: 211.68 },
  { date: '2025-03-19', desc: 'ADJ - CONTRACTUAL COPPERLINE', adjLabel: 'ADJ - CONTRACTUAL COPPERLINE', adjustment: 173.12 },
  visit('2025-03-11', '92610', 'EVAL ORAL/PHARYNGEAL SWALLOW', 1, 246.00),
  visit('2025-03-13', '92507', 'TX SPEECH/LANG/VOICE INDIV', 1, 168.00),
];

const content = {
  kind: 'statement',
  header: {
    practice: 'WILLOW BEND SPEECH & SWALLOW CLINIC',
    practiceAddress: ['3021 Oakmont Dr, Ste B', 'Lubbock, TX 79407'],
    practicePhone: '806-555-0155',
    doctor: 'Marisol Quintero, CCC-SLP',
    patient: 'Thaddeus Kowalczyk',
    guarantor: 'Irena Kowalczyk',
    account: '000418822',
    statementDate: '2025-03-31',
    dueDate: '2025-04-20',
    insurance: 'Copperline Health',
    ...statementTotals(items, PREVIOUS),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const rows = c.lines.map((item) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    return `<tr><td>${date(item.date, 'iso')}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td class="amt">${item.qty || ''}</td>`
      + `<td>${esc(item.desc)}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? money(credit, { comma: true, credit: 'trailing' }, true) : ''}</td></tr>`;
  }).join('\n');
  const body = `<pre class="hd">${esc(h.practice)}
${esc(h.practiceAddress.join('\n'))}
PHONE ${esc(h.practicePhone)}</pre>
<div class="two">
<table class="ids">
<tr><td>STATEMENT DATE</td><td>${date(h.statementDate, 'iso')}</td></tr>
<tr><td>ACCOUNT NO</td><td>${esc(h.account)}</td></tr>
<tr><td>PATIENT</td><td>${esc(h.patient)}</td></tr>
<tr><td>RESP PARTY</td><td>${esc(h.guarantor)}</td></tr>
<tr><td>PRIMARY INS</td><td>${esc(h.insurance)}</td></tr>
<tr><td>THERAPIST</td><td>${esc(h.doctor)}</td></tr>
</table>
<table class="box">
<tr><td>PREVIOUS BALANCE</td><td class="amt">${m(PREVIOUS)}</td></tr>
<tr><td>NEW CHARGES</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>INSURANCE PMTS</td><td class="amt">${money(h.totalInsPaid, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr><td>ADJUSTMENTS</td><td class="amt">${money(h.totalAdjustments, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr><td>PATIENT PMTS</td><td class="amt">${money(h.totalPatientPaid, { comma: true, credit: 'trailing' }, true)}</td></tr>
<tr class="due"><td>BALANCE DUE ${date(h.dueDate, 'iso')}</td><td class="amt">${m(h.balanceDue)}</td></tr>
</table></div>
<table class="items">
<thead><tr><th>DATE</th><th>CPT</th><th>MOD</th><th class="amt">UN</th><th>DESCRIPTION</th><th class="amt">CHARGES</th><th class="amt">PMTS/ADJ</th></tr></thead>
<tbody>
${rows}
</tbody></table>
<pre class="msg">MARCH VISITS AFTER 03/06 ARE FILED WITH YOUR INSURANCE AND NOT YET PAID.
A TRAILING MINUS (-) MARKS A PAYMENT OR CREDIT.</pre>`;
  return page({
    title: 'Statement', font, size: '8pt', margin: '0.8in 0.9in', body, css: `
  pre { font-family: inherit; margin: 0; } .hd { font-weight: bold; margin-bottom: 10pt; }
  .two { display: flex; justify-content: space-between; align-items: flex-start; margin-bottom: 12pt; }
  .ids td { padding: 0 10pt 0 0; } .box { border: 1px solid #000; } .box td { padding: 1pt 6pt; } .box .due td { border-top: 1px solid #000; font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px dashed #000; padding: 1pt 4pt; } .items td { padding: 1pt 4pt; }
  .msg { margin-top: 12pt; }`,
  });
}

export default {
  name: 'speech-therapy-mono-posting-codes-prior-balance-summary',
  font: 'DejaVu Sans Mono',
  features: 'fixed-width face; one therapist for the bill; previous balance only in a summary box at the right with credits printed with a trailing minus; DATE / CPT / MOD / UN / DESCRIPTION / CHARGES / PMTS/ADJ, payment and adjustment rows with a trailing minus between the charges; ISO dates',
  content,
  layout,
};
