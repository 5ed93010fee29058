// A secondary plan's EOB that tells of the primary payer by a label but prints no column of its payment: the rows'
// allowed amounts are more than this plan's payment and the member's shares, and their figures still stand.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const { rows, line } = wordRowLines(7, 12);

const row = (top, date, code, desc, ...amounts) => line(top, [date, 40], [code, 130], [desc, 200],
  ...amounts.map((amount, i) => [amount, 480 + 110 * i]));

function paidOf(label, services) {
  const page = [
    line(40, ['Keystone Harbor Benefit Plan', 40], ['Explanation of Benefits', 600]),
    line(60, ['Member', 40], ['Augustin Perreault', 200]),
    ...(label ? [line(80, ...label)] : []),
    line(110, ['Claim KH-2603-00419', 40], ['Patient: Augustin Perreault', 300]),
    line(140, ['Date', 40], ['Code', 130], ['Description', 200], ['Billed', 480], ['Allowed', 590], ['Deductible', 700],
      ['Coinsurance', 810], ['Plan Paid', 920], ['You Owe', 1030]),
    ...services.map((amounts, i) => row(164 + 24 * i, '02/14/2026', ['99285', '71046', '93010'][i], 'Service', ...amounts)),
  ];
  reader.pageNow = [rows(page)];
  const read = plain(reader.run('readPaperOf({ pages: pageNow })'));
  return read.forms[0].lines.map((each) => each.fields.paid && each.fields.paid.value);
}

// The primary payer's part (490.00, 14.32) closes each row's allowed amount; it is printed nowhere.
const SHORT = [['1,240.00', '612.50', '0.00', '24.50', '98.00', '24.50'], ['64.00', '17.90', '0.00', '0.72', '2.86', '0.72']];
// This plan's payment and the shares come to more than what was allowed: columns read wrongly, whoever else paid.
const OVER = [['1,240.00', '612.50', '0.00', '24.50', '698.00', '24.50'], ['64.00', '17.90', '0.00', '0.72', '22.86', '0.72']];

const PRIMARY = [['Primary Carrier', 40], ['Northway Employers Health', 200]];

test('rows short of their allowed amount keep their figures only where the paper tells of another payer', () => {
  for (const [label, services, paid] of [
    [PRIMARY, SHORT, ['98.00', '2.86']],
    [[['Coordination of Benefits (Secondary)', 40]], SHORT, ['98.00', '2.86']],
    [[['Other Insurance', 40], ['None', 200]], SHORT, [undefined, undefined]],
    [null, SHORT, [undefined, undefined]],
    [PRIMARY, OVER, [undefined, undefined]],
  ]) assert.deepEqual(paidOf(label, services), paid, JSON.stringify(label));
});
