// The page's events on OVL_STORE: page events, native events through the
// bridge's listen, and the page's answer when the window's close button asks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fakeBridge, loadScripts, plain } from './harness.mjs';

// The storage script (and the app, when asked) over a fake bridge whose
// commands answer from `handlers`; console errors are kept, not printed.
async function openPage({ scripts = ['storage'], handlers = {} } = {}) {
  const calls = [];
  const reported = [];
  const bridge = fakeBridge({
    records_problem: () => null,
    auth_status: () => ({ has_password: true, unlocked: true, hint: '' }),
    load_state: () => [],
    save_state: () => null,
    quit_app: () => null,
    ...handlers,
  }, calls);
  const ctx = loadScripts(['sample-data', ...scripts], {
    __OVL__: bridge,
    document: { getElementById: () => null, querySelector: () => null },
    console: { ...console, error: (err) => reported.push(err) },
  });
  await ctx.OVL_READY;
  return { ctx, bridge, calls, reported, store: ctx.OVL_STORE, sent: () => calls.map((c) => c.name) };
}

const settle = () => new Promise((resolve) => setImmediate(resolve));

test('handlers hear their event in order with its payload, until they unsubscribe', async () => {
  const { store, reported } = await openPage();
  const heard = [];
  const stop = store.on('update found', (info) => { heard.push(['first', info.latest]); return 'seen'; });
  store.on('update found', () => { throw new Error('a broken handler'); });
  store.on('update found', (info) => { heard.push(['last', info.latest]); return 'answer'; });
  const answers = plain(store.emit('update found', { latest: '0.9.0' }));
  assert.deepEqual(heard, [['first', '0.9.0'], ['last', '0.9.0']]);
  assert.deepEqual(answers, ['seen', 'answer'], 'what the handlers returned, the broken one left out');
  assert.equal(reported.length, 1, 'the broken handler is reported');

  stop();
  stop();
  store.emit('update found', { latest: '1.0' });
  assert.deepEqual(heard.at(-1), ['last', '1.0']);
  assert.equal(heard.filter(([who]) => who === 'first').length, 1);
  assert.deepEqual(plain(store.emit('nobody listens')), []);
});

test('the save queue tells "saved" with the newest ticket written and "save failed" with the failure\'s text', async () => {
  let refuse = false;
  const { store } = await openPage({
    handlers: { save_state: () => (refuse ? Promise.reject('Ovalune is locked.') : null) },
  });
  const heard = [];
  store.on('saved', (payload) => heard.push(['saved', payload]));
  store.on('save failed', (text) => heard.push(['save failed', text]));
  const first = store.save(() => ({}));
  const second = store.save(() => ({}));
  await store.flush();
  refuse = true;
  store.save(() => ({}));
  await store.flush();
  // Both calls were waiting when the one write began: it holds both.
  assert.equal(second, first + 1);
  assert.deepEqual(heard, [['saved', second], ['save failed', 'Ovalune is locked.']]);
});

test('a native event is listened to once through the bridge, for all its handlers', async () => {
  const { store, bridge } = await openPage();
  for (const name of ['saved', 'save failed', 'update found', 'close']) {
    store.on(name, () => {});
    assert.equal(bridge.listening(name), 0, `${name} is the page's own`);
  }
  const items = [];
  const stop = store.on('phone-item', (item) => { items.push(['a', item.text]); });
  store.on('phone-item', async (item) => { items.push(['b', item.text]); return 'taken'; });
  assert.equal(bridge.listening('phone-item'), 1);

  assert.deepEqual(plain(await bridge.deliver('phone-item', { kind: 'text', text: 'hello' })), ['taken']);
  stop();
  await bridge.deliver('phone-item', { kind: 'text', text: 'again' });
  assert.deepEqual(items, [['a', 'hello'], ['b', 'hello'], ['b', 'again']]);
});

test('close before the app runs: the queue is written first, and the window may close', async () => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const { store, bridge, sent } = await openPage({ handlers: { save_state: () => held } });
  assert.equal(bridge.listening('close-requested'), 1, 'heard from the start');
  store.save(() => ({ profiles: [] }));
  let answer = null;
  bridge.deliver('close-requested', null).then((a) => { answer = plain(a); });
  await settle();
  assert.equal(answer, null, 'no answer while the write runs');
  release(null);
  await settle();
  assert.deepEqual(answer, ['closed']);
  assert.deepEqual(sent(), ['records_problem', 'auth_status', 'load_state', 'save_state']);

  // A failed load answers too.
  const failed = await openPage({ handlers: { load_state: () => Promise.reject('disk I/O error') } });
  assert.deepEqual(plain(await failed.bridge.deliver('close-requested', null)), ['closed']);
});

test('close once the app runs: it saves once more and quits, or stays with the message when that save fails', async () => {
  let refuse = true;
  const page = await openPage({
    scripts: ['storage', 'app'],
    handlers: { save_state: () => (refuse ? Promise.reject('database or disk is full') : null) },
  });
  const dialogs = [];
  page.ctx.__dialogs = dialogs;
  page.ctx.run(`
    D = desktopInitialState();
    openModal = (html) => { globalThis.__dialogs.push(html); };
    subscribeToPageEvents();
    persist();
  `);
  await page.store.flush();
  assert.equal(dialogs.length, 1);

  // The window stays: the change lives only in memory.
  assert.deepEqual(plain(await page.bridge.deliver('close-requested', null)), ['stay']);
  assert.deepEqual(page.sent().filter((name) => name === 'save_state'), ['save_state', 'save_state']);
  assert.equal(dialogs.length, 2);
  assert.match(dialogs[1], /<h2>Your Last Change Was Not Saved<\/h2>.*Technical detail: database or disk is full/s);

  refuse = false;
  assert.deepEqual(plain(await page.bridge.deliver('close-requested', null)), ['stay']);
  assert.deepEqual(page.sent().slice(-2), ['save_state', 'quit_app']);
});
