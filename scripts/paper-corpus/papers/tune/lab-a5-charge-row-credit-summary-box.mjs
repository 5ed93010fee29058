// A hospital outreach lab's half-sheet (A5) bill: one charge row (date,
// test number, CPT, test, amount) and the plan's payment and discount only
// in a boxed account summary beside it, with minus signs, ending in
// "BALANCE DUE 0.00"; no dollar signs; DD-MON-YYYY dates.
import { date, money, esc } from '../../format.mjs';
import { cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const item = { date: '2025-10-02', code: '80061', desc: 'LIPID PANEL', charge: 148.50 };
const paid = 22.87;
const discount = cents(item.charge - paid);

const content = {
  kind: 'statement',
  header: {
    practice: 'LAKESHORE HEALTH OUTREACH LABORATORY',
    practiceAddress: ['PO Box 77120', 'Milwaukee, WI 53207'],
    practicePhone: '414-555-0156',
    patient: 'EBBA KARLSTROM-DIAZ',
    account: '61-0094471-2',
    statementDate: '2025-11-04',
    insurance: 'GREAT LAKES SELECT HMO',
    totalCharges: item.charge,
    totalInsPaid: paid,
    totalAdjustments: discount,
    balanceDue: 0,
  },
  lines: [item],
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const body = `<div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' - '))} &nbsp; TEL ${esc(h.practicePhone)}</div>
<table class="ids"><tr><td>BILL DATE:</td><td>${date(h.statementDate, 'dmon')}</td><td>ACCT:</td><td>${esc(h.account)}</td></tr>
<tr><td>PATIENT:</td><td>${esc(h.patient)}</td><td>INS:</td><td>${esc(h.insurance)}</td></tr></table>
<div class="row"><table class="items"><tr><th>DATE</th><th>TEST #</th><th>CPT</th><th>TEST</th><th class="amt">AMOUNT</th></tr>
<tr><td>${date(item.date, 'dmon')}</td><td>1170</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td></tr></table>
<table class="sum"><tr><td colspan="2" class="cap">ACCOUNT SUMMARY</td></tr><tr><td>CHARGES</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>INSURANCE PAID</td><td class="amt">-${m(h.totalInsPaid)}</td></tr><tr><td>CONTRACT DISCOUNT</td><td class="amt">-${m(h.totalAdjustments)}</td></tr>
<tr class="due"><td>BALANCE DUE</td><td class="amt">${m(h.balanceDue)}</td></tr></table></div>
<p>NO PAYMENT NEEDED. THIS STATEMENT IS FOR YOUR INFORMATION.</p>`;
  return page({
    title: 'Laboratory Statement', font, size: '8pt', paper: 'A5', margin: '10mm 11mm', body, css: `
  .name { font-size: 11pt; font-weight: bold; } .ids { margin: 8pt 0; } .ids td { padding: 1pt 8pt 1pt 0; } .ids td:nth-child(odd) { font-weight: bold; }
  .row { display: flex; gap: 10pt; align-items: flex-start; } .items { flex: 1; } .items th { border-bottom: 1px solid #000; padding: 2pt; } .items td { padding: 3pt 2pt; }
  .sum { border: 1.5px solid #000; } .sum td { padding: 1.5pt 5pt; } .sum .cap { font-weight: bold; text-align: center; background: #ddd; } .sum .due td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'lab-a5-charge-row-credit-summary-box',
  font: 'P052',
  features: 'A5 half-sheet lab bill in upper case: one charge row (DATE, TEST #, CPT, TEST, AMOUNT) with the plan payment and contract discount only in a boxed account summary beside the row, credits with a leading minus; "BALANCE DUE 0.00"; "NO PAYMENT NEEDED"; no dollar signs; DD-MON-YYYY',
  content,
  layout,
};
