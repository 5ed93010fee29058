// A portal download against the real program: Add Records, "Ready To
// Import", the import and the pages that show it, the same file again, and
// Undo from the Import History after paying one imported visit; a damaged ZIP
// is refused.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createPassword, passRightsScreen, freshHome, ROOT, sharedBrowser, startProgram } from './program.mjs';
import { openWatched } from './records.mjs';
import { makeZip } from '../page/zip-writer.mjs';
import { ccd, patientHeader, section } from '../page/ccda.mjs';

const launched = sharedBrowser();
const FIXTURES = path.join(ROOT, '..', 'shared', 'fixtures', 'ccda');
const PDF = fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'bills', 'bill-hospital-summary.pdf'));

// The shared nested export with the download's printable copy beside it.
function downloadFile() {
  const nested = fs.readFileSync(path.join(FIXTURES, 'portal_export_AliceNewman_nested.zip'));
  const zip = makeZip([{ name: 'portal_export_AliceNewman_nested.zip', data: nested, method: 0 }, { name: 'Health Summary.pdf', data: PDF }]);
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-import-')), 'download.zip');
  fs.writeFileSync(file, zip);
  return file;
}

// A new program past its password and rights screens, stopped with the test.
async function welcomed(t) {
  const program = await startProgram(freshHome());
  t.after(() => program.stop());
  const watched = await openWatched(launched.browser, program);
  await createPassword(watched.page, 'river stone');
  await passRightsScreen(watched.page);
  await watched.page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  return { program, ...watched };
}

async function pick(page, file) {
  await page.evaluate(() => OVL_TEST.act('import-records', document.body));
  await page.waitForSelector('#modal-body h2:text("Add Records")');
  await page.setInputFiles('#add-records-file', file);
}

// Pays one imported visit, then clicks Undo on the newest Import History
// entry (a button drawn as the history draws it); resolves to the paid line.
async function payAndUndo(page) {
  const line = await page.evaluate(() => {
    const paid = OVL_TEST.model().encounters.find((l) => l.importId);
    OVL_TEST.model().payments.push({ uid: 'pay-1', encounterId: paid.id, date: '2026-03-05', amount: 15, method: 'Card', note: '' });
    commitChange();
    afterChange();
    document.getElementById('content').insertAdjacentHTML('beforeend',
      `<button id="undo-test" type="button" data-action="undo-import" data-imp="${esc(clinicalOf(activeProfileId).imports[0].id)}">Undo</button>`);
    return { dos: paid.dos, desc: paid.desc };
  });
  await page.click('#undo-test');
  await page.waitForSelector('#modal-body h2:text("Undo This Import?")');
  return line;
}

async function importOnce(page, file) {
  await pick(page, file);
  await page.waitForSelector('#modal-body h2:text("Ready To Import")');
  await page.click('#import-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text-matches("Records Imported|Already Up To Date")');
  const heading = await page.locator('#modal-body h2').innerText();
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  return heading;
}

const rowsText = (page, selector) => page.locator(selector).evaluateAll((rows) => rows.map((row) => row.innerText.replace(/\s+/g, ' ').trim()));

// What the download brought, as the Health Summary, Medical Records and the
// Master Ledger show it: the portal document's own problems and allergies, its
// records with the PDF copy, and its three visits waiting for their EOBs.
async function pagesShowTheDownload(page) {
  const model = await page.evaluate(() => ({
    sections: Object.values(clinicalOf(activeProfileId).sections).length,
    records: OVL_TEST.model().records.map((record) => record.name),
    lines: OVL_TEST.model().encounters.map((line) => [line.dos, line.desc]),
  }));
  await page.click('#modal-body button:text("See The Health Summary")');
  await page.waitForSelector('#page-title:text("Health Summary")');
  assert.equal(await page.locator('#content .hs-grid > .card').count(), model.sections);
  const summary = await page.locator('#content').innerText();
  for (const shown of ['Problems / Conditions', 'Essential hypertension', 'Allergies', 'Penicillin G', 'Medications', 'Import History',
    'download.zip, Health Summary.pdf']) assert.ok(summary.includes(shown), shown);
  // The two papers list their problems in three tables of their own columns:
  // one row per problem, as the newer paper has it, and where it came from.
  const problemCard = page.locator('#content details.hs-card', { hasText: 'Problems / Conditions' });
  assert.deepEqual(await problemCard.locator('th').allTextContents(), ['Problem', 'ICD-10', 'Onset', 'Status', 'From']);
  const problems = await problemCard.locator('tbody tr:not(.widest-row)').evaluateAll((rows) => rows.map((row) => [...row.cells].map((cell) => cell.innerText.trim())));
  const from = 'Neighborhood Physicians Practice · 03/13/2017';
  assert.deepEqual(problems.map((row) => row[0]).sort(), ['Amnesia', 'Chronic rejection of renal transplant', 'Essential hypertension',
    'Fever', 'Overweight', 'Severe hypothyroidism']);
  assert.deepEqual(problems.find((row) => row[0] === 'Overweight'), ['Overweight', 'E66.3', '06/22/2015', 'Active', from]);
  assert.deepEqual(problems.find((row) => row[0] === 'Essential hypertension'), ['Essential hypertension', 'I10', '10/05/2011', 'Active', from]);

  await page.click('#nav [data-page="records"]');
  const records = await rowsText(page, '#content tbody tr');
  assert.equal(records.length, model.records.length);
  for (const [index, name] of model.records.entries()) assert.ok(records[index].includes(`${name} Imported`), name);
  const copy = page.locator('#content tbody tr', { hasText: 'Health Summary (PDF copy) — Neighborhood Physicians Practice' });
  assert.equal(await copy.locator('[data-action="open-stored"]').innerText(), 'Open PDF');
  // The copy it opens is the PDF of the download, byte for byte.
  const stored = await page.evaluate(async () => {
    const bytes = await OVL_STORE.readDocument(OVL_TEST.model().records.find((record) => record.fileName).file);
    return [...new Uint8Array(bytes.buffer || bytes)];
  });
  assert.ok(Buffer.from(stored).equals(PDF));
  assert.ok(records.some((row) => row.startsWith('Discharge Summary Hospital Discharge Instructions Imported 08/24/2016')));

  await page.click('#nav [data-page="ledger"]');
  const lines = await rowsText(page, '#content tr[data-encounter]');
  assert.deepEqual(lines.map((row) => row.split(' OVL-')[0]), [
    '06/22/2015 Neighborhood Physicians Practice Albert Davis Outpatient — 1 East-101-A S2V —',
    '06/22/2015 Neighborhood Physicians Practice Visit —',
  ]);
  // One practice at 2472 Rocky Place, whose name the second paper cut short.
  await page.click('#nav [data-page="providerMaster"]');
  assert.deepEqual((await rowsText(page, '#content tbody tr')).filter((row) => row.includes('Neighborhood')).map((row) => row.split(' Other')[0]),
    ['Neighborhood Physicians Practice']);
  assert.deepEqual(lines.map((row) => row.endsWith('Awaiting EOB')), [true, true]);
  assert.deepEqual(model.lines.map(([dos]) => dos), ['2015-06-22', '2015-06-22']);
}

test('a portal download goes in once, and its Undo keeps a paid visit and deletes its files', async (t) => {
  const { page, sent, problems } = await welcomed(t);
  const file = downloadFile();

  assert.equal(await importOnce(page, file), 'Records Imported');
  const first = await page.evaluate(() => {
    const entry = clinicalOf(activeProfileId).imports[0];
    return { entry, lines: OVL_TEST.model().encounters.length, records: OVL_TEST.model().records.length, copies: OVL_TEST.model().records.filter((r) => r.fileName).length };
  });
  assert.ok(first.lines > 0 && first.records > 0);
  assert.equal(first.copies, 1);
  assert.deepEqual(first.entry.files, ['download.zip', 'Health Summary.pdf']);
  const storedBefore = sent.filter((name) => name === 'save_document').length;
  assert.equal(storedBefore, 2);
  // The earlier download inside it is Jeremy Bates's: his visit goes to a patient of his own.
  assert.deepEqual(await page.evaluate(() => D.profiles.map((p) => [p.name, p.relationship, householdOf(p.id).encounters.map((l) => l.dos)])), [
    ['Alice Jones Newman', 'Self', ['2015-06-22', '2015-06-22']], ['Jeremy V Bates Jr', 'Other', ['2015-07-22']],
  ]);
  await pagesShowTheDownload(page);

  assert.equal(await importOnce(page, file), 'Already Up To Date');
  const afterAgain = await page.evaluate(() => ({ imports: clinicalOf(activeProfileId).imports.length, lines: OVL_TEST.model().encounters.length }));
  assert.deepEqual(afterAgain, { imports: 1, lines: first.lines });
  assert.equal(sent.filter((name) => name === 'delete_document').length, 2, 'the second attempt deletes what it stored');

  const line = await payAndUndo(page);
  assert.match(await page.locator('#modal-body').innerText(), /added your own information to 1 of these ledger line/i);
  assert.ok((await page.locator('#modal-body').innerText()).includes(line.desc));
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  const shownDay = line.dos.replace(/^(\d{4})-(\d{2})-(\d{2})$/, '$2/$3/$1');
  assert.ok((await page.locator('#modal-body').innerText()).includes(`ledger line ${shownDay} ${line.desc}`));
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  await page.waitForTimeout(300);
  const left = await page.evaluate(() => ({ imports: clinicalOf(activeProfileId).imports.length, lines: OVL_TEST.model().encounters.length, records: OVL_TEST.model().records.length }));
  assert.deepEqual(left, { imports: 0, lines: 1, records: 0 });
  assert.match(await page.locator('#content').innerText(), /Nothing imported yet for Alice Jones Newman\./);
  // The download itself stays while Jeremy Bates's import holds it.
  assert.equal(sent.filter((name) => name === 'delete_document').length, 3, 'the undone import\'s PDF copy is deleted');
  assert.deepEqual(problems, []);
});

test('a damaged ZIP is refused with its message', async () => {
  const program = await startProgram(freshHome());
  const { page, problems } = await openWatched(launched.browser, program);
  await createPassword(page, 'river stone');
  await passRightsScreen(page);
  await page.waitForSelector('#page-title:text("Welcome To Ovalune")');
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-import-')), 'broken.zip');
  fs.writeFileSync(file, fs.readFileSync(path.join(FIXTURES, 'portal_export_AliceNewman_nested.zip')).subarray(0, 5000));
  await pick(page, file);
  await page.waitForSelector('#modal-body h2:text("That File Couldn\'t Be Opened")');
  assert.match(await page.locator('#modal-body').innerText(), /damaged or incomplete/);
  assert.deepEqual(problems, []);
  await program.stop();
});

const HOSTILE = '<img src=x onerror=alert(1)>" data-action="undo-import';
const XML_HOSTILE = HOSTILE.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// No element or attribute the page did not write itself in the dialog (or
// in the page's content).
async function injected(page, where = 'modal-body') {
  return page.evaluate((id) => {
    const body = document.getElementById(id);
    return [...body.querySelectorAll('img, script, [onerror]'), ...[...body.querySelectorAll('[data-action="undo-import"]')].filter((e) => e.tagName !== 'BUTTON')]
      .map((element) => element.outerHTML);
  }, where);
}

test('hostile names in a download stay text in the preview, the result, the pages that show it, the Undo confirmation and its closing message', async (t) => {
  const { page, problems } = await welcomed(t);
  let xml = fs.readFileSync(path.join(FIXTURES, 'onc_Meditech_Larson_CCD_payer_BlueCross.xml'), 'utf8');
  for (const name of ['MEDITECH ARRA', 'Rebecca', 'BLUE CROSS', 'Discharged Inpatient', '-1 East']) xml = xml.split(name).join(XML_HOSTILE);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-import-'));
  const zipFile = path.join(folder, 'download.zip');
  fs.writeFileSync(zipFile, makeZip([{ name: 'summary.xml', data: xml }, { name: `${HOSTILE}.pdf`, data: PDF }]));
  const picture = path.join(folder, `${HOSTILE}.png`);
  fs.writeFileSync(picture, Buffer.from('89504e470d0a1a0a', 'hex'));

  await page.evaluate(() => OVL_TEST.act('import-records', document.body));
  await page.setInputFiles('#add-records-file', [zipFile, picture]);
  await page.waitForSelector('#modal-body h2:text("Ready To Import")');
  assert.deepEqual(await injected(page), []);
  assert.ok((await page.locator('#modal-body').innerText()).includes(HOSTILE));
  await page.click('#import-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Records Imported")');
  assert.deepEqual(await injected(page), []);
  assert.ok((await page.locator('#modal-body').innerText()).includes(`${HOSTILE}.png — click Next`));
  // The pages that show the import.
  await page.click('#modal-body button:text("Skip")');
  for (const shown of ['health', 'records', 'ledger', 'insurance', 'providerMaster']) {
    await page.click(`#nav [data-page="${shown}"]`);
    assert.deepEqual(await injected(page, 'content'), [], shown);
    assert.ok((await page.locator('#content').innerText()).toLowerCase().includes('<img src=x onerror=alert(1)>'), shown);
  }

  await payAndUndo(page);
  assert.deepEqual(await injected(page), []);
  assert.ok((await page.locator('#modal-body').innerText()).includes(HOSTILE));
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  assert.deepEqual(await injected(page), []);
  // The line kept (its description the visit type in title case) and the practice it uses.
  const closing = await page.locator('#modal-body').innerText();
  assert.ok(closing.includes('ledger line 06/22/2015 <img Src=x Onerror=alert(1)>" Data-Action="undo-Import'));
  assert.ok(closing.includes(`, ${HOSTILE}.`));
  assert.deepEqual(problems, []);
});

// A report whose body is the PDF shipped beside it in the same ZIP.
const REPORT_CDA = `<?xml version="1.0" encoding="UTF-8"?>
<ClinicalDocument xmlns="urn:hl7-org:v3">
  <code code="18748-4" codeSystem="2.16.840.1.113883.6.1" displayName="Diagnostic imaging study"/>
  <title>Chest X-Ray Report</title>
  <effectiveTime value="20260212"/>
  <recordTarget><patientRole><patient><name><given>Ida</given><family>Fox</family></name><birthTime value="19521103"/></patient></patientRole></recordTarget>
  <author><time value="20260212"/><assignedAuthor><assignedPerson><name><given>Omar</given><family>Li</family></name></assignedPerson></assignedAuthor></author>
  <custodian><assignedCustodian><representedCustodianOrganization><name>Lake Hospital</name></representedCustodianOrganization></assignedCustodian></custodian>
  <component><nonXMLBody><text mediaType="application/pdf"><reference value="report.pdf"/></text></nonXMLBody></component>
</ClinicalDocument>`;

test('a document\'s PDF beside it in a ZIP becomes its record\'s file; the same ZIP again adds nothing; Undo removes both', async (t) => {
  const { program, page, problems } = await welcomed(t);
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-import-')), 'report.zip');
  fs.writeFileSync(file, makeZip([{ name: 'report.xml', data: REPORT_CDA }, { name: 'report.pdf', data: PDF }]));
  const documents = path.join(program.home.data, 'com.quillmere.ovl', 'documents');
  const storedFiles = () => (fs.existsSync(documents) ? fs.readdirSync(documents).filter((name) => !name.startsWith('.')) : []);

  await pick(page, file);
  await page.waitForSelector('#modal-body h2:text("Ready To Import")');
  const preview = await page.locator('#modal-body').innerText();
  assert.match(preview, /1 readable document/);
  assert.doesNotMatch(preview, /PDF copy/);
  await page.click('#import-form button[type="submit"]');
  await page.waitForSelector('#modal-body h2:text("Records Imported")');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  const records = await page.evaluate(() => OVL_TEST.model().records.map(({ type, name, dos, doctor, provider, fileName, file }) => ({ type, name, dos, doctor, provider, fileName, file })));
  assert.equal(records.length, 1);
  const [record] = records;
  assert.deepEqual({ ...record, file: Boolean(record.file) }, {
    type: record.type, name: 'Chest X-Ray Report', dos: '2026-02-12', doctor: 'Omar Li', provider: 'Lake Hospital', fileName: 'report.pdf', file: true,
  });
  const bytes = await page.evaluate(async (ref) => [...new Uint8Array(await OVL_STORE.readDocument(ref))], record.file);
  assert.ok(Buffer.from(bytes).equals(PDF), 'the record holds the PDF of the ZIP');
  const keptFiles = storedFiles();
  assert.equal(keptFiles.length, 2, 'the ZIP and its PDF');

  await page.click('#modal-body [data-close-modal]');
  await page.click('#nav [data-page="records"]');
  const row = page.locator('#content tbody tr', { hasText: 'Chest X-Ray Report' });
  assert.equal(await row.locator('[data-action="open-stored"]').innerText(), 'Open PDF');

  assert.equal(await importOnce(page, file), 'Already Up To Date');
  assert.equal(await page.evaluate(() => OVL_TEST.model().records.length), 1);
  for (let tries = 0; storedFiles().length !== keptFiles.length && tries < 50; tries += 1) await page.waitForTimeout(100);
  assert.deepEqual(storedFiles().sort(), [...keptFiles].sort(), 'the second attempt keeps none of its files');

  await page.click('#modal-body [data-close-modal]');
  await page.click('#nav [data-page="health"]');
  await page.click('#content [data-action="undo-import"]');
  await page.waitForSelector('#modal-body h2:text("Undo This Import?")');
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.waitForSelector('#modal-body h2:text("Saved")');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  assert.equal(await page.evaluate(() => OVL_TEST.model().records.length), 0);
  for (let tries = 0; storedFiles().length && tries < 50; tries += 1) await page.waitForTimeout(100);
  assert.deepEqual(storedFiles(), [], 'Undo deletes the stored documents');
  assert.deepEqual(problems, []);
});

test('a coded office visit whose description says "history" starts checked for the ledger; an uncoded refill call does not', async (t) => {
  const program = await startProgram(freshHome());
  t.after(() => program.stop());
  const { page, problems } = await openWatched(launched.browser, program);
  await createPassword(page, 'river stone');
  await passRightsScreen(page);
  const visit = (id, date, code) => `<entry><encounter classCode="ENC" moodCode="EVN"><id root="1.2.3" extension="${id}"/>${code}`
    + `<effectiveTime value="${date}"/></encounter></entry>`;
  const visits = visit('V1', '20260302', '<code code="99213" codeSystem="2.16.840.1.113883.6.12" displayName="Office visit, expanded history and exam"/>')
    + visit('V2', '20260303', '<code displayName="Telephone call: medication refill"/>');
  const xml = ccd({
    header: patientHeader('<name><given>Ann</given><family>Lee</family></name><birthTime value="19800203"/>'),
    sections: section('46240-8', 'Encounters', 'Visits', visits),
  });
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'ovl-import-')), 'visit.xml');
  fs.writeFileSync(file, xml);
  await pick(page, file);
  await page.waitForSelector('#modal-body h2:text("Ready To Import")');
  const boxes = await page.locator('#import-form input[name="visit"]').evaluateAll((inputs) => inputs.map((input) => [
    input.closest('label').innerText.split('·')[0].trim(), input.checked, /no-charge visit/.test(input.closest('label').innerText)]));
  assert.deepEqual(boxes, [['03/03/2026', false, true], ['03/02/2026', true, false]]);
  assert.deepEqual(problems, []);
});

test('"See The Health Summary" opens the page at its top, also from further down the same page', async (t) => {
  const { page, problems } = await welcomed(t);
  await page.setViewportSize({ width: 1280, height: 500 });
  const file = downloadFile();
  assert.equal(await importOnce(page, file), 'Records Imported');
  await page.click('#modal-body button:text("See The Health Summary")');
  const scrolled = () => page.evaluate(() => window.scrollY);
  assert.equal(await scrolled(), 0);
  await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
  assert.ok(await scrolled() > 300, 'the page is long enough to be scrolled');
  assert.equal(await importOnce(page, file), 'Already Up To Date');
  await page.click('#modal-body button:text("See The Health Summary")');
  assert.equal(await page.locator('#page-title').innerText(), 'Health Summary');
  assert.equal(await scrolled(), 0);
  // A menu page opens at its top too.
  await page.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
  await page.click('#nav [data-page="health"]');
  assert.equal(await scrolled(), 0);
  assert.deepEqual(problems, []);
});
