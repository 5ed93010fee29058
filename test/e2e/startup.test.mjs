// The program as a process: its folders, files, snapshots and ways of ending.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { dataFolder, freshHome, spawnProgram, startProgram } from './program.mjs';

const sql = (db, statement) => execFileSync('sqlite3', [db, statement], { encoding: 'utf8' }).trim();
const mode = (file) => (fs.statSync(file).mode & 0o777).toString(8);
const localDate = () => {
  const d = new Date();
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
};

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

  const second = await startProgram(home);
  const snapshot = path.join(folder, 'daily-snapshots', `ovl-${localDate()}.db`);
  assert.equal(fs.existsSync(snapshot), true);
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
