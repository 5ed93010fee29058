// A resource folder for the test build (OVL_TEST_RESOURCES) with a stand-in
// voice reader: a shell script that keeps the recording it was given and its
// arguments, waits when told to, fails with the error lines it is given, and
// otherwise prints the words a test gives it. And WAV files of sound for the
// fake microphones and the recording file input, and what a WAV holds.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const STAND_IN = `#!/bin/sh
here=$(dirname "$0")
for a in "$@"; do echo "$a"; done > "$here/args"
while [ $# -gt 0 ]; do
  if [ "$1" = "-f" ]; then cp "$2" "$here/last.wav"; fi
  shift
done
if [ -f "$here/delay" ]; then sleep "$(cat "$here/delay")"; fi
if [ -f "$here/fail" ]; then cat "$here/fail" >&2; : > "$here/finished"; exit 1; fi
cat "$here/words"
: > "$here/finished"
`;

export function voiceResources(words) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-voice-'));
  const whisper = path.join(folder, 'whisper');
  const file = (name) => path.join(whisper, name);
  // Writes the file, or removes it for null.
  const put = (name, text) => (text === null ? fs.rmSync(file(name), { force: true }) : fs.writeFileSync(file(name), text));
  fs.mkdirSync(whisper);
  fs.writeFileSync(file('whisper-cli'), STAND_IN, { mode: 0o755 });
  const resources = {
    folder,
    say: (text) => put('words', `${text}\n`),
    // Error lines to print before exiting with 1, or null to succeed.
    fail: (lines) => put('fail', lines),
    // Seconds to wait before answering, or null.
    delay: (seconds) => put('delay', seconds === null ? null : String(seconds)),
    // With no model the reader counts as not installed.
    model: (present) => put('ggml-model.bin', present ? '' : null),
    // The recording the stand-in was last given, and its arguments.
    lastWav: () => fs.readFileSync(file('last.wav')),
    lastArgs: () => fs.readFileSync(file('args'), 'utf8').split('\n').slice(0, -1),
    ran: () => fs.existsSync(file('args')),
    // Forgets the last run, so that a test can wait for the next one to end.
    forget: () => ['args', 'last.wav', 'finished'].forEach((name) => put(name, null)),
    finished: () => fs.existsSync(file('finished')),
  };
  resources.model(true);
  resources.say(words);
  return resources;
}

// 16-bit PCM WAV bytes. channels: one Float32Array-like per channel, equal lengths.
export function wavBytes(channels, rate) {
  const n = channels[0].length;
  const count = channels.length;
  const out = Buffer.alloc(44 + n * count * 2);
  out.write('RIFF', 0);
  out.writeUInt32LE(36 + n * count * 2, 4);
  out.write('WAVEfmt ', 8);
  out.writeUInt32LE(16, 16);
  out.writeUInt16LE(1, 20);
  out.writeUInt16LE(count, 22);
  out.writeUInt32LE(rate, 24);
  out.writeUInt32LE(rate * count * 2, 28);
  out.writeUInt16LE(count * 2, 32);
  out.writeUInt16LE(16, 34);
  out.write('data', 36);
  out.writeUInt32LE(n * count * 2, 40);
  for (let i = 0; i < n; i++) {
    for (let c = 0; c < count; c++) {
      out.writeInt16LE(Math.round(Math.max(-1, Math.min(1, channels[c][i])) * 32767), 44 + (i * count + c) * 2);
    }
  }
  return out;
}

// A tone that swells and fades three times a second, never quite silent, so
// that a microphone's noise suppression keeps it and its pitch can be found
// again after any resampling.
export function toneBursts(frequency, seconds, rate) {
  const samples = new Float32Array(Math.round(seconds * rate));
  for (let i = 0; i < samples.length; i++) {
    const t = i / rate;
    samples[i] = 0.6 * (0.3 + 0.7 * Math.abs(Math.sin(2 * Math.PI * 3 * t))) * Math.sin(2 * Math.PI * frequency * t);
  }
  return samples;
}

// The header fields of a WAV and its 16-bit samples as numbers from -1 to 1.
export function readWav(bytes) {
  const fourCC = (at) => bytes.toString('latin1', at, at + 4);
  const samples = new Float32Array((bytes.length - 44) / 2);
  for (let i = 0; i < samples.length; i++) samples[i] = bytes.readInt16LE(44 + 2 * i) / 32768;
  return {
    riff: fourCC(0), riffSize: bytes.readUInt32LE(4), wave: fourCC(8), fmt: fourCC(12),
    format: bytes.readUInt16LE(20), channels: bytes.readUInt16LE(22), rate: bytes.readUInt32LE(24),
    bits: bytes.readUInt16LE(34), data: fourCC(36), dataSize: bytes.readUInt32LE(40), samples,
  };
}

// How strongly a frequency sounds in the samples (Goertzel), as a share of the
// samples' whole power: 1 for a pure tone at that frequency over whole periods.
export function toneShare(samples, rate, frequency) {
  const w = (2 * Math.PI * frequency) / rate;
  let s1 = 0;
  let s2 = 0;
  let total = 0;
  for (const x of samples) {
    const s0 = x + 2 * Math.cos(w) * s1 - s2;
    s2 = s1;
    s1 = s0;
    total += x * x;
  }
  const power = s1 * s1 + s2 * s2 - 2 * Math.cos(w) * s1 * s2;
  return total ? power / (total * samples.length) * 2 : 0;
}
