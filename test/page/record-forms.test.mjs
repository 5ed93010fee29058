// The record forms' readers, branches and markup: ledger lines, payments,
// plans and practices, on a small household with the model loaded.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { modelContext, household } from './model-context.mjs';
import { domPage } from './page-dom.mjs';

const HOSTILE = '<img src=x onerror=alert(1)>" data-action="undo-import';

// Ann (current) with two plans, and three practices.
function records({ providers, lines = [], payments = [], insurance, patients } = {}) {
  const ctx = modelContext({
    profiles: patients || [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }],
    providers: providers || [
      { id: 1, name: 'Sunrise Family Medicine', tin: '111111111', doctors: ['Jane Public, MD'], doctorInfo: { 'Jane Public, MD': { npi: '1234567890' } } },
      { id: 2, name: 'Dover Clinic', tin: '', doctors: [] },
      { id: 3, name: 'Harbor Imaging', tin: '333333333', doctors: [], importId: 'imp-1' },
    ],
    householdData: {
      1: household({
        insurance: insurance || [
          { id: 77, uid: 'p77', name: 'Blue Plan', role: 'Primary', status: 'Active' },
          { id: 78, uid: 'p78', name: 'Old Plan', role: 'Old Plan', status: 'Expired' },
        ],
        encounters: lines,
        payments,
      }),
    },
  });
  ctx.run('activeProfileId = 1; normalizeAll(); applyProfile(1)');
  return ctx;
}

const run = (ctx, code) => plain(ctx.run(code));
const call = (ctx, fn, ...args) => plain(ctx.run(`${fn}(...${JSON.stringify(args)})`));

// The ledger line form as a new user fills it in.
const NEW_LINE = {
  dos: '2026-03-02', providerId: '1', doctor: 'Jane Public', npi: '', tin: '111111111', desc: 'Office visit',
  codes: '99213', diagnosis: 'R05', claim: ' C-100 ', coverage: '77', charge: '200', eobReceived: 'yes',
  allowed: '150', insurancePaid: '120', patientResp: '30', paidAtVisit: '20',
};

test('typedAmount reads typed and printed amounts to cents, and nothing readable as null', () => {
  const ctx = records();
  const cases = [
    ['$1,234.567', 1234.57],
    ['  ', null],
    [null, null],
    [undefined, null],
    ['(5.00)', null],
    ['-5', -5],
    ['$,$', 0],
    ['1.005', 1.01],
    ['2.5e1', 25],
    ['.5', 0.5],
    ['1.2.3', null],
    ['12 USD', null],
    ['1e400', null],
    [12.344, 12.34],
  ];
  for (const [value, expected] of cases) assert.equal(call(ctx, 'typedAmount', value), expected, String(value));
});

test('calcEncounter: the EOB block counts only when the EOB is in; self-pay plan paid 0; no NaN plan', () => {
  const ctx = records();
  const cases = [
    ['received, billed to a plan', { coverage: '77', eobReceived: 'yes', charge: '200', allowed: '150', insurancePaid: '120', patientResp: '30' },
      { charge: 200, allowed: 150, insurancePaid: 120, patientResp: 30, eobReceived: true, planId: 77, selfPay: false }],
    ['not received: typed amounts are dropped', { coverage: '77', eobReceived: 'no', charge: '', allowed: '150', insurancePaid: '120', patientResp: '30' },
      { charge: null, allowed: null, insurancePaid: null, patientResp: null, eobReceived: false, planId: 77, selfPay: false }],
    ['self-pay received: the plan paid 0 whatever was typed', { coverage: 'self', eobReceived: 'yes', charge: '90', allowed: '', insurancePaid: '45', patientResp: '90' },
      { charge: 90, allowed: null, insurancePaid: 0, patientResp: 90, eobReceived: true, planId: null, selfPay: true }],
    ['received with blank boxes', { coverage: '77', eobReceived: 'yes', allowed: '', insurancePaid: ' ', patientResp: '' },
      { charge: null, allowed: null, insurancePaid: null, patientResp: null, eobReceived: true, planId: 77, selfPay: false }],
    ['no coverage chosen', { eobReceived: 'no' },
      { charge: null, allowed: null, insurancePaid: null, patientResp: null, eobReceived: false, planId: null, selfPay: false }],
    ['a coverage that is no number', { coverage: 'x', eobReceived: 'no' },
      { charge: null, allowed: null, insurancePaid: null, patientResp: null, eobReceived: false, planId: null, selfPay: false }],
  ];
  for (const [name, values, expected] of cases) assert.deepEqual(call(ctx, 'calcEncounter', values), expected, name);
});

test('a new line: practice, doctor, reference, the payment at the visit and the balance in the message', () => {
  const ctx = records();
  const message = call(ctx, 'FORM_ACTIONS.encounter', NEW_LINE);
  const [line] = run(ctx, 'D.encounters');
  assert.deepEqual({ ...line, id: 0, uid: '' }, {
    id: 0, uid: '', dos: '2026-03-02', providerId: 1, provider: 'Sunrise Family Medicine', doctor: 'Jane Public, MD',
    npi: '', tin: '111111111', desc: 'Office visit', codes: '99213', diagnosis: 'R05', claim: 'C-100', ref: 'OVL-0001',
    claimChecked: true, paymentsMigrated: true, holdStatus: '', charge: 200, allowed: 150, insurancePaid: 120,
    patientResp: 30, eobReceived: true, planId: 77, selfPay: false,
    patientPaid: 20, balance: 10, credit: 0, status: 'Open', billLower: false,
  });
  assert.deepEqual(run(ctx, 'D.payments.map(({ uid, ...rest }) => rest)'),
    [{ encounterId: line.id, date: '2026-03-02', amount: 20, method: 'Other', note: 'Paid at the visit' }]);
  assert.equal(message, "Encounter C-100 (OVL-0001) (03/02/2026, Sunrise Family Medicine) was added to Ann Lee's ledger"
    + ' with a patient balance of $10.00.');
});

test('new lines that wait, pay nothing at the visit, or have no practice', () => {
  const cases = [
    ['EOB not in', { eobReceived: 'no', paidAtVisit: '' }, { status: 'Awaiting EOB', allowed: null, patientResp: null, payments: 0 }],
    ['self-pay waiting', { coverage: 'self', eobReceived: 'no', paidAtVisit: '0' }, { status: 'Awaiting Bill', allowed: null, patientResp: null, payments: 0 }],
    ['received, share missing', { patientResp: '', paidAtVisit: '5' }, { status: 'Received · Check Missing Amounts', allowed: 150, patientResp: null, payments: 1 }],
    ['paid more than owed', { paidAtVisit: '45.5' }, { status: 'Credit Due', allowed: 150, patientResp: 30, payments: 1 }],
  ];
  for (const [name, change, expected] of cases) {
    const ctx = records();
    const message = call(ctx, 'FORM_ACTIONS.encounter', { ...NEW_LINE, ...change });
    const [line] = run(ctx, 'D.encounters');
    assert.deepEqual({ status: line.status, allowed: line.allowed, patientResp: line.patientResp, payments: run(ctx, 'D.payments.length') },
      expected, name);
    if (line.status !== 'Open' && line.status !== 'Credit Due') {
      assert.match(message, new RegExp(` as <b>${line.status}</b>\\. It isn't counted in the balance until the amounts are entered\\.$`), name);
    }
  }
  const ctx = records();
  call(ctx, 'FORM_ACTIONS.encounter', { ...NEW_LINE, providerId: '', doctor: '', tin: '' });
  const [line] = run(ctx, 'D.encounters');
  assert.deepEqual([line.providerId, line.provider], [0, ''], 'no practice: id 0, no name written');
  assert.equal(run(ctx, 'D.providers.length'), 3);
});

test('lines made in one millisecond get different ids, and each payment its own line', () => {
  const ctx = records({ lines: [{ id: 5000, uid: 'a', ref: 'OVL-0009', dos: '2026-01-01', eobReceived: false }] });
  ctx.run('Date.now = () => 5000');
  call(ctx, 'FORM_ACTIONS.encounter', NEW_LINE);
  call(ctx, 'FORM_ACTIONS.encounter', { ...NEW_LINE, dos: '2026-03-01', paidAtVisit: '7' });
  const lines = run(ctx, 'D.encounters');
  assert.deepEqual(lines.map((l) => [l.id, l.ref, l.dos]),
    [[5001, 'OVL-0010', '2026-03-02'], [5002, 'OVL-0011', '2026-03-01'], [5000, 'OVL-0009', '2026-01-01']]);
  assert.deepEqual(run(ctx, 'D.payments.map((p) => [p.encounterId, p.amount])'), [[5001, 20], [5002, 7]]);
  assert.deepEqual(lines.map((l) => l.patientPaid), [20, 7, 0]);
});

const EOB_LINE = {
  id: 900, uid: 'l900', ref: 'OVL-0003', dos: '2026-02-01', providerId: 1, provider: 'Sunrise Family Medicine',
  doctor: 'Jane Public, MD', npi: '1234567890', tin: '111111111', desc: 'Visit', claim: 'E-9', charge: 300,
  allowed: 200, insurancePaid: 150, patientResp: 50, eobReceived: true, planId: 77, selfPay: false,
  eob: { splitPatient: true, deductible: 20, copay: 10, coinsurance: 20, notCovered: null, discount: 5, billed: 300 },
};

// The edit form of EOB_LINE as it opens, with some boxes changed.
const editOf = (change) => ({
  id: '900', dos: '2026-02-01', providerId: '1', doctor: 'Jane Public, MD', npi: '1234567890', tin: '111111111',
  desc: 'Visit', codes: '', diagnosis: '', claim: 'E-9', coverage: '77', charge: '300', eobReceived: 'yes',
  allowed: '200', insurancePaid: '150', patientResp: '50', deductible: '20', notCovered: '', copay: '10',
  coinsurance: '20', discount: '5', ...change,
});

test('an edit of a line whose EOB splits the share: the parts make the patient\'s share, the discount never', () => {
  const ctx = records({ lines: [EOB_LINE], payments: [{ uid: 'y', encounterId: 900, amount: 10, date: '2026-02-02' }] });
  const message = call(ctx, "FORM_ACTIONS['encounter-edit']", editOf({ patientResp: '999', deductible: '25.10', notCovered: '4.95', discount: '100' }));
  const [line] = run(ctx, 'D.encounters');
  assert.equal(line.patientResp, 60.05);
  assert.deepEqual(line.eob, {
    splitPatient: true, deductible: 25.1, copay: 10, coinsurance: 20, notCovered: 4.95, discount: 100,
    allowed: 200, paid: 150, patient: 60.05, billed: 300,
    practice: 'Sunrise Family Medicine', doctor: 'Jane Public, MD', npi: '1234567890', tin: '111111111',
    dos: '2026-02-01', codes: '', claim: 'E-9',
  });
  assert.equal(line.userEdited, true);
  assert.equal(message, 'Encounter E-9 (OVL-0003) was updated. Status: <b>Open</b>, patient balance $50.05.');
  // All four parts blank: no share at all, never 0.
  call(ctx, "FORM_ACTIONS['encounter-edit']", editOf({ deductible: '', notCovered: '', copay: '', coinsurance: '' }));
  assert.equal(run(ctx, 'D.encounters[0].patientResp'), null);
  assert.equal(run(ctx, 'D.encounters[0].status'), 'Received · Check Missing Amounts');
});

test('a line moved off a practice an import added removes it only once nothing uses it', () => {
  const imported = { id: 900, uid: 'l900', ref: 'OVL-0001', dos: '2026-02-01', providerId: 3, provider: 'Harbor Imaging', eobReceived: false };
  const cases = [
    ['unused after the move', [imported], [], [1, 2]],
    ['another line still uses it', [imported, { ...imported, id: 901, uid: 'l901', ref: 'OVL-0002' }], [], [1, 2, 3]],
    ['a record names it', [imported], [{ uid: 'r', provider: 'Harbor Imaging' }], [1, 2, 3]],
  ];
  for (const [name, lines, records_, expected] of cases) {
    const ctx = records({ lines });
    ctx.run(`D.records.push(...${JSON.stringify(records_)})`);
    call(ctx, "FORM_ACTIONS['encounter-edit']", editOf({ providerId: '2', doctor: '', npi: '', tin: '', eobReceived: 'no' }));
    assert.deepEqual(run(ctx, 'D.providers.map((p) => p.id)'), expected, name);
  }
  // A Health Summary row that names its id keeps it too: its id must not pass to the next practice added.
  const linked = records({ lines: [imported] });
  linked.run("clinicalOf(1).sections.visits = { tables: [{ rows: [{ c: ['x'], providerId: 3 }] }] }");
  call(linked, "FORM_ACTIONS['encounter-edit']", editOf({ providerId: '2', doctor: '', npi: '', tin: '', eobReceived: 'no' }));
  assert.deepEqual(run(linked, 'D.providers.map((p) => p.id)'), [1, 2, 3]);
  // A practice the user added stays even when unused.
  const ctx = records({ lines: [{ ...imported, providerId: 2, provider: 'Dover Clinic' }] });
  call(ctx, "FORM_ACTIONS['encounter-edit']", editOf({ providerId: '1', eobReceived: 'no' }));
  assert.deepEqual(run(ctx, 'D.providers.map((p) => p.id)'), [1, 2, 3]);
});

test('edits and payments whose line or patient is gone write nothing and say so', () => {
  const ctx = records({ lines: [EOB_LINE] });
  const before = JSON.stringify(run(ctx, 'D.householdData'));
  const gone = (what) => ({ nothingSaved: `Nothing was saved: that ${what} no longer exists.` });
  assert.deepEqual(call(ctx, "FORM_ACTIONS['encounter-edit']", editOf({ id: '901' })), gone('encounter'));
  assert.deepEqual(call(ctx, 'FORM_ACTIONS.payment', { encounterId: '901', amount: '5', date: '2026-03-01', method: 'Card' }), gone('encounter'));
  assert.deepEqual(call(ctx, "FORM_ACTIONS['payment-edit']", { uid: 'x', encounterId: '', amount: '5' }), gone('encounter'));
  assert.deepEqual(call(ctx, 'FORM_ACTIONS.payment', { encounterId: '900', amount: '0.001', date: '2026-03-01' }),
    { nothingSaved: 'Nothing was saved: a payment must be more than $0.00.' });
  assert.deepEqual(call(ctx, "FORM_ACTIONS['profile-edit']", { uid: 'k9', name: 'X' }), gone('patient'));
  assert.equal(JSON.stringify(run(ctx, 'D.householdData')), before);
});

test('payments: recorded, edited, and what the message says of the line', () => {
  const waiting = { id: 901, uid: 'l901', ref: 'OVL-0004', dos: '2026-02-03', providerId: 2, eobReceived: false, coverage: 'self' };
  const selfPay = { id: 902, uid: 'l902', ref: 'OVL-0005', dos: '2026-02-04', providerId: 2, eobReceived: false, selfPay: true };
  const ctx = records({ lines: [EOB_LINE, waiting, selfPay] });
  const pay = (values) => call(ctx, 'FORM_ACTIONS.payment', { date: '2026-03-01', method: 'Card', note: '', ...values });
  assert.equal(pay({ encounterId: '900', amount: '20' }),
    'A payment of $20.00 was recorded on E-9 (OVL-0003). Remaining balance: <b>$30.00</b>.');
  assert.equal(pay({ encounterId: '900', amount: '40.004' }),
    "A payment of $40.00 was recorded on E-9 (OVL-0003). That's <b>$10.00</b> more than the patient owes, so it's tracked as a <b>credit / refund due</b>.");
  assert.equal(pay({ encounterId: '901', amount: '5' }),
    'A payment of $5.00 was recorded on OVL-0004. This encounter is still <b>Awaiting EOB</b>. The payment will count once the EOB amounts are entered.');
  assert.match(pay({ encounterId: '902', amount: '5' }), /still <b>Awaiting Bill<\/b>/);
  const [first] = run(ctx, 'D.payments');
  assert.deepEqual({ ...first, uid: '' }, { uid: '', encounterId: 900, date: '2026-03-01', amount: 20, method: 'Card', note: '' });
  const edited = call(ctx, "FORM_ACTIONS['payment-edit']",
    { uid: first.uid, encounterId: '900', amount: '12.5', date: '2026-03-05', method: 'Check', note: 'Mailed' });
  assert.equal(edited, "The payment was updated on E-9 (OVL-0003). That's <b>$2.50</b> more than the patient owes, so it's tracked as a <b>credit / refund due</b>.");
  assert.deepEqual(run(ctx, 'D.payments[0]'), { uid: first.uid, encounterId: 900, date: '2026-03-05', amount: 12.5, method: 'Check', note: 'Mailed' });
  assert.equal(run(ctx, 'D.payments.length'), 4);
});

test('an edit or a payment commits its own lines alone, and leaves the model as a walk of every line would', () => {
  const waiting = { id: 901, uid: 'l901', ref: 'OVL-0004', dos: '2026-02-03', providerId: 2, eobReceived: false, coverage: 'self' };
  const owed = { id: 902, uid: 'l902', ref: 'OVL-0005', dos: '2026-01-04', providerId: 2, eobReceived: true, patientResp: 80 };
  const ctx = records({ lines: [EOB_LINE, waiting, owed], payments: [{ uid: 'y', encounterId: 902, amount: 30, date: '2026-02-02' }] });
  // The step (which commits itself), then every line walked: the same model. Answers the
  // ids of the lines the screen hears the commit touched.
  const same = (step) => {
    ctx.run(step);
    const touched = run(ctx, 'D.householdData');
    const ids = run(ctx, 'Array.from(linesNewestCommitTouched(householdOf()) || [], (line) => line.id).sort().join()');
    ctx.run('normalizeAll()');
    assert.deepEqual(touched, run(ctx, 'D.householdData'), step);
    assert.equal(run(ctx, 'linesNewestCommitTouched(householdOf())'), null);
    return ids;
  };
  assert.equal(same(`FORM_ACTIONS['encounter-edit'](${JSON.stringify(editOf({ patientResp: '70', deductible: '40' }))})`), '900');
  assert.equal(same("FORM_ACTIONS.payment({ encounterId: '900', amount: '20', date: '2026-03-01', method: 'Card', note: '' })"), '900');
  // The payment moved to another line: both lines are derived again.
  assert.equal(same("FORM_ACTIONS['payment-edit']({ uid: 'y', encounterId: '900', amount: '30', date: '2026-02-02', method: 'Card', note: '' })"),
    '900,902');
  assert.deepEqual(run(ctx, 'D.encounters.map((line) => [line.id, line.patientPaid, line.balance])'),
    [[901, 0, 0], [900, 50, 20], [902, 0, 80]]);
});

test('the plan form: Expired only before today, blank limits unknown, self-pay ends', () => {
  const ctx = records({ insurance: [] });
  ctx.run('householdOf().selfPay = true');
  const today = run(ctx, 'today()');
  const plan = (values) => {
    call(ctx, 'FORM_ACTIONS.insurance', { name: '', role: 'Primary', member: 'M', group: '', start: '', deductible: '', dedMet: '',
      oopMax: '', oopMet: '', holderRel: 'Self', holderName: '', holderLink: '', ...values });
    return run(ctx, 'D.insurance[0]');
  };
  const endsToday = plan({ end: today, name: ' Blue ' });
  assert.deepEqual([endsToday.name, endsToday.status, endsToday.deductible, endsToday.oopMax, endsToday.dedMet, endsToday.oopMet],
    ['Blue', 'Active', null, null, 0, 0]);
  assert.equal(run(ctx, 'householdOf().selfPay'), false);
  const ended = plan({ end: '2000-01-01', deductible: '0', oopMax: '6000', dedMet: '-10' });
  assert.deepEqual([ended.name, ended.status, ended.deductible, ended.oopMax, ended.dedMet],
    ['Insurance Plan (Name Not Entered)', 'Expired', 0, 6000, -10]);
  assert.equal(ended.holderName, 'Ann Lee');
  assert.notEqual(ended.id, endsToday.id);
  assert.deepEqual(run(ctx, 'D.insurance.map((p) => p.status)'), ['Expired', 'Active'], 'the newest plan goes first');
});

test('the practice form: doctors from the editor, refusals, renames', () => {
  const ctx = records();
  const rows = (...list) => list.map(([name, npi = '', original = '']) => ({ original, name, credentials: ' MD ', npi, specialty: '' }));
  const cases = [
    ['two doctors and an empty row', rows(['Jane Smith, MD', '1234567890'], ['  '], ['Omar Reyes']),
      { doctors: ['Jane Smith, MD', 'Omar Reyes'], renames: [] }],
    ['an ID number for a name', rows(['Jane Smith'], ['NPI 1234567890']), { refusal: 'Enter a doctor name, not an ID number.' }],
    ['the same doctor twice', rows(['Jane Smith'], ['Dr. Jane Smith, MD']), { refusal: 'This doctor is listed twice. Please keep one entry.' }],
    ['a renamed row', rows(['Jane Smith-Ray', '', 'Jane Smith'], ['Omar Reyes', '', 'Omar Reyes']),
      { doctors: ['Jane Smith-Ray', 'Omar Reyes'], renames: [{ from: 'Jane Smith', to: 'Jane Smith-Ray' }] }],
  ];
  for (const [name, list, expected] of cases) {
    const read = call(ctx, 'readDoctorRows', list);
    if (expected.refusal) assert.deepEqual(read, expected, name);
    else assert.deepEqual({ doctors: read.doctors, renames: read.renames }, expected, name);
  }
  const doctors = call(ctx, 'readDoctorRows', rows(['Jane Smith, MD', ' 1234567890 '], ['__proto__']));
  assert.deepEqual(doctors.doctorInfo['Jane Smith, MD'], { credentials: 'MD', npi: '1234567890', specialty: '' });
  assert.deepEqual(Object.keys(ctx.run('readDoctorRows')(rows(['__proto__'])).doctorInfo), ['__proto__']);
  ctx.doctors = ctx.run('readDoctorRows')(rows(['Jane Smith, MD', '1234567890']));
  ctx.run("FORM_ACTIONS.provider({ name: 'Lakeview Clinic', type: 'Specialist', npi: '', tin: ' 12-3456789 ', status: 'Active' }, null, doctors)");
  const added = run(ctx, 'D.providers[3]');
  assert.deepEqual([added.id, added.name, added.tin, added.balance, added.doctors], [4, 'Lakeview Clinic', '12-3456789', 0, ['Jane Smith, MD']]);
});

test('practice choices: "— Not listed —" first and chosen unless a practice is given or named', () => {
  const ctx = records();
  const chosen = (html) => [...html.matchAll(/<option value="([^"]*)" selected>/g)].map((m) => m[1]);
  const cases = [
    ['new form, no practice', "practiceField('P', '')", ['']],
    ['new form, a practice given', "practiceField('P', '2')", ['2']],
    ['a practice that is gone', "practiceField('P', 9)", ['']],
    ['an item naming a practice by text', "practiceField('P', practiceChoice({ provider: 'DOVER CLINIC, LLC' }))", ['2']],
    ['an item naming no practice on file', "practiceField('P', practiceChoice({ provider: 'Elsewhere' }))", ['']],
    ['an item with an id', "practiceField('P', practiceChoice({ providerId: 3, provider: 'Dover Clinic' }))", ['3']],
  ];
  for (const [name, code, expected] of cases) {
    const html = run(ctx, code);
    assert.match(html, /<select id="f-providerId" name="providerId"><option value=""[^>]*>— Not listed —<\/option><option value="1"/, name);
    assert.deepEqual(chosen(html), expected, name);
  }
});

test('edit forms keep a stored value no choice offers, and a line billed to nothing shows no coverage', () => {
  const ctx = records({
    lines: [{ ...EOB_LINE, planId: 55 }, { id: 901, uid: 'b', ref: 'OVL-0004', eobReceived: false, planId: null, selfPay: false }],
    payments: [{ uid: 'pay1', encounterId: 900, amount: 5, date: '2026-01-02', method: 'Venmo', note: '' }],
    patients: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Grandparent', dob: '' }],
  });
  const selected = (html, name) => (new RegExp(`name="${name}"[^>]*>.*?<option value="([^"]*)" selected>([^<]*)<`).exec(html) || [])
    .slice(1);
  ctx.run('formWrap = (title, body) => { globalThis.shown = body; }; $ = () => null; toggleEob = () => {}');
  ctx.run('profileEditForm(D.profiles[0])');
  assert.deepEqual(selected(run(ctx, 'shown'), 'relationship'), ['Grandparent', 'Grandparent']);
  const payment = run(ctx, "paymentFormBody(900, D.payments[0])");
  assert.deepEqual(selected(payment, 'method'), ['Venmo', 'Venmo']);
  assert.match(payment, /<input type="hidden" name="encounterId" value="900">/);
  assert.match(payment, /data-line-find[^>]* value="02\/01\/2026 · E-9 \(OVL-0003\) · Sunrise Family Medicine · Balance \$45\.00"/);
  const line = run(ctx, 'encounterFormBody(D.encounters[0])');
  assert.deepEqual(selected(line, 'coverage'), ['55', 'A plan no longer listed']);
  assert.match(line, /<option value="77">Blue Plan \(Primary\)<\/option>/);
  assert.doesNotMatch(line, /Old Plan \(Old Plan\)/, 'an expired plan that is not the line\'s own');
  assert.match(line, /name="patientResp" value="50"/);
  assert.match(line, /name="deductible" value="20"/);
  assert.match(line, /name="notCovered" value=""/);
  assert.doesNotMatch(line, /paidAtVisit/);
  assert.equal(run(ctx, 'coverageChoice(D.encounters[1])'), undefined);
  assert.deepEqual(selected(run(ctx, 'encounterFormBody(null, 2)'), 'coverage'), ['77', 'Blue Plan (Primary)']);
  assert.match(run(ctx, 'encounterFormBody(null, 2)'), /<option value="2" selected>Dover Clinic<\/option>/);
  assert.match(run(ctx, 'encounterFormBody(null, 2)'), /name="paidAtVisit"/);
});

test('names from papers and typing reach forms, choices, the practice detail and messages only escaped', () => {
  const ctx = records({
    providers: [{ id: 1, uid: 'k1', name: HOSTILE, npi: HOSTILE, tin: '', doctors: [HOSTILE], doctorInfo: { [HOSTILE]: { npi: HOSTILE } } }],
    lines: [{ id: 900, uid: 'l', ref: 'OVL-0001', dos: HOSTILE, claim: HOSTILE, providerId: 1, eobReceived: false, doctor: HOSTILE }],
    patients: [{ id: 1, uid: 'k1', name: HOSTILE, relationship: HOSTILE, dob: '' }],
    insurance: [{ id: 77, name: HOSTILE, role: HOSTILE, status: 'Active' }],
  });
  ctx.run('openModal = (html) => { globalThis.shown = html; }; formWrap = (title, body) => { globalThis.shown = esc(title) + body; }');
  ctx.run('$ = () => ({ elements: { coverage: {} } }); toggleEob = () => {}');
  const markup = [];
  for (const code of ['encounterFormBody(D.encounters[0])', 'encounterFormBody(null, 1)', 'paymentFormBody(900, null)',
    'doctorLine(D.encounters[0])', 'outsideLink(D.providers[0].name)', "rowActions('provider', D.providers[0].name)"]) {
    markup.push(run(ctx, code));
  }
  for (const code of ['practiceDetail(1)', 'profileEditForm(D.profiles[0])', 'encounterForm(D.encounters[0])', "paymentForm('', null)"]) {
    ctx.run(code);
    markup.push(run(ctx, 'shown'));
  }
  markup.push(call(ctx, "FORM_ACTIONS['encounter-edit']", { ...editOf({ id: '900', claim: HOSTILE, eobReceived: 'no' }) }));
  markup.push(call(ctx, 'FORM_ACTIONS.payment', { encounterId: '900', amount: '5', date: '2026-01-01' }));
  markup.push(call(ctx, 'FORM_ACTIONS.encounter', { ...NEW_LINE, claim: HOSTILE, coverage: 'self' }));
  for (const html of markup) {
    assert.doesNotMatch(html, /<img/);
    assert.doesNotMatch(html, /" data-action="undo-import/);
    assert.doesNotMatch(html, /\bdata-action="undo-import/);
  }
  assert.match(markup[6], /&lt;img src=x onerror=alert\(1\)&gt;&quot; data-action=&quot;undo-import/);
});

test('cells and links: money, doctorLine, outside links and row actions', () => {
  const ctx = records();
  assert.deepEqual(['null', "''", "' '", '0', '12.5'].map((v) => run(ctx, `money(${v})`)),
    ['<span class="muted">—</span>', '<span class="muted">—</span>', '<span class="muted">—</span>', '$0.00', '$12.50']);
  const lines = [
    [{ providerId: 1, doctor: 'Omar Reyes' }, '<br><small class="muted">Omar Reyes</small>'],
    [{ providerId: 1, doctor: '' }, ''],
    [{ providerId: 2, doctor: 'Dover Clinic' }, ''],
    [{ providerId: 9, doctor: 'Unknown Provider' }, ''],
  ];
  for (const [line, expected] of lines) assert.equal(call(ctx, 'doctorLine', line), expected, line.doctor);
  ctx.run("D.providers.push({ id: 4, name: 'Dr. John A. Smith' })");
  assert.equal(call(ctx, 'doctorLine', { providerId: 4, doctor: 'John Smith, MD' }), '');
  const links = [
    ['https://portal.example.com/a?b=1&c=2', undefined, '<a href="https://portal.example.com/a?b=1&amp;c=2" target="_blank" rel="noopener noreferrer">https://portal.example.com/a?b=1&amp;c=2</a>'],
    ['http://example.com', 'Portal', '<a href="http://example.com/" target="_blank" rel="noopener noreferrer">Portal</a>'],
    ['javascript:alert(1)', 'Portal', 'Portal'],
    ['file:///etc/passwd', undefined, 'file:///etc/passwd'],
    ['www.example.com', undefined, 'www.example.com'],
    ['', 'None', 'None'],
    [null, undefined, ''],
  ];
  for (const [address, text, expected] of links) assert.equal(call(ctx, 'outsideLink', address, text), expected, String(address));
  assert.equal(call(ctx, 'rowActions', 'provider', 'k1'), '<span class="row-actions"><button type="button" class="btn small ghost"'
    + ' data-edit="provider|k1">Edit</button><button type="button" class="btn small ghost row-del" data-del="provider|k1">Delete</button></span>');
});

test('fmtDate writes stored dates as mm/dd/yyyy and leaves other text', () => {
  const ctx = records();
  const cases = [['2026-03-05', '03/05/2026'], ['March 5', 'March 5'], [null, ''], [undefined, ''], ['2026-3-5', '2026-3-5']];
  for (const [value, expected] of cases) assert.equal(call(ctx, 'fmtDate', value), expected, String(value));
});

test('the payment form\'s encounter box: the owed lines first, a screenful drawn, narrowed by typing, chosen with keys or a click', async () => {
  // 60 lines: the first ten paid in full, the rest owed.
  const lines = Array.from({ length: 60 }, (_, i) => ({
    id: 1000 + i, uid: `e${i}`, ref: `OVL-${String(i + 1).padStart(4, '0')}`, dos: `2026-01-${String((i % 28) + 1).padStart(2, '0')}`,
    providerId: 1, claim: `C-${i}`, charge: 100, allowed: 80, insurancePaid: 60, patientResp: 20, eobReceived: true,
  }));
  const payments = lines.slice(0, 10).map((line, i) => ({ uid: `pay${i}`, encounterId: line.id, amount: 20, date: '2026-02-01', method: 'Card' }));
  const page = await domPage({
    profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }], activeProfileId: 1,
    providers: [{ id: 1, uid: 'k1', name: 'Sunrise Family Medicine', doctors: [] }], rightsSeen: '2026-01-01T00:00:00.000Z',
    householdData: { 1: household({ selfPay: true, encounters: lines, payments }) },
  });
  page.run("handleAction('add-payment', document.createElement('button'))");
  // The dialog opens with the focus in the empty box, which shows its choices.
  const box = page.$('#record-form [data-line-find]');
  assert.equal(page.document.activeElement, box);
  const shown = () => [...page.document.querySelectorAll('#line-choices [role="option"]')].map((option) => option.textContent);
  assert.equal(shown().length, 50);
  assert.equal(shown()[0], '01/11/2026 · C-10 (OVL-0011) · Sunrise Family Medicine · Balance $20.00', 'owed first');
  assert.match(page.$('#line-choices p').textContent, /^50 of 60 shown, owed first\./);

  const type = (text) => {
    box.value = text;
    box.dispatchEvent(new page.window.Event('input', { bubbles: true }));
  };
  const key = (name) => box.dispatchEvent(new page.window.KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));
  type('c-5');
  assert.deepEqual(shown(), [
    '01/06/2026 · C-5 (OVL-0006) · Sunrise Family Medicine · Paid in full',
    ...Array.from({ length: 10 }, (_, i) => `01/${String(((50 + i) % 28) + 1).padStart(2, '0')}/2026 · C-5${i} (OVL-00${51 + i}) · Sunrise Family Medicine · Balance $20.00`),
  ].sort((a, b) => (a.endsWith('full') ? 1 : 0) - (b.endsWith('full') ? 1 : 0)));
  assert.equal(page.formValues().encounterId, '');
  key('ArrowDown');
  key('ArrowDown');
  assert.equal(key('Enter'), false, 'Enter takes the choice and does not send the form');
  assert.equal(page.formValues().encounterId, '1051');
  assert.equal(page.$('#line-choices').hidden, true);
  assert.equal(box.validationMessage, '');

  type('nothing like it');
  assert.equal(page.formValues().encounterId, '');
  assert.match(page.$('#line-choices').textContent, /No encounter holds that\./);
  type('c-59');
  page.click('#line-choices [role="option"]');
  assert.equal(page.formValues().encounterId, '1059');
  page.setValue('amount', '5');
  page.submit();
  await page.settle();
  assert.match(page.dialogText(), /A payment of \$5\.00 was recorded on C-59 \(OVL-0060\)\. Remaining balance: \$15\.00\./);
});
