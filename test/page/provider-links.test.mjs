// The identity functions (OVL_PROVIDERS) and the plan reader's person names,
// each a table of what papers print.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, plain } from './harness.mjs';

const ctx = loadScripts(['plan-paste', 'provider-links']);
const P = ctx.OVL_PROVIDERS;

test('digits and nameKey: credentials and punctuation do not tell names apart', () => {
  assert.equal(P.digits('12-3456789'), '123456789');
  assert.equal(P.digits(null), '');
  const cases = [
    ['Dr. Jane Smith, MD', 'jane smith'],
    ['jane smith', 'jane smith'],
    ['JANE SMITH APRN', 'jane smith'],
    ['Sunrise Family Medicine, P.A.', 'sunrise family medicine p a'],
    ['Dover Clinic #2', 'dover clinic 2'],
    ['Mdina Dorn', 'mdina dorn'],
    ['', ''],
    [undefined, ''],
  ];
  for (const [name, key] of cases) assert.equal(P.nameKey(name), key, String(name));
});

test('isDoctor: a credential after white space, and no word of an organisation', () => {
  const cases = [
    ['Jane Smith, MD', true],
    ['Jane Smith MD', true],
    ['Omar Reyes, D.O.', false],
    ['Omar Reyes, DO.', true],
    ['Kim Lee, PA ', true],
    ['Ann Fox DPM', true],
    ['Smith Family Practice, PA', false],
    ['Valley Physical Therapy, PA', false],
    ['Lakeview Family Medicine, PC', false],
    ['Valley Medical Group, MD', false],
    ['Jane Smith,MD', false],
    ['Sunrise Family Medicine', false],
    ['Dr. Jane Smith', false],
  ];
  for (const [name, expected] of cases) assert.equal(P.isDoctor(name), expected, name);
});

test('safeName keeps names and turns ID numbers and form labels into nothing', () => {
  const cases = [
    ['  Sunrise Family Medicine ', 'Sunrise Family Medicine'],
    ['Jane Smith, MD', 'Jane Smith, MD'],
    ['José Muñoz', 'José Muñoz'],
    ['Tina Idaho', 'Tina Idaho'],
    ['NPI 1234567890', ''],
    ['Provider ID: 55', ''],
    ['Tax ID 12-3456789', ''],
    ['1234567890', ''],
    ['(702) 555-1212', ''],
    ['Box 33 Billing Provider Info', ''],
    ['Signature On File', ''],
    ['Billing Provider Informati0n', ''],
    ['Service Locati0n', ''],
    ['Ph #5551212', ''],
    ["Insured's Name", ''],
    ['Claim Form', ''],
    ['& Associates', ''],
    ['#4 Suite', ''],
    ['Rendering Provider 24J.', ''],
    ['Jane Doe No. 5', 'Jane Doe No. 5'],
    ['', ''],
    [null, ''],
  ];
  for (const [value, expected] of cases) assert.equal(P.safeName(value), expected, String(value));
});

test('readsAsName: names of practices and doctors, not pieces of sentences, addresses or headings', () => {
  const cases = [
    ['Sunrise Family Medicine', true],
    ['Sunrise Clinic, P.C.', true],
    ["St. Mary's Regional Hospital", true],
    ['Dana Cruz, MD', true],
    ['Jane Q. Public, M.D.', true],
    ['The Valley Clinic', true],
    ['Brigham and Women\'s Hospital', true],
    ['Center for Advanced Surgery', true],
    ['Riverside Pediatrics PLLC', true],
    ['OMAR REYES DO', true],
    ['and', false],
    ['if symptoms worsen', false],
    ['if symptoms worsen.', false],
    ['says I have a terminal illness or a severe,', false],
    ['" from your My Home page at www.mydirectives.com.', false],
    ['Appointment of a Primary Healthcare Agent', false],
    ['www.valleyclinic.com', false],
    ['records@valleyclinic.org', false],
    ['Please call our clinic', false],
    ['We will see you soon', false],
    ['Sunrise Family Medicine and', false],
    ['of the Valley', false],
    ['Call the office!', false],
    ['The office is closed.', false],
    ['Valley Medical Group Of The Greater Springfield Area Incorporated', false],
    ['12345', false],
    ['', false],
  ];
  for (const [name, expected] of cases) assert.equal(P.readsAsName(name), expected, name);
});

test('readIdentity reads the labelled practice, doctor, NPI and TIN', () => {
  const cases = [
    ['a bill line', 'Billing Provider: Sunrise Clinic', { practice: 'Sunrise Clinic', doctor: '', npi: '', tin: '' }],
    ['paid to on its own line', 'Paid To:\nValley Orthopedics\nTotal 20.00', { practice: 'Valley Orthopedics', doctor: '', npi: '', tin: '' }],
    ['paid to followed by a label', 'Paid To:\nPatient Name: Ann Lee', { practice: '', doctor: '', npi: '', tin: '' }],
    ['rendering NPI is no doctor', 'Rendering Provider NPI: 1234567890', { practice: '', doctor: '', npi: '1234567890', tin: '' }],
    ['nine digits are no NPI', 'NPI: 123456789', { practice: '', doctor: '', npi: '', tin: '' }],
    ['tax id with a hyphen', 'Tax ID: 12-3456789', { practice: '', doctor: '', npi: '', tin: '123456789' }],
    ['columns on one line',
      'Pay-To Name: Sunrise Family Medicine    Rendering Provider: Jane Q Public, MD | NPI 1234567890\r\nTIN 98-7654321',
      { practice: 'Sunrise Family Medicine', doctor: 'Jane Q Public, MD', npi: '1234567890', tin: '987654321' }],
    ['a value stops at the next label', 'Doctor: Omar Reyes Claim #: A123', { practice: '', doctor: 'Omar Reyes', npi: '', tin: '' }],
    // A practice where a doctor belongs is the practice, unless the paper names one.
    ['a provider that is a clinic', 'Provider: Dover Clinic', { practice: 'Dover Clinic', doctor: '', npi: '', tin: '' }],
    ['a provider that is a therapy practice, a doctor after it',
      'Provider: Riverside Physical Therapy\nDoctor: Clara Diaz, PT', { practice: 'Riverside Physical Therapy', doctor: 'Clara Diaz, PT', npi: '', tin: '' }],
    ['a paid-to practice and a medicine group as the provider', 'Paid To: Sunrise\nRendering Provider: Lakeview Family Medicine',
      { practice: 'Sunrise', doctor: '', npi: '', tin: '' }],
    // A row of column headings names nobody.
    ['column headings after a label', 'Date of Service Description Provider Code Charges Balance\nDoctor: Charges',
      { practice: '', doctor: '', npi: '', tin: '' }],
    ['the requesting doctor is not the one giving the care', 'Requesting Provider: Maria Chen, MD\nRequested Provider: Omar Reyes, MD',
      { practice: '', doctor: 'Omar Reyes, MD', npi: '', tin: '' }],
    ['an ID where a name belongs', 'Facility Name: NPI 1234567890\nProvider of service: Kim Lee', { practice: '', doctor: '', npi: '1234567890', tin: '' }],
    ['nothing labelled', 'Thank you for your payment', { practice: '', doctor: '', npi: '', tin: '' }],
  ];
  for (const [name, text, expected] of cases) assert.deepEqual(plain(P.readIdentity(text)), expected, name);
});

const PRACTICES = [
  { id: 1, name: 'Sunrise Family Medicine', tin: '11-1111111', doctors: ['Jane Public, MD'], doctorInfo: { 'Jane Public, MD': { npi: '1234567890' } } },
  { id: 2, name: 'Sunrise Family Medicine', tin: '222222222', doctors: [] },
  { id: 3, name: 'Dover Clinic', tin: '', doctors: ['Omar Reyes', 'O. Reyes'], doctorInfo: { 'Omar Reyes': { npi: '5555555555' }, 'O. Reyes': { npi: '5555555555' } } },
  { id: 4, name: 'Valley Labs', doctors: ['Kim Lee'], doctorInfo: { 'Kim Lee': { npi: '9999999999' } } },
];

test('match: TIN first, then a doctor\'s NPI unless the paper names another practice, then the name', () => {
  const cases = [
    ['the second TIN picks the second namesake', { practice: 'Sunrise Family Medicine', tin: '22-2222222' }, 2],
    ['the same name with an unknown TIN is no match', { practice: 'Sunrise Family Medicine', tin: '333333333' }, null],
    ['the name alone takes the first namesake', { practice: 'sunrise family medicine' }, 1],
    ['a known NPI without a practice name', { npi: '9999999999' }, 4],
    ['a known NPI with the same practice', { practice: 'Valley Labs', npi: '9999999999' }, 4],
    ['a known NPI refused when the paper names another practice', { practice: 'Harbor Imaging', npi: '9999999999' }, null],
    ['an NPI of two doctors falls through to the name', { practice: 'Dover Clinic', npi: '5555555555' }, 3],
    ['an NPI whose TIN conflicts', { npi: '1234567890', tin: '444444444' }, null],
    ['nothing to go by', { doctor: 'Ann Fox' }, null],
  ];
  for (const [name, identity, expected] of cases) {
    const found = P.match(PRACTICES, identity);
    assert.equal(found ? found.id : null, expected, name);
  }
  assert.equal(P.match(null, { practice: 'X' }), null);
});

test('doctorName: the practice\'s own name for a doctor, by NPI, else by name key', () => {
  const cases = [
    [PRACTICES[0], 'J. Public', '1234567890', 'Jane Public, MD'],
    [PRACTICES[0], 'Dr. Jane Public', '', 'Jane Public, MD'],
    [PRACTICES[0], 'Jane Q Public, MD', '', 'Jane Q Public, MD'],
    [PRACTICES[2], 'Omar Reyes, MD', '5555555555', 'Omar Reyes'],
    [PRACTICES[3], 'Ann Fox', '', 'Ann Fox'],
  ];
  for (const [practice, name, npi, expected] of cases) assert.equal(P.doctorName(practice, name, npi), expected, name);
});

test('personName: "Last, First" put first name first, organisations none', () => {
  const cases = [
    ['SMITH, JOHN', 'John Smith'],
    ['smith, john a.', 'John A. Smith'],
    ['Garcia Lopez, Maria Elena', 'Maria Elena Garcia Lopez'],
    ['MCDONALD, RONALD', 'Ronald McDonald'],
    ["O'NEIL-PRICE, ANN", "Ann O'neil-Price"],
    ['Muñoz, José', 'José Muñoz'],
    ['Valley Medical Group, Inc', null],
    ['Smith Lab, John', null],
    ['Smith, John, MD', null],
    ['John Smith', null],
    ['Van Der Berg Smith Jones, Ann', null],
    ['Smith, ', null],
    ['', null],
  ];
  for (const [text, expected] of cases) assert.equal(ctx.OVL_PLANPASTE.personName(text), expected, text);
});

test('splitPractice: a doctor printed beside the practice is taken apart; a practice alone, or a person alone, stays whole', () => {
  const cases = [
    ['Riverside Family Medicine   Dr. Alan Greene', 'Riverside Family Medicine', 'Dr. Alan Greene'],
    ['Riverside Family Medicine - Alan Greene, MD', 'Riverside Family Medicine', 'Alan Greene, MD'],
    ['Dr. Alan Greene, Riverside Family Medicine', 'Riverside Family Medicine', 'Dr. Alan Greene'],
    // A credential of two parts is not cut at its hyphen.
    ['Ines Valdivia, PA-C, Lakeshore Spine & Orthopedics', 'Lakeshore Spine & Orthopedics', 'Ines Valdivia, PA-C'],
    ['Riverside Family Medicine', 'Riverside Family Medicine', ''],
    ['Dr. Alan Greene', 'Dr. Alan Greene', ''],
    ['', '', ''],
  ];
  for (const [printed, practice, doctor] of cases) assert.deepEqual(plain(P.splitPractice(printed)), { practice, doctor }, printed);
  // The practice on file is found with the doctor's name beside it.
  const practices = [{ id: 7, name: 'Riverside Family Medicine', npi: '', tin: '' }];
  assert.equal(P.match(practices, { practice: 'Riverside Family Medicine   Dr. Alan Greene' })?.id, 7);
});
