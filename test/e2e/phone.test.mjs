// Use My Phone in Chromium against the real program, its link on 127.0.0.1:
// the entry form shows the code and the link, what is sent to that link with
// its key (as the phone sends it) lands in the form, the link stays on across
// saves into the next claim's and the next file's forms, and it ends with
// Turn Off, a new start, the form's Cancel, Lock and the program's idle close.
// The stand-in voice reader and network probe answer as the tests tell them.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, startProgram } from './program.mjs';
import { openOnPatients, plantPatients } from './records.mjs';
import { deliverEvents, phoneResources, phoneWav, readQr, sendRecording, sendText, stopsAnswering } from './phone-link.mjs';

const HOSTILE = '<img src=x onerror="window.__pwned=1">';
const LINK = /^http:\/\/127\.0\.0\.1:\d+\/\?k=[0-9a-f]{24}$/;

let browser;
let program;
let resources;
before(async () => {
  browser = await launchBrowser();
  resources = phoneResources();
  program = await startProgram(undefined, { env: resources.env });
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  plantPatients(program.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }],
    { providers: [{ id: 1, uid: 'k1', name: 'Lake Clinic', type: 'Clinic', doctors: ['Dr. Roe'] }] });
});
after(async () => {
  await browser?.close();
  await program?.stop();
  resources?.remove();
});

const open = () => openOnPatients(browser, program);

async function startForm(page, tpl) {
  await page.evaluate((id) => OVL_ENTRY.start(id), tpl);
  await page.waitForSelector('#entry-root');
}

// Clicks Use My Phone and gives the link the panel shows.
async function usePhone(page) {
  await page.click('#entry-root [data-entry-action="phone"]');
  await page.waitForSelector('#entry-phone .entry-phone img.qr');
  return page.innerText('#entry-phone .entry-phone-steps small strong');
}

const box = (page, ref) => page.inputValue(`#entry-form [data-box="${ref}"]`);
const lineKey = (page) => page.$eval('#entry-form .entry-line', (card) => card.dataset.line);
const log = (page) => page.locator('#entry-phone-log .callout').allInnerTexts();

const FIXTURES = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'page', 'fixtures');
const paper = (folder, name) => ({ name, mimeType: 'application/pdf', buffer: fs.readFileSync(path.join(FIXTURES, folder, name)) });
const shownLink = (page) => page.innerText('#entry-phone .entry-phone-steps small strong');

// Yes, Save It (past the note about words not in a box), Yes to a paper
// that names another patient, and Yes to the visit date.
async function saveEntry(page) {
  const asked = '#modal-body [data-action="target-yes"], #modal-body [data-action="patient-yes"]';
  await page.click('#entry-root [data-entry-action="save"]');
  await page.waitForFunction(() => document.querySelector('#modal-body [data-action="target-yes"], #modal-body [data-action="patient-yes"]')
    || /said but not put in a box yet/.test(document.querySelector('#entry-error')?.textContent || ''));
  if (!await page.locator(asked).count()) {
    await page.click('#entry-root [data-entry-action="save"]');
    await page.waitForSelector(asked);
  }
  if (await page.locator('#modal-body [data-action="patient-yes"]').count()) {
    await page.click('#modal-body [data-action="patient-yes"]');
    await page.waitForSelector('#modal-body [data-action="target-yes"]');
  }
  await page.click('#modal-body [data-action="target-yes"]');
}

test('Use My Phone shows the code and the link; what the phone sends fills the form; a new start and Turn Off end the old link', async () => {
  const { page, errors } = await open();
  await startForm(page, 'statement');
  // What the panel says while the link opens, read as the click leaves it.
  const starting = await page.evaluate(() => {
    document.querySelector('#entry-root [data-entry-action="phone"]').click();
    return document.querySelector('#entry-phone').innerText;
  });
  assert.equal(starting, '📱 Use My Phone\n\nStarting the phone connection…');
  await page.waitForSelector('#entry-phone .entry-phone img.qr');
  const link = await page.innerText('#entry-phone .entry-phone-steps small strong');
  assert.match(link, LINK);
  assert.equal(await page.isHidden('#entry-speak'), true);
  assert.equal(await page.innerText('#entry-phone h3'), '📱 Use My Phone');
  assert.deepEqual(await page.locator('#entry-phone ol li').allInnerTexts(), [
    'Make sure your phone is on the same Wi-Fi as this computer (not cellular data, not a guest network).',
    "Open your phone's Camera and point it at the code. Tap the link that pops up.",
    "On the phone page, tap the box, tap the keyboard's microphone, and read the paper using the labels. Then tap Send To OVL. Or send a recording from your phone's voice recorder.",
    'What you send shows up in this form right away.',
  ]);
  assert.deepEqual(await page.locator('#entry-phone .entry-phone-steps small').allInnerTexts(), [
    `If the camera doesn't work, type this into the phone's web browser: ${link}`,
    "Phone page won't open? Click My Phone Can't Connect.",
  ]);
  assert.deepEqual(await page.locator('#entry-phone button').allInnerTexts(), ["My Phone Can't Connect", 'Turn Off Phone Connection']);
  // The code on screen, 200 pixels square, reads back as the link.
  const code = page.locator('#entry-phone img.qr');
  const shape = await code.boundingBox();
  assert.deepEqual([shape.width, shape.height], [200, 200]);
  const picture = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-qr-')), 'code.png');
  await code.screenshot({ path: picture });
  assert.equal(readQr(picture), link);

  // Typed text, as the phone page sends it, fills the boxes and heads the log.
  assert.deepEqual(await sendText(link, '  Practice Lake Clinic charge line 1 code 99214 charge $100 \n'), { status: 200, text: 'Sent to OVL.' });
  await page.waitForSelector('#entry-phone-log .callout');
  assert.equal(await box(page, 'h:practice'), 'Lake Clinic');
  const line = await lineKey(page);
  assert.deepEqual([await box(page, `l:${line}:code`), await box(page, `l:${line}:charge`)], ['99214', '100']);
  assert.equal(await page.getAttribute('#entry-form [data-box="h:practice"]', 'title'), 'Filled from what was said');
  assert.deepEqual(await log(page), ['From your phone: "Practice Lake Clinic charge line 1 code 99214 charge $100" — put in the form below.']);
  assert.equal(await page.evaluate(() => OVL_ENTRY.dirty()), true);
  assert.equal(await page.isVisible('#entry-phone img.qr'), true, 'the code stays on show');

  // A recording is turned into words on the computer; a failure only tells.
  resources.hears('account number 5521');
  assert.equal((await sendRecording(link, phoneWav(1))).status, 200);
  await page.waitForFunction(() => document.querySelectorAll('#entry-phone-log .callout').length === 2);
  assert.equal(await box(page, 'h:account'), '5521');
  assert.match((await log(page))[0], /^From your phone \(recording, \d+\.\d s to turn into words\): "account number 5521" — put in the form below\.$/);
  resources.fails('model file is damaged');
  await sendRecording(link, phoneWav(1));
  await page.waitForSelector('#entry-phone-log .callout.warn');
  assert.equal((await log(page))[0], 'A recording arrived from the phone, but: The voice reader stopped with an error: model file is damaged');
  assert.equal(await box(page, 'h:account'), '5521');

  // Phone text is only ever text: in the log and in the boxes. What arrives
  // leaves the dialog scrolled where the person had it.
  const scrolled = await page.evaluate(() => {
    const dialog = document.querySelector('#modal');
    dialog.scrollTop = dialog.scrollHeight;
    return dialog.scrollTop;
  });
  assert.ok(scrolled > 300, `scrolled ${scrolled}`);
  await sendText(link, `Account number 77 ${HOSTILE}`);
  await page.waitForFunction(() => document.querySelectorAll('#entry-phone-log .callout').length === 4);
  assert.equal(await page.evaluate(() => document.querySelector('#modal').scrollTop), scrolled);
  assert.equal((await log(page))[0], `From your phone: "Account number 77 ${HOSTILE}" — put in the form below.`);
  assert.equal(await page.evaluate(() => window.__pwned), undefined);
  assert.equal(await page.locator('#entry-root img:not(.qr)').count(), 0);

  // Starting again shows a new code; the first one no longer works.
  const second = await (async () => {
    await page.click('#entry-root [data-entry-action="phone"]');
    await page.waitForFunction((old) => {
      const shown = document.querySelector('#entry-phone .entry-phone-steps small strong');
      return shown && shown.textContent !== old;
    }, link);
    return page.innerText('#entry-phone .entry-phone-steps small strong');
  })();
  assert.match(second, LINK);
  assert.equal(await stopsAnswering(link), true);
  assert.deepEqual(await log(page), [], 'a new link starts an empty log');

  await page.click('#entry-phone [data-entry-action="phone-stop"]');
  await page.waitForSelector('#entry-phone >> text=Phone connection is off. The old code no longer works.');
  assert.equal(await stopsAnswering(second), true);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('the connection help follows the probe and names the link\'s port; a failed start offers it too', async () => {
  const { page, errors } = await open();
  await startForm(page, 'eob');
  const link = await usePhone(page);
  const port = new URL(link).port;
  const help = page.locator('#entry-root > .entry-pop');
  resources.network('1 1');
  await page.click('#entry-phone [data-entry-action="phone-help"]');
  await help.locator('h3').waitFor();
  assert.equal(await help.locator('h3').innerText(), "When Your Phone Can't Reach This Computer");
  const steps = await help.locator('li').allInnerTexts();
  assert.equal(steps.length, 5);
  assert.match(steps[1], /public network.*Firewall zone, choose home or trusted → Save\.$/);
  assert.match(steps[2], new RegExp(`on its port ${port}\\..*sudo firewall-cmd --add-port=${port}/tcp.*sudo ufw allow ${port}/tcp`));
  assert.equal(resources.probedPort(), port, 'the probe was asked about the link\'s port');
  assert.deepEqual(await help.locator('li strong').allInnerTexts(), [
    'Same Wi-Fi:', 'Advanced Network Configuration', 'General', 'Firewall zone', 'home', 'trusted', 'Save',
    '📱 Use My Phone', 'Still stuck?', '🎤 Speak It', 'What Was Heard', 'Put These In The Form', 'Add A Recording',
    'Doing this away from home?', '📱 Use My Phone', 'Send A Recording',
  ]);
  await help.locator('[data-entry-action="pop-close"]').click();
  assert.equal(await help.isHidden(), true);

  resources.network('0 0');
  await page.click('#entry-phone [data-entry-action="phone-help"]');
  await page.waitForFunction(() => document.querySelectorAll('#entry-root > .entry-pop:not([hidden]) li').length === 4);
  assert.match((await help.locator('li').allInnerTexts())[1], new RegExp(`^Firewall: Linux doesn't ask.*port ${port} in while`));
  await help.locator('[data-entry-action="pop-close"]').click();

  // Cancel of the form that opened the link turns it off.
  await page.click('#entry-root [data-entry-action="cancel"]');
  assert.equal(await page.evaluate(() => OVL_ENTRY.isOpen()), false);
  assert.equal(await stopsAnswering(link), true);

  // A start that fails says why, with the help at hand.
  const failing = await startProgram(undefined, { env: { ...resources.env, OVL_TEST_PHONE_ADDRESS: '203.0.113.7' } });
  try {
    await failing.invoke('set_password', { password: 'river stone', hint: '' });
    plantPatients(failing.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
    const other = await page.context().newPage();
    await other.goto(failing.url);
    await other.waitForSelector('#patient-select');
    await startForm(other, 'statement');
    await other.click('#entry-root [data-entry-action="phone"]');
    await other.waitForSelector('#entry-phone .callout.warn');
    assert.match(await other.innerText('#entry-phone .callout.warn'), /^Couldn't open the phone connection: ./);
    assert.deepEqual(await other.locator('#entry-phone button').allInnerTexts(), ['Help Connecting']);
    await other.click('#entry-phone [data-entry-action="phone-help"]');
    await other.locator('#entry-root > .entry-pop li >> nth=3').waitFor();
    assert.match(await other.innerText('#entry-root > .entry-pop li >> nth=1'), /port \(the number after the last colon in the link, before \/\?k=\).*PORT\/tcp/);
  } finally {
    await failing.stop();
  }
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('the link stays on across saves: the next claim\'s and the next file\'s forms show it and take what the phone sends; throwing a form away ends it', async () => {
  const { page, errors } = await open();
  await page.evaluate(() => OVL_TEST.act('import-records'));
  await page.setInputFiles('#modal #add-records-file', [paper('bills', 'eob-three-claims.pdf'), paper('statements', 'itemized-two-accounts.pdf')]);
  await page.click('#modal-body [data-action="entry-start"][data-tpl="eob"]');
  await page.waitForSelector('#entry-root');
  const link = await usePhone(page);

  // Each claim's form after a save shows the same link with a log of its own,
  // and what the phone sends goes into that form.
  for (const claim of [2, 3]) {
    await saveEntry(page);
    await page.waitForFunction((n) => new RegExp(`claim ${n} of 3`).test(document.querySelector('#entry-root .callout')?.textContent || ''), claim);
    await page.waitForSelector('#entry-phone .entry-phone img.qr');
    assert.equal(await shownLink(page), link, `claim ${claim}`);
    assert.deepEqual(await log(page), []);
    assert.equal((await sendText(link, `check number ${claim}00`)).text, 'Sent to OVL.');
    await page.waitForSelector('#entry-phone-log .callout');
    assert.equal(await box(page, 'h:checkNo'), `${claim}00`);
  }

  // The last claim saved, the next file: its form shows the link too.
  await saveEntry(page);
  await page.click('#modal-body [data-action="entry-start"][data-tpl="statement"]');
  await page.waitForSelector('#entry-phone .entry-phone img.qr');
  assert.equal(await shownLink(page), link);
  await sendText(link, 'account number 4410');
  await page.waitForFunction(() => document.querySelector('#entry-form [data-box="h:account"]')?.value === '4410');

  // Closed and thrown away, the form takes the link with it.
  await page.click('#modal [data-close-modal]');
  await page.click('#entry-root [data-entry-action="cancel-yes"]');
  assert.equal(await stopsAnswering(link), true);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a link the program closed for lack of use says so in the panel and starts again from there', async () => {
  let deliver;
  const { page, errors } = await openOnPatients(browser, program, async (loading) => {
    deliver = await deliverEvents(loading);
  });
  await startForm(page, 'statement');
  const link = await usePhone(page);

  // News of another link changes nothing; this link's closing takes its code away.
  await deliver('phone-closed', { url: 'http://127.0.0.1:1/?k=000000000000000000000000' });
  await deliver('phone-closed', { url: link });
  await page.waitForSelector('#entry-phone >> text=Phone connection is off');
  assert.equal(await page.innerText('#entry-phone p'),
    'Phone connection is off: no phone used it for 30 minutes, so it closed by itself. The old code no longer works.');
  assert.equal(await page.locator('#entry-phone img.qr').count(), 0);

  await page.click('#entry-phone button:text("Start It Again")');
  await page.waitForSelector('#entry-phone .entry-phone img.qr');
  const again = await shownLink(page);
  assert.match(again, LINK);
  assert.notEqual(again, link);
  await sendText(again, 'account number 9090');
  await page.waitForFunction(() => document.querySelector('#entry-form [data-box="h:account"]')?.value === '9090');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('what the phone sends while no form is on show waits for the next form, with a note; Lock ends the link', async () => {
  const { page, errors } = await open();
  const { url: link } = await page.evaluate(() => OVL_APP.phoneStart());
  assert.match(link, LINK);
  await page.evaluate(() => {
    window.heard = 0;
    OVL_STORE.on('phone-item', () => { window.heard += 1; });
  });
  const heard = (count) => page.waitForFunction((n) => window.heard === n, count);
  assert.equal((await sendText(link, 'Practice Hill Clinic')).text, 'Sent to OVL.');
  resources.fails('no model');
  await sendRecording(link, phoneWav(0.5));
  await heard(2);
  resources.hears('');
  await startForm(page, 'statement');
  assert.equal(await box(page, 'h:practice'), 'Hill Clinic');
  assert.deepEqual(await page.locator('#entry-root > .callout div').allInnerTexts(), [
    'From your phone while no form was open: "Practice Hill Clinic" — put in the form below.',
    'While no form was open: A recording arrived from the phone, but: The voice reader stopped with an error: no model',
  ]);
  assert.equal(await page.evaluate(() => OVL_ENTRY.dirty()), true);

  // While a sheet stands in for the form, items wait for Back To The Form.
  await page.evaluate(() => OVL_APP.openPrintable('Sheet', '<p>x</p>'));
  assert.equal(await page.evaluate(() => OVL_ENTRY.isOpen()), false);
  await sendText(link, 'Account number 808');
  await heard(3);
  await page.click('[data-action="entry-back"]');
  await page.waitForSelector('#entry-root');
  assert.equal(await box(page, 'h:account'), '808');
  assert.equal(await box(page, 'h:practice'), 'Hill Clinic');

  // A link no form opened is left on when a form is closed; Lock ends it.
  await page.evaluate(() => OVL_ENTRY.cancel(true));
  assert.equal((await fetch(link)).status, 200);
  await page.evaluate(() => { OVL_STORE.lock(); });
  assert.equal(await stopsAnswering(link), true);
  assert.deepEqual(errors, []);
  await page.context().close();
});
