// An emergency-physician group's statement printed and mailed by a billing
// company on the group's behalf: the billing company's return address and
// phone, "billing on behalf of" the physician group, the hospital named as
// the place of service that bills apart; a row of bordered fact cells; a
// ledger with a service date and a posting date on every row, transaction
// text in capitals, credits as rows with a trailing minus in a Pmts/Adj
// column; the account summary at the lower left beside messages with amounts
// in sentences; a detachable stub at the foot.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const DOS = '2026-02-27';
const items = [
  { date: DOS, posted: '2026-03-03', code: '99284', modifiers: '25', desc: 'EMERGENCY DEPT VISIT, MODERATE MDM', qty: 1, charge: 742.00 },
  { date: DOS, posted: '2026-03-03', code: '12002', desc: 'SIMPLE REPAIR SCALP/NECK/EXT 2.6-7.5 CM', qty: 1, charge: 389.00 },
  { date: DOS, posted: '2026-03-03', code: '93010', desc: 'ECG INTERPRETATION AND REPORT ONLY', qty: 1, charge: 48.00 },
  { date: DOS, posted: '2026-03-24', desc: 'INS PMT GREAT LAKES MUTUAL PPO CHK 00418822', insPaid: 512.36 },
  { date: DOS, posted: '2026-03-24', desc: 'CONTRACTUAL ADJ GREAT LAKES MUTUAL', adjLabel: 'CONTRACTUAL ADJ GREAT LAKES MUTUAL', adjustment: 426.64 },
  { date: DOS, posted: '2026-04-02', desc: 'PATIENT PMT - ONLINE - THANK YOU', patientPaid: 50.00 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Lakeshore Emergency Physicians, PC',
    doctor: 'Rafael Okonkwo, MD',
    npi: '1447290536',
    practicePhone: '(419) 555-0188',
    patient: 'Delphine Marchetti',
    account: 'LEP-0088213',
    statementDate: '2026-04-06',
    dueDate: '2026-05-01',
    insurance: 'Great Lakes Mutual PPO',
    visitFrom: DOS,
    ...totals,
  },
  lines: items.map(({ posted, ...line }) => line),
};

function layout(c, font) {
  const h = c.header;
  const m = (v) => money(v);
  const cr = (v) => money(v, { credit: 'trailing' }, true);
  const credit = (l) => (l.insPaid || 0) + (l.adjustment || 0) + (l.patientPaid || 0);
  const rows = items.map((l) => `<tr><td>${date(l.date, 'mdyy')}</td><td>${date(l.posted, 'mdyy')}</td><td>${esc(l.code)}</td><td>${esc(l.modifiers)}</td>
<td>${esc(l.desc)}</td><td class="amt">${l.charge ? l.qty : ''}</td><td class="amt">${l.charge ? m(l.charge) : ''}</td><td class="amt">${l.charge ? '' : cr(credit(l))}</td></tr>`).join('\n');
  const body = `<table class="top"><tr><td class="ret">TRI-COUNTY MEDICAL BILLING SERVICES<br>PO BOX 6120<br>TOLEDO OH 43612-0120<br><span class="asr">ADDRESS SERVICE REQUESTED</span>
<div class="to">DELPHINE MARCHETTI<br>2214 WATERVILLE RD<br>MAUMEE OH 43537</div></td>
<td class="title"><div class="big">STATEMENT</div><div>Billing on behalf of</div><div class="grp">${esc(h.practice).toUpperCase()}</div>
<div class="q">Billing questions: ${esc(h.practicePhone)}<br>Mon&ndash;Fri 8:00 am &ndash; 5:00 pm ET<br>Pay online: tcmbpay.example/lep</div></td></tr></table>
<div class="notice">This bill is for the emergency physician&rsquo;s professional services only. Mercy Lakeshore Hospital sends its own bill for the facility, nursing, laboratory and imaging.</div>
<table class="cells"><tr><th>Statement Date</th><th>Account No.</th><th>Patient</th><th>Date of Service</th><th>Due Date</th><th class="dueh">Amount Due</th></tr>
<tr><td>${date(h.statementDate, 'mdy')}</td><td>${esc(h.account)}</td><td>${esc(h.patient)}</td><td>${date(h.visitFrom, 'mdy')}</td><td>${date(h.dueDate, 'mdy')}</td><td class="due">$${m(h.balanceDue)}</td></tr></table>
<table class="facts"><tr><td>Emergency physician:</td><td>${esc(h.doctor)}</td><td>Place of service:</td><td>Mercy Lakeshore Hospital Emergency Dept</td></tr>
<tr><td>Group NPI:</td><td>${esc(h.npi)}</td><td>Insurance billed:</td><td>${esc(h.insurance)} &middot; filed 03/03/26</td></tr></table>
<table class="t"><tr><th>Svc Date</th><th>Post Date</th><th>CPT</th><th>Mod</th><th>Description</th><th class="amt">Units</th><th class="amt">Charges</th><th class="amt">Pmts/Adj</th></tr>
${rows}
</table>
<table class="foot"><tr><td class="sum"><div class="cap">ACCOUNT SUMMARY</div><table>
<tr><td>Total Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance Payments</td><td class="amt">${cr(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${cr(h.totalAdjustments)}</td></tr>
<tr><td>Patient Payments</td><td class="amt">${cr(h.totalPatientPaid)}</td></tr>
<tr class="b"><td>Balance Due</td><td class="amt">${m(h.balanceDue)}</td></tr></table></td>
<td class="msg"><div class="cap">MESSAGES</div>
<p>Great Lakes Mutual PPO processed this claim on 03/20/26. Your plan applied $200.00 to your deductible and $40.00 to coinsurance, so $240.00 was your share. Thank you for your payment of $50.00.</p>
<p>Please pay the balance by the due date. If you cannot pay in full, call us to set up a payment plan; plans of $25.00 a month or more need no paperwork.</p>
<p>Tri-County Medical Billing Services is the billing agent for ${esc(h.practice)}. Payments made to the hospital cannot be applied to this account.</p></td></tr></table>
<div class="cut">&#9986; - - - - - - - - - - - - - - - - Please detach and return this portion with your payment - - - - - - - - - - - - - - - -</div>
<table class="stub"><tr><td>Account No. <b>${esc(h.account)}</b><br>Patient: ${esc(h.patient)}<br>Date of Service: ${date(h.visitFrom, 'mdy')}</td>
<td>Due Date: ${date(h.dueDate, 'mdy')}<br>Amount Due: <b>$${m(h.balanceDue)}</b><br>Amount Enclosed: $__________</td>
<td>Make check payable to:<br>LAKESHORE EMERGENCY PHYSICIANS<br>C/O TRI-COUNTY MEDICAL BILLING<br>PO BOX 6120<br>TOLEDO OH 43612-0120</td></tr></table>`;
  return page({
    title: 'Statement', font, size: '9pt', margin: '0.5in', body, css: `
  .top { width: 100%; } .top td { vertical-align: top; } .ret { font-size: 8pt; line-height: 1.25; } .asr { font-size: 7pt; }
  .to { margin: 26pt 0 0 30pt; font-size: 9.5pt; line-height: 1.3; }
  .title { text-align: right; width: 45%; } .big { font-size: 20pt; font-weight: bold; letter-spacing: 3pt; } .grp { font-weight: bold; font-size: 11pt; margin-bottom: 4pt; }
  .q { font-size: 8pt; }
  .notice { margin: 12pt 0 6pt; padding: 3pt 6pt; border: 1px dashed #555; font-size: 8.5pt; }
  .cells { width: 100%; margin-bottom: 5pt; } .cells th, .cells td { border: 1px solid #333; padding: 2pt 4pt; text-align: center; } .cells th { font-size: 7.5pt; background: #e8e8e8; }
  .cells .due { font-weight: bold; font-size: 11pt; } .cells .dueh { background: #333; color: #fff; }
  .facts td { padding: 1pt 8pt 1pt 0; } .facts td:nth-child(odd) { font-weight: bold; }
  .t { width: 100%; margin-top: 6pt; } .t th { border-bottom: 1.5px solid #000; border-top: 1.5px solid #000; padding: 2pt 3pt; font-size: 8pt; } .t td { padding: 2pt 3pt; }
  .foot { width: 100%; margin-top: 10pt; border-top: 1px solid #000; } .foot > tbody > tr > td { vertical-align: top; padding-top: 5pt; }
  .sum { width: 36%; } .sum table { width: 92%; } .sum td { padding: 1pt 2pt; } .sum .b td { font-weight: bold; border-top: 1px solid #000; }
  .cap { font-weight: bold; font-size: 8pt; letter-spacing: 1pt; margin-bottom: 2pt; } .msg p { margin: 0 0 4pt; font-size: 8.5pt; }
  .cut { margin: 16pt 0 6pt; font-size: 7.5pt; text-align: center; }
  .stub { width: 100%; border: 1.5px solid #000; } .stub td { padding: 5pt 8pt; vertical-align: top; line-height: 1.35; }`,
  });
}

export default {
  name: 'er-physician-billing-agent-post-date-stub-u1',
  font: 'Nimbus Roman',
  features: 'emergency-physician group\'s statement mailed by a billing company: the billing company\'s return address and phone, "Billing on behalf of" the group in the title block; the hospital as place of service billing apart in a dashed notice; a row of bordered fact cells (statement date, account, patient, date of service, due date, amount due); emergency physician and group NPI as run-in pairs; Svc Date and Post Date on every row; upper-case transaction text; insurance payment, contractual adjustment and an online payment as rows with a trailing minus in a Pmts/Adj column; account summary at the lower left with trailing-minus credits beside messages with amounts in sentences; detachable stub with the remit-to "C/O" the billing company; MM/DD/YY in the table and MM/DD/YYYY in the cells',
  content,
  layout,
};
