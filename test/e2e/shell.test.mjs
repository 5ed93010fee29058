// The loopback browser shell: page files, their policy, and the bridge.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPage, pageFiles, startProgram } from './program.mjs';

let program;
let browser;
before(async () => {
  program = await startProgram();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await program?.stop();
});

const pageScripts = () => pageFiles().filter((file) => file.endsWith('.js'));

test('page files are served with the policy, and unknown paths are not found', async () => {
  const index = await fetch(`${program.origin}index.html`);
  assert.equal(index.status, 200);
  const policy = index.headers.get('content-security-policy');
  assert.match(policy, /^default-src 'self'; script-src 'self' 'wasm-unsafe-eval'/);
  assert.equal((policy.match(/'sha256-[A-Za-z0-9+/]{43}='/g) || []).length, pageScripts().length);
  assert.doesNotMatch(policy, /nonce-/);
  const body = await index.text();

  const styles = await fetch(`${program.origin}styles.css?v=2.27`);
  assert.equal(styles.status, 200);
  assert.match(styles.headers.get('content-type'), /^text\/css/);

  assert.equal(await (await fetch(program.origin)).text(), body);
  for (const unknown of ['favicon.ico', 'nope.js', 'no/such/page']) {
    assert.equal((await fetch(`${program.origin}${unknown}`)).status, 404, unknown);
  }
});

test('the bridge script fetched without the key holds nothing of this computer', async () => {
  const script = await (await fetch(`${program.origin}__ovl/bridge.js`)).text();
  assert.match(script, /__OVL_BRIDGE_CONFIG__/);
  assert.ok(!script.includes(program.home.root), 'no home folder');
  // The folder a file is offered in is the key's to ask.
  assert.equal((await fetch(`${program.origin}__ovl/folder`, { method: 'POST', body: '' })).status, 403);
  const folder = await fetch(`${program.origin}__ovl/folder`, { method: 'POST', body: '', headers: { 'X-Ovl-Key': program.key } });
  assert.deepEqual(await folder.json(), { ok: program.home.root });
});

test('commands need the key and a loopback Host', async () => {
  const noKey = await fetch(`${program.origin}ipc/app_version`, { method: 'POST', body: '' });
  assert.equal(noKey.status, 403);
  const wrongKey = await fetch(`${program.origin}ipc/app_version`, {
    method: 'POST', body: '', headers: { 'X-Ovl-Key': '0'.repeat(32) },
  });
  assert.equal(wrongKey.status, 403);
  assert.deepEqual(await program.invoke('app_version'), { ok: '0.8.4' });

  // fetch() will not send a forged Host header, so speak HTTP by hand.
  const reply = await rawRequest(`POST /ipc/app_version HTTP/1.1\r\nHost: evil.example:${program.port}\r\n`
    + `X-Ovl-Key: ${program.key}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n`);
  assert.match(reply, /^HTTP\/1\.1 403/);
});

// One request written as it stands; the whole answer as text. A sender that
// hangs up stops sending after the request.
async function rawRequest(request, { hangUp = false } = {}) {
  const net = await import('node:net');
  return new Promise((resolve, reject) => {
    const socket = net.connect(program.port, '127.0.0.1', () => {
      socket.write(request);
      if (hangUp) socket.end();
    });
    let text = '';
    socket.setTimeout(5000, () => socket.end());
    socket.on('data', (d) => { text += d; });
    socket.on('end', () => resolve(text));
    socket.on('error', reject);
  });
}

test('a command whose body cannot be read is not run, and the bridge shows the program\'s message', async () => {
  const reply = await rawRequest(`POST /ipc/quit_app HTTP/1.1\r\nHost: 127.0.0.1:${program.port}\r\n`
    + `X-Ovl-Key: ${program.key}\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n`);
  assert.match(reply, /^HTTP\/1\.1 411/);
  assert.match(reply, /\{"err":"The request could not be read, so nothing was done\."\}/);
  await rawRequest(`POST /ipc/quit_app HTTP/1.1\r\nHost: 127.0.0.1:${program.port}\r\n`
    + `X-Ovl-Key: ${program.key}\r\nContent-Type: application/json\r\nContent-Length: 40\r\n\r\n{}`, { hangUp: true });
  assert.deepEqual(await program.invoke('app_version'), { ok: '0.8.4' }, 'quit_app ran');

  const page = await openPage(browser, program);
  await page.waitForFunction(() => Boolean(window.__OVL__));
  await page.route('**/ipc/app_version', (route) => route.fulfill({
    status: 400, contentType: 'application/json', body: '{"err":"The request could not be read, so nothing was done."}',
  }));
  await page.route('**/ipc/app_mode', (route) => route.fulfill({ status: 502, body: 'Bad Gateway' }));
  assert.deepEqual(await page.evaluate(() => Promise.all(['app_version', 'app_mode'].map((name) => window.__OVL__.invoke(name).catch((e) => e)))),
    ['The request could not be read, so nothing was done.', 'The program refused the request (HTTP 502).']);
  await page.context().close();
});

test('in the browser the bridge answers, fails with the message, and the policy blocks other origins', async () => {
  const page = await openPage(browser, program);
  await page.waitForFunction(() => document.readyState === 'complete' && Boolean(window.__OVL__));
  assert.equal(await page.evaluate(() => window.__OVL__.invoke('app_version')), '0.8.4');
  assert.equal(await page.evaluate(() => window.__OVL__.invoke('nope').catch((e) => e)), 'Command nope not found');
  assert.equal(
    await page.evaluate(() => window.__OVL__.invoke('plugin:opener|open_url', { url: 'file:///etc/passwd' }).catch((e) => e)),
    'Not allowed to open url file:///etc/passwd');
  const blocked = await page.evaluate(async () => {
    const seen = new Promise((resolve) => document.addEventListener('securitypolicyviolation', (e) => resolve(e.violatedDirective)));
    const failed = await fetch('http://127.0.0.1:9/').then(() => false, () => true);
    return { failed, directive: await seen };
  });
  assert.deepEqual(blocked, { failed: true, directive: 'connect-src' });
  await page.context().close();
});

test('replies and page files come back as they are, also to a browser that accepts compression', async () => {
  const styles = await fetch(`${program.origin}styles.css`, { headers: { 'Accept-Encoding': 'gzip, deflate, br' } });
  assert.equal(styles.headers.get('content-encoding'), null);
  assert.match(await styles.text(), /--/);
  const reply = await fetch(`${program.origin}ipc/app_version`, {
    method: 'POST', body: '', headers: { 'X-Ovl-Key': program.key, 'Accept-Encoding': 'gzip, deflate, br' },
  });
  assert.equal(reply.headers.get('content-encoding'), null);
  assert.match(reply.headers.get('content-type'), /^application\/json/);
  assert.deepEqual(await reply.json(), { ok: '0.8.4' });
});
