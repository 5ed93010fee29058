#!/usr/bin/env node
// Times a keyed command of the browser shell (--serve, the test build) while
// clients without the key misbehave, next to the same command with none, in
// the same run: a command on a connection of its own, as a new tab's first
// request comes, the median of 25.
//
//   node bench/loopback-load.mjs [ROUNDS]
//
// Loads: eight clients fetching the largest page file over and over; 600
// connections trickling their request heads a byte a second, and 600 GETs
// with a chunked body trickled in after them.
// Goal: each within 5x of the idle command.
//
// Then 1,200 clients without the key that trickle their heads and connect
// again at once whenever they are closed, held until each was cut off and came
// back at least once: a save on the tab's kept-alive connection and a command
// on a new connection, one after the other at a user's pace, next to the same
// at the same pace with no other client (medians; goal: within 2x), with the
// 90th percentile and the slowest beside them.
import http from 'node:http';
import net from 'node:net';
import {
  keyedAnswerTime, keyedSaveTime, keylessFetchers, largestPageFile, median, medianAnswerTime, pacedKeyedTimes,
  reconnectingTricklers,
} from '../test/e2e/keyless-load.mjs';
import { startProgram } from '../test/e2e/program.mjs';

const rounds = Number(process.argv[2]) || 3;
const GOAL = 5;
const RECONNECTING_GOAL = 2;
const RECONNECTING = 1200;

const percentile = (times, p) => [...times].sort((a, b) => a - b)[Math.min(times.length - 1, Math.floor(times.length * p))];
const figures = (times) => `median ${median(times).toFixed(2)} ms, p90 ${percentile(times, 0.9).toFixed(2)}, slowest ${Math.max(...times).toFixed(2)}`;

async function trickling(program, count) {
  const sockets = [];
  const host = `Host: 127.0.0.1:${program.port}\r\n`;
  const open = (first) => new Promise((resolve) => {
    const socket = net.connect(program.port, '127.0.0.1');
    socket.on('error', () => {});
    socket.on('connect', () => { socket.write(first); resolve(); });
    socket.on('close', resolve);
    sockets.push(socket);
  });
  await Promise.all(Array.from({ length: count }, () => open('GET /index.html HTTP/1.1\r\n')));
  await Promise.all(Array.from({ length: count }, () => open(`GET /index.html HTTP/1.1\r\n${host}Transfer-Encoding: chunked\r\n\r\n1`)));
  const trickle = setInterval(() => {
    for (const socket of sockets) if (!socket.destroyed) socket.write('1');
  }, 1000);
  return {
    stop() {
      clearInterval(trickle);
      for (const socket of sockets) socket.destroy();
    },
  };
}

const loads = [
  ['8 keyless clients fetching the largest page file', (program) => keylessFetchers(program.origin + largestPageFile(), 8)],
  ['600 trickled heads and 600 trickled chunked GETs', (program) => trickling(program, 600)],
];

const program = await startProgram();
const tab = new http.Agent({ keepAlive: true, maxSockets: 1 });
try {
  await program.invoke('set_password', { password: 'bench pass', hint: '' });
  await keyedAnswerTime(program);
  await keyedSaveTime(program, tab);
  for (let round = 1; round <= rounds; round++) {
    const idle = await medianAnswerTime(program);
    console.log(`round ${round}: idle command ${idle.toFixed(2)} ms`);
    for (const [name, start] of loads) {
      const load = await start(program);
      const busy = await medianAnswerTime(program);
      await load.stop();
      const ratio = busy / idle;
      console.log(`  ${name}: ${busy.toFixed(2)} ms, ${ratio.toFixed(1)}x idle (goal ${GOAL}x: ${ratio <= GOAL ? 'met' : 'not met'})`);
    }
    const quiet = await pacedKeyedTimes(program, tab, async (n) => n >= 100);
    const reconnecting = await reconnectingTricklers(program.port, RECONNECTING);
    const started = performance.now();
    const loaded = await pacedKeyedTimes(program, tab, async (n) => n >= 100 && (await reconnecting.closed()) >= RECONNECTING);
    const seconds = (performance.now() - started) / 1000;
    const closed = await reconnecting.stop();
    console.log(`  ${RECONNECTING} keyless clients trickling and reconnecting (${closed} closes in ${seconds.toFixed(1)} s):`);
    for (const [what, name] of [['saves', 'a save on the tab\'s connection'], ['fresh', 'a command on a new connection']]) {
      const ratio = median(loaded[what]) / median(quiet[what]);
      console.log(`    ${name}: ${figures(loaded[what])}; idle at the same pace ${figures(quiet[what])}; `
        + `${ratio.toFixed(2)}x idle (goal ${RECONNECTING_GOAL}x: ${ratio <= RECONNECTING_GOAL ? 'met' : 'not met'})`);
    }
  }
} finally {
  tab.destroy();
  await program.stop();
}
