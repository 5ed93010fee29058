#!/usr/bin/env node
// Times the Master Ledger and the list pages in the served page, each next to
// a baseline measured in the same page and run:
//
//   node bench/ledger.mjs [ROUNDS]
//
// - the ledger of one patient holding 20,000 lines, and the household view of
//   10 patients with 20,000 lines: render('ledger') until the content's layout
//   is done, next to a plain loop that builds the same lines' twelve cells
//   (esc and fmt of the same fields) as <tr><td> text, puts it into the
//   content area with one innerHTML and reads its height. Goal: within 2x.
// - each list page for the household's first patient (2,000 lines, 500
//   records, 50 communications, 40 practices), next to putting that page's
//   own finished markup into the content area again (the browser's share).
//   Goal: within 2x, and under 250 ms.
// - one Search keystroke on the 20,000-line ledger.
//
// Uses the test build (build-test/, or OVL_BUILD_DIR) and Debian's Chromium.
import os from 'node:os';
import { freshHome, launchBrowser, startProgram } from '../test/e2e/program.mjs';
import { plantRows } from '../test/e2e/records.mjs';
import { largeHouseholdState, onePatientState, stateRows } from './household.mjs';

const PASSWORD = 'bench password';
const rounds = Number(process.argv[2]) || 7;
const LIST_PAGES = ['profiles', 'dashboard', 'providerMaster', 'providers', 'appointments', 'insurance', 'auth', 'records',
  'appeals', 'resources', 'contacts', 'reps', 'taxLedger', 'tax'];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

// In the page: one drawing of the ledger, and the baseline of the same lines.
function pageTimers() {
  const content = document.getElementById('content');
  const settle = () => content.offsetHeight;
  // Each timing starts on an emptied area and a collected heap, so that no
  // side pays for collecting the nodes the other left.
  const clear = () => {
    content.innerHTML = '';
    settle();
    window.gc();
  };
  window.__bench = {
    ledger(all) {
      clear();
      showHouseholdLedger(all);
      const begin = performance.now();
      render('ledger');
      settle();
      return performance.now() - begin;
    },
    baseline(all) {
      const lines = [];
      if (all) eachHousehold((household) => lines.push(...household.encounters));
      else lines.push(...OVL_TEST.model().encounters);
      clear();
      const begin = performance.now();
      let html = '<table><tbody>';
      for (const line of lines) {
        html += `<tr><td>${esc(line.dos)}</td><td>${esc(line.provider)}</td><td>${esc(line.desc)}</td>`
          + `<td>${esc(line.codes)}</td><td>${esc(line.claim)}</td><td>${fmt(line.charge)}</td><td>${fmt(line.allowed)}</td>`
          + `<td>${fmt(line.insurancePaid)}</td><td>${fmt(line.patientResp)}</td><td>${fmt(line.patientPaid)}</td>`
          + `<td>${fmt(line.balance)}</td><td>${esc(line.status)}</td></tr>`;
      }
      content.innerHTML = `${html}</tbody></table>`;
      settle();
      return performance.now() - begin;
    },
    page(id) {
      clear();
      const begin = performance.now();
      render(id);
      settle();
      return performance.now() - begin;
    },
    // The page's own finished markup, put in again.
    markup() {
      const html = content.innerHTML;
      clear();
      const begin = performance.now();
      content.innerHTML = html;
      settle();
      return performance.now() - begin;
    },
    keystroke(text) {
      const box = document.getElementById('screen-search');
      box.value = text;
      const begin = performance.now();
      box.dispatchEvent(new Event('input', { bubbles: true }));
      settle();
      const took = performance.now() - begin;
      return { took, count: document.getElementById('search-count').textContent };
    },
  };
}

// A served page of the program with the state planted, unlocked, drawn.
const programs = [];
async function openHousehold(browser, state) {
  const home = freshHome();
  const program = await startProgram(home);
  programs.push(program);
  await program.invoke('set_password', { password: PASSWORD, hint: '' });
  plantRows(home, stateRows(state));
  await program.invoke('lock');
  const page = await (await browser.newContext({ viewport: { width: 1400, height: 900 } })).newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  page.on('crash', () => errors.push('the page crashed'));
  await page.goto(program.url);
  await page.fill('#ovl-auth input[name="p"]', PASSWORD);
  await page.click('#ovl-auth form button[type="submit"]');
  await page.waitForSelector('#patient-select', { timeout: 120000 });
  await page.waitForSelector('#ovl-save-status[data-state="saved"]', { timeout: 120000 });
  await page.evaluate(pageTimers);
  return { program, page, errors };
}

// One household's page at a time: two pages of 20,000 drawn lines at once
// measure the machine's memory, not the page.
async function closeHousehold({ program, page, errors }) {
  for (const error of errors) console.log(`page error: ${error}`);
  await page.context().close();
  await program.stop();
}

// Alternates the two, so that both see the same state of the page.
async function paired(page, first, second, arg) {
  const a = [];
  const b = [];
  for (let round = 0; round < rounds; round++) {
    a.push(await page.evaluate(first, arg));
    b.push(await page.evaluate(second, arg));
  }
  return [median(a), median(b)];
}

function report(label, took, base, goal) {
  const ratio = took / base;
  console.log(`${label.padEnd(34)} ${ms(took).padStart(10)}  baseline ${ms(base).padStart(10)}  ratio ${ratio.toFixed(2)}x${goal ? `  (${goal})` : ''}`);
}

const browser = await launchBrowser(['--js-flags=--expose-gc']);
try {
  // The machine is shared: its load says how far the figures can be trusted.
  console.log(`medians of ${rounds} rounds; load average ${os.loadavg().map((load) => load.toFixed(1)).join(' ')}\n`);
  const one = await openHousehold(browser, onePatientState());
  let [took, base] = await paired(one.page, () => window.__bench.ledger(false), () => window.__bench.baseline(false));
  report('ledger, one patient, 20,000 lines', took, base, 'goal: within 2x');
  await one.page.evaluate(() => window.__bench.ledger(false));
  const keys = [];
  let count = '';
  for (let round = 0; round < rounds; round++) {
    await one.page.evaluate(() => window.__bench.keystroke(''));
    const result = await one.page.evaluate(() => window.__bench.keystroke('a1600003'));
    keys.push(result.took);
    count = result.count;
  }
  console.log(`${'one Search keystroke on it'.padEnd(34)} ${ms(median(keys)).padStart(10)}  (${count})`);
  await closeHousehold(one);

  const house = await openHousehold(browser, largeHouseholdState());
  [took, base] = await paired(house.page, () => window.__bench.ledger(true), () => window.__bench.baseline(true));
  report('ledger, household, 20,000 lines', took, base, 'goal: within 2x');

  console.log('\nlist pages of the first patient: render next to its own markup put in again');
  await house.page.evaluate(() => { showHouseholdLedger(false); });
  for (const id of LIST_PAGES) {
    const drawn = [];
    const again = [];
    for (let round = 0; round < rounds; round++) {
      drawn.push(await house.page.evaluate((page) => window.__bench.page(page), id));
      again.push(await house.page.evaluate(() => window.__bench.markup()));
    }
    const t = median(drawn);
    const label = t < 250 ? 'goal: within 2x, under 250 ms' : 'OVER 250 ms';
    report(`  ${id}`, t, median(again), label);
  }
  await closeHousehold(house);
} finally {
  await browser.close();
  for (const program of programs) await program.stop();
}
