// The date box's reading and shaping of typed dates (src/storage/72-date-boxes.js),
// run with the calendar it takes from src/common/: without a document it only
// defines its functions.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { SRC } from './harness.mjs';

const ctx = vm.createContext({});
for (const piece of [['common', '60-dates.js'], ['storage', '72-date-boxes.js']]) {
  vm.runInContext(fs.readFileSync(path.join(SRC, ...piece), 'utf8'), ctx);
}
const NOW = new Date(2026, 5, 1);
const dateOf = (text) => vm.runInContext(`dateOfText(${JSON.stringify(text)}, new Date(${NOW.getTime()}))`, ctx);

test('a date box reads MM/DD/YYYY as people in the US write it, MMDDYYYY, and yyyy-mm-dd', () => {
  const cases = [
    ['03/15/2026', '2026-03-15'], ['3/5/2026', '2026-03-05'], [' 3/5/2026 ', '2026-03-05'], ['03-15-2026', '2026-03-15'],
    ['03.15.2026', '2026-03-15'], ['03 15 2026', '2026-03-15'], ['03152026', '2026-03-15'], ['2026-03-15', '2026-03-15'],
    ['2026-3-5', '2026-03-05'], ['02/29/2024', '2024-02-29'], ['12/31/0001', '0001-12-31'],
    // Two digits of a year: one of the hundred years that end with next year.
    ['3/5/26', '2026-03-05'], ['3/5/27', '2027-03-05'], ['3/5/28', '1928-03-05'], ['3/5/36', '1936-03-05'], ['1/2/85', '1985-01-02'],
  ];
  for (const [text, date] of cases) assert.equal(dateOf(text), date, text);
});

test('text that is no real date reads as no date', () => {
  for (const text of ['', '   ', '03/15', '03/15/20261', '13/01/2026', '00/10/2026', '02/30/2026', '02/29/2025', '04/31/2026',
    '03/00/2026', '3/5/026', 'March 5, 2026', '2026-02-30', '2026/03/15', '0315202', '031520261', 'abc', null, undefined]) {
    assert.equal(dateOf(text), '', String(text));
  }
});

test('a date is shown as MM/DD/YYYY; anything else shows nothing, as a date input empties itself', () => {
  const shown = (value) => ctx.textOfDate(value);
  assert.equal(shown('2026-03-15'), '03/15/2026');
  assert.equal(shown('0001-01-01'), '01/01/0001');
  for (const value of ['', '2026-02-30', '2026-3-5', '03/15/2026', 'x', null, undefined]) assert.equal(shown(value), '', String(value));
});

test('typing forward: the slashes come by themselves, a mark counts as a slash, the year takes four digits', () => {
  const typed = (text) => ctx.typedDate(text);
  const steps = ['0', '03/', '03/1', '03/15/', '03/15/2', '03/15/20', '03/15/202', '03/15/2026'];
  let text = '';
  for (const [index, digit] of [...'03152026'].entries()) {
    text = typed(text + digit);
    assert.equal(text, steps[index], `after ${index + 1} digits`);
  }
  const cases = [
    // A month from 2 and a day from 4 need no second digit.
    ['4', '04/'], ['04/7', '04/07/'], ['1', '1'], ['12/3', '12/3'],
    // A slash ends a month or day begun; one with nothing before it is dropped.
    ['1/', '01/'], ['01//', '01/'], ['01/5/', '01/05/'], ['/', ''], ['03/15//', '03/15/'],
    ['3-5-', '03/05/'], ['3.5.2', '03/05/2'], ['3 5 2026', '03/05/2026'],
    ['03/15/20261', '03/15/2026'], ['03/15/2026/', '03/15/2026'], ['a1b2', '12/'],
    // A whole yyyy-mm-dd date put in at once is shown as MM/DD/YYYY.
    ['2026-03-15', '03/15/2026'], ['2026-3-5', '03/05/2026'],
  ];
  for (const [input, shaped] of cases) assert.equal(typed(input), shaped, input);
});
