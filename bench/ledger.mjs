#!/usr/bin/env node
// The list pages as a user meets them, each next to the same page of a small
// household measured in the same run:
//
//   node bench/ledger.mjs [ROUNDS]
//
// - the Master Ledger of one patient holding 20,000 lines and the household
//   view of 10 patients with 20,000 lines: from the menu click to the first
//   screen drawn (the next frame), next to the same for 200 lines. Goal: 2x.
// - Search on those ledgers typed a letter at a time ("practice 7 m") and
//   cleared: each keystroke and the clearing, until the rows are laid out,
//   in Chromium and in the real window (WebKitGTK under Xvfb). Goal: the
//   slowest keystroke within 2x of the 200-line ledger's.
// - the page's memory (its renderer's resident size in Chromium) with the
//   20,000-line ledger on screen, next to the 200-line ledger. Goal: 1.3x.
// - Medical Records of 5,000 records next to 50, click to first screen.
//   Goal: 2x.
//
// Uses the test build (build-test/, or OVL_BUILD_DIR) and Debian's Chromium;
// one household's page at a time.
import { execFileSync } from 'node:child_process';
import os from 'node:os';
import { freshHome, launchBrowser, startProgram } from '../test/e2e/program.mjs';
import { plantRows } from '../test/e2e/records.mjs';
import { startWindow } from '../test/e2e/window.mjs';
import { largeHouseholdState, onePatientState, stateRows } from './household.mjs';

const PASSWORD = 'bench password';
const rounds = Number(process.argv[2]) || 5;
const TYPED = 'practice 7 m';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

// The state kept to `share` of its ledger lines and records (1 keeps all).
function shrunk(state, share) {
  for (const household of Object.values(state.householdData)) {
    household.encounters = household.encounters.slice(0, Math.max(1, Math.round(household.encounters.length * share)));
    const ids = new Set(household.encounters.map((line) => line.id));
    household.payments = household.payments.filter((payment) => ids.has(payment.encounterId));
    household.records = household.records.slice(0, Math.max(1, Math.round(household.records.length * share)));
    household.communications = household.communications.filter((note) => household.encounters.some((line) => line.uid === note.encounterUid));
  }
  return state;
}

// One patient holding every record of the household: 5,000.
function recordsState() {
  const state = onePatientState();
  const all = largeHouseholdState();
  state.householdData[1].records = Object.values(all.householdData).flatMap((household) => household.records);
  return state;
}

// In the page (Chromium, and the window as source text: no line comments).
async function clickToDrawn({ page, all }) {
  const content = document.getElementById('content');
  render('profiles');
  window.scrollTo(0, 0);
  content.offsetHeight;
  if (typeof window.gc === 'function') window.gc();
  showHouseholdLedger(all);
  const begin = performance.now();
  document.querySelector(`#nav [data-page="${page}"]`).click();
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  return performance.now() - begin;
}

function typeAndClear(typed) {
  const box = document.getElementById('screen-search');
  const content = document.getElementById('content');
  const times = [];
  const key = (value) => {
    box.value = value;
    const begin = performance.now();
    box.dispatchEvent(new Event('input', { bubbles: true }));
    content.offsetHeight;
    times.push(performance.now() - begin);
  };
  for (let i = 1; i <= typed.length; i += 1) key(typed.slice(0, i));
  const count = document.getElementById('search-count').textContent;
  key('');
  return { times, count };
}

// The resident memory of the browser's renderers, in MB: one page is open.
function rendererMegabytes() {
  const table = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], { encoding: 'utf8' }).trim().split('\n')
    .map((line) => /^\s*(\d+)\s+(\d+)\s+(\d+)\s+(.*)$/.exec(line)).filter(Boolean)
    .map(([, pid, ppid, rss, args]) => ({ pid: +pid, ppid: +ppid, rss: +rss, args }));
  const ours = new Set([process.pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const row of table) {
      if (!ours.has(row.pid) && ours.has(row.ppid)) { ours.add(row.pid); grown = true; }
    }
  }
  const kb = table.filter((row) => ours.has(row.pid) && row.args.includes('--type=renderer')).reduce((sum, row) => sum + row.rss, 0);
  return kb / 1024;
}

async function plantedHome(state) {
  const home = freshHome();
  const program = await startProgram(home);
  await program.invoke('set_password', { password: PASSWORD, hint: '' });
  plantRows(home, stateRows(state));
  await program.invoke('lock');
  return { home, program };
}

async function openHousehold(browser, state) {
  const { program } = await plantedHome(state);
  const page = await (await browser.newContext({ viewport: { width: 1400, height: 900 } })).newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  page.on('crash', () => errors.push('the page crashed'));
  await page.goto(program.url);
  await page.fill('#ovl-auth input[name="p"]', PASSWORD);
  await page.click('#ovl-auth form button[type="submit"]');
  await page.waitForSelector('#patient-select', { timeout: 120000 });
  await page.waitForSelector('#ovl-save-status[data-state="saved"]', { timeout: 120000 });
  return {
    page,
    async close() {
      for (const error of errors) console.log(`page error: ${error}`);
      await page.context().close();
      await program.stop();
    },
  };
}

async function inChromium(browser, state, label) {
  const open = await openHousehold(browser, state);
  const { page } = open;
  const figures = { label };
  const drawn = async (view, all) => {
    const times = [];
    for (let round = 0; round < rounds; round++) times.push(await page.evaluate(clickToDrawn, { page: view, all }));
    return median(times);
  };
  figures.one = await drawn('ledger', false);
  figures.household = await drawn('ledger', true);
  figures.records = await drawn('records', false);
  await page.evaluate(clickToDrawn, { page: 'ledger', all: false });
  const keys = [];
  let count = '';
  for (let round = 0; round < rounds; round++) {
    const typed = await page.evaluate(typeAndClear, TYPED);
    keys.push(typed.times);
    count = typed.count;
  }
  figures.keys = keys[0].map((_, i) => median(keys.map((times) => times[i])));
  figures.count = count;
  await page.evaluate(() => window.gc());
  await new Promise((resolve) => setTimeout(resolve, 500));
  figures.memory = rendererMegabytes();
  await open.close();
  return figures;
}

async function inWindow(state) {
  const { home, program } = await plantedHome(state);
  await program.stop();
  const win = startWindow(home);
  try {
    await win.displayKnown;
    await win.waitFor("return !!document.querySelector('#ovl-auth form input[name=p]')", 60000);
    await win.evaluate(`const form = document.querySelector('#ovl-auth form'); form.p.value = ${JSON.stringify(PASSWORD)}; form.requestSubmit(); await OVL_READY; return true`);
    await win.waitFor("return !!document.querySelector('#patient-select')", 120000);
    const one = await win.evaluate(`return await (${clickToDrawn})({ page: 'ledger', all: false })`);
    const keys = [];
    for (let round = 0; round < rounds; round++) keys.push(await win.evaluate(`return (${typeAndClear})(${JSON.stringify(TYPED)})`));
    return { one, keys: keys[0].times.map((_, i) => median(keys.map((typed) => typed.times[i]))), count: keys[0].count };
  } finally {
    win.kill();
  }
}

function report(label, took, base, goal, unit = ms) {
  const ratio = took / base;
  const verdict = ratio <= goal ? 'met' : 'NOT MET';
  console.log(`${label.padEnd(44)} ${unit(took).padStart(10)}  small ${unit(base).padStart(10)}  ratio ${ratio.toFixed(2)}x  (goal ${goal}x: ${verdict})`);
}

const keyLine = (figures) => `${figures.keys.map((time) => time.toFixed(1)).join(' ')} ms (${figures.count})`;

const browser = await launchBrowser(['--js-flags=--expose-gc']);
try {
  console.log(`medians of ${rounds} rounds; load average ${os.loadavg().map((load) => load.toFixed(1)).join(' ')}\n`);
  const big = await inChromium(browser, onePatientState(), '20,000 lines');
  const small = await inChromium(browser, shrunk(onePatientState(), 0.01), '200 lines');
  const bigHouse = await inChromium(browser, largeHouseholdState(), '20,000 lines');
  const smallHouse = await inChromium(browser, shrunk(largeHouseholdState(), 0.01), '200 lines');
  const manyRecords = await inChromium(browser, recordsState(), '5,000 records');
  const fewRecords = await inChromium(browser, shrunk(recordsState(), 0.01), '50 records');

  console.log('Chromium, from the menu click to the first screen drawn');
  report('Master Ledger, one patient, 20,000 lines', big.one, small.one, 2);
  report('Master Ledger, household, 20,000 lines', bigHouse.household, smallHouse.household, 2);
  report('Medical Records, 5,000 records', manyRecords.records, fewRecords.records, 2);
  console.log(`\nChromium, Search typed "${TYPED}" a letter at a time, then cleared (the last figure)`);
  console.log(`  20,000 lines: ${keyLine(big)}`);
  console.log(`  200 lines:    ${keyLine(small)}`);
  report('slowest keystroke or clearing, 20,000 lines', Math.max(...big.keys), Math.max(...small.keys), 2);
  console.log('\nChromium, the page\'s memory with the ledger on screen');
  report('renderer memory, 20,000 lines', big.memory, small.memory, 1.3, (mb) => `${mb.toFixed(0)} MB`);

  const bigWindow = await inWindow(onePatientState());
  const smallWindow = await inWindow(shrunk(onePatientState(), 0.01));
  console.log(`\nthe window (WebKitGTK), Search typed "${TYPED}" a letter at a time, then cleared`);
  console.log(`  20,000 lines: ${keyLine(bigWindow)}`);
  console.log(`  200 lines:    ${keyLine(smallWindow)}`);
  report('slowest keystroke or clearing, 20,000 lines', Math.max(...bigWindow.keys), Math.max(...smallWindow.keys), 2);
  report('Master Ledger drawn, one patient, 20,000 lines', bigWindow.one, smallWindow.one, 2);
} finally {
  await browser.close();
}
