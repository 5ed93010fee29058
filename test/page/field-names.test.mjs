// My Own Field Names: gathering the user's own names, renaming, combining,
// moving into a real field, and an undo that keeps what was changed since.
import test from 'node:test';
import assert from 'node:assert/strict';
import { domPage } from './page-dom.mjs';
import { loadScripts } from './harness.mjs';
import { savedModel } from './import-model.mjs';

const HOSTILE = '<img src=x onerror=alert(1)>"';

const line = (uid, fields = {}) => ({
  id: uid.length, uid, dos: '2026-03-01', providerId: 0, desc: 'Visit', charge: null, allowed: null,
  insurancePaid: null, patientResp: null, eobReceived: false, claim: '', codes: '', ...fields,
});
const record = (uid, entry, fields = {}) => ({ uid, name: `Record ${uid}`, type: 'Other', text: 'Typed in.', entry, ...fields });

// Ann: r1 (tied to line a) and r2 (tied to lines a and b); Bo: r3 (tied to c).
function household() {
  return savedModel([
    {
      id: 1, name: 'Ann Lee', dob: '1980-02-03',
      encounters: [line('a'), line('b', { dos: '2026-04-01' })],
      records: [
        record('r1', { custom: [{ name: 'copay amount', value: '$45.00' }, { name: 'Note', value: 'x' }, { name: 'Copay Amount', value: '12' }] }, { encounterUids: ['a'] }),
        record('r2', {
          custom: [{ name: 'Ref No', value: 'R-7' }],
          free: [{ label: 'Copay Amount ', value: '20' }, { label: 'Goes somewhere', value: '9', goesTo: 'charge' }, { label: '  ', value: 'blank' }],
        }, { encounterUids: ['a', 'b'] }),
      ],
    },
    { id: 2, name: 'Bo Lee', dob: '1990-01-01', encounters: [line('c', { patientResp: 30 })], records: [record('r3', { custom: [{ name: 'copay AMOUNT', value: '45' }] }, { encounterUids: ['c'] })] },
  ]);
}

const OVL_KINDS = (page) => page.run('OVL_TEMPLATES.KINDS.length');

async function fieldNamesPage(saved = household()) {
  const page = await domPage({ ...saved, rightsSeen: '2026-01-01T00:00:00.000Z' });
  if (page.ctx.run('typeof OVL_TEMPLATES') === 'undefined') page.ctx.OVL_TEMPLATES = loadScripts(['templates']).OVL_TEMPLATES;
  page.ctx.run("render('fieldNames')");
  page.rows = () => page.run('fieldNameRows()');
  page.hh = (id) => page.run(`D.householdData[${id}]`);
  // As a person does: the select takes the focus, then a choice.
  page.choose = (selector, value) => {
    const select = page.$(selector);
    select.focus();
    select.value = value;
    select.dispatchEvent(new page.window.Event('change', { bubbles: true }));
  };
  return page;
}

test('names are one row whatever their case and blanks; goes-to rows and blank names are not listed', async () => {
  const page = await fieldNamesPage();
  assert.deepEqual(page.rows().map((row) => [row.name, row.key, row.uses.length]),
    [['copay amount', 'copay amount', 4], ['Note', 'note', 1], ['Ref No', 'ref no', 1]]);
  assert.deepEqual(page.rows()[0].uses.map((use) => [use.pid, use.uid, use.src, use.i]),
    [['1', 'r1', 'custom', 0], ['1', 'r1', 'custom', 2], ['1', 'r2', 'free', 0], ['2', 'r3', 'custom', 0]]);
  const cells = [...page.document.querySelectorAll('#content tbody tr')][0].querySelectorAll('td');
  assert.equal(cells[1].textContent, '4');
  assert.equal(cells[2].textContent, '$45.00 (Record r1)$12.00 (Record r1)$20.00 (Record r2)$45.00 (Record r3)');
  const combine = page.$('[data-fn-combine="copay amount"]');
  const choices = () => [...combine.querySelectorAll('option')].map((o) => o.value);
  assert.deepEqual(choices(), ['']);
  combine.focus();
  assert.deepEqual(choices(), ['', 'Note', 'Ref No']);
  combine.blur();
  combine.focus();
  assert.deepEqual(choices(), ['', 'Note', 'Ref No']);
});

test('many names: each row draws no other names until its list is opened, and a name of a megabyte is shown cut but kept whole', async () => {
  const long = `Scanned ${'page text '.repeat(100_000)}end`;
  const custom = [...Array.from({ length: 200 }, (_, i) => ({ name: `Name ${String(i).padStart(3, '0')}`, value: String(i) })), { name: long, value: 'x' }];
  const page = await fieldNamesPage(savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03', records: [record('r1', { custom })] }]));
  assert.equal(page.document.querySelectorAll('#content tbody tr').length, 201);
  // Drawn into every row, 201 names would make 40,200 more choices and 200 copies of the long name.
  assert.equal(page.document.querySelectorAll('#content option').length, 201 * (2 + OVL_KINDS(page)));
  assert.ok(page.$('#content').textContent.length < 500_000, `${page.$('#content').textContent.length} characters drawn`);
  const longRow = [...page.document.querySelectorAll('#content tbody tr')].find((tr) => tr.textContent.startsWith('Scanned'));
  assert.equal(longRow.querySelector('b').textContent, `${long.slice(0, 80)}…`);

  page.choose('[data-fn-combine="name 007"]', long);
  assert.equal(page.$('[data-fn-combine="name 007"]').options.length, 201);
  assert.ok(page.$('#modal-body').textContent.length < 1000);
  page.confirm();
  const names = page.hh(1).records[0].entry.custom.map((element) => element.name);
  assert.equal(names.filter((name) => name === long).length, 2, 'the stored name is whole');
  assert.ok(page.$('#content').textContent.length < 500_000);
});

test('rename and combine through the page; a row that has gone changes nothing and says so', async () => {
  const page = await fieldNamesPage();
  page.click('[data-action="fn-rename"][data-key="note"]');
  assert.equal(page.$('#fn-new').value, 'Note');
  page.$('#fn-new').value = '  Visit note ';
  page.click('#fn-rename-form button[type="submit"]');
  assert.equal(page.hh(1).records[0].entry.custom[1].name, 'Visit note');
  assert.equal(page.run('D.fieldNameUndo.what'), '"Note" renamed to "Visit note"');

  page.choose('[data-fn-combine="ref no"]', 'Visit note');
  assert.equal(page.heading(), 'Combine These Names?');
  page.confirm();
  assert.deepEqual(page.rows().map((row) => [row.name, row.uses.length]), [['copay amount', 4], ['Visit note', 2]]);
  assert.equal(page.hh(1).records[1].entry.custom[0].name, 'Visit note');

  // A control drawn before the row went away finds nothing under its key.
  page.run("document.getElementById('content').insertAdjacentHTML('beforeend', '<button data-action=\"fn-rename\" data-key=\"ref no\">x</button>')");
  const before = JSON.stringify(page.run('D.householdData'));
  page.click('[data-key="ref no"][data-action="fn-rename"]');
  assert.equal(page.dialogOpen(), false);
  assert.match(page.$('#ovl-toast').textContent, /no longer on the list/);
  assert.equal(JSON.stringify(page.run('D.householdData')), before);
});

test('values show as money under a name that reads as an amount, and as typed otherwise', async () => {
  const cases = [
    ['copay amt', '12', '$12.00'],
    ['Amount Due', '1,234.5', '$1,234.50'],
    ['Total billed', '$ 7', '$7.00'],
    ['Copay', 'waived', 'waived'],
    ['Coinsurance', '20%', '20%'],
    ['Ref No', '12345', '12345'],
    ['Visit count', '2', '2'],
    ['Note', HOSTILE, HOSTILE],
  ];
  const saved = savedModel([{
    id: 1, name: 'Ann Lee', dob: '1980-02-03', encounters: [],
    records: cases.map(([name, value], i) => record(`v${i}`, { custom: [{ name, value }] })),
  }]);
  const page = await fieldNamesPage(saved);
  const shown = new Map([...page.document.querySelectorAll('#content tbody tr')]
    .map((tr) => [tr.cells[0].textContent, tr.cells[2].firstElementChild.firstChild.textContent.trim()]));
  for (const [name, , expected] of cases) assert.equal(shown.get(name), expected, name);
  assert.equal(page.document.querySelector('#content img'), null);
});

test('a money move lands on the one tied line only, reads 45.00 as no conflict and keeps the other names in order', async () => {
  const page = await fieldNamesPage();
  const conflicts = () => page.run("fnConflicts(fieldNameRow('copay amount'), 'owe')");
  assert.deepEqual(conflicts(), ['03/01/2026 You Owe: has $30.00, yours is $45.00']);
  page.run("D.householdData[2].encounters[0].patientResp = 45; D.householdData[2].records[0].entry.custom[0].value = '45.00'");
  assert.deepEqual(conflicts(), [], '45 on the line and 45.00 typed are one amount');
  page.run('D.householdData[2].encounters[0].patientResp = 40');
  page.choose('[data-fn-move="copay amount"]', 'owe');
  assert.equal(page.$('[data-fn-move="copay amount"]').value, '', 'the select is reset');
  assert.equal(page.heading(), 'Move "copay Amount" Into You Owe?');
  assert.match(page.dialogText(), /4 values become You Owe on their records\. .*balance is recalculated\./);
  assert.match(page.dialogText(), /03\/01\/2026 You Owe: has \$40\.00, yours is \$45\.00/);
  page.confirm();

  const ann = page.hh(1);
  const [r1, r2] = ann.records;
  assert.deepEqual(r1.entry.custom, [{ name: 'Note', value: 'x' }], 'both uses on r1 left it, the other name kept');
  assert.deepEqual(r1.entry.moved.map((m) => [m.from, m.to, m.value]), [['copay amount', 'owe', '12'], ['copay amount', 'owe', '$45.00']]);
  assert.match(r1.text, /\nYou Owe: \$45\.00 \(moved from your name "copay amount"\)/);
  // The highest place went first, so line a ends with the first value: $45.00.
  assert.equal(ann.encounters[0].patientResp, 45);
  assert.equal(ann.encounters[0].userEdited, true);
  assert.equal(ann.encounters[0].balance, 0, 'awaiting its EOB: no balance yet');
  assert.equal(ann.encounters[0].status, 'Awaiting EOB');
  assert.deepEqual(r2.entry.free.map((f) => f.label), ['Goes somewhere', '  ']);
  assert.equal(ann.encounters[1].patientResp, null, 'r2 is tied to two lines: neither changes');
  assert.match(r2.text, /You Owe: 20/);
  assert.equal(page.hh(2).encounters[0].patientResp, 45);
});

test('a text move, a value that reads as no amount, and a kind without a line field', async () => {
  const page = await fieldNamesPage();
  page.run("D.householdData[1].records[0].entry.custom[1].value = 'CL-9'");
  page.run("fnMove('note', 'claim')");
  assert.equal(page.hh(1).encounters[0].claim, 'CL-9');
  page.run("fnMove('ref no', 'account')");
  assert.equal(page.hh(1).records[1].entry.custom.length, 0);
  page.run("D.householdData[2].records[0].entry.custom[0].value = 'about forty'");
  page.run("fnMove('copay amount', 'charge')");
  assert.equal(page.hh(2).encounters[0].charge, null, 'no amount reads: the line stays');
  assert.match(page.hh(2).records[0].text, /Charge \/ Amount Billed: about forty/);
});

test('undo puts back what still holds its written value and names what was changed since', async () => {
  const page = await fieldNamesPage();
  const before = page.run('D.householdData');
  page.run("fnMove('copay amount', 'owe')");
  // Since the move: an EOB filed on Ann's line, Bo's line corrected, a note added to r1's text.
  page.run(`(() => {
    const a = D.householdData[1].encounters[0];
    Object.assign(a, { eobReceived: true, eob: { paid: 80, patient: 45 }, insurancePaid: 80 });
    recalcEncounter(a, D.householdData[1]);
    D.householdData[2].encounters[0].patientResp = 50;
    D.householdData[1].records[0].text = 'Called the office. ' + D.householdData[1].records[0].text;
  })()`);
  page.ctx.run("render('fieldNames')");
  page.click('[data-action="fn-undo"]');
  assert.equal(page.heading(), 'Undo That Change?');
  assert.match(page.dialogText(), /"copay amount" moved into You Owe\. The records and ledger visits it changed/);
  page.confirm();

  const ann = page.hh(1);
  assert.deepEqual(ann.records[0].entry, before[1].records[0].entry);
  assert.equal(ann.records[0].text, 'Called the office. Typed in.', 'the move line goes, the note stays');
  assert.deepEqual(ann.records[1], before[1].records[1]);
  assert.deepEqual(ann.encounters[0].eob, { paid: 80, patient: 45 }, 'the EOB filed since survives');
  assert.equal(ann.encounters[0].eobReceived, true);
  assert.equal(ann.encounters[0].insurancePaid, 80);
  assert.equal(ann.encounters[0].patientResp, null, 'still as the move wrote it: put back');
  assert.equal(ann.encounters[0].userEdited, true);
  assert.equal(ann.encounters[0].status, 'Received · Check Missing Amounts');
  assert.equal(page.hh(2).encounters[0].patientResp, 50, 'changed since: kept');
  assert.equal(page.heading(), 'Change Undone');
  assert.match(page.dialogText(), /the amount you owe of the visit on 03\/01\/2026/);
  assert.equal(page.run('D.fieldNameUndo'), null);
  assert.equal(page.$('[data-action="fn-undo"]'), null);
});

test('a rename undone after the renamed list was edited keeps the edit', async () => {
  const page = await fieldNamesPage();
  page.run("fnRename('note', 'Remark')");
  page.run("D.householdData[1].records[0].entry.custom[1].value = 'edited'");
  assert.deepEqual(page.run('fnUndo()'), ['the names on the form of "Record r1"']);
  assert.deepEqual(page.hh(1).records[0].entry.custom[1], { name: 'Remark', value: 'edited' });
});

test('names and values from the records reach the table, the options and the dialogs as text', async () => {
  const saved = household();
  saved.householdData[1].records[0].entry.custom.push({ name: HOSTILE, value: HOSTILE });
  const page = await fieldNamesPage(saved);
  const inert = () => {
    assert.equal(page.document.querySelectorAll('img').length, 0);
    assert.ok(![...page.document.querySelectorAll('*')].some((element) => element.hasAttribute('onerror')));
  };
  inert();
  page.$('[data-fn-combine="note"]').focus();
  inert();
  assert.ok([...page.document.querySelectorAll('option')].some((option) => option.value === HOSTILE));
  page.click(`[data-action="fn-rename"][data-key='${HOSTILE.toLowerCase()}']`);
  assert.equal(page.$('#fn-new').value, HOSTILE);
  inert();
  page.choose(`[data-fn-move='${HOSTILE.toLowerCase()}']`, 'owe');
  inert();
  page.confirm();
  inert();
  assert.equal(page.run('D.fieldNameUndo.what'), `"${HOSTILE}" moved into You Owe`);
  page.click('[data-action="fn-undo"]');
  inert();
});

test('typed amounts read to cents, a parenthesised one as negative', () => {
  const ctx = loadScripts(['app'], { document: { getElementById: () => null } });
  const cases = [
    ['$1,234.567', 1234.57], ['(12.50)', -12.5], [' $ 45.00 ', 45], ['$', 0], ['()', 0], ['1.005', 1.01],
    ['-2', -2], ['1e2', 100], ['', null], ['   ', null], [null, null], ['12.5.1', null], ['ten', null], ['(5', null], [45, 45],
  ];
  for (const [typed, amount] of cases) assert.equal(ctx.num(typed), amount, JSON.stringify(typed));
});
