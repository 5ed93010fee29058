// A radiology group's bill written as a letter: the reading radiologist named
// in the prose, one professional reading in a small table whose headings wrap,
// "Insurance billed:" with the plan and date, and $0.00 left to pay; dates as
// 05-Jan-25.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-01-05', code: '70450', modifiers: '26', desc: 'CT head/brain without contrast, professional reading', charge: 285.00, insPaid: 112.46, adjustment: 172.54 },
];
// The letter prints no total of patient payments.
const { totalPatientPaid, ...totals } = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Allegheny Valley Radiology Consultants',
    practiceAddress: ['PO Box 2281', 'Pittsburgh, PA 15230'],
    practicePhone: '412-555-0137',
    doctor: 'Soren Halvorsen, MD',
    patient: 'Patrice Ungaretti',
    account: 'AVR 0039-1187',
    statementDate: '2025-02-11',
    insurance: 'Keystone Benefit Plan',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const [item] = c.lines;
  const m = (value) => money(value, { dollar: true, comma: true });
  const body = `<div class="lh"><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))} · ${esc(h.practicePhone)}</div></div>
<div class="date">${date(h.statementDate, 'dmony')}</div>
<div class="to">${esc(h.patient)}<br>1408 Beechview Ave<br>Pittsburgh, PA 15216</div>
<p class="re">Re: Account ${esc(h.account)}</p>
<p>Dear ${esc(h.patient)},</p>
<p>On ${date(item.date, 'dmony')} ${esc(h.doctor)}, a radiologist with our group, read the CT study that your doctor ordered at
Mon Valley Hospital. The hospital bills for taking the images; we bill only for the reading.</p>
<table class="items"><tr><th>Date of<br>Service</th><th>Procedure</th><th>Modifier</th><th>Description</th><th class="amt">Charge</th>
<th class="amt">Insurance<br>Payment</th><th class="amt">Adjustment</th><th class="amt">Balance</th></tr>
<tr><td>${date(item.date, 'dmony')}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers)}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td>
<td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td><td class="amt">${m(0)}</td></tr></table>
<p>Insurance billed: ${esc(h.insurance)} on ${date('2025-01-08', 'dmony')}. Your plan paid ${m(item.insPaid)} and we adjusted
the rest of the charge under our contract with your plan.</p>
<table class="tot"><tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr class="due"><td>Balance due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p>You owe nothing for this service. Please keep this letter with your records.</p>
<p>Sincerely,<br><br>Patient Billing Office<br>${esc(h.practice)}</p>`;
  return page({
    title: 'Billing Letter', font, size: '10pt', margin: '0.8in', body, css: `
  .lh { text-align: center; border-bottom: 1px solid #000; padding-bottom: 4pt; } .lh .name { font-size: 15pt; font-variant: small-caps; }
  .date { margin-top: 16pt; } .to { margin-top: 12pt; } .re { font-weight: bold; margin-top: 14pt; }
  .items { width: 100%; margin: 6pt 0; font-size: 8.5pt; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; }
  .tot { margin-left: auto; } .tot td { padding: 1pt 0 1pt 30pt; } .due td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'radiology-reading-letter',
  font: 'Nimbus Roman',
  features: 'a bill written as a letter; the reading radiologist named inside a sentence; one line in a table with wrapped headings; the modifier in its own column; amounts in sentences; "Insurance billed:" with a date; $0.00 due; DD-Mon-YY dates',
  content,
  layout,
};
