#!/usr/bin/env node
// Times the page's start on a large household, from the moment the unlock
// screen goes away to the Dashboard drawn, next to load_state plus JSON.parse
// of the same rows, both in the same page of the same run.
//
//   node bench/startup.mjs [ROUNDS]
//
// The household: 10 patients, 20,000 ledger lines with payments, 5,000 medical
// records, planted in a fresh data folder of build/ovalune --serve and opened
// in headless Chromium. Goal: the start within 3x of load plus parse.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { dataFolder, freshHome, launchBrowser, startProgram } from '../test/e2e/program.mjs';

const PATIENTS = 10;
const LINES = 20000;
const RECORDS = 5000;
const PRACTICES = 40;
const PASSWORD = 'bench password';
const rounds = Number(process.argv[2]) || 5;

// A repeatable pseudo-random sequence, so every run times the same records.
let seed = 7;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const pick = (list) => list[Math.floor(random() * list.length)];
const money = (max) => Math.round(random() * max * 100) / 100;
const date = (i) => new Date(Date.UTC(2019, 0, 1) + (i % 2500) * 86400000).toISOString().slice(0, 10);

function householdRows() {
  const providers = Array.from({ length: PRACTICES }, (_, i) => ({
    id: i + 1, uid: `k${i + 1}`, name: `Practice ${i + 1} Medical Group`, type: 'Specialist',
    npi: String(1000000000 + i), tin: String(100000000 + i), phone: '555-0100', status: 'Active', balance: 0,
    doctors: [`Doctor ${i} Alpha, MD`, `Doctor ${i} Beta, DO`],
  }));
  const profiles = [];
  const rows = [];
  let ref = 0;
  for (let p = 1; p <= PATIENTS; p++) {
    profiles.push({ id: p, uid: `k${p}`, name: `Patient ${p}`, relationship: p === 1 ? 'Self' : 'Child', dob: '1990-01-01' });
    const encounters = [];
    const payments = [];
    for (let i = 0; i < LINES / PATIENTS; i++) {
      const practice = pick(providers);
      const id = 1600000000000 + p * 1000000 + i;
      const received = random() < 0.8;
      encounters.push({
        id, uid: `e${p}x${i}`, ref: `OVL-${String(++ref).padStart(4, '0')}`, dos: date(i), providerId: practice.id,
        provider: practice.name, doctor: practice.doctors[0], npi: practice.npi, tin: practice.tin,
        desc: 'Office visit', codes: '99213', diagnosis: 'E11.9', claim: `A${id}`,
        charge: money(400), allowed: received ? money(200) : null, insurancePaid: received ? money(150) : null,
        patientResp: received ? money(80) : null, eobReceived: received, planId: 1700000000000, selfPay: false,
        claimChecked: true, paymentsMigrated: true, holdStatus: '',
        patientPaid: 0, balance: 0, credit: 0, status: 'Open', billLower: false,
      });
      for (let k = 0, n = Math.floor(random() * 3); k < n; k++) {
        payments.push({ uid: `p${p}x${i}x${k}`, encounterId: id, date: date(i + 10), amount: money(40), method: 'Card', note: '' });
      }
    }
    const records = Array.from({ length: RECORDS / PATIENTS }, (_, i) => {
      const practice = pick(providers);
      return {
        uid: `r${p}x${i}`, type: 'Office / Clinic Notes', name: `Visit note ${i}`, dos: date(i),
        providerId: practice.id, provider: practice.name, doctor: practice.doctors[1],
        text: 'Assessment and plan. '.repeat(10), file: '', fileName: '',
      };
    });
    rows.push({
      key: `household:${p}`,
      data: JSON.stringify({
        patient: { name: `Patient ${p}`, dob: '1990-01-01' }, selfPay: false,
        insurance: [{ id: 1700000000000, uid: `i${p}`, name: 'Acme Health PPO', role: 'Primary', member: 'M1',
          start: '2019-01-01', status: 'Active', holderRel: 'Self', holderName: `Patient ${p}` }],
        encounters, payments, appointments: [], authorizations: [], records,
        communications: [], contacts: [], reps: [], taxExpenses: [],
      }),
    });
  }
  const shared = { profiles, activeProfileId: 1, providers, rightsSeen: '2026-01-01T00:00:00.000Z', providerRepairReviewed: true };
  return [{ key: 'global', data: JSON.stringify(shared) }, ...rows];
}

// The rows go in through the sqlite3 program, as a file of statements.
function plant(home, rows) {
  const quote = (text) => `'${text.replace(/'/g, "''")}'`;
  const script = ['BEGIN;', 'DELETE FROM ovl_store;',
    ...rows.map((r) => `INSERT INTO ovl_store (key, data) VALUES (${quote(r.key)}, ${quote(r.data)});`), 'COMMIT;'].join('\n');
  execFileSync('sqlite3', [path.join(dataFolder(home), 'ovalune.db')], { input: script, maxBuffer: 1 << 30 });
}

// Marks, inside the page: when the unlock overlay goes, and when the frame that
// paints the first drawn content begins.
function watchStart() {
  window.__marks = {};
  new MutationObserver((changes, observer) => {
    if (!document.getElementById('ovl-auth') && window.__marks.unlocked === undefined && document.body.dataset.sawAuth) {
      window.__marks.unlocked = performance.now();
    }
    if (document.getElementById('ovl-auth')) document.body.dataset.sawAuth = '1';
    const content = document.getElementById('content');
    if (content && content.childElementCount > 0 && window.__marks.drawn === undefined) {
      window.__marks.drawn = null;
      observer.disconnect();
      // On screen: the start of the frame that paints it.
      requestAnimationFrame(() => { window.__marks.drawn = performance.now(); });
    }
  }).observe(document, { childList: true, subtree: true });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const rows = householdRows();
const bytes = rows.reduce((sum, r) => sum + r.data.length, 0);
const home = freshHome();
const program = await startProgram(home);
await program.invoke('set_password', { password: PASSWORD, hint: '' });
plant(home, rows);
const browser = await launchBrowser();

const starts = [];
const loads = [];
try {
  for (let round = 0; round < rounds; round++) {
    await program.invoke('lock');
    const page = await (await browser.newContext()).newPage();
    await page.addInitScript(watchStart);
    await page.goto(program.url);
    await page.fill('#ovl-auth input[name="p"]', PASSWORD);
    await page.click('#ovl-auth form button[type="submit"]');
    await page.waitForSelector('#patient-select');
    await page.waitForFunction(() => typeof window.__marks.drawn === 'number', null, { timeout: 120000 });
    const marks = await page.evaluate(() => window.__marks);
    if (await page.textContent('#page-title') !== 'Dashboard') throw new Error('the Dashboard was not drawn');
    starts.push(marks.drawn - marks.unlocked);
    // The start's one write finishes first, so that the read does not wait for it.
    await page.waitForSelector('#ovl-save-status[data-state="saved"]', { timeout: 60000 });
    // The same rows, read and parsed in the same page.
    loads.push(await page.evaluate(async () => {
      const begin = performance.now();
      const stored = await window.__OVL__.invoke('load_state');
      for (const row of stored) JSON.parse(row.data);
      return performance.now() - begin;
    }));
    await page.context().close();
  }
} finally {
  await browser.close();
  await program.stop();
}

const start = median(starts);
const load = median(loads);
console.log(`household: ${PATIENTS} patients, ${LINES} ledger lines, ${RECORDS} records, ${(bytes / 1048576).toFixed(1)} MiB of rows`);
console.log(`unlocked to Dashboard on screen: ${start.toFixed(1)} ms (median of ${rounds}: ${starts.map((t) => t.toFixed(0)).join(', ')})`);
console.log(`load_state + JSON.parse:        ${load.toFixed(1)} ms (median of ${rounds}: ${loads.map((t) => t.toFixed(0)).join(', ')})`);
console.log(`ratio: ${(start / load).toFixed(2)}x (goal: within 3x)`);
