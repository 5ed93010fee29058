// The Health Summary page: its section order, filler cells and columns, the
// abnormal-value flag, cards open or closed, and the Import History, drawn
// from a small clinical store shaped as the portal import writes it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { domPage } from './page-dom.mjs';
import { household } from './model-context.mjs';
import { modelContext } from './model-context.mjs';

const FIXTURE = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures', 'clinical-store.json');
const STORE = () => JSON.parse(fs.readFileSync(FIXTURE, 'utf8'));

function saved(clinical) {
  return {
    profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }],
    activeProfileId: 1, rightsSeen: '2026-01-01T00:00:00.000Z',
    providers: [{ id: 1, uid: 'k1', name: 'Partners Primary Care', doctors: [] }],
    householdData: { 1: household(clinical === undefined ? {} : { clinical }) },
  };
}

async function healthPage(clinical) {
  const page = await domPage(saved(clinical));
  page.run("render('health')");
  return page;
}

const texts = (nodes) => [...nodes].map((node) => node.textContent.trim());

test('flagCell: the result marks exactly as written, and (ABNORMAL) at the start in any case', () => {
  const ctx = modelContext();
  const cases = [
    ['7.9 (H)', true], ['7.9 (h)', false], ['3.1 (L)', true], ['(HH) 400', true], ['12 (LL)', true], ['pos (A)', true],
    ['pos (AA)', true], ['182 (High)', true], ['60 (Low)', true], ['x (Abnormal)', true], ['5 (Critical)', true],
    ['5 (critical)', false], ['(abnormal) Low', true], ['(ABNORMAL) panel', true], ['Low (abnormal)', false],
    ['H', false], ['', false], [null, false],
  ];
  for (const [text, flagged] of cases) assert.equal(ctx.flagCell(text), flagged, String(text));
});

test('FILLER: empty, blank and the unavailable phrases in any case count as empty; other texts do not', () => {
  const ctx = modelContext();
  const cases = [
    [undefined, true], [null, true], ['', true], ['   ', true], ['N/A', true], ['  null ', true], ['NULL', true],
    ['Information temporarily unavailable', true], ['information is temporarily unavailable', true],
    ['Information is unavailable', true], ['Temporarily Unavailable', true], ['not available', true],
    ['Unavailable', true], ['Not Applicable', true],
    ['information  unavailable', false], ['n / a', false], ['None', false], ['0', false], ['unavailable today', false],
  ];
  for (const [cell, empty] of cases) assert.equal(ctx.fillerCell(cell), empty, JSON.stringify(cell));
});

test('the fixture store is drawn: known sections in order, then unknown keys; filler columns dropped, flags, the history', async () => {
  const page = await healthPage(STORE());
  const { document } = page;
  assert.equal(document.querySelector('#content .section-head h3').textContent, 'Health Summary — Ann Lee');
  const cards = [...document.querySelectorAll('#content details.hs-card')];
  assert.deepEqual(cards.map((card) => card.querySelector('summary h3').textContent),
    ['Problems / Conditions 2', 'Test Results 5', 'Vital Signs 3', 'Hospital Discharge Instructions 1']);
  assert.deepEqual(cards.map((card) => card.open), [true, true, false, false]);

  const [chemistry, hematology] = cards[1].querySelectorAll('table');
  // Abnormal Flag and Comments hold only filler: gone; the provider column stays.
  assert.deepEqual(texts(chemistry.querySelectorAll('th')),
    ['Date', 'Test', 'Value', 'Reference Range', 'Doctor / Individual Provider', 'Practice / Facility']);
  const rows = [...chemistry.querySelectorAll('tbody tr')].map((row) => texts(row.children));
  assert.deepEqual(rows.map((row) => row.slice(2)), [
    ['141 mmol/L', '136-145 mmol/L', 'HUSSAIN,SADIA S. M.D.', 'Partners HealthCare'],
    // The doctor cell repeats the sending organisation: empty; the row's practice is the linked one.
    ['182 mg/dL (H)', '70-99 mg/dL', '', 'Partners Primary Care'],
    ['7.9 (h)', '4.0-5.6 %', 'HUSSAIN,SADIA S. M.D.', 'Partners HealthCare'],
    ['7.9 (H)', '4.0-5.6 %', '', 'Partners HealthCare'],
  ]);
  assert.deepEqual([...chemistry.querySelectorAll('td.flag')].map((cell) => cell.textContent), ['182 mg/dL (H)', '7.9 (H)']);
  assert.deepEqual(texts(cards[1].querySelectorAll('.import-cap')), ['Chemistry 02/11/2014', '(ABNORMAL) Hematology 07/31/2013']);
  assert.deepEqual([...cards[1].querySelectorAll('.import-cap')].map((cap) => cap.classList.contains('flag')), [false, true]);
  assert.deepEqual(texts(hematology.querySelectorAll('th')), ['Result Type', 'Result Value', 'Relevant Reference Range', 'Interpretation']);
  assert.deepEqual(texts(hematology.querySelectorAll('td.flag')), ['(abnormal) Low']);
  // Onset "not applicable" is filler but another row has a value: the column stays, the cell is empty.
  assert.deepEqual(texts(cards[0].querySelectorAll('th')), ['Problem', 'Onset', 'Status', 'From']);
  assert.deepEqual(texts(cards[0].querySelectorAll('tbody tr:last-child td')), ['Essential hypertension', '', 'Active', 'Partners HealthCare · 03/01/2026']);
  assert.equal(cards[3].querySelector('.hs-para').textContent, 'Drink plenty of fluids.\nReturn if the fever comes back.');

  const history = [...document.querySelectorAll('#content .card')].at(-1);
  assert.equal(history.querySelector('h3').textContent, 'Import History');
  assert.deepEqual([...history.querySelectorAll('.list-item')].map((item) => [
    item.querySelector('strong').textContent, item.querySelector(':scope > div > span').textContent,
    item.querySelector('[data-action="undo-import"]').dataset.imp]), [
    ['03/04/2026 · Partners HealthCare', 'Discharge Summary created 07/31/2013 · Sunrise Clinical Manager · discharge.xml', 'imp-2'],
    ['03/01/2026 · Continuity of Care Document', 'Continuity of Care Document', 'imp-1'],
  ]);
});

test('the main sections open while they hold 40 items at most; other sections start closed', async () => {
  const rows = (count) => Array.from({ length: count }, (_, i) => ({ uid: `r${i}`, c: [`Test ${i}`, `${i}`], k: `r${i}` }));
  const section = (count) => ({ title: 'x', tables: [{ caption: '', headers: ['Test', 'Value'], rows: rows(count) }], paras: [] });
  const cases = [
    ['results', 40, section(40), true], ['results', 41, section(41), false],
    ['medications', '39 rows and a paragraph', { title: 'x', tables: [{ caption: '', headers: ['Drug'], rows: rows(39) }], paras: [{ t: 'one' }] }, true],
    ['allergies', '41 paragraphs', { title: 'x', tables: [], paras: Array.from({ length: 41 }, (_, i) => ({ t: `p${i}` })) }, false],
    ['vitals', 3, section(3), false], ['social', 1, section(1), false],
  ];
  for (const [key, items, data, open] of cases) {
    const page = await healthPage({ sections: { [key]: data }, imports: [] });
    assert.equal(page.document.querySelector('#content details.hs-card').open, open, `${key} with ${items}`);
  }
});

test('the empty page: nothing imported, or a history but no sections; no store is made by looking', async () => {
  const none = await healthPage(undefined);
  assert.match(none.$('#content .empty-card').textContent, /^Nothing imported yet for Ann Lee\.Download your records/);
  assert.equal(none.$('#content .empty-card [data-action="records-guide"]').textContent, '📖 Show Me How, Step By Step');
  assert.equal(none.run('householdOf().clinical'), undefined);
  assert.doesNotMatch(none.$('#content').textContent, /Import History/);

  const historyOnly = await healthPage({ sections: {}, imports: STORE().imports });
  assert.match(historyOnly.$('#content .empty-card strong').textContent, /^No health summary items yet for Ann Lee\.$/);
  assert.equal(historyOnly.document.querySelectorAll('#content [data-action="undo-import"]').length, 2);
});

test('a problem list row read whatever its portal\'s columns: the name without its codes, ICD-10 codes, onset and status', () => {
  const ctx = modelContext();
  const read = (headers, cells) => JSON.parse(JSON.stringify(ctx.OVL_CCDA.problemOfRow(headers, cells)));
  const cases = [
    ['labelled cells', ['', '', ''], ['Overweight\n(278.02) (E66.3)', 'Onset:\n31-Dec-2006', 'Status:\nResolved\nas of\n01-Jun-2007'],
      { name: 'Overweight', codes: ['E66.3'], onset: '2006-12-31', status: 'Resolved' }],
    ['a codes column', ['Code(s)', 'Condition', 'Onset', 'Chronicity', 'Status'],
      ['SNOMED: 59621000\nICD-10: I10\nICD-9: 401.9', 'Essential hypertension (SCT59621000)', '2011-10-05', '', 'Active'],
      { name: 'Essential hypertension', codes: ['I10'], onset: '2011-10-05', status: 'Active' }],
    ['codes before the name', ['Problem', 'Onset', 'Status'], ['(E66.3) (278.02) Overweight (SCT238131007)', '2015-06-22', 'Active'],
      { name: 'Overweight', codes: ['E66.3'], onset: '2015-06-22', status: 'Active' }],
    ['a concept tag and a bracketed code', ['Problem', 'Effective Dates', 'Problem Status'],
      ['Overweight (finding), [SNOMED-CT: 238131007]', '2006-12-31', 'Resolved'], { name: 'Overweight', codes: [], onset: '2006-12-31', status: 'Resolved' }],
    ['a question column before the name', ['Question', 'Medical Problem', 'Onset Date', 'Status'],
      ['Inactive/Resolved Problems', 'Overweight', 'December 31st, 2006', 'Resolved'], { name: 'Overweight', codes: [], onset: '2006-12-31', status: 'Resolved' }],
    ['a year alone stays as written; filler is nothing', ['Problem', 'Status', 'Onset'], ['Pneumonia (left lower lobe)', 'not applicable', '2012'],
      { name: 'Pneumonia (left lower lobe)', codes: [], onset: '2012', status: '' }],
  ];
  for (const [name, headers, cells, expected] of cases) assert.deepEqual(read(headers, cells), expected, name);
});
