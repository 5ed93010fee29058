// A school's health and sports form filled in at a clinic: the student, the
// parent, the examining provider and clinic, a grid of vaccine doses by date,
// the exam's measurements, and a fee paid at the visit. It bills nothing,
// explains no benefit and decides no request.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const doses = [
  ['DTaP / Tdap', '02/14/2012', '04/16/2012', '06/18/2012', '09/03/2013', '08/20/2024'],
  ['Polio (IPV)', '02/14/2012', '04/16/2012', '03/11/2013', '08/22/2016', ''],
  ['MMR', '12/19/2012', '08/22/2016', '', '', ''],
  ['Varicella', '12/19/2012', '08/22/2016', '', '', ''],
  ['Hepatitis B', '12/15/2011', '02/14/2012', '06/18/2012', '', ''],
  ['Meningococcal (MenACWY)', '08/20/2024', '', '', '', ''],
];

function layout(c, font) {
  const field = (label, value, wide = '') => `<td class="${wide}"><span class="lb">${esc(label)}</span> <span class="fill">${esc(value)}</span></td>`;
  const body = `<div class="title">Cedar Glen Unified School District</div>
<div class="sub">Student Health Examination &amp; Immunization Record &middot; School Year 2025&ndash;2026</div>
<table class="fields">
<tr>${field('Student Name', 'Juniper R. Okonkwo-Hale')}${field('Date of Birth', '11/03/2011')}${field('Grade', '8')}</tr>
<tr>${field('School', 'Larkmont Middle School')}${field('Parent/Guardian', 'Adaeze Okonkwo-Hale')}${field('Phone', '(541) 555-0187')}</tr>
</table>
<div class="sec">Part A &mdash; Immunizations (enter the date of each dose)</div>
<table class="imm"><tr><th>Vaccine</th><th>Dose 1</th><th>Dose 2</th><th>Dose 3</th><th>Dose 4</th><th>Dose 5</th></tr>
${doses.map((row) => `<tr>${row.map((cell) => `<td>${esc(cell)}</td>`).join('')}</tr>`).join('\n')}</table>
<div class="sec">Part B &mdash; Physical Examination</div>
<table class="fields">
<tr>${field('Exam Date', '07/29/2025')}${field('Height', '5 ft 3 in')}${field('Weight', '112 lb')}</tr>
<tr>${field('Blood Pressure', '112/70')}${field('Vision R/L', '20/20 · 20/25')}${field('Hearing', 'Pass')}</tr>
<tr>${field('Cleared for sports', 'Yes, without restriction', 'wide')}${field('Allergies', 'Penicillin (rash)')}${field('Medicines', 'None')}</tr>
</table>
<div class="sec">Part C &mdash; Examining Provider</div>
<table class="fields">
<tr>${field('Name', 'Bartholomew Ngata, PA-C')}${field('License No.', 'PA-04418')}${field('Signature Date', '07/29/2025')}</tr>
<tr>${field('Clinic', 'Larkmont Pediatric & Family Clinic, 410 Fir St, Bend, OR 97701')}${field('Fee paid at visit', '$35.00')}${field('Receipt', 'R-77120')}</tr>
</table>
<p class="foot">Return this form to the school nurse by the first day of school. Students without a complete record may be excluded under
state law. For school office use: Record reviewed ____ Complete ____ Exemption on file ____</p>`;
  return page({
    title: 'Student Health Examination', font, size: '8.5pt', margin: '0.5in 0.55in', body, css: `
  .title { font-size: 14pt; font-weight: bold; text-align: center; } .sub { text-align: center; margin-bottom: 8pt; }
  .fields { width: 100%; table-layout: fixed; margin-bottom: 4pt; } .fields td { padding: 4pt 4pt 2pt; border-bottom: 1px solid #000; }
  .lb { font-size: 7pt; color: #333; } .fill { font-size: 9.5pt; }
  .sec { background: #222; color: #fff; padding: 2pt 5pt; margin: 8pt 0 3pt; font-weight: bold; }
  .imm { width: 100%; } .imm th, .imm td { border: 1px solid #555; padding: 2pt 4pt; } .foot { font-size: 7.5pt; }`,
  });
}

export default {
  name: 'school-health-form-immunization-grid',
  font: 'DejaVu Sans',
  features: 'school health and sports form: student, parent, grid of vaccine doses by date, exam measurements, the examining provider and clinic, a fee paid at the visit; fields as small labels beside values on rules',
  content,
  layout,
};
