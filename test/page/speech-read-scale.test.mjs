// The spoken-label reader gets through a megabyte of text that says one thing
// again and again (a label on one line, "the next line", a box the form
// lacks), which a reader working as the square of its text would hold for
// minutes. It reads in a worker stopped by a time-out, so that a stuck
// reading fails the test instead of holding the run; how fast it reads is
// bench/speech-read.mjs's to measure.
import { test } from 'node:test';
import { runStepsInWorker } from './time-out-worker.mjs';

const STEP_TIME_OUT = 60_000;
const WORKER = `
  const { parentPort, workerData } = require('node:worker_threads');
  import(workerData.harness).then(({ loadScripts }) => {
    const ctx = loadScripts(['templates', 'speech-labels']);
    const { OVL_SPEECH: S, OVL_TEMPLATES: T } = ctx;
    const fill = (piece, size) => piece.repeat(Math.ceil(size / piece.length)).slice(0, size);
    for (const [shape, piece] of workerData.shapes) {
      for (const id of ['statement', 'cms1500']) {
        parentPort.postMessage({ started: shape + ' on the ' + id });
        const read = S.read(fill(piece, 1_000_000), T.BY_ID[id]);
        if (!read || typeof read !== 'object') throw new Error(shape + ' on the ' + id + ': no reading came back');
        parentPort.postMessage({ finished: true });
      }
    }
    parentPort.postMessage({ done: true });
  });
`;

const SHAPES = [
  ['one label on one line', 'code 99214 '],
  ['one label on short lines', 'provider Lake Clinic\n'],
  ['the next line again and again', 'charge line 0 $5 office visit '],
  ['a box the form lacks', 'box 99 something '],
  ['doctor words', 'Doctor Peake spelled P, E, A, K '],
  ['spoken dates and codes', 'date of service October first, twenty twenty six code K as in King, 57 point 32 $1,200 '],
];

test('the spoken-label reader gets through a megabyte of one thing said again and again', async (t) => {
  const harness = new URL('./harness.mjs', import.meta.url).href;
  await runStepsInWorker(t, WORKER, { harness, shapes: SHAPES }, STEP_TIME_OUT);
});
