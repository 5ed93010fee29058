// A family practice's guarantor statement covering two patients: each
// patient a group row inside one table ("Patient: Mae Okafor  DOB 03/14/2016"),
// the patient's charges and credits under it in a Debit column and a
// Credit column, a "Patient Balance" row after each group; the guarantor
// named in the address block and the account's balance due at the foot.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const groups = [
  { patient: 'Mae Okafor', born: '03/14/2016', rows: [
    { date: '2025-08-05', code: '99393', desc: 'Well child visit, age 5-11', charge: 238.00 },
    { date: '2025-08-05', code: '92551', desc: 'Hearing screening', charge: 36.00 },
    { date: '2025-09-02', desc: 'Ins Pmt - Heartland Family Health', insPaid: 201.30 },
    { date: '2025-09-02', desc: 'Ins Adj - Heartland Family Health', adjustment: 72.70 },
  ] },
  { patient: 'Julian Okafor', born: '11/29/2019', rows: [
    { date: '2025-08-21', code: '99213', desc: 'Office visit, established, low', charge: 158.00 },
    { date: '2025-08-21', code: '87880', desc: 'Strep test, rapid', charge: 31.00 },
    { date: '2025-08-21', desc: 'Copay - debit card', patientPaid: 25.00 },
  ] },
];
const items = groups.flatMap((group) => group.rows.map((row) => ({ ...row, ...(row.adjustment ? { adjLabel: row.desc } : {}) })));
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Prairie Hearth Family Medicine',
    practiceAddress: ['118 West Main Street', 'Salina, KS 67401'],
    practicePhone: '(785) 555-0140',
    guarantor: 'Chidi Okafor',
    account: '300218',
    statementDate: '2025-09-15',
    dueDate: '2025-10-05',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const credit = (row) => row.insPaid || row.adjustment || row.patientPaid;
  const body = groups.map((group) => {
    const head = `<tr class="grp"><td colspan="5">Patient: ${esc(group.patient)} &nbsp;&nbsp; DOB ${esc(group.born)}</td></tr>`;
    const rows = group.rows.map((row) => `<tr><td>${date(row.date, 'mdy')}</td><td>${esc(row.code || '')}</td><td>${esc(row.desc)}</td>`
      + `<td class="amt">${row.charge ? m(row.charge) : ''}</td><td class="amt">${credit(row) ? m(credit(row)) : ''}</td></tr>`).join('\n');
    const balance = cents(group.rows.reduce((total, row) => total + (row.charge || 0) - (credit(row) || 0), 0));
    return `${head}\n${rows}\n<tr class="pb"><td colspan="3">Patient Balance</td><td></td><td class="amt">${m(balance)}</td></tr>`;
  }).join('\n');
  const html = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<div class="r"><div>Statement Date ${date(h.statementDate, 'mdy')}</div><div>Account # ${esc(h.account)}</div><div>Due Date ${date(h.dueDate, 'mdy')}</div></div></div>
<div class="to"><div>Guarantor: ${esc(h.guarantor)}</div><div>2406 Cottonwood Court</div><div>Salina, KS 67401</div></div>
<table class="items"><tr><th>Date</th><th>CPT</th><th>Description</th><th class="amt">Debit</th><th class="amt">Credit</th></tr>
${body}</table>
<div class="due">Account Balance Due: ${m(h.balanceDue)}</div>`;
  return page({
    title: 'Family Statement', font, size: '8.8pt', body: html, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 14pt; font-weight: bold; } .r { text-align: right; }
  .to { margin: 12pt 0; } .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 3pt; } .items td { padding: 2pt 3pt; }
  .grp td { font-weight: bold; padding-top: 8pt; border-bottom: 0.5px solid #999; } .pb td { font-style: italic; border-top: 0.5px solid #999; }
  .due { text-align: right; font-weight: bold; margin-top: 10pt; }`,
  });
}

export default {
  name: 'family-account-patient-groups',
  font: 'Liberation Serif',
  features: 'guarantor statement of two patients: each patient a group row in one table with the birth date, Debit and Credit columns, credits as rows naming the payer, a Patient Balance row after each group; guarantor in the address block; Account Balance Due at the foot',
  content,
  layout,
};
