// A dental plan's EOB: date of service first, the procedure code, tooth and
// description, Submitted Amount, Maximum Allowed, Deductible, Coinsurance %,
// Benefit Amount and Patient Responsibility; the patient and the dentist as
// label/value pairs; totals in a row labelled "Totals"; a sentence about the
// annual maximum.
import { date, money, esc } from '../../format.mjs';
import { sums } from '../../amounts.mjs';
import { page, pairRows } from '../../html.mjs';

const AMOUNTS = ['billed', 'allowed', 'deductible', 'paid', 'owe'];
const lines = [
  { date: '2025-08-12', code: 'D0150', desc: 'Comprehensive oral evaluation', billed: 95.00, allowed: 64.00, deductible: 0.00, paid: 64.00, owe: 0.00, pct: '100%' },
  { date: '2025-08-12', code: 'D0210', desc: 'Intraoral complete series of images', billed: 160.00, allowed: 108.00, deductible: 0.00, paid: 108.00, owe: 0.00, pct: '100%' },
  { date: '2025-08-12', code: 'D2740', tooth: '19', desc: 'Crown - porcelain/ceramic', billed: 1350.00, allowed: 910.00, deductible: 50.00, paid: 430.00, owe: 480.00, pct: '50%' },
  { date: '2025-08-12', code: 'D4342', desc: 'Periodontal scaling, 1-3 teeth', billed: 210.00, allowed: 142.00, deductible: 0.00, paid: 113.60, owe: 28.40, pct: '80%' },
];
const content = {
  kind: 'eob',
  header: { plan: 'Keystone Smiles Dental Plan', member: 'Arturo Benavides', memberId: 'KSD-30418877', group: '55107', processedDate: '2025-08-29' },
  claims: [{ header: { claim: 'KS-25-0829-1174', patient: 'Lucia Benavides', practice: 'Cedar Hill Family Dentistry', doctor: 'Dr. Ines Kowalczyk',
    totalBilled: sums(lines, ['billed']).billed, totalAllowed: sums(lines, ['allowed']).allowed, totalPaid: sums(lines, ['paid']).paid,
    totalOwe: sums(lines, ['owe']).owe }, lines: lines.map(({ tooth, pct, ...line }) => line) }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: claim }] } = c;
  const m = (value) => money(value, { comma: true });
  const totals = sums(lines, AMOUNTS);
  const rows = lines.map((line) => `<tr><td>${date(line.date)}</td><td>${esc(line.code)}</td><td>${esc(line.tooth || '')}</td><td>${esc(line.desc)}</td>`
    + `<td class="amt">${m(line.billed)}</td><td class="amt">${m(line.allowed)}</td><td class="amt">${m(line.deductible)}</td><td class="amt">${esc(line.pct)}</td>`
    + `<td class="amt">${m(line.paid)}</td><td class="amt">${m(line.owe)}</td></tr>`).join('\n');
  const body = `<div class="plan">${esc(h.plan)}</div><div class="sub">Dental Benefit Statement — This Is Not A Bill</div>
<div class="cols"><table>${pairRows([['Subscriber', h.member], ['Subscriber ID', h.memberId], ['Group', h.group]])}</table>
<table>${pairRows([['Patient', claim.patient], ['Dentist', claim.doctor], ['Dental Office', claim.practice]])}</table>
<table>${pairRows([['Claim Number', claim.claim], ['Date Processed', date(h.processedDate)]])}</table></div>
<table class="items"><tr><th>Date of Service</th><th>Procedure Code</th><th>Tooth</th><th>Description</th><th>Submitted Amount</th><th>Maximum Allowed</th>
<th>Deductible</th><th>Coinsurance %</th><th>Benefit Amount</th><th>Patient Responsibility</th></tr>
${rows}
<tr class="tot"><td colspan="4">Totals</td><td class="amt">${m(totals.billed)}</td><td class="amt">${m(totals.allowed)}</td><td class="amt">${m(totals.deductible)}</td><td></td>
<td class="amt">${m(totals.paid)}</td><td class="amt">${m(totals.owe)}</td></tr></table>
<p>Your plan has paid $1,212.60 toward your $2,000.00 annual maximum this year. Your $50.00 deductible has been met.</p>`;
  return page({
    title: 'Dental Benefit Statement', font, size: '8pt', body, css: `
  .plan { font-size: 14pt; font-weight: bold; } .sub { margin-bottom: 8pt; } .cols { display: flex; gap: 24pt; } .cols td { padding: 1pt 6pt 1pt 0; }
  .cols td.label { color: #555; } .items { width: 100%; margin-top: 10pt; } .items th { background: #dfe7ef; padding: 3pt; vertical-align: bottom; }
  .items td { padding: 3pt; border-bottom: 0.5px solid #aaa; } .items .tot td { font-weight: bold; }`,
  });
}

export default {
  name: 'dental-eob-allowed-first-x',
  font: 'URW Gothic',
  features: 'dental EOB: Date of Service first, Procedure Code, Tooth, Description, Submitted Amount, Maximum Allowed, Deductible, Coinsurance %, Benefit Amount, Patient Responsibility; three blocks of label/value pairs (subscriber, patient and dentist, claim); Totals row; annual maximum in a sentence; MM/DD/YYYY',
  content,
  layout,
};
