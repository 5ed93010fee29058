// Papers through Add Records into the entry form and saved into the records,
// in Chromium against the real program: a statement, a three-claim EOB, a
// denial letter, fillable claim forms and a scan, the date question closed
// every way, and hostile names and values shown only as text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { dataFolder } from './program.mjs';
import { openOnPatients, programOnPatients } from './records.mjs';
import { claimForm, noText, signUpForm, twoBoxForm } from '../page/form-fixtures.mjs';
import { makePictures } from './pictures.mjs';
import { lockedPdf, repeatedPagePdf } from '../page/raw-pdfs.mjs';
import { sharedPdf } from '../page/pdf-readers.mjs';

const FIXTURES = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'page', 'fixtures');
const fixture = (folder, name) => fs.readFileSync(path.join(FIXTURES, folder, name));
const HOSTILE = '<img src=x onerror="window.__pwned=1">" data-action="undo-import';

const running = programOnPatients([{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }], {
  providers: [{ id: 1, uid: 'k1', name: 'Sunrise Family Medicine', type: 'Clinic', doctors: [], doctorInfo: {}, npi: '', tin: '', status: 'Active' }],
});
const open = () => openOnPatients(running.browser, running.program);

const documents = () => {
  const folder = path.join(dataFolder(running.program.home), 'documents');
  return fs.existsSync(folder) ? fs.readdirSync(folder) : [];
};
const model = (page, code) => page.evaluate(code);
const heading = (page) => page.locator('#modal-body h2').first().innerText();

async function addFiles(page, files) {
  await page.evaluate(() => OVL_TEST.act('import-records'));
  await page.waitForSelector('#modal #add-records-file', { state: 'attached' });
  await page.setInputFiles('#modal #add-records-file', files.map(([name, buffer]) => ({ name, mimeType: name.endsWith('.pdf') ? 'application/pdf' : 'image/png', buffer: Buffer.from(buffer) })));
  await page.waitForFunction(() => /What Are You Entering\?/i.test(document.querySelector('#modal-body h2')?.textContent || ''));
}

async function choose(page, template) {
  await page.click(`#modal-body [data-action="entry-start"][data-tpl="${template}"]`);
  await page.waitForSelector('#entry-root');
}

const settled = (page) => page.waitForFunction(() => !document.querySelector('#entry-root')
  || !document.querySelector('#entry-error').hidden || document.querySelector('[data-action="target-yes"]')
  || document.querySelector('[data-action="patient-yes"]'));

// Yes, Save It; a first warning about words not in a box is passed by saving
// again, and the question about a paper that names another patient is
// answered Yes, its words kept in `asked`.
async function clickSave(page, asked = []) {
  await page.click('#entry-root [data-entry-action="save"]');
  await settled(page);
  const warned = await page.evaluate(() => /said but not put in a box yet/.test(document.querySelector('#entry-error')?.textContent || ''));
  if (warned) {
    await page.click('#entry-root [data-entry-action="save"]');
    await settled(page);
  }
  if (await page.locator('#modal-body [data-action="patient-yes"]').count()) {
    asked.push(await page.locator('#modal-body .patient-named').innerText());
    await page.click('#modal-body [data-action="patient-yes"]');
    await settled(page);
  }
}

async function saveAndConfirm(page, asked = []) {
  await clickSave(page, asked);
  await page.waitForSelector('#modal-body [data-action="target-yes"]');
  assert.equal(await heading(page), 'Does The Visit Date Look Correct?');
  await page.click('#modal-body [data-action="target-yes"]');
}

async function entryError(page) {
  await page.waitForFunction(() => document.querySelector('#entry-error') && !document.querySelector('#entry-error').hidden);
  return page.locator('#entry-error').innerText();
}

test('a statement: suggested, filled beside its drawn pages, saved once, refused again, and undone', async () => {
  const { page, errors } = await open();
  await addFiles(page, [['statement.pdf', fixture('statements', 'itemized-two-accounts.pdf')]]);
  assert.match(await page.locator('#modal-body .callout').first().innerText(), /This Looks Like: Patient Statement/i);
  await choose(page, 'statement');
  await page.waitForSelector('#entry-paper-view canvas');
  assert.ok(await page.locator('#entry-form [data-box^="l:"]').count() > 0);
  const asked = [];
  await saveAndConfirm(page, asked);
  assert.deepEqual(asked, ['This paper names Rivera, Ana M. File it under Ann Lee?']);
  await page.waitForFunction(() => document.querySelector('#modal-body h2')?.textContent === 'Saved To The Master Ledger');
  const saved = await model(page, () => ({
    billed: OVL_TEST.model().encounters.filter((line) => line.bill).length,
    record: OVL_TEST.model().records[0] && { type: OVL_TEST.model().records[0].type, template: OVL_TEST.model().records[0].entry && OVL_TEST.model().records[0].entry.template },
    imports: clinicalOf(activeProfileId).imports.length,
  }));
  assert.ok(saved.billed >= 1);
  assert.deepEqual(saved.record, { type: 'Bills / Statements', template: 'statement' });
  assert.equal(saved.imports, 1);
  await page.waitForFunction(() => document.querySelector('#ovl-save-status')?.textContent === 'Saved On This Computer');
  assert.equal(documents().length, 1);

  await addFiles(page, [['statement.pdf', fixture('statements', 'itemized-two-accounts.pdf')]]);
  await choose(page, 'statement');
  await clickSave(page);
  assert.match(await entryError(page), /Nothing was saved\s*This exact entry is already in Medical Records, so it wasn't added again\./);
  assert.equal(await model(page, () => clinicalOf(activeProfileId).imports.length), 1);
  assert.equal(documents().length, 1);
  await page.evaluate(() => OVL_ENTRY.cancel(true));

  const id = await model(page, () => clinicalOf(activeProfileId).imports[0].id);
  await page.evaluate(() => render('health'));
  await page.click(`#content [data-action="undo-import"][data-imp="${id}"]`);
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForFunction(() => clinicalOf(activeProfileId).imports.length === 0);
  assert.deepEqual(await model(page, () => [OVL_TEST.model().encounters.length, OVL_TEST.model().records.length]), [0, 0]);
  assert.deepEqual(errors, []);
});

test('a three-claim EOB opens claim after claim, each its own Import History entry, undone on its own', async () => {
  const { page, errors } = await open();
  const before = await model(page, () => (clinicalOf(activeProfileId).imports || []).length);
  await addFiles(page, [['eob.pdf', fixture('bills', 'eob-three-claims.pdf')]]);
  await choose(page, 'eob');
  assert.match(await page.locator('#entry-root .callout').first().innerText(), /This EOB has 3 claims\. This form is claim 1 of 3/);
  for (const next of [2, 3]) {
    await saveAndConfirm(page);
    await page.waitForFunction((n) => document.querySelector('#ovl-toast')?.textContent === `Claim ${n - 1} of 3 saved. Here is claim ${n}.`, next);
    await page.waitForFunction((n) => new RegExp(`claim ${n} of 3`).test(document.querySelector('#entry-root .callout')?.textContent || ''), next);
  }
  await saveAndConfirm(page);
  await page.waitForFunction(() => document.querySelector('#modal-body h2')?.textContent === 'Saved To The Master Ledger');
  const ids = await model(page, () => clinicalOf(activeProfileId).imports.map((entry) => entry.id));
  assert.equal(ids.length, 3 + before);
  const line = await model(page, () => OVL_TEST.model().encounters.find((item) => item.eob).id);
  await page.evaluate((id) => encounterDetail(id), line);
  assert.match(await page.locator('#modal-body').innerText(), /Bill And EOB/i);
  await page.evaluate(() => {
    closeModal();
    render('health');
  });
  await page.click(`#content [data-action="undo-import"][data-imp="${ids[1]}"]`);
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForFunction((left) => clinicalOf(activeProfileId).imports.length === left, 2 + before);
  assert.equal(await model(page, () => OVL_TEST.model().records.filter((record) => record.type === 'Explanation Of Benefits').length), 2);
  assert.deepEqual(errors, []);
});

test('an EOB naming another patient asks before it is filed; its practice on file with its doctor beside it adds no practice', async () => {
  const { page, errors } = await open();
  const practices = () => model(page, () => OVL_TEST.model().providers.map((p) => p.name));
  const before = await practices();
  const lines = () => model(page, () => OVL_TEST.model().encounters.length);
  const linesBefore = await lines();
  await page.evaluate(() => OVL_TEST.act('import-records'));
  await page.click('#modal-body [data-action="paste-record"]');
  await page.fill('#paste-rec textarea', ['Lakeview Health Plan', 'Explanation of Benefits - This is not a bill',
    'Member: Ann Lee        Member ID: LHP-2231-0098', 'Date Processed: 03/04/2026', '', 'Claim Number: 26-0219-5521',
    'Patient: Dana Rivers', 'Provider: Sunrise Family Medicine   Dr. Alan Greene', '',
    'Date of Service   Code    Description          Billed    Allowed   Plan Paid   You Owe',
    '02/10/2026        99213   Office visit         180.00    110.00    88.00       22.00'].join('\n'));
  await page.click('#paste-rec button:text("Continue")');
  await page.waitForFunction(() => /What Are You Entering\?/i.test(document.querySelector('#modal-body h2')?.textContent || ''));
  await choose(page, 'eob');
  assert.equal(await page.inputValue('#entry-form [data-box="h:practice"]'), 'Sunrise Family Medicine');

  // No: nothing is saved, and the form stays for the patient to be picked.
  await page.click('#entry-root [data-entry-action="save"]');
  await page.waitForSelector('#modal-body [data-action="patient-no"]');
  assert.equal(await page.locator('#modal-body .patient-named').innerText(), 'This paper names Dana Rivers. File it under Ann Lee?');
  await page.click('#modal-body [data-action="patient-no"]');
  assert.match(await entryError(page), /Nothing was saved\. Pick the patient this paper is for at the top of the form/);
  assert.equal(await lines(), linesBefore);

  const asked = [];
  await saveAndConfirm(page, asked);
  assert.deepEqual(asked, ['This paper names Dana Rivers. File it under Ann Lee?']);
  await page.waitForFunction((count) => OVL_TEST.model().encounters.length === count + 1, linesBefore);
  assert.deepEqual(await practices(), before);
  const line = await model(page, () => {
    const visit = OVL_TEST.model().encounters.find((item) => item.claim === '26-0219-5521');
    const practice = OVL_TEST.model().providers.find((p) => p.id === visit.providerId);
    return { practice: practice && practice.name, doctors: practice && practice.doctors };
  });
  assert.equal(line.practice, 'Sunrise Family Medicine');
  assert.ok(line.doctors.some((doctor) => /Alan Greene/.test(doctor)), JSON.stringify(line.doctors));
  assert.deepEqual(errors, []);
});

test('a denial letter lands on its authorization with a Letter to follow up; the same letter again is refused', async () => {
  const { page, errors } = await open();
  await addFiles(page, [['denial.pdf', fixture('plan-letters', 'denial.pdf')]]);
  await choose(page, 'letter');
  await clickSave(page);
  await page.waitForFunction(() => document.querySelector('#modal-body h2')?.textContent === 'Saved To Authorizations & Referrals');
  const auth = await model(page, () => {
    const found = OVL_TEST.model().authorizations.find((item) => item.id === '25C0500001');
    return { status: found.status, letters: found.letters.length, comm: OVL_TEST.model().communications.some((c) => c.type === 'Letter' && c.ref === found.id),
      record: OVL_TEST.model().records.some((r) => r.type === 'Authorizations') };
  });
  assert.deepEqual(auth, { status: 'Denied', letters: 1, comm: true, record: true });
  await addFiles(page, [['denial.pdf', fixture('plan-letters', 'denial.pdf')]]);
  await choose(page, 'letter');
  await page.fill('#entry-form [data-box="h:units"]', '3');
  await clickSave(page);
  assert.match(await entryError(page), /This letter is already attached to authorization 25C0500001, so it wasn't added again\./);
  await page.evaluate(() => OVL_ENTRY.cancel(true));
  assert.deepEqual(errors, []);
});

test('a fillable CMS-1500 is suggested and fills its boxes; other fillable forms get no suggestion; a two-box form and a scan fill nothing and say so', async () => {
  const { page, errors } = await open();
  for (const [name, bytes] of [['sign-up.pdf', await signUpForm()], ['caregiver.pdf', sharedPdf('va_form_10-10CG_filled_fields_simple.pdf')]]) {
    await addFiles(page, [[name, bytes]]);
    assert.equal(await page.locator('#modal-body .callout').count(), 0, `${name} is suggested as something`);
    await page.click('#modal-body [data-action="file-skip"]');
  }
  await addFiles(page, [['claim.pdf', await claimForm()]]);
  assert.match(await page.locator('#modal-body .callout').first().innerText(), /This Looks Like: CMS-1500/i);
  await choose(page, 'cms1500');
  const filled = await page.evaluate(() => Object.fromEntries(['b33', 'b25', 'b21a', 'b28'].map((id) => [id, document.querySelector(`#entry-form [data-box="h:${id}"]`)?.value])));
  assert.equal(filled.b25, '881234567');
  assert.equal(filled.b21a, 'R07.9');
  assert.equal(filled.b28, '1250.00');
  assert.ok(filled.b33);
  assert.ok(await page.locator('#entry-form [data-box^="l:"][data-box$=":code"]').count() >= 2);
  await page.evaluate(() => OVL_ENTRY.cancel(true));
  for (const bytes of [await twoBoxForm(), await noText()]) {
    await addFiles(page, [['form.pdf', bytes]]);
    await choose(page, 'cms1500');
    assert.match(await page.locator('#entry-root .entry-paper-head').innerText(), /nothing was filled in from it/);
    await page.evaluate(() => OVL_ENTRY.cancel(true));
  }
  assert.deepEqual(errors, []);
});

test('closing the date question by ×, Escape or the backdrop saves nothing; a later Yes stores one copy and the batch moves on', async () => {
  const { page, errors } = await open();
  const before = await model(page, () => ({ providers: OVL_TEST.model().providers.length, records: OVL_TEST.model().records.length }));
  const stored = documents().length;
  await addFiles(page, [['first.pdf', fixture('statements', 'itemized-two-accounts.pdf')], ['second.pdf', await noText()]]);
  await choose(page, 'statement');
  await page.fill('#entry-form [data-box="h:practice"]', 'Brand New Clinic');
  const closers = [
    () => page.click('#modal [data-close-modal]'),
    () => page.keyboard.press('Escape'),
    () => page.mouse.click(5, 5),
  ];
  for (const close of closers) {
    await clickSave(page);
    await page.waitForSelector('#modal-body [data-action="target-yes"]');
    await close();
    assert.match(await entryError(page), /Nothing was saved\s*Nothing was saved\. Fix the visit date in the form, then click Yes, Save It\./);
    assert.equal(documents().length, stored);
    assert.deepEqual(await model(page, () => ({ providers: OVL_TEST.model().providers.length, records: OVL_TEST.model().records.length })), before);
  }
  await saveAndConfirm(page);
  await page.waitForFunction(() => /What Are You Entering\?/i.test(document.querySelector('#modal-body h2')?.textContent || ''));
  assert.match(await page.locator('#modal-body').innerText(), /second\.pdf/);
  assert.equal(documents().length, stored + 1);
  assert.equal(await model(page, () => OVL_TEST.model().providers.length), before.providers + 1);
  await page.click('#modal-body [data-action="file-skip"]');
  await page.waitForFunction(() => document.querySelector('#modal-body h2')?.textContent === 'Saved To The Master Ledger');
  assert.deepEqual(errors, []);
});

// Nothing a paper or a box brings in becomes markup: no element, no action.
const injected = (page) => page.evaluate(() => window.__pwned === 1
  || document.querySelectorAll('#modal img:not(.paper-image), #content img, #modal [data-action="undo-import"], #ovl-toast *').length > 0);

test('hostile file names, box values and error texts stay text in the chooser, paper panel, error callout and dialogs', async () => {
  const { page, errors } = await open();
  const name = `${HOSTILE}.pdf`;
  await addFiles(page, [[name, fixture('plan-letters', 'denial.pdf')]]);
  assert.equal(await injected(page), false);
  assert.ok((await page.locator('#modal-body').innerText()).includes('<img src=x'));
  await choose(page, 'letter');
  await page.waitForSelector('#entry-paper-view canvas');
  for (const id of ['plan', 'authNo', 'practice', 'service']) await page.fill(`#entry-form [data-box="h:${id}"]`, HOSTILE);
  await clickSave(page);
  await page.waitForFunction(() => document.querySelector('#modal-body h2')?.textContent === 'Saved To Authorizations & Referrals');
  assert.equal(await injected(page), false);
  await addFiles(page, [[name, fixture('plan-letters', 'denial.pdf')]]);
  await choose(page, 'letter');
  for (const id of ['plan', 'authNo', 'practice']) await page.fill(`#entry-form [data-box="h:${id}"]`, HOSTILE);
  // Another service: the same letter, but not the same entry.
  await page.fill('#entry-form [data-box="h:service"]', `${HOSTILE} again`);
  await clickSave(page);
  const refused = await entryError(page);
  assert.ok(refused.includes(`authorization ${HOSTILE}`), refused);
  assert.equal(await injected(page), false);
  await page.evaluate(() => OVL_ENTRY.cancel(true));
  await addFiles(page, [['broken.pdf', Buffer.from(`%PDF-1.4 ${HOSTILE}`)]]);
  await choose(page, 'other');
  await page.waitForFunction(() => /can't be shown here/.test(document.querySelector('#entry-paper-view')?.textContent || ''));
  assert.equal(await injected(page), false);
  await page.evaluate(() => { toastMsg('<img src=x onerror="window.__pwned=1">'); render('auth'); });
  assert.equal(await injected(page), false);
  assert.deepEqual(errors, []);
});

test('an iPhone photo attached in the form is shown as a picture and stored as a JPEG', async () => {
  const { page, errors } = await open();
  const { heic } = makePictures();
  await page.evaluate(() => OVL_TEST.act('entry-start', { dataset: { tpl: 'other' } }));
  await page.waitForSelector('#entry-root');
  await page.setInputFiles('#entry-paper', heic);
  await page.waitForSelector('#entry-paper-view img.paper-image');
  assert.match(await page.locator('#entry-paper-view img').getAttribute('src'), /^blob:/);
  await page.fill('#entry-form [data-free-field="label"]', 'Receipt');
  await page.fill('#entry-form [data-free-field="value"]', 'Pharmacy copay');
  const stored = documents().length;
  await clickSave(page);
  await page.waitForFunction(() => /Saved To Medical Records/i.test(document.querySelector('#modal-body h2')?.textContent || ''));
  assert.equal(await model(page, () => OVL_TEST.model().records[0].fileName), 'IMG_0001.jpg');
  const added = documents().slice(stored);
  assert.equal(documents().length, stored + 1);
  assert.ok(documents().some((file) => file.endsWith('IMG_0001.jpg')), JSON.stringify(added));
  assert.deepEqual(errors, []);
});

const LOCKED = 'This PDF is protected by a password. Open it in a PDF reader, save a copy without the password, then add that copy.';

test('a PDF that needs a password is refused in Add Records, from + Letter and from Attach The Paper, and nothing is stored', async () => {
  const { page, errors } = await open();
  const stored = documents().length;
  const locked = { name: 'locked.pdf', mimeType: 'application/pdf', buffer: lockedPdf() };
  const refusal = async () => {
    await page.waitForFunction(() => /This PDF Can't Be Added/.test(document.querySelector('#modal-body h2')?.textContent || ''));
    return (await page.locator("#modal-body .callout").innerText()).replace(/\n+/g, "\n");
  };
  await page.evaluate(() => OVL_TEST.act('import-records'));
  await page.waitForSelector('#modal #add-records-file', { state: 'attached' });
  await page.setInputFiles('#modal #add-records-file', locked);
  assert.equal(await refusal(), `locked.pdf\n${LOCKED}`);
  await page.click('#modal-body [data-action="file-skip"]');
  assert.equal(await heading(page), 'Nothing Was Added');

  await page.evaluate(() => {
    OVL_TEST.model().authorizations.unshift({ id: 'AU-9', uid: 'row-auth', provider: 'Harbor Imaging', service: 'MRI', status: 'Submitted', letters: [] });
    closeModal();
    render('auth');
  });
  await page.click('#content [data-action="add-letter"][data-auth="row-auth"]');
  await page.setInputFiles('#letter-file', locked);
  assert.equal(await refusal(), `locked.pdf\n${LOCKED}`);
  await page.click('#modal-body [data-action="file-skip"]');

  await page.evaluate(() => OVL_TEST.act('entry-start', { dataset: { tpl: 'other' } }));
  await page.waitForSelector('#entry-root');
  await page.setInputFiles('#entry-paper', locked);
  assert.equal(await entryError(page), `locked.pdf can't be attached.\n${LOCKED} Nothing was attached.`);
  assert.equal(await page.locator('#entry-root .entry-paper').count(), 0);
  assert.equal(documents().length, stored);
  assert.deepEqual(errors, []);
});

test('a 1 MB PDF naming one page 200,000 times reaches the chooser and the form, read and drawn from its first 20 pages', async () => {
  const { page, errors } = await open();
  await addFiles(page, [['many.pdf', repeatedPagePdf(200_000)]]);
  await choose(page, 'statement');
  await page.waitForFunction(() => document.querySelectorAll('#entry-paper-view canvas').length === 20);
  assert.deepEqual(errors, []);
});
