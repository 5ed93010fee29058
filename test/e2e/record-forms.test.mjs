// The record forms as a new user meets them, against the real program: a
// patient with a plan, a practice with its doctor, a ledger line and payments,
// then a restart on the same data folder; and hostile names staying text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createPassword, freshHome, launchBrowser, sharedBrowser, passRightsScreen, startProgram } from './program.mjs';
import { openWatched, plantRows, restartUnlocked, storedRows } from './records.mjs';

const launched = sharedBrowser();

const PASSWORD = 'river stone';
const HOSTILE = '<img src=x onerror=alert(1)>" data-action="undo-import';

const open = (program) => openWatched(launched.browser, program);

const text = (page, selector) => page.locator(selector).innerText();
// The dialog shows headings title-cased.
const titled = (value) => value.replace(/(^|[\s(/\u2014-])([a-z])/g, (_, before, letter) => before + letter.toUpperCase());
const savedMessage = (page) => text(page, '#modal-body .callout');

async function submitAndWaitSaved(page) {
  await page.click('#record-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  const message = await savedMessage(page);
  await page.click('#modal-body [data-close-modal]');
  return message;
}

async function quickAdd(page, action) {
  await page.click('.topbar [data-action="quick-add"]');
  await page.click(`#modal-body [data-action="${action}"]`);
  await page.waitForSelector('#record-form');
}

async function firstPatient(page, name) {
  await createPassword(page, PASSWORD);
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  await passRightsScreen(page);
  await page.click('#content [data-action="add-profile"]');
  await page.fill('#record-form [name="name"]', name);
  await page.fill('#record-form [name="dob"]', '1980-02-03');
  await page.selectOption('#record-form [name="insChoice"]', 'yes');
  await page.fill('#record-form [name="planName"]', 'Blue Plan');
  await page.fill('#record-form [name="planMember"]', 'M-77');
  await page.fill('#record-form [name="planStart"]', '2024-01-01');
  return submitAndWaitSaved(page);
}

test('a new user adds a practice with its doctor, a ledger line and a payment; all of it survives a restart', async () => {
  const home = freshHome();
  let program = await startProgram(home);
  let { page, sent, problems } = await open(program);
  assert.match(await firstPatient(page, 'Ann Lee'), /Ann Lee was added with Blue Plan as their primary plan/);

  await quickAdd(page, 'add-provider');
  assert.equal(await text(page, '#modal-body h2'), 'Add Provider / Facility');
  await page.fill('#record-form [name="name"]', 'Sunrise Family Medicine');
  await page.fill('#record-form [name="tin"]', '12-3456789');
  for (const [name, npi] of [['Jane Public, MD', '1234567890'], ['Dr. Jane Public', '']]) {
    await page.click('#record-form [data-action="add-doctor-row"]');
    await page.locator('#doctor-editor [data-doctor-field="name"]').last().fill(name);
    await page.locator('#doctor-editor [data-doctor-field="npi"]').last().fill(npi);
  }
  // The same doctor twice: refused, nothing written, the form stays with its line.
  const saves = sent.filter((name) => name === 'save_state').length;
  await page.click('#record-form button[type="submit"]');
  await page.click('#record-form button[type="submit"]');
  assert.deepEqual(await page.locator('#record-form > p.callout').allInnerTexts(),
    ['This doctor is listed twice. Please keep one entry.', 'This doctor is listed twice. Please keep one entry.']);
  assert.equal(await page.evaluate(() => OVL_TEST.model().providers.length), 0);
  await page.locator('#doctor-editor [data-action="remove-doctor-row"]').last().click();
  assert.equal(await page.locator('[data-doctor-row]').count(), 1);
  assert.equal(sent.filter((name) => name === 'save_state').length, saves);
  assert.equal(await submitAndWaitSaved(page), 'Saved On This Computer\nYour entry has been saved on this computer.');

  await quickAdd(page, 'add-encounter');
  assert.equal(await text(page, '#modal-body h2'), 'Add Encounter — Ann Lee');
  // No practice is chosen until the user picks one; then its TIN and doctors follow.
  assert.equal(await page.inputValue('#record-form [name="providerId"]'), '');
  await page.selectOption('#record-form [name="providerId"]', '1');
  assert.equal(await page.inputValue('#record-form [name="tin"]'), '12-3456789');
  assert.deepEqual(await page.locator('#doctor-list option').evaluateAll((options) => options.map((o) => o.value)), ['Jane Public, MD']);
  assert.equal(await page.locator('#eob-fields').isHidden(), true);
  await page.fill('#record-form [name="dos"]', '2026-03-02');
  await page.fill('#record-form [name="doctor"]', 'Jane Public');
  // The doctor on file brings the NPI the practice knows for them.
  assert.equal(await page.inputValue('#record-form [name="npi"]'), '1234567890');
  await page.fill('#record-form [name="desc"]', 'Office visit');
  await page.fill('#record-form [name="claim"]', 'C-100');
  await page.fill('#record-form [name="charge"]', '200');
  await page.selectOption('#record-form [name="eobReceived"]', 'yes');
  assert.equal(await page.locator('#eob-fields').isVisible(), true);
  await page.fill('#record-form [name="allowed"]', '150');
  await page.fill('#record-form [name="insurancePaid"]', '120');
  await page.fill('#record-form [name="patientResp"]', '30');
  await page.fill('#record-form [name="paidAtVisit"]', '20');
  assert.equal(await submitAndWaitSaved(page), 'Saved On This Computer\nEncounter C-100 (OVL-0001) (03/02/2026, Sunrise Family Medicine)'
    + " was added to Ann Lee's ledger with a patient balance of $10.00.");

  await quickAdd(page, 'add-payment');
  // The choice of the encounter is a box that takes the focus empty, with the
  // lines still owed under it.
  const LINE_BOX = '#record-form [data-line-find]';
  const choices = () => page.locator('#line-choices [role="option"]').allInnerTexts();
  await page.waitForSelector('#line-choices [role="option"]');
  assert.deepEqual(await choices(), ['03/02/2026 · C-100 (OVL-0001) · Sunrise Family Medicine · Balance $10.00']);
  // The encounter must be chosen: the form is not sent without it, and a text
  // that names none is no choice.
  assert.equal(await page.locator(LINE_BOX).evaluate((box) => box.validity.valueMissing), true);
  await page.keyboard.type('C-999');
  await page.waitForSelector('#line-choices p:text("No encounter holds that.")');
  assert.equal(await page.locator(LINE_BOX).evaluate((box) => box.validationMessage), 'Choose an encounter from the list.');
  // Every box that must be filled in, the choice included, says so with its red *.
  assert.deepEqual(await page.locator('#record-form [required]').evaluateAll((boxes) => boxes
    .map((box) => [box.name || box.id, Boolean(box.labels[0] && box.labels[0].querySelector('.required-mark'))])),
  [['f-encounterId', true], ['amount', true], ['date', true]]);
  await page.fill(LINE_BOX, 'c-1');
  await page.press(LINE_BOX, 'ArrowDown');
  await page.press(LINE_BOX, 'Enter');
  assert.equal(await page.inputValue(LINE_BOX), '03/02/2026 · C-100 (OVL-0001) · Sunrise Family Medicine · Balance $10.00');
  assert.equal(await page.locator('#line-choices').isHidden(), true);
  await page.fill('#record-form [name="amount"]', '4');
  await page.selectOption('#record-form [name="method"]', 'Card');
  assert.equal(await submitAndWaitSaved(page),
    'Saved On This Computer\nA payment of $4.00 was recorded on C-100 (OVL-0001). Remaining balance: $6.00.');
  assert.deepEqual(problems, []);
  ({ program, page, problems } = await restartUnlocked(launched.browser, program, page, PASSWORD));
  await quickAdd(page, 'add-payment');
  await page.waitForSelector('#line-choices [role="option"]');
  assert.deepEqual(await choices(), ['03/02/2026 · C-100 (OVL-0001) · Sunrise Family Medicine · Balance $6.00']);
  assert.deepEqual(problems, []);
  await page.context().close();
  await program.stop();

  const rows = storedRows(home);
  const shared = JSON.parse(rows.find((r) => r.key === 'global').data);
  assert.deepEqual(shared.providers.map(({ id, uid, name, tin, doctors, doctorInfo, status }) => ({ id, uid, name, tin, doctors, doctorInfo, status })), [{
    id: 1, uid: 'k1', name: 'Sunrise Family Medicine', tin: '12-3456789', doctors: ['Jane Public, MD'],
    doctorInfo: { 'Jane Public, MD': { credentials: '', npi: '1234567890', specialty: '' } }, status: 'Active',
  }]);
  const household = JSON.parse(rows.find((r) => r.key === 'household:1').data);
  const [line] = household.encounters;
  assert.deepEqual([line.ref, line.providerId, line.provider, line.doctor, line.npi, line.claim, line.balance, line.planId],
    ['OVL-0001', 1, 'Sunrise Family Medicine', 'Jane Public, MD', '1234567890', 'C-100', 6, household.insurance[0].id]);
  assert.deepEqual(household.payments.map(({ encounterId, amount, method, note }) => [encounterId, amount, method, note]),
    [[line.id, 20, 'Other', 'Paid at the visit'], [line.id, 4, 'Card', '']]);
});

test('hostile names typed as a patient, practice, doctor and claim stay text everywhere they show', async () => {
  const program = await startProgram();
  const { page, problems } = await open(program);
  await firstPatient(page, HOSTILE);
  await quickAdd(page, 'add-provider');
  await page.fill('#record-form [name="name"]', HOSTILE);
  await page.click('#record-form [data-action="add-doctor-row"]');
  await page.fill('#doctor-editor [data-doctor-field="name"]', HOSTILE);
  await submitAndWaitSaved(page);

  const injected = () => page.evaluate(() => ({
    images: document.querySelectorAll('img').length,
    undo: document.querySelectorAll('[data-action="undo-import"]').length,
    onerror: document.querySelectorAll('[onerror]').length,
  }));
  const clean = { images: 0, undo: 0, onerror: 0 };
  const seen = [];

  await quickAdd(page, 'add-encounter');
  await page.selectOption('#record-form [name="providerId"]', '1');
  seen.push(await page.locator('#record-form [name="providerId"] option').allInnerTexts());
  assert.deepEqual(await injected(), clean);
  await page.fill('#record-form [name="dos"]', '2026-03-02');
  await page.fill('#record-form [name="doctor"]', HOSTILE);
  await page.fill('#record-form [name="desc"]', 'Visit');
  await page.fill('#record-form [name="claim"]', HOSTILE);
  seen.push(await submitAndWaitSaved(page));

  await quickAdd(page, 'add-payment');
  await page.waitForSelector('#line-choices [role="option"]');
  seen.push(await page.locator('#line-choices [role="option"]').allInnerTexts());
  assert.deepEqual(await injected(), clean);
  await page.click('#line-choices [role="option"]');
  assert.equal(await page.evaluate(() => document.activeElement.name), 'amount', 'a choice clicked moves on to the amount');
  await page.fill('#record-form [name="amount"]', '5');
  await page.click('#record-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  seen.push(await savedMessage(page));
  assert.deepEqual(await injected(), clean);

  await page.evaluate(() => OVL_TEST.act('edit-encounter', { dataset: { id: String(OVL_TEST.model().encounters[0].id) } }));
  seen.push(await text(page, '#modal-body h2'));
  assert.equal(await page.inputValue('#record-form [name="claim"]'), HOSTILE);
  assert.deepEqual(await injected(), clean);
  // Its hidden "id" box must not stand in for the form's id: the page stays and saves.
  await page.fill('#record-form [name="desc"]', 'Visit, edited');
  seen.push(await submitAndWaitSaved(page));
  assert.equal(page.url(), program.url);
  assert.equal(await page.evaluate(() => OVL_TEST.model().encounters[0].desc), 'Visit, edited');
  await page.evaluate(() => OVL_TEST.act('provider-detail', { dataset: { pid: '1' } }));
  seen.push(await text(page, '#modal-body h2'));
  assert.equal(await page.locator('#modal-body [data-doctor-field="name"]').inputValue(), HOSTILE);
  assert.equal(await page.locator('#modal-body [data-doctor-field="name"]').isDisabled(), true);
  assert.deepEqual(await injected(), clean);

  assert.deepEqual(seen, [
    ['— Not listed —', HOSTILE],
    `Saved On This Computer\nEncounter ${HOSTILE} (OVL-0001) (03/02/2026, ${HOSTILE}) was added to ${HOSTILE}'s ledger`
      + ' as Awaiting EOB. It isn\'t counted in the balance until the amounts are entered.',
    [`03/02/2026 · ${HOSTILE} (OVL-0001) · ${HOSTILE} · Awaiting EOB`],
    `Saved On This Computer\nA payment of $5.00 was recorded on ${HOSTILE} (OVL-0001). This encounter is still Awaiting EOB.`
      + ' The payment will count once the EOB amounts are entered.',
    titled(`Edit Encounter — ${HOSTILE} (OVL-0001)`),
    `Saved On This Computer\nEncounter ${HOSTILE} (OVL-0001) was updated. Status: Awaiting EOB.`,
    HOSTILE,
  ]);
  assert.deepEqual(problems, []);
  await page.context().close();
  await program.stop();
});

test('Record Payment keeps to its width when a long encounter is chosen: no sideways scrollbar', async () => {
  const program = await startProgram();
  const browser = await launchBrowser([], { scrollbars: true });
  try {
    await program.invoke('set_password', { password: PASSWORD, hint: '' });
    const practice = 'Northeastern Regional Orthopaedic And Sports Medicine Specialists Of Greater Springfield Physicians Group';
    plantRows(program.home, [
      { key: 'global', data: JSON.stringify({
        profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }], activeProfileId: 1,
        providers: [{ id: 1, uid: 'k1', name: practice, doctors: [], status: 'Active' }], rightsSeen: '2026-01-01T00:00:00.000Z',
      }) },
      { key: 'household:1', data: JSON.stringify({
        patient: { name: 'Ann Lee', dob: '1980-02-03' }, selfPay: true, insurance: [], payments: [],
        encounters: [1, 2].map((id) => ({ id, uid: `e${id}`, ref: `OVL-000${id}`, dos: '2026-03-02', providerId: 1,
          desc: 'Visit', claim: `CLM-${'7'.repeat(40)}${id}`, charge: 100 })),
      }) },
    ]);
    const page = await (await browser.newContext({ viewport: { width: 1024, height: 700 } })).newPage();
    await page.goto(program.url);
    await page.waitForSelector('#patient-select');
    await page.click('.topbar [data-action="quick-add"]');
    await page.click('#modal-body [data-action="add-payment"]');
    await page.waitForSelector('#line-choices [role="option"]');
    const sideways = () => page.evaluate(() => [document.scrollingElement, document.getElementById('modal'),
      document.getElementById('line-choices')].filter((box) => box.scrollWidth > box.clientWidth).map((box) => box.id || 'the page'));
    assert.deepEqual(await sideways(), []);
    await page.click('#line-choices [role="option"] >> nth=1');
    assert.match(await page.inputValue('#record-form [data-line-find]'), /CLM-7{40}2 \(OVL-0002\) · Northeastern/);
    assert.deepEqual(await sideways(), []);
    await page.click('#record-form [data-line-find]');
    await page.waitForSelector('#line-choices [role="option"]');
    assert.deepEqual(await sideways(), []);
  } finally {
    await browser.close();
    await program.stop();
  }
});
