// What the phone sends is held in bounded room however much it sends: a slow
// voice reader makes further recordings wait for a place, not pile up.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { startProgram } from './program.mjs';
import { phoneResources, phoneWav, sendRecording } from './phone-link.mjs';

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
