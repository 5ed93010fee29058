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

// Clients without the key that trickle their request heads a byte a second
// and connect again at once whenever they are closed, `count` of them, on a
// thread of their own. Resolves once each has connected; closed() answers how
// many times they were closed so far, stop() ends them and answers that too.
const TRICKLERS = `
const net = require('node:net');
const { parentPort, workerData: { port, count } } = require('node:worker_threads');
let stopping = false;
let connected = 0;
let closed = 0;
const sockets = new Set();
function open(first) {
  const socket = net.connect(port, '127.0.0.1');
  socket.on('error', () => {});
  socket.on('connect', () => {
    socket.write('GET /index.html HTTP/1.1\\r\\n');
    if (first && ++connected === count) parentPort.postMessage('connected');
  });
  socket.on('close', () => {
    sockets.delete(socket);
    if (stopping) return;
    closed += 1;
    open(false);
  });
  sockets.add(socket);
}
for (let i = 0; i < count; i++) open(true);
const trickle = setInterval(() => {
  for (const socket of sockets) if (socket.writable) socket.write('x');
}, 1000);
parentPort.on('message', (ask) => {
  if (ask === 'closed') return parentPort.postMessage(closed);
  stopping = true;
  clearInterval(trickle);
  for (const socket of sockets) socket.destroy();
  parentPort.postMessage(closed);
});
`;

export async function reconnectingTricklers(port, count) {
  const worker = new Worker(TRICKLERS, { eval: true, workerData: { port, count } });
  await new Promise((resolve, reject) => {
    worker.once('message', resolve);
    worker.once('error', reject);
  });
  const ask = (what) => {
    const answer = new Promise((resolve) => worker.once('message', resolve));
    worker.postMessage(what);
    return answer;
  };
  return {
    closed: () => ask('closed'),
    async stop() {
      const count = await ask('stop');
      await worker.terminate();
      return count;
    },
  };
}

// A save as the open tab sends it: on the tab's own kept-alive connection,
// rows of a small household; its time in milliseconds.
export function keyedSaveTime(program, agent) {
  const body = JSON.stringify({ rows: [{ key: 'global', data: '{"profiles":[]}' }, { key: 'household:1', data: JSON.stringify({ note: 'x'.repeat(20000) }) }] });
  const started = performance.now();
  return new Promise((resolve, reject) => {
    const request = http.request({
      host: '127.0.0.1', port: program.port, path: '/ipc/save_state', method: 'POST', agent,
      headers: { 'X-Ovl-Key': program.key, 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(body) },
    }, (res) => {
      let text = '';
      res.on('data', (d) => { text += d; });
      res.on('end', () => {
        if (text !== '{"ok":null}') return reject(new Error(`the save answered ${res.statusCode} ${text}`));
        resolve(performance.now() - started);
      });
    });
    request.on('error', reject);
    request.end(body);
  });
}

export async function medianSaveTime(program, agent, count = 25) {
  const times = [];
  for (let i = 0; i < count; i++) times.push(await keyedSaveTime(program, agent));
  return times.sort((a, b) => a - b)[times.length >> 1];
}

// A keyed save on the tab's kept-alive connection and a keyed command on a
// connection of its own, one after the other with a pause between, as a user
// saves: their times in milliseconds, until `enough()` answers true. The same
// pace is kept whether or not others load the program, so that the two runs
// compare.
export async function pacedKeyedTimes(program, agent, enough) {
  const saves = [];
  const fresh = [];
  while (!(await enough(saves.length))) {
    saves.push(await keyedSaveTime(program, agent));
    fresh.push(await keyedAnswerTime(program));
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { saves, fresh };
}

export const median = (times) => [...times].sort((a, b) => a - b)[times.length >> 1];
