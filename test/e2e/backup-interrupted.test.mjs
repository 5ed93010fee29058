// A backup or restore cut short: the program closed while it makes a backup
// stops and leaves no file behind; killed while it writes one to the drive, it
// leaves a work file there that the next backup removes; killed while it
// unpacks or applies a restore, or before the page saves what it applied, it
// leaves the records as they were, and its temporary files are gone after the
// next start and the documents it put in place are out of the documents
// folder (set aside, since they are newer than the records).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { dataFolder, freshHome, startProgram } from './program.mjs';
import { storedRows } from './records.mjs';

const PASSWORD = 'river stone';
const BACKUP_PASSWORD = 'Thumb drive 7';
const DOCUMENTS = 8;
const DOCUMENT_BYTES = 20 * 1048576;

const home = freshHome();
const drive = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-drive-'));
const backupFile = path.join(drive, 'family.ovlbackup');
const documentsFolder = path.join(dataFolder(home), 'documents');
const privateFolder = path.join(home.cache, 'com.quillmere.ovl', 'backup');
after(() => {
  fs.rmSync(home.root, { recursive: true, force: true });
  fs.rmSync(drive, { recursive: true, force: true });
});

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
async function waitFor(found, what) {
  for (let i = 0; i < 6000; i++) {
    if (found()) return;
    await sleep(5);
  }
  throw new Error(`never saw ${what}`);
}
const entries = (folder) => (fs.existsSync(folder) ? fs.readdirSync(folder).sort() : []);
const stagedDocument = () => entries(privateFolder).some((name) => name.startsWith('restore-')
  && entries(path.join(privateFolder, name)).length > 0);

async function unlocked(first = false) {
  const program = await startProgram(home);
  const answer = await program.invoke(first ? 'set_password' : 'unlock', first ? { password: PASSWORD, hint: '' } : { password: PASSWORD });
  assert.ok(!('err' in answer) && answer.ok !== false, JSON.stringify(answer));
  return program;
}

function rows(name, files) {
  const records = files.map((id, i) => ({ uid: `r${i}`, title: `Scan ${i}`, file: `stored:${id}` }));
  return [
    { key: 'global', data: JSON.stringify({ profiles: [{ id: 1, uid: 'k1', name }], activeProfileId: 1, householdData: {} }) },
    { key: 'household:1', data: JSON.stringify({ patient: { name }, records }) },
  ];
}

let ids;
before(async () => {
  // The documents of a household, put in place as save_document would.
  fs.mkdirSync(documentsFolder, { recursive: true });
  ids = [];
  for (let i = 0; i < DOCUMENTS; i++) {
    const id = `1700000000-${String(i).padStart(8, '0')}-scan-${i}.pdf`;
    fs.writeFileSync(path.join(documentsFolder, id), crypto.randomBytes(DOCUMENT_BYTES));
    ids.push(id);
  }
});

test('closing the program while it makes a backup stops it and leaves no file', async () => {
  const program = await unlocked(true);
  const state = JSON.stringify({ profiles: [{ id: 1, name: 'Ann Lee' }], householdData: { 1: { records: ids.map((id) => ({ file: `stored:${id}` })) } } });
  const making = program.invoke('make_backup', { state, password: BACKUP_PASSWORD, hint: '' }).catch(() => null);
  await waitFor(() => entries(privateFolder).some((name) => name.startsWith('made-')), 'the backup being made');
  const { code } = await program.stop();
  assert.equal(code, 0);
  assert.deepEqual(entries(privateFolder), [], 'nothing left once the program has ended');
  await making;
});

test('a backup killed while it is written to the drive leaves nothing there after the next backup', async () => {
  let program = await unlocked();
  const state = JSON.stringify({ profiles: [{ id: 1, name: 'Ann Lee' }], householdData: { 1: { records: ids.map((id) => ({ file: `stored:${id}` })) } } });
  const workFiles = () => entries(drive).filter((name) => name.startsWith('.ovlbackup-'));
  assert.equal((await program.invoke('make_backup', { state, password: BACKUP_PASSWORD, hint: '' })).ok.documents, DOCUMENTS);
  const saving = program.invoke('save_backup', { path: path.join(drive, 'killed.ovlbackup') }).catch(() => null);
  await waitFor(() => workFiles().some((name) => fs.statSync(path.join(drive, name)).size > 0), 'the backup being written');
  program.child.kill('SIGKILL');
  await program.exited;
  await saving;
  assert.equal(workFiles().length, 1, 'the kill left its work file on the drive');

  program = await unlocked();
  assert.equal((await program.invoke('make_backup', { state, password: BACKUP_PASSWORD, hint: '' })).ok.documents, DOCUMENTS);
  assert.equal((await program.invoke('save_backup', { path: backupFile })).ok, backupFile);
  assert.deepEqual(workFiles(), []);
  assert.ok(!entries(drive).includes('killed.ovlbackup'));
  await program.stop();
});

test('a restore killed while it unpacks or applies, or before its save, leaves the records and their documents as they were after the next start', async () => {
  let program = await unlocked();
  const state = JSON.stringify({ profiles: [{ id: 1, name: 'Ann Lee' }], householdData: { 1: { records: ids.map((id) => ({ file: `stored:${id}` })) } } });
  assert.equal((await program.invoke('make_backup', { state, password: BACKUP_PASSWORD, hint: '' })).ok.documents, DOCUMENTS);
  assert.equal((await program.invoke('save_backup', { path: backupFile })).ok, backupFile);
  // This computer's records since: another patient, the same documents.
  assert.deepEqual(await program.invoke('save_state', { rows: rows('Zed Other', ids) }), { ok: null });
  const before = storedRows(home);
  const documentsBefore = entries(documentsFolder);

  const restart = async () => {
    program = await unlocked();
    assert.deepEqual(storedRows(home), before, 'the records are as they were');
    assert.deepEqual(entries(privateFolder), [], 'no unpacked backup is left');
    assert.deepEqual(entries(documentsFolder), documentsBefore, 'only the documents the records name are left');
    await waitFor(() => /^set aside documents that no record names, stored after the newest save: \d+ files?, [\d.]+ MB, in /m.test(program.stderr()), 'the setting aside logged');
  };
  const killed = async (running) => {
    program.child.kill('SIGKILL');
    await program.exited;
    await running;
    await restart();
  };

  // Killed while the body is decrypted and its documents are unpacked.
  assert.equal((await program.invoke('open_backup', { path: backupFile })).ok.documents, DOCUMENTS);
  const unpacking = program.invoke('unlock_backup', { password: BACKUP_PASSWORD }).catch(() => null);
  await waitFor(stagedDocument, 'a document being unpacked');
  program.child.kill('SIGKILL');
  await program.exited;
  await unpacking;
  assert.ok(entries(privateFolder).length > 0, 'the kill left its work behind');
  program = await unlocked();
  assert.deepEqual(storedRows(home), before);
  assert.deepEqual(entries(privateFolder), []);
  assert.deepEqual(entries(documentsFolder), documentsBefore);

  // Killed while the documents are put in place.
  assert.equal((await program.invoke('open_backup', { path: backupFile })).ok.documents, DOCUMENTS);
  assert.equal((await program.invoke('unlock_backup', { password: BACKUP_PASSWORD })).ok.documents, DOCUMENTS);
  const applying = program.invoke('apply_backup').catch(() => null);
  await waitFor(() => entries(documentsFolder).length > documentsBefore.length + 1, 'documents put in place');
  await killed(applying);

  // Killed once every document is in place, before the page saves the records that name them.
  assert.equal((await program.invoke('open_backup', { path: backupFile })).ok.documents, DOCUMENTS);
  assert.equal((await program.invoke('unlock_backup', { password: BACKUP_PASSWORD })).ok.documents, DOCUMENTS);
  const applied = await program.invoke('apply_backup');
  assert.equal(applied.ok.documents.length, DOCUMENTS);
  assert.equal(entries(documentsFolder).length, 2 * DOCUMENTS);
  await killed(null);
  await program.stop();
});
