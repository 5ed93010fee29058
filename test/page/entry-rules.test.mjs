// The entry form's rules that stand apart from the page: applying a reader's
// values, moving a value, where a named kind goes, what is still missing, the
// code flag and the full-date test. The form itself is tested end to end.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, loadShellText, plain, shellText } from './harness.mjs';

const ctx = loadOpenScript(loadShellText(loadScripts(['templates', 'speech-labels'])), 'entry');
const { OVL_TEMPLATES, OVL_SPEECH } = ctx;

// A new state for a template, as start makes it (patient 1, no paper).
const fresh = (id) => ctx.freshState(OVL_TEMPLATES.BY_ID[id], null, 1);
const field = (id, part, fieldId) => OVL_TEMPLATES.BY_ID[id][part].find((f) => f.id === fieldId);
const heard = (value, words = value) => ({ value, heard: words });
const lineKeys = (state) => state.lines.map((line) => line.key);

test('a full date is yyyy-mm-dd that exists on the calendar', () => {
  const cases = [
    ['2026-10-10', true], ['2024-02-29', true], ['2000-02-29', true], ['2026-12-31', true],
    ['2026-02-31', false], ['2025-02-29', false], ['1900-02-29', false], ['2026-04-31', false],
    ['2026-13-01', false], ['2026-00-10', false], ['2026-01-00', false], ['0000-01-01', false],
    ['2026-1-5', false], [' 2026-01-05', false], ['10/10/2026', false], ['', false], [null, false], [20261010, false],
  ];
  for (const [value, full] of cases) assert.equal(ctx.isFullDate(value), full, String(value));
  assert.equal(ctx.dateFlag('2026-02-31'), 'Heard "2026-02-31" — not a full date. Type the date.');
});

test('the code flag lists only the parts that fit no code shape, and skips boxes of other codes', () => {
  const code = field('statement', 'line', 'code');
  const flag = (codes) => `⚠ ${codes} doesn't look like a valid code. It's kept exactly as entered. Check it against the paper.`;
  const cases = [
    [code, '99214, K57.32, 0450, abc', flag('abc')],
    [code, '99214,36415 ,  J1100, 0001U, k57.32, 12345678, 450', ''],
    [code, 'U07.1, 9921, 992144', flag('U07.1, 992144')],
    [code, ' , 99214,', ''],
    [code, '', ''],
    [field('statement', 'line', 'modifiers'), 'xx', ''],
    [field('cms1500', 'line', 'pos'), 'xx', ''],
    [field('cms1500', 'line', 'dxPointer'), 'xx', ''],
    [field('cms1500', 'header', 'b10d'), 'xx', ''],
    [field('ub04', 'header', 'fl4'), 'xx', ''],
    [field('ub04', 'header', 'fl17'), 'xx', ''],
    [field('ub04', 'header', 'fl71'), 'xx', ''],
    [field('eob', 'line', 'reasonCodes'), 'CO-45', flag('CO-45')],
    [field('statement', 'line', 'desc'), 'abc', ''],
    [code, '<img src=x onerror=alert(1)>', flag('<img src=x onerror=alert(1)>')],
  ];
  for (const [box, value, expected] of cases) assert.equal(ctx.codeFlag(box, value), expected, `${box.label}: ${value}`);
});

test('the missing list: usual header boxes, then lines with a value, else "At least one"', () => {
  const statement = fresh('statement');
  assert.deepEqual(plain(ctx.missingList(statement)), [
    'Practice / Facility', 'Patient', 'Account Number', 'Statement Date', 'Balance Due (As Printed)', 'At least one Charge Line',
  ]);
  ctx.addLine(statement);
  ctx.addLine(statement);
  ctx.setRef(statement, 'h:practice', 'Lake Clinic');
  ctx.setRef(statement, `l:${statement.lines[1].key}:date`, '2026-10-10');
  ctx.setRef(statement, `l:${statement.lines[2].key}:code`, '99214');
  ctx.setRef(statement, `l:${statement.lines[2].key}:desc`, 'Visit');
  ctx.setRef(statement, `l:${statement.lines[2].key}:charge`, '100');
  ctx.setRef(statement, `l:${statement.lines[2].key}:date`, '2026-10-11');
  assert.deepEqual(plain(ctx.missingList(statement)), [
    'Patient', 'Account Number', 'Statement Date', 'Balance Due (As Printed)',
    'Charge Line 2: Code (CPT / HCPCS / Revenue / As Printed), Description, Charge',
  ]);
  assert.deepEqual(plain(ctx.missingList(fresh('cms1500'))), [
    "Patient's Name", "Insured's ID Number", 'Diagnosis A', 'Federal Tax ID Number', 'Total Charge',
    'Billing Provider Name, Address, Phone', 'At least one Service Line',
  ]);
  assert.deepEqual(plain(ctx.missingList(fresh('letter'))), ['Decision', 'Letter Date', 'Authorization Number', 'Service', 'Requested Practice / Facility']);
  assert.deepEqual(plain(ctx.missingList(fresh('other'))), []);
});

test('refForKind: the source\'s own line, else the header, else the first line; no box gives null', () => {
  const statement = fresh('statement');
  ctx.addLine(statement);
  statement.notPlaced.push({ heard: 'x' });
  statement.lines[1].unplaced.push({ heard: 'y' });
  const [first, second] = lineKeys(statement);
  const eob = fresh('eob');
  eob.lines[0].unplaced.push({ heard: 'C-1' });
  const ub04 = fresh('ub04');
  const cases = [
    [statement, 'date', 'n:0', `l:${first}:date`],
    [statement, 'date', `u:${second}:0`, `l:${second}:date`],
    [statement, 'practice', `u:${second}:0`, 'h:practice'],
    [statement, 'owe', 'n:0', 'h:balanceDue'],
    [statement, 'zip', 'n:0', null],
    [statement, 'phone', 'n:0', null],
    [statement, 'dx', 'n:0', null],
    [statement, 'nonsense', 'n:0', null],
    [eob, 'claim', `u:${eob.lines[0].key}:0`, 'h:claim'],
    [eob, 'owe', `u:${eob.lines[0].key}:0`, `l:${eob.lines[0].key}:owe`],
    [ub04, 'code', 'n:0', `l:${ub04.lines[0].key}:hcpcs`],
    [ub04, 'dx', 'n:0', 'h:fl67'],
    [fresh('cms1500'), 'dx', 'n:0', 'h:b21a'],
    [fresh('letter'), 'statementDate', 'n:0', 'h:letterDate'],
    [fresh('letter'), 'date', 'n:0', null],
  ];
  for (const [state, kind, from, expected] of cases) assert.equal(ctx.refForKind(state, kind, from), expected, `${state.tpl.id} ${kind} ${from}`);
  assert.equal(ctx.kindLabel('zip'), 'ZIP Code');
  assert.equal(ctx.kindLabel('own thing'), 'own thing');
});

test('a Prefill fills and marks empty boxes, adds lines up to its number, and never writes over a value', () => {
  const state = fresh('statement');
  ctx.setRef(state, 'h:account', 'A-1');
  ctx.setRef(state, `l:${state.lines[0].key}:code`, '99213');
  state.dirty = false;
  const took = ctx.applyPrefill(state, {
    header: { practice: heard('Lake Clinic'), account: heard('B-2'), statementDate: heard('', 'last Tuesday'), patient: null, dueDate: heard('') },
    lines: [
      { n: 1, fields: { code: heard('99214'), charge: heard('100', '$100') } },
      { n: 4, fields: { date: heard('', 'someday'), desc: heard('Lab') }, unplaced: [{ heard: 'office visit' }] },
    ],
    notPlaced: [{ heard: '99214' }, { heard: 'Box 12', why: "There's no box 12 on this form." }, { heard: '' }],
    notes: ['A note.'],
  }, 'voice');
  assert.equal(took, true);
  assert.equal(state.dirty, true);
  assert.equal(state.lines.length, 4);
  const [one, two, three, four] = state.lines;
  assert.deepEqual(plain(state.header), { account: heard('A-1', ''), practice: heard('Lake Clinic') });
  assert.deepEqual(plain(one.fields), { code: heard('99213', ''), charge: heard('100', '$100') });
  assert.deepEqual(plain(one.unplaced), [{ heard: '99214 (Code (CPT / HCPCS / Revenue / As Printed) already has "99213")' }]);
  assert.deepEqual([plain(two.fields), plain(three.fields)], [{}, {}]);
  assert.deepEqual(plain(four.fields), { desc: heard('Lab') });
  assert.deepEqual(plain(four.unplaced), [{ heard: 'someday' }, { heard: 'office visit' }]);
  assert.deepEqual(plain(state.notPlaced), [
    { heard: 'B-2', why: 'Account Number already has "A-1".' },
    { heard: 'last Tuesday', why: 'Statement Date: couldn\'t read "last Tuesday".' },
    { heard: '99214' },
    { heard: 'Box 12', why: "There's no box 12 on this form." },
  ]);
  assert.deepEqual(plain(state.notes), ['A note.']);
  assert.deepEqual(plain(state.filledBy), {
    'h:account': 'moved', [`l:${one.key}:code`]: 'moved',
    'h:practice': 'voice', [`l:${one.key}:charge`]: 'voice', [`l:${four.key}:desc`]: 'voice',
  });

  // The same value again is no conflict; a Prefill that brings nothing leaves the form unchanged.
  const again = fresh('statement');
  ctx.applyPrefill(again, { header: { practice: heard('Lake Clinic') } }, 'pdf');
  ctx.applyPrefill(again, { header: { practice: heard('Lake Clinic') } }, 'pdf');
  assert.deepEqual(plain(again.notPlaced), []);
  const untouched = fresh('statement');
  assert.equal(ctx.applyPrefill(untouched, { header: { practice: heard('') }, lines: [], notPlaced: [], notes: [] }, 'pdf'), false);
  assert.equal(ctx.applyPrefill(untouched, null, 'pdf'), false);
  assert.equal(untouched.dirty, false);
});

test('a Prefill read from a dictation lands as the reader placed it; Other takes its rows', () => {
  const state = fresh('statement');
  const dictation = 'um okay Provider Mountain Medical charge line 4 date of service October 10, 2026 code 99214 $100';
  ctx.applyPrefill(state, OVL_SPEECH.read(dictation, state.tpl), 'voice');
  assert.equal(state.lines.length, 4);
  assert.deepEqual(plain(state.lines[3].fields), {
    date: heard('2026-10-10', 'October 10, 2026'), code: heard('99214'), charge: heard('100', '$100'),
  });
  assert.deepEqual(plain(state.lines[3].unplaced), []);
  assert.deepEqual(plain(state.notPlaced), [{ heard: 'um okay' }]);

  const other = fresh('other');
  ctx.applyPrefill(other, { free: OVL_SPEECH.splitFree('Copay: $25\nno colon') }, 'pdf');
  assert.deepEqual(plain(other.free.map(({ label, value, goesTo }) => ({ label, value, goesTo }))), [
    { label: '', value: '', goesTo: '' }, { label: 'Copay', value: '$25', goesTo: '' }, { label: '', value: 'no colon', goesTo: '' },
  ]);
  // Lines on a template without line boxes are not lost.
  const letter = fresh('letter');
  ctx.applyPrefill(letter, { lines: [{ n: 1, fields: { date: heard('2026-01-02') }, unplaced: [{ heard: 'x' }] }] }, 'pdf');
  assert.deepEqual([letter.lines.length, plain(letter.notPlaced)], [0, [{ heard: '2026-01-02' }, { heard: 'x' }]]);
});

test('moving a value reads it as the target box\'s kind, asks before an occupied box, and empties the source', () => {
  const cases = [
    ['$100', 'charge', '100'],
    ['October 10, 2026', 'date', '2026-10-10'],
    ['2026-02-31', 'date', '2026-02-31'],
    ['soon', 'charge', 'soon'],
    ['k as in king 57 point 32', 'code', 'K57.32'],
    ['two', 'qty', '2'],
  ];
  for (const [words, target, value] of cases) {
    const state = fresh('statement');
    state.notPlaced.push({ heard: words });
    const to = `l:${state.lines[0].key}:${target}`;
    assert.deepEqual(plain(ctx.moveIn(state, 'n:0', to)), { moved: true }, words);
    assert.deepEqual(plain(state.lines[0].fields[target]), heard(value, words), words);
    assert.equal(state.filledBy[to], 'moved');
    assert.deepEqual(plain(state.notPlaced), []);
  }

  const state = fresh('statement');
  const charge = `l:${state.lines[0].key}:charge`;
  ctx.setRef(state, charge, '50');
  state.notPlaced.push({ heard: '$100' });
  assert.deepEqual(plain(ctx.moveIn(state, 'n:0', charge)), { ask: { label: 'Charge', current: '50', value: '100' } });
  assert.equal(state.notPlaced.length, 1, 'asking changes nothing');
  ctx.moveIn(state, 'n:0', charge, 'add');
  assert.equal(state.lines[0].fields.charge.value, '50, 100');
  ctx.moveIn(state, charge, 'h:balanceDue');
  assert.deepEqual([plain(state.header.balanceDue), state.lines[0].fields.charge, state.filledBy[charge]],
    [heard('50', '50, 100'), undefined, undefined], 'the source box is emptied and loses its mark');
  ctx.setRef(state, 'h:totalCharges', '7');
  ctx.moveIn(state, 'h:totalCharges', 'h:balanceDue', 'replace');
  assert.equal(state.header.balanceDue.value, '7');

  // Nothing happens for an empty source, a chip or a gone line as target, or a box onto itself.
  const before = JSON.stringify(state);
  for (const [from, to] of [['h:practice', 'h:patient'], ['h:balanceDue', 'h:balanceDue'], ['h:balanceDue', 'n:0'],
    ['h:balanceDue', 'l:gone:charge'], ['n:5', 'h:patient'], ['h:balanceDue', 'h:nosuchbox']]) {
    assert.deepEqual(plain(ctx.moveIn(state, from, to)), {}, `${from} -> ${to}`);
  }
  assert.equal(JSON.stringify(state), before);
});

test('targets: every header box then every line box, the source left out; words said for a line keep to it', () => {
  const state = fresh('cms1500');
  ctx.addLine(state);
  const [first, second] = lineKeys(state);
  state.lines[1].unplaced.push({ heard: '99214' });
  const all = plain(ctx.allTargets(state, 'h:b1a'));
  assert.equal(all.length, 62 - 1 + 2 * 12);
  assert.deepEqual(all[0], { ref: 'h:b1', label: '1 · Type Of Insurance' });
  assert.equal(all.some((t) => t.ref === 'h:b1a'), false);
  assert.deepEqual(all[61], { ref: `l:${first}:fromDate`, label: 'Service Line 1 · 24A Date Of Service From' });
  const said = plain(ctx.allTargets(state, `u:${second}:0`));
  assert.deepEqual(said.map((t) => t.ref), plain(OVL_TEMPLATES.BY_ID.cms1500.line.map((f) => `l:${second}:${f.id}`)));
  assert.equal(plain(ctx.allTargets(fresh('statement'), 'h:practice'))[0].label, 'Doctor (If One For The Whole Bill)');

  assert.equal(ctx.crossesLine(state, `u:${second}:0`, `l:${second}:code`), false);
  assert.equal(ctx.crossesLine(state, `u:${second}:0`, `l:${first}:code`), true);
  assert.equal(ctx.crossesLine(state, `u:${second}:0`, 'h:b2'), true);
  assert.equal(ctx.crossesLine(state, 'h:b2', `l:${first}:code`), false);
});

test('a value with no box is kept under its name with the line it was said for', () => {
  const state = fresh('statement');
  ctx.addLine(state);
  state.notPlaced.push({ heard: '80202' });
  state.lines[1].unplaced.push({ heard: 'copay 20' });
  assert.equal(ctx.keepAsCustom(state, 'n:0', ctx.kindLabel('zip')), true);
  assert.equal(ctx.keepAsCustom(state, `u:${state.lines[1].key}:0`, 'my copay'), true);
  assert.equal(ctx.keepAsCustom(state, 'n:0', 'nothing left'), false);
  assert.deepEqual(plain(state.custom), [{ name: 'ZIP Code', value: '80202', line: null }, { name: 'my copay', value: 'copay 20', line: 2 }]);
  assert.deepEqual([plain(state.notPlaced), plain(state.lines[1].unplaced), state.dirty], [[], [], true]);
});

test('the last line and the last free row are never taken away; Split Into Rows drops empty rows', () => {
  const state = fresh('statement');
  const [only] = lineKeys(state);
  ctx.setRef(state, `l:${only}:charge`, '5');
  assert.equal(ctx.deleteLine(state, only), true);
  assert.equal(state.lines.length, 1);
  assert.notEqual(state.lines[0].key, only);
  assert.deepEqual([plain(state.lines[0].fields), plain(state.filledBy)], [{}, {}]);
  assert.equal(ctx.deleteLine(state, only), false, 'a gone line changes nothing');

  const other = fresh('other');
  const [row] = other.free;
  assert.equal(ctx.deleteFreeRow(other, row.key), true);
  assert.deepEqual(plain(other.free.map((r) => [r.label, r.value])), [['', '']]);
  assert.notEqual(other.free[0].key, row.key);
  assert.equal(other.dirty, false, 'deleting a free row does not mark the form changed');
  other.free.push({ key: 'k1', label: 'Kept', value: '', goesTo: 'copay' });
  ctx.splitIntoRows(other, 'Provider: Mountain Medical\n\n  Date: 10/10/2026  \nno colon');
  assert.deepEqual(plain(other.free.map((r) => [r.label, r.value, r.goesTo])), [
    ['Kept', '', 'copay'], ['Provider', 'Mountain Medical', ''], ['Date', '10/10/2026', ''], ['', 'no colon', ''],
  ]);
  assert.equal(other.dirty, true);
  const empty = fresh('other');
  ctx.splitIntoRows(empty, '  ');
  assert.equal(empty.free.length, 1);
  assert.ok(empty.free.every((r) => r.key && !r.key.includes(':')), 'a form key never holds a colon');
});

test('Split Into Rows: a block too large for one form changes nothing and says why', () => {
  const other = fresh('other');
  other.free.push({ key: 'k1', label: 'Kept', value: '1', goesTo: '' });
  const rows = () => plain(other.free.map((r) => [r.label, r.value]));
  const before = rows();
  assert.match(ctx.splitIntoRows(other, `Note: ${'x'.repeat(100000)}`), /over 100,000 characters/);
  // The empty row would go, the kept one stays: 1 + 200 rows.
  assert.match(ctx.splitIntoRows(other, 'Copay: $25\n'.repeat(200)), /^That would put more than 200 rows in this form\./);
  assert.deepEqual([rows(), other.dirty], [before, false]);
  assert.equal(ctx.splitIntoRows(other, 'Copay: $25\n'.repeat(199)), '');
  assert.equal(other.free.length, 200);
});

test('a form thrown away turns the phone link off and ignores its failure; a form let go otherwise leaves it on', async () => {
  const local = loadOpenScript(loadShellText(loadScripts(['templates', 'speech-labels'])), 'entry');
  const unhandled = [];
  const onUnhandled = (reason) => unhandled.push(reason);
  process.on('unhandledRejection', onUnhandled);
  try {
    for (const phoneStop of [() => Promise.reject(new Error('no link')), () => { throw new Error('no command'); }, undefined]) {
      local.calls = 0;
      local.OVL_APP = { ...shellText(), phoneStop: phoneStop && (() => { local.calls += 1; return phoneStop(); }) };
      local.run("E = freshState(OVL_TEMPLATES.BY_ID.eob, null, 1); phoneLink = { info: { url: 'http://192.168.1.5:8000/' }, log: [] }; dropState()");
      assert.deepEqual([local.run('E'), local.calls], [null, 0], 'a saved form leaves the link for the next');
      local.run('endPhoneLink()');
      assert.equal(local.run('phoneLink'), null);
      assert.equal(local.calls, phoneStop ? 1 : 0);
    }
    local.run("E = freshState(OVL_TEMPLATES.BY_ID.eob, null, 1); OVL_APP = { ...OVL_APP, phoneStop() { throw new Error('not called'); } }; dropState(); endPhoneLink()");
    await new Promise((resolve) => setTimeout(resolve, 10));
    assert.deepEqual(unhandled, []);
  } finally {
    process.off('unhandledRejection', onUnhandled);
  }
});
