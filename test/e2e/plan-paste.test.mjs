// Pasting a health plan's pages against the real program, as a user would:
// Quick Add, the paste box, the preview, Add To Ovalune, the ledger; the same
// page again; the Admissions page labelling facility claims; Undo This Paste.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { openOnPatients, programOnPatients } from './records.mjs';

const PAGES = path.join(ROOT, 'test', 'page', 'fixtures', 'plan-pages');
const pageText = (name) => fs.readFileSync(path.join(PAGES, name), 'utf8');
// A facility's claim that the website shows without a description.
const FACILITY_CLAIM = ['Claims History', 'DESERT SPRINGS HOSPITAL', 'Paid', 'Claim ID', '250499900000', 'Service Date', '04/11/2025',
  'Received Date', '04/20/2025', 'Finalized On', '05/10/2025', 'View Details'].join('\n');

const running = programOnPatients([{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
const open = () => openOnPatients(running.browser, running.program);

const heading = (page) => page.locator('#modal-body h2').innerText();

// From Quick Add to the preview; then Add To Ovalune, naming any new practice
// left blank; resolves to the summary's heading.
async function pasteAndAdd(page, text) {
  await page.click('.topbar [data-action="quick-add"]');
  await page.click('#modal-body [data-action="plan-paste"]');
  await page.waitForSelector('#plan-text');
  await page.fill('#plan-text', text);
  await page.click('#modal-body button:text("Read What I Pasted")');
  await page.waitForSelector('#modal-body h2:text("Ready To Add — From Your Health Plan")');
  for (const box of await page.locator('#plan-form input[name^="practice:"]').all()) {
    if (!(await box.inputValue())) {
      await box.evaluate((input) => input.closest('details').setAttribute('open', ''));
      await box.fill('Sunrise Family Medicine');
    }
  }
  await page.click('#plan-form button:text("Add To Ovalune")');
  await page.waitForSelector('#modal-body h2:text-matches("Added From Your Health Plan|Already Up To Date")');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  return heading(page);
}

test('claims, the same page again, the Admissions page, and Undo This Paste from the summary', async () => {
  const { page, errors } = await open();
  assert.equal(await pasteAndAdd(page, pageText('claims-history.txt')), 'Added From Your Health Plan');
  assert.match(await page.locator('#modal-body').innerText(), /4 new claims on the Master Ledger/i);
  await page.click('#modal-body button:text("Continue")');
  assert.equal(await page.evaluate(() => pageOnScreen()), 'ledger');
  const ledger = await page.locator('#content').innerText();
  assert.match(ledger, /Plan: Paid 06\/03\/2025 · 2 versions/);
  assert.match(ledger, /Plan: In Process/);

  assert.equal(await pasteAndAdd(page, pageText('claims-history.txt')), 'Already Up To Date');
  await page.click('#modal-body button:text("Continue")');

  assert.equal(await pasteAndAdd(page, FACILITY_CLAIM), 'Added From Your Health Plan');
  await page.click('#modal-body button:text("Continue")');
  assert.equal(await pasteAndAdd(page, pageText('admissions-er-visits.txt')), 'Added From Your Health Plan');
  assert.match(await page.locator('#modal-body').innerText(), /1 facility claim on the ledger labeled/i);
  const labelled = () => page.evaluate(() => OVL_TEST.model().encounters.filter((line) => line.claim === '250499900000').map((line) => [line.desc, line.planDx]));
  assert.deepEqual(await labelled(), [['ER Visit — Facility Charges', 'R10.9 Unspecified abdominal pain']]);

  await page.click('#modal-body button:text("Undo This Paste")');
  await page.waitForSelector('#modal-body h2:text("Undo This Paste?")');
  await page.click('#modal-body button:text("Undo Paste")');
  await page.waitForSelector('#modal-body :text("The paste was undone.")');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  assert.deepEqual(await labelled(), [["Facility Claim (no description on the plan's website)", '']]);
  assert.equal(await page.evaluate(() => (clinicalOf(1).sections.planStays ? 'still' : 'gone')), 'gone');
  assert.deepEqual(errors, []);
});

// The letter is filed as saving a plan letter files it; then removed from its chip.
test("a letter's chip on Authorizations & Referrals, and its removal with the letter's document", async () => {
  const { page, errors } = await open();
  const ref = await page.evaluate(async () => {
    const stored = await OVL_STORE.saveDocument('approval.pdf', new TextEncoder().encode('%PDF-1.7\n%%EOF\n'));
    OVL_TEST.model().authorizations.unshift({
      id: 'LETTER-2026-02-10', uid: 'letter-auth', provider: 'Harbor Imaging', service: 'MRI', status: 'Approved', letters: [
        { ref: stored, name: 'approval.pdf', kind: 'Approved', date: '2026-02-10', prev: { status: 'Active' }, created: true, importId: 'imp-x' }],
    });
    commitChange();
    afterChange();
    render('auth');
    return stored;
  });
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  assert.equal(await page.locator('#content .letter-chip [data-action="open-file"]').innerText(), '📄 Approved 02/10/2026');
  await page.click('#content .letter-chip [title="Remove this letter"]');
  await page.waitForSelector('#modal-body h2:text("Remove This Letter?")');
  assert.match(await page.locator('#modal-body').innerText(), /The authorization itself was made from this letter, so it is removed too\./);
  await page.click('#modal-body button:text("Remove Letter")');
  await page.waitForSelector('#modal-body :text("The letter was removed.")');
  assert.equal(await page.evaluate(() => OVL_TEST.model().authorizations.some((auth) => auth.uid === 'letter-auth')), false);
  const gone = async () => page.evaluate((stored) => OVL_STORE.readDocument(stored).then(() => false, () => true), ref);
  for (let i = 0; i < 50 && !(await gone()); i += 1) await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(await gone(), true, 'the document nothing names any more is deleted');
  assert.deepEqual(errors, []);
});

// "+ Letter" on a row: a printed letter PDF goes through the letter form onto
// that row's authorization; an .svg is refused and nothing is stored.
test('"+ Letter" files a printed letter PDF on its row and refuses an .svg', async () => {
  const { page, errors } = await open();
  const sent = [];
  page.on('request', (request) => sent.push(request.url()));
  await page.evaluate(() => {
    OVL_TEST.model().authorizations.unshift({ id: 'AU-9', uid: 'row-auth', provider: 'Harbor Imaging', service: 'MRI', status: 'Submitted', letters: [] });
    commitChange();
    afterChange();
    render('auth');
  });
  const svg = { name: 'letter.svg', mimeType: 'image/svg+xml', buffer: Buffer.from('<svg xmlns="http://www.w3.org/2000/svg" onload="window.__pwned=1"/>') };
  await page.click('#content [data-action="add-letter"][data-auth="row-auth"]');
  await page.setInputFiles('#letter-file', svg);
  await page.waitForSelector('#modal-body h2:text("That Kind Of File Can\'t Be Added")');
  assert.equal(sent.filter((url) => url.includes('save_document')).length, 0);

  await page.click('#modal-body button:text("OK")');
  await page.click('#content [data-action="add-letter"][data-auth="row-auth"]');
  await page.setInputFiles('#letter-file', path.join(ROOT, 'test', 'page', 'fixtures', 'plan-letters', 'approval.pdf'));
  await page.waitForFunction(() => OVL_TEST.batch() && OVL_TEST.batch().items.length === 1);
  const item = await page.evaluate(() => {
    const { name, bytes, top, forceKind, authUid } = OVL_TEST.batch().items[0];
    return { name, bytes: bytes.length, top, forceKind, authUid };
  });
  assert.deepEqual(item, { name: 'approval.pdf', bytes: fs.statSync(path.join(ROOT, 'test', 'page', 'fixtures', 'plan-letters', 'approval.pdf')).size,
    top: true, forceKind: 'letter', authUid: 'row-auth' });

  // Straight to the letter form; its number is not the row's, so where it goes is asked.
  await page.waitForSelector('#entry-root');
  await page.click('#entry-root [data-entry-action="save"]');
  await page.waitForSelector('#modal-body [data-action="letter-auth-row"]');
  assert.equal(await page.locator('#modal-body p').innerText(),
    'This letter is about authorization 25A0312345, not AU-9. File it as a new authorization, or on this row anyway?');
  await page.click('#modal-body [data-action="letter-auth-row"]');
  await page.waitForFunction(() => document.querySelector('#modal-body h2')?.textContent === 'Saved To Authorizations & Referrals');
  // The flow ends where it began.
  assert.equal(await page.evaluate(() => pageOnScreen()), 'auth');
  const row = await page.evaluate(() => {
    const found = OVL_TEST.model().authorizations.find((auth) => auth.uid === 'row-auth');
    return { letters: found.letters.map((letter) => letter.name), authorizations: OVL_TEST.model().authorizations.length };
  });
  assert.deepEqual(row, { letters: ['approval.pdf'], authorizations: 1 });
  await page.evaluate(() => {
    closeModal();
    render('auth');
  });
  await page.waitForSelector('#content [data-action="remove-letter"]');
  assert.match(await page.locator('#content').innerText(), /approval\.pdf|Approved|Letter/);
  assert.equal(await page.evaluate(() => window.__pwned), undefined);
  assert.deepEqual(errors, []);
});

test('a letter about another authorization, added on a row, is filed as a new one when asked, and the row stays as it was', async () => {
  const { page, errors } = await open();
  const letter = path.join(ROOT, 'test', 'page', 'fixtures', 'plan-letters', 'denial.pdf');
  const rowBefore = { id: 'AU-7', uid: 'row-seven', provider: 'Lake Clinic', service: 'Knee brace', status: 'Submitted', letters: [] };
  // Only the row is on file, so the letter would go on it.
  await page.evaluate((row) => {
    const auths = OVL_TEST.model().authorizations;
    auths.splice(0, auths.length, row);
    commitChange();
    afterChange();
    render('auth');
  }, rowBefore);
  const addOnRow = async () => {
    await page.click('#content [data-action="add-letter"][data-auth="row-seven"]');
    await page.setInputFiles('#letter-file', letter);
    await page.waitForSelector('#entry-root');
    await page.click('#entry-root [data-entry-action="save"]');
    await page.waitForSelector('#modal-body [data-action="letter-auth-new"]');
  };
  // Closing the question saves nothing and keeps the form.
  await addOnRow();
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.querySelector('#entry-error') && !document.querySelector('#entry-error').hidden);
  assert.match(await page.locator('#entry-error').innerText(), /Nothing was saved/);
  await page.evaluate(() => OVL_ENTRY.cancel(true));

  await addOnRow();
  await page.click('#modal-body [data-action="letter-auth-new"]');
  await page.waitForFunction(() => document.querySelector('#modal-body h2')?.textContent === 'Saved To Authorizations & Referrals');
  const auths = await page.evaluate(() => OVL_TEST.model().authorizations.map(({ id, provider, service, letters }) => ({ id, provider, service, letters: letters.length })));
  const row = auths.find((auth) => auth.id === 'AU-7');
  assert.deepEqual(row, { id: 'AU-7', provider: 'Lake Clinic', service: 'Knee brace', letters: 0 });
  assert.equal(auths.find((auth) => auth.id === '25C0500001').letters, 1);
  assert.deepEqual(errors, []);
});

test("the preview offers the plan whose Member ID is the page's, not the first plan of the insurer's name", async () => {
  const { page, errors } = await open();
  await page.evaluate(() => {
    const plan = (id, name, member) => ({ id, uid: `plan-${id}`, name, role: 'Primary', status: 'Active', member, group: '' });
    OVL_TEST.model().insurance.splice(0, Infinity, plan(11, 'Molina Dental', 'D-5550001'), plan(12, 'Molina Healthcare Medical', '100234567'));
    commitChange();
    afterChange();
    closeModal();
  });
  await page.click('.topbar [data-action="quick-add"]');
  await page.click('#modal-body [data-action="plan-paste"]');
  await page.fill('#plan-text', pageText('claims-history.txt'));
  await page.click('#modal-body button:text("Read What I Pasted")');
  await page.waitForSelector('#plan-pick');
  assert.equal(await page.locator('#plan-pick').inputValue(), '12');
  assert.deepEqual(errors, []);
});
