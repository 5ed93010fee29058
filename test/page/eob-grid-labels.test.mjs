// An EOB's money only under its own label: a service's grid of labels over figures wrapped onto a
// second row stands its last label ("Your cost") inside the table, over the first column; the figure
// under that label is never the first column's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');

const { rows, cell, line } = wordRowLines();

test('a label of money set inside a service\'s grid heads the figure under it, never the column above', () => {
  const grid = (top, figures, cost) => [
    line(top, ['Amount billed', 100], ['Network discount', 260], ['Allowed amount', 420], ['Copay', 580], ['Plan paid', 700]),
    line(top + 20, ...figures.map((figure, k) => [figure, [100, 260, 420, 580, 700][k]])),
    line(top + 50, ['Your cost', 100]),
    line(top + 70, [cost, 100]),
  ];
  reader.pagesNow = [rows([
    line(40, ['Explanation of Benefits', 100]),
    line(60, ['This is not a bill.', 100]),
    line(90, ['Member', 100], ['Dana Rivers', 260], ['Claim ID', 500], ['TV26-0331-55820', 640]),
    line(140, ['Therapeutic exercise', 100]),
    line(160, ['Date of service Mar 9, 2026 · Procedure code 97110', 100]),
    ...grid(190, ['$96.00', '$57.88', '$38.12', '$20.00', '$18.12'], '$20.00'),
    line(320, ['Manual therapy', 100]),
    line(340, ['Date of service Mar 16, 2026 · Procedure code 97140', 100]),
    ...grid(370, ['$92.00', '$56.10', '$35.90', '$0.00', '$35.90'], '$0.00'),
  ])];
  const paper = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow })'));
  assert.equal(paper.kind, 'eob');
  const billed = paper.forms.flatMap((form) => form.lines).map((one) => one.fields.billed && Number(one.fields.billed.value)).filter((value) => value !== undefined);
  assert.ok(billed.every((value) => [96, 92].includes(value)), JSON.stringify(billed));
});
