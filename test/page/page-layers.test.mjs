// The check of the page's one-way layers (scripts/check-page-layers.mjs):
// the page as it is passes, and each kind of break is named with its place.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { pageLayerProblems } from '../../scripts/check-page-layers.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const CHECK = path.join(ROOT, 'scripts', 'check-page-layers.mjs');

// A page tree of the given files (path to text) in a scratch folder.
function tree(t, files) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-layers-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(root, name)), { recursive: true });
    fs.writeFileSync(path.join(root, name), text);
  }
  return root;
}

test('the page keeps its commits in the model and its storage off the model\'s globals', () => {
  assert.deepEqual(pageLayerProblems(ROOT), []);
  execFileSync('node', [CHECK, ROOT], { stdio: 'pipe' });
});

test('a commit outside the model and a model global read by storage are each refused with their place', (t) => {
  const root = tree(t, {
    'src/app/2-model/exports.txt': 'activePatientId\ncommitChange\npatients\n',
    'src/app/2-model/10-state/30-persist.js': 'function commitChange() {}\nfunction change() { commitChange(); }\n',
    'src/app/4-frame/65-after-change.js': 'function afterChange() {\n  commitChange();\n}\n',
    'src/entry/10-save.js': 'const save = () => OVL_APP.commitChange();\n',
    'src/storage/40-rows.js': 'function rows() {\n  return [D.profiles, window.D, activePatientId(), patients];\n}\n',
    // A name the storage script declares itself is its own.
    'src/storage/50-save-queue.js': 'const patients = [];\n',
  });
  const problems = pageLayerProblems(root);
  assert.deepEqual(problems, [
    'src/app/4-frame/65-after-change.js:2: calls commitChange(), which only the model\'s own changes call',
    'src/entry/10-save.js:1: calls commitChange(), which only the model\'s own changes call',
    'src/storage/40-rows.js:2: reads D, a global of the model',
    'src/storage/40-rows.js:2: reads activePatientId, a global of the model',
    'src/storage/40-rows.js:2: reads window.D, a global of the model',
  ]);
  assert.throws(() => execFileSync('node', [CHECK, root], { stdio: 'pipe' }), (error) => error.status === 1
    && /calls commitChange\(\)/.test(String(error.stderr)));
});
