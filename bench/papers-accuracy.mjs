#!/usr/bin/env node
// How well the readers of papers fill the entry forms, box by box, on the
// measured corpus (test/page/fixtures/papers): each paper's PDF is read as the
// page reads it (pdf.js's legacy build in node: the plain text and each
// page's word rows), the kind is decided and the reader of that kind fills
// its forms, and every box is compared with the paper's truth. Printed per
// paper and in all, the tune part and the held-out part apart: boxes right,
// wrong (wrong money apart), missed and spurious (spurious money apart),
// truth lines dropped (no read line and no row shown as not read holds them)
// and whether the kind was right.
//
//   node bench/papers-accuracy.mjs [--tune|--held-out|--all] [--boxes] [NAME ...]
//
// --boxes lists each box that is not right, for tune papers only: the
// held-out papers' boxes are never printed, so that tuning never sees them.
//
// Comparing: money to the cent (a credit's amount as a positive number in
// its credit box); dates as yyyy-mm-dd; names by their words in any order,
// without titles and credentials ("RIVERS, DANA" is "Dana Rivers"); codes
// word by word as printed; identity numbers by their letters and digits;
// quantities as numbers; other texts with white space collapsed and case
// ignored. Read lines are matched to truth lines by content (the most boxes
// alike, then the nearest in order), an EOB's read forms to its claims the
// same way.
import fs from 'node:fs';
import { pdfReaders } from '../test/page/pdf-readers.mjs';
import { pdfPageRows } from '../test/page/bills.mjs';
import { PARTS, paperFile, paperTruth, partPapers } from '../test/page/paper-corpus.mjs';
import { TEMPLATES } from '../scripts/paper-corpus/truth.mjs';

// ==== The readers' entry point ==============================================
// The page's one entry point for papers: OVL_BILLS.readPaper, as the batch and
// the entry form call it.
//
// readers: the page's scripts loaded in node; paper: { text, pages }: the
// PDF's plain text as the page reads it, and each page's word rows.
// -> { kind: 'statement', 'eob', 'letter' or 'none', forms: the Prefill of
// each form, an EOB's claim by claim }.
function readPaper(readers, { text, pages }) {
  return readers.OVL_BILLS.readPaper({ text, pages });
}
// ============================================================================

const args = process.argv.slice(2);
const unknown = args.filter((arg) => arg.startsWith('--') && !['--tune', '--held-out', '--all', '--boxes'].includes(arg));
if (unknown.length) {
  console.error(`Unknown option ${unknown.join(', ')}. Usage: node bench/papers-accuracy.mjs [--tune|--held-out|--all] [--boxes] [NAME ...]`);
  process.exit(1);
}
const partsAsked = args.includes('--tune') ? ['tune'] : args.includes('--held-out') ? ['held-out'] : PARTS;
const showBoxes = args.includes('--boxes');
const names = args.filter((arg) => !arg.startsWith('--'));

const readers = pdfReaders();
const nameKey = (value) => readers.OVL_PROVIDERS.nameKey(value).split(' ').filter(Boolean).sort().join(' ');

// A printed amount as a number: $, thousands commas, CR, parentheses and a
// trailing minus read; null when it is none.
function amountOf(value) {
  const text = String(value).trim();
  const found = /^\(?(-)?\$?\s*([\d,]*\.?\d+)\)?\s*(-|CR)?$/i.exec(text.replace(/\s+/g, ' '));
  if (!found) return null;
  const number = Number(found[2].replace(/,/g, ''));
  if (!Number.isFinite(number)) return null;
  const negative = Boolean(found[1] || found[3] || /^\(.*\)$/.test(text));
  return Math.round((negative ? -number : number) * 100) / 100;
}

const flat = (value) => String(value).replace(/\s+/g, ' ').trim().toLowerCase().replace(/[.,;:]+$/, '');
const words = (value) => String(value).toUpperCase().split(/[\s,;]+/).filter(Boolean).join(' ');
const SAME = {
  money: (truth, read) => amountOf(read) === truth,
  qty: (truth, read) => Number(String(read).replace(/,/g, '')) === truth,
  date: (truth, read) => String(read).trim() === truth,
  name: (truth, read) => nameKey(truth) === nameKey(read),
  code: (truth, read) => words(truth) === words(read),
  id: (truth, read) => String(truth).replace(/[^a-z0-9]/gi, '').toUpperCase() === String(read).replace(/[^a-z0-9]/gi, '').toUpperCase(),
};
const same = (kind, truth, read) => (SAME[kind] || ((t, r) => flat(t) === flat(r)))(truth, read);

const kindsOf = (fields) => new Map(fields.map((field) => [field.id, field.kind]));

// A Prefill as plain boxes: { header, lines: [{ boxes, unread }], unread }.
// A line's words of its own, boxes read or not, show its row as not read.
function formOf(prefill) {
  const values = (fields) => Object.fromEntries(Object.entries(fields || {})
    .filter(([, heard]) => heard && String(heard.value ?? '').trim() !== '').map(([id, heard]) => [id, String(heard.value)]));
  return {
    header: values(prefill.header),
    lines: (prefill.lines || []).map((line) => ({ boxes: values(line.fields), unread: (line.unplaced || []).map((item) => item.heard).join(' ') })),
    unread: (prefill.notPlaced || []).map((item) => item.heard),
  };
}

const tally = () => ({ right: 0, wrong: 0, wrongMoney: 0, missed: 0, spurious: 0, spuriousMoney: 0, lines: 0, dropped: 0, unreadLines: 0, papers: 0, kindsRight: 0, notes: [], unplaced: [], strays: [] });

// One group of boxes (a header, or a pair of lines) compared into a tally.
function compareBoxes(kinds, truth, read, into, where) {
  for (const id of new Set([...Object.keys(truth), ...Object.keys(read)])) {
    const kind = kinds.get(id) || 'text';
    const money = kind === 'money';
    if (id in truth && id in read) {
      if (same(kind, truth[id], read[id])) {
        into.right += 1;
      } else {
        into.wrong += 1;
        if (money) into.wrongMoney += 1;
        into.notes.push(`wrong    ${where} ${id}: ${JSON.stringify(read[id])}, printed ${JSON.stringify(truth[id])}`);
      }
    } else if (id in truth) {
      into.missed += 1;
      into.notes.push(`missed   ${where} ${id}: ${JSON.stringify(truth[id])}`);
    } else {
      into.spurious += 1;
      if (money) into.spuriousMoney += 1;
      into.notes.push(`spurious ${where} ${id}: ${JSON.stringify(read[id])}`);
    }
  }
}

const rightCount = (kinds, truth, read, boxes = Object.keys(truth)) => boxes.filter((id) => id in read && same(kinds.get(id), truth[id], read[id])).length;

// Pairs of items by score, the highest first and then the nearest in order;
// a pair needs a score of at least 1.
function pairsByScore(truths, reads, score) {
  const candidates = [];
  truths.forEach((truth, t) => reads.forEach((read, r) => {
    const value = score(truth, read);
    if (value > 0) candidates.push({ t, r, value });
  }));
  candidates.sort((a, b) => b.value - a.value || Math.abs(a.t - a.r) - Math.abs(b.t - b.r) || a.t - b.t);
  const usedT = new Set();
  const usedR = new Set();
  const pairs = [];
  for (const candidate of candidates) {
    if (usedT.has(candidate.t) || usedR.has(candidate.r)) continue;
    usedT.add(candidate.t);
    usedR.add(candidate.r);
    pairs.push(candidate);
  }
  return pairs;
}

// What ties a read line to a truth line: a right box other than the date,
// the quantity and the modifiers, which many lines share, or one of its
// amounts read into another box (a payment read as a charge is misread, not
// dropped). The score is the line's right boxes.
const lineScore = (kinds) => (truth, read) => {
  const telling = Object.keys(truth).filter((id) => !['date', 'qty', 'modifiers'].includes(id));
  const amounts = (boxes) => Object.entries(boxes).filter(([id]) => kinds.get(id) === 'money').map(([, value]) => Math.abs(amountOf(value) ?? Number.NaN));
  const truthAmounts = amounts(truth).filter((value) => value > 0);
  const amountTie = amounts(read.boxes).some((value) => truthAmounts.includes(value));
  if (!rightCount(kinds, truth, read.boxes, telling) && !amountTie) return 0;
  return rightCount(kinds, truth, read.boxes) + (amountTie ? 0.5 : 0);
};

// Whether a row shown as not read holds a truth line: its code or one of its
// amounts is in the row's words.
function shownUnread(line, kinds, texts) {
  const marks = Object.entries(line).filter(([id]) => id === 'code' || kinds.get(id) === 'money')
    .flatMap(([id, value]) => (id === 'code' ? [value] : [value.toFixed(2), value.toLocaleString('en-US', { minimumFractionDigits: 2 })]));
  return texts.some((text) => marks.some((mark) => text.includes(mark)));
}

function compareForm(kindName, truth, read, into, where) {
  const template = TEMPLATES[kindName];
  const headerKinds = kindsOf(template.header);
  const lineKinds = kindsOf(template.line);
  compareBoxes(headerKinds, truth.header, read ? read.header : {}, into, `${where} header`);
  const readLines = read ? read.lines : [];
  const pairs = pairsByScore(truth.lines, readLines, lineScore(lineKinds));
  const pairedT = new Map(pairs.map((pair) => [pair.t, pair.r]));
  const pairedR = new Set(pairs.map((pair) => pair.r));
  const unreadTexts = read ? [...read.unread, ...readLines.map((line) => line.unread)] : [];
  into.lines += truth.lines.length;
  truth.lines.forEach((line, t) => {
    if (pairedT.has(t)) {
      compareBoxes(lineKinds, line, readLines[pairedT.get(t)].boxes, into, `${where} line ${t + 1}`);
      return;
    }
    compareBoxes(lineKinds, line, {}, into, `${where} line ${t + 1}`);
    if (shownUnread(line, lineKinds, unreadTexts.filter(Boolean))) {
      into.unreadLines += 1;
    } else {
      into.unplaced.push({ line, lineKinds, note: `${where} line ${t + 1}` });
    }
  });
  readLines.forEach((line, r) => {
    if (pairedR.has(r)) return;
    compareBoxes(lineKinds, {}, line.boxes, into, `${where} read line ${r + 1}`);
    into.strays.push(line);
  });
}

// A truth line no line of its own form holds is dropped only when no form of
// the paper shows it: a line read into another claim's form, or shown there as
// not read, is misfiled (its boxes count missed and spurious), not dropped.
function countDropped(into, reads) {
  const unreadTexts = reads.flatMap((form) => [...form.unread, ...form.lines.map((line) => line.unread)]).filter(Boolean);
  const strays = new Set(into.strays);
  for (const { line, lineKinds, note } of into.unplaced) {
    const stray = [...strays].find((read) => lineScore(lineKinds)(line, read) > 0);
    if (stray) strays.delete(stray);
    else if (!shownUnread(line, lineKinds, unreadTexts)) {
      into.dropped += 1;
      into.notes.push(`dropped  ${note}: ${JSON.stringify(line)}`);
    }
  }
  into.unplaced = [];
  into.strays = [];
}

// A form's score against a claim: its right header and line boxes.
function formScore(kindName) {
  const template = TEMPLATES[kindName];
  const probe = (truth, read) => {
    const scored = tally();
    compareForm(kindName, truth, read, scored, '');
    return scored.right;
  };
  return template ? probe : () => 0;
}

function comparePaper(truth, reading, into) {
  into.papers += 1;
  const kindRight = truth.kind === reading.kind;
  if (kindRight) into.kindsRight += 1;
  else into.notes.push(`kind     read as ${reading.kind}, printed ${truth.kind}`);
  const reads = reading.forms.map(formOf);
  const readKind = kindRight ? truth.kind : reading.kind;
  const pairs = kindRight ? pairsByScore(truth.forms, reads, formScore(truth.kind)) : [];
  const pairedT = new Map(pairs.map((pair) => [pair.t, pair.r]));
  const pairedR = new Set(pairs.map((pair) => pair.r));
  truth.forms.forEach((form, t) => compareForm(truth.kind, form, pairedT.has(t) ? reads[pairedT.get(t)] : null, into, `form ${t + 1}`));
  reads.forEach((form, r) => {
    if (pairedR.has(r) || !TEMPLATES[readKind]) return;
    compareForm(readKind, { header: {}, lines: [] }, form, into, `read form ${r + 1}`);
  });
  countDropped(into, reads);
}

function add(total, part) {
  for (const key of Object.keys(total)) if (!['notes', 'unplaced', 'strays'].includes(key)) total[key] += part[key];
}

const percent = (count, all) => (all ? `${((100 * count) / all).toFixed(1)}%` : '—');
const COLUMNS = ['right', 'wrong', '(money)', 'missed', 'spurious', '(money)', 'lines', 'dropped', 'unread', 'kind'];
const row = (label, t) => [label.padEnd(48), ...[t.right, t.wrong, t.wrongMoney, t.missed, t.spurious, t.spuriousMoney, t.lines, t.dropped, t.unreadLines]
  .map((value, i) => String(i === 2 || i === 5 ? `(${value})` : value).padStart(COLUMNS[i].length + 2)),
`${t.kindsRight}/${t.papers}`.padStart(7), percent(t.right, t.right + t.wrong + t.missed).padStart(8)].join('');

let papersRead = 0;
for (const part of partsAsked) {
  const papers = partPapers(part).filter((paper) => !names.length || names.includes(paper.name));
  if (!papers.length) continue;
  console.log(`\n${part} (${papers.length} papers)`);
  console.log(`${''.padEnd(48)}${COLUMNS.map((column) => column.padStart(column.length + 2)).join('')}   right of printed boxes`);
  const total = tally();
  for (const paper of papers) {
    const bytes = fs.readFileSync(paperFile(paper, 'pdf'));
    const text = String(await readers.pdfText(bytes)).replace(/\n{3,}/g, '\n\n').trim();
    const pages = await pdfPageRows(bytes);
    const truth = paperTruth(paper);
    const counts = tally();
    comparePaper(truth, readPaper(readers, { text, pages }), counts);
    console.log(row(`${paper.name} (${truth.kind})`, counts));
    if (showBoxes && part === 'tune') counts.notes.forEach((note) => console.log(`      ${note}`));
    add(total, counts);
    papersRead += 1;
  }
  console.log(row(`all of ${part}`, total));
}
if (!papersRead) console.log('No paper of that name in the parts asked for.');
