// The records file survives what happens to it: after every way out the
// database file alone holds every saved row; a file that is damaged, or that
// lost its write-ahead log, is named as such and the newest whole daily
// snapshot is offered in its place.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { dataFolder, freshHome, launchBrowser, openPage, startProgram, welcomePage } from './program.mjs';
import { fileAlone, householdWithSnapshot, SNAPSHOT_SHOWN } from './records.mjs';

const PASSWORD = 'river stone';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

const database = (home) => path.join(dataFolder(home), 'ovalune.db');
const sql = (file, statement) => execFileSync('sqlite3', [file, statement], { encoding: 'utf8' }).trim();

const ROWS = [{ key: 'global', data: '{"profiles":[],"n":1}' }, { key: 'household:1', data: '{"n":1}' }];
const ROWS_TEXT = 'global={"profiles":[],"n":1} | household:1={"n":1}';

test('after Close, SIGTERM and SIGHUP, ovalune.db alone holds every saved row and the password', async (t) => {
  const ways = {
    // The menu's Close: the page flushes its saves, then quit_app.
    async close(program) {
      const { page } = await welcomePage(browser, program, PASSWORD);
      t.after(() => page.context().close());
      await page.evaluate(async () => {
        OVL_TEST.model().resources.push({ name: 'Saved Before Close', url: 'https://example.org' });
        OVL_TEST.save();
        await OVL_STORE.flush();
      });
      await page.click('#ovl-close');
      return { expected: /Saved Before Close/ };
    },
    async SIGTERM(program) {
      assert.deepEqual(await program.invoke('set_password', { password: PASSWORD, hint: '' }), { ok: null });
      assert.deepEqual(await program.invoke('save_state', { rows: ROWS }), { ok: null });
      program.child.kill('SIGTERM');
      return { expected: ROWS_TEXT };
    },
    // The terminal it was started from closed.
    async SIGHUP(program) {
      assert.deepEqual(await program.invoke('set_password', { password: PASSWORD, hint: '' }), { ok: null });
      assert.deepEqual(await program.invoke('save_state', { rows: ROWS }), { ok: null });
      program.child.kill('SIGHUP');
      return { expected: ROWS_TEXT };
    },
  };
  for (const [way, end] of Object.entries(ways)) {
    await t.test(way, async () => {
      const program = await startProgram();
      const { expected } = await end(program);
      assert.deepEqual(await program.exited, { code: 0, signal: null });
      const alone = fileAlone(program.home);
      if (expected instanceof RegExp) assert.match(alone.rows, expected);
      else assert.equal(alone.rows, expected);
      assert.equal(alone.password, true);
      assert.equal(fs.existsSync(`${database(program.home)}-wal`), false);
    });
  }
});

const screen = async (page) => {
  await page.waitForSelector('#ovl-auth form[data-screen="recover"]');
  return page.locator('#ovl-auth').innerText();
};

// The offered copy opened: the page starts again on it, behind its password.
async function openTheCopy(page) {
  await page.click('#ovl-auth form[data-screen="recover"] button[type="submit"]');
  await page.waitForSelector('#ovl-auth h2:text("Enter Your Password")');
  await page.fill('input[name="p"]', PASSWORD);
  await page.click('#ovl-auth form button[type="submit"]');
  await page.waitForSelector('#patient-select');
  assert.deepEqual(await page.locator('#patient-select option').allInnerTexts(), ['Ann Lee']);
}

// The records files set aside (their side files apart).
const setAside = (home, prefix) => fs.readdirSync(dataFolder(home)).filter((name) => name.startsWith(prefix) && name.endsWith('.db'));

test('records left only in a lost write-ahead log: the newest snapshot is offered, not a new password', async () => {
  const first = await householdWithSnapshot(PASSWORD);
  // A run killed before it could close: the records are in the log alone.
  first.child.kill('SIGKILL');
  await first.exited;
  const home = first.home;
  assert.equal(fileAlone(home).rows, '');
  fs.rmSync(`${database(home)}-wal`);
  fs.rmSync(`${database(home)}-shm`, { force: true });

  const program = await startProgram(home);
  const page = await openPage(browser, program);
  const text = await screen(page);
  assert.match(text, /Your Records Could Not Be Read/);
  assert.match(text, /Nothing has been changed or deleted\./);
  assert.ok(text.includes(`The newest whole one is from ${SNAPSHOT_SHOWN}.`), text);
  assert.doesNotMatch(text, /Create Your Password/);
  assert.equal(await page.locator('#ovl-auth button[type="submit"]').innerText(), `Open The Copy From ${SNAPSHOT_SHOWN}`);
  await openTheCopy(page);
  assert.equal(setAside(home, 'ovalune-unread-').length, 1);
  await page.context().close();
  await program.stop();
});

test('a damaged records file is named, and opening the newest whole snapshot brings the records back', async (t) => {
  const overwrite = (file, at, bytes) => {
    const fd = fs.openSync(file, 'r+');
    fs.writeSync(fd, bytes, 0, bytes.length, at);
    fs.closeSync(fd);
  };
  const damages = {
    // Not a database at all: the program still starts, to say so.
    'file is not a database': { damage: (file) => overwrite(file, 0, Buffer.alloc(100, 0x5a)) },
    // A page only reading the rows reaches: the password opens, the rows do not.
    'database disk image is malformed': {
      passwordFirst: true,
      damage: (file) => {
        const page = Number(sql(file, "SELECT pageno FROM dbstat WHERE name = 'ovl_store' AND pagetype = 'overflow' LIMIT 1"));
        const size = Number(sql(file, 'PRAGMA page_size'));
        overwrite(file, (page - 1) * size, Buffer.alloc(4, 0xff));
      },
    },
  };
  for (const [detail, { damage, passwordFirst }] of Object.entries(damages)) {
    await t.test(detail, async () => {
      const first = await householdWithSnapshot(PASSWORD);
      await first.stop();
      const home = first.home;
      // A newer snapshot that is damaged too is passed over.
      const newer = path.join(dataFolder(home), 'daily-snapshots', 'ovl-2025-01-03.db');
      fs.writeFileSync(newer, Buffer.alloc(8192, 0x5a));
      damage(database(home));
      const damaged = fs.readFileSync(database(home));

      const program = await startProgram(home);
      const page = await openPage(browser, program);
      if (passwordFirst) {
        await page.fill('input[name="p"]', PASSWORD);
        await page.click('#ovl-auth form button[type="submit"]');
      }
      const text = await screen(page);
      assert.match(text, /Your Records File Is Damaged/);
      assert.ok(text.includes(`The newest whole one is from ${SNAPSHOT_SHOWN}.`), text);
      assert.match(text, new RegExp(`Technical detail: ${detail}`));
      assert.doesNotMatch(text, /contact support/);
      await openTheCopy(page);
      const aside = setAside(home, 'ovalune-damaged-');
      assert.equal(aside.length, 1);
      assert.deepEqual(fs.readFileSync(path.join(dataFolder(home), aside[0])), damaged);
      await page.context().close();
      await program.stop();
    });
  }
});

const wal = (home) => `${database(home)}-wal`;
const snapshotNames = (home) => fs.readdirSync(path.join(dataFolder(home), 'daily-snapshots')).sort();

test('a log lost after a kill: the start says the newest changes may be lost, and the document stored meanwhile is kept', async () => {
  const home = freshHome();
  const household = (note) => [{ key: 'global', data: '{"profiles":[]}' }, { key: 'household:1', data: JSON.stringify({ note }) }];
  // Saved, then quit: ovalune.db alone holds that save.
  let program = await startProgram(home);
  await program.invoke('set_password', { password: PASSWORD, hint: '' });
  await program.invoke('save_state', { rows: household('the run before') });
  await program.stop();
  // A document stored and a row naming it saved, then killed: both saves are
  // in the log alone, and the log is lost.
  program = await startProgram(home);
  await program.invoke('unlock', { password: PASSWORD });
  const { ok: id } = await program.invoke('save_document', { name: 'scan.pdf', data: 'JVBERi0xLjQK' });
  await program.invoke('save_state', { rows: household(`stored:${id}`) });
  program.child.kill('SIGKILL');
  await program.exited;
  fs.rmSync(wal(home));

  program = await startProgram(home);
  const page = await openPage(browser, program);
  const text = await screen(page);
  assert.match(text, /Your Newest Changes May Be Lost/);
  assert.match(text, /the log of its newest changes was missing or cut short/);
  const kept = /moved to the folder (documents-no-record-names-[\d-]+) beside your records/.exec(text);
  assert.ok(kept, text);
  // The only copy of the scan stays, where the screen says.
  assert.equal(fs.readFileSync(path.join(dataFolder(home), kept[1], id), 'latin1'), '%PDF-1.4\n');
  assert.doesNotMatch(program.stderr(), /removed documents/);
  assert.match(program.stderr(), /set aside documents that no record names, stored after the newest save: 1 file/);

  await page.click('#ovl-auth form[data-screen="keep-records"] button[type="submit"]');
  await page.waitForSelector('#ovl-auth h2:text("Enter Your Password")');
  await page.context().close();
  assert.deepEqual((await program.invoke('unlock', { password: PASSWORD })).ok, true);
  assert.deepEqual((await program.invoke('load_state')).ok, household('the run before'));
  assert.deepEqual((await program.invoke('records_problem')).ok, null);
  await program.stop();
});

test('a row damaged inside its text offers the newest snapshot whose rows read, and is never snapshotted', async () => {
  const first = await householdWithSnapshot(PASSWORD);
  await first.stop();
  const home = first.home;
  const file = database(home);
  // Eight bytes of the patient's row overwritten: SQLite finds the file whole.
  const inside = sql(file, "SELECT substr(json_extract(data, '$.scanNotes'), 5001, 32) FROM ovl_store WHERE key = 'household:1'");
  const bytes = fs.readFileSync(file);
  const at = bytes.indexOf(inside);
  assert.ok(at > 0);
  const fd = fs.openSync(file, 'r+');
  fs.writeSync(fd, Buffer.from('"}]\x01\x02\x03,x', 'latin1'), 0, 8, at + 8);
  fs.closeSync(fd);
  assert.equal(sql(file, 'PRAGMA integrity_check'), 'ok');
  const copies = snapshotNames(home);

  const program = await startProgram(home);
  assert.deepEqual(snapshotNames(home), copies, 'no snapshot of a damaged file');
  const page = await openPage(browser, program);
  await page.fill('input[name="p"]', PASSWORD);
  await page.click('#ovl-auth form button[type="submit"]');
  const text = await screen(page);
  assert.match(text, /Your Records File Is Damaged/);
  assert.ok(text.includes(`The newest whole one is from ${SNAPSHOT_SHOWN}.`), text);
  assert.match(text, /Technical detail: A saved record could not be read: its text in the records file is damaged\./);
  // Neither this screen nor the card under it quotes the record.
  const card = await page.locator('#content').innerText();
  for (const shown of [text, card]) {
    assert.ok(!shown.includes(inside.slice(0, 6)) && !shown.includes(inside.slice(-6)), shown);
  }
  await openTheCopy(page);
  assert.equal(setAside(home, 'ovalune-damaged-').length, 1);
  await page.context().close();
  await program.stop();
});

test('a first run killed after storing a document, before any save, says no records were read and claims none were saved', async () => {
  const home = freshHome();
  let program = await startProgram(home);
  await program.invoke('set_password', { password: PASSWORD, hint: '' });
  await program.invoke('save_document', { name: 'scan.pdf', data: 'JVBERi0xLjQK' });
  program.child.kill('SIGKILL');
  await program.exited;

  program = await startProgram(home);
  const page = await openPage(browser, program);
  const text = await screen(page);
  assert.match(text, /Your Records Could Not Be Read/);
  assert.match(text, /documents it stored are in its folder: the records saved with them could not be read, or none were saved yet/);
  assert.doesNotMatch(text, /records it saved before/);
  await page.click('#ovl-auth form[data-screen="recover"] button[type="submit"]');
  await page.waitForSelector('#ovl-auth h2:text("Enter Your Password")');
  await page.context().close();
  await program.stop();
});
