// Lists of thousands of rows in the real window (WebKitGTK under Xvfb): the
// 20,000-line ledger scrolls to its last line, which opens; Search narrows it
// with the right count; Edit on a record far down opens that record's form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plantRows } from './records.mjs';
import { unlockedWindowOn } from './window.mjs';
import { longListRows, scrollToLastRow, searchFor } from './long-lists.mjs';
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
