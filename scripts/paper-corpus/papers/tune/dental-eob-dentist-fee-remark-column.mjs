// A dental plan's EOB in the plan's wide letter form: the dentist and the
// payment (payee, check number) in a box on the left, the subscriber on the
// right; service rows with the date first, the procedure code, a tooth
// number, the dentist's fee, the maximum allowable, deductible, coinsurance,
// benefit paid and the patient's amount, and a remark column whose codes are
// explained under the table; dates as "6 May 2025".
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-05-06';
const raw = [
  eobLine({ date: DAY, code: 'D0150', tooth: '', desc: 'Comprehensive oral evaluation', billed: 112.00, allowed: 74.00, reasonCodes: '' }),
  eobLine({ date: DAY, code: 'D0210', tooth: '', desc: 'Intraoral complete series of images', billed: 165.00, allowed: 108.00, reasonCodes: '' }),
  eobLine({ date: DAY, code: 'D2740', tooth: '19', desc: 'Crown - porcelain/ceramic', billed: 1325.00, allowed: 890.00, deductible: 75.00, coinsurance: 407.50, reasonCodes: 'B12' }),
  eobLine({ date: DAY, code: 'D2950', tooth: '19', desc: 'Core buildup, including any pins', billed: 310.00, allowed: 0, notCovered: 310.00, reasonCodes: 'X44' }),
];
const serviceLines = printedAmounts(raw.map(({ reasonCodes, ...item }) => (reasonCodes ? { ...item, reasonCodes } : item)),
  ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe']);
const REMARKS = 'B12 Major services are paid at 50% after the deductible. X44 A buildup on the same tooth and day as a crown is part of the crown fee; the dentist may bill you for it because it is not a covered benefit under your plan.';

const content = {
  kind: 'eob',
  header: {
    plan: 'Keystone Smile Dental Plan',
    member: 'Anselm Whitcombe',
    memberId: '9920 4471 0385',
    group: 'KSD-80412',
    processedDate: '2025-05-29',
  },
  claims: [{
    header: {
      claim: '25149-0077213',
      patient: 'Anselm Whitcombe',
      practice: 'Maple Terrace Dental Arts',
      doctor: 'Priya Raghunathan, DMD',
      payee: 'Maple Terrace Dental Arts',
      checkNo: '600184213',
      remarks: REMARKS,
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const h = c.header;
  const cl = c.claims[0].header;
  const m = (value) => money(value, { comma: true });
  const keys = ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
  const rows = raw.map((item) => `<tr><td class="nowrap">${date(item.date, 'dmonth')}</td><td>${esc(item.code)}</td><td>${esc(item.tooth)}</td><td>${esc(item.desc)}</td>`
    + keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('') + `<td>${esc(item.reasonCodes)}</td></tr>`);
  const totals = sums(raw, keys);
  const body = `<div class="plan">${esc(h.plan)}</div><div class="sub">Dental Benefit Statement · Explanation of Benefits · Not a bill</div>
<div class="boxes"><div class="box"><b>Dentist</b><br>${esc(cl.doctor)}<br>${esc(cl.practice)}<br>318 Chestnut St, Lancaster, PA 17602<br>
Payment to: ${esc(cl.payee)}<br>Check no. ${esc(cl.checkNo)}</div>
<div class="box"><b>Subscriber</b><br>${esc(h.member)}<br>ID ${esc(h.memberId)} · Group ${esc(h.group)}<br>Patient: ${esc(cl.patient)}<br>
Claim no. ${esc(cl.claim)}<br>Date processed: ${date(h.processedDate, 'dmonth')}</div></div>
<table class="items"><tr><th>Service<br>Date</th><th>Proc.<br>Code</th><th>Tooth</th><th>Description</th><th class="amt">Dentist's<br>Fee</th><th class="amt">Maximum<br>Allowable</th>
<th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Benefit<br>Paid</th><th class="amt">Patient<br>Amount</th><th>Remark</th></tr>
${rows.join('\n')}
<tr class="tot"><td colspan="4">Claim totals</td>${keys.map((key) => `<td class="amt">${m(totals[key])}</td>`).join('')}<td></td></tr></table>
<div class="rem"><b>Remarks</b><br>${esc(REMARKS)}</div>
<p>Benefits used this year: $1,262.50 of the $2,000.00 annual maximum. Orthodontic lifetime maximum not used.</p>`;
  return page({
    title: 'Dental Benefit Statement', font, size: '8.6pt', margin: '0.7in 0.55in', body, css: `
  .plan { font-size: 15pt; font-weight: bold; font-variant: small-caps; } .sub { border-bottom: 3px double #000; padding-bottom: 4pt; margin-bottom: 10pt; }
  .boxes { display: flex; gap: 16pt; margin-bottom: 12pt; } .box { flex: 1; border: 1px solid #000; padding: 5pt 8pt; line-height: 1.45; }
  .items { width: 100%; } .items th { border-top: 1px solid #000; border-bottom: 1px solid #000; padding: 3pt 2pt; vertical-align: bottom; } .items td { padding: 4pt 2pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; } .rem { margin-top: 10pt; font-size: 8pt; }`,
  });
}

export default {
  name: 'dental-eob-dentist-fee-remark-column',
  font: 'C059',
  features: 'dental EOB: service date first, Proc. Code, Tooth, Dentist\'s Fee / Maximum Allowable / Deductible / Coinsurance / Benefit Paid / Patient Amount, a Remark column explained under the table; a buildup not covered (0.00 allowed, all the patient\'s); dentist box with payee and check number at the left, subscriber and claim at the right; "6 May 2025" dates',
  content,
  layout,
};
