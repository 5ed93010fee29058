// A save writes the rows whose content changed: an edit of one patient's
// ledger line writes that patient's row, and the shared row only when a shared
// value changed too. Which rows a save wrote is told by their updated_at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { createPassword, dataFolder, passRightsScreen, sharedBrowser, startProgram } from './program.mjs';
import { openWatched, pressLineEdit, storedRows } from './records.mjs';

const launched = sharedBrowser();
const OLD = '2000-01-01 00:00:00';

const sql = (home, statement) => execFileSync('sqlite3', [path.join(dataFolder(home), 'ovalune.db'), statement],
  { encoding: 'utf8' }).trim();
const written = (home) => sql(home, `SELECT key FROM ovl_store WHERE updated_at <> '${OLD}' ORDER BY key`).split('\n').filter(Boolean);
const stored = (home, key) => JSON.parse(storedRows(home).find((r) => r.key === key).data);

test('an edit of one patient writes that patient\'s row, and the shared row only when a shared value changed', async (t) => {
  const program = await startProgram();
  t.after(() => program.stop());
  const { page, problems } = await openWatched(launched.browser, program);
  await createPassword(page, 'river stone');
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  await passRightsScreen(page);
  await page.evaluate(() => {
    for (const name of ['Ann Lee', 'Bo Lee', 'Cy Lee']) addPatient({ name, relationship: 'Self', dob: '1980-02-03', insChoice: 'no' });
    for (const id of [3, 2, 1]) {
      applyProfile(id);
      if (id === 3) newPractice({ uid: 'k1', name: 'Sunrise Family Medicine', doctors: ['Jane Public'], doctorInfo: {}, status: 'Active' });
      addEncounter(encounterFromForm({ dos: '2026-03-02', providerId: '1', doctor: 'Jane Public', desc: 'Office visit', claim: `C-${id}`,
        coverage: 'self', eobReceived: 'no' }));
    }
    commitChange();
    afterChange();
  });
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  const uid = await page.evaluate(() => OVL_TEST.model().encounters[0].uid);

  const cases = [
    { change: 'the description', fill: { desc: 'Office visit, follow-up' }, rows: ['household:1'] },
    { change: 'a doctor new to the practice', fill: { doctor: 'Sam Newdoc' }, rows: ['global', 'household:1'] },
  ];
  for (const { change, fill, rows } of cases) {
    sql(program.home, `UPDATE ovl_store SET updated_at = '${OLD}'`);
    await pressLineEdit(page, uid);
    for (const [name, value] of Object.entries(fill)) await page.fill(`#record-form [name="${name}"]`, value);
    await page.click('#record-form button[type="submit"]');
    await page.waitForSelector('#modal-body h2:text("Saved")');
    await page.click('#modal-body [data-close-modal]');
    await page.waitForSelector('#ovl-save-status[data-state="saved"]');
    assert.deepEqual(written(program.home), rows, change);
    const line = stored(program.home, 'household:1').encounters[0];
    for (const [name, value] of Object.entries(fill)) assert.equal(line[name], value, change);
  }
  assert.ok(stored(program.home, 'global').providers[0].doctors.includes('Sam Newdoc'));
  // Every patient's stored row is the page's model of that patient.
  const households = await page.evaluate(() => Object.entries(OVL_TEST.model().householdData)
    .map(([id, household]) => ({ key: `household:${id}`, data: JSON.stringify(household) })));
  assert.deepEqual(storedRows(program.home).filter((r) => r.key !== 'global'), households);
  assert.deepEqual(problems, []);
});

// A save names the rows it leaves as they are in `keep`: a household of a
// million stored rows costs the program a small multiple of the save's body.
test('a save that keeps a million stored rows holds the program within eight times its body', async (t) => {
  const program = await startProgram();
  t.after(() => program.stop());
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  const count = 1_000_000;
  sql(program.home, `WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ${count})
    INSERT INTO ovl_store (key, data, updated_at) SELECT 'household:' || (1712345678900 + i), '{}', '${OLD}' FROM n;
    INSERT INTO ovl_store (key, data, updated_at) VALUES ('global', '{}', '${OLD}');`);
  const keep = Array.from({ length: count }, (_, i) => `household:${1712345678901 + i}`);
  const global = '{"profiles":[]}';
  // As the page sends it (rows as they are after their list), and as JSON.
  const bodies = [
    ['application/x-ovl-rows', `ovl-rows:${JSON.stringify({ args: { keep }, rows: [['global', global.length]] })}\n${global}`],
    ['application/json', JSON.stringify({ rows: [{ key: 'global', data: global }], keep })],
  ];
  const status = `/proc/${program.child.pid}/status`;
  const kb = (name) => Number(new RegExp(`${name}:\\s+(\\d+)`).exec(fs.readFileSync(status, 'utf8'))[1]);
  for (const [type, body] of bodies) {
    fs.writeFileSync(`/proc/${program.child.pid}/clear_refs`, '5'); // the peak from here on
    const before = kb('VmRSS');
    const res = await fetch(`${program.origin}ipc/save_state`, {
      method: 'POST', body, headers: { 'X-Ovl-Key': program.key, 'Content-Type': type },
    });
    assert.equal(await res.text(), '{"ok":null}');
    const grownMb = (kb('VmHWM') - before) / 1024;
    const bodyMb = body.length / (1 << 20);
    assert.ok(grownMb < 8 * bodyMb, `${type}: ${Math.round(grownMb)} MB for a body of ${Math.round(bodyMb)} MB`);
  }
  assert.equal(sql(program.home, 'SELECT count(*) FROM ovl_store'), String(count + 1));
  assert.deepEqual(written(program.home), ['global']);
});
