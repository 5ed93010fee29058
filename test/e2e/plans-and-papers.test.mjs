// Records kept where they belong, in Chromium against the real program: a
// dental plan added as Primary after the medical one changes nothing a
// medical visit, bill, EOB or the deductible card uses, and an EOB goes to
// the plan holding its Member ID; a payment never makes a bill "not match"
// its EOB; a doctor on file brings their NPI, and "Couldn't Read Every
// Field" names only what nothing on file holds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT, sharedBrowser, startProgram } from './program.mjs';
import { openOnPatients, plantRows } from './records.mjs';

const launched = sharedBrowser();
const EOB = fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'bills', 'eob-summary.pdf'));

const MEDICAL = {
  id: 11, uid: 'p11', name: 'Acme Employer PPO', role: 'Primary', status: 'Active', member: 'SPA-55120984', group: '',
  start: '2025-01-01', end: '', deductible: 1500, dedMet: 300, oopMax: 5000, oopMet: 300, holderRel: 'Self',
};

function plant(program, household, providers) {
  plantRows(program.home, [
    { key: 'global', data: JSON.stringify({
      profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }], activeProfileId: 1,
      providers, rightsSeen: '2026-01-01T00:00:00.000Z', providerRepairReviewed: true,
    }) },
    { key: 'household:1', data: JSON.stringify({
      patient: { name: 'Ann Lee', dob: '1980-02-03' }, selfPay: false, insurance: [], encounters: [], payments: [], appointments: [],
      authorizations: [], records: [], communications: [], contacts: [], reps: [], taxExpenses: [], ...household,
    }) },
  ]);
}

async function opened(t, household, providers = []) {
  const program = await startProgram();
  t.after(() => program.stop());
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  plant(program, household, providers);
  const { page, errors } = await openOnPatients(launched.browser, program);
  t.after(() => page.context().close());
  return { page, errors };
}

const closeDialog = (page) => page.click('#modal-body [data-close-modal], #modal .modal-close');
const detailOf = async (page, id) => {
  await page.click('#nav [data-page="ledger"]');
  await page.click(`#content tr[data-encounter="${id}"]`);
  await page.waitForSelector('#modal-body h2');
  return page.locator('#modal-body').innerText();
};

test('a dental plan added as Primary after the medical one: the medical plan stays the coverage, the default and the deductible card; an EOB goes to the plan of its Member ID', async (t) => {
  const { page, errors } = await opened(t, { insurance: [MEDICAL] }, [
    { id: 1, uid: 'k1', name: 'Juniper Pediatrics', type: 'Clinic', doctors: [], status: 'Active' },
  ]);
  await page.click('#nav [data-page="insurance"]');
  await page.click('#content [data-action="add-insurance"]');
  await page.fill('#record-form [name="name"]', 'Tooth Guard Dental PPO');
  await page.selectOption('#record-form [name="role"]', 'Primary');
  await page.fill('#record-form [name="member"]', 'TGD-778120');
  await page.click('#record-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  await closeDialog(page);
  // Plans are added at the top of the list.
  assert.deepEqual(await page.locator('#content .card h3').allInnerTexts(), ['Tooth Guard Dental PPO', 'Acme Employer PPO']);

  await page.click('#nav [data-page="profiles"]');
  assert.equal((await page.locator('#content .coverage-btn').innerText()).replace(/\s*›$/, ''), 'Coverage: Acme Employer PPO');
  await page.click('#nav [data-page="dashboard"]');
  const card = page.locator('#content .card', { hasText: 'Primary Plan — Deductible' });
  assert.match(await card.innerText(), /Acme Employer PPO · Primary/);
  await page.click('#content [data-action="add-encounter"]');
  assert.equal(await page.locator('#record-form [name="coverage"] option:checked').innerText(), 'Acme Employer PPO (Primary)');
  await closeDialog(page);

  // The EOB names its plan "Silver Pine Assurance", which neither plan is
  // called, and the medical plan's Member ID.
  await page.evaluate(() => OVL_TEST.act('import-records'));
  await page.setInputFiles('#modal #add-records-file', { name: 'eob.pdf', mimeType: 'application/pdf', buffer: EOB });
  await page.click('#modal-body [data-action="entry-start"][data-tpl="eob"]');
  await page.waitForSelector('#entry-root');
  assert.equal(await page.inputValue('#entry-form [data-box="h:memberId"]'), 'SPA-55120984');
  await page.click('#entry-root [data-entry-action="save"]');
  await page.click('#modal-body [data-action="target-yes"]');
  await page.waitForFunction(() => !document.querySelector('#entry-root') && OVL_TEST.model().encounters.length === 1);
  const line = await page.evaluate(() => OVL_TEST.model().encounters[0]);
  assert.equal(line.planId, MEDICAL.id);
  await closeDialog(page);
  assert.match(await detailOf(page, line.id), /Insurance\s+Acme Employer PPO/);
  assert.deepEqual(errors, []);
});

test('paying what the bill asks and the EOB says you owe resolves the line; the bill still matches its EOB', async (t) => {
  const { page, errors } = await opened(t, {
    insurance: [MEDICAL],
    encounters: [{
      id: 7, uid: 'e7', ref: 'OVL-0007', dos: '2026-02-11', providerId: 1, doctor: '', desc: 'Office visit', codes: '99213',
      claim: 'SP26-0211', charge: 180, allowed: 120, insurancePaid: 65, patientResp: 55, eobReceived: true, planId: 11,
      claimChecked: true, paymentsMigrated: true,
      eob: { plan: 'Acme Employer PPO', claim: 'SP26-0211', billed: 180, allowed: 120, paid: 65, patient: 55 },
      bill: { due: 55, charges: 180, insPaid: 65, patientPaid: 0, statementDate: '2026-03-01', lines: [] },
    }],
  }, [{ id: 1, uid: 'k1', name: 'Juniper Pediatrics', type: 'Clinic', doctors: [], status: 'Active' }]);
  assert.match(await detailOf(page, 7), /The bill matches the EOB/);
  await page.click('#modal-body [data-action="pay-encounter"]');
  await page.fill('#record-form [name="amount"]', '55');
  await page.click('#record-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  await closeDialog(page);

  const row = page.locator('#content tr[data-encounter="7"]');
  assert.match(await row.innerText(), /Resolved/);
  assert.doesNotMatch(await row.innerText(), /Bill doesn't match EOB/);
  const detail = await detailOf(page, 7);
  assert.match(detail, /The bill matches the EOB/);
  assert.doesNotMatch(detail, /These don't match|Call the billing office/);
  assert.deepEqual(errors, []);
});

test('a doctor on file brings their NPI into Add Encounter; an EOB leaving the doctor out keeps what its bill gave, and the detail asks only for what nothing holds', async (t) => {
  const practice = {
    id: 1, uid: 'k1', name: 'Greene Family Medicine', type: 'Primary Care', tin: '12-3456789', status: 'Active',
    doctors: ['Alan Greene, MD', 'Rosa Diaz, DO'], doctorInfo: { 'Alan Greene, MD': { npi: '1987654321' }, 'Rosa Diaz, DO': { npi: '1555444333' } },
  };
  const { page, errors } = await opened(t, { insurance: [MEDICAL] }, [practice]);
  await page.click('#nav [data-page="dashboard"]');
  await page.click('#content [data-action="add-encounter"]');
  await page.selectOption('#record-form [name="providerId"]', '1');
  await page.fill('#record-form [name="doctor"]', 'Alan Greene, MD');
  assert.equal(await page.inputValue('#record-form [name="npi"]'), '1987654321');
  // Another doctor picked: theirs; a typed NPI stays whoever is picked.
  await page.fill('#record-form [name="doctor"]', 'Rosa Diaz, DO');
  assert.equal(await page.inputValue('#record-form [name="npi"]'), '1555444333');
  await page.fill('#record-form [name="npi"]', '1000000004');
  await page.fill('#record-form [name="doctor"]', 'Alan Greene, MD');
  assert.equal(await page.inputValue('#record-form [name="npi"]'), '1000000004');
  await page.evaluate(() => closeModal());

  // A bill with its doctor, then its EOB with the doctor's boxes empty.
  const prefill = (header, lines) => ({
    header: Object.fromEntries(Object.entries(header).map(([key, value]) => [key, { value, heard: value }])),
    lines: lines.map((fields, i) => ({ n: i + 1, fields: Object.fromEntries(Object.entries(fields).map(([key, value]) => [key, { value, heard: value }])) })),
  });
  const enter = async (template, filled) => {
    await page.evaluate(([id, read]) => OVL_ENTRY.start(id, { paper: { name: 'Pasted text', kind: 'text', text: '', prefill: read } }), [template, filled]);
    await page.waitForSelector('#entry-root');
    await page.click('#entry-root [data-entry-action="save"]');
    await page.waitForSelector('#modal-body [data-action="target-yes"]');
    await page.click('#modal-body [data-action="target-yes"]');
    await page.waitForFunction(() => !document.querySelector('#entry-root'));
    await closeDialog(page);
  };
  await enter('statement', prefill(
    { practice: 'Greene Family Medicine', doctor: 'Alan Greene, MD', npi: '1987654321', tin: '12-3456789', balanceDue: '40.00' },
    [{ date: '2026-02-11', code: '99213', desc: 'Office visit', charge: '180.00' }],
  ));
  await enter('eob', prefill(
    { plan: 'Acme Employer PPO', claim: 'C-2211', practice: 'Greene Family Medicine' },
    [{ date: '2026-02-11', code: '99213', billed: '180.00', allowed: '120.00', paid: '80.00', owe: '40.00' }],
  ));
  const lines = await page.evaluate(() => OVL_TEST.model().encounters.map(({ id, doctor, npi, tin, readWarnings }) => ({ id, doctor, npi, tin, readWarnings })));
  assert.equal(lines.length, 1, 'the EOB went onto its bill\'s line');
  const [line] = lines;
  assert.deepEqual([line.doctor, line.npi, line.tin], ['Alan Greene, MD', '1987654321', '12-3456789']);
  assert.ok(line.readWarnings.includes('doctor_0'), 'the EOB did not give the doctor');
  const detail = await detailOf(page, line.id);
  assert.doesNotMatch(detail, /Couldn.t Read Every Field/);
  assert.deepEqual(errors, []);
});
