// The bill reader (parseBill) and the EOB claim reader (parseEob) on small
// texts laid out as papers print them, and on hostile input.
import { test } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { billsReader, FIXTURES } from './bills.mjs';
import { runStepsInWorker } from './time-out-worker.mjs';

const B = billsReader();
const bill = (text) => plain(B.parseBill(text));
const eob = (text) => plain(B.parseEob(text));
const AMOUNTS = ['billed', 'discount', 'allowed', 'paid', 'deductible', 'copay', 'coinsurance', 'notCovered', 'patient'];
const amountsOf = (claim) => Object.fromEntries(AMOUNTS.filter((key) => claim[key] !== null).map((key) => [key, claim[key]]));

test('a bill: practice, identity, account, dates, visits by date and printed totals', () => {
  const got = bill([
    'Sunrise Family Medicine, PC   PATIENT STATEMENT',
    'Statement Date: 03/05/2025   Account Number: SFM-204518   Due Date: 03/31/2025',
    'Rendering Provider: Maria Okafor, MD   NPI: 1487654321   Tax ID: 88-1234567',
    '12/20/2024 Payment received - thank you 25.00',
    '01/06/2025 99213 Office visit, established patient 200.00',
    '01/06/2025 36415 Venipuncture 25.00',
    '01/28/2025 Insurance payment - Juniper Valley Health Plan (115.00)',
    '01/28/2025 Contractual adjustment 90.00',
    '02/03/2025 99214-25 Office visit 285.00',
    'Copay received 20.00',
    'Total Charges $510.00',
    'Amount Due $280.00',
  ].join('\n'));
  assert.deepEqual({ ...got, visits: [] }, {
    practice: 'Sunrise Family Medicine, PC', doctor: 'Maria Okafor, MD', npi: '1487654321', tin: '881234567',
    account: 'SFM-204518', statementDate: '2025-03-05', dueDate: '2025-03-31',
    // Totals are the first labelled amounts, wherever they stand.
    totals: { charges: 510, insPaid: 115, adjustments: 90, patientPaid: 25, due: 280 }, visits: [],
  });
  // The payment printed before any charge has no visit; a payment or adjustment
  // dated after its visit, and the undated copay, go to the visit before them.
  const visits = got.visits.map(({ lines, ...visit }) => visit);
  assert.deepEqual(visits, [
    { dos: '2025-01-06', codes: '99213, 36415', charges: 225, insPaid: 115, adjustments: 90, patientPaid: null },
    { dos: '2025-02-03', codes: '99214-25', charges: 285, insPaid: null, adjustments: null, patientPaid: 20 },
  ]);
  assert.deepEqual(got.visits[0].lines.map((line) => [line.date, line.kind, line.code, line.amount, line.desc]), [
    ['2025-01-06', 'charge', '99213', 200, 'Office visit, established patient'],
    ['2025-01-06', 'charge', '36415', 25, 'Venipuncture'],
    ['2025-01-28', 'insurance', '', -115, 'Insurance payment - Juniper Valley Health Plan'],
    ['2025-01-28', 'adjustment', '', -90, 'Contractual adjustment'],
  ]);
});

test('a bill table: columns from its heading, credits from their columns, the summary box after it no item', () => {
  const got = bill([
    'Valley Imaging Center',
    'Date   Code   Description   Units   Charges   Adjustments   Insurance Paid   Patient Paid   Balance',
    '02/10/2025   73110   X-ray wrist, three views   1   310.00   122.50   30.00   0.00   157.50',
    '02/10/2025   73110-26   Reading fee   1   95.00   0.00   45.60   11.40   38.00',
    // A row printing more amounts than there are columns: the surplus at the left is skipped.
    'Visit on 02/12/2025',
    'A4565   Wrist splint   99.00   42.00   0.00   0.00   0.00   42.00',
    'Insurance Payments: $75.60',
    'Adjustments: $122.50',
    'Amount Due: $237.50',
    'Current   31-60 days   61-90 days   Over 90 days',
    '237.50   0.00   0.00   0.00',
  ].join('\n'));
  assert.equal(got.practice, 'Valley Imaging Center');
  assert.deepEqual(got.visits.map(({ lines, ...visit }) => visit), [
    { dos: '2025-02-10', codes: '73110, 73110-26', charges: 405, insPaid: 75.6, adjustments: 122.5, patientPaid: 11.4 },
    { dos: '2025-02-12', codes: 'A4565', charges: 42, insPaid: null, adjustments: null, patientPaid: null },
  ]);
  assert.deepEqual(got.visits[0].lines.map((line) => [line.kind, line.amount, line.desc]), [
    ['charge', 310, 'X-ray wrist, three views'],
    ['adjustment', -122.5, 'Adjustment'],
    ['insurance', -30, 'Insurance paid'],
    ['charge', 95, 'Reading fee'],
    ['insurance', -45.6, 'Insurance paid'],
    ['patient', -11.4, 'You paid'],
  ]);
  assert.deepEqual(got.totals, { charges: null, insPaid: 75.6, adjustments: 122.5, patientPaid: null, due: 237.5 });
});

test('a hospital summary bill: one visit of its date of service with the totals, codes from their label', () => {
  const got = bill([
    'Mercy Ridge Regional Hospital',
    'Date of Service:',
    '03/10/2025',
    'CPT: 99285, 71046 and J1100',
    'Total Charges   $18,450.75',
    'Insurance Payments   12,200.00-',
    'Balance Due   $6,250.75',
  ].join('\n'));
  assert.deepEqual(got.visits, [{
    dos: '2025-03-10', lines: [], codes: '99285, 71046, J1100', charges: 18450.75, insPaid: 12200, adjustments: null,
    patientPaid: null,
  }]);
  assert.equal(got.practice, 'Mercy Ridge Regional Hospital');
  // Only totals, no date: still one visit, undated.
  assert.deepEqual(bill('Total Charges $900.00').visits.map((visit) => [visit.dos, visit.charges]), [['', 900]]);
  assert.deepEqual(bill('Amount Due $40.00').visits, []);
});

test('a bill pasted from a web page, every cell on a line of its own, is put back together', () => {
  const got = bill([
    'Desert Valley Urgent Care', 'Statement Date:', '04/01/2025', 'Date', 'Description', 'Charges', 'Adjustments',
    'Insurance Paid', 'Balance', '03/02/2025', '99203', 'New patient visit', '$240.00', '$60.00', '$150.00', '$30.00',
    '03/02/2025', '87880', 'Strep test', '$35.00', '$10.00', '$25.00', '$0.00', 'Amount Due:', '$30.00',
  ].join('\n'));
  assert.equal(got.statementDate, '2025-04-01');
  assert.equal(got.totals.due, 30);
  assert.deepEqual(got.visits.map(({ lines, ...visit }) => visit), [
    { dos: '2025-03-02', codes: '99203, 87880', charges: 275, insPaid: 175, adjustments: 70, patientPaid: null },
  ]);
});

test('an EOB heading above its row: each amount under its column, and the claim sums them', () => {
  const got = eob('Claim Number: 77120-A\nDate Code Billed Allowed Plan Paid You Owe\n01/02/2025 99213 $200.00 $120.00 $96.00 $24.00');
  assert.equal(got.claims.length, 1);
  const [claim] = got.claims;
  assert.deepEqual(claim.lines, [{ dos: '2025-01-02', code: '99213', desc: '', remark: '', billed: 200, allowed: 120, paid: 96, patient: 24 }]);
  assert.deepEqual(amountsOf(claim), { billed: 200, allowed: 120, paid: 96, patient: 24 });
  assert.equal(claim.dos, '2025-01-02');
  assert.equal(claim.patientExplicit, true);
});

test('an EOB table: the Total row wins, a wrapped description and a lone cell stay inside, a later table only fills', () => {
  const [claim] = eob([
    'Claim Number: 2025-0113-48213',
    'Service Date   Procedure   Amount Billed   Allowed   Deductible   Plan Paid   You Owe   Remark',
    '01/06/2025   99213 Office visit   200.00   120.00   0.00   100.00   20.00   CO45',
    'established patient',
    '01/06/2025   36415 Venipuncture   25.00   15.00   0.00   15.00   0.00   n130 co45',
    'Total   230.00   140.00   0.00   115.00   20.00',
    'How your benefits were calculated',
    'Date   Code   Billed   Not Covered   Coinsurance   Paid',
    '01/06/2025   99213   200.00   0.00   0.00   100.00',
    '01/06/2025   36415   25.00   0.00   0.00   15.00',
    'Remark Codes: CO45, N130; PR1',
  ].join('\n')).claims;
  assert.deepEqual(amountsOf(claim), { billed: 230, allowed: 140, paid: 115, deductible: 0, coinsurance: 0, notCovered: 0, patient: 20 });
  assert.deepEqual(claim.lines.map((line) => [line.code, line.desc, line.billed, line.notCovered, line.remark]), [
    ['99213', 'Office visit CO45', 200, 0, 'CO45'],
    ['36415', 'Venipuncture n130 co45', 25, 0, 'N130'],
  ]);
  assert.deepEqual(claim.remarks, ['CO45', 'N130', 'PR1']);
  assert.equal(claim.codes, '99213, 36415');
});

test('a claim heading printed again after a page break: one claim with both parts, the first part\'s date', () => {
  const part = (claim, rows) => [claim, 'Date Code Billed Allowed Plan Paid You Owe', ...rows];
  const got = eob([
    'Paid To: Mountain View Physical Therapy',
    ...part('Claim Number: 2025-0127-60388', ['01/22/2025 97161 180.00 110.00 85.00 25.00', '01/22/2025 97110 95.00 55.00 55.00 0.00']),
    'Page 1 of 2',
    ...part('Claim Number: 2025-0127-60388 (continued)', ['01/29/2025 97140 85.00 50.00 50.00 0.00',
      'Total 360.00 215.00 190.00 25.00']),
    ...part('Claim Number: 2025-0203-71940', ['02/03/2025 99214 285.00 170.00 150.00 20.00']),
  ].join('\n'));
  assert.deepEqual(got.claims.map((claim) => claim.claim), ['2025-0127-60388', '2025-0203-71940']);
  const [merged] = got.claims;
  assert.equal(merged.dos, '2025-01-22');
  assert.equal(merged.practice, 'Mountain View Physical Therapy');
  assert.deepEqual(merged.lines.map((line) => line.code), ['97161', '97110', '97140']);
  assert.equal(merged.codes, '97161, 97110, 97140');
  // The first part only added up its own rows; the total printed at the end is the claim's.
  assert.deepEqual(amountsOf(merged), { billed: 360, allowed: 215, paid: 190, patient: 25 });
  // Without a Total row, both parts' rows add up.
  const unprinted = eob(part('Claim #: 88123', ['01/02/2025 99213 100.00 60.00 50.00 10.00']).concat(
    part('Claim #: 88123', ['01/09/2025 99213 100.00 60.00 50.00 10.00'])).join('\n')).claims;
  assert.deepEqual(unprinted.map(amountsOf), [{ billed: 200, allowed: 120, paid: 100, patient: 20 }]);
});

test('identity printed above a claim number belongs to that claim; the header\'s doctor only to its practice', () => {
  const got = eob([
    'Acme Health Plan',
    'Statement Date: 02/14/2025',
    'Paid To: Sunrise Family Medicine   Tax ID: 88-1234567',
    'Provider: Maria Okafor, MD   NPI: 1487654321',
    'Claim Number: 2025-0113-48213',
    'Date of Service: 01/06/2025',
    'Amount Billed: $200.00   Plan Paid: $100.00',
    'Paid To: Desert Clinic',
    'Claim Number: 2025-0120-55107',
    'Service date 01/15/2025',
    'Billed $310.00   Allowed $187.50   Amount not allowed $122.50   You may be billed $157.50',
    'Claim Number: 2025-0203-71940',
    'Date of Service: 02/03/2025   Tax ID: 88-1234567',
    'Plan Paid: $150.00',
  ].join('\n'));
  assert.equal(got.plan, 'Acme Health Plan');
  assert.equal(got.statementDate, '2025-02-14');
  assert.deepEqual(got.claims.map(({ claim, practice, doctor, npi, tin, dos }) => [claim, practice, doctor, npi, tin, dos]), [
    ['2025-0113-48213', 'Sunrise Family Medicine', 'Maria Okafor, MD', '1487654321', '881234567', '2025-01-06'],
    ['2025-0120-55107', 'Desert Clinic', '', '', '', '2025-01-15'],
    ['2025-0203-71940', 'Sunrise Family Medicine', 'Maria Okafor, MD', '1487654321', '881234567', '2025-02-03'],
  ]);
  assert.deepEqual(amountsOf(got.claims[1]), { billed: 310, discount: 122.5, allowed: 187.5, patient: 157.5 });
});

test('summary layouts: labelled and garbled amounts, the patient share from its parts, codes and dates without a table', () => {
  const only = (text) => eob(text).claims;
  // A block that prints only a deductible stays, with the share made of it.
  assert.deepEqual(only('Deductible: $50.00').map((claim) => [claim.claim, claim.patient, claim.patientExplicit]), [['', 50, false]]);
  const [claim] = only([
    'Claim No. 44120-B   Processed date 03/01/2025',
    'Biled: $475.00   A1lowed: $300.00   Pald; $240.00',
    'Doductible: $10.00   Cepay: $20.00   Colnsurance: $30.00   Noncoverd: $0.00',
    'Services 01/28/2025 - 01/30/2025   CPT: 99204   Procedure code 36415',
    'Reason code: CO45 pr2 N130, MA01',
  ].join('\n'));
  assert.deepEqual(amountsOf(claim), { billed: 475, allowed: 300, paid: 240, deductible: 10, copay: 20, coinsurance: 30, notCovered: 0, patient: 60 });
  assert.equal(claim.patientExplicit, false);
  assert.equal(claim.dos, '2025-01-28');
  assert.equal(claim.codes, '99204, 36415');
  assert.deepEqual(claim.remarks, ['CO45', 'N130', 'MA01']);
  // "You may be billed" is the patient's share and "Amount not allowed" the
  // discount, never the billed or allowed amount, whichever comes first.
  const [labelled] = only('Claim #: 55120-B\nYou may be billed: $157.50\nAmount not allowed: $122.50\nBilled: $310.00\nAllowed: $187.50'
    + '\nRemarks: CO45, PR3');
  assert.deepEqual(amountsOf(labelled), { billed: 310, discount: 122.5, allowed: 187.5, patient: 157.5 });
  assert.deepEqual(labelled.remarks, ['CO45', 'PR3']);
  // The paper's own dates are not the date of service.
  assert.equal(only('Claim Number: 99812-C\nStatement date 03/01/2025 Seen 02/11/2025\nPlan paid $10.00')[0].dos, '2025-02-11');
  // A block with nothing read is dropped.
  assert.deepEqual(only('Claim Number: 99812-C\nPlan paid $10.00\nIf you have questions, call us.\nClaim summary'), only('Claim Number: 99812-C\nPlan paid $10.00'));
  assert.deepEqual(only('Member Services\nThank you'), []);
});

test('the plan: from the list of plans, else the first lines\' plan name in title case', () => {
  const cases = [
    ['UHC\nExplanation of Benefits', 'UnitedHealthcare'],
    ['Your plan: Blue Shield of Nevada', 'Blue Cross Blue Shield'],
    ['Medicare Summary Notice', 'Medicare'],
    ['ACME HEALTH PLAN\nExplanation of Benefits', 'Acme Health Plan'],
    ['Sierra Mutual Insurance Company Explanation of Benefits', ''],
    ['Claims Department', ''],
  ];
  for (const [text, plan] of cases) assert.equal(eob(text).plan, plan, text);
});

test('a pasted EOB page, one cell a line, is read as printed', () => {
  const got = eob([
    'Explanation of Benefits', 'Claim Number:', '2026-M-99887', 'Paid To:', 'Desert Clinic', 'Date of Service', 'Code',
    'Amount Billed', 'Allowed', 'Plan Paid', 'You Owe', '01/02/2025', '99213', '$200.00', '$120.00', '$96.00', '$24.00',
    'Total', '$200.00', '$120.00', '$96.00', '$24.00', '1. Your rights to appeal',
  ].join('\n'));
  assert.deepEqual(got.claims.map((claim) => [claim.claim, claim.practice, claim.dos, claim.lines.length, ...Object.values(amountsOf(claim))]),
    [['2026-M-99887', 'Desert Clinic', '2025-01-02', 1, 200, 120, 96, 24]]);
});

test('an EOB reads the same after another EOB whose table names a claim number column', () => {
  const claimTable = ['Explanation of Benefits', 'Patient   Provider   Processed   Claim Number   Amount Billed   Plan Paid   You Owe',
    'Owen Pratt   Bellwether Urgent Care   04/02/2025   2025091400231   310.00   92.25   75.00'].join('\n');
  const labelled = ['Explanation of Benefits', 'Claim Number: 25061-0038815',
    'Date of Service   Code   Amount Billed   Allowed   Plan Paid   You Owe', '02/18/2025   99214   265.00   158.20   128.20   30.00'].join('\n');
  const alone = eob(labelled);
  eob(claimTable);
  assert.deepEqual(eob(labelled), alone);
  assert.deepEqual(alone.claims.map((claim) => claim.claim), ['25061-0038815']);
});

test('nothing readable gives the empty results, whatever the input', () => {
  const emptyBill = {
    practice: '', doctor: '', npi: '', tin: '', account: '', statementDate: '', dueDate: '',
    totals: { charges: null, insPaid: null, adjustments: null, patientPaid: null, due: null }, visits: [],
  };
  const junk = Array.from({ length: 4096 }, (_, i) => String.fromCharCode((i * 7919) % 65536)).join('');
  const pdfBytes = fs.readFileSync(path.join(FIXTURES, 'eob-summary.pdf')).toString('latin1');
  const inputs = [null, undefined, 42, {}, ['Amount Due $40.00'], '', '\n\n   \n', junk, pdfBytes,
    '12.00 45.00 (3.00) 1,234.56-', '12.00\n45.00\n(3.00)\n1,234.56-\n$5.00\n6,00'];
  for (const input of inputs) {
    const name = String(input).slice(0, 30);
    assert.deepEqual(bill(input), emptyBill, name);
    assert.deepEqual(eob(input), { plan: '', statementDate: '', member: '', memberId: '', group: '', patientName: '', claims: [] }, name);
    assert.equal(B.classify(input), '', name);
    assert.equal(B.textFromWords(input), '', name);
    assert.equal(B.iso(input), '', name);
    assert.deepEqual(plain(B.headerCols(input)), [], name);
    if (typeof input !== 'string') assert.deepEqual(plain(B.moneys(input)), [], name);
  }
  assert.deepEqual(plain(B.moneys('12.00\n45.00\n(3.00)\n1,234.56-\n$5.00\n6,00')), [12, 45, -3, -1234.56, 5, 6]);
});

// Every member on a megabyte of one line and of short lines, run in a worker
// so that a hang (a walk that went over a run of lines again from each of its
// lines, a pattern that backtracks) is stopped by the time-out instead of
// holding the test. Each returns in about a second on an idle machine; the
// limit is wide because a busy machine is slow, and a hang never returns.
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
      'lines of digits': fill('1'.repeat(1999) + ' 0.50\\n'),
      'word rows': fill('5\\t1\\t1\\t1\\t1\\t1\\t10\\t10\\t40\\t12\\t95\\t$1.00\\n'),
    };
    for (const [name, text] of Object.entries(texts)) {
      for (const member of workerData.members) {
        parentPort.postMessage({ started: member + ' on ' + name });
        B[member](text);
        parentPort.postMessage({ finished: true });
      }
    }
    parentPort.postMessage({ done: true });
  });
`;

test('every member returns on a megabyte of one line and of short lines', async (t) => {
  const members = ['classify', 'parseBill', 'parseEob', 'textFromWords', 'iso', 'moneys', 'headerCols'];
  const reader = new URL('./bills.mjs', import.meta.url).href;
  await runStepsInWorker(t, HUGE_TEXTS_WORKER, { reader, members }, MEMBER_TIME_OUT);
});
