// Lists of thousands of rows in Chromium against the real program: the rows
// in view are drawn, scrolling reaches the last one, Search and Edit work on
// rows far down, and printing holds every row.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plantedPages } from './list-households.mjs';
import { longListRows, manyListsRows, MANY, MANY_LISTS_SCREENS, scrollToLastRow, searchFor, shortLedgerRows } from './long-lists.mjs';
import { onePatientState } from '../../bench/household.mjs';
import { pdfPages } from '../page/guide-pages.mjs';

const PASSWORD = 'river stone';
const LINES = onePatientState().householdData[1].encounters;

const openOn = plantedPages(PASSWORD);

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
  const printed = await pdfPages(await page.pdf());
  const text = printed.pages.map((one) => one.text).join(' ').replace(/\s+/g, '');
  const missing = LINES.slice(0, count).filter((line) => !text.includes(line.ref));
  assert.deepEqual(missing.map((line) => line.ref), []);
  assert.ok(await page.locator('#content tbody tr').count() < count, 'after printing the screen draws its view again');
  assert.deepEqual(errors, []);
  await page.context().close();
});
