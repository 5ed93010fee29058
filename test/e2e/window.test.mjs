// The real window under Xvfb: its size, the page it shows and how it ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { spawn } from 'node:child_process';
import { dataFolder, ROOT } from './program.mjs';
import { SCREEN, createWindowPassword, startWindow } from './window.mjs';
import { storedRows } from './records.mjs';

test('the window opens centred at 1400 by 900, shows the page, and quit_app ends it with 0', async (t) => {
  const win = startWindow();
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return location.protocol === 'ovl:' && document.readyState === 'complete' && Boolean(document.querySelector('#ovl-auth form'))", 30000);
  assert.equal(await win.evaluate("return await window.__OVL__.invoke('app_version')"), '0.8.4');
  assert.equal(await win.evaluate("return await window.__OVL__.invoke('nope').catch((e) => e)"), 'Command nope not found');
  assert.equal(await win.evaluate('return window.isSecureContext && typeof crypto.subtle.importKey'), 'function');

  // Centred with the room a window manager's frame takes (a title bar and
  // borders, 48 by 16 pixels) counted in.
  assert.deepEqual(win.geometry(), {
    width: 1400, height: 900, x: (SCREEN.width - 1400 - 16) / 2, y: (SCREEN.height - 900 - 48) / 2,
  });
  assert.match(win.sizeHints(), /minimum size: 980 by 700/);

  const shot = win.screenshot(path.join(ROOT, 'test-artifacts', 'window-start.png'));
  assert.ok(shot.colours > 8, `the screen looks blank (${shot.colours} colours)`);

  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});

test('after the password and a first patient the window shows the styled frame', async (t) => {
  const win = startWindow();
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return Boolean(document.querySelector('#ovl-auth form'))", 30000);
  await win.evaluate(`const form = document.querySelector('#ovl-auth form');
    form.elements.p1.value = 'river stone'; form.elements.p2.value = 'river stone';
    form.requestSubmit(); return true`);
  await win.waitFor("return document.querySelector('#page-title').textContent === 'Welcome To Ovalune'");
  assert.equal(await win.evaluate("return document.activeElement && document.activeElement.id"), 'rights-full');
  await win.evaluate(`document.querySelector('#rights-full [data-action="rights-continue"]').click();
    document.querySelector('#content [data-action="add-profile"]').click();
    const form = document.querySelector('#record-form'); form.elements.name.value = 'Ann Lee';
    form.requestSubmit(); return true`);
  await win.waitFor("return document.querySelector('#ovl-save-status').dataset.state === 'saved'");
  await win.evaluate("document.querySelector('#modal-body [data-close-modal]').click(); return true");
  await win.waitFor("return !document.querySelector('#modal').open && document.querySelector('#ovl-version').textContent !== ''");

  const frame = await win.evaluate(`const look = (selector, property) => getComputedStyle(document.querySelector(selector))[property];
    return {
      title: document.querySelector('#page-title').textContent,
      patients: [...document.querySelectorAll('#patient-select option')].map((o) => o.textContent),
      chip: document.querySelector('#ovl-save-status').textContent,
      menu: look('.sidebar', 'backgroundColor'),
      menuWidth: document.querySelector('.sidebar').getBoundingClientRect().width,
      topbar: look('.topbar', 'backgroundColor'),
      activeButton: document.querySelector('.nav-btn.active').textContent,
    }`);
  assert.deepEqual(frame, {
    title: 'Dashboard', patients: ['Ann Lee'], chip: 'Saved On This Computer',
    menu: 'rgb(13, 27, 42)', menuWidth: 280, topbar: 'rgb(255, 255, 255)', activeButton: 'Dashboard',
  });
  // Lock, Close and the save status are in view without scrolling the page.
  assert.deepEqual(await win.evaluate(`const inView = (selector) => {
      const box = document.querySelector(selector).getBoundingClientRect();
      return box.top >= 0 && box.bottom <= window.innerHeight;
    };
    return [window.scrollY, inView('#ovl-lock'), inView('#ovl-close'), inView('#ovl-save-status')]`), [0, true, true, true]);
  // The menu is taller than the window: the second picture is scrolled down to the footer.
  const shot = win.screenshot(path.join(ROOT, 'test-artifacts', 'window-first-patient.png'));
  assert.ok(shot.colours > 8, `the screen looks blank (${shot.colours} colours)`);
  await win.evaluate('window.scrollTo(0, document.body.scrollHeight); return true');
  await win.waitFor("return document.querySelector('#ovl-lock').getBoundingClientRect().bottom <= window.innerHeight");
  await win.painted();
  win.screenshot(path.join(ROOT, 'test-artifacts', 'window-first-patient-footer.png'));

  win.evaluate("document.querySelector('#ovl-close').click(); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});

test('the window answers while a slow command runs, and refuses a message that names no command', async (t) => {
  const win = startWindow();
  t.after(() => win.kill());
  await win.displayKnown;
  await win.waitFor("return location.protocol === 'ovl:' && Boolean(document.querySelector('#ovl-auth form'))", 30000);
  await win.evaluate("await window.__OVL__.invoke('set_password', { password: 'secret-one', hint: '' }); return true");
  // A wrong password is answered only after a pause; the window's own work
  // (here, running the next script) must not wait for it.
  await win.evaluate(`window.pauseOver = false;
    window.__OVL__.invoke('unlock', { password: 'not-the-one' }).then(() => { window.pauseOver = true; });
    return true`);
  assert.equal(await win.evaluate('return window.pauseOver'), false, 'the window waited for the pause');
  await win.waitFor('return window.pauseOver === true');

  const refused = await win.evaluate(`return await window.webkit.messageHandlers.ovl
    .postMessage(JSON.stringify({ args: { name: 'app_version' } })).then(() => 'answered', (e) => String(e && e.message || e))`);
  assert.match(refused, /Refused: not a command\./);
  win.evaluate("window.__OVL__.invoke('quit_app'); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});

// A window past its create-password screen, with the records loaded.
async function unlockedWindow(t) {
  const win = startWindow();
  t.after(() => win.kill());
  await createWindowPassword(win);
  return win;
}

test('closing the window by its close button first writes the save that waits in the queue', async (t) => {
  const win = await unlockedWindow(t);
  const model = (name, padding) => `({ profiles: [{ id: 1, uid: 'k1', name: '${name}', relationship: 'Self', dob: '' }],
    activeProfileId: 1, householdData: { 1: { patient: { name: '${name}' }, padding: '${padding}' } } })`;
  // A large first save keeps the queue busy, so the second one is still
  // waiting. The second is the model's own: closing saves the model once more.
  await win.evaluate(`
    const big = 'x'.repeat(20 * 1024 * 1024);
    OVL_STORE.save(() => Object.assign(${model('First Save', '')}, { resources: [big] }));
    OVL_TEST.model().profiles = [{ id: 1, uid: 'k1', name: 'Last Save', relationship: 'Self', dob: '' }];
    OVL_TEST.model().activeProfileId = 1;
    OVL_TEST.model().householdData = { 1: { patient: { name: 'Last Save' } } };
    normalizeAll();
    OVL_TEST.save();
    return true`);
  await win.evaluate('#close');
  assert.deepEqual(await win.exited, { code: 0, signal: null });
  const global = JSON.parse(storedRows(win.home).find((row) => row.key === 'global').data);
  assert.equal(global.profiles[0].name, 'Last Save');
});

// Another program holding the database, locked until release(): a save
// waits for it for some seconds, then fails.
async function holdDatabase(t, home) {
  const holder = spawn('sqlite3', [path.join(dataFolder(home), 'ovalune.db')], { stdio: ['pipe', 'pipe', 'ignore'] });
  t.after(() => holder.kill());
  // It says so once it holds the lock.
  const held = new Promise((resolve) => {
    let out = '';
    holder.stdout.on('data', (chunk) => { out += chunk; if (out.includes('held')) resolve(); });
  });
  holder.stdin.write("BEGIN EXCLUSIVE; DELETE FROM ovl_meta WHERE 0; SELECT 'held';\n");
  await held;
  return async function release() {
    holder.stdin.end('ROLLBACK;\n.quit\n');
    await new Promise((r) => holder.on('exit', r));
  };
}

test('a close waits for saves held by a locked database however long they take, and writes them all', async (t) => {
  // The close's wait made short, so that the saves outlast several of them.
  const win = startWindow(undefined, { OVL_TEST_CLOSE_WAIT_MS: '300' });
  t.after(() => win.kill());
  await createWindowPassword(win);
  const release = await holdDatabase(t, win.home);
  // One save waiting for the database, one queued behind it; the window
  // counts how often it asks whether the page still saves.
  await win.evaluate(`const asked = OVL_STORE.saving;
    window.askedSaving = 0;
    OVL_STORE.saving = () => { window.askedSaving += 1; return asked(); };
    OVL_TEST.model().resources.push({ name: 'First', url: 'https://example.org' }); OVL_TEST.save();
    OVL_TEST.model().resources.push({ name: 'Second', url: 'https://example.org' }); OVL_TEST.save();
    return true`);
  await win.evaluate('#close');
  await win.waitFor('return window.askedSaving >= 3', 20000);
  assert.equal(await win.evaluate("return document.querySelector('#ovl-save-status').textContent"), 'Saving\u2026');
  await release();
  assert.deepEqual(await win.exited, { code: 0, signal: null });
  const global = JSON.parse(storedRows(win.home).find((row) => row.key === 'global').data);
  assert.deepEqual(global.resources.filter((r) => ['First', 'Second'].includes(r.name)).map((r) => r.name), ['First', 'Second']);
});

test('a close whose last save fails keeps the window open with the message', async (t) => {
  const win = await unlockedWindow(t);
  await win.evaluate("OVL_TEST.model().resources.push({ name: 'Kept', url: 'https://example.org' }); OVL_TEST.save(); await OVL_STORE.flush(); return true");
  // Another program holding the database makes every save fail after the busy wait.
  const release = await holdDatabase(t, win.home);
  // A save writes only what changed, so the close must have a change to write.
  await win.evaluate("OVL_TEST.model().resources.push({ name: 'Kept Too', url: 'https://example.org' }); OVL_TEST.save(); return true");
  await win.evaluate('#close');
  await win.waitFor("return document.body.innerText.includes('Your Last Change Was Not Saved')", 20000);
  const stillOpen = await Promise.race([win.exited.then(() => false), new Promise((r) => setTimeout(() => r(true), 1000))]);
  assert.ok(stillOpen, 'the window closed although its last save failed');

  await release();
  await win.evaluate('closeModal(); return true');
  await win.evaluate('#close');
  assert.deepEqual(await win.exited, { code: 0, signal: null });
  const global = JSON.parse(storedRows(win.home).find((row) => row.key === 'global').data);
  assert.ok(global.resources.some((r) => r.name === 'Kept'));
  assert.ok(global.resources.some((r) => r.name === 'Kept Too'));
});

test('the record forms work in the window: a practice with its doctor, a line, a payment', async (t) => {
  const win = await unlockedWindow(t);
  const fill = (fields) => `for (const [name, value] of Object.entries(${JSON.stringify(fields)})) {
      const box = document.querySelector('#record-form').elements[name];
      box.value = value;
      box.dispatchEvent(new Event('change', { bubbles: true }));
    }`;
  const saved = async (open, fields) => {
    await win.evaluate(`${open}; ${fill(fields)}; document.querySelector('#record-form').requestSubmit(); return true`);
    await win.waitFor("return document.querySelector('#modal-body h2').textContent === 'Saved'");
    return win.evaluate("const text = document.querySelector('#modal-body .callout').textContent; closeModal(); return text");
  };
  await saved("document.querySelector('#content [data-action=\"add-profile\"]').click()", { name: 'Ann Lee', insChoice: 'no' });
  await saved(`OVL_TEST.act('add-provider', document.body);
    document.querySelector('[data-action="add-doctor-row"]').click();
    document.querySelector('[data-doctor-field="name"]').value = 'Jane Public, MD'`, { name: 'Sunrise Family Medicine', tin: '123456789' });

  const form = await win.evaluate(`OVL_TEST.act('add-encounter', document.body); ${fill({ providerId: '1' })};
    const form = document.querySelector('#record-form');
    const before = form.elements.eobReceived.value + (document.querySelector('#eob-fields').hidden ? ' hidden' : ' shown');
    ${fill({ eobReceived: 'yes' })};
    form.elements.paidAtVisit.value = '12.345';
    return { tin: form.elements.tin.value, doctors: [...document.querySelectorAll('#doctor-list option')].map((o) => o.value),
      before, after: document.querySelector('#eob-fields').hidden ? 'hidden' : 'shown', cents: form.checkValidity() }`);
  assert.deepEqual(form, { tin: '123456789', doctors: ['Jane Public, MD'], before: 'no hidden', after: 'shown', cents: false });
  const line = await saved('', {
    dos: '2026-03-02', doctor: 'Jane Public', desc: 'Office visit', coverage: 'self', charge: '90', patientResp: '90', paidAtVisit: '15',
  });
  assert.equal(line, 'Saved On This ComputerEncounter OVL-0001 (03/02/2026, Sunrise Family Medicine) was added to Ann Lee\'s ledger'
    + ' with a patient balance of $75.00.');
  const payment = await saved("OVL_TEST.act('pay-encounter', { dataset: { id: String(OVL_TEST.model().encounters[0].id) } })", { amount: '5', method: 'Cash' });
  assert.equal(payment, 'Saved On This ComputerA payment of $5.00 was recorded on OVL-0001. Remaining balance: $70.00.');

  // A line billed to nothing shows no coverage in its edit form, and saving keeps it so.
  const kept = await win.evaluate(`Object.assign(OVL_TEST.model().encounters[0], { selfPay: false, planId: null });
    OVL_TEST.act('edit-encounter', { dataset: { id: String(OVL_TEST.model().encounters[0].id) } });
    const shown = document.querySelector('#record-form').elements.coverage.selectedIndex;
    document.querySelector('#record-form').requestSubmit();
    return [shown, OVL_TEST.model().encounters[0].planId, OVL_TEST.model().encounters[0].selfPay]`);
  assert.deepEqual(kept, [-1, null, false]);
  // A middle-click on an outside link goes to the system browser.
  const asked = await win.evaluate(`closeModal(); const asked = []; OVL_STORE.openExternal = (url) => asked.push(url);
    document.querySelector('#content').insertAdjacentHTML('beforeend', outsideLink('https://example.org/a', 'A'));
    document.querySelector('#content a[target="_blank"]').dispatchEvent(new MouseEvent('auxclick', { bubbles: true, button: 1 }));
    return asked`);
  assert.deepEqual(asked, ['https://example.org/a']);
  win.evaluate("document.querySelector('#ovl-close').click(); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});

test('Edit and Delete work in the window: a filled form keeps an unoffered status, a patient goes by name', async (t) => {
  const win = await unlockedWindow(t);
  const edited = await win.evaluate(`
    addPatient({ name: 'Ann Lee', relationship: 'Self', dob: '', insChoice: 'no' });
    addPatient({ name: 'Ben Lee', relationship: 'Child', dob: '', insChoice: 'no' });
    applyProfile(1);
    newPractice({ uid: 'k1', name: 'Sunrise', doctors: ['Jane Public'], doctorInfo: {}, status: 'Active' });
    OVL_TEST.model().authorizations.push({ uid: 'au1', id: 'A-1', providerId: 1, provider: 'Sunrise', service: 'MRI', status: 'Pending' });
    commitChange();
    afterChange();
    const content = document.getElementById('content');
    content.insertAdjacentHTML('beforeend', rowActions('auth', 'au1') + rowActions('profile', 'k2'));
    content.querySelector('[data-edit="auth|au1"]').click();
    const form = document.getElementById('record-form');
    const shown = [document.querySelector('#modal-body h2').textContent, form.elements.status.value, form.elements.providerId.value,
      [...document.querySelectorAll('#doctor-list option')].map((o) => o.value)];
    form.elements.service.value = 'MRI brain';
    form.requestSubmit();
    const heading = () => document.querySelector('#modal-body h2').textContent;
    const atOnce = heading();
    await OVL_STORE.flush();
    return [shown, atOnce, heading(), OVL_TEST.model().authorizations.length, OVL_TEST.model().authorizations[0].status,
      OVL_TEST.model().authorizations[0].service]`);
  assert.deepEqual(edited, [['Edit Authorization / Referral', 'Pending', '1', ['Jane Public']], 'Saving\u2026', 'Saved', 1, 'Pending', 'MRI brain']);
  const deleted = await win.evaluate(`
    closeModal();
    document.getElementById('content').insertAdjacentHTML('beforeend', rowActions('profile', 'k2'));
    document.querySelector('#content [data-del="profile|k2"]').click();
    document.getElementById('confirm-name').value = 'BEN LEE';
    document.querySelector('#modal-body [data-action="confirm-yes"]').click();
    await OVL_STORE.flush();
    return [document.querySelector('#modal-body .callout').textContent, OVL_TEST.model().profiles.map((p) => p.name)]`);
  assert.deepEqual(deleted, ['Saved On This ComputerBen Lee was deleted.', ['Ann Lee']]);
  win.evaluate("document.querySelector('#ovl-close').click(); return true").catch(() => {});
  assert.deepEqual(await win.exited, { code: 0, signal: null });
});
