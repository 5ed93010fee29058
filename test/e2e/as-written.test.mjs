// Values keep the case they were written in where headings and buttons are
// title-cased: a typed patient name, a practice's web address, a file name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openOnPatients, programOnPatients } from './records.mjs';

const running = programOnPatients([{ id: 1, uid: 'k1', name: 'ann lee and/or guardian', relationship: 'Self', dob: '1980-02-03' }], {
  providers: [{ id: 1, uid: 'p1', name: 'www.valleyclinic.com', type: 'Clinic', doctors: [], status: 'Active' }],
});

test('a typed name, a web address and a file name stay as written in headings and buttons', async () => {
  const { page, errors } = await openOnPatients(running.browser, running.program);
  await page.evaluate(() => render('profiles'));
  assert.ok((await page.locator('#content h3').allInnerTexts()).includes('ann lee and/or guardian'));
  await page.evaluate(() => render('providers'));
  assert.ok((await page.locator('#content h3').allInnerTexts()).includes('www.valleyclinic.com'));
  await page.evaluate(() => openStoredDoc('missing-ref', 'hl7_advance_directive_iTextSharp.pdf'));
  assert.equal(await page.locator('#modal-body h2').innerText(), 'hl7_advance_directive_iTextSharp.pdf');
  // The page's own words in them are still title-cased.
  await page.evaluate(() => openModal('<h2>check this record</h2><button type="button">save to medical records</button>'));
  assert.deepEqual([await page.locator('#modal-body h2').innerText(), await page.locator('#modal-body button').innerText()],
    ['Check This Record', 'Save To Medical Records']);
  assert.deepEqual(errors.filter((message) => !/missing-ref|document/i.test(message)), []);
});
