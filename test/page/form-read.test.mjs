// The claim form reader (OVL_BILLS.readClaimForm): a fillable claim form's
// boxes into the values of a claim, from the boxes' names whatever program
// made the form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';

const ctx = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const formRead = (boxes) => plain(ctx.OVL_BILLS.readClaimForm(boxes)).form;
const boxes = (values) => Object.entries(values).map(([name, value]) => ({ name, value }));
const EMPTY = { dos: '', cpt: [], dx: [], tin: '', npi: '', charge: null, practice: '', doctor: '' };

test('a claim form with service lines, codes, numbers, practice and doctor', () => {
  assert.deepEqual(formRead(boxes({
    pt_dob_mm: '07', pt_dob_dd: '14', pt_dob_yy: '86',
    sv2FromMM: '04', sv2FromDD: '03', sv2FromYY: '25',
    sv1FromMM: '04', sv1FromDD: '02', sv1FromYY: '25',
    sv1ToMM: '04', sv1ToDD: '09', sv1ToYY: '25',
    sv1_cpt: '99214', sv1_modifier: '25', sv2_cpt: '93000', sv3_cpt: '99214', proc_desc: 'ECG1',
    diagnosis_a: 'r07.9', diagnosis_b: 'I10', dx_pointer_1: 'A', icd_ind: '0',
    fed_tax_id: '88-1234567', billing_npi: '1234567890', rendering_npi: '9999999999',
    total_charge: '$1,250.00', sv1_charges: '900.00',
    facility_name: 'Desert Springs Imaging Center', billing_name: 'Sunrise Family Medicine PLLC',
    physician_name: 'Anita Patel, MD', referring_physician_name: 'John Smith, MD',
    patient_name: 'Ana Rivera',
  })), {
    dos: '2025-04-02',
    cpt: ['99214', '93000'],
    dx: ['R07.9', 'I10'],
    tin: '881234567',
    npi: '1234567890',
    charge: 1250,
    practice: 'Sunrise Family Medicine PLLC',
    doctor: 'Anita Patel, MD',
  });
});

test('formRead edge cases', () => {
  const read = (values, ...keys) => keys.map((key) => formRead(boxes(values))[key]);
  const cases = [
    // No real date from the parts leaves the date of service empty, for a whole-date box to fill.
    [read({ DOS_FROM_MM: '13', DOS_FROM_DD: '1', DOS_FROM_YY: '25' }, 'dos'), ['']],
    [read({ DOS_FROM_MM: '13', DOS_FROM_DD: '1', DOS_FROM_YY: '25', 'Date of service': '3/4/2025' }, 'dos'), ['2025-03-04']],
    [read({ 'Date of service': '3-4-25', DOS_FROM_MM: '5', DOS_FROM_DD: '6', DOS_FROM_YY: '2025' }, 'dos'), ['2025-05-06']],
    [read({ DOS_FROM_MM: '2', DOS_FROM_DD: '30', DOS_FROM_YY: '2025' }, 'dos'), ['']],
    [read({ DOS_FROM_MM: '2', DOS_FROM_DD: '3', DOS_FROM_YY: '025' }, 'dos'), ['']],
    [read({ DOS_FROM_MM: '2', DOS_FROM_DD: '3', DOS_FROM_YY: '99' }, 'dos'), ['1999-02-03']],
    [read({ sv1ToMM: '2', sv1ToDD: '3', sv1ToYY: '2025', BirthMonth: '1', BirthDay: '2', BirthYear: '1990' }, 'dos'), ['']],
    [read({ service_date: '13/01/2025' }, 'dos'), ['']],
    [read({ 'Check Box1': 'Yes', sv1_cpt: '9921', sv2_cpt: 'j1100' }, 'cpt'), [['J1100']]],
    [read({ dx1: 'Z00.00', dx2: 'z00.00', dx3: 'ABC' }, 'dx'), [['Z00.00']]],
    [read({ fed_tax_id: '123', ein: '12-3456789', tin: '98-7654321' }, 'tin'), ['123456789']],
    [read({ npi: '123456789', billing_npi: '1234567890' }, 'npi'), ['1234567890']],
    // Without a total, the lines' charges add up.
    [read({ sv1_charges: '100.00', sv2_charges: '50.00', other_charges: '7.00' }, 'charge'), [150]],
    [read({ sv1_charges: '100.00', total_charge: 'n/a' }, 'charge'), [100]],
    [read({ total_charge: '0', sv1_ch: '$1,000.10', sv2_chg: '0.20' }, 'charge'), [1000.3]],
    [read({ t_charge: '12', total_charges: '30.5' }, 'charge'), [30.5]],
    // A billing provider's name replaces a facility's; a facility's never replaces a billing provider's.
    [read({ facility_name: 'Valley Imaging', billing_name: 'Sunrise Family Medicine' }, 'practice'), ['Sunrise Family Medicine']],
    [read({ billing_name: 'Sunrise Family Medicine', facility_name: 'Valley Imaging' }, 'practice'), ['Sunrise Family Medicine']],
    [read({ facility_name: 'Valley Imaging' }, 'practice'), ['Valley Imaging']],
    [read({ billing_name: 'NPI 1234567890' }, 'practice'), ['']],
    [read({ referring_physician_name: 'Ann Lee', physician_name: 'Omar Reyes', doctor_name: 'Kim Lee' }, 'doctor'), ['Omar Reyes']],
    [read({ physician_name: 'Signature On File' }, 'doctor'), ['']],
  ];
  for (const [got, expected] of cases) assert.deepEqual(got, expected);
  assert.deepEqual(formRead([]), EMPTY);
  assert.deepEqual(formRead(null), EMPTY);
  assert.deepEqual(formRead([null, { name: 7 }, { value: 'x' }]), EMPTY);
});

test('a box name splits into words at case, letter and digit changes', () => {
  const cases = [
    ['sv24aFromMM', ['sv', '24', 'a', 'from', 'mm']],
    ['DOS_FROM_MM', ['dos', 'from', 'mm']],
    ['form1[0].#subform[14].TextField3[0]', ['form', '1', '0', 'subform', '14', 'text', 'field', '3', '0']],
    ['', []],
  ];
  for (const [name, words] of cases) assert.deepEqual(plain(ctx.formBoxWords(name)), words, name);
});
