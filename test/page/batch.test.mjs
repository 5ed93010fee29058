// A batch's bookkeeping: its Import History entry, storing a paper once, and
// the counts each commit writes.
import test from 'node:test';
import assert from 'node:assert/strict';
import { importContext, savedModel, plain } from './import-model.mjs';

function batchContext(lists = {}) {
  const ctx = importContext(savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03', ...lists }]));
  ctx.run('filingBatch = newBatch([])');
  return ctx;
}

const run = (ctx, code) => plain(ctx.run(code));

test('a new batch starts empty, with its own import id, and waits only while held', () => {
  const ctx = batchContext();
  const batch = run(ctx, 'filingBatch');
  assert.match(batch.importId, /^imp-[0-9a-z]+$/);
  assert.deepEqual([batch.i, batch.saved, batch.refs, batch.names, batch.providers, batch.pasted, batch.dups, batch.visitDups],
    [0, 0, [], [], 0, false, 0, 0]);
  assert.notEqual(batch.importId, run(ctx, 'newBatch([]).importId'));
  assert.deepEqual(run(ctx, '[batchWaits(null), batchWaits(filingBatch), batchWaits(newBatch([], { entry: true, hold: true }))]'), [true, false, true]);
});

test('storeBatchPaper stores a paper once per share key, nothing for typed text, and reports a failed store', async () => {
  const ctx = batchContext();
  const failures = [];
  ctx.fail = (html) => failures.push(html);
  const save = (item) => ctx.run(`storeBatchPaper(${item}, fail)`);
  assert.equal(await save("{ name: 'typed' }"), '');
  assert.equal(await save("{ name: 'typed', bytes: null, shareKey: 'entry' }"), '');
  const first = await save("{ name: 'scan.pdf', bytes: new Uint8Array(4), shareKey: 'entry' }");
  const again = await save("{ name: 'scan.pdf', bytes: new Uint8Array(4), shareKey: 'entry' }");
  const other = await save("{ name: 'other.pdf', bytes: new Uint8Array(2) }");
  assert.match(first, /^stored:/);
  assert.equal(again, first);
  assert.notEqual(other, first);
  assert.equal(ctx.documents.size, 2);
  assert.deepEqual(failures, []);

  ctx.failSave(1);
  ctx.run("OVL_STORE.saveDocument = ((save) => async (name, bytes) => { if (name === 'bad.pdf') throw new Error('Disk <full> & \"gone\"'); return save(name, bytes); })(OVL_STORE.saveDocument)");
  assert.equal(await save("{ name: 'bad.pdf', bytes: new Uint8Array(1), shareKey: 'x' }"), null);
  assert.deepEqual(failures, ["<strong>The file couldn't be saved on this computer</strong> Disk &lt;full&gt; &amp; &quot;gone&quot;"]);
  // A failed store remembers nothing under its key.
  assert.equal(run(ctx, "filingBatch.shared.has('x')"), false);
});

test('commitBatch writes the counts afresh each time onto one Import History entry, and saves', () => {
  const ctx = batchContext({ records: [{ uid: 'old', provider: 'Elsewhere', importId: 'imp-other' }] });
  ctx.run(`filingBatch.saved = 1; filingBatch.names = ['visit.pdf']; filingBatch.refs = ['stored:a'];
    D.records.unshift({ uid: 'r1', provider: 'Valley Clinic', importId: filingBatch.importId });
    commitBatch(filingBatch)`);
  ctx.run(`filingBatch.saved = 3; filingBatch.eobs = 1; filingBatch.visits = 2; filingBatch.providers = 1;
    filingBatch.names.push('Pasted text', 'bill.pdf'); filingBatch.refs.push('stored:b');
    filingBatch.doctorsAdded = [{ providerId: 4, name: 'Kim Lee MD' }];
    D.records.unshift({ uid: 'r2', provider: 'Hill Lab', importId: filingBatch.importId }, { uid: 'r3', provider: 'Valley Clinic', importId: filingBatch.importId }, { uid: 'r4', provider: '', importId: filingBatch.importId });
    commitBatch(filingBatch)`);
  const imports = run(ctx, 'clinicalOf(1).imports');
  assert.equal(imports.length, 1);
  const [entry] = imports;
  assert.equal(entry.id, run(ctx, 'filingBatch.importId'));
  assert.equal(entry.title, 'Added To Medical Records');
  assert.equal(entry.org, 'Hill Lab, Valley Clinic');
  assert.deepEqual(entry.files, ['visit.pdf', 'bill.pdf']);
  assert.deepEqual(entry.stored, ['stored:a', 'stored:b']);
  assert.deepEqual(entry.doctorsAdded, [{ providerId: 4, name: 'Kim Lee MD' }]);
  assert.deepEqual(entry.added, { records: 3, providers: 1, visits: 2, doctors: 1, eobs: 1, bills: 0, auths: 0, payments: 0 });
  // Copies: a later change to the batch does not reach the entry.
  ctx.run("filingBatch.refs.push('stored:c'); filingBatch.doctorsAdded.push({ providerId: 5, name: 'X' })");
  assert.equal(run(ctx, 'clinicalOf(1).imports[0].stored.length'), 2);
  // Saved: the written state holds the entry.
  assert.ok(JSON.stringify(ctx.written()).includes(entry.id));
});

test('a batch of one pasted text is "Pasted Into Medical Records" and names no file', () => {
  const ctx = batchContext();
  ctx.run("filingBatch.pasted = true; filingBatch.saved = 1; filingBatch.names = ['Pasted text']; commitBatch(filingBatch)");
  const entry = run(ctx, 'clinicalOf(1).imports[0]');
  assert.equal(entry.title, 'Pasted Into Medical Records');
  assert.deepEqual(entry.files, []);
  assert.deepEqual(entry.stored, []);
});
