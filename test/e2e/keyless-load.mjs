// What the browser shell's load tests and benchmark share: a keyed command
// timed on a connection of its own, and keyless clients fetching a page file
// over and over.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { Worker } from 'node:worker_threads';
import { BUILD, pageFiles } from './program.mjs';

// A keyed command on a connection of its own, as a new tab's first request
// comes: its answer's time in milliseconds. Fails when the connection is
// refused or cut.
export function keyedAnswerTime(program) {
  const started = performance.now();
  return new Promise((resolve, reject) => {
    const request = http.request({
      host: '127.0.0.1', port: program.port, path: '/ipc/app_version', method: 'POST', agent: false,
      headers: { 'X-Ovl-Key': program.key, 'Content-Length': 0 },
    }, (res) => {
      let text = '';
      res.on('data', (d) => { text += d; });
      res.on('end', () => {
        if (!text.startsWith('{"ok":"')) return reject(new Error(`the command answered ${res.statusCode} ${text}`));
        resolve(performance.now() - started);
      });
    });
    request.on('error', reject);
    request.end();
  });
}

export async function medianAnswerTime(program, count = 25) {
  const times = [];
  for (let i = 0; i < count; i++) times.push(await keyedAnswerTime(program));
  return times.sort((a, b) => a - b)[times.length >> 1];
}

export function largestPageFile() {
  const size = (file) => fs.statSync(path.join(BUILD, 'page', file)).size;
  return pageFiles().reduce((a, b) => (size(b) > size(a) ? b : a));
}

// Each client on a thread of its own, so that reading megabytes again and
// again does not hold up the caller's own timing.
const FETCHER = `
const { parentPort, workerData } = require('node:worker_threads');
(async () => {
  for (let fetched = 0; ; fetched++) {
    await (await fetch(workerData)).arrayBuffer();
    if (fetched === 0) parentPort.postMessage('fetched');
  }
})().catch(() => {});
`;

// Resolves once each client has fetched the file once; stop() ends them.
export async function keylessFetchers(url, count) {
  const workers = Array.from({ length: count }, () => new Worker(FETCHER, { eval: true, workerData: url }));
  const stop = () => Promise.all(workers.map((worker) => worker.terminate()));
  try {
    await Promise.all(workers.map((worker) => new Promise((resolve) => worker.once('message', resolve))));
  } catch (err) {
    await stop();
    throw err;
  }
  return { stop };
}
