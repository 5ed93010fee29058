// Add Records end to end in Chromium against --serve: a computer-made PDF
// visit note filed as a medical record after its check screen, pasted portal
// text, and the batch undone from the Import History; hostile names and
// texts through those screens.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, startProgram } from './program.mjs';
import { openOnPatients, plantPatients } from './records.mjs';
import { textPdf } from './pdfs.mjs';
import { makeZip, zeroBomb } from '../page/zip-writer.mjs';

const HOSTILE = '<img src=x onerror=alert(1)>" data-action="undo-import';

let browser;
let program;
let dir;

before(async () => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-add-records-'));
  browser = await launchBrowser();
  program = await startProgram();
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  plantPatients(program.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }]);
});

after(async () => {
  await browser?.close();
  await program?.stop();
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

async function visitNotePdf(name, lines) {
  const file = path.join(dir, name);
  fs.writeFileSync(file, await textPdf([lines]));
  return file;
}

// No element or attribute in the dialog that the page did not write itself.
async function injected(page) {
  return page.evaluate(() => {
    const body = document.getElementById('modal-body');
    return [...body.querySelectorAll('img, script, iframe, [onerror]'),
      ...[...body.querySelectorAll('[data-action="undo-import"]')].filter((element) => element.tagName !== 'BUTTON')].length;
  });
}

async function openAddRecords(page) {
  if (await page.evaluate(() => document.getElementById('modal').open)) await page.evaluate(() => closeModal());
  await page.click('.nav-btn[data-page="records"]');
  await page.click('#content [data-action="import-records"]');
  await page.waitForSelector('#modal-body h2:text("Add Records")');
}

test('a PDF visit note: "A Medical Record", checked and saved; pasted text; the batch undone from the Import History', async () => {
  const { page, errors } = await openOnPatients(browser, program);
  const pdf = await visitNotePdf('visit-note.pdf', [
    'Lakeside Family Clinic', 'Office Visit Note', 'Date of Service: 03/04/2026', 'Provider: Dana Cruz, MD',
    'Assessment', 'Hypertension (I10)', 'CPT: 99213', 'Blood pressure checked and medication continued.',
  ]);
  await openAddRecords(page);
  await page.setInputFiles('#add-records-file', pdf);
  await page.click('#modal-body [data-action="entry-as-record"]');
  await page.waitForSelector('#modal-body h2:text("Check This Record")');
  const values = await page.evaluate(() => Object.fromEntries(new FormData(document.getElementById('rec-confirm'))));
  assert.equal(values.dos, '2026-03-04');
  assert.equal(values.doctor, 'Dana Cruz, MD');
  assert.equal(values.newProvider, 'Lakeside Family Clinic');
  assert.equal(values.providerId, 'new');
  assert.equal(values.dx, 'I10');
  assert.equal(values.cpt, '99213');
  assert.equal(values.addVisit, '1');
  await page.click('#rec-confirm button:text("Save To Medical Records")');
  await page.waitForSelector('#modal-body h2:text("Saved To Medical Records")');
  assert.match(await page.textContent('#modal-body'), /1 record in Medical Records/);
  await page.click('#modal-body [data-close-modal]');
  assert.match(await page.textContent('#content'), /Visit Note/);
  const saved = await page.evaluate(() => ({ records: OVL_TEST.model().records.length, lines: OVL_TEST.model().encounters.length, file: OVL_TEST.model().records[0].file }));
  assert.deepEqual([saved.records, saved.lines], [1, 1]);
  assert.match(saved.file, /^stored:.*visit-note\.pdf$/);

  // Pasted portal text gets its own check screen; past 1,000,000 characters it is refused in plain words.
  await openAddRecords(page);
  await page.click('#modal-body [data-action="paste-record"]');
  await page.fill('#paste-rec textarea', 'Progress Note '.repeat(71429));
  await page.click('#paste-rec button:text("Continue")');
  await page.waitForSelector('#paste-rec-err:visible');
  assert.equal(await page.textContent('#paste-rec-err'),
    'That is more text than one paste can take at once (over 1,000,000 characters). Put it in a part at a time.');
  await page.fill('#paste-rec textarea', 'Progress Note\nVisit date: 02/01/2026\nSeen for a cough.\nCPT: 99212');
  await page.click('#paste-rec button:text("Continue")');
  await page.waitForSelector('#modal-body h2:text("Check The Pasted Record")');
  await page.click('#rec-confirm button:text("Save To Medical Records")');
  await page.waitForSelector('#modal-body h2:text("Saved To Medical Records")');
  assert.deepEqual(await page.evaluate(() => [OVL_TEST.model().records.length, OVL_TEST.model().encounters.length]), [2, 2]);

  // The PDF's batch undone from the Health Summary's Import History.
  await page.click('#modal-body [data-close-modal]');
  await page.evaluate(() => render('health'));
  assert.equal(await page.locator('#content [data-action="undo-import"]').count(), 2);
  const batch = await page.evaluate(() => OVL_TEST.model().records.find((r) => r.fileName === 'visit-note.pdf').importId);
  await page.click(`#content [data-action="undo-import"][data-imp="${batch}"]`);
  await page.waitForSelector('#modal-body h2:text("Undo This Import?")');
  await page.click('#modal-body [data-action="confirm-yes"]');
  // The pasted progress note's own visit stays.
  await page.waitForFunction((id) => OVL_TEST.model().records.length === 1 && OVL_TEST.model().encounters.length === 1 && OVL_TEST.model().encounters[0].importId !== id, batch);
  await page.waitForFunction(() => !document.getElementById('modal').open || /undone/i.test(document.getElementById('modal-body').textContent));
  assert.equal(await page.evaluate(() => OVL_TEST.model().records[0].name), 'Progress Note');
  assert.equal(await page.evaluate(() => OVL_TEST.model().providers.some((p) => p.name === 'Lakeside Family Clinic')), false);
  assert.deepEqual(errors, []);
});

test('hostile names and texts stay text through the chooser, the check screen, the summary and a refusal', async () => {
  const { page, errors } = await openOnPatients(browser, program);
  const pdf = await visitNotePdf('note.pdf', ['Office Visit Note', `Provider: ${HOSTILE}`, `Riverside Clinic ${HOSTILE}`, 'Date of Service: 03/04/2026']);
  // A file name may hold any character but "/".
  const hostileName = path.join(dir, `${HOSTILE.replace(/\//g, '_')}.pdf`);
  fs.copyFileSync(pdf, hostileName);
  await openAddRecords(page);
  await page.setInputFiles('#add-records-file', hostileName);
  await page.waitForSelector('#modal-body [data-action="entry-as-record"]');
  assert.equal(await injected(page), 0);
  await page.click('#modal-body [data-action="entry-as-record"]');
  await page.waitForSelector('#rec-confirm');
  assert.equal(await injected(page), 0);
  await page.fill('#rec-confirm [name="name"]', HOSTILE);
  await page.fill('#rec-confirm [name="doctor"]', HOSTILE);
  await page.click('#rec-confirm button:text("Save To Medical Records")');
  await page.waitForSelector('#modal-body h2:text("Saved To Medical Records")');
  assert.equal(await injected(page), 0);
  assert.equal(await page.evaluate(() => OVL_TEST.model().records[0].name), HOSTILE);

  // Pasted text and a skipped file of that name.
  await openAddRecords(page);
  await page.click('#modal-body [data-action="paste-record"]');
  await page.fill('#paste-rec textarea', `Visit\n${HOSTILE}`);
  await page.click('#paste-rec button:text("Continue")');
  await page.waitForSelector('#rec-confirm');
  assert.equal(await injected(page), 0);
  await openAddRecords(page);
  const word = path.join(dir, `${HOSTILE.replace(/\//g, '_')}.docx`);
  fs.writeFileSync(word, 'PK');
  await page.setInputFiles('#add-records-file', word);
  await page.waitForSelector('#modal-body h2:text("That Kind Of File Can\'t Be Added")');
  assert.equal(await injected(page), 0);
  assert.ok((await page.textContent('#modal-body')).includes('This was: <img src=x onerror=alert(1)>" data-action="undo-import.docx.'));
  assert.deepEqual(errors, []);
});

test('a ZIP of 600 MiB of zeros shows "Opening {name}…" while it is read, and its Cancel stops the reading with nothing changed', async () => {
  const { page, errors } = await openOnPatients(browser, program);
  const packed = zeroBomb(100);
  const zip = makeZip(Array.from({ length: 6 }, (_, i) => ({ name: `part${i}.xml`, packed })));
  const before = await page.evaluate(() => OVL_TEST.model().records.length);
  await openAddRecords(page);
  // Cancel is pressed the moment the heading shows: a quiet machine reads the whole ZIP in a second.
  await page.evaluate(() => {
    window.openingSeen = false;
    new MutationObserver((changes, observer) => {
      if (document.querySelector('#modal-body h2')?.textContent !== 'Opening portal.zip…') return;
      window.openingSeen = true;
      observer.disconnect();
      document.querySelector('#modal-body [data-close-modal]').click();
    }).observe(document.getElementById('modal'), { subtree: true, childList: true, characterData: true });
  });
  await page.setInputFiles('#modal #add-records-file', { name: 'portal.zip', mimeType: 'application/zip', buffer: Buffer.from(zip) });
  await page.waitForFunction(() => window.openingSeen);
  await page.waitForTimeout(4000);
  assert.deepEqual(await page.evaluate(() => [document.getElementById('modal').open, OVL_TEST.model().records.length]), [false, before]);
  assert.deepEqual(errors, []);
});
