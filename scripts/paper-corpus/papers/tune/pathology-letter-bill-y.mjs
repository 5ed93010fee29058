// A pathology group's bill written as a letter: the one service it bills set
// out as labelled lines in the letter's body (date of service, procedure with
// its code, the ordering doctor, charge, insurance payment, adjustment,
// amount due), with no table; a remit slip at the foot repeating the amount.
import { date, money, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const line = { date: '2025-09-02', code: '88305', desc: 'Surgical pathology, tissue exam', charge: 412.00, insPaid: 138.27, adjustment: 196.53, adjLabel: 'Contractual adjustment' };
const due = Math.round((line.charge - line.insPaid - line.adjustment) * 100) / 100;

const content = {
  // The doctor who ordered the test is no box of the bill.
  ordering: 'Dr. Samuel Okafor',
  kind: 'statement',
  header: {
    practice: 'Lakeshore Pathology Consultants',
    practiceAddress: ['2750 Harbor View Drive', 'Racine, WI 53403'],
    practicePhone: '(262) 555-0164',
    patient: 'Ingrid Halvorsen',
    account: 'LPC-5538102',
    statementDate: '2025-10-14',
    insurance: 'Great Lakes Mutual',
    visitFrom: line.date,
    balanceDue: due,
  },
  lines: [line],
};

function layout(c, font) {
  const h = c.header;
  const [l] = c.lines;
  const m = (value) => `$${money(value, { comma: true })}`;
  const body = `<div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))} · ${esc(h.practicePhone)}</div>
<p class="date">${date(h.statementDate, 'month')}</p>
<p>${esc(h.patient)}<br>88 Willow Bend Road<br>Racine, WI 53406</p>
<p>Account: ${esc(h.account)}</p>
<p>Dear ${esc(h.patient)},</p>
<p>Your doctor sent a tissue sample to our laboratory. This letter is the bill for our part of your care; your doctor and the hospital bill you separately.</p>
<div class="svc">
<div>Date of Service: ${date(l.date, 'mdy')}</div>
<div>Procedure: ${esc(l.desc)} (${esc(l.code)})</div>
<div>Ordering Physician: ${esc(c.ordering)}</div>
<div>Insurance: ${esc(h.insurance)}</div>
<div>Charge: ${m(l.charge)}</div>
<div>Insurance Payment: ${m(l.insPaid)}</div>
<div>Contractual Adjustment: ${m(l.adjustment)}</div>
<div><b>Amount Due: ${m(h.balanceDue)}</b></div>
</div>
<p>Please pay the amount due within 30 days. If you have questions about this bill, call our billing office at ${esc(h.practicePhone)}.</p>
<p>Sincerely,<br>Billing Office</p>
<div class="slip">Return this part with your payment · Account ${esc(h.account)} · Amount Due ${m(h.balanceDue)} · Amount Enclosed $________</div>`;
  return page({
    title: 'Bill', font, size: '10pt', margin: '0.8in', body, css: `
  .name { font-size: 15pt; font-weight: bold; } .date { margin-top: 16pt; }
  .svc { margin: 10pt 0 10pt 30pt; line-height: 1.45; } .slip { margin-top: 40pt; border-top: 1px dashed #000; padding-top: 6pt; font-size: 9pt; }`,
  });
}

export default {
  name: 'pathology-letter-bill-y',
  font: 'Nimbus Roman',
  features: 'a bill written as a letter: its one service as labelled lines in the body (Date of Service, Procedure with the code in parentheses, Ordering Physician, Insurance, Charge, Insurance Payment, Contractual Adjustment, Amount Due), no table; remit slip at the foot on one line; Month D, YYYY letter date',
  content,
  layout,
};
