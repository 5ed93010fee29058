#!/usr/bin/env node
// The Record Payment form as a user meets it, in Chromium (--serve) and in
// the window (WebKitGTK under Xvfb): from the real click on "+ Record
// Payment" on the Master Ledger (DevTools' input events, xdotool) to the
// frame that shows the form with the choices of its encounter box (the box
// takes the focus, the lines still owed first), for a patient of 20,000
// ledger lines next to the same patient with 200 lines, measured in the same
// run. Goal: 2x.
//
//   node bench/payment-form.mjs [ROUNDS] [ENGINE ...] [quiet|busy] [RUNS=N]
//
// Each run measures both quiet and then with one busy process per core; the
// load is printed beside every run. Uses the test build (build-test/, or
// OVL_BUILD_DIR).
import { freshHome } from '../test/e2e/program.mjs';
import { benchArgs, eachRun, median, onLedger, plantedHome, verdict, waitIn } from './engines.mjs';
import { onePatientOf, stateRows } from './household.mjs';

const args = benchArgs(process.argv, 5);
const GOAL = 2;
const pause = (time) => new Promise((resolve) => setTimeout(resolve, time));

// In the page (source text for both engines: no line comments): the next
// click timed from its event to the frame after the form shows its choices.
const ARM = `
  window.__took = null;
  if (document.querySelector('#modal').open) closeModal();
  document.querySelector('#content [data-action="add-payment"]').scrollIntoView({ block: 'center' });
  const note = (event) => {
    window.removeEventListener('click', note, true);
    const begin = event.timeStamp;
    const check = () => {
      if (document.querySelector('#line-choices [role="option"]')) setTimeout(() => { window.__took = performance.now() - begin; }, 0);
      else requestAnimationFrame(check);
    };
    setTimeout(() => requestAnimationFrame(check), 0);
  };
  window.addEventListener('click', note, true);
  return true`;

async function measure(engine, lines) {
  const session = await onLedger(engine, await plantedHome(freshHome(), stateRows(onePatientOf(lines))));
  try {
    const times = [];
    for (let round = 0; round <= args.rounds; round++) {
      await session.evaluate(ARM);
      await pause(300);
      await session.click('#content [data-action="add-payment"]');
      await waitIn(session, 'return window.__took !== null', 120000);
      // The first round warms the page up.
      if (round > 0) times.push(await session.evaluate('return window.__took'));
    }
    const shown = await session.evaluate("return document.querySelectorAll('#line-choices [role=\"option\"]').length");
    return { took: median(times), shown };
  } finally {
    await session.close();
  }
}

await eachRun(args, async (engine) => ({ big: await measure(engine, 20000), small: await measure(engine, 200) }), (engine, { big, small }) => {
  console.log(`  Record Payment, click to the form with its choices: 20,000 lines ${big.took.toFixed(1)} ms (${big.shown} choices drawn), `
    + `200 lines ${small.took.toFixed(1)} ms (${small.shown} choices drawn), ${verdict(big.took, small.took, GOAL)}`);
});
