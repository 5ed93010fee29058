// The browser shell's server as any program on the computer may meet it:
// without the key, slowly, with damaged or endless requests.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import http from 'node:http';
import {
  keyedAnswerTime, keyedSaveTime, keylessFetchers, largestPageFile, median, medianAnswerTime, pacedKeyedTimes,
  reconnectingTricklers,
} from './keyless-load.mjs';
import { dataFolder, startProgram } from './program.mjs';

let program;
before(async () => {
  program = await startProgram();
});
after(() => program?.stop());

const rssKb = () => Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${program.child.pid}/status`, 'utf8'))[1]);
const host = () => `Host: 127.0.0.1:${program.port}\r\n`;

// Sends the request text, then `more` bytes of filler in 1 MiB pieces unless
// the server hangs up first; resolves with what came back.
function send(request, { more = 0, hangUp = false } = {}) {
  return new Promise((resolve) => {
    const socket = net.connect(program.port, '127.0.0.1');
    let text = '';
    socket.on('data', (d) => { text += d; });
    socket.on('error', () => {});
    socket.on('close', () => resolve(text));
    socket.on('connect', async () => {
      socket.write(request);
      const piece = Buffer.alloc(1 << 20, 97);
      for (let sent = 0; sent < more && !socket.destroyed && text === ''; sent += piece.length) {
        if (!socket.write(piece)) await new Promise((r) => { socket.once('drain', r); socket.once('close', r); });
      }
      if (hangUp) socket.end();
      setTimeout(() => socket.destroy(), 10000);
    });
  });
}

test('endless request lines and keyless bodies are cut off before they are held in memory', async () => {
  const before = rssKb();
  // Cut off: refused, or the connection closed without an answer.
  const refused = /^(HTTP\/1\.1 4\d\d|)$/m;
  assert.match(await send('GET /', { more: 400 << 20 }), refused);
  const keyless = `POST /events HTTP/1.1\r\n${host()}Content-Length: 4000000000\r\n\r\n`;
  assert.match(await send(keyless), /^HTTP\/1\.1 403/);
  assert.match(await send(keyless, { more: 200 << 20 }), refused);
  assert.match(await send(`GET / HTTP/1.1\r\n${host()}X-Long: `, { more: 100 << 20 }), refused);
  assert.ok(rssKb() - before < 64 * 1024, `the program grew by ${rssKb() - before} kB`);
  assert.deepEqual(await program.invoke('app_version'), { ok: '0.8.4' });
});

test('commands are answered while idle connections and event polls wait, 640 of them as 40', async () => {
  for (const count of [40, 640]) {
    const idle = [];
    for (let i = 0; i < count; i++) {
      const socket = net.connect(program.port, '127.0.0.1');
      socket.on('error', () => {});
      if (i % 2) socket.on('connect', () => socket.write(`GET / HTTP/1.1\r\n`)); // never finished
      idle.push(socket);
    }
    let pollsAnswered = 0;
    const stop = new AbortController();
    const polls = Array.from({ length: 8 }, () => fetch(`${program.origin}events?after=999999`, {
      method: 'POST', body: '', headers: { 'X-Ovl-Key': program.key }, signal: stop.signal,
    }).then(() => { pollsAnswered += 1; }));
    await new Promise((r) => setTimeout(r, 300));
    for (let i = 0; i < 5; i++) assert.deepEqual(await program.invoke('app_version'), { ok: '0.8.4' });
    assert.equal(pollsAnswered, 0, `the command waited for the polls to end (${count} idle)`);
    for (const socket of idle) socket.destroy();
    stop.abort();
    await Promise.allSettled(polls);
  }
});

test('a body whose framing is wrong runs nothing; text that is not UTF-8 gets a message', async () => {
  const documents = path.join(dataFolder(program.home), 'documents');
  await program.invoke('set_password', { password: 'secret-one', hint: '' });
  const head = (extra) => `POST /ipc/save_document HTTP/1.1\r\n${host()}X-Ovl-Key: ${program.key}\r\n`
    + `Content-Type: application/json\r\n${extra}\r\n`;
  const body = JSON.stringify({ name: 'scan.pdf', data: 'AQI=' });
  const answers = [
    await send(head(`Content-Length: ${body.length + 10}\r\n`) + body, { hangUp: true }),
    await send(head('Content-Length: 12abc\r\n') + body),
    await send(head('Transfer-Encoding: chunked\r\n') + `zz\r\n${body}\r\n0\r\n\r\n`),
  ];
  for (const answer of answers) assert.doesNotMatch(answer, /^HTTP\/1\.1 200/);
  assert.equal(fs.existsSync(documents) ? fs.readdirSync(documents).length : 0, 0);

  const notUtf8 = Buffer.concat([Buffer.from('{"name":"'), Buffer.from([0xff, 0xfe]), Buffer.from('","data":"AQI="}')]);
  const reply = await fetch(`${program.origin}ipc/save_document`, {
    method: 'POST', body: notUtf8, headers: { 'X-Ovl-Key': program.key, 'Content-Type': 'application/json' },
  });
  assert.equal(reply.status, 400);
  // In the page's words, never the reader's ("[json.exception.parse_error.101]").
  assert.deepEqual(await reply.json(), { err: 'The request could not be read, so nothing was done.' });
  const notJson = await fetch(`${program.origin}ipc/records_problem`, {
    method: 'POST', body: 'not json', headers: { 'X-Ovl-Key': program.key, 'Content-Type': 'application/json' },
  });
  assert.deepEqual(await notJson.json(), { err: 'The request could not be read, so nothing was done.' });
  assert.deepEqual(await program.invoke('recover_records', { copy: 123 }), { err: 'That daily copy can no longer be opened. Nothing was changed.' });
  const name = await fetch(`${program.origin}ipc/%FF%FE`, { method: 'POST', body: '', headers: { 'X-Ovl-Key': program.key } });
  assert.deepEqual(await name.json(), { err: 'Command \ufffd\ufffd not found' });

  // Rows sent as they are must add up to the lengths their list gives.
  const rows = (list, texts) => Buffer.concat([Buffer.from(`ovl-rows:${JSON.stringify({ args: {}, rows: list })}\n`), texts]);
  const framed = [
    [rows([['global', 3]], Buffer.from('{}')), 'a row is shorter than its length'],
    [rows([['global', 2]], Buffer.from('{}}')), 'text is left over after the last row'],
    [rows([['global', 2]], Buffer.from([0x7b, 0xff])), 'they are not UTF-8 text'],
  ];
  for (const [body, why] of framed) {
    const answer = await fetch(`${program.origin}ipc/save_state`, {
      method: 'POST', body, headers: { 'X-Ovl-Key': program.key, 'Content-Type': 'application/x-ovl-rows' },
    });
    assert.equal(answer.status, 400);
    assert.deepEqual(await answer.json(), { err: `The rows sent with the command could not be read: ${why}.` });
  }
  assert.deepEqual((await program.invoke('load_state')).ok, []);
});

test('commands answer within a second while 600 keyless clients trickle chunked GETs and 600 trickle their heads', async () => {
  const sockets = [];
  const refusals = [];
  const connect = (first) => new Promise((resolve) => {
    const socket = net.connect(program.port, '127.0.0.1');
    let answer = '';
    socket.on('data', (d) => { answer += d; });
    socket.on('error', () => {});
    socket.on('connect', () => { socket.write(first); resolve(); });
    socket.on('close', () => { refusals.push(answer); resolve(); });
    sockets.push(socket);
  });
  const answersWithinASecond = async () => {
    const ms = await keyedAnswerTime(program);
    assert.ok(ms < 1000, `a command took ${Math.round(ms)} ms`);
  };
  // A byte at a time for as long as the test goes on.
  const trickle = setInterval(() => {
    for (const socket of sockets) if (!socket.destroyed) socket.write('1');
  }, 1000);
  try {
    // A few at a time, each few taken in (a command answered behind them)
    // before the next, as clients that come one after another are.
    const chunked = `GET /index.html HTTP/1.1\r\n${host()}Transfer-Encoding: chunked\r\n\r\n1`;
    for (let wave = 0; wave < 120; wave++) {
      await Promise.all(Array.from({ length: 5 }, () => connect(chunked)));
      await answersWithinASecond();
    }
    await Promise.all(Array.from({ length: 600 }, () => connect('GET /index.html HTTP/1.1\r\n')));
    for (let i = 0; i < 5; i++) await answersWithinASecond();
    assert.ok(refusals.some((answer) => answer.startsWith('HTTP/1.1 400')), 'a GET with a body is refused');
  } finally {
    clearInterval(trickle);
    for (const socket of sockets) socket.destroy();
  }
});

test('eight keyless clients fetching the largest page file over and over hold up no command', async () => {
  const idle = await medianAnswerTime(program);
  const fetchers = await keylessFetchers(program.origin + largestPageFile(), 8);
  try {
    const busy = await medianAnswerTime(program);
    // Generous for a loaded machine (bench/loopback-load.mjs measures the
    // goal): unpacking the file for every request made each command wait a
    // hundred times its idle time.
    assert.ok(busy < 5 * idle + 20, `${Math.round(busy)} ms a command while the file is fetched, ${Math.round(idle)} ms idle`);
  } finally {
    await fetchers.stop();
  }
});

// The open tab's saves go on the connection it keeps; a new tab's first
// command comes on a new one. Both are served first, whatever 1,200 clients
// without the key do that trickle their heads and come back at once whenever
// they are closed (bench/loopback-load.mjs prints the figures).
test('keyed saves and new keyed connections stay within twice their idle time while 1,200 keyless clients trickle and reconnect', async () => {
  const { ok: status } = await program.invoke('auth_status');
  if (!status.has_password) await program.invoke('set_password', { password: 'secret-one', hint: '' });
  else if (!status.unlocked) await program.invoke('unlock', { password: 'secret-one' });
  const tab = new http.Agent({ keepAlive: true, maxSockets: 1 });
  try {
    await keyedSaveTime(program, tab);
    const idle = await pacedKeyedTimes(program, tab, async (n) => n >= 60);
    const load = await reconnectingTricklers(program.port, 1200);
    let busy;
    try {
      // Until every one of them has been cut off and come back at least once.
      busy = await pacedKeyedTimes(program, tab, async (n) => n >= 60 && (await load.closed()) >= 1200);
    } finally {
      await load.stop();
    }
    // Twice the idle time is the goal; a few milliseconds more keep a loaded
    // two-core machine's noise out of it (before, the tab's connection was
    // cut, and a new one waited over forty times its idle time).
    for (const what of ['saves', 'fresh']) {
      const [was, is] = [median(idle[what]), median(busy[what])];
      assert.ok(is <= 2 * was + 5, `${what}: ${is.toFixed(1)} ms under load, ${was.toFixed(1)} ms idle`);
    }
  } finally {
    tab.destroy();
  }
});
