// A small speech-therapy office's statement typed as a letter in a word
// processor: letterhead, the date, the parent's address, a "Re:" block with
// the child, the account and the therapist, a greeting, then the sessions
// typed line by line with tabs (date, code, service, fee), the insurance
// payments and write-off and the parent's payment typed the same way in
// parentheses, the balance in a sentence-like line, and a signature.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-01-07', code: '92523', desc: 'Speech and language evaluation', charge: 265.00 },
  { date: '2025-01-14', code: '92507', desc: 'Individual speech therapy', charge: 140.00 },
  { date: '2025-01-21', code: '92507', desc: 'Individual speech therapy', charge: 140.00 },
  { date: '2025-01-28', code: '92507', desc: 'Individual speech therapy', charge: 140.00 },
  { date: '2025-02-04', code: '92507', desc: 'Individual speech therapy', charge: 140.00 },
  { date: '2025-02-12', desc: 'Payment - Cascade Valley Health Plan', insPaid: 318.64 },
  { date: '2025-02-12', desc: 'Insurance write-off', adjustment: 201.36, adjLabel: 'Insurance write-off' },
  { date: '2025-02-18', desc: 'Payment by check #1184 - thank you', patientPaid: 100.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeshore Speech & Language Services',
    practiceAddress: ['2207 Harbor View Road, Suite 3', 'Traverse City, MI 49684'],
    practicePhone: '231-555-0196',
    doctor: 'Hannah Okafor, M.S., CCC-SLP',
    patient: 'Oliver Brandt',
    guarantor: 'Ingrid Brandt',
    account: '2217',
    statementDate: '2025-03-03',
    insurance: 'Cascade Valley Health Plan',
    totalCharges: totals.totalCharges,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { dollar: true, comma: true });
  const credit = (value) => money(value, { dollar: true, comma: true, credit: 'paren' }, true);
  // The typist's tab stops: date, code, service, then a decimal tab for the fee.
  const typed = (...stops) => `<div class="tabs">${stops.map((text, i) => `<span class="t${i}">${esc(text)}</span>`).join('')}</div>`;
  const rows = c.lines.map((item) => (item.charge
    ? typed(date(item.date, 'short'), item.code, item.desc, m(item.charge))
    : typed(date(item.date, 'short'), '', item.desc, credit(item.insPaid || item.adjustment || item.patientPaid)))).join('\n');
  const body = `<div class="head"><div class="name">${esc(h.practice)}</div>
<div>${esc(h.practiceAddress.join(' \u2022 '))}</div><div>Phone ${esc(h.practicePhone)}</div></div>
<p>${date(h.statementDate, 'month')}</p>
<p>Mrs. ${esc(h.guarantor)}<br>418 Birchwood Lane<br>Traverse City, MI 49686</p>
<div class="re">${typed('Re:', `Statement for ${h.patient}`)}
${typed('', `Account # ${h.account}`)}
${typed('', `Therapist: ${h.doctor}`)}</div>
<p>Dear Mrs. Brandt,</p>
<p>Thank you for trusting us with Oliver's care. Below is a summary of the services and payments on Oliver's account since his
evaluation in January. We billed ${esc(h.insurance)} for each visit, and their payment and the amount they asked us to write off are shown.</p>
<div class="list">${rows}
${typed('', '', '', '__________')}
${typed('', '', 'Total charges', m(h.totalCharges))}
${typed('', '', 'Balance now due', m(h.balanceDue))}</div>
<p>The remaining balance is your share under Oliver's plan (deductible and coinsurance). Please send payment with your account number
on the check, or call the office if you would like to pay by card or set up monthly payments.</p>
<p>Sincerely,</p>
<p class="sign">${esc(h.doctor.split(',')[0])}<br>${esc(h.doctor.split(', ').slice(1).join(', '))}<br>Owner and Speech-Language Pathologist</p>`;
  return page({
    title: 'Statement', font, size: '10pt', margin: '0.9in 1in', body, css: `
  .head { text-align: center; margin-bottom: 18pt; } .head .name { font-size: 14pt; font-weight: bold; }
  .tabs { white-space: pre; } .tabs span { display: inline-block; }
  .t0 { width: 0.75in; } .t1 { width: 0.6in; } .t2 { width: 2.9in; } .t3 { width: 0.95in; text-align: right; }
  .re .t1 { width: auto; } p { margin: 10pt 0; line-height: 1.3; } .list { margin: 12pt 0; line-height: 1.35; }
  .sign { margin-top: 30pt; }`,
  });
}

export default {
  name: 'speech-therapy-typed-letter-k7',
  font: 'Liberation Serif',
  features: 'statement typed as a letter in a word processor: centered letterhead, long-form date, parent\'s address, "Re:" block with patient, "Account #" and therapist; sessions typed with tabs (M/D/YY, code, service, fee) and no column headings; insurance payment, write-off and parent\'s check as typed rows in parentheses; typed rule, total charges and balance now due; prose and signature',
  content,
  layout,
};
