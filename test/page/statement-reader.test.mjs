// The statement reader (OVL_STATEMENT): values copied as printed, on a pasted
// itemized statement and on a table of the cases statements print.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadScripts, plain } from './harness.mjs';

const FIXTURES = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures', 'statements');
const S = loadScripts(['statement-reader']).OVL_STATEMENT;

// A box's value alone, or "value | heard" when the printed text differs.
const shown = ({ value, heard }) => (value === heard ? value : `${value} | ${heard}`);
const boxes = (fields) => Object.fromEntries(Object.entries(plain(fields)).map(([id, box]) => [id, shown(box)]));
const lineBoxes = (prefill) => plain(prefill).lines.map((line) => boxes(line.fields));
const statement = (...lines) => lines.join('\n');

test('an itemized statement with two accounts, doctors who bill separately and three pages', () => {
  const prefill = plain(S.read(fs.readFileSync(path.join(FIXTURES, 'itemized-two-accounts.txt'), 'utf8')));
  assert.deepEqual(boxes(prefill.header), {
    practice: 'Desert Springs Medical Center',
    practicePhone: '(702) 555-0148',
    patient: 'Rivera, Ana M',
    guarantor: '#40718 | Guarantor # 40718',
    statementDate: '2025-11-05 | Statement Date: 11/05/2025',
    dueDate: '2025-12-05 | Please Pay By: 12/05/2025',
    totalCharges: '2,596.36 | Charges $2,596.36',
    totalAdjustments: '-980.40 | Adjustments (980.40)',
    totalInsPaid: '-1,290.00 | Insurance Payments -1,290.00',
    totalPatientPaid: '-75.00 | Patient Payments -75.00',
    balanceDue: '250.96 | Balance Due $250.96',
    visitFrom: '2025-10-20',
    visitTo: '2025-11-03',
  });
  const er = { account: '88120045', section: 'Part 1 (Emergency Department Visit)' };
  const imaging = { account: '88120371', section: 'Part 2 (Outpatient Imaging)' };
  const separately = { section: 'Part 3 (Doctors who bill separately)' };
  assert.deepEqual(lineBoxes(prefill), [
    { date: '2025-10-20 | 10/20/25', code: '99284', desc: 'ER visit, moderate severity', qty: '1', ...er, charge: '1,450.00 | $1,450.00' },
    { date: '2025-10-20 | 10/20/25', code: '85025', desc: 'Complete blood count with automated differential', qty: '1', ...er, charge: '48.50' },
    { date: '2025-10-20 | 10/20/25', code: 'J2405', desc: 'Ondansetron injection 1 mg (Zofran)', qty: '4', ...er, charge: '12.00' },
    { date: '2025-10-21 | 10/21/25', code: '63700001', desc: 'Hydrocodone-acetaminophen 5-325 mg Tablet (0406-0125-23)', qty: '1', ...er, charge: '46.86' },
    { date: '2025-10-30 | 10/30/25', code: 'PMT', desc: 'Insurance Payment', ...er, insPaid: '-640.00' },
    { date: '2025-10-30 | 10/30/25', code: 'ADJ', desc: 'Contractual Adjustment', ...er, adjustment: '-705.36 | (705.36)', adjLabel: 'Contractual Adjustment' },
    { date: '2025-11-02 | 11/02/25', code: 'PAY', desc: 'Patient Payment - Thank You', ...er, patientPaid: '-75.00' },
    { date: '2025-11-03 | 11/03/25', code: '73610', desc: 'X-ray ankle, complete 3+ views', qty: '1', ...imaging, charge: '629.00 | $629.00' },
    { date: '2025-11-04 | 11/04/25', code: 'PMT', desc: 'Insurance Paid', ...imaging, insPaid: '-340.00' },
    { date: '2025-11-04 | 11/04/25', code: 'ADJ', desc: 'Network Discount', ...imaging, adjustment: '-215.04 | (215.04)', adjLabel: 'Network Discount' },
    { date: '2025-10-20 | 10/20/25', code: '99284-26', desc: 'ER physician services', qty: '1', ...separately, charge: '410.00 | $410.00', doctor: 'Maria Okafor, MD' },
    { date: '2025-11-01 | 11/01/25', code: 'PMT', desc: 'Insurance Payment', ...separately, insPaid: '-310.00' },
    { date: '2025-11-01 | 11/01/25', code: 'ADJ', desc: 'Contractual Adjustment', ...separately, adjustment: '-60.00 | (60.00)', adjLabel: 'Contractual Adjustment' },
  ]);
  assert.deepEqual(prefill.lines.map((line) => [line.n, line.unplaced]), prefill.lines.map((_, i) => [i + 1, []]));
  assert.deepEqual(prefill.notPlaced, []);
  assert.deepEqual(prefill.notes, [
    'Account 88120371 (Outpatient Imaging): 2025-11-03 to 2025-11-03 (as printed).',
    'Account 88120045 (Emergency Department Visit): 2025-10-20 to 2025-10-21 (as printed).',
    'Printed (part 1): Total Charges $1,557.36',
    'Printed (part 1): Total Insurance Payments and Adjustments -1,345.36',
    'Printed (part 2): Total Charges $629.00',
    'Printed (part 2): Total Insurance Payments and Adjustments -555.04',
    'Printed (part 3): Total Charges $410.00',
    'Printed (part 3): Total Insurance Payments and Adjustments -370.00',
    '3 lines were printed without an account number heading (for example, doctors who bill separately). '
      + 'They are kept as printed, with no account.',
  ]);
  assert.equal(S.looksLikeStatement(fs.readFileSync(path.join(FIXTURES, 'itemized-two-accounts.txt'), 'utf8')), true);
});

test('statement lines: amounts, quantities and dates as printed', () => {
  const payments = (line) => lineBoxes(S.read(statement('Payments and Adjustments', line)))[0];
  const charge = (line) => lineBoxes(S.read(line))[0];
  const cases = [
    [payments('10/20/25 PMT Insurance Payment -120.00'), { date: '2025-10-20 | 10/20/25', code: 'PMT', desc: 'Insurance Payment', section: 'Part 1 (No account heading)', insPaid: '-120.00' }],
    [payments('10/20/25 ADJ Contractual (35.50)'), { date: '2025-10-20 | 10/20/25', code: 'ADJ', desc: 'Contractual', section: 'Part 1 (No account heading)', adjustment: '-35.50 | (35.50)', adjLabel: 'Contractual' }],
    [payments('10/20/25 ADJ Write off $(1,200.00)'), { date: '2025-10-20 | 10/20/25', code: 'ADJ', desc: 'Write off', section: 'Part 1 (No account heading)', adjustment: '-1,200.00 | $(1,200.00)', adjLabel: 'Write off' }],
    [payments('10/20/25 PAY Payment received from patient -20.00').patientPaid, '-20.00'],
    [payments('10/20/25 PAY You paid at the desk -10.00').patientPaid, '-10.00'],
    [charge('10/01/25 99213 Office visit 1 $150.00'), { date: '2025-10-01 | 10/01/25', code: '99213', desc: 'Office visit', qty: '1', section: 'Part 1 (No account heading)', charge: '150.00 | $150.00' }],
    [charge('10/01/25   99213  Office visit   150.00  '), { date: '2025-10-01 | 10/01/25', code: '99213', desc: 'Office visit', section: 'Part 1 (No account heading)', charge: '150.00' }],
    [charge('10/01/25 J1100 Dexamethasone 1 mg -2.5 10.00').qty, '-2.5'],
    [charge('02/03/49 99213 Visit 10.00').date, '2049-02-03 | 02/03/49'],
    [charge('02/03/51 99213 Visit 10.00').date, '1951-02-03 | 02/03/51'],
    [charge('13/01/25 99213 Visit 10.00').date, ' | 13/01/25'],
    [charge('2/3/2025 99213 Visit 10.00').date, '2025-02-03 | 2/3/2025'],
    [charge('02/03/202 99213 Visit 10.00').date, ' | 02/03/202'],
    [charge('10/01/25 99213 Visit 1,50.00'), undefined],
    [charge('10/01/25 99213 150.00'), undefined],
    // Amounts before the last are a table's other columns: no statement line.
    [charge('10/01/25 99213 Office visit 200.00 80.00 0.00 120.00'), undefined],
    [S.looksLikeStatement('01/06/25 99213 Visit 200.00 80.00 1 20.00\n01/06/25 36415 Draw 25.00 10.00 15.00'), false],
  ];
  for (const [got, expected] of cases) assert.deepEqual(got, expected);
});

test('accounts, pages and parts: each line keeps the heading it was printed under', () => {
  const afterPage = S.read(statement(
    'Clinic (Acct #1234)', '10/01/25 99213 Visit 10.00', 'Page 2 of 3',
    '10/02/25 99214 Visit 20.00', 'Charges for visit with Ann Lee, MD', '10/03/25 99215 Visit 30.00',
  ));
  assert.deepEqual(lineBoxes(afterPage).map((line) => [line.account, line.section, line.doctor]), [
    ['1234', 'Part 1 (Clinic)', undefined],
    [undefined, 'Part 1 (Clinic)', undefined],
    [undefined, 'Part 1 (Clinic)', 'Ann Lee, MD'],
  ]);
  const titled = (...lines) => lineBoxes(S.read(statement(...lines))).map((line) => line.section);
  assert.deepEqual(titled('Page 2 of 3', '10/02/25 99214 Visit 20.00'), ['Part 1 (No account heading)']);
  assert.deepEqual(titled('Page 2 of 3', 'Charges for visit with Ann Lee, MD', '10/02/25 99214 Visit 20.00'),
    ['Part 1 (Doctors who bill separately)']);
  assert.deepEqual(titled('Account Number: 55-1234', '10/02/25 99214 Visit 20.00'), ['Part 1 (Account 55-1234)']);
  const two = ['Lab (Acct #1111)', '10/01/25 80053 Panel 10.00', 'Radiology (Account # 2222)', '10/02/25 71046 Chest x-ray 20.00'];
  assert.deepEqual(titled(...two), ['Part 1 (Lab)', 'Part 1 (Lab)']);
  assert.deepEqual(titled(two[0], two[1], 'Total Charges 10.00', two[2], two[3]), ['Part 1 (Lab)', 'Part 2 (Radiology)']);
  assert.deepEqual(titled(two[1], 'Total Charges 10.00', 'Charges', two[3]), ['Part 1 (No account heading)', 'Part 2 (No account heading)']);
  const header = (...lines) => boxes(S.read(statement(...lines)).header).account;
  assert.equal(header('Lab (Acct #1111)'), '1111');
  assert.equal(header(...two), undefined);
  assert.equal(header('Your account no. A-99812 is past due'), 'A-99812 | account no. A-99812');
  assert.equal(header('Account Notes: none'), undefined);
});

test('wrapped lines: a description before its quantity and amount, and one that goes on below', () => {
  const read = (...lines) => lineBoxes(S.read(statement(...lines))).map((line) => [line.desc, line.charge]);
  assert.deepEqual(read('10/23/25 63700001 Hydrocodone Tablet (0406-0125-', '23)', '1 46.86'),
    [['Hydrocodone Tablet (0406-0125-23)', '46.86']]);
  assert.deepEqual(read('10/23/25 300 Lab panel', 'with culture', 'and smear', '2 90.00'), [['Lab panel with culture and smear', '90.00']]);
  // A total, a page break or a new dated line gives the pending line up.
  assert.deepEqual(read('10/23/25 300 Lab panel', 'Total Charges 90.00', '2 90.00'), []);
  assert.deepEqual(read('10/23/25 300 Lab panel', '10/24/25 301 Culture 1 40.00'), [['Culture', '40.00']]);
  assert.deepEqual(read('10/23/25 300 Lab panel', 'a line of more than forty characters is no wrap', '2 90.00'), []);
  assert.deepEqual(read('10/01/25 J2405 Ondansetron 4 mg 1 12.00', '(Zofran)', 'per vial'), [['Ondansetron 4 mg (Zofran) per vial', '12.00']]);
  assert.deepEqual(read('10/01/25 J2405 Ondansetron 1 12.00', '', '(Zofran)'), [['Ondansetron', '12.00']]);
  assert.deepEqual(read('10/01/25 J2405 Ondansetron 1 12.00', 'Balance forward 0.00'), [['Ondansetron', '12.00']]);
  const label = S.read(statement('Adjustments', '10/01/25 ADJ Prompt pay 5.00', 'discount')).lines[0].fields;
  assert.deepEqual(plain([label.desc.value, label.adjLabel.value]), ['Prompt pay discount', 'Prompt pay discount']);
});

test('the header: practice lines, phone, patient, dates and the summary row', () => {
  const header = (...lines) => boxes(S.read(statement(...lines)).header);
  assert.deepEqual(header('', 'Sunrise Family', 'Medicine PLLC', 'PO Box 44', 'Patient: Doe, Jane'),
    { practice: 'Sunrise Family Medicine PLLC', patient: 'Doe, Jane' });
  assert.equal(header('Statement of account', 'Sunrise Family').practice, undefined);
  assert.equal(header('Mercy Clinic', 'St. Rose Campus', 'Main St.5').practice, 'Mercy Clinic St. Rose Campus');
  assert.equal(header('One', 'Two', 'Three', 'Four').practice, 'One Two Three');
  assert.equal(header('A', ...Array(10).fill('x'), '702.555.0148').practicePhone, '702.555.0148');
  assert.equal(header('A', ...Array(11).fill('x'), '702.555.0148').practicePhone, undefined);
  assert.equal(header('Phone: 702-555-0148').practicePhone, undefined);
  assert.equal(header('x', 'Patient Name #  Jane Q. Doe-Smith').patient, 'Jane Q. Doe-Smith');
  assert.equal(header('x', 'Due Date 1/15/26 Statement Date: 12/15/2025').dueDate, '2026-01-15 | Due Date 1/15/26');
  const five = ['Charges Adjustments Insurance Payments Patient Payments Balance Due', '$500.00 (100.00) -300.00 -20.00 $80.00'];
  assert.deepEqual(header('x', '', ...five), {
    practice: 'x',
    totalCharges: '500.00 | Charges $500.00',
    totalAdjustments: '-100.00 | Adjustments (100.00)',
    totalInsPaid: '-300.00 | Insurance Payments -300.00',
    totalPatientPaid: '-20.00 | Patient Payments -20.00',
    balanceDue: '80.00 | Balance Due $80.00',
  });
  assert.deepEqual(header('x', '', five[0], '$500.00 (100.00) -300.00 -20.00'), { practice: 'x' });
  assert.deepEqual(header('x', '', 'Total Charges Insurance Payment Patient Payment Total Balance', '10.00 -4.00 -1.00 5.00'), {
    practice: 'x',
    totalCharges: '10.00 | Charges 10.00',
    totalInsPaid: '-4.00 | Insurance Payment -4.00',
    totalPatientPaid: '-1.00 | Patient Payment -1.00',
    balanceDue: '5.00 | Total Balance 5.00',
  });
  assert.deepEqual(header('x', '', 'Charges Payments Balance', '10.00 5.00 5.00'), { practice: 'x' }, 'two headings are too few');
  // Labels beside their amounts, a total printed for each account fills nothing.
  assert.deepEqual(header('x', '', 'Total Charges: $10.00', 'Patient Payments  -4.00', 'Total Charges $20.00', 'Balance Due: 6.00'),
    { practice: 'x', totalPatientPaid: '-4.00 | Patient Payments -4.00', balanceDue: '6.00 | Balance Due: 6.00' });
  assert.deepEqual(header('x', '', five[1], five[0]), { practice: 'x' }, 'headings on the last line have no row');
});

test('a statement needs two statement lines', () => {
  assert.equal(S.looksLikeStatement('10/01/25 99213 Office visit 1 150.00'), false);
  assert.equal(S.looksLikeStatement('10/01/25 99213 Office visit 1 150.00\r\nnote\n  10/02/25  99214 Visit  80.00'), true);
  assert.equal(S.looksLikeStatement(null), false);
  assert.deepEqual(plain(S.read(undefined)), { header: {}, lines: [], notPlaced: [], notes: [] });
});
