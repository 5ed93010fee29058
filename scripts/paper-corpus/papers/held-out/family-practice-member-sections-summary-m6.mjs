// A family practice's statement to a parent for three family members, each
// with an account of their own: a balance table by member at the top, then
// one section a member with its rows, provider per row, credits in columns
// with a trailing minus; one member's visit still waits on the insurance, so
// only part of the family balance is asked for now.
import { date, money, esc } from '../../format.mjs';
import { cents, sum, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const LIND = 'M. Lindqvist, MD';
const AMADI = 'T. Amadi, CPNP';
const items = [
  { account: '10442-01', date: '2025-05-06', code: '99214', desc: 'Office visit, established, moderate', doctor: LIND, charge: 185.00, insPaid: 92.40, adjustment: 42.60, patientPaid: 30.00 },
  { account: '10442-01', date: '2025-05-06', code: '36415', desc: 'Routine venipuncture', doctor: LIND, charge: 18.00, insPaid: 10.00, adjustment: 8.00 },
  { account: '10442-02', date: '2025-06-12', code: '99393', desc: 'Well child exam, age 5-11', doctor: AMADI, charge: 240.00, insPaid: 198.50, adjustment: 41.50 },
  { account: '10442-02', date: '2025-06-12', code: '90700', desc: 'DTaP vaccine', doctor: AMADI, charge: 62.00, insPaid: 48.00, adjustment: 14.00 },
  { account: '10442-02', date: '2025-06-12', code: '90460', desc: 'Immunization admin, first component', doctor: AMADI, charge: 35.00, insPaid: 21.00, adjustment: 14.00 },
  { account: '10442-03', date: '2025-06-30', code: '99213', desc: 'Office visit, established, low', doctor: LIND, charge: 145.00 },
  { account: '10442-03', date: '2025-06-30', code: '87880', desc: 'Strep A antigen, rapid', doctor: LIND, charge: 38.00 },
];
const members = [
  { account: '10442-01', name: 'Grace Oyelaran-Price', born: '1984-09-02' },
  { account: '10442-02', name: 'Samuel Price', born: '2017-03-14' },
  { account: '10442-03', name: 'Lucia Price', born: '2020-11-27' },
];
const totals = statementTotals(items);
const pending = sum(items.filter((item) => item.account === '10442-03'), 'charge');

const content = {
  kind: 'statement',
  header: {
    practice: 'Willow Creek Family Medicine',
    practiceAddress: ['880 Orchard Ridge Dr', 'Ames, IA 50010'],
    practicePhone: '(515) 555-0137',
    guarantor: 'Grace Oyelaran-Price',
    account: '10442',
    statementDate: '2025-07-15',
    dueDate: '2025-08-05',
    insurance: 'Heartland Choice POS',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: cents(totals.balanceDue - pending),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const cr = (value) => (value ? money(value, { comma: true, credit: 'trailing' }, true) : '');
  const d = (iso) => date(iso, 'short');
  const memberBalance = (account) => statementTotals(c.lines.filter((item) => item.account === account)).balanceDue;
  const summary = members.map((member) => `<tr><td>${esc(member.name)}</td><td>${esc(member.account)}</td><td class="amt">${m(memberBalance(member.account))}</td></tr>`).join('');
  const sections = members.map((member) => {
    const rows = c.lines.filter((item) => item.account === member.account);
    const body = rows.map((item) => `<tr><td>${d(item.date)}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td>${esc(item.doctor)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${cr(item.insPaid)}</td><td class="amt">${cr(item.adjustment)}</td><td class="amt">${cr(item.patientPaid)}</td></tr>`).join('\n');
    const note = member.account === '10442-03'
      ? `<tr class="msg"><td></td><td colspan="7">** Claim sent to ${esc(h.insurance)} on ${d('2025-07-02')}. Awaiting payment - no action needed on this visit yet. **</td></tr>` : '';
    return `<tr class="who"><td colspan="8">${esc(member.name.toUpperCase())} &nbsp; Acct # ${esc(member.account)} &nbsp; DOB ${d(member.born)} <span>Member balance ${m(memberBalance(member.account))}</span></td></tr>
${body}
${note}`;
  }).join('\n');
  const body = `<div class="top"><div><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing office ${esc(h.practicePhone)}</div></div>
<div class="pay"><div class="cap">PLEASE PAY THIS AMOUNT</div><div class="big">$${m(h.balanceDue)}</div><div>by ${d(h.dueDate)}</div></div></div>
<table class="meta"><tr><td>Statement Date</td><td>${d(h.statementDate)}</td><td>Guarantor</td><td>${esc(h.guarantor)}</td></tr>
<tr><td>Family Account</td><td>${esc(h.account)}</td><td>Primary Insurance</td><td>${esc(h.insurance)}</td></tr></table>
<div class="cols"><table class="fam"><tr><th colspan="3">Family Balance Summary</th></tr><tr><td><b>Member</b></td><td><b>Acct #</b></td><td class="amt"><b>Balance</b></td></tr>${summary}
<tr class="t"><td colspan="2">Total family balance</td><td class="amt">${m(totals.balanceDue)}</td></tr>
<tr><td colspan="2">Less insurance pending</td><td class="amt">${m(pending)}-</td></tr>
<tr class="t"><td colspan="2">Amount due now</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<div class="msgbox">We now offer text-to-pay. Reply PAY to the text from our office, or pay at the front desk at your next visit.
Balances under insurance review are shown but are not due until your plan has paid.</div></div>
<table class="det"><thead><tr><th>Date</th><th>Proc</th><th>Description</th><th>Provider</th><th class="amt">Charges</th><th class="amt">Ins Pmts</th><th class="amt">Adjust</th><th class="amt">Your Pmts</th></tr></thead>
<tbody>${sections}
<tr class="tot"><td colspan="4">FAMILY TOTALS</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${cr(h.totalInsPaid)}</td><td class="amt">${cr(h.totalAdjustments)}</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr></tbody></table>
<p class="fine">Payments and adjustments are shown with a trailing minus. Questions about a charge? Call ${esc(h.practicePhone)}, Mon-Thu 8:30-4:30.</p>`;
  return page({
    title: 'Family statement', font, size: '9pt', body, css: `
  .top { display: flex; justify-content: space-between; } .name { font-size: 14pt; font-weight: bold; }
  .pay { border: 2px solid #000; padding: 4pt 12pt; text-align: center; } .cap { font-size: 7.5pt; letter-spacing: 1pt; } .big { font-size: 15pt; font-weight: bold; }
  .meta { margin: 8pt 0; } .meta td { padding: 1pt 10pt 1pt 0; } .meta td:nth-child(odd) { color: #555; }
  .cols { display: flex; gap: 16pt; align-items: flex-start; } .fam { border: 1px solid #000; width: 55%; } .fam th { background: #ddd; padding: 2pt 4pt; } .fam td { padding: 1pt 4pt; white-space: nowrap; }
  .fam .t td { border-top: 1px solid #000; font-weight: bold; } .msgbox { border: 1px dashed #555; padding: 4pt; font-style: italic; }
  .det { width: 100%; margin-top: 10pt; } .det th { border-bottom: 2px solid #000; padding: 2pt 4pt; } .det td { padding: 1pt 4pt; }
  .who td { background: #e9e9e9; font-weight: bold; padding-top: 4pt; } .who span { float: right; } .msg td { font-style: italic; font-size: 8pt; }
  .tot td { border-top: 2px solid #000; font-weight: bold; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'family-practice-member-sections-summary-m6',
  font: 'Nimbus Roman',
  features: 'family statement',
  content,
  layout,
};
