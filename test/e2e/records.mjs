// The stored rows of a test's data folder, read and planted with the sqlite3
// command-line program, and the commands a page sends.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { dataFolder, launchBrowser, startProgram, unlockToRecords } from './program.mjs';

const database = (home) => path.join(dataFolder(home), 'ovalune.db');
const quote = (text) => `'${String(text).replace(/'/g, "''")}'`;
const sqlite = (file, statement) => execFileSync('sqlite3', [file, statement], { encoding: 'utf8' }).trim();

// rows: [{key, data}]; replaces whatever is stored. The statements go in on
// standard input: a large household's rows are more than a command line holds.
export function plantRows(home, rows) {
  const inserts = rows.map((r) => `INSERT INTO ovl_store (key, data) VALUES (${quote(r.key)}, ${quote(r.data)});`);
  const script = ['BEGIN;', 'DELETE FROM ovl_store;', ...inserts, 'COMMIT;'].join('\n');
  execFileSync('sqlite3', [database(home)], { input: script, maxBuffer: 1 << 30 });
}

export function storedRows(home) {
  const out = execFileSync('sqlite3', ['-json', database(home), 'SELECT key, data FROM ovl_store ORDER BY key'], { maxBuffer: 1 << 30 });
  const text = out.toString().trim();
  return text ? JSON.parse(text) : [];
}

// What a copy of ovalune.db alone (no write-ahead log beside it, as a user
// copying the file by hand would take it) holds: its rows as one text, and
// whether it holds the password.
export function fileAlone(home) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-copy-'));
  try {
    const copy = path.join(folder, 'ovalune.db');
    fs.copyFileSync(database(home), copy);
    return {
      rows: sqlite(copy, "SELECT group_concat(key || '=' || data, ' | ') FROM (SELECT key, data FROM ovl_store ORDER BY key)"),
      password: sqlite(copy, "SELECT count(*) FROM ovl_meta WHERE key = 'password_hash'") === '1',
    };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The names of the native commands the page sends, in order.
export function watchCommands(page) {
  const names = [];
  page.on('request', (request) => {
    const match = /\/ipc\/([^?]+)$/.exec(new URL(request.url()).pathname);
    if (match) names.push(decodeURIComponent(match[1]));
  });
  return names;
}

// A page on the program in a new context of the browser: its errors and any
// browser prompt (dismissed) are kept as problems, its commands in sent.
export async function openWatched(browser, program) {
  const page = await (await browser.newContext()).newPage();
  const sent = watchCommands(page);
  const problems = [];
  page.on('pageerror', (err) => problems.push(err.message));
  page.on('dialog', (dialog) => {
    problems.push(`dialog: ${dialog.message()}`);
    dialog.dismiss();
  });
  await page.goto(program.url);
  return { page, sent, problems };
}

// Once the page's last save is on disk: the page closed, the program stopped
// and started again on the same folder, and a new page unlocked with the
// password. Returns the new program with what openWatched returns.
export async function restartUnlocked(browser, program, page, password) {
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  await page.context().close();
  await program.stop();
  const next = await startProgram(program.home);
  const opened = await openWatched(browser, next);
  await unlockToRecords(opened.page, password);
  return { program: next, ...opened };
}

// How the page's loading ended, once the page has started: "ok" with the number
// of patients it brought, or "failed" with the load error. The frame shows
// which: its footer once the page runs, only the load-error card otherwise.
export async function loadOutcome(page) {
  await page.waitForSelector('#ovl-save-status, #content h3:text("Ovalune could not open your records")');
  return page.evaluate(() => {
    if (window.OVL_LOAD_ERROR !== undefined) {
      return { state: 'failed', text: `Nothing will be saved until this is fixed: ${window.OVL_LOAD_ERROR}` };
    }
    const saved = window.OVL_SAVED;
    const patients = saved && saved.householdData ? Object.keys(saved.householdData).length : 0;
    return { state: 'ok', text: `Loaded ${patients} patient(s).` };
  });
}

// Plants patients ({id, name, ...} each) with empty self-pay Households and the
// given global keys; the first patient is current and the first-open rights
// screen counts as seen.
export function plantPatients(home, profiles, globals = {}) {
  const household = (profile) => JSON.stringify({
    patient: { name: profile.name, dob: profile.dob || '' }, selfPay: true, insurance: [], encounters: [],
  });
  plantRows(home, [
    { key: 'global', data: JSON.stringify({
      profiles, activeProfileId: profiles.length ? profiles[0].id : null, rightsSeen: '2026-01-01T00:00:00.000Z', ...globals,
    }) },
    ...profiles.map((profile) => ({ key: `household:${profile.id}`, data: household(profile) })),
  ]);
}

// A page on the program in a new context of the browser, wide enough for the
// entry form beside its paper, once the menu lists the planted patients; its
// page errors are kept in errors. beforeLoad(page) may set up routes first.
export async function openOnPatients(browser, program, beforeLoad = async () => {}) {
  const page = await (await browser.newContext({ viewport: { width: 1500, height: 950 } })).newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  await beforeLoad(page);
  await page.goto(program.url);
  await page.waitForSelector('#patient-select');
  return { page, errors };
}

// For a test file: a browser and a program with a password, on the planted
// patients (as plantPatients takes them), both ended after the file's tests.
// The returned object holds them once the file's tests start.
export function programOnPatients(profiles, globals = {}) {
  const held = {};
  before(async () => {
    held.browser = await launchBrowser();
    held.program = await startProgram();
    await held.program.invoke('set_password', { password: 'river stone', hint: '' });
    plantPatients(held.program.home, profiles, globals);
  });
  after(async () => {
    await held.browser?.close();
    await held.program?.stop();
  });
  return held;
}

// When the snapshot householdWithSnapshot plants was taken (noon on
// 01/02/2025 here), as the page shows it.
export const SNAPSHOT_TAKEN = new Date(2025, 0, 2, 12, 0, 0);
export const SNAPSHOT_SHOWN = '01/02/2025 at 12:00 PM';

// A data folder with a password, one patient and a daily snapshot of them
// (under an older day's name, as an earlier version named them, and with its
// stamp); the program that wrote it is still running.
export async function householdWithSnapshot(password) {
  const program = await startProgram();
  await program.invoke('set_password', { password, hint: '' });
  plantPatients(program.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }]);
  // A row longer than a page, as any real household's is: it runs on in pages of its own.
  sqlite(database(program.home), "UPDATE ovl_store SET data = json_set(data, '$.scanNotes', hex(randomblob(10000))) WHERE key = 'household:1'");
  const snapshots = path.join(dataFolder(program.home), 'daily-snapshots');
  fs.mkdirSync(snapshots, { recursive: true });
  sqlite(database(program.home), `VACUUM INTO '${path.join(snapshots, 'ovl-2025-01-02.db')}'`);
  fs.utimesSync(path.join(snapshots, 'ovl-2025-01-02.db'), SNAPSHOT_TAKEN, SNAPSHOT_TAKEN);
  return program;
}

// Presses a ledger line's own Edit button (as the line's detail draws it),
// drawn into the page for the line with that uid.
export async function pressLineEdit(page, uid) {
  await page.evaluate((u) => {
    const line = OVL_TEST.model().encounters.find((item) => item.uid === u);
    document.getElementById('content').insertAdjacentHTML('beforeend',
      `<div id="test-row"><button type="button" data-action="edit-encounter" data-id="${line.id}">Edit</button></div>`);
  }, uid);
  await page.click('#test-row [data-action="edit-encounter"]');
}
