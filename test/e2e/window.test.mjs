// The real window under Xvfb: its size, the page it shows and how it ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { SCREEN, startWindow } from './window.mjs';
import { storedRows } from './records.mjs';

test('the window opens centred at 1400 by 900, shows the page, and quit_app ends it with 0', async (t) => {
  const win = startWindow();
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return location.protocol === 'ovl:' && document.readyState === 'complete' && document.body.innerText.includes('0.8.4')", 30000);
  assert.equal(await win.evaluate("return await window.__OVL__.invoke('app_version')"), '0.8.4');
  assert.equal(await win.evaluate("return await window.__OVL__.invoke('nope').catch((e) => e)"), 'Command nope not found');
  assert.equal(await win.evaluate('return window.isSecureContext && typeof crypto.subtle.importKey'), 'function');

  assert.deepEqual(win.geometry(), {
    width: 1400, height: 900, x: (SCREEN.width - 1400) / 2, y: (SCREEN.height - 900) / 2,
  });
  assert.match(win.sizeHints(), /minimum size: 980 by 700/);

  const shot = win.screenshot(path.join(ROOT, 'test-artifacts', 'window-start.png'));
  assert.ok(shot.colours > 8, `the screen looks blank (${shot.colours} colours)`);

  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});

test('closing the window by its close button first writes the save that waits in the queue', async (t) => {
  const win = startWindow();
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return location.protocol === 'ovl:' && !!document.querySelector('#ovl-auth form input[name=p2]')", 30000);
  await win.evaluate(`
    const form = document.querySelector('#ovl-auth form');
    form.p1.value = 'secret-one'; form.p2.value = 'secret-one';
    form.requestSubmit();
    await OVL_READY;
    return true`);
  const model = (name, padding) => `({ profiles: [{ id: 1, uid: 'k1', name: '${name}', relationship: 'Self', dob: '' }],
    activeProfileId: 1, householdData: { 1: { patient: { name: '${name}' }, padding: '${padding}' } } })`;
  // A large first save keeps the queue busy, so the second one is still waiting.
  await win.evaluate(`
    const big = 'x'.repeat(20 * 1024 * 1024);
    OVL_STORE.save(() => Object.assign(${model('First Save', '')}, { resources: [big] }));
    OVL_STORE.save(() => ${model('Last Save', '')});
    return true`);
  await win.evaluate('#close');
  assert.deepEqual(await win.exited, { code: 0, signal: null });
  const global = JSON.parse(storedRows(win.home).find((row) => row.key === 'global').data);
  assert.equal(global.profiles[0].name, 'Last Save');
});
