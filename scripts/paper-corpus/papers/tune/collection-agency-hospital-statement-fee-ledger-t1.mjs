// A collection agency's monthly statement for one hospital stay placed with
// it: the agency's and the hospital's account numbers in a boxed grid, the
// placed balance and the agency's collection fee as debits, then everything
// posted since placement (the patient's payments, an insurance payment the
// hospital reported, a financial-assistance reduction) with CR after each
// credit; the summary of the account sits at the right of the address, and a
// settlement offer with its amounts is only a sentence.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2026-06-02', desc: 'BALANCE PLACED BY CREDITOR', charge: 2846.30 },
  { date: '2026-06-02', desc: 'COLLECTION COST 15% PER AGREEMENT', charge: 426.95 },
  { date: '2026-07-14', desc: 'PAYMENT - THANK YOU  CHK 4410', patientPaid: 150.00 },
  { date: '2026-08-03', desc: 'INS PMT REPORTED BY CREDITOR', insPaid: 612.48 },
  { date: '2026-08-03', desc: 'COLLECTION COST ON INS PMT REVERSED', adjustment: 91.87, adjLabel: 'COLLECTION COST ON INS PMT REVERSED' },
  { date: '2026-08-21', desc: 'PAYMENT - THANK YOU  WEB', patientPaid: 150.00 },
  { date: '2026-09-18', desc: 'FINANCIAL ASSISTANCE ADJ BY CREDITOR', adjustment: 400.00, adjLabel: 'FINANCIAL ASSISTANCE ADJ BY CREDITOR' },
  { date: '2026-09-29', desc: 'PAYMENT - THANK YOU  PHONE', patientPaid: 150.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'HARBORVIEW MEMORIAL HOSPITAL',
    patient: 'Dominic R. Ashworth',
    guarantor: 'Dominic R. Ashworth',
    account: 'CX-7720-41836',
    statementDate: '2026-10-05',
    dueDate: '2026-10-30',
    visitFrom: '2026-01-11',
    visitTo: '2026-01-14',
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v, { comma: true });
  const md = (v) => money(v, { comma: true, dollar: true });
  const placed = items[0].charge;
  const fee = items[1].charge;
  const rows = c.lines.map((it) => {
    const credit = it.insPaid || it.adjustment || it.patientPaid;
    const amount = it.charge ? m(it.charge) : money(credit, { comma: true, credit: 'cr' }, true);
    return `<tr><td>${date(it.date, 'mdyy')}</td><td>${esc(it.desc)}</td><td class="amt">${amount}</td></tr>`;
  }).join('\n');
  const offer = Math.round(h.balanceDue * 0.7 * 100) / 100;
  const body = `<div class="top"><div><div class="ag">MIDSTATE RECEIVABLES GROUP, LLC</div>
<div>PO BOX 60318 · TOLEDO OH 43606-0318</div><div>800-555-0197 · MON-THU 8AM-9PM, FRI 8AM-5PM ET</div></div>
<div class="ret">ADDRESS SERVICE REQUESTED</div></div>
<div class="mid"><div class="addr">${lines(['DOMINIC R ASHWORTH', '77 QUARRY BEND DR', 'FINDLAY OH 45840-2215'])}</div>
<table class="grid"><tr><th colspan="2">ACCOUNT INFORMATION</th></tr>
<tr><td>STATEMENT DATE</td><td class="amt">${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>OUR ACCOUNT NO.</td><td class="amt">${esc(h.account)}</td></tr>
<tr><td>ORIGINAL CREDITOR</td><td class="amt">${esc(h.practice)}</td></tr>
<tr><td>CREDITOR ACCT NO.</td><td class="amt">H0098127734</td></tr>
<tr><td>RESPONSIBLE PARTY</td><td class="amt">${esc(h.guarantor)}</td></tr>
<tr><td>PATIENT</td><td class="amt">${esc(h.patient)}</td></tr>
<tr><td>SERVICE DATES</td><td class="amt">${date(h.visitFrom, 'mdyy')} - ${date(h.visitTo, 'mdyy')}</td></tr>
<tr><td>DATE PLACED</td><td class="amt">${date(items[0].date, 'mdyy')}</td></tr>
</table></div>
<div class="sumwrap"><table class="sum">
<tr><td>AMOUNT PLACED</td><td class="amt">${md(placed)}</td></tr>
<tr><td>+ COLLECTION COSTS</td><td class="amt">${md(fee)}</td></tr>
<tr><td>+ INTEREST</td><td class="amt">$0.00</td></tr>
<tr><td>- INSURANCE CREDITS</td><td class="amt">${md(h.totalInsPaid)}</td></tr>
<tr><td>- ADJUSTMENTS</td><td class="amt">${md(h.totalAdjustments)}</td></tr>
<tr><td>- YOUR PAYMENTS</td><td class="amt">${md(h.totalPatientPaid)}</td></tr>
<tr class="bal"><td>CURRENT BALANCE</td><td class="amt">${md(h.balanceDue)}</td></tr>
</table>
<div class="note">Your payment plan of $150.00 a month is current. Your next payment of $150.00 is due ${date(h.dueDate, 'mdy')}.</div></div>
<div class="hd">ACTIVITY SINCE PLACEMENT</div>
<table class="act"><thead><tr><th>POSTED</th><th>TRANSACTION</th><th class="amt">AMOUNT</th></tr></thead><tbody>
${rows}
</tbody></table>
<p class="small">${esc(h.practice)} REPORTED AN INSURANCE PAYMENT OF $612.48 AFTER YOUR ACCOUNT WAS PLACED; THE COLLECTION COST ON THAT AMOUNT WAS REVERSED.
IF YOU PAY ${md(offer)} BY 11/20/2026 THE CREDITOR HAS AGREED TO ACCEPT IT AS PAYMENT IN FULL. WE ARE NOT OBLIGATED TO RENEW THIS OFFER.
THIS COMMUNICATION IS FROM A DEBT COLLECTOR. THIS IS AN ATTEMPT TO COLLECT A DEBT AND ANY INFORMATION OBTAINED WILL BE USED FOR THAT PURPOSE.
COLLECTION COSTS ARE CHARGED AS ALLOWED BY YOUR AGREEMENT WITH THE HOSPITAL AND BY OHIO LAW.</p>
<div class="cut">- - - - - - - - - - - - - - - - - PLEASE DETACH AND RETURN THIS PORTION WITH YOUR PAYMENT - - - - - - - - - - - - - - - - -</div>
<table class="stub"><tr><td>ACCOUNT NO.<br><b>${esc(h.account)}</b></td><td>CREDITOR<br><b>HARBORVIEW MEMORIAL HOSP</b></td><td>PAYMENT DUE<br><b>${date(h.dueDate, 'mdy')}</b></td><td>BALANCE<br><b>${md(h.balanceDue)}</b></td><td>AMOUNT PAID<br>$__________</td></tr></table>
<div class="remit">${lines(['MIDSTATE RECEIVABLES GROUP, LLC', 'PO BOX 60318', 'TOLEDO OH 43606-0318'])}</div>`;
  return page({
    title: 'Collection statement', font, size: '8.5pt', margin: '0.55in', body, css: `
  .top { display: flex; justify-content: space-between; } .ag { font-size: 12pt; font-weight: bold; } .ret { font-size: 7pt; }
  .mid { display: flex; justify-content: space-between; margin-top: 16pt; } .addr { margin-top: 14pt; }
  .grid { border: 1px solid #000; width: 3.5in; } .grid th { background: #000; color: #fff; text-align: center; padding: 2pt; } .grid td { padding: 1pt 5pt; }
  .sumwrap { display: flex; gap: 14pt; margin-top: 10pt; align-items: flex-start; }
  .sum { border: 2px solid #000; width: 3.2in; } .sum td { padding: 1pt 6pt; } .sum .bal td { border-top: 1px solid #000; font-weight: bold; }
  .note { width: 3.5in; font-size: 8pt; border: 1px dashed #555; padding: 4pt; }
  .hd { margin-top: 12pt; font-weight: bold; border-bottom: 1px solid #000; }
  .act { width: 100%; } .act th { border-bottom: 1px dashed #000; padding: 1pt 4pt; } .act td { padding: 1pt 4pt; }
  .small { font-size: 7pt; margin-top: 12pt; } .cut { text-align: center; font-size: 7pt; margin: 14pt 0 6pt; }
  .stub { width: 100%; } .stub td { border: 1px solid #000; padding: 3pt; font-size: 7.5pt; } .remit { margin: 10pt 0 0 3.8in; }`,
  });
}

export default {
  name: 'collection-agency-hospital-statement-fee-ledger-t1',
  font: 'DejaVu Sans Mono',
  features: 'collection agency statement for one hospital stay',
  content,
  layout,
};
