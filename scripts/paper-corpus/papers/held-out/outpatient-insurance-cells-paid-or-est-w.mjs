// An outpatient surgery practice's statement, landscape, whose Insurance and
// Adjustment cells hold a word before the figure: "PAID 212.40" and
// "ADJ 96.10" on lines the plan has settled, "EST 318.00" and "EST 141.00" on
// lines still pending, where the figure is only the practice's estimate. A
// "Your Estimated Portion" column and an estimated-insurance line in the
// summary are no boxes either; the amount due is what is owed now.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

// est: the practice's guess of the plan's payment and write-off on a line the plan has not settled.
const raw = [
  { date: '2025-06-02', code: '99243', desc: 'Consultation, new problem', qty: 1, charge: 310.00, insPaid: 212.40, adjustment: 57.60, portion: 40.00 },
  { date: '2025-06-02', code: '76942', desc: 'Ultrasound guidance for needle', qty: 1, charge: 245.00, insPaid: 118.55, adjustment: 96.10, portion: 30.35 },
  { date: '2025-06-23', code: '64493', desc: 'Facet joint injection, lumbar, one level', qty: 1, charge: 690.00, est: { ins: 318.00, adj: 141.00 }, portion: 231.00 },
  { date: '2025-06-23', code: '64494', desc: 'Facet joint injection, second level', qty: 1, charge: 385.00, est: { ins: 176.50, adj: 112.25 }, portion: 96.25 },
  { date: '2025-06-23', code: 'J1030', desc: 'Methylprednisolone acetate 40 mg', qty: 2, charge: 36.00, est: { ins: 14.40, adj: 18.00 }, portion: 3.60 },
];
const items = raw.map(({ est, portion, ...item }) => item);
const patientPaid = { date: '2025-06-23', desc: 'Payment at check-in - debit card', patientPaid: 150.00 };
const lines = [...items, patientPaid];
// Printed as "owed now": the balance less the payments and write-offs still expected.
const pending = cents(raw.reduce((total, item) => total + (item.est ? item.est.ins : 0), 0));
const pendingAdj = cents(raw.reduce((total, item) => total + (item.est ? item.est.adj : 0), 0));
const totals = statementTotals(lines);
const dueNow = cents(totals.balanceDue - pending - pendingAdj);

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeside Spine & Pain Specialists',
    doctor: 'Octavia Brennan-Liu, MD',
    practiceAddress: ['4410 Lakeshore Drive, Building C', 'Chattanooga, TN 37415'],
    practicePhone: '423-555-0155',
    npi: '1336049182',
    patient: 'Gideon W. Abernathy',
    account: 'LSP-0091773',
    statementDate: '2025-07-08',
    dueDate: '2025-08-01',
    insurance: 'Volunteer Health Cooperative',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: dueNow,
  },
  lines,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const row = (item) => {
    const ins = item.est ? `EST ${m(item.est.ins)}` : `PAID ${m(item.insPaid)}`;
    const adj = item.est ? `EST ${m(item.est.adj)}` : `ADJ ${m(item.adjustment)}`;
    return `<tr><td>${date(item.date, 'short')}</td><td>${esc(item.code)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.charge)}</td>`
      + `<td class="amt">${ins}</td><td class="amt">${adj}</td><td class="amt"></td><td class="amt">${m(item.portion)}</td></tr>`;
  };
  const body = `<div class="top"><div class="name">${esc(h.practice)}</div><div class="doc">${esc(h.doctor)} · NPI ${esc(h.npi)}</div>
<div>${esc(h.practiceAddress.join(' · '))} · ${esc(h.practicePhone)}</div></div>
<table class="facts"><tr><td><span>Patient</span>${esc(h.patient)}</td><td><span>Account</span>${esc(h.account)}</td><td><span>Statement</span>${date(h.statementDate, 'short')}</td>
<td><span>Due</span>${date(h.dueDate, 'short')}</td><td><span>Insurance</span>${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>Svc Date</th><th>CPT</th><th>Service</th><th class="amt">Units</th><th class="amt">Charge</th><th class="amt">Insurance</th><th class="amt">Adjustment</th>
<th class="amt">Paid by You</th><th class="amt">Your Estimated Portion</th></tr>
${raw.map(row).join('\n')}
<tr><td>${date(patientPaid.date, 'short')}</td><td></td><td>${esc(patientPaid.desc)}</td><td></td><td></td><td></td><td></td><td class="amt">${m(patientPaid.patientPaid)}</td><td></td></tr>
</table>
<div class="below"><div class="key">PAID and ADJ: settled by your plan. EST: our estimate while your plan reviews the claim; the final amounts may differ.
Your estimated portion is what we expect you to owe on each line once the plan has paid.</div>
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Paid to Date</td><td class="amt">-${m(h.totalInsPaid)}</td></tr><tr><td>Adjustments to Date</td><td class="amt">-${m(h.totalAdjustments)}</td></tr>
<tr><td>Your Payments</td><td class="amt">-${m(h.totalPatientPaid)}</td></tr>
<tr><td>Insurance Pending (estimate)</td><td class="amt">-${m(pending)}</td></tr>
<tr><td>Adjustments Pending (estimate)</td><td class="amt">-${m(pendingAdj)}</td></tr>
<tr class="due"><td>Amount Due Now</td><td class="amt">${money(h.balanceDue, { dollar: true, comma: true })}</td></tr></table></div>`;
  return page({
    title: 'Patient Statement', font, size: '8.5pt', paper: 'Letter landscape', margin: '0.5in 0.6in', body, css: `
  .top { text-align: center; border-bottom: 1px solid #000; padding-bottom: 4pt; } .name { font-size: 14pt; font-weight: bold; } .doc { font-weight: bold; }
  .facts { width: 100%; margin: 8pt 0; } .facts td { padding: 2pt 6pt; border: 1px solid #bbb; } .facts span { display: block; font-size: 6.5pt; color: #555; text-transform: uppercase; }
  .items { width: 100%; } .items th { background: #234; color: #fff; padding: 3pt; } .items td { padding: 2.5pt 3pt; border-bottom: 1px solid #ddd; }
  .below { display: flex; justify-content: space-between; gap: 20pt; margin-top: 10pt; } .key { font-size: 7.5pt; width: 50%; }
  .sum td { padding: 1.5pt 0 1.5pt 18pt; } .sum .due td { font-weight: bold; font-size: 10pt; border-top: 1px solid #000; }`,
  });
}

export default {
  name: 'outpatient-insurance-cells-paid-or-est-w',
  font: 'DejaVu Sans',
  features: 'landscape pain-practice statement whose Insurance and Adjustment cells hold a word before the figure: PAID / ADJ on settled lines (credits), EST on pending lines (estimates, no box); a Paid by You column holding a check-in payment on a row of its own; a Your Estimated Portion column; a summary with leading-minus credits, insurance and adjustments pending as estimates and Amount Due Now; the doctor and NPI under the practice; M/D/YY',
  content,
  layout,
};
