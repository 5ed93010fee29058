// An urgent-care statement whose description cells carry notes with
// amounts of their own ("Billed to Keystone Mutual 3/12/25 - pending
// $286.40", "Allowed $96.12 - see EOB"), credits in a "Payments & Credits"
// column printed "-$", a balance brought forward from an earlier visit, a
// subtotal under each visit, and the account's aging under the table.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const start = 35.00;
const visits = [
  { date: '2025-02-20', rows: [
    { code: '99214', desc: 'Urgent care visit, moderate', note: 'Allowed $96.12 - see EOB', charge: 210.00 },
    { code: '87804', desc: 'Influenza assay, rapid', charge: 46.00 },
    { desc: 'Keystone Mutual payment', insPaid: 61.54 },
    { desc: 'Keystone Mutual adjustment', adjustment: 148.34 },
    { desc: 'Copay received - thank you', patientPaid: 50.00 },
  ] },
  { date: '2025-03-11', rows: [
    { code: '99213', desc: 'Urgent care visit, low', note: 'Billed to Keystone Mutual 03/12/25 - pending $286.40', charge: 168.00 },
    { code: '73610', modifiers: 'RT', desc: 'X-ray ankle, three views', charge: 152.00 },
  ] },
];
const items = visits.flatMap((visit) => visit.rows.map(({ note, ...row }) => ({ date: visit.date, ...row, ...(row.adjustment ? { adjLabel: row.desc } : {}) })));
const totals = statementTotals(items, start);

const content = {
  kind: 'statement',
  header: {
    practice: 'Susquehanna Walk-In Care',
    practiceAddress: ['77 Market Street', 'Harrisburg, PA 17101'],
    practicePhone: '(717) 555-0125',
    patient: 'Beatrix Lindqvist',
    account: 'SWC-209918',
    statementDate: '2025-03-28',
    dueDate: '2025-04-18',
    insurance: 'Keystone Mutual',
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true });
  const credit = (row) => row.insPaid || row.adjustment || row.patientPaid;
  const body = visits.map((visit) => {
    const rows = visit.rows.map((row) => `<tr><td>${date(visit.date, 'mdy')}</td><td>${esc(row.code ? row.code + (row.modifiers ? `-${row.modifiers}` : '') : '')}</td>`
      + `<td>${esc(row.desc)}${row.note ? `<div class="note">${esc(row.note)}</div>` : ''}</td><td class="amt">${row.charge ? m(row.charge) : ''}</td>`
      + `<td class="amt">${credit(row) ? m(-credit(row)) : ''}</td></tr>`).join('\n');
    const charges = cents(visit.rows.reduce((total, row) => total + (row.charge || 0), 0));
    const credits = cents(visit.rows.reduce((total, row) => total + (credit(row) || 0), 0));
    return `${rows}\n<tr class="sub"><td></td><td></td><td>Visit subtotal</td><td class="amt">${m(charges)}</td><td class="amt">${credits ? m(-credits) : ''}</td></tr>`;
  }).join('\n');
  const html = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing questions: ${esc(h.practicePhone)}</div></div>
<div class="facts"><div>Statement date: ${date(h.statementDate, 'mdy')}</div><div>Account: ${esc(h.account)}</div><div>Patient: ${esc(h.patient)}</div>
<div>Insurance: ${esc(h.insurance)}</div><div>Please pay by: ${date(h.dueDate, 'mdy')}</div></div></div>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Charges</th><th class="amt">Payments &amp; Credits</th></tr>
<tr><td></td><td></td><td>Balance brought forward</td><td class="amt">${m(start)}</td><td></td></tr>
${body}</table>
<table class="aging"><tr><th>Current</th><th>Over 30</th><th>Over 60</th><th>Over 90</th><th>Balance Due</th></tr>
<tr><td class="amt">${m(cents(h.balanceDue - start))}</td><td class="amt">${m(0)}</td><td class="amt">${m(start)}</td><td class="amt">${m(0)}</td><td class="amt"><b>${m(h.balanceDue)}</b></td></tr></table>`;
  return page({
    title: 'Statement', font, size: '8.8pt', body: html, css: `
  .top { display: flex; justify-content: space-between; margin-bottom: 12pt; } .name { font-size: 14pt; font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .note { font-size: 7.4pt; color: #444; } .sub td { border-top: 0.5px solid #888; font-style: italic; }
  .aging { margin-top: 14pt; } .aging th, .aging td { border: 1px solid #000; padding: 3pt 12pt; }`,
  });
}

export default {
  name: 'urgent-care-notes-in-cells',
  font: 'Liberation Sans',
  features: 'notes with amounts in smaller type under a description (allowed amount, billed to the plan and pending); credits as -$ in a Payments & Credits column on rows of their own; balance brought forward as an undated row; visit subtotal rows; aging table (Current / Over 30 / Over 60 / Over 90 / Balance Due); code joined to its modifier',
  content,
  layout,
};
