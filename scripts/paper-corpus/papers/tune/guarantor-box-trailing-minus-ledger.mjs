// A multi-doctor clinic's statement with the guarantor's box at the top left
// and the clinic at the right; one signed Amount column where payments and
// adjustments carry a trailing minus ("50.00-"), a running Balance beside it,
// the patient named in a column of its own because the guarantor pays for two.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-10-02', code: '99203', desc: 'New patient office visit', charge: 265.00, who: 'Noor' },
  { date: '2025-10-02', code: '87880', desc: 'Strep test, rapid', charge: 38.00, who: 'Noor' },
  { date: '2025-10-02', desc: 'Patient payment - thank you', patientPaid: 50.00, who: 'Noor' },
  { date: '2025-10-19', code: '99213', desc: 'Office visit, established', charge: 172.00, who: 'Idris' },
  { date: '2025-10-19', code: '90686', desc: 'Flu vaccine, quadrivalent', charge: 41.00, who: 'Idris' },
  { date: '2025-10-19', code: '90471', desc: 'Immunization admin', charge: 29.00, who: 'Idris' },
  { date: '2025-11-06', desc: 'Ins payment Lakeshore Mutual', insPaid: 198.62, who: 'Noor' },
  { date: '2025-11-06', desc: 'Ins contractual adj', adjLabel: 'Ins contractual adj', adjustment: 54.38, who: 'Noor' },
  { date: '2025-11-13', desc: 'Ins payment Lakeshore Mutual', insPaid: 161.40, who: 'Idris' },
  { date: '2025-11-13', desc: 'Ins contractual adj', adjLabel: 'Ins contractual adj', adjustment: 40.60, who: 'Idris' },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Bluff Medical Associates',
    practiceAddress: ['2250 Kettle Creek Parkway', 'Green Bay, WI 54311'],
    practicePhone: '920-555-0148',
    guarantor: 'FARID HADDAD',
    account: 'G-30917',
    statementDate: '2025-11-20',
    dueDate: '2025-12-15',
    insurance: 'Lakeshore Mutual Health',
    balanceDue: totals.balanceDue,
  },
  lines: items.map(({ who, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const bal = runningBalances(c.lines);
  const amt = (item) => (item.charge !== undefined ? money(item.charge) : money(item.insPaid || item.adjustment || item.patientPaid, { credit: 'trailing' }, true));
  const body = `<table class="top"><tr>
<td class="g"><div class="lab">GUARANTOR</div><div>${esc(h.guarantor)}</div><div>77 W LAMBEAU CT</div><div>GREEN BAY WI 54304</div>
<div class="lab sp">ACCOUNT NO.</div><div>${esc(h.account)}</div></td>
<td class="p"><div class="nm">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)}</div>
<div class="sp">Statement Date: ${date(h.statementDate, 'mdy')}</div><div>Please Pay By: ${date(h.dueDate, 'mdy')}</div></td></tr></table>
<p>Insurance on file: ${esc(h.insurance)}</p>
<table class="items"><tr><th>Date</th><th>Patient</th><th>CPT</th><th>Description</th><th class="amt">Amount</th><th class="amt">Balance</th></tr>
${items.map((item, i) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.who)}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td><td class="amt">${amt(item)}</td><td class="amt">${money(bal[i])}</td></tr>`).join('\n')}
</table>
<table class="due"><tr><td>AMOUNT DUE</td><td class="amt">${money(h.balanceDue)}</td></tr></table>
<p class="small">Amounts followed by a minus sign (-) are payments or credits to your account.</p>`;
  return page({
    title: 'Statement', font, size: '9.4pt', margin: '0.75in 0.7in', body, css: `
  .top { width: 100%; } .g { width: 48%; border: 1px solid #000; padding: 6pt; } .p { text-align: right; padding-left: 20pt; }
  .lab { font-size: 7pt; } .sp { margin-top: 6pt; } .nm { font-size: 13pt; font-weight: bold; }
  .items { width: 100%; margin-top: 10pt; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt 4pt; }
  .items td { padding: 2pt 4pt; } .due { margin: 10pt 0 0 auto; border: 2px solid #000; } .due td { padding: 4pt 10pt; font-weight: bold; }
  .small { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'guarantor-box-trailing-minus-ledger',
  font: 'Liberation Serif',
  features: 'guarantor box top left with the account number, the clinic at the right with its dates; a Patient column of first names (two patients); one signed Amount column with credits as a trailing minus; running Balance; Amount Due box; MM/DD/YYYY',
  content,
  layout,
};
