// A rail down one edge of the page (the account's or the member's facts, an amount-due box, help text)
// whose lines share their heights with the table's rows beside it: the table is read whole, the rail's
// lines apart from it; a table's own first or last columns stay the table's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');

// Word rows of one page's lines, each [top, ...[text, left, width]].
const pageRows = (lines, page = 1) => lines.flatMap(([top, ...words], i) => words.map(([text, left, width], w) => [
  '5', page, 1, 1, i + 1, w + 1, left, top, width, 20, 95, text,
].join('\t'))).join('\n');
const layoutOf = (pages) => {
  reader.pagesNow = pages.map((lines, p) => pageRows(lines, p + 1));
  return plain(reader.run(`(() => { const layout = paperLayout({ pages: pagesNow });
    return { lines: layout.lines.map((line) => line.text.replace(/\\t/g, ' ')),
      tables: layout.tables.map((table) => [table.columns.map((column) => column.heading).join(' | '), ...table.rows.map((row) => row.cells.join(' | '))]) }; })()`));
};

// A statement's table: date, service, charge, insurance paid, balance; words beside it past x.
const heading = [['Date', 10, 40], ['Service', 90, 60], ['Charges', 300, 60], ['Ins', 380, 24], ['Paid', 408, 34], ['Balance', 470, 60]];
const row = (date, service, ...amounts) => [[date, 10, 70], [service, 90, 150], ...amounts.map((amount, k) => [amount, [300, 380, 470][k], 60])];
const at = (x) => (text) => [text, x, 8 * text.length];

test('a rail at the right beside a table\'s rows is read after the table, its lines whole, on the next page too', () => {
  const rail = at(600);
  const first = [
    [60, ['Statement of services', 10, 200], rail('PATIENT')],
    [90, ...heading, rail('Noor Halvorsen')],
    [120, ...row('04/09/2025', 'Office visit', '$240.00', '$150.00', '$90.00'), rail('Account no. 61-0447')],
    [150, ...row('04/09/2025', 'Strep test', '$42.00', '$30.00', '$12.00'), rail('Statement date May 2, 2025')],
    [180, ...row('04/16/2025', 'Office visit', '$240.00', '$200.00', '$40.00'), rail('AMOUNT DUE')],
    [210, ...row('04/30/2025', 'Payment', '$0.00', '$0.00', '$142.00'), rail('$142.00')],
    [240, rail('Pay online')],
    [270, rail('Have your account number ready.')],
  ];
  const next = [
    [60, ['Statement of services (continued)', 10, 260], rail('Account no. 61-0447')],
    [90, ...heading, rail('Page 2 of 2')],
    [120, ...row('05/02/2025', 'X-ray', '$88.00', '$60.00', '$28.00')],
    [150, ...row('05/09/2025', 'Office visit', '$240.00', '$200.00', '$40.00')],
  ];
  const { lines, tables } = layoutOf([first, next]);
  assert.deepEqual(tables.map((table) => table.slice(1)), [
    ['04/09/2025 | Office visit | $240.00 | $150.00 | $90.00', '04/09/2025 | Strep test | $42.00 | $30.00 | $12.00',
      '04/16/2025 | Office visit | $240.00 | $200.00 | $40.00', '04/30/2025 | Payment | $0.00 | $0.00 | $142.00'],
    ['05/02/2025 | X-ray | $88.00 | $60.00 | $28.00', '05/09/2025 | Office visit | $240.00 | $200.00 | $40.00'],
  ]);
  assert.equal(tables[0][0], 'Date | Service | Charges | Ins Paid | Balance');
  assert.deepEqual(lines.slice(6, 14), ['PATIENT', 'Noor Halvorsen', 'Account no. 61-0447', 'Statement date May 2, 2025', 'AMOUNT DUE', '$142.00',
    'Pay online', 'Have your account number ready.']);
  assert.deepEqual(lines.slice(-2), ['Account no. 61-0447', 'Page 2 of 2']);
});

test('a rail at the left, its facts and numbered help beside the rows, is read before the table', () => {
  const shift = (words) => words.map(([text, left, width]) => [text, left + 300, width]);
  const rail = at(10);
  const { lines, tables } = layoutOf([[
    // The page's title runs on across the gutter, a word space between its words there.
    [20, ['How We Paid Your', 10, 290], ['Claims', 306, 60]],
    [60, rail('ABOUT YOU'), ['Claim 1 of 1', 310, 100]],
    [90, rail('Member Ingrid Halvorsen'), ...shift(heading)],
    [120, rail('Member ID GLR884021937'), ...shift(row('02/23/26', 'Office visit', '$238.00', '$141.62', '$30.00'))],
    [150, rail('Processed Mar 11, 2026'), ...shift(row('02/23/26', 'Strep test', '$42.00', '$16.48', '$16.48'))],
    [180, rail('HOW TO READ THIS'), ...shift(row('02/23/26', 'Breathing treatment', '$86.00', '$31.20', '$31.20'))],
    [210, rail('1 Charges: what the provider'), ['Claim totals', 310, 100], ...shift([['$366.00', 300, 60], ['$189.30', 380, 60], ['$77.68', 470, 60]])],
    [230, rail('charged.')],
    [250, rail('2 Paid: what the plan sent.')],
  ]]);
  assert.deepEqual(lines.slice(0, 9), ['How We Paid Your Claims', 'ABOUT YOU', 'Member Ingrid Halvorsen', 'Member ID GLR884021937', 'Processed Mar 11, 2026', 'HOW TO READ THIS',
    '1 Charges: what the provider', 'charged.', '2 Paid: what the plan sent.']);
  assert.deepEqual(tables[0].slice(0, 4), ['Date | Service | Charges | Ins Paid | Balance', '02/23/26 | Office visit | $238.00 | $141.62 | $30.00',
    '02/23/26 | Strep test | $42.00 | $16.48 | $16.48', '02/23/26 | Breathing treatment | $86.00 | $31.20 | $31.20']);
});

test('a table\'s own columns past a wide gap stay the table\'s: its last column of names, its first of codes', () => {
  const seenBy = [
    [90, ...heading, ['Seen', 600, 40], ['By', 644, 20]],
    ...['Ada Lin, MD', 'Ravi Shah, NP', 'Ada Lin, MD', 'Oren Wolf, PA', 'Ada Lin, MD', 'Ravi Shah, NP'].map((name, k) => [120 + 30 * k,
      ...row('04/09/2025', 'Office visit', '$240.00', '$150.00', '$90.00'), at(600)(name)]),
  ];
  assert.equal(layoutOf([seenBy]).tables[0][1], '04/09/2025 | Office visit | $240.00 | $150.00 | $90.00 | Ada Lin, MD');
  const shift = (words) => words.map(([text, left, width]) => [text, left + 300, width]);
  const codes = [
    [60, at(10)('SUBSCRIBER'), ['Claim ref D25231', 310, 140]],
    [80, at(10)('Wilhelmina Osei')],
    [100, at(10)('318 Juniper Court')],
    [120, at(10)('Racine, WI 53402')],
    [150, ['ADA', 10, 30], ['Tooth', 60, 40], ...shift(heading)],
    ...['D0120', 'D0274', 'D1110', 'D2393'].map((code, k) => [180 + 30 * k, [code, 10, 40], ['14', 60, 16],
      ...shift(row('08/05/25', 'Periodic exam', '$68.00', '$41.00', '$27.00'))]),
  ];
  assert.match(layoutOf([codes]).tables[0][1], /^D0120 \| 14 \| 08\/05\/25/);
});
