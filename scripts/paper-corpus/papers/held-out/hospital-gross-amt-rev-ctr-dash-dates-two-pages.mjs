// A hospital's detail of charges over two pages: the revenue center first,
// the HCPCS code after the description (pharmacy and supply rows have none),
// gross amounts and credits in columns of their own, a running account
// balance, MM-DD-YYYY dates, and the heading again on page 2.
import { date, money, esc } from '../../format.mjs';
import { runningBalances, statementTotals } from '../../amounts.mjs';
import { page } from '../../html.mjs';

const ADMIT = '2025-02-11';
const DISCH = '2025-02-14';
const row = (day, rev, code, desc, qty, charge) => ({ date: day, rev, code: code || rev, desc, qty, charge });
const items = [
  row('2025-02-11', '0450', '99284', 'ED visit level 4', 1, 1842.00),
  row('2025-02-11', '0300', '80053', 'Comprehensive metabolic panel', 1, 312.00),
  row('2025-02-11', '0300', '85025', 'CBC w auto diff', 1, 146.50),
  row('2025-02-11', '0305', '85610', 'Prothrombin time', 1, 88.00),
  row('2025-02-11', '0320', '71046', 'Chest xray 2 views', 1, 624.00),
  row('2025-02-11', '0350', '74177', 'CT abd and pelvis w contrast', 1, 4315.75),
  row('2025-02-11', '0250', '', 'Ondansetron 4 mg inj', 2, 61.20),
  row('2025-02-11', '0636', 'J2270', 'Morphine sulfate up to 10 mg', 1, 48.90),
  row('2025-02-11', '0258', '', 'Sodium chloride 0.9% 1000 ml', 3, 126.00),
  row('2025-02-11', '0270', '', 'IV start kit', 1, 37.25),
  row('2025-02-12', '0120', '', 'Room and board semi-private', 1, 2980.00),
  row('2025-02-12', '0300', '80048', 'Basic metabolic panel', 1, 198.00),
  row('2025-02-12', '0250', '', 'Piperacillin tazobactam 3.375 g', 3, 412.80),
  row('2025-02-12', '0402', '76705', 'US abdomen limited', 1, 1088.00),
  row('2025-02-12', '0360', '44970', 'Laparoscopic appendectomy', 1, 9864.00),
  row('2025-02-12', '0370', '', 'Anesthesia time 1st hour', 1, 1620.00),
  row('2025-02-12', '0710', '', 'Recovery room 1st hour', 1, 1275.00),
  row('2025-02-12', '0272', '', 'Sterile supply trocar set', 1, 583.40),
  row('2025-02-13', '0120', '', 'Room and board semi-private', 1, 2980.00),
  row('2025-02-13', '0300', '85025', 'CBC w auto diff', 1, 146.50),
  row('2025-02-13', '0250', '', 'Acetaminophen 500 mg tab', 4, 22.40),
  row('2025-02-13', '0424', '97161', 'PT eval low complexity', 1, 310.00),
  row('2025-02-14', '0250', '', 'Oxycodone 5 mg tab', 2, 18.60),
  row('2025-02-14', '0300', '80048', 'Basic metabolic panel', 1, 198.00),
  { date: '2025-03-20', desc: 'Payment - Keystone Mutual Health', insPaid: 17642.18 },
  { date: '2025-03-20', desc: 'Contractual adjustment Keystone', adjLabel: 'Contractual adjustment Keystone', adjustment: 9604.12 },
  { date: '2025-04-02', desc: 'Patient payment by check', patientPaid: 250.00 },
];
const FIRST_PAGE = 17;

const content = {
  kind: 'statement',
  header: {
    practice: 'St. Adelaide Regional Medical Center',
    practiceAddress: ['1400 Quarry Hill Rd', 'Altoona, PA 16601'],
    npi: '1437288015',
    patient: 'Beatrix L. Okonkwo',
    guarantor: 'Samuel Okonkwo',
    account: 'H0077341925',
    statementDate: '2025-04-09',
    insurance: 'Keystone Mutual Health',
    visitFrom: ADMIT,
    visitTo: DISCH,
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value === undefined ? '' : money(value, { comma: true }));
  const balances = runningBalances(c.lines);
  const credit = (item) => item.insPaid ?? item.adjustment ?? item.patientPaid;
  const tr = (item, i) => `<tr><td>${esc(item.rev || '')}</td><td>${date(item.date, 'mdy-dash')}</td><td>${esc(item.desc)}</td>`
    + `<td>${esc(item.rev && item.code !== item.rev ? item.code : '')}</td><td class="amt">${item.qty ?? ''}</td>`
    + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(credit(item))}</td><td class="amt">${m(balances[i])}</td></tr>`;
  const head = `<tr><th>Rev<br>Ctr</th><th>Service<br>Date</th><th>Description of Service</th><th>HCPCS</th><th class="amt">Units</th>
<th class="amt">Gross<br>Amount</th><th class="amt">Pymts &amp;<br>Adjust</th><th class="amt">Acct<br>Balance</th></tr>`;
  const top = (n) => `<div class="top"><div><b>${esc(h.practice)}</b><br>${esc(h.practiceAddress.join(' - '))}<br>Facility NPI ${esc(h.npi)}</div>
<div class="r"><div class="t">DETAIL OF HOSPITAL CHARGES</div>Page ${n} of 2</div></div>
<table class="id"><tr><td>Patient Name</td><td>Patient Acct No.</td><td>Admitted</td><td>Discharged</td><td>Print Date</td></tr>
<tr><td>${esc(h.patient)}</td><td>${esc(h.account)}</td><td>${date(h.visitFrom, 'mdy-dash')}</td><td>${date(h.visitTo, 'mdy-dash')}</td><td>${date(h.statementDate, 'mdy-dash')}</td></tr></table>`;
  const rows = c.lines.map(tr);
  const body = `${top(1)}
<table class="g"><tr><td>Guarantor: ${esc(h.guarantor)}</td><td>Primary Payer: ${esc(h.insurance)}</td><td>Financial Class: Commercial</td></tr></table>
<table class="items">${head}${rows.slice(0, FIRST_PAGE).join('\n')}</table>
<div class="cont">Continued on next page</div>
<div class="p2">${top(2)}
<table class="items">${head}${rows.slice(FIRST_PAGE).join('\n')}</table>
<table class="sum">
<tr><td>Total Gross Charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Total Insurance Payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Total Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Total Patient Payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Amount Due From Patient</td><td class="amt">$${m(h.balanceDue)}</td></tr></table>
<p class="fine">Physician services (emergency physician, surgeon, radiologist, anesthesiologist) are billed separately by each physician group.
Questions: Patient Financial Services 814-555-0190, Mon-Fri 8:00-4:30.</p></div>`;
  return page({
    title: 'Detail of Hospital Charges', font, size: '8.5pt', margin: '0.5in 0.7in', body, css: `
  .top { display: flex; justify-content: space-between; } .r { text-align: right; } .t { font-size: 12pt; font-weight: bold; letter-spacing: 1px; }
  .id { width: 100%; margin: 8pt 0 4pt; border: 1px solid #555; } .id td { padding: 2pt 5pt; } .id tr:first-child td { font-size: 7pt; text-transform: uppercase; background: #eee; }
  .g td { padding: 2pt 18pt 6pt 0; }
  .items { width: 100%; } .items th { border-bottom: 2px solid #000; padding: 2pt 4pt; vertical-align: bottom; font-size: 7.5pt; }
  .items td { padding: 2.5pt 4pt; } .items tr:nth-child(odd) td { background: #f4f4f4; }
  .cont { text-align: right; font-style: italic; margin-top: 6pt; } .p2 { break-before: page; }
  .sum { margin: 12pt 0 0 auto; } .sum td { padding: 2pt 0 2pt 30pt; } .due td { font-weight: bold; border-top: 1px solid #000; }
  .fine { font-size: 7.5pt; margin-top: 14pt; }`,
  });
}

export default {
  name: 'hospital-gross-amt-rev-ctr-dash-dates-two-pages',
  font: 'URW Gothic',
  features: 'two-page hospital detail of charges: revenue center first, HCPCS after the description (blank for pharmacy, room and supply rows), Gross Amount and Pymts & Adjust columns, running Acct Balance; payments as rows in the credit column without a sign; identity strip of labels over values repeated on page 2; MM-DD-YYYY',
  content,
  layout,
};
