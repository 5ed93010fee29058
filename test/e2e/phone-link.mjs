// What the phone link's tests and benchmark share: a resource folder for the
// test build (OVL_TEST_RESOURCES) with a stand-in voice reader and network
// probe, requests made as the phone makes them, and reading a QR code back.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { wavBytes } from './voice.mjs';

// The voice reader prints the words a test puts in "words", or fails as told
// by "fails"; the probe notes the port it was asked about and prints "network".
const VOICE_READER = `#!/bin/sh
here=$(dirname "$0")
if [ -f "$here/fails" ]; then cat "$here/fails" >&2; exit 1; fi
cat "$here/words"
`;
const PROBE = `here=$(dirname "$0")
echo "$1" > "$here/probed-port"
cat "$here/network"
`;

export function phoneResources() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-phone-'));
  const whisper = path.join(folder, 'whisper');
  fs.mkdirSync(whisper);
  fs.writeFileSync(path.join(whisper, 'whisper-cli'), VOICE_READER, { mode: 0o755 });
  fs.writeFileSync(path.join(whisper, 'ggml-model.bin'), '');
  fs.writeFileSync(path.join(folder, 'network-status.sh'), PROBE);
  const resources = {
    folder,
    env: { OVL_TEST_PHONE_ADDRESS: '127.0.0.1', OVL_TEST_RESOURCES: folder },
    hears(words) {
      fs.rmSync(path.join(whisper, 'fails'), { force: true });
      fs.writeFileSync(path.join(whisper, 'words'), `${words}\n`);
    },
    fails(why) {
      fs.writeFileSync(path.join(whisper, 'fails'), `${why}\n`);
    },
    // What the probe prints: "1 0" is a public network, "0 1" a blocked port.
    network(counts) {
      fs.writeFileSync(path.join(folder, 'network'), `${counts}\n`);
    },
    probedPort: () => fs.readFileSync(path.join(folder, 'probed-port'), 'utf8').trim(),
    remove: () => fs.rmSync(folder, { recursive: true, force: true }),
  };
  resources.hears('');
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
