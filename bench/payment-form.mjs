#!/usr/bin/env node
// The Record Payment form as a user meets it, in Chromium (--serve) and in
// the window (WebKitGTK under Xvfb): from the click on "+ Record Payment" on
// the Master Ledger to the form drawn (the next frame), for a patient of
// 20,000 ledger lines next to the same patient with 200 lines, measured in
// the same run. Goal: 2x.
//
//   node bench/payment-form.mjs [ROUNDS] [ENGINE ...]
//
// Uses the test build (build-test/, or OVL_BUILD_DIR).
import os from 'node:os';
import { ENGINES, median, roundsOn } from './engines.mjs';
import { onePatientState, stateRows } from './household.mjs';

const args = process.argv.slice(2);
const rounds = Number(args.find((arg) => /^\d+$/.test(arg))) || 5;
const engines = args.filter((arg) => ENGINES.includes(arg));
const GOAL = 2;

function patientOf(lines) {
  const state = onePatientState();
  const first = state.householdData[1];
  first.encounters = first.encounters.slice(0, lines);
  const ids = new Set(first.encounters.map((line) => line.id));
  first.payments = first.payments.filter((payment) => ids.has(payment.encounterId));
  const uids = new Set(first.encounters.map((line) => line.uid));
  first.communications = first.communications.filter((note) => uids.has(note.encounterUid));
  return stateRows(state);
}

// In the page, as source text (no line comments): one click to the form drawn.
const CLICK_TO_FORM = `
  if (document.querySelector('#modal').open) closeModal();
  render('ledger');
  window.scrollTo(0, 0);
  document.body.offsetHeight;
  if (typeof window.gc === 'function') window.gc();
  const begin = performance.now();
  document.querySelector('#content [data-action="add-payment"]').click();
  await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
  const took = performance.now() - begin;
  const options = document.querySelectorAll('#modal select[name="encounterId"] option').length;
  closeModal();
  return { took, options };`;

async function measure(engine, lines) {
  const runs = await roundsOn(engine, patientOf(lines), CLICK_TO_FORM, rounds);
  return { took: median(runs.map((run) => run.took)), options: runs.at(-1).options };
}

console.log(`medians of ${rounds} rounds; load average ${os.loadavg().map((load) => load.toFixed(1)).join(' ')}\n`);
for (const engine of engines.length > 0 ? engines : ENGINES) {
  const big = await measure(engine, 20000);
  const small = await measure(engine, 200);
  const ratio = big.took / small.took;
  console.log(`${engine.padEnd(9)} Record Payment drawn: 20,000 lines ${big.took.toFixed(1)} ms (${big.options} choices), `
    + `200 lines ${small.took.toFixed(1)} ms (${small.options} choices), ratio ${ratio.toFixed(2)}x `
    + `(goal ${GOAL}x: ${ratio <= GOAL ? 'met' : 'NOT MET'})`);
}
