// Every page load starts at the top: after Lock and unlock (and after a
// restore, which loads the page again as Lock does) the menu's list of pages
// and the page are at their tops, so the current patient is in view; the
// page keeps the browser from putting back the old scroll places (Firefox
// would put back the menu's own).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startProgram } from './program.mjs';
import { plantPatients } from './records.mjs';
import { windowWithPatient } from './window.mjs';
import { clickOn } from './window-pointer.mjs';

// Functions of page script, given to Chromium as they are and to the window's
// channel as their source (so they hold no line comment).
// Scrolls the menu's list and the page down as far as they go; answers how far.
function scrollDown() {
  const nav = document.querySelector('#nav');
  nav.scrollTop = nav.scrollHeight;
  window.scrollTo(0, document.documentElement.scrollHeight);
  return [nav.scrollTop, window.scrollY];
}
function places() {
  const select = document.querySelector('#patient-select').getBoundingClientRect();
  return { nav: document.querySelector('#nav').scrollTop, page: window.scrollY,
    patientInView: select.top >= 0 && select.bottom <= window.innerHeight,
    restoration: history.scrollRestoration };
}
const AT_TOP = { nav: 0, page: 0, patientInView: true, restoration: 'manual' };
// Once the page has loaded and painted: an engine puts back scroll places by then.
async function settled() {
  return document.readyState === 'complete' && new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))));
}
const inWindow = (fn) => `return (${fn})()`;

test('in Chromium, the page after Lock and unlock starts with the menu and the page at their tops', async () => {
  const program = await startProgram();
  const browser = await launchBrowser();
  try {
    await program.invoke('set_password', { password: 'river stone', hint: '' });
    plantPatients(program.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
    // A short window: the menu's list scrolls.
    const page = await (await browser.newContext({ viewport: { width: 1280, height: 560 } })).newPage();
    await page.goto(program.url);
    await page.waitForSelector('#patient-select');
    assert.deepEqual(await page.evaluate(places), AT_TOP);
    const [navDown] = await page.evaluate(scrollDown);
    assert.ok(navDown > 0, 'the menu did not scroll');

    await page.click('#ovl-lock');
    await page.waitForSelector('#ovl-auth input[name="p"]');
    await page.fill('#ovl-auth input[name="p"]', 'river stone');
    await page.press('#ovl-auth input[name="p"]', 'Enter');
    await page.waitForSelector('#patient-select');
    await page.waitForFunction(settled);
    assert.deepEqual(await page.evaluate(places), AT_TOP);

    // A reload of the tab, the app still unlocked (as after a restore).
    await page.evaluate(scrollDown);
    await page.reload();
    await page.waitForSelector('#patient-select');
    await page.waitForFunction(settled);
    assert.deepEqual(await page.evaluate(places), AT_TOP);
  } finally {
    await browser.close();
    await program.stop();
  }
});

test('in the window, the page after Lock and unlock starts with the menu and the page at their tops', async (t) => {
  const win = await windowWithPatient(t);
  const [navDown] = await win.evaluate(inWindow(scrollDown));
  assert.ok(navDown > 0, 'the menu did not scroll');
  await clickOn(win, '#ovl-lock');
  await win.waitFor("return !!document.querySelector('#ovl-auth form input[name=\"p\"]')", 30000);
  await win.evaluate("const form = document.querySelector('#ovl-auth form'); form.p.value = 'river stone'; form.requestSubmit(); await OVL_READY; return true");
  await win.waitFor("return !!document.querySelector('#patient-select')");
  await win.waitFor(inWindow(settled));
  assert.deepEqual(await win.evaluate(inWindow(places)), AT_TOP);
  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});
