// An eye clinic's account ledger printed in a typewriter face: Charges and
// Credits columns, then the running balance headed only "Total"; credits
// printed with a tight "CR" ("52.40CR"), a reference number before the
// description, and the total due in a box under the ledger.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-04-14', code: '92014', desc: 'Comprehensive eye exam, established', charge: 185.00 },
  { date: '2025-04-14', code: '92015', desc: 'Refraction', charge: 45.00 },
  { date: '2025-04-14', code: '92134', desc: 'Retinal imaging, OCT', charge: 96.00 },
  { date: '2025-04-14', desc: 'Pt payment - Amex', patientPaid: 45.00 },
  { date: '2025-05-09', desc: 'Ins payment Clearview Vision Plan', insPaid: 122.60 },
  { date: '2025-05-09', desc: 'Contractual adjustment', adjLabel: 'Contractual adjustment', adjustment: 52.40 },
];
const balances = runningBalances(items);
const refs = ['10441', '10442', '10443', '10450', '10517', '10518'];

const content = {
  kind: 'statement',
  header: {
    practice: 'Clearwater Eye Associates',
    practiceAddress: ['600 Lakeview Terrace', 'Madison, WI 53703'],
    practicePhone: '(608) 555-0117',
    patient: 'Philippa Drummond',
    account: 'CEA-88412',
    statementDate: '2025-05-20',
    balanceDue: statementTotals(items).balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => money(value, { comma: true, credit: 'crtight' }, true);
  const credit = (item) => item.insPaid || item.adjustment || item.patientPaid;
  const rows = items.map((item, i) => `<tr><td>${date(item.date, 'mdyy')}</td><td>${refs[i]}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td>`
    + `<td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit(item) ? cr(credit(item)) : ''}</td><td class="amt">${m(balances[i])}</td></tr>`).join('\n');
  const body = `<div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div>
<pre class="facts">ACCOUNT: ${esc(h.account)}     PATIENT: ${esc(h.patient)}     STATEMENT DATE: ${date(h.statementDate, 'mdyy')}</pre>
<table class="items"><tr><th>Date</th><th>Ref #</th><th>CPT</th><th>Description</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt">Total</th></tr>
${rows}</table>
<div class="due">TOTAL DUE: ${m(h.balanceDue)}</div>`;
  return page({
    title: 'Account Ledger', font, size: '8.4pt', body, css: `
  .name { font-size: 12pt; font-weight: bold; } .facts { font-family: inherit; margin: 12pt 0; }
  .items { width: 100%; } .items th { border-top: 1px dashed #000; border-bottom: 1px dashed #000; padding: 3pt; } .items td { padding: 2pt 3pt; }
  .due { margin-top: 10pt; border: 1px solid #000; display: inline-block; padding: 4pt 10pt; font-weight: bold; }`,
  });
}

export default {
  name: 'optometry-running-total-column',
  font: 'Nimbus Mono PS',
  features: 'ledger in a typewriter face: Charges and Credits columns then the running balance headed only "Total"; credits printed with a tight CR; a reference number column before the code; facts on one line in capitals; TOTAL DUE box',
  content,
  layout,
};
