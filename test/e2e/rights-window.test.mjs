// Printing the records-request letter in the real window under Xvfb: Print
// opens GTK's print dialog, and the window keeps answering once it is closed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { windowWithPatient } from './window.mjs';
import { pressInDialog } from './window-pointer.mjs';

test('Print on the letter opens the print dialog in the window', async (t) => {
  const win = await windowWithPatient(t);
  await win.evaluate(`OVL_TEST.act('rights-letters', document.body);
    document.querySelector('#rights-form [name="orgOther"]').value = 'Lake Clinic';
    document.querySelector('#rights-form [name="orgType"]').value = 'provider';
    document.querySelector('#modal-body [data-action="rights-letter-make"]').click();
    return Boolean(document.querySelector('#modal-body pre.letter-text'))`).then((shown) => assert.equal(shown, true));
  // The print dialog holds the page until it closes: click once this call has answered.
  await win.evaluate("setTimeout(() => document.querySelector('#modal-body [data-action=\"print-page\"]').click(), 500); return true");
  // Escape cancels it.
  await pressInDialog(win, 'Print', 'Escape');
  await win.waitFor("return document.querySelector('#modal-body pre.letter-text') !== null", 20000);
  assert.equal(await win.evaluate("return OVL_TEST.model().communications[0].type"), 'Records Request');
  assert.doesNotMatch(win.stderr(), /CRITICAL|critical/);
  win.evaluate("document.querySelector('#ovl-close').click(); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});
