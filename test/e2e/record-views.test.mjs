// The record views and the Health Summary in headless Chromium against the
// real program: the hand-made clinical store drawn from the stored rows, and
// hostile values in every field these screens show staying text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT, sharedBrowser, startProgram } from './program.mjs';
import { openWatched, plantRows } from './records.mjs';
import { threePagePdf } from './pdfs.mjs';

const launched = sharedBrowser();
const STORE = JSON.parse(fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'clinical-store.json'), 'utf8'));
const HOSTILE = '<img src=x onerror="window.__pwned=1">" data-action="undo-import';

function householdRow(lists) {
  return {
    patient: { name: 'Ann Lee', dob: '1980-02-03' }, selfPay: true,
    insurance: [], encounters: [], payments: [], appointments: [], authorizations: [], records: [], communications: [],
    contacts: [], reps: [], taxExpenses: [], ...lists,
  };
}

async function programWith(t, household, globals = {}) {
  const program = await startProgram();
  t.after(() => program.stop());
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  plantRows(program.home, [
    { key: 'global', data: JSON.stringify({
      profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }], activeProfileId: 1,
      rightsSeen: '2026-01-01T00:00:00.000Z', providerRepairReviewed: false,
      providers: [{ id: 1, uid: 'k1', name: 'Partners Primary Care', doctors: [] }], ...globals,
    }) },
    { key: 'household:1', data: JSON.stringify(householdRow(household)) },
  ]);
  const opened = await openWatched(launched.browser, program);
  await opened.page.waitForSelector('#patient-select');
  return opened;
}

test('the hand-made clinical store is drawn from the stored rows on the Health Summary page', async (t) => {
  const { page, problems } = await programWith(t, { clinical: STORE });
  await page.click('#nav [data-page="health"]');
  const cards = page.locator('#content details.hs-card');
  assert.deepEqual(await cards.locator('summary h3').allTextContents(),
    ['Problems / Conditions 2', 'Test Results 5', 'Vital Signs 3', 'Hospital Discharge Instructions 1']);
  const chemistry = cards.nth(1).locator('table').first();
  assert.deepEqual(await chemistry.locator('th').allTextContents(),
    ['Date', 'Test', 'Value', 'Reference Range', 'Doctor / Individual Provider', 'Practice / Facility']);
  assert.deepEqual(await chemistry.locator('td.flag').allTextContents(), ['182 mg/dL (H)', '7.9 (H)']);
  // The flag style shows: red and bold.
  assert.deepEqual(await chemistry.locator('td.flag').first().evaluate((cell) => {
    const look = getComputedStyle(cell);
    return [look.color, look.fontWeight, look.display];
  }), ['rgb(159, 36, 27)', '700', 'table-cell']);
  assert.equal(await cards.nth(2).evaluate((card) => card.open), false);
  assert.deepEqual(await page.locator('#content [data-action="undo-import"]').evaluateAll((buttons) => buttons.map((b) => b.dataset.imp)),
    ['imp-2', 'imp-1']);
  // The page's search reaches rows and paragraphs.
  await page.fill('#screen-search', 'fluids');
  assert.equal(await page.textContent('#search-count'), '1 Matching Items');
  assert.deepEqual(problems, []);
});

test('hostile names, subjects, notes, error texts and Health Summary cells stay text on every view', async (t) => {
  const line = {
    id: 1, uid: 'l1', ref: 'OVL-0001', dos: '2026-02-01', providerId: 1, provider: 'Partners Primary Care', doctor: HOSTILE,
    desc: HOSTILE, codes: HOSTILE, diagnosis: HOSTILE, claim: HOSTILE, eobReceived: true, charge: 10, patientResp: 10,
    readWarnings: [HOSTILE], planDx: HOSTILE,
    planClaims: [{ id: HOSTILE, version: HOSTILE, status: 'Denied', desc: HOSTILE, receivedDate: HOSTILE, finalized: HOSTILE }],
  };
  const cell = (text) => [text, HOSTILE, `${HOSTILE} (H)`];
  const clinical = {
    sections: {
      results: { title: HOSTILE, tables: [{ caption: `(ABNORMAL) ${HOSTILE}`, headers: [HOSTILE, 'Doctor', HOSTILE],
        rows: [{ uid: 'x1', c: cell('a'), org: HOSTILE }, { uid: 'x2', c: cell('b'), org: HOSTILE, providerId: 1 }] }], paras: [] },
      [HOSTILE]: { title: HOSTILE, tables: [], paras: [{ t: HOSTILE }] },
    },
    imports: [{ id: 'imp-1', date: HOSTILE, org: HOSTILE, title: HOSTILE, docDate: HOSTILE, ehr: HOSTILE, files: [HOSTILE] }],
  };
  const { page, problems } = await programWith(t, {
    encounters: [line],
    payments: [{ uid: 'p1', encounterId: 1, date: HOSTILE, amount: 5, method: HOSTILE, note: HOSTILE }],
    records: [{ uid: 'r1', type: HOSTILE, name: HOSTILE, dos: '2026-02-01', provider: HOSTILE, doctor: HOSTILE, text: `${HOSTILE}\n${HOSTILE} (H)`,
      file: HOSTILE, fileName: HOSTILE, importId: 'imp-1' }],
    communications: [{ uid: 'c1', date: '2026-02-01', type: HOSTILE, subject: HOSTILE, related: HOSTILE, status: HOSTILE,
      followup: HOSTILE, spokeWith: HOSTILE, ref: HOSTILE, notes: HOSTILE, file: HOSTILE }],
    appointments: [{ uid: 'a1', date: '2026-02-01', time: HOSTILE, type: HOSTILE, provider: HOSTILE, doctor: HOSTILE }],
    clinical,
  }, { providers: [{ id: 1, uid: 'k1', name: 'Partners Primary Care', doctors: [] }, { id: 2, uid: 'k2', name: `${HOSTILE}, MD`, tin: HOSTILE }] });

  const stored = await page.evaluate(async (bytes) => OVL_STORE.saveDocument('visit.pdf', Uint8Array.from(bytes)), [...await threePagePdf()]);
  // Nothing injected: no element, no handler, no button the page did not draw itself.
  const injected = () => page.evaluate(() => ({
    pwned: window.__pwned === 1,
    images: document.querySelectorAll('img').length,
    handlers: document.querySelectorAll('[onerror]').length,
    undo: document.querySelectorAll('[data-action="undo-import"]').length,
  }));
  const clean = { pwned: false, images: 0, handlers: 0, undo: 0 };
  const views = [
    ['records', () => render('records')], ['appeals', () => render('appeals')], ['ledger', () => render('ledger')],
    ['dashboard', () => render('dashboard')], ['line', () => { render('dashboard'); encounterDetail(1); }],
    ['communication', () => commDetail(0)], ['record text', () => viewRecordText('r1')],
    ['visit', () => visitView('2026-02-01')], ['repair', () => repairPreview()],
  ];
  for (const [name, show] of views) {
    await page.evaluate(() => closeModal());
    await page.evaluate(show);
    assert.deepEqual(await injected(), clean, name);
  }
  await page.evaluate(() => viewRecordText('r1'));
  assert.equal(await page.textContent('#modal-body .notes-box'), `${HOSTILE}\n${HOSTILE} (H)`, 'shown as text');

  await page.evaluate(() => { closeModal(); render('health'); });
  assert.deepEqual(await injected(), { ...clean, undo: 1 }, 'health: only the one Undo the page drew');
  assert.equal(await page.locator('#content td.flag').count(), 2);

  // A document title, and an error text from reading the document.
  await page.evaluate(([ref, title]) => {
    render('dashboard');
    openStoredDoc(ref, title);
  }, [stored, HOSTILE]);
  await page.waitForSelector('#pdf-pages canvas');
  assert.deepEqual(await injected(), clean, 'viewer title');
  await page.evaluate((message) => {
    OVL_STORE.readDocument = () => Promise.reject(new Error(message));
    return openStoredDoc('stored:1700000000-0a1b2c3d-x.pdf', 'Document');
  }, HOSTILE);
  assert.equal(await page.textContent('#pdf-pages .callout'), `This document could not be displayed${HOSTILE}`);
  assert.deepEqual(await injected(), clean, 'error text');
  assert.deepEqual(problems, []);
});

test('a line asks to check the paper only for what nothing on file holds; a letter with no line reads as its type', async (t) => {
  const line = {
    id: 1, uid: 'l1', ref: 'OVL-0001', dos: '2026-02-01', providerId: 1, provider: 'Partners Primary Care', doctor: '',
    desc: 'Office visit', claim: 'C-1', eobReceived: true, charge: 120, patientResp: 20,
    readWarnings: ['doctor_0', 'npi_0', 'tin_0', 'allowed_0'],
  };
  const letter = { uid: 'c1', date: '2026-02-03', type: 'Letter', subject: 'Records request', related: '', encounterUid: '', status: 'Waiting' };
  const { page, problems } = await programWith(t, { encounters: [line], communications: [letter] }, {
    providers: [{ id: 1, uid: 'k1', name: 'Partners Primary Care', doctors: [], npi: '1234567893', tin: '12-3456789' }],
  });
  assert.equal(await page.locator('#content .queue-line span').first().innerText(), 'Letter');
  await page.click('#content tr[data-encounter="1"] td:first-child');
  await page.waitForSelector('#modal-body h2:text("Claim C-1")');
  assert.match(await page.locator('#modal-body .callout.warn').innerText(), /check the paper: doctor, allowed\. Use Edit/);
  assert.deepEqual(problems, []);
});
