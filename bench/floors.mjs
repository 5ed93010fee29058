#!/usr/bin/env node
// What the engine itself costs, measured beside a minimal server (a node HTTP
// server that keeps its connections open and answers from memory, with no
// work of its own, bench/minimal-server.mjs): a goal that no program could
// reach over the same engine shows so here, in the same run as the program's
// own figures.
//
//   node bench/floors.mjs [ROUNDS]
//
// - From node: load_state's reply for the large household (20,000 ledger
//   lines, about 16 MB of rows) fetched from the program, next to the same
//   bytes from the minimal server. Goal: within 1.5x.
// - In Chromium, a page of the program and a page of the minimal server in
//   the same browser: a command that carries nothing (app_version) next to an
//   empty request; load_state through the page's bridge next to the same
//   bytes read as text, and as arrayBuffer + TextDecoder (goal: within 1.5x
//   of the faster).
// - The load goal's floor: the minimal server's bytes + JSON.parse of the
//   rows, next to a direct SELECT + the same parse (the goal is 2x).
//
// Uses the test build (build-test/, or OVL_BUILD_DIR) and Debian's Chromium.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { freshHome, startProgram } from '../test/e2e/program.mjs';
import { launchBareChromium } from './bare-chromium.mjs';
import { databaseCopy, directTool, median, PASSWORD, plantedHome, ratio, waitIn } from './engines.mjs';
import { largeHouseholdState, stateRows } from './household.mjs';
import { floorsInChromium, minimalServer, timedInPage } from './minimal-server.mjs';

const rounds = Number(process.argv[2]) || 9;
const direct = directTool();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-bench-'));

// The time to a whole reply's body, in node.
async function fetched(url, init) {
  const begin = performance.now();
  await (await fetch(url, init)).arrayBuffer();
  return performance.now() - begin;
}

async function medianOf(once) {
  await once();
  const times = [];
  for (let round = 0; round < rounds; round++) times.push(await once());
  return median(times);
}

const line = (label, took, base, goal) => console.log(`  ${label.padEnd(56)} ${took.toFixed(1).padStart(7)} ms  ${base === undefined ? '' : `${ratio(took, base)}${goal ? ` (goal: ${goal})` : ''}`}`);

const home = await plantedHome(freshHome(), stateRows(largeHouseholdState()));
const program = await startProgram(home);
const browser = await launchBareChromium();
let server = null;
try {
  await program.invoke('unlock', { password: PASSWORD });
  // As the page's bridge asks for it: a rows frame.
  const ipc = (name) => [`${program.origin}ipc/${name}`, { method: 'POST', headers: { 'X-Ovl-Key': program.key, 'X-Ovl-Rows': 'frames', 'Content-Type': 'application/json' }, body: '' }];
  const reply = await fetch(...ipc('load_state'));
  const type = reply.headers.get('content-type');
  const frame = Buffer.from(await reply.arrayBuffer());
  console.log(`household: ${(frame.length / 1e6).toFixed(1)} MB in load_state's reply; medians of ${rounds} rounds; ` +
    `load average ${os.loadavg().map((load) => load.toFixed(1)).join(' ')}\n`);

  server = await minimalServer(frame, type);
  const bare = await medianOf(() => fetched(`${server.origin}/body`, { method: 'POST', body: '' }));
  const served = await medianOf(() => fetched(...ipc('load_state')));
  console.log('from node, the whole reply');
  line('minimal server, the same bytes', bare);
  line('load_state from the program', served, bare, '1.5x or less');

  const floor = await floorsInChromium(browser, frame, rounds, type);
  const page = await browser.newPage(program.url);
  await waitIn(page, "return document.querySelector('#ovl-save-status')?.dataset.state === 'saved'", 120000);
  const ours = await page.evaluate(timedInPage(rounds, {
    empty: "await window.__OVL__.invoke('app_version');",
    rows: "await window.__OVL__.invoke('load_state');",
    parsed: "for (const row of await window.__OVL__.invoke('load_state')) JSON.parse(row.data);",
  }));
  const parse = await page.evaluate(timedInPage(rounds, { parse: `
    window.__rows = window.__rows || await window.__OVL__.invoke('load_state');
    for (const row of window.__rows) JSON.parse(row.data);` })).then((figures) => figures.parse);
  const select = direct('select', databaseCopy(home, path.join(scratch, 'copy')), rounds).ms;

  console.log('\nChromium, a page of each in the same browser');
  line('minimal server, an empty request', floor.empty);
  line('the program, a command of no arguments', ours.empty, floor.empty);
  line('minimal server, the bytes as text', floor.text);
  line('minimal server, the bytes as arrayBuffer + TextDecoder', floor.decoded);
  line('load_state through the page\'s bridge (its rows)', ours.rows, floor.fastest, '1.5x or less of the faster');

  const base = select + parse;
  console.log('\nthe load goal: load_state + JSON.parse within 2x of a direct SELECT + JSON.parse');
  line(`direct SELECT ${select.toFixed(1)} ms + JSON.parse in the page ${parse.toFixed(1)} ms`, base);
  line('floor: the minimal server\'s bytes (faster) + JSON.parse', floor.fastest + parse, base, 'what no program can beat');
  line('load_state + JSON.parse from the page', ours.parsed, base, '2x or less');
} finally {
  await browser.close();
  await program.stop();
  server?.close();
  fs.rmSync(scratch, { recursive: true, force: true });
}
