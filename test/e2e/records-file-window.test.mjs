// In the window too: every way out leaves ovalune.db alone holding every
// saved row (the title bar's close button, SIGTERM, SIGHUP, the X display
// ending), and a damaged records file is named and the newest whole snapshot
// opened in its place.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { BINARY, dataFolder } from './program.mjs';
import { fileAlone, householdWithSnapshot, SNAPSHOT_SHOWN } from './records.mjs';
import { startWindow, windowWithPatient } from './window.mjs';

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

// The X server's own process, from the lock file of its display.
async function xServerPid(win) {
  const display = await win.displayKnown;
  return Number(fs.readFileSync(`/tmp/.X${display.slice(1)}-lock`, 'utf8').trim());
}

const WAYS_OUT = {
  'the close button': (win) => win.evaluate('#close'),
  SIGTERM: (win) => process.kill(programPid(win.home), 'SIGTERM'),
  // The terminal it was started from closed.
  SIGHUP: (win) => process.kill(programPid(win.home), 'SIGHUP'),
  // X ends at logout, before anything asks the program to close.
  'the X server ending': async (win) => process.kill(await xServerPid(win), 'SIGKILL'),
};

for (const [way, end] of Object.entries(WAYS_OUT)) {
  test(`after ${way}, ovalune.db alone holds the window's last save`, async (t) => {
    const win = await windowWithPatient(t);
    await win.evaluate(`OVL_TEST.model().resources.push({ name: 'Saved In The Window', url: 'https://example.org' });
      OVL_TEST.save(); await OVL_STORE.flush(); return true`);
    await end(win);
    const ended = await win.exited;
    assert.equal(ended.signal, null);
    // Its display gone, the program says it did not end as asked.
    assert.equal(ended.code, way === 'the X server ending' ? 1 : 0);
    const alone = fileAlone(win.home);
    assert.match(alone.rows, /Saved In The Window/);
    assert.match(alone.rows, /Ann Lee/);
    assert.equal(alone.password, true);
  });
}

test('a damaged records file is named in the window, and the newest whole snapshot opens in its place', async (t) => {
  const first = await householdWithSnapshot('river stone');
  await first.stop();
  const fd = fs.openSync(path.join(dataFolder(first.home), 'ovalune.db'), 'r+');
  fs.writeSync(fd, Buffer.alloc(100, 0x5a), 0, 100, 0);
  fs.closeSync(fd);

  const win = startWindow(first.home);
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return !!document.querySelector('#ovl-auth form[data-screen=\"recover\"]')", 30000);
  const text = await win.evaluate("return document.getElementById('ovl-auth').innerText");
  assert.match(text, /Your Records File Is Damaged/);
  assert.ok(text.includes(`The newest whole one is from ${SNAPSHOT_SHOWN}.`), text);
  assert.match(text, /Technical detail: file is not a database/);
  await win.evaluate("document.querySelector('#ovl-auth form').requestSubmit(); return true");
  await win.waitFor("return !!document.querySelector('#ovl-auth form input[name=p]')", 30000);
  await win.evaluate("const form = document.querySelector('#ovl-auth form'); form.p.value = 'river stone'; form.requestSubmit(); return true");
  await win.waitFor("return !!document.querySelector('#patient-select')");
  assert.deepEqual(await win.evaluate("return [...document.querySelectorAll('#patient-select option')].map((o) => o.textContent)"), ['Ann Lee']);
});
