// The page of the test build in the two engines that run it, for benchmarks:
// headless Chromium against --serve, and the real WebKitGTK window under Xvfb.
// Both are driven the same way (Chromium over its bare DevTools pipe, see
// bare-chromium.mjs): evaluate(body) runs the body of an async
// function in the page and answers its value (the window's channel takes one
// line, so a body holds no line comments).
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { BUILD, dataFolder, freshHome, startProgram } from '../test/e2e/program.mjs';
import { plantRows } from '../test/e2e/records.mjs';
import { startWindow } from '../test/e2e/window.mjs';
import { launchBareChromium } from './bare-chromium.mjs';

export const ENGINES = ['chromium', 'window'];
export const PASSWORD = 'bench password';

const UNLOCK_FORM = "return !!document.querySelector('#ovl-auth form input[name=p]')";
const RECORDS_SHOWN = "return !!document.querySelector('#patient-select')";

// In the page: the centre of an element in the view.
const centreOf = (selector) => `const box = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
  return [box.x + box.width / 2, box.y + box.height / 2]`;

// DevTools' fields of a key: a character, or a named key.
function KEY_EVENTS(key) {
  const named = { Backspace: ['Backspace', 8], ' ': ['Space', 32] };
  if (named[key]) return { key, code: named[key][0], windowsVirtualKeyCode: named[key][1], ...(key === ' ' ? { text: ' ' } : {}) };
  const upper = key.toUpperCase();
  return { key, code: /\d/.test(key) ? `Digit${key}` : `Key${upper}`, windowsVirtualKeyCode: upper.charCodeAt(0), text: key };
}

// xdotool's names of the keys the benchmarks press.
const XDOTOOL_KEYS = { ' ': 'space', Backspace: 'BackSpace', 'ctrl+a': 'ctrl+a' };

// The direct tool, built once per run into the test build.
export function directTool() {
  execFileSync('cmake', ['--build', BUILD, '--target', 'rows_direct_bench', 'ovalune'], { stdio: 'ignore' });
  return (...args) => JSON.parse(execFileSync(path.join(BUILD, 'rows_direct_bench'), args.map(String), { encoding: 'utf8' }));
}

// A data folder with the password set and these rows stored.
export async function plantedHome(home, rows) {
  const program = await startProgram(home);
  await program.invoke('set_password', { password: PASSWORD, hint: '' });
  await program.stop();
  plantRows(home, rows);
  return home;
}

// A copy of the data folder's database, for the direct tool: made with
// SQLite's own backup, so the copy is whole while the program runs.
export function databaseCopy(home, folder) {
  fs.mkdirSync(folder, { recursive: true });
  const target = path.join(folder, 'ovalune.db');
  fs.rmSync(target, { force: true });
  execFileSync('sqlite3', [path.join(dataFolder(home), 'ovalune.db'), `.backup '${target}'`]);
  return folder;
}

export function sql(home, statement) {
  return execFileSync('sqlite3', [path.join(dataFolder(home), 'ovalune.db'), statement], { encoding: 'utf8', maxBuffer: 1 << 30 }).trim();
}

// The program and its page on `home`, at the unlock screen.
export async function openEngine(engine, home) {
  if (engine === 'chromium') {
    const program = await startProgram(home);
    const browser = await launchBareChromium(['--js-flags=--expose-gc']);
    let page = null;
    const mouse = (type, [x, y]) => page.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    const session = {
      engine,
      browser,
      program,
      // A new page on a locked app: the unlock screen comes back.
      async load() {
        if (page) {
          await program.invoke('lock');
          await page.close();
        }
        page = await browser.newPage(program.url);
        await waitIn(page, UNLOCK_FORM, 60000);
      },
      evaluate: (body) => page.evaluate(body),
      // A real click at the element's centre, as the pointer makes it.
      async click(selector) {
        const at = await page.evaluate(centreOf(selector));
        await mouse('mouseMoved', at);
        await mouse('mousePressed', at);
        await mouse('mouseReleased', at);
      },
      // A real key press: a character, 'Backspace', or 'ctrl+a'.
      async key(name) {
        if (name === 'ctrl+a') {
          const fields = { key: 'a', code: 'KeyA', windowsVirtualKeyCode: 65, modifiers: 2 };
          await page.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', commands: ['selectAll'], ...fields });
          await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...fields });
          return;
        }
        await page.send('Input.dispatchKeyEvent', { type: KEY_EVENTS(name).text ? 'keyDown' : 'rawKeyDown', ...KEY_EVENTS(name) });
        await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...KEY_EVENTS(name) });
      },
      // The page's renderer's private memory and its JS heap, in MB, after a
      // garbage collection (one page is open in this browser).
      async memory() {
        await page.send('HeapProfiler.collectGarbage');
        const { usedSize } = await page.send('Runtime.getHeapUsage');
        return { heap: usedSize / 1048576, renderer: browser.rendererPrivateMegabytes() };
      },
      async close() {
        await browser.close();
        await program.stop();
      },
    };
    await session.load();
    return session;
  }
  const win = startWindow(home);
  await win.displayKnown;
  await win.waitFor(UNLOCK_FORM, 60000);
  return {
    engine,
    // The page's own process (WebKit's web process): its private memory in
    // MB. WebKit gives a page no reading of its JS heap.
    async memory() {
      return { renderer: privateMegabytes(win.child.pid, 'WebKitWebProcess') };
    },
    // A reload through Lock: the unlock screen comes back.
    async load() {
      await win.evaluate('OVL_STORE.lock(); return true').catch(() => {});
      await win.waitFor(UNLOCK_FORM, 60000);
    },
    evaluate: (body) => win.evaluate(body),
    async click(selector) {
      win.xdotool('mousemove', ...(await win.onScreen(selector)), 'click', 1);
    },
    async key(name) {
      win.xdotool('key', XDOTOOL_KEYS[name] || name);
    },
    async close() {
      win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
      const ended = await Promise.race([win.exited, new Promise((r) => setTimeout(r, 20000, null))]);
      if (!ended) win.kill();
    },
  };
}

// The password sent on the unlock screen; resolves once the records are shown.
export async function unlock(session) {
  await session.evaluate(`const form = document.querySelector('#ovl-auth form'); form.p.value = ${JSON.stringify(PASSWORD)}; form.requestSubmit(); return true`);
  for (const end = Date.now() + 600000; !(await session.evaluate(RECORDS_SHOWN).catch(() => false));) {
    if (Date.now() > end) throw new Error('the records were not shown');
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The page of a data folder unlocked, its first save written, with the
// Master Ledger opened from the menu and left to settle.
export async function onLedger(engine, home) {
  const session = await openEngine(engine, home);
  try {
    await unlock(session);
    await waitIn(session, "return document.querySelector('#ovl-save-status')?.dataset.state === 'saved'");
    await session.click('#nav [data-page="ledger"]');
    await waitIn(session, "return !!document.querySelector('#content tr[data-encounter]')");
    await new Promise((resolve) => setTimeout(resolve, 2000));
    return session;
  } catch (err) {
    await session.close();
    throw err;
  }
}

// The page of a new data folder holding these rows, unlocked: body run once
// to warm the page up, then `rounds` times; answers those runs' answers.
export async function roundsOn(engine, rows, body, rounds) {
  const session = await openEngine(engine, await plantedHome(freshHome(), rows));
  try {
    await unlock(session);
    await session.evaluate(body);
    const runs = [];
    for (let round = 0; round < rounds; round++) runs.push(await session.evaluate(body));
    return runs;
  } finally {
    await session.close();
  }
}

// Waits for a page condition (a function body answering true).
export async function waitIn(session, body, timeoutMs = 600000) {
  for (const end = Date.now() + timeoutMs; !(await session.evaluate(body).catch(() => false));) {
    if (Date.now() > end) throw new Error(`timed out waiting for: ${body}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
export const ratio = (a, b) => `${(a / b).toFixed(2)}x`;

// The private memory (Private_Clean + Private_Dirty), in MB, of the largest
// process in the process group `group` whose command line holds `name`.
export function privateMegabytes(group, name) {
  let largest = 0;
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      if (Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[2]) !== group) continue;
      if (!fs.readFileSync(`/proc/${entry}/cmdline`, 'utf8').includes(name)) continue;
      const rollup = fs.readFileSync(`/proc/${entry}/smaps_rollup`, 'utf8');
      const kb = [...rollup.matchAll(/^Private_(?:Clean|Dirty):\s+(\d+) kB/gm)].reduce((sum, m) => sum + Number(m[1]), 0);
      largest = Math.max(largest, kb / 1024);
    } catch {}
  }
  return largest;
}

// The machine's load, printed beside every run: figures compare only within a run.
export const loadavg = () => fs.readFileSync('/proc/loadavg', 'utf8').trim();

// One busy process per core, as a user's computer is while other programs
// work: answers the function that ends them.
export function busyCores() {
  const children = os.cpus().map(() => spawn(process.execPath, ['-e', 'for (;;) {}'], { stdio: 'ignore' }));
  return () => {
    for (const child of children) child.kill('SIGKILL');
  };
}

// A benchmark's arguments: ROUNDS (a number), the engines (chromium, window;
// both unless named), "quiet" or "busy" (both unless named), and RUNS=N (3
// unless given): each run measures every case again, quiet and busy.
export function benchArgs(argv, defaultRounds) {
  const args = argv.slice(2);
  const runs = Number((args.find((arg) => /^RUNS=\d+$/.test(arg)) || 'RUNS=3').slice(5));
  const rounds = Number(args.find((arg) => /^\d+$/.test(arg))) || defaultRounds;
  const engines = args.filter((arg) => ENGINES.includes(arg));
  const variants = args.filter((arg) => ['quiet', 'busy'].includes(arg));
  return { runs, rounds, engines: engines.length ? engines : ENGINES, variants: variants.length ? variants : ['quiet', 'busy'] };
}

// Runs measure(engine) for every run, variant and engine, busy processes
// started for the busy variant; report(engine, figures) prints each with the
// load beside it.
export async function eachRun({ runs, engines, variants }, measure, report) {
  for (let run = 1; run <= runs; run++) {
    for (const variant of variants) {
      const stop = variant === 'busy' ? busyCores() : () => {};
      try {
        for (const engine of engines) {
          const before = loadavg();
          const figures = await measure(engine);
          console.log(`\nrun ${run}, ${variant}, ${engine} (load before ${before}, after ${loadavg()})`);
          report(engine, figures);
        }
      } finally {
        stop();
      }
    }
  }
}

// "met" or "NOT MET" against a goal, with the ratio.
export function verdict(took, base, goal) {
  const ratioText = (took / base).toFixed(2);
  return `${ratioText}x (goal ${goal}x: ${took / base <= goal ? 'met' : 'NOT MET'})`;
}
