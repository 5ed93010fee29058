// The portal-download reader on real exports that we did not write
// (../shared/fixtures/ccda): key fields per document, not whole snapshots.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { JSDOM } from 'jsdom';
import { ccdaReader, fixtureNames, fixtureText } from './ccda.mjs';

const read = ccdaReader();
const cache = new Map();
const doc = (name) => {
  if (!cache.has(name)) cache.set(name, read(fixtureText(name), name));
  return cache.get(name);
};
const DATE = /^(\d{4}-\d{2}-\d{2})?$/;

test('every shared document reads into a whole document, whatever its file looks like', () => {
  for (const name of fixtureNames()) {
    const got = doc(name);
    assert.ok(got, `${name} was not read`);
    assert.equal(got.fileName, name);
    assert.ok(got.patient.name, `${name}: no patient name`);
    assert.match(got.patient.dob, DATE, name);
    assert.ok(got.docTitle, name);
    for (const record of got.records) {
      assert.match(record.date, DATE, `${name}: ${record.name}`);
      assert.ok(record.category && record.name && record.text, `${name}: a record without category, name or text`);
    }
    for (const table of got.sections.flatMap((s) => s.tables)) {
      assert.ok(table.rows.every((row) => row.length === table.headers.length), `${name}: a ragged table`);
    }
  }
});

test('patients: name and birth date only, from exports of many systems', () => {
  const cases = [
    ['hl7_CCD1_Eve_Betterhalf.XML', 'Eve Betterhalf', '1975-05-01'],
    ['sampleccdas_Greenway_26775_ExportSummary_BOM_CRLF.xml', 'Data 5 Export5', '1962-10-22'],
    ['sampleccdas_Partners_LMR1TEST_nodecl.xml', 'ONETEST BWHCKDRISKTEST', '1944-01-01'],
    ['onc_FollowMyHealth_portal_AliceNewman_Ambulatory_Summary.xml', 'Alice Jones Newman', '1970-05-01'],
    ['onc_360Oncology_portal_JeremyBates_health_summary.xml', 'Jeremy V Bates jr', '1980-08-01'],
    ['sampleccdas_Kareo_CCD_export.ccd', 'JOEY MILLER', '1947-10-10'],
    ['onc_HealthGrid_t1inps1_mojibake.txt', 'Rebecca Jones Larson', '1970-05-01'],
    ['sampleccdas_Kinsights_child_immunizations.xml', 'Timmy Wilkinson', '2011-04-01'],
    ['hl7_Unstructured_embedded_PDF.xml', 'Henry L Levin', '1953-03-02'],
  ];
  for (const [name, patient, dob] of cases) assert.deepEqual(doc(name).patient, { name: patient, dob }, name);
  // An identifier, such as the social security number CCD1 carries, is never read.
  assert.ok(!JSON.stringify(doc('hl7_CCD1_Eve_Betterhalf.XML')).includes('444222222'));
});

test('practices: name, NPI and TIN', () => {
  const cases = [
    ['onc_MedConnect_ALICE_NEWMAN_CCD_TIN.xml', { name: 'MedConnect MU3 Clinic', npi: '1234567890', tin: '101452895' }],
    ['onc_NextGen_1.3AllPatients-C0001597_encounters.xml', { name: 'Default Practice', npi: '1093929010', tin: '', address: '100 Main St · Horsham, PA 19044' }],
    ['hl7_Progress_Note.xml', { name: 'Good Health Clinic', npi: '111122223333', tin: '' }],
    ['sampleccdas_Kareo_CCD_export.ccd', { name: '', npi: '', tin: '' }],
  ];
  for (const [name, expected] of cases) {
    const { org } = doc(name);
    assert.deepEqual(Object.fromEntries(Object.keys(expected).map((key) => [key, org[key]])), expected, name);
  }
  // The record system that wrote the file is named apart from the practice.
  assert.equal(doc('sampleccdas_Cerner_Transition_of_Care_Referral_Summary.xml').ehr, 'Cerner Corporation');
});

test('sections keyed by their codes, in document order, boilerplate and body-less documents aside', () => {
  assert.deepEqual(doc('hl7_CCD1_Eve_Betterhalf.XML').sections.map((s) => s.key), [
    'advanceDirectives', 'allergies', 'encounters', 'family', 'functional', 'immunizations', 'equipment',
    'medications', 'payers', 'plan', 'problems', 'procedures', 'results', 'social', 'vitals',
  ]);
  const discharge = doc('hl7_Discharge_Summary.xml').sections.map((s) => s.key);
  assert.ok(discharge.includes('hospitalCourse') && discharge.includes('t:hospital-discharge-physical'), discharge.join());
  assert.deepEqual(doc('hl7_Unstructured_embedded_PDF.xml').sections, []);
  // No narrative at all: the coded entries give the lists; the vital signs stay empty.
  const quiet = doc('sampleccdas_Kinsights_child_immunizations.xml').sections;
  assert.deepEqual(quiet.map((s) => [s.key, s.tables.reduce((rows, t) => rows + t.rows.length, 0) + s.paras.length]), [
    ['allergies', 1], ['medications', 2], ['immunizations', 19], ['problems', 14], ['vitals', 0],
  ]);
  // nullFlavor sections read as empty ones.
  const nulled = doc('hl7_CCD2_nullFlavor_sections.xml').sections.filter((s) => s.key === 'medications' || s.key === 'problems');
  assert.equal(nulled.length, 2);
});

test('visits with their CPT and ICD-10 codes and doctors', () => {
  const nextGen = doc('onc_NextGen_1.3AllPatients-C0001597_encounters.xml');
  assert.equal(nextGen.encounters.length, 12); // the thirteenth encounter is a note's, not a visit
  assert.deepEqual(nextGen.encounters[0], {
    sourceId: '0629bbd3-a15d-4e82-a938-6e8ca06fd3af', num: '3', date: '2017-06-07', type: 'PREV VISIT, EST, AGE 1-4', cpt: '99392',
    doctor: 'Albert Davis', doctorNpi: '', doctorSpecialty: '', location: 'Seattle Grace Oncology Clinic', diagnoses: ['R50.9', 'R09.81'],
  });
  assert.deepEqual(nextGen.encounters.map((v) => v.date).slice(-2), ['2017-03-22', '2017-03-20']);
  assert.deepEqual(nextGen.doctors, [
    { name: 'Albert Davis', npi: '', specialty: '' }, { name: 'John Williams', npi: '1285897439', specialty: '' },
    { name: 'Clinical Provider', npi: '', specialty: '' }, { name: 'Practitioner', npi: '', specialty: '' },
    { name: 'Smokepro1 Test', npi: '', specialty: '' },
  ]);

  const [visit] = doc('hl7_CCD1_Eve_Betterhalf.XML').encounters;
  assert.deepEqual([visit.date, visit.cpt, visit.doctorNpi, visit.doctorSpecialty, visit.location], ['2012-09-27', '99213', '333444555', 'General physician', 'Good Health Urgent Care']);
  assert.deepEqual(doc('onc_Meditech_Larson_CCD_payer_BlueCross.xml').encounters.map((v) => [v.date, v.diagnoses]), [['2015-06-22', ['N18.9', 'D63.1']]]);
  assert.deepEqual(doc('sampleccdas_Allscripts_SCM_Kidd_Kari_discharge.xml').doctors, [{ name: 'Karen Kidder', npi: '2097459947', specialty: '' }]);
});

test('plans from the two documents with real policies', () => {
  assert.deepEqual(doc('hl7_CCD1_Eve_Betterhalf.XML').payers, [{
    name: 'Good Health Insurance', member: '1138345', relationship: 'self', holderName: '', sequence: '2',
    start: '', end: '', ended: false, phone: '(555)555-1515', planType: 'Self-pay', group: '',
  }]);
  assert.deepEqual(doc('onc_Meditech_Larson_CCD_payer_BlueCross.xml').payers, [{
    name: 'BLUE CROSS', member: '', relationship: '', holderName: '', sequence: '', start: '', end: '', ended: false, phone: '',
    planType: 'Health Maintenance Organization (HMO)', group: '',
  }]);
  // "Not available" payers sections give no plan.
  for (const name of ['onc_FollowMyHealth_portal_AliceNewman_Ambulatory_Summary.xml', 'onc_HenrySchein_CDA_Newman_g9.xml', 'onc_iPatientCare_DS_B1_Sample2_narrative.xml']) {
    assert.deepEqual(doc(name).payers, [], name);
  }
});

test('medical records: notes, assessments, plans and results with their categories, names and dates', () => {
  const summary = (name) => doc(name).records.map((r) => [r.category, r.name, r.date]);
  assert.deepEqual(summary('onc_HealthGrid_t1inps1_mojibake.txt'), [
    ['Office / Clinic Notes', 'Assessment', '2015-06-22'],
    // Every planned row, the short ones too, each on its own Start Date.
    ['Care Plans', 'Plan Of Treatment', '2015-06-22'],
    ['Care Plans', 'Plan Of Treatment', '2015-06-22'],
    ['Care Plans', 'Plan Of Treatment', '2015-06-29'],
    ['Care Plans', 'Plan Of Treatment', '2015-07-01'],
    ['Discharge Summary', 'Hospital Discharge Instructions', '2015-06-22'],
    ['Discharge Summary', 'Hospital Course', '2015-06-22'],
  ]);
  assert.deepEqual(summary('hl7_Discharge_Summary.xml'), [
    ['Progress Notes', 'HISTORY OF PRESENT ILLNESS', '2014-09-17'],
    ['Discharge Summary', 'HOSPITAL COURSE', '2014-09-17'],
    ['Discharge Summary', 'HOSPITAL DISCHARGE INSTRUCTIONS', '2014-09-17'],
  ]);
  const partners = doc('sampleccdas_Partners_LMR1TEST_nodecl.xml').records;
  assert.deepEqual(partners[1], {
    category: 'Laboratory', name: 'SODIUM', date: '2014-02-11', provider: '',
    text: 'Date: 2014-02-11\nTest: SODIUM\nValue: 141 mmol/L\nReference Range: 136-145 mmol/L\nOrdering Provider: HUSSAIN,SADIA S. M.D.',
  });
  assert.ok(partners.slice(1).every((r) => r.category === 'Laboratory'));
  // A record's text leaves the Health Summary; list-like content stays.
  const healthGrid = doc('onc_HealthGrid_t1inps1_mojibake.txt').sections;
  assert.deepEqual(healthGrid.find((s) => s.key === 'hospitalCourse').paras, []);
  assert.ok(healthGrid.find((s) => s.key === 'medications').tables.length > 0);
  // A doctor seen that day is the record's doctor.
  assert.deepEqual(doc('onc_iPatientCare_DS_B1_Sample2_narrative.xml').records[0].provider, 'Seven Henry');
});

test('narrative oddities: no-break spaces, mis-encoded text and zero-width spaces stay readable', () => {
  const texts = (name) => JSON.stringify(doc(name).sections);
  assert.ok(!texts('onc_OpenVista_B1_AMB_CCD_SAMPLE_2_nbsp.xml').includes('\u00a0'));
  assert.ok(!/ {2}/.test(texts('onc_OpenVista_B1_AMB_CCD_SAMPLE_2_nbsp.xml')));
  assert.ok(texts('onc_HealthGrid_t1inps1_mojibake.txt').includes('1.005'));
});

// The items each list section's coded entries name, counted straight from the
// XML (distinct names, codes in parentheses aside), next to the rows and
// paragraphs the reader gives that section: no section may give fewer.
const ENTRY_KINDS = {
  medications: 'substance', dischargeMeds: 'substance', administeredMeds: 'substance', orderedRx: 'substance', immunizations: 'substance',
  problems: 'problem', pastHistory: 'problem', concerns: 'problem', admitDx: 'problem', dischargeDiagnosis: 'problem', postProcedureDx: 'problem',
  complications: 'problem', allergies: 'allergy', procedures: 'procedure',
};

const within = (element, name) => (element ? [...element.getElementsByTagNameNS('*', name)] : []);

function codedNames(sectionElement, kind, index) {
  const child = (element, name) => [...(element?.children || [])].find((c) => c.localName === name) || null;
  const flat = (text) => String(text ?? '').replace(/\s+/g, ' ').trim();
  const named = (code) => {
    const original = child(code, 'originalText');
    const reference = child(original, 'reference');
    const target = reference && index.get((reference.getAttribute('value') || '').replace(/^#/, ''));
    return flat(original?.textContent) || flat(target?.textContent) || flat(code?.getAttribute('displayName'));
  };
  const negated = (element) => element?.getAttribute('negationInd') === 'true';
  const observations = (top) => (top.localName === 'observation' ? [top]
    : [...top.children].filter((c) => c.localName === 'entryRelationship').map((r) => child(r, 'observation')).filter(Boolean));
  const names = new Set();
  for (const entry of [...sectionElement.children].filter((c) => c.localName === 'entry')) {
    const top = [...entry.children].find((c) => c.localName !== 'templateId');
    if (!top) continue;
    let name = '';
    if (kind === 'substance') {
      const given = top.localName === 'substanceAdministration' ? top : within(top, 'substanceAdministration')[0];
      const material = within(given, 'manufacturedMaterial')[0];
      if (!negated(given)) name = named(child(material, 'code')) || flat(child(material, 'name')?.textContent);
    } else if (kind === 'problem') {
      const observation = observations(top).find((o) => named(child(o, 'value')));
      if (observation && !negated(observation)) name = named(child(observation, 'value'));
    } else if (kind === 'allergy') {
      const [observation] = observations(top);
      const entity = within(observation, 'playingEntity')[0];
      if (observation && !negated(observation)) name = named(child(entity, 'code')) || flat(child(entity, 'name')?.textContent);
    } else if (!negated(top)) {
      name = named(child(top, 'code'));
    }
    const key = name.toLowerCase().replace(/\([^)]*\)/g, ' ').replace(/\s+/g, ' ').trim();
    if (/\p{L}/u.test(key) && !/^(?:no|none|unknown|problem|health concern|substance|vaccination)\b/.test(key)) names.add(key);
  }
  return names.size;
}

test('every list section gives at least as many rows as its coded entries name items', (t) => {
  const { window } = new JSDOM('');
  const table = [];
  for (const name of fixtureNames()) {
    const xml = new window.DOMParser().parseFromString(fixtureText(name).replace(/^\uFEFF/, ''), 'application/xml');
    const index = new Map();
    for (const walker = xml.createTreeWalker(xml, 1); walker.nextNode();) {
      if (walker.currentNode.getAttribute('ID')) index.set(walker.currentNode.getAttribute('ID'), walker.currentNode);
    }
    const elements = [...xml.getElementsByTagNameNS('*', 'section')]
      .filter((s) => !([...s.children].find((c) => c.localName === 'code')?.getAttribute('code') || '').startsWith('X-'));
    doc(name).sections.forEach((read, at) => {
      const kind = ENTRY_KINDS[read.key];
      const coded = kind ? codedNames(elements[at], kind, index) : 0;
      if (!coded) return;
      const rows = read.tables.reduce((sum, shown) => sum + shown.rows.length, 0) + read.paras.length;
      table.push([name, read.key, coded, rows]);
    });
  }
  for (const line of ['fixture | section | coded items | rows', ...table.map((row) => row.join(' | '))]) t.diagnostic(line);
  assert.ok(table.length > 60);
  for (const [name, key, coded, rows] of table) assert.ok(rows >= coded, `${name} ${key}: ${coded} coded items, ${rows} rows`);
});
