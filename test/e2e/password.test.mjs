// The password screens in the browser against the real program, each test on
// a fresh data folder.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, openPage, startProgram } from './program.mjs';
import { loadOutcome, plantRows, watchCommands } from './records.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

const heading = async (page) => (await page.waitForSelector('#ovl-auth h2')).textContent();
const errorBox = (page) => page.waitForSelector('#ovl-auth .ovl-auth-error:not([hidden])');
const submit = (page) => page.click('#ovl-auth form button[type="submit"]');

// How loading ended, and whether a password screen is still up.
async function loaded(page) {
  return { ...(await loadOutcome(page)), overlay: await page.locator('#ovl-auth').count() };
}

// A program whose password is already set and that is locked again.
async function lockedProgram(password, hint, rows) {
  const program = await startProgram();
  if (rows) plantRows(program.home, rows);
  assert.deepEqual(await program.invoke('set_password', { password, hint }), { ok: null });
  assert.deepEqual(await program.invoke('lock'), { ok: null });
  return program;
}

test('first start creates the password; a reload goes straight on; a new start asks for it', async () => {
  const program = await startProgram();
  const page = await openPage(browser, program);
  const sent = watchCommands(page);
  assert.equal(await heading(page), 'Create Your Password');
  await page.waitForFunction(() => document.activeElement && document.activeElement.name === 'p1');

  // Each eye switches its own box only.
  const eyes = page.locator('#ovl-auth .ovl-pw-eye');
  assert.equal(await eyes.count(), 2);
  await eyes.nth(0).click();
  assert.equal(await page.getAttribute('input[name="p1"]', 'type'), 'text');
  assert.equal(await page.getAttribute('input[name="p2"]', 'type'), 'password');
  assert.equal(await eyes.nth(0).getAttribute('title'), 'Hide password');
  assert.equal(await eyes.nth(0).getAttribute('aria-label'), 'Hide password');
  assert.match(await eyes.nth(0).getAttribute('class'), /\bon\b/);
  await eyes.nth(0).click();
  assert.equal(await page.getAttribute('input[name="p1"]', 'type'), 'password');
  assert.equal(await eyes.nth(0).getAttribute('title'), 'Show password');

  // The browser's own rule stops a short password; two different ones stop here.
  await page.fill('input[name="p1"]', 'short');
  await page.fill('input[name="p2"]', 'short');
  await submit(page);
  await page.fill('input[name="p1"]', 'first secret');
  await page.fill('input[name="p2"]', 'other secret');
  await submit(page);
  assert.equal(await (await errorBox(page)).textContent(), "The two passwords don't match. Please type them again.");
  assert.equal(await page.inputValue('input[name="p2"]'), 'other secret');
  assert.equal(sent.includes('set_password'), false);

  // Three emoji pass the browser's count of six but not the program's.
  await page.fill('input[name="p1"]', '\u{1F600}\u{1F600}\u{1F600}');
  await page.fill('input[name="p2"]', '\u{1F600}\u{1F600}\u{1F600}');
  await submit(page);
  await page.waitForFunction(() => document.querySelector('.ovl-auth-error').textContent.includes('at least 6'));
  assert.equal(await page.textContent('.ovl-auth-error'), 'The password must be at least 6 characters.');

  await page.fill('input[name="p1"]', 'first secret');
  await page.fill('input[name="p2"]', 'first secret');
  await page.fill('input[name="hint"]', '<b>x</b>');
  await submit(page);
  assert.deepEqual(await loaded(page), { state: 'ok', text: 'Loaded 0 patient(s).', overlay: 0 });
  assert.deepEqual((await program.invoke('auth_status')).ok, { has_password: true, unlocked: true, hint: '<b>x</b>' });

  await page.reload();
  assert.deepEqual(await loaded(page), { state: 'ok', text: 'Loaded 0 patient(s).', overlay: 0 });
  await page.context().close();
  await program.stop();

  const again = await startProgram(program.home);
  const next = await openPage(browser, again);
  assert.equal(await heading(next), 'Enter Your Password');
  await next.fill('input[name="p"]', 'first secret');
  await submit(next);
  assert.equal((await loaded(next)).state, 'ok');
  await next.context().close();
  await again.stop();
});

test('saving a matching pair clears the mismatch message at once and a double click saves once', async () => {
  const program = await startProgram();
  const page = await openPage(browser, program);
  const sent = watchCommands(page);
  let release;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  await page.route('**/ipc/set_password', async (route) => {
    await held;
    await route.continue();
  });
  await heading(page);
  await page.fill('input[name="p1"]', 'first secret');
  await page.fill('input[name="p2"]', 'other secret');
  await submit(page);
  await errorBox(page);

  await page.fill('input[name="p2"]', 'first secret');
  await page.dblclick('#ovl-auth form button[type="submit"]');
  await page.waitForFunction(() => document.querySelector('#ovl-auth button[type="submit"]').disabled);
  assert.equal(await page.locator('#ovl-auth .ovl-auth-error').isHidden(), true);
  await page.keyboard.press('Enter');
  release();
  assert.deepEqual(await loaded(page), { state: 'ok', text: 'Loaded 0 patient(s).', overlay: 0 });
  assert.equal(sent.filter((name) => name === 'set_password').length, 1);
});

test('a wrong password shows the message and the stored hint as text', async () => {
  const program = await lockedProgram('right password', '<b>x</b> & "y"');
  const page = await openPage(browser, program);
  assert.equal(await heading(page), 'Enter Your Password');
  await page.waitForFunction(() => document.activeElement && document.activeElement.name === 'p');
  await page.fill('input[name="p"]', 'wrong password');
  await submit(page);
  const box = await errorBox(page);
  assert.equal(await box.innerHTML(), 'That password didn\'t match.<br><b>Hint:</b> &lt;b&gt;x&lt;/b&gt; &amp; "y"');
  assert.equal(await box.innerText(), 'That password didn\'t match.\nHint: <b>x</b> & "y"');
  assert.equal(await page.inputValue('input[name="p"]'), '', 'the form is cleared');

  await page.fill('input[name="p"]', 'right password');
  await submit(page);
  assert.equal((await loaded(page)).state, 'ok');

  // Without a hint the message stands alone.
  await program.invoke('set_password', { password: 'right password', hint: '   ' });
  await program.invoke('lock');
  await page.reload();
  assert.equal(await heading(page), 'Enter Your Password');
  await page.fill('input[name="p"]', 'wrong again');
  await submit(page);
  assert.equal(await (await errorBox(page)).innerHTML(), 'That password didn\'t match.');
  await page.context().close();
  await program.stop();
});

test('Forgot Password? resets with a patient name and date of birth from the stored rows', async () => {
  const rows = [
    { key: 'global', data: JSON.stringify({ profiles: [{ id: 1, uid: 'k1', name: 'Ann Smith', relationship: 'Self', dob: '2001-02-03' }] }) },
    { key: 'household:1', data: JSON.stringify({ patient: { name: 'Ann Smith', dob: '2001-02-03' }, encounters: [] }) },
  ];
  const program = await lockedProgram('forgotten one', 'no idea', rows);
  const page = await openPage(browser, program);
  assert.equal(await heading(page), 'Enter Your Password');

  // Back gives a fresh unlock screen.
  await page.fill('input[name="p"]', 'wrong password');
  await submit(page);
  await errorBox(page);
  await page.click('#ovl-auth [data-forgot]');
  assert.equal(await heading(page), 'Reset Your Password');
  await page.click('#ovl-auth [data-back]');
  assert.equal(await heading(page), 'Enter Your Password');
  assert.equal(await page.locator('#ovl-auth .ovl-auth-error').isHidden(), true);
  assert.equal(await page.inputValue('input[name="p"]'), '');

  await page.click('#ovl-auth [data-forgot]');
  assert.equal(await heading(page), 'Reset Your Password');
  await page.waitForFunction(() => document.activeElement && document.activeElement.name === 'name');
  assert.equal(await page.locator('#ovl-auth .ovl-pw-eye').count(), 2);

  await page.fill('input[name="name"]', 'Ann Smyth');
  await page.fill('input[name="dob"]', '2001-02-03');
  await page.fill('input[name="p1"]', 'brand new one');
  await page.fill('input[name="p2"]', 'brand new one');
  await submit(page);
  assert.equal(await (await errorBox(page)).textContent(),
    "That name and date of birth don't match a patient in your records.");
  assert.equal(await page.inputValue('input[name="name"]'), 'Ann Smyth', 'the boxes keep what was typed');

  await page.fill('input[name="name"]', '  ann smith ');
  await page.fill('input[name="hint"]', 'the new one');
  await submit(page);
  assert.deepEqual(await loaded(page), { state: 'ok', text: 'Loaded 1 patient(s).', overlay: 0 });
  assert.deepEqual((await program.invoke('auth_status')).ok, { has_password: true, unlocked: true, hint: 'the new one' });

  await program.invoke('lock');
  assert.equal((await program.invoke('unlock', { password: 'forgotten one' })).ok, false);
  assert.equal((await program.invoke('unlock', { password: 'brand new one' })).ok, true);
  await page.context().close();
  await program.stop();
});

test('Lock writes the queued save, then leads back to the unlock screen', async () => {
  const program = await lockedProgram('lock me out', '');
  const page = await openPage(browser, program);
  await page.fill('input[name="p"]', 'lock me out');
  await submit(page);
  assert.equal((await loaded(page)).text, 'Loaded 0 patient(s).');

  await page.evaluate(() => {
    window.OVL_STORE.save(() => ({ profiles: [{ id: 1, name: 'Bo' }], householdData: { 1: { patient: { name: 'Bo' } } } }));
    window.OVL_STORE.lock();
  });
  assert.equal(await heading(page), 'Enter Your Password');
  assert.equal((await program.invoke('auth_status')).ok.unlocked, false);
  await page.fill('input[name="p"]', 'lock me out');
  await submit(page);
  assert.equal((await loaded(page)).text, 'Loaded 1 patient(s).');
  await page.context().close();
  await program.stop();
});
