// An ambulance service's final notice written as a letter: letterhead, the
// date and the guarantor's address, a Re: block with the account and the
// date of transport, prose about the unpaid balance and the collection that
// follows, then a small itemized table with the base rate, mileage in tenths
// of a mile at a rate each, oxygen, and the program's payment and
// contractual adjustment as rows in parentheses. Coupon along the bottom.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-03-30', code: 'A0427', modifiers: 'RH', desc: 'ALS1 emergency transport - base rate', qty: 1, charge: 1850.00 },
  { date: '2025-03-30', code: 'A0425', modifiers: 'RH', desc: 'Ground mileage, per statute mile', qty: 14.2, rate: 21.50, charge: cents(14.2 * 21.50) },
  { date: '2025-03-30', code: 'A0422', desc: 'Oxygen and oxygen supplies', qty: 1, charge: 65.00 },
  { date: '2025-04-22', desc: 'Medicare Part B payment', insPaid: 452.18 },
  { date: '2025-04-22', desc: 'Medicare contractual adjustment', adjustment: 1655.07, adjLabel: 'Medicare contractual adjustment' },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Tri-County Emergency Medical Services',
    practiceAddress: ['Billing Department', 'PO Box 4417', 'Bangor, ME 04402'],
    practicePhone: '(207) 555-0119',
    patient: 'Eleanor P. Thibodeau',
    account: 'TC25-031847',
    statementDate: '2025-09-18',
    dueDate: '2025-10-08',
    insurance: 'Medicare Part B',
    visitFrom: '2025-03-30',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const cr = (value) => money(value, { comma: true, dollar: true, credit: 'paren' }, true);
  const rows = c.lines.map((item) => {
    const credit = item.insPaid || item.adjustment;
    return `<tr><td>${date(item.date, 'month')}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}${item.rate ? ` @ ${m(item.rate)}/mi` : ''}</td>
<td class="amt">${item.qty ?? ''}</td><td class="amt">${credit ? cr(credit) : m(item.charge)}</td></tr>`;
  }).join('\n');
  const body = `<div class="lh"><div class="nm">${esc(h.practice)}</div><div class="addr">${lines(h.practiceAddress)}</div><div>Telephone ${esc(h.practicePhone)} &middot; Fax (207) 555-0188</div></div>
<p>${date(h.statementDate, 'month')}</p>
<div class="to">${esc(h.patient)}<br>62 Kenduskeag Avenue<br>Bangor, ME 04401</div>
<table class="re"><tr><td>Re:</td><td>Account Number</td><td>${esc(h.account)}</td></tr>
<tr><td></td><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td></td><td>Date of Transport</td><td>${date(h.visitFrom, 'month')}</td></tr>
<tr><td></td><td>From / To</td><td>Residence to St. Brendan Hospital emergency department</td></tr></table>
<p class="sal">SECOND AND FINAL NOTICE</p>
<p>Dear ${esc(h.patient)}:</p>
<p>We have written to you twice about the balance remaining on your account for ambulance services provided on ${date(h.visitFrom, 'month')}.
${esc(h.insurance)} has processed this claim and paid its share. The remaining ${m(h.balanceDue)} is your coinsurance, and no secondary insurance is on file.</p>
<p>Please pay ${m(h.balanceDue)} or call us to set up a payment arrangement so that we receive it no later than <b>${date(h.dueDate, 'month')}</b>.
If we do not hear from you by that date, your account will be referred to Penobscot Recovery Associates, our collection agency, and we will
make no further attempt to contact you. If you have other insurance that may cover this transport, please call us with its information right away.</p>
<table class="items"><tr><th>Date</th><th>HCPCS</th><th>Mod</th><th>Service</th><th class="amt">Units</th><th class="amt">Amount</th></tr>
${rows}
<tr class="t"><td colspan="5">Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr class="t b"><td colspan="5">Balance due from you</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p>Sincerely,</p><p>Patient Accounts<br>${esc(h.practice)}</p>
<p class="fine">This is an attempt to collect a debt. Any information obtained will be used for that purpose. Tri-County EMS offers hardship
reductions to households below 250% of the federal poverty level; ask for an application.</p>
<div class="coupon"><div><b>PAYMENT COUPON</b><br>Account ${esc(h.account)}<br>Patient ${esc(h.patient)}<br>Please make checks payable to Tri-County EMS</div>
<div><table><tr><td>Amount due</td><td class="amt">${m(h.balanceDue)}</td></tr><tr><td>Due by</td><td class="amt">${date(h.dueDate, 'month')}</td></tr><tr><td>Amount paid</td><td>$__________</td></tr></table>
<div>&#9744; VISA &#9744; MasterCard &#9744; Discover &nbsp; Card # ____________________ Exp ____</div></div></div>`;
  return page({
    title: 'Final Notice', font, size: '9pt', body, css: `
  .lh { text-align: center; } .nm { font-size: 14pt; font-weight: bold; letter-spacing: 0.5pt; } .addr div { display: inline; } .addr div + div::before { content: " \\2022  "; }
  .to { margin: 8pt 0; } .re td { padding: 0 8pt 0 0; } .re td:first-child { font-weight: bold; }
  .sal { font-weight: bold; text-align: center; font-size: 11pt; text-decoration: underline; }
  .items { width: 90%; margin: 6pt auto; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; }
  .items .t td { border-top: 1px solid #000; } .items .b td { font-weight: bold; border-top: 2px solid #000; }
  .fine { font-size: 7.5pt; } .coupon { display: flex; justify-content: space-between; border-top: 2px dashed #000; margin-top: 14pt; padding-top: 8pt; }
  .coupon td { padding: 1pt 8pt 1pt 0; }`,
  });
}

export default {
  name: 'ambulance-final-notice-letter-mileage-k6',
  font: 'P052',
  features: 'ambulance final notice written as a letter: Re: block with the account and the date of transport; the balance, the due date and the collection agency in prose; an itemized table with Mod column, mileage in tenths at a rate a mile, and the program payment and contractual adjustment as rows in parentheses; total charges and balance due rows; payment coupon at the bottom; Month D, YYYY',
  content,
  layout,
};
