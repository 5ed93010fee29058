// What the screens say, in Chromium against the real program: a second
// patient's relationship is asked, not "Self" again; the papers' screens say
// where the picture is shown.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openOnPatients, programOnPatients, storedRows } from './records.mjs';
import { pngBytes } from './pdfs.mjs';

const running = programOnPatients([{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }]);

test('a second patient\'s relationship starts unchosen, and is kept as Other when left so', async () => {
  const { page, errors } = await openOnPatients(running.browser, running.program);
  await page.click('#nav [data-page="profiles"]');
  await page.click('#content [data-action="add-profile"]');
  assert.equal(await page.locator('#record-form [name="relationship"] option:checked').innerText(), 'Choose One…');
  await page.fill('#record-form [name="name"]', 'Ben Lee');
  await page.click('#record-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  await page.click('#modal-body [data-close-modal]');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  const profiles = JSON.parse(storedRows(running.program.home).find((row) => row.key === 'global').data).profiles;
  assert.deepEqual(profiles.map((profile) => [profile.name, profile.relationship]), [['Ann Lee', 'Self'], ['Ben Lee', 'Other']]);
  await page.click('#nav [data-page="profiles"]');
  assert.match(await page.locator('#content .card', { hasText: 'Ben Lee' }).innerText(), /Other · DOB not entered yet/);
  assert.deepEqual(errors, []);
});

test('Add Records and What Are You Entering? say a picture is shown with the form', async () => {
  const { page, errors } = await openOnPatients(running.browser, running.program);
  await page.evaluate(() => OVL_TEST.act('import-records'));
  await page.waitForSelector('#modal-body h2:text("Add Records")');
  assert.match(await page.locator('#modal-body').innerText(), /then shows it with the form/);
  await page.setInputFiles('#modal #add-records-file', { name: 'receipt.png', mimeType: 'image/png', buffer: Buffer.from(await pngBytes(40, 30)) });
  await page.waitForSelector('#modal-body h2:text("What Are You Entering?")');
  const text = await page.locator('#modal-body').innerText();
  assert.match(text, /it's shown with the form so you can read from it/);
  assert.doesNotMatch(text, /next to the form/);
  assert.deepEqual(errors, []);
});
