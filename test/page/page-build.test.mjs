// The staged page: index.html as the build writes it, and the order in which
// a page script's pieces are joined.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PAGE_SCRIPTS, joinScript, naturalCompare, stagePage } from '../../scripts/build-page.mjs';
import { SRC } from './harness.mjs';

const ROOT = path.join(SRC, '..');

function scratch(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-page-build-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  return dir;
}

test('the staged index.html loads the twelve scripts in order, each file with the version', (t) => {
  const out = scratch(t);
  stagePage(ROOT, out);
  const version = fs.readFileSync(path.join(ROOT, 'VERSION'), 'utf8').trim();
  assert.equal(version, '0.8.4');
  const html = fs.readFileSync(path.join(out, 'index.html'), 'utf8');

  const scripts = [...html.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script>/g)];
  assert.deepEqual(scripts.map((m) => m[1]), PAGE_SCRIPTS.map((name) => ` src="${name}.js?v=0.8.4"`));
  assert.equal(PAGE_SCRIPTS.length, 12);
  assert.ok(scripts.every((m) => m[2] === ''), 'no inline script');
  assert.deepEqual([...html.matchAll(/\?v=([^"]*)"/g)].map((m) => m[1]), Array(13).fill('0.8.4'));
  assert.match(html, /<link rel="stylesheet" href="styles\.css\?v=0\.8\.4">/);
  assert.doesNotMatch(html, /\{\{/);
  for (const name of PAGE_SCRIPTS) assert.ok(fs.existsSync(path.join(out, `${name}.js`)), name);
  assert.equal(fs.existsSync(path.join(out, 'app')), false, 'folders of pieces are not staged');
});

test('names sort with their numbers read as numbers', () => {
  const names = ['100-x', '20-b', '9-a', '20-a', '10-base', '1-z', '01-z', 'b', 'a10', 'a9', '2'];
  assert.deepEqual(names.sort(naturalCompare),
    ['01-z', '1-z', '2', '9-a', '10-base', '20-a', '20-b', '100-x', 'a9', 'a10', 'b']);
});

test('pieces join in natural order, folders where their names sort, only .js files', (t) => {
  const dir = scratch(t);
  const files = {
    '100-last/1-a.js': 'last()', '20-model/10-b.js': 'b()', '20-model/9-a.js': 'a()', '3-first.js': 'first()',
    '20-model/notes.md': 'not code', '30-x.js': 'x()',
  };
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
    fs.writeFileSync(path.join(dir, name), text);
  }
  const order = (text) => [...text.matchAll(/^\/\/ ---- (.+) ----$/gm)].map((m) => m[1]);
  const shared = joinScript(dir, 'app');
  assert.deepEqual(order(shared), ['3-first.js', '20-model/9-a.js', '20-model/10-b.js', '30-x.js', '100-last/1-a.js']);
  assert.match(shared, /^\/\/ ---- 3-first\.js ----\nfirst\(\)\n/);
  // Any other script keeps its pieces' names inside one function.
  const own = joinScript(dir, 'storage');
  assert.match(own, /^\(\(\) => \{\n'use strict';\n\n\/\/ ---- 3-first\.js ----\n[\s\S]*\n\}\)\(\);\n$/);
  assert.deepEqual(order(own), order(shared));
});

test('a function declared in two pieces of one script fails the build, naming both', (t) => {
  const dir = scratch(t);
  fs.mkdirSync(path.join(dir, '20-model'));
  fs.writeFileSync(path.join(dir, '10-a.js'), 'function fileSignature(bytes) {}\n');
  fs.writeFileSync(path.join(dir, '20-model/30-b.js'), '// fileSignature here is text\nasync function fileSignature() {}\n');
  for (const name of ['app', 'storage']) {
    assert.throws(() => joinScript(dir, name), /function fileSignature is declared in both 10-a\.js and 20-model\/30-b\.js/);
  }
});

test('pdf.js is staged from its pinned package: module and worker as .js, fonts, decoders and licences', (t) => {
  const out = scratch(t);
  stagePage(ROOT, out);
  const pinned = JSON.parse(fs.readFileSync(path.join(ROOT, 'package.json'), 'utf8')).dependencies['pdfjs-dist'];
  assert.equal(pinned, '5.6.205');
  const vendor = path.join(out, 'vendor', 'pdfjs');
  const staged = (name) => fs.existsSync(path.join(vendor, name));
  for (const name of ['pdf.min.js', 'pdf.worker.min.js', 'LICENSE', 'standard_fonts/FoxitDingbats.pfb',
    'standard_fonts/LiberationSans-Regular.ttf', 'standard_fonts/LICENSE_FOXIT', 'wasm/openjpeg.wasm', 'wasm/jbig2.wasm',
    'wasm/LICENSE_OPENJPEG']) {
    assert.ok(staged(name), name);
  }
  assert.ok(!staged('pdf.sandbox.min.js') && !staged('pdf.sandbox.min.mjs'), 'the scripting sandbox is not shipped');
  const from = path.join(ROOT, 'node_modules', 'pdfjs-dist');
  for (const [name, source] of [['pdf.min.js', 'build/pdf.min.mjs'], ['pdf.worker.min.js', 'build/pdf.worker.min.mjs'], ['LICENSE', 'LICENSE']]) {
    assert.ok(fs.readFileSync(path.join(vendor, name)).equals(fs.readFileSync(path.join(from, source))), name);
  }
  assert.deepEqual(fs.readdirSync(path.join(vendor, 'standard_fonts')).sort(), fs.readdirSync(path.join(from, 'standard_fonts')).sort());
  const module = fs.readFileSync(path.join(vendor, 'pdf.min.js'), 'utf8');
  assert.match(module, /5\.6\.205/);
});
