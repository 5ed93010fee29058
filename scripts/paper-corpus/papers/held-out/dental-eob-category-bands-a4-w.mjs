// A dental plan's benefit statement on A4: the service lines are grouped
// under bands of their benefit class (Diagnostic & Preventive at 100%, Basic
// at 80%, Major at 50%); each line gives the date, the description with the
// ADA code after it in its own column, tooth and surfaces, the dentist's
// submitted fee, the plan's maximum allowable, the deductible, the coverage
// percent, what the plan pays and what the patient pays, and a remark code.
// The office, the treating dentist, the payee and check number stand in a
// framed block; the annual maximum is in a sentence.
import { date, money, esc } from '../../format.mjs';
import { cents, claimTotals, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'paid', 'owe'];
// A dental line: the deductible comes off the allowed fee first, the plan pays
// its percent of the rest and the patient the remainder.
const line = (cls, day, desc, code, tooth, surface, billed, allowed, deductible, percent, reasonCodes) => {
  const paid = cents((allowed - deductible) * percent / 100);
  return { cls, percent, date: day, desc, code, tooth, surface, billed, allowed, deductible, paid, owe: cents(allowed - paid), reasonCodes };
};
const raw = [
  line('DIAGNOSTIC & PREVENTIVE', '2025-03-17', 'Periodic oral evaluation', 'D0120', '', '', 68.00, 44.00, 0, 100),
  line('DIAGNOSTIC & PREVENTIVE', '2025-03-17', 'Bitewings - four radiographic images', 'D0274', '', '', 92.00, 61.00, 0, 100),
  line('DIAGNOSTIC & PREVENTIVE', '2025-03-17', 'Prophylaxis - adult', 'D1110', '', '', 124.00, 82.00, 0, 100),
  line('BASIC SERVICES', '2025-03-31', 'Resin composite, two surfaces, posterior', 'D2392', '19', 'MO', 265.00, 178.00, 50.00, 80, 'DB2'),
  line('MAJOR SERVICES', '2025-04-14', 'Crown - porcelain fused to high noble metal', 'D2750', '30', '', 1385.00, 912.00, 0, 50, 'DM7'),
];
const CLASSES = [...new Set(raw.map((item) => item.cls))];
const PERCENT = Object.fromEntries(raw.map((item) => [item.cls, item.percent]));
const serviceLines = printedAmounts(raw.map(({ cls, percent, ...item }) => item), AMOUNTS);
const REMARKS = 'DB2 - The annual deductible of $50.00 was applied to this service. DM7 - Major services are paid at 50% of the maximum allowable fee after a 12-month waiting period, which you have met.';

const content = {
  kind: 'eob',
  header: {
    plan: 'Bluestem Dental Benefit Company',
    member: 'Cordelia M. Featherstonehaugh',
    memberId: 'BDB-220417-01',
    group: 'DG 55810',
  },
  claims: [{
    header: {
      claim: 'D25-0416-77321',
      patient: 'Cordelia M. Featherstonehaugh',
      practice: 'Quarry Hill Family Dentistry',
      doctor: 'Anselm Rutherford, DDS',
      npi: '1750392846',
      processedDate: '2025-04-28',
      checkNo: '00771943',
      payee: 'Quarry Hill Family Dentistry',
      remarks: REMARKS,
      ...claimTotals(serviceLines),
    },
    lines: serviceLines,
  }],
};

function layout(c, font) {
  const h = { ...c.header, ...c.claims[0].header };
  const m = (value) => money(value, { comma: true });
  const groups = CLASSES.map((cls) => {
    const members = raw.filter((item) => item.cls === cls);
    return `<tr class="band"><td colspan="12">${esc(cls)} — covered at ${PERCENT[cls]}%</td></tr>\n${members.map((item) => `<tr><td>${date(item.date, 'dmon')}</td>`
      + `<td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td>${esc(item.tooth)}</td><td>${esc(item.surface)}</td><td class="amt">${m(item.billed)}</td>`
      + `<td class="amt">${m(item.allowed)}</td><td class="amt">${m(item.deductible)}</td><td class="amt">${item.percent}%</td><td class="amt">${m(item.paid)}</td>`
      + `<td class="amt">${m(item.owe)}</td><td>${esc(item.reasonCodes || '')}</td></tr>`).join('\n')}`;
  });
  const body = `<div class="mast"><div class="plan">${esc(h.plan)}</div><div>Dental Benefit Statement · This is not a bill</div></div>
<table class="ids"><tr><td>Subscriber</td><td>${esc(h.member)}</td><td>Subscriber ID</td><td>${esc(h.memberId)}</td><td>Group</td><td>${esc(h.group)}</td></tr>
<tr><td>Patient</td><td>${esc(h.patient)}</td><td>Claim</td><td>${esc(h.claim)}</td><td>Processed</td><td>${date(h.processedDate, 'dmon')}</td></tr></table>
<div class="office"><div><span>Dental Office</span>${esc(h.practice)}</div><div><span>Treating Dentist</span>${esc(h.doctor)}</div><div><span>Dentist NPI</span>${esc(h.npi)}</div>
<div><span>Payment To</span>${esc(h.payee)}</div><div><span>Check No.</span>${esc(h.checkNo)}</div></div>
<table class="items"><tr><th>Service Date</th><th>Procedure</th><th>ADA Code</th><th>Tooth</th><th>Surf.</th><th class="amt">Submitted Fee</th><th class="amt">Max Allowable</th>
<th class="amt">Deductible</th><th class="amt">Coverage</th><th class="amt">Plan Pays</th><th class="amt">Patient Pays</th><th>Remark</th></tr>
${groups.join('\n')}
<tr class="tot"><td colspan="5">Claim Totals</td><td class="amt">${m(h.totalBilled)}</td><td class="amt">${m(h.totalAllowed)}</td><td class="amt">${m(50)}</td><td></td>
<td class="amt">${m(h.totalPaid)}</td><td class="amt">${m(h.totalOwe)}</td><td></td></tr></table>
<div class="rem"><b>Remarks</b><div>${esc(REMARKS.split(' DM7')[0])}</div><div>${esc(`DM7${REMARKS.split(' DM7')[1]}`)}</div></div>
<p>Your annual maximum is $1,500.00. After this claim, $462.40 of it remains for the rest of the benefit year. You have met your $50.00 deductible.</p>
<p class="fine">If you disagree with this decision, write to the Appeals Unit within 180 days of receiving this statement.</p>`;
  return page({
    title: 'Dental Benefit Statement', font, size: '8.5pt', paper: 'A4', margin: '15mm 12mm', body, css: `
  .mast { border-bottom: 2px solid #355e3b; padding-bottom: 4pt; } .plan { font-size: 15pt; font-weight: bold; color: #355e3b; }
  .ids { margin: 8pt 0; } .ids td { padding: 1.5pt 8pt 1.5pt 0; } .ids td:nth-child(odd) { font-weight: bold; }
  .office { display: flex; gap: 16pt; border: 1px solid #355e3b; padding: 5pt; margin-bottom: 8pt; } .office span { display: block; font-size: 7pt; font-weight: bold; color: #355e3b; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt; vertical-align: bottom; } .items td { padding: 2pt; }
  .items td:first-child { white-space: nowrap; } .band td { font-weight: bold; background: #e8f0e8; } .tot td { font-weight: bold; border-top: 1px solid #000; }
  .rem { margin-top: 8pt; font-size: 8pt; } .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'dental-eob-category-bands-a4-w',
  font: 'Nimbus Roman',
  features: 'A4 dental benefit statement: lines under bands of their benefit class with its percent; date, description, ADA code after it, tooth, surfaces, Submitted Fee, Max Allowable, Deductible, Coverage %, Plan Pays, Patient Pays, Remark; subscriber grid with claim and processed date; office, treating dentist, NPI, payee and check number in a framed row of small labels over values; annual maximum in sentences; DD-MON-YYYY',
  content,
  layout,
};
