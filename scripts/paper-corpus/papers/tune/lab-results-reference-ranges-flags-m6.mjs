// A lab's results report: specimen and ordering details, then panels of
// results with their flags, units and reference ranges. It is full of
// numbers and dates (collected, received, reported) but bills nothing.
import { esc } from '../../format.mjs';
import { page } from '../../html.mjs';

const content = { kind: 'none' };

const panels = [
  ['COMPREHENSIVE METABOLIC PANEL (CPT 80053)', [
    ['GLUCOSE', '112', 'H', 'mg/dL', '65-99'],
    ['UREA NITROGEN (BUN)', '17', '', 'mg/dL', '7-25'],
    ['CREATININE', '0.94', '', 'mg/dL', '0.60-1.29'],
    ['EGFR', '88', '', 'mL/min/1.73m2', '> OR = 60'],
    ['SODIUM', '139', '', 'mmol/L', '135-146'],
    ['POTASSIUM', '5.4', 'H', 'mmol/L', '3.5-5.3'],
    ['CHLORIDE', '103', '', 'mmol/L', '98-110'],
    ['CALCIUM', '9.6', '', 'mg/dL', '8.6-10.3'],
    ['ALT', '31', '', 'U/L', '9-46'],
  ]],
  ['LIPID PANEL (CPT 80061)', [
    ['CHOLESTEROL, TOTAL', '231', 'H', 'mg/dL', '<200'],
    ['HDL CHOLESTEROL', '38', 'L', 'mg/dL', '> OR = 40'],
    ['TRIGLYCERIDES', '164', 'H', 'mg/dL', '<150'],
    ['LDL-CHOLESTEROL', '162', 'H', 'mg/dL (calc)', '<100'],
  ]],
  ['HEMOGLOBIN A1C (CPT 83036)', [
    ['HEMOGLOBIN A1C', '6.1', 'H', '% of total Hgb', '<5.7'],
  ]],
];

function layout(c, font) {
  const rows = panels.map(([title, tests]) => `<tr class="panel"><td colspan="5">${esc(title)}</td></tr>
${tests.map(([test, value, flag, unit, range]) => `<tr><td class="t">${esc(test)}</td><td class="v">${flag ? `<b>${esc(value)}</b>` : esc(value)}</td><td class="f">${esc(flag)}</td><td>${esc(range)}</td><td>${esc(unit)}</td></tr>`).join('\n')}`).join('\n');
  const body = `<div class="lab">MERIDIAN CLINICAL LABORATORIES</div><div>4600 Harborview Pkwy, Suite 110, Norfolk, VA 23502 · CLIA 49D0981356 · Lab Director: P. Okonkwo-Hale, MD</div>
<table class="id"><tr><td>PATIENT: <b>DELACROIX, NADINE R</b></td><td>DOB: 07/22/1968</td><td>SEX: F</td><td>AGE: 57</td></tr>
<tr><td>SPECIMEN: KN447201Q</td><td>COLLECTED: 11/03/2025 07:42</td><td>RECEIVED: 11/03/2025 13:10</td><td>REPORTED: 11/04/2025 06:55</td></tr>
<tr><td>ORDERING: WHITFIELD, GRANT MD</td><td>NPI: 1659043821</td><td>ACCOUNT: 73215 TIDEWATER FAMILY MED</td><td>FASTING: YES</td></tr>
<tr><td colspan="2">BILL TYPE: THIRD PARTY - ATLANTIC SHORE HEALTH PLAN</td><td colspan="2">STATUS: FINAL</td></tr></table>
<table class="res"><thead><tr><th>TEST NAME</th><th>RESULT</th><th>FLAG</th><th>REFERENCE RANGE</th><th>UNITS</th></tr></thead><tbody>
${rows}</tbody></table>
<p class="cmt">COMMENT: For someone without known diabetes, a hemoglobin A1c value between 5.7% and 6.4% is consistent with prediabetes and should be confirmed with a follow-up test.
LDL-C calculated by the Martin-Hopkins equation. Potassium: slight hemolysis noted; recollection suggested if clinically indicated.</p>
<p class="key">FLAG KEY: H = ABOVE REFERENCE RANGE · L = BELOW REFERENCE RANGE · HH/LL = CRITICAL</p>
<div class="foot"><span>DELACROIX, NADINE R · KN447201Q</span><span>PAGE 1 OF 1 · END OF REPORT</span></div>`;
  return page({
    title: 'Laboratory Report', font, size: '8.5pt', body, css: `
  .lab { font-size: 13pt; font-weight: bold; letter-spacing: 1pt; }
  .id { width: 100%; margin: 8pt 0; border: 1px solid #000; font-size: 7.5pt; } .id td { padding: 2pt 5pt; }
  .res { width: 100%; } .res th { border-top: 2px solid #000; border-bottom: 1px solid #000; padding: 2pt 4pt; } .res td { padding: 1pt 4pt; }
  .panel td { font-weight: bold; padding-top: 6pt !important; text-decoration: underline; } .t { padding-left: 14pt !important; } .f { font-weight: bold; }
  .cmt { margin-top: 10pt; } .key { font-size: 7.5pt; } .foot { display: flex; justify-content: space-between; border-top: 1px solid #000; margin-top: 14pt; font-size: 7.5pt; }`,
  });
}

export default {
  name: 'lab-results-reference-ranges-flags-m6',
  font: 'Nimbus Mono PS',
  features: 'laboratory results report in upper case: patient, specimen, collected/received/reported date-times, ordering doctor and NPI, the health plan billed; panels with CPT codes in their titles; results with H/L flags, reference ranges and units; comment; no amounts due',
  content,
  layout,
};
