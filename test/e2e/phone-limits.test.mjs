// What the phone sends is held in bounded room however much it sends: a slow
// voice reader makes further recordings wait for a place, not pile up, texts
// the page has been sent are not kept whole without end, and texts no page
// takes in are turned away once they fill their room.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { startProgram } from './program.mjs';
import { phoneResources, phoneWav, sendRecording, sendText } from './phone-link.mjs';

let program;
let resources;
before(async () => {
  resources = phoneResources();
  program = await startProgram(undefined, { env: resources.env });
  await program.invoke('set_password', { password: 'river stone', hint: '' });
});
after(async () => {
  await program?.stop();
  resources?.remove();
});

const STILL_READING = 'Ovalune is still reading the last recording. Wait a minute, then send this one again.';

test('while the voice reader is slow, three recordings are held and the next is turned away until one is read', async () => {
  resources.hears('charge 125');
  resources.delay(2);
  const { ok: { url: link } } = await program.invoke('phone_start', {});
  const wav = phoneWav(30);
  const answers = [];
  for (let i = 0; i < 5; i++) answers.push(await sendRecording(link, wav));
  assert.deepEqual(answers.map((a) => a.status), [200, 200, 200, 503, 503]);
  assert.equal(answers[3].text, STILL_READING);
  // Once the first is read, there is a place again.
  let again;
  for (let i = 0; i < 50 && again?.status !== 200; i++) {
    await new Promise((r) => setTimeout(r, 200));
    again = await sendRecording(link, wav);
  }
  assert.equal(again.status, 200);
  resources.delay(null);
  assert.deepEqual(await program.invoke('phone_stop'), { ok: null });
});

const rssMb = () => Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${program.child.pid}/status`, 'utf8'))[1]) >> 10;

test('texts of 40 MiB reach the page and leave the program near its size', async () => {
  const { ok: { url: link } } = await program.invoke('phone_start', {});
  // The page's long poll, as the browser shell's page runs it.
  const stop = new AbortController();
  let after = 0;
  let heard = 0;
  const polling = (async () => {
    for (;;) {
      const res = await fetch(`${program.origin}events?after=${after}`, {
        method: 'POST', body: '', headers: { 'X-Ovl-Key': program.key }, signal: stop.signal,
      });
      const reply = await res.json();
      after = reply.next;
      heard += reply.events.filter((e) => e.event === 'phone-item' && e.payload.kind === 'text').length;
    }
  })().catch(() => {});
  const before = rssMb();
  const text = 'x'.repeat((40 << 20) - 64);
  for (let i = 0; i < 6; i++) assert.equal((await sendText(link, text)).text, 'Sent to OVL.');
  for (let i = 0; i < 300 && heard < 6; i++) await new Promise((r) => setTimeout(r, 100));
  stop.abort();
  await polling;
  assert.equal(heard, 6);
  assert.ok(rssMb() - before < 150, `the program grew by ${rssMb() - before} MiB`);
  assert.deepEqual(await program.invoke('phone_stop'), { ok: null });
});

const FULL = 'Ovalune on the computer is full: it has not taken in what you sent before. Check that '
  + 'Ovalune is open on the computer, then send this again.';

test('with no page taking events, 24 texts of 40 MiB keep the program under 400 MB: those past the room are turned away, and none taken is lost', async () => {
  const alone = await startProgram(undefined, { env: resources.env });
  try {
    await alone.invoke('set_password', { password: 'river stone', hint: '' });
    const { ok: { url: link } } = await alone.invoke('phone_start', {});
    const status = `/proc/${alone.child.pid}/status`;
    fs.writeFileSync(`/proc/${alone.child.pid}/clear_refs`, '5'); // the peak from here on
    const text = (i) => String.fromCharCode(97 + i).repeat((40 << 20) - 64);
    const answers = [];
    for (let i = 0; i < 24; i++) answers.push(await sendText(link, text(i)));
    const peakMb = Number(/VmHWM:\s+(\d+)/.exec(fs.readFileSync(status, 'utf8'))[1]) >> 10;
    assert.ok(peakMb < 400, `the program reached ${peakMb} MB`);
    const taken = answers.findIndex((answer) => answer.text !== 'Sent to OVL.');
    assert.ok(taken >= 1, 'a text fits');
    for (const answer of answers.slice(taken)) assert.deepEqual(answer, { status: 503, text: FULL });

    // The page, back, gets every text taken, in order, and the news.
    const res = await fetch(`${alone.origin}events?after=0`, { method: 'POST', body: '', headers: { 'X-Ovl-Key': alone.key } });
    const { events } = await res.json();
    const texts = events.filter((e) => e.event === 'phone-item').map((e) => [e.payload.text[0], e.payload.text.length]);
    assert.deepEqual(texts, answers.slice(0, taken).map((_, i) => [text(i)[0], text(i).length]));
    assert.equal(events.filter((e) => e.event === 'phone-full').length, 1);
    assert.equal((await sendText(link, 'charge 125')).text, 'Sent to OVL.');
  } finally {
    await alone.stop();
  }
});
