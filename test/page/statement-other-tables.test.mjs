// The tables a bill prints beside the one that bills: an invoice's items priced by the unit and
// extended, each with its day of service on a line of detail under its description; a payment
// plan's schedule, whose received installments are payments of the day they came in and whose
// missed, due and scheduled installments are no lines at all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');

// Word rows of lines given as [top, [text, left] ...], each word 9 units a letter wide.
function rows(lines) {
  return lines.flatMap(([top, ...words], i) => words.map(([text, left], w) => [
    '5', 1, 1, 1, i + 1, w + 1, left, top, 9 * text.length, 16, 95, text,
  ].join('\t'))).join('\n');
}
const cell = (text, left) => text.split(' ').map((word, k, all) => [word, left + 9 * (all.slice(0, k).join(' ').length + (k ? 1 : 0))]);
const money = (text, right) => [text, right - 9 * text.length];
const line = (top, ...cells) => [top, ...cells.flatMap(([text, left]) => cell(text, left))];

const values = (form) => form.lines.map((one) => Object.fromEntries(Object.entries(one.fields)
  .filter(([, box]) => box.value !== '').map(([id, box]) => [id, box.value])));

function statement(table) {
  reader.pagesNow = [rows([
    line(60, ['Lakeside Medical Supply', 80]),
    line(80, ['INVOICE', 80]),
    line(100, ['Patient', 80], ['Dana Rivers', 220], ['Invoice Date', 520], ['03/31/2026', 700]),
    ...table,
    line(600, ['Amount Due', 80], money('$95.00', 400)),
  ])];
  const paper = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow })'));
  assert.equal(paper.kind, 'statement');
  return paper.forms[0];
}

test('an invoice\'s extended price is what each item bills, dated by the line of detail under its description', () => {
  const form = statement([
    line(180, ['Ln', 80], ['HCPCS', 120], ['Description', 200], ['Rental Mo.', 560], ['Qty', 660], ['Unit Price', 720], ['Extended', 840]),
    line(210, ['1', 80], ['E0260', 120], ['Hospital bed, semi-electric', 200], ['9/13', 560], ['1', 660], money('185.00', 800), money('185.00', 920)),
    line(228, ['Svc 03/12/2026 · 03/12/26-04/11/26', 200]),
    line(250, ['2', 80], ['K0001', 120], ['Standard wheelchair', 200], ['3/13', 560], ['1', 660], money('68.00', 800), money('68.00', 920)),
    line(268, ['Svc 03/14/2026', 200]),
    line(290, ['3', 80], ['E0165', 120], ['Commode chair (purchase)', 200], ['Sale', 560], ['1', 660], money('95.00', 800), money('95.00', 920)),
    line(308, ['Svc 03/20/2026 · Delivered 03/20/26', 200]),
  ]);
  assert.deepEqual(values(form).map(({ date, code, charge }) => ({ date, code, charge })), [
    { date: '2026-03-12', code: 'E0260', charge: '185.00' },
    { date: '2026-03-14', code: 'K0001', charge: '68.00' },
    { date: '2026-03-20', code: 'E0165', charge: '95.00' },
  ]);
  // With the description first, a detail row names the day it tells.
  const first = statement([
    line(180, ['Description', 80], ['HCPCS', 360], ['Qty', 460], ['Unit Price', 540], ['Ext. Price', 680]),
    line(210, ['Hospital bed, semi-electric', 80], ['E0260', 360], ['1', 460], money('185.00', 620), money('185.00', 760)),
    line(228, ['DOS 03/12/2026', 80]),
    line(250, ['Standard wheelchair', 80], ['K0001', 360], ['2', 460], money('34.00', 620), money('68.00', 760)),
    line(268, ['DOS 03/14/2026', 80]),
  ]);
  assert.deepEqual(values(first).map(({ date, qty, charge }) => ({ date, qty, charge })), [
    { date: '2026-03-12', qty: '1', charge: '185.00' },
    { date: '2026-03-14', qty: '2', charge: '68.00' },
  ]);
});

test('a payment plan\'s schedule gives a payment for each installment received and nothing for one missed, due or to come', () => {
  const schedule = (headings, received) => statement([
    line(180, ...headings),
    ...received.map(([label, due, when, paid], r) => line(210 + 20 * r, [label, 80], [due, 260], money('185.00', 440), ...(when ? [[when, 480]] : []),
      ...(paid ? [money(paid, 700)] : []))),
  ]);
  const plan = [
    ['Installment 1 of 10', '04/01/26', '03/30/26', '185.00'],
    ['Installment 2 of 10', '05/01/26', '04/29/26', '185.00'],
    ['Installment 3 of 10', '06/01/26', 'NOT RECEIVED'],
    ['Installment 4 of 10', '07/01/26', 'DUE NOW'],
    ['Installment 5 of 10', '08/01/26'],
  ];
  const paid = [{ date: '2026-03-30', desc: 'Installment 1 of 10', patientPaid: '185.00' }, { date: '2026-04-29', desc: 'Installment 2 of 10', patientPaid: '185.00' }];
  for (const [name, headings, expected] of [
    ['received and paid', [['Installment', 80], ['Due', 260], ['Amount', 380], ['Received', 480], ['Paid', 660]], paid],
    ['paid on, amount paid', [['Installment', 80], ['Due', 260], ['Amount', 380], ['Paid On', 480], ['Amount Paid', 610]], paid],
    // Without a column of what was paid, the scheduled amount is no payment.
    ['status only', [['Installment', 80], ['Due', 260], ['Amount', 380], ['Received', 480]], []],
  ]) {
    const form = schedule(headings, plan.map(([label, due, when, amount]) => [label, due, when, name === 'status only' ? '' : amount]));
    assert.deepEqual(values(form), expected, name);
    assert.ok(form.lines.every((one) => !one.unplaced.length), name);
  }
  // An installment told by its number alone is named by its column.
  const numbered = schedule([['Installment', 80], ['Due', 260], ['Amount', 380], ['Received', 480], ['Paid', 660]], [['2 of 8', '05/01/26', '04/29/26', '185.00']]);
  assert.deepEqual(values(numbered), [{ date: '2026-04-29', desc: 'Installment 2 of 8', patientPaid: '185.00' }]);
  // One the account's own rows post as well is one payment, not two.
  const posted = statement([
    line(140, ['Date', 80], ['Description', 200], ['Charges', 560], ['Payments', 700]),
    line(160, ['01/14/2026', 80], ['Office visit', 200], money('370.00', 620)),
    line(178, ['03/31/2026', 80], ['Patient payment', 200], money('185.00', 760)),
    line(230, ['Installment', 80], ['Due', 260], ['Amount', 380], ['Received', 480], ['Paid', 660]),
    line(250, ['1 of 2', 80], ['04/01/26', 260], money('185.00', 440), ['03/30/26', 480], money('185.00', 700)),
    line(270, ['2 of 2', 80], ['05/01/26', 260], money('185.00', 440), ['04/29/26', 480], money('185.00', 700)),
  ]);
  assert.deepEqual(values(posted).map(({ date, charge, patientPaid }) => ({ date, charge, patientPaid })), [
    { date: '2026-01-14', charge: '370.00', patientPaid: undefined },
    { date: '2026-03-31', charge: undefined, patientPaid: '185.00' },
    { date: '2026-04-29', charge: undefined, patientPaid: '185.00' },
  ]);
});

test('a schedule told by its installments\' numbers or a column of their state, and a tracker of months rented, bill nothing', () => {
  const charge = [line(140, ['Date', 80], ['Code', 180], ['Description', 260], ['Charges', 620]),
    line(160, ['03/12/2026', 80], ['E0260', 180], ['Hospital bed rental', 260], money('185.00', 680))];
  for (const [name, table, expected] of [
    ['numbered, dated', [line(220, ['Payment', 80], ['Date', 240], ['Amount', 420], ['Status', 520]),
      line(240, ['1 of 6', 80], ['04/01/2026', 240], money('185.00', 480), ['Paid', 520]),
      line(260, ['2 of 6', 80], ['05/01/2026', 240], money('185.00', 480), ['Missed', 520])], []],
    // A state of paid with its day is the installment's amount received that day.
    ['state with its day', [line(220, ['Installment', 80], ['Due Date', 240], ['Amount', 420], ['Status', 520]),
      line(240, ['1 of 6', 80], ['04/01/2026', 240], money('185.00', 480), ['Paid 03/30/2026', 520]),
      line(260, ['2 of 6', 80], ['05/01/2026', 240], money('185.00', 480), ['Missed', 520]),
      line(280, ['3 of 6', 80], ['06/01/2026', 240], money('185.00', 480), ['Scheduled', 520])],
    [{ date: '2026-03-30', desc: 'Installment 1 of 6', patientPaid: '185.00' }]],
    ['tracker', [line(220, ['Item', 80], ['Rental Began', 300], ['Months Billed', 420], ['Months Left', 540], ['Purchase Price', 660]),
      line(240, ['Hospital bed (E0260)', 80], ['07/12/25', 300], ['9', 420], ['4', 540], money('1,850.00', 760))], []],
    // Counting what is left, it tracks even beside the month's rental.
    ['tracker of what is left', [line(220, ['Item', 80], ['Start Date', 300], ['Months Rented', 420], ['Months Remaining', 560], ['Monthly Rental', 700]),
      line(240, ['Hospital bed', 80], ['07/12/25', 300], ['9', 440], ['4', 580], money('185.00', 780))], []],
  ]) {
    const form = statement([...charge, ...table]);
    assert.deepEqual(values(form).slice(1), expected, name);
    assert.ok(form.lines.every((one) => !one.unplaced.length), name);
  }
});

test('a credit posted this period is of its posting day, whatever day of service it is applied to', () => {
  const form = statement([
    line(140, ['Date', 80], ['Code', 180], ['Description', 260], ['Charges', 620]),
    line(160, ['03/12/2026', 80], ['E0260', 180], ['Hospital bed rental', 260], money('185.00', 680)),
    line(220, ['Posted', 80], ['Description', 200], ['Applied To DOS', 480], ['Amount', 640]),
    line(240, ['03/18/2026', 80], ['Insurance payment - Keystone', 200], ['03/12/2026', 480], money('(155.66)', 700)),
    line(260, ['03/25/2026', 80], ['Patient payment', 200], ['03/12/2026', 480], money('(29.34)', 700)),
  ]);
  assert.deepEqual(values(form).slice(1).map(({ date, insPaid, patientPaid }) => ({ date, insPaid, patientPaid })), [
    { date: '2026-03-18', insPaid: '155.66', patientPaid: undefined },
    { date: '2026-03-25', insPaid: undefined, patientPaid: '29.34' },
  ]);
});

test('a bare amount in a table titled as payments is a credit of the kind its words tell, never a charge', () => {
  const form = statement([
    line(140, ['Date', 80], ['Code', 180], ['Description', 260], ['Charges', 620]),
    line(160, ['03/12/2026', 80], ['E0260', 180], ['Hospital bed rental', 260], money('185.00', 680)),
    line(200, ['PAYMENT HISTORY', 80]),
    line(220, ['Date', 80], ['Reference', 200], ['Amount', 640]),
    line(240, ['03/18/2026', 80], ['Insurance payment - Keystone', 200], money('155.66', 700)),
    line(260, ['03/25/2026', 80], ['Online', 200], money('20.00', 700)),
  ]);
  assert.deepEqual(values(form).map(({ charge, insPaid }) => ({ charge, insPaid })),
    [{ charge: '185.00', insPaid: undefined }, { charge: undefined, insPaid: '155.66' }, { charge: undefined, insPaid: undefined }]);
  assert.ok(form.lines[2].unplaced.length);
});
