// The rights screens in Chromium against the real program: the first-open
// screen once, the records-request letter and File Everything Now saved to
// disk and taken back by the Import History's Undo, and the rights page and
// the letter each printed alone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createPassword, freshHome, passRightsScreen, sharedBrowser, startProgram, unlockToRecords } from './program.mjs';
import { openWatched, plantRows, storedRows } from './records.mjs';

const shared = sharedBrowser();
const PASSWORD = 'river stone';
const HOSTILE = 'Harbor <b>Imaging</b> & "Co"';

// Ann with one plan and a practice whose name carries markup; the rights screen not yet seen.
function plantAnn(home, lists = {}) {
  plantRows(home, [
    { key: 'global', data: JSON.stringify({
      profiles: [{ id: 1, name: 'Ann Lee', dob: '1980-02-03' }], activeProfileId: 1, rightsSeen: null,
      providers: [{ id: 1, name: HOSTILE, type: 'Hospital', doctors: [] }],
    }) },
    { key: 'household:1', data: JSON.stringify({
      patient: { name: 'Ann Lee', dob: '1980-02-03' }, selfPay: false, encounters: [],
      insurance: [{ id: 5, name: 'Blue Plan', role: 'Primary', status: 'Active', member: 'M-77' }], ...lists,
    }) },
  ]);
}

// Polls until check() holds: the page's saves land on disk a little later.
async function until(check, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  while (!check()) {
    if (Date.now() > end) throw new Error('timed out');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The window printed to PDF by Chromium, as text.
async function printedText(page, name) {
  const pdf = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-print-')), `${name}.pdf`);
  await page.emulateMedia({ media: 'print' });
  await page.pdf({ path: pdf });
  return execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
}

const household = (home) => JSON.parse(storedRows(home).find((row) => row.key === 'household:1').data);
const globals = (home) => JSON.parse(storedRows(home).find((row) => row.key === 'global').data);

async function readyProgram(lists) {
  const home = freshHome();
  let program = await startProgram(home);
  let { page, problems } = await openWatched(shared.browser, program);
  await createPassword(page, PASSWORD);
  await page.waitForSelector('#rights-full');
  await page.context().close();
  await program.stop();
  plantAnn(home, lists);
  program = await startProgram(home);
  ({ page, problems } = await openWatched(shared.browser, program));
  await unlockToRecords(page, PASSWORD);
  return { home, program, page, problems };
}

test('the first-open rights screen shows once, and never again after Continue', async () => {
  const home = freshHome();
  let program = await startProgram(home);
  let { page, problems } = await openWatched(shared.browser, program);
  await createPassword(page, PASSWORD);
  await page.waitForSelector('#rights-full h1:text("Know Your Rights And Exercise Them!")');
  assert.equal(await page.locator('#rights-full a[target="_blank"]').count() > 5, true);
  // Printed, the screen holds the rights page alone, whole, without its buttons.
  const printed = await printedText(page, 'rights');
  assert.match(printed, /Know Your Rights And Exercise Them![\s\S]*When They Don't Comply[\s\S]*Last verified October 13, 2026\./);
  for (const absent of ['Continue To OVL', 'Get My Records Now', "Let's Set Up Your First Patient", 'Current Patient']) {
    assert.doesNotMatch(printed, new RegExp(absent));
  }
  await page.emulateMedia({ media: 'screen' });
  await passRightsScreen(page);
  await until(() => storedRows(home).some((row) => row.key === 'global' && JSON.parse(row.data).rightsSeen));
  assert.match(globals(home).rightsSeen, /^\d{4}-\d\d-\d\dT/);
  await page.context().close();
  await program.stop();
  program = await startProgram(home);
  ({ page, problems } = await openWatched(shared.browser, program));
  await page.fill('input[name="p"]', PASSWORD);
  await page.click('#ovl-auth form button[type="submit"]');
  await page.waitForSelector('#content h3:text("Let\'s Set Up Your First Patient")');
  assert.equal(await page.locator('#rights-full').count(), 0);
  assert.deepEqual(problems, []);
  await program.stop();
});

test('Make The Letter saves the request, its record and one entry, and prints only the letter', async () => {
  // The newest plan is a dental one; the letter starts with the active primary medical plan's Member ID.
  const { home, program, page, problems } = await readyProgram({ insurance: [
    { id: 7, name: 'Bright Smile Dental', role: 'Secondary', status: 'Active', member: 'D-55' },
    { id: 6, name: 'Old Plan', role: 'Primary', status: 'Expired', member: 'X-1' },
    { id: 5, name: 'Blue Plan', role: 'Primary', status: 'Active', member: 'M-77' },
  ] });
  await page.click('#rights-full [data-action="rights-letters"]');
  await page.waitForSelector('#rights-form');
  assert.equal(await page.inputValue('#rights-form [name="memberId"]'), 'M-77');
  await page.selectOption('#rights-form [name="orgPick"]', `provider|${HOSTILE}`);
  await page.fill('#rights-form [name="asked"]', '2026-12-20');
  await page.click('#modal-body [data-action="rights-letter-make"]');
  await page.waitForSelector('#modal-body pre.letter-text');
  assert.match(await page.locator('#modal-body pre.letter-text').innerText(), /To: Harbor <b>Imaging<\/b> & "Co"/);
  await until(() => (household(home).clinical?.imports || []).length > 0);
  const saved = household(home);
  const entry = saved.clinical.imports[0];
  assert.equal(saved.clinical.imports.length, 1);
  assert.deepEqual([entry.kind, entry.title], ['rights', 'Request My Records Letter']);
  assert.deepEqual(saved.communications.map((c) => [c.type, c.date, c.followup, c.importId]), [['Records Request', '2026-12-20', '2027-01-19', entry.id]]);
  assert.deepEqual(saved.records.map((r) => [r.type, r.name, r.providerId, r.importId]), [['Correspondence', `Records Request — ${HOSTILE}`, 1, entry.id]]);
  assert.ok(globals(home).rightsSeen);

  const printed = await printedText(page, 'letter');
  assert.match(printed, /Request My Records/);
  assert.match(printed, /Re: Request for my records under the HIPAA Privacy Rule/);
  assert.match(printed, /Sincerely,\s+_{30}\s+Ann Lee/);
  for (const absent of ['Logged In Appeals', 'Copy The Words', 'Current Patient', 'Dashboard']) assert.doesNotMatch(printed, new RegExp(absent));
  assert.deepEqual(problems, []);
  await program.stop();
});

test('File Everything Now for a plan that denied a claim files the appeal and the agencies under one entry', async () => {
  const { home, program, page, problems } = await readyProgram();
  await page.click('#rights-full [data-action="rights-letters"]');
  await page.click('#modal-body [data-action="file-everything"]');
  await page.waitForSelector('#rights-form');
  await page.selectOption('#rights-form [name="orgPick"]', 'plan|Blue Plan');
  await page.selectOption('#rights-form [name="planType"]', 'employer');
  for (const key of ['records', 'billing', 'claims', 'electronic']) await page.uncheck(`#rights-form [name="item"][value="${key}"]`);
  await page.check('#rights-form [name="item"][value="denied"]');
  await page.click('#modal-body [data-action="file-build"]');
  await page.waitForSelector('#file-acts');
  const offered = await page.locator('#file-acts input[name="act"]').evaluateAll((boxes) => boxes.map((box) => box.value));
  assert.deepEqual(offered, ['grievance', 'ebsa', 'ag', 'firststep']);
  await page.click('#modal-body [data-action="file-go"]');
  await page.waitForSelector('#modal-body .print-area h2');
  await until(() => (household(home).clinical?.imports || []).length > 0);
  const saved = household(home);
  assert.equal(saved.clinical.imports.length, 1);
  const id = saved.clinical.imports[0].id;
  const days = (n) => page.evaluate((count) => OVL_RIGHTS.addDays(today(), count), n);
  const comms = saved.communications.map((c) => [c.type, c.followup, c.importId]).sort();
  assert.deepEqual(comms, [
    ['Agency Complaint', await days(30), id], ['Agency Complaint', await days(30), id],
    ['Appeal', await days(30), id], ['Grievance', await days(30), id],
  ]);
  assert.equal(saved.records.length, 2);
  assert.deepEqual(problems, []);
  await program.stop();
});

// Clicks Undo on the Import History entry with that title, confirms, and
// resolves to the confirmation's text once the Undo is on disk.
async function undoFromHistory(page, home, title) {
  const count = household(home).clinical.imports.length;
  await page.click('#nav [data-page="health"]');
  await page.locator('#content .list-item', { hasText: title }).locator('[data-action="undo-import"]').click();
  await page.waitForSelector('#modal-body h2:text("Undo This Import?")');
  const confirmation = await page.locator('#modal-body').innerText();
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  assert.match(await page.locator('#modal-body').innerText(), /The import was undone\./);
  await until(() => household(home).clinical.imports.length === count - 1);
  await page.click('#modal-body [data-close-modal]');
  return confirmation;
}

test('Undo from the Import History takes back File Everything Now, then the letter before it, and keeps what the user made', async () => {
  const { home, program, page, problems } = await readyProgram({
    communications: [{ uid: 'own-call', date: '2026-01-05', type: 'Phone Call', subject: 'My own call', status: 'Waiting' }],
    records: [{ uid: 'own-note', type: 'Correspondence', name: 'My own note', dos: '2026-01-05' }],
  });
  await page.click('#rights-full [data-action="rights-letters"]');
  await page.selectOption('#rights-form [name="orgPick"]', `provider|${HOSTILE}`);
  await page.click('#modal-body [data-action="rights-letter-make"]');
  await page.waitForSelector('#modal-body pre.letter-text');
  await page.click('#modal-body [data-close-modal]');
  // File Everything Now from the Resource Center's card, with the default ticks.
  await page.click('#nav [data-page="resources"]');
  await page.click('#content [data-action="file-everything"]');
  await page.selectOption('#rights-form [name="orgPick"]', `provider|${HOSTILE}`);
  await page.click('#modal-body [data-action="file-build"]');
  await page.click('#modal-body [data-action="file-go"]');
  await page.waitForSelector('#modal-body .print-area h2');
  await page.click('#modal-body [data-close-modal]');
  await until(() => (household(home).clinical?.imports || []).length === 2);
  const [filed, letter] = household(home).clinical.imports;
  assert.deepEqual([filed.title, letter.title], ['File Everything Now', 'Request My Records Letter']);
  const uidsOf = (list, id) => list.filter((item) => item.importId === id).map((item) => item.uid);
  const letterMade = { comms: uidsOf(household(home).communications, letter.id), records: uidsOf(household(home).records, letter.id) };
  assert.deepEqual([letterMade.comms.length, letterMade.records.length], [1, 1]);
  assert.equal(uidsOf(household(home).communications, filed.id).length, 5);

  const confirmation = await undoFromHistory(page, home, 'File Everything Now');
  assert.match(confirmation, /1 record from Medical Records/);
  assert.match(confirmation, /5 calls, refills or letters from Appeals & Communications/);
  let saved = household(home);
  assert.deepEqual(saved.clinical.imports.map((entry) => entry.id), [letter.id]);
  assert.deepEqual(saved.communications.map((comm) => comm.uid), [...letterMade.comms, 'own-call']);
  assert.deepEqual(saved.records.map((record) => record.uid), [...letterMade.records, 'own-note']);
  // The organisation's name in the history stays text.
  assert.ok((await page.locator('#content .list-item').innerText()).includes(HOSTILE));
  assert.equal(await page.locator('#content .list-item b').count(), 0);

  await undoFromHistory(page, home, 'Request My Records Letter');
  saved = household(home);
  assert.deepEqual([saved.clinical.imports, saved.communications.map((c) => c.uid), saved.records.map((r) => r.uid)],
    [[], ['own-call'], ['own-note']]);
  assert.equal(globals(home).providers.length, 1);
  assert.deepEqual(problems, []);
  await program.stop();
});
