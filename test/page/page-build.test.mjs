// The staged page: index.html as the build writes it, and the order in which
// a page script's pieces are joined.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { PAGE_SCRIPTS, joinScript, naturalCompare, stagePage } from '../../scripts/build-page.mjs';
import { SRC, scratchTree } from './harness.mjs';

const ROOT = path.join(SRC, '..');

const scratch = (t) => scratchTree(t);

test('the staged index.html loads the eleven scripts in order, each file with the version', (t) => {
  const out = scratch(t);
  stagePage(ROOT, out);
  const version = fs.readFileSync(path.join(ROOT, 'VERSION'), 'utf8').trim();
  assert.equal(version, '0.8.4');
  const html = fs.readFileSync(path.join(out, 'index.html'), 'utf8');

  const scripts = [...html.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script>/g)];
  // Deferred, so that the page's own markup is drawn before they are read.
  assert.deepEqual(scripts.map((m) => m[1]), PAGE_SCRIPTS.map((name) => ` src="${name}.js?v=0.8.4" defer`));
  assert.equal(PAGE_SCRIPTS.length, 11);
  assert.ok(scripts.every((m) => m[2] === ''), 'no inline script');
  assert.deepEqual([...html.matchAll(/\?v=([^"]*)"/g)].map((m) => m[1]), Array(12).fill('0.8.4'));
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
  // Open, as unit tests load app.js: the pieces in the global scope.
  const shared = joinScript(dir, 'app', { open: true });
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

// A script of areas in a scratch folder: files maps a path to its text.
const areaScript = (t, files) => scratchTree(t, files);

const LAYERS = {
  '1-base/exports.txt': '# shared\nhelper\n',
  '1-base/10-helper.js': 'function helper(x) { return `<${x}>`; }\nfunction hidden() { return 1; }\n',
  '2-model/exports.txt': 'count\nbump\n',
  '2-model/10-state.js': 'window.D = { n: 0 };\nlet count = 0;\nfunction bump() { count += 1; D.n = count; return helper(count); }\n',
  '3-start/exports.txt': '',
  '3-start/10-start.js': 'window.shown = bump() + typeof globalThis.hidden;\n',
};

test('areas: each in a function of its own, the areas above seeing only what it exports', (t) => {
  const dir = areaScript(t, { ...LAYERS, '2-model/exports.txt': 'bump\n' });
  const text = joinScript(dir, 'app');
  assert.match(text, /^\/\/ ==== 1-base ====\nconst \{ helper \} = \(\(\) => \{\n/);
  const context = vm.createContext({});
  vm.runInContext('var window = globalThis;', context);
  vm.runInContext(text, context);
  assert.equal(context.shown, '<1>undefined');
  assert.deepEqual({ ...context.D }, { n: 1 });
  assert.equal(vm.runInContext('typeof hidden', context), 'undefined');
  // Open, every name is in the global scope, as unit tests want it.
  const open = vm.createContext({});
  vm.runInContext('var window = globalThis;', open);
  vm.runInContext(joinScript(dir, 'app', { open: true }), open);
  assert.equal(vm.runInContext('typeof hidden', open), 'function');
});

test('areas: what reaches past an area fails the build, naming area, piece and name', (t) => {
  const cases = [
    [{ '1-base/20-up.js': 'function early() { return bump(); }\n' },
      /1-base\/20-up\.js: refers to bump of 2-model, an area above 1-base/],
    [{ '3-start/20-side.js': 'hidden();\n' },
      /3-start\/20-side\.js: refers to hidden of 1-base, which its exports\.txt does not list/],
    [{ '3-start/20-write.js': 'function reset() { count = 0; }\n' },
      /3-start\/20-write\.js: writes count, which belongs to 2-model/],
    [{ '3-start/20-write.js': 'function restart() { D = null; }\n' },
      /3-start\/20-write\.js: writes the page global D, which 2-model sets/],
    [{ '3-start/20-write.js': 'helper = null;\n' }, /3-start\/20-write\.js: writes helper, which belongs to 1-base/],
    [{}, /2-model\/10-state\.js: count is a variable \(let\) and cannot be exported/],
    [{ '1-base/exports.txt': 'helper\nmissing\n' }, /1-base\/exports\.txt: missing is exported but 1-base declares no missing/],
    [{ '3-start/20-again.js': 'const helper = 2;\n' }, /3-start\/20-again\.js: helper is declared in 1-base\/10-helper\.js too/],
    [{ '9-loose.js': 'x();\n' }, /app: 9-loose\.js is in no area/],
    // The save is queued by the model's commit alone, even through a name of the caller's own.
    [{ '2-model/20-save.js': 'function persist() {}\nfunction save() { persist(); }\n',
      '3-start/20-save.js': 'function keep() { persist(); }\n' },
    /3-start\/20-save\.js: calls persist\(\), which only 2-model calls/],
    [{ '3-start/20-save.js': 'function persist() {}\npersist();\n' }, /3-start\/20-save\.js: calls persist\(\), which only 2-model calls/],
  ];
  for (const [changes, message] of cases) {
    const dir = areaScript(t, { ...LAYERS, ...(changes['2-model/exports.txt'] ? {} : { '2-model/exports.txt': 'bump\n' }), ...changes });
    if (message.source.includes('cannot be exported')) fs.writeFileSync(path.join(dir, '2-model/exports.txt'), 'count\nbump\n');
    assert.throws(() => joinScript(dir, 'app'), message);
  }
});

test('the staged app.js keeps the page globals, shows the areas\' exports and hides the rest', (t) => {
  const out = scratch(t);
  stagePage(ROOT, out);
  const context = vm.createContext({ console, setTimeout, clearTimeout, structuredClone, URL, Blob, TextEncoder, TextDecoder });
  vm.runInContext('var window = globalThis; var self = globalThis; var document = { getElementById: () => null };', context);
  for (const name of PAGE_SCRIPTS.filter((script) => script !== 'storage' && script !== 'entry')) {
    vm.runInContext(fs.readFileSync(path.join(out, `${name}.js`), 'utf8'), context, { filename: `${name}.js` });
  }
  const kinds = vm.runInContext(`[typeof D, typeof OVL_TEST, typeof OVL_APP, typeof render, typeof esc, typeof commitChange,
    typeof batchAdvance, typeof desktopInitialState, typeof window.render]`, context);
  assert.deepEqual([...kinds], ['object', 'object', 'undefined', 'function', 'function', 'function', 'undefined', 'undefined', 'undefined']);
  assert.deepEqual(Object.keys(context.OVL_TEST), ['model', 'act', 'save', 'viewer', 'batch', 'pendingImport']);
  assert.ok(Object.isFrozen(context.OVL_TEST));
});

test('a common piece joins the scripts that take it, and a name it shares with a script fails the build', (t) => {
  const dir = areaScript(t, {
    'common/32-printed-amounts.js': 'const amountsIn = () => [];\n',
    'common/60-dates.js': "const MONTHS = ['january'];\n",
    'common/62-printed-dates.js': 'const dateIn = () => MONTHS[0];\n',
    'speech-labels/10-words.js': 'const said = MONTHS.length;\n',
  });
  const commonDir = path.join(dir, 'common');
  const text = joinScript(path.join(dir, 'speech-labels'), 'speech-labels', { commonDir });
  assert.deepEqual([...text.matchAll(/^\/\/ ---- (.+) ----$/gm)].map((m) => m[1]),
    ['common/32-printed-amounts.js', 'common/60-dates.js', 'common/62-printed-dates.js', '10-words.js']);
  // A script that takes no common piece gets none.
  assert.doesNotMatch(joinScript(path.join(dir, 'speech-labels'), 'templates', { commonDir }), /MONTHS = /);
  fs.writeFileSync(path.join(dir, 'speech-labels', '20-more.js'), "const MONTHS = ['jan'];\n");
  assert.throws(() => joinScript(path.join(dir, 'speech-labels'), 'speech-labels', { commonDir }),
    /speech-labels: 20-more\.js: Identifier 'MONTHS' has already been declared/);
});
