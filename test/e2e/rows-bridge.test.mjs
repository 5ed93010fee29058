// Stored rows cross between the page and the program as they are, in both
// engines: texts that JSON would escape, characters beyond U+FFFF and a NUL
// reach the database and come back byte for byte, rows of many megabytes
// too.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { answersInChromium, answersInWindow } from './engines.mjs';
import { dataFolder, freshHome } from './program.mjs';

const ROWS = [
  { key: 'global', data: '{"a":"\\\\ \\" \\n \\u2028","b":"\u00e9\u{1F600}\u2028"}\n\u0000"' },
  { key: 'household:1', data: '' },
  { key: 'household:2', data: '\u{1F600}'.repeat(3) + 'x'.repeat(200000) },
];

// Long enough that the window carries them in parts both ways, made of
// characters of two UTF-16 units and of four UTF-8 bytes, once after one
// character more: wherever the parts would end, one of the two ends one
// inside a character.
const longRows = (lead) => [{ key: 'global', data: '{}' }, { key: 'household:1', data: lead + '\u{1F600}'.repeat(2500000) }];

// The stored rows' bytes, as hex: the command-line program ends a text at a NUL.
function storedRows(home) {
  const out = execFileSync('sqlite3', ['-json', path.join(dataFolder(home), 'ovalune.db'),
    'SELECT key, hex(CAST(data AS BLOB)) AS hex FROM ovl_store ORDER BY key'], { encoding: 'utf8', maxBuffer: 1 << 28 });
  return JSON.parse(out).map(({ key, hex }) => ({ key, data: Buffer.from(hex, 'hex').toString('utf8') }));
}

// In the page: the password set, the rows saved, and what load_state gives back.
async function roundTrip(rows) {
  const bridge = window.__OVL__;
  await bridge.invoke('set_password', { password: 'river stone', hint: '' });
  await bridge.invoke('save_state', { rows });
  return JSON.stringify(await bridge.invoke('load_state'));
}

async function longTrip(rows) {
  await window.__OVL__.invoke('save_state', { rows });
  return JSON.stringify(await window.__OVL__.invoke('load_state')) === JSON.stringify(rows);
}

// A row given as the pieces that join into it (a long row is never made one
// text in the page): cut into parts across its pieces in the window, where a
// part would end inside a character, and where one character's halves end
// one piece and begin the next just where a part ends; in Chromium sent with
// its long pieces as Blobs, the second time as the Blobs made the first.
const PART = 2 * 1048576;
const PIECES = ['{"lines":["', '\u{1F600}'.repeat(1500000), '","', 'x'.repeat(1200000), '"]}'];
const SPLIT_PAIR = ['x'.repeat(PART - 1) + '\uD83D', '\uDE00' + 'y'.repeat(PART + 9)];
const PAIR_AFTER_ONE = ['x'.repeat(PART - 1), '\u{1F600}' + 'y'.repeat(PART + 9)];
async function piecesTrip(cases) {
  const same = [];
  for (const [pieces, tail] of cases) {
    await window.__OVL__.invoke('save_state', { rows: [{ key: 'global', data: '{}' }, { key: 'household:1', data: [...pieces, tail] }] });
    const rows = await window.__OVL__.invoke('load_state');
    same.push(rows[1].data === pieces.join('') + tail);
  }
  return same;
}
const PIECES_CASES = [[PIECES, ''], [PIECES, ' '], [SPLIT_PAIR, ''], [PAIR_AFTER_ONE, '']];

const READY = () => !!document.querySelector('#ovl-auth form');

for (const [engine, answers] of [['Chromium', answersInChromium], ['the window', answersInWindow]]) {
  test(`rows of any text travel from the page to the database and back in ${engine}`, async (t) => {
    const home = freshHome();
    const [loaded, longFirst, longThen, pieces] = await answers(t, READY, [[roundTrip, [...ROWS].reverse()],
      [longTrip, longRows('')], [longTrip, longRows('x')], [piecesTrip, PIECES_CASES]], home);
    assert.deepEqual(JSON.parse(loaded), ROWS);
    assert.deepEqual([longFirst, longThen], [true, true]);
    assert.deepEqual(pieces, [true, true, true, true]);
    assert.equal(storedRows(home)[1].data, PAIR_AFTER_ONE.join(''));
  });
}
