// A statement's money read only where its column says whose it is: a credit under a heading of several
// kinds (or one cut short at its joining mark) beside a charge fills no box; a heading run together
// with the charges' beside it is told by how the running balance moves; a box of figures set beside
// the table (a year's deductible met) gives it no lines.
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
// Words of one cell laid out from `left`, a space apart; a figure set flush right at `right`.
const cell = (text, left) => text.split(' ').map((word, k, all) => [word, left + 9 * (all.slice(0, k).join(' ').length + (k ? 1 : 0))]);
const money = (text, right) => [text, right - 9 * text.length];
const line = (top, ...cells) => [top, ...cells.flatMap(([text, left]) => cell(text, left))];

const HEAD = [
  line(60, ['Harbor Family Clinic', 80]),
  line(80, ['PATIENT STATEMENT', 80]),
  line(100, ['Patient', 80], ['Dana Rivers', 220], ['Statement Date', 520], ['03/02/2025', 700]),
  line(120, ['Account', 80], ['HF-20931', 220], ['Insurance', 520], ['Blue Mesa Health', 700]),
];
const boxes = (form) => form.lines.map((one) => Object.fromEntries(Object.entries(one.fields)
  .filter(([id]) => ['charge', 'insPaid', 'adjustment', 'patientPaid'].includes(id)).map(([id, box]) => [id, Number(box.value)])));

function statement(table, under = []) {
  reader.pagesNow = [rows([...HEAD, ...table, ...under, line(600, ['Amount Due', 80], money('$41.00', 400))])];
  const paper = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow })'));
  assert.equal(paper.kind, 'statement');
  return paper.forms[0];
}

// Charges, a heading of credits over one or several lines, a running balance.
const ledger = ([first, second], credit) => [
  line(180, ['Date', 80], ['Code', 200], ['Description', 280], ['Charges', 600], [first, 700], ['Balance', 830]),
  ...(second ? [line(198, [second, 700])] : []),
  line(230, ['02/03/2025', 80], ['99213', 200], ['Office visit', 280], money('150.00', 660), money(credit, 780), money('41.00', 890)),
  line(250, ['02/20/2025', 80], ['Payment - thank you', 280], money('(41.00)', 780), money('0.00', 890)),
  line(270, ['02/25/2025', 80], ['36415', 200], ['Venipuncture', 280], money('41.00', 660), money('41.00', 890)),
  line(290, ['02/28/2025', 80], ['Kestrel Ridge', 280], money('(20.00)', 780), money('21.00', 890)),
];

test('a credit under a heading of several kinds of credit fills no box unless its row\'s words tell whose it is', () => {
  for (const [heading, credit] of [
    [['Payments/Adj', ''], '109.00 CR'],
    [['Payments/', 'Adjustments'], '(109.00)'],
    [['Payments/', 'Adjust-'], '109.00'],
  ]) {
    const form = statement(ledger(heading, credit));
    assert.deepEqual(boxes(form), [{ charge: 150 }, { patientPaid: 41 }, { charge: 41 }, {}], heading.join(' '));
    assert.ok(form.lines[0].unplaced.length && form.lines[3].unplaced.length, heading.join(' '));
  }
});

test('a heading of credits run into the charges\' beside it holds the charges where the running balance rises by each', () => {
  const form = statement([
    line(180, ['Date', 80], ['Code', 200], ['Description', 280], ['Charges', 560], ['Payments/', 632], ['Balance', 830]),
    line(230, ['02/03/2025', 80], ['99213', 200], ['Office visit', 280], money('150.00', 620), money('150.00', 890)),
    line(250, ['02/03/2025', 80], ['36415', 200], ['Venipuncture', 280], money('41.00', 620), money('191.00', 890)),
  ]);
  assert.deepEqual(boxes(form), [{ charge: 150 }, { charge: 41 }]);
});

test('a box of a year\'s deductible and out-of-pocket met, set under the table, gives it no lines', () => {
  const form = statement([
    line(180, ['Date', 80], ['Code', 200], ['Description', 280], ['Charges', 600], ['Balance', 830]),
    line(230, ['02/03/2025', 80], ['99213', 200], ['Office visit', 280], money('41.00', 660), money('41.00', 890)),
  ], [
    line(250, ['Year-to-date Deductible', 80], money('$1,500.00', 420), ['Met', 440], money('$640.00', 660)),
    line(270, ['Out-of-pocket', 80], money('$4,000.00', 420), ['Met', 440], money('$1,210.00', 660)),
  ]);
  assert.deepEqual(boxes(form).filter((one) => Object.keys(one).length), [{ charge: 41 }]);
});
