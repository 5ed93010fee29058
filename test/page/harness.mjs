// Loads page scripts, as the page would, into a fresh node context for unit tests.
// Values made inside the context belong to its own realm: compare them with
// assert.deepEqual (which ignores prototypes) or after plain(), not deepStrictEqual.
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { webcrypto } from 'node:crypto';
import { fileURLToPath } from 'node:url';
import fs from 'node:fs';
import { pieceTexts, scriptSource } from '../../scripts/build-page.mjs';

export const SRC = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'src');

// The browser facilities the page's scripts may touch without a document.
function browserGlobals() {
  return {
    console, setTimeout, clearTimeout, setInterval, clearInterval, queueMicrotask, structuredClone, performance,
    atob, btoa, TextEncoder, TextDecoder, URL, URLSearchParams, Blob, Response,
    CompressionStream, DecompressionStream, AbortController, AbortSignal, DOMException, crypto: webcrypto,
    // Nothing scrolls here: a page opened at its top is all the same.
    scrollTo() {},
  };
}

// names: page scripts in load order ('storage', 'app', ...); globals: extra
// members of the page's window (a fake bridge, a fake document, ...).
export function loadScripts(names, globals = {}) {
  const context = vm.createContext({ ...browserGlobals(), ...globals });
  vm.runInContext('var window = globalThis; var self = globalThis;', context);
  for (const name of names) {
    // app.js's areas are loaded open, so that unit tests reach every name.
    vm.runInContext(scriptSource(SRC, name, { open: name === 'app' }), context, { filename: `${name}.js` });
  }
  context.run = (code) => vm.runInContext(code, context);
  return context;
}

// The page shell's text and escaping (asText, esc), which the entry form
// reaches through OVL_APP: members to put into a stand-in OVL_APP.
export function shellText() {
  const context = vm.createContext({});
  for (const piece of ['10-text.js', '20-escape.js']) {
    vm.runInContext(fs.readFileSync(path.join(SRC, 'common', piece), 'utf8'), context);
  }
  return { asText: context.asText, esc: context.esc };
}

// Gives the context an OVL_APP with the page shell's text and escaping.
export function loadShellText(context) {
  context.OVL_APP = Object.assign(context.OVL_APP || {}, shellText());
  return context;
}

// A page script joined from its folder (src/NAME/) run into a context with its
// pieces' names left in the context's global scope, so that unit tests reach
// the rules the script keeps to itself (the page runs it inside one function).
export function loadOpenScript(context, name) {
  const text = pieceTexts(path.join(SRC, name), name, path.join(SRC, 'common')).map(({ text: piece }) => piece).join('\n');
  vm.runInContext(text, context, { filename: `${name}.js` });
  return context;
}

// A value from the page's realm as plain data of this one.
export const plain = (value) => (value === undefined ? undefined : JSON.parse(JSON.stringify(value)));

// A bridge answering from a table of command handlers, recording each call as
// plain data in calls; a command without a handler fails as the router would.
// deliver(event, payload) sends a native event as the shell does: every
// handler that listens gets {event, payload}, and the answer is the list of
// what they returned, each settled.
export function fakeBridge(answers, calls) {
  const listeners = new Map();
  return {
    invoke(name, args) {
      calls.push({ name, args: plain(args) });
      if (!answers[name]) return Promise.reject(`Command ${name} not found`);
      return Promise.resolve().then(() => answers[name](args));
    },
    listen(event, handler) {
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event).add(handler);
      return Promise.resolve(() => listeners.get(event).delete(handler));
    },
    listening: (event) => (listeners.get(event) || new Set()).size,
    async deliver(event, payload) {
      const handlers = [...(listeners.get(event) || [])];
      const settled = await Promise.allSettled(handlers.map((handler) => Promise.resolve().then(() => handler({ event, payload }))));
      return settled.map((result) => (result.status === 'fulfilled' ? result.value : result.reason));
    },
  };
}

// The storage script's OVL_STORE, loaded alone and without a bridge (so it
// loads nothing and saves nothing), with the given operations put over it:
// the app's unit tests get the store's own saved keys, error text and events,
// and stand in for the rest themselves.
export function storeStandIn(operations = {}) {
  const store = loadScripts(['storage']).OVL_STORE;
  return Object.assign(Object.create(store), operations);
}

// A scratch folder holding the given files (path to text), removed after the test.
export function scratchTree(t, files = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-page-test-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
    fs.writeFileSync(path.join(dir, name), text);
  }
  return dir;
}
