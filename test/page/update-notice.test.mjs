// The update notice, its download address, and the backup reminder.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, storeStandIn } from './harness.mjs';

function app(model = { profiles: [{ id: 1, name: 'Ann' }], householdData: { 1: { records: [], encounters: [] } } }) {
  const ctx = loadScripts(['app'], { document: { getElementById: () => null, querySelector: () => null } });
  ctx.run(`D = ${JSON.stringify(model)}; activeProfileId = 1;`);
  return ctx;
}

const note = (ctx, info) => {
  ctx.run(`updateInfo = ${JSON.stringify(info)}`);
  return ctx.run("updateNote('ledger')");
};

test('version numbers fold their parts in thousands', () => {
  const ctx = app();
  const cases = [
    ['0.8.4', 8004], ['0.8.10', 8010], ['0.10.0', 10000], ['1.0.0', 1000000], ['0.9', 9], ['1.0', 1000],
    ['0.8.5-beta', 8005], [' 2.+3', 2003], ['x.1', 1], ['', 0], [null, 0], [undefined, 0], [1.5, 1005], ['-1.2', -998],
  ];
  for (const [text, number] of cases) assert.equal(ctx.run(`verNum(${JSON.stringify(text) ?? 'undefined'})`), number, String(text));
});

test('the notice shows only for a newer version, with its texts escaped', () => {
  const ctx = app();
  for (const latest of ['0.8.4', '0.8.3', '1.0', '', null, undefined]) {
    assert.equal(note(ctx, { current: '0.8.4', latest, notes: 'x', url: null }), '', String(latest));
  }
  assert.equal(note(ctx, null), '');
  assert.equal(note(ctx, { current: '0.8.4', latest: '0.8.5', notes: 'Faster <b>backups</b>.', url: null }),
    '<div class="callout" style="margin-bottom: 14px"><strong>A New Version Is Available: 0.8.5</strong>'
    + 'You have 0.8.4. Faster &lt;b&gt;backups&lt;/b&gt;. Your records stay exactly as they are when you update. '
    + '<button type="button" class="btn small" style="margin-left: 8px" data-action="get-update">Get The Update</button></div>');
  for (const notes of ['', null, undefined]) {
    assert.match(note(ctx, { current: '0.8.4', latest: '0.10.0', notes }),
      /<\/strong>You have 0\.8\.4\. Your records stay exactly/);
  }
});

test('the download page: the update\'s address only on the maker\'s site over https', () => {
  const ctx = app();
  const fallback = 'https://quillmere.com/get-ovl.html';
  const cases = [
    ['https://quillmere.com/download/ovl-0.9.0.deb', 'https://quillmere.com/download/ovl-0.9.0.deb'],
    ['http://quillmere.com/download', fallback],
    ['https://quillmere.com.evil.example/x', fallback],
    ['https://quillmere.com:8443/x', fallback],
    ['https://evil.example/?https://quillmere.com/', fallback],
    ['HTTPS://quillmere.com/x', fallback],
    ['javascript:alert(1)', fallback],
    [null, fallback],
    [42, fallback],
  ];
  for (const [url, opened] of cases) {
    ctx.run(`updateInfo = { current: '0.8.4', latest: '0.9.0', url: ${JSON.stringify(url)} }`);
    assert.equal(ctx.run('updatePageAddress()'), opened, String(url));
  }
  ctx.run('updateInfo = null');
  assert.equal(ctx.run('updatePageAddress()'), fallback);
});

test('a failed check stays silent; a newer version redraws the page on screen', async () => {
  const ctx = app();
  let answer = () => Promise.reject("Ovalune couldn't reach updates.quillmere.com.");
  let draws = [];
  ctx.OVL_STORE = storeStandIn({ invoke: () => answer() });
  ctx.__draw = (page) => draws.push(page);
  ctx.run("render = (page) => globalThis.__draw(page); currentPage = 'records'; subscribeToPageEvents();");
  await ctx.run('checkForUpdate()');
  assert.equal(ctx.run('updateInfo'), null);
  answer = () => Promise.resolve({ current: '0.8.4', latest: '0.8.4', notes: null, url: null });
  await ctx.run('checkForUpdate()');
  assert.deepEqual(draws, []);
  answer = () => Promise.resolve({ current: '0.8.4', latest: '0.8.5', notes: null, url: null });
  await ctx.run('checkForUpdate()');
  assert.deepEqual(draws, ['records']);
});

test('the backup reminder: records or lines and no backup, or one over 30 days old', () => {
  const DAY = 86400000;
  const ago = (days) => ({ date: new Date(Date.now() - days * DAY - 60000).toISOString(), path: '/media/d.ovlbackup' });
  const withLines = { 1: { records: [] }, 2: { encounters: [{ id: 1 }] } };
  const cases = [
    [{ 1: { records: [], encounters: [] } }, null, 'ledger', ''],
    [withLines, null, 'backup', ''],
    [withLines, null, 'ledger', 'You have no backup yet'],
    [{ 3: { records: [{ uid: 'r' }] } }, null, 'dashboard', 'You have no backup yet'],
    [withLines, ago(30), 'ledger', ''],
    [withLines, ago(31), 'ledger', 'Your last backup was 31 days ago'],
  ];
  for (const [households, lastBackup, page, lead] of cases) {
    const ctx = app({ profiles: [{ id: 1 }], householdData: households, lastBackup });
    const html = ctx.run(`backupNag(${JSON.stringify(page)})`);
    if (!lead) {
      assert.equal(html, '', `${page} ${JSON.stringify(lastBackup)}`);
      continue;
    }
    assert.equal(html, `<div class="callout danger" style="margin-bottom: 14px"><strong>${lead}</strong>`
      + 'Your records are only on this computer. <button type="button" class="btn small" style="margin-left: 8px"'
      + ' data-action="backup-make">Back Up Now</button></div>');
  }
});

test('the Backup page: the last backup, an old one, none', () => {
  const DAY = 86400000;
  const page = (lastBackup) => app({ profiles: [{ id: 1 }], householdData: {}, lastBackup }).run('renderers.backup()');
  const none = page(null);
  assert.match(none, /^<div class="callout danger"><strong>No Backup Yet<\/strong>Your records are saved only on this computer\./);
  assert.match(none, /<p id="ovl-data-location" class="muted">Looking up the location…<\/p>/);
  assert.match(none, /data-action="backup-make">Back Up Now<\/button>.*data-action="backup-restore">Restore A Backup…<\/button>/);
  const recent = page({ date: new Date(Date.now() - 30 * DAY - 60000).toISOString(), path: '/media/<usb>/a.ovlbackup' });
  assert.match(recent, /^<div class="callout"><strong>Last Backup: [^<]+<\/strong>Saved to \/media\/&lt;usb&gt;\/a\.ovlbackup\.<\/div>/);
  const old = page({ date: new Date(Date.now() - 41 * DAY).toISOString() });
  assert.match(old, /^<div class="callout warn"><strong>Last Backup: [^<]+<\/strong>Saved to your drive\. That was 41 days ago — make a new one\.<\/div>/);
});
