// The window as it opens, under a window manager (Openbox) on screens of a
// small laptop's size and up: the whole window, its title bar included, lies
// on the screen; and from its first frame it shows Ovalune opening, then the
// password screen, never the records' page behind it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { freshHome, ROOT } from './program.mjs';
import { startWindow } from './window.mjs';
import { frameOf, withWindowManager } from './window-pointer.mjs';

// What the page shows: the overlay over it (its heading or its words), and
// whether the records' page behind it can be seen at all.
const SHOWN = `const overlay = document.getElementById('ovl-auth');
  const shell = document.querySelector('.app-shell');
  const covered = !!overlay && getComputedStyle(overlay).position === 'fixed' && overlay.getBoundingClientRect().height >= innerHeight;
  return { overlay: overlay ? (overlay.querySelector('h2') || overlay.querySelector('p')).textContent : null,
    shellSeen: !!shell && shell.getClientRects().length > 0 && !covered };`;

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

test('in the window, the first frame shows Ovalune opening, then the password screen, never the records behind it', async (t) => {
  const win = startWindow(freshHome());
  t.after(() => win.kill());
  await win.displayKnown;
  // The page's own markup, before any of its scripts has run, is the overlay saying Ovalune opens.
  await win.waitFor("return location.protocol === 'ovl:' && !!document.body", 60000);
  const first = await win.evaluate(SHOWN);
  assert.equal(first.shellSeen, false, 'the records\' page shows before the password screen');
  assert.ok(['Opening Ovalune…', 'Create Your Password'].includes(first.overlay), first.overlay);
  const page = await win.evaluate(`const html = await (await fetch('index.html')).text();
    const doc = new DOMParser().parseFromString(html, 'text/html');
    return { first: doc.body.firstElementChild.id, says: doc.body.firstElementChild.textContent,
      waits: [...doc.querySelectorAll('script[src]')].every((script) => script.defer) };`);
  assert.deepEqual(page, { first: 'ovl-auth', says: 'OVLOvalunePersonal Health Financial Records SystemOpening Ovalune…', waits: true });

  await win.waitFor("return !!document.querySelector('#ovl-auth form input[name=p2]')", 60000);
  assert.deepEqual(await win.evaluate(SHOWN), { overlay: 'Create Your Password', shellSeen: false });
  await win.painted();
  win.screenshot(path.join(ROOT, 'test-artifacts', 'window-first-password.png'));
  // Past the password, the records' page shows once it is drawn.
  await win.evaluate(`const form = document.querySelector('#ovl-auth form');
    form.p1.value = 'secret-one'; form.p2.value = 'secret-one'; form.requestSubmit(); await OVL_READY; return true`);
  await win.waitFor("return !document.getElementById('ovl-auth') && document.querySelector('#page-title').textContent === 'Welcome To Ovalune'");
});
