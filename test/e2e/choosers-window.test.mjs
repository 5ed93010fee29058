// The window's file choosers as a person meets them: a click on the page's
// button opens GTK's own chooser in the Downloads folder, which lists every
// file the input accepts, in any letter case, under "All Supported Files"
// (its first filter) and hides the rest; a name typed into it picks the file.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { plantPatients } from './records.mjs';
import { unlockedWindowOn } from './window.mjs';
import { chooserClosed, chooserListing, chooserShown, clickOn, focusChooser } from './window-pointer.mjs';

const PLANTED = ['bill.pdf', 'scan.PDF', 'ccda.xml', 'CCDA2.XML', 'portal.zip', 'photo.heic', 'page.tif', 'notes.txt',
  'setup.exe', 'song.mp3', 'Letter.Jpeg'];
// What Add Records' input accepts of them: portal downloads, papers and text.
const RECORDS = ['CCDA2.XML', 'Letter.Jpeg', 'bill.pdf', 'ccda.xml', 'notes.txt', 'page.tif', 'photo.heic', 'portal.zip', 'scan.PDF'];
// What a paper's or a letter's input accepts: PDFs and pictures.
const PAPERS = ['Letter.Jpeg', 'bill.pdf', 'page.tif', 'photo.heic', 'scan.PDF'];

// A household's window whose Downloads folder (named in the user's folders,
// as Debian's desktop sets it up) holds the planted files.
async function windowOverDownloads(t) {
  let downloads = '';
  const win = await unlockedWindowOn(t, (home) => {
    plantPatients(home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }],
      { providers: [{ id: 1, uid: 'k1', name: 'Lake Clinic', doctors: [] }] });
    downloads = path.join(home.root, 'Downloads');
    fs.mkdirSync(downloads, { recursive: true });
    for (const name of PLANTED) fs.writeFileSync(path.join(downloads, name), 'x');
    fs.mkdirSync(path.join(home.root, '.config'), { recursive: true });
    fs.writeFileSync(path.join(home.root, '.config', 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  });
  return { win, downloads };
}

// What the chooser a click on the element opens shows, once it is cancelled
// with Escape: its title, filters, chosen filter and the names it lists.
async function chooserOf(win, selector) {
  await win.waitFor(`return !!document.querySelector(${JSON.stringify(selector)})`);
  await clickOn(win, selector);
  const shown = await chooserShown(win, selector);
  focusChooser(win);
  win.xdotool('key', 'Escape');
  assert.ok(await chooserClosed(win), 'the chooser stayed open');
  return { title: shown.title, filters: shown.filters, filter: shown.filter, files: [...shown.files].sort() };
}

test('in the window, every chooser lists the files its input accepts, in any letter case, and a typed name picks one', async (t) => {
  const { win, downloads } = await windowOverDownloads(t);

  // Add Records: "📎 Choose A File".
  await win.evaluate("OVL_TEST.act('import-records'); return true");
  await clickOn(win, '#modal-body p.small [data-action="import-pick"]');
  const records = await chooserShown(win, 'Choose A File');
  assert.deepEqual(records.filters, ['All Supported Files', 'ZIP Files', 'XML Files', 'CCD Files', 'TXT Files', 'PDF Files',
    'Pictures', 'All Files']);
  assert.equal(records.filter, 'All Supported Files');
  assert.equal(records.title, 'Select Files');
  assert.equal(records.folder, downloads);
  assert.deepEqual([...records.files].sort(), RECORDS);

  // The name typed, then Enter: the page has the file.
  focusChooser(win);
  win.xdotool('type', '--delay', '60', 'scan.PDF');
  // Typing searches the folder; Enter opens the one file found.
  await chooserListing(win, ['scan.PDF']);
  win.xdotool('key', 'Return');
  assert.ok(await chooserClosed(win), 'Enter did not pick the file');
  await win.waitFor("return /What Are You Entering\\?/.test(document.querySelector('#modal-body').textContent)"
    + " && document.querySelector('#modal-body').textContent.includes('scan.PDF')");

  // Add Records: "📥 Download From A Patient Portal Or Health Plan".
  await win.evaluate("closeModal(); OVL_TEST.act('import-records'); return true");
  assert.deepEqual(await chooserOf(win, '#modal-body .add-choice[data-action="import-pick"]'),
    { title: 'Select Files', filters: records.filters, filter: 'All Supported Files', files: RECORDS });

  // The entry form's "📎 Attach The Paper", and Authorizations & Referrals' "+ Letter".
  const paper = { title: 'Select File', filters: ['All Supported Files', 'PDF Files', 'Pictures', 'All Files'],
    filter: 'All Supported Files', files: PAPERS };
  await win.evaluate("closeModal(); OVL_ENTRY.start('statement'); return true");
  assert.deepEqual(await chooserOf(win, '#entry-root label[for="entry-paper"]'), paper);
  await win.evaluate("OVL_ENTRY.cancel(true); render('auth'); return true");
  assert.deepEqual(await chooserOf(win, '#content [data-action="add-letter"]'), paper);

  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});
