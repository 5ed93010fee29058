// The list pages and the Master Ledger in the real window (WebKitGTK under
// Xvfb): every menu page drawn on a household whose every field is hostile,
// nothing of theirs getting into the markup, and the household view's rows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { plantRows } from './records.mjs';
import { unlockedWindowOn } from './window.mjs';
import { drawEveryPage, HOSTILE, hostileRows, injectedInEveryView, SHOWING_RECORDS } from './list-households.mjs';

test('in the window, every list page draws hostile values as text, and a household row opens its patient\'s ledger', async (t) => {
  const win = await unlockedWindowOn(t, (home) => plantRows(home, hostileRows()));
  const { drawn, errors } = await win.evaluate(`return (${drawEveryPage})()`);
  assert.deepEqual(errors, []);
  assert.equal(Object.keys(drawn).length, 20);
  for (const id of SHOWING_RECORDS) assert.ok(drawn[id].text.toLowerCase().includes(HOSTILE.toLowerCase()), id);
  const found = await win.evaluate(`return (${injectedInEveryView})()`);
  for (const [where, injected] of Object.entries(found)) assert.deepEqual(injected, [], where);

  // Show All through the ledger's own choice, then Ben's row.
  const steps = await win.evaluate(`document.querySelector('#nav [data-page="ledger"]').click();
    const choice = document.querySelector('#ledger-view');
    choice.value = 'all';
    choice.dispatchEvent(new Event('change', { bubbles: true }));
    const heading = () => document.querySelector('#content .section-head h3').textContent;
    const household = { heading: heading(), rows: document.querySelectorAll('#content tr[data-hh]').length, all: householdLedgerShown() };
    document.querySelector('#content tr[data-hh^="2|"] td:nth-child(3)').click();
    return { household, after: { heading: heading(), all: householdLedgerShown(), patient: document.querySelector('#patient-select').value,
      rows: [...document.querySelectorAll('#content tr[data-encounter]')].length } }`);
  assert.deepEqual(steps.household, { heading: 'Master Ledger — Entire Household', rows: 4, all: true });
  assert.equal(steps.after.all, false);
  assert.equal(steps.after.patient, '2');
  assert.equal(steps.after.rows, 2);
  assert.match(steps.after.heading, /^Master Ledger — Ben /);
  const shot = win.screenshot(path.join(ROOT, 'test-artifacts', 'window-ledger.png'));
  assert.ok(shot.colours > 8, `the screen looks blank (${shot.colours} colours)`);
  // A hostile picture that got into the markup would have run its handler
  // once every picture has loaded or failed and a frame has been drawn.
  await win.waitFor('return [...document.images].every((image) => image.complete)');
  await win.painted();
  assert.equal(await win.evaluate('return window.__pwned === undefined'), true);
});
