// The page from its first start: password, first-run screen, first patient,
// restart, Lock and Close, and a load that fails. Real program, fresh folders.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createPassword, freshHome, launchBrowser, passRightsScreen, startProgram } from './program.mjs';
import { plantPatients, plantRows, storedRows, watchCommands } from './records.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

const PASSWORD = 'river stone';

async function open(program) {
  const page = await (await browser.newContext()).newPage();
  const sent = watchCommands(page);
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  await page.goto(program.url);
  return { page, sent, errors };
}

async function unlock(page) {
  await page.fill('input[name="p"]', PASSWORD);
  await page.click('#ovl-auth form button[type="submit"]');
}

const text = (page, selector) => page.locator(selector).innerText();
const chip = (page) => page.locator('#ovl-save-status');

async function addPatient(page, name) {
  await page.click('#content [data-action="add-profile"]');
  await page.fill('#record-form [name="name"]', name);
  await page.click('#record-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
}

test('a first patient is added from the first-run screen, survives a restart, and Lock shows the unlock screen', async () => {
  const home = freshHome();
  let program = await startProgram(home);
  let { page, sent, errors } = await open(program);
  await createPassword(page, PASSWORD);
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  assert.equal(await text(page, '#page-subtitle'), 'Everything you enter is saved on this computer only.');
  assert.equal(await text(page, '#nav .patient-switch'), 'CURRENT PATIENT\nNo patients yet');
  assert.equal(await text(page, '#content h3'), "Let's Set Up Your First Patient");
  assert.equal(await chip(page).innerText(), 'Saved On This Computer');
  assert.equal(await text(page, '#ovl-version'), 'Version 0.8.4');
  // A first start writes nothing until the first change.
  assert.equal(sent.includes('save_state'), false);
  assert.deepEqual(storedRows(home), []);
  await passRightsScreen(page);

  // Before a patient exists, a menu button draws the first-run screen, and Quick Add says to add a patient first.
  await page.click('#nav [data-page="ledger"]');
  await page.click('.topbar [data-action="quick-add"]');
  assert.equal(await text(page, '#page-title'), 'Welcome To Ovalune');
  assert.equal(await text(page, '#modal-body h2'), 'Add A Patient First');
  assert.match(await text(page, '#modal-body p'), /^Add a patient first/);
  await page.click('#modal-body [data-close-modal]');
  assert.equal(await page.locator('#modal[open]').count(), 0);

  await page.click('#content [data-action="add-profile"]');
  assert.equal(await text(page, '#modal-body h2'), 'Add Patient Profile');
  assert.equal(await page.locator('#ins-fields').isHidden(), true);
  await page.selectOption('#record-form [name="insChoice"]', 'yes');
  assert.equal(await page.locator('#ins-fields').isVisible(), true);
  await page.fill('#record-form [name="name"]', 'Ann Lee');
  await page.fill('#record-form [name="dob"]', '1980-02-03');
  await page.fill('#record-form [name="planName"]', 'Blue Plan');
  await page.fill('#record-form [name="planMember"]', 'M-77');
  await page.fill('#record-form [name="planStart"]', '2024-01-01');
  await page.click('#record-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  assert.equal(await text(page, '#modal-body .callout'),
    'Saved On This Computer\nAnn Lee was added with Blue Plan as their primary plan and is now the current patient.');
  await page.click('#modal-body [data-close-modal]');
  assert.equal(await page.locator('#modal[open]').count(), 0);

  assert.equal(await text(page, '#page-title'), 'Dashboard');
  assert.equal(await text(page, '#page-subtitle'),
    "A single view of the patient's financial healthcare activity. · Current patient: Ann Lee");
  assert.deepEqual(await page.locator('#patient-select option').allInnerTexts(), ['Ann Lee']);
  assert.equal(await text(page, '#nav .nav-btn.active'), 'Dashboard');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  assert.equal(await chip(page).innerText(), 'Saved On This Computer');

  const rows = storedRows(home);
  assert.deepEqual(rows.map((r) => r.key), ['global', 'household:1']);
  const shared = JSON.parse(rows[0].data);
  assert.deepEqual(shared.profiles, [{ id: 1, name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03', uid: 'k1' }]);
  assert.equal(shared.activeProfileId, 1);
  const household = JSON.parse(rows[1].data);
  assert.equal(household.selfPay, false);
  assert.deepEqual(household.patient, { name: 'Ann Lee', dob: '1980-02-03' });
  assert.equal(household.insurance.length, 1);
  assert.equal(household.insurance[0].name, 'Blue Plan');
  assert.equal(household.insurance[0].holderName, 'Ann Lee');
  assert.deepEqual(errors, []);
  await page.context().close();
  await program.stop();

  program = await startProgram(home);
  ({ page, sent, errors } = await open(program));
  await unlock(page);
  await page.waitForSelector('#patient-select');
  assert.equal(await text(page, '#page-title'), 'Dashboard');
  assert.deepEqual(await page.locator('#patient-select option').allInnerTexts(), ['Ann Lee']);
  // A start with a patient writes the model once at once.
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  assert.equal(sent.filter((name) => name === 'save_state').length, 1);

  await page.click('#ovl-lock');
  await page.waitForSelector('#ovl-auth h2:text("Enter Your Password")');
  assert.equal(sent.at(-1), 'auth_status', 'the page reloaded into the password step');
  assert.deepEqual(errors, []);
  await page.context().close();
  await program.stop();
});

test('a stored row that is not JSON: the load-error card, the damaged file named over it, and the database stays as it was', async () => {
  const program = await startProgram();
  await program.invoke('set_password', { password: PASSWORD, hint: '' });
  await program.invoke('lock');
  const rows = [
    { key: 'global', data: '{"profiles":[{"id":1,"name":"Ann","dob":"2001-02-03"}],"activeProfileId":1}' },
    { key: 'household:1', data: '{"patient":{"name":"<b>Ann</b>"' },
  ];
  plantRows(program.home, rows);
  const { page, sent } = await open(program);
  await unlock(page);
  await page.waitForSelector('#content h3:text("Ovalune could not open your records")');
  assert.equal(await page.locator('#content > *').count(), 1, 'the card alone');
  const detail = await text(page, '#content .muted');
  assert.equal(detail, 'Technical detail: The stored row "household:1" could not be read: its text is not valid JSON.');
  assert.equal(await page.locator('#nav').innerHTML(), '', 'no menu');
  assert.equal(await page.locator('.sidebar-footer').innerHTML(), '', 'no footer');
  // After the failure the page asks what is wrong: the file is damaged, and
  // with no daily copy it can be set aside.
  await page.waitForSelector('#ovl-auth h2:text("Your Records File Is Damaged")');
  assert.match(await text(page, '#ovl-auth'), /Technical detail: A saved record could not be read: its text in the records file is damaged\./);
  assert.doesNotMatch(await text(page, '#ovl-auth'), /Ann/);
  // The frame's buttons do nothing, and nothing is ever written.
  await page.evaluate(() => document.querySelector('.topbar [data-action="quick-add"]').click());
  assert.equal(await page.locator('#modal[open]').count(), 0);
  await page.waitForTimeout(3500);
  assert.deepEqual(sent, ['records_problem', 'auth_status', 'unlock', 'load_state', 'records_problem']);
  assert.deepEqual(storedRows(program.home), rows);
  await page.context().close();
  await program.stop();
});

const failSaves = (page) => page.route('**/ipc/save_state', (route) => route.fulfill({
  status: 200, contentType: 'application/json', body: JSON.stringify({ err: 'disk I/O error' }),
}));

test('Lock and Close save once more, stay open with the message when that save fails, and the closed tab shows no records', async () => {
  const home = freshHome();
  const program = await startProgram(home);
  const { page, sent } = await open(program);
  await createPassword(page, PASSWORD);
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  await passRightsScreen(page);
  // Continuing the rights screen is saved; nothing after it may be.
  await page.evaluate(() => OVL_STORE.flush());
  const rowsBefore = storedRows(home);

  await failSaves(page);
  await addPatient(page, 'Ben Ray');
  await page.waitForSelector('#modal-body h2:text("Your Last Change Was Not Saved")');
  assert.equal(await text(page, '#modal-body p.muted'), 'Technical detail: disk I/O error');
  assert.equal(await chip(page).innerText(), 'Not Saved — See Message');
  assert.equal(await chip(page).getAttribute('data-state'), 'error');
  await page.click('#modal-body [data-close-modal]');

  // The failed change lives only in memory: Lock tries once more and stays.
  const before = sent.filter((name) => name === 'save_state').length;
  await page.click('#ovl-lock');
  await page.waitForSelector('#modal[open] h2:text("Your Last Change Was Not Saved")');
  assert.equal(sent.filter((name) => name === 'save_state').length, before + 1);
  assert.equal(sent.includes('lock'), false);
  await page.click('#modal-body [data-close-modal]');
  await page.click('#ovl-close');
  await page.waitForSelector('#modal[open] h2:text("Your Last Change Was Not Saved")');
  assert.equal(sent.includes('quit_app'), false);
  assert.deepEqual(storedRows(home), rowsBefore);

  // Once saving works again, Close writes the change and ends the program.
  await page.unroute('**/ipc/save_state');
  await page.click('#modal-body [data-close-modal]');
  await page.click('#ovl-close');
  assert.equal((await program.exited).code, 0);
  const shared = JSON.parse(storedRows(home)[0].data);
  assert.deepEqual(shared.profiles.map((p) => p.name), ['Ben Ray']);
  // The tab outlives the program: it says so, and nothing of the records is left on it.
  await page.waitForSelector('#ovl-closed');
  assert.equal(await page.innerText('#ovl-closed h2'), 'Ovalune has closed.');
  assert.doesNotMatch(await page.innerText('body'), /Ben Ray|Saved On This Computer/);
  assert.equal(await page.locator('#content, #nav, #modal, .sidebar-footer').count(), 0);
  await page.context().close();
});

test('Close: a program that ended before its answer arrived leaves the closed tab; one that refused leaves the records', async () => {
  const cases = [
    // The answer is lost, as when the program ends before sending it.
    ['ended', (route) => route.fetch().catch(() => null).then(() => route.abort()), true],
    ['refused', (route) => route.fulfill({ status: 200, contentType: 'application/json', body: '{"err":"not now"}' }), false],
  ];
  for (const [name, answer, closes] of cases) {
    const program = await startProgram();
    try {
      await program.invoke('set_password', { password: PASSWORD, hint: '' });
      plantPatients(program.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
      const { page, sent, errors } = await open(program);
      await page.waitForSelector('#patient-select');
      await page.route('**/ipc/quit_app', answer);
      await page.click('#ovl-close');
      // Whether the program still answers is what decides.
      while (sent.lastIndexOf('app_version') < sent.indexOf('quit_app')) await page.waitForTimeout(50);
      if (closes) assert.equal((await program.exited).code, 0, name);
      await page.waitForTimeout(200);
      assert.equal(await page.locator('#ovl-closed').count(), closes ? 1 : 0, name);
      assert.equal(await page.locator('#patient-select').count(), closes ? 0 : 1, name);
      assert.deepEqual(errors, [], name);
      await page.context().close();
    } finally {
      await program.stop();
    }
  }
});
