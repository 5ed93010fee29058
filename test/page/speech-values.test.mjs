// The spoken-label reader's value readers, each a table of what is said and
// what the box gets.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, plain } from './harness.mjs';

const { OVL_SPEECH: S, OVL_TEMPLATES: T } = loadScripts(['templates', 'speech-labels']);

// Each case: [input, expected]; the reader is called with the input alone.
function table(reader, cases) {
  for (const [input, expected] of cases) assert.deepEqual(plain(reader(input)), expected, JSON.stringify(input));
}

test('wordsToDigits: runs of number words become digit groups', () => {
  table(S.wordsToDigits, [
    ['ninety nine two thirteen', '99 2 13'],
    ['two thousand five hundred', '2500'],
    ['eighty five dollars', '85 dollars'],
    ['line one', 'line 1'],
    ['twenty twenty six', '20 26'],
    ['two thousand twenty six', '2026'],
    ['Twenty-Six', '26'],
    ['one hundred dollars and fifty cents', '100 dollars and 50 cents'],
    ['zero', '0'],
    ['nine nine two one three', '9 9 2 1 3'],
    // Only whole words; a lone multiplier is a word, not a number.
    ['someone gave a hundred thousands', 'someone gave a hundred thousands'],
    ['oh five', 'oh 5'],
    ['', ''],
    [null, ''],
  ]);
});

test('joinSpokenCode and readCode: spelled letters, points, and "to" or "for" between digits', () => {
  table(S.joinSpokenCode, [
    ['K as in King, 57 point 32', 'K57.32'],
    ['E11 dot 9', 'E11.9'],
    ['99 to 13', '99213'],
    ['99-too-13', '99213'],
    ['2 for 1', '241'],
    ['nine nine two one three', '99213'],
    ['oh five', '05'],
    ['1,234', '1234'],
    ['99214, 36415', '99214, 36415'],
    ['J 45.909', 'J45.909'],
  ]);
  table(S.readCode, [
    ['K as in King, 57 point 32', 'K57.32'],
    ['99214, 36415', '99214, 36415'],
    ['99214 and 36415.', '99214, 36415'],
    ['nine nine two one three', '99213'],
    ['z as in zebra, oh oh point oh oh', 'Z00.00'],
    ['(99213), 25;', '99213, 25'],
    ['1, 2', '1, 2'], // a comma keeps two pointers apart
    ['', ''],
    [{}, ''],
  ]);
});

test('readDate: the printed forms and the words of a spoken date; only days on the calendar', () => {
  table(S.readDate, [
    ['10/22/25', '2025-10-22'],
    ['10/22/51', '1951-10-22'],
    ['10/22/50', '1950-10-22'], // the hundred years that end with next year
    ['1-5-2026', '2026-01-05'],
    ['10.22.2025', '2025-10-22'],
    ['October 10th, 2026', '2026-10-10'],
    ['on march 3 2026', '2026-03-03'],
    ['Oct 10 2026', '2026-10-10'],
    ['2026-10-22', '2026-10-22'],
    ['October tenth, twenty twenty six', '2026-10-10'],
    ['October twenty first, two thousand and twenty six', '2026-10-21'],
    ['June thirtieth twenty thirty', '2030-06-30'],
    ['13/01/2026', ''],
    ['0/1/2026', ''],
    ['4/32/2026', ''],
    // A day the calendar lacks is no date, in each form.
    ['2026-02-31', ''],
    ['2026-04-31', ''],
    ['2026-02-29', ''],
    ['2/31/2026', ''],
    ['April 31, 2026', ''],
    ['February 29 2026', ''],
    ['2028-02-29', '2028-02-29'],
    ['2/29/2028', '2028-02-29'],
    ['February 29, 2000', '2000-02-29'],
    ['February 29, 2100', ''],
    // The first date said decides.
    ['March 3rd 2026, paid 4/5/2026', '2026-03-03'],
    ['last Tuesday', ''],
    [20261022, ''],
  ]);
});

test('findAmounts and readMoney: dollars, cents and plain numbers', () => {
  const amounts = (text) => plain(S.findAmounts(text)).map(({ amount, heard }) => [amount, heard]);
  table(amounts, [
    ['$1,200', [['1200', '$1,200']]],
    ['$ 100.50 and 85 dollars', [['100.50', '$ 100.50'], ['85', '85 dollars']]],
    ['100 dollars and 50 cents', [['100.50', '100 dollars and 50 cents']]],
    ['$100, 5 cents', [['100.05', '$100, 5 cents']]],
    ['12 Bucks', [['12', '12 Bucks']]],
    ['$5.25 and 10 cents', [['5.25', '$5.25']]], // cents only after a whole amount
    ['code 99214 1,200', []],
    ['A100 dollars', []],
  ]);
  assert.deepEqual(plain(S.findAmounts('paid $20 today')), [{ amount: '20', start: 5, end: 8, heard: '$20' }]);
  table(S.readMoney, [
    ['$1,200', '1200'],
    ['1,200', '1200'],
    ['250.5', '250.5'],
    ['(-12.75)', '-12.75'],
    ['(12.75)', '-12.75'],
    ['$45.00 CR', '-45.00'],
    ['about 40 and $12', '12'],
    ['none', ''],
    [undefined, ''],
  ]);
});

test('applySpelling: a spelled-out last word replaces the name\'s last word', () => {
  table(S.applySpelling, [
    ['Peake, spelled P, E, A, K', 'Peak'],
    ['Dr. Peake spelled P E A K', 'Dr. Peak'],
    ['Ann Lee spelt L-E-I.', 'Ann Lei'],
    ['spelling S M I T H', 'Smith'],
    ['Peake spelled Peak', 'Peake spelled Peak'], // no single letters: as said
    ['  Peake.  ', 'Peake'],
    [7, ''],
  ]);
});

test('readValue reads the heard words by the box\'s kind, and keeps the cleaned words', () => {
  const box = (template, part, id) => T.BY_ID[template][part].find((field) => field.id === id);
  const cases = [
    [box('statement', 'header', 'statementDate'), ' October 10, 2026. ', { value: '2026-10-10', heard: 'October 10, 2026' }],
    [box('statement', 'header', 'statementDate'), '2026-02-31', { value: '', heard: '2026-02-31' }],
    [box('statement', 'line', 'charge'), '$1,200', { value: '1200', heard: '$1,200' }],
    [box('statement', 'line', 'qty'), 'two', { value: '2', heard: 'two' }],
    [box('statement', 'line', 'qty'), '1.5 hours', { value: '1.5', heard: '1.5 hours' }],
    [box('cms1500', 'header', 'b1a'), 'W as in William 1 2 3, 4', { value: 'W123,4', heard: 'W as in William 1 2 3, 4' }],
    [box('statement', 'header', 'doctor'), 'Peake, spelled P, E, A, K', { value: 'Peak', heard: 'Peake, spelled P, E, A, K' }],
    [box('statement', 'line', 'desc'), '—office visit…', { value: 'office visit', heard: 'office visit' }],
    [box('eob', 'header', 'network'), 'out of network', { value: 'Out of network', heard: 'out of network' }],
    [box('eob', 'header', 'network'), 'in', { value: 'In network', heard: 'in' }],
    [box('letter', 'header', 'decision'), 'the request was denied', { value: 'Denied', heard: 'the request was denied' }],
    [box('cms1500', 'header', 'b1'), 'group health', { value: 'Group Health Plan', heard: 'group health' }],
    // A choice counts as a whole word: "female" is not "M".
    [box('cms1500', 'header', 'b3sex'), 'female', { value: '', heard: 'female' }],
    [box('cms1500', 'header', 'b3sex'), 'F', { value: 'F', heard: 'F' }],
    [box('cms1500', 'header', 'b1'), '', { value: '', heard: '' }],
    [box('statement', 'line', 'desc'), 12, { value: '', heard: '' }],
    [undefined, 'words', { value: 'words', heard: 'words' }],
  ];
  for (const [field, heard, expected] of cases) assert.deepEqual(plain(S.readValue(field, heard)), expected, JSON.stringify(heard));
});

test('splitFree: "Label: value" lines become named rows, other lines rows without a name', () => {
  table(S.splitFree, [
    ['Copay: $25\n\n  no colon here \r\nDate of service : 10/22/25\rPaid:', [
      { label: 'Copay', heard: '$25' },
      { label: '', heard: 'no colon here' },
      { label: 'Date of service', heard: '10/22/25' },
      { label: 'Paid', heard: '' },
    ]],
    [`${'x'.repeat(61)}: long`, [{ label: '', heard: `${'x'.repeat(61)}: long` }]],
    ['', []],
    [null, []],
  ]);
});

test('labelsFor: a box\'s label without its explanation, then its say words, none of one letter', () => {
  const labels = plain(S.labelsFor(T.BY_ID.statement));
  const phrases = (scope, id) => labels[scope].filter((l) => l.field.id === id).map((l) => l.phrase);
  assert.deepEqual(phrases('header', 'doctor'), ['doctor', 'physician', 'rendering provider']);
  assert.deepEqual(phrases('header', 'totalCharges'), ['total charges']);
  assert.deepEqual(phrases('line', 'qty'), ['qty / units', 'quantity', 'qty', 'units', 'unit']);
  assert.ok(labels.line.every((l) => l.scope === 'line') && labels.header.every((l) => l.scope === 'header'));
  assert.deepEqual(plain(S.labelsFor(T.BY_ID.other)), { header: [], line: [] });
  assert.deepEqual(plain(S.labelsFor('statement')), { header: [], line: [] });
  const single = { header: [{ id: 'x', label: 'X', kind: 'text', say: ['x', 'ex'] }], line: [] };
  assert.deepEqual(plain(S.labelsFor(single).header.map((l) => l.phrase)), ['ex']);
});

test('only text is said: a number or an object handed to a reader reads as nothing, where the page writes a number as text', () => {
  const { asText } = loadScripts(['app'], { document: { getElementById: () => null, querySelector: () => null } });
  for (const given of [5, 12.5, { toString: () => '7' }, ['45.00']]) {
    assert.equal(S.wordsToDigits(given), '', JSON.stringify(given));
    assert.equal(S.readMoney(given), '', JSON.stringify(given));
  }
  assert.deepEqual([asText(5), asText(12.5), asText(['45.00'])], ['5', '12.5', '["45.00"]']);
});
