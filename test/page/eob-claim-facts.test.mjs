// An EOB claim's facts however the plan prints them: a provider's row opening
// the claim in the services table, its facts set apart by commas, some under
// labels; facts in plain words; notes told for each claim after its number,
// or run on after their heading.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');

const { rows, cell, line } = wordRowLines(7, 12);

function headers(lines) {
  reader.pagesNow = [rows(lines)];
  const read = plain(reader.run('readPaperOf({ pages: pagesNow })'));
  return { kind: read.kind, headers: read.forms.map((form) => Object.fromEntries(Object.entries(form.header).map(([id, box]) => [id, box.value]))) };
}

const TABLE_HEAD = [
  line(200, ['Date of', 40], ['Amount', 520], ['Approved', 600], ['Plan', 690], ['You May', 770], ['Notes', 850]),
  line(214, ['Service', 40], ['Service Provided', 140], ['Charged', 520], ['Amount', 600], ['Paid', 690], ['Owe', 770]),
];

const PROVIDER_ROWS = [
  line(40, ['Juniper Valley Health Plan', 40], ['Your Name:', 600], ['Odessa M. Carrow', 720]),
  line(60, ['Your Member Number:', 600], ['JVH7741902', 760]),
  line(80, ['Date Processed:', 600], ['04/02/2026', 720]),
  line(120, ['EXPLANATION OF BENEFITS  THIS IS NOT A BILL', 40]),
  ...TABLE_HEAD,
  line(240, ['Fernhill Family Practice, Rendering: Tomas Eberly, MD, NPI 1548203377, Out of network', 40]),
  line(256, ['Claim Number JV26-0311-4471', 40]),
  line(272, ['03/11/2026', 40], ['Office visit (99213)', 140], ['$180.00', 520], ['$96.00', 600], ['$56.00', 690], ['$40.00', 770], ['K1', 850]),
  line(288, ['Total for this claim', 40], ['$180.00', 520], ['$96.00', 600], ['$56.00', 690], ['$40.00', 770]),
  line(312, ['Sable Point Imaging, In network', 40]),
  line(328, ['Claim Number JV26-0318-5520', 40]),
  line(344, ['03/18/2026', 40], ['Chest X-ray (71046)', 140], ['$150.00', 520], ['$60.00', 600], ['$60.00', 690], ['$0.00', 770], ['K2', 850]),
  line(360, ['Total for this claim', 40], ['$150.00', 520], ['$60.00', 600], ['$60.00', 690], ['$0.00', 770]),
  line(400, ['Notes for Claims Above', 40]),
  line(420, ['Claim JV26-0311-4471: K1 Your provider is out of the network; you pay your', 40]),
  line(436, ['coinsurance.', 40]),
  line(452, ['Claim JV26-0318-5520: K2 Paid in full.', 40]),
];

const PLAIN_WORDS = [
  line(40, ['Tamarack Mutual Health', 40]),
  line(80, ['Hello Odessa Carrow,', 40], ['Member ID', 700]),
  line(96, ['WQ-55120', 700]),
  line(120, ['We processed these claims on', 700]),
  line(136, ['4/2/26', 700]),
  line(170, ['Your visit to Lindenmoor Podiatry', 40]),
  line(186, ['Who got care: Rafe Carrow', 40], ['Who gave care: Greta Solvang, DPM', 300], ['Claim number: TM-40218', 620]),
  ...TABLE_HEAD,
  line(240, ['3/9/26', 40], ['Office visit', 140], ['$168.00', 520], ['$112.00', 600], ['$0.00', 690], ['$112.00', 770], ['1', 850]),
  line(256, ['3/9/26', 40], ['Nail care', 140], ['$90.00', 520], ['$50.00', 600], ['$40.00', 690], ['$10.00', 770], ['2', 850]),
  line(290, ['This provider is not in your plan\'s network.', 40]),
  line(320, ['What the notes mean: 1 Applied to your yearly deductible. 2 Your', 40]),
  line(336, ['20% coinsurance.', 40]),
  line(380, ['Questions? Call us at 1-800-555-0100.', 40]),
];




// Each claim's notes run on after their heading under its table, before the next claim's number.
const claimWithNotes = (top, number, notes) => [
  line(top, ['Claim number: ' + number, 40], ['Provider: Alder Creek Clinic', 400], ['We finished this claim on: ' + notes[3], 700]),
  ...TABLE_HEAD.map(([, ...words], k) => [top + 30 + 14 * k, ...words]),
  line(top + 70, ['03/02/2026', 40], ['Office visit', 140], ['$120.00', 520], ['$80.00', 600], ['$64.00', 690], ['$16.00', 770], [notes[0], 850]),
  // The heading run into its notes, or alone over them.
  ...(notes[2] ? [line(top + 110, [notes[2], 40]), line(top + 126, [notes[1], 40])] : [line(top + 110, ['Remark Code Explanations: ' + notes[1], 40])]),
];
const NOTES_PER_CLAIM = [
  line(40, ['Birchwood Health Plan', 40], ['Member: Odessa Carrow', 600]),
  line(60, ['Member ID: BW-3390117', 600]),
  ...claimWithNotes(100, 'BW-0001-7720', ['01', '01 Applied to your deductible. 02 Your coinsurance.', '', '3/20/26']),
  ...claimWithNotes(260, 'BW-0001-7731', ['CO-3', 'CO-3 - Your copay for this visit.', 'What the claim notes mean', '3/24/26']),
];

// Claims headed by their counts, each a block of facts over its services' stanzas.
const STANZA_HEADINGS = [
  line(40, ['Pinecrest Advantage Plus', 40]),
  line(70, ['Your Claims Notice', 40], ['THIS IS NOT A BILL', 700]),
  line(100, ['Member: Wendell Okonkwo-Reyes', 40], ['Member ID: PAP-7102-48865', 400]),
  line(140, ['Claim 1 of 3 | Reference CBH2612047781', 40]),
  line(160, ['Member receiving care: Noah R. Fairweather', 40]),
  line(180, ['Billed by: Riverbend Counseling Collaborative, seen by Imogen Szabo, LCSW', 40]),
  line(200, ['NPI 1730596284 · Tax ID 83-4419027 · In network', 40]),
  line(230, ['1. Nov 4, 2026 — Psychotherapy, 60 minutes CPT 90837', 40]),
  line(250, ['Billed by provider ......', 60], ['190.00', 400]),
  line(270, ['We paid .........', 60], ['40.00', 400]),
  line(300, ['Claim 2 of 3 | Claim # 2604-90377-02', 40]),
  line(320, ['Care provided by: Cascade Heart & Vascular', 40]),
  line(340, ['In network', 40]),
  line(370, ['1. Apr 21, 2026 — Heart ultrasound (93306)', 40]),
  line(390, ['Amount billed _ _ _ _', 60], ['$1,140.00', 400]),
  line(430, ['Claim 3 of 3 | Claim number 2611-CH-00931', 40]),
  line(450, ['Care provided by: Summit Spine Chiropractic, seen by Dana Veltri, DC', 40]),
  line(470, ['NPI 1386204957, Out of network', 40]),
  line(500, ['1. 11/03/26 – Spinal manipulation Proc 98941, modifier AT see note 72', 40]),
  line(520, ['Amount billed .......', 60], ['$68.00', 400]),
  line(550, ['Explanation of codes', 60]),
  line(566, ['72 Visit limit reached. Chiropractic visits over 20 a plan year are not covered.', 60]),
  line(584, ['Keep this notice with your health records. Language help is available at no cost.', 20]),
];

test('claim facts in a provider row, under plain words and in notes are each claim\'s', () => {
  const cases = [
    [PROVIDER_ROWS, [
      { memberId: 'JVH7741902', practice: 'Fernhill Family Practice', doctor: 'Tomas Eberly, MD', network: 'Out of network',
        remarks: 'K1 Your provider is out of the network; you pay your coinsurance.' },
      { memberId: 'JVH7741902', practice: 'Sable Point Imaging', network: 'In network', remarks: 'K2 Paid in full.' }]],
    [PLAIN_WORDS, [
      { member: 'Odessa Carrow', memberId: 'WQ-55120', processedDate: '2026-04-02', practice: 'Lindenmoor Podiatry', patient: 'Rafe Carrow', doctor: 'Greta Solvang, DPM',
        network: 'Out of network', remarks: '1 Applied to your yearly deductible. 2 Your 20% coinsurance.' }]],
    [NOTES_PER_CLAIM, [{ remarks: '01 Applied to your deductible. 02 Your coinsurance.', processedDate: '2026-03-20' },
      { remarks: 'CO-3 - Your copay for this visit.', processedDate: '2026-03-24' }]],
    // The doctor after "seen by"; the network on the line under the name, or after the provider's numbers.
    [STANZA_HEADINGS, [
      { claim: 'CBH2612047781', patient: 'Noah R. Fairweather', practice: 'Riverbend Counseling Collaborative', doctor: 'Imogen Szabo, LCSW', npi: '1730596284',
        tin: '83-4419027', network: 'In network' },
      { claim: '2604-90377-02', practice: 'Cascade Heart & Vascular', network: 'In network' },
      // The page's fine print set out left of the claim's notes is none of them.
      { claim: '2611-CH-00931', practice: 'Summit Spine Chiropractic', doctor: 'Dana Veltri, DC', npi: '1386204957', network: 'Out of network',
        remarks: '72 Visit limit reached. Chiropractic visits over 20 a plan year are not covered.' }]],
    // With no plan's name over it, a claim's label names no plan.
    [STANZA_HEADINGS.slice(1), [{ plan: undefined, patient: 'Noah R. Fairweather' }, {}, {}]],
  ];
  for (const [lines, expected] of cases) {
    const read = headers(lines);
    assert.equal(read.kind, 'eob');
    assert.equal(read.headers.length, expected.length);
    expected.forEach((want, k) => {
      for (const [id, value] of Object.entries(want)) assert.equal(read.headers[k][id], value, `form ${k + 1} ${id}`);
    });
  }
});
