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
import { freshHome, launchBrowser, startProgram } from '../test/e2e/program.mjs';
import { plantRows } from '../test/e2e/records.mjs';
import { largeHouseholdState, LINES, PATIENTS, RECORDS, stateRows } from './household.mjs';

const PASSWORD = 'bench password';
const rounds = Number(process.argv[2]) || 5;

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

const rows = stateRows(largeHouseholdState());
const bytes = rows.reduce((sum, r) => sum + r.data.length, 0);
const home = freshHome();
const program = await startProgram(home);
await program.invoke('set_password', { password: PASSWORD, hint: '' });
plantRows(home, rows);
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
