// The phone page in headless Chromium, as the program serves it (its text and
// its content security policy), against a test server that keeps what the
// page sends and answers as each test tells it: typed text, a recording made
// into a 16,000 Hz mono WAV, and the messages of every failure.
import { after, before, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { launchBrowser, startProgram } from './program.mjs';
import { phoneResources } from './phone-link.mjs';
import { wavBytes } from './voice.mjs';

const KEY = '0123456789abcdef01234567';
const ADVICE = ' Check that the phone is on the same Wi-Fi as the computer and that Use My Phone is still open on the computer.';
const RECEIVED = 'Received. The computer is turning it into words now.';

let browser;
let server;
let origin;
let phonePage;
const received = [];
// How the server answers a POST: {status, text}, or 'drop' to end the connection unanswered.
let answer;
// As the program answers: a recording under 100 bytes is refused.
const asTheProgramDoes = (path, body) => {
  if (path === '/text') return { status: 200, text: 'Sent to OVL.' };
  return body.length < 100 ? { status: 400, text: 'The recording was empty.' } : { status: 200, text: RECEIVED };
};

before(async () => {
  browser = await launchBrowser();
  const resources = phoneResources();
  const program = await startProgram(undefined, { env: resources.env });
  try {
    await program.invoke('set_password', { password: 'river stone', hint: '' });
    const { ok: info } = await program.invoke('phone_start', {});
    const res = await fetch(info.url);
    phonePage = { html: await res.text(), policy: res.headers.get('content-security-policy') };
  } finally {
    await program.stop();
    resources.remove();
  }
  server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (req.method === 'GET') {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Content-Security-Policy': phonePage.policy });
      res.end(phonePage.html);
      return;
    }
    const chunks = [];
    req.on('data', (chunk) => chunks.push(chunk));
    req.on('end', () => {
      const body = Buffer.concat(chunks);
      received.push({ path: url.pathname, query: url.search, type: req.headers['content-type'], body });
      const reply = answer(url.pathname, body);
      if (reply === 'drop') {
        req.socket.destroy();
        return;
      }
      res.writeHead(reply.status, { 'Content-Type': 'text/plain; charset=utf-8' });
      res.end(reply.text);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(async () => {
  await browser?.close();
  server?.close();
});
beforeEach(() => {
  received.length = 0;
  answer = asTheProgramDoes;
});

// The page as the phone opens it; page errors and refusals by its policy are kept.
async function openPhonePage() {
  const page = await (await browser.newContext({ viewport: { width: 390, height: 844 } })).newPage();
  const problems = [];
  page.on('pageerror', (err) => problems.push(err.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !/Failed to load resource/.test(message.text())) problems.push(message.text());
  });
  await page.goto(`${origin}/?k=${KEY}`);
  return { page, problems };
}

// Waits for the message box to show something other than "Sending…" or
// "Preparing the recording…"; gives its text and its class.
async function message(page) {
  await page.waitForFunction(() => {
    const box = document.getElementById('m');
    return !box.hidden && !/^(Sending|Preparing the recording)…$/.test(box.textContent);
  });
  return page.$eval('#m', (box) => [box.textContent, box.className]);
}

async function typeAndSend(page, text) {
  await page.fill('#t', text);
  await page.click('#send');
  return message(page);
}

test('typed text is sent trimmed with the key; a refusal or a lost connection keeps the text and says why', async () => {
  const { page, problems } = await openPhonePage();
  assert.equal(await page.title(), 'OVL — Use My Phone');
  assert.equal(await page.getAttribute('#t', 'placeholder'), "Tap here, then tap the keyboard's microphone");

  assert.deepEqual(await typeAndSend(page, '  Charge line 1 code 99214\n'), ['Sent to OVL. Look at the computer screen.', 'ok']);
  assert.equal(await page.inputValue('#t'), '');
  assert.equal(received.length, 1);
  assert.deepEqual({ ...received[0], body: received[0].body.toString() },
    { path: '/text', query: `?k=${KEY}`, type: 'text/plain; charset=utf-8', body: 'Charge line 1 code 99214' });

  assert.deepEqual(await typeAndSend(page, ' \n\t '), ['The box is empty. Tap it, then tap the keyboard microphone and talk.', 'bad']);
  assert.equal(received.length, 1, 'nothing is sent');

  const expired = 'This link has expired. On the computer, click Use My Phone again and scan the new code.';
  const cases = [
    [() => ({ status: 403, text: expired }), `This didn't reach the computer: ${expired}${ADVICE}`],
    [() => ({ status: 500, text: '' }), `This didn't reach the computer: Error 500${ADVICE}`],
    [() => 'drop', new RegExp(`^This didn't reach the computer: \\S.*${ADVICE.replace(/[.?]/g, '\\$&')}$`)],
  ];
  for (const [reply, shown] of cases) {
    answer = reply;
    const [text, kind] = await typeAndSend(page, 'Account number 5521');
    if (shown instanceof RegExp) assert.match(text, shown);
    else assert.equal(text, shown);
    assert.equal(kind, 'bad');
    assert.equal(await page.inputValue('#t'), 'Account number 5521', 'a failed send keeps the text');
  }
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('a recording is decoded, mixed down and sent as a 16,000 Hz mono WAV; an unreadable or too short one says so', async () => {
  const { page, problems } = await openPhonePage();
  // 2.5 seconds of stereo at 44,100 Hz: the left channel at a half, the right silent.
  const frames = 2.5 * 44100;
  const stereo = wavBytes([new Float32Array(frames).fill(0.5), new Float32Array(frames)], 44100);
  const pick = (name, buffer) => page.setInputFiles('#f', { name, mimeType: 'audio/wav', buffer });

  await pick('visit.wav', stereo);
  assert.deepEqual(await message(page), [`${RECEIVED} Look at the computer screen.`, 'ok']);
  assert.equal(received.length, 1);
  const { path, query, type, body } = received[0];
  assert.deepEqual([path, query, type, body.length], ['/audio', `?k=${KEY}`, 'audio/wav', 80044]);
  const header = [body.toString('latin1', 0, 4), body.readUInt32LE(4), body.toString('latin1', 8, 16), body.readUInt32LE(16),
    body.readUInt16LE(20), body.readUInt16LE(22), body.readUInt32LE(24), body.readUInt32LE(28), body.readUInt16LE(32),
    body.readUInt16LE(34), body.toString('latin1', 36, 40), body.readUInt32LE(40)];
  assert.deepEqual(header, ['RIFF', 80036, 'WAVEfmt ', 16, 1, 1, 16000, 32000, 2, 16, 'data', 80000]);
  // Mixed down, the half on one side of two is a quarter: 0.25 × 32,767.
  const middle = body.readInt16LE(44 + 2 * 20000);
  assert.ok(Math.abs(middle - 8191) < 80, `middle sample ${middle}`);

  // The picker is cleared at once, so the same file can be sent again.
  assert.equal(await page.inputValue('#f'), '');
  await pick('visit.wav', stereo);
  assert.equal(await page.textContent('#m'), 'Preparing the recording…');
  assert.deepEqual(await message(page), [`${RECEIVED} Look at the computer screen.`, 'ok']);
  assert.equal(received.length, 2);

  await pick('memo.m4a', Buffer.from('this is not a recording at all'));
  assert.deepEqual(await message(page), ["This phone couldn't open that recording. Try recording again with the phone's voice recorder app.", 'bad']);
  assert.equal(received.length, 2, 'nothing is sent');

  // Ten samples make a file of 64 bytes, which the computer refuses.
  await pick('click.wav', wavBytes([new Float32Array(10).fill(0.1)], 16000));
  assert.deepEqual(await message(page), [`This didn't reach the computer: The recording was empty.${ADVICE}`, 'bad']);
  assert.equal(received.at(-1).body.length, 64);
  assert.deepEqual(problems, []);
  await page.context().close();
});
