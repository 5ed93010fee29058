// Taking an Import History entry back, keeping what the user worked on since.
import test from 'node:test';
import assert from 'node:assert/strict';
import { importContext, savedModel, ccdaDoc, portalFiles, runImport, visit, plain } from './import-model.mjs';

const ANN = { id: 1, name: 'Ann Lee', dob: '' };
const hh = (ctx, id = 1) => ctx.model().householdData[id];
const undo = (ctx, id) => plain(ctx.run(`(() => {
  const entry = clinicalOf(activeProfileId).imports.find((item) => item.id === ${JSON.stringify(id)});
  const summary = undoSummary(entry);
  return { summary: { ...summary, busy: summary.busy.map((line) => line.uid) }, kept: undoEntry(entry) };
})()`));

test('undoing an import keeps a paid line and names it; everything else of the import goes', async () => {
  const ctx = importContext(savedModel([ANN]));
  const doc = ccdaDoc({ encounters: [visit({ sourceId: 'A' }), visit({ sourceId: 'B', date: '2026-02-01', cpt: '99214' })] });
  const { result } = await runImport(ctx, portalFiles([doc]));
  const paid = ctx.run("D.encounters.find((line) => line.dos === '2026-03-01')");
  ctx.run(`D.payments.push({ uid: 'pay1', encounterId: ${paid.id}, date: '2026-03-05', amount: 20 })`);
  const { summary, kept } = undo(ctx, result.entry.id);
  assert.equal(summary.visits, 1);
  assert.equal(summary.records, 1);
  assert.equal(summary.items, 2);
  assert.equal(summary.dob, '1980-02-03');
  assert.deepEqual(summary.busy, [paid.uid]);
  assert.deepEqual(summary.practices, [], 'the kept line still uses the practice');
  assert.deepEqual(kept, ['ledger line 03/01/2026 Office Visit', 'Valley Clinic']);
  const ann = hh(ctx);
  assert.deepEqual(ann.encounters.map((line) => [line.dos, line.importId]), [['2026-03-01', undefined]]);
  assert.deepEqual(ann.records, []);
  assert.deepEqual(ann.clinical.sections, {});
  assert.deepEqual(ann.clinical.imports, []);
  assert.equal(ctx.model().profiles[0].dob, '', 'the filled birth date is cleared');
  assert.equal(ctx.model().providers[0].importId, undefined);
});

test('a practice another patient uses stays; a phone the user changed and a birth date they changed survive', async () => {
  const ctx = importContext(savedModel([ANN, { id: 2, name: 'Bo Lee', dob: '1999-09-09' }], [{ id: 4, uid: 'k4', name: 'Valley Clinic', phone: '', doctors: [] }]));
  const { result } = await runImport(ctx, portalFiles([ccdaDoc({ org: { name: 'Hill Clinic', phone: '555-0100', npi: '', tin: '', address: '' } }),
    ccdaDoc({ docTitle: 'Second' })]), { patient: '1' });
  const fills = result.entry.providerFills;
  assert.deepEqual(fills.map((f) => f.field), ['npi', 'phone', 'address']);
  ctx.run("D.providers.find((p) => p.id === 4).phone = '555-7777'; D.profiles[0].dob = '1980-02-04'");
  const hill = ctx.run("D.providers.find((p) => p.name === 'Hill Clinic')").id;
  ctx.run(`D.householdData[2].appointments.push({ uid: 'ap', providerId: ${hill}, date: '2026-05-01' })`);
  const { kept } = undo(ctx, result.entry.id);
  const practices = ctx.model().providers;
  assert.equal(practices.find((p) => p.id === 4).phone, '555-7777');
  assert.equal(practices.find((p) => p.id === 4).npi, '', 'a fill still as made is emptied');
  assert.ok(practices.some((p) => p.name === 'Hill Clinic' && p.importId === undefined));
  assert.ok(kept.includes('Hill Clinic'));
  assert.equal(ctx.model().profiles[0].dob, '1980-02-04');
});

test('a doctor name stays while a visit of the practice names the doctor', async () => {
  const ctx = importContext(savedModel([ANN]));
  const { result } = await runImport(ctx, portalFiles([ccdaDoc({ encounters: [] })]));
  const id = ctx.run('D.providers[0].id');
  ctx.run(`D.encounters.push({ id: 99, uid: 'own', dos: '2026-06-01', providerId: ${id}, doctor: 'Dr. Dana Cruz' })`);
  undo(ctx, result.entry.id);
  assert.deepEqual(ctx.model().providers[0].doctors, ['Dana Cruz MD']);
});

test('every kind of change record is set back, newest first, and a busy line keeps its state', () => {
  const practice = { id: 7, uid: 'k7', name: 'Lake Clinic', tin: '12-3456789', doctors: ['Lee Park'], planNames: ['LAKE CLIN', 'LAKE'],
    doctorInfo: { 'Lee Park': { npi: '999' } } };
  const lines = [
    { id: 1, uid: 'eob', dos: '2026-01-01', eobReceived: true, eobImportId: 'imp-x', patientResp: 30, charge: 100, planClaims: [] },
    { id: 2, uid: 'busy', dos: '2026-01-02', eobReceived: true, eobImportId: 'imp-x', patientResp: 10, userEdited: true },
    { id: 3, uid: 'claims', dos: '2026-01-03', planClaims: [{ id: 'C1', status: 'Paid', importId: 'imp-x' }, { id: 'C2', status: 'Denied' }], claim: 'C1', planId: 5 },
    { id: 4, uid: 'relabel', dos: '2026-01-04', desc: 'Stay — Facility Charges', planDx: 'R07.9' },
  ];
  const entry = {
    id: 'imp-x', date: '2026-02-01', org: 'Lake Clinic', title: 't', files: [], stored: [],
    changes: [
      { uid: 'eob', encPrev: { eobReceived: false, eobImportId: null, patientResp: null, charge: 100 } },
      { uid: 'busy', encPrev: { eobReceived: false, patientResp: null } },
      { authUid: 'au', prev: { status: 'Submitted', letters: [] }, comms: [{ uid: 'cm', subject: 'Old subject', ref: 'R0' }] },
      { practiceFieldOn: 7, field: 'tin', prev: '', next: '12-3456789' },
      { doctorMetaOn: 7, name: 'Lee Park', prev: { npi: '' }, next: { npi: '999' } },
      { planNameOn: 7, raw: 'LAKE CLIN' },
      { recordUid: 'rec', prev: { uid: 'rec', name: 'Old name', dos: '2025-12-01', providerId: 0 } },
      { uid: 'claims', addedVid: 'C1' },
      { uid: 'claims', vid: 'C2', prev: { id: 'C2', status: 'In Process' } },
      { uid: 'relabel', prev: { desc: 'Stay', planDx: null }, relabel: true },
    ],
  };
  const ctx = importContext(savedModel([{
    ...ANN, encounters: lines,
    authorizations: [{ uid: 'au', id: 'A1', status: 'Approved', letters: [{ importId: 'imp-x', file: '' }] }],
    communications: [{ uid: 'cm', subject: 'New subject', ref: 'R1', date: '2026-01-01' }],
    records: [{ uid: 'rec', name: 'New name', dos: '2026-01-03', providerId: 7 }],
    clinical: { sections: {}, imports: [entry] },
  }], [practice]));
  const { kept } = undo(ctx, 'imp-x');
  const ann = hh(ctx);
  const line = (uid) => ann.encounters.find((l) => l.uid === uid);
  assert.equal(line('eob').eobReceived, false);
  assert.equal(line('eob').patientResp, undefined);
  assert.equal(line('eob').status, 'Awaiting EOB');
  assert.equal(line('busy').patientResp, 10, 'a busy line keeps what is on it');
  assert.deepEqual(line('claims').planClaims, [{ id: 'C2', status: 'In Process' }]);
  assert.equal(line('relabel').desc, 'Stay');
  assert.equal(line('relabel').planDx, undefined);
  assert.deepEqual(ann.authorizations[0].letters, []);
  assert.equal(ann.authorizations[0].status, 'Submitted');
  assert.deepEqual([ann.communications[0].subject, ann.communications[0].ref], ['Old subject', 'R0']);
  assert.equal(ann.records[0].name, 'Old name');
  const lake = ctx.model().providers[0];
  assert.equal(lake.tin, '');
  assert.deepEqual(lake.doctorInfo['Lee Park'], { npi: '' });
  assert.deepEqual(lake.planNames, ['LAKE']);
  assert.deepEqual(kept, []);
});

test('an attached claim on a busy line stays and is named; an authorization with another letter is kept', () => {
  const entry = { id: 'plan-y', kind: 'plan', date: '2026-02-01', org: 'Plan', title: 't', changes: [{ uid: 'att', prev: { claim: '', planId: null, planDx: null }, attached: true }] };
  const ctx = importContext(savedModel([{
    ...ANN,
    encounters: [{ id: 5, uid: 'att', dos: '2026-01-05', desc: 'Visit', claim: 'K9', planClaims: [{ id: 'K9', importId: 'plan-y' }], userEdited: true }],
    authorizations: [{ uid: 'a2', id: 'AUTH-2', importId: 'plan-y', letters: [{ importId: 'imp-other' }] }],
    clinical: { sections: {}, imports: [entry] },
  }]));
  const { summary, kept } = undo(ctx, 'plan-y');
  assert.deepEqual(summary.authsWithLetters, ['AUTH-2']);
  assert.deepEqual(kept, ['the claim number on 2026-01-05 Visit', 'authorization AUTH-2 (it has a letter)']);
  assert.equal(hh(ctx).encounters[0].claim, 'K9');
});

test('the stored documents go only after the Undo is written, and a document still named stays', async () => {
  for (const writeFails of [false, true]) {
    const ctx = importContext(savedModel([ANN]));
    const { result } = await runImport(ctx, portalFiles([ccdaDoc()], { pdfs: [{ name: 'copy.pdf', bytes: [1, 2] }] }));
    const [pdfRef, zipRef] = result.entry.stored;
    // The user's own call keeps the PDF copy as its paper.
    ctx.run(`D.communications.push({ uid: 'own', date: '2026-03-02', file: ${JSON.stringify(pdfRef)} })`);
    if (writeFails) ctx.failWrite();
    ctx.__id = result.entry.id;
    const deleted = await ctx.run(`(() => {
      const entry = clinicalOf(activeProfileId).imports.find((item) => item.id === globalThis.__id);
      undoEntry(entry);
      persist();
      return releaseDocuments(entry.stored);
    })()`);
    assert.deepEqual(plain(deleted), writeFails ? [] : [zipRef]);
    assert.ok(ctx.documents.has(pdfRef));
  }
});

