// Killing the program at random moments while it saves must leave a sound
// database holding exactly one whole save: the last one confirmed, or the one
// that was under way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { dataFolder, freshHome, startProgram } from './program.mjs';

const KILLS = Number(process.env.OVL_KILLS || 200);
const LANES = 2; // two homes side by side halve the wall time
const PASSWORD = 'kill test 1';

const sqlite = (db, ...args) => execFileSync('sqlite3', [...args, db], { encoding: 'utf8' }).trim();

// Save number n: a global row and 1 to 4 patients, each row marked with n.
function model(n) {
  const patients = 1 + (n % 4);
  const rows = [{ key: 'global', data: JSON.stringify({ n, patients, pad: 'g'.repeat(40000) }) }];
  for (let p = 1; p <= patients; p++) {
    rows.push([`household:${p}`, JSON.stringify({ n, pad: String(p).repeat(60000) })]);
  }
  return rows;
}

// The one save the database holds, or a description of what is wrong with it.
function storedSave(db) {
  const check = sqlite(db, "-cmd", "PRAGMA integrity_check");
  if (check !== 'ok') return { fault: `integrity_check: ${check}` };
  const text = sqlite(db, '-json', '-cmd',
    "SELECT key, json_extract(data, '$.n') AS n, json_extract(data, '$.patients') AS patients FROM ovl_store ORDER BY key");
  const rows = text ? JSON.parse(text) : [];
  if (rows.length === 0) return { n: 0 };
  const global = rows.find((r) => r.key === 'global');
  if (!global) return { fault: `no global row: ${text}` };
  const keys = rows.map((r) => r.key).join(',');
  const expected = ['global', ...Array.from({ length: global.patients }, (_, i) => `household:${i + 1}`)].sort().join(',');
  if (keys !== expected) return { fault: `rows ${keys}, expected ${expected}` };
  if (rows.some((r) => r.n !== global.n)) return { fault: `rows of different saves: ${text}` };
  return { n: global.n };
}

async function lane(kills) {
  const home = freshHome();
  const db = path.join(dataFolder(home), 'ovalune.db');
  let confirmed = 0; // the last save that answered
  let next = 0;
  let saveTime = 50; // ms, a running average
  for (let kill = 0; kill < kills; kill++) {
    const program = await startProgram(home);
    const unlocked = kill === 0
      ? await program.invoke('set_password', { password: PASSWORD, hint: '' })
      : await program.invoke('unlock', { password: PASSWORD });
    assert.ok('ok' in unlocked && unlocked.ok !== false, JSON.stringify(unlocked));

    // The kill lands at a random moment of a random one of the next few saves,
    // timed from how long saves have taken so far (their replies reach us well
    // after the program has finished them).
    const victim = 1 + Math.floor(Math.random() * 3);
    let sent = confirmed;
    for (let count = 1; ; count++) {
      const n = ++next;
      sent = n;
      const started = performance.now();
      const reply = program.invoke('save_state', { rows: model(n) });
      if (count === victim) {
        setTimeout(() => program.child.kill('SIGKILL'), Math.random() * 0.4 * saveTime);
      }
      try {
        assert.deepEqual(await reply, { ok: null });
      } catch (error) {
        if (count !== victim) throw error;
        break; // killed before it answered
      }
      confirmed = n;
      saveTime = 0.8 * saveTime + 0.2 * (performance.now() - started);
      if (count === victim) {
        await program.exited;
        break;
      }
    }
    assert.equal((await program.exited).signal, 'SIGKILL');

    const stored = storedSave(db);
    assert.equal(stored.fault, undefined, `after kill ${kill + 1}: ${stored.fault}`);
    assert.ok(stored.n === confirmed || stored.n === sent,
      `after kill ${kill + 1}: holds save ${stored.n}, confirmed ${confirmed}, under way ${sent}`);
    confirmed = stored.n;
  }

  // The program itself reads the last whole save back.
  const program = await startProgram(home);
  assert.deepEqual(await program.invoke('unlock', { password: PASSWORD }), { ok: true });
  const { ok: rows } = await program.invoke('load_state');
  const n = JSON.parse(rows.find((r) => r.key === 'global').data).n;
  assert.equal(n, confirmed);
  assert.equal(rows.length, 2 + (n % 4));
  await program.stop();
  return kills;
}

test(`${KILLS} kills while saving leave one whole save each time`, { timeout: 600_000 }, async () => {
  const share = Math.ceil(KILLS / LANES);
  const done = await Promise.all(Array.from({ length: LANES }, (_, i) => lane(Math.min(share, KILLS - i * share))));
  assert.equal(done.reduce((a, b) => a + b, 0), KILLS);
});
