// Killing the program at random moments while it saves must leave a sound
// database holding exactly one whole save: the last one confirmed, or the one
// that was under way. Every other save sends only some rows and keeps the rest.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { dataFolder, freshHome, startProgram } from './program.mjs';

const KILLS = Number(process.env.OVL_KILLS || 200);
const LANES = 2; // two homes side by side halve the wall time
const PASSWORD = 'kill test 1';

const sqlite = (db, ...args) => execFileSync('sqlite3', [...args, db], { encoding: 'utf8' }).trim();

// Save number n after the stored rows `before` ({key: the save that wrote it}):
// its arguments, and the rows it leaves ({key: n}). An even save after a
// whole one sends the global row and patient 1 and keeps the other patients;
// any other sends a global row and 1 to 4 patients, each row marked with n.
function model(n, before) {
  const row = (key) => ({ key, data: JSON.stringify({ n, pad: key.repeat(60000 / key.length) }) });
  const others = Object.keys(before).filter((key) => key !== 'global' && key !== 'household:1');
  if (n % 2 === 0 && 'household:1' in before) {
    return { args: { rows: [row('global'), row('household:1')], keep: others },
      after: { ...before, global: n, 'household:1': n } };
  }
  const keys = ['global', ...Array.from({ length: 1 + (n % 4) }, (_, i) => `household:${i + 1}`)];
  return { args: { rows: keys.map(row) }, after: Object.fromEntries(keys.map((key) => [key, n])) };
}

// The rows the database holds ({key: the save that wrote it}), or a fault.
function storedSave(db) {
  const check = sqlite(db, "-cmd", "PRAGMA integrity_check");
  if (check !== 'ok') return { fault: `integrity_check: ${check}` };
  const text = sqlite(db, '-json', '-cmd', "SELECT key, json_extract(data, '$.n') AS n FROM ovl_store ORDER BY key");
  return { rows: Object.fromEntries((text ? JSON.parse(text) : []).map((r) => [r.key, r.n])) };
}

const sorted = (rows) => Object.fromEntries(Object.entries(rows).sort(([a], [b]) => (a < b ? -1 : 1)));

async function lane(kills) {
  const home = freshHome();
  const db = path.join(dataFolder(home), 'ovalune.db');
  let confirmed = {}; // the rows of the last save that answered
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
      const save = model(++next, confirmed);
      sent = save.after;
      const started = performance.now();
      const reply = program.invoke('save_state', save.args);
      if (count === victim) {
        setTimeout(() => program.child.kill('SIGKILL'), Math.random() * 0.4 * saveTime);
      }
      try {
        assert.deepEqual(await reply, { ok: null });
      } catch (error) {
        if (count !== victim) throw error;
        break; // killed before it answered
      }
      confirmed = save.after;
      saveTime = 0.8 * saveTime + 0.2 * (performance.now() - started);
      if (count === victim) {
        await program.exited;
        break;
      }
    }
    assert.equal((await program.exited).signal, 'SIGKILL');

    const stored = storedSave(db);
    assert.equal(stored.fault, undefined, `after kill ${kill + 1}: ${stored.fault}`);
    const held = JSON.stringify(stored.rows);
    assert.ok(held === JSON.stringify(sorted(confirmed)) || held === JSON.stringify(sorted(sent)),
      `after kill ${kill + 1}: holds ${held}, confirmed ${JSON.stringify(confirmed)}, under way ${JSON.stringify(sent)}`);
    confirmed = stored.rows;
  }

  // The program itself reads the last whole save back.
  const program = await startProgram(home);
  assert.deepEqual(await program.invoke('unlock', { password: PASSWORD }), { ok: true });
  const { ok: rows } = await program.invoke('load_state');
  assert.deepEqual(Object.fromEntries(rows.map((r) => [r.key, JSON.parse(r.data).n])), confirmed);
  await program.stop();
  return kills;
}

test(`${KILLS} kills while saving leave one whole save each time`, { timeout: 600_000 }, async () => {
  const share = Math.ceil(KILLS / LANES);
  const done = await Promise.all(Array.from({ length: LANES }, (_, i) => lane(Math.min(share, KILLS - i * share))));
  assert.equal(done.reduce((a, b) => a + b, 0), KILLS);
});
