// The guesses a record's text gives for the check screen: date, doctor,
// practice, kind and codes.
import test from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { modelContext, household } from './model-context.mjs';

const PRACTICES = [
  { id: 1, name: 'Sunrise Family Medicine', doctors: ['Jane Public, MD'] },
  { id: 2, name: 'Sunrise Family Medicine Of The Valley', doctors: [] },
  { id: 3, name: 'Lab', doctors: [] },
];

const ctx = modelContext({ profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', dob: '' }], providers: PRACTICES, householdData: { 1: household() } });
const guess = (text, fileName = 'paper.pdf') => plain(ctx.run(`guessRecord(${JSON.stringify(text)}, ${JSON.stringify(fileName)})`));

test('dates: a labelled date first, then a written one, then any date not a birth date; two-digit years and impossible dates', () => {
  const cases = [
    ['On March 3, 2026 we met.\nDate of Service: 03/05/2026', '2026-03-05'],
    ['Seen March 3, 2026; follow up 04/01/2026', '2026-03-03'],
    ['DOB 01/02/1950 Ann Lee, seen at the office 02/03/2026', '2026-02-03'],
    ['DOB 01/02/1950 seen 02/03/2026', ''],
    ['Patient born 1/2/50 and seen', ''],
    ['D.O.B.: 01/02/1950', ''],
    ['Birth Date: 01/02/1950\nnotes from the office visit 02/03/2026', '2026-02-03'],
    ['Collected: 5/6/51', '1951-05-06'],
    // A two-digit year is one of the hundred years that end with next year.
    ['Report date - 5/6/50', '1950-05-06'],
    ['Date of birth: January 2, 1950. Seen March 3, 2026', '2026-03-03'],
    ['Seen 13/05/2024', ''],
    ['DOS# 12-31-2025', '2025-12-31'],
  ];
  for (const [text, date] of cases) assert.equal(guess(text).date, date, text);
});

test('doctor and facility: a hospital after "Provider:" is a new practice, never a doctor', () => {
  const cases = [
    ["Provider: St. Mary's Regional Hospital\nnotes", { doctor: '', newProvider: "St. Mary's Regional Hospital", providerId: '' }],
    ['Seen by: Dr. Kim Lee, MD  Date: 01/02/2026', { doctor: 'Kim Lee, MD', newProvider: '', providerId: '' }],
    ['Note written by Maria T. Lopez, FNP-C today', { doctor: 'Maria T Lopez, FNP-C', newProvider: '', providerId: '' }],
    ['Attending: CITY UNIVERSITY LABORATORY SERVICES', { doctor: '', newProvider: 'City University Laboratory Services', providerId: '' }],
    // The practice is found by its listed doctor; the longest listed name in the text wins.
    ['Physician: Jane Q. Public', { doctor: 'Jane Q Public', newProvider: '', providerId: 1 }],
    ['Sunrise Family Medicine of the Valley\nVisit', { doctor: '', newProvider: '', providerId: 2 }],
    // A practice-looking line among the first lines, not a sentence or a web address.
    ['Please call our clinic.\nwww.valleyclinic.com Clinic\nRiverside Pediatrics PLLC\nnotes', { doctor: '', newProvider: 'Riverside Pediatrics PLLC', providerId: '' }],
  ];
  for (const [text, expected] of cases) {
    const { doctor, newProvider, providerId } = guess(text);
    assert.deepEqual({ doctor, newProvider, providerId }, expected, text);
  }
});

test('the kind: the first 15 lines first, then anywhere; none names the record after its file', () => {
  const filler = Array.from({ length: 15 }, (_, i) => `line ${i}`).join('\n');
  const cases = [
    ['Discharge Summary\nsee progress note', 'x.pdf', 'Discharge Summary', 'Discharge Summary'],
    [`${filler}\nDischarge Summary\nprogress note`, 'x.pdf', 'Discharge Summary', 'Discharge Summary'],
    [`Progress note\n${filler}\nDischarge Summary`, 'x.pdf', 'Progress Notes', 'Progress Note'],
    ['UB-04 form', 'x.pdf', 'Bills / Statements', 'Claim Form'],
    ['CT of the chest', 'x.pdf', 'Radiology / Imaging', 'Imaging Report'],
    ['Dear Ann,\nSincerely', 'x.pdf', 'Correspondence', 'Letter'],
    ['nothing here', 'my__visit_notes.final.pdf', 'Office / Clinic Notes', 'my visit notes.final'],
    ['', '.pdf', 'Office / Clinic Notes', 'Medical Record'],
  ];
  for (const [text, file, category, name] of cases) assert.deepEqual([guess(text, file).category, guess(text, file).name], [category, name], text);
});

test('codes: 110 after a diagnosis under an Assessment heading is I10, 13 lines below it is not; ICD-10 and CPT lists', () => {
  const under = 'Assessment\nHypertension (110)';
  assert.deepEqual(guess(under).icd, ['I10']);
  const far = `Assessment\n${Array.from({ length: 12 }, (_, i) => `line ${i}`).join('\n')}\nHypertension (110)`;
  assert.deepEqual(guess(far).icd, []);
  assert.deepEqual(guess('Diagnoses:\nAsthma - l45.90\nMigraine (G43.909)').icd, ['I45.90', 'G43.909']);
  assert.deepEqual(guess('Dx: E11.9, U07.1 and ICD-10-CM: J45, visit (Z00)').icd, ['E11.9', 'J45', 'Z00']);
  assert.deepEqual(guess('CPT codes: 99213, 36415\n99204 new patient\n99213 office\n12345 visit').cpt, ['99213', '36415', '99204']);
  const many = Array.from({ length: 20 }, (_, i) => `A${String(i).padStart(2, '0')}.1`).join(' ');
  assert.equal(guess(many).icd.length, 12);
});
