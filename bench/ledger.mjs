#!/usr/bin/env node
// The Master Ledger as a user meets it, in Chromium (--serve) and in the
// window (WebKitGTK under Xvfb), with real clicks and keys (DevTools' input
// events, xdotool): a household of one patient holding 20,000 ledger lines
// next to the same household at 200 lines, measured in the same run.
//
//   node bench/ledger.mjs [ROUNDS] [ENGINE ...] [quiet|busy] [RUNS=N]
//
// - The ledger opened from the menu: the click to the frame that shows it.
//   Goal: 2x the 200-line ledger. Beside it, with households a hundredth
//   the size: the household view of 10 patients with 20,000 lines, and
//   Medical Records of one patient with 5,000 records (goal: 2x each).
// - Search on a ledger just opened, "practice 7 m" typed a key at a time 0.3 s
//   and 2 s after the click that opened it, the pointer over the page: each
//   key from its event to the frame that shows its whole result, the count
//   "N Matching Items". Goals: the first key within 2x of the later keys (the
//   median), and the worst key within 2x of the 200-line ledger's.
// - The page's background work after the ledger opens (its rows' texts for
//   Search): a command that carries nothing (app_version), sent again and
//   again from the frame that shows the ledger for 1.5 s, and a click that
//   does nothing 0.05 s after that frame, next to the same with a page that
//   has no such work on screen. Goal: the worst within a frame (16.7 ms) of
//   the worst at rest.
// - Memory with the ledger on screen: in Chromium the page's JS heap (after a
//   collection) and its renderer's private memory, in the window its web
//   process's private memory. Goal: 3x the 200-line page. Floor: the same
//   page at its unlock screen holding only the stored rows, loaded and parsed
//   (what any page that keeps the records in memory holds), next to the
//   200-line page. And the same page after leaving the ledger next to before
//   it was opened (goal: 1.1x, the page gives its memory back).
// - The floor under the inputs: a click and a key that do nothing, to the
//   frame after them.
//
// Each run measures both households quiet and then with one busy process
// per core; the load is printed beside every run. Uses the test build
// (build-test/, or OVL_BUILD_DIR) and Debian's Chromium.
import { freshHome } from '../test/e2e/program.mjs';
import { benchArgs, eachRun, median, openEngine, PASSWORD, plantedHome, unlock, verdict, waitIn } from './engines.mjs';
import { largeHouseholdState, onePatientState, stateRows } from './household.mjs';

const args = benchArgs(process.argv, 5);
const TYPED = 'practice 7 m';
const DELAYS = [300, 2000];
const FRAME = 1000 / 60;

const pause = (time) => new Promise((resolve) => setTimeout(resolve, time));
const ms = (value) => `${value.toFixed(1).padStart(7)} ms`;
const mb = (value) => `${value.toFixed(1).padStart(6)} MB`;

// The state kept to `share` of its ledger lines and records (1 keeps all).
function shrunk(state, share) {
  for (const household of Object.values(state.householdData)) {
    household.encounters = household.encounters.slice(0, Math.max(1, Math.round(household.encounters.length * share)));
    const ids = new Set(household.encounters.map((line) => line.id));
    household.payments = household.payments.filter((payment) => ids.has(payment.encounterId));
    household.records = household.records.slice(0, Math.max(1, Math.round(household.records.length * share)));
    const uids = new Set(household.encounters.map((line) => line.uid));
    household.communications = household.communications.filter((note) => uids.has(note.encounterUid));
  }
  return state;
}

// One patient holding `lines` ledger lines (with their payments and calls).
const patientOf = (lines) => stateRows(shrunk(onePatientState(), lines / 20000));

// One patient holding every record of the household: 5,000.
function recordsState() {
  const state = onePatientState();
  state.householdData[1].records = Object.values(largeHouseholdState().householdData).flatMap((household) => household.records);
  return state;
}

// In the page (source text for both engines: no line comments): the next
// click or key (not a modifier, not Ctrl+A), timed from its event to the
// frame after the page shows what it waits for: `until`, a page condition,
// checked at each frame from the task after the input's.
const ARM = (until) => `
  window.__input = null;
  const note = (event) => {
    if (event.type === 'keydown' && (event.ctrlKey || (event.key.length !== 1 && event.key !== 'Backspace'))) return;
    window.removeEventListener('click', note, true);
    window.removeEventListener('keydown', note, true);
    const begin = event.timeStamp;
    const check = () => {
      if (${until}) setTimeout(() => { window.__input = performance.now() - begin; }, 0);
      else requestAnimationFrame(check);
    };
    setTimeout(() => requestAnimationFrame(check), 0);
  };
  window.addEventListener('click', note, true);
  window.addEventListener('keydown', note, true);
  return true`;

async function timed(session, until, input) {
  await session.evaluate(ARM(until));
  await input();
  await waitIn(session, 'return window.__input !== null', 600000);
  return session.evaluate('return window.__input');
}

const LEDGER_SHOWN = "!!document.querySelector('#content tr[data-encounter]')";
const COUNTED = "/ Matching Items$/.test(document.getElementById('search-count').textContent)";
const CLEARED = "document.getElementById('search-count').textContent === ''";

// The profiles page on top, with nothing at work behind it.
const AT_REST = `render('profiles'); window.scrollTo(0, 0); document.getElementById('content').offsetHeight;
  if (typeof window.gc === 'function') window.gc(); return true`;

// A menu button clicked where the menu shows it whole (in a short view the
// menu's footer covers its last buttons).
async function clickMenu(session, page) {
  const button = `#nav [data-page="${page}"]`;
  await session.evaluate(`document.querySelector(${JSON.stringify(button)}).scrollIntoView({ block: 'center' }); return true`);
  await session.click(button);
}

const openLedger = (session) => timed(session, LEDGER_SHOWN, () => clickMenu(session, 'ledger'));

// A menu page opened, click to frame; the ledger shows the household's view when `all`.
async function opened(session, page = 'ledger', shown = LEDGER_SHOWN, all = false) {
  const times = [];
  for (let round = 0; round < args.rounds; round++) {
    await session.evaluate(`showHouseholdLedger(${all}); ${AT_REST}`);
    await pause(300);
    times.push(await timed(session, shown, () => clickMenu(session, page)));
  }
  return median(times);
}

// A page opened on a household of its own.
async function pageOn(engine, rows, page, shown, all = false) {
  const session = await openEngine(engine, await plantedHome(freshHome(), rows));
  try {
    await unlock(session);
    await waitIn(session, "return document.querySelector('#ovl-save-status')?.dataset.state === 'saved'");
    return await opened(session, page, shown, all);
  } finally {
    await session.close();
  }
}

// A click and a key that nothing listens to, at rest.
async function floorInputs(session) {
  await session.evaluate(AT_REST);
  await session.evaluate(FLOOR_BOX);
  const clicks = [];
  const keys = [];
  for (let round = 0; round < args.rounds; round++) {
    clicks.push(await timed(session, 'true', () => session.click('#bench-floor')));
    keys.push(await timed(session, 'true', () => session.key('x')));
  }
  return { click: median(clicks), key: median(keys) };
}

// Search typed `delay` ms after the click that opened a fresh ledger: each
// key's time, then the clearing's.
async function typedAfter(session, delay) {
  await session.evaluate(AT_REST);
  await pause(300);
  const clicked = Date.now();
  await openLedger(session);
  await pause(Math.max(0, clicked + delay - Date.now()));
  await session.click('#screen-search');
  const keys = [];
  for (const key of TYPED) keys.push(await timed(session, COUNTED, () => session.key(key)));
  await session.key('ctrl+a');
  const cleared = await timed(session, CLEARED, () => session.key('Backspace'));
  return { keys, cleared };
}

async function searched(session) {
  const figures = {};
  for (const delay of DELAYS) {
    const runs = [];
    for (let round = 0; round < args.rounds; round++) runs.push(await typedAfter(session, delay));
    figures[delay] = {
      first: median(runs.map((run) => run.keys[0])),
      later: median(runs.flatMap((run) => run.keys.slice(1))),
      worst: median(runs.map((run) => Math.max(...run.keys, run.cleared))),
    };
  }
  return figures;
}

// In the page: app_version sent again and again for `span` ms, started
// without waiting for it (the window's channel runs one request at a time);
// TRIPS_DONE answers the worst trip once they are over.
const TRIPS = (span) => `window.__trips = (async () => { const end = performance.now() + ${span}; let worst = 0;
  while (performance.now() < end) { const begin = performance.now(); await window.__OVL__.invoke('app_version'); worst = Math.max(worst, performance.now() - begin); }
  return worst; })(); return true`;
const TRIPS_DONE = 'return await window.__trips';

// A click in a box nothing listens to, fixed at the page's top left.
const FLOOR_BOX = `if (!document.getElementById('bench-floor')) document.body.insertAdjacentHTML('beforeend',
  '<input id="bench-floor" style="position: fixed; top: 0; left: 0; z-index: 99">'); return true`;

// The worst command trip and a click, with the ledger's background work
// under way (from the frame that shows a fresh ledger) and at rest.
async function background(session) {
  const during = { trip: [], click: [] };
  const rest = { trip: [], click: [] };
  for (let round = 0; round < args.rounds; round++) {
    await session.evaluate(AT_REST);
    await session.evaluate(FLOOR_BOX);
    await pause(300);
    rest.click.push(await timed(session, 'true', () => session.click('#bench-floor')));
    await session.evaluate(TRIPS(1500));
    rest.trip.push(await session.evaluate(TRIPS_DONE));
    await openLedger(session);
    await session.evaluate(TRIPS(1500));
    await session.evaluate(FLOOR_BOX);
    during.click.push(await timed(session, 'true', () => session.click('#bench-floor')));
    during.trip.push(await session.evaluate(TRIPS_DONE));
  }
  const worst = (figures) => ({ trip: median(figures.trip), click: median(figures.click) });
  return { during: worst(during), rest: worst(rest) };
}

// Before the ledger is opened, with it on screen a few seconds after it
// opened, and a few seconds after leaving it.
async function memory(session) {
  await session.evaluate(AT_REST);
  await pause(3000);
  const before = await session.memory();
  await openLedger(session);
  await pause(3000);
  const shown = await session.memory();
  await session.evaluate(AT_REST);
  await pause(3000);
  return { before, shown, after: await session.memory() };
}

async function onHousehold(engine, lines) {
  const session = await openEngine(engine, await plantedHome(freshHome(), patientOf(lines)));
  try {
    await unlock(session);
    await waitIn(session, "return document.querySelector('#ovl-save-status')?.dataset.state === 'saved'");
    await pause(1000);
    return {
      open: await opened(session), keys: await searched(session), background: await background(session),
      floor: await floorInputs(session), memory: await memory(session),
    };
  } finally {
    await session.close();
  }
}

// The floor of memory: the page at its unlock screen with the stored rows
// loaded and parsed, and nothing else of the app built.
async function rowsAlone(engine, lines) {
  const session = await openEngine(engine, await plantedHome(freshHome(), patientOf(lines)));
  try {
    await session.evaluate(`await window.__OVL__.invoke('unlock', { password: ${JSON.stringify(PASSWORD)} });
      const rows = await window.__OVL__.invoke('load_state');
      window.__rowsAlone = rows.map((row) => JSON.parse(row.data)); return rows.length`);
    await pause(3000);
    return await session.memory();
  } finally {
    await session.close();
  }
}

function line(label, took, base, goal, unit = ms) {
  console.log(`  ${label.padEnd(58)} ${unit(took)}  next to ${unit(base)}  ${verdict(took, base, goal)}`);
}

console.log(`one patient holding 20,000 ledger lines next to the same at 200; medians of ${args.rounds} rounds`);
const LIST_SHOWN = "!!document.querySelector('#content [data-long-list]')";
await eachRun(args, async (engine) => ({
  big: await onHousehold(engine, 20000),
  small: await onHousehold(engine, 200),
  floor: await rowsAlone(engine, 20000),
  house: await pageOn(engine, stateRows(largeHouseholdState()), 'ledger', LEDGER_SHOWN.replace('data-encounter', 'data-hh'), true),
  smallHouse: await pageOn(engine, stateRows(shrunk(largeHouseholdState(), 0.01)), 'ledger', LEDGER_SHOWN.replace('data-encounter', 'data-hh'), true),
  records: await pageOn(engine, stateRows(recordsState()), 'records', LIST_SHOWN),
  fewRecords: await pageOn(engine, stateRows(shrunk(recordsState(), 0.01)), 'records', LIST_SHOWN),
}), (engine, { big, small, floor, house, smallHouse, records, fewRecords }) => {
  console.log(`  floor: a click that does nothing ${ms(small.floor.click).trim()}, a key that does nothing ${ms(small.floor.key).trim()} (to the frame after it)`);
  line('Master Ledger opened, click to frame (20,000 next to 200)', big.open, small.open, 2);
  line('household view, 10 patients, 20,000 lines (next to 200)', house, smallHouse, 2);
  line('Medical Records, 5,000 records (next to 50)', records, fewRecords, 2);
  for (const delay of DELAYS) {
    console.log(`  Search "${TYPED}" typed ${delay / 1000} s after the click that opened the ledger, key to its whole count:`);
    line('    first key, 20,000 lines, next to its later keys', big.keys[delay].first, big.keys[delay].later, 2);
    line('    first key, 200 lines, next to its later keys', small.keys[delay].first, small.keys[delay].later, 2);
    line('    worst key, 20,000 lines, next to 200', big.keys[delay].worst, small.keys[delay].worst, 2);
  }
  for (const [label, figures] of [['20,000 lines', big], ['200 lines', small]]) {
    const { during, rest } = figures.background;
    for (const what of ['trip', 'click']) {
      const late = during[what] - rest[what];
      console.log(`  ${`${what === 'trip' ? 'worst command' : 'a click'} while the ${label} ledger's work runs`.padEnd(58)} `
        + `${ms(during[what])}  at rest ${ms(rest[what])}  ${late.toFixed(1)} ms later (goal a frame, ${FRAME.toFixed(1)} ms: `
        + `${late <= FRAME ? 'met' : 'NOT MET'})`);
    }
  }
  const kind = engine === 'chromium' ? 'heap' : 'renderer';
  const name = engine === 'chromium' ? 'JS heap' : 'web process, private';
  line(`${name}, ledger on screen, 20,000 next to 200`, big.memory.shown[kind], small.memory.shown[kind], 3, mb);
  if (engine === 'chromium') line('renderer, private, ledger on screen, 20,000 next to 200', big.memory.shown.renderer, small.memory.shown.renderer, 3, mb);
  console.log(`  floor: the 20,000 lines' rows alone, loaded and parsed in the page: ${mb(floor[kind]).trim()} (${name}), `
    + `${(floor[kind] / small.memory.shown[kind]).toFixed(2)}x the 200-line page`);
  for (const [label, figures] of [['20,000', big], ['200', small]]) {
    line(`${name}, ${label} lines, after leaving the ledger, next to before`, figures.memory.after[kind], figures.memory.before[kind], 1.1, mb);
  }
});
