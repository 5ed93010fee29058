// The spoken-label reader reads in time that grows with its text, not with
// its square: ten times the text takes about ten times as long, whatever the
// text says again and again (a label on one line, "the next line", a box the
// form lacks). Each shape is read at 100 KB and at 1 MB, the best of a few
// tries each, in a worker stopped by a time-out, so that a slow reading fails
// the test instead of holding the run. The bound is loose on purpose: a busy
// machine shifts both timings, while a square law gives a hundred times.
import { test } from 'node:test';
import { runStepsInWorker } from './time-out-worker.mjs';

const STEP_TIME_OUT = 60_000;
const WORKER = `
  const { parentPort, workerData } = require('node:worker_threads');
  import(workerData.harness).then(({ loadScripts }) => {
    const ctx = loadScripts(['templates', 'speech-labels']);
    const { OVL_SPEECH: S, OVL_TEMPLATES: T } = ctx;
    const fill = (piece, size) => piece.repeat(Math.ceil(size / piece.length)).slice(0, size);
    const best = (read) => {
      let time = Infinity;
      for (let i = 0; i < 3; i++) {
        const start = performance.now();
        read();
        time = Math.min(time, performance.now() - start);
      }
      return time;
    };
    for (const [shape, piece] of workerData.shapes) {
      for (const id of ['statement', 'cms1500']) {
        parentPort.postMessage({ started: shape + ' on the ' + id });
        const times = [100_000, 1_000_000].map((size) => {
          const text = fill(piece, size);
          return best(() => S.read(text, T.BY_ID[id]));
        });
        const ratio = times[1] / Math.max(times[0], 1);
        if (ratio > workerData.bound) {
          throw new Error(shape + ' on the ' + id + ': 1 MB took ' + ratio.toFixed(0) + ' times as long as 100 KB (' + times.map((t) => t.toFixed(0) + ' ms').join(', ') + ')');
        }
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

test('the spoken-label reader takes about ten times as long on ten times the text', async (t) => {
  const harness = new URL('./harness.mjs', import.meta.url).href;
  await runStepsInWorker(t, WORKER, { harness, shapes: SHAPES, bound: 40 }, STEP_TIME_OUT);
});
