// A household with a gigabyte of documents (50 of 20 MB) backed up through
// the page and restored into a fresh data folder with every document
// identical, while the program's peak memory is recorded: the backup
// streams, so its memory stays bounded whatever the documents weigh.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { dataFolder, freshHome, launchBrowser, startProgram, welcomePage } from './program.mjs';
import { storedRows } from './records.mjs';

const DOCUMENTS = Number(process.env.OVL_LARGE_DOCUMENTS || 50);
const DOCUMENT_BYTES = 20 * 1048576;
const PASSWORD = 'river stone';
const BACKUP_PASSWORD = 'Thumb drive 7';
const LONG = { timeout: 15 * 60 * 1000 };
// Far above what streaming needs, far below what holding the documents would.
const MOST_ABOVE_IDLE = 512 * 1048576;

const made = [];
after(() => {
  for (const folder of made) fs.rmSync(folder, { recursive: true, force: true });
});

// Resident and peak resident memory of a process, in bytes.
function memory(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const kilobytes = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(status)[1]);
  return { rss: kilobytes('VmRSS') * 1024, peak: kilobytes('VmHWM') * 1024 };
}
const mb = (bytes) => `${(bytes / 1048576).toFixed(0)} MB`;

test('a gigabyte of documents is backed up and restored whole in bounded memory', LONG, async (t) => {
  const browser = await launchBrowser();
  const drive = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-drive-'));
  made.push(drive);
  const file = path.join(drive, 'family.ovlbackup');
  try {
    const homeA = freshHome();
    made.push(homeA.root);
    const programA = await startProgram(homeA);
    const a = await welcomePage(browser, programA, PASSWORD);
    // The household's documents, written where save_document puts them (once
    // the page is past its start: documents without records would be taken
    // for records that could not be read); only their hashes are kept.
    const documentsA = path.join(dataFolder(homeA), 'documents');
    fs.mkdirSync(documentsA, { recursive: true });
    const hashes = new Map();
    const ids = [];
    for (let i = 0; i < DOCUMENTS; i++) {
      const bytes = crypto.randomBytes(DOCUMENT_BYTES);
      const id = `1700000000-${crypto.randomBytes(4).toString('hex')}-scan-${i}.pdf`;
      fs.writeFileSync(path.join(documentsA, id), bytes);
      hashes.set(`scan-${i}.pdf`, crypto.createHash('sha256').update(bytes).digest('hex'));
      ids.push(id);
    }

    await a.page.evaluate(async (refs) => {
      FORM_ACTIONS.profile({ name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03', insChoice: 'no' });
      refs.forEach((id, i) => OVL_TEST.model().householdData[1].records.push({ uid: `r${i}`, title: `Scan ${i}`, file: `stored:${id}` }));
      normalizeAll();
      OVL_TEST.save();
      await OVL_STORE.flush();
      render('backup');
    }, ids);
    const idleA = memory(programA.child.pid);
    a.page.once('dialog', (dialog) => dialog.accept(file));
    await a.page.click('#content [data-action="backup-make"]');
    await a.page.fill('#bk-form [name="pw"]', BACKUP_PASSWORD);
    await a.page.fill('#bk-form [name="pw2"]', BACKUP_PASSWORD);
    await a.page.click('#bk-form button[type="submit"]');
    // The program's progress shows on the dialog's bar while it works.
    await a.page.waitForSelector('#bk-progress:not([hidden])', LONG);
    await a.page.waitForSelector('#modal-body h2:text("Backup Saved")', LONG);
    assert.match(await a.page.locator('#modal-body .callout').first().innerText(),
      new RegExp(`— 1 patient and ${DOCUMENTS} attached documents\\. It was checked after saving\\.$`));
    const makeA = memory(programA.child.pid);
    assert.deepEqual(a.errors, []);
    await a.page.context().close();
    await programA.stop();
    fs.rmSync(homeA.root, { recursive: true, force: true });

    const homeB = freshHome();
    made.push(homeB.root);
    const programB = await startProgram(homeB);
    const b = await welcomePage(browser, programB, PASSWORD);
    const idleB = memory(programB.child.pid);
    b.page.once('dialog', (dialog) => dialog.accept(file));
    await b.page.click('#content [data-action="backup-restore"]');
    await b.page.waitForSelector('#modal-body h2:text("Restore A Backup")');
    await b.page.fill('#rs-form [name="pw"]', BACKUP_PASSWORD);
    await b.page.click('#rs-form button[type="submit"]');
    await b.page.waitForSelector('#modal-body h2:text("Replace Everything On This Computer?")', LONG);
    await b.page.click('#modal-body [data-action="confirm-yes"]');
    await b.page.waitForSelector('#patient-select', LONG);
    const restoreB = memory(programB.child.pid);
    assert.deepEqual(b.errors, []);
    await b.page.context().close();
    await programB.stop();

    // Every document back under a new id, byte for byte.
    const records = JSON.parse(storedRows(homeB).find((row) => row.key === 'household:1').data).records;
    assert.equal(records.length, DOCUMENTS);
    const documentsB = path.join(dataFolder(homeB), 'documents');
    for (const record of records) {
      const id = record.file.slice('stored:'.length);
      const name = id.replace(/^\d+-[0-9a-f]{8}-/, '');
      assert.ok(!ids.includes(id), `${id} has a new id`);
      const hash = crypto.createHash('sha256');
      for await (const piece of fs.createReadStream(path.join(documentsB, id))) hash.update(piece);
      assert.equal(hash.digest('hex'), hashes.get(name), name);
    }
    assert.deepEqual(fs.readdirSync(path.join(homeB.cache, 'com.quillmere.ovl', 'backup')), []);

    const size = fs.statSync(file).size;
    t.diagnostic(`backup of ${DOCUMENTS} documents, ${mb(DOCUMENTS * DOCUMENT_BYTES)}; file ${mb(size)}`);
    t.diagnostic(`make: idle ${mb(idleA.rss)} resident, peak ${mb(makeA.peak)} (${mb(makeA.peak - idleA.rss)} above idle)`);
    t.diagnostic(`restore: idle ${mb(idleB.rss)} resident, peak ${mb(restoreB.peak)} (${mb(restoreB.peak - idleB.rss)} above idle)`);
    assert.ok(makeA.peak - idleA.rss < MOST_ABOVE_IDLE, `make peak ${mb(makeA.peak)}, idle ${mb(idleA.rss)}`);
    assert.ok(restoreB.peak - idleB.rss < MOST_ABOVE_IDLE, `restore peak ${mb(restoreB.peak)}, idle ${mb(idleB.rss)}`);
  } finally {
    await browser.close();
  }
});
