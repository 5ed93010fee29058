// The program as a process: its folders, files, snapshots and ways of ending.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { dataFolder, freshHome, spawnProgram, startProgram } from './program.mjs';
import { startWindow } from './window.mjs';

const sql = (db, statement) => execFileSync('sqlite3', [db, statement], { encoding: 'utf8' }).trim();
const mode = (file) => (fs.statSync(file).mode & 0o777).toString(8);
// A snapshot's name: when it was taken, in UTC.
const SNAPSHOT_NAME = /^ovl-(\d{4})-(\d{2})-(\d{2})T(\d{2})(\d{2})(\d{2})Z\.db$/;
const takenAt = (name) => {
  const [, y, mo, d, h, mi, s] = SNAPSHOT_NAME.exec(name).map(Number);
  return Date.UTC(y, mo - 1, d, h, mi, s);
};
const snapshotsIn = (folder) => fs.readdirSync(folder).filter((name) => SNAPSHOT_NAME.test(name));

test('a first start makes a private folder and database, then a start with rows takes a snapshot', async () => {
  const home = freshHome();
  const first = await startProgram(home);
  assert.match(first.line, /^Serving Ovalune at http:\/\/127\.0\.0\.1:\d+\/#key=[0-9a-f]{32,}$/);
  const folder = dataFolder(home);
  const db = path.join(folder, 'ovalune.db');
  assert.equal(mode(folder), '700');
  assert.equal(mode(db), '600');
  assert.equal(fs.existsSync(path.join(folder, 'daily-snapshots')), false);
  await first.invoke('quit_app').catch(() => {}); // the reply may not arrive before the exit
  assert.equal((await first.exited).code, 0);

  assert.equal(sql(db, "SELECT group_concat(key) FROM (SELECT key FROM ovl_meta ORDER BY key)"), 'created_at,store_format');
  sql(db, "INSERT INTO ovl_store (key, data) VALUES ('global', '{}')");

  const started = Date.now();
  const second = await startProgram(home);
  const taken = snapshotsIn(path.join(folder, 'daily-snapshots'));
  assert.equal(taken.length, 1);
  assert.ok(Math.abs(takenAt(taken[0]) - started) < 60000, taken[0]);
  const snapshot = path.join(folder, 'daily-snapshots', taken[0]);
  assert.equal(mode(snapshot), '600');
  assert.equal(sql(snapshot, 'SELECT data FROM ovl_store'), '{}');
  assert.equal(second.stderr(), '');
  assert.equal((await second.stop()).code, 0, 'SIGTERM ends the program normally');
});

test('a file where the data folder should be ends start-up with its error and makes nothing', async () => {
  const home = freshHome();
  fs.mkdirSync(home.data, { recursive: true });
  fs.writeFileSync(path.join(home.data, 'com.quillmere.ovl'), 'not a folder');
  const program = spawnProgram(home);
  const { code } = await program.exited;
  assert.notEqual(code, 0);
  assert.match(program.stderr(), /Ovalune could not start: Not a directory \(os error 20\)/);
  assert.deepEqual(fs.readdirSync(home.data), ['com.quillmere.ovl']);
  assert.deepEqual(fs.readdirSync(home.root).sort(), ['data']);
});

test('a second program on the same data folder opens nothing, in either mode', async (t) => {
  const home = freshHome();
  const first = await startProgram(home);
  t.after(() => first.stop());
  const second = spawnProgram(home);
  assert.equal((await second.exited).code, 1);
  assert.match(second.stderr(), /^Ovalune could not start: Ovalune is already open\.\n$/);

  // A window started on it says so too, in a dialog the user closes, and
  // shows nothing else: no window of records is made.
  const window = startWindow(home);
  t.after(() => window.kill());
  await window.waitForError(/Ovalune could not start: Ovalune is already open\./);
  let shown = [];
  for (let i = 0; i < 100 && !shown.some((w) => w.title === 'Ovalune'); i++) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    shown = window.windows();
  }
  await new Promise((resolve) => setTimeout(resolve, 1000)); // time for a window behind it
  shown = window.windows().filter((w) => w.title === 'Ovalune');
  assert.equal(shown.length, 1, JSON.stringify(shown));
  assert.ok(shown[0].width < 980 && shown[0].height < 700, `only the message: ${JSON.stringify(shown)}`);
  window.kill();
  await first.stop();

  // Once the first has ended, however it ended, the folder is free again.
  const killed = await startProgram(home);
  killed.child.kill('SIGKILL');
  await killed.exited;
  const after = await startProgram(home);
  assert.deepEqual(await after.invoke('app_version'), { ok: '0.8.4' });
  await after.stop();
});

// Rows of about `megabytes` in all that compress as badly as scans, for a
// copy that takes long enough to be cut short; each row's text is JSON.
function plantLargeStore(home, megabytes) {
  const db = path.join(dataFolder(home), 'ovalune.db');
  sql(db, `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ${megabytes})
    INSERT INTO ovl_store (key, data) SELECT 'household:' || i, '"' || hex(randomblob(524288)) || '"' FROM n;
    INSERT INTO ovl_store (key, data) VALUES ('global', '{}');`);
}

// Once a file whose name ends so, with bytes in it, is in the folder.
async function waitForFile(folder, ending, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  const found = () => fs.existsSync(folder) && fs.readdirSync(folder)
    .some((name) => name.endsWith(ending) && fs.statSync(path.join(folder, name)).size > 0);
  while (!found()) {
    if (Date.now() > end) throw new Error(`no ${ending} file appeared in ${folder}`);
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
}

test('a snapshot cut short by a crash never stands in for the day\'s, and is made again', async () => {
  const home = freshHome();
  await (await startProgram(home)).stop();
  plantLargeStore(home, 300);
  const snapshots = path.join(dataFolder(home), 'daily-snapshots');

  const cut = spawnProgram(home);
  await waitForFile(snapshots, '.db.partial');
  cut.child.kill('SIGKILL');
  await cut.exited;
  assert.deepEqual(snapshotsIn(snapshots), [], 'the part copy counts as today\'s');

  const next = await startProgram(home);
  const made = fs.readdirSync(snapshots);
  assert.equal(made.length, 1);
  assert.match(made[0], SNAPSHOT_NAME);
  assert.equal(sql(path.join(snapshots, made[0]), 'SELECT count(*) FROM ovl_store'), '301');
  await next.stop();
});

test('a document save cut short leaves nothing behind after the next start', async () => {
  const home = freshHome();
  const program = await startProgram(home);
  await program.invoke('set_password', { password: 'secret-one', hint: '' });
  const documents = path.join(dataFolder(home), 'documents');
  // Large enough that its write is still going when the program is killed.
  const data = Buffer.alloc(90 * 1024 * 1024, 7).toString('base64');
  program.invoke('save_document', { name: 'scan.pdf', data }).catch(() => {});
  const deadline = Date.now() + 20000;
  let part = null;
  while (!part) {
    if (Date.now() > deadline) throw new Error('the document was never being written');
    part = fs.existsSync(documents) && fs.readdirSync(documents).find((name) => name.endsWith('.part'));
    if (!part) await new Promise((resolve) => setTimeout(resolve, 2));
  }
  program.child.kill('SIGKILL');
  await program.exited;
  assert.ok(fs.readdirSync(documents).some((name) => name.endsWith('.part')));

  const next = await startProgram(home);
  assert.deepEqual(fs.readdirSync(documents), []);
  await next.stop();
});
