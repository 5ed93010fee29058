// A dental plan's EOB for one claim: the procedure cell holds the CDT code
// and its name, then Tooth, Date, Submitted, Maximum Allowed, Deductible,
// % Covered, Plan Pays and Patient Pays. Preventive lines are covered at
// 100%, a filling at 80% after the deductible and a crown at 50%; the
// patient's share is the deductible and the uncovered percentage of the
// maximum allowed amount. Benefit maximum and deductible progress are in a
// side box of amounts in words and figures.
import { date, money, esc } from '../../format.mjs';
import { cents, claimTotals, eobLine, printedAmounts, sums } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'paid', 'owe'];
const DEDUCTIBLE = 50.00;
// [code, name, tooth, date, submitted, maximum allowed, % covered, deductible]
const ROWS = [
  ['D0120', 'Periodic oral evaluation', '', '2025-05-06', 68.00, 41.00, 100, 0],
  ['D1110', 'Prophylaxis - adult', '', '2025-05-06', 124.00, 78.00, 100, 0],
  ['D0274', 'Bitewings - four radiographic images', '', '2025-05-06', 92.00, 56.00, 100, 0],
  ['D2392', 'Resin-based composite - two surfaces, posterior', '14', '2025-05-20', 265.00, 168.00, 80, DEDUCTIBLE],
  ['D2740', 'Crown - porcelain/ceramic', '19', '2025-05-20', 1385.00, 892.00, 50, 0],
];
const percent = ROWS.map((row) => row[6]);
const tooth = ROWS.map((row) => row[2]);
const items = ROWS.map(([code, desc, t, day, billed, allowed, pct, deductible]) => {
  const coinsurance = cents((allowed - deductible) * (100 - pct) / 100);
  return eobLine({ date: day, code, desc, tooth: t || undefined, billed, allowed, deductible, coinsurance });
});
const serviceLines = printedAmounts(items, AMOUNTS).map(({ coinsurance, discount, notCovered, copay, ...rest }) => rest);

const content = {
  kind: 'eob',
  header: {
    plan: 'BrightArc Dental PPO',
    member: 'Keith A. Moravec',
    memberId: '902117645',
    group: 'LNR-30058',
    processedDate: '2025-06-03',
  },
  claims: [{
    header: { claim: 'D2515400932', patient: 'Joanna Moravec', practice: 'Lakeview Family Dentistry', doctor: 'Anjali Deshpande, DDS', npi: '1245063917',
      network: 'In network', checkNo: '0048821730', payee: 'Lakeview Family Dentistry', ...claimTotals(serviceLines) },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const h = c.header;
  const cl = c.claims[0].header;
  const items = c.claims[0].lines;
  const m = (value) => money(value, { dollar: true });
  const tot = sums(items, AMOUNTS);
  const body = `<div class="head"><div><div class="plan">${esc(h.plan)}</div><div>Dental Benefits Administration &middot; PO Box 30417 &middot; Tampa, FL 33630</div></div>
<div class="r"><div class="t">Dental Explanation of Benefits</div><div>This is not a bill</div></div></div>
<div class="grid"><div><b>Subscriber</b><br>${esc(h.member)}<br>ID ${esc(h.memberId)}<br>Group ${esc(h.group)}</div>
<div><b>Patient</b><br>${esc(cl.patient)}<br>Relationship: Spouse</div>
<div><b>Treating Dentist</b><br>${esc(cl.doctor)}<br>${esc(cl.practice)}<br>NPI ${esc(cl.npi)} &middot; Participating</div>
<div><b>Claim</b><br>Claim # ${esc(cl.claim)}<br>Processed ${date(h.processedDate, 'mdy')}<br>Received ${date('2025-05-22', 'mdy')}</div></div>
<table class="items"><tr><th>Procedure</th><th>Tooth</th><th>Date</th><th class="amt">Submitted</th><th class="amt">Maximum<br>Allowed</th><th class="amt">Deductible</th>
<th class="amt">% Covered</th><th class="amt">Plan Pays</th><th class="amt">Patient Pays</th></tr>
${items.map((item, i) => `<tr><td>${esc(item.code)} ${esc(item.desc)}</td><td>${esc(tooth[i])}</td><td>${date(item.date, 'mdy')}</td><td class="amt">${m(item.billed)}</td>`
    + `<td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.deductible)}</td><td class="amt">${percent[i]}%</td><td class="amt">${m(item.paid)}</td><td class="amt">${m(item.owe)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="3">Claim Totals</td><td class="amt">${m(tot.billed)}</td><td class="amt">${m(tot.allowed)}</td><td class="amt">${m(tot.deductible)}</td><td></td>
<td class="amt">${m(tot.paid)}</td><td class="amt">${m(tot.owe)}</td></tr></table>
<div class="low"><div class="pay"><b>Payment Information</b><br>Paid to: ${esc(cl.payee)}<br>Check number: ${esc(cl.checkNo)}<br>Amount: ${m(cl.totalPaid)}</div>
<div class="acc"><b>Benefit Accumulators for ${esc(cl.patient)}</b> (plan year 2025)<br>Annual maximum: $1,500.00 &middot; Used to date: ${m(cents(cl.totalPaid + 200))} &middot; Remaining: ${m(cents(1300 - cl.totalPaid))}<br>
Deductible: $50.00 &middot; Met to date: $50.00</div></div>
<p>The Maximum Allowed is the most your participating dentist may charge for a covered service. You are not responsible for the difference between
the Submitted amount and the Maximum Allowed. Your patient share of ${m(cl.totalOwe)} is the deductible and your coinsurance.</p>
<p class="fine">If you disagree with this decision you may request a review in writing within 180 days to BrightArc Dental Appeals, PO Box 30422, Tampa, FL 33630.</p>`;
  return page({
    title: 'Dental EOB', font, size: '8.5pt', body, css: `
  .head { display: flex; justify-content: space-between; border-bottom: 2px solid #005f87; padding-bottom: 4pt; }
  .plan { font-size: 15pt; font-weight: bold; color: #005f87; } .r { text-align: right; } .t { font-size: 11pt; font-weight: bold; }
  .grid { display: flex; gap: 14pt; margin: 10pt 0; } .grid > div { flex: 1; border-left: 3px solid #005f87; padding-left: 5pt; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #005f87; padding: 3pt 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; border-bottom: 0.5px solid #ccc; }
  .tot td { font-weight: bold; border-top: 1.5px solid #005f87; }
  .low { display: flex; gap: 16pt; margin-top: 10pt; } .low > div { border: 0.5px solid #999; padding: 5pt; } .pay { width: 40%; } .acc { flex: 1; }
  .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-eob-maximum-allowed-percent-covered',
  font: 'P052',
  features: 'dental EOB of one claim: Procedure (CDT code and name in one cell) | Tooth | Date | Submitted | Maximum Allowed | Deductible | % Covered | Plan Pays | Patient Pays, every amount with "$"; subscriber, patient, treating dentist and claim in four side-by-side blocks; payment box with check number; benefit accumulators; received date beside processed date; MM/DD/YYYY',
  content,
  layout,
};
