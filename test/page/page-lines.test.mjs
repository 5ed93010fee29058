// A page's lines from its words' positions: the page's word-row step (a PDF
// page's text items into word rows) and OVL_BILLS.textFromWords (word rows
// into lines, with wrapped headings and labels over values repaired).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { billsReader, wordRowsStep } from './bills.mjs';

const B = billsReader();
const pageWordRows = wordRowsStep();

// Word rows of lines given as {top, height, words: [[text, left, width]], block}.
function rows(lines) {
  return lines.flatMap((line, i) => line.words.map(([text, left, width], w) => [
    '5', 1, line.block ?? 1, 1, i + 1, w + 1, left, line.top, width, line.height ?? 20, 95, text,
  ].join('\t'))).join('\n');
}
const line = (top, ...words) => ({ top, words });

test('word rows without a word give empty text', () => {
  for (const input of ['', '4\t1\t1\t1\t1\t0\t0\t0\t600\t20\t95\t', '5\t1\t1\t1\t1\t1\t10\t10\t40\t20\t95\t   ', '5\t1\t1', null]) {
    assert.equal(B.textFromWords(input), '');
  }
});

test('wrapped headings: every heading word goes with the column under it, and each row\'s cells follow it', () => {
  const row = (top, amounts) => line(top, ...amounts.map((amount, i) => [amount, 290 + 120 * i, 80]));
  const headings = [line(100, ['Amount', 300, 70], ['Plan', 420, 40], ['You', 540, 40]),
    line(122, ['Billed', 300, 60], ['Paid', 420, 40], ['Owe', 540, 40])];
  assert.equal(B.textFromWords(rows([...headings, row(150, ['$475.00', '$300.00', '$175.00'])])),
    'Amount Billed  |  Plan Paid  |  You Owe\n$475.00  |  $300.00  |  $175.00');
  // A misread dollar sign is still an amount word; a word that only holds an amount is not.
  assert.equal(B.textFromWords(rows([...headings, row(150, ['S475.00', 'S300.00', 'S175.00'])])).split('\n')[0],
    'Amount Billed  |  Plan Paid  |  You Owe');
  assert.equal(B.textFromWords(rows([...headings, row(150, ['US475.00', 'US300.00', 'US175.00'])])),
    'Amount Plan You\nBilled: US475.00\nPaid: US300.00\nOwe: US175.00');
  // A column of dates and one of codes beside the last amounts have their own headings.
  assert.equal(B.textFromWords(rows([
    line(100, ['Date', 20, 40], ['of', 66, 16], ['Amount', 300, 70], ['Non-', 420, 40], ['You', 540, 40], ['Remark', 600, 60]),
    line(122, ['Service', 20, 70], ['Billed', 300, 60], ['Covered', 410, 70], ['Owe', 540, 40], ['Code', 605, 40]),
    line(150, ['01/06/2025', 20, 90], ['$200.00', 290, 80], ['$0.00', 410, 80], ['$20.00', 530, 64], ['CO45', 605, 40]),
  ])), 'Date of Service  |  Amount Billed  |  Non-Covered  |  You Owe  |  Remark Code\n01/06/2025  |  $200.00  |  $0.00  |  $20.00  |  CO45');
  // One heading line is not enough to join headings; the pair is read as labels over values.
  assert.equal(B.textFromWords(rows([headings[1], row(122, ['$475.00', '$300.00', '$175.00'])])),
    'Billed: $475.00\nPaid: $300.00\nOwe: $175.00');
});

test('a table\'s wrapped cells stay in their column and row, under one heading line or two', () => {
  const heading = line(100, ['Date', 20, 40], ['Description', 120, 100], ['Charge', 330, 60], ['Paid', 450, 40], ['Balance', 540, 70]);
  const cells = (top, ...words) => ({ top, words, height: 16 });
  // Cells at the top of their rows, one empty, rows set close together.
  assert.equal(B.textFromWords(rows([heading,
    cells(124, ['01/06/2025', 20, 90], ['Office', 120, 50], ['visit,', 174, 40], ['$200.00', 330, 70], ['$120.00', 440, 60], ['$80.00', 550, 60]),
    cells(142, ['established', 120, 90]),
    cells(160, ['01/20/2025', 20, 90], ['Flu', 120, 30], ['shot', 154, 36], ['$40.00', 340, 60], ['$40.00', 550, 60]),
    cells(178, ['self-', 120, 40]), cells(196, ['administered', 120, 100]),
    cells(240, ['Thank', 20, 50], ['you', 74, 30], ['for', 108, 24], ['your', 136, 36], ['payment', 176, 60]),
  ])), ['Date  |  Description  |  Charge  |  Paid  |  Balance',
    '01/06/2025  |  Office visit, established  |  $200.00  |  $120.00  |  $80.00',
    '01/20/2025  |  Flu shot self-administered  |  $40.00  |    |  $40.00', 'Thank you for your payment'].join('\n'));
  // A cell of two lines centred on its row's line of values.
  assert.equal(B.textFromWords(rows([heading,
    cells(124, ['Therapeutic', 120, 90]),
    cells(133, ['01/06/2025', 20, 90], ['$95.00', 340, 60], ['$45.60', 440, 60], ['$49.40', 550, 60]),
    cells(142, ['exercise', 120, 70]),
  ])), 'Date  |  Description  |  Charge  |  Paid  |  Balance\n01/06/2025  |  Therapeutic exercise  |  $95.00  |  $45.60  |  $49.40');
});

test('a procedure line above its row of amounts joins the front of the row', () => {
  const got = B.textFromWords(rows([
    line(80, ['Service', 20, 70], ['Amount', 300, 70], ['Plan', 420, 40], ['You', 540, 40]),
    line(102, ['Billed', 300, 60], ['Paid', 420, 40], ['Owe', 540, 40]),
    line(126, ['99204', 20, 50], ['New', 76, 36], ['patient', 118, 60], ['office', 184, 50], ['or', 240, 16], ['other', 262, 24]),
    line(150, ['$475.00', 290, 80], ['$300.00', 410, 80], ['$175.00', 530, 80]),
  ]));
  assert.equal(got, 'Service  |  Amount Billed  |  Plan Paid  |  You Owe\n99204 New patient office or other $475.00 $300.00 $175.00');
  // With no heading above, the code line still joins its row.
  assert.equal(B.textFromWords(rows([
    line(126, ['99204', 20, 50], ['New', 76, 36], ['patient', 118, 60]),
    line(150, ['$475.00', 290, 80], ['$300.00', 410, 80], ['$175.00', 530, 80]),
  ])), '99204 New patient $475.00 $300.00 $175.00');
});

test('labels printed over their values, unless a row below makes the pair a table', () => {
  const labels = line(100, ['Billed', 300, 60], ['Allowed', 420, 70]);
  const values = line(124, ['$475.00', 290, 80], ['$300.00', 410, 80]);
  assert.equal(B.textFromWords(rows([labels, values])), 'Billed: $475.00\nAllowed: $300.00');
  assert.equal(B.textFromWords(rows([labels, values, line(148, ['$100.00', 290, 80], ['$50.00', 410, 80])])),
    'Billed Allowed\n$475.00 $300.00\n$100.00 $50.00');
  // Far apart, or labels that already hold values, are no pair.
  assert.equal(B.textFromWords(rows([labels, { ...values, top: 200 }])), 'Billed Allowed\n$475.00 $300.00');
  assert.equal(B.textFromWords(rows([line(100, ['Paid:', 300, 60], ['$5.00', 380, 50], ['Allowed', 520, 70]), values])),
    'Paid: $5.00 Allowed\n$475.00 $300.00');
  // Trailing footnote marks leave the label.
  assert.equal(B.textFromWords(rows([line(100, ['Billed¹', 300, 60], ["Allowed'", 420, 70]), values])),
    'Billed: $475.00\nAllowed: $300.00');
});

test('lines keep their order; a new block starts after an empty line', () => {
  const got = B.textFromWords(rows([
    { top: 10, words: [['Sunrise', 100, 60], ['Clinic', 170, 50]], block: 1 },
    { top: 40, words: [['Statement', 100, 80]], block: 1 },
    { top: 90, words: [['Page', 500, 40], ['1', 545, 10]], block: 2 },
  ]));
  assert.equal(got, 'Sunrise Clinic\nStatement\n\nPage 1');
});

test('the word-row step joins a word\'s glyph runs that pdf.js gives apart, and nothing else', () => {
  const viewport = [2, 0, 0, -2, 0, 1584];
  const item = (str, x, width, { y = 700, size = 10, matrix } = {}) => ({ str, transform: matrix || [size, 0, 0, size, x, y], width });
  const words = (items) => plain(pageWordRows(items, viewport, 1)).map((row) => row.split('\t')[11]);
  const cases = [
    // A ligature's run between the letters around it ("O", "ffi", "ce").
    [[item('Billing O', 100, 40), item('ffi', 140, 9), item('ce:', 149, 12)], ['Billing', 'Office:']],
    [[item('pro', 100, 15), item('fi', 115.5, 6), item('le', 121, 8)], ['profile']],
    // A blank's width apart, or a blank at either end, is a new word.
    [[item('Total', 100, 22), item('Charges', 125, 36)], ['Total', 'Charges']],
    [[item('Total ', 100, 25), item('Charges', 125, 36)], ['Total', 'Charges']],
    // Another baseline, or turned text, stays apart.
    [[item('O', 100, 7), item('ffi', 107, 9, { y: 690 })], ['O', 'ffi']],
    [[item('O', 100, 7, { matrix: [0, 10, -10, 0, 100, 700] }), item('ffi', 107, 9)], ['O', 'ffi']],
  ];
  for (const [items, expected] of cases) assert.deepEqual(words(items), expected, items.map((i) => i.str).join('|'));
});

test('the word-row step: each item split into words placed by their share of its width, lines by their tops', () => {
  const viewport = [2, 0, 0, -2, 0, 1584];
  const item = (str, x, y, width, size = 10) => ({ str, transform: [size, 0, 0, size, x, y], width, hasEOL: false });
  const got = pageWordRows([
    item('Amount  Billed', 100, 700, 70),
    item(' ', 200, 700, 5),
    item('$475.00', 240, 699, 40),
    item('Plan', 100, 688, 0),
    { str: 'no matrix' },
    null,
  ], viewport, 3);
  assert.deepEqual(plain(got).map((row) => row.split('\t')), [
    ['5', '3', '1', '1', '1', '1', '200', '164', '60', '20', '95', 'Amount'],
    ['5', '3', '1', '1', '1', '2', '280', '164', '60', '20', '95', 'Billed'],
    // A baseline 1 unit lower (2 at scale 2) is the same line.
    ['5', '3', '1', '1', '1', '3', '480', '166', '80', '20', '95', '$475.00'],
    // 12 units lower is a new line; without a width, half the height per character.
    ['5', '3', '1', '1', '2', '1', '200', '188', '80', '20', '95', 'Plan'],
  ]);
  assert.deepEqual(plain(pageWordRows('not items', viewport, 1)), []);
  assert.deepEqual(plain(pageWordRows([], viewport, 1)), []);
});
