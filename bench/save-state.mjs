#!/usr/bin/env node
// Times saving as the user meets it, in Chromium (--serve) and in the window:
//
// - a one-field edit (a ledger line's description, through its Edit form) from
//   the submit to the save's "Saved On This Computer", for a patient of 200
//   lines in a household whose other patients hold 20,000 lines, next to the
//   same edit with that patient alone in the household;
// - that edit's save from the page (from the moment the save queue reads the
//   model to the program's answer back in the page) next to the same SQLite
//   transaction done directly by the direct tool on a copy of the database:
//   the rows the save wrote (told by their updated_at), put in place; and that
//   save_state command alone, called from the page, next to the same, with
//   the trip of a command that carries and does nothing beside it (what the
//   engine's own messaging costs every command, whatever its rows);
// - a save after a change to every row (about 16 MB) from the page next to
//   the same transaction done directly (the table emptied and filled);
// - the same one-field edit on the largest patient, one of 20,000 lines in
//   the same household, next to the edit on the 200-line patient, with the
//   size of the row it wrote and the longest the page went without a frame
//   from the submit to "Saved".
//
// The edits are timed once the start's own work is over (a second after its
// save): the start turns every row into text once, and the engine clears up
// after it.
//
//   node bench/save-state.mjs [ROUNDS] [ENGINE ...]   (or bench/save-state.sh)
//
// Goals: the edit within 1.5x of the edit alone; each save from the page
// within 1.5x of the same transaction done directly; the edit on the largest
// patient within 2x of the edit on the 200-line one, the page never more
// than a frame (50 ms) without one. Beside them, the floor every command
// pays: a command that carries nothing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { freshHome } from '../test/e2e/program.mjs';
import { databaseCopy, directTool, ENGINES, median, openEngine, plantedHome, ratio, sql, unlock, waitIn } from './engines.mjs';
import { LINES, PATIENTS, stateRows, withPatientOf } from './household.mjs';

const rounds = Number(process.argv[2]) || 9;
const engines = process.argv.slice(3).length ? process.argv.slice(3) : ENGINES;
const direct = directTool();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-bench-'));
const EDITED = 'e11x0'; // the first ledger line of patient 11, the current patient
const OLD = '2000-01-01 00:00:00';

const SAVED = "return document.querySelector('#ovl-save-status')?.dataset.state === 'saved'";

// In the page: when the save queue reads the model (the write begins) and
// when the write's answer is back.
const WATCH = `
  const save = OVL_STORE.save;
  OVL_STORE.save = (getState, ...rest) => save((...args) => { window.__writeBegan = performance.now(); return getState(...args); }, ...rest);
  window.__nextSaved = () => new Promise((resolve) => { const stop = OVL_STORE.on('saved', () => { stop(); resolve(performance.now()); }); });
  return true`;

// In the page: the line's Edit form opened by its Edit button, one field
// changed, the form sent; answers the times from the submit and from the
// write's start to "Saved".
// The longest time between two frames while it waits is answered too.
const editRound = (round) => `
  document.getElementById('content').insertAdjacentHTML('beforeend', '<button type="button" id="bench-edit" data-edit="encounter|${EDITED}">Edit</button>');
  document.getElementById('bench-edit').click();
  const form = document.getElementById('demo-form');
  form.elements.desc.value = 'Office visit, round ${round}';
  const saved = window.__nextSaved();
  let gap = 0;
  let waiting = true;
  let last = performance.now();
  const frame = (now) => { gap = Math.max(gap, now - last); last = now; if (waiting) requestAnimationFrame(frame); };
  requestAnimationFrame(frame);
  const begin = performance.now();
  form.requestSubmit();
  const submit = performance.now() - begin;
  const end = await saved;
  waiting = false;
  gap = Math.max(gap, performance.now() - last);
  document.querySelector('#modal-body [data-close-modal]')?.click();
  return { edit: end - begin, write: end - window.__writeBegan, gap, submit };`;

// In the page, three seconds after loading the rows (for a second or two
// after handing over 16 MB, WebKit answers every message 20-30 ms late, with
// or without the window's parts; a user's edit comes later than that): the
// edited patient's row as stored, saved again and again by
// the save_state command alone, the other rows kept; and, beside each, a
// command that carries nothing and does nothing (app_version), the engine's
// own trip that every command pays. Answers each one's times.
const trips = (rounds) => `
  const rows = await window.__OVL__.invoke('load_state');
  const row = rows.find((r) => r.key === 'household:${PATIENTS + 1}');
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const keep = rows.filter((r) => r !== row).map((r) => r.key);
  const times = { save: [], empty: [] };
  for (let i = 0; i < ${rounds}; i++) {
    let begin = performance.now();
    await window.__OVL__.invoke('save_state', { rows: [{ key: row.key, data: row.data }], keep });
    times.save.push(performance.now() - begin);
    begin = performance.now();
    await window.__OVL__.invoke('app_version');
    times.empty.push(performance.now() - begin);
  }
  return times;`;

// In the page: a change to every row, and the whole model handed to the save
// queue, as an unknown change is.
const saveAll = (round) => `
  const model = OVL_TEST.model();
  model.rightsSeen = new Date(${round} * 1000).toISOString();
  for (const household of Object.values(model.householdData)) household.encounters[0].desc = 'Office visit, round ${round}';
  const saved = window.__nextSaved();
  OVL_TEST.save();
  const end = await saved;
  return end - window.__writeBegan;`;

// The rows a save wrote, and the same transaction done directly on a copy.
function directSave(home, label) {
  const written = sql(home, `SELECT key FROM ovl_store WHERE updated_at <> '${OLD}' ORDER BY key`).split('\n').filter(Boolean);
  const all = Number(sql(home, 'SELECT count(*) FROM ovl_store'));
  const rows = JSON.parse(sql(home, `SELECT json_group_array(json_object('key', key, 'data', data)) FROM ovl_store WHERE updated_at <> '${OLD}'`));
  const file = path.join(scratch, `${label}.json`);
  fs.writeFileSync(file, JSON.stringify({ rows, changed: written.length < all }));
  const { ms } = direct('save', databaseCopy(home, path.join(scratch, label)), file, rounds);
  return { ms, written, all };
}

const markAllOld = (home) => sql(home, `UPDATE ovl_store SET updated_at = '${OLD}'`);

async function edits(engine, state, { withSaves }) {
  const home = await plantedHome(freshHome(), stateRows(state));
  const session = await openEngine(engine, home);
  try {
    await unlock(session);
    await waitIn(session, SAVED);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await session.evaluate(WATCH);
    const times = { edit: [], write: [], gap: [], submit: [] };
    let written = null;
    for (let round = 0; round < rounds; round++) {
      markAllOld(home);
      const { edit, write, gap, submit } = await session.evaluate(editRound(round));
      times.edit.push(edit);
      times.write.push(write);
      times.gap.push(gap);
      times.submit.push(submit);
    }
    const rowBytes = Number(sql(home, `SELECT coalesce(max(length(CAST(data AS BLOB))), 0) FROM ovl_store WHERE updated_at <> '${OLD}'`));
    const result = { edit: median(times.edit), write: median(times.write), gap: median(times.gap), submit: median(times.submit), rowBytes };
    if (!withSaves) return result;
    written = directSave(home, 'edit');
    const tripTimes = await session.evaluate(trips(rounds));
    const trip = median(tripTimes.save);
    const empty = median(tripTimes.empty);
    const all = [];
    for (let round = 0; round < rounds; round++) {
      markAllOld(home);
      all.push(await session.evaluate(saveAll(round)));
    }
    return { ...result, written, trip, empty, whole: median(all), wholeDirect: directSave(home, 'whole') };
  } finally {
    await session.close();
  }
}

const ms = (value) => `${value.toFixed(1).padStart(8)} ms`;
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

try {
  const household = withPatientOf(200);
  const bytes = stateRows(household).reduce((sum, r) => sum + Buffer.byteLength(r.data), 0);
  console.log(`household: patient ${PATIENTS + 1} (current) with 200 ledger lines, and ${PATIENTS} patients with ${LINES.toLocaleString('en-US')} lines, ` +
    `${(bytes / 1e6).toFixed(1)} MB of rows; alone: that patient only; median of ${rounds} rounds`);
  for (const engine of engines) {
    const big = await edits(engine, household, { withSaves: true });
    const alone = await edits(engine, withPatientOf(200, { alone: true }), { withSaves: false });
    console.log(`  ${engine}:`);
    console.log(`    one-field edit to "Saved", in the household      ${ms(big.edit)}`);
    console.log(`    the same edit, the patient alone                 ${ms(alone.edit)}   ${ratio(big.edit, alone.edit)} (goal: 1.5x or less)`);
    const { written } = big;
    console.log(`    that edit's save from the page                   ${ms(big.write)}   wrote ${written.written.length} of ${written.all} rows (${written.written.join(', ')})`);
    console.log(`    the same transaction directly                    ${ms(written.ms)}   ${ratio(big.write, written.ms)}`);
    console.log(`    that save_state alone, from the page             ${ms(big.trip)}   ${ratio(big.trip, written.ms)} (goal: 1.5x or less)`);
    console.log(`    a command of no arguments (app_version), page    ${ms(big.empty)}   the engine's own trip, in every command`);
    console.log(`    a save of every row changed, from the page       ${ms(big.whole)}   wrote ${big.wholeDirect.written.length} of ${big.wholeDirect.all} rows`);
    console.log(`    the same transaction directly                    ${ms(big.wholeDirect.ms)}   ${ratio(big.whole, big.wholeDirect.ms)} (goal: 1.5x or less)`);
    const largest = await edits(engine, withPatientOf(LINES), { withSaves: false });
    const frames = (figures) => `longest without a frame ${ms(figures.gap).trim()}, the submit's own task ${ms(figures.submit).trim()}`;
    console.log(`    the edit on the 200-line patient                 ${ms(big.edit)}   row written ${megabytes(big.rowBytes)}`);
    console.log(`      ${frames(big)}`);
    console.log(`    the same edit, largest patient (${LINES.toLocaleString('en-US')} lines)   ${ms(largest.edit)}   ${ratio(largest.edit, big.edit)} (goal: 2x or less)`);
    console.log(`      row written ${megabytes(largest.rowBytes)}, ${frames(largest)} (goal: 50 ms or less)`);
  }
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
