// The window as it opens, under a window manager (Openbox) on screens of a
// small laptop's size and up: the whole window, its title bar included, lies
// on the screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshHome } from './program.mjs';
import { startWindow } from './window.mjs';
import { frameOf, withWindowManager } from './window-pointer.mjs';

for (const screen of [{ width: 1024, height: 600 }, { width: 1024, height: 700 }, { width: 1280, height: 800 }]) {
  test(`on a ${screen.width}×${screen.height} screen the whole window, title bar and all, is on the screen`, async (t) => {
    const win = startWindow(freshHome(), {}, screen);
    t.after(() => win.kill());
    await win.displayKnown;
    await win.waitFor("return !!document.querySelector('#ovl-auth form input[name=p2]')", 60000);
    await withWindowManager(t, win);
    const frame = frameOf(win);
    const outer = {
      left: frame.x - frame.left, top: frame.y - frame.top,
      right: frame.x + frame.width + frame.right, bottom: frame.y + frame.height + frame.bottom,
    };
    assert.ok(frame.top > 0, 'the window manager put a title bar on it');
    assert.ok(outer.left >= 0 && outer.top >= 0 && outer.right <= screen.width && outer.bottom <= screen.height,
      `the window's frame ${JSON.stringify(outer)} is off a screen of ${screen.width}×${screen.height}`);
    // The page fits the window it got: nothing wider than it.
    assert.equal(await win.evaluate('return document.scrollingElement.scrollWidth <= innerWidth'), true);
  });
}
