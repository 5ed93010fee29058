// A backup made in one fresh data folder and restored in another from the
// first-run screen, through the page, the real program and its file dialogs.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { freshHome, launchBrowser, startProgram, welcomePage } from './program.mjs';
import { storedRows } from './records.mjs';

const PASSWORD = 'river stone';
const BACKUP_PASSWORD = 'Thumb drive 7';

let browser;
let drive;
before(async () => {
  browser = await launchBrowser();
  drive = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-drive-'));
});
after(async () => {
  await browser?.close();
  fs.rmSync(drive, { recursive: true, force: true });
});

function open(program) {
  return welcomePage(browser, program, PASSWORD);
}

async function addPatient(page, name) {
  if (await page.locator('#content [data-action="add-profile"]').count() === 0) {
    await page.click('.topbar [data-action="quick-add"]');
  }
  await page.click('[data-action="add-profile"]');
  await page.fill('#record-form [name="name"]', name);
  await page.fill('#record-form [name="dob"]', '1980-02-03');
  await page.click('#record-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  await page.click('#modal-body [data-close-modal]');
}

// The shell's file dialog, answered once with a path.
const answerFileDialog = (page, answer) => page.once('dialog', (dialog) => dialog.accept(answer));

const modalHeading = (page) => page.locator('#modal-body h2').innerText();

const DOCUMENTS = [
  ['visit note.pdf', Buffer.concat([Buffer.from('%PDF-1.7\n'), crypto.randomBytes(1500000)])],
  ['knee.jpg', crypto.randomBytes(40000)],
];

test('a backup made on one computer is restored on another from the first-run screen', async () => {
  const homeA = freshHome();
  const programA = await startProgram(homeA);
  const a = await open(programA);
  await addPatient(a.page, 'Ann Lee');
  await addPatient(a.page, 'Ben Lee');

  // Two stored documents referenced from records, and ledger lines with a payment.
  const refs = await a.page.evaluate(async (docs) => {
    const stored = [];
    for (const [name, data] of docs) stored.push(await OVL_STORE.saveDocument(name, Uint8Array.from(atob(data), (c) => c.charCodeAt(0))));
    const ann = OVL_TEST.model().householdData[1];
    ann.records.push({ uid: 'r1', title: 'Visit note', file: stored[0] });
    ann.encounters.push({ id: 11, uid: 'e1', dos: '2024-03-01', desc: 'Office visit', charge: 180, eobReceived: true, patientResp: 50 });
    ann.payments.push({ uid: 'p1', encounterId: 11, date: '2024-03-20', amount: 30, method: 'Card', note: '' });
    const ben = OVL_TEST.model().householdData[2];
    ben.records.push({ uid: 'r2', title: 'X-ray', file: stored[1] }, { uid: 'r3', title: 'Same note', file: stored[0] });
    ben.encounters.push({ id: 21, uid: 'e2', dos: '2024-04-02', desc: 'X-ray', charge: 75 });
    normalizeAll();
    OVL_TEST.save();
    await OVL_STORE.flush();
    render('dashboard');
    return stored;
  }, DOCUMENTS.map(([name, bytes]) => [name, bytes.toString('base64')]));
  const before = storedRows(homeA);
  assert.match(await a.page.locator('#content .callout.danger').first().innerText(), /You have no backup yet/);

  await a.page.click('#nav [data-page="backup"]');
  assert.match(await a.page.locator('#content .callout.danger').innerText(), /No Backup Yet/);
  await a.page.click('#content [data-action="backup-make"]');
  assert.equal(await modalHeading(a.page), 'Make A Backup');
  await a.page.fill('#bk-form [name="pw"]', BACKUP_PASSWORD);
  await a.page.fill('#bk-form [name="pw2"]', BACKUP_PASSWORD);
  await a.page.fill('#bk-form [name="hint"]', '  the blue drive  ');
  answerFileDialog(a.page, path.join(drive, 'family'));
  await a.page.click('#bk-form button[type="submit"]');
  await a.page.waitForSelector('#modal-body h2:text("Backup Saved")');
  const file = path.join(drive, 'family.ovlbackup');
  const size = (fs.statSync(file).size / 1048576).toFixed(1);
  assert.equal(await a.page.locator('#modal-body .callout').innerText(),
    `Your backup is saved on this computer\n${file} (${size} MB) — 2 patients and 2 attached documents. It was checked after saving.`);
  await a.page.click('#modal-body [data-close-modal]');
  assert.equal(await a.page.locator('#page-title').innerText(), 'Backup / Export');
  assert.match(await a.page.locator('#content .callout').first().innerText(), /^Last Backup: .*\nSaved to .*family\.ovlbackup\.$/);
  await a.page.waitForSelector('#ovl-save-status[data-state="saved"]');
  const backedUp = JSON.parse(storedRows(homeA)[0].data).lastBackup;
  assert.equal(backedUp.path, file);
  assert.deepEqual(a.errors, []);
  await a.page.context().close();
  await programA.stop();

  const homeB = freshHome();
  const programB = await startProgram(homeB);
  const b = await open(programB);
  // Not a backup, then the wrong password, then the right one.
  const other = path.join(drive, 'notes.txt');
  fs.writeFileSync(other, 'just some notes\n');
  answerFileDialog(b.page, other);
  await b.page.click('#content [data-action="backup-restore"]');
  await b.page.waitForSelector('#modal-body h2:text("That Isn\'t A Backup File")');
  assert.equal(await b.page.locator('#modal-body .callout').innerText(),
    'Nothing was changed\nChoose a file that ends in .ovlbackup, made with Back Up Now.');
  await b.page.click('#modal-body [data-close-modal]');

  // A changed digit in the file's label (not locked with the password) is shown
  // as the file's claim; the confirmation counts what it holds.
  const relabelled = path.join(drive, 'relabelled.ovlbackup');
  const bytes = fs.readFileSync(file);
  const labelEnd = bytes.indexOf(0x0a);
  const label = bytes.subarray(0, labelEnd).toString().replace('"patients":2', '"patients":7');
  fs.writeFileSync(relabelled, Buffer.concat([Buffer.from(label), bytes.subarray(labelEnd)]));
  answerFileDialog(b.page, relabelled);
  await b.page.click('#content [data-action="backup-restore"]');
  await b.page.waitForSelector('#modal-body h2:text("Restore A Backup")');
  assert.match(await b.page.locator('#modal-body p').first().innerText(),
    /^This file says it was made .+ and holds 7 patients and 2 documents\. Ovalune counts what it really holds once it is open\.$/);
  assert.equal(await b.page.locator('#rs-form small').innerText(), 'Your hint: the blue drive');
  await b.page.fill('#rs-form [name="pw"]', 'thumb drive 7');
  await b.page.click('#rs-form button[type="submit"]');
  await b.page.waitForSelector('#rs-err:visible');
  assert.equal(await b.page.locator('#rs-err').innerText(), "That password doesn't open this backup\nCheck for Caps Lock and try again.");
  await b.page.fill('#rs-form [name="pw"]', BACKUP_PASSWORD);
  await b.page.click('#rs-form button[type="submit"]');
  await b.page.waitForSelector('#modal-body h2:text("Replace Everything On This Computer?")');
  assert.match(await b.page.locator('#modal-body p').first().innerText(),
    /^This backup from .+ has 2 patients \(Ann Lee, Ben Lee\), 3 medical records, and 2 attached documents\.$/);
  await b.page.click('#modal-body [data-action="confirm-yes"]');
  // The page reloads into the restored records.
  await b.page.waitForSelector('#patient-select');
  assert.deepEqual(await b.page.locator('#patient-select option').allInnerTexts(), ['Ann Lee', 'Ben Lee']);
  assert.equal(await b.page.locator('#patient-select').inputValue(), '2', 'the patient current at the backup');
  assert.equal(await b.page.locator('#page-title').innerText(), 'Dashboard');
  // The reminder counts from the backup the records came from.
  assert.equal(await b.page.locator('#content .callout.danger').count(), 0);

  const after = storedRows(homeB);
  assert.deepEqual(after.map((r) => r.key), before.map((r) => r.key));
  const restoredShared = JSON.parse(after[0].data);
  assert.deepEqual(restoredShared.lastBackup, { date: backedUp.date, path: relabelled });
  const [ann, ben] = [JSON.parse(after[1].data), JSON.parse(after[2].data)];
  const [annBefore, benBefore] = [JSON.parse(before[1].data), JSON.parse(before[2].data)];
  assert.deepEqual(ann.encounters, annBefore.encounters);
  assert.deepEqual(ann.payments, annBefore.payments);
  assert.deepEqual(ben.encounters, benBefore.encounters);
  assert.equal(ann.encounters[0].balance, 20);
  // Documents under new ids that keep their file-name part, readable from the store.
  const newRefs = [ann.records[0].file, ben.records[0].file];
  assert.equal(ben.records[1].file, newRefs[0]);
  for (const [i, ref] of newRefs.entries()) {
    assert.notEqual(ref, refs[i]);
    assert.equal(ref.replace(/^stored:\d+-[0-9a-f]{8}-/, ''), refs[i].replace(/^stored:\d+-[0-9a-f]{8}-/, ''));
    const read = await programB.invoke('read_document', { id: ref.slice('stored:'.length) });
    assert.deepEqual(Buffer.from(read.ok, 'base64'), DOCUMENTS[i][1]);
  }
  assert.deepEqual(b.errors, []);
  await b.page.context().close();
  await programB.stop();
});

test('a backup made by the previous page code restores; a copy with one byte changed does not', async () => {
  const fixture = fs.readFileSync(new URL('../fixtures/page-made.ovlbackup', import.meta.url));
  const file = path.join(drive, 'older.ovlbackup');
  const damaged = path.join(drive, 'damaged.ovlbackup');
  fs.writeFileSync(file, fixture);
  const changed = Buffer.from(fixture);
  changed[changed.length - 100] ^= 0x04;
  fs.writeFileSync(damaged, changed);

  const home = freshHome();
  const program = await startProgram(home);
  const { page, errors } = await open(program);
  // Continuing the rights screen saved its mark; the refused restore must add nothing to it.
  await page.evaluate(() => OVL_STORE.flush());
  const before = storedRows(home);
  answerFileDialog(page, damaged);
  await page.click('#content [data-action="backup-restore"]');
  await page.waitForSelector('#modal-body h2:text("Restore A Backup")');
  assert.match(await page.locator('#modal-body p').first().innerText(), /^This file says it was made .+ and holds 2 patients and 2 documents\./);
  assert.equal(await page.locator('#rs-form small').innerText(), 'Your hint: the blue drive');
  await page.fill('#rs-form [name="pw"]', 'Thumb drive 7');
  await page.click('#rs-form button[type="submit"]');
  await page.waitForSelector('#rs-err:visible');
  assert.equal(await page.locator('#rs-err').innerText(), "That password doesn't open this backup\nCheck for Caps Lock and try again.");
  await page.click('#modal-body [data-close-modal]');
  assert.deepEqual(storedRows(home), before, 'nothing was changed');

  answerFileDialog(page, file);
  await page.click('#content [data-action="backup-restore"]');
  await page.waitForSelector('#modal-body h2:text("Restore A Backup")');
  await page.fill('#rs-form [name="pw"]', 'Thumb drive 7');
  await page.click('#rs-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Replace Everything On This Computer?")');
  assert.match(await page.locator('#modal-body p').first().innerText(),
    /^This backup from .+ has 2 patients \(Ann Lee, Ben Lee\), 3 medical records, and 2 attached documents\.$/);
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForSelector('#patient-select');
  assert.deepEqual(await page.locator('#patient-select option').allInnerTexts(), ['Ann Lee', 'Ben Lee']);

  const [shared, ann, ben] = storedRows(home).map((row) => JSON.parse(row.data));
  assert.equal(shared.activeProfileId, 2);
  assert.equal(ann.payments[0].note, 'Zoë paid — 🩺');
  const note = ann.records[0].file;
  assert.match(note, /^stored:\d+-[0-9a-f]{8}-visit_note\.pdf$/);
  assert.equal(ben.records[1].file, note);
  const read = async (ref) => Buffer.from((await program.invoke('read_document', { id: ref.slice(7) })).ok, 'base64');
  assert.match((await read(note)).toString('latin1'), /^%PDF-1\.4\n% a small visit note\n/);
  const knee = await read(ben.records[0].file);
  assert.deepEqual([knee.length, knee[0], knee[3], knee.at(-1)], [306, 0xff, 0xe0, 0xd9]);
  assert.deepEqual(errors, []);
  await page.context().close();
  await program.stop();
});

test("the browser's prompt offers a full path in the Downloads folder, in words for a typed path, and saving it there works", async () => {
  const home = freshHome();
  const downloads = path.join(home.root, 'Downloads');
  fs.mkdirSync(downloads);
  fs.mkdirSync(path.join(home.root, '.config'));
  fs.writeFileSync(path.join(home.root, '.config', 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
  const program = await startProgram(home, { env: { XDG_CONFIG_HOME: path.join(home.root, '.config') } });
  const { page, errors } = await open(program);
  await addPatient(page, 'Ann Lee');
  await page.click('#nav [data-page="backup"]');
  await page.click('#content [data-action="backup-make"]');
  assert.match(await page.locator('#modal-body .import-steps li').nth(2).innerText(),
    /^Click Choose Where To Save\. In the box that opens, keep the place offered in your Downloads folder, or type the full path/);
  await page.fill('#bk-form [name="pw"]', BACKUP_PASSWORD);
  await page.fill('#bk-form [name="pw2"]', BACKUP_PASSWORD);
  const asked = new Promise((resolve) => page.once('dialog', (dialog) => {
    resolve({ message: dialog.message(), offered: dialog.defaultValue() });
    dialog.accept(dialog.defaultValue());
  }));
  await page.click('#bk-form button[type="submit"]');
  const { message, offered } = await asked;
  assert.equal(message, 'Save Your Backup\nType the full path of the file:');
  assert.match(offered, new RegExp(`^${downloads.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}/OVL Backup \\d{4}-\\d{2}-\\d{2}\\.ovlbackup$`));
  await page.waitForSelector('#modal-body h2:text("Backup Saved")');
  assert.ok(fs.statSync(offered).size > 0);
  assert.deepEqual(errors, []);
  await page.context().close();
  await program.stop();
});
