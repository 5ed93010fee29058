// An ambulance service's patient bill after the plan has paid: the trip's
// facts (run number, pick-up and destination, loaded miles, crew level) in a
// ruled box, the transport's charges by HCPCS code with the origin and
// destination modifier, and everything posted since in a second table of
// transactions (payer payment, contractual adjustment, patient payment) with
// credits in parentheses. The balance left is the deductible and coinsurance.
import { date, money, esc } from '../../format.mjs';
import { statementTotals, cents } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const trip = '2025-07-19';
const charges = [
  { date: trip, code: 'A0427', modifiers: 'RH', desc: 'ALS1 emergency base rate', qty: 1, rate: 1485.00, charge: 1485.00 },
  { date: trip, code: 'A0425', modifiers: 'RH', desc: 'Ground mileage, per statute mile (loaded)', qty: 11.4, rate: 24.50, charge: 279.30 },
  { date: trip, code: 'A0398', desc: 'ALS routine disposable supplies', qty: 1, rate: 95.00, charge: 95.00 },
];
const credits = [
  { date: '2025-08-22', desc: 'Payment - Mountain States Health Plan', insPaid: 903.12 },
  { date: '2025-08-22', desc: 'Contractual adjustment - Mountain States', adjustment: 640.18, adjLabel: 'Contractual adjustment - Mountain States' },
  { date: '2025-09-05', desc: 'Patient payment - online', patientPaid: 100.00 },
];
const items = [...charges, ...credits];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Redstone County Ambulance Authority',
    practiceAddress: ['Patient Accounts, 700 Ferrier Road', 'Cold Springs, CO 80931'],
    practicePhone: '(719) 555-0110',
    npi: '1942278315',
    patient: 'HOLLOWAY, ANSEL R',
    account: 'RC25-071944',
    statementDate: '2025-09-12',
    dueDate: '2025-10-02',
    insurance: 'Mountain States Health Plan',
    visitFrom: trip,
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    totalPatientPaid: totals.totalPatientPaid,
    balanceDue: totals.balanceDue,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const charged = c.lines.filter((row) => row.charge);
  const posted = c.lines.filter((row) => !row.charge);
  const credit = (row) => row.insPaid || row.adjustment || row.patientPaid;
  const body = `<table class="top"><tr><td><div class="org">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)} &nbsp; NPI ${esc(h.npi)}</div></td>
<td class="due"><div>STATEMENT DATE <b>${date(h.statementDate, 'mdy-dash')}</b></div><div>ACCOUNT <b>${esc(h.account)}</b></div><div>PAY BY <b>${date(h.dueDate, 'mdy-dash')}</b></div><div class="big">AMOUNT DUE $${m(h.balanceDue)}</div></td></tr></table>
<div class="sect">TRANSPORT INFORMATION</div>
<table class="trip"><tr><td>Patient</td><td>${esc(h.patient)}</td><td>Date of service</td><td>${date(h.visitFrom, 'mdy-dash')}</td><td>Run no.</td><td>25-11873</td></tr>
<tr><td>Picked up at</td><td>Residence, 41 Larkspur Ct, Cold Springs</td><td>Taken to</td><td colspan="3">St. Brigid Medical Center, Emergency Dept.</td></tr>
<tr><td>Loaded miles</td><td>${charged[1].qty}</td><td>Level of service</td><td>Advanced Life Support</td><td>Unit</td><td>M-14</td></tr>
<tr><td>Insurance</td><td>${esc(h.insurance)}</td><td>Member ID</td><td>MSH884120937</td><td>Claim filed</td><td>07-24-2025</td></tr></table>
<div class="sect">CHARGES</div>
<table class="items"><tr><th>Service Date</th><th>HCPCS</th><th>Mod</th><th>Description</th><th class="amt">Qty</th><th class="amt">Rate</th><th class="amt">Charge</th></tr>
${charged.map((row) => `<tr><td>${date(row.date, 'mdy-dash')}</td><td>${row.code}</td><td>${row.modifiers || ''}</td><td>${esc(row.desc)}</td><td class="amt">${row.qty}</td><td class="amt">${m(row.rate)}</td><td class="amt">${m(row.charge)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="6">Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<div class="sect">PAYMENTS AND ADJUSTMENTS</div>
<table class="items"><tr><th>Posted</th><th>Transaction</th><th class="amt">Amount</th></tr>
${posted.map((row) => `<tr><td>${date(row.date, 'mdy-dash')}</td><td>${esc(row.desc)}</td><td class="amt">${money(credit(row), { comma: true, credit: 'paren' }, true)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="2">Total payments and adjustments</td><td class="amt">${money(cents(h.totalInsPaid + h.totalAdjustments + h.totalPatientPaid), { comma: true, credit: 'paren' }, true)}</td></tr></table>
<table class="recap"><tr><th>Charges</th><th>Insurance Payments</th><th>Adjustments</th><th>Your Payments</th><th>Balance</th></tr>
<tr><td>${m(h.totalCharges)}</td><td>${m(h.totalInsPaid)}</td><td>${m(h.totalAdjustments)}</td><td>${m(h.totalPatientPaid)}</td><td><b>${m(h.balanceDue)}</b></td></tr></table>
<p class="msg">Your insurance has processed this claim. The balance is your deductible and coinsurance under your plan. Modifier RH: picked up at a residence, taken to a hospital.
If you cannot pay in full, call us to set up a payment plan; we do not charge interest.</p>
<div class="stub"><div>Please detach and return with payment &#9986;</div><table><tr><td>Account</td><td>${esc(h.account)}</td><td>Amount due</td><td>$${m(h.balanceDue)}</td><td>Amount enclosed</td><td>$__________</td></tr></table></div>`;
  return page({
    title: 'Ambulance Statement', font, size: '8pt', body, css: `
  .top { width: 100%; } .org { font-size: 12pt; font-weight: bold; } .due { text-align: right; } .big { font-size: 12pt; font-weight: bold; margin-top: 4pt; }
  .sect { background: #000; color: #fff; font-weight: bold; padding: 2pt 4pt; margin-top: 10pt; }
  .trip { width: 100%; border: 1px solid #000; } .trip td { padding: 2pt 4pt; border-bottom: 1px solid #bbb; } .trip td:nth-child(odd) { font-weight: bold; white-space: nowrap; }
  .items { width: 100%; } .items th { border-bottom: 1px solid #000; padding: 2pt 4pt; } .items td { padding: 2pt 4pt; } .tot td { border-top: 1px solid #000; font-weight: bold; }
  .recap { width: 100%; margin-top: 12pt; border: 1.5px solid #000; } .recap th, .recap td { text-align: center; padding: 3pt; border: 1px solid #000; } .recap th { background: #ddd; }
  .msg { margin-top: 10pt; } .stub { margin-top: 24pt; border-top: 1.5px dashed #000; padding-top: 6pt; } .stub td { padding: 2pt 8pt 2pt 0; }`,
  });
}

export default {
  name: 'ambulance-trip-facts-posting-history-m2',
  font: 'Liberation Sans',
  features: 'ambulance service bill: trip facts in a ruled box (patient LAST, FIRST M, run number, picked up at, taken to, loaded miles, level, member ID); charges by HCPCS with an origin/destination modifier, qty with a decimal for the miles, rate; payments and adjustments as a second table of postings with amounts in parentheses; a recap of five headed boxes; amount due top right; stub; MM-DD-YYYY',
  content,
  layout,
};
