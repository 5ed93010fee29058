// The backup and restore screens over a stand-in for the program: what the
// page asks of it (make_backup, save_backup, open_backup, unlock_backup,
// apply_backup) and what it shows of the answers. The file's format is the
// program's, tested on the native side and end to end.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fakeBridge, loadScripts, plain } from './harness.mjs';

const PASSWORD = ' Pass wörd ';
const WRONG = "That password doesn't open this backup";

const MODEL = {
  profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', dob: '1980-02-03' }, { id: 2, uid: 'k2', name: 'Bo "B" Lee', dob: '' }],
  providers: [{ id: 1, name: 'Lakeside Clinic' }],
  lastBackup: { date: '2020-01-01T00:00:00.000Z', path: '/old/place.ovlbackup' },
  rightsSeen: '2024-01-01T00:00:00.000Z',
  householdData: {
    1: { patient: { name: 'Ann Lee', dob: '1980-02-03' }, records: [{ uid: 'r1', file: 'stored:1700000000-0a1b2c3d-scan.pdf' }] },
    2: { patient: { name: 'Bo "B" Lee', dob: '' }, records: [] },
  },
};

const MADE = { created: '2024-05-06T07:08:09.010Z', size: 3250586, patients: 2, documents: 1, missing: ['1699999999-abcdef01-gone.pdf'] };
const HEADER = { magic: 'OVL-BACKUP-1', created: '2024-05-06T07:08:09.010Z', iter: 310000, salt: 's', iv: 'i', hint: 'the <river>', patients: 2, documents: 1 };
const FIGURES = { created: '2024-05-06T07:08:09.010Z', names: ['Ann Lee', 'Bo "B" Lee', null], records: 5, documents: 1 };
const RESTORED = {
  state: JSON.stringify({ profiles: [{ id: 1, name: 'Ann Lee' }], activeProfileId: 1, householdData: { 1: { records: [{ file: 'stored:1710000000-00000000-scan.pdf' }] } } }),
  documents: ['1710000000-00000000-scan.pdf'],
};

// The app over a fake bridge; `answers` stand in for the program's commands.
async function startApp({ model = MODEL, handlers = {} } = {}) {
  const calls = [];
  const answers = {
    records_problem: () => null,
    auth_status: () => ({ has_password: true, unlocked: true, hint: '' }),
    load_state: () => [],
    save_state: () => null,
    make_backup: () => MADE,
    save_backup: ({ path }) => (path === null ? null : `${path}.ovlbackup`),
    'plugin:dialog|save': () => '/media/drive/family',
    'plugin:dialog|open': () => ['/media/drive/family.ovlbackup'],
    open_backup: () => HEADER,
    unlock_backup: () => FIGURES,
    apply_backup: () => RESTORED,
    delete_document: () => null,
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
  let confirmed = null;
  ctx.__confirm = (title, html, label, callback) => { confirmed = { title, html, label, callback }; };
  ctx.run('confirmBox = (...args) => globalThis.__confirm(...args)');
  return {
    ctx, calls, dialogs, bridge,
    reloads: () => reloads,
    confirmed: () => confirmed,
    lastDialog: () => dialogs.at(-1),
    sent: (name) => calls.filter((c) => c.name === name).map((c) => c.args),
    // A form of the page: its submit goes where the page routes that form's id.
    form(id, values) {
      elements[id] = {
        id,
        elements: Object.fromEntries(Object.entries(values).map(([name, value]) => [name, { value }])),
        querySelectorAll: () => [],
      };
      return { submit: () => ctx.run('FORM_SUBMITS')[id](elements[id]) };
    },
    element(id, value = { innerHTML: '', hidden: true }) {
      elements[id] = value;
      return value;
    },
    writes: () => calls.filter((c) => c.name === 'save_state').map((c) => c.args.rows),
  };
}

const progressBar = () => ({ hidden: true, firstElementChild: { style: { width: '' } } });

test('making a backup: the program makes it from the saved state, then saves it at the chosen place', async () => {
  let app;
  const seen = [];
  app = await startApp({
    handlers: {
      make_backup: async () => {
        // The program's progress reaches the dialog's bar.
        const bar = app.element('bk-progress', progressBar());
        await app.bridge.deliver('backup-progress', { done: 25, total: 200 });
        seen.push([bar.hidden, bar.firstElementChild.style.width]);
        return MADE;
      },
    },
  });
  app.ctx.run('persist()');
  await app.ctx.run(`backupRun(${JSON.stringify(PASSWORD)}, 'the river')`);

  assert.match(app.dialogs[0], /^<h2>Preparing Your Backup…<\/h2><p class="muted">Gathering every patient, record, and attached document,/);
  assert.match(app.dialogs[0], /<div id="bk-progress" class="progress" hidden><span><\/span><\/div>$/);
  assert.deepEqual(seen, [[false, '12.5%']]);

  const [made] = app.sent('make_backup');
  assert.deepEqual(Object.keys(made), ['state', 'password', 'hint']);
  assert.equal(made.password, PASSWORD);
  assert.equal(made.hint, 'the river');
  const state = JSON.parse(made.state);
  assert.deepEqual(Object.keys(state), ['profiles', 'activeProfileId', 'providers', 'resources', 'recordCategories',
    'taxExpenseCategories', 'householdData', 'providerRepairReviewed', 'providerRepairUndo', 'rightsSeen', 'fieldNameUndo']);
  assert.equal(made.state, JSON.stringify(state), 'compact JSON');
  assert.equal(state.activeProfileId, 2);
  assert.equal(state.providerRepairReviewed, false);
  assert.deepEqual(state.householdData, MODEL.householdData);

  const dialog = app.sent('plugin:dialog|save')[0].options;
  assert.equal(dialog.title, 'Save Your Backup');
  assert.equal(dialog.defaultPath, `OVL Backup ${app.ctx.run('today()')}.ovlbackup`);
  assert.deepEqual(dialog.filters, [{ name: 'Ovalune Backup', extensions: ['ovlbackup'] }]);
  assert.deepEqual(app.sent('save_backup'), [{ path: '/media/drive/family' }]);
  assert.deepEqual(plain(app.ctx.run('D.lastBackup')), { date: MADE.created, path: '/media/drive/family.ovlbackup' });
  assert.equal(app.lastDialog(), '<h2>Backup Saved</h2><div class="callout"><strong>Your backup is on the drive</strong>'
    + '/media/drive/family.ovlbackup (3.1 MB) — 2 patients and 1 attached document. It was checked after saving.</div>'
    + '<div class="callout warn"><strong>1 attached document couldn\'t be found on this computer</strong>'
    + 'Everything else was backed up. Those documents were already missing before this backup.</div>'
    + '<p><b>Keep the drive somewhere safe, and keep your backup password where you can find it.</b>'
    + ' Make a new backup whenever you add records.</p><button type="button" class="btn" data-close-modal>Done</button>');
  // The save queued before the backup was written first.
  const order = app.calls.map((c) => c.name);
  assert.ok(order.indexOf('save_state') >= 0 && order.indexOf('save_state') < order.indexOf('make_backup'), order.join());
});

test('making a backup: cancelled, failed, unequal passwords', async () => {
  const cancelled = await startApp({ handlers: { 'plugin:dialog|save': () => null } });
  await cancelled.ctx.run(`backupRun(${JSON.stringify(PASSWORD)}, '')`);
  assert.match(cancelled.lastDialog(), /<h2>Backup Not Saved<\/h2>/);
  await cancelled.ctx.run('Promise.resolve()');
  assert.deepEqual(cancelled.sent('save_backup'), [{ path: null }], 'the made backup is let go');
  assert.equal(cancelled.ctx.run('D.lastBackup.path'), '/old/place.ovlbackup');

  const full = "The backup could not be saved there (No space left on device (os error 28)). If it's a thumb drive, check that it's plugged in and not full.";
  const failed = await startApp({ handlers: { save_backup: ({ path }) => { if (path !== null) throw full; return null; } } });
  await failed.ctx.run(`backupRun(${JSON.stringify(PASSWORD)}, '')`);
  assert.equal(failed.lastDialog(), "<h2>The Backup Didn't Finish</h2><div class=\"callout danger\"><strong>Nothing was"
    + ` changed on this computer</strong>${full.replaceAll("'", '&#39;')}</div><div class="top-actions"><button type="button"`
    + ' class="btn" data-action="backup-make">Try Again</button><button type="button" class="btn ghost" data-close-modal>'
    + 'Close</button></div>');
  assert.equal(failed.ctx.run('D.lastBackup.path'), '/old/place.ovlbackup');

  const unmade = await startApp({ handlers: { make_backup: () => { throw 'The backup could not be prepared.'; } } });
  await unmade.ctx.run(`backupRun(${JSON.stringify(PASSWORD)}, '')`);
  assert.match(unmade.lastDialog(), /Nothing was changed on this computer<\/strong>The backup could not be prepared\./);
  assert.deepEqual(unmade.sent('save_backup'), []);
  assert.deepEqual(unmade.sent('plugin:dialog|save'), []);

  const app = await startApp();
  const form = app.form('bk-form', { pw: 'secret1', pw2: 'secret2', hint: '  spaced  ' });
  const error = app.element('bk-err');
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

// Picks the file and submits the password; resolves once the page has answered.
async function restore(app, password) {
  const form = app.form('rs-form', { pw: password });
  const error = app.element('rs-err');
  app.element('bk-progress', progressBar());
  await app.ctx.run('backupRestore()');
  if (app.lastDialog().includes('<h2>Restore A Backup</h2>')) await form.submit();
  return error;
}

test('restoring: files that are not backups, and one that cannot be opened', async () => {
  const notBackup = await startApp({ handlers: { open_backup: () => null } });
  await restore(notBackup, PASSWORD);
  assert.equal(notBackup.lastDialog(), "<h2>That Isn't A Backup File</h2><div class=\"callout warn\"><strong>Nothing was"
    + ' changed</strong>Choose a file that ends in <b>.ovlbackup</b>, made with Back Up Now.</div><button type="button"'
    + ' class="btn" data-close-modal>Close</button>');
  assert.deepEqual(notBackup.sent('open_backup'), [{ path: '/media/drive/family.ovlbackup' }]);
  assert.deepEqual(notBackup.sent('plugin:dialog|open')[0].options, { title: 'Choose Your Backup File', multiple: false,
    directory: false, filters: [{ name: 'Ovalune Backup', extensions: ['ovlbackup'] }] });

  const gone = await startApp({ handlers: { open_backup: () => { throw 'That backup file could not be opened (No such file or directory (os error 2)).'; } } });
  await restore(gone, PASSWORD);
  assert.match(gone.lastDialog(), /<h2>The Backup Couldn't Be Opened<\/h2><div class="callout danger"><strong>Nothing was changed<\/strong>That backup file could not be opened/);
  assert.deepEqual(gone.sent('unlock_backup'), []);

  const none = await startApp({ handlers: { 'plugin:dialog|open': () => null } });
  await none.ctx.run('backupRestore()');
  assert.deepEqual([none.dialogs, none.sent('open_backup')], [[], []]);
});

test('restoring: the header and hint, a wrong password, then the confirmation with what the program counted', async () => {
  let password = null;
  const app = await startApp({ handlers: { unlock_backup: (args) => { password = args.password; return args.password === PASSWORD ? FIGURES : null; } } });
  const error = await restore(app, 'pass wörd');
  const form = app.dialogs.findLast((html) => html.includes('<h2>Restore A Backup</h2>'));
  assert.match(form, /<p>This file says it was made <b>.+<\/b> and holds 2 patients and 1 document\./);
  assert.match(form, /<small class="muted full">Your hint: the &lt;river&gt;<\/small>/);
  assert.match(form, /<div id="bk-progress" class="progress full" hidden><span><\/span><\/div>/);
  assert.equal(password, 'pass wörd');
  assert.equal(error.hidden, false);
  assert.equal(error.innerHTML, `<strong>${WRONG}</strong>Check for Caps Lock and try again.`);
  assert.equal(app.confirmed(), null);

  await restore(app, PASSWORD);
  const { title, html, label } = app.confirmed();
  assert.equal(title, 'Replace Everything On This Computer?');
  assert.equal(label, 'Restore This Backup');
  assert.match(html, /^<p>This backup from <b>.+<\/b> has 3 patients \(Ann Lee, Bo &quot;B&quot; Lee, \), 5 medical records, and 1 attached document\.<\/p>/);
  assert.match(html, /<div class="callout warn"><strong>Everything currently on this computer is replaced by the backup<\/strong>/);

  const broken = await startApp({ handlers: { unlock_backup: () => { throw 'The backup could not be unpacked in Ovalune\'s temporary folder (No space left on device (os error 28)). Make room on this computer\'s drive and try again.'; } } });
  const stays = await restore(broken, PASSWORD);
  assert.equal(stays.hidden, true);
  assert.match(broken.lastDialog(), /<h2>The Backup Couldn't Be Opened<\/h2>.*No space left on device/);
});

test('restoring: the restored state is saved with the backup it came from as its last backup, then the page reloads', async () => {
  const app = await startApp({ model: { profiles: [{ id: 7, name: 'Zed' }], householdData: { 7: { records: [] } }, lastBackup: null } });
  await restore(app, PASSWORD);
  await app.confirmed().callback();
  assert.match(app.dialogs.find((html) => html.startsWith('<h2>Restoring…</h2>')), /<div id="bk-progress" class="progress" hidden>/);
  assert.equal(app.sent('apply_backup').length, 1);
  assert.equal(app.reloads(), 1);
  const rows = app.writes().at(-1);
  assert.deepEqual(rows.map((r) => r.key), ['global', 'household:1']);
  const shared = JSON.parse(rows[0].data);
  assert.deepEqual(shared.lastBackup, { date: HEADER.created, path: '/media/drive/family.ovlbackup' });
  assert.equal(shared.activeProfileId, 1);
  assert.deepEqual(JSON.parse(rows[1].data).records, [{ file: 'stored:1710000000-00000000-scan.pdf' }]);
  assert.deepEqual(app.sent('delete_document'), []);
});

test('a restore whose final save fails says so, lets go of the documents it stored, keeps the page and lets later saves through', async () => {
  let refuse = true;
  const app = await startApp({ handlers: { save_state: () => { if (refuse) throw 'database or disk is full'; return null; } } });
  await restore(app, PASSWORD);
  await app.confirmed().callback();
  assert.equal(app.reloads(), 0);
  assert.equal(app.lastDialog(), "<h2>The Restore Didn't Finish</h2><div class=\"callout danger\"><strong>Your backup file is"
    + ' unchanged</strong>database or disk is full</div><button type="button" class="btn" data-close-modal>Close</button>');
  assert.deepEqual(app.sent('delete_document'), [{ id: '1710000000-00000000-scan.pdf' }]);
  assert.equal(app.ctx.run('D.profiles[0].name'), 'Ann Lee', 'the model in memory is unchanged');
  refuse = false;
  app.ctx.run('persist()');
  await app.ctx.run('OVL_STORE.flush()');
  assert.equal(JSON.parse(app.writes().at(-1)[0].data).lastBackup.path, '/old/place.ovlbackup');

  const unapplied = await startApp({ handlers: { apply_backup: () => { throw 'This backup holds no records to put back.'; } } });
  await restore(unapplied, PASSWORD);
  await unapplied.confirmed().callback();
  assert.match(unapplied.lastDialog(), /Your backup file is unchanged<\/strong>This backup holds no records to put back\./);
  assert.deepEqual([unapplied.reloads(), unapplied.sent('delete_document')], [0, []]);
});
