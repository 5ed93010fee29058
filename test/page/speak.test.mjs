// Speaking into the entry form, the parts that stand apart from a web view:
// the WAV the voice reader gets, the loudness check's sampling, the words the
// reader is told to expect, the printable sheet, and putting words into the
// form. Recording, resampling and transcribing are tested in the engines.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, loadShellText, plain } from './harness.mjs';

// No form is ever in the page here: drawing only counts.
const drawn = [];
const OVL_APP = {
  activePatientId: () => 1,
  profiles: () => [{ id: 1, name: 'Ann Lee' }],
  openModal: (html) => drawn.push(html),
  providerWords: () => [],
};
const ctx = loadOpenScript(loadShellText(loadScripts(['templates', 'speech-labels'], {
  OVL_APP, document: { getElementById: () => null },
})), 'entry');
const { OVL_TEMPLATES } = ctx;
const open = (id) => ctx.run(`E = freshState(OVL_TEMPLATES.BY_ID[${JSON.stringify(id)}], null, 1); E`);

test('wavFromFloat: a 44-byte header of 16,000 Hz mono 16-bit PCM, then the samples clipped and truncated', () => {
  const samples = [-1, 1, 1.5, -1.5, 0.5, -0.5, 0.00001, -0.00001, 0, NaN];
  const wav = ctx.wavFromFloat(Float32Array.from(samples));
  const view = new DataView(wav.buffer, wav.byteOffset, wav.byteLength);
  const text = (at) => String.fromCharCode(...wav.subarray(at, at + 4));
  const n = samples.length;
  assert.equal(wav.length, 44 + 2 * n);
  assert.deepEqual(
    [text(0), view.getUint32(4, true), text(8), text(12), view.getUint32(16, true), view.getUint16(20, true),
      view.getUint16(22, true), view.getUint32(24, true), view.getUint32(28, true), view.getUint16(32, true),
      view.getUint16(34, true), text(36), view.getUint32(40, true)],
    ['RIFF', 36 + 2 * n, 'WAVE', 'fmt ', 16, 1, 1, 16000, 32000, 2, 16, 'data', 2 * n],
  );
  const stored = Array.from({ length: n }, (_, i) => view.getInt16(44 + 2 * i, true));
  assert.deepEqual(stored, [-32768, 32767, 32767, -32768, 16383, -16384, 0, 0, 0, 0]);

  const empty = ctx.wavFromFloat(new Float32Array(0));
  assert.deepEqual([empty.length, new DataView(empty.buffer).getUint32(4, true), new DataView(empty.buffer).getUint32(40, true)], [44, 36, 0]);
});

test('the loudness check looks at every 64th sample only; blocks are joined in order', () => {
  const block = new Float32Array(256);
  block[1] = 0.9; // between the samples looked at
  block[128] = -0.3;
  assert.equal(Math.fround(ctx.loudestIn(block, 0)), Math.fround(0.3));
  assert.equal(ctx.loudestIn(block, 0.5), 0.5);
  assert.deepEqual(Array.from(ctx.joinBlocks([Float32Array.of(1, 2), Float32Array.of(), Float32Array.of(3)])), [1, 2, 3]);
});

test('the reader is told the paperwork words, then the first 60 practice and doctor names', () => {
  OVL_APP.providerWords = () => Array.from({ length: 70 }, (_, i) => `Name ${i + 1}`);
  const words = ctx.promptWords().split(', ');
  assert.deepEqual(words.slice(0, 10), ['Patient statement', 'EOB', 'CPT', 'HCPCS', 'ICD-10', 'copay', 'coinsurance', 'deductible', 'urinalysis', 'venipuncture']);
  assert.deepEqual([words.length, words[10], words.at(-1)], [70, 'Name 1', 'Name 60']);
  OVL_APP.providerWords = () => [];
});

test('Words To Say: the example, one row per box with its spoken labels, the lines\' own table, and tips', () => {
  const sheet = ctx.cheatSheetMarkup(open('statement'));
  assert.ok(sheet.includes(`Example: <em>${ctx.OVL_APP.esc(ctx.sayWords(OVL_TEMPLATES.BY_ID.statement))}</em>`));
  const rows = [...sheet.matchAll(/<tr><td>(.*?)<\/td><td><strong>(.*?)<\/strong><\/td><td>(.*?)<\/td><\/tr>/g)].map((m) => m.slice(1));
  assert.equal(rows.length, OVL_TEMPLATES.BY_ID.statement.header.length + OVL_TEMPLATES.BY_ID.statement.line.length);
  assert.deepEqual(rows[0], ['', 'Practice / Facility', 'practice / facility · provider · providers · practice']);
  assert.deepEqual(rows.find((row) => row[1] === 'Qty / Units'), ['', 'Qty / Units', 'qty / units · quantity · qty · units']);
  assert.ok(sheet.includes('Each Charge Line — Start With &quot;Charge Line 1&quot;, &quot;Charge Line 2&quot;…'));

  const claim = ctx.cheatSheetMarkup(open('cms1500'));
  assert.ok(claim.includes('<tr><td>33</td><td><strong>Billing Provider Name, Address, Phone</strong></td>'), 'box numbers first');
  const other = ctx.cheatSheetMarkup(open('other'));
  assert.ok(!other.includes('<table') && !other.includes('Example') && other.includes('<h2>Tips</h2>'));
});

test('putThese: Other gets rows after its own; putting the same words twice fills nothing new and lists leftovers again', () => {
  const other = open('other');
  other.free[0].label = 'Copay';
  other.free[0].value = '$25';
  ctx.putThese('Provider: Mountain Medical\nno colon here');
  assert.deepEqual(plain(other.free.map(({ label, value }) => [label, value])), [['Copay', '$25'], ['Provider', 'Mountain Medical'], ['', 'no colon here']]);
  assert.equal(other.dirty, true);

  const statement = open('statement');
  const words = 'um hello Provider Lake Clinic charge 100 dollars';
  drawn.length = 0;
  ctx.putThese(words);
  ctx.putThese(words);
  assert.equal(statement.header.practice.value, 'Lake Clinic');
  assert.equal(statement.lines[0].fields.charge.value, '100');
  assert.equal(statement.filledBy['h:practice'], 'voice');
  assert.deepEqual(plain(statement.notPlaced), [{ heard: 'um hello' }, { heard: 'um hello' }]);
  assert.equal(drawn.length, 2, 'the form is drawn again each time');

  drawn.length = 0;
  statement.dirty = false;
  ctx.putThese('   ');
  ctx.run("E.transcript = ' '; putThese()");
  assert.deepEqual([drawn.length, statement.dirty], [0, false], 'blank words do nothing');
});

test('putThese: words too many for one form change nothing and say why; up to the limits they all go in', () => {
  const held = (state) => [state.lines.length, state.free.length, ctx.unplacedCount(state), state.dirty];
  const refused = [
    ['statement', `code ${'1 '.repeat(50000)}`, /^That is more text than one form can take at once \(over 100,000 characters\)\. Put it in a part at a time\.$/],
    ['statement', 'charge line 0 x '.repeat(201), /^That would put more than 200 lines in this form\. Put it in a part at a time\.$/],
    ['cms1500', 'box 99 x '.repeat(201), /more than 200 pieces of words to place/],
    ['letter', 'details x '.repeat(201), /more than 200 pieces of words to place/],
    ['other', 'Copay: $25\n'.repeat(200), /more than 200 rows/],
  ];
  for (const [id, words, why] of refused) {
    const state = open(id);
    const before = held(state);
    drawn.length = 0;
    ctx.putThese(words);
    assert.match(state.recStatus, why, id);
    assert.deepEqual([held(state), drawn.length], [before, 0], `${id}: nothing read, nothing drawn`);
  }
  const fitting = [
    ['statement', 'charge line 0 x '.repeat(200), [200, 0, 200, true]],
    ['cms1500', 'box 99 x '.repeat(200), [1, 0, 200, true]],
    ['other', 'Copay: $25\n'.repeat(199), [0, 200, 0, true]],
  ];
  for (const [id, words, after] of fitting) {
    const state = open(id);
    ctx.putThese(words);
    assert.deepEqual([held(state), state.recStatus], [after, ''], id);
  }
});

test('resample: an offline rendering at 16,000 Hz as long as the input lasts, rounded up, playing the samples at their own rate', async () => {
  const made = [];
  // An engine that plays a buffer by taking, at each output time, the sample playing then.
  ctx.OfflineAudioContext = class {
    constructor(channels, length, rate) {
      made.push({ channels, length, rate });
      Object.assign(this, { length, rate, destination: {}, rendered: null });
    }

    createBuffer(channels, length, rate) {
      const data = new Float32Array(length);
      return { rate, data, copyToChannel: (from) => data.set(from) };
    }

    createBufferSource() {
      const offline = this;
      return {
        connect() {},
        start() {
          const { data, rate } = this.buffer;
          offline.rendered = Float32Array.from({ length: offline.length },
            (_, i) => data[Math.min(data.length - 1, Math.floor((i * rate) / offline.rate))]);
        },
      };
    }

    async startRendering() {
      return { getChannelData: () => this.rendered };
    }
  };
  for (const [rate, n, expected] of [[48000, 4097, 1366], [44100, 44100, 16000], [8000, 3, 6]]) {
    made.length = 0;
    const out = await ctx.resample(Float32Array.from({ length: n }, (_, i) => i), rate);
    assert.deepEqual(plain(made), [{ channels: 1, length: expected, rate: 16000 }], `${n} samples at ${rate} Hz`);
    assert.equal(out.length, expected);
    assert.equal(out[expected - 1], Math.floor(((expected - 1) * rate) / 16000), 'the end of the input plays last');
  }
  delete ctx.OfflineAudioContext;
});

test('transcribe: new words join What Was Heard on a line of their own and only they are read; nothing heard, a failure or a form gone change nothing', async () => {
  const statement = open('statement');
  // The form on show: its root in the open dialog, holding no boxes of its own.
  const dialog = { open: true, scrollTop: 0 };
  const root = { isConnected: true, closest: () => dialog, querySelector: () => null, querySelectorAll: () => [] };
  ctx.document.getElementById = (id) => (id === 'entry-root' ? root : null);
  const asked = [];
  let answer;
  OVL_APP.voiceTranscribe = (wav, prompt) => {
    asked.push(prompt);
    return answer();
  };
  const wav = new Uint8Array(44);
  const said = async (reply) => {
    answer = reply;
    await ctx.transcribe(wav, statement);
    return [statement.recStatus, statement.recStatusWarns];
  };
  try {
    assert.deepEqual(await said(async () => ({ text: '  Provider Lake Clinic \n', seconds: 0.96 })),
      ['Done in 1.0 seconds. Check the words in the form below.', false]);
    assert.equal(asked[0], ctx.promptWords());
    delete statement.header.practice; // cleared by hand
    await said(async () => ({ text: 'Charge 125 dollars', seconds: 2.04 }));
    assert.equal(statement.transcript, 'Provider Lake Clinic\nCharge 125 dollars');
    assert.deepEqual([statement.header.practice, statement.lines[0].fields.charge.value], [undefined, '125']);

    const form = () => JSON.stringify([statement.transcript, statement.header, statement.lines, statement.notPlaced]);
    const before = form();
    assert.deepEqual(await said(async () => ({ text: ' \n ', seconds: 1 })),
      ['No words were heard. Try again a little closer to the microphone.', true]);
    assert.deepEqual(await said(() => Promise.reject('The voice reader stopped with an error: out of memory')),
      ['The voice reader stopped with an error: out of memory', true]);
    dialog.open = false;
    await said(async () => ({ text: 'Account Number 9', seconds: 1 }));
    assert.equal(form(), before, 'nothing heard, a failure and a reply for a form no longer shown change nothing');
  } finally {
    ctx.document.getElementById = () => null;
  }
});
