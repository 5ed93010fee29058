// A paper's words read into a template's boxes: printed statements, EOBs and
// plan letters, a fillable claim form's boxes, and scans that fill nothing.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { PAGE_FIXTURES, fixturePdf, pdfReaders } from './pdf-readers.mjs';
import { claimForm, noText, twoBoxForm } from './form-fixtures.mjs';
import { textPdf } from '../e2e/pdfs.mjs';
import { plain } from './harness.mjs';

const ctx = pdfReaders();
const read = async (bytes, template, claim = 0) => {
  ctx.bytesNow = new Uint8Array(bytes);
  return plain(await ctx.run(`readPdfForTemplate(bytesNow, ${JSON.stringify(template)}, { claim: ${claim} })`));
};
const values = (fields) => Object.fromEntries(Object.entries(fields || {}).map(([id, heard]) => [id, heard.value]));

test('the two-account statement fills the statement form as printed', async () => {
  const { text, prefill } = await read(fixturePdf('statements', 'itemized-two-accounts'), 'statement');
  assert.ok(text.length > 100);
  assert.ok(prefill.lines.length >= 4);
  assert.ok(prefill.lines.every((line) => line.fields.date));
  assert.ok(new Set(prefill.lines.map((line) => line.fields.account && line.fields.account.value)).size >= 2);
});

test('an EOB fills one claim a form, noting how many there are; a claim past the last is the last', async () => {
  const bytes = fixturePdf('bills', 'eob-multi-claim');
  const first = (await read(bytes, 'eob', 0)).prefill;
  const count = first.claimCount;
  assert.ok(count >= 2);
  assert.match(first.notes[0], new RegExp(`^This EOB has ${count} claims\\. This form is claim 1 of ${count} \\(.+\\)\\. After you save it, the next claim opens in a new form\\.$`));
  assert.ok(first.lines.length >= 1);
  const last = (await read(bytes, 'eob', 99)).prefill;
  assert.match(last.notes[0], new RegExp(`This form is claim ${count} of ${count} \\(.+\\)\\.$`));
  assert.notEqual(values(last.header).claim, values(first.header).claim);
});

test('a denial letter fills its decision, number and deadline; pasted EOB text reads for a claim index past the end', async () => {
  const letter = fs.readFileSync(path.join(PAGE_FIXTURES, 'plan-letters', 'denial.txt'), 'utf8');
  const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(letter)}, 'letter')`)).header);
  assert.equal(header.decision, 'Denied');
  assert.ok(header.authNo);
  assert.ok(header.appealBy);
  const pasted = (await read(fixturePdf('bills', 'eob-multi-claim'), 'eob')).text;
  const prefill = plain(ctx.run(`readTextForTemplate(${JSON.stringify(pasted)}, 'eob', { claim: 5 })`));
  assert.equal(prefill.notes[0].includes(`claim ${prefill.claimCount} of ${prefill.claimCount}`), true);
  for (const template of ['cms1500', 'ub04', 'other']) assert.equal(ctx.run(`readTextForTemplate(${JSON.stringify(pasted)}, '${template}')`), null);
});

// A row that prints its charge and its credits in columns is one line holding them all.
test('a bill read for the statement form: every amount of a row in the box of its own column, on the row\'s one line', async () => {
  const lines = async (name) => (await read(fixturePdf('bills', name), 'statement')).prefill.lines.map((line) => values(line.fields));
  assert.deepEqual((await lines('bill-wrapped-cells')).slice(0, 2), [
    { date: '2025-03-12', code: '99214', desc: 'Office visit, established patient', doctor: 'Dr. Maria Chen', charge: '245.00',
      insPaid: '120.00', adjustment: '76.60', patientPaid: '20.00' },
    { date: '2025-03-12', code: '80061', desc: 'Lipid profile', doctor: 'Dr. Maria Chen', charge: '68.00', insPaid: '41.00', adjustment: '17.00' },
  ]);
  const itemized = await lines('bill-itemized');
  assert.deepEqual(itemized.map((line) => [line.code, line.charge, line.adjustment, line.insPaid, line.patientPaid]), [
    ['99213', '200.00', '80.00', '100.00', '0.00'], ['36415', '25.00', '10.00', '15.00', '0.00'],
    ['99214', '285.00', '115.00', '0.00', '20.00'], ['85025', '45.00', '15.00', '0.00', '0.00'],
    ['G2211', '30.00', '14.00', '0.00', '0.00'], [undefined, undefined, undefined, undefined, '20.00'],
  ]);
  assert.deepEqual(itemized.at(-1), { date: '2025-02-20', desc: 'Payment by check #1042 - thank you', patientPaid: '20.00' });
});

test('printed totals and an EOB\'s member rows, laid out as two-column tables, fill their boxes', async () => {
  const pick = (header, ...ids) => Object.fromEntries(ids.map((id) => [id, values(header)[id]]));
  const eob = (await read(fixturePdf('bills', 'eob-member-rows'), 'eob')).prefill;
  assert.deepEqual(pick(eob.header, 'member', 'memberId', 'group', 'patient', 'claim'),
    { member: 'Ann Lee', memberId: 'CBH448812-01', group: 'GRP-20417', patient: 'Sam Lee', claim: 'CB25-0412-33871' });
  // A family's EOB names each claim's patient with the claim.
  const thirdClaim = (await read(fixturePdf('bills', 'eob-multi-claim'), 'eob', 2)).prefill;
  assert.deepEqual(pick(thirdClaim.header, 'member', 'memberId', 'group', 'patient'),
    { member: 'Ann Lee', memberId: 'JVH884213907', group: '0045871', patient: 'Ben Lee' });
  const bill = (await read(fixturePdf('bills', 'bill-wrapped-cells'), 'statement')).prefill;
  assert.deepEqual(pick(bill.header, 'totalCharges', 'totalInsPaid', 'totalAdjustments', 'totalPatientPaid', 'balanceDue'),
    { totalCharges: '383.00', totalInsPaid: '161.00', totalAdjustments: '93.60', totalPatientPaid: '48.00', balanceDue: '80.40' });
  const statement = ['Valley Clinic', '', '01/02/25 99213 Office visit 1 $150.00', '01/02/25 36415 Venipuncture 1 $25.00',
    'Total Charges:     $175.00', 'Insurance Payments:     -100.00', 'Adjustments:     $(40.00)', 'Amount Due:     $35.00'].join('\n');
  assert.deepEqual(pick(ctx.run(`readTextForTemplate(${JSON.stringify(statement)}, 'statement')`).header,
    'totalCharges', 'totalInsPaid', 'totalAdjustments', 'totalPatientPaid', 'balanceDue'),
  // Printed totals of credits are positive sums in their boxes, however the paper signs them.
  { totalCharges: '175.00', totalInsPaid: '100.00', totalAdjustments: '40.00', totalPatientPaid: undefined, balanceDue: '35.00' });
});

test('a plan letter printed with its date written out and its facts in a two-column table fills the letter form', async () => {
  const { prefill } = await read(fixturePdf('plan-letters', 'approval-long-date'), 'letter');
  assert.deepEqual(values(prefill.header), {
    decision: 'Approved', letterDate: '2025-04-02', authNo: 'CB-PA-2025-01822', plan: 'Copper Basin Health Plan',
    service: 'Physical therapy, therapeutic exercise and evaluation', units: '12', from: '2025-04-07', to: '2025-07-06',
    requestedBy: 'Maria Chen, MD', practice: 'Riverside Physical Therapy',
  });
});

test('a fillable CMS-1500 fills boxes 33, 25, 33a, 21A, 28 and its lines; one with two boxes reads its printed text', async () => {
  const { prefill } = await read(await claimForm(), 'cms1500');
  const header = values(prefill.header);
  assert.equal(header.b25, '881234567');
  assert.equal(header.b33a, '1234567890');
  assert.equal(header.b28, '1250.00');
  assert.equal(header.b21a, 'R07.9');
  assert.ok(header.b33);
  assert.deepEqual(prefill.lines.map((line) => values(line.fields).code), ['99214', '93000']);
  assert.ok(values(prefill.lines[0].fields).fromDate);
  assert.deepEqual(prefill.notes, ["These values came straight from the form's typed boxes."]);
  const two = await read(await twoBoxForm(), 'cms1500');
  assert.equal(two.prefill, null);
});

test('a typed PDF of few words is read, not taken for a scan; a PDF without a word is a scan', async () => {
  const few = await read(await textPdf([['Paid in full.']]), 'statement');
  assert.match(few.text, /Paid in full\./);
  assert.equal(few.prefill, null);
  const scan = await read(await noText(), 'statement');
  assert.deepEqual(scan, { text: '', prefill: null });
});

test('plan letters\' labels in the other words plans use: authorization codes, "# of visits", auth start and end, referred by, a filing deadline', () => {
  const approval = `Granite Peak Health Plan
Prior Authorization Approval

Authorization Code:      GP-88213
Status:                  Approved
Service Requested:       Outpatient physical therapy
# of Visits Approved:    12
Auth Start Date:         07/01/2025
Auth End Date:           09/30/2025
Referred By:             Dr. Helena Marsh
Servicing Provider:      Summit Rehab Partners
Facility Tax ID:         84-1234567
`;
  // No date of the approval's period is the letter's own date.
  assert.deepEqual(values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(approval)}, 'letter')`)).header), {
    plan: 'Granite Peak Health Plan', decision: 'Approved', authNo: 'GP-88213', service: 'Outpatient physical therapy', units: '12',
    from: '2025-07-01', to: '2025-09-30', requestedBy: 'Dr. Helena Marsh', practice: 'Summit Rehab Partners', tin: '84-1234567',
  });
  const denial = `Granite Peak Health Plan
Notice of Denial

Dear Member,
We have reviewed the request. Decision: Denied.
Reason for Denial:  The records do not show that the service is medically necessary.
Appeal Filing Deadline:  11/30/2025
You do not owe the provider anything for this service.
`;
  const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(denial)}, 'letter')`)).header);
  assert.deepEqual([header.decision, header.appealBy, header.noPay], ['Denied', '2025-11-30', 'You do not owe the provider anything for this service.']);
});

test('a prose letter\'s decision: "for more information" or "we received your request" decides nothing; a plan that needs more to decide has not decided', () => {
  const letter = (body) => `Granite Peak Health Plan\nPrior Authorization Department\n\nDear Ms. Rivera:\n\n${body}\n\nSincerely,\nUtilization Review\n`;
  const cases = [
    ['We received your request for an MRI of the knee. Your request has been approved. For more information, call us at 1-800-555-0100.', 'Approved'],
    ['We received your doctor\'s request for physical therapy. We have denied this request because the records do not show it is needed. If you want more information, call us.', 'Denied'],
    ['We received your request for a sleep study. We need more information from your doctor before we can decide. Please send the records by June 1, 2025.', 'Other letter'],
  ];
  for (const [body, decision] of cases) {
    assert.equal(values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(letter(body))}, 'letter')`)).header).decision, decision, body);
  }
});

test('a letter that says no authorization is needed decides nothing and gives its reference number as none; its subject line gives the service', () => {
  const text = `Tamarack Valley Health Cooperative

May 4, 2026                                   Reference no.   NA-2605-31177

Re: Prior authorization request — Outpatient physical therapy evaluation

Dear Ms. Okonkwo:

On April 29, 2026 we received a request for prior authorization of an outpatient physical therapy evaluation. This service does
not need prior authorization under your plan. This letter is not an approval or a denial.
`;
  const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'letter')`)).header);
  assert.deepEqual([header.decision, header.authNo, header.service], ['Other letter', undefined, 'Outpatient physical therapy evaluation']);
});

test('a grid printing a case number over the authorization number gives the authorization\'s; answers beside a column of questions read whole', () => {
  const grid = `Meridale Community Health
Case number            118804721
Authorization number   A260217-55092
Case status            Approved
Ordering provider      Ines Valdivia, PA-C, Lakeshore Spine & Orthopedics
`;
  const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(grid)}, 'letter')`)).header);
  assert.deepEqual([header.authNo, header.requestedBy], ['A260217-55092', 'Ines Valdivia, PA-C']);
  const questions = `Saltmarsh Bay Health Plan
Notice of Appeal Decision
Appeal number: AP-0726-40981
Our decision: we have upheld our earlier denial.

What did you ask     On Jun 30, 2026 you asked us to review our decision not to cover
us to do?            your inpatient rehabilitation facility admission at Bayside Acute
                     Rehabilitation Hospital.
Why did we say no?   You were able to take part in therapy for about one hour a day.
`;
  const answered = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(questions)}, 'letter')`)).header);
  assert.deepEqual([answered.decision, answered.service, answered.reason],
    ['Denied', 'inpatient rehabilitation facility admission', 'You were able to take part in therapy for about one hour a day.']);
});

test('a prose approval that "authorized" a count of a service at a named center, signed by utilization management, is a plan letter', () => {
  const text = `Silverpine Health Alliance
Utilization Management Department

RE: Authorization UM2603-1182

Dear Ms. Korhonen:

We are writing about the request Dr. Benedikt Aalto sent us for a sleep study at Rogue Valley Sleep Center. After review, we have authorized 1 sleep study (95810). The authorization is good from March 20, 2026 through April 19, 2026.
`;
  const read = plain(ctx.run(`OVL_BILLS.readPaper({ text: ${JSON.stringify(text)} })`));
  assert.equal(read.kind, 'letter');
  const header = values(read.forms[0].header);
  assert.deepEqual([header.decision, header.units, header.practice, header.from, header.to], ['Approved', '1', 'Rogue Valley Sleep Center', '2026-03-20', '2026-04-19']);
});

test('a denial\'s grid: a supplier\'s name run into the next label and its value ends before it', () => {
  const text = `Blue Heron Medicaid Plan
NOTICE OF ADVERSE BENEFIT DETERMINATION

Date of Notice   July 7, 2025                                      Case Number   BH-0707-29931
Supplier         Cascade Mobility Equipment Determination Denied
`;
  const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'letter')`)).header);
  assert.deepEqual([header.decision, header.authNo, header.practice], ['Denied', 'BH-0707-29931', 'Cascade Mobility Equipment']);
});

test('a pharmacy manager\'s letter "on behalf of" a plan names that plan', () => {
  const text = `Crescent Rx Benefit Services
on behalf of Harbor Point Health Plan

Coverage Determination Approval
Date: 04/18/2026
Drug Approved:     Dupilumab 300 mg/2 mL pen
Reference #:       CRX-4471-0418
Your request has been approved.
`;
  const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'letter')`)).header);
  assert.deepEqual([header.plan, header.decision, header.authNo], ['Harbor Point Health Plan', 'Approved', 'CRX-4471-0418']);
});

test('plan letters\' facts led by dots to their values, and a referral\'s numbered boxes over theirs', () => {
  const review = `PRAIRIE HILLS HEALTH PLAN
NOTICE OF CONTINUED STAY REVIEW - APPROVAL
REFERENCE NUMBER ............. IP25-1002-77406
DETERMINATION ................ CERTIFIED
LEVEL OF CARE ................ Acute inpatient medical, continued stay
FACILITY ..................... St. Brendan Regional Medical Center
ADMIT DATE ................... 10/02/25
CERTIFIED THROUGH ............ 10/08/25
TOTAL DAYS CERTIFIED ......... 7
`;
  const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(review)}, 'letter')`)).header);
  assert.deepEqual([header.decision, header.authNo, header.service, header.practice, header.from, header.to, header.units],
    ['Approved', 'IP25-1002-77406', 'Acute inpatient medical, continued stay', 'St. Brendan Regional Medical Center', '2025-10-02', '2025-10-08', '7']);
  const referral = `SIERRA FOOTHILLS MEDICAL GROUP                               REFERRAL AUTHORIZATION
1. AUTHORIZATION NO.       3. STATUS
SFMG-R-2604-00817          [X] APPROVED  [ ] DENIED
8. REFERRING PCP           9. PCP NPI
Anjali Raghunathan, MD     1972604318
10. REFERRED TO            11. PRACTICE                   12. SPECIALIST NPI
Tobias Lindqvist, MD       Foothill Digestive Health      1588206471
13. SPECIALTY / SERVICE                      14. VISITS AUTH.
Gastroenterology consult and follow-up       3
`;
  const boxes = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(referral)}, 'letter')`)).header);
  assert.deepEqual([boxes.service, boxes.units, boxes.requestedBy, boxes.doctor, boxes.practice, boxes.npi],
    ['Gastroenterology consult and follow-up', '3', 'Anjali Raghunathan, MD', 'Tobias Lindqvist, MD', 'Foothill Digestive Health', '1588206471']);
});

test('a statement of visits, each with its own totals, and a receipt\'s table of what paid it', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  const visits = statement(`Lakeside Health System
Statement Date   Oct 3, 2025

Hospital Account: HAR 5103382    Location: Emergency Dept
Date       Code    Description              Qty     Charges
08/09/25   99284   ED VISIT LEVEL 4           1    1,872.00
08/09/25   12002   SIMPLE REPAIR              1      684.00
Total charges                                      2,556.00
Insurance payments                                -1,386.42

Hospital Account: HAR 5103529    Location: Wound Care
Date       Code    Description              Qty     Charges
08/20/25   99213   CLINIC VISIT EST           1      265.00
Total charges                                        265.00
Insurance payments                                  -212.37

Statement Totals
Total Charges                                      2,821.00
Total Insurance Payments                          -1,598.79
`);
  // The statement's totals are the ones the visits' add up to; each line keeps its visit's account and charge.
  const header = values(visits.header);
  assert.deepEqual([header.totalCharges, header.totalInsPaid, header.account], ['2821.00', '1598.79', undefined]);
  assert.deepEqual(visits.lines.map((line) => [values(line.fields).account, values(line.fields).charge]),
    [['HAR 5103382', '1872.00'], ['HAR 5103382', '684.00'], ['HAR 5103529', '265.00']]);
  // A payment table's "Type" says what each row was: how it was paid is the patient's payment, never a charge.
  const receipt = statement(`Harbor Physical Therapy
CPT      Description                 Units     Fee
97110    Therapeutic exercise            2   124.00
97140    Manual therapy                  1    66.00
Total Fees                                   190.00

Date         Type                     Check No.    Amount
2025-10-21   Prompt-pay discount 10%                19.00
2025-10-21   Check                    3318        100.00
2025-10-21   Cash                                  71.00
`);
  assert.deepEqual(receipt.lines.map((line) => values(line.fields)).map(({ desc, charge, adjustment, patientPaid }) => [desc, charge, adjustment, patientPaid]), [
    ['Therapeutic exercise', '124.00', undefined, undefined], ['Manual therapy', '66.00', undefined, undefined],
    ['Prompt-pay discount 10%', undefined, '19.00', undefined], ['Check', undefined, undefined, '100.00'], ['Cash', undefined, undefined, '71.00'],
  ]);
});

test('totals printed after their figures are read from their own line, never from the next total\'s', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  const read = statement(`Tamarack Internal Medicine
Statement Date: 01/09/2026      Account No: 00381

AMOUNT       DATE         CODE    DESCRIPTION
325.00       07/08/2025   99204   NEW PATIENT OFFICE VISIT
54.00        09/03/2025   80061   LIPID PANEL
94.75 CR     09/20/2025           SELF-PAY DISCOUNT 25%
100.00 CR    10/02/2025           PATIENT PAYMENT CHK 1184

379.00       TOTAL CHARGES
94.75 CR     TOTAL ADJUSTMENTS
100.00 CR    TOTAL PATIENT PAYMENTS
184.25       BALANCE DUE
`);
  const { totalCharges, totalAdjustments, totalPatientPaid, balanceDue } = values(read.header);
  assert.deepEqual([totalCharges, totalAdjustments, totalPatientPaid, balanceDue], ['379.00', '94.75', '100.00', '184.25']);
  // The totals agree with the rows, so every row's figure stays in its box.
  assert.deepEqual(read.lines.map((line) => [values(line.fields).charge, values(line.fields).adjustment, values(line.fields).patientPaid, line.unplaced.length]),
    [['325.00', undefined, undefined, 0], ['54.00', undefined, undefined, 0], [undefined, '94.75', undefined, 0], [undefined, undefined, '100.00', 0]]);
});

test('a run of totals whose credits are marked CR ends the table above it', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  const read = statement(`Keystone Valley Hospital
Statement Date: 05/01/2025    Account: 55120

DATE          DESCRIPTION                    CHARGES      CREDITS       BALANCE
10-MAR-2025   Semi-private med/surg          2490.00                    2490.00
11-MAR-2025   Pharmacy                        310.00                    2800.00
08-APR-2025   Ins pmt Keystone Select HMO                  1800.00 CR    1000.00
08-APR-2025   Keystone contractual write off                600.00 CR     400.00
Charges 2800.00   Insurance 1800.00 CR   Adjustments 600.00 CR   Your Payments 0.00
Balance Due: 400.00
`);
  const { totalCharges, totalInsPaid, totalAdjustments } = values(read.header);
  assert.deepEqual([totalCharges, totalInsPaid, totalAdjustments], ['2800.00', '1800.00', '600.00']);
  // The running balance is no payment, and the totals are no line.
  assert.deepEqual(read.lines.map((line) => values(line.fields)).map(({ charge, insPaid, adjustment, patientPaid }) => [charge, insPaid, adjustment, patientPaid]), [
    ['2490.00', undefined, undefined, undefined], ['310.00', undefined, undefined, undefined],
    [undefined, '1800.00', undefined, undefined], [undefined, undefined, '600.00', undefined],
  ]);
});

test('an account\'s summary set as a table\'s last rows fills the totals, never a line; a previous statement balance is no charge', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  const read = statement(`Lakeview Radiology Physicians
Bill date: 07/01/2025    Account: LRP-0061937

DATE         CODE    DESCRIPTION                          AMOUNT
06/01/2025           Previous Statement Balance            48.00
06/03/2025   71046   X-ray chest, 2 views                  58.00
06/03/2025   74177   CT abdomen and pelvis                410.00
06/12/2025           Payment received - thank you         -198.00
06/20/2025           Insurance payment - Northwoods       248.30
06/20/2025           Contractual allowance                 94.70
                     Submitted Charges                    468.00
                     Insurance payments                   248.30
                     Adj.                                  94.70
                     Your payments                        -198.00
`);
  const { totalCharges, totalInsPaid, totalAdjustments, totalPatientPaid } = values(read.header);
  assert.deepEqual([totalCharges, totalInsPaid, totalAdjustments, totalPatientPaid], ['468.00', '248.30', '94.70', '198.00']);
  assert.deepEqual(read.lines.map((line) => values(line.fields)).map(({ desc, charge, insPaid, adjustment, patientPaid }) => [desc, charge || insPaid || adjustment || patientPaid]), [
    ['X-ray chest, 2 views', '58.00'], ['CT abdomen and pelvis', '410.00'], ['Payment received - thank you', '198.00'],
    ['Insurance payment - Northwoods', '248.30'], ['Contractual allowance', '94.70'],
  ]);
});

test('a row of a money heading\'s words alone whose figure the charges add up to is the total, never a line', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  for (const [label, total] of [['Billed Amt', '468.00'], ['Amount Billed', '468.00'], ['Amount', undefined]]) {
    const read = statement(`Lakeview Radiology Physicians
Bill date: 07/01/2025    Account: LRP-0061937

DATE         CODE    DESCRIPTION                          AMOUNT
06/03/2025   71046   X-ray chest, 2 views                  58.00
06/03/2025   74177   CT abdomen and pelvis                410.00
06/12/2025           Payment received - thank you        150.00 CR
             ${label.padEnd(40)}468.00
`);
    assert.equal(values(read.header).totalCharges, total, label);
    assert.deepEqual(read.lines.map((line) => values(line.fields).charge).filter(Boolean), ['58.00', '410.00'], label);
  }
});

test('service blocks side by side, their labels wrapped apart: each figure under its own label, the account\'s total no block\'s charge', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  const read = statement(`Summit Allergy Associates
Statement date: 05/09/2025    Account #: SAA-018844

Your charges
Date of       11-MAR-2025        Date of          11-MAR-2025
Service                          Service
Procedure 95004 Skin tests       Procedure        95024 Intradermal tests
Units         40                 Qty              12
Provider      520.00             Charge           264.00
Charge                           Plan discount    98.40
Plan          201.60             Paid by plan     132.48
discount
Paid by       254.72
plan

Account summary
Total charges        784.00
Please pay this amount    68.80
`);
  assert.equal(values(read.header).totalCharges, '784.00');
  assert.deepEqual(read.lines.map((line) => values(line.fields)).map(({ code, qty, charge, insPaid, adjustment }) => [code, qty, charge, insPaid, adjustment]), [
    ['95004', '40', '520.00', '254.72', '201.60'], ['95024', '12', '264.00', '132.48', '98.40'],
  ]);
});

test('service blocks in other systems\' label words; a summary\'s figure under the last block is never that block\'s', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  const blocks = (adjusted, paid) => `Summit Allergy Associates
Statement date: 05/09/2025    Account #: SAA-018844

Your charges
Date of Service   Mar 11, 2025
Procedure         95004 Skin tests
Charge            $520.00
${adjusted.padEnd(18)}$201.60
${paid.padEnd(18)}$254.72
You owe           $63.68
Date of Service   Apr 2, 2025
Procedure         99213 Office visit
Charge            $46.00
Allowance         $14.50
You owe           $31.50

Account summary
Total charges     $566.00
Plan discounts    $216.10
Amount due        $95.18
`;
  for (const [adjusted, paid] of [['Plan discount', 'Paid by plan'], ['Plan Adj', 'Ins Pmt'], ['Contractual', 'Payer Paid'], ['Write Off', 'Plan Pmt'], ['Ins Disc', 'Primary Paid']]) {
    const read = statement(blocks(adjusted, paid));
    assert.deepEqual(read.lines.map((line) => values(line.fields)).map(({ charge, insPaid, adjustment }) => [charge, insPaid, adjustment]), [
      ['520.00', '254.72', '201.60'], ['46.00', undefined, undefined],
    ], adjusted);
  }
});

test('header labels in other systems\' words: the account under the other numbers a bill is filed by, never before an account the paper names; the day to pay by', () => {
  const header = (labels) => values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(`Lakeview Radiology Physicians
Bill date: 07/01/2025    ${labels}

DATE         CODE    DESCRIPTION                          CHARGES
06/03/2025   71046   X-ray chest, 2 views                  58.00
Amount due                                                  58.00
`)}, 'statement')`)).header);
  for (const [labels, id, read] of [['Guarantor #: G1007725', 'account', 'G1007725'], ['MRN: 00731284', 'account', '00731284'],
    ['Patient ID: LRP-55120', 'account', 'LRP-55120'], ['Guarantor No. G1007725    Account: HAR 510338270', 'account', 'HAR 510338270'],
    ['MRN: 00731284    Acct No: 61-04472', 'account', '61-04472'], ['Pay before: 07/31/2025', 'dueDate', '2025-07-31'],
    ['Pay on or before 07/31/2025', 'dueDate', '2025-07-31'], ['Payer Paid: $18.00', 'totalInsPaid', '18.00'], ['Carrier Payments: $18.00', 'totalInsPaid', '18.00'],
    ['INSURANCE WE BILLED   PRAIRIE STATE BCBS', 'insurance', 'PRAIRIE STATE BCBS'],
    // A pharmacy's drug plan, the sentence going on after its name none of it.
    ['Prescription plan on file: Buckeye Valley Rx Benefits. Shipments went by courier.', 'insurance', 'Buckeye Valley Rx Benefits'],
    ['Pharmacy benefit: Keystone Benefit Assurance Co. Rx Unit', 'insurance', 'Keystone Benefit Assurance Co. Rx Unit']]) {
    assert.equal(header(labels)[id], read, labels);
  }
});

test('an administrator\'s EOB: the plan it acts for, the employee\'s share, a remark under its row, and no stub\'s check past the cut line', () => {
  const read = plain(ctx.run(`readTextForTemplate(${JSON.stringify(`Crestmoor Benefit Administrators
Claims administrator for the Dunmore Tooling Employee Health Plan
Explanation of Benefits
Employee: Paul R. Adler      Employee ID: DTE5512093      Processed: 10/02/25

Claim No. 25270-11804-01
Patient: Paul R. Adler      Provider: Westgate Physical Therapy

Date       Code    Service                 Charges   Allowance   Coinsurance   Plan Payment   Employee Resp.
09/08/25   97110   Therapeutic exercise     120.00       80.00         16.00          64.00            56.00
Remark CO-45: Charges above the allowance are not payable.
09/15/25   97140   Manual therapy            90.00       60.00         12.00          48.00            42.00
Claim totals                                210.00      140.00         28.00         112.00            98.00
Paid to employee Paul R. Adler, check no. 0007731204

- - - - - - - - - - - - - - - - - - - - - - - - - - - - detach before depositing
Check No. 0007731299
`)}, 'eob')`));
  const { plan, memberId, payee, checkNo, totalOwe, remarks } = values(read.header);
  assert.deepEqual([plan, memberId, payee, checkNo, totalOwe], ['Dunmore Tooling Employee Health Plan', 'DTE5512093', 'Paul R. Adler', '0007731204', '98.00']);
  assert.equal(remarks, 'CO-45 Charges above the allowance are not payable.');
  assert.deepEqual(read.lines.map((line) => [values(line.fields).owe, values(line.fields).reasonCodes, line.unplaced.length]),
    [['56.00', 'CO-45', 0], ['42.00', undefined, 0]]);
});

test('a column of what the plan has yet to pay holds its share out of the balance check; a row that still fails it is not placed', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  const read = statement(`Lakeview Children's Hospital
Statement Date: 04/07/2025    Account: 4420087

DATE        CODE    DESCRIPTION             CHARGES   INS PAID   PENDING INSURANCE   YOU OWE
02/03/2025  99284   Emergency visit          1845.00    1715.00                        130.00
03/20/2025  70553   MRI brain                4980.00                 4980.00             0.00
03/20/2025  99152   Moderate sedation         610.00                  500.00             0.00
`);
  assert.deepEqual(read.lines.map((line) => [values(line.fields).charge, line.unplaced.length]),
    [['1845.00', 0], ['4980.00', 0], [undefined, 1]]);
});

test('whose bill a collector or a care home sends: the creditor is the practice; the amount due from the person beats the account\'s balance', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  const collector = values(statement(`KEYSTONE RECOVERY ASSOCIATES, INC.
PO Box 4471
Harrisburg, PA 17111
Creditor: St. Brendan Regional Medical Center
Balance: $212.35

DATE OF SERVICE   ACCOUNT #   SERVICE                 AMOUNT
09/30/2024        40021915    Outpatient laboratory   212.35
`).header);
  assert.equal(collector.practice, 'St. Brendan Regional Medical Center');
  assert.equal(collector.practiceAddress, undefined);
  const home = values(statement(`Harborview Skilled Nursing
Resident: Margaret O. Lindqvist     Resident No.: R-20417

DATE        DESCRIPTION              AMOUNT
03/01/2025  Room and board           12772.00

Account Balance                      15959.05
Billed to Medicare, pending          -12012.05
AMOUNT DUE FROM RESIDENT              3947.00
`).header);
  assert.deepEqual([home.patient, home.account, home.balanceDue], ['Margaret O. Lindqvist', 'R-20417', '3947.00']);
});

// An EOB's claim table under a member's and a claim's lines, pasted.
const eobWithTable = (table) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(`Explanation of Benefits
Member: Maren T. Olufsen      Member ID: QW7730418      Processed: 10/02/25

Claim No. 25270-30711-02
Patient: Maren T. Olufsen      Provider: Hollowbrook Therapy Group

${table}`)}, 'eob')`));
const MONEY = ['billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
const moneyOf = (line) => MONEY.map((id) => values(line.fields)[id] || '');

test('a claim\'s row that breaks the sums its other rows keep, or that its printed totals leave out, is shown as not read', () => {
  const heading = 'Date       Code    Service                  Billed   Allowed   Deductible   Coinsurance    Paid   You Owe';
  const rows = `09/08/25   97110   Therapeutic exercise     130.00     85.00         0.00         17.00   68.00     17.00
09/15/25   97140   Manual therapy            95.00     65.00        25.00          8.00   32.00     33.00`;
  const placed = [['130.00', '85.00', '0.00', '17.00', '68.00', '17.00'], ['95.00', '65.00', '25.00', '8.00', '32.00', '33.00']];
  // Allowed is no longer the payment and the shares, nor what the member owes their shares.
  const broken = eobWithTable(`${heading}\n${rows}\n09/22/25   97530   Therapeutic activities   115.00     75.00         0.00         15.00   15.00     60.00`);
  assert.deepEqual(broken.lines.map(moneyOf), [...placed, ['', '', '', '', '', '']]);
  assert.match(broken.lines[2].unplaced[0].heard, /97530 Therapeutic activities 115\.00 75\.00 0\.00 15\.00 15\.00 60\.00/);
  // A row whose sums hold, that the totals row leaves out: the totals stand, the row is not placed.
  const outside = eobWithTable(`${heading}\n${rows}\n09/22/25   97530   Therapeutic activities   115.00     75.00         0.00         15.00   60.00     15.00
Claim totals                                225.00    150.00        25.00         25.00  100.00     50.00`);
  assert.deepEqual(outside.lines.map(moneyOf), [...placed, ['', '', '', '', '', '']]);
  assert.equal(outside.lines[2].unplaced.length, 1);
  const { totalBilled, totalAllowed, totalPaid, totalOwe } = values(outside.header);
  assert.deepEqual([totalBilled, totalAllowed, totalPaid, totalOwe], ['225.00', '150.00', '100.00', '50.00']);
});

test('a claim of one row is read only where it keeps the sums every system keeps', () => {
  const cases = [
    // Figures read under the wrong headings: the allowed amount is neither the payment and shares nor the payment and what is owed.
    ['Deductible   Coinsurance    Paid   You Owe', '130.00     85.00         0.00         17.00   15.00     60.00', false],
    ['Deductible   Coinsurance    Paid   You Owe', '130.00     85.00         0.00         17.00   68.00     17.00', true],
    // A share left unprinted (coinsurance) is in what the member owes.
    ['Deductible                  Paid   You Owe', '1350.00   910.00        50.00                 430.00    480.00', true],
    // The discount printed is what takes the billed amount to the allowed one; unprinted, nothing checks it.
    ['Discount      Not Covered    Paid   You Owe', '612.00    301.25       290.75          10.00  241.00     70.25', false],
    ['Not Covered                  Paid   You Owe', '612.00    301.25        40.00                 241.00    100.25', true],
    // A denied charge falls to the member whole.
    ['Deductible   Coinsurance    Paid   You Owe', '130.00      0.00         0.00          0.00    0.00    130.00', true],
    // Another payer's part stands outside the sums.
    ['Deductible   Other Ins Paid    Paid   You Owe', '240.00    152.00        0.00        121.60          30.40      0.00', true],
  ];
  for (const [shares, figures, kept] of cases) {
    const [line] = eobWithTable(`Date       Code    Service                  Billed   Allowed   ${shares}\n09/08/25   97110   Therapeutic exercise     ${figures}`).lines;
    assert.equal(values(line.fields).billed !== undefined, kept, figures);
    assert.equal(Boolean(line.unplaced && line.unplaced.length), !kept, figures);
  }
  // A claim set out by its labels alone is held to the same sums.
  const labelled = (paid, owe) => eobWithTable(`Date of service: 09/08/25
Amount billed:   $130.00
Plan allowed:     $85.00
Coinsurance:      $17.00
Plan paid:        $${paid}
You owe:          $${owe}`).lines;
  assert.deepEqual(labelled('68.00', '17.00').map(moneyOf), [['130.00', '85.00', '', '17.00', '68.00', '17.00']]);
  const [broken] = labelled('15.00', '60.00');
  assert.deepEqual(moneyOf(broken), ['', '', '', '', '', '']);
  assert.match(broken.unplaced[0].heard, /Plan paid: \$15\.00 You owe: \$60\.00/);
});

test('a bill\'s row whose plan payment and adjustment come to more than it charged is shown as not read; the patient\'s payment may', () => {
  const bill = plain(ctx.run(`readTextForTemplate(${JSON.stringify(`Riverbend Family Clinic          Statement Date: 04/08/25
Patient: Daniel R. Petrakis      Account #: 10482

Date       Code    Description                  Charges   Ins Paid   Adjustment   Patient Paid
03/04/25   99213   Office visit                  185.00     118.00        40.00          67.00
03/11/25   81003   Urinalysis                     32.00      11.50        40.00
`)}, 'statement')`));
  const money = bill.lines.map((line) => ['charge', 'insPaid', 'adjustment', 'patientPaid'].map((id) => values(line.fields)[id] || ''));
  assert.deepEqual(money, [['185.00', '118.00', '40.00', '67.00'], ['', '', '', '']]);
  assert.match(bill.lines[1].unplaced[0].heard, /81003 Urinalysis 32\.00 11\.50 40\.00/);
});

test('a balance told as an earlier statement\'s, on a dated row, is no charge', () => {
  for (const carried of ['Balance from 02/01/25 statement', 'Amount due from last statement', 'Balance as of 03/01/25']) {
    const bill = plain(ctx.run(`readTextForTemplate(${JSON.stringify(`Riverbend Family Clinic          Statement Date: 04/08/25
Patient: Daniel R. Petrakis      Account #: 10482

Date       Code    Description                          Charges    Credits    Balance
03/01/25           ${carried.padEnd(38)}120.00                120.00
03/04/25   99213   Office visit                          185.00                305.00
03/20/25           Aetna payment                                    118.00     187.00
`)}, 'statement')`));
    assert.deepEqual(bill.lines.map((line) => values(line.fields).charge || values(line.fields).insPaid), ['185.00', '118.00'], carried);
  }
});

test('a total of every claim, printed after the last, is no one claim\'s, and the lines it does not match stand', () => {
  const claim = (number, provider, rows) => `Claim No. ${number}
Patient: Maren T. Olufsen      Provider: ${provider}
Date       Code    Service                  Billed   Allowed   Deductible   Coinsurance    Paid   You Owe
${rows}`;
  const text = `Explanation of Benefits
Member: Maren T. Olufsen      Member ID: QW7730418      Processed: 10/02/25

${claim('25270-30711-02', 'Hollowbrook Therapy Group', `09/08/25   97110   Therapeutic exercise     130.00     85.00         0.00         17.00   68.00     17.00
09/15/25   97140   Manual therapy            95.00     65.00        25.00          8.00   32.00     33.00`)}

${claim('25270-30788-01', 'Lakeside Imaging', '09/20/25   73721   MRI knee                 900.00    400.00         0.00         80.00  320.00     80.00')}

Total billed: $1,125.00    Total allowed: $550.00    Total paid: $420.00    Total you owe: $130.00`;
  const last = plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'eob', { claim: 1 })`));
  const { totalBilled, totalAllowed, totalPaid, totalOwe } = values(last.header);
  assert.deepEqual([totalBilled, totalAllowed, totalPaid, totalOwe], [undefined, undefined, undefined, undefined]);
  assert.deepEqual(last.lines.map(moneyOf), [['900.00', '400.00', '0.00', '80.00', '320.00', '80.00']]);
});

test('which money column is the plan\'s, where headings repeat or are set over the wrong figures, is what the sums say, else none', () => {
  const repeated = 'Date       Code    Service              Billed   Allowed     Paid  You Owe   Allowed     Paid  You Owe';
  const cases = [
    // Another payer's figures first: this plan pays out of what that payer left the member, who owes the rest.
    [`${repeated}
05/13/25   99213   Office visit         185.00    118.00    94.40    23.60    112.00    23.60     0.00
05/13/25   81003   Urinalysis            32.00     11.50     0.00    11.50     10.90     8.72     2.78`,
    [['185.00', '', '', '', '23.60', '0.00'], ['32.00', '', '', '', '8.72', '2.78']]],
    // Two groups that each add up on their own: nothing tells which is the plan's.
    [`${repeated}
05/13/25   99213   Office visit         185.00    118.00    94.40    23.60    112.00    89.60    22.40
05/13/25   81003   Urinalysis            32.00     11.50     9.20     2.30     10.90     8.72     2.18`,
    [['185.00', '', '', '', '', ''], ['32.00', '', '', '', '', '']]],
    // The billed and allowed headings set over each other's figures: the one way the sums hold on every row.
    [`Date       Code    Service                  Allowed    Billed   Deductible   Coinsurance    Paid   You Owe
09/08/25   97110   Therapeutic exercise     130.00     85.00         0.00         17.00   68.00     17.00
09/15/25   97140   Manual therapy            95.00     65.00        25.00          8.00   32.00     33.00`,
    [['130.00', '85.00', '0.00', '17.00', '68.00', '17.00'], ['95.00', '65.00', '25.00', '8.00', '32.00', '33.00']]],
  ];
  for (const [table, money] of cases) assert.deepEqual(eobWithTable(table).lines.map(moneyOf), money, table);
});

test('shares the member owes less of than printed, on two rows and more on none, are another payer\'s, as are the allowed amount and payment they come to', () => {
  const heading = 'Date       Code    Service                  Billed   Allowed   Deductible   Coinsurance     Paid   You Owe';
  const rows = `09/02/26   93306   Echocardiogram           640.00    212.36         0.00         42.47   169.89      0.00
09/02/26   99214   Office visit             198.00    121.48         0.00         24.30    97.18      0.00
09/08/26   80053   Metabolic panel           96.00     61.25        61.25          0.00     0.00     61.25`;
  const read = eobWithTable(`${heading}\n${rows}`);
  assert.deepEqual(read.lines.map(moneyOf), [['640.00', '', '', '', '', '0.00'], ['198.00', '', '', '', '', '0.00'], ['96.00', '', '', '', '', '61.25']]);
  assert.match(read.lines[0].unplaced[0].heard, /93306 Echocardiogram 640\.00 212\.36 0\.00 42\.47 169\.89 0\.00/);
  // Short of the shares on one row only (the member paid some at the visit): the table stands.
  const once = eobWithTable(`${heading}\n${rows.split('\n').slice(0, 1).join('\n')}
09/02/26   99214   Office visit             198.00    121.48         0.00         24.30    97.18     24.30`);
  assert.deepEqual(once.lines.map(moneyOf)[1], ['198.00', '121.48', '0.00', '24.30', '97.18', '24.30']);
});

test('a guarantor\'s papers: an index of accounts bills nothing and names no one patient; a family\'s ledger is mailed to its guarantor', () => {
  const statement = (text) => plain(ctx.run(`readTextForTemplate(${JSON.stringify(text)}, 'statement')`));
  const index = statement(`Mercy Ridge Hospital
Statement date: 06/16/2025    Guarantor: Lorraine Castellano

Account       Patient               Visit      Type              Status               Balance
HB40011873    Mateo Castellano      05/03/25   Emergency         Patient balance       180.00
HB40013350    Lorraine Castellano   05/19/25   Outpatient lab    Paid in full            0.00

Account HB40011873    Patient: Mateo Castellano
Date       CPT      Description                     Units     Amount
05/03/25   99283    ED visit level 3                    1     842.00
06/02/25            Ridge PPO payment                        (662.00)

Account HB40013350    Patient: Lorraine Castellano
Date       CPT      Description                     Units     Amount
05/19/25   80053    Metabolic panel                     1     214.00
06/04/25            Ridge PPO payment                        (214.00)
`);
  assert.equal(values(index.header).patient, undefined);
  // "Paid in full  0.00" is an account's status, no payment.
  assert.deepEqual(index.lines.map((line) => values(line.fields)).filter((fields) => Object.keys(fields).length)
    .map(({ account, charge, insPaid, patientPaid }) => [account, charge || insPaid || patientPaid]),
  [['HB40011873', '842.00'], ['HB40011873', '662.00'], ['HB40013350', '214.00'], ['HB40013350', '214.00']]);
  const family = values(statement(`Brightwater Family Dentistry          Statement Date: 04/08/25
2210 Larkspur Ave, Suite 3           Account #: 10482
Bend, OR 97702

Daniel R. Petrakis
61 Hollins Ct
Bend, OR 97701

Date       Patient    Code    Description                     Amount     Balance
03/04/25   Helen      D0120   Periodic oral evaluation         62.00      62.00
03/11/25   Theo       D1120   Prophylaxis - child              84.00     146.00
`).header);
  assert.deepEqual([family.patient, family.guarantor], [undefined, 'Daniel R. Petrakis']);
});

test('a labelled note closing a charge\'s rows, its figure under the item\'s balance, leaves the rows under it in the table', () => {
  const read = plain(ctx.run(`readTextForTemplate(${JSON.stringify(`Open items on your account
Gwendolyn Ashby      Account: RFM-0072815

DOS        Proc    Description                                   Amount    Item Bal
08/12/25   20610   Arthrocentesis, major joint                   312.00
09/02/25           Payment - Cascadia Health Plan                -96.40
09/02/25           Contractual Adj - Cascadia                   -139.50
           Applied to deductible: $76.10 is your portion.                    76.10
08/12/25   J3301   Triamcinolone acetonide inj, per 10 mg         64.00
09/02/25           Payment - Cascadia Health Plan                -11.20
`)}, 'statement')`));
  assert.deepEqual(read.lines.map((line) => values(line.fields)).filter((fields) => fields.charge).map((fields) => [fields.code, fields.charge]),
    [['20610', '312.00'], ['J3301', '64.00']]);
});

test('a party box refuses what its kind cannot hold: an address or a label as a person, a procedure code as a claim, the plan as the practice, the doctor run into the practice', () => {
  const eob = (rows) => `NORTHWIND HEALTH PLAN
Explanation of Benefits
${rows}
Date of service   Code    Billed    Allowed   Plan paid   You owe
03/04/2025        99213   180.00    120.00    96.00       24.00
`;
  const cases = [
    [`Member: 77 Juniper Court          Member ID: NHP 4410 2231
Patient: Business Office          Claim number: 99213
Provider: Northwind Health Plan`, { member: undefined, patient: undefined, claim: undefined, practice: undefined, memberId: 'NHP 4410 2231' }],
    [`Member: Dana Rivers               Member ID: NHP 4410 2231
Patient: Dana Rivers              Claim number: 25-1148-0937 Out of network
Provider: Harbor Family Medicine KAPOOR, VIKRAM MD
Doctor: KAPOOR, VIKRAM MD`, { member: 'Dana Rivers', patient: 'Dana Rivers', claim: '25-1148-0937', practice: 'Harbor Family Medicine', memberId: 'NHP 4410 2231' }],
  ];
  for (const [rows, want] of cases) {
    const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(eob(rows))}, 'eob')`)).header);
    assert.deepEqual(Object.fromEntries(Object.keys(want).map((id) => [id, header[id]])), want, rows);
  }
});

test('a doctor is read under the labels any paper gives them, and a number\'s label and figure run on after the name are none of it', () => {
  const eob = (rows) => `NORTHWIND HEALTH PLAN
Explanation of Benefits
${rows}
Date of service   Code    Billed    Allowed   Plan paid   You owe
03/04/2025        99213   180.00    120.00    96.00       24.00
`;
  const cases = [
    ['Claim 25-1148-0937   Patient: Dana Rivers   Provider: Harbor Family Medicine   Rendering: Tomas Ekberg, MD NPI 1740028853 PARTICIPATING', 'Tomas Ekberg, MD'],
    ['Patient: Dana Rivers              Claim number: 25-1148-0937\nEye care provider: Ilse Marron, OD', 'Ilse Marron, OD'],
    ['Patient: Dana Rivers              Claim number: 25-1148-0937\nExamining doctor: Ilse Marron, OD', 'Ilse Marron, OD'],
  ];
  for (const [rows, doctor] of cases) {
    const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(eob(rows))}, 'eob')`)).header);
    assert.equal(header.doctor, doctor, rows);
  }
  const bill = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(`Harbor Family Medicine
Statement Date: 04/01/2025
Patient: Dana Rivers          Treating oncologist: Tomas Ekberg, MD
Date        Code    Description               Charge
03/04/2025  96413   Chemo infusion, first hr  640.00
`)}, 'statement')`)).header);
  assert.equal(bill.doctor, 'Tomas Ekberg, MD');
});

test('an EOB column of what the plan paid before, added interest or a withhold, sequestration or penalty fills no box', () => {
  const extras = ['Previously Paid', 'Interest', 'Sequestration Reduction', 'Withhold', 'Penalty Amount'];
  for (const extra of extras) {
    const pad = (text, width) => text.padStart(width);
    const heading = `Date       Code    Service                  Billed   Allowed  ${pad(extra, 24)}   Deductible   Coinsurance    Paid   You Owe`;
    const row = `09/08/25   97110   Therapeutic exercise     130.00     85.00  ${pad('4.25', 24)}         0.00         17.00   68.00     17.00`;
    const [line] = eobWithTable(`${heading}\n${row}`).lines;
    assert.deepEqual(moneyOf(line), ['130.00', '85.00', '0.00', '17.00', '68.00', '17.00'], extra);
    assert.ok(!Object.values(values(line.fields)).includes('4.25'), extra);
  }
});

test('a bill\'s column of another insurer\'s payment, an earlier payment or a health account\'s fills no box; the bill\'s own credits keep theirs', () => {
  for (const extra of ['Other Ins Paid', 'Prior Payment', 'Previously Paid', 'HSA/HRA Paid']) {
    const pad = (text) => text.padStart(16);
    const bill = plain(ctx.run(`readTextForTemplate(${JSON.stringify(`Riverbend Family Clinic          Statement Date: 04/08/25
Patient: Daniel R. Petrakis      Account #: 10482

Date       Code    Description                  Charges   Ins Paid   ${pad(extra)}   Adjustment   Patient Paid
03/04/25   99213   Office visit                  185.00     118.00   ${pad('12.34')}        40.00          27.00
`)}, 'statement')`));
    const [line] = bill.lines;
    assert.deepEqual(['charge', 'insPaid', 'adjustment', 'patientPaid'].map((id) => values(line.fields)[id] || ''), ['185.00', '118.00', '40.00', '27.00'], extra);
    assert.ok(!Object.values(values(line.fields)).includes('12.34'), extra);
  }
});

test('identity labels in the words other billing systems print: each label reads its own box', () => {
  const eob = (row) => `NORTHWIND HEALTH PLAN
Explanation of Benefits
Member: Dana Rivers
${row}
Date of service   Code    Billed    Allowed   Plan paid   You owe
03/04/2025        99213   180.00    120.00    96.00       24.00
`;
  const bill = (row) => `Harbor Family Medicine
Patient Statement
${row}
Date        Code    Description            Charge
03/04/2025  99213   Office visit           180.00
`;
  const cases = [
    [eob, 'Cert No: NHP 4410 2231', 'memberId', 'NHP 4410 2231'],
    [eob, 'Grp #: GRP-20417', 'group', 'GRP-20417'],
    [eob, 'Grp No. 0045871', 'group', '0045871'],
    [eob, 'Paid Date: 04/02/2025', 'processedDate', '2025-04-02'],
    [eob, 'Date Paid: 04/02/2025', 'processedDate', '2025-04-02'],
    [eob, 'Payment Date: 04/02/2025', 'processedDate', '2025-04-02'],
    [eob, 'Remittance #: 0007731204', 'checkNo', '0007731204'],
    [eob, 'Pt Name: Sam Rivers', 'patient', 'Sam Rivers'],
    [eob, 'Pay To Provider: Harbor Family Medicine', 'payee', 'Harbor Family Medicine'],
    [bill, 'Beneficiary: Sam Rivers', 'patient', 'Sam Rivers'],
    [bill, 'Guarantor No: 61-04472', 'account', '61-04472'],
    [bill, 'Guarantor #: 61-04472', 'account', '61-04472'],
    [bill, 'MRN: 0031874', 'account', '0031874'],
    [bill, 'Date Issued: 10/15/2025', 'statementDate', '2025-10-15'],
    [bill, 'Issue Date: 10/15/2025', 'statementDate', '2025-10-15'],
  ];
  for (const [paper, row, id, want] of cases) {
    const template = paper === eob ? 'eob' : 'statement';
    const header = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(paper(row))}, '${template}')`)).header);
    assert.equal(header[id], want, row);
  }
  // "Paid" alone heads an amount, never the day the claim was processed.
  const paid = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(eob('Paid: 04/02/2025'))}, 'eob')`)).header);
  assert.equal(paid.processedDate, undefined);
  // The guarantor's own name stays the guarantor's; the guarantor's number stands for no account printed beside it.
  const both = values(plain(ctx.run(`readTextForTemplate(${JSON.stringify(bill('Guarantor: Ann Rivers   Guarantor #: 61-04472\nAccount No: VIC-20417'))}, 'statement')`)).header);
  assert.deepEqual([both.guarantor, both.account], ['Ann Rivers', 'VIC-20417']);
});
