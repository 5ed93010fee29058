// Use My Phone in the real window (WebKitGTK under Xvfb): the code drawn on
// the screen reads back as the link, text sent to that link with its key
// fills the form, the link's idle close reaches the panel, and Turn Off makes
// the old link answer no more; while the page runs none of the events it is
// sent, texts stop at their room and the phone is told.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { phoneResources, readQr, sendText, stopsAnswering } from './phone-link.mjs';
import { windowWithPatient } from './window.mjs';

// A window on a statement's entry form with Use My Phone on: the window and the link shown.
async function windowWithLink(t) {
  const resources = phoneResources();
  t.after(() => resources.remove());
  const win = await windowWithPatient(t, resources.env);
  await win.evaluate("OVL_ENTRY.start('statement'); return true");
  await win.waitFor("return !!document.querySelector('#entry-root')");
  await win.evaluate("document.querySelector('#entry-root [data-entry-action=\"phone\"]').click(); return true");
  await win.waitFor("return !!document.querySelector('#entry-phone .entry-phone-steps small strong')");
  return { win, link: await win.evaluate("return document.querySelector('#entry-phone .entry-phone-steps small strong').textContent") };
}

test('in the window, the code on the screen is the link, what is sent to it fills the form, an idle close and Turn Off end it', async (t) => {
  const { win, link } = await windowWithLink(t);
  await win.waitFor("const code = document.querySelector('#entry-phone img.qr'); return !!code && code.complete && code.naturalWidth > 0");
  assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/\?k=[0-9a-f]{24}$/);
  assert.deepEqual(await win.evaluate("const r = document.querySelector('#entry-phone img.qr').getBoundingClientRect(); return [r.width, r.height]"), [200, 200]);
  const screen = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-qr-')), 'screen.png');
  win.screenshot(screen);
  assert.equal(readQr(screen), link);

  assert.deepEqual(await sendText(link, 'Practice Lake Clinic account number 5521'), { status: 200, text: 'Sent to OVL.' });
  await win.waitFor("return document.querySelector('#entry-form [data-box=\"h:account\"]').value === '5521'");
  assert.equal(await win.evaluate("return document.querySelector('#entry-form [data-box=\"h:practice\"]').value"), 'Lake Clinic');
  assert.equal(await win.evaluate("return document.querySelector('#entry-phone-log .callout').textContent"),
    'From your phone: "Practice Lake Clinic account number 5521" — put in the form below.');

  // The link closed for lack of use, as the window hands the program's event to the page.
  await win.evaluate(`await window.__OVL_EVENTS__('phone-closed', { url: ${JSON.stringify(link)} }); return true`);
  await win.waitFor("return document.querySelector('#entry-phone').textContent.includes('Phone connection is off: no phone used it')");
  await win.evaluate("document.querySelector('#entry-phone [data-entry-action=\"phone\"]').click(); return true");
  await win.waitFor("return !!document.querySelector('#entry-phone .entry-phone-steps small strong')");
  const again = await win.evaluate("return document.querySelector('#entry-phone .entry-phone-steps small strong').textContent");
  assert.notEqual(again, link);

  await win.evaluate("document.querySelector('#entry-phone [data-entry-action=\"phone-stop\"]').click(); return true");
  await win.waitFor("return document.querySelector('#entry-phone').textContent.includes('Phone connection is off. The old code no longer works.')");
  assert.equal(await stopsAnswering(again), true);
  assert.equal(await stopsAnswering(link), true);
});

// The window's web process: a descendant of the window's process group leader.
function webProcessOf(leader) {
  const rows = execFileSync('ps', ['-eo', 'pid=,ppid=,comm='], { encoding: 'utf8' }).trim().split('\n')
    .map((line) => line.trim().split(/\s+/)).map(([pid, ppid, comm]) => ({ pid: +pid, ppid: +ppid, comm }));
  const family = new Set([leader]);
  for (let grew = true; grew;) {
    grew = false;
    for (const row of rows) if (family.has(row.ppid) && !family.has(row.pid)) { family.add(row.pid); grew = true; }
  }
  const found = rows.find((row) => family.has(row.pid) && row.comm.startsWith('WebKitWebProces'));
  assert.ok(found, 'the window has a web process');
  return found.pid;
}

const FULL = 'Ovalune on the computer is full: it has not taken in what you sent before. Check that '
  + 'Ovalune is open on the computer, then send this again.';

test('in the window, texts the page has not yet run stop at their room; once it runs them the panel says so and texts go again', async (t) => {
  const { win, link } = await windowWithLink(t);

  // The page's process is held still, as a page stuck in a long task is,
  // while the phone sends: the events it is sent wait.
  const page = webProcessOf(win.child.pid);
  process.kill(page, 'SIGSTOP');
  t.after(() => { try { process.kill(page, 'SIGCONT'); } catch { /* gone with the window */ } });
  const text = (i) => String.fromCharCode(97 + i).repeat((40 << 20) - 64);
  const answers = [];
  for (let i = 0; i < 6 && answers.at(-1)?.status !== 503; i++) answers.push(await sendText(link, text(i)));
  assert.deepEqual(answers, [...Array(3).fill({ status: 200, text: 'Sent to OVL.' }), { status: 503, text: FULL }]);
  process.kill(page, 'SIGCONT');
  // Three texts of 40 MiB take the page a while on a busy machine.
  await win.waitFor("return document.querySelector('#entry-phone-log').textContent.includes('Ovalune was full: ')", 120000);
  assert.equal(await win.evaluate("return document.querySelectorAll('#entry-phone-log .callout').length"), 4);
  assert.deepEqual(await sendText(link, 'Practice Lake Clinic account number 5521'), { status: 200, text: 'Sent to OVL.' });
  await win.waitFor("return document.querySelector('#entry-form [data-box=\"h:account\"]').value === '5521'");
});
