// A dental plan's EOB: the claim's facts in a label block, the lines with the
// procedure's description before its code, tooth and area in one cell, a Not
// Payable column for an alternate benefit (a tooth-colored filling paid as a
// silver one), the plan's percentage, and explanation codes explained under
// the table; the annual maximum in a sentence.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sum } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const PRINTED = ['billed', 'allowed', 'notCovered', 'deductible', 'paid', 'owe'];
const line = (desc, code, tooth, surface, percent, billed, allowed, more = {}) => {
  const { notCovered = 0, deductible = 0 } = more;
  const coinsurance = Math.round((allowed - deductible) * (100 - percent)) / 100;
  return { ...eobLine({ date: '2025-05-06', desc, code, tooth, surface, billed, allowed, notCovered, deductible, coinsurance, reasonCodes: more.reasonCodes }), percent };
};
const items = [
  line('Periodic oral evaluation', 'D0120', '', '', 100, 68.00, 48.00),
  line('Bitewings, four radiographic images', 'D0274', '', '', 100, 96.00, 66.00),
  line('Prophylaxis, adult', 'D1110', '', '', 100, 128.00, 92.00),
  line('Resin composite, two surfaces, posterior', 'D2392', '30', 'MO', 80, 245.00, 118.00, { notCovered: 72.00, deductible: 50.00, reasonCodes: 'AB' }),
  line('Amalgam, one surface, primary or permanent', 'D2140', '19', 'O', 80, 152.00, 96.00, { reasonCodes: 'X2' }),
];
const REMARKS = 'AB: Alternate benefit. The plan pays a posterior composite filling as an amalgam filling; the difference between the two allowances is yours to pay. '
  + 'X2: Basic services are paid at 80% after the deductible.';

const content = {
  kind: 'eob',
  header: {
    plan: 'Bluestem Dental Benefits',
    member: 'Clarissa Nakamura-Holt',
    memberId: 'BDB 771 204 558',
    group: 'DNT-30412',
  },
  claims: [{
    header: {
      claim: '25126-004417-00',
      patient: 'Clarissa Nakamura-Holt',
      practice: 'Prairie Smiles Family Dentistry',
      doctor: 'Dr. Jonas Whitfield, DDS',
      npi: '1326618840',
      processedDate: '2025-05-23',
      network: 'In network',
      checkNo: '0081146203',
      payee: 'Prairie Smiles Family Dentistry',
      remarks: REMARKS,
      ...claimTotals(items),
    },
    lines: printedAmounts(items, PRINTED).map(({ percent, ...rest }) => rest),
  }],
};

function layout(c, font) {
  const h = c.header;
  const [{ header: cl }] = c.claims;
  const m = (value) => money(value, { dollar: true, comma: true });
  const rows = items.map((item, i) => `<tr><td class="c">${i + 1}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td>`
    + `<td>${esc([item.tooth, item.surface].filter(Boolean).join(' '))}</td><td class="nowrap">${date(item.date, 'mdy')}</td>`
    + `${PRINTED.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td class="c">${item.percent}%</td><td class="c">${esc(item.reasonCodes || '')}</td></tr>`);
  const pair = (label, value) => `<div><span class="lab">${esc(label)}:</span> ${esc(value)}</div>`;
  const body = `<div class="mast"><div class="plan">${esc(h.plan)}</div><div class="t">Dental Explanation of Benefits</div><div>This is not a bill.</div></div>
<div class="facts"><div>${pair('Subscriber', h.member)}${pair('Subscriber ID', h.memberId)}${pair('Group', h.group)}${pair('Patient', cl.patient)}</div>
<div>${pair('Claim number', cl.claim)}${pair('Treating dentist', cl.doctor)}${pair('Dental office', cl.practice)}${pair('Dentist NPI', cl.npi)}</div>
<div>${pair('Date processed', date(cl.processedDate, 'mdy'))}${pair('Network status', cl.network)}${pair('Benefit check no.', cl.checkNo)}${pair('Paid to', cl.payee)}</div></div>
<table class="items"><tr><th class="c">#</th><th>Procedure</th><th>Code</th><th>Tooth /<br>Area</th><th>Date</th><th class="amt">Dentist's<br>Fee</th>
<th class="amt">Plan<br>Allowance</th><th class="amt">Not<br>Payable</th><th class="amt">Deductible</th><th class="amt">Plan<br>Payment</th><th class="amt">You<br>Pay</th>
<th class="c">Plan<br>%</th><th class="c">Expl.</th></tr>
${rows.join('\n')}
<tr class="tot"><td></td><td colspan="4">Claim totals</td><td class="amt">${m(cl.totalBilled)}</td><td class="amt">${m(cl.totalAllowed)}</td>
<td class="amt">${m(sum(items, 'notCovered'))}</td><td class="amt">${m(sum(items, 'deductible'))}</td><td class="amt">${m(cl.totalPaid)}</td>
<td class="amt">${m(cl.totalOwe)}</td><td></td><td></td></tr></table>
<div class="expl"><b>Explanation codes</b><p>${esc(cl.remarks)}</p></div>
<p class="fine">Annual maximum: $1,500.00. Used to date including this claim: $${money(674.40)}. Remaining: $825.60. Your $50.00 deductible for basic services is met for 2025.</p>`;
  return page({
    title: 'Dental Explanation of Benefits', font, size: '8.5pt', margin: '0.75in 0.5in', body, css: `
  .mast { text-align: center; border-bottom: 1px solid #000; padding-bottom: 4pt; } .plan { font-size: 15pt; font-weight: bold; } .t { font-size: 11pt; }
  .facts { display: flex; justify-content: space-between; margin: 10pt 0; } .lab { color: #555; }
  .items { width: 100%; } .items th { background: #e8efe6; padding: 3pt 2pt; vertical-align: bottom; font-size: 7.5pt; } .items td { padding: 3pt 2pt; border-bottom: 1px solid #ddd; }
  .c { text-align: center; } .tot td { font-weight: bold; border-top: 1.5px solid #000; }
  .expl { margin-top: 10pt; } .expl p { margin: 2pt 0; } .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'dental-eob-description-first-alternate-benefit',
  font: 'C059',
  features: 'dental EOB: claim facts in three label columns, lines numbered with the description before the ADA code, tooth and surface in one cell, Dentist\'s Fee / Plan Allowance / Not Payable / Deductible / Plan Payment / You Pay then Plan %, an alternate benefit explained by code under the table, annual maximum in a sentence',
  content,
  layout,
};
