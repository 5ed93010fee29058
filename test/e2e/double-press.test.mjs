// A double click on a button that stores or saves does its work once: a
// paper's check screen in a batch of two, a record form, and the entry form.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openOnPatients, programOnPatients } from './records.mjs';
import { textPdf } from './pdfs.mjs';

const running = programOnPatients([{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }]);
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-double-press-'));
after(() => fs.rmSync(dir, { recursive: true, force: true }));

const count = (page, list) => page.evaluate((name) => OVL_TEST.model()[name].length, list);

test('"Save To Medical Records" pressed twice stores the paper once and offers the batch\'s next paper', async () => {
  const { page, errors } = await openOnPatients(running.browser, running.program);
  const files = [];
  for (const [name, day] of [['first.pdf', '03/04/2026'], ['second.pdf', '03/05/2026']]) {
    const file = path.join(dir, name);
    fs.writeFileSync(file, await textPdf([['Lakeside Family Clinic', 'Office Visit Note', `Date of Service: ${day}`, 'CPT: 99213']]));
    files.push(file);
  }
  await page.click('.nav-btn[data-page="records"]');
  await page.click('#content [data-action="import-records"]');
  await page.waitForSelector('#modal-body h2:text("Add Records")');
  await page.setInputFiles('#add-records-file', files);
  for (const name of ['first.pdf', 'second.pdf']) {
    await page.click('#modal-body [data-action="entry-as-record"]');
    await page.waitForSelector('#modal-body h2:text("Check This Record")');
    assert.match(await page.textContent('#modal-body'), new RegExp(name.replace('.', '\\.')));
    await page.dblclick('#rec-confirm button:text("Save To Medical Records")');
    await page.waitForSelector(name === 'first.pdf' ? '#modal-body [data-action="entry-as-record"]' : '#modal-body h2:text("Saved To Medical Records")');
  }
  assert.match(await page.textContent('#modal-body'), /2 records in Medical Records/);
  assert.deepEqual(await page.evaluate(() => OVL_TEST.model().records.map((r) => r.fileName).sort()), ['first.pdf', 'second.pdf']);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a record form and the entry form pressed twice save once', async () => {
  const { page, errors } = await openOnPatients(running.browser, running.program);
  const before = await page.evaluate(() => D.profiles.length);
  await page.evaluate(() => handleAction('add-profile', document.body));
  await page.fill('#modal-body [name="name"]', 'Bea Lee');
  await page.dblclick('#modal-body button[type="submit"]');
  await page.waitForFunction((n) => D.profiles.length > n, before);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => D.profiles.length), before + 1);
  // The second click neither saved again nor closed what the first one showed.
  assert.match(await page.textContent('#modal-body'), /Bea Lee was added/);
  await page.evaluate(() => closeModal());

  const lines = await count(page, 'encounters');
  const heard = (value) => ({ value, heard: value });
  await page.evaluate((prefill) => OVL_ENTRY.start('statement', { paper: { name: 'Pasted text', kind: 'text', text: '', prefill } }), {
    header: { practice: heard('Lake Clinic'), balanceDue: heard('20.00') },
    lines: [{ n: 1, fields: { date: heard('2026-03-01'), code: heard('99213'), desc: heard('Office visit'), charge: heard('20.00') } }],
  });
  await page.waitForSelector('#entry-root');
  await page.dblclick('#entry-root [data-entry-action="save"]');
  // The second click does not answer the question the first one asked.
  await page.waitForSelector('#modal-body h2:text("Does The Visit Date Look Correct?")');
  await page.waitForTimeout(300);
  assert.equal(await count(page, 'encounters'), lines);
  await page.click('#modal-body [data-action="target-yes"]');
  await page.waitForFunction((n) => OVL_TEST.model().encounters.length > n, lines);
  await page.waitForTimeout(300);
  assert.equal(await count(page, 'encounters'), lines + 1);
  assert.deepEqual(errors, []);
  await page.context().close();
});
