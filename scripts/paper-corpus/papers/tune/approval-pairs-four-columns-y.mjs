// An approval of a hospital stay whose facts stand in a grid of label/value
// pairs two to a row (label, value, label, value), the labels shaded; the
// admission and the approved days; the doctor and the hospital; the letter's
// date written out at the top right, the plan's name in a header bar.
import { date, esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = {
  kind: 'letter',
  header: {
    plan: 'Northwind Mutual Health',
    decision: 'Approved',
    letterDate: '2025-11-03',
    authNo: 'NMH-IP-55017342',
    service: 'Inpatient acute rehabilitation',
    units: 12,
    from: '2025-11-01',
    to: '2025-11-12',
    doctor: 'Dr. Priyanka Venkataraman',
    practice: 'Cedar Bluff Rehabilitation Hospital',
    npi: '1093847561',
  },
};

function layout(c, font) {
  const h = c.header;
  const pair = (a, b) => `<tr><th>${esc(a[0])}</th><td>${esc(a[1])}</td><th>${esc(b[0])}</th><td>${esc(b[1])}</td></tr>`;
  const body = `<div class="bar">${esc(h.plan)} <span>Utilization Management</span></div>
<div class="date">${date(h.letterDate, 'month')}</div>
<p>Beatrix Holloway<br>4410 Larkspur Lane<br>Duluth, MN 55803</p>
<p><b>Notice of Approved Inpatient Stay</b></p>
<p>Dear Beatrix Holloway:</p>
<p>We reviewed the request for your hospital stay. The stay is approved as shown below. The hospital will be paid under your plan's benefits.</p>
<table class="grid">
${pair(['Case Number', h.authNo], ['Member ID', 'NMW-4471-0932'])}
${pair(['Level of Care', h.service], ['Days Approved', String(h.units)])}
${pair(['Admission Date', date(h.from, 'mdy')], ['Approved Through', date(h.to, 'mdy')])}
${pair(['Attending Physician', h.doctor], ['Facility', h.practice])}
${pair(['Facility NPI', h.npi], ['Review Type', 'Concurrent'])}
</table>
<p>If your doctor asks for more days, we will review the new request and write to you again. Questions: 1-855-555-0142 (TTY 711).</p>
<p>Sincerely,<br>Utilization Management Department</p>`;
  return page({
    title: 'Notice', font, size: '9.5pt', margin: '0.75in', body, css: `
  .bar { background: #004d40; color: #fff; font-size: 14pt; font-weight: bold; padding: 6pt 8pt; } .bar span { font-size: 9pt; font-weight: normal; margin-left: 20pt; }
  .date { text-align: right; margin: 10pt 0; }
  .grid { width: 100%; margin: 10pt 0; } .grid th { background: #e0f2f1; padding: 4pt 6pt; width: 18%; border: 1px solid #9e9e9e; }
  .grid td { padding: 4pt 6pt; border: 1px solid #9e9e9e; }`,
  });
}

export default {
  name: 'approval-pairs-four-columns-y',
  font: 'Liberation Sans',
  features: 'approval of an inpatient stay with its facts in a bordered grid of label/value pairs two to a row (label, value, label, value), labels shaded; case number, level of care, days approved, admission date and approved through, attending physician, facility and its NPI; letter date alone at the top right, written out',
  content,
  layout,
};
