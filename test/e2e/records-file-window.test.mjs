// In the window too, every way out leaves ovalune.db alone holding every
// saved row: the title bar's close button and SIGTERM.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { BINARY } from './program.mjs';
import { fileAlone } from './records.mjs';
import { windowWithPatient } from './window.mjs';

// The program itself under xvfb-run and its session bus, found by its data folder.
function programPid(home) {
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (fs.readlinkSync(`/proc/${entry}/exe`) !== BINARY) continue;
      if (fs.readFileSync(`/proc/${entry}/environ`, 'utf8').split('\0').includes(`XDG_DATA_HOME=${home.data}`)) {
        return Number(entry);
      }
    } catch {
      // ended meanwhile, or not ours to read
    }
  }
  return null;
}

const WAYS_OUT = {
  'the close button': (win) => win.evaluate('#close'),
  SIGTERM: (win) => process.kill(programPid(win.home), 'SIGTERM'),
};

for (const [way, end] of Object.entries(WAYS_OUT)) {
  test(`after ${way}, ovalune.db alone holds the window's last save`, async (t) => {
    const win = await windowWithPatient(t);
    await win.evaluate(`OVL_TEST.model().resources.push({ name: 'Saved In The Window', url: 'https://example.org' });
      OVL_TEST.save(); await OVL_STORE.flush(); return true`);
    await end(win);
    assert.deepEqual(await win.exited, { code: 0, signal: null });
    const alone = fileAlone(win.home);
    assert.match(alone.rows, /Saved In The Window/);
    assert.match(alone.rows, /Ann Lee/);
    assert.equal(alone.password, true);
  });
}
