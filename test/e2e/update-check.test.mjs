// check_update against a loopback HTTPS server standing in for the update server.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import https from 'node:https';
import { startProgram } from './program.mjs';
import { listenOnLoopback as listen, loopbackCertificate } from './tls.mjs';

const FAILURE = "Ovalune couldn't reach 127.0.0.1. Check that this computer is connected to the internet, then try again.";
const routes = new Map();
let server;
let plain;
let program;
let untrusting;

before(async () => {
  const tls = loopbackCertificate();
  server = https.createServer({ key: tls.key, cert: tls.cert }, (req, res) => {
    const route = routes.get(req.url);
    if (route) route(req, res);
    else { res.statusCode = 404; res.end('{"version":"9.9.9"}'); }
  });
  const port = await listen(server);
  plain = http.createServer((req, res) => res.end('{"version":"6.6.6"}'));
  const plainPort = await listen(plain);
  routes.set('/elsewhere/latest.json', (req, res) => res.end('{"version":"0.9.1","notes":"moved","url":"https://quillmere.com/x"}'));
  routes.set('/to-https', (req, res) => { res.writeHead(302, { Location: `https://127.0.0.1:${port}/elsewhere/latest.json` }); res.end(); });
  routes.set('/to-http', (req, res) => { res.writeHead(302, { Location: `http://127.0.0.1:${plainPort}/download/latest.json` }); res.end(); });
  const origin = `https://127.0.0.1:${port}`;
  program = await startProgram(undefined, { env: { OVL_TEST_UPDATE_ORIGIN: origin, OVL_TEST_UPDATE_CA: tls.certFile } });
  // Same server, but the program trusts only the system's certificate store.
  untrusting = await startProgram(undefined, { env: { OVL_TEST_UPDATE_ORIGIN: origin } });
});
after(async () => {
  await program?.stop();
  await untrusting?.stop();
  server?.closeAllConnections();
  server?.close();
  plain?.close();
});

const serve = (handler) => routes.set('/download/latest.json', handler);
const raw = async () => {
  const res = await fetch(`${program.origin}ipc/check_update`, { method: 'POST', body: '', headers: { 'X-Ovl-Key': program.key } });
  return res.text();
};

test('a newer version comes back with the three values copied, in order', async () => {
  serve((req, res) => res.end('{"url":"https://quillmere.com/get-ovl.html","notes":"Faster backups","version":"0.9.0","extra":1}'));
  assert.equal(await raw(),
    '{"ok":{"current":"0.8.4","latest":"0.9.0","notes":"Faster backups","url":"https://quillmere.com/get-ovl.html"}}');
});

test('values pass unchanged, and missing members are null', async () => {
  const cases = [
    ['{"version":1.5}', { current: '0.8.4', latest: 1.5, notes: null, url: null }],
    ['{}', { current: '0.8.4', latest: null, notes: null, url: null }],
    ['[]', { current: '0.8.4', latest: null, notes: null, url: null }],
    ['"0.9.0"', { current: '0.8.4', latest: null, notes: null, url: null }],
  ];
  for (const [body, info] of cases) {
    serve((req, res) => res.end(body));
    assert.deepEqual(await program.invoke('check_update'), { ok: info }, body);
  }
});

test('error statuses, bodies that are not JSON and plain-http redirects give the one failure text', async () => {
  const cases = [
    (req, res) => { res.statusCode = 404; res.end('{"version":"1.0.0"}'); },
    (req, res) => { res.statusCode = 500; res.end('oops'); },
    (req, res) => res.end('<html>not json</html>'),
    // Too deep to write back to the page, or too large to be an update document.
    (req, res) => res.end(`${'['.repeat(100000)}${']'.repeat(100000)}`),
    (req, res) => res.end(`{"version":"1.0.0","notes":"${'x'.repeat(2 << 20)}"}`),
    (req, res) => { res.writeHead(302, { Location: '/to-http' }); res.end(); },
  ];
  for (const handler of cases) {
    serve(handler);
    assert.deepEqual(await program.invoke('check_update'), { err: FAILURE });
  }
});

test('a redirect to another HTTPS address is followed', async () => {
  serve((req, res) => { res.writeHead(301, { Location: '/to-https' }); res.end(); });
  assert.deepEqual(await program.invoke('check_update'),
    { ok: { current: '0.8.4', latest: '0.9.1', notes: 'moved', url: 'https://quillmere.com/x' } });
});

test('a certificate the system does not trust fails', async () => {
  serve((req, res) => res.end('{"version":"0.9.0"}'));
  assert.deepEqual(await untrusting.invoke('check_update'), { err: FAILURE });
});

test('a server that never answers fails after ten seconds while other checks go on', async () => {
  serve(() => {});  // accepts, then says nothing
  const started = Date.now();
  const hanging = program.invoke('check_update');
  // The first check waits on a worker; commands and a second check still answer.
  assert.deepEqual(await program.invoke('app_version'), { ok: '0.8.4' });
  assert.ok(Date.now() - started < 2000);
  assert.deepEqual(await hanging, { err: FAILURE });
  const waited = Date.now() - started;
  assert.ok(waited >= 9500 && waited < 15000, `waited ${waited} ms`);
});
