// The reader of printed papers (OVL_BILLS.readPaper) on pasted texts, which
// have no positions of their own: what kind of paper a text is, and the
// boxes its statement, EOB or letter form gets, money never guessed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { billsReader } from './bills.mjs';
import { runStepsInWorker } from './time-out-worker.mjs';

const B = billsReader();
const text = (...lines) => lines.join('\n');
// A form's boxes as plain values: { header, lines, unread }.
function boxes(form) {
  const values = (fields) => Object.fromEntries(Object.entries(fields || {}).map(([id, heard]) => [id, heard.value]));
  return {
    header: values(form.header),
    lines: form.lines.filter((line) => Object.keys(line.fields).length).map((line) => values(line.fields)),
    unread: form.lines.flatMap((line) => line.unplaced.map((item) => item.heard)),
  };
}
const read = (value, as) => {
  const paper = plain(B.readPaper({ text: value }, as ? { as } : {}));
  return { kind: paper.kind, forms: paper.forms.map(boxes), notes: paper.forms.map((form) => form.notes) };
};
const first = (value, as) => read(value, as).forms[0];

test('what kind of paper a text is, from its words and its tables', () => {
  const cases = [
    ['EOB title and a table of its columns', text('Explanation of Benefits', 'Date   Code   Billed   Allowed   Plan Paid   You Owe',
      '01/02/2025   99213   200.00   120.00   96.00   24.00'), 'eob'],
    ['"this is not a bill" and an EOB\'s labels', text('THIS IS NOT A BILL', 'Member ID: A12345', 'Claim Number: 88123-A', 'Processed: 03/01/2025'), 'eob'],
    ['a statement\'s words and a bill\'s table', text('Valley Clinic Statement', 'Amount Due: $40.00',
      'Date   Description   Charges   Payments   Balance', '03/01/2025   Office visit   120.00   80.00   40.00'), 'statement'],
    ['a statement\'s words alone', text('Statement', 'Statement Date: 03/01/2025', 'Amount Due: $40.00'), 'statement'],
    ['a bill\'s services as blocks of labelled figures, its date a billing date', text('Summit Allergy Associates', 'Pay by 2025-06-01',
      'Billing Date   05/09/2025', 'Service Dt   03/11/2025', 'Procedure   95004 Allergy skin tests', 'Charge   $520.00', 'Plan discount   $201.60',
      'Paid by plan   $254.72', 'Service Dt   04/02/2025', 'Procedure   95117 Allergen injections', 'Charge   $46.00', 'Paid by plan   $25.20'), 'statement'],
    ['a plan\'s claims summary in its own words', text('Summary of Your Claims', 'Claim   Date   Billed   Allowed   Plan Paid   You Owe',
      'C25-118   01/02/2025   200.00   120.00   96.00   24.00'), 'eob'],
    ['a decision titled as a notice', text('Precertification Approval Notice', 'Dear Ana Lee,', 'Thank you.'), 'letter'],
    ['a plan\'s denial', text('Dear Ann Lee,', 'Your request has been denied.', 'Authorization number: AU-55512', 'Sincerely,'), 'letter'],
    ['a letter known only by its number', text('We received a request for services.', 'Authorization Number: AU-55512',
      'Thank you for your patience.'), 'letter'],
    ['a stay approved, in a sentence', text('Dear Ana Lee,', 'Your hospital stay has been approved.', 'Sincerely,'), 'letter'],
    ['a table of prices with no word of a bill (a receipt)', text('Rx Number   Drug   Price   Plan Paid   You Pay',
      'RX 66   Amoxicillin   18.40   8.40   10.00', 'Total 10.00'), 'none'],
    ['an application with Approved and Denied boxes', text('Application for Respite Care Services', 'Health plan   Member ID',
      'Dairyland Senior Health   DSH-20114-88', 'Decision: [ ] Approved [ ] Denied'), 'none'],
    ['a claim form by its printed labels', text('HEALTH INSURANCE CLAIM FORM', "INSURED'S I.D. NUMBER", 'FEDERAL TAX I.D. NUMBER'), 'cms1500'],
    ['a UB-04', text('UB-04 uniform bill form', 'Statement covers period'), 'ub04'],
    ['nothing', '', 'none'],
  ];
  for (const [what, value, kind] of cases) assert.equal(read(value).kind, kind, what);
  // A text of none of these kinds gives no forms; read as a template chosen for it, it still may.
  assert.deepEqual(read(text('After Visit Summary', 'Copay collected today: $30.00')).forms, []);
});

test('a bill\'s table: each amount in the box its heading names, credits as positive amounts, sums and a running balance no line', () => {
  const got = first(text(
    'Valley Imaging Center',
    'Statement Date: 02/20/2025   Account Number: VIC-20417',
    'Date   Code   Description   Units   Charges   Adjustments   Insurance Paid   Patient Paid   Balance',
    'Previous balance   40.00',
    '02/10/2025   73110   X-ray wrist, three views   1   310.00   122.50   30.00   0.00   197.50',
    '02/10/2025   73110-26   Reading fee   1   95.00   0.00   45.60   11.40   235.50',
    'Visit on 02/12/2025',
    'A4565   Wrist splint   99.00   42.00   0.00   0.00   0.00   42.00',
    'Insurance Payments: $75.60',
    'Adjustments: $122.50',
    'Amount Due: $277.50',
  ));
  assert.deepEqual(got.header, {
    practice: 'Valley Imaging Center', statementDate: '2025-02-20', account: 'VIC-20417', totalInsPaid: '75.60',
    totalAdjustments: '122.50', balanceDue: '277.50',
  });
  assert.deepEqual(got.lines, [
    // A credit column printing 0.00 gives a box of 0.
    { date: '2025-02-10', code: '73110', desc: 'X-ray wrist, three views', qty: '1', charge: '310.00', insPaid: '30.00', adjustment: '122.50', patientPaid: '0.00' },
    { date: '2025-02-10', code: '73110', modifiers: '26', desc: 'Reading fee', qty: '1', charge: '95.00', insPaid: '45.60', adjustment: '0.00', patientPaid: '11.40' },
    // A row printing more amounts than there are columns: the surplus at the left is left out.
    { date: '2025-02-12', code: 'A4565', desc: 'Wrist splint', charge: '42.00', insPaid: '0.00', adjustment: '0.00', patientPaid: '0.00' },
  ]);
});

test('credits printed as rows: by their words and sign, in every printed form, never a charge', () => {
  const lines = (...rows) => first(text('Sunrise Clinic Statement', 'Amount Due: $10.00', 'Date   Description   Amount', ...rows)).lines;
  assert.deepEqual(lines(
    '01/06/2025   Office visit, established patient   200.00',
    '01/28/2025   Insurance payment - Juniper Valley Health Plan   (115.00)',
    '01/28/2025   Contractual adjustment   90.00-',
    '02/03/2025   Copay received - thank you   20.00 CR',
    '02/04/2025   Courtesy credit   -5.00',
  ), [
    { date: '2025-01-06', desc: 'Office visit, established patient', charge: '200.00' },
    { date: '2025-01-28', desc: 'Insurance payment - Juniper Valley Health Plan', insPaid: '115.00' },
    { date: '2025-01-28', desc: 'Contractual adjustment', adjustment: '90.00', adjLabel: 'Contractual adjustment' },
    { date: '2025-02-03', desc: 'Copay received - thank you', patientPaid: '20.00' },
    { date: '2025-02-04', desc: 'Courtesy credit', adjustment: '5.00', adjLabel: 'Courtesy credit' },
  ]);
});

// Cells set in fixed-width columns, as a pasted printout keeps them.
const fixed = (widths, ...rows) => rows.map((cells) => cells.map((cell, i) => (i === cells.length - 1 ? cell : cell.padEnd(widths[i]))).join('').trimEnd());

test('one column of payments and adjustments: each credit in the box its row\'s words name, the plan\'s when the heading names it', () => {
  for (const heading of ['Pmts/Adj', 'Payments & Adjustments', 'Paid/Adj', 'Receipts']) {
    const got = first(text('Cottonwood Dermatology', 'Statement Date: 06/16/2025', ...fixed([12, 36, 8, 12, 26],
      ['Date', 'Description', 'CPT', 'Charges', heading],
      ['05/06/2025', 'New patient visit', '99203', '182.00', ''],
      ['06/02/2025', 'Ins Pmt - Prairie Sky Health Plan', '', '', '(118.40)'],
      ['06/02/2025', 'Contractual Adj', '', '', '41.60-'],
      ['06/10/2025', 'Pt Pmt - Visa ending 4411', '', '', '$22.00 CR'],
    )));
    assert.deepEqual(got.lines, [
      { date: '2025-05-06', code: '99203', desc: 'New patient visit', charge: '182.00' },
      { date: '2025-06-02', desc: 'Ins Pmt - Prairie Sky Health Plan', insPaid: '118.40' },
      { date: '2025-06-02', desc: 'Contractual Adj', adjustment: '41.60', adjLabel: 'Contractual Adj' },
      { date: '2025-06-10', desc: 'Pt Pmt - Visa ending 4411', patientPaid: '22.00' },
    ], heading);
  }
  // A heading set on two lines, its upper word indented alone over its column.
  const twoLines = first(text('Cottonwood Dermatology', 'Statement Date: 06/16/2025', ...fixed([12, 36, 12, 14],
    ['', '', '', 'Payments/'],
    ['Date', 'Description', 'Charges', 'Adjustments'],
    ['05/06/2025', 'New patient visit', '182.00', ''],
    ['06/02/2025', 'Plan payment', '', '(118.40)'],
  )));
  assert.deepEqual(twoLines.lines, [
    { date: '2025-05-06', desc: 'New patient visit', charge: '182.00' },
    { date: '2025-06-02', desc: 'Plan payment', insPaid: '118.40' },
  ]);
  // A Payments column: a payer named alone is whose payment it is; a
  // transaction code with digits is no procedure. One Amount column, and a
  // column of insurance payments and adjustments together.
  const cases = [
    {
      widths: [12, 8, 36, 12, 12],
      rows: [
        ['Date', 'Code', 'Description', 'Charges', 'Payments'],
        ['05/06/2025', '99203', 'New patient visit', '182.00', ''],
        ['06/02/2025', '1001', 'Prairie Sky Health Plan EFT', '', '(118.40)'],
        ['06/10/2025', '1002', 'Check 2208', '', '22.00'],
      ],
      lines: [
        { date: '2025-05-06', code: '99203', desc: 'New patient visit', charge: '182.00' },
        { date: '2025-06-02', code: '1001', desc: 'Prairie Sky Health Plan EFT', insPaid: '118.40' },
        { date: '2025-06-10', code: '1002', desc: 'Check 2208', patientPaid: '22.00' },
      ],
    },
    {
      widths: [12, 8, 36, 12],
      rows: [
        ['Date', 'Code', 'Description', 'Amount'],
        ['05/06/2025', '99203', 'New patient visit', '182.00'],
        ['06/02/2025', 'IP01', 'Insurance payment', '(118.40)'],
        ['06/02/2025', '99203', 'Insurance payment', '-41.60'],
        ['06/03/2025', '99203', 'Charge reversed', '-182.00'],
      ],
      lines: [
        { date: '2025-05-06', code: '99203', desc: 'New patient visit', charge: '182.00' },
        { date: '2025-06-02', code: 'IP01', desc: 'Insurance payment', insPaid: '118.40' },
        { date: '2025-06-02', code: '99203', desc: 'Insurance payment', insPaid: '41.60' },
        { date: '2025-06-03', code: '99203', desc: 'Charge reversed', charge: '-182.00' },
      ],
    },
    {
      widths: [12, 30, 12, 14],
      rows: [
        ['Date', 'Description', 'Charges', 'Ins Paid/Adj'],
        ['05/06/2025', 'Office visit', '182.00', '(118.40)'],
        ['06/02/2025', 'Contractual Adj', '', '(41.60)'],
      ],
      lines: [
        { date: '2025-05-06', desc: 'Office visit', charge: '182.00', insPaid: '118.40' },
        { date: '2025-06-02', desc: 'Contractual Adj', adjustment: '41.60', adjLabel: 'Contractual Adj' },
      ],
    },
  ];
  for (const { widths, rows, lines } of cases) {
    const got = first(text('Cottonwood Dermatology', 'Statement Date: 06/16/2025', ...fixed(widths, ...rows)));
    assert.deepEqual(got.lines, lines, rows[0].join(' | '));
  }
});

test('a unit\'s price, a conversion factor, an estimate and a balance carried over fill no money box', () => {
  for (const price of ['Unit Price', 'Conv Factor', 'Price/Unit', '$/Unit']) {
    const got = first(text('Harborview Anesthesia Partners', 'Bill Date: 08/04/2025', ...fixed([10, 8, 30, 8, 13, 10, 16],
      ['DOS', 'CPT', 'Description', 'Units', price, 'Charge', 'Insurance Estimate'],
      ['07/22/25', '00400', 'Anesthesia, skin of trunk', '8', '68.00', '544.00', '228.48'],
      ['07/22/25', '36620', 'Arterial line placement', '2', '68.00', '136.00', '57.12'],
    )));
    assert.deepEqual(got.lines, [
      { date: '2025-07-22', code: '00400', desc: 'Anesthesia, skin of trunk', qty: '8', charge: '544.00' },
      { date: '2025-07-22', code: '36620', desc: 'Arterial line placement', qty: '2', charge: '136.00' },
    ], price);
  }
  // Rows without a heading: a balance carried over and a dated sentence are no lines.
  const loose = first(text('Bayfront Emergency Physicians', 'Statement Date: 04/02/2025',
    '01/17/2025 Previous balance 85.00',
    '03/09/2025 99284 Emergency dept visit, moderate severity 1,120.00',
    '03/14/2025 we sent your claim to your plan and they expect to pay about $612.40 of it',
    'Amount Due Now: $0.00'));
  assert.deepEqual(loose.lines, [{ date: '2025-03-09', code: '99284', desc: 'Emergency dept visit, moderate severity', charge: '1120.00' }]);
  assert.equal(loose.header.balanceDue, '0.00');
  // A summary set under the table's columns: its estimates, pending and carried-over figures are no lines and no totals.
  for (const sep of [' ', '   ', ': ']) {
    const summary = first(text('Harborview Anesthesia Partners', 'Statement Date: 08/04/2025', 'Date   Code   Description   Charges',
      '07/22/2025   00400   Anesthesia, skin of trunk   544.00', ...['Balance Forward', 'Total Estimated Insurance', 'Insurance Paid (Estimated)',
        'Amount Pending', 'Payments Since Last Statement', 'Last Payment'].map((label) => `${label}${sep}$123.45`)));
    assert.deepEqual(summary.lines, [{ date: '2025-07-22', code: '00400', desc: 'Anesthesia, skin of trunk', charge: '544.00' }], sep);
    assert.deepEqual(Object.values(summary.header).filter((value) => value.includes('123.45')), [], sep);
  }
  // An account summary set beside the rows, under a heading of its own or none: its figures are no part of the rows.
  for (const heading of ['Account Summary', '']) {
    const beside = first(text('Cascade Emergency Medicine Group', 'Statement Date: 11/01/2025', ...fixed([14, 8, 28, 14, 26],
      ['Service Date', 'CPT', 'Description', 'Charge', heading],
      ['10/04/2025', '99285', 'ED visit, high severity', '1,680.00', 'Previous Balance', '0.00'],
      ['10/04/2025', '31500', 'Emergency intubation', '742.00', 'Est. Insurance Payment', '1,904.30'],
      ['', '', '', '', 'Pending Insurance', '2,422.00'],
    ).filter(Boolean)));
    assert.deepEqual(beside.lines.filter((line) => line.charge).map(({ date, code, charge }) => ({ date, code, charge })), [
      { date: '2025-10-04', code: '99285', charge: '1680.00' }, { date: '2025-10-04', code: '31500', charge: '742.00' },
    ], heading);
    assert.deepEqual(beside.lines.filter((line) => !line.charge), [], heading);
  }
  // Fine print under the table: a label's amount inside a sentence is no total, and a sentence is no line.
  const sentences = ['Balance due after your insurance pays is estimated at $123.45.', 'Insurance paid $123.45 on 03/06/2025 toward this visit.',
    'Patient payments of $123.45 were applied to older visits.', 'Total charges for the hospital stay were $123.45, billed separately.',
    'Adjustments of $123.45 may follow your plan\'s review.', 'Deductible met $123.45 of $1,500.00', 'Your share of $123.45 includes your copay.'];
  for (const sentence of sentences) {
    const fine = first(text('Harbor Anesthesia Statement', 'Statement Date: 08/04/2025', 'Date   Code   Description   Charges',
      '07/22/2025   00400   Anesthesia, skin   544.00', '', sentence));
    assert.deepEqual(fine.lines, [{ date: '2025-07-22', code: '00400', desc: 'Anesthesia, skin', charge: '544.00' }], sentence);
    assert.deepEqual(Object.values(fine.header).filter((value) => value.includes('123.45')), [], sentence);
  }
  // A label may go on with a few words before its amount.
  assert.equal(first(text('Birchwood Clinic Statement', 'Statement Date: 04/01/2025', 'Charges this period 190.00', '',
    'Date   Code   Description   Charges', '03/03/2025   99203   New patient visit   190.00')).header.totalCharges, '190.00');
  // The account's own dated notes (a claim sent, an estimate, what is pending) bill nothing: shown as not read.
  for (const rows of [['Date   Code   Description   Amount', '03/09/2025   99284   ER visit   1,662.00', '03/14/2025   CLM   Claim sent to Gulf Coast Health - pending   1,662.00',
    '03/20/2025   EST   Estimated insurance   913.99'], ['03/09/2025 99284 ER visit 1,662.00', '03/14/2025 Billed to insurance 1,662.00', '03/20/2025 Insurance pending 1,662.00']]) {
    const notes = first(text('Bayfront Emergency Physicians', 'Statement Date: 04/02/2025', ...rows));
    assert.deepEqual(notes.lines, [{ date: '2025-03-09', code: '99284', desc: 'ER visit', charge: '1662.00' }], rows[0]);
    assert.equal(notes.unread.length, 2, rows[0]);
  }
  // A credit by its sign alone is the payer's its words name.
  assert.deepEqual(first(text('Sunrise Clinic Statement', 'Amount Due: $10.00', 'Date   Description   Amount',
    '01/06/2025   Office visit   200.00', '01/28/2025   Blue Cross Blue Shield of Texas   (115.00)', '02/03/2025   Visa ending 4411   -20.00')).lines, [
    { date: '2025-01-06', desc: 'Office visit', charge: '200.00' },
    { date: '2025-01-28', desc: 'Blue Cross Blue Shield of Texas', insPaid: '115.00' },
    { date: '2025-02-03', desc: 'Visa ending 4411', patientPaid: '20.00' },
  ]);
  // A credit balance is owed to the patient, however it is printed.
  assert.equal(first(text('Northgate Heart & Vascular', 'Statement Date: 10/15/2025', 'Date   Code   Description   Charges', '09/02/2025   93000   Electrocardiogram   62.00',
    'Credit Balance: 15.00')).header.balanceDue, '-15.00');
  const totals = first(text('Northgate Heart & Vascular', 'Statement Date: 10/15/2025', 'Total Ins Pmts: (702.35)', 'Total Pt Paid: (90.00)',
    'Total Balance: ($15.00)', '', 'Date   Code   Description   Charges', '09/02/2025   93000   Electrocardiogram   62.00')).header;
  assert.deepEqual([totals.totalInsPaid, totals.totalPatientPaid, totals.balanceDue], ['702.35', '90.00', '-15.00']);
  // An account's balance still waiting on the plan is no amount due, printed before it or after it.
  const summary = ['Account balance 871.00', 'Less: pending with insurance -871.00', 'Amount due now $0.00'];
  for (const order of [summary, [...summary].reverse()]) {
    assert.equal(first(text('Larkspur Physical Therapy', 'Statement Date: 05/20/2025', 'Date   Code   Description   Charges',
      '05/05/2025   97110   Therapeutic exercise   118.00', '', ...order)).header.balanceDue, '0.00', order[0]);
  }
});

test('rows printed without a heading: date, code, description, quantity and amount, wrapped lines kept whole, sections and accounts', () => {
  const got = first(text(
    'Desert Springs Medical Center',
    'Statement Date: 11/05/2025',
    'Emergency Department Visit (Acct #88120045)',
    'Charges',
    '10/20/25 99284 ER visit, moderate severity 1 $1,450.00',
    '10/20/25 85025 Complete blood count with automated',
    'differential',
    '1 48.50',
    '10/21/25 63700001 Hydrocodone Tablet (0406-0125-',
    '23)',
    '1 46.86',
    'Payments and Adjustments',
    '10/30/25 PMT Insurance Payment -640.00',
    '10/30/25 ADJ Contractual Adjustment (705.36)',
    '',
    'Outpatient Imaging (Acct #88120371)',
    'Charges',
    '11/03/25 73610 X-ray ankle, complete 3+ views 1 $629.00',
  ));
  assert.deepEqual(got.lines, [
    { date: '2025-10-20', code: '99284', desc: 'ER visit, moderate severity', qty: '1', charge: '1450.00', account: '88120045' },
    { date: '2025-10-20', code: '85025', desc: 'Complete blood count with automated differential', qty: '1', charge: '48.50', account: '88120045' },
    { date: '2025-10-21', code: '63700001', desc: 'Hydrocodone Tablet (0406-0125-23)', qty: '1', charge: '46.86', account: '88120045' },
    { date: '2025-10-30', code: 'PMT', desc: 'Insurance Payment', insPaid: '640.00', account: '88120045' },
    { date: '2025-10-30', code: 'ADJ', desc: 'Contractual Adjustment', adjustment: '705.36', adjLabel: 'Contractual Adjustment', account: '88120045' },
    { date: '2025-11-03', code: '73610', desc: 'X-ray ankle, complete 3+ views', qty: '1', charge: '629.00', account: '88120371' },
  ]);
  // Several accounts: each line keeps its own, the header has none.
  assert.equal(got.header.account, undefined);
});

test('a tracking or emerging-technology code (four digits and F or T) is a code, a footnote\'s mark after it none of it', () => {
  const got = first(text(
    'Willow Clinic',
    'Statement Date: 03/09/2026   Account Number: WC-3381',
    'Date   Code   Description   Charges   Balance',
    '08/11/2025   0502F*   Prenatal visit   25.00   25.00',
    '09/02/2025   0596T   Urethral implant   410.00   435.00',
    'Amount Due: $435.00',
  ));
  assert.deepEqual(got.lines.map((line) => line.code), ['0502F', '0596T']);
});

test('visits set out as cards without a heading: the clinician a card names, a modifier under the code, a card\'s number no quantity', () => {
  const got = first(text(
    'Northwind Virtual Care Statement',
    'Statement Date: 06/23/2025',
    'Amount Due: $190.00',
    'Video visit with Camille Ferreira, MD',
    'Jun 2, 2025 99213 Visit, established patient $165.00',
    'modifier 95',
    'Jun 2, 2025 Copay paid at booking - card ending 7731 \u2212$20.00',
    'Message visit with Jordan Whitaker, NP',
    'Jun 5, 2025 99421 Online message visit 1 $45.00',
  ));
  assert.deepEqual(got.lines, [
    { date: '2025-06-02', code: '99213', modifiers: '95', desc: 'Visit, established patient', charge: '165.00', doctor: 'Camille Ferreira, MD' },
    { date: '2025-06-02', desc: 'Copay paid at booking - card ending 7731', patientPaid: '20.00' },
    { date: '2025-06-05', code: '99421', desc: 'Online message visit', qty: '1', charge: '45.00', doctor: 'Jordan Whitaker, NP' },
  ]);
});

test('visits printed open under a dated heading: rows take the visit\'s date and clinician, the visit\'s amount owed is no row', () => {
  const paper = (account) => text(
    'Statement Date: 04/02/2025',
    account,
    // "You owe" set over the visit's figure, as a page's columns print it.
    `${'\u25be   Feb 11, 2025   Office Visit'.padEnd(49)}You owe`,
    'Priya Raman, MD \u00b7 Family Medicine - Elm Street   $25.00',
    '99214   Office visit, established patient   $248.00',
    '03/04/2025   Insurance payment - Crestline Health Plan   \u2212$172.36',
    '03/04/2025   Contractual adjustment   \u2212$50.64',
    `${'Mar 6, 2025   Imaging'.padEnd(40)}You owe`,
    'Marcus Feld, MD \u00b7 Imaging - Riverside   $100.30',
    '73030 RT   X-ray shoulder, 2+ views   $184.00',
    '97110   Therapeutic exercise Qty 2   $164.00',
  );
  const got = first(paper('Amount due   $125.30'));
  const visit = { date: '2025-02-11', doctor: 'Priya Raman, MD' };
  assert.deepEqual(got.lines, [
    { ...visit, code: '99214', desc: 'Office visit, established patient', charge: '248.00' },
    { ...visit, date: '2025-03-04', desc: 'Insurance payment - Crestline Health Plan', insPaid: '172.36' },
    { ...visit, date: '2025-03-04', desc: 'Contractual adjustment', adjustment: '50.64', adjLabel: 'Contractual adjustment' },
    { date: '2025-03-06', code: '73030', modifiers: 'RT', desc: 'X-ray shoulder, 2+ views', charge: '184.00', doctor: 'Marcus Feld, MD' },
    { date: '2025-03-06', code: '97110', desc: 'Therapeutic exercise', qty: '2', charge: '164.00', doctor: 'Marcus Feld, MD' },
  ]);
  assert.equal(got.header.balanceDue, '125.30');
  // Without the account's own amount due, a visit's "You owe" is none.
  const unlabelled = first(paper('Statement of Account'));
  assert.equal(unlabelled.header.balanceDue, undefined);
  assert.deepEqual(unlabelled.lines, got.lines);
  // A heading that prints what its visit leaves owing on its own line: that figure is no charge.
  const owedBeside = first(text('Statement of Account', 'Amount due   $55.30', 'Feb 11, 2025   Office Visit   You owe $25.00', '99214   Office visit, established patient   $248.00',
    'Mar 6, 2025   Imaging   You owe $30.30'));
  assert.deepEqual(owedBeside.lines, [{ date: '2025-02-11', code: '99214', desc: 'Office visit, established patient', charge: '248.00' }]);
  assert.ok(owedBeside.unread.includes('Mar 6, 2025 Imaging You owe $30.30'));
  // A browser's stamp over the page dates no row, and takes in no line under it.
  const stamped = first(text('Statement of Account', 'Amount due   $55.30', '4/2/25, 9:41 AM   Billing | MyPortal', 'Office visit 99213   $120.00'));
  assert.deepEqual(stamped.lines, []);
  assert.deepEqual(stamped.unread, ['Office visit 99213 $120.00']);
});

test('a hospital\'s summary bill: its totals and the codes of its care, no row of its own', () => {
  const got = first(text('Mercy Ridge Regional Hospital', 'Summary Statement', 'Date of Service:', '03/10/2025',
    'CPT: 99285, 71046 and J1100', 'Total Charges   $18,450.75', 'Insurance Payments   12,200.00-', 'Balance Due   $6,250.75'));
  assert.deepEqual(got.header, {
    practice: 'Mercy Ridge Regional Hospital', visitFrom: '2025-03-10', totalCharges: '18450.75', totalInsPaid: '12200.00', balanceDue: '6250.75',
  });
  assert.deepEqual(got.lines, [{ date: '2025-03-10', code: '99285, 71046, J1100' }]);
});

test('a bill\'s doctor told in a sentence under the table: the label told for which care, the name ending at its credential', () => {
  const bill = (sentence) => first(text('Brightwater Foot & Ankle Associates', 'Statement of Account',
    'Date   Code   Service   Charge', '03/04/25   99203   New patient office visit   215.00', sentence)).header.doctor;
  assert.equal(bill('Treating podiatrist for all visits listed: Oriana Petrakis, DPM. The custom insert is not a covered benefit.'), 'Oriana Petrakis, DPM');
  assert.equal(bill('Treating physician: Ann Lee, MD'), 'Ann Lee, MD');
  // The clinician named by their field.
  assert.equal(bill('Your obstetrician: Priya Castellanos-Reed, MD'), 'Priya Castellanos-Reed, MD');
  // A sentence that goes on about the care names no doctor.
  assert.equal(bill('Treating physicians for these visits are listed on the back.'), undefined);
});

test('a bill pasted from a web page, every cell on a line of its own, is put back together', () => {
  const got = first(text('Desert Valley Urgent Care', 'Statement Date:', '04/01/2025', 'Date', 'Description', 'Charges', 'Adjustments',
    'Insurance Paid', 'Balance', '03/02/2025', '99203', 'New patient visit', '$240.00', '$60.00', '$150.00', '$30.00',
    '03/02/2025', '87880', 'Strep test', '$35.00', '$10.00', '$25.00', '$0.00', 'Amount Due:', '$30.00'));
  assert.equal(got.header.statementDate, '2025-04-01');
  assert.equal(got.header.balanceDue, '30.00');
  assert.deepEqual(got.lines, [
    { date: '2025-03-02', code: '99203', desc: 'New patient visit', charge: '240.00', insPaid: '150.00', adjustment: '60.00' },
    { date: '2025-03-02', code: '87880', desc: 'Strep test', charge: '35.00', insPaid: '25.00', adjustment: '10.00' },
  ]);
});

test('a row that cannot be placed is shown as not read, with its printed words, never dropped', () => {
  const got = first(text('Lakeside Clinic Statement', 'Amount Due: $5.00', 'Date   Description   Balance',
    '03/01/2025   Lab handling   25.00', '03/02/2025   Insurance payment   (20.00)'));
  assert.deepEqual(got.lines, [{ date: '2025-03-02', desc: 'Insurance payment', insPaid: '20.00' }]);
  assert.deepEqual(got.unread, ['03/01/2025 Lab handling 25.00']);
});

test('an EOB table: each amount under its column, the Total row gives the claim\'s totals, remark codes per line', () => {
  const got = read(text(
    'Acme Health Plan   Explanation of Benefits',
    'Member: Ann Lee   Member ID: ACM-30418   Group: 0045871',
    'Claim Number: 2025-0113-48213   Patient: Sam Lee   Provider: Sunrise Family Medicine',
    'Service Date   Procedure   Description   Amount Billed   Allowed   Deductible   Plan Paid   You Owe   Remark',
    '01/06/2025   99213   Office visit   200.00   120.00   0.00   100.00   20.00   CO45',
    '01/06/2025   36415   Venipuncture   25.00   15.00   0.00   15.00   0.00   N130, CO45',
    'Total   225.00   135.00   0.00   115.00   20.00',
    'Your share of $20.00 includes your $20.00 copay. Deductible met: $1,000.00 of $1,500.00.',
  ));
  assert.equal(got.kind, 'eob');
  assert.equal(got.forms.length, 1);
  const [claim] = got.forms;
  assert.deepEqual(claim.header, {
    plan: 'Acme Health Plan', member: 'Ann Lee', memberId: 'ACM-30418', group: '0045871', claim: '2025-0113-48213', patient: 'Sam Lee',
    practice: 'Sunrise Family Medicine', totalBilled: '225.00', totalAllowed: '135.00', totalPaid: '115.00', totalOwe: '20.00',
  });
  // Amounts inside sentences (your share, deductible met) are no lines.
  assert.deepEqual(claim.lines, [
    { date: '2025-01-06', code: '99213', desc: 'Office visit', reasonCodes: 'CO45', billed: '200.00', allowed: '120.00', deductible: '0.00',
      paid: '100.00', owe: '20.00' },
    { date: '2025-01-06', code: '36415', desc: 'Venipuncture', reasonCodes: 'N130, CO45', billed: '25.00', allowed: '15.00', deductible: '0.00',
      paid: '15.00', owe: '0.00' },
  ]);
});

test('an EOB\'s figures that do not hold together fill no money box: a share above the billed amount, a column its total disagrees with', () => {
  const eob = (...rows) => first(text('Explanation of Benefits', 'Claim Number: 2025-0113-48213',
    'Service Date   Procedure   Amount Billed   Allowed   Plan Paid   You Owe', ...rows));
  // The plan allowing more than was billed: the row's money is shown as not read, its date and code kept.
  const share = eob('01/06/2025   99213   20.00   120.00   100.00   20.00', '01/06/2025   36415   25.00   15.00   15.00   0.00');
  assert.deepEqual(share.lines, [{ date: '2025-01-06', code: '99213' },
    { date: '2025-01-06', code: '36415', billed: '25.00', allowed: '15.00', paid: '15.00', owe: '0.00' }]);
  assert.deepEqual(share.unread, ['01/06/2025 99213 20.00 120.00 100.00 20.00']);
  // Lines paid 100.00 and 15.00 under a printed total of 151.00: the paid column is unsure, the others stand.
  const column = eob('01/06/2025   99213   200.00   120.00   100.00   20.00', '01/06/2025   36415   25.00   15.00   15.00   0.00',
    'Total   225.00   135.00   151.00   20.00');
  assert.deepEqual(column.lines, [{ date: '2025-01-06', code: '99213', billed: '200.00', allowed: '120.00', owe: '20.00' },
    { date: '2025-01-06', code: '36415', billed: '25.00', allowed: '15.00', owe: '0.00' }]);
  assert.equal(column.unread.length, 2);
  assert.deepEqual([column.header.totalBilled, column.header.totalPaid], ['225.00', undefined]);
  // "Plan Paid" parted into two headings leaves a figure under one of no known meaning: the row's money is shown as not read.
  const run = first(text('Explanation of Benefits', 'Claim Number: 2025-0113-48213',
    'Service Date   Proc   Charged   Allowed   Deductible   Plan Paid   Your Cost', '06/03/2025   99204   $340.00   $188.40   $50.00   $138.40   $50.00'));
  assert.deepEqual([run.lines, run.unread], [[{ date: '2025-06-03', code: '99204' }], ['06/03/2025 99204 $340.00 $188.40 $50.00 $138.40 $50.00']]);
  // A box's sentence run into a coded row's line: its amount is no service's, the row is shown as not read.
  const runOn = eob('01/06/2025   99213   200.00   120.00   100.00   20.00', '73721   Deductible Amount: $350.00 met of your');
  assert.deepEqual(runOn.lines.map((line) => line.owe), ['20.00']);
  assert.equal(runOn.unread.length, 1);
  assert.match(runOn.unread[0], /73721.*\$350\.00|\$350\.00.*73721/);
});

test('a dental EOB\'s remark letters: a code in the Remark column or a notes column, and in the legend under its heading', () => {
  const eob = (heading, mark) => first(text('Statement of Dental Benefits · processed 21 October 2025', 'Claim Reference D-2510-441076',
    `Code   Service   Submitted Charge   Allowed   Plan Payment   Patient Portion   ${heading}`,
    `D3330   Endodontic therapy, molar   $1,185.00   $742.00   $371.00   $371.00   ${mark}`, '', 'Remarks', 'B: Major services are paid at 50% of the PPO fee.'));
  const remark = eob('Remark', 'B');
  assert.equal(remark.header.remarks, 'B: Major services are paid at 50% of the PPO fee.');
  assert.deepEqual(remark.lines, [{ code: 'D3330', desc: 'Endodontic therapy, molar', reasonCodes: 'B', billed: '1185.00', allowed: '742.00', paid: '371.00',
    owe: '371.00' }]);
  assert.equal(eob('See Notes', 'B').lines[0].reasonCodes, 'B');
  // One letter on every line of the notice points to a note on the whole notice; letters that differ are each line's.
  const notes = (marks) => first(text('Quarterly Summary Notice', 'Claim Number: 14-2509-40122-02',
    'Date   Code   Amount Charged   Approved   Paid   You May Be Billed   See Notes',
    ...marks.map((mark, i) => `05/1${i}/25   9711${i}   120.00   58.60   46.88   11.72   ${mark}`))).lines.map((line) => line.reasonCodes);
  assert.deepEqual(notes(['A', 'A', 'A']), [undefined, undefined, undefined]);
  assert.deepEqual(notes(['A', 'B', 'A']), ['A', 'B', 'A']);
  // The dental code set's column (CDT) beside one headed "Procedure" that holds the service's words.
  const cols = (...cells) => cells.map((cell) => cell.padEnd(28)).join('');
  const cdt = first(text('Dental Explanation of Benefits', 'Claim # 2509100387155', 'Date Processed: 4/1/25',
    cols('Svc Date', 'CDT', 'Procedure', 'Billed Amt', 'Allowed Amt', 'Benefit Paid', 'Member Owes'),
    cols('3/4/25', 'D0120', 'Periodic oral evaluation', '68.00', '41.00', '41.00', '0.00')));
  assert.deepEqual(cdt.lines, [{ date: '2025-03-04', code: 'D0120', desc: 'Periodic oral evaluation', billed: '68.00', allowed: '41.00', paid: '41.00', owe: '0.00' }]);
});

test('claims listed in a summary and set out again below it: each claim\'s lines from its own table, its totals from its summary row', () => {
  const cols = (...cells) => cells.map((cell) => cell.padEnd(26)).join('');
  const detail = (claim, patient, processed, ...rows) => ['', `Claim ${claim} · ${patient} · Harborline Orthopedics`,
    `Received 06/12/2025 Processed ${processed} In network`, cols('Service Date', 'Proc', 'Charged', 'Allowed', 'Plan Paid', 'Your Cost'), ...rows];
  const got = read(text('Cascadia Keystone Health   Explanation of Benefits', 'Member: Thaddeus Okonjo   Member ID: CKH-552018',
    cols('Claim ID', 'Patient', 'Date of Service', 'Charged', 'Plan Paid', 'Your Cost'),
    cols('C25-0611-4409', 'Thaddeus Okonjo', '06/03/2025', '$505.00', '$138.40', '$111.20'),
    cols('C25-0614-0372', 'Amara Okonjo', '06/10/2025', '$68.00', '$41.15', '$0.00'),
    ...detail('C25-0611-4409', 'Thaddeus Okonjo', '06/19/2025', cols('06/03/2025', '99204', '$340.00', '$188.40', '$138.40', '$50.00'),
      cols('06/03/2025', '73562', '$165.00', '$61.20', '$0.00', '$61.20')),
    ...detail('C25-0614-0372', 'Amara Okonjo', '06/24/2025', cols('06/10/2025', '90700', '$68.00', '$41.15', '$41.15', '$0.00'))));
  assert.deepEqual(got.forms.map((form) => [form.header.claim, form.header.patient, form.header.processedDate, form.header.network,
    form.header.totalBilled, form.header.totalPaid, form.lines.map((line) => `${line.code} ${line.billed} ${line.paid} ${line.owe}`)]), [
    ['C25-0611-4409', 'Thaddeus Okonjo', '2025-06-19', 'In network', '505.00', '138.40', ['99204 340.00 138.40 50.00', '73562 165.00 0.00 61.20']],
    ['C25-0614-0372', 'Amara Okonjo', '2025-06-24', 'In network', '68.00', '41.15', ['90700 68.00 41.15 0.00']],
  ]);
});

test('claims set side by side, one column each: each column a claim, each label its box, a label of no known meaning none', () => {
  // The labels down the first column, or between the claims' columns in other words.
  for (const [order, says] of [[(label, ...values) => [label, ...values], {}],
    [(label, first, second) => [first, label, second], { 'Claim number': 'Claim #', Provider: 'Treating Provider', 'Date of service': 'Svc date' }],
    [(label, ...values) => [label, ...values], { 'Date of service': 'Date(s) of service' }]]) {
    const cols = (label, ...values) => order(says[label] || label, ...values).map((cell) => cell.padEnd(24)).join('');
    const got = read(text('BlueHeron Community Health Plan', 'Explanation of Benefits', 'Subscriber: Rosalind Achterberg   ID #: BHC-62-004417',
      cols('', 'Claim 1', 'Claim 2'), cols('Claim number', 'BH250804-1172', 'BH250806-0945'), cols('Patient', 'Rosalind Achterberg', 'Pieter Achterberg'),
      cols('Provider', 'Maple Hollow Eye Care', 'Orchard Street Urology'), cols('Date of service', '07/28/2025', '07/31/2025'),
      cols('Amount billed', '$228.00', '$1,480.00'), cols('Member savings', '$79.80', '$611.36'), cols('Plan paid', '$98.20', '$694.91'),
      cols('Reserve', '$10.00', '$20.00'), cols('Paid to', 'Maple Hollow Eye Care', 'Rosalind Achterberg'), cols('You pay', '$50.00', '$173.73')));
    assert.deepEqual(got.forms.map((form) => [form.header.claim, form.header.patient, form.header.practice, form.header.payee, form.lines]), [
      ['BH250804-1172', 'Rosalind Achterberg', 'Maple Hollow Eye Care', 'Maple Hollow Eye Care',
        [{ date: '2025-07-28', billed: '228.00', discount: '79.80', paid: '98.20', owe: '50.00' }]],
      ['BH250806-0945', 'Pieter Achterberg', 'Orchard Street Urology', 'Rosalind Achterberg',
        [{ date: '2025-07-31', billed: '1480.00', discount: '611.36', paid: '694.91', owe: '173.73' }]],
    ], JSON.stringify(says));
  }
});

test('a claim\'s sums printed beside its number under their labels are its totals', () => {
  const block = (claim, charged, approved, paid, billed, row) => [`Stonebridge Pulmonary Clinic   Claim number: ${claim}`, `Total charged: ${charged}`,
    `Approved amount: ${approved}`, `Program paid provider: ${paid}`, `Maximum you may be billed: ${billed}`, '',
    'Date   Service   Code   Charged   Approved   Paid   You May Be Billed', row, ''];
  const got = read(text('Federal Senior Health Benefits Program', 'Quarterly Summary Notice', 'THIS IS NOT A BILL.',
    ...block('11-25201-448-061', '$375.00', '$152.80', '$122.24', '$30.56', '07/14/2025   Office visit   99214   $375.00   $152.80   $122.24   $30.56'),
    ...block('11-25213-902-377', '$860.00', '$131.44', '$105.15', '$26.29', '07/29/2025   CT chest   71250   $860.00   $131.44   $105.15   $26.29')));
  assert.deepEqual(got.forms.map(({ header }) => [header.claim, header.totalBilled, header.totalAllowed, header.totalPaid, header.totalOwe]), [
    ['11-25201-448-061', '375.00', '152.80', '122.24', '30.56'], ['11-25213-902-377', '860.00', '131.44', '105.15', '26.29']]);
});

test('an EOB\'s heading over a row of single-spaced words: each amount to its column in order', () => {
  const [claim] = read(text('Explanation of Benefits', 'Claim Number: 77120-A', 'Date Code Billed Allowed Plan Paid You Owe',
    '01/02/2025 99213 $200.00 $120.00 $96.00 $24.00')).forms;
  assert.deepEqual(claim.lines, [{ date: '2025-01-02', code: '99213', billed: '200.00', allowed: '120.00', paid: '96.00', owe: '24.00' }]);
});

test('an EOB of several claims: one form a claim, each with its own identity; a claim printed again after a page break is one', () => {
  const part = (claim, ...rows) => [claim, 'Date   Code   Billed   Allowed   Plan Paid   You Owe', ...rows];
  const got = read(text(
    'Explanation of Benefits',
    'Paid To: Mountain View Physical Therapy',
    ...part('Claim Number: 2025-0127-60388', '01/22/2025   97161   180.00   110.00   85.00   25.00'),
    'Page 1 of 2',
    ...part('Claim Number: 2025-0127-60388', '01/29/2025   97140   85.00   50.00   50.00   0.00', 'Total   265.00   160.00   135.00   25.00'),
    '',
    'Paid To: Desert Clinic   Rendering Provider: Ann Cho, MD',
    ...part('Ciaim Number: 2025-0203-71940', '02/03/2025   99214   285.00   170.00   150.00   20.00'),
  ));
  assert.deepEqual(got.forms.map((form) => [form.header.claim, form.header.practice, form.header.doctor, form.lines.map((line) => line.code)]), [
    ['2025-0127-60388', 'Mountain View Physical Therapy', undefined, ['97161', '97140']],
    ['2025-0203-71940', 'Desert Clinic', 'Ann Cho, MD', ['99214']],
  ]);
  assert.equal(got.forms[0].header.totalBilled, '265.00');
  assert.deepEqual(got.notes.map((notes) => notes[0]), [
    'This EOB has 2 claims. This form is claim 1 of 2 (2025-0127-60388). After you save it, the next claim opens in a new form.',
    'This EOB has 2 claims. This form is claim 2 of 2 (2025-0203-71940).',
  ]);
});

test('a claim number with neither a line nor an amount of its own, under claims that have lines, is no claim', () => {
  const part = (claim, provider, ...rows) => [`Claim number: ${claim}    Provider: ${provider}`, 'Date of service  Code   Billed    Allowed   Deductible   Plan paid   You owe', ...rows];
  const got = read(text(
    'Prairie Health Plan',
    'Explanation of Benefits   This is not a bill',
    'Member: Dana Whitfield    Member ID: PHP-4410-02    Group: 44102',
    ...part('25-0417-2231', 'Northgate Family Medicine', '03/14/2025       99213  180.00    120.00    100.00       20.00       100.00'),
    ...part('25-0417-2298', 'Lakeside Imaging', '03/20/2025       73721  640.00    410.00    0.00         328.00      82.00'),
    'Claim number: 25-0417-2301',
    'Questions about this claim? Call Member Services at 1-800-555-0100.',
  ));
  assert.deepEqual(got.forms.map((form) => [form.header.claim, form.lines.map((line) => line.code)]), [
    ['25-0417-2231', ['99213']],
    ['25-0417-2298', ['73721']],
  ]);
});

test('a plan\'s meter set as a table (limits, what is met and left) is no claim\'s lines; a service table headed with such words is read', () => {
  const claim = [
    'Prairie Health Plan',
    'Explanation of Benefits   This is not a bill',
    'Member: Dana Whitfield    Member ID: PHP-4410-02    Group: 44102',
    'Claim number: 25-0417-2231    Provider: Northgate Family Medicine',
    'Date of service  Code   Billed    Allowed   Deductible   Plan paid   You owe',
    '03/14/2025       99213  180.00    120.00    100.00       20.00       100.00',
  ];
  for (const meter of [
    ['                    Deductible    Out-of-pocket', 'Annual limit        1,500.00      5,000.00', 'Met so far          620.00        1,140.00', 'Remaining           880.00        3,860.00'],
    ['Benefit              Limit        Applied to date    Remaining', 'Deductible           1,500.00     620.00             880.00', 'Out-of-pocket max    5,000.00     1,140.00           3,860.00'],
  ]) {
    const got = read(text(...claim, ...meter));
    assert.deepEqual(got.forms.map((form) => [form.lines.map((line) => line.code), form.unread]), [[['99213'], []]], meter[0]);
  }
  const bill = read(text(
    'Northgate Family Medicine',
    'Statement date 04/01/2025    Account number 88120',
    'Date        Code    Description      Charges   Insurance applied   Remaining',
    '03/14/2025  99213   Office visit     180.00    120.00              60.00',
    '03/14/2025  36415   Venipuncture     25.00     0.00                25.00',
    'Amount due  $85.00',
  ));
  assert.deepEqual(bill.forms[0].lines.map((line) => [line.code, line.charge]), [['99213', '180.00'], ['36415', '25.00']]);
});

test('a date a label\'s words lead to ("issued", "as of") is that label\'s value, and its row no service not read', () => {
  const got = read(text(
    'Prairie Health Plan',
    'Explanation of Benefits   This is not a bill',
    'Member: Dana Whitfield    Member ID: PHP-4410-02    Group: 44102',
    'Claim number: 25-0417-2231    Provider: Northgate Family Medicine',
    'Date of service  Code   Billed    Allowed   Deductible   Plan paid   You owe',
    '03/14/2025       99213  180.00    120.00    100.00       20.00       100.00',
    '03/14/2025       36415  25.00     12.00     12.00        0.00        12.00',
    'Payment of $20.00 was sent to Northgate Family Medicine on 04/02/2025.',
    'Check issued 04/02/2025    Check number 4408152    Amount $20.00',
    'Deductible met as of 04/02/2025    $620.00 of $1,500.00',
  ));
  assert.deepEqual(got.forms.map((form) => [form.lines.map((line) => line.code), form.unread]), [[['99213', '36415'], []]]);
});

test('a table of stays, each claim\'s number under its row: each claim its own row, a total of the whole notice no claim\'s', () => {
  const got = read(text(
    'Summary Notice of Hospital Insurance Claims',
    'Facility                        From       Thru       Charged      Deductible   Program Paid   You May Be Billed',
    'St. Anne Regional Hospital      07/02/26   07/07/26   38,412.55    1,676.00     11,873.40      1,676.00',
    'Inpatient hospital',
    'Claim 21926288104713',
    'Maple Court Nursing Center      07/07/26   07/29/26   21,780.00    0.00         9,624.18       902.50',
    'Skilled nursing facility',
    'Claim 21926301177208',
    'Totals for this notice                                60,192.55    1,676.00     21,497.58      2,578.50',
  ));
  assert.deepEqual(got.forms.map((form) => [form.header.claim, form.header.totalBilled, form.lines.map((line) => [line.date, line.billed])]), [
    ['21926288104713', undefined, [['2026-07-02', '38412.55']]],
    ['21926301177208', undefined, [['2026-07-07', '21780.00']]],
  ]);
});

test('an older carrier\'s EOB: abbreviated headings, PAR / NON-PAR as the network, each claim\'s number printed again over its notes', () => {
  const columns = 'Date   Proc   Billed   Allowed   Not Covrd   Plan Paid   Member Resp   Rmk';
  const got = read(text(
    'Keystone Health Plan   Explanation of Benefits',
    'Claim 25163A04471   Patient Ann Lee   Provider Tri-County Orthopedic Associates   NPI 1487620395   PAR',
    columns, '06/02/25   99204   310.00   168.44   0.00   134.75   33.69   02',
    'Claim 25163A04502   Patient Ann Lee   Provider Valley Medical Laboratory   NON-PAR',
    columns, '06/04/25   80053   118.00   22.10   95.90   13.26   104.74   22',
    'Remark codes',
    'CLAIM 25163A04471 02 MEMBER COINSURANCE AMOUNT.',
    'CLAIM 25163A04502 22 CHARGE EXCEEDS OUT-OF-NETWORK MAXIMUM ALLOWABLE. MEMBER',
    'MAY BE BILLED THE DIFFERENCE.',
  ));
  assert.deepEqual(got.forms.map((form) => [form.header.claim, form.header.network, form.header.remarks, form.lines.map((line) => [line.notCovered, line.owe])]), [
    ['25163A04471', 'In network', '02 MEMBER COINSURANCE AMOUNT.', [['0.00', '33.69']]],
    ['25163A04502', 'Out of network', '22 CHARGE EXCEEDS OUT-OF-NETWORK MAXIMUM ALLOWABLE. MEMBER MAY BE BILLED THE DIFFERENCE.', [['95.90', '104.74']]],
  ]);
});

test('an appeal asked for as a review of the decision: where to write, in its sentence or the next; a plan type before "participating"', () => {
  const eob = (...closing) => first(text('Northshore Dental PPO Plus   Explanation of Benefits',
    'Claim DP-2514   Patient Ann Lee   Network PPO participating',
    'Date   Code   Billed   Allowed   Plan Pays   You Pay', '05/20/2025   D0150   112.00   71.00   71.00   0.00', ...closing)).header;
  const cases = [
    [['You may ask for a review of this decision within 180 days. Write to Northshore Dental Appeals, PO Box 8815, Chicago, IL 60680.'],
      'Northshore Dental Appeals, PO Box 8815, Chicago, IL 60680'],
    [['To request a reconsideration of the decision, write to Claims Review, PO Box 12, Dayton, OH 45401.'], 'Claims Review, PO Box 12, Dayton, OH 45401'],
    // A review of anything else is no appeal.
    [['We review claims within 30 days. Write to Member Services, PO Box 9, Chicago, IL 60680.'], undefined],
    // The address ends at its ZIP code, the sentence going on.
    [['If you disagree with this decision, you may ask for a review within 180 days. Write to Crescent Hearing Benefits, Member',
      'Appeals, 77 Harbor Point Road, Norfolk, VA 23510, or call 1-800-555-0128.'], 'Crescent Hearing Benefits, Member Appeals, 77 Harbor Point Road, Norfolk, VA 23510'],
  ];
  for (const [closing, address] of cases) {
    const header = eob(...closing);
    assert.equal(header.appealAddress, address, closing[0]);
    assert.equal(header.network, 'In network');
  }
  // The address set as a block under the sentence asking for it; the deadline told in the sentence after it.
  const block = eob('If you disagree with this review, send a written request for', 'reconsideration with this explanation and supporting records to',
    'Summit Cost Containment, Reconsideration Unit, PO Box 7721,', 'Harrisburg, PA 17106. Your request must be received by 08/31/2025.',
    'We will answer by 09/30/2025.');
  assert.deepEqual([block.appealAddress, block.appealBy], ['Summit Cost Containment, Reconsideration Unit, PO Box 7721, Harrisburg, PA 17106', '2025-08-31']);
});

test('a plan\'s notice in plain words: its title, columns asked as questions, the provider and doctor on the claim\'s line, notes explained', () => {
  const got = read(text(
    'Sunwater Health Medicaid Plan',
    'Your Medicaid Member Claims Notice',
    'Member ID: 40031775926',
    'This is not a bill. The amounts below show what the plan allowed, what we paid and what you pay.',
    'Riverbend Community Health Center   — Dr. Yolanda Boone   Claim 2026042200871   Provider ID 1740286395',
    'Date of service   What it was for              Who got care    Provider billed   We paid   You pay   Note',
    '04/02/2026        Well-child checkup (99393)   Jaylen Moreau           $212.00   $118.36     $0.00',
    '04/02/2026        Tdap vaccine (90715)         Jaylen Moreau            $68.00     $0.00     $0.00   V2',
    'Total for this provider                                                     $280.00   $118.36     $0.00',
    'What the notes mean',
    'V2 This vaccine comes free from the state. The provider cannot bill you.',
  ));
  assert.equal(got.kind, 'eob');
  const [claim] = got.forms;
  assert.deepEqual([claim.header.practice, claim.header.doctor, claim.header.npi, claim.header.patient, claim.header.remarks],
    ['Riverbend Community Health Center', 'Dr. Yolanda Boone', '1740286395', 'Jaylen Moreau', 'V2 This vaccine comes free from the state. The provider cannot bill you.']);
  assert.deepEqual(claim.lines, [
    { date: '2026-04-02', code: '99393', desc: 'Well-child checkup', billed: '212.00', paid: '118.36', owe: '0.00' },
    { date: '2026-04-02', code: '90715', desc: 'Tdap vaccine', reasonCodes: 'V2', billed: '68.00', paid: '0.00', owe: '0.00' },
  ]);
});

test('whom a claim was paid and how, in the sentences plans write it: no "to", "to you" then the member, a check to a payee under its label', () => {
  const part = (head, ...tail) => [...head, 'Date   Code   Billed   Allowed   Plan Paid   You Owe', '05/12/2026   99203   240.00   128.40   88.40   40.00', ...tail, ''];
  const got = read(text(
    'Explanation of Benefits',
    'Member: Delphine Arceneaux',
    ...part(['Bayou Ridge Dermatology – Dr. Carmen Whitlock', 'For Delphine Arceneaux · In network', 'Claim KX7-55019-204'],
      'We paid Bayou Ridge Dermatology by electronic transfer (EFT 771043982).'),
    ...part(['Crescent Diagnostic Laboratory', 'Claim KX7-55233-871'],
      'We sent check 3318820 to you, Delphine Arceneaux, because this provider is not in our network.'),
    ...part(['Claim 2026-0311-448120', 'Provider: Lindenfield Orthopedic Associates', 'Payment: Check 00418827 to Lindenfield Orthopedic Associates']),
  ));
  assert.deepEqual(got.forms.map((form) => [form.header.claim, form.header.patient, form.header.doctor, form.header.payee, form.header.checkNo]), [
    ['KX7-55019-204', 'Delphine Arceneaux', 'Dr. Carmen Whitlock', 'Bayou Ridge Dermatology', 'EFT 771043982'],
    ['KX7-55233-871', undefined, undefined, 'Delphine Arceneaux', '3318820'],
    ['2026-0311-448120', undefined, undefined, 'Lindenfield Orthopedic Associates', '00418827'],
  ]);
});

test('an EOB without a table: one line of its labelled amounts; a practice printed with its doctor is taken apart', () => {
  const [claim] = read(text('Explanation of Benefits', 'Claim Number: 44120-B', 'Provider: Riverside Family Medicine   Dr. Alan Greene',
    'Date of Service: 01/28/2025', 'Amount Billed: $475.00   Allowed: $300.00   Plan Paid: $240.00', 'You Owe: $60.00')).forms;
  assert.deepEqual([claim.header.practice, claim.header.doctor], ['Riverside Family Medicine', 'Dr. Alan Greene']);
  assert.deepEqual(claim.lines, [{ date: '2025-01-28', billed: '475.00', allowed: '300.00', paid: '240.00', owe: '60.00' }]);
});

test('a program\'s notice of one claim in its own words: each amount from its label, and a label is no plan\'s name', () => {
  const [claim] = read(text('Medicaid Explanation of Benefits', 'This is not a bill', 'Beneficiary: Cleo Quill   Medicaid ID: MD-55120-88',
    'Claim Number: 2025-0611-88412', 'Services for: Dana Quill', 'Provider: Northgate Orthopedics', 'Date of Service: 06/02/2025',
    'Amount the provider billed: $240.00', 'Medicaid-approved amount: $118.40', 'Medicaid paid: $118.40', 'Maximum you may be billed: $0.00')).forms;
  assert.deepEqual(claim.header, { member: 'Cleo Quill', memberId: 'MD-55120-88', claim: '2025-0611-88412', patient: 'Dana Quill',
    practice: 'Northgate Orthopedics' });
  assert.deepEqual(claim.lines, [{ date: '2025-06-02', billed: '240.00', allowed: '118.40', paid: '118.40', owe: '0.00' }]);
});

test('a pasted EOB page, one cell a line, is read as printed', () => {
  const [claim] = read(text('Explanation of Benefits', 'Claim Number:', '2026-M-99887', 'Paid To:', 'Desert Clinic', 'Date of Service', 'Code',
    'Amount Billed', 'Allowed', 'Plan Paid', 'You Owe', '01/02/2025', '99213', '$200.00', '$120.00', '$96.00', '$24.00',
    'Total', '$200.00', '$120.00', '$96.00', '$24.00', '1. Your rights to appeal')).forms;
  assert.deepEqual([claim.header.claim, claim.header.practice, claim.header.totalBilled], ['2026-M-99887', 'Desert Clinic', '200.00']);
  assert.deepEqual(claim.lines, [{ date: '2025-01-02', code: '99213', billed: '200.00', allowed: '120.00', paid: '96.00', owe: '24.00' }]);
});

test('a plan letter: its decision, number, service, dates, who asked and who gives the care, from labels or sentences', () => {
  const approval = first(text('Molina Healthcare of Nevada', '03/01/2025', 'NOTICE OF AUTHORIZATION', 'Authorization Number: 25A0312345',
    'Requesting Practitioner: PATEL, ANITA', 'Requested Provider: DESERT SPRINGS IMAGING CENTER', 'Valid from 03/05/2025 through 06/03/2025',
    'Dear Ana Rivera,', 'The service below is approved.', 'Authorized Service: MRI lower extremity joint without contrast',
    'Number of Authorized Services: 1 visit', 'Sincerely,'));
  assert.deepEqual(approval.header, {
    plan: 'Molina Healthcare of Nevada', decision: 'Approved', letterDate: '2025-03-01', authNo: '25A0312345',
    service: 'MRI lower extremity joint without contrast', units: '1', from: '2025-03-05', to: '2025-06-03', requestedBy: 'PATEL, ANITA',
    practice: 'DESERT SPRINGS IMAGING CENTER',
  });
  const denial = first(text('Summit Crest Health Plan', 'March 10, 2025', 'RE: Authorization request number UM-2025-118730', 'Dear Rosa,',
    'We have denied your request for Lumbar spinal fusion surgery (procedure code 22612), which Dr. Victor Almeida of Granite Spine Institute asked us to approve.',
    'Why we made this decision', 'Your records do not show six weeks of physical therapy.', '',
    'You do not have to pay for this service. You must ask for an appeal by September 6, 2025.'));
  assert.deepEqual(denial.header, {
    plan: 'Summit Crest Health Plan', decision: 'Denied', letterDate: '2025-03-10', authNo: 'UM-2025-118730', service: 'Lumbar spinal fusion surgery',
    requestedBy: 'Dr. Victor Almeida', practice: 'Granite Spine Institute', reason: 'Your records do not show six weeks of physical therapy.',
    noPay: 'You do not have to pay for this service.', appealBy: '2025-09-06',
  });
});

test('a plan letter\'s labels as other plans word them: a title is no decision, a label\'s next word no value, a period under one label', () => {
  const letter = (...pairs) => first(text('Summit Valley Health Plan', 'June 2, 2025', 'Coverage Decision', ...pairs.map((pair) => pair.join('   ')),
    'Dear Cleo Quill,', 'Sincerely,'), 'letter').header;
  assert.deepEqual(letter(['Certification Number', 'CN-448812'], ['Service Description', 'MRI lumbar spine'], ['Number of Visits Approved', '12'],
    ['Authorization Period', '06/01/2025 - 08/31/2025'], ['Ordering Physician', 'Dr. Ana Ruiz'], ['Vendor Name', 'Mobility Plus Supply'],
    ['Determination', 'Certified as requested']), {
    plan: 'Summit Valley Health Plan', decision: 'Approved', letterDate: '2025-06-02', authNo: 'CN-448812', service: 'MRI lumbar spine', units: '12',
    from: '2025-06-01', to: '2025-08-31', requestedBy: 'Dr. Ana Ruiz', practice: 'Mobility Plus Supply',
  });
  for (const [printed, decision] of [['Not certified', 'Denied'], ['Adverse', 'Denied'], ['Pended', 'Other letter'], ['Partially approved', 'Approved']]) {
    assert.equal(letter(['Review Outcome', printed]).decision, decision, printed);
  }
  // A rental is approved for its months.
  assert.equal(letter(['Decision', 'Approved'], ['Rental Months', '3']).units, '3');
  // The dates of a denied service are no valid dates.
  const denied = letter(['Status', 'Denied'], ['Dates of Service', '06/01/2025 - 06/05/2025']);
  assert.deepEqual([denied.decision, denied.from, denied.to], ['Denied', undefined, undefined]);
  // A setting is no practice, a doctor under a provider's label is the doctor, a review's deadline is the appeal's.
  const where = letter(['Place of Service', 'Outpatient'], ['Billing Provider', 'Riverside Sleep Diagnostics'],
    ['Rendering Provider', 'Anneliese Ostrowski, MD'], ['Last day to request a review', '03/15/2026']);
  assert.deepEqual([where.practice, where.doctor, where.appealBy], ['Riverside Sleep Diagnostics', 'Anneliese Ostrowski, MD', '2026-03-15']);
  // Other plans' words for the claim's number, the start date and where the care is given.
  const worded = letter(['Claim Ref', 'F25-208-33917'], ['Effective', '02/06/2026'], ['Site of Care', 'Northfork Rehabilitation Clinic']);
  assert.deepEqual([worded.authNo, worded.from, worded.practice], ['F25-208-33917', '2026-02-06', 'Northfork Rehabilitation Clinic']);
  assert.equal(letter(['Location', 'Valley Open MRI']).practice, 'Valley Open MRI');
  assert.equal(letter(['Rendering', 'Dr. Ana Ruiz']).doctor, 'Dr. Ana Ruiz');
  const behalf = first(text('Reviewing on behalf of Harborview Select Health Plan', '05-12-2025', 'Dear Soren,', 'Determination: Certified'), 'letter');
  assert.equal(behalf.header.plan, 'Harborview Select Health Plan');
});

test('an approval told in sentences: its days, year or not, its count and its service; sentences of appeals or coverage grant nothing', () => {
  const letter = (...sentences) => first(text('Acme Health Plan', 'April 2, 2025', 'Prior Authorization Decision Letter', 'Dear Ana Lee,', ...sentences,
    'Sincerely,')).header;
  const pick = (header) => ['service', 'units', 'from', 'to'].map((id) => header[id] ?? '');
  const cases = [
    [['We approved 12 visits of physical therapy from March 3 through June 1.'], ['physical therapy', '12', '2025-03-03', '2025-06-01']],
    [['Your request for 10 acupuncture visits was approved for dates of service 4/1/2025 to 9/30/2025.'], ['acupuncture', '10', '2025-04-01', '2025-09-30']],
    [['We have authorized 6 sessions of speech therapy. The authorization is effective 04/05/2025 and expires 07/04/2025.'],
      ['speech therapy', '6', '2025-04-05', '2025-07-04']],
    [['We approved twelve (12) visits of occupational therapy.', 'You may use them between April 10, 2025 and July 9, 2025.'],
      ['occupational therapy', '12', '2025-04-10', '2025-07-09']],
    [['Good news: your request for an MRI of the left knee has been approved. You may receive 1 MRI between April 10, 2025 and July 9, 2025.'],
      ['MRI of the left knee', '1', '2025-04-10', '2025-07-09']],
    // A span over the new year takes the next year for its last day.
    [['We approved 8 visits of chiropractic care from November 3 through February 1.'], ['chiropractic care', '8', '2025-11-03', '2026-02-01']],
    [['Your approval is good through 6/30/2025.'], ['', '', '', '2025-06-30']],
    // The member's coverage and an appeal's dates are no approval's.
    [['Your request has been approved.', 'Your coverage with us runs from January 1, 2025 through December 31, 2025.',
      'You may appeal between April 2, 2025 and June 1, 2025.'], ['', '', '', '']],
  ];
  for (const [sentences, want] of cases) assert.deepEqual(pick(letter(...sentences)), want, sentences.join(' '));
  // A street number on the address lines over the letter counts nothing.
  assert.equal(first(text('Acme Health Plan', 'Prior Authorization Department', 'Jun 6, 2025', 'Ingrid Halvorsen', '905 Spruce Ct', 'Missoula, MT 59801',
    'Authorization number: AU-44017', 'Dear Ingrid,', 'Your request has been approved.')).header.units, undefined);
  assert.equal(letter('We denied your request for a power wheelchair. You have 60 days from the date of this letter to ask for an appeal.').appealBy,
    '2025-06-01');
  // What the doctor asked for is the service; what a doctor "asked for on your behalf" names none.
  assert.equal(letter('Your doctor, Dr. Omar Reyes, asked for an MRI of the brain. It has been approved.').service, 'MRI of the brain');
  assert.equal(letter('We looked again at the request that Dr. Omar Reyes asked for on your behalf. It has been approved.').service, undefined);
});

test('a decision in a letter\'s title outweighs its letterhead and its sentences', () => {
  const decided = (...head) => first(text('Acme Health Plan', ...head, 'April 2, 2025', 'Authorization Number: AU-55512', 'Dear Ana Lee,',
    'We reviewed the request for approval of an MRI of the brain that your doctor sent us.', 'Sincerely,')).header.decision;
  const cases = [
    [['Prior Approval Department', 'NOTICE OF DENIAL'], 'Denied'],
    [['NOTIFICATION OF INPATIENT CERTIFICATION'], 'Approved'],
    [['Appeal Decision - Denial Overturned'], 'Approved'],
    [['We need more time to make a decision'], 'Other letter'],
    [['DENIED'], 'Denied'],
    // An office's name and a precertification asked for decide nothing.
    [['Precertification Unit', 'Precertification Request'], 'Approved'],
  ];
  for (const [head, want] of cases) assert.equal(decided(...head), want, head.join(' / '));
  // An appeal's answer under its label, and a memo's title with no greeting under it.
  for (const [label, want] of [['Denial overturned', 'Approved'], ['Decision upheld', 'Denied']]) assert.equal(decided(`Appeal decision: ${label}`), want, label);
  const memo = first(text('Acme Health Plan', 'To: Ana Lee', 'Date: April 2, 2025', 'Authorization Number: AU-55512', 'DENIAL OVERTURNED',
    'We looked again at our decision not to approve a sleep study for you, and we now decide otherwise.'));
  assert.equal(memo.header.decision, 'Approved');
});

test('a letter\'s reason under its heading and its number under its label, in other plans\' words', () => {
  const letter = (...lines) => first(text('Acme Health Plan', 'April 2, 2025', ...lines, 'Dear Ana Lee,', 'We have denied your request for a sleep study.',
    'What we decided and why', 'The records do not show symptoms of sleep apnea.', '', 'Your right to appeal')).header;
  assert.equal(letter('Authorization Number: AU-1').reason, 'The records do not show symptoms of sleep apnea.');
  for (const [labels, want] of [[['UM Ref: R-11111', 'Precert #: AU-99812'], 'AU-99812'], [['Ref. #: R-11111', 'Auth. #: AU-99812'], 'AU-99812'],
    [['Ref. #: R-11111'], 'R-11111']]) {
    assert.equal(letter(...labels).authNo, want, labels.join(' / '));
  }
  for (const heading of ['Our decision and the reasons for it', 'Summary of the reasons for our decision', 'Why is this not covered?']) {
    const got = first(text('Acme Health Plan', 'April 2, 2025', 'Authorization Number: AU-1', 'Dear Ana Lee,', 'We have denied your request for a sleep study.',
      heading, 'The records do not show symptoms of sleep apnea.', '', 'Your right to appeal')).header.reason;
    assert.equal(got, 'The records do not show symptoms of sleep apnea.', heading);
  }
});

test('a letter\'s labels in the plainer words some plans use', () => {
  const box = (label, value, id) => first(text('Acme Health Plan', 'April 2, 2025', 'Authorization Number: AU-1', `${label}: ${value}`, '', 'Dear Ana Lee,',
    'Your request has been approved.', 'Sincerely,')).header[id];
  const cases = [
    ['What was requested', 'CPAP machine', 'service', 'CPAP machine'], ['Description', 'Hospital bed', 'service', 'Hospital bed'],
    ['Visits', '12 visits', 'units', '12'], ['Provider requesting', 'Dr. Omar Reyes', 'requestedBy', 'Dr. Omar Reyes'],
    ['In-network provider', 'Lakeside Imaging Center', 'practice', 'Lakeside Imaging Center'],
    ['Where you will get care', 'Lakeside Imaging Center', 'practice', 'Lakeside Imaging Center'],
    ['First day covered', '04/01/2025', 'from', '2025-04-01'], ['Last day covered', '06/30/2025', 'to', '2025-06-30'], ['Good through', '06/30/2025', 'to', '2025-06-30'],
    ['Dispensing pharmacy', 'Aldergrove Specialty Pharmacy', 'practice', 'Aldergrove Specialty Pharmacy'],
    // A kind of place that may serve names none.
    ['Dispensing pharmacy', 'Any Acme network specialty pharmacy', 'practice', undefined],
    // A supply over a span of time is a limit, no count of services.
    ['Quantity allowed', '4 pens per 28 days', 'units', undefined],
  ];
  for (const [label, value, id, want] of cases) assert.equal(box(label, value, id), want, label);
  // A drug approved for a count of fills: the fills, not the quantity of each.
  const fills = first(text('Acme Health Plan', 'April 2, 2025', 'Quantity allowed: 1 injector every 56 days', 'Fills approved: 4', '', 'Dear Ana Lee,',
    'Your request has been approved.', 'Sincerely,')).header;
  assert.equal(fills.units, '4');
});

test('a form read as a letter takes no birth date or date of service for the letter\'s date', () => {
  const got = first(text('Summit Crest Health Plan', 'Member name', 'Evelyn Marchetti', 'Date of birth', '02/14/1941',
    'Date of service: 03/02/2025', 'Dear Evelyn,', 'We have approved your request for physical therapy.'));
  assert.equal(got.header.decision, 'Approved');
  assert.equal(got.header.letterDate, undefined);
  // A paper of no kind, read as a letter, takes its decision and dates from no sentence.
  const form = first(text('Instructions for completing the application for the program',
    'An individual who is approved and designated as a caregiver may apply.', 'Expiration Date: 04/30/2024',
    'Not providing it may result in denial of your request for health care benefits.'), 'letter');
  assert.equal(form, undefined);
});

test('a letter\'s appeal deadline counted from its date, on the calendar, in every time zone', () => {
  const before = process.env.TZ;
  try {
    for (const zone of ['UTC', 'America/New_York']) {
      process.env.TZ = zone;
      const by = (date, days) => first(text('Acme Health Plan', date, 'Dear member,', 'Your request has been denied.',
        `You may appeal within ${days} calendar days from the date of this letter.`), 'letter').header.appealBy;
      assert.equal(by('03/01/2025', 60), '2025-04-30', zone);
      assert.equal(by('10/01/2025', 60), '2025-11-30', zone);
      assert.equal(by('12/31/2024', 1), '2025-01-01', zone);
    }
  } finally {
    if (before === undefined) delete process.env.TZ;
    else process.env.TZ = before;
  }
});

test('nothing readable gives no forms, whatever the input', () => {
  const junk = Array.from({ length: 4096 }, (_, i) => String.fromCharCode((i * 7919) % 65536)).join('');
  const inputs = [null, undefined, 42, {}, { text: 5, pages: 'x' }, { text: '', pages: [null, 7] }, '', '\n\n   \n', junk,
    '12.00 45.00 (3.00) 1,234.56-', '12.00\n45.00\n(3.00)\n1,234.56-\n$5.00\n6,00'];
  for (const input of inputs) {
    const paper = input && typeof input === 'object' ? input : { text: input };
    assert.deepEqual(plain(B.readPaper(paper)), { kind: 'none', forms: [] }, String(input).slice(0, 30));
  }
  assert.deepEqual(plain(B.readPaper()), { kind: 'none', forms: [] });
});

// The reader on a megabyte of one line and of short lines, run in a worker so
// that a hang (a walk over a run of lines again from each of its lines, a
// pattern that backtracks) is stopped by the time-out instead of holding the
// test. Each returns in about a second on an idle machine; the limit is wide
// because a busy machine is slow, and a hang never returns.
const MEMBER_TIME_OUT = 60_000;
const HUGE_TEXTS_WORKER = `
  const { parentPort, workerData } = require('node:worker_threads');
  import(workerData.reader).then(({ billsReader }) => {
    const B = billsReader();
    const MEGABYTE = 2 ** 20;
    const fill = (piece) => piece.repeat(Math.ceil(MEGABYTE / piece.length));
    const texts = {
      'one line': fill('Claim Number: 12345-A Amount Billed 1,234.56 01/02/2025 99213 you owe '),
      'short lines': fill(['Billed', 'Plan', 'Paid:', '1.00', 'Total', '1/2/25', 'Claim #', '99213', ''].join('\\n')),
      'headings and rows': fill('Date   Code   Billed   Allowed   Plan Paid\\n01/02/2025   99213   1.00   1.00   1.00\\n'),
      'lines of digits': fill('1'.repeat(1999) + ' 0.50\\n'),
      'a letter': fill('Dear member, your authorization request number AB12345 has been approved for an MRI at Valley Imaging, '),
    };
    const pages = { 'word rows': [fill('5\\t1\\t1\\t1\\t1\\t1\\t10\\t10\\t40\\t12\\t95\\t$1.00\\n')] };
    for (const [name, text] of Object.entries(texts)) {
      for (const as of ['', 'statement', 'eob', 'letter']) {
        parentPort.postMessage({ started: 'readPaper as ' + (as || 'its kind') + ' on ' + name });
        B.readPaper({ text }, { as });
        parentPort.postMessage({ finished: true });
      }
    }
    parentPort.postMessage({ started: 'readPaper on a page of word rows' });
    B.readPaper({ pages: pages['word rows'] });
    parentPort.postMessage({ finished: true });
    parentPort.postMessage({ done: true });
  });
`;

test('the reader returns on a megabyte of one line and of short lines', async (t) => {
  const reader = new URL('./bills.mjs', import.meta.url).href;
  await runStepsInWorker(t, HUGE_TEXTS_WORKER, { reader }, MEMBER_TIME_OUT);
});

test('an EOB column whose printed total its lines do not make places no money, even one that fills no total box', () => {
  const cols = (...cells) => cells.map((cell) => cell.padEnd(14)).join('');
  const eob = (deductibleTotal) => first(text('Explanation of Benefits', 'Claim # 25118-40071', 'Date Processed: 05/09/2025',
    cols('Date', 'Code', 'Billed', 'Allowed', 'Deductible', 'Plan Paid', 'You Owe'),
    cols('03/04/25', '99213', '150.00', '90.00', '20.00', '70.00', '20.00'),
    cols('03/04/25', '80053', '50.00', '30.00', '30.00', '0.00', '30.00'),
    cols('Total', '', '200.00', '120.00', deductibleTotal, '70.00', '50.00')));
  assert.deepEqual(eob('50.00').lines.map((line) => line.deductible), ['20.00', '30.00']);
  const off = eob('40.00');
  assert.deepEqual(off.lines.map((line) => [line.deductible, line.paid]), [[undefined, '70.00'], [undefined, '0.00']]);
});

test('a claims summary whose total of every claim a column\'s rows do not make places none of that column\'s money', () => {
  const cols = (...cells) => cells.map((cell) => cell.padEnd(18)).join('');
  const summary = (paidTotal) => read(text('Explanation of Benefits', 'Member: Thaddeus Okonjo   Member ID: CKH-552018',
    cols('Claim Number', 'Patient', 'Service Date', 'Billed', 'Plan Paid', 'You Owe'),
    cols('C25-0611-4409', 'Thaddeus Okonjo', '06/03/2025', '$505.00', '$138.40', '$111.20'),
    cols('C25-0614-0372', 'Amara Okonjo', '06/10/2025', '$68.00', '$41.15', '$0.00'),
    cols('Grand totals', '', '', '$573.00', paidTotal, '$111.20')));
  assert.deepEqual(summary('$179.55').forms.map((form) => form.lines[0].paid), ['138.40', '41.15']);
  assert.deepEqual(summary('$279.55').forms.map((form) => [form.lines[0].paid, form.lines[0].billed]), [[undefined, '505.00'], [undefined, '68.00']]);
});

test('a heading word with its plural mark, a bill\'s "Account Holder", a one-service letter\'s "Billed Amt" and "Service Date"', () => {
  // "Unit(s)" heads the quantities: without it the running balance beside the charge is taken for it.
  const itemized = first(text(
    'Lehigh Memorial Hospital            ITEMIZED STATEMENT',
    'Service Dt   CPT     Description          Unit(s)    Charge     Payments/      Account',
    '                                                                 Adjustments    Balance',
    '03/11/2025   99285   ED visit high        1          4,120.00                  4,120.00',
    '03/11/2025   96374   IV push single       2          486.00                    4,606.00',
    'Amount Due                                                      4,606.00'));
  assert.deepEqual(itemized.lines.map((line) => [line.qty, line.charge]), [['1', '4120.00'], ['2', '486.00']]);
  // A bill that names its guarantor "Account Holder" and none of its titles is still a bill.
  const ledger = read(text(
    'Magnolia Pediatric Partners',
    'Account Holder: Renata Marchetti',
    'Date         Code    Service                  Credits    Provider Charge',
    '03/11/2025   99392   Well child visit                    214.00',
    '03/11/2025           Patient Payment          25.00 CR'));
  assert.equal(ledger.kind, 'statement');
  // A bill written as a letter: its one service's charge under "Billed Amt", its description never "Service Date"'s value.
  const letter = first(text(
    'Lakeshore Pathology Consultants',
    'This letter is the bill for our part of your care.',
    'Service Date: 09/02/2025',
    'Procedure: Surgical pathology, tissue exam (88305)',
    'Billed Amt: $412.00',
    'Insurance Paid: $138.27',
    'Amount Due: $77.20'));
  assert.deepEqual(letter.lines, [{ date: '2025-09-02', code: '88305', desc: 'Surgical pathology, tissue exam', charge: '412.00', insPaid: '138.27' }]);
});

test('an EOB\'s rate or price column by whose it is, a network status after the provider\'s name, labels after a list\'s marks, family members\' bands over their claims', () => {
  const headed = (allowed) => read(text(
    'Explanation of Benefits',
    `Date         Service              Billed   ${allowed.padStart(16)}   Plan paid    You owe`,
    `03/02/2026   Office visit 99213   185.00   ${'101.20'.padStart(16)}       81.20      20.00`)).forms.flatMap((form) => form.lines)[0] || {};
  // The plan's agreed figure under any of its names is the allowed amount; a bare "Rate" says not whose and places nothing.
  for (const heading of ['Your plan’s rate', 'Network rate', 'Discounted rate', 'Member price']) {
    assert.deepEqual([headed(heading).allowed, headed(heading).discount], ['101.20', undefined], heading);
  }
  assert.deepEqual([headed('Rate').allowed, headed('Rate').billed], [undefined, undefined]);
  const row = (date, code, ...amounts) => `${date}   Office visit ${code}   ${amounts.map((amount) => amount.padStart(8)).join('   ')}`;
  const claim = (number, provider, ...rows) => [`- Claim No.: ${number}`, `* Provider: ${provider}`,
    'Date         Service              Billed    Allowed  Plan paid    You owe', ...rows, ''];
  const got = read(text(
    'Northbrook Health Cooperative   Family Explanation of Benefits',
    'Subscriber: Nadia Holt   ID: NHC-310-775092',
    'Nadia Holt (Self)',
    ...claim('26-0311-450062', 'Lakeshore Dermatology Group (Dr. Anita Ross), in network', row('02/26/2026', '99213', '210.00', '118.72', '78.72', '40.00')),
    ...claim('26-0318-452718', 'Mercy Valley Imaging – out of network', row('03/02/2026', '76642', '395.00', '164.30', '35.44', '128.86')),
    'Claims for Eli Holt',
    ...claim('26-0320-453390', 'Bayfield Pediatric Partners', row('03/09/2026', '99214', '265.00', '152.18', '127.18', '25.00'))));
  assert.deepEqual(got.forms.map(({ header }) => [header.claim, header.patient, header.practice, header.doctor, header.network]), [
    ['26-0311-450062', 'Nadia Holt', 'Lakeshore Dermatology Group', 'Dr. Anita Ross', 'In network'],
    ['26-0318-452718', 'Nadia Holt', 'Mercy Valley Imaging', undefined, 'Out of network'],
    ['26-0320-453390', 'Eli Holt', 'Bayfield Pediatric Partners', undefined, undefined],
  ]);
});

test('an EOB e-mailed and printed from the mail program: the sender names the plan, a subject\'s "was processed" and the print\'s time are no processed day', () => {
  const got = first(text(
    'Mail - Your claim was processed                       3/12/26, 6:48 AM',
    'From: Brightwater Health Plan <no-reply@notices.brightwater.example>',
    'To: sam@example.com',
    'Hi Sam, here is your Explanation of Benefits. It is not a bill.',
    'Member: Sam Marsh',
    'Claim number: 55012-88',
    'Date          Service                   Billed    Allowed   Plan paid   HRA paid    You owe',
    'Mar 2, 2026   Office visit 99213        185.00     101.20       61.20      20.00      20.00'));
  assert.deepEqual([got.header.plan, got.header.processedDate, got.header.claim], ['Brightwater Health Plan', undefined, '55012-88']);
  // What the member's own account paid toward their share is no payment of the plan's.
  assert.deepEqual([got.lines[0].paid, got.lines[0].owe], ['61.20', '20.00']);
});

test('a claim\'s payment told in a sentence in any plan\'s words: the payee after its "to", the check or transfer after its word', () => {
  const claimWith = (sentence) => read(text('Explanation of Benefits', 'Member: Delphine Arceneaux', 'Harbor Dental Arts', 'Claim KX7-55019-204',
    'Date   Code   Billed   Allowed   Plan Paid   You Owe', '05/12/2026   99203   240.00   128.40   88.40   40.00', sentence, '')).forms[0].header;
  const cases = [
    ['deposited, by ACH', 'Benefits of $88.40 were deposited to Harbor Dental Arts by ACH 55120877.', 'Harbor Dental Arts', 'ACH 55120877'],
    ['wrapped over a line at the payee, the check after a comma', 'We sent $88.40 to Harbor Dental\nArts, check no. 3309177.', 'Harbor Dental Arts', '3309177'],
    ['a dash before the payment and the check', 'Claim total — paid to Harbor Dental Arts, check 4410287', 'Harbor Dental Arts', '4410287'],
    ['the check told in the next sentence', 'Your benefit was paid to Harbor Dental Arts. The check number is 0048813.', 'Harbor Dental Arts', '0048813'],
    ['a transfer spelled out, its number as an EFT', 'Payment was made to Harbor Dental Arts via electronic funds transfer 7730915.', 'Harbor Dental Arts', 'EFT 7730915'],
    ['the member paid by check', 'We mailed check 50092214 to Delphine Arceneaux for $88.40.', 'Delphine Arceneaux', '50092214'],
    // Both ways named before the number: the number alone, or with the kind the paper prints with it.
    ['both ways named, the number bare', 'Payment went to Harbor Dental Arts, check/EFT 000482117', 'Harbor Dental Arts', '000482117'],
    ['both ways named, the number printed as an EFT', 'Payment went to Harbor Dental Arts, check/EFT EFT 8830271', 'Harbor Dental Arts', 'EFT 8830271'],
    ['both ways named, the number printed as a check', 'Paid to Harbor Dental Arts, check or EFT no. CHK 4471906.', 'Harbor Dental Arts', 'CHK 4471906'],
    // None of these pays this claim.
    ['the member\'s own account paid', 'Your HRA paid $40.00 of your share to Harbor Dental Arts.', undefined, undefined],
    ['money going back', 'Send a refund check payable to Harbor Dental Arts by 03/01/2026.', undefined, undefined],
    ['a payment of before', 'Original payment: EFT 9004471 on 11/03/2025.', undefined, undefined],
    ['a copy of the letter', 'A copy of this notice was sent to Harbor Dental Arts.', undefined, undefined],
  ];
  for (const [name, sentence, payee, checkNo] of cases) {
    const header = claimWith(sentence);
    assert.deepEqual([header.payee, header.checkNo], [payee, checkNo], name);
  }
});

test('a sentence telling a payment closes the claim above it, and is none of the next claim\'s; a payee wrapped before a cell ends where the provider\'s name does', () => {
  const claim = (head, sentence) => [...head, 'Date   Code   Billed   Allowed   Plan Paid   You Owe', '05/12/2026   99203   240.00   128.40   88.40   40.00', sentence];
  const got = read(text('Explanation of Benefits', 'Member: Delphine Arceneaux',
    ...claim(['Prairie Ridge Internal Medicine', 'Claim KX7-55019-204'], 'Your benefit was deposited to Prairie Ridge Internal Medicine by ACH 55120877.'),
    ...claim(['Keystone Clinical Laboratories', 'Claim KX7-55233-871'], ''),
    ...claim(['Lakeview Internal Medicine', 'Claim KX7-55301-117'], 'Check 3309177 to Lakeview Internal\nMedicine   Sent 05/20/2026'), ''));
  assert.deepEqual(got.forms.map((form) => [form.header.claim, form.header.practice, form.header.payee, form.header.checkNo]), [
    ['KX7-55019-204', 'Prairie Ridge Internal Medicine', 'Prairie Ridge Internal Medicine', 'ACH 55120877'],
    ['KX7-55233-871', 'Keystone Clinical Laboratories', undefined, undefined],
    ['KX7-55301-117', 'Lakeview Internal Medicine', 'Lakeview Internal Medicine', '3309177'],
  ]);
});

test('a claim\'s caption read piece by piece, each by its kind: the provider, a doctor by credential or title, "For" whom, the NPI, the network', () => {
  const table = ['Date   Code   Billed   Allowed   Plan Paid   You Owe', '05/12/2026   99203   240.00   128.40   88.40   40.00', ''];
  const got = read(text('Explanation of Benefits', 'Member: Dana Whitcomb',
    'Northfield Imaging Center  |  Priya Anand, MD  |  NPI 1487654321', 'Claim 26041-0093318  |  PARTICIPATING', ...table,
    'Claim 26041-0093377 · For Desmond Okafor', 'Lakeview Internal Medicine · Dr. Priya Nandakumar · Out of network', ...table,
    'Order 3 Shipped by Riverbend Home Delivery Pharmacy · For Desmond Okafor · Claim 26041-0093399', ...table));
  assert.deepEqual(got.forms.map((form) => ['claim', 'patient', 'practice', 'doctor', 'npi', 'network'].map((id) => form.header[id])), [
    ['26041-0093318', undefined, 'Northfield Imaging Center', 'Priya Anand, MD', '1487654321', 'In network'],
    ['26041-0093377', 'Desmond Okafor', 'Lakeview Internal Medicine', 'Dr. Priya Nandakumar', undefined, 'Out of network'],
    // The provider after the word of giving the care, not the order's own words before it.
    ['26041-0093399', 'Desmond Okafor', 'Riverbend Home Delivery Pharmacy', undefined, undefined, undefined],
  ]);
});

test('a code\'s explanation printed again under each line it explains is one remark of the claim', () => {
  const [claim] = read(text('Explanation of Benefits', 'Member: Dana Whitcomb', 'Summit Spine Chiropractic', 'Claim 2611-CH-01277',
    'Date   Code   Billed   Allowed   Plan Paid   You Owe   Rmk', '11/03/2026   98941   68.00   44.60   24.60   20.00   03', '03 Chiropractic office visit copay.',
    '11/10/2026   98941   68.00   44.60   24.60   20.00   03', '03 Chiropractic office visit copay.', '')).forms;
  assert.equal(claim.header.remarks, '03 Chiropractic office visit copay.');
});

test('a claim\'s network told of its provider in a sentence', () => {
  const eob = (sentence) => first(text('Northshore Dental PPO Plus   Explanation of Benefits', 'Claim DP-2514   Patient Ann Lee',
    'Date   Code   Billed   Allowed   Plan Pays   You Pay', '05/20/2025   D0150   112.00   71.00   71.00   0.00', sentence)).header.network;
  const cases = [
    ['This provider is In network for your plan.', 'In network'],
    ['Your dentist is out of network.', 'Out of network'],
    ['The provider you saw is not in your plan\'s network.', 'Out of network'],
    // A sentence of networks in general tells nothing of this claim's provider.
    ['Providers in network cost you less.', undefined],
  ];
  for (const [sentence, network] of cases) assert.equal(eob(sentence), network, sentence);
});
