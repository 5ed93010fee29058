// The reader of pasted health-plan pages (OVL_PLANPASTE.parse): the three
// tabs of a member website, pasted as text, and a table of their edge cases.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadScripts, plain } from './harness.mjs';

const FIXTURES = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures', 'plan-pages');
const P = loadScripts(['plan-paste', 'provider-links']).OVL_PLANPASTE;
const page = (name) => plain(P.parse(fs.readFileSync(path.join(FIXTURES, name), 'utf8')));
const parse = (...lines) => plain(P.parse(lines.join('\n')));
const noIdentity = { practice: '', doctor: '', npi: '', tin: '' };

test('Claims History: one claim per id, versions, statuses and providers', () => {
  const claims = page('claims-history.txt');
  const claim = (fields) => ({ version: '', receivedDate: '', finalized: '', isPerson: false, ...noIdentity, ...fields });
  assert.deepEqual(claims.claims, [
    claim({ id: '250412345600', base: '250412345600', providerRaw: 'PATEL, ANITA', provider: 'Anita Patel', isPerson: true, status: 'Paid', desc: 'Office/Outpatient Visit Est MDM Low', serviceDate: '2025-04-02', receivedDate: '2025-04-08', finalized: '2025-04-20' }),
    claim({ id: '250418765400', base: '250418765400', providerRaw: 'DESERT SPRINGS MEDICAL CENTER', provider: 'Desert Springs Medical Center', status: 'Denied', desc: 'CT Abdomen W/Contrast', serviceDate: '2025-04-11', receivedDate: '2025-04-15', finalized: '2025-05-02' }),
    claim({ id: '250418765400R1', base: '250418765400', version: 'R1', providerRaw: 'DESERT SPRINGS MEDICAL CENTER', provider: 'Desert Springs Medical Center', status: 'Paid', desc: 'CT Abdomen W/Contrast', serviceDate: '2025-04-11', receivedDate: '2025-05-20', finalized: '2025-06-03' }),
    claim({ id: '250601112200', base: '250601112200', providerRaw: 'QUEST DIAGNOSTICS LAB', provider: 'Quest Diagnostics Lab', status: 'In Process', desc: 'Comprehensive Metabolic Panel', serviceDate: '2025-05-28', receivedDate: '2025-06-01' }),
    claim({ id: '250602223300A1', base: '250602223300', version: 'A1', providerRaw: 'MCALLISTER, JAMES R', provider: 'James McAllister, PT', isPerson: true, status: 'In Process', desc: 'Physical Therapy Evaluation', serviceDate: '2025-05-30', receivedDate: '2025-06-02', doctor: 'James McAllister, PT' }),
  ]);
  assert.deepEqual([claims.stays, claims.auths, claims.stayRows], [[], [], 0]);
  assert.deepEqual(claims.expected, { claims: 60, stays: null, auths: null });
  assert.deepEqual([claims.memberId, claims.planName, claims.showMore], ['100234567', 'Molina Healthcare', true]);
});

test('Admissions and ER Visits: one event in five blocks, labels before values, a block without a kind', () => {
  const stays = page('admissions-er-visits.txt');
  assert.deepEqual(stays.stays, [
    { type: 'ER Visit', facility: 'Desert Springs Hospital', dx: 'R10.9 Unspecified abdominal pain', admit: '2025-04-11', discharge: '', rows: 5 },
    { type: 'Inpatient Admission', facility: 'St. Rose Dominican Hospital Siena Campus', dx: 'K35.80 Acute appendicitis', admit: '2025-05-03', discharge: '2025-05-06', rows: 1 },
    { type: 'Observation Stay', facility: 'Sunrise Hospital', dx: '', admit: '2025-08-19', discharge: '', rows: 1 },
  ]);
  assert.equal(stays.stayRows, 7);
  assert.deepEqual(stays.expected, { claims: null, stays: 7, auths: null });
  assert.deepEqual([stays.claims, stays.memberId, stays.planName, stays.showMore], [[], '', '', false]);
});

test('Service Authorizations: labels alternating and all first, a refused date, a repeated id', () => {
  const auths = page('service-authorizations.txt');
  assert.deepEqual(auths.auths, [
    { id: '25A0312345', submitted: '2025-03-01', service: 'Mri Lower Extremity Joint W/O Contrast', fromRaw: 'PATEL, ANITA', from: 'Anita Patel', fromIsPerson: true, toRaw: 'DESERT SPRINGS IMAGING CENTER', to: 'Desert Springs Imaging Center', toIsPerson: false, specialty: 'Diagnostic Radiology', ...noIdentity },
    { id: '25B0498765', submitted: '2025-04-15', service: 'Physical Therapy Evaluation and Treatment', fromRaw: 'SUNRISE FAMILY MEDICINE GROUP', from: 'Sunrise Family Medicine Group', fromIsPerson: false, toRaw: 'MCALLISTER, JAMES R', to: 'James R McAllister', toIsPerson: true, specialty: '', ...noIdentity },
    { id: '25C0500001', submitted: '2025-05-12', service: 'Sleep Study', fromRaw: '', from: '', fromIsPerson: false, toRaw: 'NEVADA SLEEP CENTER LLC', to: 'Nevada Sleep Center LLC', toIsPerson: false, specialty: 'Sleep Medicine',
      ...noIdentity, practice: 'Nevada Sleep Center LLC' },
  ]);
  assert.deepEqual(auths.expected, { claims: null, stays: null, auths: 4 });
  assert.equal(auths.memberId, 'A1-00234567');
});

test('claim ids, counts and statuses', () => {
  const claimOf = (provider, status, ...rest) => parse(provider, status, 'Claim ID', ...rest).claims;
  const ids = (claims) => claims.map((c) => [c.id, c.base, c.version, c.status]);
  const cases = [
    [claimOf('X', 'paid', '123456789R1', '01/02/2025'), [['123456789R1', '123456789', 'R1', 'Paid']]],
    [claimOf('X', 'PAID', '123456789', '01/02/2025'), [['123456789', '123456789', '', 'Paid']]],
    [claimOf('X', 'paid', 'abc-12345ab12', '01/02/2025'), [['ABC-12345AB12', 'ABC-12345', 'AB12', 'Paid']]],
    [claimOf('X', 'paid', '1234-XYZ', '01/02/2025'), []],
    [claimOf('X', 'paid', 'ABCDEFGH', '01/02/2025'), []],
    [claimOf('X', 'paid', '123456789'), []],
    [claimOf('X', 'pending', '123456789', '01/02/2025'), [['123456789', '123456789', '', 'In Process']]],
    [claimOf('X', 'in progress', '123456789', '01/02/2025'), [['123456789', '123456789', '', 'In Process']]],
    [claimOf('X', 'processing', '123456789', '01/02/2025'), [['123456789', '123456789', '', 'In Process']]],
    [claimOf('X', 'void', '123456789', '01/02/2025'), [['123456789', '123456789', '', 'Voided']]],
    [claimOf('X', 'partially paid', '123456789', '01/02/2025'), [['123456789', '123456789', '', 'Partially Paid']]],
    [parse('X', 'paid', '123456789', '01/02/2025').claims, []],
    [parse('Claim ID', 'paid', 'Claim ID', '123456789', '01/02/2025').claims, []],
    [parse('paid', 'Claim ID', '123456789', '01/02/2025').claims, []],
  ];
  for (const [got, expected] of cases) assert.deepEqual(ids(got), expected);

  const counted = (...lines) => parse(...lines, 'Claim ID').expected.claims;
  assert.equal(counted('showing 1-25 of 60 results'), 60);
  assert.equal(counted('1 - 25 of 60 claims', 'Showing 1 to 10 of 12 records'), 12);
  assert.equal(counted('3 items'), 3);
  assert.equal(counted('Claims'), null);
  assert.equal(parse('Claim ID', '1-25 of 60 results').expected.claims, null);
  assert.equal(parse('60 results').expected.claims, null);
});

test('a provider line above noise, and the description words in capitals', () => {
  const [claim] = parse('ANN LEE MD', '04/01/2025', 'View Details', 'Paid', 'Claim #', '5550001111', 'US ABDOMEN W/O ECG',
    'IV PUSH OBS NOS', '04/02/2025').claims;
  assert.deepEqual([claim.providerRaw, claim.provider, claim.isPerson, claim.desc],
    ['ANN LEE MD', 'Ann Lee Md', false, 'US Abdomen W/O ECG IV Push OBS NOS']);
});

test('auths lined up at the date, and without one in order', () => {
  const auth = (...lines) => parse('Authorization #: 12345', ...lines).auths.map((a) => [a.submitted, a.service, a.fromRaw, a.toRaw]);
  const labels = ['Date Submitted', 'Service Description', 'Referred From', 'Referred To'];
  assert.deepEqual(auth(...labels, '03/01/2025', 'MRI', 'A', 'B'), [['2025-03-01', 'Mri', 'A', 'B']]);
  assert.deepEqual(auth('stray before', ...labels, 'stray', '03/01/2025', 'MRI', 'A', 'B'), [['2025-03-01', 'Mri', 'A', 'B']]);
  assert.deepEqual(auth('Service', 'Date Submitted', 'Referred To', 'x', 'MRI', '03/01/2025', 'B'), [['2025-03-01', 'Mri', '', 'B']]);
  assert.deepEqual(auth('Service', 'Referred To', 'MRI', 'B'), [['', 'Mri', '', 'B']]);
  assert.deepEqual(auth('Service:', 'MRI', 'Referred To:', 'B', 'Date Submitted', 'soon'), [['', 'Mri', '', 'B']]);
  assert.deepEqual(auth('just text'), []);
  assert.deepEqual(auth('Service', 'MRI', 'Denied', 'Referred To', 'B'), [['', 'Mri', '', '']], 'a status word ends it');
  assert.deepEqual(parse('Authorization: 123', 'Service', 'MRI').auths, [], 'an id of five or more');
});

test('titleCase: capitals after breaks, the small words, the fixed words', () => {
  const cases = [
    ['ST ROSE DOMINICAN HOSPITAL', 'St. Rose Dominican Hospital'],
    ['st. rose', 'St. Rose'],
    ['THE VALLEY HEALTH SYSTEM OF NEVADA AND UTAH', 'The Valley Health System of Nevada and Utah'],
    ['UMC OF SOUTHERN NEVADA', 'UMC of Southern Nevada'],
    ['smith & jones (pllc)', 'Smith & Jones (PLLC)'],
    ['o/p rehab-west iii', 'O/P Rehab-West III'],
    ['', ''],
  ];
  for (const [text, expected] of cases) assert.equal(P.titleCase(text), expected, text);
});
