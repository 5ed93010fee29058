// The plan paste's dialogs in a jsdom page: the paste box, the preview, the
// summary, and the pages the paste fills, with hostile values from the page.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { domPage } from './page-dom.mjs';
import { savedModel } from './import-model.mjs';

const FIXTURES = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures', 'plan-pages');
const HOSTILE = '<img src=x onerror=alert(1)>" data-action="undo-import';
const ANN = { id: 1, name: 'Ann Lee', dob: '' };

// No element or attribute that the page did not write itself.
function assertInert(root) {
  assert.equal(root.querySelectorAll('img, script').length, 0);
  for (const element of root.querySelectorAll('[data-action="undo-import"]')) assert.equal(element.tagName, 'BUTTON');
  assert.ok(![...root.querySelectorAll('*')].some((element) => element.hasAttribute('onerror')));
}

async function pastePage(saved = savedModel([ANN])) {
  const page = await domPage(saved);
  page.paste = (text) => {
    page.run('planPasteStart()');
    page.$('#plan-text').value = text;
    page.click('#modal-body [data-action="plan-paste-read"]');
  };
  page.add = () => page.click('#plan-form button[type="submit"]');
  return page;
}

test('an empty box and an unreadable paste say so in the dialog; the box keeps its text', async () => {
  const page = await pastePage();
  page.paste('   ');
  assert.match(page.$('#plan-err').textContent, /^The box is empty/);
  page.paste('Hello there\nNothing here');
  assert.equal(page.$('#plan-err').hidden, false);
  assert.match(page.$('#plan-err').textContent, /^Nothing OVL can read was found in what you pasted/);
  assert.equal(page.$('#plan-text').value, 'Hello there\nNothing here');
});

test('a paste of over 1,000,000 characters is refused in the dialog and read nothing; one of exactly that many is read', async () => {
  const page = await pastePage();
  const claims = fs.readFileSync(path.join(FIXTURES, 'claims-history.txt'), 'utf8');
  const over = claims + ' '.repeat(1000001 - claims.length);
  page.paste(over);
  assert.equal(page.$('#plan-err').hidden, false);
  assert.equal(page.$('#plan-err').textContent,
    'That is more text than one paste can take at once (over 1,000,000 characters). Put it in a part at a time.');
  assert.equal(page.$('#plan-text').value.length, over.length);
  assert.equal(page.run('pendingPlan'), null);
  page.paste(over.slice(0, -1));
  assert.equal(page.heading(), 'Ready To Add — From Your Health Plan');
});

test('the Claims History page: preview, Add, summary; pasted again every claim is already there and nothing is new', async () => {
  const page = await pastePage();
  const text = fs.readFileSync(path.join(FIXTURES, 'claims-history.txt'), 'utf8');
  page.paste(text);
  assert.equal(page.heading(), 'Ready To Add — From Your Health Plan');
  assert.match(page.dialogText(), /the Claims page says 60 claims, but only 5 were copied/);
  assert.equal(page.$('#plan-pick').value, 'new');
  assert.equal(page.$('#plan-new').hidden, false);
  assert.equal(page.document.querySelectorAll('#plan-form input[name="claim"]').length, 4);
  // A person's new practice must be named before anything is saved.
  page.add();
  assert.match(page.$('#plan-top-err').textContent, /Enter the billing practice for each doctor/);
  for (const box of page.document.querySelectorAll('#plan-form input[name^="practice:"]')) if (!box.value) box.value = 'Sunrise Family Medicine';
  page.add();
  assert.equal(page.heading(), 'Added From Your Health Plan');
  assert.match(page.dialogText(), /4 new claims on the Master Ledger, marked Awaiting EOB/);
  assert.match(page.dialogText(), /2 claims are still being processed/);
  assert.ok(page.$('#modal-body [data-action="undo-import"]'));
  assert.equal(page.run('currentPage'), 'ledger');
  await page.settle();

  page.paste(text);
  assert.equal(page.document.querySelectorAll('#plan-form input[name="claim"]').length, 0);
  assert.equal((page.dialogText().match(/Already on the ledger — nothing new/g) || []).length, 4);
  page.add();
  assert.equal(page.heading(), 'Already Up To Date');
  assert.match(page.dialogText(), /Everything you pasted was already in Ann Lee's file\./);
  assert.equal(page.$('#modal-body [data-action="undo-import"]'), null);
  assert.equal(page.run('clinicalOf(1).imports.length'), 1);
});

test('hostile names, claim ids, descriptions, facilities, diagnoses, member id and authorization ids stay text everywhere', async () => {
  const page = await pastePage();
  page.ctx.__hostile = HOSTILE;
  page.run(`(() => {
    const h = __hostile;
    const claim = (id, version, isPerson) => ({ id: id + version, base: id, version, providerRaw: h + (isPerson ? 'p' : 'f'), provider: h + (isPerson ? 'p' : 'f'),
      isPerson, status: h, desc: h, serviceDate: '2025-04-11', receivedDate: '2025-04-15', finalized: '2025-05-01', practice: h, doctor: isPerson ? h : '', npi: h, tin: h });
    const parsed = {
      claims: [claim(h, '', true), claim(h + 'x', '', false), claim(h + 'x', 'R1', false)],
      stays: [{ type: h, facility: h + 'f', dx: h, admit: '2025-04-11', discharge: '', rows: 2 }],
      auths: [{ id: h, submitted: '2025-03-01', service: h, fromRaw: h, from: h, fromIsPerson: false, toRaw: h + 't', to: h, toIsPerson: false, specialty: h, practice: h, doctor: h, npi: h, tin: h }],
      stayRows: 2, memberId: h, planName: h, expected: { claims: 9, stays: null, auths: null }, showMore: false,
    };
    const groups = planGroups(parsed);
    pendingPlan = { parsed, groups, names: planPasteNames(parsed, groups) };
    planPreview();
  })()`);
  assertInert(page.$('#modal-body'));
  assert.equal(page.$('#plan-new-name').value, HOSTILE);
  assert.ok([...page.document.querySelectorAll('#plan-form input[name="claim"]')].some((box) => box.value === HOSTILE));
  assert.ok([...page.document.querySelectorAll('#plan-form input[name="auth"]')].some((box) => box.value === HOSTILE));
  page.add();
  assert.equal(page.heading(), 'Added From Your Health Plan');
  assertInert(page.$('#modal-body'));
  for (const screen of ['ledger', 'auth', 'health', 'providerMaster']) {
    page.run(`render(${JSON.stringify(screen)})`);
    assertInert(page.$('#content'));
  }
  const card = page.run('planClaimsCard(D.encounters[0]) + planLine(D.encounters[0])');
  assert.ok(!card.includes('<img'));
});
