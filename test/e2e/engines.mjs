// The same questions put to the page in the engines that run it: Chromium
// against --serve and the real WebKitGTK window. A question is a function of
// page script and the one value (plain JSON) it is asked with: [fn, value];
// ready is a function of page script too, true once the page can answer. home
// is the data folder the program uses, a new one unless given.
//
// Chromium is given the functions themselves, never text: Playwright would
// run text with eval in the page once its first try finds the page not ready,
// and the page's policy forbids eval. The window's channel takes a line of
// text a request, so there a function goes as its source (which therefore
// holds no line comment) with its value written in.
import assert from 'node:assert/strict';
import { freshHome, launchBrowser, openPage, startProgram } from './program.mjs';
import { startWindow } from './window.mjs';

export async function answersInChromium(t, ready, questions, home = freshHome()) {
  const program = await startProgram(home);
  const browser = await launchBrowser();
  t.after(async () => {
    await browser.close();
    await program.stop();
  });
  const page = await openPage(browser, program);
  await page.waitForFunction(ready);
  const answers = [];
  for (const [fn, value] of questions) answers.push(await page.evaluate(fn, value));
  return answers;
}

const windowBody = (fn, value) => `return (${fn})(${value === undefined ? '' : JSON.stringify(value)})`;

// The window is closed through quit_app afterwards and must end cleanly.
export async function answersInWindow(t, ready, questions, home = freshHome()) {
  const win = startWindow(home);
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor(windowBody(ready), 30000);
  const answers = [];
  for (const [fn, value] of questions) answers.push(await win.evaluate(windowBody(fn, value)));
  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
  return answers;
}
