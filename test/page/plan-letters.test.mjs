// A plan's approval and denial letters (OVL_PLANPASTE.parseAuthLetter), and
// the appeal deadline counted on the calendar whatever the clock's time zone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadScripts, plain } from './harness.mjs';

const FIXTURES = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures', 'plan-letters');
const P = loadScripts(['plan-paste', 'provider-links']).OVL_PLANPASTE;
const letter = (...lines) => plain(P.parseAuthLetter(lines.join('\n')));
const fixture = (name) => plain(P.parseAuthLetter(fs.readFileSync(path.join(FIXTURES, name), 'utf8')));
const empty = {
  kind: 'Letter', letterDate: '', plan: '', authNo: '', requestedBy: '', provider: '', service: '', units: '',
  validFrom: '', validTo: '', member: '', deniedOn: '', reason: '', guideline: '', noPay: '', appealDays: 0,
  appealBy: '', stayFrom: '', practice: '', doctor: '', npi: '', tin: '',
};

test('an approval letter: its period on the valid-from line, its own date above', () => {
  assert.deepEqual(fixture('approval.txt'), {
    ...empty,
    kind: 'Approved',
    letterDate: '2025-03-01',
    plan: 'Molina Healthcare',
    authNo: '25A0312345',
    requestedBy: 'Anita Patel',
    provider: 'Desert Springs Imaging Center',
    practice: 'Desert Springs Imaging Center',
    service: 'MRI lower extremity joint without contrast',
    units: '1 visit',
    validFrom: '2025-03-05',
    validTo: '2025-06-03',
    member: '100234567',
  });
});

test('a denial letter: reason, guideline, the no-pay sentence and the appeal deadline', () => {
  assert.deepEqual(fixture('denial.txt'), {
    ...empty,
    kind: 'Denied',
    letterDate: '2025-06-02',
    plan: 'Molina Healthcare',
    authNo: '25C0500001',
    requestedBy: 'Nevada Sleep Center LLC',
    service: 'Polysomnography, attended, sleep staging with 4 or more parameters',
    member: '100234567',
    deniedOn: '2025-06-02',
    reason: 'the records sent do not show that a home sleep test was tried first or could not be done. '
      + 'You can read the rules we used at',
    guideline: 'Guideline used: MCG Ambulatory Care 27th Edition, Polysomnography [A-0148 (AC)]',
    noPay: 'You do not have to pay for this service.',
    appealDays: 60,
    appealBy: '2025-08-01',
  });
});

test('letter edge cases', () => {
  const pick = (got, ...keys) => keys.map((key) => got[key]);
  const cases = [
    [pick(letter('03/01/2025', 'Dear member,', 'Appeal within 60 days from the date of this letter.'), 'letterDate', 'appealDays', 'appealBy'),
      ['2025-03-01', 60, '2025-04-30']],
    [pick(letter('Dear member,', 'Appeal within 60 days from the date of this letter.'), 'letterDate', 'appealDays', 'appealBy'),
      ['', 0, '']],
    [pick(letter('Letter date: 01/10/2025', 'Valid from 03/05/2025 to 06/03/2025', 'Dear member'), 'letterDate', 'validFrom', 'validTo'),
      ['2025-01-10', '2025-03-05', '2025-06-03']],
    [pick(letter('Valid from: 03/05/2025 - 06/03/2025', 'Dear member'), 'letterDate', 'validFrom', 'validTo'),
      ['', '2025-03-05', '2025-06-03']],
    [pick(letter('Valid from: 3/5/2025 thru 6/3/2025'), 'letterDate', 'validFrom', 'validTo'),
      ['', '2025-03-05', '2025-06-03']],
    [pick(letter('12/01/2024', 'Admit date 11/30/2024', 'Patient DOB 01/02/1950', 'Dear x'), 'letterDate'), ['2024-12-01']],
    [pick(letter('Dear x', 'dated 12/01/2024'), 'letterDate'), ['2024-12-01']],
    [pick(letter('Your hospital stay from 11/30/2024 was reviewed.'), 'stayFrom'), ['2024-11-30']],
    [pick(letter('We’ve denied your request.'), 'kind'), ['Denied']],
    [pick(letter('Adverse Benefit Determination'), 'kind'), ['Denied']],
    [pick(letter('Your request is approved.'), 'kind'), ['Approved']],
    [pick(letter('Auth #: AB-12345', 'Reference number: 999'), 'authNo'), ['AB-12345']],
    [pick(letter('Requesting provider: VALLEY MEDICAL GROUP, INC'), 'requestedBy'), ['Valley Medical Group, Inc']],
    [pick(letter('Requesting provider: lee, ann'), 'requestedBy'), ['Ann Lee']],
    [pick(letter('Requesting provider: MARIA CHEN, MD'), 'requestedBy'), ['Maria Chen, MD']],
    // A date written out at the top is the letter's; a birth date is not.
    [pick(letter('April 2, 2025', 'Dear member,'), 'letterDate'), ['2025-04-02']],
    [pick(letter('Sept. 30, 2024', 'Dear member,'), 'letterDate'), ['2024-09-30']],
    [pick(letter('Issued 2 April 2025', 'Dear member,'), 'letterDate'), ['2025-04-02']],
    [pick(letter('Date of birth: July 14, 1986', 'March 3, 2025', 'Dear member,'), 'letterDate'), ['2025-03-03']],
    [pick(letter('Maybe 12, 2025', 'Dear member,'), 'letterDate'), ['']],
    // A practice where the doctor would be, and the requesting doctor, never make the requested doctor.
    [pick(letter('Requesting Provider: Maria Chen, MD', 'Requested Provider: Riverside Physical Therapy'), 'provider', 'practice', 'doctor'),
      ['Riverside Physical Therapy', 'Riverside Physical Therapy', '']],
    [pick(letter('Provider: RIVERSIDE PHYSICAL THERAPY'), 'practice', 'doctor'), ['Riverside Physical Therapy', '']],
    [pick(letter('Provider name: Jane Smith, MD'), 'provider', 'doctor'), ['', 'Jane Smith, MD']],
    [pick(letter('Requested provider: sunrise imaging', 'Facility: Valley Imaging LLC'), 'provider', 'practice'),
      ['Valley Imaging LLC', 'Valley Imaging LLC']],
    [pick(letter('You do not have to pay for this'), 'noPay'), ['']],
    // "your doctor" in a sentence names nobody.
    [pick(letter('We denied the service requested by you or your doctor:', 'Sleep study'), 'doctor'), ['']],
    [pick(letter('Treating doctor:', 'Ann Lee, MD'), 'doctor'), ['Ann Lee, MD']],
  ];
  for (const [got, expected] of cases) assert.deepEqual(got, expected);
});

test('the appeal deadline is counted on the calendar in every time zone', () => {
  const before = process.env.TZ;
  try {
    for (const zone of ['UTC', 'America/New_York']) {
      process.env.TZ = zone;
      const by = (date, days) => letter(date, 'Dear x', `Appeal within ${days} calendar days from the date of this letter.`).appealBy;
      assert.equal(by('03/01/2025', 60), '2025-04-30', zone);
      assert.equal(by('10/01/2025', 60), '2025-11-30', zone);
      assert.equal(by('12/31/2024', 1), '2025-01-01', zone);
      assert.equal(by('01/01/2025', 99999999999), '', zone);
    }
  } finally {
    if (before === undefined) delete process.env.TZ;
    else process.env.TZ = before;
  }
});
