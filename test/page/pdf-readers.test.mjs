// The page's PDF readers on printed papers, fillable forms and the shared real
// PDFs: plain text line by line, pages rebuilt from word positions, and the
// typed boxes of a fillable form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { plain } from './harness.mjs';
import { PAGE_FIXTURES, fixturePdf, pdfReaders, sharedPdf } from './pdf-readers.mjs';
import { fixturePageRows } from './bills.mjs';
import * as forms from './form-fixtures.mjs';

const ctx = pdfReaders();
const fixtureText = (folder, name) => fs.readFileSync(path.join(PAGE_FIXTURES, folder, `${name}.txt`), 'utf8');
const rejects = (promise) => promise.then(() => 'opened', (error) => `rejected: ${error && error.name}`);

test('pdfText: a line per baseline, an empty line after each page', async () => {
  assert.equal(await ctx.pdfText(await forms.baselines()), 'Billed $475.00\nAllowed\n$300.00\n\n\n');
  assert.equal(await ctx.pdfText(await forms.noText()), '\n\n');
  assert.equal(await ctx.pdfText(sharedPdf('va_owner_password_restricted.pdf')), 'This patient is eligible.\nSigned,\nA Doctor\n\n');
  const directive = await ctx.pdfText(sharedPdf('hl7_advance_directive_iTextSharp.pdf'));
  assert.equal(directive.split('\n\n').length - 1, 7);
  assert.ok(directive.startsWith('Universal Advance Digital Directive (uADD)™\nRoger Rienman McBee\nPart 1\n'));
  assert.ok(directive.endsWith('\n\n') && !directive.endsWith('\n\n\n'));
});

test('a PDF that cannot be opened rejects, and the caller\'s bytes stay as they were', async () => {
  const cases = [sharedPdf('va_malformed_no_trailer.pdf'), new Uint8Array([37, 80, 68, 70]), new Uint8Array(0), null, 'not bytes'];
  for (const bytes of cases) {
    assert.equal(await rejects(ctx.pdfText(bytes)), 'rejected: InvalidPDFException');
    assert.match(await rejects(ctx.pdfPagesByPosition(bytes)), /^rejected/);
    assert.match(await rejects(ctx.pdfFormFields(bytes)), /^rejected/);
  }
  const bytes = new Uint8Array(await forms.baselines());
  const before = Buffer.from(bytes).toString('base64');
  assert.equal(await ctx.pdfText(bytes), await ctx.pdfText(bytes.buffer));
  assert.equal(Buffer.from(bytes).toString('base64'), before);
});

test('every document is opened with no eval and no XFA, and destroyed after reading', async () => {
  const spied = pdfReaders();
  const opened = [];
  const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');
  spied.loadPdfjs = async () => ({
    ...pdfjs,
    getDocument(options) {
      const task = pdfjs.getDocument(options);
      opened.push({ options, task });
      return task;
    },
  });
  await spied.pdfText(await forms.baselines());
  await spied.pdfPagesByPosition(await forms.baselines());
  await spied.pdfFormFields(await forms.claimForm());
  await rejects(spied.pdfText(sharedPdf('va_malformed_no_trailer.pdf')));
  assert.equal(opened.length, 4);
  for (const { options, task } of opened) {
    assert.deepEqual([options.isEvalSupported, options.enableXfa], [false, false]);
    assert.equal(task.destroyed, true);
  }
});

test('the printed statement and letters read as their text does, with or without their words\' positions', async () => {
  const read = (paper, options) => plain(ctx.OVL_BILLS.readPaper(paper, options));
  for (const [folder, name, kind] of [['statements', 'itemized-two-accounts', 'statement'], ['plan-letters', 'approval', 'letter'],
    ['plan-letters', 'denial', 'letter'], ['plan-letters', 'approval-long-date', 'letter']]) {
    const bytes = fixturePdf(folder, name);
    const fromText = read({ text: await ctx.pdfText(bytes) });
    const fromWords = read(plain(await ctx.pdfPaperWords(bytes)));
    const fromFixture = read({ text: fixtureText(folder, name) });
    for (const paper of [fromText, fromWords, fromFixture]) assert.equal(paper.kind, kind, name);
    assert.deepEqual(fromText.forms[0].lines, fromFixture.forms[0].lines, name);
    // Every box alike; without the gaps between paragraphs, a paragraph (the plan's reason) runs on to the next heading.
    const boxes = (paper) => Object.fromEntries(Object.entries(paper.forms[0].header).map(([id, heard]) => [id, id === 'reason'
      ? heard.value.slice(0, 60) : heard.value]));
    assert.deepEqual(boxes(fromText), boxes(fromFixture), name);
    assert.deepEqual(boxes(fromWords), boxes(fromText), name);
  }
  // A veteran's commissary letter is no plan's letter; read as one, it gives its date and no number.
  const benefits = await ctx.pdfText(sharedPdf('va_benefits_letter_iText.pdf'));
  assert.deepEqual(read({ text: benefits }), { kind: 'none', forms: [] });
  const asLetter = read({ text: benefits }, { as: 'letter' }).forms[0].header;
  assert.deepEqual(Object.fromEntries(Object.entries(asLetter).map(([id, heard]) => [id, heard.value])),
    { decision: 'Other letter', letterDate: '2017-06-11' });
});

test('pdfPaperWords: the plain text as pdfText gives it and each page\'s word rows; an EOB reads the same from either', async () => {
  for (const name of ['eob-multi-claim', 'eob-summary']) {
    const bytes = fixturePdf('bills', name);
    const paper = plain(await ctx.pdfPaperWords(bytes));
    assert.equal(paper.text, await ctx.pdfText(bytes), name);
    assert.deepEqual(paper.pages, plain(fixturePageRows(name)), name);
    assert.deepEqual(plain(await ctx.pdfPagesByPosition(bytes)), paper.pages, name);
    assert.equal(ctx.OVL_BILLS.readPaper(paper).kind, 'eob', name);
  }
  const [claim] = plain(ctx.OVL_BILLS.readPaper(plain(await ctx.pdfPaperWords(fixturePdf('bills', 'eob-summary'))))).forms;
  const header = Object.fromEntries(Object.entries(claim.header).map(([id, heard]) => [id, heard.value]));
  assert.deepEqual([header.claim, header.practice, header.doctor, claim.lines[0].fields.date.value, claim.lines[0].fields.code.value],
    ['SP25-0301-77812', 'Juniper Pediatrics', 'Omar Reyes, MD', '2025-02-11', '99204']);
  assert.deepEqual(plain(await ctx.pdfPaperWords(await forms.noText())), { text: '\n\n', pages: ['', ''] });
});

test('papers printed with ligatures: pdf.js splits their words into glyph runs, the readers get whole words', async () => {
  const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');
  for (const [folder, name] of [['bills', 'bill-wrapped-cells'], ['plan-letters', 'approval-long-date']]) {
    const bytes = fixturePdf(folder, name);
    const document = await pdfjs.getDocument({ data: new Uint8Array(bytes), verbosity: 0 }).promise;
    const items = (await (await document.getPage(1)).getTextContent()).items.map((item) => item.str);
    await document.destroy();
    assert.ok(items.includes('ff') || items.includes('ffi'), `${name}: a run of its own`);
    for (const text of [await ctx.pdfText(bytes), (await ctx.pdfPagesByPosition(bytes)).join('\n')]) {
      assert.match(text, /Office/, name);
      assert.doesNotMatch(text, /(?:^|\s)(?:ff|fi|fl|ffi|ffl)(?=\s|$)/m, name);
    }
  }
});

test('ligature characters read as their letters in every kind of paper', () => {
  const read = (text, as) => plain(ctx.OVL_BILLS.readPaper({ text }, { as }));
  const header = (text, as) => Object.fromEntries(Object.entries(read(text, as).forms[0].header).map(([id, heard]) => [id, heard.value]));
  const cases = [
    [read('Explanation of Beneﬁts\nThis is not a bill\nMember ID: W1234').kind, 'eob'],
    [read('10/01/25 99213 Oﬃce visit 1 $150.00\n10/02/25 99213 Oﬀsite visit 1 $50.00', 'statement').forms[0].lines.map((line) => line.fields.desc.value)
      .join(' / '), 'Office visit / Offsite visit'],
    [header('Requested provider: Riverside Physical Therapy Oﬃce', 'letter').practice, 'Riverside Physical Therapy Office'],
    [header('Make checks payable to: Rafﬂes Clinic\n01/02/2025 99213 Visit $50.00\nAmount due $50.00', 'statement').practice, 'Raffles Clinic'],
  ];
  for (const [got, expected] of cases) assert.equal(got, expected);
});

test('pdfFormFields: typed boxes, ticked ones, the chosen radio button, a box on two pages once', async () => {
  const boxes = plain(await ctx.pdfFormFields(await forms.claimForm()));
  const byName = Object.fromEntries(boxes.map(({ name, value }) => [name, value]));
  assert.equal(boxes.length, 29);
  assert.equal(boxes.filter((box) => box.name === 'patient_account').length, 1);
  // pdf-lib names the radio group's states 0 and 1 and lists M and F as their export values.
  assert.deepEqual([byName.assignment_yes, byName.employment_related, byName.pt_sex, byName.diagnosis_c], ['Yes', undefined, 'F', undefined]);
  assert.deepEqual(boxes.slice(0, 4).map((box) => box.name), ['pt_dob_mm', 'pt_dob_dd', 'pt_dob_yy', 'sv2FromMM']);
  assert.deepEqual(plain(ctx.OVL_BILLS.readClaimForm(boxes)).form, {
    dos: '2025-04-02', cpt: ['99214', '93000'], dx: ['R07.9', 'I10'], tin: '881234567', npi: '1234567890', charge: 1250,
    practice: 'Sunrise Family Medicine PLLC', doctor: 'Anita Patel, MD',
  });
  assert.deepEqual(plain(ctx.OVL_BILLS.readClaimForm(await ctx.pdfFormFields(await forms.claimFormByLines()))).form, {
    dos: '2025-03-04', cpt: ['99213'], dx: [], tin: '', npi: '', charge: 150, practice: 'Valley Billing Group', doctor: '',
  });
  assert.deepEqual(plain(await ctx.pdfFormFields(await forms.baselines())), []);

  // A form whose export values cannot be read keeps the state's name.
  const loader = ctx.loadPdfLib;
  ctx.loadPdfLib = () => Promise.reject(new Error('did not load'));
  assert.equal(plain(await ctx.pdfFormFields(await forms.claimForm())).find((box) => box.name === 'pt_sex').value, '1');
  ctx.loadPdfLib = loader;

  const va = plain(await ctx.pdfFormFields(sharedPdf('va_form_10-10CG_filled_fields_simple.pdf')));
  assert.equal(va.length, 20);
  assert.deepEqual(va.slice(0, 2), [
    { name: 'form1[0].#subform[14].TextField3[0]', value: 'Jerde' },
    { name: 'form1[0].#subform[14].TextField3[1]', value: 'Joan' },
  ]);
  assert.deepEqual(va.filter((box) => /RadioButton|Date/.test(box.name)).map((box) => box.value), ['2', '07/03/1990', '07/03/1978']);
});
