// Use My Phone in the real window (WebKitGTK under Xvfb): the code drawn on
// the screen reads back as the link, text sent to that link with its key
// fills the form, the link's idle close reaches the panel, and Turn Off makes
// the old link answer no more.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { phoneResources, readQr, sendText, stopsAnswering } from './phone-link.mjs';
import { windowWithPatient } from './window.mjs';

test('in the window, the code on the screen is the link, what is sent to it fills the form, an idle close and Turn Off end it', async (t) => {
  const resources = phoneResources();
  t.after(() => resources.remove());
  const win = await windowWithPatient(t, resources.env);
  await win.evaluate("OVL_ENTRY.start('statement'); return true");
  await win.waitFor("return !!document.querySelector('#entry-root')");
  await win.evaluate("document.querySelector('#entry-root [data-entry-action=\"phone\"]').click(); return true");
  await win.waitFor("const code = document.querySelector('#entry-phone img.qr'); return !!code && code.complete && code.naturalWidth > 0");
  const link = await win.evaluate("return document.querySelector('#entry-phone .entry-phone-steps small strong').textContent");
  assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/\?k=[0-9a-f]{24}$/);
  assert.deepEqual(await win.evaluate("const r = document.querySelector('#entry-phone img.qr').getBoundingClientRect(); return [r.width, r.height]"), [200, 200]);
  const screen = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-qr-')), 'screen.png');
  win.screenshot(screen);
  assert.equal(readQr(screen), link);

  assert.deepEqual(await sendText(link, 'Practice Lake Clinic account number 5521'), { status: 200, text: 'Sent to OVL.' });
  await win.waitFor("return document.querySelector('#entry-form [data-box=\"h:account\"]').value === '5521'");
  assert.equal(await win.evaluate("return document.querySelector('#entry-form [data-box=\"h:practice\"]').value"), 'Lake Clinic');
  assert.equal(await win.evaluate("return document.querySelector('#entry-phone-log .callout').textContent"),
    'From your phone: "Practice Lake Clinic account number 5521" — put in the form below.');

  // The link closed for lack of use, as the window hands the program's event to the page.
  await win.evaluate(`await window.__OVL_EVENTS__('phone-closed', { url: ${JSON.stringify(link)} }); return true`);
  await win.waitFor("return document.querySelector('#entry-phone').textContent.includes('Phone connection is off: no phone used it')");
  await win.evaluate("document.querySelector('#entry-phone [data-entry-action=\"phone\"]').click(); return true");
  await win.waitFor("return !!document.querySelector('#entry-phone .entry-phone-steps small strong')");
  const again = await win.evaluate("return document.querySelector('#entry-phone .entry-phone-steps small strong').textContent");
  assert.notEqual(again, link);

  await win.evaluate("document.querySelector('#entry-phone [data-entry-action=\"phone-stop\"]').click(); return true");
  await win.waitFor("return document.querySelector('#entry-phone').textContent.includes('Phone connection is off. The old code no longer works.')");
  assert.equal(await stopsAnswering(again), true);
  assert.equal(await stopsAnswering(link), true);
});
