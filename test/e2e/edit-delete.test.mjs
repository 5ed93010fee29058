// Edit and Delete against the real program: a ledger line and a practice
// edited and kept over a restart, a record's stored document deleted with it,
// and a patient deleted by typing the name. The list pages draw the buttons
// with rowActions; here the test draws them into the content.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createPassword, freshHome, sharedBrowser, passRightsScreen, startProgram } from './program.mjs';
import { openWatched, pressLineEdit, restartUnlocked, storedRows } from './records.mjs';

const launched = sharedBrowser();

const PASSWORD = 'river stone';

const open = (program) => openWatched(launched.browser, program);

// A first start: the password, then patients and records put in through the
// model's own functions, saved.
async function household(page, names) {
  await createPassword(page, PASSWORD);
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  await passRightsScreen(page);
  await page.evaluate((patients) => {
    for (const name of patients) addPatient({ name, relationship: 'Self', dob: '1980-02-03', insChoice: 'no' });
    applyProfile(1);
    newPractice({ uid: 'k1', name: 'Sunrise Family Medicine', tin: '111111111', doctors: ['Jane Public'], doctorInfo: {}, status: 'Active' });
    addEncounter(encounterFromForm({ dos: '2026-03-02', providerId: '1', doctor: 'Jane Public', desc: 'Office visit', claim: 'C-100', coverage: 'self',
      eobReceived: 'no' }));
    commitChange();
    afterChange();
  }, names);
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
}

// Draws a record's Edit and Delete buttons into the page and clicks one.
async function clickRecordButton(page, kind, uid, which) {
  await page.evaluate(([k, u]) => {
    document.getElementById('content').insertAdjacentHTML('beforeend', `<div id="test-row">${rowActions(k, u)}</div>`);
  }, [kind, uid]);
  await page.click(`#test-row [data-${which}]`);
}

// The dialog after a change, headed as what was done.
async function savedMessage(page, heading = 'Saved') {
  await page.waitForSelector(`#modal-body h2:text-is("${heading}")`);
  const message = await page.locator('#modal-body .callout').innerText();
  await page.click('#modal-body [data-close-modal]');
  return message;
}

test('a ledger line and a practice edited through their Edit buttons keep the changes over a restart', async () => {
  const home = freshHome();
  let program = await startProgram(home);
  let { page, problems } = await open(program);
  await household(page, ['Ann Lee']);
  const lineUid = await page.evaluate(() => OVL_TEST.model().encounters[0].uid);

  await pressLineEdit(page, lineUid);
  assert.equal(await page.locator('#modal-body h2').innerText(), 'Edit Encounter — C-100 (OVL-0001)');
  await page.fill('#record-form [name="desc"]', 'Office visit, follow-up');
  await page.click('#record-form button[type="submit"]');
  assert.match(await savedMessage(page), /Encounter C-100 \(OVL-0001\) was updated\./);

  // The practice's detail shows its own Edit button.
  await page.evaluate(() => OVL_TEST.act('provider-detail', { dataset: { pid: '1' } }));
  await page.click('#modal-body [data-edit="provider|k1"]');
  assert.equal(await page.locator('#modal-body h2').innerText(), 'Edit Provider / Facility');
  assert.equal(await page.inputValue('#record-form [name="name"]'), 'Sunrise Family Medicine');
  assert.equal(await page.locator('#doctor-editor [data-doctor-field="name"]').inputValue(), 'Jane Public');
  await page.fill('#record-form [name="name"]', 'Sunrise Health');
  await page.fill('#doctor-editor [data-doctor-field="name"]', 'Jane Public-Ray');
  assert.equal(await page.locator('#record-form button[type="submit"]').innerText(), 'Save Changes');
  await page.click('#record-form button[type="submit"]');
  assert.equal(await savedMessage(page), 'Saved On This Computer\nYour changes have been saved.');
  assert.deepEqual(problems, []);
  ({ program, page, problems } = await restartUnlocked(launched.browser, program, page, PASSWORD));
  const kept = await page.evaluate(() => {
    const [line] = OVL_TEST.model().encounters;
    return [OVL_TEST.model().providers.length, OVL_TEST.model().providers[0].name, OVL_TEST.model().providers[0].doctors, line.uid, line.desc, line.provider, line.doctor];
  });
  assert.deepEqual(kept, [1, 'Sunrise Health', ['Jane Public-Ray'], lineUid, 'Office visit, follow-up', 'Sunrise Health', 'Jane Public-Ray']);
  assert.deepEqual(problems, []);
  await page.context().close();
  await program.stop();
});

test('deleting a record deletes its stored document once saved; deleting a patient asks for the name', async () => {
  const home = freshHome();
  const program = await startProgram(home);
  const { page, problems } = await open(program);
  await household(page, ['Ann Lee', 'Ben Lee']);
  const ref = await page.evaluate(async () => {
    const stored = await OVL_STORE.saveDocument('scan.pdf', new TextEncoder().encode('%PDF-1.4 scan'));
    OVL_TEST.model().records.unshift({ uid: 'r1', type: 'Laboratory', name: 'Lab results', file: stored });
    OVL_TEST.save();
    await OVL_STORE.flush();
    return stored;
  });
  assert.match(ref, /^stored:\d+-[0-9a-f]{8}-scan\.pdf$/);

  await clickRecordButton(page, 'record', 'r1', 'del');
  assert.equal(await page.locator('#modal-body h2').innerText(), 'Delete This Medical Record?');
  await page.click('#modal-body [data-action="confirm-yes"]');
  assert.equal(await savedMessage(page, 'Deleted'), 'Saved On This Computer\nThe medical record was deleted.');
  await page.waitForFunction(async (stored) => OVL_STORE.readDocument(stored).then(() => false, () => true), ref, { polling: 100 });
  assert.deepEqual(JSON.parse(storedRows(home).find((row) => row.key === 'household:1').data).records, []);

  await clickRecordButton(page, 'profile', 'k2', 'del');
  assert.equal(await page.locator('#modal-body h2').innerText(), 'Delete Ben Lee?');
  await page.fill('#confirm-name', 'Ben');
  await page.click('#modal-body [data-action="confirm-yes"]');
  assert.equal(await page.locator('#confirm-err').isVisible(), true);
  await page.fill('#confirm-name', ' ben lee ');
  await page.click('#modal-body [data-action="confirm-yes"]');
  assert.equal(await savedMessage(page, 'Deleted'), 'Saved On This Computer\nBen Lee was deleted.');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  assert.deepEqual(storedRows(home).map((row) => row.key), ['global', 'household:1']);
  assert.deepEqual(await page.locator('#patient-select option').allInnerTexts(), ['Ann Lee']);
  assert.deepEqual(problems, []);
  await page.context().close();
  await program.stop();
});
