#!/usr/bin/env node
// Times making and restoring a backup through the page and the program, next
// to the format's own work done directly, in the same run:
//
//   node bench/backup.mjs [ROUNDS] [MEGABYTES ...]      (1 round of 100 and 1000 unless given)
//
// For each size, a fresh data folder of the test build's ovalune --serve,
// opened in headless Chromium: one patient whose records name the documents
// (random bytes, as scans and photos are compressed already; 20 documents up
// to 100 MB, 50 above), written where save_document puts them.
// - make: from backupRun (the password's submit) to "Backup Saved":
//   make_backup (the documents read, gzip, PBKDF2, encryption into the
//   private folder) and save_backup (the copy at the chosen place, read back
//   and decrypted with the tag checked);
// - restore: from backupRestore (the file picked) to the restored state
//   saved, just before the page reloads: open_backup, unlock_backup (PBKDF2,
//   decryption, gunzip, the documents unpacked), apply_backup (the documents
//   placed and flushed), the save;
// - direct: build-test/backup_direct_bench on the same file's content JSON,
//   zlib and OpenSSL alone: make = PBKDF2 + gzip + AES-GCM encryption + the
//   proof's decryption; restore = PBKDF2 + decryption + gunzip;
// - previous page (100 MB and below): the page's own code before this version
//   (bench/previous-page-backup.js), whole files through write_backup and
//   read_backup and each document through save_document;
// - peak memory: the program's VmHWM after each step, less its resident size
//   when idle before it.
// The file dialogs answer at once: choosing a place is the user's time.
// Goal: make and restore within 1.3x of direct.
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { BUILD, ROOT, dataFolder, freshHome, launchBrowser, startProgram, welcomePage } from '../test/e2e/program.mjs';

const rounds = Number(process.argv[2]) || 1;
const sizes = process.argv.slice(3).map(Number).filter((n) => n > 0);
if (sizes.length === 0) sizes.push(100, 1000);
const PREVIOUS_UP_TO = 100;
const PASSWORD = 'bench password';
const BACKUP_PASSWORD = 'bench backup';
const PREVIOUS = fs.readFileSync(path.join(ROOT, 'bench', 'previous-page-backup.js'), 'utf8');

execFileSync('cmake', ['--build', BUILD, '--target', 'backup_direct_bench', 'ovalune'], { stdio: 'ignore' });

const drive = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-bench-drive-'));
const programs = [];
const homes = [];

function memory(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const bytes = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(status)[1]) * 1024;
  return { rss: bytes('VmRSS'), peak: bytes('VmHWM') };
}

async function openProgram(browser, answer, home = freshHome()) {
  homes.push(home);
  const program = await startProgram(home);
  programs.push(program);
  const { page } = await welcomePage(browser, program, PASSWORD);
  page.on('pageerror', (err) => console.error('page error:', err.message));
  // The file dialogs answer at once: picking a place is the user's time, not
  // the program's work.
  await page.evaluate((chosen) => {
    const invoke = OVL_STORE.invoke;
    OVL_STORE.invoke = (name, args) => (name.startsWith('plugin:dialog|') ? Promise.resolve(chosen) : invoke(name, args));
  }, answer);
  return { program, page, home };
}

async function closeProgram({ program, page, home }) {
  await page.context().close();
  await program.stop();
  fs.rmSync(home.root, { recursive: true, force: true });
}

// A home whose documents folder holds `count` documents of `bytes` each.
function plantDocuments(count, bytes) {
  const home = freshHome();
  const folder = path.join(dataFolder(home), 'documents');
  fs.mkdirSync(folder, { recursive: true });
  const ids = [];
  for (let i = 0; i < count; i++) {
    const id = `1700000000-${crypto.randomBytes(4).toString('hex')}-scan-${i}.pdf`;
    fs.writeFileSync(path.join(folder, id), crypto.randomBytes(bytes));
    ids.push(id);
  }
  return { home, ids };
}

function nameRecords(page, ids) {
  return page.evaluate(async (refs) => {
    FORM_ACTIONS.profile({ name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03', insChoice: 'no' });
    refs.forEach((id, i) => OVL_TEST.model().householdData[1].records.push({ uid: `r${i}`, title: `Scan ${i}`, file: `stored:${id}` }));
    normalizeAll();
    OVL_TEST.save();
    await OVL_STORE.flush();
    nav();
    render('backup');
  }, ids);
}

function timeMake(page) {
  return page.evaluate(async (password) => {
    const started = performance.now();
    await backupRun(password, '');
    const took = performance.now() - started;
    if (!document.querySelector('#modal-body h2').textContent.includes('Backup Saved')) {
      throw new Error(document.querySelector('#modal-body').textContent);
    }
    closeModal();
    return took;
  }, BACKUP_PASSWORD);
}

// Up to the restored state saved; the reload that follows is the page's start.
async function timeRestore(page) {
  await page.evaluate(async (password) => {
    const started = performance.now();
    await backupRestore();
    await backupOpen(password);
    if (!document.querySelector('#modal-body [data-action="confirm-yes"]')) throw new Error(document.querySelector('#modal-body').textContent);
    const opened = performance.now();
    // The restored state's save is the last flush before the reload.
    const flush = OVL_STORE.flush;
    OVL_STORE.flush = async () => {
      await flush();
      sessionStorage.setItem('bench-restored', JSON.stringify({ open: opened - started, apply: performance.now() - opened }));
    };
    OVL_TEST.act('confirm-yes');
  }, BACKUP_PASSWORD);
  await page.waitForEvent('load', { timeout: 0 });
  await page.waitForSelector('#patient-select', { timeout: 0 });
  const marks = JSON.parse(await page.evaluate(() => sessionStorage.getItem('bench-restored')));
  return { ...marks, total: marks.open + marks.apply };
}

function timePrevious(page, code, ...args) {
  return page.evaluate(async ({ source, step, values }) => {
    (0, eval)(source);
    const started = performance.now();
    await window.previousBackup[step](...values);
    return performance.now() - started;
  }, { source: PREVIOUS, step: code, values: args });
}

async function round(browser, megabytes) {
  const count = megabytes > 100 ? 50 : 20;
  const file = path.join(drive, `bench-${megabytes}.ovlbackup`);
  const previousFile = path.join(drive, `previous-${megabytes}.ovlbackup`);
  const row = { megabytes, count };

  const planted = plantDocuments(count, Math.round((megabytes * 1048576) / count));
  const maker = await openProgram(browser, file, planted.home);
  await nameRecords(maker.page, planted.ids);
  const idleMake = memory(maker.program.child.pid);
  row.make = await timeMake(maker.page);
  row.makeMemory = memory(maker.program.child.pid).peak - idleMake.rss;
  row.idle = idleMake.rss;
  if (megabytes <= PREVIOUS_UP_TO) row.previousMake = await timePrevious(maker.page, 'make', BACKUP_PASSWORD, '', previousFile);
  await closeProgram(maker);

  row.direct = JSON.parse(execFileSync(path.join(BUILD, 'backup_direct_bench'), [file, BACKUP_PASSWORD], { encoding: 'utf8' }));
  row.file = fs.statSync(file).size;

  const restorer = await openProgram(browser, file);
  const idleRestore = memory(restorer.program.child.pid);
  row.restore = (await timeRestore(restorer.page)).total;
  row.restoreMemory = memory(restorer.program.child.pid).peak - idleRestore.rss;
  await closeProgram(restorer);

  if (megabytes <= PREVIOUS_UP_TO) {
    const previous = await openProgram(browser, previousFile);
    row.previousRestore = await timePrevious(previous.page, 'restore', previousFile, BACKUP_PASSWORD);
    await closeProgram(previous);
  }
  fs.rmSync(file, { force: true });
  fs.rmSync(previousFile, { force: true });
  return row;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${Math.round(value)} ms`.padStart(9);
const mb = (bytes) => `${(bytes / 1048576).toFixed(0)} MB`;

const browser = await launchBrowser();
const results = [];
try {
  for (const megabytes of sizes) {
    const rows = [];
    for (let r = 0; r < rounds; r++) {
      rows.push(await round(browser, megabytes));
      const last = rows.at(-1);
      console.log(`${megabytes} MB round ${r + 1}: make ${ms(last.make)}, restore ${ms(last.restore)}`
        + `${last.previousMake ? `; previous page: make ${ms(last.previousMake)}, restore ${ms(last.previousRestore)}` : ''}`);
    }
    results.push(rows);
  }
} finally {
  await browser.close();
  await Promise.all(programs.map((program) => program.stop()));
  for (const home of homes) fs.rmSync(home.root, { recursive: true, force: true });
  fs.rmSync(drive, { recursive: true, force: true });
}

for (const rows of results) {
  const med = (pick) => median(rows.map(pick));
  const { megabytes, count } = rows[0];
  const direct = {
    make: med((r) => r.direct.pbkdf2 + r.direct.gzip + r.direct.encrypt + r.direct.decrypt),
    restore: med((r) => r.direct.pbkdf2 + r.direct.decrypt + r.direct.gunzip),
  };
  const make = med((r) => r.make);
  const restore = med((r) => r.restore);
  console.log(`\n${megabytes} MB in ${count} documents; content ${(rows[0].direct.content / 1048576).toFixed(1)} MB of JSON,`
    + ` file ${(rows[0].file / 1048576).toFixed(1)} MB; median of ${rows.length} round(s)`);
  const previous = (key, value) => (rows[0][key] === undefined ? ''
    : `   previous page ${ms(med((r) => r[key]))} (${(med((r) => r[key]) / value).toFixed(2)}x the new)`);
  console.log(`make:    ${ms(make)}   direct ${ms(direct.make)}   ratio ${(make / direct.make).toFixed(2)}x${previous('previousMake', make)}`);
  console.log(`restore: ${ms(restore)}   direct ${ms(direct.restore)}   ratio ${(restore / direct.restore).toFixed(2)}x${previous('previousRestore', restore)}`);
  console.log(`direct: PBKDF2 ${ms(med((r) => r.direct.pbkdf2))}, gzip ${ms(med((r) => r.direct.gzip))},`
    + ` encrypt ${ms(med((r) => r.direct.encrypt))}, decrypt ${ms(med((r) => r.direct.decrypt))}, gunzip ${ms(med((r) => r.direct.gunzip))}`);
  console.log(`the program's peak memory above idle (${mb(med((r) => r.idle))} resident): make ${mb(med((r) => r.makeMemory))},`
    + ` restore ${mb(med((r) => r.restoreMemory))}`);
}
