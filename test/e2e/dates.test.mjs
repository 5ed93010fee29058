// The date boxes in Chromium (the browser shell): the same typed box as in
// the window. Typed digits become MM/DD/YYYY; the value, a form's data and a
// box filled with a yyyy-mm-dd date (as the other tests fill dates) stay
// yyyy-mm-dd; the entry form's date boxes read back the same.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { programOnPatients, openOnPatients } from './records.mjs';

const held = programOnPatients([{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
const DATE = '#record-form [name="date"]';
const shown = (page, selector) => page.evaluate((s) => {
  const box = document.querySelector(s);
  return { value: box.value, text: Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').get.call(box),
    empty: box.matches(':placeholder-shown'), type: box.type };
}, selector);

test('in Chromium, a date box looks empty, takes typed digits, and keeps yyyy-mm-dd for the page', async () => {
  const { page, errors } = await openOnPatients(held.browser, held.program);
  await page.evaluate(() => OVL_TEST.act('add-appointment'));
  assert.equal(await page.evaluate(() => document.activeElement.name), 'date');
  assert.deepEqual(await shown(page, DATE), { value: '', text: '', empty: true, type: 'text' });
  await page.keyboard.type('03152026');
  assert.deepEqual(await shown(page, DATE), { value: '2026-03-15', text: '03/15/2026', empty: false, type: 'text' });

  // Filled with a yyyy-mm-dd date, as the other tests fill dates.
  await page.fill(DATE, '2026-01-05');
  assert.deepEqual(await shown(page, DATE), { value: '2026-01-05', text: '01/05/2026', empty: false, type: 'text' });
  // Playwright reads the box from a script world of its own: the text shown.
  assert.equal(await page.inputValue(DATE), '01/05/2026');
  assert.equal(await page.evaluate(() => new FormData(document.querySelector('#record-form')).get('date')), '2026-01-05');
  // A script's value: a date shows, anything else empties the box.
  assert.deepEqual(await page.evaluate((selector) => {
    const box = document.querySelector(selector);
    box.value = '2026-02-28';
    const a = box.value;
    box.value = '2026-02-30';
    return [a, box.value, box.validity.customError];
  }, DATE), ['2026-02-28', '', false]);

  // "3/5/26" becomes 03/05/2026 when the box is left; no date stops the save.
  await page.fill(DATE, '');
  await page.keyboard.type('3/5/26');
  await page.keyboard.press('Tab');
  assert.deepEqual(await shown(page, DATE), { value: '2026-03-05', text: '03/05/2026', empty: false, type: 'text' });
  await page.fill(DATE, '02/30/2026');
  assert.equal(await page.evaluate((selector) => document.querySelector(selector).validationMessage, DATE),
    'Type the date as MM/DD/YYYY, for example 03/15/2026.');
  assert.equal(await page.evaluate(() => document.querySelector('#record-form').checkValidity()), false);

  // The entry form's date boxes are the same and read back yyyy-mm-dd.
  await page.evaluate(() => { closeModal(); OVL_ENTRY.start('statement'); });
  const statementDate = '#entry-form [data-box="h:statementDate"]';
  await page.click(statementDate);
  await page.keyboard.type('02142026');
  await page.keyboard.press('Tab');
  assert.deepEqual(await shown(page, statementDate), { value: '2026-02-14', text: '02/14/2026', empty: false, type: 'text' });
  assert.deepEqual(errors, []);
  await page.context().close();
});
