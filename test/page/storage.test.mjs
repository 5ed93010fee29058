// The storage script against a fake bridge: loading, rows, base64, the save
// queue and its chip, and the document and link operations.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fakeBridge, loadScripts, plain } from './harness.mjs';

const settle = () => new Promise((resolve) => setImmediate(resolve));

function deferred() {
  let resolve;
  let reject;
  const promise = new Promise((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

// A page with the footer chip (whose every text is kept) and a bridge whose
// commands answer from `handlers`; a handler may return a promise to hold a
// command open. Unknown commands fail as the native router does.
async function startPage({ rows = [], handlers = {}, chip = true, globals = {} } = {}) {
  const calls = [];
  const chipHistory = [];
  const saveErrors = [];
  let reloads = 0;
  const element = {
    attributes: {},
    set textContent(text) { chipHistory.push(text); },
    get textContent() { return chipHistory.at(-1); },
    setAttribute(name, value) { this.attributes[name] = value; },
  };
  const answers = {
    records_problem: () => null,
    auth_status: () => ({ has_password: true, unlocked: true, hint: '' }),
    load_state: () => rows,
    save_state: () => null,
    ...handlers,
  };
  const bridge = fakeBridge(answers, calls);
  const ctx = loadScripts(['sample-data', 'storage'], {
    __OVL__: bridge,
    document: { getElementById: (id) => (chip && id === 'ovl-save-status' ? element : null) },
    location: { reload: () => { reloads++; } },
    ...globals,
  });
  const stopSaveErrors = ctx.OVL_STORE.on('save failed', (text) => saveErrors.push(text));
  await ctx.OVL_READY;
  return {
    ctx, calls, chipHistory, saveErrors, element, bridge, stopSaveErrors,
    store: ctx.OVL_STORE,
    reloads: () => reloads,
    writes: () => calls.filter((c) => c.name === 'save_state').map((c) => c.args.rows),
    kept: () => calls.filter((c) => c.name === 'save_state').map((c) => c.args.keep),
  };
}

test('the published globals', async () => {
  const page = await startPage();
  assert.equal(typeof page.ctx.OVL_EYES, 'function');
  assert.deepEqual(Object.keys(page.store).sort(), [
    'deleteDocument', 'flush', 'location', 'lock', 'openExternal', 'quit', 'readDocument',
    'save', 'saveDocument', 'saving', 'toB64',
  ]);
  assert.equal(page.ctx.OVL_SAMPLE.recordCategories.length, 28);
  assert.equal(page.ctx.OVL_SAMPLE.recordCategories.at(-1), 'Other');
  assert.equal(page.ctx.OVL_SAMPLE.taxExpenseCategories.length, 13);
  assert.deepEqual(plain(page.ctx.OVL_SAMPLE.resources).map((r) => r.name), [
    'CDC ICD-10-CM Browser', 'CMS Physician Fee Schedule', 'CMS Internet-Only Manuals', 'State Insurance Department',
  ]);
});

test('a first start loads nothing, and saving is allowed', async () => {
  const page = await startPage({ rows: [] });
  assert.equal(page.ctx.OVL_SAVED, null);
  assert.equal(page.ctx.OVL_LOAD_ERROR, undefined);
  page.store.save(() => ({ profiles: [] }));
  await page.store.flush();
  assert.deepEqual(page.writes(), [[{ key: 'global', data: '{"profiles":[]}' }]]);
});

test('rows load into the saved state and save back as global first, then patients by id', async () => {
  const rows = [
    { key: 'global', data: '{"profiles":[{"id":2,"name":"Ann"}],"activeProfileId":2,"lastBackup":null,"oldKey":true}' },
    { key: 'household:10', data: '{"patient":{"name":"Cy"}}' },
    { key: 'household:2', data: '{"patient":{"name":"Ann"}}' },
    { key: 'household:9', data: '{"patient":{"name":"Bo"}}' },
    { key: 'zz-unknown', data: '[1,2]' },
  ];
  const page = await startPage({ rows });
  const saved = plain(page.ctx.OVL_SAVED);
  assert.deepEqual(saved, {
    householdData: { 2: { patient: { name: 'Ann' } }, 9: { patient: { name: 'Bo' } }, 10: { patient: { name: 'Cy' } } },
    profiles: [{ id: 2, name: 'Ann' }], activeProfileId: 2, lastBackup: null, oldKey: true,
  });

  // What is written: the saved form the model hands over (its shared keys in
  // their fixed order: see the model's storedForm), compact; the patients'
  // rows are as stored, so they are kept; the unknown row, neither sent nor
  // kept, goes.
  const { oldKey, ...loaded } = page.ctx.OVL_SAVED;
  const state = { ...loaded, fieldNameUndo: null };
  page.store.save(() => state);
  await page.store.flush();
  assert.deepEqual(page.writes()[0], [
    { key: 'global', data: '{"profiles":[{"id":2,"name":"Ann"}],"activeProfileId":2,"lastBackup":null,"fieldNameUndo":null}' },
  ]);
  assert.deepEqual(page.kept()[0], ['household:2', 'household:9', 'household:10']);

  // A change to one patient: only that row is turned into text and sent when
  // the change names its patient; without the name every row is compared.
  state.householdData[9].patient.name = 'Bea';
  state.householdData[10].patient.name = 'Cyd';
  page.store.save(() => state, [9]);
  await page.store.flush();
  assert.deepEqual(page.writes()[1], [{ key: 'household:9', data: '{"patient":{"name":"Bea"}}' }]);
  page.store.save(() => state);
  await page.store.flush();
  assert.deepEqual(page.writes()[2], [{ key: 'household:10', data: '{"patient":{"name":"Cyd"}}' }]);
  assert.deepEqual(page.kept()[2], ['global', 'household:2', 'household:9']);

  // Nothing changed in the patients named: nothing is sent, and the save
  // still ends as saved. A save of the whole model goes all the same.
  page.store.save(() => state, [2]);
  await page.store.flush();
  assert.equal(page.writes().length, 3);
  assert.equal(page.element.attributes['data-state'], 'saved');
  page.store.save(() => state);
  await page.store.flush();
  assert.deepEqual(page.writes()[3], []);

  // A deleted patient's row is left out of what is kept.
  delete state.householdData[2];
  page.store.save(() => state, []);
  await page.store.flush();
  assert.deepEqual(page.writes()[4], []);
  assert.deepEqual(page.kept()[4], ['global', 'household:9', 'household:10']);
});

test('after a failed write the next save sends every row, whatever the change named', async () => {
  let writes = 0;
  const rows = [{ key: 'global', data: '{}' }, { key: 'household:1', data: '{"a":1}' }, { key: 'household:2', data: '{"b":1}' }];
  const page = await startPage({ rows, handlers: { save_state: () => (++writes === 1 ? Promise.reject('disk I/O error') : null) } });
  const state = { householdData: { 1: { a: 2 }, 2: { b: 1 } } };
  page.store.save(() => state, [1]);
  await page.store.flush();
  assert.deepEqual(page.saveErrors, ['disk I/O error']);
  page.store.save(() => state, [1]);
  await page.store.flush();
  assert.deepEqual(page.writes()[1].map((r) => r.key), ['global', 'household:1', 'household:2']);
  assert.equal(page.kept()[1], undefined);
});

// The row a save wrote for a key (its text, or the pieces it was sent as).
const rowOfKey = (rows, key) => rows.find((row) => row.key === key)?.data;

test('a long list is saved from runs of its items\' texts: a change anywhere in an item is written, and only its run is made again', async () => {
  const lines = Array.from({ length: 600 }, (_, i) => ({ uid: `e${i}`, charge: i + 0.5, eob: { paid: 1, lines: [] }, status: 'Open' }));
  const household = { patient: { name: 'Ann' }, encounters: lines, payments: [], selfPay: false };
  const state = { profiles: [], householdData: { 1: household } };
  const page = await startPage();
  const saved = async () => {
    page.store.save(() => state, [1]);
    await page.store.flush();
    return rowOfKey(page.writes().at(-1) || [], 'household:1');
  };
  let before = await saved();
  assert.ok(Array.isArray(before));
  assert.equal(before.join(''), JSON.stringify(household));

  // One line changed: its run is made again, the other runs are the texts sent before.
  lines[300].eob.paid = 2;
  const after = await saved();
  assert.equal(after.join(''), JSON.stringify(household));
  assert.deepEqual(after.map((piece, i) => piece === before[i]), before.map((piece) => piece !== before[3]));

  const changes = [
    ['a value in a list inside a line', () => lines[5].eob.lines.push({ code: '99213' })],
    ['a field added', () => { lines[599].note = 'called \u{1F600}'; }],
    ['a field taken out and put back last', () => { const { status } = lines[10]; delete lines[10].status; lines[10].status = status; }],
    ['a field emptied', () => { lines[11].eob = undefined; }],
    ['a field taken out', () => { delete lines[12].status; }],
    ['a field renamed, as many fields as before', () => { lines[13].state = lines[13].status; delete lines[13].status; }],
    ['a record inside a line given another field', () => { lines[14].eob = { paid: 1, list: [] }; }],
    ['a date object put in', () => { lines[20].when = new Date(0); }],
    ['that date changed in place', () => lines[20].when.setTime(86400000)],
    ['a line replaced', () => { lines[400] = { ...lines[400], charge: -1 }; }],
    ['a line put first', () => lines.unshift({ uid: 'new' })],
    ['a line taken out', () => lines.splice(100, 1)],
    ['the list made short', () => lines.splice(200)],
    ['a new long list', () => { household.payments = lines.map((line) => ({ encounterId: line.uid, amount: 1 })); }],
  ];
  for (const [what, change] of changes) {
    change();
    before = await saved();
    assert.equal(typeof before === 'string' ? before : before.join(''), JSON.stringify(household), what);
  }
  // Nothing changed: nothing is written.
  const writes = page.writes().length;
  await saved();
  assert.equal(page.writes().length, writes);
});

test('a change saved while a long row is being made ends that save; the next writes both changes', async () => {
  const many = (name) => ({ patient: { name }, encounters: Array.from({ length: 60000 }, (_, i) => ({ uid: `e${i}`, desc: `Visit ${i}` })) });
  const state = { profiles: [], householdData: { 1: many('Ann'), 2: many('Ben') } };
  const page = await startPage();
  page.store.save(() => state);
  await page.store.flush();
  const writes = page.writes().length;

  state.householdData[1].patient.name = 'Anne';
  page.store.save(() => state, [1]);
  // While the first patient's row is being made, a task at a time.
  setTimeout(() => {
    state.householdData[2].patient.name = 'Benjamin';
    page.store.save(() => state, [2]);
  }, 0);
  await page.store.flush();
  await page.store.flush();
  const written = page.writes().slice(writes);
  assert.equal(written.length, 1);
  assert.deepEqual(written[0].map((row) => row.key), ['household:1', 'household:2']);
  for (const id of [1, 2]) assert.equal(rowOfKey(written[0], `household:${id}`).join(''), JSON.stringify(state.householdData[id]));
  assert.equal(page.element.attributes['data-state'], 'saved');
});

test('what a save made in tasks writes is the model at one moment: a line changed and saved meanwhile is written with the rest', async () => {
  const household = { patient: { name: 'Ann' }, encounters: Array.from({ length: 60000 }, (_, i) => ({ uid: `e${i}`, desc: `Visit ${i}` })) };
  const state = { profiles: [], householdData: { 1: household } };
  const page = await startPage();
  page.store.save(() => state);
  assert.equal(page.store.saving(), true);
  // Changed while the row is being made, after its first run was made.
  setTimeout(() => {
    household.encounters[0].desc = 'Changed meanwhile';
    page.store.save(() => state, [1]);
  }, 0);
  await page.store.flush();
  await page.store.flush();
  assert.equal(page.store.saving(), false);
  const written = rowOfKey(page.writes().at(-1), 'household:1');
  assert.equal(written.join(''), JSON.stringify(household));
  assert.match(written[1], /Changed meanwhile/);
});

test('a failed load blocks saving for good', async (t) => {
  const cases = [
    { name: 'a row that is not JSON, whatever its key (named only when the page writes that key)',
      rows: [{ key: 'global', data: '{}' }, { key: 'Ann Lee', data: 'not json' }],
      error: /^A stored row could not be read: its text is not valid JSON\.$/u },
    // The reader's own words would quote the records.
    { name: 'a patient\'s row whose text was damaged',
      rows: [{ key: 'global', data: '{}' }, { key: 'household:1', data: '{"patient":{"name":"Ann Lee"\u0001}' }],
      error: /^The stored row "household:1" could not be read: its text is not valid JSON\.$/u },
    { name: 'the lock status fails', handlers: { auth_status: () => Promise.reject('disk I/O error') }, error: /^disk I\/O error$/u },
    { name: 'the rows cannot be read', handlers: { load_state: () => Promise.reject('Ovalune is locked.') }, error: /^Ovalune is locked\.$/u },
  ];
  for (const c of cases) {
    await t.test(c.name, async () => {
      const page = await startPage(c);
      assert.match(page.ctx.OVL_LOAD_ERROR, c.error);
      assert.equal(page.ctx.OVL_SAVED, null);
      page.store.save(() => ({ profiles: [] }));
      page.store.save(() => ({ profiles: [] }));
      await page.store.flush();
      await settle();
      assert.deepEqual(page.writes(), []);
      assert.deepEqual(page.chipHistory, []);
      assert.deepEqual(page.saveErrors, []);
    });
  }
});

test('ten saves while one write runs make exactly one more write, with the last getter', async () => {
  const held = deferred();
  let writes = 0;
  const page = await startPage({ handlers: { save_state: () => (++writes === 1 ? held.promise : null) } });
  page.store.save(() => ({ profiles: ['first'] }));
  await settle();
  assert.equal(page.writes().length, 1);

  const called = [];
  for (let i = 1; i <= 10; i++) page.store.save(() => { called.push(i); return { profiles: [i] }; });
  await settle();
  assert.equal(page.writes().length, 1, 'nothing more is sent while the first write runs');
  held.resolve(null);
  await page.store.flush();
  await settle();
  assert.deepEqual(called, [10], 'only the newest getter is called');
  assert.deepEqual(page.writes().map((rows) => rows[0].data), ['{"profiles":["first"]}', '{"profiles":[10]}']);
  assert.deepEqual(page.chipHistory, ['Saving\u2026', 'Saving\u2026', 'Saved On This Computer', 'Saved On This Computer']);
  assert.equal(page.element.attributes['data-state'], 'saved');
});

// The window's listeners of the unloading, as a browser would call them.
function unloadListeners() {
  const listening = new Set();
  return {
    globals: {
      addEventListener: (name, handler) => name === 'beforeunload' && listening.add(handler),
      removeEventListener: (name, handler) => name === 'beforeunload' && listening.delete(handler),
    },
    // Whether closing the page now has the browser ask first.
    asks() {
      const event = { defaultPrevented: false, returnValue: undefined, preventDefault() { this.defaultPrevented = true; } };
      for (const handler of listening) handler(event);
      return event.defaultPrevented;
    },
  };
}

test('closing the page while a save waits or is written has the browser ask; once written it closes freely', async () => {
  const held = deferred();
  const fails = deferred();
  let writes = 0;
  const unload = unloadListeners();
  const page = await startPage({
    globals: unload.globals,
    handlers: { save_state: () => [held.promise, fails.promise, null][writes++] },
  });
  assert.equal(unload.asks(), false);
  page.store.save(() => ({ profiles: [1] }));
  assert.equal(unload.asks(), true, 'queued');
  await settle();
  page.store.save(() => ({ profiles: [2] }));
  held.resolve(null);
  await settle();
  assert.equal(unload.asks(), true, 'the first is written, the second is being written');
  fails.reject('database or disk is full');
  await page.store.flush();
  assert.equal(unload.asks(), false, 'a failed write leaves nothing under way');
  page.store.save(() => ({ profiles: [3] }));
  assert.equal(unload.asks(), true);
  await page.store.flush();
  assert.equal(unload.asks(), false);
  assert.deepEqual(page.writes().map((rows) => rows[0].data), ['{"profiles":[1]}', '{"profiles":[2]}', '{"profiles":[3]}']);
});

test('background work given way to the saves runs once none waits or is being written', async () => {
  const writes = [deferred(), deferred()];
  let sent = 0;
  const page = await startPage({ handlers: { save_state: () => writes[sent++].promise } });
  const ran = [];
  const until = async (done) => {
    while (!done()) await new Promise((resolve) => setTimeout(resolve, 2));
  };
  page.store.afterSaves(() => ran.push('idle'));
  await until(() => ran.length === 1);
  page.store.save(() => ({ profiles: [1] }));
  page.store.afterSaves(() => ran.push('after the saves'));
  await until(() => sent === 1);
  page.store.save(() => ({ profiles: [2] }));
  writes[0].resolve(null);
  await until(() => sent === 2);
  await new Promise((resolve) => setTimeout(resolve, 10));
  assert.deepEqual(ran, ['idle'], 'not while the second save is written');
  writes[1].resolve(null);
  await until(() => ran.length === 2);
  assert.deepEqual(ran, ['idle', 'after the saves']);
});

test('a failed write while another waits: error and hook once, then the waiting save writes', async () => {
  const held = deferred();
  let writes = 0;
  const page = await startPage({ handlers: { save_state: () => (++writes === 1 ? held.promise : null) } });
  page.store.save(() => ({ profiles: [1] }));
  await settle();
  page.store.save(() => ({ profiles: [2] }));
  held.reject('database or disk is full');
  await settle();
  await page.store.flush();
  assert.deepEqual(page.saveErrors, ['database or disk is full']);
  assert.deepEqual(page.chipHistory, [
    'Saving\u2026', 'Saving\u2026', 'Not Saved \u2014 See Message', 'Saved On This Computer',
  ]);
  assert.equal(page.element.attributes['data-state'], 'saved');
  assert.deepEqual(page.writes().map((rows) => rows[0].data), ['{"profiles":[1]}', '{"profiles":[2]}']);
});

test('a getter that throws is a failed save, and the queue goes on', async () => {
  const page = await startPage();
  page.store.save(() => { throw new TypeError('D is not defined'); });
  await page.store.flush();
  assert.deepEqual(page.saveErrors, ['D is not defined']);
  assert.equal(page.element.attributes['data-state'], 'error');
  assert.equal(page.chipHistory.at(-1), 'Not Saved \u2014 See Message');
  assert.deepEqual(page.writes(), []);

  page.store.save(() => ({ profiles: [] }));
  await page.store.flush();
  assert.equal(page.writes().length, 1);
  assert.equal(page.element.attributes['data-state'], 'saved');
});

test('flush: returns normally during a failing save, and waits for nothing when idle', async () => {
  const held = deferred();
  const page = await startPage({ handlers: { save_state: () => held.promise } });
  let flushed = false;
  page.store.flush().then(() => { flushed = true; });
  await settle();
  assert.equal(flushed, true);

  page.store.save(() => ({}));
  const during = page.store.flush();
  held.reject('refusing to save: incomplete data');
  assert.equal(await during, undefined);
  assert.deepEqual(page.saveErrors, ['refusing to save: incomplete data']);
});

test('the queue works the same without the chip or the hook', async () => {
  const page = await startPage({ chip: false, handlers: { save_state: () => Promise.reject('x') } });
  page.stopSaveErrors();
  page.store.save(() => ({}));
  page.store.save(() => ({}));
  await page.store.flush();
  assert.equal(page.writes().length, 1);
});

test('base64 goes through String.fromCharCode 32,768 bytes at a time', async () => {
  const page = await startPage({ handlers: { save_document: () => '1700000000-0a1b2c3d-scan.pdf' } });
  const steps = [];
  page.ctx.run(`{
    const original = String.fromCharCode;
    String.fromCharCode = function (...codes) { globalThis.__steps.push(codes.length); return original.apply(this, codes); };
  }`);
  page.ctx.__steps = steps;

  const bytes = new Uint8Array(3 * 32768 + 1000);
  for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 7919) & 0xff;
  const ref = await page.store.saveDocument('scan.pdf', bytes);
  assert.equal(ref, 'stored:1700000000-0a1b2c3d-scan.pdf');
  assert.deepEqual(steps, [32768, 32768, 32768, 1000]);
  const sent = page.calls.find((c) => c.name === 'save_document').args;
  assert.equal(sent.name, 'scan.pdf');
  assert.equal(sent.data, Buffer.from(bytes).toString('base64'));

  // Both ways round, on the edges of padding and an empty document.
  for (const size of [0, 1, 2, 3, 32768, 32769]) {
    const piece = bytes.subarray(0, size);
    await page.store.saveDocument('x', piece);
    const data = page.calls.filter((c) => c.name === 'save_document').at(-1).args.data;
    assert.equal(data, Buffer.from(piece).toString('base64'), `size ${size}`);
  }
});

test('documents: read by reference or bare id, delete only stored references, save after queued saves', async () => {
  const content = Buffer.from('%PDF-1.7 \x00\xff\x80 bytes');
  const held = deferred();
  const page = await startPage({
    handlers: {
      read_document: () => content.toString('base64'),
      delete_document: () => null,
      save_state: () => held.promise,
      save_document: () => 'id-1',
    },
  });
  for (const ref of ['stored:1700000000-0a1b2c3d-a.pdf', '1700000000-0a1b2c3d-a.pdf']) {
    const bytes = await page.store.readDocument(ref);
    assert.deepEqual(Buffer.from(bytes), content);
  }
  assert.deepEqual(page.calls.filter((c) => c.name === 'read_document').map((c) => c.args.id),
    ['1700000000-0a1b2c3d-a.pdf', '1700000000-0a1b2c3d-a.pdf']);

  assert.equal(await page.store.deleteDocument('1700000000-0a1b2c3d-a.pdf'), undefined);
  assert.equal(await page.store.deleteDocument('stored:1700000000-0a1b2c3d-a.pdf'), undefined);
  assert.deepEqual(page.calls.filter((c) => c.name === 'delete_document').map((c) => c.args),
    [{ id: '1700000000-0a1b2c3d-a.pdf' }]);

  page.store.save(() => ({}));
  const stored = page.store.saveDocument('a.pdf', new Uint8Array([1]));
  await settle();
  assert.equal(page.calls.some((c) => c.name === 'save_document'), false, 'waits for the queued save');
  held.resolve(null);
  assert.equal(await stored, 'stored:id-1');

  const failing = await startPage({ handlers: { read_document: () => Promise.reject('That document is no longer on this computer.') } });
  await assert.rejects(failing.store.readDocument('stored:x'), (err) => err === 'That document is no longer on this computer.');
});

test('openExternal opens web addresses only, and ignores failures', async () => {
  const page = await startPage({ handlers: { 'plugin:opener|open_url': ({ url }) => (url.includes('fail') ? Promise.reject('no') : null) } });
  for (const url of ['HTTPS://Example.org/a', 'http://example.org/', 'https://fail.example/']) {
    assert.equal(await page.store.openExternal(url), undefined);
  }
  for (const url of ['mailto:a@example.org', 'file:///etc/passwd', '/relative', 'javascript:alert(1)', ' https://x.org', undefined]) {
    assert.equal(page.store.openExternal(url), undefined);
  }
  assert.deepEqual(page.calls.filter((c) => c.name === 'plugin:opener|open_url').map((c) => c.args.url),
    ['HTTPS://Example.org/a', 'http://example.org/', 'https://fail.example/']);
});

test('lock flushes first and reloads the page even when the command fails', async () => {
  const held = deferred();
  const page = await startPage({ handlers: { save_state: () => held.promise, lock: () => Promise.reject('poisoned lock: another task failed inside') } });
  page.store.save(() => ({}));
  const locking = page.store.lock();
  await settle();
  assert.equal(page.calls.some((c) => c.name === 'lock'), false);
  held.resolve(null);
  await assert.rejects(locking, (err) => err === 'poisoned lock: another task failed inside');
  assert.equal(page.reloads(), 1);

  const ok = await startPage({ handlers: { lock: () => null } });
  await ok.store.lock();
  assert.equal(ok.reloads(), 1);
});

test('quit flushes, then asks the program to end; location asks for the records folder', async () => {
  const page = await startPage({ handlers: { quit_app: () => null, data_location: () => '/home/u/.local/share/com.quillmere.ovl' } });
  page.store.save(() => ({}));
  await page.store.quit();
  assert.deepEqual(page.calls.map((c) => c.name).slice(-2), ['save_state', 'quit_app']);
  assert.equal(await page.store.location(), '/home/u/.local/share/com.quillmere.ovl');
});
