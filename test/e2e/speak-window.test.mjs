// Speak It in the real window (WebKitGTK under Xvfb): WebKit's stand-in
// microphone records through the permission the window grants its own page,
// a recording file is picked through the file input, and the stand-in voice
// reader's words reach the form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { readWav, toneBursts, voiceResources, wavBytes } from './voice.mjs';
import { windowWithPatient } from './window.mjs';

const SAID = 'Charge 125 dollars date of service March 3 2026';
const statusIs = (pattern) => `return ${pattern}.test(document.querySelector('#entry-rec-status').textContent)`;
const FILLED = `return [...document.querySelectorAll('#entry-form [data-box]')].filter((b) => b.value)
  .map((b) => b.dataset.box.replace(/^l:[^:]+:/, 'l:') + '=' + b.value)`;

test('in the window, Speak It records from the microphone and reads a picked recording file into the form', async (t) => {
  const voice = voiceResources(SAID);
  const runtime = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-runtime-'));
  const win = await windowWithPatient(t, { OVL_TEST_RESOURCES: voice.folder, XDG_RUNTIME_DIR: runtime, OVL_TEST_MOCK_CAPTURE: '1' });
  await win.evaluate("OVL_ENTRY.start('statement'); document.querySelector('.entry-fillbar [data-entry-action=speak]').click(); return true");
  assert.equal(await win.evaluate("return !document.querySelector('#entry-speak').hidden && document.querySelector('#entry-speak h3').textContent"), '🎤 Speak It');

  await win.evaluate("document.querySelector('[data-entry-action=rec-start]').click(); return true");
  await win.waitFor(statusIs(/^● Recording… [1-9]\d* s$/));
  await win.evaluate("document.querySelector('[data-entry-action=rec-stop]').click(); return true");
  await win.waitFor(statusIs(/^Done in \d+\.\d seconds\./));
  assert.equal(readWav(voice.lastWav()).rate, 16000);
  assert.equal(await win.evaluate("return document.querySelector('#entry-heard').value"), SAID);
  assert.deepEqual(await win.evaluate(FILLED), ['l:date=2026-03-03', 'l:charge=125']);

  // A second of stereo at 22,050 Hz, given to the file input as a person's pick would be.
  voice.say('Provider Lake Clinic');
  voice.forget();
  const picked = wavBytes([toneBursts(440, 1, 22050), toneBursts(660, 1, 22050)], 22050).toString('base64');
  await win.evaluate(`const text = atob('${picked}');
    const bytes = Uint8Array.from(text, (c) => c.charCodeAt(0));
    const files = new DataTransfer();
    files.items.add(new File([bytes], 'visit.wav', { type: 'audio/wav' }));
    const input = document.querySelector('#entry-recording');
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
    return true`);
  await win.waitFor("return document.querySelector('#entry-heard').value.includes('Lake Clinic')");
  const wav = readWav(voice.lastWav());
  assert.deepEqual([wav.rate, wav.channels, wav.samples.length], [16000, 1, 16000]);
  assert.equal(await win.evaluate("return document.querySelector('#entry-heard').value"), `${SAID}\nProvider Lake Clinic`);
  assert.deepEqual(await win.evaluate(FILLED), ['h:practice=Lake Clinic', 'l:date=2026-03-03', 'l:charge=125']);
  assert.deepEqual(fs.readdirSync(path.join(runtime, 'com.quillmere.ovl')), []);
});
