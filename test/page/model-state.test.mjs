import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { modelContext, household } from './model-context.mjs';

const twoPatients = () => ({
  profiles: [
    { id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' },
    { id: 2, uid: 'k2', name: 'Ben Lee', relationship: 'Child', dob: '2012-06-01' },
  ],
  activeProfileId: null,
  householdData: { 1: household(), 2: household({ patient: { name: 'Ben Lee', dob: '2012-06-01' } }) },
});

test('a first start holds the first-run lists as copies and queues no save', () => {
  const ctx = modelContext(null);
  ctx.run('normalizeAll(); applyProfile(1)');
  const model = plain(ctx.run('D'));
  const sample = plain(ctx.run('OVL_SAMPLE'));
  assert.deepEqual(model.profiles, []);
  assert.deepEqual(model.providers, []);
  assert.deepEqual(model.householdData, {});
  assert.equal(model.resources.length, sample.resources.length);
  assert.ok(model.resources.every((link) => typeof link.uid === 'string' && link.uid.length > 8));
  assert.deepEqual(model.recordCategories, [
    ...sample.recordCategories.slice(0, -1), 'Bills / Statements', 'Explanation Of Benefits', 'Other',
  ]);
  assert.deepEqual(model.taxExpenseCategories, sample.taxExpenseCategories);
  // The defaults themselves are untouched by the repairs.
  assert.ok(!plain(ctx.run('OVL_SAMPLE.resources')).some((link) => link.uid));
  assert.ok(!plain(ctx.run('OVL_SAMPLE.recordCategories')).includes('Bills / Statements'));
  assert.equal(ctx.run('activeProfileId'), 1);
  assert.equal(ctx.saves(), 0);
});

test('a saved key replaces its first-run value whole; a missing one keeps the default', () => {
  const ctx = modelContext({ resources: [], taxExpenseCategories: ['Mine'], householdData: null });
  assert.deepEqual(plain(ctx.run('D.resources')), []);
  assert.deepEqual(plain(ctx.run('D.taxExpenseCategories')), ['Mine']);
  assert.deepEqual(plain(ctx.run('D.recordCategories')), plain(ctx.run('OVL_SAMPLE.recordCategories')));
  assert.deepEqual(plain(ctx.run('D.householdData')), {});
  assert.equal(ctx.run('D.patient'), null);
  assert.deepEqual(plain(ctx.run('D.encounters')), []);
});

test('the current patient: the stored one, else the first profile', () => {
  const ctx = modelContext(twoPatients());
  assert.equal(ctx.run('activeProfile().name'), 'Ann Lee');
  ctx.run('activeProfileId = 2');
  assert.equal(ctx.run('activeProfile().name'), 'Ben Lee');
  ctx.run('activeProfileId = 7');
  assert.equal(ctx.run('activeProfile().name'), 'Ann Lee');
  ctx.run('D.profiles = []');
  assert.equal(ctx.run('activeProfile()'), undefined);
});

test('applyProfile points the current names at the Household and queues a save each time', () => {
  const ctx = modelContext(twoPatients());
  ctx.run('delete D.householdData[2].payments; delete D.householdData[2].taxExpenses');
  ctx.run('applyProfile("2")');
  assert.equal(ctx.run('activeProfileId'), 2);
  assert.equal(ctx.saves(), 1);
  for (const key of ['patient', 'insurance', 'encounters', 'payments', 'appointments', 'authorizations',
    'records', 'communications', 'contacts', 'reps', 'taxExpenses']) {
    assert.equal(ctx.run(`D.${key} === D.householdData[2].${key}`), true, key);
  }
  ctx.run('D.encounters.push({ id: 5 })');
  assert.equal(ctx.run('householdOf(2).encounters.length'), 1);
  ctx.run('applyProfile(2)');
  assert.equal(ctx.saves(), 2, 'switching to the same patient still saves');
});

test('applyProfile for an id without a Household changes only the current id', () => {
  const ctx = modelContext(twoPatients());
  ctx.run('applyProfile(1)');
  ctx.run('applyProfile(9)');
  assert.equal(ctx.run('activeProfileId'), 9);
  assert.equal(ctx.run('D.encounters === D.householdData[1].encounters'), true);
  assert.equal(ctx.saves(), 1);
});

test('householdOf takes the id as a number or text, and the current patient without one', () => {
  const ctx = modelContext(twoPatients());
  ctx.run('applyProfile(2)');
  assert.equal(ctx.run('householdOf() === D.householdData[2]'), true);
  assert.equal(ctx.run('householdOf("1") === D.householdData[1]'), true);
  assert.equal(ctx.run('householdOf(1) === D.householdData[1]'), true);
  assert.equal(ctx.run('householdOf(3)'), undefined);
});

test('eachHousehold visits patients in ascending numeric id order', () => {
  const ctx = modelContext({ householdData: { 10: household(), 9: household(), 2: household() } });
  assert.deepEqual(plain(ctx.run('(() => { const ids = []; eachHousehold((h, id) => ids.push(id)); return ids; })()')), [2, 9, 10]);
});

test('newUid is the time in base 36 followed by random base-36 characters', () => {
  const ctx = modelContext();
  const before = Date.now();
  const uids = plain(ctx.run('Array.from({ length: 200 }, () => newUid())'));
  assert.equal(new Set(uids).size, uids.length);
  for (const uid of uids) {
    assert.match(uid, /^[0-9a-z]{15}$/);
    assert.ok(parseInt(uid.slice(0, 8), 36) >= before);
  }
});

test('nextId: one above the highest id in the list, 1 for the first', () => {
  const ctx = modelContext();
  const cases = [
    ['empty list', [], 1],
    ['missing list', undefined, 1],
    ['after the highest, not the last', [{ id: 4 }, { id: 2 }], 5],
    ['the highest removed: its id comes back', [{ id: 1 }, { id: 2 }], 3],
    ['ids stored as text', [{ id: '7' }, { id: 3 }], 8],
    ['an id that is not a number', [{ id: 'x' }, { id: 2 }, null], 3],
  ];
  for (const [name, list, expected] of cases) {
    ctx.list = list;
    assert.equal(ctx.run('nextId(list)'), expected, name);
  }
});

test('today is the local date, not the UTC date', (t) => {
  const zone = process.env.TZ;
  t.after(() => {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });
  const cases = [
    // An American evening is already tomorrow in UTC.
    ['America/New_York', '2026-03-05T02:30:00Z', '2026-03-04'],
    ['America/Los_Angeles', '2026-01-01T07:59:00Z', '2025-12-31'],
    ['Asia/Tokyo', '2026-03-04T20:00:00Z', '2026-03-05'],
    ['UTC', '2026-02-09T23:59:59Z', '2026-02-09'],
  ];
  for (const [timeZone, instant, expected] of cases) {
    process.env.TZ = timeZone;
    const ctx = modelContext();
    ctx.run(`(() => {
      const Real = Date;
      globalThis.Date = class extends Real {
        constructor(...args) { super(...(args.length ? args : [${Date.parse(instant)}])); }
        static now() { return ${Date.parse(instant)}; }
      };
    })()`);
    assert.equal(ctx.run('today()'), expected, `${timeZone} at ${instant}`);
  }
});
