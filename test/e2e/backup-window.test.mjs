// Backups in the real window under Xvfb: made and restored through the page
// with the program's progress on the dialog's bar, and closing the window
// while a backup is made leaves no file behind.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { dataFolder } from './program.mjs';
import { storedRows } from './records.mjs';
import { createWindowPassword, startWindow } from './window.mjs';

const DOCUMENT = crypto.randomBytes(30 * 1048576);
const ID = '1700000000-0a1b2c3d-scan.pdf';

// A window past its create-password screen, with one patient whose record
// names a stored document, and the shell's file dialogs answered with `file`.
async function windowWithRecords(t, file) {
  const win = startWindow();
  t.after(() => win.kill());
  await createWindowPassword(win);
  // Once the page is past its start: documents without records would be
  // taken for records that could not be read.
  const documents = path.join(dataFolder(win.home), 'documents');
  fs.mkdirSync(documents, { recursive: true });
  fs.writeFileSync(path.join(documents, ID), DOCUMENT);
  await win.waitFor("return typeof FORM_ACTIONS === 'object' && document.querySelector('#page-title').textContent === 'Welcome To Ovalune'");
  await win.evaluate(`
    FORM_ACTIONS.profile({ name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03', insChoice: 'no' });
    OVL_TEST.model().householdData[1].records.push({ uid: 'r1', title: 'Scan', file: 'stored:${ID}' });
    normalizeAll();
    OVL_TEST.save();
    await OVL_STORE.flush();
    return true`);
  await answerDialogs(win, file);
  return win;
}

async function answerDialogs(win, file) {
  await win.evaluate(`
    const send = OVL_STORE.invoke;
    OVL_STORE.invoke = (name, args) => (name.startsWith('plugin:dialog|') ? Promise.resolve(${JSON.stringify(file)}) : send(name, args));
    return true`);
}

const heading = (text) => `return document.querySelector('#modal-body h2')?.textContent === ${JSON.stringify(text)}`;

test('in the window a backup is made and restored through the page, its progress on the bar', async (t) => {
  const file = path.join(fs.mkdtempSync('/tmp/ovl-drive-'), 'family.ovlbackup');
  t.after(() => fs.rmSync(path.dirname(file), { recursive: true, force: true }));
  const win = await windowWithRecords(t, file);

  // The bar is watched as it changes: a fast backup fills it and moves on between two polls.
  await win.evaluate(`window.barMoved = false;
    new MutationObserver((changes, observer) => {
      const bar = document.getElementById('bk-progress');
      if (!bar || bar.hidden || !(parseFloat(bar.firstElementChild.style.width) > 0)) return;
      window.barMoved = true;
      observer.disconnect();
    }).observe(document.body, { subtree: true, childList: true, attributes: true });
    backupRun('Thumb drive 7', 'the blue drive'); return true`);
  await win.waitFor(heading('Backup Saved'), 120000);
  assert.equal(await win.evaluate('return window.barMoved'), true, 'the progress bar never moved');
  assert.match(await win.evaluate("return document.querySelector('#modal-body .callout').textContent"),
    /— 1 patient and 1 attached document\. It was checked after saving\.$/);

  await win.evaluate('backupRestore(); return true');
  await win.waitFor(heading('Restore A Backup'));
  assert.equal(await win.evaluate("return document.querySelector('#rs-form small').textContent"), 'Your hint: the blue drive');
  await win.evaluate(`const form = document.querySelector('#rs-form'); form.elements.pw.value = 'Thumb drive 7';
    form.requestSubmit(); return true`);
  await win.waitFor(heading('Replace Everything On This Computer?'), 60000);
  await win.evaluate(`document.querySelector('#modal-body [data-action="confirm-yes"]').click(); return true`);
  // The page reloads into the restored records.
  await win.waitFor("return !!window.OVL_SAVED && !!document.querySelector('#patient-select') && !document.querySelector('#modal').open", 60000);
  const records = JSON.parse(storedRows(win.home).find((row) => row.key === 'household:1').data).records;
  const restored = records[0].file.slice('stored:'.length);
  assert.notEqual(restored, ID);
  assert.match(restored, /^\d+-[0-9a-f]{8}-scan\.pdf$/);
  assert.ok(fs.readFileSync(path.join(dataFolder(win.home), 'documents', restored)).equals(DOCUMENT));
  assert.deepEqual(fs.readdirSync(path.join(win.home.cache, 'com.quillmere.ovl', 'backup')), []);

  win.evaluate('#close').catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});

test('closing the window while a backup is made stops it and leaves no file', async (t) => {
  const file = path.join(fs.mkdtempSync('/tmp/ovl-drive-'), 'family.ovlbackup');
  t.after(() => fs.rmSync(path.dirname(file), { recursive: true, force: true }));
  const win = await windowWithRecords(t, file);
  const folder = path.join(win.home.cache, 'com.quillmere.ovl', 'backup');
  await win.evaluate("backupRun('Thumb drive 7', ''); return true");
  for (let i = 0; i < 3000 && !(fs.existsSync(folder) && fs.readdirSync(folder).length > 0); i++) {
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
  assert.equal(fs.readdirSync(folder).length, 1, 'the backup is being made');
  win.evaluate('#close').catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
  assert.deepEqual(fs.readdirSync(folder), []);
  assert.ok(!fs.existsSync(file));
});
