// Typing is never lost to a key, in the real window (WebKitGTK under Xvfb,
// keys and clicks through xdotool): the entry form starts in its first box,
// and keys meant for scrolling never change its patient; Escape on Record
// Payment and on "Check This Record" asks before throwing typing away, as
// the title bar's close does; the backup and restore forms take the password
// typed as soon as they open.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { plantRows } from './records.mjs';
import { unlockedWindowOn } from './window.mjs';
import { clickOn } from './window-pointer.mjs';
import { textPdf } from './pdfs.mjs';

const EMPTY = { appointments: [], authorizations: [], records: [], communications: [], contacts: [], reps: [], taxExpenses: [], insurance: [] };

// Jordan (current) with one ledger line, and Casey.
function household(home) {
  const line = {
    id: 1, uid: 'e1', ref: 'OVL-0001', dos: '2026-02-11', providerId: 1, doctor: '', desc: 'Office visit', claim: 'C-1',
    charge: 120, allowed: 100, insurancePaid: 60, patientResp: 40, eobReceived: true, claimChecked: true, paymentsMigrated: true,
  };
  plantRows(home, [
    { key: 'global', data: JSON.stringify({
      profiles: [{ id: 1, uid: 'k1', name: 'Jordan Reyes', relationship: 'Self', dob: '1985-04-02' },
        { id: 2, uid: 'k2', name: 'Casey Reyes', relationship: 'Child', dob: '2015-09-09' }],
      activeProfileId: 1, providers: [{ id: 1, uid: 'k1', name: 'Lake Clinic', doctors: [], status: 'Active' }],
      rightsSeen: '2026-01-01T00:00:00.000Z', providerRepairReviewed: true,
    }) },
    { key: 'household:1', data: JSON.stringify({ patient: { name: 'Jordan Reyes', dob: '1985-04-02' }, selfPay: true, ...EMPTY, encounters: [line], payments: [] }) },
    { key: 'household:2', data: JSON.stringify({ patient: { name: 'Casey Reyes', dob: '2015-09-09' }, selfPay: true, ...EMPTY, encounters: [], payments: [] }) },
  ]);
}

const ASKED = "const ask = document.querySelector('#modal-body > .close-ask'); return !!ask && ask.querySelector('h3').textContent === 'Close This Form?'";
const NOT_ASKED = "return !document.querySelector('#modal-body > .close-ask')";

test('in the window, the entry form starts in its first box, and End, Home and the arrows never change its patient', async (t) => {
  const win = await unlockedWindowOn(t, household);
  await win.evaluate("OVL_TEST.act('import-records'); return true");
  await clickOn(win, '#modal-body [data-action="entry-start"][data-tpl="statement"]');
  await win.waitFor("return !!document.querySelector('#entry-form [data-box=\"h:practice\"]')");
  assert.equal(await win.evaluate('return document.activeElement.dataset.box'), 'h:practice');
  win.xdotool('key', 'End', 'Home', 'Down', 'Next');
  win.xdotool('type', '--delay', '40', 'Lake Clinic');
  await win.waitFor("return document.querySelector('#entry-form [data-box=\"h:practice\"]').value === 'Lake Clinic'");

  // On the patient chooser itself, the same keys scroll the form.
  await win.evaluate("document.querySelector('#entry-patient').focus(); return true");
  const patient = "return [document.querySelector('#entry-patient').value, document.querySelector('#modal').scrollTop]";
  win.xdotool('key', 'End');
  await win.waitFor("return document.querySelector('#modal').scrollTop > 0");
  win.xdotool('key', 'Down', 'Down', 'Next', 'Home', 'Up');
  await win.waitFor("return document.querySelector('#modal').scrollTop === 0");
  const [chosen] = await win.evaluate(patient);
  assert.equal(chosen, '1');
  // Saved, the paper is Jordan's.
  await win.evaluate("document.querySelector('#entry-root [data-entry-action=\"save\"]').click(); return true");
  await win.waitFor("const error = document.querySelector('#entry-error'); if (error && !error.hidden) document.querySelector('#entry-root [data-entry-action=\"save\"]').click(); return !!document.querySelector('[data-action=\"target-yes\"]')");
  await clickOn(win, '[data-action="target-yes"]');
  await win.waitFor("return !document.querySelector('#entry-root')");
  assert.deepEqual(await win.evaluate('return [D.householdData[1].records.length, D.householdData[2].records.length]'), [1, 0]);
});

test('in the window, Escape on Record Payment and on "Check This Record" asks before the typing goes', async (t) => {
  const win = await unlockedWindowOn(t, household);
  await clickOn(win, '#content [data-action="add-payment"]');
  await win.waitFor("return !!document.activeElement && document.activeElement.matches('#record-form [data-line-find]')");
  await clickOn(win, '#record-form [name="amount"]');
  win.xdotool('type', '--delay', '40', '40');
  await win.waitFor("return document.querySelector('#record-form [name=\"amount\"]').value === '40'");
  win.xdotool('key', 'Escape');
  await win.waitFor(ASKED);
  assert.equal(await win.evaluate("return document.querySelector('#modal').open"), true);
  // Escape again keeps working; the × asks too, and its "Yes" closes.
  win.xdotool('key', 'Escape');
  await win.waitFor(NOT_ASKED);
  assert.equal(await win.evaluate("return document.querySelector('#record-form [name=\"amount\"]').value"), '40');
  await clickOn(win, '#modal .modal-close');
  await win.waitFor(ASKED);
  await clickOn(win, '#modal-body > .close-ask [data-action="close-ask-throw"]');
  await win.waitFor("return !document.querySelector('#modal').open");

  // A paper filed as a medical record: its check screen, a box typed in.
  const pdf = Buffer.from(await textPdf([['Lake Clinic', 'Office Visit Note', 'Date of Service: 03/04/2026']])).toString('base64');
  await win.evaluate(`const bytes = Uint8Array.from(atob('${pdf}'), (c) => c.charCodeAt(0));
    importRead([new File([bytes], 'visit-note.pdf', { type: 'application/pdf' })]); return true`);
  await win.waitFor("return !!document.querySelector('#modal-body [data-action=\"entry-as-record\"]')", 30000);
  await clickOn(win, '#modal-body [data-action="entry-as-record"]');
  await win.waitFor("return document.querySelector('#modal-body h2')?.textContent === 'Check This Record'", 30000);
  await clickOn(win, '#rec-confirm [name="doctor"]');
  win.xdotool('type', '--delay', '40', 'Dana Cruz');
  await win.waitFor("return document.querySelector('#rec-confirm [name=\"doctor\"]').value === 'Dana Cruz'");
  win.xdotool('key', 'Escape');
  await win.waitFor(ASKED);
  await clickOn(win, '#modal-body > .close-ask [data-action="close-ask-keep"]');
  await win.waitFor(NOT_ASKED);
  assert.deepEqual(await win.evaluate(`return [document.querySelector('#modal-body h2').textContent,
    document.querySelector('#rec-confirm [name="doctor"]').value]`), ['Check This Record', 'Dana Cruz']);
});

test('in the window, the backup and restore password boxes take the keys typed as soon as their dialogs open', async (t) => {
  const win = await unlockedWindowOn(t, household);
  const file = path.join(fs.mkdtempSync('/tmp/ovl-drive-'), 'family.ovlbackup');
  t.after(() => fs.rmSync(path.dirname(file), { recursive: true, force: true }));
  await win.evaluate(`const send = OVL_STORE.invoke;
    OVL_STORE.invoke = (name, args) => (name.startsWith('plugin:dialog|') ? Promise.resolve(${JSON.stringify(file)}) : send(name, args));
    document.querySelector('#nav [data-page="backup"]').click(); return true`);
  await clickOn(win, '#content [data-action="backup-make"]');
  win.xdotool('type', '--delay', '40', 'Thumb drive 7');
  await win.waitFor("return document.querySelector('#bk-pw').value === 'Thumb drive 7'");
  win.xdotool('key', 'Tab', 'Tab');
  win.xdotool('type', '--delay', '40', 'Thumb drive 7');
  win.xdotool('key', 'Return');
  await win.waitFor("return document.querySelector('#modal-body h2')?.textContent === 'Backup Saved'", 120000);
  await win.evaluate('closeModal(); return true');

  await clickOn(win, '#content [data-action="backup-restore"]');
  await win.waitFor("return document.querySelector('#modal-body h2')?.textContent === 'Restore A Backup'");
  win.xdotool('type', '--delay', '40', 'Thumb drive 7');
  await win.waitFor("return document.querySelector('#rs-pw').value === 'Thumb drive 7'");
});
