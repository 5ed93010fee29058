// Printing the records-request letter in the real window under Xvfb: Print
// opens GTK's print dialog, and the window keeps answering once it is closed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { windowWithPatient } from './window.mjs';

// The ids of the display's visible windows whose title holds the name.
function windowsNamed(win, name) {
  try {
    return win.xdotool('search', '--onlyvisible', '--name', name).trim().split('\n').filter(Boolean);
  } catch {
    return [];
  }
}

async function waitForWindow(win, name, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const found = windowsNamed(win, name);
    if (found.length) return found;
    if (Date.now() > end) throw new Error(`no window named ${name}: ${win.stderr()}`);
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

test('Print on the letter opens the print dialog in the window', async (t) => {
  const win = await windowWithPatient(t);
  await win.evaluate(`OVL_TEST.act('rights-letters', document.body);
    document.querySelector('#rights-form [name="orgOther"]').value = 'Lake Clinic';
    document.querySelector('#rights-form [name="orgType"]').value = 'provider';
    document.querySelector('#modal-body [data-action="rights-letter-make"]').click();
    return Boolean(document.querySelector('#modal-body pre.letter-text'))`).then((shown) => assert.equal(shown, true));
  // The print dialog holds the page until it closes: click once this call has answered.
  await win.evaluate("setTimeout(() => document.querySelector('#modal-body [data-action=\"print-page\"]').click(), 500); return true");
  const [dialog] = await waitForWindow(win, 'Print');
  // No window manager runs under Xvfb: focus the dialog directly, then Escape cancels it.
  win.xdotool('windowfocus', '--sync', dialog);
  win.xdotool('key', 'Escape');
  await win.waitFor("return document.querySelector('#modal-body pre.letter-text') !== null", 20000);
  assert.equal(await win.evaluate("return OVL_TEST.model().communications[0].type"), 'Records Request');
  assert.doesNotMatch(win.stderr(), /CRITICAL|critical/);
  win.evaluate("document.querySelector('#ovl-close').click(); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});
