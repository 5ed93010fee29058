#!/usr/bin/env node
// Saving as the user meets it, in Chromium (--serve) and in the window
// (WebKitGTK under Xvfb), with real clicks (DevTools' input events, xdotool):
// a household of one patient holding 20,000 ledger lines next to the same
// household at 200 lines, measured in the same run.
//
//   node bench/save-state.mjs [ROUNDS] [ENGINE ...] [quiet|busy] [RUNS=N]
//
// - An edit: on the Master Ledger, a line opened, its Edit form, one field
//   changed, then the real click on Save, timed from that click to the write
//   acknowledged (the page hears the program's answer) and to the frame that
//   shows the dialog saying "Saved". Goal: each within 2x of the 200-line
//   edit, and no frame gap over 100 ms from the click to that dialog.
// - Record Payment: the form opened from the ledger, a line chosen and an
//   amount typed, then the real click on "Record Payment", timed the same way
//   (goal: 2x).
// - The floor of the stored format, one row per patient: the patient's row
//   written directly with SQLite's C interface (rows_direct_bench, on a copy
//   of the database), at 20,000 lines next to 200, and a command that carries
//   nothing (app_version) from the page; the floor ratio is the 200-line edit
//   plus the extra time of writing the larger row directly, next to the
//   200-line edit.
//
// Each run measures both households quiet and then with one busy process
// per core; the load is printed beside every run. Uses the test build
// (build-test/, or OVL_BUILD_DIR) and Debian's Chromium.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { freshHome } from '../test/e2e/program.mjs';
import {
  benchArgs, databaseCopy, directTool, eachRun, median, onLedger, plantedHome, sql, verdict, waitIn,
} from './engines.mjs';
import { onePatientOf, stateRows } from './household.mjs';

const args = benchArgs(process.argv, 5);
const direct = directTool();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-bench-'));
const GOAL = 2;
const GAP_GOAL = 100;
const pause = (time) => new Promise((resolve) => setTimeout(resolve, time));

// In the page (source text for both engines: no line comments): from the
// next click on the element `selector`, the time to the "saved" event and to
// the frame after the dialog's heading reads "Saved", and the longest time
// between two frames until then.
const ARM = (selector) => `
  window.__saved = null;
  const watch = { begin: null, gap: 0, last: 0, write: null };
  window.__save = watch;
  const stop = OVL_STORE.on('saved', () => { if (watch.begin !== null && watch.write === null) watch.write = performance.now() - watch.begin; stop(); });
  const frame = (now) => {
    if (watch.begin === null) return;
    watch.gap = Math.max(watch.gap, now - watch.last);
    watch.last = now;
    const heading = document.querySelector('#modal-body h2');
    if (heading && heading.textContent === 'Saved') {
      setTimeout(() => { watch.dialog = performance.now() - watch.begin; window.__saved = watch; }, 0);
      return;
    }
    requestAnimationFrame(frame);
  };
  const started = (event) => {
    if (!event.target.closest(${JSON.stringify(selector)})) return;
    window.removeEventListener('click', started, true);
    watch.begin = event.timeStamp;
    watch.last = event.timeStamp;
    requestAnimationFrame(frame);
  };
  window.addEventListener('click', started, true);
  document.querySelector(${JSON.stringify(selector)}).scrollIntoView({ block: 'center' });
  return true`;

const SAVED = 'return window.__saved';

async function measured(session, selector) {
  await session.evaluate(ARM(selector));
  await session.click(selector);
  await waitIn(session, SAVED, 600000);
  const figures = await session.evaluate(SAVED);
  await session.evaluate("document.querySelector('#modal-body [data-close-modal]').click(); return true");
  return figures;
}

// A real click on an element, scrolled into view first.
async function clickInView(session, selector) {
  await session.evaluate(`document.querySelector(${JSON.stringify(selector)}).scrollIntoView({ block: 'center' }); return true`);
  await session.click(selector);
}

// The first line's Edit form from the ledger, its description changed.
async function editForm(session, round) {
  await clickInView(session, '#content tr[data-encounter] td:nth-child(3)');
  await waitIn(session, "return !!document.querySelector('#modal-body [data-action=\"edit-encounter\"]')");
  await clickInView(session, '#modal-body [data-action="edit-encounter"]');
  await waitIn(session, "return !!document.querySelector('#record-form [name=\"desc\"]')");
  await session.evaluate(`document.querySelector('#record-form [name="desc"]').value = 'Office visit, round ${round}'; return true`);
}

// Record Payment from the ledger, the first line chosen, an amount typed.
async function paymentForm(session) {
  await clickInView(session, '#content [data-action="add-payment"]');
  await waitIn(session, "return !!document.querySelector('#line-choices [role=\"option\"]')");
  await session.evaluate(`document.querySelector('#line-choices [role="option"]').click();
    document.querySelector('#record-form [name="amount"]').value = '1.25'; return true`);
}

async function onHousehold(engine, lines) {
  const home = await plantedHome(freshHome(), stateRows(onePatientOf(lines)));
  const session = await onLedger(engine, home);
  try {
    const edits = [];
    const payments = [];
    for (let round = 0; round <= args.rounds; round++) {
      await editForm(session, round);
      const edit = await measured(session, '#record-form button[type="submit"]');
      await pause(1000);
      await paymentForm(session);
      const payment = await measured(session, '#record-form button[type="submit"]');
      await pause(1000);
      // The first round warms the page up.
      if (round > 0) {
        edits.push(edit);
        payments.push(payment);
      }
    }
    const empty = await session.evaluate(`const times = [];
      for (let i = 0; i < 15; i++) { const begin = performance.now(); await window.__OVL__.invoke('app_version'); times.push(performance.now() - begin); }
      return times.sort((a, b) => a - b)[7]`);
    const at = (list, field) => median(list.map((figures) => figures[field]));
    return {
      edit: { write: at(edits, 'write'), dialog: at(edits, 'dialog'), gap: at(edits, 'gap') },
      payment: { write: at(payments, 'write'), dialog: at(payments, 'dialog'), gap: at(payments, 'gap') },
      empty, home,
    };
  } finally {
    await session.close();
  }
}

// The patient's row rewritten directly with SQLite, on a copy of the database.
function directRow(home, label) {
  const rows = JSON.parse(sql(home, "SELECT json_group_array(json_object('key', key, 'data', data)) FROM ovl_store WHERE key = 'household:1'"));
  const file = path.join(scratch, `${label}.json`);
  fs.writeFileSync(file, JSON.stringify({ rows, changed: true }));
  const { ms, bytes } = direct('save', databaseCopy(home, path.join(scratch, label)), file, args.rounds);
  return { ms, bytes };
}

const ms = (value) => `${value.toFixed(1).padStart(8)} ms`;

try {
  console.log(`one patient holding 20,000 ledger lines next to the same at 200; medians of ${args.rounds} rounds; ${os.cpus().length} cores`);
  await eachRun(args, async (engine) => {
    const big = await onHousehold(engine, 20000);
    const small = await onHousehold(engine, 200);
    return { big, small, bigRow: directRow(big.home, 'big'), smallRow: directRow(small.home, 'small') };
  }, (engine, { big, small, bigRow, smallRow }) => {
    for (const [what, label] of [['edit', 'an edit, click on Save'], ['payment', 'Record Payment, click on its button']]) {
      console.log(`  ${label}:`);
      console.log(`    to the write acknowledged   20,000 lines ${ms(big[what].write)}  200 lines ${ms(small[what].write)}  `
        + `${verdict(big[what].write, small[what].write, GOAL)}`);
      console.log(`    to the dialog saying Saved  20,000 lines ${ms(big[what].dialog)}  200 lines ${ms(small[what].dialog)}  `
        + `${verdict(big[what].dialog, small[what].dialog, GOAL)}`);
      console.log(`    longest without a frame     20,000 lines ${ms(big[what].gap)}  200 lines ${ms(small[what].gap)}  `
        + `(goal ${GAP_GOAL} ms: ${big[what].gap <= GAP_GOAL ? 'met' : 'NOT MET'})`);
    }
    const floor = (small.edit.write + bigRow.ms - smallRow.ms) / small.edit.write;
    console.log(`  floor: the patient's row written directly with SQLite, ${(bigRow.bytes / 1e6).toFixed(1)} MB ${ms(bigRow.ms).trim()}, `
      + `${(smallRow.bytes / 1e6).toFixed(2)} MB ${ms(smallRow.ms).trim()}; a command carrying nothing ${ms(small.empty).trim()}; `
      + `the 200-line edit plus the larger row's extra write: ${floor.toFixed(2)}x the 200-line edit`);
  });
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
