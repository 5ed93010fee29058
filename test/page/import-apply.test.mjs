// Putting a read portal download into a patient's file.
import test from 'node:test';
import assert from 'node:assert/strict';
import { importContext, savedModel, ccdaDoc, portalFiles, runImport, visit, payer, plain } from './import-model.mjs';

const ANN = { id: 1, name: 'Ann Lee', dob: '1980-02-03' };
const hh = (ctx, id = 1) => ctx.model().householdData[id];
const pdf = (name, size) => ({ name, bytes: Array.from({ length: size }, () => 1) });

test('a download goes in once: files first, records, summary rows, visit, practice, doctors; the same again adds nothing', async () => {
  const ctx = importContext(savedModel([ANN]));
  const files = portalFiles([ccdaDoc()], { pdfs: [pdf('copy.pdf', 10)] });
  const { result } = await runImport(ctx, files);
  assert.equal(result.done, true);
  assert.deepEqual(result.counts, { records: 2, rows: 2, visits: 1, providers: 1, plans: 0, doctors: 1, planUpdates: 0, comms: 0 });
  const ann = hh(ctx);
  const [entry] = ann.clinical.imports;
  assert.match(entry.id, /^imp-/);
  assert.deepEqual(entry.files, ['download.zip', 'copy.pdf']);
  assert.equal(entry.stored.length, 2);
  assert.deepEqual(entry.added, { records: 2, rows: 2, visits: 1, providers: 1, plans: 0, doctors: 1 });
  const [line] = ann.encounters;
  assert.equal(line.status, 'Awaiting EOB');
  assert.equal(line.importId, entry.id);
  assert.equal(line.desc, 'Office Visit');
  const practice = ctx.model().providers[0];
  assert.equal(practice.name, 'Valley Clinic');
  assert.deepEqual(practice.doctors, ['Dana Cruz MD']);
  assert.equal(practice.doctorInfo['Dana Cruz MD'].npi, '1111111111');
  assert.ok(ann.records.some((r) => r.file === entry.stored[0] && r.fileName === 'copy.pdf'));

  const again = await runImport(ctx, portalFiles([ccdaDoc()], { pdfs: [pdf('copy.pdf', 10)] }));
  assert.equal(again.result.done, false);
  assert.equal(hh(ctx).clinical.imports.length, 1, 'no second entry');
  assert.equal(hh(ctx).encounters.length, 1);
  assert.equal(hh(ctx).records.length, 2);
  assert.deepEqual([...ctx.documents.keys()], entry.stored, 'the second attempt leaves no stored document');
});

test('a failed document store changes nothing and deletes what it had stored', async () => {
  const ctx = importContext(savedModel([ANN]));
  const before = ctx.model();
  ctx.failSave(2);
  const { result } = await runImport(ctx, portalFiles([ccdaDoc()], { pdfs: [pdf('copy.pdf', 10)] }));
  assert.match(result.failed, /too large/);
  assert.deepEqual(ctx.model(), before);
  assert.equal(ctx.documents.size, 0);
  assert.equal(ctx.deleted.length, 1);
});

test('two PDFs of one download are both kept; the same PDF again is a duplicate and is deleted', async () => {
  const ctx = importContext(savedModel([ANN]));
  await runImport(ctx, portalFiles([ccdaDoc()], { pdfs: [pdf('summary.pdf', 10), pdf('letter.pdf', 20)] }));
  assert.equal(hh(ctx).records.filter((r) => r.fileName).length, 2);
  const later = await runImport(ctx, portalFiles([ccdaDoc({ docDate: '2026-04-01' })], { pdfs: [pdf('summary.pdf', 10), pdf('summary.pdf', 11)], originals: [] }));
  const copies = hh(ctx).records.filter((r) => r.fileName);
  assert.equal(copies.length, 4, 'a later download\'s PDF copies are kept');
  assert.equal(later.result.done, true);
  const again = await runImport(ctx, portalFiles([ccdaDoc({ docDate: '2026-04-01' })], { pdfs: [pdf('summary.pdf', 11)], originals: [] }));
  assert.equal(again.result.done, false);
  assert.equal(ctx.documents.size, 5);
});

test('the preview merges one visit told by two documents, and sorts phone visits to the calls', async () => {
  const ctx = importContext(savedModel([ANN]));
  const first = ccdaDoc({ encounters: [visit({ sourceId: 'E1', diagnoses: ['J45.909'] }), visit({ sourceId: 'E2', type: 'Telephone Encounter', cpt: '', date: '2026-02-01' })] });
  const second = ccdaDoc({ encounters: [visit({ sourceId: 'E1', diagnoses: ['J45.909', 'R05'], cpt: '' })] });
  const { lists, values, result } = await runImport(ctx, portalFiles([first, second]));
  assert.equal(lists.visits.length, 2);
  assert.deepEqual(lists.visits[0].e.diagnoses, ['J45.909', 'R05']);
  assert.deepEqual(values.visit, ['0:0'], 'the phone visit starts unchecked for the ledger');
  assert.deepEqual(values.comm, ['0:1'], 'and checked for the calls');
  assert.equal(result.counts.visits, 1);
  assert.equal(result.counts.comms, 1);
  const [call] = hh(ctx).communications;
  assert.equal(call.type, 'Provider Call');
  assert.equal(call.spokeWith, 'Dana Cruz MD');
  assert.equal(hh(ctx).encounters[0].diagnosis, 'J45.909, R05');
});

test('another birth date needs the confirming box; an empty one is filled', async () => {
  const ctx = importContext(savedModel([{ ...ANN, dob: '1950-01-02' }]));
  const files = () => portalFiles([ccdaDoc({ patient: { name: 'Ann Lee', dob: '1950-02-01' } })]);
  const refused = await runImport(ctx, files(), { patient: '1' });
  assert.equal(refused.result.refused, true);
  assert.equal(ctx.documents.size, 0);
  assert.equal((await runImport(ctx, files(), { patient: '1', dobOk: true })).result.done, true);

  const blank = importContext(savedModel([{ ...ANN, dob: '' }]));
  const { result } = await runImport(blank, files(), { patient: '1' });
  assert.equal(result.entry.dobFilled, '1950-02-01');
  assert.equal(blank.model().profiles[0].dob, '1950-02-01');
  assert.equal(hh(blank).patient.dob, '1950-02-01');
});

test('plans: an expired one is an Old Plan, a plan on file only gets its blanks', async () => {
  const onFile = { id: 5, uid: 'p5', name: 'Good Health', member: 'M100', group: '', role: 'Primary', status: 'Active', payerPhone: '555' };
  const ctx = importContext(savedModel([{ ...ANN, insurance: [onFile], selfPay: true }]));
  const doc = ccdaDoc({ payers: [payer({ group: 'G1', phone: '800' }), payer({ name: 'Old Care', member: 'X1', end: '2020-12-31' })] });
  const { result } = await runImport(ctx, portalFiles([doc]));
  const plans = hh(ctx).insurance;
  const old = plans.find((p) => p.name === 'Old Care');
  assert.equal(old.role, 'Old Plan');
  assert.equal(old.status, 'Expired');
  assert.equal(hh(ctx).selfPay, true, 'an expired plan leaves self-pay alone');
  const good = plans.find((p) => p.id === 5);
  assert.equal(good.group, 'G1');
  assert.equal(good.payerPhone, '555');
  assert.equal(result.counts.planUpdates, 1);
  assert.equal(result.counts.plans, 1);

  // A plan its narrative says has ended is offered and added as ended, though no day is given.
  const later = importContext(savedModel([ANN]));
  const ended = await runImport(later, portalFiles([ccdaDoc({ payers: [payer({ name: 'Lakeside Mutual', member: 'L2', ended: true })] })]));
  assert.equal(later.run('planBoxes(globalThis.__lists)').includes('Add Lakeside Mutual to Insurance Master · Member ID L2 · 01/01/2025 to ? · Ended'), true);
  assert.equal(ended.result.counts.plans, 1);
  assert.deepEqual(hh(later).insurance.map((p) => [p.name, p.role, p.status]), [['Lakeside Mutual', 'Old Plan', 'Expired']]);
});

test('a visit already on the ledger with its code among the line\'s is not added again', async () => {
  const practice = { id: 3, uid: 'k3', name: 'Valley Clinic', doctors: [], phone: '555-9999', npi: '' };
  const line = { id: 10, uid: 'l10', dos: '2026-03-01', providerId: 3, codes: '99213, 36415', ref: 'OVL-0001' };
  const ctx = importContext(savedModel([{ ...ANN, encounters: [line] }], [practice]));
  const doc = ccdaDoc({ encounters: [visit({ cpt: '36415' }), visit({ cpt: '99214', date: '2026-03-02' })] });
  const { result } = await runImport(ctx, portalFiles([doc]));
  assert.equal(result.counts.visits, 1);
  const lines = hh(ctx).encounters;
  assert.deepEqual(lines.map((l) => l.dos), ['2026-03-02', '2026-03-01']);
  assert.equal(new Set(lines.map((l) => l.id)).size, 2);
  const kept = ctx.model().providers[0];
  assert.equal(kept.phone, '555-9999', 'a practice keeps its phone');
  assert.equal(kept.npi, '1234567893');
  assert.deepEqual(result.entry.providerFills, [{ providerId: 3, field: 'npi', value: '1234567893' }, { providerId: 3, field: 'address', value: '1 Main St' }]);
});

test('visits of one download with their own ids stay apart on one day; the same download again adds none', async () => {
  const ctx = importContext(savedModel([ANN]));
  const visits = Array.from({ length: 13 }, (_, i) => visit({ sourceId: `ENC-${i}`, date: `2026-02-0${1 + (i % 3)}` }));
  const { result } = await runImport(ctx, portalFiles([ccdaDoc({ encounters: visits })]));
  assert.equal(result.counts.visits, 13);
  assert.equal(hh(ctx).encounters.length, 13);
  const again = await runImport(ctx, portalFiles([ccdaDoc({ encounters: visits })]));
  assert.equal(again.result.counts.visits, 0);
  // Against what was on file, the same day at the same practice is the same visit.
  const later = await runImport(ctx, portalFiles([ccdaDoc({ encounters: [visit({ sourceId: 'OTHER', date: '2026-02-01' })] })]));
  assert.equal(later.result.counts.visits, 0);
});

test('with no patients the new patient is Self, and later ones are Other', async () => {
  const ctx = importContext(savedModel([]));
  const { result } = await runImport(ctx, portalFiles([ccdaDoc()]));
  assert.equal(result.entry.createdProfile, true);
  assert.deepEqual(plain(ctx.model().profiles.map((p) => [p.name, p.relationship, p.uid])), [['Ann Lee', 'Self', 'k1']]);
  await runImport(ctx, portalFiles([ccdaDoc({ patient: { name: 'Bo Lee', dob: '2001-01-01' } })]), { patient: 'new' });
  assert.equal(ctx.model().profiles[1].relationship, 'Other');
});

test('a document\'s own PDF becomes its record\'s file; the same download again is a duplicate and its file is released', async () => {
  const ctx = importContext(savedModel([ANN]));
  const record = { category: 'Imaging', name: 'Chest X-Ray Report', date: '2026-02-10', provider: 'Ray Kim MD', text: '' };
  const download = () => {
    const doc = ccdaDoc({ sections: [], encounters: [], records: [] });
    return portalFiles([doc], { pdfs: [{ ...pdf('report.pdf', 12), record, doc }, pdf('copy.pdf', 10)] });
  };
  const { result, lists } = await runImport(ctx, download());
  assert.equal(lists.recordCount, 1);
  assert.equal(result.counts.records, 2);
  const [entry] = hh(ctx).clinical.imports;
  const own = hh(ctx).records.filter((r) => r.fileName === 'report.pdf');
  assert.equal(own.length, 1);
  assert.deepEqual(
    { type: own[0].type, name: own[0].name, dos: own[0].dos, doctor: own[0].doctor, provider: own[0].provider, placed: Boolean(own[0].providerId) },
    { type: 'Imaging', name: 'Chest X-Ray Report', dos: '2026-02-10', doctor: 'Ray Kim MD', provider: 'Valley Clinic', placed: true },
  );
  assert.ok(entry.stored.includes(own[0].file));
  assert.equal(hh(ctx).records.filter((r) => /PDF copy/.test(r.name)).length, 1, 'only the other PDF is a copy');

  const again = await runImport(ctx, download());
  assert.equal(again.result.done, false);
  assert.equal(hh(ctx).records.length, 2);
  assert.deepEqual([...ctx.documents.keys()].sort(), [...entry.stored].sort(), 'the second download\'s files are released');
});

test('a table of 200,000 rows imports once, and again adds none', async () => {
  const ctx = importContext(savedModel([ANN]));
  const rows = Array.from({ length: 200000 }, (_, i) => [`Result ${i}`, String(i % 97), '2026-01-01']);
  const big = () => ccdaDoc({ sections: [{ key: 'results', title: 'Results', tables: [{ caption: '', headers: ['Test', 'Value', 'Date'], rows }], paras: [], items: [], notes: [] }], records: [], encounters: [] });
  const { result } = await runImport(ctx, portalFiles([big()]));
  assert.equal(result.counts.rows, 200000);
  const again = await runImport(ctx, portalFiles([big()]));
  assert.equal(again.result.done, false);
  assert.equal(ctx.run('clinicalOf(1).sections.results.tables[0].rows.length'), 200000);
});

test('rows a table repeats stay rows: ten visits on one day and four like procedures; the same rows again add none', async () => {
  const ctx = importContext(savedModel([ANN]));
  const lab = ['Lab Visit', '2026-02-02', 'Valley Lab'];
  const visits = [...Array(10).fill(lab), ...Array.from({ length: 6 }, (_, i) => ['Office Visit', `2026-01-0${i + 1}`, 'Valley Clinic'])];
  const table = (key, headers, rows) => ({ key, title: key, tables: [{ caption: '', headers, rows }], paras: [], items: [], notes: [] });
  const doc = (encounters, procedures) => ccdaDoc({
    sections: [table('encounters', ['Visit', 'Date', 'Location'], encounters), table('procedures', ['Procedure', 'Status'], procedures)], records: [], encounters: [],
  });
  const colonoscopies = Array(4).fill(['Colonoscopy', 'Completed']);
  // A second document of the download repeats three of the day's visits: they are the same rows.
  const { lists, result } = await runImport(ctx, portalFiles([doc(visits, colonoscopies), doc(Array(3).fill(lab), [])]));
  assert.deepEqual([lists.sectionCounts.encounters, lists.sectionCounts.procedures], [16, 4]);
  const sections = ctx.model().householdData[1].clinical.sections;
  assert.deepEqual([sections.encounters.tables[0].rows.length, sections.procedures.tables[0].rows.length], [16, 4]);
  assert.equal(result.counts.rows, 20);
  const again = await runImport(ctx, portalFiles([doc(visits, colonoscopies)]));
  assert.equal(again.result.done, false);
  // A later download with one more visit that day adds that one.
  const later = await runImport(ctx, portalFiles([doc([...visits, lab], colonoscopies)]));
  assert.equal(later.result.counts.rows, 1);
});

test('two organisations are one practice by name, or at one address when one name begins the other', () => {
  const ctx = importContext(savedModel([ANN]));
  const same = (a, b) => ctx.run(`sameOrganisation(${JSON.stringify(a)}, ${JSON.stringify(b)})`);
  const rocky = '2472 Rocky Place · Beaverton, Oregon 97006';
  const cases = [
    ['a name cut short at the same address', ['Neighborhood Physicians Practice', rocky], ['Neighborhood Physicians Pract', '2472 Rocky place · Beaverton, OR 97006'], true],
    ['the same name anywhere', ['Valley Clinic, LLC', rocky], ['Valley Clinic', '1 Main St'], true],
    ['a name cut short elsewhere', ['Neighborhood Physicians Practice', rocky], ['Neighborhood Physicians Pract', '9 Oak St · Beaverton, OR 97006'], false],
    ['another name at the same address', ['Neighborhood Physicians Practice', rocky], ['Rocky Place Imaging', rocky], false],
    ['one word is too little to tell', ['Neighborhood Physicians Practice', rocky], ['Neighborhood', rocky], false],
    ['no address', ['Neighborhood Physicians Practice', ''], ['Neighborhood Physicians Pract', ''], false],
  ];
  for (const [name, [nameA, addressA], [nameB, addressB], expected] of cases) {
    assert.equal(same({ name: nameA, address: addressA }, { name: nameB, address: addressB }), expected, name);
  }
});
