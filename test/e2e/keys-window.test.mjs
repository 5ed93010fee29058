// Dates and keys in the real window (WebKitGTK under Xvfb), typed with real
// key presses through xdotool. A date box looks empty while empty, takes a
// typed date without any calendar, and the first keys typed into a dialog
// land in its first box; the password's eye is reached with Tab but Enter
// there sends the form, as Enter in the password box does.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { storedRows } from './records.mjs';
import { windowWithPatient } from './window.mjs';
import { clickOn } from './window-pointer.mjs';

const DATE = '#record-form [name="date"]';
// What a date box shows (its text, or its grey hint while empty), and its value.
const SHOWN = `const box = document.querySelector('${DATE}');
  return { value: box.value, empty: box.matches(':placeholder-shown'), hint: box.placeholder,
    text: Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').get.call(box) }`;

test('in the window, a dialog whose first box is a date takes the first digits typed; a date box looks empty and needs no calendar', async (t) => {
  const win = await windowWithPatient(t);
  await win.evaluate("render('appointments'); return true");
  // The dialog opened with the pointer; the keys typed at once go to its first box.
  await clickOn(win, '#content [data-action="add-appointment"]');
  await win.waitFor(`return document.activeElement === document.querySelector('${DATE}')`);
  assert.deepEqual(await win.evaluate(SHOWN), { value: '', empty: true, hint: 'MM/DD/YYYY', text: '' });
  await win.painted();
  win.screenshot(path.join(ROOT, 'test-artifacts', 'window-date-empty.png'));
  win.xdotool('type', '--delay', '50', '03152026');
  await win.waitFor(`return document.querySelector('${DATE}').value === '2026-03-15'`);
  assert.deepEqual(await win.evaluate(SHOWN), { value: '2026-03-15', empty: false, hint: 'MM/DD/YYYY', text: '03/15/2026' });

  // A click into the box opens no calendar: what is typed next lands in the box.
  await clickOn(win, '#record-form [name="type"]');
  win.xdotool('type', '--delay', '40', 'Checkup');
  await clickOn(win, DATE);
  win.xdotool('key', 'ctrl+a', 'BackSpace');
  win.xdotool('type', '--delay', '50', '4/7/26');
  win.xdotool('key', 'Tab');
  await win.waitFor(`return document.querySelector('${DATE}').value === '2026-04-07'`);
  assert.equal((await win.evaluate(SHOWN)).text, '04/07/2026');

  // Text that is no date keeps the form from being sent, and says how to type it.
  await clickOn(win, DATE);
  win.xdotool('key', 'ctrl+a', 'BackSpace');
  win.xdotool('type', '--delay', '50', '02/30/2026');
  await win.waitFor(`return document.querySelector('${DATE}').validationMessage !== ''`);
  assert.deepEqual(await win.evaluate(`const box = document.querySelector('${DATE}');
    return [box.value, box.validationMessage, document.querySelector('#record-form').checkValidity()]`),
  ['', 'Type the date as MM/DD/YYYY, for example 03/15/2026.', false]);

  // Typed again and saved: the appointment holds the date. (The time box is
  // the engine's own, and no date: it is set, not typed.)
  win.xdotool('key', 'ctrl+a', 'BackSpace');
  win.xdotool('type', '--delay', '50', '04072026');
  await win.waitFor(`return document.querySelector('${DATE}').value === '2026-04-07'`);
  await win.evaluate("document.querySelector('#record-form [name=\"time\"]').value = '09:30'; return true");
  await clickOn(win, '#record-form [type="submit"]');
  await win.waitFor("return document.querySelector('#modal-body h2').textContent === 'Saved'");
  await win.evaluate('await OVL_STORE.flush(); return true');
  const household = JSON.parse(storedRows(win.home).find((row) => row.key === 'household:1').data);
  assert.deepEqual(household.appointments.map((a) => [a.date, a.time, a.type]), [['2026-04-07', '09:30', 'Checkup']]);

  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});

test('in the window, Tab from a password lands on its eye, and Enter there or in the box sends the form', async (t) => {
  const win = await windowWithPatient(t);
  // Lock, with the pointer: the unlock screen.
  await clickOn(win, '#ovl-lock');
  await win.waitFor("return !!document.querySelector('#ovl-auth form input[name=\"p\"]')", 30000);
  await clickOn(win, '#ovl-auth input[name="p"]');
  win.xdotool('type', '--delay', '30', 'river stone');
  win.xdotool('key', 'Tab');
  await win.waitFor("return document.activeElement && document.activeElement.classList.contains('ovl-pw-eye')");
  // Space on the eye shows the password and hides it again.
  win.xdotool('key', 'space');
  await win.waitFor("return document.querySelector('#ovl-auth input[name=\"p\"]').type === 'text'");
  win.xdotool('key', 'space');
  await win.waitFor("return document.querySelector('#ovl-auth input[name=\"p\"]').type === 'password'");
  win.xdotool('key', 'Return');
  await win.waitFor("return !document.querySelector('#ovl-auth') && !!document.querySelector('#patient-select')", 20000);

  // Lock again: Enter in the box itself unlocks.
  await clickOn(win, '#ovl-lock');
  await win.waitFor("return !!document.querySelector('#ovl-auth form input[name=\"p\"]')", 30000);
  await clickOn(win, '#ovl-auth input[name="p"]');
  win.xdotool('type', '--delay', '30', 'river stone');
  win.xdotool('key', 'Return');
  await win.waitFor("return !document.querySelector('#ovl-auth') && !!document.querySelector('#patient-select')", 20000);

  // The backup's form: its boxes' eyes are reached with Tab too, and Enter on one sends it.
  await win.evaluate(`OVL_TEST.act('backup-make');
    window.sentForms = [];
    window.addEventListener('submit', (event) => {
      window.sentForms.push(event.target.id);
      event.preventDefault();
      event.stopImmediatePropagation();
    }, true);
    return true`);
  await clickOn(win, '#bk-pw');
  win.xdotool('type', '--delay', '30', 'secret-one');
  win.xdotool('key', 'Tab');
  await win.waitFor("return document.activeElement && document.activeElement.classList.contains('ovl-pw-eye')");
  win.xdotool('key', 'Tab');
  win.xdotool('type', '--delay', '30', 'secret-one');
  win.xdotool('key', 'Tab');
  await win.waitFor("return document.activeElement && document.activeElement.classList.contains('ovl-pw-eye')");
  win.xdotool('key', 'Return');
  await win.waitFor('return window.sentForms.length === 1');
  assert.deepEqual(await win.evaluate(`return [window.sentForms,
    [...document.querySelectorAll('#bk-form input[name^="pw"]')].map((box) => box.type)]`), [['bk-form'], ['password', 'password']]);

  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});
