// The records file survives what happens to it: after every way out the
// database file alone holds every saved row; a file that is damaged, or that
// lost its write-ahead log, is named as such and the newest whole daily
// snapshot is offered in its place.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { dataFolder, launchBrowser, openPage, startProgram, welcomePage } from './program.mjs';
import { fileAlone, householdWithSnapshot } from './records.mjs';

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

test('after Close and after SIGTERM, ovalune.db alone holds every saved row and the password', async (t) => {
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
  assert.match(text, /The newest whole one is from 01\/02\/2025\./);
  assert.doesNotMatch(text, /Create Your Password/);
  assert.equal(await page.locator('#ovl-auth button[type="submit"]').innerText(), 'Open The Copy From 01/02/2025');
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
      assert.match(text, /The newest whole one is from 01\/02\/2025\./);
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
