// The portal-download reader in the engines that run it: the same documents
// read in Chromium against --serve and in the real WebKitGTK window give what
// node's tests (jsdom) give, so parser differences (where a parse error
// lands, white space, namespaces) cannot hide.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { answersInChromium, answersInWindow } from './engines.mjs';
import {
  ccd, ccdaReader, faultText, fixtureText, REFUSED_TEXTS, section, SPAN_FRAGMENT, UNIT_FRAGMENT,
} from '../page/ccda.mjs';

const DOCUMENTS = [
  ...[
    'sampleccdas_Greenway_26775_ExportSummary_BOM_CRLF.xml',
    'onc_FollowMyHealth_portal_AliceNewman_Ambulatory_Summary.xml',
    'onc_NextGen_1.3AllPatients-C0001597_encounters.xml',
  ].map((name) => [name, fixtureText(name)]),
  ['spans.xml', SPAN_FRAGMENT],
  ['units.xml', UNIT_FRAGMENT],
  // What real exports do that the readers once lost: dates, plans, reports and rows.
  ...['result-dates.xml', 'placeholders.xml', 'payers-in-narrative.xml', 'narrative-procedure-note.xml', 'instructions-over-rows.xml']
    .map((name) => [name, faultText(name)]),
  ...REFUSED_TEXTS,
];

const readInNode = ccdaReader();
const expected = DOCUMENTS.map(([name, text]) => readInNode(text, name));

// A question to the page (engines.mjs): the reader on a document's text.
const reading = (name, text) => [(document) => OVL_CCDA.parseCcda(document.text, document.name), { name, text }];

test('node reads the three exports and the fragments, and refuses the rest', () => {
  assert.equal(expected.filter(Boolean).length, 10);
  assert.deepEqual(expected[3].sections[0].tables[0].rows[1], ['Asthma', 'Resolved', '2021-03-04', 'after therapy']);
});

// A table of 200,000 rows, built in the page, is read whole; files with
// parts refused for safety are refused saying why, whatever the engine's
// parser makes of them.
const BIG_TABLE = ccd({ sections: section('11450-4', 'Problems', '<table><thead><tr><th>Problem</th><th>Status</th></tr></thead><tbody>ROWS</tbody></table>') });
const LARGE = [
  ['200,000 rows', [(table) => OVL_CCDA.parseCcda(table.replace('ROWS', '<tr><td>Asthma</td><td>Active</td></tr>'.repeat(200000)), 'big.xml')
    .sections[0].tables[0].rows.length, BIG_TABLE], 200000],
  ...[
    ['doctype.xml', REFUSED_TEXTS[1][1], 'a document type or entity declaration (<!DOCTYPE or <!ENTITY)'],
    ['nul.xml', ccd().replace('<title>Visit Summary', '<title>Visit&#0; Summary'), 'a reference to the null character (&#0;)'],
    ['deep.xml', ccd({ sections: section('11450-4', 'Problems', `${'<content>'.repeat(5000)}x${'</content>'.repeat(5000)}`) }), 'elements nested more than 256 levels deep'],
  ].map(([name, text, reason]) => [name,
    [(file) => OVL_CCDA.readFiles([new File([file.text], file.name)]).then(() => 'read', (error) => error.message), { name, text }],
    `This file (${name}) contains parts Ovalune doesn't read for safety: ${reason}. Portal downloads don't need them. Download the file from the patient portal again, then add the new copy.`]),
];

const READY = () => typeof window.OVL_CCDA === 'object';
const questions = [...DOCUMENTS.map(([name, text]) => reading(name, text)), ...LARGE.map(([, question]) => question)];

function sameAsNode(answers) {
  DOCUMENTS.forEach(([name], index) => assert.deepEqual(answers[index], expected[index], name));
  LARGE.forEach(([name, , answer], index) => assert.equal(answers[DOCUMENTS.length + index], answer, name));
}

test('Chromium reads them as node does', async (t) => {
  sameAsNode(await answersInChromium(t, READY, questions));
});

test('the WebKitGTK window reads them as node does', async (t) => {
  sameAsNode(await answersInWindow(t, READY, questions));
});
