// Three readers make names read in capitals readable, each its own way, and
// what they give is stored (visit descriptions, plan names, result names): a
// table of the texts where they part, so that none of them drifts.
//   visit: the record model's titleCase (visit types, section names)
//   plan: the plan-page reader's titleCase (practices, services, claims)
//   result: the portal reader's titleish (results and note headings)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, loadOpenScript } from './harness.mjs';

const visit = loadScripts(['app']).titleCase;
const plan = loadScripts(['plan-paste']).OVL_PLANPASTE.titleCase;
const result = loadOpenScript(loadScripts([]), 'import-records').titleish;

// [text, visit, plan, result]
const CASES = [
  ['OV FOLLOW UP', 'Office Visit Follow Up', 'Ov Follow Up', 'Ov Follow Up'],
  ['ov', 'Office Visit', 'Ov', 'ov'],
  ['NEW PATIENT OV', 'New Patient Office Visit', 'New Patient Ov', 'New Patient Ov'],
  ['OFFICE/OUTPATIENT VISIT', 'office/outpatient Visit', 'Office/Outpatient Visit', 'Office/Outpatient Visit'],
  ['CT ABDOMEN W/CONTRAST', 'Ct Abdomen w/contrast', 'Ct Abdomen W/Contrast', 'CT Abdomen w/Contrast'],
  ['AND/OR', 'and/or', 'And/Or', 'and/Or'],
  ['ÉCOLE DE SANTÉ', 'école De Santé', 'École De Santé', 'École De Santé'],
  ['ÑANDÚ', 'ñandú', 'Ñandú', 'Ñandú'],
  ['CLÍNICA SAN JOSÉ', 'Clínica San José', 'Clínica San José', 'Clínica San José'],
  ['HOSPITAL OF THE SOUTH AND WEST', 'Hospital of The South and West', 'Hospital of the South and West', 'Hospital of the South and West'],
  ['THE VALLEY', 'The Valley', 'The Valley', 'the Valley'],
  ['OF NOTE', 'of Note', 'Of Note', 'of Note'],
  ['CBC WITH AUTO DIFFERENTIAL', 'Cbc With Auto Differential', 'Cbc With Auto Differential', 'CBC with Auto Differential'],
  ['XR CHEST', 'Xr Chest', 'Xr Chest', 'XR Chest'],
  ['UMC LLC III', 'Umc Llc Iii', 'UMC LLC III', 'Umc LLC III'],
  ['SMITH & JONES (PLLC)', 'Smith & Jones (Pllc)', 'Smith & Jones (PLLC)', 'Smith & Jones (PLLC)'],
  ['2ND OPINION', '2nd Opinion', '2nd Opinion', '2ND Opinion'],
  ['A1C TEST', 'a1c Test', 'A1c Test', 'A1C Test'],
  ['COVID-19 VACCINE', 'covid-19 Vaccine', 'Covid-19 Vaccine', 'COVID-19 Vaccine'],
  ['ST ROSE', 'St Rose', 'St. Rose', 'ST Rose'],
  ['DR. SMITH', 'Dr. Smith', 'Dr. Smith', 'DR. Smith'],
  ['X-RAY CHEST', 'X-Ray Chest', 'X-Ray Chest', 'X-Ray Chest'],
  ["O'BRIEN CLINIC", "O'brien Clinic", "O'brien Clinic", "O'Brien Clinic"],
  ["WOMEN'S HEALTH", "Women's Health", "Women's Health", "Women'S Health"],
  ['PT \u2014 EVAL', 'Pt \u2014 Eval', 'Pt \u2014 Eval', 'PT \u2014 Eval'],
  ['Follow up visit', 'Follow Up Visit', 'Follow Up Visit', 'Follow up visit'],
  ['iPhone visit', 'Iphone Visit', 'Iphone Visit', 'iPhone visit'],
  ['approval.pdf', 'approval.pdf', 'Approval.pdf', 'approval.pdf'],
  ['JOHN@EXAMPLE.COM', 'john@example.com', 'John@example.com', 'John@Example.Com'],
  ['SNAKE_CASE', 'snake_case', 'Snake_case', 'Snake_Case'],
  ['  TWO  SPACES ', '  Two  Spaces ', '  Two  Spaces ', '  Two  Spaces '],
  ['TAB\tSEP', 'Tab\tSep', 'Tab\tSep', 'Tab\tSep'],
  ['', '', '', ''],
  [null, '', '', ''],
  [undefined, '', '', ''],
  [42, '42', '42', '42'],
];

test('each reader keeps its own answer where the three part', () => {
  for (const [text, visitAnswer, planAnswer, resultAnswer] of CASES) {
    assert.deepEqual([visit(text), plan(text), result(text)], [visitAnswer, planAnswer, resultAnswer], String(text));
  }
});
