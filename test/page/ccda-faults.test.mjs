// The portal-download reader on what real exports do that it once lost or
// invented: names kept only in coded entries, items alone in their rows,
// documents without structured sections, names given by reference,
// impossible times, many visits on few days and placeholder patients. The
// documents are in fixtures/ccda-faults or made here.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ccd, ccdaReader, faultText, patientHeader, section } from './ccda.mjs';

const read = ccdaReader();
const fault = (name) => read(faultText(name), name);
const tablesOf = (sectionRead) => sectionRead.tables.map((t) => [t.headers, ...t.rows]);

test('names kept only in coded entries become rows of their own; a narrative that names its items stays as it is', () => {
  const doc = fault('medications-without-names.xml');
  const medications = doc.sections.find((s) => s.key === 'medications');
  assert.deepEqual(tablesOf(medications), [
    [['Medication', 'Start', 'End', 'Status'],
      ['Lisinopril 10 MG Oral Tablet', '2015-06-23', '', 'Active'],
      // The name through its reference, to a line the narrative's table does not show.
      ['Metformin 500 MG Oral Tablet', '2019-03-02', '2025-01-15', 'Completed']],
    [['Dose', 'Frequency', 'Start Date'], ['10 mg', 'Daily', 'June 23rd, 2015'], ['500 mg', 'Twice daily', 'March 2nd, 2019']],
  ]);
  const problems = doc.sections.find((s) => s.key === 'problems');
  assert.deepEqual(tablesOf(problems), [[['Problem', 'Status'], ['Essential hypertension', 'Active']]]);

  // Entries the narrative names in part: only the others are added; a
  // negated entry ("no known allergies") and a name that is only the kind
  // of thing name no item.
  const entry = (name, extra = '') => `<entry><act><entryRelationship><observation${extra}><effectiveTime><low value="20200101"/></effectiveTime>`
    + `<participant typeCode="CSM"><participantRole><playingEntity><code displayName="${name}"/></playingEntity></participantRole></participant></observation></entryRelationship></act></entry>`;
  const allergies = read(ccd({
    sections: section('48765-2', 'Allergies', '<table><thead><tr><th>Substance</th><th>Reaction</th></tr></thead><tbody><tr><td>Penicillin G</td><td>Hives</td></tr></tbody></table>',
      entry('Penicillin G benzathine') + entry('Peanut') + entry('Latex', ' negationInd="true"') + entry('Substance')),
  })).sections[0];
  assert.deepEqual(tablesOf(allergies), [[['Substance', 'Reaction'], ['Penicillin G', 'Hives']], [['Allergy', 'Onset'], ['Peanut', '2020-01-01']]]);
});

test('an item alone in its row stays; list headings become groups; labels and filler still go', () => {
  const doc = fault('lone-items.xml');
  const of = (key) => doc.sections.find((s) => s.key === key).tables[0];
  assert.deepEqual(of('concerns').rows, [['Trouble sleeping', '', ''], ['Fall risk', '', ''], ['Chronic pain', 'Active', '2025-02-03']]);
  assert.deepEqual(of('procedures').rows, [['Colonoscopy', '2024-05-06', '45378'], ['Tonsillectomy', '', '']]);
  const medications = of('medications');
  assert.deepEqual([medications.headers, ...medications.rows], [
    ['Group', 'Medication', 'Sig', 'Start'],
    ['Current medications', 'Amlodipine 5 mg tablet', '1 tablet daily', '2024-01-10'],
    ['Current medications', 'Take in the morning with water', '', ''],
    ['Past medications', 'Ibuprofen 200 mg tablet', 'as needed', '2020-03-01'],
  ]);

  // A day on its own row heads the rows under it; a bold row names its panel.
  const vitals = read(ccd({
    sections: section('8716-3', 'Vital Signs', '<table><tbody><tr><td>22-Jun-2015</td><td/></tr><tr><td/><td>Pulse 80 /min</td></tr><tr><td/><td>Weight 88 kg</td></tr></tbody></table>'),
  })).sections[0].tables[0];
  assert.deepEqual([vitals.headers, ...vitals.rows], [['Date', ''], ['22-Jun-2015', 'Pulse 80 /min'], ['22-Jun-2015', 'Weight 88 kg']]);
  assert.equal(vitals.groups[0].date, '2015-06-22');
  const panel = read(ccd({
    sections: section('30954-2', 'Results', '<table><thead><tr><th>Test</th><th>Result</th></tr></thead><tbody>'
      + '<tr><td colspan="2"><content styleCode="BoldItalics">Urinalysis, dip stick/tablet reagent; automated with microscopy<br/>2015-06-22</content></td></tr>'
      + '<tr><td>Glucose</td><td>50 mg/dL</td></tr></tbody></table>'),
  }));
  assert.deepEqual(panel.records.map(({ name, date, text }) => [name, date, text]), [
    ['Urinalysis, dip stick/tablet reagent; automated with microscopy', '2015-06-22', 'Glucose: 50 mg/dL'],
  ]);
});

test('a document without structured sections: its plain text is one record; its PDF or the file it names is kept for its record', () => {
  const text = fault('unstructured-text.xml');
  assert.deepEqual(text.sections, []);
  assert.deepEqual(text.records, [{
    category: 'Progress Notes', name: 'Office Visit Note', date: '2026-02-12', provider: 'Jane Roe, MD',
    text: 'Seen for follow-up of asthma.\nPlan: continue the inhaler, return in three months.',
  }]);

  const body = (inner) => read(ccd({ header: '<code code="34117-2"/>' }).replace('<component><structuredBody></structuredBody></component>', `<component><nonXMLBody>${inner}</nonXMLBody></component>`), 'scan.xml');
  const inline = body('<text>  Line one\r\n\r\n\r\n\r\nLine two   </text>');
  assert.deepEqual(inline.records.map((r) => [r.category, r.name, r.date, r.text]), [['History & Physical', 'Visit Summary', '2026-03-01', 'Line one\n\nLine two']]);
  const pdf = Buffer.from('%PDF-1.4\n%%EOF\n');
  const embedded = body(`<text mediaType="application/pdf" representation="B64">${pdf.toString('base64').replace(/(.{8})/g, '$1\n')}</text>`);
  assert.deepEqual(embedded.records, []);
  assert.deepEqual(embedded.attached.map((a) => [a.name, Buffer.from(a.base64, 'base64').toString(), a.record.name]), [['scan.pdf', pdf.toString(), 'Visit Summary']]);
  for (const odd of ['<text mediaType="application/pdf" representation="B64">bm90IGEgUERG</text>', '<text mediaType="text/plain" representation="B64">!!!</text>',
    '<text mediaType="text/rtf">{\\rtf1 x}</text>', '<text compression="DF" representation="B64">eJw=</text>']) {
    const got = body(odd);
    assert.deepEqual([got.records, got.attached], [[], []], odd);
  }

  const named = fault('unstructured-reference.xml');
  assert.deepEqual(named.attached, [{
    reference: 'files/discharge-summary.pdf',
    record: { category: 'Discharge Summary', name: 'Discharge Summary', date: '2026-01-10', provider: 'Omar Li', text: '' },
  }]);
});

test('names given by reference to the narrative: a second payer, a person, a place, a visit type', () => {
  const { payers } = fault('payer-by-reference.xml');
  assert.deepEqual(payers.map((p) => [p.name, p.member, p.sequence]), [['Valley Health Plan', 'M-100', '1'], ['Lakeside Dental Mutual', 'D-200', '2']]);

  const visit = '<entry><encounter><id extension="V1"/><code code="99213" codeSystem="2.16.840.1.113883.6.12"/><effectiveTime value="20260105"/>'
    + '<performer><assignedEntity><assignedPerson><name><reference value="#doc1"/></name></assignedPerson></assignedEntity></performer>'
    + '<participant><participantRole><playingEntity><name><reference value="#place1"/></name></playingEntity></participantRole></participant></encounter></entry>';
  const doc = read(ccd({
    header: '<custodian><assignedCustodian><representedCustodianOrganization><name><reference value="#org1"/></name></representedCustodianOrganization></assignedCustodian></custodian>',
    sections: section('46240-8', 'Encounters', '<paragraph><content ID="doc1">Ann Lee</content> at <content ID="place1">Valley Clinic</content> for <content ID="org1">Hill Practice</content></paragraph>', visit),
  }));
  assert.deepEqual([doc.encounters[0].doctor, doc.encounters[0].location, doc.org.name], ['Ann Lee', 'Valley Clinic', 'Hill Practice']);
});

test('a time whose digits form no date is no date: the item keeps its text', () => {
  const doc = fault('malformed-time.xml');
  assert.deepEqual(doc.encounters.map((v) => [v.sourceId, v.date, v.type]), [['V-1', '', 'Office visit'], ['V-2', '', 'Office visit']]);
  assert.deepEqual([doc.payers[0].name, doc.payers[0].start, doc.docDate, doc.patient.dob], ['Valley Health Plan', '', '', '']);

  const cases = [
    ['2026', '2026-01-01'], ['202602', '2026-02-01'], ['20260215', '2026-02-15'], ['20240229', '2024-02-29'],
    ['20260215103000.1234-0500', '2026-02-15'], ['202602151030+01', '2026-02-15'],
    ['200130212', ''], ['20261345', ''], ['20230229', ''], ['2026021525', ''], ['202602151060', ''], ['2026-02-15', ''], ['2026021', ''], ['', ''],
  ];
  for (const [value, date] of cases) assert.equal(read(ccd({ date: value })).docDate, date, value);
});

test('visits keep their own ids, however many share a day', () => {
  const visits = Array.from({ length: 13 }, (_, i) => `<entry><encounter><id root="1.2.3" extension="ENC-${100 + i}"/>`
    + `<code code="99213" codeSystem="2.16.840.1.113883.6.12" displayName="Office visit"/><effectiveTime value="2026020${1 + (i % 3)}"/></encounter></entry>`).join('');
  const { encounters } = read(ccd({ sections: section('46240-8', 'Encounters', '', visits) }));
  assert.equal(encounters.length, 13);
  assert.equal(new Set(encounters.map((v) => v.sourceId)).size, 13);
  assert.deepEqual([...new Set(encounters.map((v) => v.date))].sort(), ['2026-02-01', '2026-02-02', '2026-02-03']);
});

test('a placeholder patient is no name', () => {
  assert.deepEqual(fault('unknown-patient.txt').patient, { name: '', dob: '1970-05-01' });
  const cases = [
    '<name nullFlavor="UNK"/>',
    '<name><given nullFlavor="UNK"/><family nullFlavor="ASKU"/></name>',
    '<name><given>unknown</given><family>UNK</family></name>',
    '<name>UNK UNK</name>',
  ];
  for (const name of cases) assert.equal(read(ccd({ header: patientHeader(name) })).patient.name, '', name);
  assert.equal(read(ccd({ header: patientHeader('<name><given>UNK</given><family>Null</family><given>Ann</given></name>') })).patient.name, 'Ann');
});

test('a result is dated by its own coded time or the day printed beside it, never by the stay or the document', () => {
  const doc = fault('result-dates.xml');
  assert.deepEqual(doc.records.map((r) => [r.category, r.name, r.date]), [
    ['Laboratory', 'CBC with Auto Differential', '2017-03-16'],
    ['Laboratory', 'Basic Metabolic Panel', '2017-03-20'],
    ['Laboratory', 'Urinalysis', '2015-06-22'],
    ['Laboratory', 'Lipid Panel', '2015-06-22'],
  ]);
  // A panel whose heading prints its day in words, and a list of results
  // with a date column written as the system writes dates.
  const results = (table) => read(ccd({
    header: '<componentOf><encompassingEncounter><effectiveTime><low value="20260101"/></effectiveTime></encompassingEncounter></componentOf>',
    sections: section('30954-2', 'Results', table),
  })).records.map((r) => [r.name, r.date]);
  assert.deepEqual(results('<table><thead><tr><th>Test</th><th>Component</th><th>Value</th></tr></thead><tbody>'
    + '<tr><td colspan="3">HEMOGLOBIN A1C<footnote>Result date: March 20th, 2017 1:03pm</footnote></td></tr>'
    + '<tr><td/><td>A1c</td><td>6.1 %</td></tr></tbody></table>'), [['Hemoglobin A1C', '2017-03-20']]);
  assert.deepEqual(results('<table><thead><tr><th>Name</th><th>Date</th><th>Value</th></tr></thead><tbody>'
    + '<tr><td>Vitamin D</td><td>Mon Jun 22 00:00:00 EDT 2015</td><td>31 ng/mL</td></tr>'
    + '<tr><td>Ferritin</td><td>Jun 23, 2015</td><td>80 ng/mL</td></tr></tbody></table>'), [['Vitamin D', '2015-06-22'], ['Ferritin', '2015-06-23']]);
});

test('a code system\'s name written for a code is no code; two orders of one name keep apart; a time alone is no result', () => {
  const doc = fault('placeholders.xml');
  assert.deepEqual(doc.encounters.map((v) => [v.sourceId, v.type, v.cpt, v.diagnoses]), [
    ['E-1', 'Office Visit', '', []],
    ['E-2', 'Follow-up visit', '99214', ['E11.9']],
  ]);
  const of = (key) => tablesOf(doc.sections.find((s) => s.key === key));
  assert.deepEqual(of('encounters'), [[['Visit', 'Code', 'Date'], ['Office Visit', '', '2017-03-02'], ['Follow-up visit', '99214', '2017-03-09']]]);
  assert.deepEqual(of('procedures'), [[['Procedure', 'Date'], ['Colonoscopy', '2016-05-06']]]);
  assert.deepEqual(doc.records.map((r) => [r.name, r.date, r.text]), [
    ['Glucose', '2017-03-18', 'Glucose: 98 mg/dL'],
    ['Glucose', '2017-03-19', 'Glucose: 141 mg/dL'],
    ['Hemoglobin', '2017-04-01', 'Hemoglobin: 13.1 g/dL'],
    ['Hemoglobin (2)', '2017-04-01', 'Hemoglobin: 12.4 g/dL'],
  ]);
});

test('a coded plan without a payer name takes it from the narrative that holds its number, or from its place', () => {
  const plans = (doc) => doc.payers.map((p) => [p.name, p.member, p.group, p.start, p.end, p.ended, p.sequence]);
  // The rows hold the member numbers, in another order than the policies.
  assert.deepEqual(plans(fault('payers-in-narrative.xml')), [
    ['Aetna Choice POS II', 'W998877665', '884210', '2021-01-01', '', false, '1'],
    ['Blue Cross of California', 'XEH123456789', 'GRP-44021', '2019-01-01', '2020-12-31', true, '2'],
  ]);

  const policy = (name, member) => '<entry><act><templateId root="2.16.840.1.113883.10.20.22.4.61"/><performer><templateId root="2.16.840.1.113883.10.20.22.4.87"/>'
    + `<assignedEntity><representedOrganization>${name ? `<name>${name}</name>` : ''}</representedOrganization></assignedEntity></performer>`
    + `<participant typeCode="COV"><participantRole>${member ? `<id extension="${member}"/>` : ''}</participantRole></participant></act></entry>`;
  const payers = (text, entries) => plans(read(ccd({ sections: section('48768-6', 'Insurance', text, entries) })));
  // Paragraphs of labelled values, matched by place when the policies carry no number;
  // a plan said to be terminated has ended, though no day is given.
  assert.deepEqual(payers('<list><item>Payer: Valley Health Plan · Member ID: VH-1 · Group: G-100 · Effective 1/1/2020</item>'
    + '<item>Payer: Lakeside Mutual · Member ID: LM-2 · Group No: G-200 · Status: Terminated</item></list>', policy('', '') + policy('', '')), [
    ['Valley Health Plan', 'VH-1', 'G-100', '2020-01-01', '', false, ''],
    ['Lakeside Mutual', 'LM-2', 'G-200', '', '', true, ''],
  ]);
  // One plan named in its entry: its group is its own row's, not the first one the text shows.
  assert.deepEqual(payers('<table><thead><tr><th>Insurance</th><th>Member</th><th>Group</th></tr></thead><tbody>'
    + '<tr><td>Medicaid of Ohio</td><td>MC-77</td><td>OH-1</td></tr><tr><td>Summit Care</td><td>SC-88</td><td>SUM-2</td></tr></tbody></table>',
  policy('', 'MC-77') + policy('Summit Care', 'SC-88')), [
    ['Medicaid of Ohio', 'MC-77', 'OH-1', '', '', false, ''],
    ['Summit Care', 'SC-88', 'SUM-2', '', '', false, ''],
  ]);
});

test('a report whose text lives only in its sections becomes one record of its kind, its text leaving the summary', () => {
  const doc = fault('narrative-procedure-note.xml');
  assert.deepEqual(doc.records, [{
    category: 'Procedure Reports', name: 'Procedure Note', date: '2024-03-11', provider: 'Omar Haddad, MD',
    text: 'Procedure Indications: Screening for colon cancer; family history of colon polyps.\n\n'
      + 'Procedure Description\nThe colonoscope was passed to the cecum without difficulty.\nThe preparation was good. Withdrawal time was 9 minutes.\n\n'
      + 'Procedure Findings\nOne 4 mm polyp in the sigmoid colon, removed with cold snare.\nSmall internal hemorrhoids.\n\n'
      + 'Complications: None\n\nPostprocedure Diagnosis\nDiagnosis: Sigmoid colon polyp',
  }]);
  // The report's own sections leave the Health Summary; the diagnoses it lists stay.
  assert.deepEqual(doc.sections.filter((s) => s.tables.length || s.paras.length).map((s) => s.key), ['postProcedureDx']);

  // An imaging report told by its code, a care plan by its title.
  const report = (header, sections) => read(ccd({ header, sections })).records.map((r) => [r.category, r.name, r.text]);
  const dicom = (code, title, text) => `<component><section><code code="${code}" codeSystem="1.2.840.10008.2.16.4"/><title>${title}</title><text>${text}</text></section></component>`;
  assert.deepEqual(report('<code code="18748-4"/>', dicom('121070', 'Findings', 'No acute fracture. Mild degenerative change at L4-L5.') + dicom('121076', 'Impression', 'Negative for fracture.')), [
    ['Radiology / Imaging', 'Visit Summary', 'Findings: No acute fracture. Mild degenerative change at L4-L5.\n\nImpression: Negative for fracture.'],
  ]);
  assert.deepEqual(report('', section('61146-7', 'Goals', 'Walk 30 minutes five days a week.') + section('62387-6', 'Interventions', 'Referred to a cardiac rehabilitation program.'))
    .map(([category]) => category), [], 'a summary of another kind gives no such record');
  const plan = read(ccd({ sections: section('61146-7', 'Goals', 'Walk 30 minutes five days a week.') + section('62387-6', 'Interventions', 'Referred to a cardiac rehabilitation program.') })
    .replace('<title>Visit Summary</title>', '<title>Care Plan</title>'));
  assert.deepEqual(plan.records.map((r) => [r.category, r.name, r.text]), [
    ['Care Plans', 'Care Plan', 'Goals: Walk 30 minutes five days a week.\n\nInterventions: Referred to a cardiac rehabilitation program.'],
  ]);
  // A summary coded as one stays a summary, whatever its title.
  assert.deepEqual(read(ccd({ header: '<code code="34133-9"/>', sections: section('62387-6', 'Interventions', 'Referred to a cardiac rehabilitation program.') })
    .replace('<title>Visit Summary</title>', '<title>Plan of Care Summary</title>')).records, []);
});

test('instructions written over table rows stay one record with their whole text', () => {
  const doc = fault('instructions-over-rows.xml');
  assert.deepEqual(doc.records.map((r) => [r.category, r.name, r.text]), [['Discharge Summary', 'Hospital Discharge Instructions',
    'Take your medicines exactly as prescribed. Do not drive while you take the pain medicine. Keep the wound clean and dry for 48 hours, '
    + 'then you may shower, but do not soak in a bath until your follow-up visit.\nWalk a little more each day.\n'
    + 'Call your surgeon if you have a fever over 101 F, redness or drainage from the wound, or pain that the medicine does not help.\nCall 911 for chest pain.']]);
  assert.deepEqual(doc.sections[0].tables, []);
  // Rows that repeat their day go on with the sentence the row before left open; a new day starts a new text.
  const dated = read(ccd({ sections: section('69730-0', 'Instructions', '<table><thead><tr><th>Date</th><th>Instructions</th></tr></thead><tbody>'
    + '<tr><td>05/10/2025</td><td>Rest for two days and do not lift anything heavier than</td></tr>'
    + '<tr><td>05/10/2025</td><td>ten pounds for six weeks after the operation.</td></tr>'
    + '<tr><td>05/11/2025</td><td>Remove the outer dressing on the second day after surgery.</td></tr></tbody></table>') }));
  assert.deepEqual(dated.records.map((r) => [r.date, r.text]), [
    ['2025-05-10', 'Date: 2025-05-10\n\nRest for two days and do not lift anything heavier than ten pounds for six weeks after the operation.'],
    ['2025-05-11', 'Date: 2025-05-11\n\nRemove the outer dressing on the second day after surgery.'],
  ]);
});
