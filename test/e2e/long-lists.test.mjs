// Lists of thousands of rows in Chromium against the real program: the rows
// in view are drawn, scrolling reaches the last one, Search and Edit work on
// rows far down, and printing holds every row; the same for a Health Summary
// section of thousands of results.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plantedPages } from './list-households.mjs';
import {
  healthRows, longListRows, manyListsRows, markedLedgerRows, MANY, MANY_LISTS_SCREENS, RESULTS_TABLE, scrollToLastRow, searchFor, shortLedgerRows,
  widthsWithAllRows,
} from './long-lists.mjs';
import { onePatientState } from '../../bench/household.mjs';
import { pdfPages } from '../page/guide-pages.mjs';

const PASSWORD = 'river stone';
const LINES = onePatientState().householdData[1].encounters;

const openOn = plantedPages(PASSWORD);

// The page printed to PDF: the names its text lacks, blanks left out.
async function missingInPrint(page, names) {
  const printed = await pdfPages(await page.pdf());
  const text = printed.pages.map((one) => one.text).join(' ').replace(/\s+/g, '');
  return names.filter((name) => !text.includes(name));
}

test('a 20,000-line ledger: its last line is reached and opens; Search narrows it with the right count; the household and a practice\'s ledger too', async () => {
  const { page, errors } = await openOn(longListRows());
  await page.click('#nav [data-page="ledger"]');
  const last = LINES[LINES.length - 1];
  const end = await page.evaluate(scrollToLastRow);
  assert.equal(end.rows, 20000);
  assert.ok(end.drawn < 200, `${end.drawn} rows drawn`);
  assert.deepEqual([end.index, end.inView, end.data.encounter], [19999, true, String(last.id)]);
  await page.click(`#content tr[data-encounter="${last.id}"] td:nth-child(3)`);
  assert.equal(await page.locator('#modal-body h2').innerText(), `Claim ${last.claim}`);
  await page.keyboard.press('Escape');

  const atPractice = LINES.filter((line) => line.providerId === 7);
  const cases = [
    [last.ref.toLowerCase(), 1],
    ['Practice 7 Medical Group', atPractice.length],
    ['no such text anywhere', 0],
  ];
  for (const [needle, count] of cases) {
    const found = await page.evaluate(searchFor, needle);
    assert.equal(found.count, `${count} Matching Items`, needle);
    assert.equal(found.rows, count, needle);
    assert.ok(found.drawn.every((row) => row.toLowerCase().includes(needle.toLowerCase())), needle);
  }
  // Typed a letter at a time, as a user does, and cleared.
  await page.locator('#screen-search').fill('');
  await page.locator('#screen-search').pressSequentially('practice 7 m');
  assert.equal(await page.locator('#search-count').innerText(), `${atPractice.length} Matching Items`);
  const narrowedEnd = await page.evaluate(scrollToLastRow);
  assert.equal(narrowedEnd.data.encounter, String(atPractice[atPractice.length - 1].id));
  assert.equal((await page.evaluate(searchFor, '')).rows, 20000);

  await page.selectOption('#ledger-view', 'all');
  const household = await page.evaluate(scrollToLastRow);
  assert.equal(household.rows, 20000);
  assert.ok(household.inView);
  await page.click('#content tbody tr:last-child td:nth-child(4)');
  assert.match(await page.locator('#modal-body h2').innerText(), /^Claim A/);
  await page.keyboard.press('Escape');

  await page.click('#nav [data-page="providers"]');
  await page.click('#content [data-provider="7"]');
  const practice = await page.evaluate(scrollToLastRow);
  assert.deepEqual([practice.rows, practice.data.encounter], [atPractice.length, String(atPractice[atPractice.length - 1].id)]);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('keys typed into Search as a 20,000-line ledger opens, the pointer over the page, find every line that holds them', async () => {
  const marked = markedLedgerRows();
  const { page, errors } = await openOn(marked.rows);
  await page.click('#nav [data-page="ledger"]');
  await page.click('#screen-search');
  await page.keyboard.type('qua');
  const shown = async () => {
    const { count, rows, lines } = await page.evaluate(searchFor, null);
    return { count, rows, lines };
  };
  assert.deepEqual(await shown(), { count: '3 Matching Items', rows: 3, lines: marked.quarterly });
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  assert.deepEqual(await shown(), { count: '4 Matching Items', rows: 4, lines: marked.q });
  await page.keyboard.press('Backspace');
  assert.deepEqual((await shown()).rows, 20000);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('Edit on a record and on a communication far down a long list opens that one\'s form', async () => {
  const { page, errors } = await openOn(longListRows());
  const records = onePatientState().householdData[1].records;
  const notes = onePatientState().householdData[1].communications;
  for (const [menu, kind, last, field] of [['records', 'record', records.at(-1), 'name'], ['appeals', 'communication', notes.at(-1), 'subject']]) {
    await page.click(`#nav [data-page="${menu}"]`);
    const end = await page.evaluate(scrollToLastRow);
    assert.equal(end.rows, menu === 'records' ? records.length : notes.length);
    await page.click(`#content [data-edit="${kind}|${last.uid}"]`);
    const values = await page.locator('#modal-body input, #modal-body textarea').evaluateAll((boxes) => boxes.map((box) => box.value));
    assert.ok(values.includes(last[field]), `${menu}: ${values.join(', ')}`);
    await page.keyboard.press('Escape');
  }
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('Appointments, Authorizations, Representatives, Contacts and the Dashboard\'s work queue of thousands: the last one is reached and opens, Search counts', async () => {
  const { page, errors } = await openOn(manyListsRows(MANY));
  for (const [menu, list, last, shows, search] of MANY_LISTS_SCREENS) {
    await page.click(`#nav [data-page="${menu}"]`);
    const end = await page.evaluate(scrollToLastRow, list);
    assert.equal(end.rows, menu === 'contacts' ? MANY / 3 : MANY, menu);
    assert.ok(end.drawn < 200 && end.inView, `${menu}: ${end.drawn} drawn, in view ${end.inView}`);
    await page.click(`#content ${last}`);
    const opened = await page.locator('#modal-body').evaluate((body) => [body.innerText,
      ...[...body.querySelectorAll('input, textarea')].map((box) => box.value)].join('|'));
    assert.ok(opened.includes(shows), `${menu}: ${opened.slice(0, 300)}`);
    await page.keyboard.press('Escape');
    if (!search) continue;
    const [needle, count] = search;
    const found = await page.evaluate(searchFor, needle);
    assert.deepEqual([found.count, found.rows], [`${count} Matching Items`, count], menu);
    assert.ok(found.drawn.every((row) => row.toLowerCase().includes(needle)), menu);
    assert.equal((await page.evaluate(searchFor, '')).rows, MANY, menu);
  }
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('the ledger printed to PDF holds every line, though the screen draws only some', async () => {
  const count = 300;
  const { page, errors } = await openOn(shortLedgerRows(count));
  await page.click('#nav [data-page="ledger"]');
  assert.ok(await page.locator('#content tbody tr').count() < count);
  assert.deepEqual(await missingInPrint(page, LINES.slice(0, count).map((line) => line.ref)), []);
  assert.ok(await page.locator('#content tbody tr').count() < count, 'after printing the screen draws its view again');
  assert.deepEqual(errors, []);
  await page.context().close();
});

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

test('a Health Summary table of 5,000 results: closed it draws few rows; opened, its last row is reached, its columns are as wide as with every row, Search counts', async () => {
  const { page, errors } = await openOn(healthRows(5000));
  await page.click('#nav [data-page="health"]');
  const card = page.locator('#content details.hs-card').nth(1);
  const drawn = () => page.locator(`${RESULTS_TABLE} tbody tr`).count();
  assert.equal(await card.locator('summary h3').textContent(), 'Test Results 5000');
  assert.equal(await card.evaluate((details) => details.open), false);
  assert.ok(await drawn() < 200, `${await drawn()} rows drawn while closed`);

  await card.locator('summary').click();
  await page.evaluate(nextFrame);
  assert.equal(await card.evaluate((details) => details.open), true);
  assert.ok(await drawn() < 200, `${await drawn()} rows drawn`);
  assert.deepEqual(await page.locator(`${RESULTS_TABLE} thead th`).allTextContents(),
    ['Date', 'Test', 'Value', 'Range', 'Comments', 'Doctor / Individual Provider', 'Practice / Facility']);
  assert.equal(await card.locator('.import-cap.flag').textContent(), '(ABNORMAL) Chemistry');
  // Row 1: flagged, a comment, the doctor repeating the organisation shown empty, the linked practice.
  const firstRow = await page.locator(`${RESULTS_TABLE} tbody tr:first-child td`).evaluateAll((cells) => cells.map((cell) => [cell.textContent, cell.className]));
  assert.deepEqual(firstRow.map(([text]) => text.split('\n')[0]),
    ['01/01/2024', 'Test 00001', '0 mg/dL (H)', '70-99 mg/dL', 'Comment on result 1:', '', 'Practice 1 Medical Group']);
  assert.deepEqual(firstRow.map(([, className]) => className), ['', '', 'flag', '', '', '', '']);

  // At the top, the rows with the longest names are not drawn: the columns are as wide as they make them.
  const widths = await page.evaluate(widthsWithAllRows, RESULTS_TABLE);
  assert.equal(widths.drawn, 5000);
  assert.ok(widths.after < 200, `${widths.after} rows drawn after`);
  assert.ok(widths.some.every((width, i) => Math.abs(width - widths.all[i]) <= 1), `${widths.some} next to ${widths.all}`);

  const end = await page.evaluate(scrollToLastRow, RESULTS_TABLE);
  assert.deepEqual([end.rows, end.index, end.inView], [5000, 4999, true]);
  assert.ok(end.drawn < 200, `${end.drawn} rows drawn`);
  assert.equal(end.text, '01/16/2024Test 05000 comprehensive metabolic panel4999 mg/dL70-99 mg/dLDoctor 4 Ray, MDLakeside Labs');
  const flagged = await page.locator(`${RESULTS_TABLE} td.flag`).allTextContents();
  assert.ok(flagged.length > 0 && flagged.every((text) => / \(H\)$/.test(text)), flagged.join(', '));

  for (const [needle, count] of [['test 0499', 10], ['mg/dl (h)', 500], ['no such result', 0]]) {
    const found = await page.evaluate(searchFor, { text: needle, selector: RESULTS_TABLE });
    assert.deepEqual([found.count, found.rows], [`${count} Matching Items`, count], needle);
  }
  assert.equal((await page.evaluate(searchFor, { text: '', selector: RESULTS_TABLE })).rows, 5000);

  // Searched while closed, then opened at the top: the rows found are there; cleared, the first rows.
  await card.locator('summary').click();
  assert.equal(await card.evaluate((details) => details.open), false);
  const closedFound = await page.evaluate(searchFor, { text: 'test 0499', selector: RESULTS_TABLE });
  assert.deepEqual([closedFound.count, closedFound.rows], ['10 Matching Items', 10]);
  await page.evaluate(() => window.scrollTo(0, 0));
  await card.locator('summary').click();
  await page.evaluate(nextFrame);
  const shownRows = await page.locator(`${RESULTS_TABLE} tbody tr`).allTextContents();
  assert.deepEqual(shownRows.map((text) => text.match(/Test \d{5}/)[0]), Array.from({ length: 10 }, (_, i) => `Test 0499${i}`));
  await page.evaluate(searchFor, { text: '', selector: RESULTS_TABLE });
  const top = await page.locator(`${RESULTS_TABLE} tbody tr:first-child`).evaluate((row) => [row.getAttribute('aria-rowindex'), row.getBoundingClientRect().top < window.innerHeight]);
  assert.deepEqual(top, ['2', true]);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a Health Summary table printed to PDF holds every row, though the screen draws only some', async () => {
  const count = 300;
  const { page, errors } = await openOn(healthRows(count));
  await page.click('#nav [data-page="health"]');
  await page.locator('#content details.hs-card').nth(1).locator('summary').click();
  await page.evaluate(nextFrame);
  assert.ok(await page.locator(`${RESULTS_TABLE} tbody tr`).count() < count);
  assert.deepEqual(await missingInPrint(page, Array.from({ length: count }, (_, i) => `Test${String(i + 1).padStart(5, '0')}`)), []);
  assert.ok(await page.locator(`${RESULTS_TABLE} tbody tr`).count() < count, 'after printing the screen draws its view again');
  assert.deepEqual(errors, []);
  await page.context().close();
});
