// Notices from old systems printed in fixed-width capitals: an auto insurer's review of several bills under
// one claim, each bill its own section with its own provider and totals; a collection agency's account, its
// facts boxed beside its summary over a ledger of activity that runs across the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const { rows, line } = wordRowLines(9, 16);

function read(lines) {
  reader.pagesNow = [rows(lines)];
  const paper = plain(reader.run('readPaperOf({ pages: pagesNow })'));
  const values = (boxes) => Object.fromEntries(Object.entries(boxes).map(([id, box]) => [id, box.value]));
  return { kind: paper.kind, forms: paper.forms.map((form) => ({ header: values(form.header), lines: form.lines.map((item) => values(item.fields)) })) };
}

const HEADING = [
  line(0, ['FS', 560], ['FS', 630], ['NOT', 700], ['PIP', 770], ['CLMT', 840], ['PIP', 910], ['CLMT', 980]),
  line(18, ['DOS', 20], ['PROC', 110], ['DESCRIPTION', 180], ['BILLED', 480], ['REDUCT', 560], ['ALLOWED', 630], ['PAYABLE', 700],
    ['DEDUCT', 770], ['20%', 840], ['PAID', 910], ['RESP', 980], ['RSN', 1050]),
];
const at = (top, lines) => lines.map(([y, ...cells]) => [y + top, ...cells]);
const figures = (values) => values.map((value, k) => [value, 480 + 70 * k]);

const AUTO_NOTICE = [
  line(10, ['GRANITE STATE AUTO INSURANCE CO', 20]),
  line(30, ['EXPLANATION OF PIP BENEFITS', 20], ['THIS IS NOT A BILL', 420]),
  line(60, ['NAMED INSURED:', 20], ['ROSALIND K. ABERDEEN', 160], ['CLAIM NUMBER:', 560], ['PIP-25-0418823', 700]),
  line(80, ['POLICY NUMBER:', 20], ['GSA-2211-07430', 160], ['DATE PROCESSED:', 560], ['03/04/25', 700]),
  line(120, ['BILL 1 OF 2', 20], ['BILL NO B7710', 200], ['RECEIVED 02/11/25', 400]),
  line(140, ['PROVIDER: NORTHGATE URGENT CARE PA', 20], ['TIN: 02-6617340', 560], ['NPI: 1528807716', 800]),
  line(160, ['TREATING: OLIVER STANSFIELD MD', 20], ['INJURED PERSON: THEO R. ABERDEEN', 560]),
  ...at(190, HEADING),
  line(230, ['02/02/25', 20], ['99214', 110], ['OFFICE VISIT MOD', 180], ...figures(['300.00', '120.00', '180.00', '0.00', '180.00', '0.00', '0.00', '180.00']), ['FS2', 1050]),
  line(250, ['BILL TOTAL', 20], ...figures(['300.00', '120.00', '180.00', '0.00', '180.00', '0.00', '0.00', '180.00'])),
  line(290, ['BILL 2 OF 2', 20], ['BILL NO B7794', 200], ['RECEIVED 02/18/25', 400]),
  line(310, ['PROVIDER: LAKESHORE PHYSICAL THERAPY LLC', 20], ['TIN: 41-3390125', 560], ['NPI: 1093377560', 800]),
  line(330, ['TREATING: MARISOL QUEVEDO PT', 20], ['INJURED PERSON: THEO R. ABERDEEN', 560]),
  ...at(360, HEADING),
  line(400, ['02/10/25', 20], ['97110', 110], ['THERAPEUTIC EXERCISE', 180], ...figures(['160.00', '40.00', '120.00', '0.00', '0.00', '24.00', '96.00', '24.00']), ['C20', 1050]),
  line(420, ['02/12/25', 20], ['97140', 110], ['MANUAL THERAPY', 180], ...figures(['140.00', '40.00', '100.00', '0.00', '0.00', '20.00', '80.00', '20.00']), ['C20', 1050]),
  line(440, ['BILL TOTAL', 20], ...figures(['300.00', '80.00', '220.00', '0.00', '0.00', '44.00', '176.00', '44.00'])),
  line(470, ['PAID TO: LAKESHORE PHYSICAL THERAPY LLC', 20], ['CHECK NO: 0004417', 560], ['AMOUNT: 176.00', 800]),
  line(510, ['FS2', 20], ['CHARGE REDUCED TO THE FEE SCHEDULE.', 80]),
  line(530, ['C20', 20], ['PIP PAYS 80% OF THE ALLOWED AMOUNT.', 80]),
];

test('bills counted under one claim number are claims of their own, each with its own provider, figures and totals', () => {
  const paper = read(AUTO_NOTICE);
  assert.equal(paper.kind, 'eob');
  assert.deepEqual(paper.forms.map((form) => [form.header.claim, form.header.practice, form.header.npi, form.header.tin, form.header.doctor]), [
    ['PIP-25-0418823', 'NORTHGATE URGENT CARE PA', '1528807716', '02-6617340', 'OLIVER STANSFIELD MD'],
    ['PIP-25-0418823', 'LAKESHORE PHYSICAL THERAPY LLC', '1093377560', '41-3390125', 'MARISOL QUEVEDO PT'],
  ]);
  for (const form of paper.forms) {
    assert.equal(form.header.member, 'ROSALIND K. ABERDEEN');
    assert.equal(form.header.patient, 'THEO R. ABERDEEN');
  }
  // Totals stay with their own bill: the first bill's never fill the second's.
  assert.deepEqual(paper.forms.map((form) => [form.header.totalBilled, form.header.totalAllowed, form.header.totalPaid, form.header.totalOwe].map(Number)),
    [[300, 180, 0, 180], [300, 220, 176, 44]]);
  assert.equal(paper.forms[0].header.checkNo, undefined);
  assert.equal(paper.forms[1].header.checkNo, '0004417');
  // The claimant's share at a rate is coinsurance, what is left to them the amount owed, the reduction a discount.
  const money = (item) => ['billed', 'discount', 'allowed', 'notCovered', 'deductible', 'coinsurance', 'paid', 'owe'].map((role) => Number(item[role]));
  assert.deepEqual(paper.forms.map((form) => form.lines.map(money)), [
    [[300, 120, 180, 0, 180, 0, 0, 180]],
    [[160, 40, 120, 0, 0, 24, 96, 24], [140, 40, 100, 0, 0, 20, 80, 20]],
  ]);
});

test('claims of one claim number keep apart where each has its own count or its own provider', () => {
  const heading = (top) => [line(top, ['SVC DATE', 20], ['PROC', 110], ['DESCRIPTION', 180], ['CHARGES', 480], ['ALLOWED', 560], ['DEDUCTIBLE', 640],
    ['PLAN PAID', 740], ['MEMBER RESP', 840])];
  // Each claim's first line: its count in a cell of its own, a bare count before its heading (both printing one
  // group NPI), or no count at all (each its own NPI).
  const opening = {
    named: [(top, k, name) => line(top, [`YOUR VISIT TO ${name}`, 20], [`CLAIM ${k} OF 2`, 700]), '1528807716'],
    bare: [(top, k, name) => line(top, [`${k} / 2`, 20], [`CARE FROM ${name}`, 100]), '1528807716'],
    none: [(top, k, name) => line(top, [`CARE FROM ${name}`, 20]), '1093377560'],
  };
  for (const [kind, [open, npi]] of Object.entries(opening)) {
    const paper = read([
      line(10, ['GRANITE STATE AUTO INSURANCE CO', 20], ['EXPLANATION OF BENEFITS', 560]),
      line(30, ['MEMBER NAME', 20], ['ROSALIND K. ABERDEEN', 200], ['MEMBER ID', 560], ['GSA-2211-07430', 700]),
      open(70, 1, 'NORTHGATE URGENT CARE PA'),
      line(90, ['CLAIM NUMBER: PIP-25-0418823', 20], ['PROVIDER NPI: 1528807716', 400]),
      ...heading(120),
      line(140, ['02/02/25', 20], ['99214', 110], ['OFFICE VISIT', 180], ['300.00', 480], ['180.00', 560], ['180.00', 640], ['0.00', 740], ['180.00', 840]),
      open(180, 2, 'LAKESHORE PHYSICAL THERAPY LLC'),
      line(200, ['CLAIM NUMBER: PIP-25-0418823', 20], [`PROVIDER NPI: ${npi}`, 400]),
      ...heading(230),
      line(250, ['02/10/25', 20], ['97110', 110], ['THERAPEUTIC EXERCISE', 180], ['160.00', 480], ['120.00', 560], ['0.00', 640], ['96.00', 740], ['24.00', 840]),
    ]);
    assert.deepEqual(paper.forms.map((form) => [form.header.claim, form.header.npi, form.lines.map((item) => [item.code, Number(item.billed), Number(item.paid)])]), [
      ['PIP-25-0418823', '1528807716', [['99214', 300, 0]]],
      ['PIP-25-0418823', npi, [['97110', 160, 96]]],
    ], kind);
  }
});

// The account's facts in a box at the right, beside the summary; the ledger under both spans the page, its
// heading and first row printing their amounts under the box, after a stretch of lines the box leaves empty.
const COLLECTION_NOTICE = [
  line(10, ['NORTHERN PLAINS RECOVERY BUREAU, INC', 20]),
  line(30, ['PO BOX 1180 FARGO ND 58107', 20]),
  line(60, ['ACCOUNT INFORMATION', 640]),
  line(80, ['WALLACE T OKONJO', 20], ['STATEMENT DATE', 640], ['09/12/2025', 900]),
  line(100, ['12 PRAIRIE ROSE CT', 20], ['OUR ACCOUNT NO.', 640], ['NP-5521-90017', 900]),
  line(120, ['BISMARCK ND 58501', 20], ['ORIGINAL CREDITOR', 640], ['SAINT ALBAN MEDICAL CENTER', 820]),
  line(140, ['PATIENT', 640], ['WALLACE T OKONJO', 900]),
  line(160, ['SERVICE DATES', 640], ['03/02/25 - 03/05/25', 900]),
  line(200, ['AMOUNT PLACED', 40], ['$1,900.00', 300], ['Your payment plan is current.', 640]),
  line(220, ['+ COLLECTION COSTS', 40], ['$285.00', 300]),
  line(240, ['- INSURANCE CREDITS', 40], ['$700.00', 300]),
  line(260, ['- ADJUSTMENTS', 40], ['$105.00', 300]),
  line(280, ['- YOUR PAYMENTS', 40], ['$200.00', 300]),
  line(300, ['CURRENT BALANCE', 40], ['$1,180.00', 300]),
  line(340, ['ACTIVITY SINCE PLACEMENT', 20]),
  line(360, ['POSTED', 20], ['TRANSACTION', 200], ['AMOUNT', 1000]),
  line(380, ['05/01/25', 20], ['BALANCE PLACED BY CREDITOR', 200], ['1,900.00', 990]),
  line(400, ['05/01/25', 20], ['COLLECTION COST 15% PER AGREEMENT', 200], ['285.00', 1008]),
  line(420, ['06/10/25', 20], ['PAYMENT - THANK YOU CHK 2201', 200], ['200.00', 1008], ['CR', 1070]),
  line(440, ['07/02/25', 20], ['INS PMT REPORTED BY CREDITOR', 200], ['700.00', 1008], ['CR', 1070]),
  line(460, ['07/02/25', 20], ['COLLECTION COST ON INS PMT REVERSED', 200], ['105.00', 1008], ['CR', 1070]),
  line(500, ['THIS COMMUNICATION IS FROM A DEBT COLLECTOR.', 20]),
];

test('a box of facts beside the summary keeps none of the ledger that runs across the page below it', () => {
  const paper = read(COLLECTION_NOTICE);
  assert.equal(paper.kind, 'statement');
  const [form] = paper.forms;
  assert.deepEqual([form.header.visitFrom, form.header.visitTo], ['2025-03-02', '2025-03-05']);
  assert.deepEqual(form.lines.map((item) => [item.date, item.desc, Number(item.charge ?? item.patientPaid ?? item.insPaid ?? item.adjustment),
    ['charge', 'patientPaid', 'insPaid', 'adjustment'].find((box) => item[box] !== undefined)]), [
    ['2025-05-01', 'BALANCE PLACED BY CREDITOR', 1900, 'charge'],
    ['2025-05-01', 'COLLECTION COST 15% PER AGREEMENT', 285, 'charge'],
    ['2025-06-10', 'PAYMENT - THANK YOU CHK 2201', 200, 'patientPaid'],
    ['2025-07-02', 'INS PMT REPORTED BY CREDITOR', 700, 'insPaid'],
    // A cost billed before and taken back is an adjustment, whatever payment it names.
    ['2025-07-02', 'COLLECTION COST ON INS PMT REVERSED', 105, 'adjustment'],
  ]);
});
