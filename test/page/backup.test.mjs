// The backup file as the page makes and opens it, checked against node's own
// crypto and zlib; the header's limits; a restore whose save fails.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import zlib from 'node:zlib';
import { fakeBridge, loadScripts, plain } from './harness.mjs';

const PASSWORD = ' Pass wörd ';
const WRONG = "That password doesn't open this backup";

const DOCS = {
  '1700000000-0a1b2c3d-scan.pdf': Buffer.from('%PDF-1.7 \x00\xff binary scan'),
  '1700000001-00ff00ff-photo.jpg': crypto.randomBytes(70000),
};

// Two patients; scan.pdf is named twice, photo.jpg once, gone.pdf is missing
// from the documents folder, and a reference inside a longer text is no document.
const MODEL = {
  profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', dob: '1980-02-03' }, { id: 2, uid: 'k2', name: 'Bo "B" Lee', dob: '' }],
  providers: [{ id: 1, name: 'Lakeside Clinic' }],
  lastBackup: { date: '2020-01-01T00:00:00.000Z', path: '/old/place.ovlbackup' },
  rightsSeen: '2024-01-01T00:00:00.000Z',
  householdData: {
    1: {
      patient: { name: 'Ann Lee', dob: '1980-02-03' },
      encounters: [{ id: 5, dos: '2024-03-01', charge: 120 }],
      records: [
        { uid: 'r1', title: 'Scan', file: 'stored:1700000000-0a1b2c3d-scan.pdf' },
        { uid: 'r2', title: 'Missing', file: 'stored:1699999999-abcdef01-gone.pdf' },
        { uid: 'r3', title: 'Note', text: 'see "stored:1700000002-11111111-not.pdf' },
      ],
    },
    2: {
      patient: { name: 'Bo "B" Lee', dob: '' },
      records: [
        { uid: 'r4', file: 'stored:1700000001-00ff00ff-photo.jpg' },
        { uid: 'r5', file: 'stored:1700000000-0a1b2c3d-scan.pdf' },
      ],
    },
  },
};

// The app over a fake bridge and a stand-in for the dialog. `files` stands for
// the disk behind write_backup and read_backup; `documents` for the documents folder.
async function startApp({ model = MODEL, handlers = {} } = {}) {
  const files = new Map();
  const documents = new Map(Object.entries(DOCS).map(([id, bytes]) => [id, Buffer.from(bytes)]));
  const calls = [];
  let stored = 0;
  const answers = {
    auth_status: () => ({ has_password: true, unlocked: true, hint: '' }),
    load_state: () => [],
    save_state: () => null,
    read_document: ({ id }) => {
      if (!documents.has(id)) throw `That document could not be found (${id}).`;
      return documents.get(id).toString('base64');
    },
    save_document: ({ name, data }) => {
      const id = `17100000${String(stored++).padStart(2, '0')}-${crypto.randomBytes(4).toString('hex')}-${name}`;
      documents.set(id, Buffer.from(data, 'base64'));
      return id;
    },
    'plugin:dialog|save': () => '/media/drive/family',
    'plugin:dialog|open': () => ['/media/drive/family.ovlbackup'],
    write_backup: ({ path, data }) => {
      const final = path.endsWith('.ovlbackup') ? path : `${path}.ovlbackup`;
      files.set(final, Buffer.from(data, 'base64'));
      return final;
    },
    read_backup: ({ path }) => {
      if (!files.has(path)) throw 'That backup file could not be opened (No such file or directory (os error 2)).';
      return files.get(path).toString('base64');
    },
    ...handlers,
  };
  const bridge = fakeBridge(answers, calls);
  const dialogs = [];
  const elements = {};
  let reloads = 0;
  const ctx = loadScripts(['sample-data', 'storage', 'app'], {
    __OVL__: bridge,
    document: { getElementById: (id) => elements[id] || null, querySelector: () => null },
    location: { reload: () => { reloads++; } },
  });
  await ctx.OVL_READY;
  ctx.__dialogs = dialogs;
  ctx.__elements = elements;
  ctx.run(`
    D = desktopInitialState();
    Object.assign(D, ${JSON.stringify(model)});
    activeProfileId = 2;
    openModal = (html) => { globalThis.__dialogs.push(html); };
    closeModal = () => {};
    render = () => {};
    nav = () => {};
    $ = (selector) => globalThis.__elements[selector.replace(/^#/, '')] || null;
    subscribeToPageEvents();
  `);
  return {
    ctx, files, documents, calls, dialogs,
    reloads: () => reloads,
    lastDialog: () => dialogs.at(-1),
    // A form of the page: its submit goes where the page routes that form's id.
    form(id, values) {
      elements[id] = {
        id,
        elements: Object.fromEntries(Object.entries(values).map(([name, value]) => [name, { value }])),
        querySelectorAll: () => [],
      };
      return { submit: () => ctx.run('FORM_SUBMITS')[id](elements[id]) };
    },
    errorBox(id) {
      elements[id] = { innerHTML: '', hidden: true };
      return elements[id];
    },
    writes: () => calls.filter((c) => c.name === 'save_state').map((c) => c.args.rows),
  };
}

// Splits a backup file as a stranger to the page would: header line, body.
function splitFile(file) {
  const cut = file.indexOf(0x0a);
  return { headerText: file.subarray(0, cut).toString('utf8'), body: file.subarray(cut + 1) };
}

// Node's own PBKDF2, AES-256-GCM and gunzip.
function nodeOpen(file, password) {
  const { headerText, body } = splitFile(file);
  const header = JSON.parse(headerText);
  const key = crypto.pbkdf2Sync(Buffer.from(password, 'utf8'), Buffer.from(header.salt, 'base64'), header.iter, 32, 'sha256');
  const decipher = crypto.createDecipheriv('aes-256-gcm', key, Buffer.from(header.iv, 'base64'));
  decipher.setAuthTag(body.subarray(body.length - 16));
  const gzipped = Buffer.concat([decipher.update(body.subarray(0, body.length - 16)), decipher.final()]);
  return { header, gzipped, text: zlib.gunzipSync(gzipped).toString('utf8') };
}

// A file made with node alone, for headers the page would never write. The
// body is locked with whatever the header names wherever node can use it, so
// that only the page's own checks can refuse it.
function nodeFile(header, content, password = PASSWORD) {
  const full = { magic: 'OVL-BACKUP-1', created: '2024-05-06T07:08:09.000Z', iter: 1000,
    salt: crypto.randomBytes(16).toString('base64'), iv: crypto.randomBytes(12).toString('base64'),
    hint: '', patients: 0, documents: 0, ...header };
  const usable = (text, fallback) => (typeof text === 'string' && /^[A-Za-z0-9+/=]+$/.test(text) ? Buffer.from(text, 'base64') : fallback);
  const salt = usable(full.salt, crypto.randomBytes(16));
  const iv = usable(full.iv, crypto.randomBytes(12));
  const rounds = Math.trunc(Number(full.iter));
  const key = crypto.pbkdf2Sync(password, salt, rounds > 0 && rounds < 100000 ? rounds : 1000, 32, 'sha256');
  const cipher = crypto.createCipheriv('aes-256-gcm', key, iv);
  const body = Buffer.concat([cipher.update(zlib.gzipSync(JSON.stringify(content))), cipher.final(), cipher.getAuthTag()]);
  return Buffer.concat([Buffer.from(`${JSON.stringify(full)}\n`), body]);
}

async function makeBackup(app, password = PASSWORD, hint = 'the river') {
  await app.ctx.run(`backupRun(${JSON.stringify(password)}, ${JSON.stringify(hint)})`);
  return app.files.get('/media/drive/family.ovlbackup');
}

// Picks the file and submits the password; resolves once the page has answered.
async function restore(app, file, password) {
  app.files.set('/media/drive/family.ovlbackup', file);
  const form = app.form('rs-form', { pw: password });
  const error = app.errorBox('rs-err');
  let confirmed = null;
  app.ctx.__confirm = (title, html, label, callback) => { confirmed = { title, html, label, callback }; };
  app.ctx.run('confirmBox = (...args) => globalThis.__confirm(...args)');
  await app.ctx.run('backupRestore()');
  if (app.lastDialog().includes('<h2>Restore A Backup</h2>')) {
    await form.submit();
    await app.ctx.run('new Promise((resolve) => setTimeout(resolve, 0))');
    // The key derivation is real work; wait until the page has answered.
    for (let i = 0; i < 1000 && !confirmed && error.hidden; i++) await new Promise((r) => setTimeout(r, 10));
  }
  return { error, confirmed };
}

test('a backup made by the page opens with node crypto: header line, member order, body length', async () => {
  const app = await startApp();
  const file = await makeBackup(app);
  const { headerText, body } = splitFile(file);
  const header = JSON.parse(headerText);
  assert.equal(headerText, JSON.stringify(header), 'compact JSON');
  assert.deepEqual(Object.keys(header), ['magic', 'created', 'iter', 'salt', 'iv', 'hint', 'patients', 'documents']);
  assert.equal(header.magic, 'OVL-BACKUP-1');
  assert.match(header.created, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  assert.equal(header.iter, 310000);
  assert.equal(header.salt.length, 24);
  assert.equal(Buffer.from(header.salt, 'base64').length, 16);
  assert.equal(header.iv.length, 16);
  assert.equal(Buffer.from(header.iv, 'base64').length, 12);
  assert.deepEqual([header.hint, header.patients, header.documents], ['the river', 2, 2]);

  const opened = nodeOpen(file, PASSWORD);
  assert.equal(body.length, opened.gzipped.length + 16);
  const content = JSON.parse(opened.text);
  assert.equal(opened.text, JSON.stringify(content), 'compact JSON');
  assert.deepEqual(Object.keys(content), ['app', 'created', 'state', 'docs']);
  assert.equal(content.app, 'Ovalune');
  assert.equal(content.created, header.created);
  assert.deepEqual(Object.keys(content.state), ['profiles', 'activeProfileId', 'providers', 'resources', 'recordCategories',
    'taxExpenseCategories', 'householdData', 'providerRepairReviewed', 'providerRepairUndo', 'rightsSeen', 'fieldNameUndo']);
  assert.equal(content.state.activeProfileId, 2);
  assert.equal(content.state.providerRepairReviewed, false);
  assert.equal(content.state.providerRepairUndo, null);
  assert.deepEqual(content.state.householdData, MODEL.householdData);
  // Each readable document once, in order of first appearance; the missing one is counted, not stored.
  assert.deepEqual(Object.keys(content.docs), ['1700000000-0a1b2c3d-scan.pdf', '1700000001-00ff00ff-photo.jpg']);
  for (const [id, data] of Object.entries(content.docs)) assert.deepEqual(Buffer.from(data, 'base64'), DOCS[id]);

  assert.deepEqual(plain(app.ctx.run('D.lastBackup')), { date: header.created, path: '/media/drive/family.ovlbackup' });
  const saved = app.lastDialog();
  assert.match(saved, /<h2>Backup Saved<\/h2>/);
  assert.match(saved, new RegExp(`/media/drive/family\\.ovlbackup \\(${(file.length / 1048576).toFixed(1)} MB\\) — 2 patient\\(s\\) and 2 attached document\\(s\\)`));
  assert.match(saved, /<strong>1 attached document\(s\) couldn't be found on this computer<\/strong>/);
  const dialog = app.calls.find((c) => c.name === 'plugin:dialog|save').args.options;
  assert.equal(dialog.title, 'Save Your Backup — Click Your Thumb Drive On The Left');
  assert.equal(dialog.defaultPath, `OVL Backup ${app.ctx.run('today()')}.ovlbackup`);
  assert.deepEqual(dialog.filters, [{ name: 'Ovalune Backup', extensions: ['ovlbackup'] }]);
});

test('the same password opens it in the page; a tampered byte or a wrong password does not', async () => {
  const app = await startApp();
  const file = await makeBackup(app);
  const { body } = splitFile(file);
  for (const at of [0, Math.floor(body.length / 2), body.length - 1]) {
    const tampered = Buffer.from(file);
    tampered[file.length - body.length + at] ^= 0x01;
    const { error, confirmed } = await restore(app, tampered, PASSWORD);
    assert.equal(confirmed, null);
    assert.equal(error.hidden, false);
    assert.equal(error.innerHTML, `<strong>${WRONG}</strong>Check for Caps Lock and try again.`);
  }
  const wrong = await restore(app, file, PASSWORD.trim());
  assert.match(wrong.error.innerHTML, new RegExp(WRONG));

  const form = app.dialogs.findLast((html) => html.includes('<h2>Restore A Backup</h2>'));
  assert.match(form, /2 patient\(s\) · 2 document\(s\)/);
  assert.match(form, /Your hint: the river/);
  const { confirmed } = await restore(app, file, PASSWORD);
  assert.equal(confirmed.title, 'Replace Everything On This Computer?');
  assert.equal(confirmed.label, 'Restore This Backup');
  assert.match(confirmed.html, / has 2 patient\(s\) \(Ann Lee, Bo &quot;B&quot; Lee\), 5 medical record\(s\), and 2 attached document\(s\)\./);
});

test('a restore stores the documents again under new ids and writes the backup in place of everything', async () => {
  const maker = await startApp();
  const file = await makeBackup(maker);
  // Another computer: one patient of its own, a backup of its own, no documents.
  const app = await startApp({
    model: { profiles: [{ id: 7, name: 'Zed' }], householdData: { 7: { records: [] } }, lastBackup: null },
  });
  const { confirmed } = await restore(app, file, PASSWORD);
  await confirmed.callback();
  assert.equal(app.reloads(), 1);
  const rows = app.writes().at(-1);
  assert.deepEqual(rows.map((r) => r.key), ['global', 'household:1', 'household:2']);
  const shared = JSON.parse(rows[0].data);
  assert.equal(shared.lastBackup, null, "this computer's own value");
  assert.equal(shared.activeProfileId, 2);
  const [scan, missing, note] = JSON.parse(rows[1].data).records;
  const [photo, scanAgain] = JSON.parse(rows[2].data).records;
  assert.match(scan.file, /^stored:1710000000-[0-9a-f]{8}-scan\.pdf$/);
  assert.equal(scanAgain.file, scan.file);
  assert.match(photo.file, /^stored:1710000001-[0-9a-f]{8}-photo\.jpg$/);
  assert.equal(missing.file, 'stored:1699999999-abcdef01-gone.pdf', 'a reference to a missing document stays');
  assert.equal(note.text, MODEL.householdData[1].records[2].text);
  assert.deepEqual(app.documents.get(scan.file.slice(7)), DOCS['1700000000-0a1b2c3d-scan.pdf']);
  assert.deepEqual(app.documents.get(photo.file.slice(7)), DOCS['1700000001-00ff00ff-photo.jpg']);
  assert.equal(app.documents.size, 4, 'nothing of this computer was deleted');
});

test('a restore whose final save fails says so, keeps the page and lets later saves through', async () => {
  const maker = await startApp();
  const file = await makeBackup(maker);
  let refuse = true;
  const app = await startApp({
    handlers: { save_state: () => { if (refuse) throw 'database or disk is full'; return null; } },
  });
  const { confirmed } = await restore(app, file, PASSWORD);
  await confirmed.callback();
  assert.equal(app.reloads(), 0);
  assert.equal(app.lastDialog(), "<h2>The Restore Didn't Finish</h2><div class=\"callout danger\"><strong>Your backup file is"
    + ' unchanged</strong>database or disk is full</div><button type="button" class="btn" data-close-modal>Close</button>');
  assert.equal(app.ctx.run('D.profiles[0].name'), 'Ann Lee', 'the model in memory is unchanged');
  refuse = false;
  app.ctx.run('persist()');
  await app.ctx.run('OVL_STORE.flush()');
  assert.equal(JSON.parse(app.writes().at(-1)[0].data).lastBackup.path, '/old/place.ovlbackup');
});

test('the header must hold a sane iteration count, a 16-byte salt and a 12-byte iv', async () => {
  const app = await startApp();
  const content = { app: 'Ovalune', created: '2024-05-06T07:08:09.000Z', state: { profiles: [] }, docs: {} };
  const { confirmed } = await restore(app, nodeFile({}, content), PASSWORD);
  assert.ok(confirmed, 'a file made by another implementation opens');
  const refused = [
    { iter: 999 }, { iter: 10000001 }, { iter: 1e12 }, { iter: 1000.5 }, { iter: '1000' }, { iter: null }, { iter: -5 },
    { salt: crypto.randomBytes(15).toString('base64') }, { salt: undefined }, { salt: 'not base64!' },
    { iv: crypto.randomBytes(16).toString('base64') }, { iv: 7 },
  ];
  for (const header of refused) {
    const outcome = await restore(app, nodeFile(header, content), PASSWORD);
    assert.equal(outcome.confirmed, null, JSON.stringify(header));
    assert.match(outcome.error.innerHTML, new RegExp(WRONG), JSON.stringify(header));
  }
});

test('files that are not backups, and a file that cannot be read', async () => {
  const app = await startApp();
  const notBackups = ['', 'hello', 'no line feed {"magic":"OVL-BACKUP-1"}', 'null\nbody', '{"magic":"OVL-BACKUP-2"}\nbody',
    '{"magic":"ovl-backup-1"}\n', '%PDF-1.7\n%\xe2\xe3\xcf\xd3\n'];
  for (const text of notBackups) {
    await restore(app, Buffer.from(text, 'latin1'), PASSWORD);
    assert.match(app.lastDialog(), /<h2>That Isn't A Backup File<\/h2>/, JSON.stringify(text));
  }
  app.files.clear();
  await app.ctx.run('backupRestore()');
  assert.match(app.lastDialog(), /<h2>The Backup Couldn't Be Opened<\/h2><div class="callout danger"><strong>Nothing was changed<\/strong>That backup file could not be opened/);
  const picked = app.calls.find((c) => c.name === 'plugin:dialog|open').args.options;
  assert.deepEqual(picked, { title: 'Choose Your Backup File', multiple: false, directory: false,
    filters: [{ name: 'Ovalune Backup', extensions: ['ovlbackup'] }] });
});

test('making a backup: cancelled, failed, unequal passwords', async () => {
  const cancelled = await startApp({ handlers: { 'plugin:dialog|save': () => null } });
  await makeBackup(cancelled);
  assert.match(cancelled.lastDialog(), /<h2>Backup Not Saved<\/h2>/);
  assert.equal(cancelled.calls.some((c) => c.name === 'write_backup'), false);
  assert.equal(cancelled.ctx.run('D.lastBackup.path'), '/old/place.ovlbackup');

  const full = await startApp({ handlers: { write_backup: () => { throw 'The backup could not be saved there (No space left on device (os error 28)). If it\'s a thumb drive, check that it\'s plugged in and not full.'; } } });
  await makeBackup(full);
  assert.match(full.lastDialog(), /<h2>The Backup Didn't Finish<\/h2><div class="callout danger"><strong>Nothing was changed on this computer<\/strong>The backup could not be saved there \(No space left on device/);
  assert.equal(full.ctx.run('D.lastBackup.path'), '/old/place.ovlbackup');

  const app = await startApp();
  const form = app.form('bk-form', { pw: 'secret1', pw2: 'secret2', hint: '  spaced  ' });
  const error = app.errorBox('bk-err');
  app.ctx.OVL_EYES = () => {};
  app.ctx.run('backupMake()');
  form.submit();
  assert.equal(error.hidden, false);
  assert.equal(error.innerHTML, "<strong>The two passwords don't match</strong>Type the same password in both boxes.");
  assert.match(app.dialogs[0], /<input id="bk-pw" type="password" name="pw" minlength="6" required autocomplete="new-password">/);
  app.ctx.__elements['bk-form'].elements.pw2.value = 'secret1';
  let ran = null;
  app.ctx.__run = (password, hint) => { ran = [password, hint]; };
  app.ctx.run('backupRun = (...args) => globalThis.__run(...args)');
  form.submit();
  assert.deepEqual(ran, ['secret1', 'spaced']);
});

test('records without documents: an empty docs object and 0 documents', async () => {
  const app = await startApp({ model: { profiles: [{ id: 1, name: 'A' }], householdData: { 1: { records: [] } } } });
  const file = await makeBackup(app, PASSWORD, '');
  const { header, text } = nodeOpen(file, PASSWORD);
  assert.equal(header.hint, '');
  assert.equal(header.documents, 0);
  assert.deepEqual(JSON.parse(text).docs, {});
  const { confirmed } = await restore(app, file, PASSWORD);
  assert.ok(confirmed);
  assert.doesNotMatch(app.dialogs.findLast((html) => html.includes('Restore A Backup')), /Your hint/);
});

test('long texts with characters outside the Basic Multilingual Plane come back whole', async () => {
  // Over a megabyte of emoji, once starting at an even and once at an odd
  // place, so that a piece boundary falls inside a pair one of the times.
  for (const lead of ['', 'x']) {
    const note = `${lead}${'🩺'.repeat(600000)}`;
    const app = await startApp({ model: { profiles: [{ id: 1, name: 'Zoë 🌿' }], householdData: { 1: { records: [{ text: note }] } } } });
    const { text } = nodeOpen(await makeBackup(app, PASSWORD, ''), PASSWORD);
    const content = JSON.parse(text);
    assert.equal(content.state.householdData[1].records[0].text, note);
    assert.equal(content.state.profiles[0].name, 'Zoë 🌿');
  }
});
