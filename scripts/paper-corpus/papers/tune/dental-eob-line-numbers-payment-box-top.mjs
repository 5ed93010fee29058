// A dental PPO's EOB with the payment box on top (paid to, check number,
// amount), the patient and treating dentist in a left column beside it, and
// service lines numbered, the CDT code before the tooth and surface columns:
// "Billed Amt", "Contract Adj.", "Allowed Amt", "Deductible", "Coins.",
// "Benefit Amount" and "Member Owes"; dates as 3/4/25 and a totals row
// headed "Claim Total".
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-03-04';
const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const raw = [
  eobLine({ date: DAY, code: 'D0120', tooth: '', surface: '', desc: 'Periodic oral evaluation', billed: 68.00, allowed: 41.00 }),
  eobLine({ date: DAY, code: 'D1110', tooth: '', surface: '', desc: 'Prophylaxis - adult', billed: 124.00, allowed: 76.00 }),
  eobLine({ date: DAY, code: 'D0274', tooth: '', surface: '', desc: 'Bitewings - four images', billed: 92.00, allowed: 55.00 }),
  eobLine({ date: '2025-03-18', code: 'D2331', tooth: '8', surface: 'ML', desc: 'Resin composite - two surfaces, anterior', billed: 215.00, allowed: 128.00, deductible: 50.00, coinsurance: 15.60 }),
  eobLine({ date: '2025-03-18', code: 'D2140', tooth: '30', surface: 'O', desc: 'Amalgam - one surface, primary or permanent', billed: 146.00, allowed: 89.00, coinsurance: 17.80 }),
];
const lines = printedAmounts(raw, AMOUNTS);

const content = {
  kind: 'eob',
  header: { plan: 'Tidewater Dental Benefits', member: 'Callum Rhinehart', memberId: 'TDB0039981724', group: '61204-002', processedDate: '2025-04-01' },
  claims: [{
    header: {
      claim: '2509100387155', patient: 'Elsie Rhinehart', practice: 'Seagrass Family Dentistry', doctor: 'Marisol Ventura, DDS', npi: '1467725093',
      checkNo: '0004418263', payee: 'Seagrass Family Dentistry', ...claimTotals(lines),
    },
    lines,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: cl, lines: items }] } = c;
  const m = (value) => money(value, { comma: true });
  const totals = sums(items, AMOUNTS);
  const rows = items.map((item, i) => `<tr><td>${i + 1}</td><td>${date(item.date, 'short')}</td><td>${esc(item.code)}</td><td>${esc(raw[i].tooth)}</td><td>${esc(raw[i].surface)}</td>`
    + `<td>${esc(item.desc)}</td>${AMOUNTS.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}</tr>`).join('\n');
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="doc">Dental Explanation of Benefits</div></div>
<div class="row"><div class="left">
<div class="k">Subscriber</div><div>${esc(h.member)}</div><div class="k">Subscriber ID</div><div>${esc(h.memberId)}</div><div class="k">Group Number</div><div>${esc(h.group)}</div>
<div class="k">Patient</div><div>${esc(cl.patient)} (Dependent)</div><div class="k">Treating Dentist</div><div>${esc(cl.doctor)}</div><div>${esc(cl.practice)}</div><div>NPI ${esc(cl.npi)}</div></div>
<div class="pay"><table><tr><td>Claim #</td><td>${esc(cl.claim)}</td></tr><tr><td>Date Processed</td><td>${date(h.processedDate, 'short')}</td></tr>
<tr><td>Payment To</td><td>${esc(cl.payee)}</td></tr><tr><td>Check No.</td><td>${esc(cl.checkNo)}</td></tr><tr><td>Payment Amount</td><td>$${m(cl.totalPaid)}</td></tr></table></div></div>
<table class="items"><tr><th>Ln</th><th>Svc Date</th><th>CDT</th><th>Th</th><th>Surf</th><th>Procedure</th><th class="amt">Billed<br>Amt</th><th class="amt">Contract<br>Adj.</th>
<th class="amt">Allowed<br>Amt</th><th class="amt">Deductible</th><th class="amt">Coins.</th><th class="amt">Benefit<br>Amount</th><th class="amt">Member<br>Owes</th></tr>
${rows}
<tr class="tot"><td colspan="6">Claim Total</td>${AMOUNTS.map((key) => `<td class="amt">${m(totals[key])}</td>`).join('')}</tr></table>
<p>Preventive services are paid at 100%, basic restorative at 80% after the deductible. Elsie's remaining annual benefit is $1,162.40 of $1,500.00.
Your dentist agreed not to charge you the Contract Adj. amounts.</p>`;
  return page({
    title: 'Dental Explanation of Benefits', font, size: '8.2pt', margin: '0.55in', body, css: `
  .top { border-bottom: 3px double #000; padding-bottom: 3pt; display: flex; justify-content: space-between; align-items: baseline; } .plan { font-size: 15pt; font-weight: bold; } .doc { font-size: 11pt; }
  .row { display: flex; justify-content: space-between; margin: 8pt 0; } .left { width: 45%; } .k { font-size: 7pt; text-transform: uppercase; color: #555; margin-top: 3pt; }
  .pay table { border: 1.5px solid #000; } .pay td { padding: 2pt 8pt; } .pay td:first-child { font-weight: bold; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; border-top: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 2.5pt 2pt; }
  .tot td { font-weight: bold; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'dental-eob-line-numbers-payment-box-top',
  font: 'P052',
  features: 'dental EOB: numbered lines, CDT code before Th and Surf columns; Billed Amt / Contract Adj. / Allowed Amt / Deductible / Coins. / Benefit Amount / Member Owes with no $; payment box on top right (claim #, processed, payment to, check no., amount with $); subscriber, patient and dentist stacked under small labels at the left; M/D/YY; annual maximum in a sentence',
  content,
  layout,
};
