// The measured corpus of printed papers is whole and its truth well formed:
// every paper keeps its HTML, PDF, word rows, text and truth; the word rows
// and text are what the page makes of the PDF; the truth names only boxes of
// its template, holds values of their kinds and only what the paper prints.
// How well the readers fill those boxes is measured by bench/papers-accuracy.mjs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pdfPageRows } from './bills.mjs';
import { pdfReaders } from './pdf-readers.mjs';
import { CORPUS, PAPER_FILES, PARTS, paperFile, paperTruth, partPapers } from './paper-corpus.mjs';
import { KINDS, TEMPLATES, checkPrinted } from '../../scripts/paper-corpus/truth.mjs';

const papers = PARTS.flatMap(partPapers);

test('every paper keeps its five files and nothing else lies in the corpus', () => {
  assert.deepEqual(fs.readdirSync(CORPUS).sort(), ['README.md', ...PARTS].sort());
  for (const part of PARTS) {
    const expected = partPapers(part).flatMap((paper) => PAPER_FILES.map((ext) => `${paper.name}.${ext}`)).sort();
    assert.deepEqual(fs.readdirSync(path.join(CORPUS, part)).sort(), expected, part);
  }
  assert.equal(new Set(papers.map((paper) => paper.name)).size, papers.length, 'a name in both parts');
});

// Layouts added for tuning go to the tune part, so the held-out part stays at least a third of the papers.
test('both parts hold every kind of paper, and the held-out part at least a third of them', () => {
  for (const part of PARTS) {
    const kinds = new Set(partPapers(part).map((paper) => paperTruth(paper).kind));
    assert.deepEqual([...kinds].sort(), [...KINDS].sort(), part);
  }
  assert.ok(partPapers('held-out').length >= Math.ceil(papers.length / 3));
});

const VALID = {
  money: (value) => typeof value === 'number' && Math.round(value * 100) / 100 === value,
  qty: (value) => typeof value === 'number' && Number.isFinite(value),
  date: (value) => /^\d{4}-\d{2}-\d{2}$/.test(value) && new Date(`${value}T00:00:00Z`).toISOString().startsWith(value),
  select: (value, field) => field.options.includes(value) && value !== '',
};
const validValue = (field, value) => (VALID[field.kind] || ((text) => typeof text === 'string' && text.trim() !== ''))(value, field);

function checkBoxes(boxes, fields, where) {
  for (const [id, value] of Object.entries(boxes)) {
    const field = fields.find((candidate) => candidate.id === id);
    assert.ok(field, `${where}: ${id} is no box of the form`);
    assert.ok(validValue(field, value), `${where}: ${id} holds ${JSON.stringify(value)}, no ${field.kind}`);
  }
}

test('each truth: its kind, its forms, the boxes of its template with values of their kinds, all printed on the paper', () => {
  for (const paper of papers) {
    const truth = paperTruth(paper);
    assert.ok(KINDS.includes(truth.kind), paper.name);
    const count = { none: 0, statement: 1, letter: 1 }[truth.kind];
    if (count === undefined) assert.ok(truth.forms.length >= 1, paper.name);
    else assert.equal(truth.forms.length, count, paper.name);
    truth.forms.forEach((form, i) => {
      const template = TEMPLATES[truth.kind];
      checkBoxes(form.header, template.header, `${paper.name} form ${i + 1}`);
      assert.ok(Object.keys(form.header).length > 0, `${paper.name} form ${i + 1} has no header box`);
      if (truth.kind === 'letter') assert.deepEqual(form.lines, [], paper.name);
      form.lines.forEach((line, n) => checkBoxes(line, template.line, `${paper.name} form ${i + 1} line ${n + 1}`));
    });
    checkPrinted(paper.name, truth, fs.readFileSync(paperFile(paper, 'txt'), 'utf8'));
  }
});

test('the committed word rows and text are what the page makes of the committed PDFs', async () => {
  const readers = pdfReaders();
  for (const paper of papers) {
    const bytes = fs.readFileSync(paperFile(paper, 'pdf'));
    assert.equal(`${(await pdfPageRows(bytes)).join('\n')}\n`, fs.readFileSync(paperFile(paper, 'words.tsv'), 'utf8'), paper.name);
    assert.equal(await readers.pdfText(bytes), fs.readFileSync(paperFile(paper, 'txt'), 'utf8'), paper.name);
  }
});
