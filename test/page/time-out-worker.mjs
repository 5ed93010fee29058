// Runs work that might hang (a reader on a huge text) in a worker thread, so
// that a time-out stops it instead of holding the test run. The worker posts
// {started: WHAT} before each step and {finished: true} after it, and {done:
// true} at the end; each step gets its own time-out.
import { Worker } from 'node:worker_threads';

export async function runStepsInWorker(t, source, workerData, stepTimeOut) {
  const worker = new Worker(source, { eval: true, workerData });
  t.after(() => worker.terminate());
  let running = 'starting the worker';
  let timer = null;
  const finished = new Promise((resolve, reject) => {
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => reject(new Error(`${running} did not return within ${stepTimeOut} ms`)), stepTimeOut);
    };
    arm();
    worker.on('error', reject);
    worker.on('exit', (code) => reject(new Error(`the worker ended (${code}) while ${running}`)));
    worker.on('message', (message) => {
      if (message.done) resolve();
      else if (message.started) running = message.started;
      else arm();
    });
  });
  try {
    await finished;
  } finally {
    clearTimeout(timer);
  }
}
