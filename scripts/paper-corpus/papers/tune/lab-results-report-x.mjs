// A laboratory's result report: tests with values, units and reference
// ranges, the ordering doctor, collection and report dates; no bill, EOB or
// letter.
import { page } from '../../html.mjs';

const content = { kind: 'none' };

function layout(c, font) {
  const tests = [['Glucose, fasting', '102', 'mg/dL', '70-99', 'H'], ['Hemoglobin A1c', '5.9', '%', '4.0-5.6', 'H'], ['Cholesterol, total', '188', 'mg/dL', '<200', ''],
    ['LDL cholesterol', '112', 'mg/dL', '<100', 'H'], ['Creatinine', '0.92', 'mg/dL', '0.60-1.20', '']];
  const body = `<div class="lab">Meridian Reference Laboratories</div><div>CLIA 05D1234567 · 800 Lab Way, Sacramento, CA 95814</div>
<table class="pt"><tr><td>Patient: Harriet Lindqvist</td><td>DOB: 03/11/1958</td><td>Collected: 06/02/2025 07:45</td></tr>
<tr><td>Ordering Physician: Dr. Paul Esterhazy</td><td>Account: ML-2200417</td><td>Reported: 06/03/2025 14:10</td></tr></table>
<table class="res"><tr><th>Test</th><th>Result</th><th>Units</th><th>Reference Range</th><th>Flag</th></tr>
${tests.map((row) => `<tr>${row.map((cell) => `<td>${cell}</td>`).join('')}</tr>`).join('')}</table>
<p>Results flagged H are above the reference range. Please discuss your results with your doctor.</p>`;
  return page({ title: 'Lab Report', font, size: '9pt', body, css: `.lab { font-size: 15pt; font-weight: bold; } .pt td, .res td, .res th { padding: 2pt 10pt 2pt 0; }` });
}

export default {
  name: 'lab-results-report-x',
  font: 'Nimbus Roman',
  features: 'laboratory result report: tests with values, units, reference ranges and flags; patient, birth date, collection and report dates, ordering physician, an account number',
  content,
  layout,
};
