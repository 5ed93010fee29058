// A physician group of several kinds of care's statement with its remit stub across
// the top (a lockbox remit-to address, the amount due, an "amount enclosed"
// blank and card boxes), a dashed tear line, then the group's own address at
// the left and the patient in a shaded box at the right. The activity table
// puts the description first, then the CPT code with its modifier in a column
// of its own, a diagnosis code, the rendering provider, Charges and Credits;
// each payment and adjustment is a row of its own under the visit it paid.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const raw = [
  { date: '2025-02-03', desc: 'New patient office visit, moderate', code: '99204', dx: 'M54.50', doctor: 'Farida Okonkwo, MD', charge: 365.00 },
  { date: '2025-02-03', desc: 'X-ray lumbar spine, 2-3 views', code: '72100', modifiers: '26', dx: 'M54.50', doctor: 'Farida Okonkwo, MD', charge: 84.00 },
  { date: '2025-03-05', desc: 'Payment - Lakeland Benefit Trust', insPaid: 241.36 },
  { date: '2025-03-05', desc: 'Contractual write-off', adjLabel: 'Contractual write-off', adjustment: 137.29 },
  { date: '2025-02-19', desc: 'Established patient visit, low', code: '99213', dx: 'M54.16', doctor: 'Paul Desrosiers, PA-C', charge: 148.00 },
  { date: '2025-02-19', desc: 'Trigger point injection, 1-2 muscles', code: '20552', dx: 'M79.18', doctor: 'Paul Desrosiers, PA-C', charge: 176.00 },
  { date: '2025-02-19', desc: 'Copay - card at front desk', patientPaid: 35.00 },
  { date: '2025-03-21', desc: 'Payment - Lakeland Benefit Trust', insPaid: 133.72 },
  { date: '2025-03-21', desc: 'Contractual write-off', adjLabel: 'Contractual write-off', adjustment: 96.50 },
];
const DX = raw.map((item) => item.dx);
const items = raw.map(({ dx, ...item }) => item);

const content = {
  kind: 'statement',
  header: {
    practice: 'Bayview Physician Group',
    practiceAddress: ['2250 Harborview Parkway, Suite 300', 'Tampa, FL 33607'],
    practicePhone: '813-555-0172',
    patient: 'Rosalind T. Kowalczyk',
    guarantor: 'Rosalind T. Kowalczyk',
    account: 'BMP-7730215',
    statementDate: '2025-04-02',
    dueDate: '2025-04-25',
    insurance: 'Lakeland Benefit Trust',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { comma: true }) : '');
  const row = (item, i) => {
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    if (credit) return `<tr class="cr"><td>${date(item.date, 'mdyy')}</td><td colspan="5">${esc(item.desc)}</td><td class="amt"></td><td class="amt">${m(credit)}</td></tr>`;
    return `<tr><td>${date(item.date, 'mdyy')}</td><td>${esc(item.desc)}</td><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td>`
      + `<td>${esc(DX[i])}</td><td>${esc(item.doctor)}</td><td class="amt">${m(item.charge)}</td><td class="amt"></td></tr>`;
  };
  const body = `<div class="stub">
<div class="remit"><div class="small">MAKE CHECK PAYABLE AND REMIT TO:</div><div>${esc(h.practice)}</div><div>Dept 4471, PO Box 31882</div><div>Tampa, FL 33631-3882</div></div>
<table class="stubgrid"><tr><td>ACCOUNT NO.</td><td>${esc(h.account)}</td></tr><tr><td>STATEMENT DATE</td><td>${date(h.statementDate, 'mdyy')}</td></tr>
<tr><td>PAYMENT DUE BY</td><td>${date(h.dueDate, 'mdyy')}</td></tr><tr><td>PLEASE PAY</td><td><b>${money(h.balanceDue, { dollar: true })}</b></td></tr>
<tr><td>AMOUNT ENCLOSED</td><td>$ ________________</td></tr></table>
<div class="cards">Pay by card: &#9744; VISA &#9744; MASTERCARD &#9744; DISCOVER<br>Card no. _____________________ Exp. ______</div>
</div>
<div class="tear">&#9986; Detach along this line and return the upper part with your payment</div>
<div class="mid"><div class="grp"><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress[0])}</div><div>${esc(h.practiceAddress[1])}</div>
<div>Billing questions: ${esc(h.practicePhone)}</div></div>
<div class="ptbox"><div class="boxhead">PATIENT INFORMATION</div><div>${esc(h.patient)}</div><div>Account ${esc(h.account)}</div>
<div>Guarantor: ${esc(h.guarantor)}</div><div>Insurance on file: ${esc(h.insurance)}</div></div></div>
<table class="items"><tr><th>Date</th><th>Description</th><th>CPT</th><th>Mod</th><th>Diagnosis</th><th>Rendering Provider</th><th class="amt">Charges</th><th class="amt">Credits</th></tr>
${c.lines.map(row).join('\n')}
<tr class="tot"><td></td><td colspan="5">Account totals</td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid + h.totalAdjustments + h.totalPatientPaid)}</td></tr></table>
<table class="sum"><tr><th>Charges</th><th>Insurance Payments</th><th>Write-offs</th><th>Your Payments</th><th>Please Pay</th></tr>
<tr><td>${m(h.totalCharges)}</td><td>${m(h.totalInsPaid)}</td><td>${m(h.totalAdjustments)}</td><td>${m(h.totalPatientPaid)}</td><td><b>${money(h.balanceDue, { dollar: true })}</b></td></tr></table>
<p class="fine">Your insurance has processed every visit above. The amount due is your share after your plan's payment and the agreed write-off.</p>`;
  return page({
    title: 'Statement', font, size: '8.5pt', margin: '0.5in 0.55in', body, css: `
  .stub { display: grid; grid-template-columns: 1.1fr 1fr 1fr; gap: 10pt; border: 1px solid #000; padding: 6pt; } .small { font-size: 6.5pt; font-weight: bold; }
  .stubgrid td { padding: 1pt 6pt 1pt 0; } .stubgrid td:first-child { font-size: 6.5pt; font-weight: bold; } .cards { font-size: 7.5pt; }
  .tear { border-bottom: 1px dashed #000; margin: 6pt 0 10pt; font-size: 7pt; text-align: center; }
  .mid { display: flex; justify-content: space-between; } .name { font-size: 13pt; font-weight: bold; }
  .ptbox { width: 220pt; background: #eee; border: 1px solid #888; padding: 5pt; } .boxhead { font-weight: bold; font-size: 7pt; }
  .items { width: 100%; margin-top: 12pt; } .items th { border-bottom: 1.5px solid #000; padding: 2pt 3pt; } .items td { padding: 2pt 3pt; }
  .cr td { color: #333; font-style: italic; } .tot td { border-top: 1px solid #000; font-weight: bold; }
  .sum { margin-top: 10pt; width: 100%; border: 1px solid #000; } .sum th, .sum td { text-align: center; padding: 2pt; } .sum th { background: #ddd; }
  .fine { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'group-practice-stub-dx-column-credit-rows-w',
  font: 'URW Gothic',
  features: 'physician-group statement: remit stub across the top with a lockbox remit-to address, amount enclosed and card boxes, a dashed tear line; the group\'s address left, the patient in a shaded box right; Description before CPT, a Mod column, a Diagnosis column of ICD codes, a Rendering Provider column, Charges and Credits; payments and write-offs as rows under their visits; totals as a row of headings over amounts; MM/DD/YY',
  content,
  layout,
};
