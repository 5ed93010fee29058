// An inpatient admission approval whose facts are a borderless label/value
// table with the labels set right and ending in a colon, rows shaded in turn:
// precertification number, the admission date and the approved-through date,
// days approved, the attending doctor, the hospital and its NPI, who asked;
// the plan's return address in the top right corner; dates as "June 9, 2025".
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Silverpine Health Cooperative',
    decision: 'Approved',
    letterDate: '2025-06-06',
    authNo: 'IP-2506-118842',
    service: 'Inpatient admission for elective total knee replacement',
    units: 3,
    from: '2025-06-09',
    to: '2025-06-11',
    requestedBy: 'Cascade Bone & Joint Surgeons',
    practice: 'Mount Adair Medical Center',
    doctor: 'Dr. Nathaniel Osei',
    npi: '1417093386',
  },
};

function layout(c, font) {
  const h = c.header;
  const pairs = [
    ['Patient', 'Bernadette Kowalczyk'], ['Member ID', 'SPH 600 218 47'], ['Precertification number', h.authNo], ['Determination', h.decision],
    ['Level of care', h.service], ['Admission date', date(h.from, 'month')], ['Approved through', date(h.to, 'month')], ['Days approved', String(h.units)],
    ['Attending physician', h.doctor], ['Facility', h.practice], ['Facility NPI', h.npi], ['Requested by', h.requestedBy],
  ];
  const body = `<div class="corner">${esc(h.plan)}<br>Care Management<br>PO Box 9120<br>Spokane, WA 99209</div>
<div class="logo">${esc(h.plan)}</div>
<p>${date(h.letterDate, 'month')}</p>
<p>Bernadette Kowalczyk<br>3308 Larkspur Ct<br>Yakima, WA 98902</p>
<p class="re">Notice of Approved Admission</p>
<p>Dear Bernadette Kowalczyk:</p>
<p>Your doctor's office asked us to approve a hospital stay. We reviewed the request and approved it as shown below.</p>
<table class="facts">${pairs.map(([label, value]) => `<tr><td class="label">${esc(label)}:</td><td>${esc(value)}</td></tr>`).join('\n')}</table>
<p>If you stay longer than the days approved, the hospital must ask us to review the added days. Call Care Management at
1-877-555-0148 if your admission date changes.</p>
<p>Sincerely,</p><p>Joanne Whitfield, RN<br>Care Management Nurse Reviewer</p>`;
  return page({
    title: 'Notice of Approved Admission', font, size: '10.5pt', margin: '0.9in 1in', body, css: `
  .corner { float: right; text-align: right; font-size: 8pt; line-height: 1.3; } .logo { font-size: 17pt; font-style: italic; font-weight: bold; margin-bottom: 24pt; }
  .re { font-weight: bold; font-size: 12pt; text-decoration: underline; }
  .facts { margin: 10pt 0 10pt 20pt; } .facts td { padding: 2.5pt 8pt; } .facts tr:nth-child(odd) { background: #f0f0f0; }
  .facts td.label { text-align: right; font-weight: bold; width: 170pt; }`,
  });
}

export default {
  name: 'approval-inpatient-right-aligned-labels',
  font: 'P052',
  features: 'inpatient admission approval: borderless label/value table, labels set right with a colon, shaded rows (precertification number, determination, admission date and approved-through date, days approved, attending physician, facility and its NPI, requested by); return address in the top right corner; "June 9, 2025" dates',
  content,
  layout,
};
