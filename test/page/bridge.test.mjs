// The bridge the program puts into its page (src/bridge/), joined for each
// transport as the build joins it and run over a fake window: its settings
// come as one object and are taken, each message is one envelope, rows
// travel as frames in both directions, a long message goes in parts, and
// links follow the link rule.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { bridgeScript } from '../../scripts/build-page.mjs';
import { SRC } from './harness.mjs';

const FRAME = 'ovl-rows:';
const COMMON = { rowsFrame: FRAME, openerSchemes: ['mailto:', 'tel:', 'http://', 'https://'] };
const WINDOW = { ...COMMON, partsReply: 'ovl-parts:', partAsk: 'ovl-part:', partSent: 'ovl-send:', partsSent: 'ovl-sent:' };
const LOOPBACK = { ...COMMON, pageToken: 'token-1', rowsType: 'application/x-ovl-rows' };

// A page's window with the bridge run in it, the program's settings first.
function pageWith(transport, config, members = {}) {
  const clicks = [];
  const win = {
    console, JSON, Promise, Map, Set, Uint8Array, TextDecoder, Blob, setTimeout, crypto,
    location: { hash: '#key=abc123' },
    sessionStorage: new Map([['x', 1]]),
    addEventListener: (type, handler) => { if (type === 'click') clicks.push(handler); },
    ...members,
  };
  win.sessionStorage.setItem = win.sessionStorage.set;
  win.sessionStorage.getItem = win.sessionStorage.get;
  win.window = win;
  if (config) win.__OVL_BRIDGE_CONFIG__ = config;
  vm.runInNewContext(bridgeScript(path.resolve(SRC), transport), win);
  const click = (href, init = {}) => {
    let prevented = false;
    const link = { href, target: init.target || '' };
    const event = {
      button: 0, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false, defaultPrevented: false, ...init,
      target: { closest: () => link }, preventDefault: () => { prevented = true; },
    };
    for (const handler of clicks) handler(event);
    return prevented;
  };
  return { win, bridge: win.__OVL__, click };
}

// The id of the envelope a posted text carries, as JSON or as a frame's head.
const idOf = (text) => JSON.parse(text.startsWith(FRAME) ? text.slice(FRAME.length, text.indexOf('\n')) : text).id;

// The window's message handler, answering each text as `answer` says.
function windowPage(answer) {
  const posted = [];
  const postMessage = (text) => { posted.push(text); return Promise.resolve(answer(text, posted)); };
  return { posted, ...pageWith('window', WINDOW, { webkit: { messageHandlers: { ovl: { postMessage } } } }) };
}

test('the settings are taken from the page, and without them no bridge is made', () => {
  const { win, bridge } = windowPage(() => '{"ok":null}');
  assert.equal(typeof bridge.invoke, 'function');
  assert.equal('__OVL_BRIDGE_CONFIG__' in win, false);
  assert.equal(pageWith('window', null).win.__OVL__, undefined);
});

test('in the window, rows go as a frame with no character cut, a reply of rows comes back as rows, a failure as its message', async () => {
  const reply = `${FRAME}{"id":2,"ok":true,"rows":[["global",2],["household:1",3]]}\n😀abc`;
  const failure = (text) => JSON.stringify({ id: idOf(text), ok: false, error: 'The records are locked.' });
  const { posted, bridge } = windowPage((text) => (text.includes('"load_state"') ? reply : failure(text)));
  // The pieces of one row split a character beyond U+FFFF between them.
  const [high, low] = ['\ud83d', '\ude00'];
  await assert.rejects(bridge.invoke('save_state', { keep: ['k'], rows: [{ key: 'global', data: [`a${high}`, `${low}b`] }] }),
    (err) => err === 'The records are locked.');
  assert.equal(posted[0], `${FRAME}{"id":1,"command":"save_state","args":{"keep":["k"]},"rows":[["global",4]]}\na😀b`);
  assert.deepEqual(JSON.parse(JSON.stringify(await bridge.invoke('load_state'))), [{ key: 'global', data: '😀' }, { key: 'household:1', data: 'abc' }]);
  assert.equal(posted[1], '{"id":2,"command":"load_state","args":null}');
});

test('in the window, a reply is taken only for the message it names', async () => {
  const replies = [(text) => `{"id":${idOf(text)},"ok":true,"value":{"version":"1.0"}}`,
    () => '{"id":99,"ok":true,"value":"another message\'s"}', () => '{"ok":"no id"}', () => '{"id":4}'];
  const { bridge } = windowPage((text, posted) => replies[posted.length - 1](text));
  assert.deepEqual(JSON.parse(JSON.stringify(await bridge.invoke('app_version'))), { version: '1.0' });
  for (let i = 1; i < replies.length; i += 1) {
    await assert.rejects(bridge.invoke('app_version'), (err) => err === "The program's answer could not be read.");
  }
});

test('in the window, a long message goes in parts that end on whole characters, then is named whole', async () => {
  const { posted, bridge } = windowPage((text) => (text.startsWith('ovl-sent:') ? '{"id":1,"ok":true,"value":true}' : ''));
  const unit = 2 * 1048576;
  // A character beyond U+FFFF straddles where the first part would end.
  const data = `${'x'.repeat(unit - 40)}😀${'y'.repeat(unit + 100)}`;
  assert.equal(await bridge.invoke('save_state', { rows: [{ key: 'global', data }] }), true);
  const parts = posted.slice(0, -1).map((text) => /^ovl-send:([0-9a-f]{32}):(\d+):([\s\S]*)$/.exec(text));
  assert.ok(parts.every(Boolean) && parts.length === 3);
  assert.deepEqual(parts.map((m) => Number(m[2])), [0, 1, 2]);
  for (const m of parts) assert.ok(!/[\ud800-\udbff]$/.test(m[3]), 'no part ends inside a character');
  assert.equal(parts.map((m) => m[3]).join(''), `${FRAME}{"id":1,"command":"save_state","args":{},"rows":[["global",${data.length}]]}\n${data}`);
  assert.equal(posted.at(-1), `ovl-sent:${parts[0][1]}:3`);
});

test('in the browser shell, commands carry the key and page token, a file name is offered in the folder the program tells with the key, and links follow the rule', async () => {
  const requests = [];
  const prompts = [];
  const opened = [];
  const fetch = async (url, init) => {
    requests.push({ url, headers: init.headers, body: init.body });
    const reply = url === '/__ovl/folder' ? '{"ok":"/home/ann/Downloads/"}' : '{"ok":null}';
    return { status: 200, headers: new Map([['Content-Type', 'application/json']]), arrayBuffer: async () => new TextEncoder().encode(reply).buffer };
  };
  const { bridge, click } = pageWith('loopback', LOOPBACK, {
    fetch,
    prompt: (question, offered) => { prompts.push([question, offered]); return null; },
    open: (...args) => opened.push(args),
  });
  assert.equal(bridge.pathsTyped, true);
  assert.equal(await bridge.invoke('app_version', { a: 1 }), null);
  assert.deepEqual(JSON.parse(JSON.stringify(requests[0])), {
    url: '/ipc/app_version', body: '{"a":1}',
    headers: { 'X-Ovl-Key': 'abc123', 'X-Ovl-Page': 'token-1', 'X-Ovl-Rows': 'frames', 'Content-Type': 'application/json' },
  });
  assert.equal(await bridge.invoke('plugin:dialog|save', { options: { defaultPath: 'letter.txt' } }), null);
  assert.equal(await bridge.invoke('plugin:dialog|open', { options: { defaultPath: 'scan.pdf' } }), null);
  assert.deepEqual(prompts, [['Save As\nType the full path of the file:', '/home/ann/Downloads/letter.txt'],
    ['Open\nType the full path of the file:', '/home/ann/Downloads/scan.pdf']]);
  // Asked once, with the key.
  const asked = requests.filter((r) => r.url === '/__ovl/folder');
  assert.equal(asked.length, 1);
  assert.equal(asked[0].headers['X-Ovl-Key'], 'abc123');
  requests.splice(requests.indexOf(asked[0]), 1);
  // A new-window link of an allowed scheme (in any case) goes out; others stay.
  const cases = [['HTTPS://example.org/', { target: '_blank' }, true], ['mailto:a@b.org', { ctrlKey: true }, true],
    ['https://example.org/', {}, false], ['file:///etc/passwd', { target: '_blank' }, false], ['javascript:x', { shiftKey: true }, false]];
  for (const [href, init, out] of cases) assert.equal(click(href, init), out, href);
  assert.deepEqual(requests.slice(1).map((r) => [r.url, r.body]),
    [['/ipc/plugin%3Aopener%7Copen_url', '{"url":"HTTPS://example.org/"}'], ['/ipc/plugin%3Aopener%7Copen_url', '{"url":"mailto:a@b.org"}']]);
});

test('in the browser shell, each HTTP reply is taken as its envelope: a value, the program\'s message, a refusal, rows from their bytes', async () => {
  const bytes = (text) => new TextEncoder().encode(text).buffer;
  const json = (status, text) => ({ status, headers: new Map(), arrayBuffer: async () => bytes(text), json: async () => JSON.parse(text) });
  const answers = {
    '/ipc/a': json(200, '{"ok":{"n":1}}'),
    '/ipc/b': json(200, '{"err":"The records are locked."}'),
    '/ipc/c': json(400, '{"err":"The request was not JSON."}'),
    '/ipc/d': json(403, 'Forbidden'),
    '/ipc/e': { status: 200, headers: new Map([['Content-Type', 'application/x-ovl-rows']]),
      arrayBuffer: async () => bytes(`${FRAME}{"rows":[["global",4],["household:1",3]]}   \n😀abc`) },
  };
  const { bridge } = pageWith('loopback', LOOPBACK, { fetch: async (url) => answers[url] });
  assert.deepEqual(JSON.parse(JSON.stringify(await bridge.invoke('a'))), { n: 1 });
  await assert.rejects(bridge.invoke('b'), (err) => err === 'The records are locked.');
  await assert.rejects(bridge.invoke('c'), (err) => err === 'The request was not JSON.');
  await assert.rejects(bridge.invoke('d'), (err) => err === 'The program refused the request (HTTP 403).');
  assert.deepEqual(JSON.parse(JSON.stringify(await bridge.invoke('e'))), [{ key: 'global', data: '😀' }, { key: 'household:1', data: 'abc' }]);
});

test('in the browser shell, a long row goes as the frame of its pieces, joined a few at a time in tasks of their own, the same again when sent twice', async () => {
  const bodies = [];
  const fetch = async (url, init) => {
    bodies.push(await init.body.text());
    return { status: 200, headers: new Map(), arrayBuffer: async () => new TextEncoder().encode('{"ok":null}').buffer };
  };
  // A channel as the page's: each message runs the port's handler in a task of its own.
  class MessageChannel {
    constructor() {
      this.port1 = { onmessage: null };
      this.port2 = { postMessage: () => setTimeout(() => this.port1.onmessage({ data: null }), 0) };
    }
  }
  const { bridge } = pageWith('loopback', LOOPBACK, { fetch, MessageChannel });
  // More long pieces than one group holds, with short ones between them.
  const pieces = Array.from({ length: 21 }, (_, i) => (i % 3 === 2 ? `,${i},` : String.fromCharCode(97 + i).repeat(20000)));
  const rows = [{ key: 'household:1', data: pieces }, { key: 'global', data: '{}' }];
  for (let round = 0; round < 2; round += 1) assert.equal(await bridge.invoke('save_state', { rows, keep: ['x'] }), null);
  const head = `${FRAME}${JSON.stringify({ args: { keep: ['x'] }, rows: [['household:1', pieces.join('').length], ['global', 2]] })}\n`;
  assert.equal(bodies.length, 2);
  for (const body of bodies) assert.equal(body, head + pieces.join('') + '{}');
});

test('the structure check refuses script code in a C++ string of the native bridge folder', (t) => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-bridge-check-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const folder = path.join(root, 'native/src/shell/bridge');
  fs.mkdirSync(folder, { recursive: true });
  const check = () => {
    try {
      execFileSync('node', [path.join(SRC, '..', 'scripts/check-bridge-files.mjs'), root], { stdio: 'pipe' });
      return 'passed';
    } catch (error) {
      return String(error.stderr);
    }
  };
  fs.writeFileSync(path.join(folder, 'names.cpp'), '// a marker (not => code)\nconst char* kMark = "ovl-rows:";\nconst char* kFile = "/bridge/window.js";\n');
  assert.equal(check(), 'passed');
  fs.writeFileSync(path.join(folder, 'script.cpp'), 'const char* kFile = "x";\nconstexpr const char* kCore = R"js((() => {\n  send();\n})();)js";\n');
  assert.match(check(), /script\.cpp:2: "\(\(\) => \{/);
});
