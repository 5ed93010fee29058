#!/usr/bin/env node
// The Health Summary as a user meets it, in Chromium (--serve) and in the
// window (WebKitGTK under Xvfb), with a Test Results section of 5,000 rows
// next to the same page with 50 rows, measured in the same run:
//
//   node bench/health-summary.mjs [ROUNDS] [ENGINE ...]
//
// From the menu click to the page drawn (the next frame), then from the click
// on the section's card (it starts closed) to its rows drawn, and the two
// together: the menu click to the opened section on screen. Goal: 2x.
//
// Uses the test build (build-test/, or OVL_BUILD_DIR).
import os from 'node:os';
import { healthRows } from '../test/e2e/long-lists.mjs';
import { ENGINES, median, roundsOn } from './engines.mjs';

const args = process.argv.slice(2);
const rounds = Number(args.find((arg) => /^\d+$/.test(arg))) || 5;
const engines = args.filter((arg) => ENGINES.includes(arg));
const GOAL = 2;

// In the page, as source text (no line comments).
const CLICK_TO_OPENED = `
  render('profiles');
  window.scrollTo(0, 0);
  document.body.offsetHeight;
  if (typeof window.gc === 'function') window.gc();
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  const begin = performance.now();
  document.querySelector('#nav [data-page="health"]').click();
  await frame();
  const drawn = performance.now();
  document.querySelectorAll('#content details.hs-card')[1].querySelector('summary').click();
  await frame();
  const opened = performance.now();
  const card = document.querySelectorAll('#content details.hs-card')[1];
  return { page: drawn - begin, card: opened - drawn, whole: opened - begin, open: card.open,
    count: card.querySelector('summary .tag').textContent, rows: card.querySelectorAll('tbody tr').length };`;

async function measure(engine, count) {
  const runs = await roundsOn(engine, healthRows(count), CLICK_TO_OPENED, rounds);
  const last = runs.at(-1);
  if (!last.open || last.count !== String(count)) throw new Error(`the section did not open with ${count} rows: ${JSON.stringify(last)}`);
  const middle = (key) => median(runs.map((run) => run[key]));
  return { page: middle('page'), card: middle('card'), whole: middle('whole'), rows: last.rows };
}

function report(label, took, base) {
  const ratio = took / base;
  console.log(`  ${label.padEnd(40)} ${took.toFixed(1).padStart(8)} ms  50 rows ${base.toFixed(1).padStart(8)} ms`
    + `  ratio ${ratio.toFixed(2)}x  (goal ${GOAL}x: ${ratio <= GOAL ? 'met' : 'NOT MET'})`);
}

console.log(`medians of ${rounds} rounds; load average ${os.loadavg().map((load) => load.toFixed(1)).join(' ')}`);
for (const engine of engines.length > 0 ? engines : ENGINES) {
  const big = await measure(engine, 5000);
  const small = await measure(engine, 50);
  console.log(`\n${engine === 'window' ? 'the window (WebKitGTK)' : 'Chromium'}, a section of 5,000 rows (${big.rows} drawn) next to 50 (${small.rows} drawn)`);
  report('menu click to the page drawn', big.page, small.page);
  report('card click to its rows drawn', big.card, small.card);
  report('menu click to the opened section drawn', big.whole, small.whole);
}
