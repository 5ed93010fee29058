import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { modelContext, household } from './model-context.mjs';

// Derives one line (id 1) with the given payments of its Household.
function derive(line, payments = []) {
  const ctx = modelContext();
  ctx.line = { id: 1, ...line };
  ctx.household = { payments };
  ctx.run('recalcEncounter(line, household)');
  return plain(ctx.line);
}

const versions = (...statuses) => statuses.map((status, i) => ({ id: `C1${'R'.repeat(i)}`, status, finalized: `2026-01-0${i + 1}` }));

test('status table, one row per situation, first row that holds wins', () => {
  const eob = { denied: false };
  const cases = [
    ['not received, self-pay, whatever the plan says', { selfPay: true, bill: {}, planClaims: versions('Paid') }, [], 'Awaiting Bill', 0, 0],
    ['not received, a bill and no plan status', { bill: { due: 40 } }, [], 'Bill Received · Awaiting EOB', 0, 0],
    ['not received, a bill and an empty newest status', { bill: {}, planClaims: versions('Paid', '') }, [], 'Bill Received · Awaiting EOB', 0, 0],
    ['not received, plan Denied', { planClaims: versions('Denied') }, [], 'Denied By Plan · Awaiting EOB', 0, 0],
    ['not received, plan Paid wins over a bill', { bill: {}, planClaims: versions('Paid') }, [], 'Plan Paid · Awaiting EOB', 0, 0],
    ['not received, another plan status', { planClaims: versions('In Process') }, [], 'Plan In Process · Awaiting EOB', 0, 0],
    ['not received, nothing else', {}, [], 'Awaiting EOB', 0, 0],
    ['not received, a balance-looking share still owes nothing', { eobReceived: false, patientResp: 80 }, [], 'Awaiting EOB', 0, 0],
    ['received, share missing', { eobReceived: true }, [], 'Received · Check Missing Amounts', null, 0],
    ['received, share null', { eobReceived: true, patientResp: null }, [], 'Received · Check Missing Amounts', null, 0],
    ['received, share empty text', { eobReceived: true, patientResp: '' }, [], 'Received · Check Missing Amounts', null, 0],
    ['received, share 0, nothing paid', { eobReceived: true, patientResp: 0 }, [], 'Resolved', 0, 0],
    ['received, share 0, paid 5', { eobReceived: true, patientResp: 0 }, [5], 'Credit Due', 0, 5],
    ['received, denied, nothing owed', { eobReceived: true, patientResp: 0, eob: { denied: true } }, [], 'Denied By Plan', 0, 0],
    ['received, denied, overpaid', { eobReceived: true, patientResp: 0, eob: { denied: true } }, [12.5], 'Credit Due', 0, 12.5],
    ['received, balance left', { eobReceived: true, patientResp: 100, eob }, [30], 'Open', 70, 0],
    ['received, kept older status while owed', { eobReceived: true, patientResp: 100, holdStatus: 'Appeal' }, [30], 'Appeal', 70, 0],
    ['received, kept older status once paid', { eobReceived: true, patientResp: 100, holdStatus: 'Appeal' }, [60, 40], 'Resolved', 0, 0],
  ];
  for (const [name, line, amounts, status, balance, credit] of cases) {
    const payments = amounts.map((amount) => ({ encounterId: 1, amount }));
    const got = derive(line, payments);
    assert.deepEqual([got.status, got.balance, got.credit], [status, balance, credit], name);
    assert.ok(!(got.balance > 0 && got.credit > 0), name);
  }
});

test('paid is the sum of this line\'s payments to the cent, stored amounts read as numbers', () => {
  const cases = [
    ['no payments', [], 0],
    ['10.10 and 20.20 give exactly 30.30', [10.1, 20.2], 30.3],
    ['amounts stored as text add up, not join', ['10.10', '5'], 15.1],
    ['a missing or unreadable amount counts 0', [undefined, 'n/a', 7], 7],
    ['sub-cent sums round half up', [0.005], 0.01],
  ];
  for (const [name, amounts, paid] of cases) {
    const payments = amounts.map((amount) => ({ encounterId: 1, amount }));
    assert.equal(derive({ eobReceived: true, patientResp: 50 }, payments).patientPaid, paid, name);
  }
});

test('payments that point at other lines do not count', () => {
  const payments = [
    { encounterId: 1, amount: 10 },
    { encounterId: 2, amount: 99 },
    { encounterId: '1', amount: 40 }, // compared as stored: text is not the number
    { amount: 5 },
  ];
  const got = derive({ eobReceived: true, patientResp: 25 }, payments);
  assert.deepEqual([got.patientPaid, got.balance, got.status], [10, 15, 'Open']);
});

test('a payment on a line whose amounts are not in raises paid but leaves balance and credit 0', () => {
  const got = derive({ eobReceived: false }, [{ encounterId: 1, amount: 20 }]);
  assert.deepEqual([got.patientPaid, got.balance, got.credit], [20, 0, 0]);
});

test('bill-lower: the bill asks for less than the EOB allows', () => {
  const cases = [
    ['due plus paid on the bill below the share', { due: 60, patientPaid: 20 }, true, 100, 80, true],
    ['one cent lower counts', { due: 99.99 }, true, 100, 99.99, true],
    ['half a cent or less is ignored', { due: 99.996 }, true, 100, 100, false],
    ['no EOB: the rule does not apply', { due: 60 }, false, 100, 100, false],
    ['a bill without due', { due: null, patientPaid: 10 }, true, 100, 100, false],
    ['a bill that asks more', { due: 120 }, true, 100, 100, false],
    ['due stored as text', { due: '60.00' }, true, 100, 60, true],
  ];
  for (const [name, bill, withEob, resp, balance, billLower] of cases) {
    const line = { eobReceived: true, patientResp: resp, bill, ...(withEob ? { eob: {} } : {}) };
    const got = derive(line);
    assert.deepEqual([got.balance, got.billLower, got.patientResp], [balance, billLower, resp], name);
  }
  const credited = derive({ eobReceived: true, patientResp: 100, eob: {}, bill: { due: 60, patientPaid: 20 } }, [{ encounterId: 1, amount: 90 }]);
  assert.deepEqual([credited.balance, credited.credit, credited.status], [0, 10, 'Credit Due']);
});

test('billLower keeps its value until a received line with amounts sets it afresh', () => {
  assert.equal(derive({ billLower: true, eobReceived: false }).billLower, true);
  assert.equal(derive({ billLower: true, eobReceived: true, patientResp: null }).billLower, true);
  assert.equal(derive({ billLower: true, eobReceived: true, patientResp: 10 }).billLower, false);
});

test('recalcAll derives every line of every patient with its own payments', () => {
  const ctx = modelContext({
    householdData: {
      2: household({
        encounters: [{ id: 7, eobReceived: true, patientResp: 50 }, { id: 8, eobReceived: true, patientResp: 10 }],
        payments: [{ encounterId: 7, amount: 20 }, { encounterId: 8, amount: 15 }, { encounterId: 7, amount: '5' }],
      }),
      // The same line id at another patient is another line.
      3: household({ encounters: [{ id: 7, eobReceived: true, patientResp: 50 }], payments: [] }),
      4: { patient: {} },
    },
  });
  ctx.run('recalcAll()');
  const lines = (id) => plain(ctx.run(`D.householdData[${id}].encounters`)).map((l) => [l.patientPaid, l.balance, l.credit, l.status]);
  assert.deepEqual(lines(2), [[25, 25, 0, 'Open'], [15, 0, 5, 'Credit Due']]);
  assert.deepEqual(lines(3), [[0, 50, 0, 'Open']]);
});

test('nextRef: "OVL-" and one above the highest over all patients, at least four digits', () => {
  const cases = [
    ['no lines anywhere', [], [], 'OVL-0001'],
    ['highest on the other patient', ['OVL-0003'], ['OVL-0041'], 'OVL-0042'],
    ['past four digits', ['OVL-9999'], [], 'OVL-10000'],
    ['never cut to four digits', ['OVL-12345'], ['OVL-0002'], 'OVL-12346'],
    ['a reference that is not a number is ignored', ['X-7', 'OVL-0002'], [], 'OVL-0003'],
    ['a bare number counts', ['17'], ['OVL-0009'], 'OVL-0018'],
    ['white space around the number', [' OVL- 12 '], [], 'OVL-0001'],
    ['surrounding white space after the prefix', ['OVL- 12 '], [], 'OVL-0013'],
    ['lower-case prefix is not a reference', ['ovl-0050'], ['OVL-0004'], 'OVL-0005'],
    ['missing and empty references', [undefined, ''], [], 'OVL-0001'],
  ];
  for (const [name, first, second, expected] of cases) {
    const lines = (refs) => refs.map((ref, i) => ({ id: i + 1, ref }));
    const ctx = modelContext({ householdData: { 1: household({ encounters: lines(first) }), 2: household({ encounters: lines(second) }) } });
    assert.equal(ctx.run('nextRef()'), expected, name);
  }
});

test('new lines: unique ids above every line of every patient, references that ascend, starting marks', () => {
  const ctx = modelContext({
    householdData: {
      1: household({ encounters: [{ id: 5000, ref: 'OVL-0007' }] }),
      2: household({ encounters: [{ id: 5001 }, { id: '5003' }] }),
    },
  });
  // The clock stands still: every line is made in the same millisecond.
  ctx.run('Date.now = () => 4998');
  const made = plain(ctx.run(`(() => {
    const made = [];
    for (const addend of [0, 2, 2, 3]) {
      const line = newLine({ desc: 'Visit', id: 1, ref: 'x' }, addend);
      householdOf(1).encounters.push(line);
      made.push(line);
    }
    return made;
  })()`));
  assert.deepEqual(made.map((l) => l.id), [5004, 5005, 5006, 5007]);
  assert.deepEqual(made.map((l) => l.ref), ['OVL-0008', 'OVL-0009', 'OVL-0010', 'OVL-0011']);
  assert.deepEqual(new Set(made.map((l) => l.uid)).size, 4);
  assert.deepEqual(made[0], { ...made[0], desc: 'Visit', claimChecked: true, paymentsMigrated: true, holdStatus: '' });
});

test('a stored line far ahead of the clock: new lines still go above it, one apart', () => {
  const ctx = modelContext({ householdData: { 1: household({ encounters: [{ id: 9000000000000 }] }), 2: household() } });
  ctx.run('Date.now = () => 5000');
  const ids = plain(ctx.run(`[1, 2, 3].map((addend) => {
    const line = newLine({ desc: 'Visit' }, addend);
    householdOf(addend === 2 ? 2 : 1).encounters.push(line);
    return line.id;
  })`));
  assert.deepEqual(ids, [9000000000001, 9000000000002, 9000000000003]);
});

test('sortEncounters: newest date first, stable within a date, undated last', () => {
  const ctx = modelContext();
  const order = plain(ctx.run(`(() => {
    const lines = [{ n: 'undated', dos: '' }, { n: 'march old', dos: '2026-03-01' }, { n: 'may', dos: '2026-05-01' },
      { n: 'no dos' }, { n: 'march new', dos: '2026-03-01' }];
    const same = sortEncounters(lines) === lines;
    return [same, ...lines.map((l) => l.n)];
  })()`));
  assert.deepEqual(order, [true, 'may', 'march old', 'march new', 'undated', 'no dos']);
});

test('encSnap keeps a deep copy of the line\'s fields, missing ones as null', () => {
  const ctx = modelContext();
  ctx.run(`line = { id: 3, dos: '2026-01-02', charge: 0, eob: { paid: 20, lines: [{ code: '99213' }] }, status: 'Open' }`);
  const snap = plain(ctx.run('snap = encSnap(line)'));
  assert.equal(Object.keys(snap).length, 22);
  assert.equal(snap.dos, '2026-01-02');
  assert.equal(snap.charge, 0);
  assert.equal(snap.claimForm, null);
  assert.equal('status' in snap || 'id' in snap, false);
  ctx.run(`line.eob.lines[0].code = '00000'; line.dos = ''; line.bill = { due: 5 }; Object.assign(line, snap)`);
  assert.deepEqual(plain(ctx.run('[line.dos, line.eob.lines[0].code, line.bill]')), ['2026-01-02', '99213', null]);
});
