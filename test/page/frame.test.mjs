// The frame's pieces that need no page: form fields, the patient form's
// records and message, the saved state, the starting patient, the load-error card.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, plain, storeStandIn } from './harness.mjs';

// The app script over a saved state; saves are counted, nothing is sent.
function app(saved = null) {
  let saves = 0;
  const ctx = loadScripts(['sample-data', 'plan-paste', 'provider-links', 'app'], {
    document: { getElementById: () => null, querySelector: () => null },
    OVL_STORE: storeStandIn({ save: () => { saves += 1; return saves; } }),
  });
  ctx.run(`OVL_SAVED = ${JSON.stringify(saved)}; D = desktopInitialState(); nav = () => {};`);
  ctx.saves = () => saves;
  return ctx;
}

const run = (ctx, code) => plain(ctx.run(code));

test('a new form shows only the start values its fields allow; an edit form shows the record', () => {
  const ctx = app();
  const today = run(ctx, 'today()');
  const cases = [
    ['text', '', ''],
    ['text', 'Ann', ''],
    ['text', '0', '0'],
    ['text', 'Not Required', 'Not Required'],
    ['number', '0', '0'],
    ['number', '12.5', ''],
    ['date', '2001-02-03', today],
    ['date', '', ''],
  ];
  for (const [type, given, shown] of cases) {
    const html = run(ctx, `field('L', 'n', ${JSON.stringify(type)}, ${JSON.stringify(given)})`);
    assert.match(html, new RegExp(`value="${shown}"`), `${type} ${given}`);
  }
  assert.match(run(ctx, `fieldsFor(true)('Name', 'name', 'text', '"><script>x</script>', 'required')`),
    /value="&quot;&gt;&lt;script&gt;x&lt;\/script&gt;" required>/);
  assert.equal(run(ctx, `selectField('Role <b>', 'role', ['A & B', { value: 'x"y', label: '<i>' }])`),
    '<div class="field"><label for="f-role">Role &lt;b&gt;</label><select id="f-role" name="role">'
    + '<option value="A &amp; B">A &amp; B</option><option value="x&quot;y">&lt;i&gt;</option></select></div>');
});

test('the patient form adds a profile, its Household and a plan, and makes the patient current', () => {
  const ctx = app({ profiles: [{ id: 4, name: 'Old', dob: '1950-01-01' }], householdData: { 4: { patient: { name: 'Old' } } } });
  const message = run(ctx, `FORM_ACTIONS.profile({
    name: 'Ann <Lee>', relationship: 'Child', dob: '', insChoice: 'yes', planName: '  ', planRole: 'Secondary',
    planMember: 'M1', planGroup: '', planStart: '', planDed: '', planDedMet: '0', planOop: '2500', planOopMet: '',
    holderRel: 'Parent', holderName: '', holderLink: '4',
  })`);
  assert.equal(run(ctx, 'activeProfileId'), 5);
  assert.equal(ctx.saves(), 1, 'making the patient current queues a save');
  // The model commits the change it makes, which gives the patient its address.
  const { uid, ...profile } = run(ctx, 'D.profiles[1]');
  assert.deepEqual(profile, { id: 5, name: 'Ann <Lee>', relationship: 'Child', dob: '' });
  assert.equal(uid, 'k5');
  const household = run(ctx, 'D.householdData[5]');
  assert.deepEqual(Object.keys(household), ['patient', 'selfPay', 'insurance', 'encounters', 'payments',
    'appointments', 'authorizations', 'records', 'communications', 'contacts', 'reps', 'taxExpenses']);
  assert.equal(household.selfPay, false);
  const [plan] = household.insurance;
  assert.equal(typeof plan.id, 'number');
  assert.match(plan.uid, /^[0-9a-z]{9,}$/);
  assert.deepEqual({ ...plan, id: 0, uid: '' }, {
    id: 0, uid: '', name: 'Insurance Plan (Name Not Entered)', role: 'Secondary', member: 'M1', group: '', start: '',
    end: '', deductible: null, dedMet: 0, oopMax: 2500, oopMet: 0, status: 'Active',
    holderRel: 'Parent', holderProfileId: 4, holderName: 'Old', holderDob: '', holderEmployer: '',
  });
  assert.equal(run(ctx, 'D.insurance === D.householdData[5].insurance'), true);
  assert.equal(message, 'Ann &lt;Lee&gt; was added with an insurance plan as their secondary plan and is now the current patient.'
    + ' Still to fill in when you have it: <b>date of birth, insurance plan: plan name, effective date</b>.'
    + ' Look for the orange <b>Incomplete</b> tag on Patient Profiles.');
});

test('self-pay, not sure yet, and the first patient of an empty household', () => {
  const ctx = app();
  const selfPay = run(ctx, "FORM_ACTIONS.profile({ name: 'Ben', relationship: 'Self', dob: '2000-01-01', insChoice: 'no' })");
  assert.equal(selfPay, 'Ben was added as a self-pay patient (no insurance) and is now the current patient.');
  assert.deepEqual(run(ctx, 'D.profiles.map((p) => p.id)'), [1]);
  assert.equal(run(ctx, 'D.householdData[1].selfPay'), true);
  const unsure = run(ctx, "FORM_ACTIONS.profile({ name: 'Cy', relationship: 'Other', dob: '2000-01-01', insChoice: '' })");
  assert.equal(unsure, 'Cy was added and is now the current patient. Still to fill in when you have it:'
    + ' <b>insurance (or mark self-pay)</b>. Look for the orange <b>Incomplete</b> tag on Patient Profiles.');
  assert.deepEqual(run(ctx, 'D.householdData[2].insurance'), []);
});

test('editing a patient renames the Household copy and every plan the patient holds', () => {
  const ctx = app({
    profiles: [{ id: 1, uid: 'k1', name: 'Ann', dob: '' }, { id: 2, uid: 'k2', name: 'Kid', dob: '' }],
    householdData: {
      1: { patient: { name: 'Ann', dob: '' }, insurance: [{ name: 'P', holderProfileId: null, holderName: 'Ann' }] },
      2: { patient: { name: 'Kid', dob: '' }, insurance: [{ name: 'Q', holderProfileId: '1', holderName: 'Ann' }] },
    },
  });
  const message = run(ctx, "FORM_ACTIONS['profile-edit']({ uid: 'k1', name: 'Ann Ray', relationship: 'Self', dob: '1980-01-01' })");
  assert.equal(message, "Ann Ray's profile was updated.");
  assert.deepEqual(run(ctx, 'D.householdData[1].patient'), { name: 'Ann Ray', dob: '1980-01-01' });
  assert.equal(run(ctx, 'D.householdData[1].insurance[0].holderName'), 'Ann');
  assert.equal(run(ctx, 'D.householdData[2].insurance[0].holderName'), 'Ann Ray');
  assert.deepEqual(run(ctx, "FORM_ACTIONS['profile-edit']({ uid: 'k9', name: 'X' })"),
    { nothingSaved: 'Nothing was saved: that patient no longer exists.' });
});

test('the saved state takes the current patient from the page and fills what is not set', () => {
  const ctx = app({ profiles: [{ id: 3, name: 'A' }], activeProfileId: 9, householdData: { 3: {} }, rightsSeen: '' });
  ctx.run('activeProfileId = 3');
  const state = run(ctx, 'savedState()');
  assert.equal(state.activeProfileId, 3);
  assert.deepEqual([state.providerRepairReviewed, state.providerRepairUndo, state.lastBackup, state.rightsSeen, state.fieldNameUndo],
    [false, null, null, null, null]);
  assert.deepEqual(Object.keys(state).sort(), ['activeProfileId', 'fieldNameUndo', 'householdData', 'lastBackup',
    'profiles', 'providerRepairReviewed', 'providerRepairUndo', 'providers', 'recordCategories', 'resources',
    'rightsSeen', 'taxExpenseCategories']);
});

test('a save hands over the shared keys in their fixed order, missing ones left out and keys that are not shared dropped', () => {
  const ctx = app();
  const loaded = {
    householdData: { 2: { patient: { name: 'Ann' } } },
    profiles: [{ id: 2, name: 'Ann' }], activeProfileId: 2, lastBackup: null, oldKey: true,
  };
  const { householdData, ...shared } = run(ctx, `storedForm({ ...${JSON.stringify(loaded)}, fieldNameUndo: null, rightsSeen: undefined, patient: { name: 'Ann' }, encounters: [] })`);
  assert.equal(JSON.stringify(shared), '{"profiles":[{"id":2,"name":"Ann"}],"activeProfileId":2,"lastBackup":null,"fieldNameUndo":null}');
  assert.deepEqual(householdData, loaded.householdData);
});

test('the starting patient: the stored one, else the first, else 1', () => {
  const cases = [
    [{ activeProfileId: 2, profiles: [{ id: 1 }, { id: 2 }] }, 2],
    [{ activeProfileId: '2', profiles: [{ id: 1 }] }, 2],
    [{ activeProfileId: 0, profiles: [{ id: 7 }, { id: 1 }] }, 7],
    [{ activeProfileId: null, profiles: [{ id: '5' }] }, 5],
    [{ activeProfileId: '', profiles: [] }, 1],
    [{ activeProfileId: null, profiles: [null, 'x', { id: 3 }] }, 3],
    [null, 1],
  ];
  for (const [saved, expected] of cases) {
    assert.equal(run(app(saved), 'startingPatientId()'), expected, JSON.stringify(saved));
  }
});

test('the load-error card removes angle brackets and ampersands from the detail', () => {
  const html = run(app(), `loadErrorCard('row "x" <script>alert(1)</script> &amp; more')`);
  assert.match(html, /<p class="muted">Technical detail: row "x" scriptalert\(1\)\/script amp; more<\/p>/);
  assert.equal((html.match(/</g) || []).length, 10, 'only the card\'s own tags');
});

test('a patient added over stored lists of another shape starts them afresh', () => {
  const ctx = app({ profiles: 5, householdData: 'none' });
  assert.equal(run(ctx, 'hasPatients()'), false);
  run(ctx, "FORM_ACTIONS.profile({ name: 'Ann', relationship: 'Self', dob: '', insChoice: 'no' })");
  assert.deepEqual(run(ctx, 'D.profiles.map((p) => p.name)'), ['Ann']);
  assert.equal(run(ctx, 'D.householdData[1].patient.name'), 'Ann');
});

test('when the model cannot be built from the rows, only the card shows and nothing is ever saved', async () => {
  const content = { innerHTML: '' };
  let saves = 0;
  const ctx = loadScripts(['app'], {
    document: { querySelector: (selector) => (selector === '#content' ? content : null) },
    OVL_STORE: storeStandIn({ save: () => { saves += 1; return saves; }, startShown: () => {} }),
    OVL_READY: Promise.resolve(),
  });
  ctx.run("desktopInitialState = () => { throw new Error('profiles <broken>'); }");
  await ctx.run('startPage()');
  assert.match(content.innerHTML, /Ovalune could not open your records.*Technical detail: profiles broken/s);
  ctx.run('persist(); persist()');
  assert.equal(saves, 0);
});

test('the dispatcher: with no patient only add-profile, confirm-yes and the listed actions act; confirm-yes runs once', () => {
  const ctx = app();
  ctx.run(`globalThis.ran = []; globalThis.draws = 0; globalThis.told = []; render = () => { draws += 1; }; openModal = (html) => told.push(html);
    for (const name of ['add-profile', 'add-provider', 'quick-add', 'add-encounter', 'backup-restore', 'import-records', 'rights-print']) {
      ACTIONS[name] = () => ran.push(name);
    }`);
  const tried = ['add-profile', 'add-provider', 'quick-add', 'add-encounter', 'backup-restore', 'import-records', 'rights-print', 'no-such-action'];
  for (const name of tried) ctx.run(`handleAction(${JSON.stringify(name)}, {})`);
  assert.deepEqual(run(ctx, 'ran'), ['add-profile', 'backup-restore', 'import-records', 'rights-print']);
  assert.equal(run(ctx, 'draws'), 4, 'the others draw the first-run screen again');
  assert.equal(run(ctx, 'told').filter((html) => html.includes('Add a patient first')).length, 3, 'and the known ones say why');

  ctx.run("globalThis.confirmed = []; confirmBox('Sure?', '', 'Go', () => confirmed.push('first'))");
  ctx.run("confirmBox('Sure?', '', 'Go', () => confirmed.push('second'))");
  ctx.run("handleAction('confirm-yes', {}); handleAction('confirm-yes', {})");
  assert.deepEqual(run(ctx, 'confirmed'), ['second'], 'a newer confirmation replaces the waiting one, which runs once');

  run(ctx, "FORM_ACTIONS.profile({ name: 'Ann', relationship: 'Self', dob: '', insChoice: 'no' })");
  ctx.run('ran.length = 0');
  for (const name of tried) ctx.run(`handleAction(${JSON.stringify(name)}, {})`);
  assert.deepEqual(run(ctx, 'ran'), tried.slice(0, -1), 'with a patient every known action acts');
});
