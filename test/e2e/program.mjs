// Starts the test build's ovalune --serve (build-test/, or OVL_BUILD_DIR) on a
// fresh (or given) data folder and drives it
// from tests: over HTTP directly, or in headless Chromium.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const ROOT = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
// The test build: it honours the test-only settings the tests rely on.
export const BUILD = path.resolve(ROOT, process.env.OVL_BUILD_DIR || 'build-test');
export const BINARY = path.join(BUILD, 'ovalune');

// Every file the page folder holds, as paths from the page's root ("vendor/x.js").
export function pageFiles() {
  const root = path.join(BUILD, 'page');
  return fs.readdirSync(root, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile() && !e.name.startsWith('.'))
    .map((e) => path.relative(root, path.join(e.parentPath ?? e.path, e.name)));
}

export function freshHome() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-e2e-'));
  return { root: home, data: path.join(home, 'data'), cache: path.join(home, 'cache') };
}

// The program's environment on `home`: every XDG folder inside it, whatever
// the caller's environment names (GLib reads the Downloads folder from
// XDG_CONFIG_HOME), where the program would put them with HOME alone.
export function homeEnvironment(home) {
  return {
    HOME: home.root, XDG_DATA_HOME: home.data, XDG_CACHE_HOME: home.cache,
    XDG_CONFIG_HOME: path.join(home.root, '.config'), XDG_STATE_HOME: path.join(home.root, '.local', 'state'),
  };
}

export function dataFolder(home) {
  return path.join(home.data, 'com.quillmere.ovl');
}

// Whatever a failed test leaves running is ended with the test file (benches,
// which are no tests, stop their programs themselves).
const running = new Set();
if (process.env.NODE_TEST_CONTEXT) {
  after(() => {
    for (const child of running) child.kill('SIGKILL');
  });
}

// The process alone, for tests of how it ends.
export function spawnProgram(home = freshHome(), args = ['--serve'], env = {}) {
  const child = spawn(BINARY, args, {
    env: { ...process.env, ...homeEnvironment(home), ...env },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  running.add(child);
  child.on('exit', () => running.delete(child));
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  return { child, exited, stderr: () => stderr };
}

// Resolves once the program prints its address (its store is open by then);
// rejects if it ends first. env: extra environment (test-build overrides).
export function startProgram(home = freshHome(), { args = [], env = {} } = {}) {
  const { child, exited, stderr } = spawnProgram(home, ['--serve', ...args], env);
  return new Promise((resolve, reject) => {
    const lines = readline.createInterface({ input: child.stdout });
    lines.once('line', (line) => {
      const match = /^Serving Ovalune at (http:\/\/127\.0\.0\.1:(\d+)\/)#key=([0-9a-f]+)$/.exec(line);
      if (!match) return reject(new Error(`unexpected first line: ${line}`));
      const program = {
        home, child, exited, line,
        origin: match[1], port: Number(match[2]), key: match[3],
        url: `${match[1]}#key=${match[3]}`,
        stderr,
        async invoke(name, args) {
          const res = await fetch(`${match[1]}ipc/${encodeURIComponent(name)}`, {
            method: 'POST', headers: { 'X-Ovl-Key': match[3], 'Content-Type': 'application/json' },
            body: args === undefined ? '' : JSON.stringify(args),
          });
          if (res.status !== 200) throw new Error(`HTTP ${res.status}`);
          return res.json();
        },
        async stop() {
          if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
          return exited;
        },
      };
      resolve(program);
    });
    exited.then(({ code }) => reject(new Error(`ovalune ended with ${code} before serving: ${stderr()}`)));
  });
}

// Debian's Chromium, as root and without a network of its own; extraArgs for
// benchmarks (such as --js-flags=--expose-gc). scrollbars: shown and taking
// their room, as on a desktop (headless Chromium hides them unless told).
export function launchBrowser(extraArgs = [], { scrollbars = false } = {}) {
  return chromium.launch({
    executablePath: process.env.OVL_CHROMIUM || '/usr/bin/chromium',
    ignoreDefaultArgs: scrollbars ? ['--hide-scrollbars'] : [],
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...extraArgs,
    ],
  });
}

// One browser for a test file, launched before its tests and closed after
// them: its browser is on the object returned. options: as for launchBrowser.
export function sharedBrowser(options = {}) {
  const shared = { browser: null };
  before(async () => {
    shared.browser = await launchBrowser([], options);
  });
  after(async () => {
    await shared.browser?.close();
  });
  return shared;
}

// A page of a new browser context, opened on the program.
export async function openPage(browser, program) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(program.url);
  return page;
}

// The first-run screen's two password fields, filled and sent.
export async function createPassword(page, password) {
  await page.fill('input[name="p1"]', password);
  await page.fill('input[name="p2"]', password);
  await page.click('#ovl-auth form button[type="submit"]');
}

// The unlock screen's password sent; resolves once the menu lists the patients.
export async function unlockToRecords(page, password) {
  await page.fill('input[name="p"]', password);
  await page.click('#ovl-auth form button[type="submit"]');
  await page.waitForSelector('#patient-select');
}

// A page of a new browser context on the program, past the create-password
// screen on the Dashboard, with the page's uncaught errors collected.
export async function welcomePage(browser, program, password) {
  const page = await (await browser.newContext()).newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  await page.goto(program.url);
  await createPassword(page, password);
  await passRightsScreen(page);
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  return { page, errors };
}

// The first-open rights screen, continued (it covers the page until then).
export async function passRightsScreen(page) {
  await page.click('#rights-full [data-action="rights-continue"]');
  await page.waitForSelector('#rights-full', { state: 'detached' });
}
