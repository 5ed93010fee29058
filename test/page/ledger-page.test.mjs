// The Master Ledger: its table's cells and flags, the totals, the bill check,
// the household view's order and balances, and the ledger choice.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { JSDOM } from 'jsdom';
import { plain } from './harness.mjs';
import { modelContext, household } from './model-context.mjs';

const { window } = new JSDOM('');
const parse = (html) => window.document.createRange().createContextualFragment(html);
const cells = (tr) => [...tr.children].map((td) => td.textContent);

const PRACTICES = [
  { id: 1, name: 'Smith John MD', doctors: [] },
  { id: 2, name: 'John Smith', doctors: [] },
  { id: 3, name: 'Lakeside Clinic', doctors: [] },
];

// Patients in menu order 2, 1, 3 (ids), each with the lines given by id.
function ledger(linesById = {}, { payments = {}, current = 1 } = {}) {
  const profiles = [
    { id: 2, name: 'Ben', dob: '' }, { id: 1, name: 'Ann', dob: '' }, { id: 3, name: 'Cat', dob: '' }, { id: 4, name: 'Dee', dob: '' },
  ];
  const householdData = {};
  for (const id of [1, 2, 3]) householdData[id] = household({ encounters: linesById[id] || [], payments: payments[id] || [] });
  const ctx = modelContext({ profiles, providers: PRACTICES, householdData });
  // Dee's Household goes missing after the repairs: the view passes over her.
  ctx.run(`activeProfileId = ${current}; normalizeAll(); applyProfile(${current}); delete D.householdData[4];`);
  return ctx;
}

const line = (id, fields = {}) => ({ id, uid: `e${id}`, ref: `OVL-${id}`, providerId: 3, eobReceived: true, ...fields });
const call = (ctx, fn, ...args) => plain(ctx.run(`${fn}(...${JSON.stringify(args)})`));

// A line with every amount, a bill and an EOB, and one with blanks and two plan claims.
const twoLines = () => [
  line(1, { dos: '2026-01-02', doctor: 'Dr. Ray Stone', desc: 'Visit', codes: '99213', claim: 'C-1', charge: 200, allowed: '150',
    insurancePaid: 100, patientResp: 50, bill: { due: 30, lines: [] }, eob: { billed: 200 } }),
  line(2, { dos: '', providerId: 99, claim: ' ', charge: null, allowed: '  ', eobReceived: false,
    planClaims: [{ status: 'Paid', version: '', finalized: '2026-02-01' }, { status: 'Denied', version: 'R1', finalized: '2026-03-04' }] }),
];

test('the ledger table: twelve cells, blanks as dashes, Paid and Balance as money, the bill and plan lines', () => {
  const ctx = ledger({
    1: [
      ...twoLines(),
      line(3, { eobReceived: true, patientResp: null }),
    ],
  });
  const rows = [...parse(ctx.run('encounterTable(D.encounters)')).querySelectorAll('tbody tr')];
  assert.deepEqual(rows.map((tr) => tr.dataset.encounter), ['1', '2', '3']);
  assert.deepEqual(cells(rows[0]), ['01/02/2026', 'Lakeside ClinicDr. Ray Stone', 'Visit', '99213', 'C-1OVL-1', '$200.00', '$150.00',
    '$100.00', '$50.00Bill asks $30.00', '$0.00', '$30.00', 'Open']);
  assert.deepEqual(cells(rows[1]), ['', 'Unknown Provider', '', '', '—OVL-2Plan: Denied 03/04/2026 · 2 versions', '—', '—', '—', '—',
    '$0.00', '$0.00', 'Denied By Plan · Awaiting EOB']);
  assert.equal(rows[1].querySelector('small.flag').textContent, 'Plan: Denied 03/04/2026 · 2 versions');
  // A balance not known yet shows as nothing owed.
  assert.deepEqual(cells(rows[2]).slice(9), ['$0.00', '$0.00', 'Received · Check Missing Amounts']);
  assert.equal(rows[2].querySelector('.status').className, 'status green');
  assert.deepEqual([...rows[0].children].map((td) => td.className),
    ['', '', '', '', '', 'money', 'money', 'money', 'money', 'money', 'money', '']);
  assert.equal(call(ledger(), 'planLine', line(4, { planClaims: [{ status: 'Pending', finalized: '' }] })),
    '<br><small class="muted">Plan: Pending</small>');
});

test('the doctor line: only a doctor who is not the practice itself', () => {
  const ctx = ledger();
  const cases = [
    ['Dr. John Smith at Smith John MD', { providerId: 1, doctor: 'Dr. John Smith' }, ''],
    ['Smith, John at John Smith', { providerId: 2, doctor: 'Smith, John' }, 'Smith, John'],
    ['John Smith, MD at John Smith', { providerId: 2, doctor: 'John Smith, MD' }, ''],
    ['another doctor', { providerId: 3, doctor: 'Ray Stone' }, 'Ray Stone'],
    ['no doctor', { providerId: 3, doctor: ' ' }, ''],
  ];
  for (const [name, fields, shown] of cases) {
    assert.equal(parse(call(ctx, 'doctorLine', line(1, fields))).textContent, shown, name);
  }
});

test('billCheck: the two messages, the payments wording and the 0.01 tolerance', () => {
  const ctx = ledger();
  const check = (fields) => call(ctx, 'billCheck', line(1, fields));
  const asks = 'The bill asks for $80.00, but the EOB says you owe $50.00. Call the billing office and ask them to correct'
    + " the bill to match the EOB (have the EOB's claim number ready).";
  const cases = [
    ['no bill', { patientResp: 50, eob: {} }, null],
    ['asks more than owed', { patientResp: 50, patientPaid: 0, eob: {}, bill: { due: 80 } }, [asks]],
    ['after the payments the bill shows', { patientResp: 70, eob: {}, bill: { due: 80, patientPaid: 20 } },
      [asks.replace('owe $50.00.', 'owe $50.00 after your payments.')]],
    ['a payment recorded after the bill changes neither paper', { patientResp: 55, patientPaid: 55, eob: {}, bill: { due: 55 } }, null],
    ['a cent more is within reach', { patientResp: 50, eob: {}, bill: { due: 50.01 } }, null],
    ['two cents more is not', { patientResp: 50, eob: {}, bill: { due: 50.02 } },
      [asks.replace('$80.00', '$50.02')]],
    ['paid more than owed: owes nothing', { patientResp: 50, patientPaid: 60, eob: {}, bill: { due: 0 } }, null],
    ['no EOB yet', { eobReceived: false, patientResp: null, bill: { due: 80, charges: 300 }, eob: { billed: 200 } }, null],
    ['charges differ', { patientResp: 50, eob: { billed: 200 }, bill: { charges: 250.5 } },
      ['The bill shows charges of $250.50, but the EOB shows $200.00 billed to the plan. Ask the billing office why they differ.']],
    ['charges a cent apart', { patientResp: 50, eob: { billed: '200' }, bill: { charges: 200.01 } }, null],
    ['both', { patientResp: 50, eob: { billed: 200 }, bill: { due: 80, charges: 300 } },
      [asks, 'The bill shows charges of $300.00, but the EOB shows $200.00 billed to the plan. Ask the billing office why they differ.']],
  ];
  for (const [name, fields, expected] of cases) assert.deepEqual(check(fields), expected, name);
});

test('the status flags: a bill that does not match, and an EOB denial the status does not show', () => {
  const ctx = ledger({
    1: [
      line(1, { patientResp: 50, eob: { billed: 200 }, bill: { charges: 300 } }),
      line(2, { patientResp: 0, eob: { denied: true }, holdStatus: '' }),
      line(3, { patientResp: 40, eob: { denied: true } }),
    ],
  });
  ctx.run("D.encounters[2].status = 'Resolved'");
  const rows = [...parse(ctx.run('encounterTable(D.encounters)')).querySelectorAll('tbody tr')];
  const flags = (tr) => [...tr.querySelectorAll('small.flag')].map((el) => el.textContent);
  assert.deepEqual(flags(rows[0]), ["⚠ Bill doesn't match EOB"]);
  assert.deepEqual(flags(rows[1]), [], 'the status already says denied');
  assert.deepEqual(flags(rows[2]), ['Denied by plan']);
});

test('Search reads a ledger row\'s text made without its markup exactly as it reads the row', () => {
  const HOSTILE = '<b>&amp; "Ann\'s"</b>';
  const ctx = ledger({
    1: [
      ...twoLines(),
      line(3, { eobReceived: true, patientResp: null, ref: '' }),
      line(4, { patientResp: 50, eob: { billed: 200 }, bill: { charges: 300 }, doctor: 'Lakeside Clinic' }),
      line(5, { patientResp: 40, eob: { denied: true }, desc: HOSTILE, doctor: HOSTILE, claim: HOSTILE, codes: 'ÉLAN İ', charge: -1234567.5 }),
    ],
    2: [line(6, { dos: '2026-05-01', charge: 12.345 })],
  });
  ctx.run("D.encounters[4].status = 'Resolved'");
  assert.deepEqual(plain(ctx.run('D.encounters.map((line) => ledgerText(line, true))')),
    plain(ctx.run('D.encounters.map((line) => rowText(encounterRow(line)))')));
  assert.deepEqual(plain(ctx.run('householdLines().map(householdText)')),
    plain(ctx.run('householdLines().map((entry) => rowText(householdRow(entry)))')));
  // A practice renamed and committed: the texts name it anew.
  ctx.run("D.providers[2].name = 'Lakeshore Clinic'; commitChange()");
  assert.deepEqual(plain(ctx.run('D.encounters.map((line) => ledgerText(line, true))')),
    plain(ctx.run('D.encounters.map((line) => rowText(encounterRow(line)))')));
  assert.match(ctx.run('ledgerText(D.encounters[0], true)'), /lakeshore clinic/);
});

test('sumRows and ledgerTotals: null, empty and text amounts add nothing; no strip without lines', () => {
  const ctx = ledger();
  const lines = [
    { charge: 100.1, allowed: null, insurancePaid: '', patientResp: '20.5', patientPaid: 5, balance: null },
    { charge: '0.2', allowed: 80, patientResp: 'n/a', patientPaid: undefined, balance: 15.5 },
    null,
    {},
  ];
  assert.deepEqual(call(ctx, 'sumRows', lines),
    { charge: 100.3, allowed: 80, insurancePaid: 0, patientResp: 20.5, patientPaid: 5, balance: 15.5 });
  const strip = parse(call(ctx, 'ledgerTotals', lines)).querySelector('.ledger-totals');
  assert.deepEqual([...strip.children].map((cell) => cell.textContent), [
    'Charges$100.30', 'Allowed$80.00', 'Insurance Paid$0.00', 'Patient Responsibility$20.50', 'Patient Paid$5.00', 'Balance Due$15.50',
  ]);
  assert.equal(call(ctx, 'ledgerTotals', []), '');
  assert.equal(call(ctx, 'ledgerTotals', [null]), '');
});

test('the household view: newest first, one date in menu order, empty dates last, no flags, balances per patient', () => {
  const flagged = { patientResp: 50, eob: { billed: 200, denied: true }, bill: { charges: 300 } };
  const ctx = ledger({
    1: [line(11, { dos: '2026-03-01' }), line(12, { dos: '' }), line(13, { dos: '2026-01-01', ...flagged })],
    2: [line(21, { dos: '2026-03-01', patientResp: 20 }), line(22, { dos: '' }), line(23, { dos: '2026-05-01' })],
    3: [],
  }, { current: 1 });
  ctx.run('ledgerAll = true');
  const page = parse(ctx.run("renderers.ledger()"));
  const rows = [...page.querySelectorAll('tbody tr')];
  assert.deepEqual(rows.map((tr) => tr.dataset.hh), ['2|23', '2|21', '1|11', '1|13', '2|22', '1|12']);
  assert.deepEqual(rows.map((tr) => tr.firstElementChild.textContent), ['Ben', 'Ben', 'Ann', 'Ann', 'Ben', 'Ann']);
  assert.equal(rows[0].children.length, 13);
  assert.equal(rows[0].dataset.encounter, undefined, 'a household row opens through its patient');
  assert.equal(page.querySelector('small.flag'), null);
  assert.match(page.querySelector('h3').textContent, /^Master Ledger — Entire Household$/);
  assert.equal(page.querySelector('[data-action="add-encounter"]'), null);
  assert.equal(page.querySelector('#ledger-view').value, 'all');
  const balances = [...page.querySelectorAll('.card .split')].map((row) => row.textContent);
  assert.deepEqual(balances, ['Ben$20.00', 'Ann$50.00', 'Cat$0.00', 'Dee$0.00']);
  assert.match(page.querySelector('.ledger-totals').textContent, /Balance Due\$70\.00/);

  const nobody = ledger();
  nobody.run('ledgerAll = true');
  const empty = parse(nobody.run('renderers.ledger()'));
  assert.equal(empty.querySelector('.empty-row').textContent, 'No encounters yet for anyone in the household.');
  assert.equal(empty.querySelector('.ledger-totals'), null);
  assert.deepEqual([...empty.querySelectorAll('.card .split')].map((row) => row.textContent),
    ['Ben$0.00', 'Ann$0.00', 'Cat$0.00', 'Dee$0.00']);
});

test('the one-patient view and the ledger choice', () => {
  const ctx = ledger({ 1: [line(1, { dos: '2026-01-01' })], 2: [line(2, { dos: '2026-02-02' })] });
  const page = parse(ctx.run('renderers.ledger()'));
  assert.deepEqual([...page.querySelectorAll('#ledger-view option')].map((o) => [o.value, o.textContent, o.selected]), [
    ['2', 'Ben', false], ['1', 'Ann', true], ['3', 'Cat', false], ['4', 'Dee', false], ['all', 'Show All — Entire Household', false],
  ]);
  assert.equal(page.querySelector('#ledger-view').getAttribute('data-ledger-view'), '');
  assert.equal(page.querySelector('h3').textContent, 'Master Ledger — Ann');
  assert.deepEqual([...page.querySelectorAll('.section-head button')].map((b) => b.dataset.action),
    ['import-records', 'plan-paste', 'add-payment', 'add-encounter']);
  assert.deepEqual([...page.querySelectorAll('tbody tr')].map((tr) => tr.dataset.encounter), ['1']);
  assert.ok(page.querySelector('.ledger-totals'));

  const drawn = [];
  ctx.render = (id) => drawn.push([id, ctx.run('ledgerAll'), ctx.run('activeProfileId')]);
  ctx.nav = () => {};
  ctx.run("chooseLedgerView('all')");
  ctx.run("chooseLedgerView('2')");
  ctx.run("chooseLedgerView('99')");
  assert.deepEqual(drawn, [['ledger', true, 1], ['ledger', false, 2]]);
  assert.equal(ctx.run('D.encounters[0].id'), 2);

  const none = parse(ledger().run('renderers.ledger()'));
  assert.equal(none.querySelector('.empty-row').textContent, 'No encounters yet for Ann. Use + Add Encounter to create the first one.');
  assert.equal(none.querySelector('.ledger-totals'), null);
});
