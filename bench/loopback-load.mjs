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
import net from 'node:net';
import { keyedAnswerTime, keylessFetchers, largestPageFile, medianAnswerTime } from '../test/e2e/keyless-load.mjs';
import { startProgram } from '../test/e2e/program.mjs';

const rounds = Number(process.argv[2]) || 3;
const GOAL = 5;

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
try {
  await keyedAnswerTime(program);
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
  }
} finally {
  await program.stop();
}
