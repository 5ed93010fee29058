// My Own Field Names in Chromium against the browser shell: a name moved into
// a money field lands on the record's visit and is saved; its undo is saved too.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { freshHome, sharedBrowser, startProgram, unlockToRecords } from './program.mjs';
import { plantRows, storedRows } from './records.mjs';

const launched = sharedBrowser();
const PASSWORD = 'river stone';

function rows() {
  const household = {
    patient: { name: 'Ann Lee', dob: '1980-02-03' }, selfPay: false, insurance: [], payments: [],
    encounters: [{ id: 7, uid: 'line-a', dos: '2026-03-01', providerId: 0, desc: 'Visit', eobReceived: true, patientResp: null, charge: null }],
    records: [{ uid: 'rec-1', name: 'Clinic bill', type: 'Other', text: 'Typed in.', encounterUids: ['line-a'],
      entry: { custom: [{ name: 'Copay amount', value: '$25.00' }] } }],
  };
  return [
    { key: 'global', data: JSON.stringify({ profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }],
      activeProfileId: 1, rightsSeen: '2026-01-01T00:00:00.000Z' }) },
    { key: 'household:1', data: JSON.stringify(household) },
  ];
}

// A program holding the rows, and a page on its My Own Field Names.
async function openFieldNames(t, planted) {
  const program = await startProgram(freshHome());
  t.after(() => program.stop());
  await program.invoke('set_password', { password: PASSWORD, hint: '' });
  plantRows(program.home, planted);
  const page = await (await launched.browser.newContext()).newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  await page.goto(program.url);
  // Setting the password unlocked the program: the page may open unlocked.
  await page.waitForSelector('#patient-select, #ovl-auth input[name="p"]');
  if (await page.locator('#ovl-auth input[name="p"]').count()) await unlockToRecords(page, PASSWORD);
  await page.waitForSelector('#patient-select');
  await page.click('#nav [data-page="fieldNames"]');
  return { program, page, errors };
}

const savedLine = (home) => JSON.parse(storedRows(home).find((row) => row.key === 'household:1').data).encounters[0];

test('a name moved into You Owe reaches the visit and the disk; Undo takes it back', async (t) => {
  const { program, page, errors } = await openFieldNames(t, rows());
  await page.waitForSelector('#page-title:text("My Own Field Names")');
  assert.equal(await page.locator('#content tbody tr td').first().innerText(), 'Copay amount');

  await page.selectOption('[data-fn-move="copay amount"]', 'owe');
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForSelector('#content [data-action="fn-undo"]');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  const moved = savedLine(program.home);
  assert.deepEqual([moved.patientResp, moved.userEdited, moved.balance], [25, true, 25]);
  assert.match(await page.locator('#content').innerText(), /No names of your own yet/);

  await page.click('#content [data-action="fn-undo"]');
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForSelector('#content [data-fn-move="copay amount"]');
  await page.waitForFunction(() => OVL_TEST.model().fieldNameUndo === null && document.querySelector('#ovl-save-status').dataset.state === 'saved');
  assert.equal(savedLine(program.home).patientResp, null);

  // Rename opens with the focus in its box, and Enter there renames.
  await page.click('#content [data-action="fn-rename"][data-key="copay amount"]');
  await page.waitForSelector('#fn-new');
  assert.equal(await page.evaluate(() => document.activeElement && document.activeElement.id), 'fn-new');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('Copay');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.getElementById('modal').open);
  assert.equal(await page.locator('#content tbody tr td').first().innerText(), 'Copay');
  assert.deepEqual(errors, []);
});

test('a thousand names and one of a megabyte: the page draws each row without the others, and a list is filled as it is opened', async (t) => {
  const long = `Scanned ${'page text '.repeat(100_000)}end`;
  const custom = [...Array.from({ length: 1000 }, (_, i) => ({ name: `Name ${String(i).padStart(4, '0')}`, value: String(i) })), { name: long, value: 'x' }];
  const planted = rows();
  const household = JSON.parse(planted[1].data);
  household.records[0].entry.custom = custom;
  planted[1].data = JSON.stringify(household);
  const { program, page, errors } = await openFieldNames(t, planted);
  await page.waitForSelector('#content [data-fn-combine="name 0999"]');
  const drawn = await page.evaluate(() => ({
    combineChoices: document.querySelectorAll('#content [data-fn-combine] option').length,
    longest: Math.max(...[...document.querySelectorAll('#content tbody b')].map((b) => b.textContent.length)),
  }));
  assert.deepEqual(drawn, { combineChoices: 1001, longest: 81 });

  await page.click('#content [data-fn-combine="name 0007"]');
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#content [data-fn-combine="name 0007"] option').count(), 1001);
  await page.selectOption('#content [data-fn-combine="name 0007"]', 'Name 0008');
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForFunction(() => !document.querySelector('#content [data-fn-combine="name 0007"]'));
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  const saved = JSON.parse(storedRows(program.home).find((row) => row.key === 'household:1').data).records[0].entry.custom;
  assert.deepEqual([saved.filter((c) => c.name === 'Name 0008').length, saved.filter((c) => c.name === long).length], [2, 1]);
  assert.deepEqual(errors, []);
});
