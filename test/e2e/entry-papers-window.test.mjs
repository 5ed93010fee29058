// Papers beside the entry form in the real window (WebKitGTK under Xvfb): a
// PDF statement chosen in What Are You Entering? is drawn on canvases and
// fills the form, a picture shows through a blob address, and the saved
// entry goes through the date question into the records.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { windowWithPatient } from './window.mjs';
import { pngBytes } from './pdfs.mjs';

const statement = fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'statements', 'itemized-two-accounts.pdf')).toString('base64');

test('in the window, a PDF paper is drawn and read into the form, a picture is shown, and the entry is saved', async (t) => {
  const win = await windowWithPatient(t);
  await win.evaluate(`const bytes = Uint8Array.from(atob('${statement}'), (c) => c.charCodeAt(0));
    whatAreYouEntering({ name: 'statement.pdf', bytes, kind: 'pdf', text: '', textRead: true, suggest: 'statement' }); return true`);
  await win.waitFor("return !!document.querySelector('#modal-body .add-choice.suggested[data-tpl=\"statement\"]')");
  await win.evaluate("document.querySelector('#modal-body [data-tpl=\"statement\"]').click(); return true");
  await win.waitFor("return document.querySelectorAll('#entry-paper-view canvas').length > 0", 30000);
  assert.ok(await win.evaluate("return document.querySelectorAll('#entry-form [data-box^=\"l:\"][data-box$=\":charge\"]').length") >= 2);
  await win.evaluate("document.querySelector('#entry-root [data-entry-action=\"save\"]').click(); return true");
  // The statement names Rivera, Ana M: the window asks before filing it under the patient chosen.
  await win.waitFor("const error = document.querySelector('#entry-error'); if (error && !error.hidden) document.querySelector('#entry-root [data-entry-action=\"save\"]').click();"
    + " const yes = document.querySelector('[data-action=\"patient-yes\"]'); if (yes) { window.asked = document.querySelector('#modal-body .patient-named').textContent; yes.click(); }"
    + " return !!document.querySelector('[data-action=\"target-yes\"]')", 30000);
  assert.match(await win.evaluate("return window.asked || ''"), /^This paper names Rivera, Ana M\. File it under .+\?$/);
  await win.evaluate("document.querySelector('[data-action=\"target-yes\"]').click(); return true");
  await win.waitFor("return document.querySelector('#modal-body h2')?.textContent === 'Saved To The Master Ledger'", 30000);
  assert.equal(await win.evaluate("return OVL_TEST.model().records[0].type + ' / ' + OVL_TEST.model().records[0].entry.template"), 'Bills / Statements / statement');

  const png = Buffer.from(await pngBytes(40, 30)).toString('base64');
  await win.evaluate(`const bytes = Uint8Array.from(atob('${png}'), (c) => c.charCodeAt(0));
    OVL_ENTRY.start('other', { paper: { name: 'receipt.png', bytes, kind: 'image', text: '', textRead: false } }); return true`);
  await win.waitFor("const img = document.querySelector('#entry-paper-view img.paper-image'); return !!img && img.complete && img.naturalWidth === 40", 30000);
  assert.match(await win.evaluate("return document.querySelector('#entry-paper-view img').src"), /^blob:/);
});
