// The voice reader held to what it may write and ended with the program: a
// stand-in that floods its output is stopped with a message, and quitting, or
// SIGTERM in either mode, while one runs leaves nothing of it running.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { startProgram } from './program.mjs';
import { phoneWav } from './phone-link.mjs';
import { voiceResources } from './voice.mjs';
import { windowWithPatient } from './window.mjs';

// A stand-in that starts a second process in its group, notes both and the
// program that started it, and waits.
const LINGERING = `#!/bin/sh
here=$(dirname "$0")
sleep 60 &
echo "$$ $! $PPID" > "$here/pids"
wait
`;

function standIn(script) {
  const voice = voiceResources('');
  fs.writeFileSync(path.join(voice.folder, 'whisper', 'whisper-cli'), script, { mode: 0o755 });
  const pidsFile = path.join(voice.folder, 'whisper', 'pids');
  return {
    voice,
    env: { OVL_TEST_RESOURCES: voice.folder },
    // Its two processes and the program's, once it runs.
    async started() {
      for (let i = 0; i < 200 && !fs.existsSync(pidsFile); i++) await new Promise((r) => setTimeout(r, 50));
      const [shell, child, parent] = fs.readFileSync(pidsFile, 'utf8').trim().split(' ').map(Number);
      return { shell, child, parent };
    },
  };
}

// Whether a process still runs (one that ended but was not yet reaped does not).
const running = (pid) => {
  try {
    return !/^\d+ \(.*\) Z/.test(fs.readFileSync(`/proc/${pid}/stat`, 'utf8'));
  } catch {
    return false;
  }
};
async function gone(pids) {
  for (let i = 0; i < 60 && pids.some(running); i++) await new Promise((r) => setTimeout(r, 50));
  return pids.filter(running);
}

const recording = phoneWav(1).toString('base64');

test('a voice reader that writes without end is stopped, with a message', async (t) => {
  const { voice, env } = standIn('#!/bin/sh\nexec yes "one more word"\n');
  t.after(() => fs.rmSync(voice.folder, { recursive: true, force: true }));
  const program = await startProgram(undefined, { env });
  t.after(() => program.stop());
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  assert.deepEqual(await program.invoke('voice_transcribe', { wavBase64: recording, prompt: '' }),
    { err: 'The voice reader wrote more than Ovalune can read and was stopped.' });
});

for (const how of ['quit_app', 'SIGTERM']) {
  test(`${how} while the voice reader works ends it too`, async (t) => {
    const { voice, env, started } = standIn(LINGERING);
    t.after(() => fs.rmSync(voice.folder, { recursive: true, force: true }));
    const program = await startProgram(undefined, { env });
    await program.invoke('set_password', { password: 'river stone', hint: '' });
    program.invoke('voice_transcribe', { wavBase64: recording, prompt: '' }).catch(() => {});
    const { shell, child, parent } = await started();
    assert.equal(parent, program.child.pid);
    if (how === 'quit_app') {
      await program.invoke('quit_app').catch(() => {});
    } else {
      program.child.kill('SIGTERM');
    }
    assert.equal((await program.exited).code, 0);
    assert.deepEqual(await gone([shell, child]), []);
  });
}

test('SIGTERM to the window while the voice reader works ends it too', async (t) => {
  const { voice, env, started } = standIn(LINGERING);
  t.after(() => fs.rmSync(voice.folder, { recursive: true, force: true }));
  const win = await windowWithPatient(t, env);
  await win.evaluate(`window.__OVL__.invoke('voice_transcribe', { wavBase64: '${recording}', prompt: '' }).catch(() => {}); return true`);
  const { shell, child, parent } = await started();
  process.kill(parent, 'SIGTERM');
  await win.exited;
  assert.deepEqual(await gone([shell, child, parent]), []);
});
