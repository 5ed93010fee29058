// A behavioral-health practice's statement: one therapist for the whole
// bill, a Units column and a separate Mod column (telehealth 95, HO), the
// copay collected at each session as a line of its own, insurance payments
// and write-offs as lines; Charges and Payments/Credits columns; DD-MON-YYYY.
import { date, money, esc } from '../../format.mjs';
import { statementTotals } from '../../amounts.mjs';
import { page, lines } from '../../html.mjs';

const items = [
  { date: '2025-08-04', code: '90791', desc: 'Psychiatric diagnostic evaluation', qty: 1, charge: 240.00 },
  { date: '2025-08-04', desc: 'Copay collected at time of service', patientPaid: 35.00 },
  { date: '2025-08-11', code: '90837', modifiers: '95', desc: 'Psychotherapy 60 min (telehealth)', qty: 1, charge: 195.00 },
  { date: '2025-08-11', desc: 'Copay collected at time of service', patientPaid: 35.00 },
  { date: '2025-08-18', code: '90834', modifiers: 'HO', desc: 'Psychotherapy 45 min', qty: 1, charge: 160.00 },
  { date: '2025-08-18', code: '96127', desc: 'Brief emotional/behavioral assessment', qty: 2, charge: 30.00 },
  { date: '2025-08-18', desc: 'Copay collected at time of service', patientPaid: 35.00 },
  { date: '2025-08-25', code: '90846', modifiers: '95', desc: 'Family psychotherapy w/o patient', qty: 1, charge: 150.00 },
  { date: '2025-08-25', desc: 'Copay collected at time of service', patientPaid: 35.00 },
  { date: '2025-09-12', desc: 'Insurance payment - Tidewater Behavioral Health Plan', insPaid: 412.60 },
  { date: '2025-09-12', desc: 'Write-off - allowed amount', adjLabel: 'Write-off - allowed amount', adjustment: 196.40 },
];
const totals = statementTotals(items);

const content = {
  kind: 'statement',
  header: {
    practice: 'Harborlight Counseling Collective',
    doctor: 'Renata Velasquez, LCSW',
    npi: '1407853392',
    practiceAddress: ['315 Tidewater Row, Floor 3', 'Norfolk, VA 23510'],
    practicePhone: '757-555-0126',
    patient: 'Owen T. Brightwater',
    account: 'HCC-5521',
    statementDate: '2025-09-19',
    insurance: 'Tidewater Behavioral Health Plan',
    ...totals,
  },
  lines: items,
};

function layout(c, font) {
  const h = c.header;
  const m = (value) => (value ? money(value, { dollar: true }) : '');
  const body = `<div class="nm">${esc(h.practice)}</div>
<div class="sub">${lines(h.practiceAddress)}<div>${esc(h.practicePhone)}</div></div>
<table class="facts"><tr><td>Clinician</td><td>${esc(h.doctor)}</td><td>Statement date</td><td>${date(h.statementDate, 'dmon')}</td></tr>
<tr><td>Client</td><td>${esc(h.patient)}</td><td>Client account</td><td>${esc(h.account)}</td></tr>
<tr><td>NPI</td><td>${esc(h.npi)}</td><td>Insurance</td><td>${esc(h.insurance)}</td></tr></table>
<table class="items"><tr><th>Date</th><th>CPT</th><th>Mod</th><th class="amt">Units</th><th>Service</th><th class="amt">Charges</th><th class="amt">Payments/<br>Credits</th></tr>
${c.lines.map((item) => `<tr><td>${date(item.date, 'dmon')}</td><td>${esc(item.code || '')}</td><td>${esc(item.modifiers || '')}</td><td class="amt">${item.qty ?? ''}</td><td>${esc(item.desc)}</td><td class="amt">${m(item.charge)}</td><td class="amt">${m(item.insPaid || item.adjustment || item.patientPaid)}</td></tr>`).join('\n')}
</table>
<table class="tot">
<tr><td>Total charges</td><td class="amt">${m(h.totalCharges)}</td></tr>
<tr><td>Insurance payments</td><td class="amt">${m(h.totalInsPaid)}</td></tr>
<tr><td>Adjustments</td><td class="amt">${m(h.totalAdjustments)}</td></tr>
<tr><td>Client payments</td><td class="amt">${m(h.totalPatientPaid)}</td></tr>
<tr class="due"><td>Balance due</td><td class="amt">${m(h.balanceDue)}</td></tr></table>
<p class="note">Copays are collected at each session and appear as their own lines. Your plan has processed all sessions listed.</p>`;
  return page({
    title: 'Client Statement', font, size: '8.8pt', margin: '0.9in 0.8in', body, css: `
  .nm { font-size: 14pt; font-weight: bold; text-align: center; } .sub { text-align: center; margin-bottom: 12pt; }
  .facts { width: 100%; margin-bottom: 12pt; } .facts td { padding: 2pt 4pt; } .facts td:nth-child(odd) { color: #555; width: 17%; }
  .items { width: 100%; } .items th { border-bottom: 2px solid #333; padding: 3pt; vertical-align: bottom; } .items td { padding: 2.5pt 3pt; border-bottom: 1px solid #ddd; }
  .tot { margin: 12pt 0 0 auto; } .tot td { padding: 2pt 8pt; } .due td { font-weight: bold; border-top: 1.5px solid #000; } .note { font-size: 7.6pt; margin-top: 16pt; }`,
  });
}

export default {
  name: 'therapy-units-mod-column',
  font: 'URW Bookman',
  features: 'behavioral-health client statement: centered masthead, a label grid of four columns (clinician for the whole bill, client, NPI, insurance); CPT, Mod and Units columns before the Service description; copays collected at each session as their own lines; Charges and a wrapped Payments/Credits column; totals list under the table; DD-MON-YYYY',
  content,
  layout,
};
