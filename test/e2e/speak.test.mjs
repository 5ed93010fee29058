// Speak It in Chromium against the real program: Chromium's fake microphone
// plays a generated tone, a stand-in voice reader (test/e2e/voice.mjs) keeps
// the recording it gets and prints the words a test gives it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, startProgram } from './program.mjs';
import { plantPatients } from './records.mjs';
import { readWav, toneBursts, toneShare, voiceResources, wavBytes } from './voice.mjs';

const SAID = 'Charge 125 dollars date of service March 3 2026';
const TONE = 440;
const HOSTILE = '<img src=x onerror="window.__pwned=1">';

let voice;
let runtime;
let program;
let browser;
let silentBrowser;
before(async () => {
  voice = voiceResources(SAID);
  const tone = path.join(voice.folder, 'tone.wav');
  fs.writeFileSync(tone, wavBytes([toneBursts(TONE, 4, 48000)], 48000));
  const silence = path.join(voice.folder, 'silence.wav');
  fs.writeFileSync(silence, wavBytes([new Float32Array(48000)], 48000));
  // The private folder the recordings are written to, watched by the tests.
  runtime = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-runtime-'));
  program = await startProgram(undefined, { env: { OVL_TEST_RESOURCES: voice.folder, XDG_RUNTIME_DIR: runtime } });
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  plantPatients(program.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }],
    { providers: [{ id: 1, uid: 'k1', name: 'Lake Clinic', type: 'Clinic', doctors: ['Dr. Roe', ''] }] });
  // No fake permission prompt: each context is given the microphone or not.
  browser = await launchBrowser(['--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${tone}`]);
  silentBrowser = await launchBrowser(['--use-fake-device-for-media-stream', `--use-file-for-fake-audio-capture=${silence}`]);
});
after(async () => {
  await browser?.close();
  await silentBrowser?.close();
  await program?.stop();
});

// A page on the program. microphone: whether the page may use it; at48k: the
// engine does not honour a 16,000 Hz audio context and runs it at 48,000 Hz.
async function open({ microphone = true, at48k = false, on = browser } = {}) {
  const context = await on.newContext({ viewport: { width: 1500, height: 950 }, permissions: microphone ? ['microphone'] : [] });
  if (at48k) {
    await context.addInitScript(() => {
      const Engine = window.AudioContext;
      window.AudioContext = class extends Engine {
        constructor(options) {
          super(options && options.sampleRate ? { ...options, sampleRate: 48000 } : options);
        }
      };
    });
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  await page.goto(program.url);
  await page.waitForSelector('#patient-select');
  return { page, errors };
}

async function speakInto(page, tpl) {
  await page.evaluate((id) => OVL_ENTRY.start(id), tpl);
  await page.click('.entry-fillbar [data-entry-action="speak"]');
  await page.waitForSelector('#entry-speak:not([hidden]) #entry-heard');
}

const status = (page) => page.textContent('#entry-rec-status');
const warns = (page) => page.$eval('#entry-rec-status', (line) => line.classList.contains('flag'));
const waitStatus = (page, pattern) => page.waitForFunction((source) => new RegExp(source).test(document.querySelector('#entry-rec-status')?.textContent || ''), pattern.source);
const heard = (page) => page.inputValue('#entry-heard');
const lineBox = (field) => `#entry-form .entry-line [data-box$=":${field}"]`;
// Every box that holds a value, as [reference without the line's key, value].
const filled = (page) => page.$$eval('#entry-form [data-box]', (boxes) => boxes.filter((b) => b.value)
  .map((b) => [b.dataset.box.replace(/^l:[^:]+:/, 'l:'), b.value]));
const recordingsLeft = () => {
  const folder = path.join(runtime, 'com.quillmere.ovl');
  return fs.existsSync(folder) ? fs.readdirSync(folder).filter((name) => name.startsWith('speech-')) : [];
};

// Start, a second or so of sound, Stop; gives the milliseconds between the clicks.
async function record(page) {
  const started = Date.now();
  await page.click('[data-entry-action="rec-start"]');
  await waitStatus(page, /^● Recording… [1-9]\d* s$/);
  await page.waitForTimeout(600);
  await page.click('[data-entry-action="rec-stop"]');
  return Date.now() - started;
}

// A recording file given to "Add A Recording".
const pick = (page, name, buffer) => page.setInputFiles('#entry-recording', { name, mimeType: 'audio/wav', buffer });

// The recording the reader got: the shape it takes, and the tone at its pitch.
function assertVoiceWav(bytes) {
  const wav = readWav(bytes);
  assert.deepEqual([wav.riff, wav.riffSize, wav.wave, wav.fmt, wav.format, wav.channels, wav.rate, wav.bits, wav.data, wav.dataSize],
    ['RIFF', bytes.length - 8, 'WAVE', 'fmt ', 1, 1, 16000, 16, 'data', bytes.length - 44]);
  const at = (frequency) => toneShare(wav.samples, 16000, frequency);
  // Samples left at their own rate would sound a third as high.
  assert.ok(at(TONE) > 20 * Math.max(at(TONE / 3), at(TONE * 3)), `tone ${at(TONE)}, a third ${at(TONE / 3)}, thrice ${at(TONE * 3)}`);
  return wav;
}

test('a recording becomes a 16 kHz WAV for the reader, told the practices\' names; the words land under What Was Heard and in the boxes', async () => {
  const { page, errors } = await open();
  await speakInto(page, 'statement');
  assert.equal(await page.innerText('#entry-speak h3'), '🎤 Speak It');
  assert.ok((await page.innerText('#entry-speak p')).endsWith('"Provider… Mountain Medical Associates… Doctor Peak… Service date… October 10, 2026… Charge line 1… code 99214… description office visit… $100."'));
  assert.equal(await page.getAttribute('#entry-recording', 'accept'), 'audio/*,.wav,.mp3,.m4a');
  assert.deepEqual(await page.$$eval('#entry-speak [data-entry-action^="rec-"]', (b) => b.map((x) => x.disabled)), [false, true]);
  assert.equal(await page.isHidden('#entry-phone'), true);

  voice.forget();
  await page.click('[data-entry-action="rec-start"]');
  await waitStatus(page, /^● Recording… [1-9]\d* s$/);
  assert.deepEqual(await page.$$eval('#entry-speak [data-entry-action^="rec-"]', (b) => b.map((x) => x.disabled)), [true, false]);
  // A redraw of the form while recording keeps Stop at hand.
  await page.click('[data-entry-action="add-line"]');
  assert.deepEqual(await page.$$eval('#entry-speak [data-entry-action^="rec-"]', (b) => b.map((x) => x.disabled)), [true, false]);
  await page.waitForTimeout(600);
  await page.click('[data-entry-action="rec-stop"]');
  await waitStatus(page, /^Done in \d+\.\d seconds\. Check the words in the form below\.$/);
  assert.equal(await warns(page), false);

  assert.equal(await heard(page), SAID);
  assert.deepEqual(await filled(page), [['l:date', '2026-03-03'], ['l:charge', '125']]);
  assert.equal(await page.getAttribute(`${lineBox('charge')} >> nth=0`, 'title'), 'Filled from what was said');
  assertVoiceWav(voice.lastWav());
  const args = voice.lastArgs();
  assert.deepEqual(args.slice(-2), ['--prompt',
    'Patient statement, EOB, CPT, HCPCS, ICD-10, copay, coinsurance, deductible, urinalysis, venipuncture, Lake Clinic, Dr. Roe']);
  assert.deepEqual(recordingsLeft(), []);
  assert.equal(await page.evaluate(() => OVL_ENTRY.dirty()), true);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a microphone whose context runs at 48,000 Hz is resampled to 16,000 Hz before the reader gets it', async () => {
  const { page, errors } = await open({ at48k: true });
  await speakInto(page, 'statement');
  voice.forget();
  const elapsed = await record(page);
  await waitStatus(page, /^Done in/);
  const wav = assertVoiceWav(voice.lastWav());
  // Not resampled, the same sound would last three times as long as it took.
  const seconds = wav.samples.length / 16000;
  assert.ok(seconds > 0.3 && seconds * 1000 <= elapsed, `${seconds} s of sound in ${elapsed} ms`);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a second transcription adds a line to What Was Heard and reads only its own words; Put These In The Form reads the whole box', async () => {
  const { page, errors } = await open();
  await speakInto(page, 'statement');
  voice.say('Provider Lake Clinic');
  voice.forget();
  // 1.5 s of stereo at 44.1 kHz: the reader gets 1.5 s of mono at 16 kHz.
  await pick(page, 'visit.wav', wavBytes([toneBursts(TONE, 1.5, 44100), toneBursts(TONE, 1.5, 44100)], 44100));
  await waitStatus(page, /^Done in/);
  assert.equal(assertVoiceWav(voice.lastWav()).samples.length, 24000);
  assert.equal(await page.inputValue('#entry-form [data-box="h:practice"]'), 'Lake Clinic');

  // The box is cleared by hand; the next words do not fill it again.
  await page.click('#entry-form .entry-field[data-ref="h:practice"] [data-entry-action="clear"]');
  await page.click('[data-entry-action="speak"] >> nth=0');
  voice.say(`  ${SAID}  `);
  await record(page);
  await waitStatus(page, /^Done in/);
  assert.equal(await heard(page), `Provider Lake Clinic\n${SAID}`);
  assert.deepEqual(await filled(page), [['l:date', '2026-03-03'], ['l:charge', '125']]);

  // Typed words join the box; Put These In The Form reads all of it: the
  // practice comes back, the same date and charge fill nothing new.
  await page.fill('#entry-heard', `${await heard(page)}\nAccount Number A-77`);
  await page.click('[data-entry-action="put-these"]');
  assert.deepEqual(await filled(page), [['h:practice', 'Lake Clinic'], ['h:account', 'A-77'], ['l:date', '2026-03-03'], ['l:charge', '125']]);
  assert.equal(await page.isVisible('#entry-speak'), true, 'the panel is shown again with the words');
  assert.equal(await heard(page), `Provider Lake Clinic\n${SAID}\nAccount Number A-77`);
  voice.say(SAID);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('failures show their message as a warning and change nothing in the form', async (t) => {
  const { page, errors } = await open({ microphone: false });
  await speakInto(page, 'statement');
  await page.click('[data-entry-action="rec-start"]');
  await waitStatus(page, /^The microphone/);
  assert.equal(await status(page), "The microphone couldn't be used (NotAllowedError).");
  assert.equal(await warns(page), true);
  const help = page.locator('#entry-root > .entry-pop:not([hidden])');
  assert.equal(await help.locator('h3').innerText(), 'Turning On The Microphone');
  assert.equal(await help.locator('li').count(), 4);
  assert.equal(await help.locator('li >> nth=3').innerText(), 'If you clicked Block when OVL asked, close Ovalune and open it again.');
  await help.locator('[data-entry-action="pop-close"]').click();
  assert.deepEqual(await page.$$eval('#entry-speak [data-entry-action^="rec-"]', (b) => b.map((x) => x.disabled)), [false, true]);

  const tone = wavBytes([toneBursts(TONE, 0.5, 16000)], 16000);
  const cases = [
    ['the reader fails', () => voice.fail(`line 1\n${HOSTILE}\n`), tone,
      `The voice reader stopped with an error: line 1 ${HOSTILE}`],
    ['the reader hears nothing', () => voice.say(''), tone, 'No words were heard. Try again a little closer to the microphone.'],
    ['the reader is not installed', () => voice.model(false), tone,
      "The voice reader isn't installed on this computer. Reinstall Ovalune, or type the words instead."],
    ['the file is no recording', () => {}, Buffer.from('not a sound at all'),
      /^That recording couldn't be opened \(.+\)\. Try a \.wav or \.mp3 file\.$/],
  ];
  for (const [name, arrange, bytes, message] of cases) {
    await t.test(name, async () => {
      arrange();
      try {
        await page.click('.entry-fillbar [data-entry-action="speak"]');
        await page.evaluate(() => { document.querySelector('#entry-rec-status').textContent = ''; });
        await pick(page, 'said.wav', bytes);
        await page.waitForFunction(() => document.querySelector('#entry-rec-status').textContent.length > 0
          && !document.querySelector('#entry-rec-status').textContent.startsWith('Turning'));
        if (typeof message === 'string') assert.equal(await status(page), message);
        else assert.match(await status(page), message);
        assert.equal(await warns(page), true);
        assert.deepEqual([await heard(page), await filled(page)], ['', []]);
      } finally {
        voice.fail(null);
        voice.say(SAID);
        voice.model(true);
      }
    });
  }
  assert.equal(await page.evaluate(() => window.__pwned), undefined);
  assert.deepEqual(recordingsLeft(), []);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a nearly silent recording is not sent', async () => {
  const { page, errors } = await open({ on: silentBrowser });
  await speakInto(page, 'statement');
  voice.forget();
  await record(page);
  await waitStatus(page, /^The microphone picked up/);
  assert.equal(await status(page), "The microphone picked up almost no sound. Check that the right microphone is selected (Settings → Sound → Input) and isn't muted.");
  assert.equal(await warns(page), true);
  assert.equal(voice.ran(), false);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('words that come back after their form was replaced or closed are dropped', async () => {
  const { page, errors } = await open();
  const bytes = wavBytes([toneBursts(TONE, 0.5, 16000)], 16000);
  const finished = async () => {
    while (!voice.finished()) await page.waitForTimeout(100);
    // The reply's way back to the page.
    await page.waitForTimeout(800);
  };
  voice.delay(1.5);
  try {
    await speakInto(page, 'statement');
    voice.forget();
    await pick(page, 'late.wav', bytes);
    await waitStatus(page, /^Turning your voice into words on this computer…$/);
    await page.evaluate(() => OVL_ENTRY.start('statement'));
    await finished();
    await page.click('.entry-fillbar [data-entry-action="speak"]');
    assert.deepEqual([await heard(page), await status(page), await filled(page)], ['', '', []]);

    voice.forget();
    await pick(page, 'late.wav', bytes);
    await waitStatus(page, /^Turning/);
    // Picking a file counts as a change: closing asks first.
    await page.click('[data-entry-action="cancel"]');
    await page.click('[data-entry-action="cancel-yes"]');
    assert.equal(await page.evaluate(() => document.querySelector('#entry-root')), null);
    await finished();
    assert.equal(await page.evaluate(() => document.querySelector('#entry-root')), null);
  } finally {
    voice.delay(null);
  }
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('the browser shell takes a recording of several minutes', async () => {
  const minutes = wavBytes([new Float32Array(16000 * 60 * 3)], 16000);
  const answer = await program.invoke('voice_transcribe', { wavBase64: minutes.toString('base64'), prompt: '' });
  assert.equal(answer.ok?.text, SAID, JSON.stringify(answer).slice(0, 200));
  assert.equal(voice.lastWav().length, minutes.length);
});

test('Words To Say: a printable sheet over the form, and back', async () => {
  const { page, errors } = await open();
  await speakInto(page, 'eob');
  await page.click('[data-entry-action="cheat-sheet"]');
  await page.waitForSelector('#modal .printable');
  assert.equal(await page.innerText('#modal .printable h1'), 'Words To Say — EOB (Explanation Of Benefits)');
  assert.deepEqual(await page.$$eval('#modal .printable h2', (h) => h.map((x) => x.textContent)),
    ['About The Paper', 'Each Service Line — Start With "Service Line 1", "Service Line 2"…', 'Tips']);
  assert.equal(await page.evaluate(() => OVL_ENTRY.isOpen()), false);
  await page.click('#modal [data-action="entry-back"]');
  await page.waitForSelector('#entry-root');
  assert.equal(await page.evaluate(() => OVL_ENTRY.isOpen()), true);
  assert.deepEqual(errors, []);
  await page.context().close();
});
