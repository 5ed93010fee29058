#!/usr/bin/env node
// Times the page's start on a large household, in Chromium (--serve) and in
// the window: from the click on Unlock (a real click, the password typed
// before) to the frame after the Dashboard is drawn, the unlock command and
// the first frame included, next to what the start cannot do without: the
// stored rows read directly with SQLite (SELECT, by the direct tool on a copy
// of the same database) plus JSON.parse of the same rows in the same page.
// Then load_state from the page (the command's trip and JSON.parse of its
// rows) next to the same baseline, and beside both the engine's floor: in
// Chromium a minimal server's same bytes (bench/minimal-server.mjs) + the
// same parse, in both a command that carries nothing.
//
//   node bench/startup.mjs [ROUNDS] [ENGINE ...] [LINES ...]
//
// Households: 10 patients, 5,000 records, and 20,000 ledger lines with
// payments (about 15 MB of rows), then 200,000. Goals: the start within 1.3x
// of the baseline at both sizes; load_state + parse within 2x at both.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { freshHome } from '../test/e2e/program.mjs';
import { databaseCopy, directTool, ENGINES, median, openEngine, PASSWORD, plantedHome, ratio } from './engines.mjs';
import { largeHouseholdState, LINES, PATIENTS, RECORDS, stateRows } from './household.mjs';
import { floorsInChromium } from './minimal-server.mjs';

const rounds = Number(process.argv[2]) || 5;
const rest = process.argv.slice(3);
const chosen = rest.filter((arg) => ENGINES.includes(arg));
const engines = chosen.length ? chosen : ENGINES;
const sizes = rest.filter((arg) => /^\d+$/.test(arg)).map(Number);
const direct = directTool();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-bench-'));

// In the page: the password typed and, once Unlock is clicked, the time from
// that click to the frame after the Dashboard is drawn (window.__started).
const READY_TO_UNLOCK = `
  window.__started = new Promise((resolve) => {
    let clicked;
    window.addEventListener('click', (event) => { clicked = event.timeStamp; }, { capture: true, once: true });
    new MutationObserver((changes, observer) => {
      const content = document.getElementById('content');
      if (clicked === undefined || document.getElementById('ovl-auth') || !content || content.childElementCount === 0) return;
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - clicked), 0));
    }).observe(document, { childList: true, subtree: true });
  });
  document.querySelector('#ovl-auth form').p.value = ${JSON.stringify(PASSWORD)};
  return true`;

const STARTED = `
  const took = await window.__started;
  if (document.getElementById('page-title').textContent !== 'Dashboard') throw new Error('the Dashboard was not drawn');
  return took;`;

// In the page, once the start's own write is done: JSON.parse of the stored
// rows (read once, untimed), load_state with the same parse, a command that
// carries nothing, and the unlock command alone (the password's hash is slow
// on purpose: the start cannot do without it).
const PARSE = `
  await new Promise((resolve) => { const check = () => (document.querySelector('#ovl-save-status[data-state="saved"]') ? resolve() : setTimeout(check, 20)); check(); });
  const rows = await window.__OVL__.invoke('load_state');
  let begin = performance.now();
  for (const row of rows) JSON.parse(row.data);
  const parse = performance.now() - begin;
  begin = performance.now();
  for (const row of await window.__OVL__.invoke('load_state')) JSON.parse(row.data);
  const load = performance.now() - begin;
  begin = performance.now();
  await window.__OVL__.invoke('app_version');
  const empty = performance.now() - begin;
  await window.__OVL__.invoke('lock');
  begin = performance.now();
  await window.__OVL__.invoke('unlock', { password: ${JSON.stringify(PASSWORD)} });
  return { parse, load, empty, unlock: performance.now() - begin };`;

// The reply load_state gives the browser shell's page, as bytes.
async function replyBytes(program) {
  const reply = await fetch(`${program.origin}ipc/load_state`, {
    method: 'POST', headers: { 'X-Ovl-Key': program.key, 'X-Ovl-Rows': 'frames', 'Content-Type': 'application/json' }, body: '',
  });
  return { bytes: Buffer.from(await reply.arrayBuffer()), type: reply.headers.get('content-type') };
}

async function measure(engine, home) {
  const session = await openEngine(engine, home);
  const starts = [];
  const parses = [];
  const loads = [];
  const empties = [];
  const unlocks = [];
  let floor = null;
  try {
    for (let round = 0; round < rounds; round++) {
      if (round > 0) await session.load();
      await session.evaluate(READY_TO_UNLOCK);
      await session.click('#ovl-auth form button[type="submit"]');
      starts.push(await session.evaluate(STARTED));
      const { parse, load, empty, unlock } = await session.evaluate(PARSE);
      parses.push(parse);
      loads.push(load);
      empties.push(empty);
      unlocks.push(unlock);
    }
    if (session.browser) {
      const { bytes, type } = await replyBytes(session.program);
      floor = await floorsInChromium(session.browser, bytes, rounds, type);
    }
  } finally {
    await session.close();
  }
  const select = direct('select', databaseCopy(home, path.join(scratch, 'copy')), rounds).ms;
  const parse = median(parses);
  const base = select + parse;
  const unlock = median(unlocks);
  const start = median(starts);
  const load = median(loads);
  const row = (label, took, against, goal) => console.log(`    ${label.padEnd(44)} ${took.toFixed(1).padStart(8)} ms  ${ratio(took, against)} (${goal})`);
  console.log(`  ${engine}: direct SELECT ${select.toFixed(1)} ms + JSON.parse in the page ${parse.toFixed(1)} ms = ${base.toFixed(1)} ms; the unlock command ${unlock.toFixed(1)} ms`);
  row('Unlock click to the Dashboard\'s frame', start, unlock + base, `of unlock + SELECT + parse; goal: 1.3x or less; rounds ${starts.map((t) => t.toFixed(0)).join(', ')}`);
  if (floor) row('floor: unlock + minimal server\'s bytes + parse', unlock + floor.fastest + parse, unlock + base, 'what no program over this engine can beat');
  row('load_state + JSON.parse, page', load, base, `of SELECT + parse; goal: 2x or less; rounds ${loads.map((t) => t.toFixed(0)).join(', ')}`);
  if (floor) row('floor: a minimal server\'s bytes + JSON.parse', floor.fastest + parse, base, 'what no program over this engine can beat');
  console.log(`    floor: a command of no arguments ${median(empties).toFixed(1)} ms${floor ? `; a minimal server's empty request ${floor.empty.toFixed(1)} ms` : ''}`);
}

try {
  for (const lines of sizes.length ? sizes : [LINES, LINES * 10]) {
    const rows = stateRows(largeHouseholdState({ lines }));
    const bytes = rows.reduce((sum, r) => sum + Buffer.byteLength(r.data), 0);
    console.log(`household: ${PATIENTS} patients, ${lines.toLocaleString('en-US')} ledger lines, ${RECORDS.toLocaleString('en-US')} records, ` +
      `${(bytes / 1e6).toFixed(1)} MB of rows; median of ${rounds} rounds; load average ${os.loadavg().map((load) => load.toFixed(1)).join(' ')}`);
    for (const engine of engines) {
      await measure(engine, await plantedHome(freshHome(), rows));
    }
  }
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
