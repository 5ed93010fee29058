// The one printed-date reader and the one printed-amount reader
// (src/common/62-printed-dates.js, src/common/32-printed-amounts.js) that
// every reader of papers, pastes, speech and portal downloads calls, as
// tables of one-line cases ending with hostile input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { SRC, plain } from './harness.mjs';

const ctx = vm.createContext({});
for (const piece of ['60-dates.js', '62-printed-dates.js', '32-printed-amounts.js']) {
  vm.runInContext(fs.readFileSync(path.join(SRC, 'common', piece), 'utf8'), ctx, { filename: piece });
}
const call = (name, ...args) => plain(ctx[name](...args));
const table = (name, cases) => {
  for (const [input, expected] of cases) assert.deepEqual(call(name, input), expected, `${name}(${String(input).slice(0, 60)})`);
};

test('dateIn: every common printed form, month before day', () => {
  table('dateIn', [
    // Month, day, year with / - . and a year of four or two digits.
    ['1/2/2025', '2025-01-02'], ['01/02/2025', '2025-01-02'], ['1/2/25', '2025-01-02'], ['06-22-2015', '2015-06-22'],
    ['6-22-15', '2015-06-22'], ['06.22.2015', '2015-06-22'], ['6.22.15', '2015-06-22'], ['1/2-2025', '2025-01-02'],
    // Year first.
    ['2015-06-22', '2015-06-22'], ['2015/06/23', '2015-06-23'], ['2015-6-3', '2015-06-03'], ['2015-06-22T10:30:00-05:00', '2015-06-22'],
    // Month names, whole, cut short, with a point, with ordinals, any case.
    ['July 1, 2015', '2015-07-01'], ['July 1 2015', '2015-07-01'], ['Jul 1, 2015', '2015-07-01'], ['Jan. 5, 2025', '2025-01-05'],
    ['Sept 3, 2025', '2025-09-03'], ['sep 30 2025', '2025-09-30'], ['JANUARY 15 2025', '2025-01-15'], ['June 22nd, 2015', '2015-06-22'],
    ['March 1st 2017', '2017-03-01'], ['Sep-22-2012', '2012-09-22'], ['Monday, June 22, 2015', '2015-06-22'],
    // Day before the month.
    ['29-Jun-2015', '2015-06-29'], ['29 Jun 2015', '2015-06-29'], ['5 January 2025', '2025-01-05'], ['22nd June 2015', '2015-06-22'],
    ['02-JAN-25', '2025-01-02'], ['2 Jan 25', ''], // two digits of a year only with hyphens
    // Java and Unix ("date"), and JavaScript's Date text: the day as printed, whatever the zone.
    ['Mon Jun 22 00:00:00 EDT 2015', '2015-06-22'], ['Fri Jan 02 23:59:59 UTC 2015', '2015-01-02'],
    ['Mon Jun 22 2015 00:00:00 GMT-0400 (Eastern Daylight Time)', '2015-06-22'], ['March 20th, 2017 1:03pm', '2017-03-20'],
    // A date inside text: the first that is a day.
    ['Goal: Colonoscopy. Due on Sep-22-2012', '2012-09-22'], ['Collected: 01/03/2008 09:15', '2008-01-03'],
    ['Service 01-02-2025 and 03/04/2025', '2025-01-02'], ['Seen 13/05/2024, billed 05/14/2024', '2024-05-14'],
    ['On March 3, 2026 we met. Date of Service: 03/05/2026', '2026-03-03'],
  ]);
});

test('dates are checked against the calendar; a malformed year is no year', () => {
  table('dateIn', [
    ['02/30/2025', ''], ['2/29/2025', ''], ['2/29/2024', '2024-02-29'], ['2/29/1900', ''], ['2/29/2000', '2000-02-29'],
    ['April 31, 2026', ''], ['2026-04-31', ''], ['31-Apr-2026', ''], ['13/02/2025', ''], ['0/10/2025', ''], ['1/0/2025', ''],
    ['1/32/2025', ''], ['Jan 45, 2025', ''], ['2025-13-01', ''], ['00/00/0000', ''], ['12/31/0000', ''],
    ['1/2/025', ''], ['1/2/5', ''], ['1/2/20255', ''], ['1/2/202', ''], ['1/2', ''], ['June 2015', ''],
    // A year no paper prints: a date cut off before another number ("02-OCT-" over "1170").
    ['02-OCT- 1170', ''], ['1/2/1799', ''], ['1/2/1800', '1800-01-02'], ['12/31/2199', '2199-12-31'], ['1/2/2200', ''],
  ]);
  assert.deepEqual(call('printedDates', '02/30/2025 then 03/01/2025').map(({ date, printed }) => [date, printed]),
    [['', '02/30/2025'], ['2025-03-01', '03/01/2025']]);
});

test('two-digit years: the hundred years that end with next year, in every reader', () => {
  const rule = (digits, thisYear) => ctx.yearOfTwoDigits(digits, thisYear);
  for (const [digits, thisYear, year] of [
    ['26', 2026, 2026], ['27', 2026, 2027], ['28', 2026, 1928], ['75', 2026, 1975], ['00', 2026, 2000], ['99', 2026, 1999],
    ['00', 2099, 2100], ['01', 2099, 2001], ['99', 2099, 2099], ['50', 2049, 2050], ['51', 2049, 1951],
  ]) assert.equal(rule(digits, thisYear), year, `${digits} in ${thisYear}`);
  assert.equal(ctx.printedYear('2025'), 2025);
  assert.ok(Number.isNaN(ctx.printedYear('025')));
  assert.ok(Number.isNaN(ctx.printedYear('5')));
  // Today: next year reads as next year, the year after it a hundred years back.
  const next = new Date().getFullYear() + 1;
  const two = (year) => String(year % 100).padStart(2, '0');
  assert.equal(ctx.dateIn(`1/2/${two(next)}`), `${next}-01-02`);
  assert.equal(ctx.dateIn(`1/2/${two(next + 1)}`), `${next + 1 - 100}-01-02`);
  // A birth date and a service date as papers print them.
  table('dateIn', [['DOB 1/2/75', '1975-01-02'], ['DOB 07-04-38', '1938-07-04'], ['DOS 1/2/25', '2025-01-02'], ['22-Jun-15', '2015-06-22']]);
});

test('dateOf and looksLikeDate: the whole text one date, a weekday before it and a time after it allowed', () => {
  table('dateOf', [
    ['7/4/2026', '2026-07-04'], [' 7/4/2026 ', '2026-07-04'], ['7/4/2026 3:29 PM', '2026-07-04'], ['7/4/2026, 15:29', '2026-07-04'],
    ['2026-07-04T15:29:00Z', '2026-07-04'], ['Saturday, July 4, 2026', '2026-07-04'], ['Mon Jun 22 00:00:00 EDT 2015', '2015-06-22'],
    ['Seen 7/4/2026', ''], ['7/4/2026 at the clinic', ''], ['7/4/2026 and 7/5/2026', ''], ['Mondays 7/4/2026', ''],
    ['02/30/2026', ''], ['', ''],
  ]);
  table('looksLikeDate', [['02/30/2026', true], ['13/01/2026', false], ['1/32/2026', false], ['7/4/2026', true], ['2026', false], ['Jun 2026', false],
    ['12-34-5678', false], ['1.5', false]]);
  assert.equal(ctx.withoutDates('99213 01/02/2025 Jan 3, 2025 visit'), '99213     visit');
});

test('dates: hostile and odd input gives no date and no fault', () => {
  table('dateIn', [
    [null, ''], [undefined, ''], [20261022, ''], [{ toString: () => '1/2/2025' }, ''], [['1/2/2025'], ''],
    ['<script>1/2/25</script>', '2025-01-02'], ['\u0000\uffff1/2/2025', '2025-01-02'],
    // Codes, numbers and telephone numbers that hold digits and separators.
    ['2.16.840.1.113883.10.20.22.4.60', ''], ['v1.2.25', ''], ['555-12-3456', ''], ['1-800-555-1234', ''], ['123-45-6789', ''],
    ['12.50', ''], ['$1,234.56', ''], ['20150622', ''], ['DOS01/02/2025', ''],
    // Digits of other scripts are no digits here.
    ['\u0661/\u0662/\u0662\u0660\u0662\u0665', ''],
    ['1/'.repeat(50000), ''], ['Jan '.repeat(30000), ''], [`${' '.repeat(100000)}1/2/2025`, '2025-01-02'],
  ]);
  assert.deepEqual(call('printedDates', null), []);
  assert.equal(ctx.dateOf(42), '');
  assert.equal(ctx.looksLikeDate(undefined), false);
  assert.equal(ctx.withoutDates(null), '');
  table('dateIn', [['9'.repeat(100000), '']]);
});

test('calendarDate: a day on the calendar as yyyy-mm-dd, else nothing', () => {
  for (const [parts, date] of [
    [[2024, 2, 29], '2024-02-29'], [['2026', '07', '04'], '2026-07-04'], [[1, 1, 1], '0001-01-01'], [[9999, 12, 31], '9999-12-31'],
    [[2025, 2, 29], ''], [[0, 1, 1], ''], [[10000, 1, 1], ''], [[2025, 1.5, 1], ''], [[NaN, 1, 1], ''], [['x', 1, 1], ''],
    [[2025, 1, -1], ''],
  ]) assert.equal(ctx.calendarDate(...parts), date, parts.join('-'));
});

test('amountsIn: every printed form, credits with their sign', () => {
  const values = (text) => call('amountsIn', text).map((amount) => amount.value);
  for (const [text, expected] of [
    ['$1,234.56', [1234.56]], ['1234.56', [1234.56]], ['$ 45.00', [45]], ['1.234,56', [1234.56]], ['123,45', [123.45]],
    ['45.00 CR', [-45]], ['45.00CR', [-45]], ['45.00 CREDIT', [-45]], ['1,234.56-', [-1234.56]], ['(45.00)', [-45]],
    ['$(1,200.00)', [-1200]], ['($45.00)', [-45]], ['($1,234.56)', [-1234.56]], ['$45.00-', [-45]], ['$1,234.56 CR', [-1234.56]],
    ['45.00 Cr', [-45]], ['45.00 Credit', [-45]], ['(0.00)', [0]], ['(-45.00)', [-45]],
    ['\u221245.00', [-45]], ['\u2212$1,234.56', [-1234.56]], ['\u201345.00', [-45]], ['45.00\u2212', [-45]], ['10.00\u201320.00', [10, 20]], ['-$45.00', [-45]], ['$-45.00', [-45]], ['-45.00', [-45]], ['S45.00', [45]],
    ['Charge 312.00 Paid 212.00 Adj (50.00) Balance 50.00', [312, 212, -50, 50]], ['-$0.00', [0]],
    // A dash between amounts is a range; CR must be a word of its own; one parenthesis is no credit.
    ['$10.00-$20.00', [10, 20]], ['10.00-20.00', [10, 20]], ['10.00 - 20.00', [10, 20]], ['Anesthesia 45.00 CRNA', [45]],
    ['(see 45.00)', [45]], ['cr 45.00 cr', [45]],
    // No amounts: no cents, three decimals, no whole dollars.
    ['45', []], ['12.345', []], ['1,234.567', []], ['1,234', []], ['.50', []],
  ]) assert.deepEqual(values(text), expected, text);
  assert.deepEqual(call('amountsIn', 'Paid $45.00 CR today'), [{ value: -45, printed: '$45.00 CR', index: 5, end: 14 }]);
});

test('amountOf: the amount the whole text is, and null for what is none', () => {
  table('amountOf', [
    ['$1,234.56', 1234.56], [' 45.00 CR ', -45], ['1,234.56-', -1234.56], ['(45.00)', -45], ['-$45.00', -45], ['1.234,56', 1234.56],
    ['($45.00)', -45], ['$45.00-', -45], ['45.00 Cr', -45], ['$2,162.00CR', -2162],
    ['45', null], ['45.0', null], ['12.345', null], ['$', null], ['()', null], ['', null], ['   ', null], ['abc', null],
    ['45.00 CR extra', null], ['10.00 20.00', null], ['45.00 cr', null], ['Total 45.00', null],
    [null, null], [undefined, null], [45, null], [{ valueOf: () => 45 }, null],
  ]);
  table('isAmountWord', [['$45.00', true], ['(45.00)', true], ['45.00-', true], ['45.00', true], ['45', false], [null, false]]);
  table('hasAmount', [['Total $45.00', true], ['Total 45', false], [undefined, false]]);
  assert.equal(ctx.withoutAmounts('Paid 45.00 CR on 1,234.56-'), 'Paid   on  ');
});

test('amounts: hostile and odd input finds nothing it should not, and ends', () => {
  table('amountOf', [['9'.repeat(5000), null], ['<img src=x onerror=alert(1)>45.00', null]]);
  for (const [text, expected] of [
    ['9'.repeat(100000), []], ['1,'.repeat(50000), []], ['.'.repeat(100000), []], ['$'.repeat(100000), []],
    ['<b>$5.00</b>', [5]], ['\u0000$5.00\uffff', [5]], ['\u0664\u0665.\u0660\u0660', []], [null, []], [42, []], [{}, []],
  ]) assert.deepEqual(call('amountsIn', text).map((amount) => amount.value), expected, String(text).slice(0, 30));
});
