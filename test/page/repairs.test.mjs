import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { plain } from './harness.mjs';
import { modelContext, storedModel, household } from './model-context.mjs';

// Rows an older version stored: the global row and one row per patient, each
// shown here as its parsed JSON.
const OLDER_ROWS = JSON.parse(fs.readFileSync(new URL('./fixtures/older-state-rows.json', import.meta.url), 'utf8'));

// The saved state as the storage bridge rebuilds it from the rows.
function savedFromRows(rows) {
  const saved = { ...rows.global, householdData: {} };
  for (const [key, data] of Object.entries(rows)) {
    if (key.startsWith('household:')) saved.householdData[key.slice('household:'.length)] = data;
  }
  return structuredClone(saved);
}

// The older rows after one run of the repairs.
function repairedOlder() {
  const ctx = modelContext(savedFromRows(OLDER_ROWS));
  ctx.run('activeProfileId = 3; normalizeAll()');
  return ctx;
}

const lineOf = (ctx, patient, id) => plain(ctx.run(`D.householdData[${patient}].encounters.find((l) => l.id === ${id})`));

test('a second run straight after the first changes nothing', () => {
  const cases = [
    ['older rows', savedFromRows(OLDER_ROWS)],
    ['first start', null],
    ['every list missing', { profiles: [{ id: 1, name: 'A' }], householdData: { 1: { patient: { name: 'A', dob: '' } } } }],
  ];
  for (const [name, saved] of cases) {
    const ctx = modelContext(saved);
    ctx.run('activeProfileId = 1; normalizeAll()');
    const once = storedModel(ctx);
    ctx.run('normalizeAll()');
    assert.deepEqual(storedModel(ctx), once, name);
  }
});

test('containers and categories: the two categories go before the last one', () => {
  const cases = [
    ['empty list', [], ['Explanation Of Benefits', 'Bills / Statements']],
    ['only Other', ['Other'], ['Bills / Statements', 'Explanation Of Benefits', 'Other']],
    ['lower-case name is another name', ['bills / statements', 'Other'], ['bills / statements', 'Bills / Statements', 'Explanation Of Benefits', 'Other']],
    ['one present', ['Explanation Of Benefits', 'Other'], ['Explanation Of Benefits', 'Bills / Statements', 'Other']],
    ['missing list', null, ['Explanation Of Benefits', 'Bills / Statements']],
  ];
  for (const [name, categories, expected] of cases) {
    const ctx = modelContext({ recordCategories: categories, householdData: null });
    ctx.run('delete D.householdData; normalizeAll()');
    assert.deepEqual(plain(ctx.run('D.recordCategories')), expected, name);
    assert.deepEqual(plain(ctx.run('D.householdData')), {}, name);
  }
  assert.deepEqual(plain(repairedOlder().run('D.recordCategories')),
    ['Office / Clinic Notes', 'Correspondence', 'Bills / Statements', 'Explanation Of Benefits', 'Other']);
});

test('identities: profiles and practices get "k" and their id, everything else a new uid', () => {
  const ctx = repairedOlder();
  assert.deepEqual(plain(ctx.run('D.profiles.map((p) => p.uid)')), ['k3', 'k5', 'k6']);
  assert.deepEqual(plain(ctx.run('D.providers.slice(0, 2).map((p) => p.uid)')), ['k1', 'k2']);
  const resources = plain(ctx.run('D.resources.map((r) => r.uid)'));
  assert.match(resources[0], /^[0-9a-z]{9,}$/);
  assert.equal(resources[1], 'r-kept');
  const uids = plain(ctx.run(`(() => {
    const uids = [];
    eachHousehold((h) => HOUSEHOLD_LISTS.forEach((k) => h[k].forEach((item) => uids.push(item.uid))));
    return uids;
  })()`));
  assert.ok(uids.every((uid) => typeof uid === 'string' && uid !== ''));
  assert.equal(new Set(uids).size, uids.length);
  assert.equal(lineOf(ctx, 3, 13).uid, 'line-13', 'a uid that exists stays');
});

test('every Household gets its ten lists; a patient without a Household gets one', () => {
  const ctx = repairedOlder();
  const lists = ['insurance', 'encounters', 'payments', 'appointments', 'authorizations', 'records',
    'communications', 'contacts', 'reps', 'taxExpenses'];
  for (const id of [3, 5, 6]) {
    for (const key of lists) assert.ok(ctx.run(`Array.isArray(D.householdData[${id}].${key})`), `${id} ${key}`);
  }
  assert.deepEqual(plain(ctx.run('D.householdData[6].patient')), { name: 'Cy Lee', dob: '' });
  assert.equal(ctx.run('D.householdData[6].selfPay'), false);
  assert.deepEqual(plain(ctx.run('Object.keys(D.householdData)')), ['3', '5', '6']);
});

test('a current patient without a Household keeps what was typed for them', () => {
  // A first start: the screens' lists belong to no Household yet.
  const ctx = modelContext(null);
  ctx.run(`normalizeAll();
    D.profiles.push({ id: 1, name: 'Ann' });
    applyProfile(1);
    D.records.unshift({ name: 'Typed for Ann' });
    normalizeAll()`);
  assert.deepEqual(plain(ctx.run('householdOf(1).records.map((r) => r.name)')), ['Typed for Ann']);
  assert.equal(ctx.run('D.records === householdOf(1).records && D.patient === householdOf(1).patient'), true);
  assert.deepEqual(plain(ctx.run('householdOf(1).patient')), { name: 'Ann', dob: '' });

  // Lists that already belong to another patient are not taken over.
  const two = modelContext({ profiles: [{ id: 1, name: 'Ann' }, { id: 2, name: 'Ben' }], householdData: { 1: household() } });
  two.run('applyProfile(1); applyProfile(2); normalizeAll()');
  assert.equal(two.run('householdOf(2).records !== householdOf(1).records && D.records === householdOf(2).records'), true);
});

test('ledger lines: received and kept statuses come from the older status once', () => {
  const ctx = repairedOlder();
  const cases = [
    ['"Awaiting EOB" without eobReceived', 101, false, ''],
    ['"Appeal" is kept', 9, true, 'Appeal'],
    ['no status at all', 4, true, ''],
    ['a standard status', 12, true, ''],
    ['stored false and empty are never changed', 13, false, ''],
    ['"Credit Due"', 14, true, ''],
  ];
  for (const [name, id, received, hold] of cases) {
    const line = lineOf(ctx, 3, id);
    assert.deepEqual([line.eobReceived, line.holdStatus], [received, hold], name);
  }
  assert.deepEqual([lineOf(ctx, 3, 9).status, lineOf(ctx, 3, 9).balance], ['Appeal', 75]);
});

test('an older paid figure becomes one payment, once', () => {
  const ctx = repairedOlder();
  const payments = (patient) => plain(ctx.run(`D.householdData[${patient}].payments`)).map(({ uid, ...rest }) => rest);
  const migrated = (encounterId, date, amount) => ({ encounterId, date, amount, method: 'Other', note: 'Recorded before payment tracking' });
  assert.deepEqual(payments(3), [
    { encounterId: 4, amount: 25, date: '2024-01-12', method: 'Card', note: '' }, // already had one
    migrated(9, '2024-01-10', 25),
    migrated(12, ctx.run('today()'), 30), // no date of service: today; stored as text, paid as a number
  ]);
  assert.deepEqual(payments(5), [migrated(101, '2024-03-05', 25)]);
  const flags = plain(ctx.run('D.householdData[3].encounters.map((l) => l.paymentsMigrated)'));
  assert.ok(flags.every((flag) => flag === true));
  // Line 14 was migrated before: its old figure is not paid again.
  assert.deepEqual([lineOf(ctx, 3, 14).patientPaid, lineOf(ctx, 3, 14).status], [0, 'Open']);
  assert.deepEqual([lineOf(ctx, 3, 12).patientPaid, lineOf(ctx, 3, 12).status], [30, 'Resolved']);
});

test('communications are linked once to the line whose claim their old related text names', () => {
  const ctx = repairedOlder();
  const links = plain(ctx.run('D.householdData[3].communications.map((c) => c.encounterUid)'));
  assert.deepEqual(links, [lineOf(ctx, 3, 9).uid, '', '', '']);
  ctx.run(`D.householdData[3].communications[1].related = 'A12345678'; normalizeAll()`);
  assert.equal(ctx.run('D.householdData[3].communications[1].encounterUid'), '', 'not looked at again');
});

test('references continue above the highest anywhere, oldest date first, then by id', () => {
  const ctx = repairedOlder();
  const refs = plain(ctx.run('D.householdData[3].encounters.map((l) => [l.id, l.ref])'));
  assert.deepEqual(refs, [[101, 'OVL-0010'], [9, 'OVL-0009'], [4, 'OVL-0008'], [12, 'OVL-0002'], [13, 'OVL-0005'], [14, 'OVL-0006']]);

  const dates = modelContext({
    householdData: {
      1: household({ encounters: [{ id: 1, dos: '2024-02-01' }, { id: 2 }, { id: 3, dos: '' }, { id: 4, dos: '2024-01-01', ref: '' }] }),
    },
  });
  dates.run('normalizeAll()');
  assert.deepEqual(plain(dates.run('D.householdData[1].encounters.map((l) => l.ref)')),
    ['OVL-0003', 'OVL-0004', 'OVL-0001', 'OVL-0002'], 'empty date first, missing date last');
});

test('a run for some patients walks only their Households; references still continue above the highest anywhere', () => {
  const ctx = modelContext({
    householdData: {
      1: household({ encounters: [{ id: 1, ref: 'OVL-0007', uid: 'a' }, { id: 2, uid: 'b' }] }),
      2: household({ encounters: [{ id: 3, dos: '2024-01-01' }] }),
    },
  });
  ctx.run('normalizeAll([2])');
  const line = plain(ctx.run('D.householdData[2].encounters[0]'));
  assert.equal(line.ref, 'OVL-0008');
  assert.match(line.uid, /^[0-9a-z]{9,}$/);
  assert.equal(line.status, 'Received · Check Missing Amounts');
  assert.deepEqual(plain(ctx.run('D.householdData[1].encounters[1]')), { id: 2, uid: 'b' });
});

test('made-up claim numbers are cleared once per line', () => {
  const ctx = repairedOlder();
  const claims = plain(ctx.run('D.householdData[3].encounters.map((l) => [l.claim, l.claimChecked])'));
  assert.deepEqual(claims, [
    ['', true], // CLM-123456
    ['A12345678', true],
    ['', true], // CLM-DEMO-000123
    ['clm-123456', true],
    ['SELF-000001', true], // checked before: typed later, so it stays
    ['CLM-1234567', true],
  ]);
  assert.equal(lineOf(ctx, 5, 101).claim, 'B777');
});

test('doctor names with the credential in the middle are tidied; doubles go', () => {
  const ctx = repairedOlder();
  assert.deepEqual(plain(ctx.run('D.providers[0].doctors')),
    ['Jane Q Smith, MD', 'Jane Smith MD', 'Smith, Jane MD', 'Jane Md Smith', 'Ann Lee, MD']);
  assert.equal(lineOf(ctx, 3, 101).doctor, 'Jane Q Smith, MD');

  const without = modelContext({
    providers: [{ id: 1, name: 'X', doctors: ['Jane Q MD Smith'] }],
    householdData: { 1: household({ encounters: [{ id: 1, doctor: 'Jane Q MD Smith' }] }) },
  });
  without.run('OVL_CCDA = undefined; normalizeAll()');
  assert.deepEqual(plain(without.run('[D.providers[0].doctors[0], householdOf(1).encounters[0].doctor]')),
    ['Jane Q MD Smith', 'Jane Q MD Smith'], 'left alone without the name cleaner');
});

test('practice repair: a practice named but missing is put back once, with its doctor', () => {
  const ctx = repairedOlder();
  assert.deepEqual(plain(ctx.run('D.providers[2]')), {
    id: 3, uid: 'k3', name: 'Northside Cardiology LLC', type: 'Other', npi: '', phone: '', fax: '', website: '',
    billingContact: '', recordsContact: '', portal: '', address: '', status: 'Active', balance: 0, doctors: ['Raj Patel'],
  });
  assert.equal(ctx.run('D.providers.length'), 3);
  const records = plain(ctx.run('D.householdData[3].records.map((r) => r.providerId)'));
  assert.deepEqual(records, [3, 3, null, null, 2, 77]); // the portal and "not sure" stay unlinked
  assert.equal(lineOf(ctx, 3, 13).providerId, 1, '"The Valley Clinic" is "Valley Clinic, PLLC"');
  assert.deepEqual(plain(ctx.run('D.providers[1].doctors')), ['Dr. Park'], 'the appointment\'s doctor');
  assert.equal(ctx.run('D.householdData[3].appointments[0].providerId'), 2);
});

test('text fields that hold another shape become text, and the repairs and menu go on', () => {
  const ctx = modelContext({
    profiles: [{ id: 1, name: { toString: 1 }, relationship: 7, dob: null }],
    providers: [{ id: 1, name: ['Lake', 'Clinic'], doctors: ['Dr. Lee', { toString: 1 }] }],
    recordCategories: ['Office / Clinic Notes', 12, 'Other'],
    householdData: {
      1: { patient: { name: { toString: 1 }, dob: 19800203 }, insurance: [{ id: 1, name: 42, member: { a: 1 } }] },
    },
  });
  ctx.run('activeProfileId = 1; normalizeAll()');
  const model = storedModel(ctx);
  assert.deepEqual(model.profiles[0], { id: 1, uid: 'k1', name: '{"toString":1}', relationship: '7', dob: null });
  assert.equal(model.providers[0].name, '["Lake","Clinic"]');
  assert.deepEqual(model.providers[0].doctors, ['Dr. Lee', '{"toString":1}']);
  assert.ok(model.recordCategories.includes('12'));
  assert.deepEqual(plain(ctx.run('D.householdData[1].patient')), { name: '{"toString":1}', dob: '19800203' });
  const plan = plain(ctx.run('D.householdData[1].insurance[0]'));
  assert.deepEqual([plan.name, plan.member], ['42', '{"a":1}']);
});
