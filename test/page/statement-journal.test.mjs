// A statement printed as a dated journal with no table: each posting a stanza of a first line (date, what was
// done, code, units, clinician) over lines set in under it of a figure after its label.
import test from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const values = (fields) => Object.fromEntries(Object.entries(fields || {}).map(([id, heard]) => [id, heard.value]));
const readPaper = (text) => {
  const paper = plain(reader.run(`OVL_BILLS.readPaper({ text: ${JSON.stringify(text)} })`));
  const form = paper.forms[0] || { header: {}, lines: [] };
  return { kind: paper.kind, header: values(form.header), lines: form.lines.map((line) => values(line.fields)) };
};

const JOURNAL = `Willow Bend Chiropractic
Account Activity
Statement date 02/10/25      Account 11822
Dates of care 01/06/25 through 02/03/25      Your plan Prairie Lakes Health Plan

01/06/25 Manual therapy, each 15 min (97140 GP) x2 [Dr. Jolene Achterberg, DC]
        Fee                                     96.00
        Insurance payment                       61.40 CR
        Adjustment: Network discount            12.00 CR
        Running balance                         22.60
01/06/25 Office visit, established CPT 99213 mod 25 1 unit by Dr. Jolene Achterberg, DC
        Charge: .............................. 120.00
01/13/25 Copay - VISA x4471
        Your payment                           (25.00)
02/03/25 Contractual adj - Prairie Lakes
        Insurance adjustment                    -58.70

Summary
New charges on this statement:                 216.00
Insurance payments received:                    61.40
Adjustments made to your account:               70.70
Payments received from you:                     25.00
Please pay by 03/01/25:                         58.90
`;

test('a journal\'s stanzas are its lines: each figure in the box its label names, credits positive, a running balance in none', () => {
  const read = readPaper(JOURNAL);
  assert.equal(read.kind, 'statement');
  assert.deepEqual(read.lines, [
    { date: '2025-01-06', desc: 'Manual therapy, each 15 min', code: '97140', modifiers: 'GP', qty: '2', doctor: 'Dr. Jolene Achterberg, DC',
      charge: '96.00', insPaid: '61.40', adjustment: '12.00', adjLabel: 'Network discount' },
    { date: '2025-01-06', desc: 'Office visit, established', code: '99213', modifiers: '25', qty: '1', doctor: 'Dr. Jolene Achterberg, DC', charge: '120.00' },
    { date: '2025-01-13', desc: 'Copay - VISA x4471', patientPaid: '25.00' },
    { date: '2025-02-03', desc: 'Contractual adj - Prairie Lakes', adjustment: '58.70', adjLabel: 'Contractual adj - Prairie Lakes' },
  ]);
  // The account's totals come from its summary's sentences, never from a posting's own figures.
  assert.deepEqual(['totalCharges', 'totalInsPaid', 'totalAdjustments', 'totalPatientPaid', 'balanceDue', 'dueDate'].map((id) => read.header[id]),
    ['216.00', '61.40', '70.70', '25.00', '58.90', '2025-03-01']);
  assert.deepEqual(['visitFrom', 'visitTo', 'insurance'].map((id) => read.header[id]), ['2025-01-06', '2025-02-03', 'Prairie Lakes Health Plan']);
  // A credit left on the account is owed to the patient, however it is printed.
  const credit = readPaper(JOURNAL.replace('Please pay by 03/01/25:                         58.90', 'Credit balance on your account:                 12.00 CR'));
  assert.equal(credit.header.balanceDue, '-12.00');
});

test('a first line\'s facts in other programs\' styles; what no label names fills no box', () => {
  const journal = (head, figures = '        Charge                                  80.00') => readPaper(`Lakeview Radiology
Statement of Account
Statement date 07/01/25

06/03/25 Office visit (99213) x1
        Charge                                  80.00
06/03/25 Venipuncture (36415)
        Charge                                  12.00
${head}
${figures}

Balance due now:                                92.00
`).lines[2];
  for (const [head, facts] of [
    ['06/04/25 X-ray chest, 2 views 71046-26-RT by Priya Raman, MD', { desc: 'X-ray chest, 2 views', code: '71046', modifiers: '26, RT', doctor: 'Priya Raman, MD' }],
    ['06/04/25 PHARMACY Rev 0250 9 units', { desc: 'PHARMACY', code: '0250', qty: '9' }],
    ['06/04/25 Hydromorphone HCPCS J1170 rev 0636 4 units Provider: Imogen Castellanos', { desc: 'Hydromorphone', code: 'J1170', qty: '4', doctor: 'Imogen Castellanos' }],
    ['Jun 4, 2025 Prophylaxis, adult (D1110) tooth 14 MO', { date: '2025-06-04', desc: 'Prophylaxis, adult', code: 'D1110' }],
    // A first line too long for the page goes on under its date.
    ['06/04/25 Evaluation and management of an established patient, extended visit with\nreview of outside records (99215)', { desc: 'Evaluation and management of an established patient, extended visit with review of outside records', code: '99215' }],
  ]) {
    const line = journal(head);
    for (const [id, value] of Object.entries(facts)) assert.equal(line[id], value, `${head} ${id}`);
    assert.equal(line.charge, '80.00', head);
  }
  // Whose a figure is, set after its label, leaves the label's box as it is.
  const detailed = journal('06/20/25 Claim 4471 processed', `        Insurance payment - Lakeview Mutual      41.00 CR
        Adjustment (contractual)                 27.00 CR`);
  assert.deepEqual([detailed.insPaid, detailed.adjustment, detailed.adjLabel], ['41.00', '27.00', 'contractual']);
  // A figure under a label of no box, or a payment's "by Visa", is never guessed into one.
  const unnamed = journal('06/20/25 Payment by Visa', '        Finance charge reversed                 12.00');
  assert.deepEqual(['charge', 'insPaid', 'adjustment', 'patientPaid', 'doctor'].map((id) => unnamed && unnamed[id]), [undefined, undefined, undefined, undefined, undefined]);
});

test('postings under account headings carry their account', () => {
  const read = readPaper(`Blue Heron Regional Hospital
Your Statement
Statement date 08/04/25

Account number HAR 510338270
06/02/25 PHARMACY Rev 0250 9 units Provider: Imogen Castellanos
        Charge                                 133.65
Account number V0913377302
07/14/25 Office visit CPT 99213
        Charge                                 120.00
07/30/25 PATIENT PAYMENT VISA - THANK YOU
        You paid                                40.00 CR

Amount due:                                    213.65
`);
  assert.deepEqual(read.lines.map((line) => [line.account, line.charge || line.patientPaid]),
    [['HAR 510338270', '133.65'], ['V0913377302', '120.00'], ['V0913377302', '40.00']]);
  // The posting's clinician is its own, not the bill's.
  assert.equal(read.lines[0].doctor, 'Imogen Castellanos');
  assert.equal(read.header.doctor, undefined);
});

test('postings printed with no date are stanzas too; a figure in a column at the page\'s far side is no posting\'s', () => {
  const read = readPaper(`Cedar Ridge Rehabilitation Hospital
Dayton, OH 45459
                                                                  Insurance payments     2,480.55 CR
Statement of Account

Room & Board - Semi-Private (0121) x3
        Charge                                4,170.00
Pharmacy - General (0250)
        Charge                                1,842.60
Payment - Great Plains Health
        Paid by insurance                     2,480.55 CR

Amount due:                                   3,532.05
`);
  assert.deepEqual(read.lines.map((line) => [line.date, line.code, line.desc, line.charge || line.insPaid]), [
    [undefined, '0121', 'Room & Board - Semi-Private', '4170.00'], [undefined, '0250', 'Pharmacy - General', '1842.60'],
    [undefined, undefined, 'Payment - Great Plains Health', '2480.55'],
  ]);
});

test('a bill of one posting: its charge with its credits under it is read as one line', () => {
  const bill = (credits) => readPaper(`Lakeshore Pathology Consultants
Statement of Account
Statement date 10-14-2025

09-02-2025 Surgical pathology, tissue exam CPT 88305
       Amount charged                         $412.00
${credits}
Amount due:                                    $77.20
`);
  const read = bill(`       Insurance paid                        -$138.27
       Contractual adjustment: Network rate  -$196.53
`);
  assert.equal(read.kind, 'statement');
  assert.deepEqual(read.lines, [{ date: '2025-09-02', code: '88305', desc: 'Surgical pathology, tissue exam', charge: '412.00', insPaid: '138.27', adjustment: '196.53', adjLabel: 'Network rate' }]);
});

test('a first line with its own figure over credits set in under it is a charge with them; a row beside the stanzas is read as a row', () => {
  const read = readPaper(`Willow Bend Chiropractic
Statement of Account
Statement date 02/10/25      Account 11822

01/06/25 Manual therapy, each 15 min (97140 GP) x2               96.00
        Insurance payment                                       -61.40
        Adjustment: Network discount                            -12.00
01/06/25 Office visit, established CPT 99213                   120.00
        Insurance payment                                       -80.00
01/13/25 Copay - thank you                                      -25.00

Amount due:                                                     37.60
`);
  assert.deepEqual(read.lines.map(({ code, charge, insPaid, adjustment, patientPaid }) => [code, charge, insPaid, adjustment, patientPaid]), [
    ['97140', '96.00', '61.40', '12.00', undefined], ['99213', '120.00', '80.00', undefined, undefined], [undefined, undefined, undefined, undefined, '25.00'],
  ]);
  // A posting's own credit is no total of the account's.
  assert.equal(read.header.totalInsPaid, undefined);
});
