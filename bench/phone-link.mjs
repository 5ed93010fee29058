#!/usr/bin/env node
// Times what the phone sends, from the start of its upload to the page's
// phone-item event, next to the same upload to a minimal receiver (a node
// HTTP server in a process of its own that reads the body and answers), both
// in the same run.
//
//   node bench/phone-link.mjs [ROUNDS]
//
// Two uploads on loopback: a text of 40 MB, and a 10-minute recording as the
// phone page makes it (16 kHz mono WAV, 19.2 MB) turned into words by a
// stand-in voice reader that answers at once. The program is the test build's
// --serve (its link on 127.0.0.1), its page in headless Chromium.
// Goal: each within 2x of the minimal receiver.
import { spawn } from 'node:child_process';
import readline from 'node:readline';
import { launchBrowser, startProgram } from '../test/e2e/program.mjs';
import { phoneResources, route } from '../test/e2e/phone-link.mjs';
import { wavBytes } from '../test/e2e/voice.mjs';

const rounds = Number(process.argv[2]) || 5;
const now = () => performance.timeOrigin + performance.now();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Words as a phone's dictation would have them, to 40,000,000 bytes.
function bigText() {
  const words = 'Charge line 1 date October 10, 2026 code 99214 description office visit charge $100. ';
  return words.repeat(Math.ceil(40e6 / words.length)).slice(0, 40e6);
}

// Ten minutes of a quiet tone at 16,000 samples a second.
function tenMinutes() {
  const samples = new Float32Array(600 * 16000);
  for (let i = 0; i < samples.length; i++) samples[i] = 0.1 * Math.sin(i / 7);
  return wavBytes([samples], 16000);
}

// The minimal receiver: reads the whole body, then answers.
function startReceiver() {
  const child = spawn(process.execPath, ['-e', `
    const server = require('node:http').createServer((req, res) => {
      let size = 0;
      req.on('data', (chunk) => { size += chunk.length; });
      req.on('end', () => res.end(String(size)));
    });
    server.listen(0, '127.0.0.1', () => console.log(server.address().port));
  `], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve) => {
    readline.createInterface({ input: child.stdout }).once('line', (port) => resolve({ child, url: `http://127.0.0.1:${port}/` }));
  });
}

async function post(url, body, type) {
  const res = await fetch(url, { method: 'POST', headers: { 'Content-Type': type }, body });
  const text = await res.text();
  if (res.status !== 200) throw new Error(`${url}: ${res.status} ${text}`);
  return text;
}

const resources = phoneResources();
resources.hears('account number 5521');
const program = await startProgram(undefined, { env: resources.env });
const receiver = await startReceiver();
const browser = await launchBrowser();
const uploads = [
  { name: '40 MB text', body: Buffer.from(bigText()), type: 'text/plain; charset=utf-8', path: 'text' },
  { name: '10-minute WAV', body: tenMinutes(), type: 'audio/wav', path: 'audio' },
];
try {
  await program.invoke('set_password', { password: 'bench password', hint: '' });
  const page = await (await browser.newContext()).newPage();
  await page.goto(program.url);
  await page.waitForFunction(() => window.OVL_APP && typeof window.OVL_APP.phoneStart === 'function');
  // The page's link, and when each item reaches the page. No form is open:
  // the entry screen only keeps what arrives.
  const { url: link } = await page.evaluate(async () => {
    window.arrivals = [];
    OVL_STORE.on('phone-item', (item) => {
      window.arrivals.push({ at: performance.timeOrigin + performance.now(), length: item.text.length, error: item.error });
    });
    return OVL_APP.phoneStart();
  });
  for (const upload of uploads) {
    upload.link = [];
    upload.receiver = [];
    for (let round = 0; round < rounds; round++) {
      let begin = now();
      await post(receiver.url, upload.body, upload.type);
      upload.receiver.push(now() - begin);

      const count = await page.evaluate(() => window.arrivals.length);
      begin = now();
      await post(route(link, upload.path), upload.body, upload.type);
      await page.waitForFunction((n) => window.arrivals.length > n, count, { timeout: 300000, polling: 'raf' });
      const arrival = await page.evaluate((n) => window.arrivals[n], count);
      if (arrival.error || arrival.length === 0) throw new Error(`${upload.name}: ${arrival.error || 'no words'}`);
      upload.link.push(arrival.at - begin);
    }
  }
  await page.evaluate(() => OVL_APP.phoneStop());
} finally {
  await browser.close();
  await program.stop();
  receiver.child.kill();
  resources.remove();
}

const ms = (values) => values.map((t) => t.toFixed(0)).join(', ');
for (const upload of uploads) {
  const link = median(upload.link);
  const base = median(upload.receiver);
  console.log(`${upload.name} (${(upload.body.length / 1e6).toFixed(1)} MB):`);
  console.log(`  link to the page's event: ${link.toFixed(1)} ms (median of ${rounds}: ${ms(upload.link)})`);
  console.log(`  minimal receiver:         ${base.toFixed(1)} ms (median of ${rounds}: ${ms(upload.receiver)})`);
  console.log(`  ratio: ${(link / base).toFixed(2)}x (goal: within 2x)`);
}
