// The portal-download reader in the engines that run it: the same documents
// read in Chromium against --serve and in the real WebKitGTK window give what
// node's tests (jsdom) give, so parser differences (where a parse error
// lands, white space, namespaces) cannot hide.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { answersInChromium, answersInWindow } from './engines.mjs';
import {
  ccdaReader, fixtureText, REFUSED_TEXTS, SPAN_FRAGMENT, UNIT_FRAGMENT,
} from '../page/ccda.mjs';

const DOCUMENTS = [
  ...[
    'sampleccdas_Greenway_26775_ExportSummary_BOM_CRLF.xml',
    'onc_FollowMyHealth_portal_AliceNewman_Ambulatory_Summary.xml',
    'onc_NextGen_1.3AllPatients-C0001597_encounters.xml',
  ].map((name) => [name, fixtureText(name)]),
  ['spans.xml', SPAN_FRAGMENT],
  ['units.xml', UNIT_FRAGMENT],
  ...REFUSED_TEXTS,
];

const readInNode = ccdaReader();
const expected = DOCUMENTS.map(([name, text]) => readInNode(text, name));

// One line of page script (the window's channel takes one line a request).
const readingBody = (name, text) => `return OVL_CCDA.parseCcda(${JSON.stringify(text)}, ${JSON.stringify(name)});`;

test('node reads the three exports and the fragments, and refuses the rest', () => {
  assert.equal(expected.filter(Boolean).length, 5);
  assert.deepEqual(expected[3].sections[0].tables[0].rows[1], ['Asthma', 'Resolved', '2021-03-04', 'after therapy']);
});

const READY = "return typeof window.OVL_CCDA === 'object'";
const questions = DOCUMENTS.map(([name, text]) => readingBody(name, text));

test('Chromium reads them as node does', async (t) => {
  const answers = await answersInChromium(t, READY, questions);
  DOCUMENTS.forEach(([name], index) => assert.deepEqual(answers[index], expected[index], name));
});

test('the WebKitGTK window reads them as node does', async (t) => {
  const answers = await answersInWindow(t, READY, questions);
  DOCUMENTS.forEach(([name], index) => assert.deepEqual(answers[index], expected[index], name));
});
