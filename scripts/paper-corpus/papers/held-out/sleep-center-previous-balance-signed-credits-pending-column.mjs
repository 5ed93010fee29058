// A sleep center's statement: a previous balance carried in the summary at
// the top, lines with charges and credits as signed rows (a leading minus
// and a dollar sign) in one Amount column, an "Ins Pending" column that is
// no credit, an aging line under the table, and the amount due in a
// sentence; "January 5, 2025" dates in the header, MM/DD/YYYY in the lines.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const PREVIOUS = 145.00;
const items = [
  { date: '2025-03-12', code: '95810', desc: 'Polysomnography, attended, 4+ parameters', qty: 1, charge: 2450.00, pending: 2450.00 },
  { date: '2025-03-12', code: '94762', desc: 'Overnight oximetry, continuous', qty: 1, charge: 118.00, pending: 118.00 },
  { date: '2025-03-20', code: '99214', desc: 'Sleep medicine follow-up visit', qty: 1, charge: 225.00 },
  { date: '2025-04-02', desc: 'Ins pmt Granite State Health - claim 0331', insPaid: 131.60 },
  { date: '2025-04-02', desc: 'Ins contractual allowance', adjLabel: 'Ins contractual allowance', adjustment: 63.40 },
  { date: '2025-04-07', desc: 'Pt pmt online - thank you', patientPaid: 145.00 },
];
const totals = statementTotals(items, PREVIOUS);

const content = {
  kind: 'statement',
  header: {
    practice: 'Whitfield Sleep & Breathing Center',
    practiceAddress: ['64 Mill Pond Rd', 'Concord, NH 03301'],
    practicePhone: '603-555-0177',
    doctor: 'Renata Okafor-Blum, DO',
    patient: 'Gideon Thwaite',
    account: '0041877',
    statementDate: '2025-04-15',
    dueDate: '2025-05-10',
    insurance: 'Granite State Health',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items.map(({ pending, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const signed = (item) => {
    const credit = item.insPaid ?? item.adjustment ?? item.patientPaid;
    return credit === undefined ? m(item.charge) : money(-credit, { dollar: true, comma: true });
  };
  const rows = items.map((item) => `<tr><td>${date(item.date)}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td>`
    + `<td class="amt">${signed(item)}</td><td class="amt">${item.pending ? m(item.pending) : ''}</td></tr>`).join('\n');
  const credits = totals.totalInsPaid + totals.totalAdjustments + totals.totalPatientPaid;
  const pending = items.reduce((total, item) => total + (item.pending || 0), 0);
  const body = `<div class="hdr"><div class="logo">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))} · ${esc(h.practicePhone)}</div></div>
<div class="row"><div class="who"><div>${esc(h.patient)}</div><div>19 Birch Hollow Ln</div><div>Bow, NH 03304</div></div>
<table class="acct">
<tr><td>Account</td><td>${esc(h.account)}</td></tr><tr><td>Statement date</td><td>${date(h.statementDate, 'month')}</td></tr>
<tr><td>Sleep physician</td><td>${esc(h.doctor)}</td></tr><tr><td>Insurance</td><td>${esc(h.insurance)}</td></tr>
<tr><td>Previous balance</td><td>${m(PREVIOUS)}</td></tr><tr><td>New charges</td><td>${m(h.totalCharges)}</td></tr>
<tr><td>Payments &amp; credits</td><td>${money(-credits, { dollar: true, comma: true })}</td></tr><tr class="b"><td>Account balance</td><td>${m(h.balanceDue)}</td></tr></table></div>
<h3>Account Activity</h3>
<table class="items"><tr><th>Posted</th><th>CPT</th><th>Description</th><th class="amt">Qty</th><th class="amt">Amount</th><th class="amt">Ins Pending</th></tr>
${rows}</table>
<div class="aging">Current ${m(h.balanceDue - 0)} &nbsp;|&nbsp; 31-60 days $0.00 &nbsp;|&nbsp; 61-90 days $0.00 &nbsp;|&nbsp; Over 90 $0.00</div>
<p>Your insurance has not yet paid ${m(pending)} of these charges. Please pay ${m(h.balanceDue)} by ${date(h.dueDate, 'month')}; the amount pending with insurance may be billed to you later.</p>`;
  return page({
    title: 'Statement', font, size: '9pt', paper: 'Legal', margin: '0.8in 0.9in', body, css: `
  .hdr { text-align: center; border-bottom: 1px solid #000; padding-bottom: 6pt; } .logo { font-size: 16pt; font-style: italic; }
  .row { display: flex; justify-content: space-between; margin: 14pt 0; } .who { padding-top: 18pt; }
  .acct td { padding: 1.5pt 6pt; } .acct td:last-child { text-align: right; } .acct .b td { font-weight: bold; border-top: 1px solid #000; }
  h3 { font-size: 10pt; border-bottom: 1px solid #000; }
  .items { width: 100%; } .items th { padding: 3pt; font-style: italic; } .items td { padding: 3pt; }
  .aging { margin-top: 10pt; font-size: 8pt; border: 1px solid #888; padding: 3pt 6pt; }`,
  });
}

export default {
  name: 'sleep-center-previous-balance-signed-credits-pending-column',
  font: 'C059',
  features: 'sleep center statement on Legal paper; summary of pairs at the top right (previous balance, new charges, payments & credits as one negative sum, account balance) beside the patient address; one Amount column with credits as rows with "-$"; an Ins Pending column that is no credit; aging line; amounts and the due date in a sentence; "April 15, 2025" header dates, MM/DD/YYYY lines',
  content,
  layout,
};
