// A dental EOB for care from an out-of-network dentist, the benefit paid to
// the subscriber: the claim's totals first as a row of boxed figures (Total
// Submitted, Usual & Customary, Benefit Payable, Patient Balance), then the
// lines numbered, Service Date as "August 5, 2025", the procedure code with
// its description, the tooth after them; "Submitted Charge", "Usual &
// Customary", "Excess Charge" (above the usual fee, billed to the patient),
// "Deductible", "Coinsurance", "Benefit", "Patient Balance"; the check to
// the subscriber in a sentence; remark numbers in a Notes column.
import { date, money, esc } from '../../format.mjs';
import { claimTotals, eobLine, printedAmounts } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DAY = '2025-08-05';
const raw = [
  { tooth: '', ...eobLine({ date: DAY, code: 'D0140', desc: 'Limited oral evaluation, problem focused', billed: 115.00, allowed: 84.00, notCovered: 31.00, coinsurance: 16.80, reasonCodes: '21' }) },
  { tooth: '30', ...eobLine({ date: DAY, code: 'D0220', desc: 'Intraoral periapical, first image', billed: 42.00, allowed: 33.00, notCovered: 9.00, coinsurance: 6.60, reasonCodes: '21' }) },
  { tooth: '30', ...eobLine({ date: DAY, code: 'D3330', desc: 'Endodontic therapy, molar tooth', billed: 1480.00, allowed: 1126.00, notCovered: 354.00, deductible: 75.00, coinsurance: 525.50, reasonCodes: '21, 44' }) },
  { tooth: '30', ...eobLine({ date: '2025-08-26', code: 'D2950', desc: 'Core buildup, including any pins', billed: 310.00, allowed: 241.00, notCovered: 69.00, coinsurance: 120.50, reasonCodes: '21, 44' }) },
];
const items = printedAmounts(raw.map(({ tooth, ...item }) => item), ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe']);

const content = {
  kind: 'eob',
  header: { plan: 'Cedar Ridge Dental Indemnity', member: 'Anselm Dufresne', memberId: '771-04-3928', group: 'CRD-1150', processedDate: '2025-09-15' },
  claims: [{
    header: { claim: '2025-0905-33817', patient: 'Anselm Dufresne', practice: 'Harbor Point Endodontics', doctor: 'Miriam Adeyemi, DMD', network: 'Out of network', payee: 'Anselm Dufresne', checkNo: '50092214',
      remarks: '21 The dentist is not in the plan\'s network; the charge above the usual and customary fee is yours to pay. 44 Endodontic and major services are paid at 50% after the deductible.',
      ...claimTotals(items) },
    lines: items,
  }],
};

function layout(c, font) {
  const { header: h, claims: [{ header: cl, lines: rows }] } = c;
  const m = (value) => money(value, { dollar: true, comma: true });
  const keys = ['billed', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'];
  const lineRows = rows.map((item, i) => `<tr><td>${i + 1}</td><td class="nowrap">${date(item.date, 'month')}</td><td>${esc(item.code)} &ndash; ${esc(item.desc)}</td><td>${esc(raw[i].tooth)}</td>`
    + `${keys.map((key) => `<td class="amt">${m(item[key])}</td>`).join('')}<td>${esc(item.reasonCodes)}</td></tr>`).join('\n');
  const [n21, n44] = cl.remarks.split(/ (?=44 )/);
  const body = `<div class="top"><div class="plan">${esc(h.plan)}</div><div class="t">Explanation of Dental Benefits</div></div>
<table class="pairs"><tr><td>Insured:</td><td>${esc(h.member)}</td><td>Patient:</td><td>${esc(cl.patient)}</td></tr>
<tr><td>Insured ID:</td><td>${esc(h.memberId)}</td><td>Dentist:</td><td>${esc(cl.doctor)}</td></tr>
<tr><td>Policy Group:</td><td>${esc(h.group)}</td><td>Practice:</td><td>${esc(cl.practice)} (Out of Network)</td></tr>
<tr><td>Claim Control No.:</td><td>${esc(cl.claim)}</td><td>Date Processed:</td><td>${date(h.processedDate, 'month')}</td></tr></table>
<table class="figs"><tr><td><span>Total Submitted</span>${m(cl.totalBilled)}</td><td><span>Usual &amp; Customary</span>${m(cl.totalAllowed)}</td>
<td><span>Benefit Payable</span>${m(cl.totalPaid)}</td><td><span>Patient Balance</span>${m(cl.totalOwe)}</td></tr></table>
<table class="items"><tr><th>#</th><th>Service Date</th><th>Procedure</th><th>Tooth</th><th class="amt">Submitted<br>Charge</th><th class="amt">Usual &amp;<br>Customary</th><th class="amt">Excess<br>Charge</th>
<th class="amt">Deductible</th><th class="amt">Coinsurance</th><th class="amt">Benefit</th><th class="amt">Patient<br>Balance</th><th>Notes</th></tr>
${lineRows}</table>
<div class="notes"><div>${esc(n21)}</div><div>${esc(n44)}</div></div>
<p>Check ${esc(cl.checkNo)} for ${m(cl.totalPaid)} has been mailed to ${esc(cl.payee)}. Because your dentist is out of network, you are responsible for paying the dentist directly.</p>`;
  return page({
    title: 'Explanation of Dental Benefits', font, size: '7.4pt', margin: '0.5in', body, css: `
  .top { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 1px solid #000; } .plan { font-size: 14pt; font-weight: bold; } .t { font-size: 11pt; }
  .pairs { margin: 8pt 0; } .pairs td { padding: 1pt 6pt 1pt 0; } .pairs td:nth-child(odd) { font-weight: bold; padding-left: 12pt; } .pairs td:first-child { padding-left: 0; }
  .figs { width: 100%; margin: 6pt 0 10pt; } .figs td { border: 1px solid #000; padding: 4pt; text-align: center; font-size: 10pt; font-weight: bold; width: 25%; } .figs span { display: block; font-size: 7pt; font-weight: normal; }
  .items { width: 100%; } .items th { background: #e4e4e4; padding: 2pt; vertical-align: bottom; } .items td { padding: 3pt 2pt; border-bottom: 0.5px dotted #777; }
  .items td:last-child, .items td:nth-child(2) { white-space: nowrap; } .notes { margin-top: 6pt; font-size: 7pt; }`,
  });
}

export default {
  name: 'dental-eob-out-of-network-totals-first-paid-subscriber',
  font: 'URW Bookman',
  features: 'out-of-network dental EOB paid to the subscriber: the claim totals first as four boxed figures (Total Submitted, Usual & Customary, Benefit Payable, Patient Balance) and no totals row; numbered lines; "August 5, 2025" dates; code and description joined in a Procedure cell, Tooth after it; Submitted Charge / Usual & Customary / Excess Charge / Deductible / Coinsurance / Benefit / Patient Balance / Notes; check to the insured in a sentence',
  content,
  layout,
};
