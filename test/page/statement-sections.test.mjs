// A statement of several accounts in sections, and rows with notes in small type under them: each line
// takes the account of the section it stands in (the account's number told in a run of facts over the
// section's table); a summary of the accounts, one row each, bills nothing; a note of figures under a row
// (an implant's maker, lot and invoice cost) is no line and splits no column.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');

// Word rows of lines given as [top, height, [text, left] ...], each word 0.56 of its height a letter wide.
function rows(lines) {
  return lines.flatMap(([top, height, ...words], i) => words.map(([text, left], w) => [
    '5', 1, 1, 1, i + 1, w + 1, left, top, Math.round(0.56 * height * text.length), height, 95, text,
  ].join('\t'))).join('\n');
}
const cell = (text, left, height) => text.split(' ').map((word, k, all) => [word, left + Math.round(0.56 * height * (all.slice(0, k).join(' ').length + (k ? 1 : 0)))]);
const money = (text, right, height = 16) => [text, right - Math.round(0.56 * height * text.length)];
const sized = (top, height, ...cells) => [top, height, ...cells.flatMap(([text, left]) => cell(text, left, height))];
const line = (top, ...cells) => sized(top, 16, ...cells);

function read(lines) {
  reader.pagesNow = [rows(lines)];
  const paper = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow })'));
  assert.equal(paper.kind, 'statement');
  return paper.forms[0];
}
const fieldsOf = (form, ids) => form.lines.filter((one) => Object.keys(one.fields).length)
  .map((one) => Object.fromEntries(ids.filter((id) => one.fields[id]).map((id) => [id, one.fields[id].value])));

const HEAD = [
  line(60, ['Lakeshore Health', 80], ['Statement date 04/02/2026', 700]),
  line(80, ['1200 Shore Avenue, Duluth, MN 55802', 80]),
  line(98, ['Send payments to PO Box 60418, Duluth, MN 55801', 80]),
  line(120, ['Patient', 80], ['Dana Rivers', 220], ['Insurance', 520], ['Blue Mesa Health', 700]),
];

test('each line takes the account of its own section; a summary of the accounts is no line and the paper has no account of its own', () => {
  const form = read([
    ...HEAD,
    line(170, ['Section', 80], ['Account', 300], ['Charges', 460], ['Payments', 580], ['Adjustments', 700], ['Balance', 840]),
    line(195, ['Facility charges', 80], ['HB40028813', 300], money('400.00', 530), money('300.00', 650), money('0.00', 790), money('100.00', 900)),
    line(220, ['Professional charges', 80], ['PB7720194', 300], money('150.00', 530), money('120.00', 650), money('0.00', 790), money('30.00', 900)),
    line(245, ['Total', 80], money('550.00', 530), money('420.00', 650), money('0.00', 790), money('130.00', 900)),
    line(300, ['FACILITY CHARGES', 80], ['Lakeshore Medical Center · Hospital Account HB40028813 · Outpatient', 300]),
    line(330, ['Date', 80], ['Code', 200], ['Description', 300], ['Amount', 840]),
    line(355, ['02/14/26', 80], ['99284', 200], ['Emergency department visit', 300], money('400.00', 900)),
    line(380, ['03/09/26', 80], ['Payment - Blue Mesa Health', 300], money('300.00 CR', 900)),
    line(405, ['Facility balance', 80], money('100.00', 900)),
    line(460, ['PROFESSIONAL CHARGES', 80], ['Lakeshore Physicians · Physician Account PB7720194', 320]),
    line(490, ['Date', 80], ['Code', 200], ['Description', 300], ['Charges', 600], ['Ins Paid', 720], ['Balance', 840]),
    line(515, ['02/14/2026', 80], ['99283', 200], ['Emergency visit, physician', 300], money('150.00', 660), money('120.00', 780), money('30.00', 900)),
    line(540, ['Professional balance', 80], money('150.00', 660), money('120.00', 780), money('30.00', 900)),
    line(600, ['Hospital Account', 80], ['HB40028813', 300], ['Physician Account', 520], ['PB7720194', 720]),
    line(640, ['Amount Due', 80], money('$130.00', 400)),
  ]);
  assert.deepEqual(fieldsOf(form, ['account', 'code', 'charge', 'insPaid']), [
    { account: 'HB40028813', code: '99284', charge: '400.00' },
    { account: 'HB40028813', insPaid: '300.00' },
    { account: 'PB7720194', code: '99283', charge: '150.00', insPaid: '120.00' },
  ]);
  assert.equal(form.header.account, undefined);
  // Where payments go is no address of the practice's.
  assert.equal(form.header.practiceAddress.value, '1200 Shore Avenue, Duluth, MN 55802');
  assert.equal(form.header.totalCharges.value, '550.00');
});

test('a note of figures in small type under a row is no line, and a description wrapped around it keeps its order', () => {
  const form = read([
    ...HEAD,
    line(180, ['Date', 80], ['HCPCS', 200], ['Description', 300], ['Units', 760], ['Charges', 840]),
    line(205, ['02/09/2026', 80], ['29888', 200], ['ACL reconstruction - CASE RATE', 300], ['1', 770], money('14,850.00', 900)),
    line(226, ['(OR time, recovery, routine supplies and drugs', 300]),
    line(247, ['included)', 300]),
    line(275, ['02/09/2026', 80], ['C1713', 200], ['Interference screw, 8 x 25 mm', 300], ['2', 770], money('1,224.00', 900)),
    sized(298, 12, ['Tessaline Medical · Lot 24K0193 · invoice $348.00 each', 300]),
    line(320, ['02/09/2026', 80], ['C1762', 200], ['Allograft tendon', 300], ['1', 770], money('3,480.00', 900)),
    sized(343, 12, ['Northbridge Tissue Bank · Graft NTB-26-004417 · invoice', 300]),
    sized(358, 12, ['$2,140.00', 300]),
    line(380, ['02/09/2026', 80], ['L1832', 200], ['Knee orthosis, hinged', 300], ['1', 770], money('410.00', 900)),
  ]);
  assert.deepEqual(fieldsOf(form, ['code', 'desc', 'charge']), [
    { code: '29888', desc: 'ACL reconstruction - CASE RATE (OR time, recovery, routine supplies and drugs included)', charge: '14850.00' },
    { code: 'C1713', desc: 'Interference screw, 8 x 25 mm', charge: '1224.00' },
    { code: 'C1762', desc: 'Allograft tendon', charge: '3480.00' },
    { code: 'L1832', desc: 'Knee orthosis, hinged', charge: '410.00' },
  ]);
});

test('a row of no date takes its day of service from the note in small type under it; the note\'s other dates are no row', () => {
  const form = read([
    ...HEAD,
    line(180, ['Ln', 80], ['HCPCS', 120], ['Description', 260], ['Qty', 620], ['Unit Price', 680], ['Extended', 820]),
    line(205, ['1', 80], ['E0260 RR', 120], ['Hospital bed, semi-electric', 260], ['1', 630], money('185.00', 750), money('185.00', 900)),
    sized(226, 12, ['Svc 03/12/2026 · 03/12/26-04/11/26', 260]),
    line(250, ['2', 80], ['E0165 NU', 120], ['Commode chair (purchase)', 260], ['1', 630], money('95.00', 750), money('95.00', 900)),
    sized(271, 12, ['Delivered 03/20/2026', 260]),
  ]);
  assert.deepEqual(fieldsOf(form, ['date', 'code', 'charge']), [
    { date: '2026-03-12', code: 'E0260', charge: '185.00' },
    { date: '2026-03-20', code: 'E0165', charge: '95.00' },
  ]);
});

test('credits posted as dated rows under the table are read where signed as credits and named by their words', () => {
  const form = read([
    ...HEAD,
    line(180, ['Date', 80], ['HCPCS', 200], ['Description', 300], ['Units', 760], ['Charges', 840]),
    line(205, ['02/09/2026', 80], ['29888', 200], ['ACL reconstruction', 300], ['1', 770], money('14,850.00', 900)),
    line(260, ['Payments and adjustments posted to this account', 80]),
    line(290, ['02/02/2026', 80], ['Pre-surgery deposit - card ending 4471', 220], money('(750.00)', 900)),
    line(315, ['03/12/2026', 80], ['Payment - Meridian Choice HMO', 220], money('(9,842.60)', 900)),
    line(340, ['03/12/2026', 80], ['Contractual adjustment - Meridian Choice HMO', 220], money('(3,616.40)', 900)),
    line(365, ['03/14/2026', 80], ['Payment - Meridian Choice HMO', 220], money('125.00', 900)),
  ]);
  assert.deepEqual(fieldsOf(form, ['date', 'charge', 'insPaid', 'adjustment', 'patientPaid']), [
    { date: '2026-02-09', charge: '14850.00' },
    { date: '2026-02-02', patientPaid: '750.00' },
    { date: '2026-03-12', insPaid: '9842.60' },
    { date: '2026-03-12', adjustment: '3616.40' },
    { date: '2026-03-14' },
  ]);
});

test('a strip of totals across the top ends at the labels set under it, which are the paper\'s own', () => {
  const form = read([
    line(60, ['Bayview Surgery Center', 80]),
    line(80, ['FACILITY STATEMENT', 80]),
    line(130, ['TOTAL CHARGES', 80], ['INSURANCE PAYMENTS', 260], ['ADJUSTMENTS', 480], ['PLEASE PAY', 700]),
    line(150, money('20,909.00', 200), money('(9,842.60)', 420), money('(9,616.40)', 600), money('$1,450.00', 820)),
    line(200, ['PATIENT Delphine Marchetti', 80], ['SURGERY DATE 02/09/2026', 400], ['INSURANCE Meridian Choice HMO', 660]),
    line(225, ['ACCOUNT BOSC-0048261', 80], ['STATEMENT DATE 03/20/2026', 400]),
    line(280, ['Date', 80], ['HCPCS', 200], ['Description', 300], ['Units', 760], ['Charges', 840]),
    line(305, ['02/09/2026', 80], ['29888', 200], ['ACL reconstruction', 300], ['1', 770], money('20,909.00', 900)),
  ]);
  const header = Object.fromEntries(['patient', 'visitFrom', 'totalCharges', 'totalInsPaid', 'totalAdjustments', 'balanceDue']
    .map((id) => [id, form.header[id] && form.header[id].value]));
  assert.deepEqual(header, { patient: 'Delphine Marchetti', visitFrom: '2026-02-09', totalCharges: '20909.00', totalInsPaid: '9842.60', totalAdjustments: '9616.40', balanceDue: '1450.00' });
});
