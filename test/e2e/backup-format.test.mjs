// The backup file as the program makes it, opened by node's own PBKDF2,
// AES-256-GCM and gunzip, and by gzip: an independent reading of the format.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { startProgram } from './program.mjs';

const PASSWORD = ' Pass wörd ';
const drive = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-drive-'));
after(() => fs.rmSync(drive, { recursive: true, force: true }));

// Node's own PBKDF2, AES-256-GCM and gunzip.
function nodeOpen(file, password) {
  const cut = file.indexOf(0x0a);
  const headerText = file.subarray(0, cut).toString('utf8');
  const header = JSON.parse(headerText);
  const body = file.subarray(cut + 1);
  const key = crypto.pbkdf2Sync(Buffer.from(password, 'utf8'), Buffer.from(header.salt, 'base64'), header.iter, 32, 'sha256');
  const decipher = crypto.createDecipheriv('aes-256-gcm', key, Buffer.from(header.iv, 'base64'));
  decipher.setAuthTag(body.subarray(body.length - 16));
  const gzipped = Buffer.concat([decipher.update(body.subarray(0, body.length - 16)), decipher.final()]);
  return { headerText, header, body, gzipped, text: zlib.gunzipSync(gzipped).toString('utf8') };
}

async function unlockedProgram() {
  const program = await startProgram();
  const unlocked = await program.invoke('set_password', { password: 'river stone', hint: '' });
  assert.ok(!('err' in unlocked), JSON.stringify(unlocked));
  return program;
}

test('a backup made by the program opens with node crypto: header line, member order, body length, content', async () => {
  const program = await unlockedProgram();
  const docs = [['scan.pdf', Buffer.from('%PDF-1.7 \x00\xff binary scan', 'latin1')], ['photo.jpg', crypto.randomBytes(3000000)]];
  const ids = [];
  for (const [name, bytes] of docs) ids.push((await program.invoke('save_document', { name, data: bytes.toString('base64') })).ok);
  // Over a megabyte of characters outside the Basic Multilingual Plane, so that
  // the program's pieces of the state fall inside a character.
  const note = `x${'🩺'.repeat(300000)}`;
  const state = JSON.stringify({
    profiles: [{ id: 1, name: 'Zoë 🌿' }, { id: 2, name: 'Bo "B" Lee' }],
    activeProfileId: 2,
    householdData: {
      1: { records: [{ file: `stored:${ids[0]}` }, { file: 'stored:1699999999-abcdef01-gone.pdf' }, { text: note }] },
      2: { records: [{ file: `stored:${ids[1]}` }, { file: `stored:${ids[0]}` }, { text: `see "stored:${ids[1]}"` }] },
    },
  });
  const made = await program.invoke('make_backup', { state, password: PASSWORD, hint: 'the river' });
  assert.deepEqual(Object.keys(made.ok), ['created', 'size', 'patients', 'documents', 'missing']);
  assert.deepEqual([made.ok.patients, made.ok.documents, made.ok.missing], [2, 2, ['1699999999-abcdef01-gone.pdf']]);
  const saved = await program.invoke('save_backup', { path: path.join(drive, 'family') });
  assert.equal(saved.ok, path.join(drive, 'family.ovlbackup'));

  const file = fs.readFileSync(saved.ok);
  assert.equal(file.length, made.ok.size);
  const { headerText, header, body, gzipped, text } = nodeOpen(file, PASSWORD);
  assert.equal(headerText, JSON.stringify(header), 'compact JSON');
  assert.deepEqual(Object.keys(header), ['magic', 'created', 'iter', 'salt', 'iv', 'hint', 'patients', 'documents']);
  assert.equal(header.magic, 'OVL-BACKUP-1');
  assert.equal(header.created, made.ok.created);
  assert.match(header.created, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  assert.equal(header.iter, 310000);
  assert.equal(header.salt.length, 24);
  assert.equal(Buffer.from(header.salt, 'base64').length, 16);
  assert.equal(header.iv.length, 16);
  assert.equal(Buffer.from(header.iv, 'base64').length, 12);
  assert.deepEqual([header.hint, header.patients, header.documents], ['the river', 2, 2]);
  assert.equal(body.length, gzipped.length + 16);
  assert.equal(gzipped[0], 0x1f);
  // The page's JSON.stringify({app, created, state, docs}), byte for byte.
  const docsJson = Object.fromEntries(ids.map((id, i) => [id, docs[i][1].toString('base64')]));
  assert.equal(text, JSON.stringify({ app: 'Ovalune', created: header.created, state: JSON.parse(state), docs: docsJson }));
  assert.equal(JSON.parse(text).state.householdData[1].records[2].text, note);
  await program.stop();
});

test('a backup compressed on every core is one gzip stream that node and gzip -d read, and it restores', async () => {
  const program = await unlockedProgram();
  // Several blocks' worth: random scans whose ends fall inside blocks, and a
  // text that repeats across block boundaries.
  const letter = Buffer.from('Dear Claims Department, please review claim 0042. '.repeat(90000));
  const docs = [['scan.pdf', crypto.randomBytes(2500001)], ['letter.txt', letter], ['photo.jpg', crypto.randomBytes(1700002)], ['empty.txt', Buffer.alloc(0)]];
  const ids = [];
  for (const [name, bytes] of docs) ids.push((await program.invoke('save_document', { name, data: bytes.toString('base64') })).ok);
  const state = JSON.stringify({ profiles: [{ id: 1, name: 'Ann Lee' }], activeProfileId: 1, householdData: { 1: { records: ids.map((id) => ({ file: `stored:${id}` })) } } });
  const made = await program.invoke('make_backup', { state, password: PASSWORD, hint: '' });
  assert.equal(made.ok.documents, docs.length);
  const saved = await program.invoke('save_backup', { path: path.join(drive, 'blocks.ovlbackup') });
  const file = fs.readFileSync(saved.ok);
  const { header, gzipped, text } = nodeOpen(file, PASSWORD);
  const expected = JSON.stringify({ app: 'Ovalune', created: header.created, state: JSON.parse(state), docs: Object.fromEntries(ids.map((id, i) => [id, docs[i][1].toString('base64')])) });
  assert.equal(text, expected);
  // Made in blocks: each but the last ends on a byte-aligned empty stored block.
  const flushes = gzipped.toString('latin1').split('\x00\x00\xff\xff').length - 1;
  assert.ok(flushes >= 8, `${flushes} block ends in ${Buffer.byteLength(expected)} bytes of content`);

  // One member: ten header bytes, one deflate stream, the length in the trailer.
  assert.deepEqual([...gzipped.subarray(0, 4)], [0x1f, 0x8b, 0x08, 0x00]);
  assert.equal(zlib.inflateRawSync(gzipped.subarray(10, gzipped.length - 8)).toString('utf8'), expected);
  assert.equal(gzipped.readUInt32LE(gzipped.length - 4), Buffer.byteLength(expected) % 2 ** 32);
  const gzip = spawnSync('gzip', ['-d', '-c'], { input: gzipped, maxBuffer: 64 * 1048576 });
  assert.equal(gzip.status, 0, gzip.stderr.toString());
  assert.ok(gzip.stdout.equals(Buffer.from(expected)), 'gzip -d gives the content');

  assert.equal((await program.invoke('open_backup', { path: saved.ok })).ok.documents, docs.length);
  assert.equal((await program.invoke('unlock_backup', { password: PASSWORD })).ok.documents, docs.length);
  const applied = await program.invoke('apply_backup');
  assert.equal(applied.ok.documents.length, docs.length);
  const documents = path.join(program.home.data, 'com.quillmere.ovl', 'documents');
  applied.ok.documents.forEach((id, i) => {
    assert.ok(!ids.includes(id), `${id} is new`);
    assert.ok(fs.readFileSync(path.join(documents, id)).equals(docs[i][1]), docs[i][0]);
  });
  await program.stop();
});

test('a flipped byte anywhere after the header does not open and changes nothing', async () => {
  const program = await unlockedProgram();
  const fixture = fs.readFileSync(new URL('../fixtures/page-made.ovlbackup', import.meta.url));
  const start = fixture.indexOf(0x0a) + 1;
  const place = path.join(drive, 'flipped.ovlbackup');
  const positions = [start, start + 1, start + 9, Math.floor((start + fixture.length) / 2), fixture.length - 17, fixture.length - 16, fixture.length - 1];
  for (const at of positions) {
    const flipped = Buffer.from(fixture);
    flipped[at] ^= 0x20;
    fs.writeFileSync(place, flipped);
    assert.equal((await program.invoke('open_backup', { path: place })).ok.magic, 'OVL-BACKUP-1');
    assert.deepEqual(await program.invoke('unlock_backup', { password: 'Thumb drive 7' }), { ok: null }, `byte ${at}`);
    assert.deepEqual(await program.invoke('apply_backup'), { err: 'The backup to restore is no longer open. Choose the backup file again.' });
  }
  const cache = path.join(program.home.cache, 'com.quillmere.ovl', 'backup');
  assert.deepEqual(fs.readdirSync(cache), []);
  const documents = path.join(program.home.data, 'com.quillmere.ovl', 'documents');
  assert.ok(!fs.existsSync(documents) || fs.readdirSync(documents).length === 0, 'no document was stored');
  await program.stop();
});
