// A hospital's statement sent when the insurance has finished with a
// claim and what is left moves to the patient: charges and credits in two
// unsigned columns, then the balance kept in two running columns (insurance
// and you), and a transfer row that moves the remainder from one to the
// other without billing or crediting anything.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-02-11', desc: 'Pre-service deposit - thank you', patientPaid: 250.00 },
  { date: '2025-02-11', rev: '0360', code: '29881', modifiers: 'RT', qty: 1, desc: 'Arthroscopy knee w/ meniscectomy', charge: 6842.00 },
  { date: '2025-02-11', code: '0370', qty: 1, desc: 'Anesthesia', charge: 1126.00 },
  { date: '2025-02-11', code: '0250', qty: 6, desc: 'Pharmacy', charge: 318.40 },
  { date: '2025-02-11', rev: '0636', code: 'J2250', qty: 2, desc: 'Midazolam HCl inj 1 mg', charge: 24.60 },
  { date: '2025-02-11', code: '0272', qty: 14, desc: 'Sterile supply', charge: 412.75 },
  { date: '2025-02-11', code: '0710', qty: 1, desc: 'Recovery room', charge: 980.00 },
  { date: '2025-03-19', desc: 'Prairie Mutual Health payment', insPaid: 3914.22 },
  { date: '2025-03-19', desc: 'Contractual adjustment - Prairie Mutual', adjLabel: 'Contractual adjustment - Prairie Mutual', adjustment: 3210.53 },
];
const totals = statementTotals(items);
const transfer = { date: '2025-03-19', desc: 'Transfer to self-pay', deductible: 1500.00, coinsurance: 1079.00 };

const content = {
  kind: 'statement',
  header: {
    practice: 'Cedar Plains Community Hospital',
    practiceAddress: ['Patient Financial Services', '2100 W Cottonwood Ave', 'Salina, KS 67401'],
    practicePhone: '785-555-0190',
    patient: 'Harold Van Ness',
    account: '7730216',
    statementDate: '2025-04-22',
    dueDate: '2025-05-12',
    insurance: 'Prairie Mutual Health PPO',
    visitFrom: '2025-02-11',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => money(value, { comma: true });
  const d = (iso) => date(iso, 'dmony');
  const moved = cents(transfer.deductible + transfer.coinsurance);
  let ins = 0;
  let you = 0;
  const rows = [];
  for (const item of c.lines) {
    if (item.charge) ins = cents(ins + item.charge);
    else if (item.patientPaid) you = cents(you - item.patientPaid);
    else ins = cents(ins - (item.insPaid || 0) - (item.adjustment || 0));
    const type = item.charge ? 'CHG' : item.insPaid ? 'PMT' : item.adjustment ? 'ADJ' : 'PMT';
    const credit = item.insPaid || item.adjustment || item.patientPaid;
    rows.push(`<tr><td>${d(item.date)}</td><td>${type}</td><td>${esc(item.rev || (item.charge ? item.code : ''))}</td><td>${item.rev ? esc(item.code) : ''}</td><td>${esc(item.modifiers || '')}</td>
<td>${esc(item.desc)}</td><td class="amt">${item.qty ?? ''}</td><td class="amt">${item.charge ? m(item.charge) : ''}</td><td class="amt">${credit ? m(credit) : ''}</td><td class="amt bk">${m(ins)}</td><td class="amt">${money(you, { comma: true, credit: 'cr' })}</td></tr>`);
    if (item === c.lines[c.lines.length - 1]) {
      ins = cents(ins - moved);
      you = cents(you + moved);
      rows.push(`<tr class="xfr"><td>${d(transfer.date)}</td><td>XFR</td><td></td><td></td><td></td><td>${esc(transfer.desc)} *</td><td></td><td></td><td></td><td class="amt bk">${m(ins)}</td><td class="amt">${m(you)}</td></tr>`);
    }
  }
  const body = `<table class="top"><tr><td class="org"><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></td>
<td><table class="box"><tr><th>Statement Date</th><th>Account No.</th><th>Pay By</th></tr><tr><td>${d(h.statementDate)}</td><td>${esc(h.account)}</td><td>${d(h.dueDate)}</td></tr>
<tr><th colspan="2">Patient</th><th>Amount Due</th></tr><tr><td colspan="2">${esc(h.patient)}</td><td class="due">$${m(h.balanceDue)}</td></tr></table></td></tr></table>
<div class="banner">YOUR INSURANCE HAS FINISHED PROCESSING THIS ACCOUNT. THE REMAINING BALANCE IS NOW YOUR RESPONSIBILITY.</div>
<table class="split"><tr><td>Insurance on file<br><b>${esc(h.insurance)}</b></td><td>Date of service<br><b>${d(h.visitFrom)}</b></td><td>Insurance responsibility<br><b>$0.00</b></td><td>Your responsibility<br><b>$${m(h.balanceDue)}</b></td></tr></table>
<h3>Account Activity</h3>
<table class="act"><thead><tr><th>Date</th><th>Type</th><th>Rev</th><th>CPT/<br>HCPCS</th><th>Mod</th><th>Description</th><th class="amt">Qty</th><th class="amt">Charges</th><th class="amt">Credits</th><th class="amt bk">Insurance<br>Balance</th><th class="amt">Your<br>Balance</th></tr></thead>
<tbody>${rows.join('\n')}</tbody></table>
<p class="note">* ${esc(h.insurance)} processed your claim on ${d(transfer.date)} and applied $${m(transfer.deductible)} to your deductible and $${m(transfer.coinsurance)} to your coinsurance.
The total of $${m(moved)} was moved from the insurance balance to your balance. Your deposit of $250.00 has been applied.</p>
<table class="sum"><tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr><tr><td>Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr><tr><td>Patient Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="bal"><td>Balance Due</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="fine">Type codes: CHG charge · PMT payment · ADJ adjustment · XFR balance moved between insurance and self-pay; it is not a new charge.
If you cannot pay the full amount by the date above, call us to set up a payment plan with no interest. Financial assistance is available to patients who qualify.</p>`;
  return page({
    title: 'Self-pay statement', font, size: '8.5pt', body, css: `
  .top { width: 100%; } .org .name { font-size: 13pt; font-weight: bold; } .box { margin-left: auto; border: 1.5px solid #000; }
  .box th { background: #000; color: #fff; padding: 1pt 6pt; font-size: 7.5pt; } .box td { padding: 2pt 6pt; border-bottom: 1px solid #000; } .due { font-weight: bold; font-size: 11pt; }
  .banner { margin: 8pt 0; padding: 4pt; border-top: 3px double #000; border-bottom: 3px double #000; text-align: center; font-weight: bold; }
  .split { width: 100%; } .split td { border: 1px solid #777; padding: 3pt 6pt; width: 25%; }
  h3 { margin: 8pt 0 2pt; font-size: 10pt; } .act { width: 100%; } .act th { border-bottom: 1px solid #000; vertical-align: bottom; padding: 1pt 3pt; font-size: 7.5pt; } .act td { padding: 1pt 3pt; }
  .bk { border-left: 1px solid #999; } .xfr td { font-style: italic; border-top: 1px dotted #000; }
  .note { font-size: 8pt; } .sum { margin-left: auto; } .sum td { padding: 1pt 8pt; } .bal td { font-weight: bold; border-top: 1px solid #000; } .fine { font-size: 7.5pt; margin-top: 10pt; }`,
  });
}

export default {
  name: 'hospital-self-pay-transfer-two-buckets-m6',
  font: 'P052',
  features: 'hospital statement after insurance is done: black-headed box of statement date, account, pay-by, patient and amount due; banner; Type column (CHG/PMT/ADJ/XFR); Rev and CPT/HCPCS columns, revenue-code-only rows; unsigned Charges and Credits columns; running Insurance Balance and Your Balance (with CR) columns; a transfer-to-self-pay row moving the remainder; deductible and coinsurance in a sentence; DD-Mon-YY',
  content,
  layout,
};
