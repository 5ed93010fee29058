// Closing with typing that is not saved: the window's title-bar close button,
// clicked under a real window manager (Openbox answers the click with
// WM_DELETE_WINDOW, which GTK hears as the window's delete event), asks
// "Close Ovalune?" first when the entry form or a record form holds typing,
// saying that Ovalune closes with it; "Keep Working" keeps everything typed,
// "Yes, Close Ovalune" closes, and with nothing typed the window closes at
// once. In the browser shell the tab's own close asks through the browser, as
// it does while a change is being saved.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { ROOT, startProgram, launchBrowser } from './program.mjs';
import { openOnPatients, plantPatients, plantRows, storedRows } from './records.mjs';
import { windowWithPatient } from './window.mjs';
import { clickFramed, clickTitleBarClose, pause, withWindowManager } from './window-pointer.mjs';

// Whether the program is still running a while after a close was asked for.
async function stillRunning(win, ms = 1500) {
  return Promise.race([win.exited.then(() => false), pause(ms).then(() => true)]);
}

const PRACTICE = '#entry-form [data-box="h:practice"]';
const APPOINTMENT_TYPE = '#record-form [name="type"]';

// A form opened and typed into with the pointer and keys; the title bar's
// close then asks its question and the window stays, "Keep Working" keeps the
// typing, and a close answered "Yes, Close Ovalune" ends the program.
async function closeAsksFirst(t, form) {
  const win = await windowWithPatient(t);
  await withWindowManager(t, win);
  await form.open(win);
  await clickFramed(win, form.box);
  win.xdotool('type', '--delay', '40', form.typed);
  const typed = `return document.querySelector('${form.box}').value === '${form.typed}'`;
  await win.waitFor(typed);
  const shown = `(() => { const ask = document.querySelector('${form.question}');
    return !!ask && !ask.hidden && ask.querySelector('h3').textContent === 'Close Ovalune?'
      && ask.querySelector('p').textContent.startsWith('Close Ovalune and throw away what you typed?'); })()`;
  const asked = `return ${shown}`;

  clickTitleBarClose(win);
  await win.waitFor(asked);
  assert.ok(await stillRunning(win), 'the window closed over the typed form');
  assert.equal(await win.evaluate('return document.activeElement.textContent'), form.focused);
  win.screenshot(path.join(ROOT, 'test-artifacts', `window-close-typed-${form.name}.png`));
  await clickFramed(win, `${form.question} ${form.keep}`);
  await win.waitFor(`return !${shown}`);
  await win.waitFor(typed);
  await form.extra?.(win, asked, shown);

  clickTitleBarClose(win);
  await win.waitFor(asked);
  await clickFramed(win, `${form.question} ${form.throwAway}`);
  assert.deepEqual(await win.exited, { code: 0, signal: null });
}

test('in the window, the title bar\'s close asks before a typed entry form is thrown away', async (t) => {
  await closeAsksFirst(t, {
    name: 'entry',
    // Add Records, the bill's template.
    open: async (win) => {
      await win.evaluate("OVL_TEST.act('import-records'); return true");
      await clickFramed(win, '#modal-body [data-action="entry-start"][data-tpl="statement"]');
      await win.waitFor(`return !!document.querySelector('${PRACTICE}')`);
    },
    box: PRACTICE,
    typed: 'Sunrise Clinic',
    question: '#entry-root > .entry-pop',
    focused: 'Yes, Close Ovalune',
    keep: '[data-entry-action="pop-close"]',
    throwAway: '[data-entry-action="cancel-yes"]',
  });
});

test('in the window, the title bar\'s close asks before a typed record form is thrown away', async (t) => {
  await closeAsksFirst(t, {
    name: 'form',
    open: (win) => win.evaluate("OVL_TEST.act('add-appointment'); return true"),
    box: APPOINTMENT_TYPE,
    typed: 'Checkup',
    question: '#modal-body > .close-ask',
    // The safe answer has the focus here.
    focused: 'Keep Working',
    keep: '[data-action="close-ask-keep"]',
    throwAway: '[data-action="close-ask-throw"]',
    // Escape on the question is "Keep Working" too.
    extra: async (win, asked, shown) => {
      clickTitleBarClose(win);
      await win.waitFor(asked);
      win.xdotool('key', 'Escape');
      await win.waitFor(`return !${shown}`);
      assert.deepEqual(await win.evaluate(`return [document.querySelector('#modal').open,
        document.querySelector('${APPOINTMENT_TYPE}').value]`), [true, 'Checkup']);
    },
  });
});

test('in the window, a form opened but not typed in closes with the title bar at once', async (t) => {
  const win = await windowWithPatient(t);
  await withWindowManager(t, win);
  await win.evaluate("OVL_TEST.act('import-records'); return true");
  await clickFramed(win, '#modal-body [data-action="entry-start"][data-tpl="statement"]');
  await win.waitFor(`return !!document.querySelector('${PRACTICE}')`);
  clickTitleBarClose(win);
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});

// The tab closed as its close button does: "asked: beforeunload" when the
// browser asks first (the tab stays), else "closed".
function closeTab(page) {
  const answer = new Promise((resolve) => {
    page.once('dialog', (dialog) => {
      resolve(`asked: ${dialog.type()}`);
      dialog.dismiss();
    });
    page.once('close', () => resolve('closed'));
  });
  return page.close({ runBeforeUnload: true }).then(() => answer);
}

test('in the browser shell, closing the tab over typing asks through the browser; Close asks as the window does', async () => {
  const program = await startProgram();
  const browser = await launchBrowser();
  try {
    await program.invoke('set_password', { password: 'river stone', hint: '' });
    plantPatients(program.home, [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }]);
    const { page, errors } = await openOnPatients(browser, program);
    await page.evaluate(() => OVL_TEST.act('add-appointment'));
    await page.type('#record-form [name="type"]', 'Checkup');
    assert.equal(await closeTab(page), 'asked: beforeunload');
    assert.equal(await page.inputValue('#record-form [name="type"]'), 'Checkup');

    // The menu's Close (out of reach while a dialog is open) asks the same
    // question over a typed form: the page's close, which the window's close
    // button runs too.
    await page.evaluate(() => OVL_TEST.act('add-appointment'));
    await page.type('#record-form [name="type"]', 'Checkup');
    await page.evaluate(() => closeApp());
    await page.waitForSelector('#modal-body > .close-ask');
    await page.click('#modal-body > .close-ask [data-action="close-ask-keep"]');
    assert.equal(await page.inputValue('#record-form [name="type"]'), 'Checkup');
    await page.evaluate(() => closeApp());
    await page.click('#modal-body > .close-ask [data-action="close-ask-throw"]');
    assert.equal((await program.exited).code, 0);
    await page.waitForSelector('#ovl-closed');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await program.stop();
  }
});

test('in the browser shell, an edit says Saved only once it is written; closing the tab before that asks through the browser', async () => {
  const program = await startProgram();
  const browser = await launchBrowser();
  try {
    await program.invoke('set_password', { password: 'river stone', hint: '' });
    plantRows(program.home, [
      { key: 'global', data: JSON.stringify({
        profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }], activeProfileId: 1,
        providers: [{ id: 1, uid: 'k1', name: 'Sunrise Family Medicine', doctors: [], status: 'Active' }],
        rightsSeen: '2026-01-01T00:00:00.000Z',
      }) },
      { key: 'household:1', data: JSON.stringify({
        patient: { name: 'Ann Lee', dob: '1980-02-03' }, selfPay: true, insurance: [], payments: [],
        encounters: [{ id: 1, uid: 'e1', ref: 'OVL-0001', dos: '2026-03-02', providerId: 1, desc: 'Office visit', claim: 'C-100', charge: 100 }],
      }) },
    ]);
    const { page, errors } = await openOnPatients(browser, program);
    await page.waitForSelector('#ovl-save-status[data-state="saved"]');
    // The program does not answer the edit's save until the test lets it.
    const held = [];
    await page.route('**/ipc/save_state', (route) => held.push(route));
    await page.click('#nav [data-page="ledger"]');
    await page.click('#content tr[data-encounter="1"] td:nth-child(3)');
    await page.click('#modal-body [data-action="edit-encounter"]');
    await page.fill('#record-form [name="desc"]', 'Office visit, follow-up');
    await page.click('#record-form button[type="submit"]');
    await page.waitForSelector('#modal-body .callout');
    assert.deepEqual([await page.innerText('#modal-body h2'), await page.innerText('#modal-body .callout')],
      ['Saving\u2026', 'Saving On This Computer\u2026']);

    assert.equal(await closeTab(page), 'asked: beforeunload');

    while (held.length === 0) await new Promise((resolve) => setTimeout(resolve, 20));
    await held[0].continue();
    await page.waitForSelector('#modal-body h2:text("Saved")');
    assert.match(await page.innerText('#modal-body .callout'), /^Saved On This Computer\nEncounter C-100 \(OVL-0001\) was updated\. Status: /);
    const stored = JSON.parse(storedRows(program.home).find((row) => row.key === 'household:1').data);
    assert.equal(stored.encounters[0].desc, 'Office visit, follow-up');

    // Written: the tab closes without asking.
    assert.equal(await closeTab(page), 'closed');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await program.stop();
  }
});
