// A portal download whose import is killed: the files it had stored for
// records it never saved are set aside at the next start in a folder of their
// own (never deleted: the records may be what was lost), the page says so,
// and the files of an import that was saved stay.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createPassword, dataFolder, freshHome, passRightsScreen, ROOT, sharedBrowser, startProgram } from './program.mjs';
import { storedRows } from './records.mjs';
import { textPdf } from './pdfs.mjs';
import { makeZip } from '../page/zip-writer.mjs';

const PASSWORD = 'river stone';
const launched = sharedBrowser();
const home = freshHome();
const documents = path.join(dataFolder(home), 'documents');
const drive = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-import-killed-'));
after(() => {
  fs.rmSync(home.root, { recursive: true, force: true });
  fs.rmSync(drive, { recursive: true, force: true });
});

const entries = () => (fs.existsSync(documents) ? fs.readdirSync(documents).sort() : []);
// The folders of documents set aside, oldest first.
const setAside = () => fs.readdirSync(dataFolder(home)).filter((name) => name.startsWith('documents-no-record-names-')).sort();

// The shared nested export with three printable PDFs beside it: four files to store.
async function downloadFile() {
  const nested = fs.readFileSync(path.join(ROOT, '..', 'shared', 'fixtures', 'ccda', 'portal_export_AliceNewman_nested.zip'));
  const pdfs = await Promise.all([1, 2, 3].map((n) => textPdf([[`Visit summary ${n}`, 'Neighborhood Physicians Practice']])));
  const file = path.join(drive, 'download.zip');
  fs.writeFileSync(file, makeZip([
    { name: 'portal_export_AliceNewman_nested.zip', data: nested, method: 0 },
    ...pdfs.map((data, i) => ({ name: `Summary ${i + 1}.pdf`, data })),
  ]));
  return file;
}

// The program on the test's folder with a page past the password screen; the
// first start creates the password.
async function opened(first = false) {
  const program = await startProgram(home);
  const page = await (await launched.browser.newContext()).newPage();
  await page.goto(program.url);
  if (first) {
    await createPassword(page, PASSWORD);
    await passRightsScreen(page);
    await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  } else {
    // After a killed import the page first says what was set aside.
    await page.waitForSelector('#ovl-auth input[name="p"], #ovl-auth h2:text("Your Newest Changes May Be Lost")');
    if (await page.locator('#ovl-auth h2:text("Your Newest Changes May Be Lost")').count()) {
      await page.click('#ovl-auth form[data-screen="keep-records"] button[type="submit"]');
    }
    await page.fill('input[name="p"]', PASSWORD);
    await page.click('#ovl-auth form button[type="submit"]');
  }
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  return { program, page };
}

async function pickDownload(page, file) {
  await page.evaluate(() => OVL_TEST.act('import-records', document.body));
  await page.waitForSelector('#modal-body h2:text("Add Records")');
  await page.setInputFiles('#add-records-file', file);
  await page.waitForSelector('#modal-body h2:text("Ready To Import")');
}

test('an import killed after storing some or all of its files has them set aside at the next start, and said so', async () => {
  const file = await downloadFile();
  const first = await opened(true);
  await first.page.context().close();
  await first.program.stop();
  assert.ok(storedRows(home).length > 0, 'the records are saved');

  // Each kill lands as the page sends a command: the second file, or the
  // save of the records once all four are stored.
  const points = [
    { command: 'save_document', at: 2, left: 1 },
    { command: 'save_state', at: 1, left: 4 },
  ];
  for (const point of points) {
    const { program, page } = await opened();
    const before = storedRows(home);
    let seen = 0;
    await page.route(`**/ipc/${point.command}`, async (route) => {
      if (++seen !== point.at) return route.continue();
      program.child.kill('SIGKILL');
      return route.abort();
    });
    await pickDownload(page, file);
    await page.click('#import-form button[type="submit"]');
    assert.equal((await program.exited).signal, 'SIGKILL');
    await page.context().close();
    assert.equal(entries().length, point.left, `killed at ${point.command} ${point.at}`);

    const folders = setAside();
    const next = await startProgram(home);
    assert.deepEqual(entries(), [], `after the kill at ${point.command} ${point.at}`);
    const made = setAside().filter((name) => !folders.includes(name));
    assert.equal(made.length, 1);
    assert.equal(fs.readdirSync(path.join(dataFolder(home), made[0])).length, point.left);
    assert.match(next.stderr(), /set aside documents that no record names, stored after the newest save: /);
    assert.deepEqual(storedRows(home), before);
    const problem = (await next.invoke('records_problem')).ok;
    assert.equal(problem.kind, 'lost');
    assert.ok(problem.documents.includes(made[0]));
    await next.stop();
  }

  // A whole import: its files are named by the records, and stay.
  const { program, page } = await opened();
  await pickDownload(page, file);
  await page.click('#import-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Records Imported")');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  const stored = entries();
  assert.equal(stored.length, 4);
  await page.context().close();
  await program.stop();
  const next = await startProgram(home);
  assert.deepEqual(entries(), stored);
  await next.stop();
});
