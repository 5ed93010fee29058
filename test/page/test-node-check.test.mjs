// scripts/check-test-node, run with a stand-in node that reports a version:
// the versions the test tools take pass quietly, older ones (and none) stop
// with the version needed and how to get it on Debian 12.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { SRC } from './harness.mjs';

const SCRIPT = path.join(SRC, '..', 'scripts', 'check-test-node');

function check(t, version) {
  const bin = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-node-check-'));
  t.after(() => fs.rmSync(bin, { recursive: true, force: true }));
  fs.symlinkSync('/bin/cat', path.join(bin, 'cat'));
  if (version) fs.writeFileSync(path.join(bin, 'node'), `#!/bin/sh\necho ${version}\n`, { mode: 0o755 });
  return spawnSync('/bin/bash', [SCRIPT], { env: { PATH: bin }, encoding: 'utf8' });
}

test('the test tools\' Node.js versions pass; older ones stop, saying what to install', (t) => {
  for (const version of ['20.19.0', '20.20.2', '22.13.0', '24.1.0']) {
    const run = check(t, version);
    assert.deepEqual([run.status, run.stderr], [0, ''], version);
  }
  for (const version of ['18.19.0', '20.18.3', '21.7.3', '22.12.0', '23.11.0', '']) {
    const run = check(t, version);
    assert.equal(run.status, 1, version);
    assert.match(run.stderr, /^The tests need Node\.js 20\.19 or later/, version);
    assert.ok(run.stderr.includes(version ? `this computer has Node.js ${version}.` : 'this computer has no Node.js.'), run.stderr);
    assert.match(run.stderr, /NodeSource's packages for Debian 12/);
  }
});
