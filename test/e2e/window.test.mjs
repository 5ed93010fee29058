// The real window under Xvfb: its size, the page it shows and how it ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { SCREEN, startWindow } from './window.mjs';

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
