// Stored rows cross between the page and the program as they are, in both
// engines: texts that JSON would escape, characters beyond U+FFFF and a NUL
// reach the database and come back byte for byte, a reply of many megabytes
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
  // Long enough that the window hands it over in parts, with characters of
  // every width where the parts may end.
  { key: 'household:3', data: 'a\u00e9\u2028\u{1F600}'.repeat(600000) },
];

// The stored rows' bytes, as hex: the command-line program ends a text at a NUL.
function storedRows(home) {
  const out = execFileSync('sqlite3', ['-json', path.join(dataFolder(home), 'ovalune.db'),
    'SELECT key, hex(CAST(data AS BLOB)) AS hex FROM ovl_store ORDER BY key'], { encoding: 'utf8', maxBuffer: 1 << 28 });
  return JSON.parse(out).map(({ key, hex }) => ({ key, data: Buffer.from(hex, 'hex').toString('utf8') }));
}

// In the page: the password set, the rows saved, and what load_state gives back.
const ROUND_TRIP = `
  const bridge = window.__OVL__;
  await bridge.invoke('set_password', { password: 'river stone', hint: '' });
  await bridge.invoke('save_state', { rows: ${JSON.stringify([...ROWS].reverse())} });
  return JSON.stringify(await bridge.invoke('load_state'));`;

const READY = "return !!document.querySelector('#ovl-auth form')";

for (const [engine, answers] of [['Chromium', answersInChromium], ['the window', answersInWindow]]) {
  test(`rows of any text travel from the page to the database and back in ${engine}`, async (t) => {
    const home = freshHome();
    const [loaded] = await answers(t, READY, [`return (async () => { ${ROUND_TRIP} })()`], home);
    assert.deepEqual(JSON.parse(loaded), ROWS);
    assert.deepEqual(storedRows(home), ROWS);
  });
}
