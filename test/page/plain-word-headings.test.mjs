// Headings told in plain words ("What the provider asked", "Price we agreed", "Taken off", "Left for you")
// name their columns by who did what with the money, on a plan's papers and on a practice's bills alike;
// a service's facts run in under its description are its code, modifiers and clinician.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const { rows, line } = wordRowLines();

test('a plain-words heading names the box of its meaning, each template its own', () => {
  for (const [heading, eob, statement] of [
    ['What the provider asked', 'billed', 'charge'], ['Amount the doctor billed', 'billed', 'charge'],
    ['Price we agreed', 'allowed', 'ignore'], ['What your plan allowed', 'allowed', 'ignore'],
    ['Taken off', 'discount', 'adjustment'], ['We wrote off', 'discount', 'adjustment'],
    ['Went to deductible', 'deductible', 'ignore'], ['Your percentage share', 'coinsurance', 'ignore'],
    ['Not part of your benefits', 'notCovered', 'ignore'], ['We sent', 'paid', ''], ['What we paid the provider', 'paid', ''],
    ['Your insurance paid', 'paid', 'insPaid'], ['You paid', 'ignore', 'patientPaid'],
    ['Left for you', 'owe', 'balance'], ['Amount you owe us', 'owe', 'balance'],
    ['What was done', 'desc', 'desc'], ['Date of care', 'date', 'date'],
    // Another plan's figures stay another plan's.
    ['Other plan allowed', 'otherPayer', 'ignore'],
  ]) {
    reader.headingNow = heading;
    assert.equal(reader.run('roleOf(headingNow, EOB_ROLES)'), eob, `EOB: ${heading}`);
    if (statement) assert.equal(reader.run('roleOf(headingNow, STATEMENT_ROLES)'), statement, `statement: ${heading}`);
  }
});

// Right-aligned headings over narrower figures, run together a blank apart: a phrase's first words stand
// over no figure ("Price" of "Price we agreed").
const RIGHT_EDGES = [520, 670, 910, 990, 1110];
const rightAligned = (text, right) => [text, right - 9 * text.length];
const EOB_HEAD = [['Service', 20], ['Date of care', 160], ...['What the provider asked', 'Price we agreed', 'Not part of your benefits',
  'We sent', 'Left for you'].map((text, k) => rightAligned(text, RIGHT_EDGES[k]))];
const figures = (top, service, date, amounts) => line(top, [service, 20], [date, 160], ...amounts.map((amount, k) => rightAligned(amount, RIGHT_EDGES[k])));

test('plain headings set close together over a plan\'s grid part where their figures do', () => {
  reader.pagesNow = [rows([
    line(40, ['Your Claims Report', 20]),
    line(70, ['Member', 20], ['Dana Rivers', 200], ['Claim ID', 600], ['TV26-0331-55820', 700]),
    line(100, ['Below is what the provider asked and what we paid.', 20]),
    line(130, ...EOB_HEAD),
    figures(155, 'Office visit', '05/13/25', ['$240.00', '$148.50', '$0.00', '$128.50', '$20.00']),
    figures(180, 'Venipuncture', '05/13/25', ['$25.00', '$8.50', '$0.00', '$8.50', '$0.00']),
  ])];
  const headings = plain(reader.run('paperLayout({ pages: pagesNow }).tables[0].columns.map((column) => column.heading)'));
  assert.deepEqual(headings, EOB_HEAD.map(([text]) => text));
  const paper = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow }, { as: "eob" })'));
  const read = paper.forms[0].lines.map((one) => Object.fromEntries(['desc', 'billed', 'allowed', 'notCovered', 'paid', 'owe']
    .map((box) => [box, one.fields[box] && one.fields[box].value])));
  assert.deepEqual(read, [
    { desc: 'Office visit', billed: '240.00', allowed: '148.50', notCovered: '0.00', paid: '128.50', owe: '20.00' },
    { desc: 'Venipuncture', billed: '25.00', allowed: '8.50', notCovered: '0.00', paid: '8.50', owe: '0.00' },
  ]);
});

test('a service\'s facts run in under it give its code, modifiers and clinician; anything else is no such line', () => {
  for (const [text, facts] of [
    ['Code 96374 · Rev 0260', { code: '96374', modifiers: '' }],
    ['Code 0450 · Rev 0450', { code: '0450', modifiers: '' }],
    ['Code 99214 · Mod 25 · Provider: Dana Veltri, DC', { code: '99214', modifiers: '25', doctor: 'Dana Veltri, DC' }],
    ['Code D2392 · Tooth 14 · Surface MO', { code: 'D2392', modifiers: '' }],
    ['Provider: Renata Osei, CRNA', { code: '', doctor: 'Renata Osei, CRNA' }],
    // A practice is no clinician; a sentence naming a code is no line of facts.
    ['Provider: Cedar Hollow Allergy', null],
    ['Code 99213 was billed twice', null],
  ]) {
    reader.factsNow = text;
    const found = plain(reader.run('runInFacts(factsNow)'));
    if (!facts) assert.equal(found, null, text);
    else for (const [box, value] of Object.entries(facts)) assert.equal(found && found[box], value, `${text}: ${box}`);
  }
});

test('a bill\'s own day, whom it goes to and the stay are read from plain words, the stay from a sentence wrapped anywhere', () => {
  const bill = (dateLine, ...said) => rows([
    line(40, ['Cedar Hollow Allergy', 20], ['Your Visit Charges', 700]),
    line(62, dateLine, ['Account no. 58-1173', 700]),
    line(84, ['Bill sent to', 20], ['Nathaniel Ashworth', 160]),
    ...said.map((text, k) => line(110 + 20 * k, [text, 20])),
    line(170, ['Visit date', 20], ['What was done', 140], ['Charged', 520], ['Your insurance paid', 620], ['Taken off', 820]),
    line(195, ['03/09/2025', 20], ['Office visit', 140], ['$126.00', 520]),
    line(220, ['03/12/2025', 20], ['Plan write-off', 140], ['-$20.00', 820]),
  ]);
  for (const [dateLine, said, visit] of [
    [['Date printed 03/14/2025', 20], ['You were with us from March 9, 2025 to March', '12, 2025. Thank you.'], ['2025-03-09', '2025-03-12']],
    [['Prepared on 03/14/2025', 20], ['Your visit was on March 9, 2025.'], ['2025-03-09', undefined]],
    [['Issued 03/14/2025', 20], ['Please pay by April 9, 2025.'], [undefined, undefined]],
  ]) {
    reader.pagesNow = [bill(dateLine, ...said)];
    const form = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow }, { as: "statement" })')).forms[0];
    const value = (id) => form.header[id] && form.header[id].value;
    assert.equal(value('statementDate'), '2025-03-14', dateLine[0]);
    assert.equal(value('guarantor'), 'Nathaniel Ashworth', dateLine[0]);
    assert.deepEqual([value('visitFrom'), value('visitTo')], visit, said.join(' '));
    assert.equal(form.lines[1].fields.adjustment.value, '20.00');
  }
});

test('a claim\'s band says whom the care was for, who gave it and who saw the patient; its notes run on past a code ending a line', () => {
  const claim = (top, number, who, codes, note) => [
    line(top, [`${number} / 2 Care for ${who}`, 20]),
    line(top + 20, [`Claim ID TV26-0331-5582${number} · In network`, 20]),
    line(top + 50, ...EOB_HEAD, ['Note', 1130]),
    [...figures(top + 75, 'Office visit', '05/13/25', ['$240.00', '$148.50', '$0.00', '$128.50', '$20.00']), [codes, 1130]],
    line(top + 100, [`About this claim: ${note}`, 20]),
  ];
  reader.pagesNow = [rows([
    line(40, ['Your Claims Report', 20]),
    line(70, ['Member', 20], ['Dana Rivers', 200]),
    ...claim(100, 1, 'Dana Rivers from Larchmont Internal Medicine (seen by Hollis P. Dunbar, MD)', 'C1, C2', 'C1 Your copay for an office visit. C2'),
    line(220, ['The plan paid this service in full.', 20]),
    ...claim(260, 2, 'Lee Rivers from Dr. Ana Ortiz', 'C1', 'C1 Your copay for an office visit.'),
  ])];
  const forms = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow }, { as: "eob" })')).forms;
  const boxes = forms.map((form) => ['patient', 'practice', 'doctor', 'remarks'].map((id) => form.header[id] && form.header[id].value));
  assert.deepEqual(boxes, [
    ['Dana Rivers', 'Larchmont Internal Medicine', 'Hollis P. Dunbar, MD', 'C1 Your copay for an office visit. C2 The plan paid this service in full.'],
    ['Lee Rivers', undefined, 'Dr. Ana Ortiz', 'C1 Your copay for an office visit.'],
  ]);
});

test('a description whose facts run in under it in smaller type stays one column, its code, modifiers and clinician read', () => {
  // Lines of their own type size: [top, height, [word, left, width] ...].
  const sized = (lines) => lines.flatMap(([top, height, ...words], i) => words.map(([word, left, width], w) => [
    '5', 1, 1, 1, i + 1, w + 1, left, top, width, height, 95, word].join('\t'))).join('\n');
  const spaced = (text, left, letter = 7.5) => text.split(' ').map((word, k, all) => [word, Math.round(left + letter * (all.slice(0, k).join(' ').length + (k ? 1 : 0))), Math.round(letter * word.length)]);
  const service = (top, words, figures, facts) => [
    [top, 17, ...spaced('04/08/2025', 87), ['Anesth', 208, 46], ...spaced(words, 262), ...figures],
    [top + 18, 14, ['Code', 208, 26], ...facts],
  ];
  reader.pagesNow = [sized([
    [76, 26, ...spaced('Lakeview Anesthesia Group', 79, 10)],
    [123, 17, ...spaced('Date printed 06/03/2025', 947)],
    [325, 15, ...spaced('Visit date', 87), ...spaced('What was done', 208), ['Units', 707, 34], ['Charged', 794, 56], ...spaced('Your insurance paid', 909), ...spaced('Taken off', 1077)],
    ...service(354, 'upper GI endoscopy', [['8', 733, 8], ['$496.00', 794, 55], ['-$301.44', 978, 61], ['-$172.56', 1077, 61]],
      [['00731', 240, 32], ['·', 279, 6], ['Mod', 291, 19], ['AA,', 317, 19], ['P2', 342, 13], ['·', 362, 6], ['Provider:', 374, 57],
        ['Anselm', 438, 38], ['Kowalczyk,', 483, 64], ['MD', 553, 13]]),
    ...service(400, 'lower GI endoscopy', [['6', 733, 8], ['$409.20', 794, 55]], [['00811', 240, 32], ['·', 279, 6], ['Mod', 291, 19], ['QZ,', 317, 19], ['P1', 342, 13]]),
  ])];
  const lines = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow }, { as: "statement" })')).forms[0].lines;
  assert.deepEqual(lines.map((one) => ['code', 'modifiers', 'desc', 'doctor'].map((box) => one.fields[box] && one.fields[box].value)), [
    ['00731', 'AA, P2', 'Anesth upper GI endoscopy', 'Anselm Kowalczyk, MD'],
    ['00811', 'QZ, P1', 'Anesth lower GI endoscopy', undefined],
  ]);
});
