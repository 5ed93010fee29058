#!/usr/bin/env node
// The list pages as a user meets them, with real clicks and keys (DevTools'
// input events in Chromium, xdotool in the window), each timed from the input
// event to the frame after its work, next to the same page of a household a
// hundredth the size measured in the same run:
//
//   node bench/ledger.mjs [ROUNDS] [ENGINE ...]
//
// - the Master Ledger of one patient holding 20,000 lines and the household
//   view of 10 patients with 20,000 lines: from the click on the menu to the
//   frame that shows it, next to 200 lines. Goal: 2x.
// - Search on a ledger just opened (a fresh list), typed "practice 7 m" a key
//   at a time 0.3 s and 2 s after the click that opened it, then cleared
//   (Ctrl+A, Backspace); the pointer stays over the page. The worst key next
//   to the 200-line ledger's (goal: 2x), and the first key next to the median
//   of the later ones (goal: 2x).
// - Medical Records of 5,000 records next to 50, click to frame. Goal: 2x.
// - In Chromium, the page's own renderer's private memory and its JS heap
//   with the ledger on screen next to the same page before it was opened
//   (goal: 1.3x), and after leaving the ledger (goal: 1.1x, the page gives
//   its memory back), for 20,000 lines and 200. One browser per household.
// - The floor under them all: a click and a key that do nothing, to the frame
//   after them.
//
// Uses the test build (build-test/, or OVL_BUILD_DIR) and Debian's Chromium.
import os from 'node:os';
import { freshHome } from '../test/e2e/program.mjs';
import { ENGINES, median, openEngine, plantedHome, unlock, waitIn } from './engines.mjs';
import { largeHouseholdState, onePatientState, stateRows } from './household.mjs';

const rounds = Number(process.argv[2]) || 5;
const chosen = process.argv.slice(3).filter((arg) => ENGINES.includes(arg));
const engines = chosen.length ? chosen : ENGINES;
const TYPED = 'practice 7 m';
const DELAYS = [300, 2000];

const ms = (value) => `${value.toFixed(1)} ms`;
const pause = (time) => new Promise((resolve) => setTimeout(resolve, time));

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

// In the page (source text for both engines: no line comments): each click
// and each key other than a modifier or Ctrl+A is timed from its event to
// the frame after the task that handled it.
const RECORDER = `
  if (!window.__inputTimes) {
    window.__inputTimes = [];
    const note = (event) => {
      if (event.type === 'keydown' && (event.ctrlKey || (event.key.length !== 1 && event.key !== 'Backspace'))) return;
      const begin = event.timeStamp;
      setTimeout(() => requestAnimationFrame(() => setTimeout(() => window.__inputTimes.push(performance.now() - begin), 0)), 0);
    };
    window.addEventListener('click', note, true);
    window.addEventListener('keydown', note, true);
  }
  return window.__inputTimes.length;`;

// In the page: the profiles page on top, the view of the ledger chosen, the
// garbage collected where the engine lets a page ask.
const RESET = (all) => `
  render('profiles');
  window.scrollTo(0, 0);
  document.getElementById('content').offsetHeight;
  if (typeof window.gc === 'function') window.gc();
  showHouseholdLedger(${all});
  return true`;

// One input, real, timed: answers its time once the frame after it is done.
async function timed(session, input) {
  const before = await session.evaluate(RECORDER);
  await input();
  await waitIn(session, `return window.__inputTimes.length > ${before}`, 120000);
  return session.evaluate(`return window.__inputTimes[${before}]`);
}

const openPage = (session, page) => timed(session, () => session.click(`#nav [data-page="${page}"]`));

// The engine's own floor: a click and a key in a box that nothing listens to.
async function floorInputs(session) {
  await session.evaluate(`render('profiles');
    document.body.insertAdjacentHTML('beforeend', '<input id="bench-floor" style="position: fixed; top: 0; left: 0">');
    return true`);
  const clicks = [];
  const keys = [];
  for (let round = 0; round < rounds; round++) {
    clicks.push(await timed(session, () => session.click('#bench-floor')));
    keys.push(await timed(session, () => session.key('x')));
  }
  await session.evaluate("document.getElementById('bench-floor').remove(); return true");
  return { click: median(clicks), key: median(keys) };
}

async function drawn(session, page, all) {
  const times = [];
  for (let round = 0; round < rounds; round++) {
    await session.evaluate(RESET(all));
    times.push(await openPage(session, page));
  }
  return median(times);
}

// The ledger opened fresh, Search typed `delay` ms after the click that
// opened it: each key's time, then the clearing's.
async function typedAfter(session, delay) {
  await session.evaluate(RESET(false));
  const opened = Date.now();
  await openPage(session, 'ledger');
  await pause(Math.max(0, opened + delay - Date.now()));
  await session.click('#screen-search');
  const keys = [];
  for (const key of TYPED) keys.push(await timed(session, () => session.key(key)));
  const count = await session.evaluate("return document.getElementById('search-count').textContent");
  await session.key('ctrl+a');
  const cleared = await timed(session, () => session.key('Backspace'));
  return { keys, cleared, count };
}

async function searched(session) {
  const figures = {};
  for (const delay of DELAYS) {
    const runs = [];
    for (let round = 0; round < rounds; round++) runs.push(await typedAfter(session, delay));
    figures[delay] = {
      worst: median(runs.map((run) => Math.max(...run.keys, run.cleared))),
      first: median(runs.map((run) => run.keys[0])),
      later: median(runs.flatMap((run) => run.keys.slice(1))),
      keys: run0Keys(runs),
      count: runs[0].count,
    };
  }
  return figures;
}

// Each key's median over the runs, the clearing last.
const run0Keys = (runs) => [...runs[0].keys.map((_, i) => median(runs.map((run) => run.keys[i]))), median(runs.map((run) => run.cleared))];

async function onHousehold(engine, state, what) {
  const session = await openEngine(engine, await plantedHome(freshHome(), stateRows(state)));
  try {
    await unlock(session);
    await waitIn(session, "return document.querySelector('#ovl-save-status')?.dataset.state === 'saved'");
    await session.evaluate(RECORDER);
    const figures = {};
    if (what.includes('memory') && session.memory) {
      await session.evaluate(RESET(false));
      figures.before = await session.memory();
    }
    if (what.includes('one')) figures.one = await drawn(session, 'ledger', false);
    if (what.includes('household')) figures.household = await drawn(session, 'ledger', true);
    if (what.includes('records')) figures.records = await drawn(session, 'records', false);
    if (what.includes('keys')) figures.keys = await searched(session);
    if (what.includes('floor')) figures.floor = await floorInputs(session);
    if (what.includes('memory') && session.memory) {
      await session.evaluate(RESET(false));
      await openPage(session, 'ledger');
      figures.memory = await session.memory();
      await session.evaluate(RESET(false));
      figures.after = await session.memory();
    }
    return figures;
  } finally {
    await session.close();
  }
}

function report(label, took, base, goal, unit = ms) {
  const ratio = took / base;
  const verdict = ratio <= goal ? 'met' : 'NOT MET';
  console.log(`  ${label.padEnd(50)} ${unit(took).padStart(10)}  next to ${unit(base).padStart(10)}  ${ratio.toFixed(2)}x  (goal ${goal}x: ${verdict})`);
}

const mb = (value) => `${value.toFixed(0)} MB`;

console.log(`medians of ${rounds} rounds; load average ${os.loadavg().map((load) => load.toFixed(1)).join(' ')}`);
for (const engine of engines) {
  const all = ['one', 'keys', 'memory'];
  const big = await onHousehold(engine, onePatientState(), all);
  const small = await onHousehold(engine, shrunk(onePatientState(), 0.01), [...all, 'floor']);
  const bigHouse = await onHousehold(engine, largeHouseholdState(), ['household']);
  const smallHouse = await onHousehold(engine, shrunk(largeHouseholdState(), 0.01), ['household']);
  const manyRecords = await onHousehold(engine, recordsState(), ['records']);
  const fewRecords = await onHousehold(engine, shrunk(recordsState(), 0.01), ['records']);

  console.log(`\n${engine}: from the click on the menu to the frame that shows the page (20,000 next to 200)`);
  console.log(`  floor: a click that does nothing ${ms(small.floor.click)}, a key that does nothing ${ms(small.floor.key)} (to the frame after it)`);
  report('Master Ledger, one patient, 20,000 lines', big.one, small.one, 2);
  report('Master Ledger, household, 20,000 lines', bigHouse.household, smallHouse.household, 2);
  report('Medical Records, 5,000 records (next to 50)', manyRecords.records, fewRecords.records, 2);
  for (const delay of DELAYS) {
    console.log(`${engine}: Search on a fresh list, "${TYPED}" typed ${delay / 1000} s after opening, then cleared (key to frame)`);
    console.log(`    20,000 lines: ${big.keys[delay].keys.map((time) => time.toFixed(1)).join(' ')} ms (${big.keys[delay].count})`);
    console.log(`    200 lines:    ${small.keys[delay].keys.map((time) => time.toFixed(1)).join(' ')} ms (${small.keys[delay].count})`);
    report('worst key, 20,000 lines (next to 200)', big.keys[delay].worst, small.keys[delay].worst, 2);
    report('first key, 20,000 lines (next to the later keys)', big.keys[delay].first, big.keys[delay].later, 2);
  }
  if (big.memory) {
    console.log(`${engine}: the page's memory, its renderer's private memory and its JS heap after a collection, with the ledger on`);
    console.log('  screen and after leaving it, next to the same page before it was opened (its model is the same all along)');
    for (const [label, figures] of [['20,000 lines', big], ['200 lines', small]]) {
      report(`renderer, ${label}, ledger on screen`, figures.memory.renderer, figures.before.renderer, 1.3, mb);
      report(`renderer, ${label}, after leaving it`, figures.after.renderer, figures.before.renderer, 1.1, mb);
      report(`JS heap, ${label}, ledger on screen`, figures.memory.heap, figures.before.heap, 1.3, mb);
      report(`JS heap, ${label}, after leaving it`, figures.after.heap, figures.before.heap, 1.1, mb);
    }
  }
}
