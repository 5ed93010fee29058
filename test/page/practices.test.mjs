// Practices and their doctors: matching names from papers and plans, putting
// an identity on a ledger line, and a batch's practice bookkeeping.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { modelContext, household } from './model-context.mjs';

const PRACTICES = [
  { id: 1, name: 'Sunrise Family Medicine', tin: '111111111', doctors: ['Jane Public, MD'], doctorInfo: { 'Jane Public, MD': { npi: '1234567890' } } },
  { id: 2, name: 'St. Mary\'s Regional Medical Center', tin: '', doctors: ['John A. Smith'], planNames: ['SMRMC Hospital'] },
  { id: 3, name: 'Valley Orthopedic Surgery', tin: '', doctors: [] },
  { id: 4, name: 'Jane Smith, MD', npi: '5555555555', type: 'Specialist' },
];

function practices(lists = {}, providers = PRACTICES) {
  const ctx = modelContext({
    profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', dob: '' }],
    providers: structuredClone(providers),
    householdData: { 1: household(lists) },
  });
  ctx.run('activeProfileId = 1; applyProfile(1)');
  return ctx;
}

const run = (ctx, code) => plain(ctx.run(code));

test('dKey and sigWords: the keys doctors and practices are matched by', () => {
  const ctx = practices();
  const keys = [
    ['Smith, John MD', 'smith'],
    ['Dr. John A. Smith', 'john smith'],
    ['John Smith, MD', 'john smith'],
    ['SMITH JOHN APRN', 'john smith'],
    ['', ''],
  ];
  for (const [name, key] of keys) assert.equal(run(ctx, `dKey(${JSON.stringify(name)})`), key, name);
  assert.deepEqual(run(ctx, "sigWords('St. Mary\\'s Regional Medical Center of the Valley')"), ['saint', 'mary', 'regional', 'valley']);
});

test('planMatchPractice: persons only by a listed doctor; organisations by name, alias, words or initials', () => {
  const ctx = practices({}, [...PRACTICES, { id: 5, name: 'HDI Radiology' }]);
  const cases = [
    ['a doctor, by the doctor key', 'Dr. John Smith', true, { providerId: 2, doctor: 'John A. Smith' }],
    ['a person never by a practice\'s own name', 'Jane Smith, MD', true, null],
    ['a person named like a practice', 'Sunrise Family Medicine', true, null],
    ['the same name key', 'SUNRISE FAMILY MEDICINE, PLLC', false, { providerId: 1, doctor: '' }],
    ['a name the plan uses', 'SMRMC Hospital', false, { providerId: 2, doctor: '' }],
    ['significant words', 'Saint Marys Regional Hospital', false, null],
    ['all words of the shorter name', 'St Mary\'s Regional', false, { providerId: 2, doctor: '' }],
    ['the practice\'s initials', 'VOS Billing', false, { providerId: 3, doctor: '' }],
    ['more words of the same practice', 'Valley Orthopedic Surgery Group', false, { providerId: 3, doctor: '' }],
    ['the name\'s initials', 'Harbor Diagnostic Imaging', false, { providerId: 5, doctor: '' }],
    ['nothing like it', 'Harbor Imaging', false, null],
    ['no significant words', 'The Medical Center', false, null],
  ];
  for (const [name, text, person, expected] of cases) {
    assert.deepEqual(run(ctx, `planMatchPractice(${JSON.stringify(text)}, ${person})`), expected, name);
  }
});

test('matchPractice: the practice for a printed name, a doctor written last name first included', () => {
  const ctx = practices();
  const cases = [
    ['Sunrise Family Medicine', 1],
    ['SMITH, JOHN', 2],
    ['Public, Jane', 1],
    ['Reyes, Omar', null],
    ['   ', null],
  ];
  for (const [name, expected] of cases) {
    assert.equal(run(ctx, `(matchPractice(${JSON.stringify(name)}) || { id: null }).id`), expected, name);
  }
});

test('attachVisitIdentity: the practice\'s doctor name and NPI, the TIN, and the EOB and bill copies', () => {
  const ctx = practices({
    encounters: [{ id: 9, uid: 'l9', dos: '2026-01-05', providerId: 0, doctor: '', npi: '', tin: '', codes: '99213', claim: 'C1', eob: {}, bill: { practice: 'Old' } }],
  });
  ctx.run(`attachVisitIdentity(D.encounters[0], D.providers[0], { doctor: ' Dr. Jane Public ', dos: '2026-01-06' }, householdOf())`);
  const line = run(ctx, 'D.encounters[0]');
  assert.deepEqual([line.providerId, line.provider, line.doctor, line.npi, line.tin, line.dos],
    [1, 'Sunrise Family Medicine', 'Jane Public, MD', '1234567890', '111111111', '2026-01-06']);
  const copies = { practice: 'Sunrise Family Medicine', doctor: 'Jane Public, MD', npi: '1234567890', tin: '111111111', dos: '2026-01-06', codes: '99213', claim: 'C1' };
  assert.deepEqual(line.eob, copies);
  assert.deepEqual(line.bill, copies);

  // A new doctor with a typed NPI: listed, and the practice learns the NPI; a
  // practice without a TIN learns the paper's.
  ctx.run(`attachVisitIdentity(D.encounters[0], D.providers[2], { doctor: 'Kim Lee', npi: '9999999999', tin: '333333333' }, householdOf())`);
  assert.deepEqual(run(ctx, 'D.providers[2]').doctors, ['Kim Lee']);
  assert.deepEqual(run(ctx, 'D.providers[2]').doctorInfo, { 'Kim Lee': { npi: '9999999999' } });
  assert.equal(run(ctx, 'D.providers[2]').tin, '333333333');
  // No NPI given and none known: the line keeps its own while the doctor stays.
  ctx.run(`D.providers[2].doctorInfo = {}; attachVisitIdentity(D.encounters[0], D.providers[2], { doctor: 'Kim Lee' }, householdOf())`);
  assert.equal(run(ctx, 'D.encounters[0].npi'), '9999999999');
  ctx.run(`attachVisitIdentity(D.encounters[0], D.providers[2], { doctor: 'Ann Fox' }, householdOf())`);
  assert.equal(run(ctx, 'D.encounters[0].npi'), '');
});

test('attachVisitIdentity moves records tied to this line alone, never one tied to two lines', () => {
  const ctx = practices({
    encounters: [{ id: 9, uid: 'l9', dos: '2026-01-05', providerId: 1, provider: 'Sunrise Family Medicine', doctor: 'Jane Public, MD' }],
    records: [
      { uid: 'r1', encounterUid: 'l9', providerId: 1, provider: 'Sunrise Family Medicine', doctor: 'Jane Public, MD', dos: '2026-01-05' },
      { uid: 'r2', encounterUids: ['l9'], dos: '2026-01-05' },
      { uid: 'r3', encounterUids: ['l9', 'l8'], providerId: 1, dos: '2026-01-05' },
      { uid: 'r4', encounterUid: 'l9', encounterUids: ['l9', 'l8'], dos: '2026-01-05' },
      { uid: 'r5', encounterUid: 'l8', dos: '2026-01-05' },
    ],
  });
  ctx.batchStandIn = { importId: 'imp-b' };
  ctx.run(`attachVisitIdentity(D.encounters[0], D.providers[2], { doctor: 'Kim Lee', dos: '2026-01-07' }, householdOf(),
    { history: batchEntry(batchStandIn) })`);
  const records = run(ctx, 'D.records');
  const moved = { providerId: 3, provider: 'Valley Orthopedic Surgery', doctor: 'Kim Lee', dos: '2026-01-07' };
  assert.deepEqual(records[0], { ...records[0], ...moved });
  assert.deepEqual(records[1], { ...records[1], ...moved });
  assert.deepEqual(records.slice(2).map((r) => [r.dos, r.providerId]), [['2026-01-05', 1], ['2026-01-05', undefined], ['2026-01-05', undefined]]);
  const [entry] = run(ctx, 'clinicalOf(1).imports');
  assert.deepEqual(entry.changes.map((change) => [change.recordUid, change.prev.dos]), [['r1', '2026-01-05'], ['r2', '2026-01-05']]);
  // Nothing moved: records stay where they are.
  ctx.run(`D.records[0].dos = '2020-01-01'; attachVisitIdentity(D.encounters[0], D.providers[2], { doctor: 'Kim Lee' }, householdOf())`);
  assert.equal(run(ctx, 'D.records[0].dos'), '2020-01-01');
});

test('every way of adding a practice gives it the next id and "k" with that id as its address', () => {
  const ctx = practices();
  ctx.batch = { importId: 'imp-7' };
  const made = run(ctx, `[
    newPractice({ name: 'Typed Clinic' }),
    ensureIdentity({ practice: 'Paper Clinic' }, batch),
    addRepairedPractice('Named Clinic'),
  ].map((practice) => [practice.id, practice.uid])`);
  assert.deepEqual(made, [[5, 'k5'], [6, 'k6'], [7, 'k7']]);
  // A uid of another form, as older records hold, stays as it was.
  ctx.run("D.providers[0].uid = 'mk3a9x2b7'; normalizeAll()");
  assert.equal(run(ctx, 'D.providers[0].uid'), 'mk3a9x2b7');
});

test('ensureIdentity finds or adds the practice and writes what the batch taught it', () => {
  const ctx = practices();
  ctx.batch = { importId: 'imp-7' };
  const ensure = (identity) => run(ctx, `(ensureIdentity(${JSON.stringify(identity)}, batch) || { id: null }).id`);
  // Found by its name: it learns the paper's TIN, and a form label is no doctor.
  assert.equal(ensure({ practice: 'Valley Orthopedic Surgery', doctor: 'Box 33 Billing Provider Info', tin: '12-3456789' }), 3);
  // The same name with another TIN is another practice, added with the batch's mark.
  assert.equal(ensure({ practice: 'Valley Orthopedic Surgery', tin: '987654321', doctor: 'Dr. Ann Fox', npi: '2222222222' }), 5);
  // A doctor known by another spelling is not added again.
  assert.equal(ensure({ practice: 'Sunrise Family Medicine', doctor: 'Jane Q Public, MD', npi: '1234567890' }), 1);
  assert.equal(ensure({ practice: 'NPI 1234567890' }), null);
  assert.equal(ensure({ practice: '' }), null);

  const added = run(ctx, 'D.providers[4]');
  assert.deepEqual({ ...added, uid: '' }, {
    uid: '', name: 'Valley Orthopedic Surgery', type: 'Other', doctors: ['Dr. Ann Fox'], doctorInfo: { 'Dr. Ann Fox': { npi: '2222222222' } },
    npi: '', tin: '987654321', status: 'Active', importId: 'imp-7', id: 5,
  });
  assert.deepEqual(run(ctx, 'D.providers[2].tin'), '12-3456789');
  assert.deepEqual(run(ctx, 'D.providers[0].doctors'), ['Jane Public, MD']);
  const batch = run(ctx, 'batch');
  assert.deepEqual([batch.providers, batch.doctorsAdded], [1, [{ providerId: 5, name: 'Dr. Ann Fox' }]]);
  const imports = run(ctx, 'clinicalOf(1).imports');
  assert.equal(imports.length, 1, 'one Import History entry per batch');
  const [entry] = imports;
  assert.deepEqual({ ...entry, date: '' }, {
    id: 'imp-7', date: '', org: '', title: '', files: [], stored: [], added: { records: 0, providers: 0 },
    changes: [{ doctorMetaOn: 5, name: 'Dr. Ann Fox', prev: {}, next: { npi: '2222222222' } }],
    providerFills: [{ providerId: 3, field: 'tin', value: '12-3456789' }, { providerId: 5, field: 'tin', value: '987654321' }],
  });
});

test('practiceUsage counts what points at a practice over every patient; doctor-like practices are repair candidates', () => {
  const ctx = practices({
    encounters: [{ id: 1, providerId: 1 }, { id: 2, providerId: '1' }, { id: 3, providerId: 0, provider: 'Sunrise Family Medicine' }],
    appointments: [{ providerId: 1 }, { provider: 'Sunrise Family Medicine' }, { providerId: 0, provider: 'Sunrise Family Medicine' }],
    records: [{ provider: 'Sunrise Family Medicine', providerId: '' }, { providerId: 2, provider: 'Sunrise Family Medicine' }],
  });
  assert.deepEqual(run(ctx, 'practiceUsage(D.providers[0])'), { encounters: 2, appointments: 3, authorizations: 0, records: 1 });
  assert.deepEqual(run(ctx, 'practiceUsage(D.providers[2])'), { encounters: 0, appointments: 0, authorizations: 0, records: 0 });
  assert.deepEqual(run(ctx, 'repairCandidates().map((p) => p.id)'), [4]);
});

test('clinicalOf makes only the missing half, and nothing for a patient without a Household', () => {
  const ctx = practices();
  ctx.run("householdOf(1).clinical = { sections: { problems: { title: 'Problems' } } }");
  assert.deepEqual(run(ctx, 'clinicalOf(1)'), { sections: { problems: { title: 'Problems' } }, imports: [] });
  assert.equal(run(ctx, 'clinicalOf(9)'), undefined);
  assert.equal(run(ctx, "Object.hasOwn(D.householdData, '9')"), false);
});
