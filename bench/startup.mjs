#!/usr/bin/env node
// Times the page's start on a large household, in Chromium (--serve) and in
// the window: from the unlock screen going away to the Dashboard on screen,
// next to what the start cannot do without, the stored rows read directly
// with SQLite (SELECT, by the direct tool on a copy of the same database) plus
// JSON.parse of the same rows in the same page. Then load_state from the page
// (the command's trip and JSON.parse of its rows) next to the same baseline.
//
//   node bench/startup.mjs [ROUNDS] [ENGINE ...] [LINES ...]
//
// Households: 10 patients, 5,000 records, and 20,000 ledger lines with
// payments (about 15 MB of rows), then 200,000. Goals: the start within 1.3x
// of the baseline at both sizes; load_state from the page within 2x.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { freshHome } from '../test/e2e/program.mjs';
import { databaseCopy, directTool, ENGINES, median, openEngine, PASSWORD, plantedHome, ratio } from './engines.mjs';
import { largeHouseholdState, LINES, PATIENTS, RECORDS, stateRows } from './household.mjs';

const rounds = Number(process.argv[2]) || 5;
const rest = process.argv.slice(3);
const chosen = rest.filter((arg) => ENGINES.includes(arg));
const engines = chosen.length ? chosen : ENGINES;
const sizes = rest.filter((arg) => /^\d+$/.test(arg)).map(Number);
const direct = directTool();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-bench-'));

// In the page: the password sent, then the marks of the unlock screen going
// away and of the frame that paints the first drawn content.
const START = `
  const marks = {};
  await new Promise((resolve) => {
    new MutationObserver((changes, observer) => {
      if (!document.getElementById('ovl-auth') && marks.unlocked === undefined) marks.unlocked = performance.now();
      const content = document.getElementById('content');
      if (marks.unlocked !== undefined && content && content.childElementCount > 0) {
        observer.disconnect();
        requestAnimationFrame(() => { marks.drawn = performance.now(); resolve(); });
      }
    }).observe(document, { childList: true, subtree: true });
    const form = document.querySelector('#ovl-auth form');
    form.p.value = ${JSON.stringify(PASSWORD)};
    form.requestSubmit();
  });
  if (document.getElementById('page-title').textContent !== 'Dashboard') throw new Error('the Dashboard was not drawn');
  return marks.drawn - marks.unlocked;`;

// In the page, once the start's own write is done: JSON.parse of the stored
// rows (read once, untimed), and load_state with the same parse.
const PARSE = `
  await new Promise((resolve) => { const check = () => (document.querySelector('#ovl-save-status[data-state="saved"]') ? resolve() : setTimeout(check, 20)); check(); });
  const rows = await window.__OVL__.invoke('load_state');
  let begin = performance.now();
  for (const row of rows) JSON.parse(row.data);
  const parse = performance.now() - begin;
  begin = performance.now();
  for (const row of await window.__OVL__.invoke('load_state')) JSON.parse(row.data);
  return { parse, load: performance.now() - begin };`;

async function measure(engine, home, withLoad) {
  const session = await openEngine(engine, home);
  const starts = [];
  const parses = [];
  const loads = [];
  try {
    for (let round = 0; round < rounds; round++) {
      if (round > 0) await session.load();
      starts.push(await session.evaluate(START));
      const { parse, load } = await session.evaluate(PARSE);
      parses.push(parse);
      loads.push(load);
    }
  } finally {
    await session.close();
  }
  const select = direct('select', databaseCopy(home, path.join(scratch, 'copy')), rounds).ms;
  const base = select + median(parses);
  const start = median(starts);
  console.log(`  ${engine}: direct SELECT ${select.toFixed(1)} ms + JSON.parse in the page ${median(parses).toFixed(1)} ms = ${base.toFixed(1)} ms`);
  console.log(`    unlocked to Dashboard on screen    ${start.toFixed(1).padStart(8)} ms  ${ratio(start, base)} (goal: 1.3x or less; rounds ${starts.map((t) => t.toFixed(0)).join(', ')})`);
  if (withLoad) {
    const load = median(loads);
    console.log(`    load_state + JSON.parse, page      ${load.toFixed(1).padStart(8)} ms  ${ratio(load, base)} (goal: 2x or less; rounds ${loads.map((t) => t.toFixed(0)).join(', ')})`);
  }
}

try {
  for (const lines of sizes.length ? sizes : [LINES, LINES * 10]) {
    const rows = stateRows(largeHouseholdState({ lines }));
    const bytes = rows.reduce((sum, r) => sum + Buffer.byteLength(r.data), 0);
    console.log(`household: ${PATIENTS} patients, ${lines.toLocaleString('en-US')} ledger lines, ${RECORDS.toLocaleString('en-US')} records, ` +
      `${(bytes / 1e6).toFixed(1)} MB of rows; median of ${rounds} rounds`);
    for (const engine of engines) {
      await measure(engine, await plantedHome(freshHome(), rows), lines === LINES);
    }
  }
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
