// Headings set close together on one line: a heading over a column left empty on the page ("Tooth/Surf") is
// told apart from the next column's heading by the blank between them, wider than the blanks inside a heading.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const { rows, line } = wordRowLines(7, 14);

// leadingGap: the blank between the empty column's heading and "Provider Charges" (a heading's own blank is 7).
function readLines(leading, leadingGap) {
  const chargesAt = 330 + 7 * leading.length + leadingGap;
  const page = [
    line(40, ['Bright Harbor Dental Benefits', 40], ['Explanation of Benefits', 600]),
    line(60, ['Member', 40], ['Teresa Vukovich', 200]),
    line(100, ['Claim D2514200387', 40], ['Patient: Teresa Vukovich', 300]),
    line(130, ['Service Date', 40], ['Code', 130], ['Description', 190], [leading, 330], ['Provider Charges', chargesAt],
      ['Plan Allowance', chargesAt + 124], ['Paid by Plan', chargesAt + 234], ['You Owe', chargesAt + 330]),
    line(154, ['05/06/2025', 40], ['D0120', 130], ['Periodic exam', 190], ['68.00', chargesAt + 77], ['46.00', chargesAt + 187],
      ['46.00', chargesAt + 283], ['0.00', chargesAt + 365]),
    line(178, ['05/06/2025', 40], ['D1110', 130], ['Prophylaxis', 190], ['118.00', chargesAt + 70], ['84.00', chargesAt + 187],
      ['64.00', chargesAt + 283], ['20.00', chargesAt + 358]),
  ];
  reader.pageNow = [rows(page)];
  const read = plain(reader.run('readPaperOf({ pages: pageNow })'));
  return read.forms[0].lines.map((each) => ['billed', 'allowed', 'paid', 'owe'].map((role) => each.fields[role] && each.fields[role].value));
}

test('a heading over an empty column stays apart from the next heading a wider blank away', () => {
  const read = [['68.00', '46.00', '46.00', '0.00'], ['118.00', '84.00', '64.00', '20.00']];
  for (const [leading, gap] of [['Tooth/Surf', 12], ['Tooth/Surf', 16], ['Area', 12]]) {
    assert.deepEqual(readLines(leading, gap), read, `${leading} ${gap} apart`);
  }
});

test('a heading word wrapped after its hyphen ("Deduct-" over "ible") keeps its two-line heading whole', () => {
  const page = [
    line(40, ['Bright Harbor Dental Benefits', 40], ['Explanation of Benefits', 600]),
    line(60, ['Member', 40], ['Teresa Vukovich', 200]),
    line(100, ['Claim D2514200387', 40], ['Patient: Teresa Vukovich', 300]),
    line(130, ['Date of', 40], ['Service', 130], ['Tooth/', 200], ['Deduct-', 560], ['Coins-', 640]),
    line(146, ['Service', 40], ['Code', 130], ['Surf', 200], ['Description', 260], ['Charges', 400], ['Allowed', 480], ['ible', 560],
      ['urance', 640], ['Paid', 720], ['You Owe', 790]),
    line(170, ['05/06/2025', 40], ['D0120', 130], ['Periodic exam', 260], ['68.00', 410], ['46.00', 490], ['0.00', 570],
      ['0.00', 650], ['46.00', 720], ['0.00', 800]),
    line(194, ['05/06/2025', 40], ['D2740', 130], ['19', 200], ['Crown', 260], ['1,325.00', 400], ['890.00', 480], ['75.00', 560],
      ['407.50', 640], ['407.50', 720], ['482.50', 790]),
  ];
  reader.pageNow = [rows(page)];
  const read = plain(reader.run('readPaperOf({ pages: pageNow })'));
  const roles = ['code', 'billed', 'allowed', 'deductible', 'coinsurance', 'paid', 'owe'];
  assert.deepEqual(read.forms[0].lines.map((each) => roles.map((role) => each.fields[role] && each.fields[role].value)), [
    ['D0120', '68.00', '46.00', '0.00', '0.00', '46.00', '0.00'],
    ['D2740', '1325.00', '890.00', '75.00', '407.50', '407.50', '482.50'],
  ]);
});
