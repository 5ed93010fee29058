// What the phone link's tests and benchmark share: a resource folder for the
// test build (OVL_TEST_RESOURCES) with a stand-in voice reader and network
// probe, requests made as the phone makes them, and reading a QR code back.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { voiceResources, wavBytes } from './voice.mjs';

// The voice reader is the voice tests' stand-in; the probe notes the port it
// was asked about and prints "network".
const PROBE = `here=$(dirname "$0")
echo "$1" > "$here/probed-port"
cat "$here/network"
`;

export function phoneResources() {
  const voice = voiceResources('');
  const { folder } = voice;
  fs.writeFileSync(path.join(folder, 'network-status.sh'), PROBE);
  const resources = {
    folder,
    env: { OVL_TEST_PHONE_ADDRESS: '127.0.0.1', OVL_TEST_RESOURCES: folder },
    hears(words) {
      voice.fail(null);
      voice.say(words);
    },
    fails: (why) => voice.fail(`${why}\n`),
    // Seconds the voice reader takes, or null.
    delay: (seconds) => voice.delay(seconds),
    // What the probe prints: "1 0" is a public network, "0 1" a blocked port.
    network(counts) {
      fs.writeFileSync(path.join(folder, 'network'), `${counts}\n`);
    },
    probedPort: () => fs.readFileSync(path.join(folder, 'probed-port'), 'utf8').trim(),
    remove: () => fs.rmSync(folder, { recursive: true, force: true }),
  };
  resources.network('0 0');
  return resources;
}

// The link's address for a route: http://IP:PORT/ROUTE?k=KEY.
export function route(link, name) {
  const url = new URL(link);
  return `${url.origin}/${name}${url.search}`;
}

// A POST as the phone page sends it: {status, text}.
export async function send(link, name, body, type) {
  const res = await fetch(route(link, name), { method: 'POST', headers: { 'Content-Type': type }, body });
  return { status: res.status, text: await res.text() };
}

export const sendText = (link, text) => send(link, 'text', text, 'text/plain; charset=utf-8');
export const sendRecording = (link, wav) => send(link, 'audio', wav, 'audio/wav');

// A link that was closed stops listening on a thread of its own: soon, not at once.
export async function stopsAnswering(link, timeoutMs = 5000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    try {
      await fetch(link, { signal: AbortSignal.timeout(1000) });
    } catch {
      return true;
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return false;
}

// A silent recording as the phone page makes it: 16,000 Hz, mono, `seconds` long.
export const phoneWav = (seconds) => wavBytes([new Float32Array(Math.round(seconds * 16000))], 16000);

// The text of the QR code in a picture (zbarimg), or empty.
export function readQr(pngFile) {
  try {
    return execFileSync('zbarimg', ['--quiet', '--raw', pngFile], { encoding: 'utf8' }).trim();
  } catch {
    return '';
  }
}

// Native events put into the page's event poll as the browser shell answers
// it, the program's own events still coming through: call before the page
// loads. deliver(name, payload) answers the poll now waiting with that event
// and resolves once the page has asked again.
export async function deliverEvents(page) {
  const queued = [];
  let wake = () => {};
  let asked = () => {};
  await page.route('**/events?after=*', async (route) => {
    asked();
    const after = Number(new URL(route.request().url()).searchParams.get('after'));
    const injected = new Promise((resolve) => {
      wake = resolve;
      if (queued.length) resolve();
    }).then(() => 'injected');
    const real = route.fetch({ timeout: 0 }).then((response) => response, () => null);
    const first = await Promise.race([injected, real]);
    if (first === 'injected') {
      // The same cursor: what the program sent meanwhile comes with the next poll.
      const events = queued.splice(0);
      await route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify({ next: after, events }) });
    } else if (first) {
      await route.fulfill({ response: first });
    } else {
      await route.abort().catch(() => {});
    }
  });
  return (event, payload) => new Promise((resolve) => {
    asked = resolve;
    queued.push({ event, payload });
    wake();
  });
}
