// Lists of thousands of rows in the real window (WebKitGTK under Xvfb): the
// 20,000-line ledger scrolls to its last line, which opens; Search narrows it
// with the right count; Edit on a record far down opens that record's form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plantRows } from './records.mjs';
import { unlockedWindowOn } from './window.mjs';
import {
  healthRows, longListRows, manyListsRows, markedLedgerRows, MANY, MANY_LISTS_SCREENS, RESULTS_TABLE, scrollToLastRow, searchFor, widthsWithAllRows,
} from './long-lists.mjs';
import { onePatientState } from '../../bench/household.mjs';

test('in the window, a 20,000-line ledger reaches and opens its last line, Search counts, and Edit far down opens its record', async (t) => {
  const { encounters, records } = onePatientState().householdData[1];
  const win = await unlockedWindowOn(t, (home) => plantRows(home, longListRows()));
  await win.evaluate("document.querySelector('#nav [data-page=\"ledger\"]').click(); return true");
  const end = await win.evaluate(`return await (${scrollToLastRow})()`);
  const last = encounters.at(-1);
  assert.deepEqual([end.rows, end.index, end.inView, end.data.encounter], [20000, 19999, true, String(last.id)]);
  assert.ok(end.drawn < 200, `${end.drawn} rows drawn`);
  const opened = await win.evaluate(`document.querySelector('#content tr[data-encounter="${last.id}"] td:nth-child(3)').click();
    return document.querySelector('#modal-body h2').textContent`);
  assert.equal(opened, `Claim ${last.claim}`);
  await win.evaluate("document.querySelector('#modal .modal-close').click(); return true");

  const atPractice = encounters.filter((line) => line.providerId === 7).length;
  for (const [needle, count] of [['practice 7 m', atPractice], [last.ref.toLowerCase(), 1], ['', 20000]]) {
    const found = await win.evaluate(`return (${searchFor})(${JSON.stringify(needle)})`);
    assert.equal(found.rows, count, needle);
    assert.equal(found.count, needle === '' ? '' : `${count} Matching Items`, needle);
  }

  await win.evaluate("document.querySelector('#nav [data-page=\"records\"]').click(); return true");
  const recordsEnd = await win.evaluate(`return await (${scrollToLastRow})()`);
  assert.equal(recordsEnd.rows, records.length);
  const form = await win.evaluate(`document.querySelector('#content [data-edit="record|${records.at(-1).uid}"]').click();
    return [...document.querySelectorAll('#modal-body input')].map((box) => box.value)`);
  assert.ok(form.includes(records.at(-1).name), form.join(', '));
});

test('in the window, keys typed into Search as a 20,000-line ledger opens, the pointer over the page, find every line that holds them', async (t) => {
  const marked = markedLedgerRows();
  const win = await unlockedWindowOn(t, (home) => plantRows(home, marked.rows));
  win.xdotool('mousemove', ...(await win.onScreen('#nav [data-page="ledger"]')), 'click', 1);
  await win.waitFor("return !!document.getElementById('screen-search')", 60000);
  win.xdotool('mousemove', ...(await win.onScreen('#screen-search')), 'click', 1);
  win.xdotool('type', 'qua');
  const shown = async (typed) => {
    await win.waitFor(`return document.getElementById('screen-search').value === ${JSON.stringify(typed)}`, 60000);
    const { count, rows, lines } = await win.evaluate(`return (${searchFor})(null)`);
    return { count, rows, lines };
  };
  assert.deepEqual(await shown('qua'), { count: '3 Matching Items', rows: 3, lines: marked.quarterly });
  win.xdotool('key', 'BackSpace', 'BackSpace');
  assert.deepEqual(await shown('q'), { count: '4 Matching Items', rows: 4, lines: marked.q });
});

test('in the window, Appointments, Authorizations, Representatives, Contacts and the work queue of thousands reach and open their last one; Search counts', async (t) => {
  const win = await unlockedWindowOn(t, (home) => plantRows(home, manyListsRows(MANY)));
  for (const [menu, list, last, shows, search] of MANY_LISTS_SCREENS) {
    await win.evaluate(`document.querySelector('#nav [data-page="${menu}"]').click(); return true`);
    const end = await win.evaluate(`return await (${scrollToLastRow})(${JSON.stringify(list)})`);
    assert.equal(end.rows, menu === 'contacts' ? MANY / 3 : MANY, menu);
    assert.ok(end.drawn < 200 && end.inView, `${menu}: ${end.drawn} drawn, in view ${end.inView}`);
    const opened = await win.evaluate(`document.querySelector('#content ${last}').click();
      const body = document.querySelector('#modal-body');
      return [body.textContent, ...[...body.querySelectorAll('input, textarea')].map((box) => box.value)].join('|')`);
    assert.ok(opened.includes(shows), `${menu}: ${opened.slice(0, 300)}`);
    await win.evaluate("document.querySelector('#modal .modal-close').click(); return true");
    if (!search) continue;
    const [needle, count] = search;
    const found = await win.evaluate(`return (${searchFor})(${JSON.stringify(needle)})`);
    assert.deepEqual([found.count, found.rows], [`${count} Matching Items`, count], menu);
    assert.equal((await win.evaluate(`return (${searchFor})('')`)).rows, MANY, menu);
  }
});

test('in the window, a Health Summary table of 5,000 results opens with few rows drawn, reaches its last row, keeps its columns\' widths, and Search counts', async (t) => {
  const win = await unlockedWindowOn(t, (home) => plantRows(home, healthRows(5000)));
  const card = "document.querySelectorAll('#content details.hs-card')[1]";
  const opened = await win.evaluate(`document.querySelector('#nav [data-page="health"]').click();
    const closedRows = document.querySelectorAll('${RESULTS_TABLE} tbody tr').length;
    ${card}.querySelector('summary').click();
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    return [${card}.querySelector('summary h3').textContent, ${card}.open, closedRows, document.querySelectorAll('${RESULTS_TABLE} tbody tr').length]`);
  assert.deepEqual(opened.slice(0, 2), ['Test Results 5000', true]);
  assert.ok(opened[2] < 200 && opened[3] < 200, `${opened[2]} rows drawn closed, ${opened[3]} open`);
  const widths = await win.evaluate(`return (${widthsWithAllRows})(${JSON.stringify(RESULTS_TABLE)})`);
  assert.equal(widths.drawn, 5000);
  assert.ok(widths.some.every((width, i) => Math.abs(width - widths.all[i]) <= 1), `${widths.some} next to ${widths.all}`);
  const end = await win.evaluate(`return await (${scrollToLastRow})(${JSON.stringify(RESULTS_TABLE)})`);
  assert.deepEqual([end.rows, end.index, end.inView, end.text], [5000, 4999, true, '01/16/2024Test 05000 comprehensive metabolic panel4999 mg/dL70-99 mg/dLDoctor 4 Ray, MDLakeside Labs']);
  assert.ok(end.drawn < 200, `${end.drawn} rows drawn`);
  const found = await win.evaluate(`return (${searchFor})(${JSON.stringify({ text: 'test 0499', selector: RESULTS_TABLE })})`);
  assert.deepEqual([found.count, found.rows], ['10 Matching Items', 10]);
});
