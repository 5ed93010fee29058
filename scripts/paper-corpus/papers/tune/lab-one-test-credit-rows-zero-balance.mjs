// A hospital outreach lab's one-test bill printed as a short ledger: the
// test's charge on one row, then the plan's payment and its write-off as rows
// with a leading minus, a Balance column ending at 0.00, "Balance Due $0.00"
// in the heading block, and "Jan 5, 2025" dates.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-10-03', code: '84443', desc: 'Thyroid stimulating hormone (TSH)', qty: 1, charge: 97.00 },
  { date: '2025-10-24', desc: 'Payment - Evergreen Sound Health', insPaid: 22.61 },
  { date: '2025-10-24', desc: 'Evergreen Sound allowance', adjLabel: 'Evergreen Sound allowance', adjustment: 74.39 },
];
const { totalPatientPaid, ...totals } = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Olympic Harbor Outreach Laboratory',
    practiceAddress: ['1120 Port Angeles Rd', 'Port Townsend, WA 98368'],
    practicePhone: '(360) 555-0107',
    npi: '1992033516',
    patient: 'Abernathy, Corwin J',
    account: '18830271',
    statementDate: '2025-11-02',
    insurance: 'Evergreen Sound Health',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const balances = runningBalances(c.lines);
  const row = (item, i) => {
    const credit = item.insPaid || item.adjustment;
    return `<tr><td>${date(item.date, 'mon')}</td><td>${esc(item.code || '')}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td>`
      + `<td class="amt">${credit ? money(credit, { comma: true }, true) : m(item.charge)}</td><td class="amt">${m(balances[i])}</td></tr>`;
  };
  const body = `<table class="head"><tr><td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)} &middot; NPI ${esc(h.npi)}</div></td>
<td class="r"><table class="k"><tr><td>Statement Date</td><td>${date(h.statementDate, 'mon')}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Patient Number</td><td>${esc(h.account)}</td></tr><tr><td>Insurance</td><td>${esc(h.insurance)}</td></tr>
<tr class="b"><td>Balance Due</td><td>$${m(h.balanceDue)}</td></tr></table></td></tr></table>
<table class="items"><tr><th>Date</th><th>Code</th><th>Description</th><th class="amt">Qty</th><th class="amt">Amount</th><th class="amt">Balance</th></tr>
${c.lines.map(row).join('\n')}</table>
<div class="tot">Total Charges ${m(h.totalCharges)} &nbsp;|&nbsp; Insurance Payments ${m(h.totalInsPaid)} &nbsp;|&nbsp; Adjustments ${m(h.totalAdjustments)}</div>
<p class="note">Your account is paid in full. Thank you for choosing our laboratory.</p>`;
  return page({
    title: 'Lab Statement', font, size: '10pt', margin: '0.9in 1in', body, css: `
  .head { width: 100%; } .name { font-size: 14pt; } .r { text-align: right; } .k { margin-left: auto; } .k td { padding: 1pt 0 1pt 14pt; }
  .b td { font-weight: bold; } .items { width: 100%; margin-top: 24pt; } .items th { border-bottom: 0.8px solid #000; padding: 3pt; font-style: italic; }
  .items td { padding: 4pt 3pt; } .tot { margin-top: 12pt; border-top: 0.8px solid #000; padding-top: 4pt; } .note { margin-top: 18pt; }`,
  });
}

export default {
  name: 'lab-one-test-credit-rows-zero-balance',
  font: 'URW Bookman',
  features: 'outreach-lab bill of one test as a short ledger; the charge, then the plan payment and allowance as rows with a leading minus in one Amount column; a Balance column that ends at 0.00; "Balance Due $0.00" in a key/value block at the top right; LAST, FIRST M; patient number as the account; lab NPI; "Oct 3, 2025" dates; totals on one line',
  content,
  layout,
};
