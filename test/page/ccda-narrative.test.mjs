// The one reader of narrative tables and the records made from its rows, on
// small documents of the kinds real exports write (fixtures/ccda-faults):
// every row and paragraph kept, headings of any depth and group rows, each
// row's own day, values as they are meant, text as it is printed, and no
// item or document counted twice.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { JSDOM } from 'jsdom';
import { loadScripts, plain } from './harness.mjs';
import {
  FAULTS, ccd, ccdaReader, faultText, patientHeader, portalPackage, section,
} from './ccda.mjs';

const read = ccdaReader();
const fault = (name) => read(faultText(name), name);
const recordsOf = (doc, key = null) => doc.records.filter((r) => !key || r.category === key);
const sectionOf = (doc, key) => doc.sections.find((s) => s.key === key);
const tablesOf = (s) => s.tables.map((t) => [t.caption, t.headers, ...t.rows]);
const flatText = (text) => String(text).replace(/\s+/g, ' ').trim().toLowerCase();

// Every text the narrative writes in a cell, a paragraph or a list item
// (but its section's title again), each of which the read must keep in a
// record or the summary.
function narrativeTexts(xml) {
  const { window } = new JSDOM('');
  const doc = new window.DOMParser().parseFromString(xml, 'application/xml');
  const texts = [];
  for (const element of doc.getElementsByTagNameNS('*', 'section')) {
    const title = flatText(element.getElementsByTagNameNS('*', 'title')[0]?.textContent || '');
    for (const part of element.getElementsByTagNameNS('*', '*')) {
      if (!['td', 'paragraph', 'item', 'caption'].includes(part.localName) || part.getElementsByTagNameNS('*', 'item').length) continue;
      const said = flatText(part.textContent).replace(/:$/, '');
      if (said && said !== title && !/^\d{2}\/\d{2}\/\d{4}$/.test(said)) texts.push(said);
    }
  }
  return texts;
}

function keptTexts(doc) {
  return flatText([
    ...doc.records.map((r) => r.text),
    ...doc.sections.flatMap((s) => [...s.paras, ...s.tables.flatMap((t) => [t.caption, ...t.rows.flat()])]),
  ].join(' \n '));
}

test('every row and paragraph of a section reaches a record or the summary; short rows count as much as long ones', () => {
  const doc = fault('narrative-rows-kept.xml');
  const kept = keptTexts(doc);
  for (const said of narrativeTexts(faultText('narrative-rows-kept.xml'))) assert.ok(kept.includes(said), `lost: ${said}`);

  const brief = (category) => recordsOf(doc, category).map((r) => [r.date, r.text.split('\n\n').pop()]);
  // Each instruction row is a record, the short ones too.
  assert.deepEqual(brief('Discharge Summary'), [
    ['2024-05-02', 'Diet: Diabetic low salt diet'],
    ['2024-05-03', 'Medications: take every medicine as prescribed and bring the list to each visit.'],
    ['2024-05-04', 'Walk daily'],
  ]);
  // The plan's rows, each its own, and the paragraph written before its table.
  assert.deepEqual(brief('Care Plans'), [
    ['2024-09-22', 'Goal: Colonoscopy. Due on Sep-22-2024'],
    ['2024-05-02', 'Care Goal: Pulse Oximetry 95%'],
    ['2024-05-20', 'Urinalysis panel'],
    ['2024-06-01', 'Physical therapy for strengthening exercises of the left knee twice a week'],
    ['2024-05-10', 'Schedule an appointment with Dr Seven after 1 week for follow up at the outpatient clinic.'],
  ]);
  assert.deepEqual(brief('Office / Clinic Notes').map(([, text]) => text), [
    'Type 2 diabetes mellitus without complications, above goal today',
    'Knee pain',
    'Knee pain is improving with exercise; blood sugar remains above goal.',
  ]);
  // A line before a table names whom it is of; the section's title again names nothing.
  const family = sectionOf(doc, 'family');
  assert.deepEqual([tablesOf(family), family.paras], [[
    ['Father (deceased)', ['Diagnosis', 'Age At Onset'], ['Myocardial Infarction (cause of death)', '57']],
    ['Mother', ['Diagnosis', 'Age At Onset'], ['Hypertension', '60']],
  ], []]);
});

test('a table of short items stays in the summary; the text beside a table stays where it was written', () => {
  const cases = [
    // A plan of short items only: the Health Summary keeps it as a table, the sentence before it as a paragraph.
    [section('18776-5', 'Plan', '<paragraph>Labs were ordered today.</paragraph><table><thead><tr><th>Order</th><th>Date</th></tr></thead>'
      + '<tbody><tr><td>CBC</td><td>1/2/2026</td></tr><tr><td>Lipid panel</td><td>1/2/2026</td></tr></tbody></table>'),
    { records: [], paras: ['Labs were ordered today.'], tables: [['', ['Order', 'Date'], ['CBC', '2026-01-02'], ['Lipid panel', '2026-01-02']]] }],
    // A label and its value written as two runs are one text, not the label of the table below.
    [section('18776-5', 'Plan', '<content styleCode="Bold">Hand-off:</content><content>Nurse Ida to Dr Lee</content><br/>'
      + '<table><thead><tr><th>Order</th><th>Date</th></tr></thead><tbody><tr><td>CBC</td><td>1/2/2026</td></tr></tbody></table>'),
    { records: [], paras: ['Hand-off: Nurse Ida to Dr Lee'], tables: [['', ['Order', 'Date'], ['CBC', '2026-01-02']]] }],
    // A sentence that says what the patient has is no title.
    [section('11450-4', 'Problems', '<paragraph>Patient has Asthma</paragraph><table><thead><tr><th>Problem</th></tr></thead><tbody><tr><td>Asthma</td></tr></tbody></table>'),
      { records: [], paras: ['Patient has Asthma'], tables: [['', ['Problem'], ['Asthma']]] }],
  ];
  for (const [body, expected] of cases) {
    const doc = read(ccd({ sections: body }));
    const [got] = doc.sections;
    assert.deepEqual({ records: doc.records, paras: got.paras, tables: tablesOf(got) }, expected, body);
  }
});

test('headings of several rows and heading rows inside the body; group rows give their panel, day, lab and doctor', () => {
  const doc = fault('narrative-headings.xml');
  assert.deepEqual(doc.records.map((r) => [r.name, r.date, r.provider]), [
    ['Complete Blood Count', '2008-01-03', 'Ann Lee, MD'],
    ['Basic Metabolic Panel', '2008-01-05', ''],
    ['Vitamin D', '2015-06-22', ''],
    ['Ferritin', '2015-06-22', ''],
    ['Vitamin D', '2015-06-29', ''],
    ['XR Chest 2 Views', '2017-10-04', ''],
  ]);
  assert.equal(doc.records[0].text, 'WBC: 6.7 10*3/uL    (normal 4.0-10.5)\nHemoglobin: 13.2 g/dL    (normal 12.0-15.5)\n\n'
    + 'Collected: 01/03/2008\nPerforming Lab: Valley Reference Laboratory\nOrdered by: Dr. Ann Lee, MD');
  // The title row is the caption; the real headings head the columns; a heading
  // written again is passed over, and new headings start a table of their own.
  assert.deepEqual(sectionOf(doc, 'results').tables.map((t) => [t.caption, t.headers, t.rows.length]), [
    ['LABORATORY RESULTS', ['Test', 'Test', 'Result', 'Units', 'Reference Range'], 3],
    ['', ['Date', 'Name', 'Value', 'Flag'], 3],
    ['', ['Study', 'Impression', 'Read By'], 1],
  ]);
  assert.deepEqual(tablesOf(sectionOf(doc, 'vitals')), [[
    'Office Measurements', ['Date', 'Blood Pressure Systolic', 'Blood Pressure Diastolic', 'Pulse'],
    ['2015-06-22', '132', '84', '72'], ['2015-06-29', '128', '80', '70'],
  ]]);
});

test('group rows of every kind: a day over panels, a lab written under its panel, a doctor alone, a table written all in heading cells', () => {
  const table = (rows, head = '<thead><tr><th>Component</th><th>Value</th></tr></thead>') => read(ccd({
    sections: section('30954-2', 'Results', `<table>${head}<tbody>${rows}</tbody></table>`),
  }));
  const across = (text) => `<tr><td colspan="2">${text}</td></tr>`;
  const row = (a, b) => `<tr><td>${a}</td><td>${b}</td></tr>`;
  const cases = [
    // A day heads the panels under it until the next day.
    [across('07/01/2024') + across('<content styleCode="Bold">CBC</content>') + row('WBC', '5.0') + across('<content styleCode="Bold">BMP</content>') + row('Sodium', '140')
      + across('07/08/2024') + across('<content styleCode="Bold">CBC</content>') + row('WBC', '5.5'),
    [['CBC', '2024-07-01', ''], ['BMP', '2024-07-01', ''], ['CBC', '2024-07-08', '']]],
    // A lab or an ordering doctor written under the panel's rows tells of that panel.
    [across('LIPID PANEL') + row('LDL', '99') + across('Ordering provider: Kim Wu, MD') + across('HEMOGLOBIN A1C') + row('A1c', '6.1'),
      [['Lipid Panel', '2026-03-01', 'Kim Wu, MD'], ['Hemoglobin A1C', '2026-03-01', '']]],
    // A panel's own collection day outranks the day heading over it.
    [across('07/01/2024') + across('URINALYSIS') + across('Specimen collected: 06/30/2024 Order date: 07/01/2024') + row('pH', '6.0'),
      [['Urinalysis', '2024-06-30', '']]],
  ];
  for (const [rows, expected] of cases) assert.deepEqual(table(rows).records.map((r) => [r.name, r.date, r.provider]), expected, rows);

  // Every row in heading cells: the first heads the rest.
  const allHeads = read(ccd({ sections: section('10160-0', 'Medications', '<table><tbody><tr><th>Name</th><th>Dose</th></tr><tr><th>Aspirin</th><th>81 mg</th></tr></tbody></table>') }));
  assert.deepEqual(tablesOf(allHeads.sections[0]), [['', ['Name', 'Dose'], ['Aspirin', '81 mg']]]);
  // A label alone across a table tells of the row after it; it heads nothing.
  const related = read(ccd({
    sections: section('75310-3', 'Concerns', '<table><thead><tr><th>Concern</th><th>Status</th></tr></thead><tbody>'
      + '<tr><td>Overweight</td><td>Active</td></tr><tr><td colspan="2">Related To:</td></tr><tr><td>Fatigue</td><td>Active</td></tr></tbody></table>'),
  }));
  assert.deepEqual(tablesOf(related.sections[0]), [['', ['Concern', 'Status'], ['Overweight', 'Active'], ['Fatigue', 'Active']]]);
});

test('each record takes its own row\'s day: its day column in any printed form, a ditto mark, its coded time, a day written in it', () => {
  const doc = fault('row-dates.xml');
  assert.deepEqual(recordsOf(doc, 'Laboratory').map((r) => [r.name, r.date]), [
    ['Vitamin B12', '2015-06-29'],
    ['Folate', '2015-06-23'],
    // Its own day, though a coded entry of its name is of another.
    ['TSH', '2015-06-22'],
    ['Free T4', '2015-06-22'],
    ['Iron', '2015-07-01'],
    ['Ferritin', '2015-06-22'],
    ['Lipase', '2015-06-24'],
    ['Amylase', '2015-06-25'],
    // Nothing of its own: the visit's day.
    ['Magnesium', '2017-10-04'],
  ]);
  assert.deepEqual(recordsOf(doc, 'Care Plans').map((r) => r.date), ['2015-11-15', '2015-07-12', '2015-08-03', '2017-10-04']);

  // A note table's row: its day column before the visit its encounter column names.
  const notes = read(ccd({
    sections: section('34109-9', 'Notes', '<table><thead><tr><th>Encounter</th><th>Date</th><th>Note</th></tr></thead><tbody>'
      + '<tr><td>V-7</td><td>06/22/2015</td><td>Seen for a follow-up of the knee; swelling is down and the range of motion is better.</td></tr>'
      + '<tr><td>V-7</td><td/><td>Phone call: the patient asked whether to keep icing the knee; told to continue for a week.</td></tr></tbody></table>')
      + section('46240-8', 'Encounters', '', '<entry><encounter><id extension="V-7"/><effectiveTime value="20150620"/></encounter></entry>'),
  }));
  assert.deepEqual(notes.records.map((r) => r.date), ['2015-06-22', '2015-06-20']);

  // A result item whose table gives its rows a day: that day, not the document's.
  const item = read(ccd({
    sections: section('30954-2', 'Results', '<list><item><caption>CBC</caption><table><thead><tr><th>Component</th><th>Value</th><th>Collected</th></tr></thead>'
      + '<tbody><tr><td>WBC</td><td>6.1</td><td>06/22/2015</td></tr></tbody></table></item></list>'),
  }));
  assert.deepEqual(item.records.map((r) => [r.name, r.date]), [['CBC', '2015-06-22']]);
});

test('values as the document means them: unheaded columns, a referral, a visit\'s own words, a doctor in a code, a place of "UNK", a list number', () => {
  const doc = fault('values-as-written.xml');
  const instructions = recordsOf(doc, 'Discharge Summary');
  assert.equal(new Set(instructions.map((r) => r.text)).size, 3);
  for (const [drug, dose, route] of [['Lisinopril 10 mg tablet', '10 mg', 'by mouth'], ['Metformin 500 mg tablet', '500 mg', 'by mouth'], ['Insulin glargine', '20 units', 'under the skin']]) {
    assert.ok(instructions.some((r) => r.text.startsWith(`${drug}\n${dose}\n${route}\n\n`)), drug);
  }
  assert.deepEqual(recordsOf(doc, 'Care Plans').map((r) => [r.name, r.date]), [
    ['Plan Of Treatment — Future Visits', '2024-03-15'],
    ['Plan Of Treatment — Referral', '2024-04-02'],
  ]);
  assert.deepEqual(doc.encounters.map((v) => [v.type, v.doctor, v.doctorSpecialty, v.location]), [
    ['Consultation', 'Ann Lee, MD', 'Family Medicine', 'Lakeside Clinic'],
    ['New Patient Visit', 'Omar Haddad, MD', '', 'Lakeside Clinic'],
    ['Re-Check', 'Jane Roe', '', ''],
  ]);
  assert.deepEqual(doc.payers.map((p) => [p.name, p.member, p.group]), [['Anaheim Managed Health', 'AMH-5521', 'G-100'], ['Coastal Dental Mutual', 'CD-9', '']]);

  // A code's name that is a specialty stays one, whatever system names it.
  const performer = (code) => read(ccd({
    sections: section('46240-8', 'Encounters', '', `<entry><encounter><id extension="V1"/><effectiveTime value="20260105"/><performer><assignedEntity>${code}`
      + '<assignedPerson><name><given>Li</given><family>Wu</family></name></assignedPerson></assignedEntity></performer></encounter></entry>'),
  })).encounters[0];
  const cases = [
    ['<code displayName="Internal Medicine"/>', ['Li Wu', 'Internal Medicine']],
    ['<code displayName="Wu, Li"/>', ['Li Wu', '']],
    ['<code displayName="Li Wu"/>', ['Li Wu', '']],
    ['<code codeSystem="2.16.840.1.113883.6.101" displayName="Nurse Practitioner"/>', ['Li Wu', 'Nurse Practitioner']],
  ];
  for (const [code, expected] of cases) assert.deepEqual([performer(code).doctor, performer(code).doctorSpecialty], expected, code);
});

const { window } = new JSDOM('');
const intake = loadScripts(['import-records'], { DOMParser: window.DOMParser });
const bytesOf = (name) => new Uint8Array(fs.readFileSync(path.join(FAULTS, name)));

test('text as printed: Windows-1252 with no declaration, HTML\'s names, capitals, nested lists and a narrative in CDATA', async () => {
  const [doc] = plain((await intake.OVL_CCDA.readFiles([{ name: 'summary.xml', bytes: bytesOf('windows-1252.xml') }])).docs);
  assert.equal(doc.docTitle, 'Visit Summary – Clinique Saint-André');
  assert.deepEqual(doc.sections[0].tables[0].rows, [
    ['Ibuprofen 200 mg tablet', 'Take 1–2 tablets every 6 hours – “with food”'], ['Betahistine for Ménière’s disease', 'Twice daily'],
  ]);
  assert.ok(!JSON.stringify(doc).includes('\ufffd'));
  // A declared encoding is read as declared; a byte-order mark says UTF-8 or UTF-16.
  const named = '<?xml version="1.0" encoding="ISO-8859-1"?>';
  const cases = [
    [Uint8Array.from([...Buffer.from(named), ...Buffer.from(ccd({ header: patientHeader('<name><given>Ren\u00e9e</given></name>') }).slice(38), 'latin1')]), 'Renée'],
    [Uint8Array.from([0xff, 0xfe, ...Buffer.from(ccd({ header: patientHeader('<name><given>Zoë</given></name>') }), 'utf16le')]), 'Zoë'],
    [Uint8Array.from([0xef, 0xbb, 0xbf, ...Buffer.from(ccd({ header: patientHeader('<name><given>Łucja</given></name>') }))]), 'Łucja'],
  ];
  for (const [bytes, name] of cases) {
    const [read] = plain((await intake.OVL_CCDA.readFiles([{ name: 'x.xml', bytes }])).docs);
    assert.equal(read.patient.name, name);
  }

  const html = fault('html-narrative.xml');
  assert.deepEqual(sectionOf(html, 'problems').paras, ['Costochondritis', 'Get Well Clinic follow-up', 'Reviewed today']);
  assert.deepEqual(tablesOf(sectionOf(html, 'medications')), [['', ['Medication', 'Started', 'Reason'], ['Naproxen 250 mg tablet', '2024-07-01', 'Chest wall pain']]]);
  assert.deepEqual(tablesOf(sectionOf(html, 'allergies')), [['', ['Substance', 'Reaction'], ['Penicillin', 'Hives'], ['Latex', 'Rash']]]);
  assert.equal(recordsOf(html, 'Discharge Summary')[0].text,
    'Knee care after the injection\nIce the knee for 20 minutes three times a day\nKeep the leg raised when sitting\n\nCall the clinic for fever');
});

test('a narrative row that repeats a coded item is one row; an item the narrative lacks still gets its row', () => {
  const doc = fault('repeated-immunizations.xml');
  assert.deepEqual(tablesOf(doc.sections[0]), [
    ['', ['Vaccine', 'Date Given'], ['Fluzone Quadrivalent', '2023-10-01'], ['Boostrix', '2021-04-15'], ['Shingrix (dose 1)', '2022-02-01'], ['Shingrix (dose 2)', '2022-05-01']],
    ['', ['Immunization', 'Date', 'Status'], ['Pneumococcal conjugate PCV 20', '2024-01-10', 'Completed']],
  ]);
  // A paragraph that is only an item's name gives way to the coded row, which says more.
  const named = read(ccd({
    sections: section('10160-0', 'Medications', '<paragraph ID="m1">Metformin 500 MG Oral Tablet</paragraph>',
      '<entry><substanceAdministration><effectiveTime value="20190302"/><consumable><manufacturedProduct><manufacturedMaterial>'
      + '<code><originalText><reference value="#m1"/></originalText></code></manufacturedMaterial></manufacturedProduct></consumable></substanceAdministration></entry>'),
  }));
  assert.deepEqual([named.sections[0].paras, tablesOf(named.sections[0])], [[], [['', ['Medication', 'Start'], ['Metformin 500 MG Oral Tablet', '2019-03-02']]]]);
});

test('a portal package of 29 files holding 13 documents reads as 13', async () => {
  const zip = portalPackage();
  const entries = await intake.OVL_CCDA.unzip(zip);
  assert.equal(entries.length, 29);
  const result = plain(await intake.OVL_CCDA.readFiles([{ name: 'download.zip', bytes: zip }]));
  assert.equal(result.docs.length, 13);
  assert.deepEqual(result.skipped, []);
  assert.deepEqual(result.docs.map((doc) => doc.docDate), Array.from({ length: 13 }, (_, i) => `2024-01-${i + 10}`));
});
