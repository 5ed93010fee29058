// The page's pdf.js plumbing that runs without a browser: async iteration of
// streams where the web view lacks it, and a failed load being forgotten.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { SRC } from './harness.mjs';

const piece = (name) => fs.readFileSync(path.join(SRC, 'app', '3-documents', '10-pdf', name), 'utf8');

// A stream class as WebKitGTK 2.50 has it: readers, but no async iteration.
class BareStream {
  constructor(source) {
    this.inner = new ReadableStream(source);
  }

  getReader() {
    return this.inner.getReader();
  }
}

function withIteration() {
  const context = vm.createContext({ ReadableStream: BareStream });
  vm.runInContext(piece('02-stream-iteration.js'), context);
  return context;
}

test('streams without async iteration get it: every chunk, then the lock is released', async () => {
  withIteration();
  const stream = new BareStream({
    start(controller) {
      for (const chunk of ['a', 'b', 'c']) controller.enqueue(chunk);
      controller.close();
    },
  });
  const seen = [];
  for await (const chunk of stream) seen.push(chunk);
  assert.deepEqual(seen, ['a', 'b', 'c']);
  assert.equal(stream.inner.locked, false);
});

test('leaving the loop early cancels the stream, unless values() was asked not to', async () => {
  withIteration();
  for (const [preventCancel, cancels] of [[false, 1], [true, 0]]) {
    const reasons = [];
    const stream = new BareStream({
      pull(controller) {
        controller.enqueue('more');
      },
      cancel(reason) {
        reasons.push(reason);
      },
    });
    for await (const chunk of stream.values({ preventCancel })) {
      assert.equal(chunk, 'more');
      break;
    }
    assert.equal(reasons.length, cancels);
    assert.equal(stream.inner.locked, false);
  }
});

test('a failing stream throws into the loop; a stream that iterates already is left alone', async () => {
  withIteration();
  const broken = new BareStream({
    pull() {
      throw new Error('bytes lost');
    },
  });
  await assert.rejects(async () => {
    for await (const chunk of broken) assert.fail(`no chunk expected, got ${chunk}`);
  }, /bytes lost/);
  assert.equal(broken.inner.locked, false);

  const own = () => 'own';
  class Iterating extends BareStream {}
  Iterating.prototype[Symbol.asyncIterator] = own;
  const context = vm.createContext({ ReadableStream: Iterating });
  vm.runInContext(piece('02-stream-iteration.js'), context);
  assert.equal(Iterating.prototype[Symbol.asyncIterator], own);
});

test('a failed load of pdf.js is forgotten, so the next call loads again; documents open without eval or XFA', async () => {
  // import() fails in a context without a module loader, as a missing file does in the page.
  const page = { baseURI: 'http://127.0.0.1:4000/index.html', querySelector: (selector) => (selector.includes('app.js') ? { src: 'app.js?v=0.8.4' } : null) };
  const context = vm.createContext({ URL, document: page });
  vm.runInContext(piece('04-load-pdfjs.js'), context);
  const first = context.loadPdfjs();
  assert.equal(context.loadPdfjs(), first, 'a pending load is shared');
  await assert.rejects(first);
  const second = context.loadPdfjs();
  assert.notEqual(second, first);
  await assert.rejects(second);

  // pdf.js and its worker carry the page's version, as its own scripts do.
  assert.equal(vm.runInContext("pdfjsScript('pdf.worker.min.js')", context), 'http://127.0.0.1:4000/vendor/pdfjs/pdf.worker.min.js?v=0.8.4');
  const options = vm.runInContext('pdfOpenOptions(new Uint8Array(1))', context);
  assert.deepEqual({ ...options, data: undefined }, {
    data: undefined,
    standardFontDataUrl: 'http://127.0.0.1:4000/vendor/pdfjs/standard_fonts/',
    wasmUrl: 'http://127.0.0.1:4000/vendor/pdfjs/wasm/',
    useSystemFonts: false,
    isEvalSupported: false,
    enableXfa: false,
  });
});
