// The import's dialogs in a jsdom page: Add Records, "Ready To Import", the
// result and the Undo confirmation, with hostile names from the files.
import test from 'node:test';
import assert from 'node:assert/strict';
import { domPage, assertInert } from './page-dom.mjs';
import { loadScripts } from './harness.mjs';
import { savedModel, ccdaDoc, visit, payer } from './import-model.mjs';
import {
  ccd, patientHeader, portalPackage, section,
} from './ccda.mjs';
import { makeZip } from './zip-writer.mjs';

const HOSTILE = '<img src=x onerror=alert(1)>" data-action="undo-import';

async function importPage(saved) {
  let count = 0;
  const page = await domPage(saved, { save_document: ({ name }) => `1700000000-0000000${(count += 1)}-${name.replace(/[^A-Za-z0-9.]/g, '_')}` });
  // The Health Summary's section order comes with the record views.
  if (page.ctx.run('typeof HS_ORDER') === 'undefined') page.ctx.run("globalThis.HS_ORDER = [['problems', 'Problems']]");
  // The portal reader's parser, as in ccda.mjs.
  if (page.ctx.run('typeof DOMParser') === 'undefined') page.ctx.DOMParser = page.window.DOMParser;
  if (page.ctx.run('typeof OVL_TEMPLATES') === 'undefined') page.ctx.OVL_TEMPLATES = loadScripts(['templates']).OVL_TEMPLATES;
  page.pick = async (files) => {
    page.ctx.__picked = files;
    await page.ctx.run('importRead(globalThis.__picked)');
  };
  page.submitImport = async () => {
    page.click('#import-form button[type="submit"]');
    for (let i = 0; i < 20 && page.heading() === 'Ready To Import'; i += 1) await page.settle();
  };
  return page;
}

test('Add Records opens with the portal choices as examples; a damaged ZIP says so and changes nothing', async () => {
  const page = await importPage(savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03' }]));
  page.run("handleAction('import-records', document.body)");
  assert.equal(page.heading(), 'Add Records');
  assert.match(page.dialogText(), /For Example: MyChart, athenahealth, Oracle Health, eClinicalWorks/i);
  assert.doesNotMatch(page.dialogText(), /Tested With/i);
  assert.ok(page.$('#modal-body #add-records-file'));
  await page.pick([{ name: 'broken.zip', bytes: makeZip([{ name: 'a.xml', data: 'x' }]).subarray(0, 40) }]);
  assert.equal(page.heading(), "That File Couldn't Be Opened");
  assert.match(page.dialogText(), /Nothing was changed.*damaged or incomplete/s);
});

test('hostile names from a download stay text through the preview, the result and the Undo confirmation', async () => {
  const page = await importPage(savedModel([{ id: 1, name: 'Ann Lee', dob: '1950-01-02' }]));
  const doc = ccd({ header: patientHeader('<name><given>Ann</given><family>Lee</family></name><birthTime value="19500201"/>') });
  // A real read first, for the birth-date callout.
  await page.pick([{ name: 'summary.xml', bytes: new TextEncoder().encode(doc) }]);
  assert.equal(page.heading(), 'Ready To Import');
  assert.equal(page.$('#imp-dob').hidden, false);
  await page.submitImport();
  assert.equal(page.$('#imp-err').hidden, false);
  assert.match(page.$('#imp-err').textContent, /Please confirm the patient/);

  // Then hand-made documents carrying the hostile names everywhere.
  page.ctx.__files = {
    docs: [ccdaDoc({
      patient: { name: HOSTILE, dob: '1950-01-02' }, docTitle: HOSTILE, ehr: HOSTILE,
      org: { name: HOSTILE, phone: HOSTILE, address: HOSTILE, npi: '', tin: '' },
      encounters: [visit({ type: HOSTILE, doctor: HOSTILE, location: HOSTILE, diagnoses: [HOSTILE] }), visit({ type: `Telephone ${HOSTILE}`, date: '2026-02-01' })],
      payers: [payer({ name: HOSTILE, member: HOSTILE, group: HOSTILE })],
      records: [{ category: 'Office / Clinic Notes', name: HOSTILE, date: '2026-03-01', provider: HOSTILE, text: HOSTILE }],
      doctors: [{ name: HOSTILE, npi: '', specialty: '' }],
    })],
    pdfs: [{ name: `${HOSTILE}.pdf`, bytes: new Uint8Array(3), top: false }],
    images: [], originals: [], skipped: [],
  };
  page.run(`pendingImport = globalThis.__files; pendingLoose = [{ name: ${JSON.stringify(`${HOSTILE}.png`)}, bytes: new Uint8Array(1), kind: 'image' }]; importPreview()`);
  assertInert(page);
  assert.ok(page.dialogText().includes(HOSTILE));
  await page.submitImport();
  assert.equal(page.heading(), 'Records Imported');
  assertInert(page);
  assert.ok(page.dialogText().includes(`${HOSTILE}.png — click Next`));
  assert.ok(page.$('#modal-body [data-action="loose-next"]'));

  // Pay the imported visit, then undo from an Import History button.
  const id = page.run('clinicalOf(activeProfileId).imports[0].id');
  const line = page.run("D.encounters.find((l) => l.dos === '2026-03-01')");
  page.run(`D.payments.push({ uid: 'p1', encounterId: ${line.id}, date: '2026-03-09', amount: 5 })`);
  page.drawButtons(`'<button type="button" data-action="undo-import" data-imp="${id}">Undo</button>'`);
  page.click('#content [data-action="undo-import"]');
  assert.equal(page.heading(), 'Undo This Import?');
  assertInert(page);
  assert.match(page.dialogText(), /You've added your own information to 1 of these ledger line/);
  const stored = page.run('clinicalOf(activeProfileId).imports[0].stored');
  page.confirm();
  for (let i = 0; i < 5; i += 1) await page.settle();
  assert.equal(page.heading(), 'Saved');
  assert.match(page.dialogText(), /The import was undone\. These were kept because other information uses them: ledger line 03\/01\/2026/);
  assertInert(page);
  assert.deepEqual(page.commands('delete_document').map((args) => `stored:${args.id}`).sort(), [...stored].sort());
});

test('a visit whose date could not be read starts unticked with a box for its date; ticked without one it asks, with one it goes on the ledger', async () => {
  const page = await importPage(savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03' }]));
  const long = 'Follow-up visit to review laboratory results and adjust medications as discussed at the last visit with the patient and family';
  page.ctx.__files = {
    docs: [ccdaDoc({ encounters: [visit({ sourceId: 'V-1' }), visit({ sourceId: 'V-9', date: '', type: long, cpt: '' })] })],
    pdfs: [], images: [], originals: [], skipped: [],
  };
  page.run('pendingImport = globalThis.__files; importPreview()');
  const boxes = [...page.window.document.querySelectorAll('#import-form input[name="visit"]')];
  assert.deepEqual(boxes.map((box) => box.checked), [true, false]);
  const undated = boxes[1].closest('label').textContent;
  assert.match(undated, /^No date · Follow-Up Visit To Review .{20,}…/);
  assert.ok(undated.indexOf('…') < 100, 'the description is cut to a readable length');

  boxes[1].checked = true;
  await page.submitImport();
  assert.equal(page.heading(), 'Ready To Import');
  assert.match(page.$('#imp-err').textContent, /Add the date of each checked visit.*doesn't say when "Follow-Up Visit To Review.*" was\. Type its date, or uncheck it\./s);

  // A typed date ticks the visit, and the visit goes on the ledger on that day.
  boxes[1].checked = false;
  const day = page.$('#import-form [data-visit-date]');
  day.value = '2026-02-14';
  day.dispatchEvent(new page.window.Event('change', { bubbles: true }));
  assert.equal(boxes[1].checked, true);
  await page.submitImport();
  assert.equal(page.heading(), 'Records Imported');
  const lines = page.run('D.encounters.map((l) => [l.dos, l.sourceEncId, l.desc.length <= 81])');
  assert.deepEqual(JSON.parse(JSON.stringify(lines)), [['2026-03-01', 'V-1', true], ['2026-02-14', 'V-9', true]]);
});

test('a download of two people files each document under the patient chosen for its person, and each PDF copy as its own document', async () => {
  // Each person's summary and its printable copy in a folder of their own.
  const summary = (given, born, title, date, visitId) => ccd({
    date,
    header: `${patientHeader(`<name><given>${given}</given><family>Lee</family></name><birthTime value="${born}"/>`)}`
      + '<custodian><assignedCustodian><representedCustodianOrganization><name>Valley Clinic</name></representedCustodianOrganization></assignedCustodian></custodian>',
    sections: section('11450-4', 'Problems', `<paragraph>${given} has seasonal allergies.</paragraph>`)
      + section('46240-8', 'Encounters', '', `<entry><encounter><id extension="${visitId}"/><code code="99213" codeSystem="2.16.840.1.113883.6.12" displayName="Office visit"/>`
        + `<effectiveTime value="${date}"/></encounter></entry>`),
  }).replace('<title>Visit Summary</title>', `<title>${title}</title>`);
  const download = makeZip([
    { name: 'Ann/summary.xml', data: summary('Ann', '19800203', 'Ambulatory Summary', '20260301', 'A-1') },
    { name: 'Ann/summary.pdf', data: '%PDF-1.4 Ann' },
    { name: 'Bo/summary.xml', data: summary('Bo', '20120506', 'Child Health Summary', '20260201', 'B-1') },
    { name: 'Bo/summary.pdf', data: '%PDF-1.4 Bo' },
  ]);
  const page = await importPage(savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03' }, { id: 2, name: 'Bo Lee', dob: '2012-05-06' }]));
  const pick = () => page.pick([{ name: 'family.zip', bytes: download }]);
  await pick();
  assert.equal(page.heading(), 'Ready To Import');
  assert.match(page.dialogText(), /This download has records for more than one person.*Each person's records go into the patient you choose for that person/s);
  const selects = [...page.window.document.querySelectorAll('#import-form select[data-person]')];
  assert.deepEqual(selects.map((select) => [select.labels[0].textContent, select.value]), [
    ["Put Ann Lee's records (born 02/03/1980) in this patient's file", '1'],
    ["Put Bo Lee's records (born 05/06/2012) in this patient's file", '2'],
  ]);
  await page.submitImport();
  assert.equal(page.heading(), 'Records Imported');
  assert.match(page.dialogText(), /Here's what was added to Ann Lee's and Bo Lee's files:/);
  const share = (id) => JSON.parse(JSON.stringify(page.run(`(() => { const h = householdOf(${id}); return {
    visits: h.encounters.map((l) => l.sourceEncId),
    problems: h.clinical.sections.problems.paras.map((p) => p.t),
    copies: h.records.filter((r) => r.fileName).map((r) => [r.name, r.dos, r.fileName]),
    entries: h.clinical.imports.length,
  }; })()`)));
  assert.deepEqual(share(1), {
    visits: ['A-1'], problems: ['Ann has seasonal allergies.'], copies: [['Ambulatory Summary (PDF copy) — Valley Clinic', '2026-03-01', 'summary.pdf']], entries: 1,
  });
  assert.deepEqual(share(2), {
    visits: ['B-1'], problems: ['Bo has seasonal allergies.'], copies: [['Child Health Summary (PDF copy) — Valley Clinic', '2026-02-01', 'summary.pdf']], entries: 1,
  });
  page.run('closeModal()');
  await pick();
  await page.submitImport();
  assert.equal(page.heading(), 'Already Up To Date');

  // A person no patient on file matches is offered as a new patient, not the current one.
  const fresh = await importPage(savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03' }]));
  await fresh.pick([{ name: 'family.zip', bytes: download }]);
  assert.deepEqual([...fresh.window.document.querySelectorAll('#import-form select[data-person]')].map((select) => select.value), ['1', 'new']);
  await fresh.submitImport();
  assert.deepEqual(JSON.parse(JSON.stringify(fresh.run('D.profiles.map((p) => [p.name, p.relationship, householdOf(p.id).encounters.map((l) => l.sourceEncId)])'))), [
    ['Ann Lee', 'Self', ['A-1']], ['Bo Lee', 'Other', ['B-1']],
  ]);
});

test('a portal package of 29 files holding 13 documents previews 13 and imports 13', async () => {
  const page = await importPage(savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03' }]));
  await page.pick([{ name: 'download.zip', bytes: portalPackage() }]);
  assert.equal(page.heading(), 'Ready To Import');
  assert.match(page.dialogText(), /13 health summaries/);
  assert.match(page.dialogText(), /13 readable documents/);
  assert.match(page.dialogText(), /Problems \/ Conditions: 13/);
  await page.submitImport();
  assert.equal(page.heading(), 'Records Imported');
  assert.match(page.dialogText(), /13 Health Summary items/);
  assert.match(page.dialogText(), /13 Medical Records documents/);
  assert.equal(page.run('householdOf(1).records.length'), 13);
});
