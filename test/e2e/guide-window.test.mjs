// The records guide in the real window under Xvfb: it opens in its dialog,
// Print This Guide asks the frame's own window to print, and the PDF link
// leads to a save dialog that saves the PDF copy under its own name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { plantPatients } from './records.mjs';
import { unlockedWindowOn } from './window.mjs';
import { pressInDialog, until } from './window-pointer.mjs';
import { GUIDE_PDF_NAME, GUIDE_TITLE } from '../page/guide-pages.mjs';

const FRAME = "document.querySelector('#modal-body iframe.guide-frame')";

async function windowOnGuide(t, env = {}) {
  let home = null;
  const win = await unlockedWindowOn(t, (planted) => {
    home = planted;
    plantPatients(planted, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
    fs.mkdirSync(path.join(planted.root, 'Downloads'), { recursive: true });
    fs.mkdirSync(path.join(planted.root, '.config'), { recursive: true });
    fs.writeFileSync(path.join(planted.root, '.config', 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  }, env);
  await win.evaluate("OVL_TEST.act('records-guide', document.body); return true");
  await win.waitFor(`const frame = ${FRAME}; return !!(frame && frame.contentDocument && frame.contentDocument.getElementById('print-guide'))`);
  return { win, home };
}

test('the guide opens in its dialog with its styles, and Print This Guide opens the print dialog for the frame', async (t) => {
  const { win } = await windowOnGuide(t);
  const shown = await win.evaluate(`const doc = ${FRAME}.contentDocument;
    return { title: doc.querySelector('h1').textContent, band: getComputedStyle(doc.querySelector('.band')).backgroundColor }`);
  assert.deepEqual(shown, { title: GUIDE_TITLE, band: 'rgb(20, 32, 46)' });
  // The button prints the frame's own document (its window's print), never the page behind it.
  await win.evaluate(`const frameWindow = ${FRAME}.contentWindow;
    frameWindow.__printed = 0;
    const print = frameWindow.print.bind(frameWindow);
    frameWindow.print = () => { frameWindow.__printed += 1; print(); };
    window.__printedPage = 0;
    const pagePrint = window.print.bind(window);
    window.print = () => { window.__printedPage += 1; pagePrint(); };
    setTimeout(() => frameWindow.document.getElementById('print-guide').click(), 200); return true`);
  await pressInDialog(win, 'Print', 'Escape');
  await win.waitFor(`return ${FRAME}.contentWindow.__printed === 1`);
  assert.equal(await win.evaluate('return window.__printedPage'), 0);
  assert.equal(await win.evaluate(`return ${FRAME}.contentDocument.querySelector('h1').textContent`), GUIDE_TITLE);
});

test('the PDF link opens a save dialog named as the file, which saves the PDF copy', async (t) => {
  const { win, home } = await windowOnGuide(t);
  await win.evaluate(`setTimeout(() => ${FRAME}.contentDocument.querySelector('a[download]').click(), 200); return true`);
  // Return saves under the offered name; the copy is written beside and put in place whole.
  await pressInDialog(win, 'Save As', 'Return');
  const saved = path.join(home.root, 'Downloads', GUIDE_PDF_NAME);
  await until(() => fs.existsSync(saved), `the file ${saved}`, 30000);
  assert.ok(fs.readFileSync(saved).equals(fs.readFileSync(path.join(ROOT, 'src', 'guide', GUIDE_PDF_NAME))));
  // The page stays as it was, with the guide in its dialog.
  assert.equal(await win.evaluate(`return ${FRAME}.contentDocument.querySelector('h1').textContent`), GUIDE_TITLE);
});
