// The update notice in the page, with check_update asking a loopback HTTPS
// server that stands in for the update server.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import https from 'node:https';
import { createPassword, launchBrowser, passRightsScreen, startProgram } from './program.mjs';
import { listenOnLoopback as listen, loopbackCertificate } from './tls.mjs';

const PASSWORD = 'river stone';
const NOTICE = '#content .callout:has-text("A New Version Is Available")';

let handler = (req, res) => res.end('{}');
let server;
let plainPort;
let plain;
let program;
let browser;

before(async () => {
  const tls = loopbackCertificate();
  server = https.createServer({ key: tls.key, cert: tls.cert }, (req, res) => handler(req, res));
  const port = await listen(server);
  plain = http.createServer((req, res) => res.end('{"version":"6.6.6","url":"https://quillmere.com/x"}'));
  plainPort = await listen(plain);
  program = await startProgram(undefined, {
    env: { OVL_TEST_UPDATE_ORIGIN: `https://127.0.0.1:${port}`, OVL_TEST_UPDATE_CA: tls.certFile },
  });
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await program?.stop();
  server?.closeAllConnections();
  server?.close();
  plain?.close();
});

const serve = (fn) => {
  handler = fn;
};

// The page's one check, 3 seconds after its start, and its reply.
const checked = (page) => page.waitForResponse((res) => res.url().endsWith('/ipc/check_update'), { timeout: 20000 })
  .then((res) => res.json());

test('a newer version shows the notice; the dialog opens the pinned download address', async () => {
  serve((req, res) => res.end(JSON.stringify({
    version: '0.9.0', notes: 'Faster <b>backups</b>.', url: 'https://quillmere.com/download/ovl-0.9.0.html',
  })));
  const context = await browser.newContext();
  const opened = [];
  await context.route('https://quillmere.com/**', (route) => {
    opened.push(route.request().url());
    return route.fulfill({ status: 200, contentType: 'text/html', body: '<p>download</p>' });
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  const reply = checked(page);
  await page.goto(program.url);
  await createPassword(page, PASSWORD);
  await passRightsScreen(page);
  await page.click('#content [data-action="add-profile"]');
  await page.fill('#record-form [name="name"]', 'Ann Lee');
  await page.click('#record-form button[type="submit"]');
  await page.click('#modal-body [data-close-modal]');
  assert.deepEqual((await reply).ok.latest, '0.9.0');

  await page.waitForSelector(NOTICE);
  assert.equal(await page.locator(NOTICE).innerText(), 'A New Version Is Available: 0.9.0\nYou have 0.8.4. Faster <b>backups</b>.'
    + ' Your records stay exactly as they are when you update. Get The Update');
  // The notice is on every page, the Backup page included.
  await page.click('#nav [data-page="backup"]');
  assert.equal(await page.locator(NOTICE).count(), 1);

  await page.click(`${NOTICE} [data-action="get-update"]`);
  assert.equal(await page.locator('#modal-body h2').innerText(), 'Get The Update');
  const asked = page.waitForRequest((req) => req.url().endsWith('/ipc/plugin%3Aopener%7Copen_url'));
  const tab = context.waitForEvent('page');
  await page.click('#modal-body [data-action="open-update-page"]');
  assert.deepEqual(JSON.parse((await asked).postData()), { url: 'https://quillmere.com/download/ovl-0.9.0.html' });
  const download = await tab;
  await download.waitForLoadState();
  assert.equal(download.url(), 'https://quillmere.com/download/ovl-0.9.0.html');
  assert.deepEqual(opened, ['https://quillmere.com/download/ovl-0.9.0.html']);
  assert.equal(await page.locator('#modal[open]').count(), 0);

  // A reply that is not a newer version, or no reply at all, shows nothing.
  const quiet = [
    ['an invalid document', (req, res) => res.end('<html>not json</html>')],
    ['a 404', (req, res) => { res.statusCode = 404; res.end('{"version":"9.9.9"}'); }],
    ['a redirect to plain http', (req, res) => {
      res.writeHead(302, { Location: `http://127.0.0.1:${plainPort}/download/latest.json` });
      res.end();
    }],
    ['the same version', (req, res) => res.end('{"version":"0.8.4"}')],
    ['a server that never answers', () => {}],
  ];
  for (const [name, fn] of quiet) {
    serve(fn);
    const answer = checked(page);
    await page.reload();
    await page.waitForSelector('#patient-select');
    const result = await answer;
    if (name === 'the same version') assert.equal(result.ok.latest, '0.8.4');
    else assert.ok('err' in result, name);
    // Let the page handle the reply before looking.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    assert.equal(await page.locator(NOTICE).count(), 0, name);
    assert.equal(await page.locator('#modal[open]').count(), 0, name);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
