// A flexible spending account administrator's claim receipt: what the
// participant sent in, each expense as a card with its provider, service
// date and requested and approved amounts, a reimbursement by direct deposit
// and the account's election, spent and left in a box. It bills nothing and
// explains no plan's benefits.
import { date, money, esc } from '../../format.mjs';
import { sum, cents } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const expenses = [
  { date: '2026-01-14', provider: 'Foxglove Family Dentistry', what: 'Dental cleaning and exam, your share', requested: 48.00, approved: 48.00, status: 'Approved' },
  { date: '2026-01-22', provider: 'Kestrel Drug #0418', what: 'Prescription copay, Rx 551902', requested: 12.50, approved: 12.50, status: 'Approved' },
  { date: '2026-01-29', provider: 'Ashgrove Eye Care', what: 'Contact lenses, 6-month supply', requested: 214.00, approved: 214.00, status: 'Approved' },
  { date: '2026-02-03', provider: 'Kestrel Drug #0418', what: 'Vitamins and supplements', requested: 36.79, approved: 0, status: 'Not eligible - needs a letter of medical necessity' },
];

const content = {
  kind: 'none',
  admin: 'Cobalt Benefit Services',
  employer: 'Wrenfield Manufacturing, Inc.',
  participant: 'Priyanka Delacroix-Haas',
  participantId: 'CBS-44019287',
  claim: 'FSA-2602-00731',
  received: '2026-02-06',
  paidOn: '2026-02-11',
  expenses,
  election: 2800.00,
  spentBefore: 0,
};

function layout(c, font) {
  const m = (value) => money(value, { dollar: true, comma: true });
  const approved = sum(c.expenses, 'approved');
  const requested = sum(c.expenses, 'requested');
  const left = cents(c.election - c.spentBefore - approved);
  const card = (e, i) => `<div class="card ${e.approved ? '' : 'no'}"><div class="ch"><span>Expense ${i + 1}</span><span>${esc(e.status)}</span></div>
<div class="cb"><div><div class="lb">Provider</div>${esc(e.provider)}</div><div><div class="lb">Date of service</div>${date(e.date, 'mdy')}</div>
<div class="w"><div class="lb">Expense</div>${esc(e.what)}</div><div class="r"><div class="lb">Requested</div>${m(e.requested)}</div><div class="r"><div class="lb">Approved</div><b>${m(e.approved)}</b></div></div></div>`;
  const body = `<div class="lh"><div class="nm">${esc(c.admin)}</div><div>Health Care Flexible Spending Account</div></div>
<h1>Claim Receipt</h1>
<table class="ids"><tr><td><div class="lb">Participant</div>${esc(c.participant)}</td><td><div class="lb">Participant ID</div>${esc(c.participantId)}</td><td><div class="lb">Employer</div>${esc(c.employer)}</td></tr>
<tr><td><div class="lb">Claim number</div>${esc(c.claim)}</td><td><div class="lb">Received</div>${date(c.received, 'month')}</td><td><div class="lb">Plan year</div>01/01/2026 - 12/31/2026</td></tr></table>
<div class="two"><div class="left">
<h2>Expenses on this claim</h2>
${c.expenses.map(card).join('\n')}
</div><div class="right">
<div class="box"><div class="bt">Reimbursement</div><table>
<tr><td>Requested</td><td class="amt">${m(requested)}</td></tr>
<tr><td>Approved</td><td class="amt">${m(approved)}</td></tr>
<tr class="b"><td>Deposited</td><td class="amt">${m(approved)}</td></tr></table>
<div class="sm">Direct deposit to checking ending 2290 on ${date(c.paidOn, 'month')}.</div></div>
<div class="box"><div class="bt">Your account</div><table>
<tr><td>Annual election</td><td class="amt">${m(c.election)}</td></tr>
<tr><td>Reimbursed this year</td><td class="amt">${m(cents(c.spentBefore + approved))}</td></tr>
<tr class="b"><td>Available</td><td class="amt">${m(left)}</td></tr></table>
<div class="sm">Claims for 2026 expenses must be received by March 31, 2027. Up to $640.00 may carry over.</div></div>
</div></div>
<p class="sm">Keep this receipt and your itemized receipts with your tax records. Expenses reimbursed from your FSA cannot also be claimed as a deduction. To send the letter of medical necessity for expense 4, upload it in the Cobalt app or fax it to 1-855-555-0166 with your claim number.</p>`;
  return page({
    title: 'FSA claim receipt', font, size: '8.8pt', body, css: `
  .lh { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 2pt solid #2a4f9e; } .nm { font-size: 14pt; font-weight: bold; color: #2a4f9e; }
  h1 { font-size: 15pt; margin: 10pt 0 6pt; } h2 { font-size: 10pt; margin: 6pt 0; }
  .lb { font-size: 6.8pt; color: #666; text-transform: uppercase; } .ids { width: 100%; } .ids td { padding: 3pt 8pt 3pt 0; }
  .two { display: flex; gap: 14pt; margin-top: 8pt; } .left { flex: 1; } .right { width: 180pt; }
  .card { border: 0.8pt solid #9db1d9; border-radius: 4pt; margin-bottom: 6pt; } .card.no { border-color: #d99d9d; }
  .ch { display: flex; justify-content: space-between; background: #eaf0fa; padding: 2pt 6pt; font-weight: bold; font-size: 8pt; } .no .ch { background: #faeaea; }
  .cb { display: flex; flex-wrap: wrap; gap: 4pt 12pt; padding: 4pt 6pt; } .cb .w { flex-basis: 100%; } .cb .r { width: 80pt; }
  .box { border: 1pt solid #2a4f9e; margin-bottom: 10pt; } .bt { background: #2a4f9e; color: #fff; padding: 2pt 6pt; font-weight: bold; }
  .box table { width: 100%; } .box td { padding: 2pt 6pt; } .box .b td { font-weight: bold; border-top: 0.8pt solid #2a4f9e; }
  .sm { font-size: 7.5pt; color: #333; padding: 2pt 6pt; }`,
  });
}

export default {
  name: 'fsa-claim-receipt-expense-cards-deposit-q2',
  font: 'URW Gothic',
  features: 'flexible spending account claim receipt: participant, employer, claim number and received date as small labels over values; each expense a card (status in the heading, provider, date of service, expense, requested and approved); a not-eligible expense at $0.00; reimbursement and account boxes at the right (requested, approved, deposited; election, reimbursed, available); direct-deposit date and tax note in sentences',
  content,
  layout,
};
