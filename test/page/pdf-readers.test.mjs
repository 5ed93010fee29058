// The page's PDF readers on printed papers, fillable forms and the shared real
// PDFs: plain text line by line, pages rebuilt from word positions, and the
// typed boxes of a fillable form.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { plain } from './harness.mjs';
import { PAGE_FIXTURES, fixturePdf, pdfReaders, sharedPdf } from './pdf-readers.mjs';
import { fixturePageRows, paperText } from './bills.mjs';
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

test('the printed statement and letters read as their text does', async () => {
  const statement = await ctx.pdfText(fixturePdf('statements', 'itemized-two-accounts'));
  assert.deepEqual(plain(ctx.OVL_STATEMENT.read(statement)), plain(ctx.OVL_STATEMENT.read(fixtureText('statements', 'itemized-two-accounts'))));
  assert.equal(ctx.OVL_STATEMENT.looksLikeStatement(statement), true);
  for (const name of ['approval', 'denial', 'approval-long-date']) {
    const text = await ctx.pdfText(fixturePdf('plan-letters', name));
    assert.deepEqual(plain(ctx.OVL_PLANPASTE.parseAuthLetter(text)), plain(ctx.OVL_PLANPASTE.parseAuthLetter(fixtureText('plan-letters', name))), name);
  }
  const benefits = plain(ctx.OVL_PLANPASTE.parseAuthLetter(await ctx.pdfText(sharedPdf('va_benefits_letter_iText.pdf'))));
  assert.equal(benefits.kind, 'Letter');
});

test('pdfPagesByPosition: the printed EOBs\' pages as their word rows give them', async () => {
  const B = ctx.OVL_BILLS;
  for (const name of ['eob-multi-claim', 'eob-summary']) {
    const pages = plain(await ctx.pdfPagesByPosition(fixturePdf('bills', name)));
    assert.deepEqual(pages, plain(fixturePageRows(name).map((rows) => B.textFromWords(rows))), name);
    assert.deepEqual(plain(B.parseEob(pages.join('\n\n'))), plain(B.parseEob(paperText(B, fixturePageRows(name)))), name);
  }
  const [claim] = plain(B.parseEob((await ctx.pdfPagesByPosition(fixturePdf('bills', 'eob-summary'))).join('\n\n'))).claims;
  assert.deepEqual([claim.claim, claim.practice, claim.doctor, claim.dos, claim.codes], ['SP25-0301-77812', 'Juniper Pediatrics', 'Omar Reyes, MD', '2025-02-11', '99204']);
  assert.deepEqual(plain(await ctx.pdfPagesByPosition(await forms.noText())), ['', '']);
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

test('ligature characters read as their letters in every paper reader', () => {
  const R = ctx;
  const cases = [
    [R.OVL_BILLS.classify('Explanation of Beneﬁts\nBilled $10.00 Paid $5.00'), 'eob'],
    [plain(R.OVL_STATEMENT.read('10/01/25 99213 Oﬃce visit 1 $150.00\n10/02/25 99213 Oﬀsite visit 1 $50.00')).lines[0].fields.desc.value,
      'Office visit'],
    [R.OVL_PLANPASTE.parseAuthLetter('Requested provider: Riverside Physical Therapy Oﬃce').provider, 'Riverside Physical Therapy Office'],
    [R.OVL_BILLS.parseBill('Make checks payable to: Rafﬂes Clinic\n01/02/2025 99213 Visit $50.00\nAmount due $50.00').practice,
      'Raffles Clinic'],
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
