// In the window too: every way out leaves ovalune.db alone holding every
// saved row (the title bar's close button, SIGTERM), and a damaged records
// file is named and the newest whole snapshot opened in its place.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { BINARY, dataFolder } from './program.mjs';
import { fileAlone, householdWithSnapshot } from './records.mjs';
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
  assert.match(text, /The newest whole one is from 01\/02\/2025\./);
  assert.match(text, /Technical detail: file is not a database/);
  await win.evaluate("document.querySelector('#ovl-auth form').requestSubmit(); return true");
  await win.waitFor("return !!document.querySelector('#ovl-auth form input[name=p]')", 30000);
  await win.evaluate("const form = document.querySelector('#ovl-auth form'); form.p.value = 'river stone'; form.requestSubmit(); return true");
  await win.waitFor("return !!document.querySelector('#patient-select')");
  assert.deepEqual(await win.evaluate("return [...document.querySelectorAll('#patient-select option')].map((o) => o.textContent)"), ['Ann Lee']);
});
