#!/usr/bin/env node
// Times making and restoring a backup of 100 MB of stored documents, next to
// the same gzip and AES-GCM work done directly with the browser's compression
// streams and Web Crypto, in the same page of the same run.
//
//   node bench/backup.mjs [ROUNDS] [MEGABYTES]
//
// A fresh data folder of build/ovalune --serve, opened in headless Chromium:
// two patients whose records name 20 stored documents of random bytes (scans
// and photos are compressed already).
// - make: from the password's submit to "Backup Saved": the documents read,
//   gzip, PBKDF2, encryption, the proof decryption, write_backup with its
//   read-back;
// - restore: from the file picked to the restored state saved, just before the
//   page reloads: read_backup, the header, PBKDF2, decryption, gunzip, the
//   documents stored again, the save; the reload into the records on its own;
// - direct: make = gzip + PBKDF2 + encrypt + decrypt of the same content;
//   restore = PBKDF2 + decrypt + gunzip;
// - bridge alone: the same commands with the same data and nothing else, in a
//   fresh page (read_document of each document and write_backup of the file;
//   read_backup of the file and save_document of each document): what is left
//   of make and restore without them is the page's own work.
// Goal: make and restore within 1.5x of direct.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createPassword, freshHome, launchBrowser, passRightsScreen, startProgram } from '../test/e2e/program.mjs';

const rounds = Number(process.argv[2]) || 3;
const megabytes = Number(process.argv[3]) || 100;
const DOCUMENTS = 20;
const PASSWORD = 'bench password';
const BACKUP_PASSWORD = 'bench backup';

const drive = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-bench-drive-'));
const file = path.join(drive, 'bench.ovlbackup');

// Stopped at the end whatever happens; a bench has no test runner to do it.
const programs = [];

async function openProgram(browser) {
  const program = await startProgram(freshHome());
  programs.push(program);
  const page = await (await browser.newContext()).newPage();
  page.on('dialog', (dialog) => dialog.accept(file));
  page.on('pageerror', (err) => console.error('page error:', err.message));
  await page.goto(program.url);
  await createPassword(page, PASSWORD);
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  await passRightsScreen(page);
  return { program, page };
}

// Two patients, and the documents stored through the page and named by records.
async function plant(page) {
  await page.evaluate(async ({ count, size }) => {
    FORM_ACTIONS.profile({ name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03', insChoice: 'no' });
    FORM_ACTIONS.profile({ name: 'Ben Lee', relationship: 'Child', dob: '2010-04-05', insChoice: 'no' });
    for (let i = 0; i < count; i++) {
      const bytes = new Uint8Array(size);
      for (let at = 0; at < size; at += 65536) crypto.getRandomValues(bytes.subarray(at, at + 65536));
      const ref = await OVL_STORE.saveDocument(`scan-${i}.pdf`, bytes);
      D.householdData[1 + (i % 2)].records.push({ uid: `r${i}`, title: `Scan ${i}`, file: ref });
    }
    normalizeAll();
    persist();
    await OVL_STORE.flush();
    nav();
    render('backup');
  }, { count: DOCUMENTS, size: Math.round((megabytes * 1048576) / DOCUMENTS) });
}

// The page's make, timed inside the page.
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

// The direct work, over the content of the backup just made (opened first,
// outside the timing).
function timeDirect(page) {
  return page.evaluate(async (password) => {
    const picked = readBackupHeader(UNB64(await OVL_STORE.invoke('read_backup', { path: D.lastBackup.path })));
    const salt = UNB64(picked.header.salt);
    const iv = UNB64(picked.header.iv);
    const derive = async () => {
      const base = await crypto.subtle.importKey('raw', new TextEncoder().encode(password), 'PBKDF2', false, ['deriveKey']);
      return crypto.subtle.deriveKey({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations: 310000 }, base,
        { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
    };
    const pipe = async (bytes, step) => new Uint8Array(await new Response(new Blob([bytes]).stream().pipeThrough(step)).arrayBuffer());
    const gzipped = new Uint8Array(await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, await derive(), picked.body));
    const content = await pipe(gzipped, new DecompressionStream('gzip'));

    let started = performance.now();
    const key = await derive();
    const packed = await pipe(content, new CompressionStream('gzip'));
    const body = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, packed);
    await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, key, body);
    const make = performance.now() - started;

    started = performance.now();
    const key2 = await derive();
    const opened = await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, key2, body);
    await pipe(new Uint8Array(opened), new DecompressionStream('gzip'));
    const restore = performance.now() - started;
    return { make, restore, content: content.length, file: picked.bytes.length };
  }, BACKUP_PASSWORD);
}

// The bridge's commands alone with the same data, in a page of their own:
// read_backup and save_document of each document (what a restore sends), then
// read_document of each and write_backup of the file (what a backup sends).
function timeBridge(page) {
  return page.evaluate(async (password) => {
    const picked = readBackupHeader(UNB64(await OVL_STORE.invoke('read_backup', { path: window.benchFile })));
    const content = await openBackupContent(picked, password);
    const docs = Object.entries(content.docs);
    const fileText = B64(picked.bytes);

    let started = performance.now();
    UNB64(await OVL_STORE.invoke('read_backup', { path: window.benchFile }));
    const refs = [];
    for (const [id, data] of docs) refs.push(await OVL_STORE.saveDocumentBase64(restoredName(id), data));
    const restore = performance.now() - started;

    started = performance.now();
    for (const ref of refs) await OVL_STORE.readDocumentBase64(ref);
    await OVL_STORE.invoke('write_backup', { data: fileText, path: `${window.benchFile}.again` });
    const make = performance.now() - started;
    return { make, restore };
  }, BACKUP_PASSWORD);
}

// The page's restore, timed inside the page up to the reload; then the reload
// into the restored records, timed from here.
async function timeRestore(page) {
  await page.evaluate(async (password) => {
    const started = performance.now();
    await backupRestore();
    let apply = null;
    confirmBox = (title, html, label, callback) => {
      apply = callback;
    };
    await backupOpen(password);
    const opened = performance.now();
    const save = saveRestoredState;
    // Kept for after the reload: nothing else of the page survives it.
    saveRestoredState = async (state) => {
      await save(state);
      sessionStorage.setItem('bench-restored', JSON.stringify({
        read: opened - started, apply: performance.now() - opened, at: performance.timeOrigin + performance.now(),
      }));
    };
    apply();
  }, BACKUP_PASSWORD);
  await page.waitForEvent('load');
  await page.waitForSelector('#patient-select');
  const shownAt = Date.now();
  const marks = JSON.parse(await page.evaluate(() => sessionStorage.getItem('bench-restored')));
  const names = await page.locator('#patient-select option').allInnerTexts();
  if (names.join() !== 'Ann Lee,Ben Lee') throw new Error(`restored patients: ${names}`);
  return { ...marks, total: marks.read + marks.apply, reload: shownAt - marks.at };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${Math.round(value)} ms`.padStart(9);

const browser = await launchBrowser();
const rows = [];
try {
  for (let round = 0; round < rounds; round++) {
    const maker = await openProgram(browser);
    await plant(maker.page);
    const make = await timeMake(maker.page);
    const direct = await timeDirect(maker.page);
    await maker.page.context().close();
    await maker.program.stop();

    const alone = await openProgram(browser);
    await alone.page.evaluate((path) => { window.benchFile = path; }, file);
    const bridge = await timeBridge(alone.page);
    await alone.page.context().close();
    await alone.program.stop();

    const restorer = await openProgram(browser);
    const restore = await timeRestore(restorer.page);
    await restorer.page.context().close();
    await restorer.program.stop();
    rows.push({ make, restore, direct, bridge });
    console.log(`round ${round + 1}: make ${ms(make)} (direct ${ms(direct.make)}, bridge alone ${ms(bridge.make)}); `
      + `restore ${ms(restore.total)} = read and open ${ms(restore.read)} + store again ${ms(restore.apply)} `
      + `(direct ${ms(direct.restore)}, bridge alone ${ms(bridge.restore)}); reload ${ms(restore.reload)}`);
  }
} finally {
  await browser.close();
  await Promise.all(programs.map((program) => program.stop()));
  fs.rmSync(drive, { recursive: true, force: true });
}

const { content, file: size } = rows[0].direct;
const med = (pick) => median(rows.map(pick));
const line = (name, total, direct, bridge, what) => console.log(`${name} ${ms(total)}   direct ${what} ${ms(direct)}`
  + `   ratio ${(total / direct).toFixed(2)}x   (the bridge's commands alone ${ms(bridge)};`
  + ` the rest ${((total - bridge) / direct).toFixed(2)}x direct)`);
console.log(`\n${DOCUMENTS} documents, ${megabytes} MB; content ${(content / 1048576).toFixed(1)} MB of JSON,`
  + ` file ${(size / 1048576).toFixed(1)} MB; median of ${rounds} round(s)`);
line('make:   ', med((r) => r.make), med((r) => r.direct.make), med((r) => r.bridge.make),
  'gzip + PBKDF2 + AES-GCM encrypt and decrypt');
line('restore:', med((r) => r.restore.total), med((r) => r.direct.restore), med((r) => r.bridge.restore),
  'PBKDF2 + AES-GCM decrypt + gunzip           ');
console.log(`the reload into the restored records: ${ms(med((r) => r.restore.reload))}`);
