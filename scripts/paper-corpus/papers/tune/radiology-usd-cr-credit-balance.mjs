// A reading radiologists' group billed through an outside billing service,
// printed on A4: one Amount column with every figure as "USD 58.00" and
// credits with a trailing "CR", the professional-component modifier in a
// column of its own, DD-MON-YYYY dates in the lines and ISO dates above; the
// patient's prepayment leaves the account in credit ("USD 25.00 CR") with a
// refund promised in a sentence.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const items = [
  { date: '2025-06-03', code: '71046', modifiers: '26', desc: 'X-ray chest, 2 views - interpretation', charge: 58.00 },
  { date: '2025-06-03', code: '74177', modifiers: '26', desc: 'CT abdomen and pelvis with contrast - interpretation', charge: 410.00 },
  { date: '2025-06-12', desc: 'Payment received - thank you', patientPaid: 150.00 },
  { date: '2025-06-20', desc: 'Insurance payment - Northwoods Health Alliance', insPaid: 248.30 },
  { date: '2025-06-20', desc: 'Contractual allowance - Northwoods Health Alliance', adjLabel: 'Contractual allowance - Northwoods Health Alliance', adjustment: 94.70 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeview Radiology Physicians, S.C.',
    doctor: 'Soren Abernathy, MD',
    practiceAddress: ['PO Box 4120', 'Madison, WI 53744'],
    practicePhone: '+1 608 555 0117',
    patient: 'Annika Fjellstrom',
    account: 'LRP-2025-0061937',
    statementDate: '2025-07-01',
    insurance: 'Northwoods Health Alliance',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const usd = (value, credit) => `USD ${money(value, { comma: true, credit: 'cr' }, credit)}`;
  const amount = (item) => (item.charge !== undefined ? usd(item.charge) : usd(item.insPaid || item.adjustment || item.patientPaid, true));
  const body = `<div class="svc">Billed on behalf of the physicians by Meridian Practice Billing</div>
<table class="mast"><tr><td><div class="nm">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(', '))}</div><div>Enquiries ${esc(h.practicePhone)}</div></td>
<td class="r"><table class="kv"><tr><td>Statement date</td><td>${date(h.statementDate, 'iso')}</td></tr><tr><td>Account reference</td><td>${esc(h.account)}</td></tr></table></td></tr></table>
<table class="kv wide"><tr><td>Patient</td><td>${esc(h.patient)}</td></tr><tr><td>Interpreting radiologist</td><td>${esc(h.doctor)}</td></tr><tr><td>Insurance</td><td>${esc(h.insurance)}</td></tr></table>
<p class="why">You received this statement because a radiologist from our group read your imaging study. The hospital bills separately for the exam itself.</p>
<table class="items"><tr><th>Date</th><th>CPT</th><th>Mod</th><th>Description</th><th class="amt">Amount</th></tr>
${c.lines.map((item) => `<tr><td>${date(item.date, 'dmon')}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td class="amt">${amount(item)}</td></tr>`).join('\n')}
</table>
<table class="sum"><tr><td>Charges</td><td class="amt">${usd(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${usd(h.totalInsPaid, true)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${usd(h.totalAdjustments, true)}</td></tr>
<tr><td>Your payments</td><td class="amt">${usd(h.totalPatientPaid, true)}</td></tr>
<tr class="bal"><td>Balance</td><td class="amt">${usd(h.balanceDue)}</td></tr></table>
<p>Your account has a credit balance of ${usd(-h.balanceDue)}. No payment is due; a refund will be sent to you within 30 days.</p>`;
  return page({
    title: 'Statement', font, size: '8.8pt', paper: 'A4', margin: '18mm 16mm', body, css: `
  .svc { font-size: 7pt; color: #555; } .mast { width: 100%; } .nm { font-size: 12pt; font-weight: bold; } .r { text-align: right; }
  .kv { margin-left: auto; } .kv td { padding: 1pt 0 1pt 10pt; } .kv td:first-child { color: #555; } .wide { margin: 10pt 0; } .wide td { padding: 1pt 14pt 1pt 0; }
  .why { font-size: 7.8pt; } .items { width: 100%; margin-top: 6pt; } .items th { border-bottom: 1px solid #000; padding: 3pt; } .items td { padding: 3pt; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 2pt 6pt; } .bal td { border-top: 1px solid #000; font-weight: bold; }`,
  });
}

export default {
  name: 'radiology-usd-cr-credit-balance',
  font: 'Nimbus Mono PS',
  features: 'reading radiologists\' bill on A4 through a billing service: every amount as "USD 58.00", credits with a trailing CR in one Amount column; a Mod column of 26; the interpreting radiologist for the whole bill; ISO dates above, DD-MON-YYYY in the lines; totals list; a credit balance ("USD 25.00 CR") with a refund in a sentence',
  content,
  layout,
};
