// The check of the page's one-way layers (scripts/check-page-layers.mjs):
// the page as it is passes, and each kind of break is named with its place.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { pageLayerProblems } from '../../scripts/check-page-layers.mjs';
import { scratchTree } from './harness.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const CHECK = path.join(ROOT, 'scripts', 'check-page-layers.mjs');

test('the page keeps its commits in the model and its storage off the model\'s globals', () => {
  assert.deepEqual(pageLayerProblems(ROOT), []);
  execFileSync('node', [CHECK, ROOT], { stdio: 'pipe' });
});

test('a commit outside the model and a model global read by storage are each refused with their place', (t) => {
  // Each planted file as its lines.
  const planted = [
    ['src/app/2-model/exports.txt', ['activePatientId', 'commitChange', 'patients']],
    ['src/app/2-model/10-state/30-persist.js', ['function commitChange() {}', 'function change() { commitChange(); }']],
    ['src/app/4-frame/65-after-change.js', ['function afterChange() {', '  commitChange();', '}']],
    ['src/entry/10-save.js', ['const save = () => OVL_APP.commitChange();']],
    ['src/storage/40-rows.js', ['function rows() {', '  return [D.profiles, window.D, activePatientId(), patients];', '}']],
    // A name the storage script declares itself is its own.
    ['src/storage/50-save-queue.js', ['const patients = [];']],
  ];
  const root = scratchTree(t, Object.fromEntries(planted.map(([file, lines]) => [file, `${lines.join('\n')}\n`])));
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

test('a page global the model sets is the model\'s too: storage reading it is refused', (t) => {
  const root = scratchTree(t, {
    'src/app/2-model/exports.txt': '\n',
    'src/app/2-model/10-state/10-state.js': 'window.activeProfileId = null;\n',
    'src/storage/40-rows.js': 'const rows = () => [activeProfileId, window.activeProfileId];\n',
  });
  assert.deepEqual(pageLayerProblems(root), [
    'src/storage/40-rows.js:1: reads activeProfileId, a global of the model',
    'src/storage/40-rows.js:1: reads window.activeProfileId, a global of the model',
  ]);
});
