// A cardiology group's statement with the charges grouped per visit: a band
// row gives the visit date, the cardiologist and the place of service, the
// lines under it hold no date or doctor of their own, and a "Visit Total" row
// closes each visit. The credits sit in three columns (Ins Paid, Ins Adj,
// Pt Paid) beside a line balance; a remit coupon runs along the foot.
import { date, money, esc } from '../../format.mjs';
import { cents, statementTotals, sum } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const RAO = 'Anil Rao, MD, FACC';
const WESTBROOK = 'Celeste Westbrook, MD';
const visits = [
  { date: '2025-01-09', doctor: RAO, place: 'Office - Main Campus', items: [
    { code: '99204', desc: 'New patient office visit, moderate', dx: 'R07.89', charge: 365.00, insPaid: 158.22, adjustment: 166.78, patientPaid: 40.00 },
    { code: '93000', desc: 'ECG, 12-lead with interpretation', dx: 'R07.89', charge: 88.00, insPaid: 21.14, adjustment: 66.86 },
  ] },
  { date: '2025-01-23', doctor: WESTBROOK, place: 'Outpatient Hospital', items: [
    { code: '93306', modifiers: '26', desc: 'Echo TTE complete w/ Doppler, prof comp', dx: 'I35.0', charge: 410.00, insPaid: 61.47, adjustment: 333.16 },
    { code: '93351', modifiers: '26', desc: 'Stress echo w/ ECG monitoring, prof comp', dx: 'R07.89', charge: 325.00, insPaid: 72.98, adjustment: 233.78 },
  ] },
  { date: '2025-02-20', doctor: RAO, place: 'Office - Main Campus', items: [
    { code: '99214', desc: 'Established patient visit, moderate', dx: 'I35.0', charge: 245.00, patientPaid: 40.00 },
    { code: '93000', desc: 'ECG, 12-lead with interpretation', dx: 'I35.0', charge: 88.00 },
    { code: '93224', desc: 'Holter monitor, 48 hr, complete', dx: 'R00.2', charge: 298.00 },
  ] },
];
const items = visits.flatMap((visit) => visit.items.map(({ dx, ...item }) => ({ date: visit.date, doctor: visit.doctor, ...item })));
const diagnoses = visits.flatMap((visit) => visit.items.map((item) => item.dx));

const content = {
  kind: 'statement',
  header: {
    practice: 'Heartland Cardiovascular Consultants',
    practiceAddress: ['2250 Meridian Parkway, Suite 300', 'Lincoln, NE 68516'],
    practicePhone: '(402) 555-0144',
    tin: '47-1932805',
    patient: 'Harold J. Kowalczyk',
    guarantor: 'Harold J. Kowalczyk',
    account: '00318846',
    statementDate: '2025-03-05',
    dueDate: '2025-03-25',
    insurance: 'Prairie Mutual Health PPO',
    ...statementTotals(items),
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value) : '');
  const left = (item) => cents(item.charge - (item.insPaid || 0) - (item.adjustment || 0) - (item.patientPaid || 0));
  let n = 0;
  const groups = visits.map((visit) => {
    const groupItems = c.lines.filter((item) => item.date === visit.date);
    const rows = groupItems.map((item) => {
      const dx = diagnoses[n];
      n += 1;
      return `<tr><td>${esc(item.code)}</td><td>${esc(item.modifiers || '')}</td><td>${esc(item.desc)}</td><td>${esc(dx)}</td>`
        + `<td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid)}</td><td class="amt">${m(item.adjustment)}</td>`
        + `<td class="amt">${m(item.patientPaid)}</td><td class="amt">${money(left(item))}</td></tr>`;
    });
    const tot = (key) => m(sum(groupItems, key));
    return `<tr class="band"><td colspan="9">Date of Service: ${date(visit.date, 'mdy')} &nbsp;&nbsp; Provider: ${esc(visit.doctor)} &nbsp;&nbsp; Location: ${esc(visit.place)}</td></tr>
${rows.join('\n')}
<tr class="vt"><td></td><td></td><td>Visit Total</td><td></td><td class="amt">${tot('charge')}</td><td class="amt">${tot('insPaid')}</td>`
      + `<td class="amt">${tot('adjustment')}</td><td class="amt">${tot('patientPaid')}</td><td class="amt">${money(cents(groupItems.reduce((t, item) => t + left(item), 0)))}</td></tr>`;
  });
  const body = `<table class="mast"><tr><td><div class="name">${esc(h.practice)}</div>${lines(h.practiceAddress)}<div>Billing Office ${esc(h.practicePhone)}</div><div>Federal Tax ID ${esc(h.tin)}</div></td>
<td class="ttl"><div class="big">PATIENT STATEMENT</div><table class="facts">
<tr><td>Statement Date</td><td>${date(h.statementDate, 'mdy')}</td></tr>
<tr><td>Account No.</td><td>${esc(h.account)}</td></tr>
<tr><td>Please Pay By</td><td>${date(h.dueDate, 'mdy')}</td></tr>
<tr class="due"><td>Amount Due</td><td>${money(h.balanceDue, { dollar: true })}</td></tr></table></td></tr></table>
<table class="who"><tr><td><div class="lab">GUARANTOR</div>${esc(h.guarantor)}<br>6104 Sumner St<br>Lincoln, NE 68506</td>
<td><div class="lab">PATIENT</div>${esc(h.patient)}<br>DOB 08/14/1951</td>
<td><div class="lab">PRIMARY INSURANCE</div>${esc(h.insurance)}<br>ID PMH558201947</td></tr></table>
<table class="items">
<thead><tr><th>CPT</th><th>Mod</th><th>Description</th><th>Dx</th><th class="amt">Charges</th><th class="amt">Ins Paid</th><th class="amt">Ins Adj</th><th class="amt">Pt Paid</th><th class="amt">Balance</th></tr></thead>
${groups.join('\n')}
<tr class="grand"><td></td><td></td><td>Account Total</td><td></td><td class="amt">${m(h.totalCharges)}</td><td class="amt">${m(h.totalInsPaid)}</td>
<td class="amt">${m(h.totalAdjustments)}</td><td class="amt">${m(h.totalPatientPaid)}</td><td class="amt">${money(h.balanceDue)}</td></tr>
</table>
<p class="msg">The services of ${date('2025-02-20', 'mdy')} were filed with ${esc(h.insurance)} on ${date('2025-02-24', 'mdy')} and are awaiting payment.
The copay you paid at check-in is shown as a patient payment. Questions? Call ${esc(h.practicePhone)}, Monday to Friday 8 to 4:30.</p>
<div class="cut">Please detach and return this portion with your payment</div>
<table class="stub"><tr><td>${esc(h.practice)}<br>PO Box 82117<br>Lincoln, NE 68501-2117</td>
<td><table class="facts"><tr><td>Account No.</td><td>${esc(h.account)}</td></tr><tr><td>Patient</td><td>${esc(h.patient)}</td></tr>
<tr><td>Amount Due</td><td>${money(h.balanceDue, { dollar: true })}</td></tr><tr><td>Amount Enclosed</td><td>$__________</td></tr></table></td></tr></table>`;
  return page({
    title: 'Patient Statement', font, size: '8.5pt', body, css: `
  .mast { width: 100%; } .name { font-size: 13pt; font-weight: bold; color: #8b1a1a; } .ttl { text-align: right; width: 210pt; }
  .big { font-size: 12pt; font-weight: bold; letter-spacing: 1pt; margin-bottom: 3pt; }
  .facts { margin-left: auto; } .facts td { padding: 1pt 5pt; border: 0.5px solid #999; } .facts .due td { font-weight: bold; background: #f6e4e4; }
  .who { width: 100%; margin: 10pt 0; } .who td { width: 33%; } .lab { font-size: 7pt; font-weight: bold; color: #8b1a1a; }
  .items { width: 100%; } .items th { border-top: 1.5px solid #000; border-bottom: 1.5px solid #000; padding: 3pt 2pt; }
  .items td { padding: 2.5pt 2pt; }
  .band td { background: #eee; font-weight: bold; padding-top: 4pt; }
  .vt td { border-top: 0.5px solid #555; font-weight: bold; padding-bottom: 6pt; }
  .grand td { border-top: 1.5px solid #000; border-bottom: 1.5px double #000; font-weight: bold; }
  .msg { margin-top: 10pt; }
  .cut { border-top: 1px dashed #000; margin-top: 18pt; padding-top: 2pt; font-size: 7pt; text-align: center; }
  .stub { width: 100%; margin-top: 6pt; }`,
  });
}

export default {
  name: 'cardiology-visit-total-rows-three-credit-columns',
  font: 'URW Gothic',
  features: 'charges grouped per visit under a band row of date, provider and location; a Visit Total row per visit and an Account Total; credits in three columns (Ins Paid, Ins Adj, Pt Paid) beside a line balance; Mod 26; a Dx column of ICD-10 codes; guarantor, patient and insurance boxes; remit coupon at the foot; MM/DD/YYYY',
  content,
  layout,
};
