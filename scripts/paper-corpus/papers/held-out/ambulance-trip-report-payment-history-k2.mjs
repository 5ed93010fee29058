// An ambulance service's invoice for one transport: the trip report first
// (run number, pick-up and destination, loaded miles, level of service), the
// base rate, mileage and supplies with a Rate column and the miles as the
// quantity, and the origin/destination modifier; the primary's and the
// secondary's payments and the contractual adjustment in a payment history
// table of their own, amounts in parentheses; Medicare's figures in a
// sentence.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const charges = [
  { code: 'A0427', modifiers: 'RH', desc: 'ALS Level 1 Emergency - Base Rate', qty: 1, rate: 1450.00 },
  { code: 'A0425', modifiers: 'RH', desc: 'Ground Mileage, per loaded statute mile', qty: 14.6, rate: 32.00 },
  { code: 'A0422', modifiers: 'RH', desc: 'Ambulance oxygen and oxygen supplies', qty: 1, rate: 85.00 },
].map((item) => ({ ...item, charge: cents(item.qty * item.rate) }));
const credits = [
  { date: '2025-08-29', desc: 'Medicare Part B payment', insPaid: 612.34 },
  { date: '2025-08-29', desc: 'Medicare contractual adjustment', adjLabel: 'Medicare contractual adjustment', adjustment: 1236.77 },
  { date: '2025-09-16', desc: 'Evergreen Senior Supplement payment', insPaid: 120.00 },
];
const items = [...charges, ...credits];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Tri-County Emergency Medical Services',
    practiceAddress: ['300 Station Road', 'Wooster, OH 44691'],
    practicePhone: '330-555-0175',
    npi: '1093847562',
    tin: '34-2081157',
    patient: 'Harold Vanterpool',
    account: 'TC-0041726',
    statementDate: '2025-09-22',
    dueDate: '2025-10-22',
    insurance: 'Medicare Part B',
    visitFrom: '2025-07-14',
    totalCharges: totals.totalCharges,
    totalInsPaid: totals.totalInsPaid,
    totalAdjustments: totals.totalAdjustments,
    balanceDue: totals.balanceDue,
  },
  lines: items,
  trip: { run: '25-08812', from: '2291 Cleveland Rd, Wooster, OH (Residence)', to: 'Wayne County Medical Center - Emergency Dept', miles: '14.6', level: 'ALS1 - Emergency' },
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true, dollar: true });
  const paren = (value) => money(value, { comma: true, dollar: true, credit: 'paren' }, true);
  const allowed = 765.43;
  const t = c.trip;
  const charged = c.lines.filter((item) => item.charge !== undefined);
  const paid = c.lines.filter((item) => item.charge === undefined);
  const body = `<div class="band"><div><div class="name">${esc(h.practice)}</div><div>${esc(h.practiceAddress.join(' · '))} · ${esc(h.practicePhone)}</div>
<div>NPI ${esc(h.npi)} · Federal Tax ID ${esc(h.tin)}</div></div><div class="inv">AMBULANCE INVOICE</div></div>
<table class="who"><tr><td>Patient</td><td>${esc(h.patient)}</td><td>Invoice Date</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Account No.</td><td>${esc(h.account)}</td><td>Payment Due</td><td>${date(h.dueDate, 'mdy')}</td></tr>
<tr><td>Primary Insurance</td><td>${esc(h.insurance)}</td><td>Secondary Insurance</td><td>Evergreen Senior Supplement</td></tr></table>
<div class="sec">Trip Information</div>
<table class="trip"><tr><td>Run Number</td><td>${esc(t.run)}</td><td>Date of Transport</td><td>${date(h.visitFrom, 'mdy')}</td></tr>
<tr><td>Pick-up Location</td><td colspan="3">${esc(t.from)}</td></tr>
<tr><td>Destination</td><td colspan="3">${esc(t.to)}</td></tr>
<tr><td>Level of Service</td><td>${esc(t.level)}</td><td>Loaded Miles</td><td>${esc(t.miles)}</td></tr></table>
<div class="sec">Charges</div>
<table class="items"><tr><th>HCPCS</th><th>Mod</th><th>Description</th><th class="amt">Qty</th><th class="amt">Rate</th><th class="amt">Amount</th></tr>
${charged.map((item) => `<tr><td>${esc(item.code)}</td><td>${esc(item.modifiers)}</td><td>${esc(item.desc)}</td><td class="amt">${item.qty}</td><td class="amt">${m(item.rate)}</td><td class="amt">${m(item.charge)}</td></tr>`).join('\n')}
<tr class="tot"><td colspan="5">Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr></table>
<div class="sec">Payment History</div>
<table class="items"><tr><th>Posted</th><th>Description</th><th class="amt">Amount</th></tr>
${paid.map((item) => `<tr><td>${date(item.date, 'mdy')}</td><td>${esc(item.desc)}</td><td class="amt">${paren(item.insPaid ?? item.adjustment ?? item.patientPaid)}</td></tr>`).join('\n')}</table>
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${paren(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${paren(h.totalAdjustments)}</td></tr>
<tr class="due"><td>Patient Balance Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p>Medicare approved ${m(allowed)} for this transport and paid 80% of the approved amount. Your supplemental plan paid ${m(120)} toward the remaining coinsurance; the balance shown is your responsibility. Ambulance services are billed separately from the hospital and from the emergency physicians.</p>
<p class="fine">To pay, call ${esc(h.practicePhone)} or mail your check with the account number written on it. Financial hardship assistance is available; ask for an application.</p>`;
  return page({
    title: 'Ambulance Invoice', font, size: '8.5pt', body, css: `
  .band { display: flex; justify-content: space-between; align-items: flex-end; background: #7a1212; color: #fff; padding: 6pt 8pt; }
  .name { font-size: 13pt; font-weight: bold; } .inv { font-size: 12pt; font-weight: bold; }
  .who, .trip { width: 100%; margin-top: 8pt; } .who td, .trip td { padding: 2pt 4pt; border: 1px solid #bbb; } .who td:nth-child(odd), .trip td:nth-child(odd) { background: #f3eaea; width: 18%; }
  .sec { margin-top: 12pt; font-weight: bold; border-bottom: 2px solid #7a1212; font-size: 9.5pt; }
  .items { width: 100%; margin-top: 3pt; } .items th { padding: 2pt 4pt; border-bottom: 1px solid #666; } .items td { padding: 2pt 4pt; }
  .items .tot td { font-weight: bold; border-top: 1px solid #666; }
  .sum { margin: 10pt 0 0 auto; } .sum td { padding: 2pt 8pt; } .sum .due td { font-weight: bold; border-top: 2px solid #7a1212; font-size: 10pt; }
  .fine { font-size: 7.5pt; color: #444; }`,
  });
}

export default {
  name: 'ambulance-trip-report-payment-history-k2',
  font: 'URW Bookman',
  features: 'ambulance invoice with a trip report',
  content,
  layout,
};
