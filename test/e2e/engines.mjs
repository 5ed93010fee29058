// The same questions put to the page in the engines that run it: Chromium
// against --serve and the real WebKitGTK window. A question is the body of a
// function of page script on one line (the window's channel takes one line a
// request); ready is such a body too, true once the page can answer. home is
// the data folder the program uses, a new one unless given.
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
  await page.waitForFunction(`(() => { ${ready} })()`);
  const answers = [];
  for (const question of questions) answers.push(await page.evaluate(`(() => { ${question} })()`));
  return answers;
}

// The window is closed through quit_app afterwards and must end cleanly.
export async function answersInWindow(t, ready, questions, home = freshHome()) {
  const win = startWindow(home);
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor(ready, 30000);
  const answers = [];
  for (const question of questions) answers.push(await win.evaluate(question));
  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
  return answers;
}
