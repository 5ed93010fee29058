// The floor under a goal that goes through the browser: a minimal node HTTP
// server that keeps its connections open and answers from memory, doing no
// work of its own, and what a page of it in the same browser pays to get an
// empty answer and a body of the size the program sends.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// In a node process of its own, so that it never waits for its client.
const SERVER = `
  const http = require('node:http');
  const body = require('node:fs').readFileSync(process.argv[1]);
  const type = process.argv[2];
  http.createServer({ keepAliveTimeout: 60000 }, (req, res) => {
    req.resume();
    req.on('end', () => {
      if (req.url === '/body') {
        res.writeHead(200, { 'Content-Type': type, 'Content-Length': body.length });
        res.end(body);
      } else if (req.url === '/empty') {
        res.writeHead(200, { 'Content-Type': 'application/json', 'Content-Length': 11 });
        res.end('{"ok":null}');
      } else {
        res.writeHead(200, { 'Content-Type': 'text/html' });
        res.end('<!doctype html><title>floor</title>');
      }
    });
  }).listen(0, '127.0.0.1', function listening() { console.log(this.address().port); });`;

// Answers POST /empty with {"ok":null}, POST /body with `body` (of `type`),
// anything else with a blank page to run in.
export async function minimalServer(body, type = 'application/octet-stream') {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-minimal-'));
  const file = path.join(folder, 'body');
  fs.writeFileSync(file, body);
  const child = spawn(process.execPath, ['-e', SERVER, file, type], { stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise((resolve, reject) => {
    child.stdout.once('data', (text) => resolve(Number(String(text).trim())));
    child.once('exit', () => reject(new Error('the minimal server ended')));
  });
  fs.rmSync(folder, { recursive: true, force: true });
  return {
    origin: `http://127.0.0.1:${port}`,
    close() {
      child.kill();
    },
  };
}

// In a page: each body timed `rounds` times after one untimed run; their
// medians by name (source text: no line comments).
export const timedInPage = (rounds, bodies) => `
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const bodies = { ${Object.entries(bodies).map(([name, body]) => `${name}: async () => { ${body} }`).join(', ')} };
  const figures = {};
  for (const [name, body] of Object.entries(bodies)) {
    await body();
    const times = [];
    for (let i = 0; i < ${rounds}; i++) {
      const begin = performance.now();
      await body();
      times.push(performance.now() - begin);
    }
    figures[name] = median(times);
  }
  return figures;`;

const post = (path) => `fetch('${path}', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: '' })`;

// The floors in a page of the minimal server, in `browser` (bare-chromium.mjs):
// { empty, text, decoded, fastest } in ms, for `body`.
export async function floorsInChromium(browser, body, rounds, type) {
  const server = await minimalServer(body, type);
  const page = await browser.newPage(`${server.origin}/`);
  try {
    for (const end = Date.now() + 60000; !(await page.evaluate("return document.readyState === 'complete' && document.title === 'floor'").catch(() => false));) {
      if (Date.now() > end) throw new Error('the minimal server\'s page did not load');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const figures = await page.evaluate(timedInPage(rounds, {
      empty: `await (await ${post('/empty')}).text();`,
      text: `await (await ${post('/body')}).text();`,
      decoded: `new TextDecoder().decode(await (await ${post('/body')}).arrayBuffer());`,
    }));
    return { ...figures, fastest: Math.min(figures.text, figures.decoded) };
  } finally {
    await page.close();
    server.close();
  }
}
