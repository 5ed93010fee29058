// Add Records' batches in a jsdom page, with pdf.js stood in for: routing the
// picked files, the suggestion each PDF gets, filing papers as medical
// records, and the batch's summary.
import test from 'node:test';
import assert from 'node:assert/strict';
import { domPage, assertInert } from './page-dom.mjs';
import { savedModel } from './import-model.mjs';
import { ccd, patientHeader } from './ccda.mjs';
import { makeZip } from './zip-writer.mjs';
import { pdfReaders, sharedPdf } from './pdf-readers.mjs';

const HOSTILE = '<img src=x onerror=alert(1)>" data-action="undo-import';
const utf8 = new TextEncoder();

// A "PDF" whose bytes are its text; "BOXES:n" at its start stands for n filled form boxes.
const pdf = (name, text) => ({ name, bytes: utf8.encode(text) });

async function flowPage(saved = savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03' }]), storeFails = () => '') {
  let count = 0;
  const saveDocument = ({ name }) => {
    const failure = storeFails(name);
    if (failure) throw failure;
    return `1700000000-0000000${(count += 1)}-${name.replace(/[^A-Za-z0-9.]/g, '_')}`;
  };
  const page = await domPage(saved, { save_document: saveDocument },
    ['bill-eob', 'templates']);
  if (page.ctx.run('typeof HS_ORDER') === 'undefined') page.ctx.run("globalThis.HS_ORDER = [['problems', 'Problems']]");
  if (page.ctx.run('typeof DOMParser') === 'undefined') page.ctx.DOMParser = page.window.DOMParser;
  page.ctx.run(`
    pdfPaperWords = async (bytes) => ({ text: new TextDecoder().decode(bytes).replace(/^(BOXES|CLAIM):\\d+\\n?/, ''), pages: [] });
    const CLAIM_BOXES = [['sv1_cpt', '99213'], ['diagnosis_a', 'R07.9'], ['billing_npi', '1234567890'], ['fed_tax_id', '88-1234567']];
    pdfFormFields = async (bytes) => {
      const found = /^(BOXES|CLAIM):(\\d+)/.exec(new TextDecoder().decode(bytes));
      return Array.from({ length: found ? Number(found[2]) : 0 }, (_, i) => (found[1] === 'CLAIM'
        ? { name: CLAIM_BOXES[i][0], value: CLAIM_BOXES[i][1] } : { name: 'box' + i, value: 'x' }));
    };
    globalThis.choices = [];
    paperChoice = ((shown) => (item, suggestion) => {
      choices.push({ name: item.name, suggestion, noRead: Boolean(item.noRead), text: item.text });
      shown(item, suggestion);
    })(paperChoice);`);
  page.pick = async (files) => {
    page.ctx.__picked = files;
    await page.ctx.run('importRead(globalThis.__picked)');
  };
  page.choices = () => page.run('choices');
  page.until = async (check) => {
    for (let i = 0; i < 50 && !check(); i += 1) await page.settle();
  };
  page.asRecord = async () => {
    page.click('#modal-body [data-action="entry-as-record"]');
    await page.until(() => page.$('#rec-confirm'));
  };
  page.saveRecord = async (values = {}) => {
    for (const [name, value] of Object.entries(values)) {
      const control = page.$(`#rec-confirm [name="${name}"]`);
      if (control.type === 'checkbox') control.checked = Boolean(value);
      else control.value = value;
    }
    const before = page.heading();
    page.click('#rec-confirm button[type="submit"]');
    await page.until(() => page.heading() !== before || !page.$('#rec-err').hidden);
  };
  return page;
}

const VISIT = 'Valley Clinic\nOffice Visit Note\nDate of Service: 03/04/2026\nProvider: Dana Cruz, MD\nAssessment\nHypertension (110)\nCPT: 99213';

test('a portal ZIP with a PDF opens the preview first, then "Next: Add That File" starts a batch of the PDF', async () => {
  const page = await flowPage();
  const doc = ccd({ header: patientHeader('<name><given>Ann</given><family>Lee</family></name><birthTime value="19800203"/>') });
  await page.pick([{ name: 'portal.zip', bytes: makeZip([{ name: 'summary.xml', data: doc }]) }, pdf('bill.pdf', VISIT)]);
  assert.equal(page.heading(), 'Ready To Import');
  page.click('#import-form button[type="submit"]');
  await page.until(() => page.heading() !== 'Ready To Import');
  assert.equal(page.$('#modal-body [data-action="loose-next"]').textContent, 'Next: Add That File');
  page.click('#modal-body [data-action="loose-next"]');
  await page.until(() => page.choices().length);
  assert.deepEqual(page.choices().map((c) => c.name), ['bill.pdf']);
  assert.equal(page.heading(), 'What Are You Entering?');
  // A batch of one: its skip button is "Cancel".
  assert.equal(page.$('#modal-body [data-action="file-skip"]').textContent, 'Cancel');
});

test('a ZIP of only PDFs goes through a batch; a Word document or an SVG cannot be added, named', async () => {
  const page = await flowPage();
  await page.pick([{ name: 'papers.zip', bytes: makeZip([{ name: 'a.pdf', data: VISIT }, { name: 'b.pdf', data: ' \n' }]) }]);
  await page.until(() => page.choices().length);
  assert.deepEqual(page.choices().map((c) => c.name), ['a.pdf']);
  assert.equal(page.$('#modal-body [data-action="file-skip"]').textContent, 'Skip This File');
  page.click('#modal-body [data-action="file-skip"]');
  await page.until(() => page.choices().length === 2);
  assert.deepEqual(page.choices()[1], { name: 'b.pdf', suggestion: '', noRead: true, text: '' });

  for (const name of ['letter.docx', 'drawing.svg', `${HOSTILE}.docx`]) {
    await page.pick([{ name, bytes: utf8.encode('PK') }]);
    assert.equal(page.heading(), "That Kind Of File Can't Be Added");
    assert.ok(page.dialogText().includes(` This was: ${name}.`));
    assertInert(page);
  }
});

test('a PDF is read when it has a printed word or 3 filled boxes, and gets the suggestion its reader gives', async () => {
  const page = await flowPage();
  const cases = [
    ['no printed word: a scan', ' \n \n', '', true],
    ['a typed paper of few words: read, not a scan', 'Paid in full. Thank you.', '', false],
    ['3 boxes of a claim form: a claim form, whatever its text', 'CLAIM:3\nshort', 'cms1500', false],
    ['5 boxes of another form: read, no suggestion', 'BOXES:5\nshort', '', false],
    ["a claim form's printed labels", 'HEALTH INSURANCE CLAIM FORM\nINSURED\'S I.D. NUMBER\nFEDERAL TAX I.D. NUMBER', 'cms1500', false],
    ['a UB-04 by its box names', `CLAIM:4\n${'UB-04 uniform bill form '.repeat(3)}`, 'ub04', false],
    ['2 boxes: the text decides', `BOXES:2\n${'UB-04 uniform bill form '.repeat(3)}`, 'ub04', false],
    ['CMS-1450', 'This is a CMS-1450 form with enough words in it to be read.', 'ub04', false],
    ['a letter found only by its number', 'We received a request for services.\nAuthorization Number: AU-55512\nThank you for your patience.', 'letter', false],
    ['an EOB', 'EXPLANATION OF BENEFITS\nThis is not a bill\nClaim number 123 Amount billed $100.00 Plan paid $80.00 You owe $20.00', 'eob', false],
  ];
  const files = cases.map(([label, text], i) => pdf(`p${i}.pdf`, text));
  await page.pick(files);
  for (let i = 0; i < cases.length; i += 1) {
    await page.until(() => page.choices().length > i);
    if (i < cases.length - 1) page.click('#modal-body [data-action="file-skip"]');
  }
  const seen = page.choices();
  cases.forEach(([label, , suggestion, noRead], i) => {
    assert.equal(seen[i].suggestion, suggestion, label);
    assert.equal(seen[i].noRead, noRead, label);
  });
});

test('a visit note filed from a PDF: prefilled, saved with its practice, doctor and visit; the same PDF again is "Already In Medical Records"', async () => {
  const page = await flowPage();
  await page.pick([pdf('visit.pdf', VISIT)]);
  await page.until(() => page.choices().length);
  await page.asRecord();
  assert.equal(page.heading(), 'Check This Record');
  const value = (name) => page.$(`#rec-confirm [name="${name}"]`).value;
  assert.deepEqual([value('type'), value('name'), value('dos'), value('doctor'), value('dx'), value('cpt'), value('providerId'), value('newProvider')],
    ['Office / Clinic Notes', 'Visit Note', '2026-03-04', 'Dana Cruz, MD', 'I10', '99213', 'new', 'Valley Clinic']);
  assert.equal(page.$('#rec-confirm [name="addVisit"]').checked, true);
  assert.match(page.dialogText(), /We filled in the date, the doctor, the practice, diagnosis codes and visit codes for you/);
  await page.saveRecord();
  await page.settle();
  assert.equal(page.heading(), 'Saved To Medical Records');
  assert.match(page.dialogText(), /1 record in Medical Records.*1 new visit on the Master Ledger.*1 new practice in Provider Master.*1 doctor name added/s);
  const state = page.run('({ records: D.records, lines: D.encounters, providers: D.providers, imports: clinicalOf(activeProfileId).imports })');
  const [record] = state.records;
  const practice = state.providers.find((p) => p.name === 'Valley Clinic');
  assert.deepEqual(practice.doctors, ['Dana Cruz, MD']);
  assert.equal(record.providerId, practice.id);
  assert.match(record.file, /^stored:1700000000-00000001-visit\.pdf$/);
  assert.equal(record.fileName, 'visit.pdf');
  assert.equal(state.lines.length, 1);
  assert.deepEqual([state.lines[0].dos, state.lines[0].status, state.lines[0].diagnosis, state.lines[0].codes, record.encounterUid],
    ['2026-03-04', 'Awaiting EOB', 'I10', '99213', state.lines[0].uid]);
  assert.equal(state.imports.length, 1);
  assert.deepEqual(state.imports[0].added, { records: 1, providers: 1, visits: 1, doctors: 1, eobs: 0, bills: 0, auths: 0, payments: 0 });

  await page.pick([pdf('visit.pdf', VISIT)]);
  await page.until(() => page.choices().length === 2);
  await page.asRecord();
  await page.saveRecord();
  assert.equal(page.heading(), 'Already In Medical Records');
  assert.equal(page.run('D.records.length'), 1);
  assert.equal(page.commands('save_document').length, 1);

  // One Undo takes the batch back: the record, its line, its practice and its document.
  page.drawButtons(`'<button type="button" data-action="undo-import" data-imp="${state.imports[0].id}">Undo</button>'`);
  page.click('#content [data-action="undo-import"]');
  page.confirm();
  for (let i = 0; i < 5; i += 1) await page.settle();
  assert.deepEqual(page.run('[D.records.length, D.encounters.length, D.providers.some((p) => p.name === "Valley Clinic"), clinicalOf(activeProfileId).imports.length]'),
    [0, 0, false, 0]);
  assert.deepEqual(page.commands('delete_document').map((args) => `stored:${args.id}`), [record.file]);
});

test('a paper that is no visit: names only where the text gives names, and a ledger visit only for a date with a charge or a code', async () => {
  const directive = await pdfReaders().pdfText(sharedPdf('hl7_advance_directive_iTextSharp.pdf'));
  const head = 'Valley Clinic\nOffice Visit Note\nDate of Service: 03/04/2026\nProvider: Dana Cruz, MD';
  const cases = [
    // A real 7-page advance directive: its sentences name no doctor and no practice, and it is no visit.
    ['directive.pdf', directive, { doctor: '', providerId: 'type', addVisit: false }],
    ['worsen.pdf', 'After Your Visit\nDate: 03/04/2026\nPlease contact your provider if symptoms worsen.\nDrink plenty of water.',
      { doctor: '', providerId: 'type', addVisit: false }],
    ['doctor-says.pdf', 'Care Plan\nDate: 03/04/2026\nI want CPR unless my doctor says I have a terminal illness or a severe,\ninjury.',
      { doctor: '', providerId: 'type', addVisit: false }],
    ['dated.pdf', head, { doctor: 'Dana Cruz, MD', providerId: 'new', addVisit: false }],
    ['charged.pdf', `${head}\nCharges: $125.00`, { doctor: 'Dana Cruz, MD', providerId: 'new', addVisit: true }],
    ['coded.pdf', `${head}\nCPT: 99213`, { doctor: 'Dana Cruz, MD', providerId: 'new', addVisit: true }],
  ];
  for (const [name, text, expected] of cases) {
    const page = await flowPage();
    await page.pick([pdf(name, text)]);
    await page.until(() => page.choices().length);
    await page.asRecord();
    const control = (field) => page.$(`#rec-confirm [name="${field}"]`);
    assert.deepEqual({ doctor: control('doctor').value, providerId: control('providerId').value, addVisit: control('addVisit').checked },
      expected, name);
    if (expected.providerId === 'type') assert.equal(control('newProvider'), null, name);
    await page.saveRecord();
    await page.settle();
    assert.equal(page.heading(), 'Saved To Medical Records', name);
    assert.deepEqual([page.run('D.providers.length'), page.run('D.encounters.length')],
      [expected.providerId === 'new' ? 1 : 0, expected.addVisit ? 1 : 0], name);
  }
});

test('"Sunrise Clinic, P.C." on a paper is the Sunrise Clinic on file: chosen on the check screen, and no second practice', async () => {
  const practices = [{ id: 4, uid: 'k4', name: 'Sunrise Clinic', type: 'Clinic', doctors: [], doctorInfo: {}, npi: '', tin: '', status: 'Active' }];
  for (const printed of ['Sunrise Clinic, P.C.', 'SUNRISE CLINIC PC', 'Sunrise Clinic, L.L.C.']) {
    const page = await flowPage(savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03' }], structuredClone(practices)));
    await page.pick([pdf('note.pdf', `Practice: ${printed}\nOffice Visit Note\nDate of Service: 03/04/2026\nCPT: 99213`)]);
    await page.until(() => page.choices().length);
    await page.asRecord();
    assert.equal(page.$('#rec-confirm [name="providerId"]').value, '4', printed);
    await page.saveRecord();
    assert.deepEqual(page.run('D.providers.map((p) => p.name)'), ['Sunrise Clinic'], printed);
    assert.deepEqual(page.run('[D.records[0].providerId, D.encounters[0].providerId]'), [4, 4], printed);
  }
});

test('a visit on a day its practice already has a line is saved without a second line, and counted', async () => {
  const page = await flowPage(savedModel([{
    id: 1, name: 'Ann Lee', dob: '1980-02-03',
    encounters: [{ id: 5, uid: 'l5', dos: '2026-03-04', providerId: 1, provider: 'Valley Clinic', ref: 'OVL-0001' }],
  }], [{ id: 1, uid: 'k1', name: 'Valley Clinic', doctors: [] }]));
  await page.pick([pdf('visit.pdf', VISIT)]);
  await page.until(() => page.choices().length);
  await page.asRecord();
  assert.equal(page.$('#rec-prov').value, '1');
  await page.saveRecord();
  await page.settle();
  assert.equal(page.heading(), 'Saved To Medical Records');
  assert.match(page.dialogText(), /1 visit was already on the Master Ledger, so it wasn't added again\./);
  assert.doesNotMatch(page.dialogText(), /new visit/);
  assert.equal(page.run('D.encounters.length'), 1);
  assert.equal(page.run('D.records[0].providerId'), 1);
});

test('pasted text: "Check The Pasted Record"; emptied, "Nothing to save"; saved, one "Pasted Into Medical Records" entry', async () => {
  const page = await flowPage();
  page.run("handleAction('paste-record', document.body)");
  assert.equal(page.heading(), "Paste Text From A Doctor's Portal");
  page.$('#paste-rec textarea').value = '   ';
  page.click('#paste-rec button[type="submit"]');
  assert.equal(page.heading(), "Paste Text From A Doctor's Portal");
  // Past the stated size it says so and keeps the paste; nothing is read.
  page.$('#paste-rec textarea').value = `Progress Note\n${'x'.repeat(1000000)}`;
  page.click('#paste-rec button[type="submit"]');
  assert.equal(page.heading(), "Paste Text From A Doctor's Portal");
  assert.equal(page.$('#paste-rec-err').hidden, false);
  assert.match(page.$('#paste-rec-err').textContent, /^That is more text than one paste can take at once \(over 1,000,000 characters\)\./);
  assert.equal(page.run('currentBatch()'), null);
  page.$('#paste-rec textarea').value = `Progress Note\n${HOSTILE}\nVisit date: 02/03/2026`;
  page.click('#paste-rec button[type="submit"]');
  assert.equal(page.heading(), 'Check The Pasted Record');
  assertInert(page);
  assert.equal(page.$('#rec-text').value, `Progress Note\n${HOSTILE}\nVisit date: 02/03/2026`);
  await page.saveRecord({ text: '  \n ' });
  assert.equal(page.$('#rec-err').hidden, false);
  assert.match(page.$('#rec-err').textContent, /Nothing to save.*The text box is empty\./);
  assert.equal(page.run('D.records.length'), 0);
  await page.saveRecord({ text: 'Progress Note\nSeen today.' });
  await page.settle();
  assert.equal(page.heading(), 'Saved To Medical Records');
  const [entry] = page.run('clinicalOf(activeProfileId).imports');
  assert.equal(entry.title, 'Pasted Into Medical Records');
  assert.deepEqual(entry.files, []);
  assert.deepEqual(page.run('[D.records[0].text, D.records[0].file, D.records[0].fileName, D.records[0].dos]'), ['Progress Note\nSeen today.', '', '', '2026-02-03']);
});

test('a batch of three, saved, skipped and left with "Stop Here", counts one; hostile names stay text', async () => {
  const page = await flowPage();
  await page.pick([pdf(`${HOSTILE}.pdf`, VISIT), pdf('two.pdf', VISIT.replace('03/04', '03/05')), { name: `${HOSTILE}.png`, bytes: new Uint8Array([0x89, 0x50]) }]);
  await page.until(() => page.choices().length);
  assertInert(page);
  await page.asRecord();
  assert.match(page.dialogText(), /File 1 of 3/);
  assertInert(page);
  page.$('#rec-confirm [name="doctor"]').value = HOSTILE;
  page.$('#rec-confirm [name="name"]').value = HOSTILE;
  await page.saveRecord();
  await page.until(() => page.choices().length === 2);
  page.click('#modal-body [data-action="file-skip"]');
  await page.until(() => page.choices().length === 3);
  assert.deepEqual(page.choices()[2], { name: `${HOSTILE}.png`, suggestion: '', noRead: true, text: '' });
  await page.asRecord();
  assert.match(page.dialogText(), /Fill this in from the picture/);
  assert.equal(page.$('#rec-confirm [name="name"]').value, `${HOSTILE}`.replace(/\.[A-Za-z0-9]+$/, ''));
  assert.equal(page.$('#modal-body [data-action="file-cancel"]').textContent, 'Stop Here');
  assertInert(page);
  page.click('#modal-body [data-action="file-cancel"]');
  await page.until(() => page.heading() === 'Saved To Medical Records');
  assert.match(page.dialogText(), /1 record in Medical Records/);
  assertInert(page);
  assert.equal(page.run('D.records.length'), 1);
  assert.equal(page.run('D.records[0].doctor'), HOSTILE);
  assert.equal(page.run('filingBatch'), null);
  // The Medical Records page under the dialog shows the hostile record as text.
  assert.equal(page.$('#content').querySelectorAll('img, [onerror]').length, 0);
});

test('a paper whose file cannot be stored is not saved: the message stands on the check screen, which stays open', async () => {
  let failing = true;
  const page = await flowPage(undefined, () => (failing ? `No room left <on> the disk & ${HOSTILE}` : ''));
  await page.pick([pdf('visit.pdf', VISIT)]);
  await page.until(() => page.choices().length);
  await page.asRecord();
  await page.saveRecord();
  assert.equal(page.heading(), 'Check This Record');
  assert.equal(page.$('#rec-err').hidden, false);
  assert.equal(page.$('#rec-err').textContent, `The file couldn't be saved on this computer No room left <on> the disk & ${HOSTILE}`);
  assertInert(page);
  assert.deepEqual(page.run('[D.records.length, D.encounters.length, D.providers.length, (clinicalOf(activeProfileId).imports || []).length]'), [0, 0, 0, 0]);
  failing = false;
  await page.saveRecord();
  await page.settle();
  assert.equal(page.heading(), 'Saved To Medical Records');
  assert.equal(page.run('D.records.length'), 1);
});

test('before the first patient a paper can be picked, but filing it asks for a patient first', async () => {
  const page = await flowPage(null);
  page.run("handleAction('import-records', document.body)");
  assert.match(page.dialogText(), /Add anything about your family's care\./);
  await page.pick([pdf('visit.pdf', VISIT)]);
  await page.until(() => page.choices().length);
  page.click('#modal-body [data-action="entry-as-record"]');
  assert.equal(page.heading(), 'Add A Patient First');
  assert.ok(page.$('#modal-body [data-action="add-profile"]'));
  assert.equal(page.run('D.records.length'), 0);
});

test('"Opening {name}…" shows the file name as it is spelt while the paper is read', async () => {
  const page = await flowPage();
  page.ctx.run('pdfPaperWords = () => new Promise(() => {})');
  page.pick([pdf(`scan_${HOSTILE}.pdf`, VISIT)]);
  await page.until(() => page.$('#opening-name'));
  assert.equal(page.heading(), `Opening scan_${HOSTILE}.pdf…`);
  assertInert(page);
});

test('Cancel on "Opening {name}…" and on "Reading {name}…" stops the reading at once and ends the batch', async () => {
  const page = await flowPage();
  // Readers that never finish, keeping the signal each was given.
  page.ctx.run(`globalThis.signals = [];
    globalThis.OVL_ENTRY = { isOpen: () => false };
    const waits = (bytes, signal) => { signals.push(signal); return new Promise(() => {}); };
    pdfPaperWords = waits; pdfFormFields = waits;`);
  page.pick([pdf('slow.pdf', VISIT), pdf('next.pdf', VISIT)]);
  await page.until(() => page.$('#opening-name'));
  page.click('#modal-body [data-close-modal]');
  await page.until(() => page.run('currentBatch() === null'));
  assert.deepEqual(page.run('[currentBatch(), signals.length, signals.every((s) => s.aborted)]'), [null, 1, true]);
  assert.equal(page.run("document.getElementById('modal').open"), false);

  page.ctx.run(`pdfPaperWords = async (bytes) => ({ text: new TextDecoder().decode(bytes), pages: [] });
    pdfFormFields = async () => [];
    readPdfForTemplate = (bytes, id, options) => { signals.push(options.signal); return new Promise(() => {}); };`);
  await page.pick([pdf('visit.pdf', VISIT)]);
  await page.until(() => page.choices().length);
  page.click('#modal-body [data-action="entry-start"][data-tpl="statement"]');
  await page.until(() => /^Reading /.test(page.heading()));
  assert.equal(page.heading(), 'Reading visit.pdf…');
  page.click('#modal-body [data-close-modal]');
  await page.until(() => page.run('currentBatch() === null'));
  assert.deepEqual(page.run('[currentBatch(), signals.length, signals[1].aborted]'), [null, 2, true]);
});
