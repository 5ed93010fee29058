// A physical-medicine clinic's "Receipt for Services", the kind handed over at
// the desk for the patient to file with the plan: provider block with NPI,
// Tax ID and license, the patient and the insurance to claim from, a
// diagnosis list, services with Mod, Units, Unit Fee and Fee, then a separate
// payments table of the day (Date, Type, Check No., Amount) holding a
// prompt-pay discount and the payments, and a "Balance Due" of 0.00. One
// date of service; the treating doctor signs at the foot. ISO dates.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const DOS = '2025-10-21';
const services = [
  ['97163', 'GP', 'PT evaluation, high complexity', 1, 185.00],
  ['97110', 'GP', 'Therapeutic exercise, each 15 min', 2, 62.00],
  ['97140', 'GP, 59', 'Manual therapy techniques, each 15 min', 1, 66.00],
  ['97112', 'GP', 'Neuromuscular re-education, each 15 min', 1, 64.00],
  ['G0283', 'GP', 'Electrical stimulation, unattended', 1, 28.00],
].map(([code, modifiers, desc, qty, rate]) => ({ date: DOS, code, modifiers, desc, qty, rate, charge: cents(qty * rate) }));
const chargesTotal = services.reduce((total, item) => total + item.charge, 0);
const discount = cents(chargesTotal * 0.15);
// [type, check number, amount]
const payments = [
  ['Check', '3318', 250.00],
  ['Cash', '', cents(chargesTotal - discount - 250.00)],
];
const items = [
  ...services,
  { date: DOS, desc: 'Prompt-pay discount 15%', adjLabel: 'Prompt-pay discount 15%', adjustment: discount },
  ...payments.map(([type, check, amount]) => ({ date: DOS, desc: type, patientPaid: amount, check })),
];

const content = {
  kind: 'statement',
  header: {
    practice: 'Three Rivers Physical Medicine & Rehabilitation',
    doctor: 'Anselm Vukovich, DPT',
    practiceAddress: ['88 Confluence Way, Unit B', 'Binghamton, NY 13901'],
    practicePhone: '607-555-0128',
    npi: '1184720593',
    tin: '16-1457730',
    patient: 'Theodora Lindqvist',
    insurance: 'Empire Meridian Health',
    visitFrom: DOS,
    ...statementTotals(items),
  },
  lines: items.map(({ check, ...item }) => item),
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const svc = c.lines.filter((item) => item.charge);
  const credits = items.filter((item) => !item.charge);
  const body = `<div class="hd"><div class="n">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Tel ${esc(h.practicePhone)}</div></div>
<h1>RECEIPT FOR SERVICES</h1>
<table class="grid">
<tr><td>Provider</td><td>${esc(h.doctor)}</td><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>NPI</td><td>${esc(h.npi)}</td><td>Date of Birth</td><td>1961-02-14</td></tr>
<tr><td>Tax ID</td><td>${esc(h.tin)}</td><td>Date of Service</td><td>${date(h.visitFrom, 'iso')}</td></tr>
<tr><td>NY License</td><td>PT 041887</td><td>Insurance</td><td>${esc(h.insurance)} &nbsp; ID EMH448207731</td></tr></table>
<div class="dx"><b>Diagnosis (ICD-10):</b> 1. M54.16 Radiculopathy, lumbar region &nbsp; 2. M62.81 Muscle weakness (generalized) &nbsp; 3. R26.89 Other abnormalities of gait</div>
<table class="items"><tr><th>CPT/HCPCS</th><th>Mod</th><th>Description</th><th>Dx Ptr</th><th class="amt">Units</th><th class="amt">Unit Fee</th><th class="amt">Fee</th></tr>
${svc.map((item, i) => `<tr><td>${esc(item.code)}</td><td>${esc(item.modifiers)}</td><td>${esc(item.desc)}</td><td>${i === 0 ? '1,2,3' : i === 3 ? '3' : '1,2'}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.rate)}</td><td class="amt">${m(item.charge)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="6">Total Fees</td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<table class="pay"><tr><th>Date</th><th>Type</th><th>Check No.</th><th class="amt">Amount</th></tr>
${credits.map((item) => `<tr><td>${date(item.date, 'iso')}</td><td>${esc(item.desc)}</td><td>${esc(item.check || '')}</td><td class="amt">${m(item.adjustment || item.patientPaid)}</td></tr>`).join('\n')}
</table>
<table class="sum"><tr><td>Total Fees</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Discount</td><td class="amt">-${m(h.totalAdjustments)}</td></tr>
<tr><td>Amount Paid Today</td><td class="amt">-${m(h.totalPatientPaid)}</td></tr>
<tr class="bd"><td>Balance Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="note">Paid in full - thank you. This clinic is out of network with your plan: submit this receipt to your insurance for reimbursement to you. The discount applies to payment at the time of service only.</p>
<div class="sig"><div class="line">${esc(h.doctor)}</div><div>Treating Provider</div></div>`;
  return page({
    title: 'Receipt for Services', font, size: '9pt', margin: '0.7in', body, css: `
  .hd { text-align: center; } .hd .n { font-size: 14pt; font-weight: bold; }
  h1 { font-size: 12pt; text-align: center; letter-spacing: 2pt; margin: 12pt 0; padding: 3pt; background: #e8e8e8; }
  .grid { width: 100%; border: 1px solid #666; } .grid td { padding: 2.5pt 6pt; border: 0.5px solid #bbb; } .grid td:nth-child(odd) { font-size: 7.6pt; color: #444; width: 80pt; }
  .dx { margin: 10pt 0; }
  .items { width: 100%; } .items th { border-bottom: 1.5px solid #000; padding: 2pt 4pt; } .items td { padding: 2.5pt 4pt; } .tot td { border-top: 1px solid #000; font-weight: bold; }
  .pay { width: 60%; margin-top: 12pt; } .pay th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .pay td { padding: 2pt 4pt; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 1.5pt 0 1.5pt 28pt; } .bd td { font-weight: bold; border-top: 1.5px solid #000; }
  .note { margin-top: 14pt; font-size: 8pt; }
  .sig { margin-top: 30pt; width: 200pt; } .sig .line { border-top: 1px solid #000; padding-top: 2pt; }`,
  });
}

export default {
  name: 'physical-medicine-receipt-unit-fee-check-no',
  font: 'URW Gothic',
  features: 'receipt for services to file with the plan: provider grid with NPI, Tax ID and licence beside the patient, one date of service, insurance with member ID; ICD-10 list and Dx Ptr column; Mod (GP, "GP, 59"), Units, Unit Fee and Fee; a payments table with Type and Check No. holding a prompt-pay discount and two payments; Balance Due 0.00; the treating therapist signing; ISO dates',
  content,
  layout,
};
