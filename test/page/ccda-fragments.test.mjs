// The portal-download reader on small hand-made documents, one behaviour per
// table: each case is the part of a document that shows it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { JSDOM } from 'jsdom';
import {
  ccd, ccdaReader, patientHeader, REFUSED_TEXTS, section, SPAN_FRAGMENT, UNIT_FRAGMENT,
} from './ccda.mjs';

const read = ccdaReader();
const NPI = '2.16.840.1.113883.4.6';
const TIN = '2.16.840.1.113883.4.2';

test('the patient: the legal name first, a birth date only from a whole, real day', () => {
  const cases = [
    ['<name><given>Annie</given><family>Old</family></name><name use="L"><given>Ann B</given><family>Smith, MD</family></name>', 'Ann B Smith, MD', ''],
    ['<name><given>Alex J DO Morgan</given></name><birthTime value="19500214"/>', 'Alex J Morgan, DO', '1950-02-14'],
    ['<name><given>Jane Roe</given><family>Roe</family></name><birthTime value="19500214093000-0500"/>', 'Jane Roe', '1950-02-14'],
    ['<name><given>Joey</given><given>null</given><family>Miller</family></name><birthTime value="1950"/>', 'Joey Miller', ''],
    ['<name><prefix>Mrs.</prefix><given>Ida</given><family>Fox</family><suffix>Jr</suffix></name><birthTime value="195002"/>', 'Ida Fox Jr', ''],
    ['<name>Kim Lee</name><birthTime value="19500230"/>', 'Kim Lee', ''],
    ['<birthTime nullFlavor="UNK"/>', '', ''],
  ];
  for (const [patient, name, dob] of cases) {
    assert.deepEqual(read(ccd({ header: patientHeader(patient) })).patient, { name, dob }, patient);
  }
});

test('the practice: not the record system itself, and a billing office gives way to the practice of the notes', () => {
  const org = (name, extra = '') => `<name>${name}</name>${extra}`;
  const header = ({ provider, author, custodian, ehr = 'Acme EHR' }) => [
    provider ? `<recordTarget><patientRole><providerOrganization>${provider}</providerOrganization></patientRole></recordTarget>` : '',
    `<author><assignedAuthor><assignedAuthoringDevice><manufacturerModelName>${ehr}</manufacturerModelName></assignedAuthoringDevice>`
      + `${author ? `<representedOrganization>${author}</representedOrganization>` : ''}</assignedAuthor></author>`,
    custodian ? `<custodian><assignedCustodian><representedCustodianOrganization>${custodian}</representedCustodianOrganization></assignedCustodian></custodian>` : '',
  ].join('');
  const cases = [
    [{ author: org('ACME EHR'), custodian: org('Valley Clinic', '<telecom value="tel:+1-555-010-2000"/>') }, { name: 'Valley Clinic', phone: '555-010-2000' }],
    [{ author: org('Acme EHR'), custodian: org('Acme EHR') }, { name: 'Acme EHR' }],
    [{ provider: org('NV - 0042CLN Valley Clinic', `<id root="${NPI}" extension="1234567893"/><id root="${TIN}" extension="12-3456789"/>`) },
      { name: 'Valley Clinic', npi: '1234567893', tin: '12-3456789' }],
    [{ provider: org('Valley Clinic', '<addr><streetAddressLine>1 Main St</streetAddressLine><streetAddressLine/><city>Reno</city><state>NV</state><postalCode>89501</postalCode></addr>') },
      { name: 'Valley Clinic', address: '1 Main St · Reno, NV 89501' }],
  ];
  for (const [who, expected] of cases) {
    const got = read(ccd({ header: header(who) })).org;
    assert.deepEqual(got, { name: '', phone: '', address: '', npi: '', tin: '', ...expected }, JSON.stringify(who));
  }

  // The same practice's TIN written on the service event's performer.
  const performer = `<documentationOf><serviceEvent><performer><assignedEntity><representedOrganization><id root="${TIN}" extension="98-7654321"/>`
    + '<name>Valley Clinic</name></representedOrganization></assignedEntity></performer></serviceEvent></documentationOf>';
  assert.equal(read(ccd({ header: header({ provider: org('Valley Clinic') }) + performer })).org.tin, '98-7654321');

  // Two notes from Hill Practice (2 each) outweigh three visits at Lake Clinic (1 each).
  const note = (n) => `<entry><act classCode="ACT" moodCode="EVN"><templateId root="2.16.840.1.113883.10.20.22.4.202"/><text><reference value="#n${n}"/></text>`
    + `<author><time value="2026020${n}"/><assignedAuthor><representedOrganization><id root="${NPI}" extension="1112223330"/><name>Hill Practice</name>`
    + '<telecom value="tel:555-777-1000"/></representedOrganization></assignedAuthor></author></act></entry>';
  const visit = (n) => `<entry><encounter><id extension="V${n}"/><effectiveTime value="2026010${n}"/>`
    + '<participant><participantRole><playingEntity><name>Lake Clinic</name></playingEntity></participantRole></participant></encounter></entry>';
  const billed = read(ccd({
    header: header({ provider: org('Acme Billing Info', `<id root="${TIN}" extension="11-1111111"/>`) }),
    sections: section('11506-3', 'Progress Notes', '<paragraph ID="n1">Seen today.</paragraph><paragraph ID="n2">Seen again.</paragraph>', note(1) + note(2))
      + section('46240-8', 'Encounters', '', visit(1) + visit(2) + visit(3)),
  }));
  assert.deepEqual(billed.org, { name: 'Hill Practice', phone: '555-777-1000', address: '', npi: '1112223330', tin: '' });
});

test('sections: boilerplate left out, unknown codes keyed by title, nested sections read as their own', () => {
  const nested = '<component><section><code code="10164-2"/><title>History of Present Illness</title><text>Cough for a week.</text></section></component>';
  const doc = read(ccd({
    sections: section('X-VENDOR', 'Legal Notice', 'Confidential')
      + section('99999-9', 'Social Determinants &amp; Needs', 'Stable housing.')
      + '<component><section><title>Untitled</title></section></component>'
      + `<component><section><code code="11450-4"/><text>Asthma</text>${nested}</section></component>`,
  }));
  assert.deepEqual(doc.sections.map((s) => [s.key, s.title]), [
    ['t:social-determinants-needs', 'Social Determinants & Needs'],
    ['t:untitled', 'Untitled'],
    ['problems', 'Other'],
    ['progress', 'History of Present Illness'],
  ]);
  assert.equal(doc.docTitle, 'Visit Summary');
  assert.equal(doc.docDate, '2026-03-01');
});

test('visits: CPT or HCPCS, ICD-10 codes with their translations, the doctor and the place', () => {
  const visit = `<entry><encounter classCode="ENC" moodCode="EVN"><id root="1.2.3" extension="ENC-2026-0042"/>
      <code code="99213" codeSystem="2.16.840.1.113883.6.12"><originalText><reference value="#visit1"/></originalText></code>
      <effectiveTime><low value="20260212093000-0500"/></effectiveTime>
      <performer><assignedEntity><id root="${NPI}" extension="1234567893"/>
        <code code="207Q00000X" displayName="Allopathic &amp; Osteopathic Physicians   Family  Medicine"/>
        <assignedPerson><name><given>Jane</given><family>Roe</family><suffix>M.D.</suffix></name></assignedPerson></assignedEntity></performer>
      <participant typeCode="LOC"><participantRole><playingEntity><name>NV - 0042CLN Valley Clinic</name></playingEntity></participantRole></participant>
      <entryRelationship><observation><value code="E11.9" codeSystem="2.16.840.1.113883.6.90"><translation code="I10" codeSystem="2.16.840.1.113883.6.90"/></value></observation></entryRelationship>
      <entryRelationship><observation><value code="44054006" codeSystem="2.16.840.1.113883.6.96"><translation code="E11.9" codeSystem="2.16.840.1.113883.6.90"/></value></observation></entryRelationship>
    </encounter></entry>
    <entry><encounter><id root="5.6.7"/><code code="G0438" codeSystem="2.16.840.1.113883.6.285" displayName="Annual wellness visit"/></encounter></entry>`;
  const doc = read(ccd({ sections: section('46240-8', 'Encounters', '<content ID="visit1"> Office   visit </content>', visit) }));
  assert.deepEqual(doc.encounters, [
    {
      sourceId: 'ENC-2026-0042', num: '0042', date: '2026-02-12', type: 'Office visit', cpt: '99213',
      doctor: 'Jane Roe, MD', doctorNpi: '1234567893', doctorSpecialty: 'Family Medicine', location: 'Valley Clinic', diagnoses: ['E11.9', 'I10'],
    },
    {
      sourceId: '5.6.7', num: '7', date: '', type: 'Annual wellness visit', cpt: 'G0438',
      doctor: '', doctorNpi: '', doctorSpecialty: '', location: '', diagnoses: [],
    },
  ]);
  assert.deepEqual(doc.doctors, [{ name: 'Jane Roe, MD', npi: '1234567893', specialty: 'Family Medicine' }]);
});

test('visits from the narrative when none is coded, with the assessment\'s codes', () => {
  const doc = read(ccd({
    sections: section('46240-8', 'Encounters', '<table><thead><tr><th>Encounter ID</th><th>Visit Type</th><th>Provider</th><th>Facility</th><th>Date</th></tr></thead><tbody>'
      + '<tr><td>V-77</td><td>Office Visit</td><td>Dr. Ann Lee</td><td>Valley Clinic<br/>Suite 4</td><td>02/03/2026</td></tr>'
      + '<tr><td>V-78</td><td>Telehealth</td><td>Ann Lee</td><td>Home</td><td>soon</td></tr></tbody></table>')
      + section('51848-0', 'Assessment', '<table><thead><tr><th>Encounter</th><th>Diagnosis</th></tr></thead><tbody>'
        + '<tr><td>V-77</td><td>J45.909: Asthma; R05.9 : Cough</td></tr></tbody></table>'),
  }));
  assert.deepEqual(doc.encounters, [{
    sourceId: 'V-77', num: '77', date: '2026-02-03', type: 'Office Visit', cpt: '', doctor: 'Dr. Ann Lee',
    doctorNpi: '', doctorSpecialty: '', location: 'Valley Clinic', diagnoses: ['J45.909', 'R05.9'],
  }]);
});

test('plans: the policy entry, then group and dates from the text, or the table without one', () => {
  const policy = `<entry><act><templateId root="2.16.840.1.113883.10.20.22.4.60"/><entryRelationship><sequenceNumber value="1"/>
    <act><templateId root="2.16.840.1.113883.10.20.22.4.61"/><code code="HM" displayName="HMO"/><effectiveTime><low value="20250101"/></effectiveTime>
      <performer><templateId root="2.16.840.1.113883.10.20.22.4.87"/><assignedEntity><telecom value="tel:+1 800-555-0100"/>
        <representedOrganization><name>Good Health Plan</name></representedOrganization></assignedEntity></performer>
      <participant typeCode="COV"><participantRole><id extension="M-123"/><code code="SELF" displayName="Self"/></participantRole></participant>
      <participant typeCode="HLD"><participantRole><playingEntity><name><given>Boris</given><family>Bell</family></name></playingEntity></participantRole></participant>
    </act></entryRelationship></act></entry>`;
  const plan = (text) => read(ccd({ sections: section('48768-6', 'Insurance', text, policy) })).payers;
  const base = {
    name: 'Good Health Plan', member: 'M-123', relationship: 'Self', holderName: 'Boris Bell', sequence: '1',
    start: '2025-01-01', end: '', ended: false, phone: '800-555-0100', planType: 'HMO', group: '',
  };
  const cases = [
    ['Group ID: N/A', {}],
    ['Group #: AB-12', { group: 'AB-12' }],
    ['Group Number : none', {}],
    ['group no. 4471-X', {}],
    ['Group No.: 4471-X. Effective 11/20/2025 - 12/31/2026', { group: '4471-X', start: '2025-11-20', end: '2026-12-31' }],
    ['Effective 3/1/2026', { start: '2026-03-01' }],
    ['Effective 13/45/2026 - 14/01/2027', {}],
  ];
  for (const [text, expected] of cases) assert.deepEqual(plan(text), [{ ...base, ...expected }], text);

  const table = read(ccd({
    sections: section('48768-6', 'Insurance', '<table><thead><tr><th>Insurance Name</th><th>Group</th><th>Member ID</th><th>Effective Date</th><th>Priority</th></tr></thead><tbody>'
      + '<tr><td>Blue Plan</td><td>G-55</td><td>X9</td><td>1/2/2026</td><td>Primary</td></tr>'
      + '<tr><td>blue plan</td><td>G-66</td><td></td><td>someday</td><td></td></tr>'
      + '<tr><td>Not available</td><td></td><td></td><td></td><td></td></tr></tbody></table>'),
  }));
  assert.deepEqual(table.payers, [{
    name: 'Blue Plan', member: 'X9', relationship: '', holderName: '', sequence: 'Primary', start: '2026-01-02', end: '', ended: false, phone: '', planType: '', group: 'G-55',
  }]);
});

const problems = (narrative) => read(ccd({ sections: section('11450-4', 'Problems', narrative) })).sections[0];

test('tables: spans carried and clamped, groups, empty rows and bookkeeping columns dropped', () => {
  const spans = read(SPAN_FRAGMENT).sections[0];
  assert.deepEqual(spans.tables.map((t) => [t.headers, t.rows, t.spans]), [[
    ['Problem', 'Status', 'Since', 'Note'],
    [['Asthma', 'Active', '2020-01-02', 'mild'], ['Asthma', 'Resolved', '2021-03-04', 'after therapy']],
    [[false, false, false, false], [true, false, false, false]],
  ]]);

  const grouped = problems('<table><thead><tr><th>Component</th><th>Value</th><th>Range</th><th>Last Modified By</th><th>Flag</th></tr></thead><tbody>'
    + '<tr><td colspan="5">LIPID PANEL<footnote>Order date: 07/24/2026</footnote></td></tr>'
    + '<tr><td>LDL</td><td>99</td><td>&lt;100</td><td>Dr Who</td><td></td></tr>'
    + '<tr><th>Lab:</th><td>Information temporarily unavailable</td><td/><td/><td/></tr>'
    + '<tr><td colspan="4">PANEL 13/45/2026</td></tr>'
    + '<tr><td>HDL</td><td>60</td><td></td><td/><td/></tr>'
    + '<tr><td colspan="5">Comment: fasting</td></tr></tbody></table>').tables[0];
  assert.deepEqual(grouped.headers, ['Test', 'Component', 'Value', 'Range']);
  assert.deepEqual(grouped.rows, [['LIPID PANEL', 'LDL', '99', '<100'], ['PANEL 13/45/2026', 'HDL', '60', '']]);
  assert.deepEqual(grouped.groups.map(({ caption, date, note }) => ({ caption, date, note })), [
    { caption: 'LIPID PANEL', date: '2026-07-24', note: 'Order date: 07/24/2026' },
    { caption: 'PANEL 13/45/2026', date: '', note: '' },
  ]);

  // Headings with nothing under them were the table's content.
  const headingsOnly = problems('<table><thead><tr><th>A</th><th>B</th></tr></thead><tbody><tr><td colspan="2">Flu shot<footnote>given 10/01/2025</footnote></td></tr></tbody></table>');
  assert.deepEqual([headingsOnly.tables[0].headers, headingsOnly.tables[0].rows, headingsOnly.tables[0].groups], [['A'], [['Flu shot given 10/01/2025']], []]);
});

test('cell values: no-value filler empty, dates read, weights and heights as people in the US read them', () => {
  const rows = read(UNIT_FRAGMENT).sections[0].tables[0].rows;
  assert.deepEqual(rows, [
    ['Weight', '154.3 lb'], ['Tissue', '500 g'], ['Birth weight', '7.7 lb'], ['Height', '5 ft 9 in'],
    ['Temperature', '98.6 °F'], ['Blood pressure', '120/80 mmHg'],
  ]);
});

test('narrative: labels over tables, list items, heading-less tables and filler paragraphs', () => {
  const cases = [
    ['<content styleCode="Bold">Do you smoke?</content><table><thead><tr><th>Answer</th><th>Date</th></tr></thead><tbody><tr><td>Never</td><td>1/5/2026</td></tr></tbody></table>',
      { tables: [[['Question', 'Answer', 'Date'], [['Do you smoke?', 'Never', '2026-01-05']], '']], paras: [] }],
    ['<content>Screening</content><table><thead><tr><th>Question</th><th>Answer</th></tr></thead><tbody><tr><td>Falls?</td><td>No</td></tr></tbody></table>',
      { tables: [[['Question', 'Answer'], [['Falls?', 'No']], 'Screening']], paras: [] }],
    // Text written before a table is kept: a sentence as a paragraph, a short line as what the table is of.
    ['<paragraph>Written before.</paragraph><table><thead><tr><th>Test</th><th>Answer</th></tr></thead><tbody><tr><td>Falls?</td><td>No</td></tr></tbody></table>',
      { tables: [[['Test', 'Answer'], [['Falls?', 'No']], '']], paras: ['Written before.'] }],
    ['<paragraph>No known drug allergies documented.</paragraph>', { tables: [], paras: [] }],
    ['<paragraph>Rash</paragraph><paragraph>Hives</paragraph>', { tables: [], paras: ['Rash\nHives'] }],
    ['<content styleCode="Bold">Allergies</content><br/>Penicillin<br/>null', { tables: [], paras: ['Allergies: Penicillin'] }],
    ['<table><tbody><tr><th>Name</th><th>Dose</th></tr><tr><td>Aspirin</td><td>81 mg</td></tr></tbody></table>', { tables: [[['Name', 'Dose'], [['Aspirin', '81 mg']], '']], paras: [] }],
    ['<content ID="p1">Patient denies chest pain.</content>', { tables: [], paras: ['Patient denies chest pain.'] }],
    ['<list><item>Aspirin\n   81 mg</item><item>None</item></list>', { tables: [], paras: ['Aspirin 81 mg'] }],
    ['<table><tbody><tr><td>Walks daily</td></tr><tr><td>unknown</td></tr></tbody></table>', { tables: [], paras: ['Walks daily'] }],
    ['<list><item><caption>Seen 2/1/2026</caption><paragraph>Doing well.</paragraph></item></list>', { tables: [], paras: ['Seen 2/1/2026\nDoing well.'] }],
  ];
  for (const [narrative, expected] of cases) {
    const got = problems(narrative);
    assert.deepEqual({ tables: got.tables.map((t) => [t.headers, t.rows, t.caption]), paras: got.paras }, expected, narrative);
  }
});

const noteEntry = (ref, date, author, encId = '') => `<entry><act classCode="ACT" moodCode="EVN"><templateId root="2.16.840.1.113883.10.20.22.4.202"/>
  <text><reference value="#${ref}"/></text>${date ? `<effectiveTime value="${date}"/>` : ''}
  <author><assignedAuthor><id root="${NPI}" extension="99${ref.length}"/><assignedPerson><name><given>${author}</given><family>Roe</family></name></assignedPerson></assignedAuthor></author>
  ${encId ? `<entryRelationship><encounter><id extension="${encId}"/></encounter></entryRelationship>` : ''}</act></entry>`;
const LONG = 'The patient was seen for a follow-up of asthma and reports fewer night-time symptoms since the last visit.';

test('notes: one record per Note Activity, with its own date and author; the section keeps only the paragraphs no note holds', () => {
  const doc = read(ccd({
    sections: section('11506-3', 'Progress Notes', `<list><item ID="a"><paragraph>OFFICE VISIT</paragraph><list><item>**${LONG}**</item></list></item>`
      + `<item ID="b"><paragraph>${LONG}</paragraph><paragraph>Plan: continue inhaler.</paragraph></item>`
      + '<item ID="c"><caption>Nurse call</caption><paragraph>Short.</paragraph></item></list><paragraph>Loose words.</paragraph>',
    noteEntry('a', '20260210', 'Jane') + noteEntry('b', '', 'Omar', 'V1') + noteEntry('c', '20260211', 'Li') + noteEntry('missing', '20260212', 'Al'))
      + section('46240-8', 'Encounters', '', '<entry><encounter><id extension="V1"/><effectiveTime value="20260115"/></encounter></entry>'),
  }));
  assert.deepEqual(doc.records, [
    { category: 'Progress Notes', name: 'Progress Note — Office Visit', date: '2026-02-10', provider: 'Jane Roe', text: LONG },
    { category: 'Progress Notes', name: 'Progress Note', date: '2026-01-15', provider: 'Omar Roe', text: `${LONG}\nPlan: continue inhaler.` },
  ]);
  const progress = doc.sections.find((s) => s.key === 'progress');
  assert.deepEqual([progress.paras, progress.items.map((item) => item.id)], [['Nurse call\nShort.', 'Loose words.'], ['c']]);
  assert.deepEqual(doc.doctors.map((d) => d.name), ['Jane Roe', 'Omar Roe', 'Li Roe', 'Al Roe']);
});

test('notes from captioned items, note tables and loose paragraphs', () => {
  const item = (caption) => `<list><item><caption>${caption}</caption><paragraph>${LONG}</paragraph></item></list>`;
  const cases = [
    [item('Jane Roe, MD - 02/21/2026 3:29 PM'), [{ name: 'Clinical Note', date: '2026-02-21', provider: 'Jane Roe, MD' }]],
    [item('Office Visit - Jane Roe, MD - 02/21/2026'), [{ name: 'Clinical Note — Office Visit', date: '2026-02-21', provider: 'Jane Roe, MD' }]],
    // A caption with no real day: the record takes the document's visit date.
    [item('Telephone - Omar Li - 13/45/2026'), [{ name: 'Clinical Note — Telephone', date: '2026-01-20', provider: 'Omar Li' }]],
    [`<paragraph>${LONG} Next review 13/05/2026.</paragraph>`, [{ name: 'Clinical Note', date: '2026-03-01', provider: '' }]],
    ['<table><thead><tr><th>Date</th><th>Note Type</th><th>Provider</th><th>Note</th><th>Format</th></tr></thead><tbody>'
      + `<tr><td>2/2/2026</td><td>Phone Call</td><td>Omar Li<br/>Nurse</td><td>${LONG}</td><td>text/plain</td></tr>`
      + '<tr><td>2/3/2026</td><td>Phone Call</td><td>Omar Li</td><td>Left a message.</td><td>text/plain</td></tr></tbody></table>',
    // The short row is a note as well: once a table holds notes, each of its rows is one.
    [{ name: 'Clinical Note — Phone Call', date: '2026-02-02', provider: 'Omar Li' }, { name: 'Clinical Note — Phone Call', date: '2026-02-03', provider: 'Omar Li' }]],
  ];
  const visitDate = '<componentOf><encompassingEncounter><effectiveTime><low value="20260120"/></effectiveTime></encompassingEncounter></componentOf>';
  for (const [narrative, expected] of cases) {
    const doc = read(ccd({ header: visitDate, sections: section('34109-9', 'Notes', narrative) }));
    assert.deepEqual(doc.records.map(({ name, date, provider }) => ({ name, date, provider })), expected, narrative);
    assert.ok(doc.records.every((record) => record.category === 'Office / Clinic Notes') && doc.records[0].text.includes('follow-up of asthma'));
  }
  // Without an encounter date, the document's date.
  const undated = read(ccd({ sections: section('34109-9', 'Notes', item('Telephone - Omar Li - 13/45/2026')) }));
  assert.equal(undated.records[0].date, '2026-03-01');
});

test('records: dates and doctors from their text and from the day\'s visits', () => {
  const visits = section('46240-8', 'Encounters', '', ['20260401', '20260402', '20260402'].map((day, i) => `<entry><encounter><id extension="V${i}"/><effectiveTime value="${day}"/>`
    + `<performer><assignedEntity><assignedPerson><name><given>${['Jane Q', 'Omar', 'Li'][i]}</given><family>${['Roe', 'Ali', 'Wu'][i]}</family></name></assignedPerson></assignedEntity></performer></encounter></entry>`).join(''));
  const planItem = (text) => section('18776-5', 'Plan of Care', `<list><item><caption>Follow up</caption><paragraph>${text}</paragraph></item></list>`);
  const cases = [
    [`Provider Name: Dr. Jane Roe, MD\nNext Appt 04/01/2026 with the clinic for ${LONG}`, { name: 'Next Appointment', date: '2026-04-01', provider: 'Jane Q Roe' }],
    [`Next Appt 02/01/2026. ${LONG}`, { name: 'Plan Of Treatment', date: '2026-02-01', provider: '' }],
    [`Seen 4/2/2026. ${LONG}`, { name: 'Plan Of Treatment', date: '2026-04-02', provider: '' }],
  ];
  for (const [text, expected] of cases) {
    const [record] = read(ccd({ sections: planItem(text) + visits })).records;
    assert.deepEqual({ name: record.name, date: record.date, provider: record.provider }, expected, text);
  }
  // A long note pasted as one line is broken at its headings and codes.
  const pasted = `${LONG} ${LONG} ASSESSMENT: J45.909: Mild intermittent asthma - Continue the inhaler.`;
  const [row] = read(ccd({
    sections: section('34109-9', 'Notes', `<table><thead><tr><th>Note</th></tr></thead><tbody><tr><td>${pasted}</td></tr></tbody></table>`),
  })).records;
  assert.equal(row.text, `${LONG} ${LONG}\n\nASSESSMENT:\nJ45.909: Mild intermittent asthma\n- Continue the inhaler.`);
});

test('results: one record per item or panel, named and filed by what they are', () => {
  const items = read(ccd({
    sections: section('30954-2', 'Results', '<list>'
      + '<item><caption>(ABNORMAL) CBC WITH AUTO DIFFERENTIAL - Final result (02/03/2026 10:00 AM)</caption><table><thead><tr><th>Component</th><th>Value</th><th>Reference Range</th><th>Analysis Time</th><th>Performed At</th></tr></thead>'
      + '<tbody><tr><td>WBC</td><td>11.2</td><td>4.0 - 10.5</td><td>02/03/2026 9:00 AM</td><td>Main Lab</td></tr><tr><td>RBC</td><td></td><td>%</td><td></td><td></td></tr></tbody></table>'
      + '<table><thead><tr><th>Specimen</th><th>Source</th></tr></thead><tbody><tr><td>Blood</td><td>Arm</td></tr></tbody></table></item>'
      + '<item><caption>CT CHEST W CONTRAST</caption><paragraph>No acute findings.</paragraph></item>'
      + '<item><caption>Surgical pathology report</caption><paragraph>Benign.</paragraph></item></list>'),
  }));
  assert.deepEqual(items.records, [
    {
      category: 'Laboratory', name: 'Abnormal: CBC with Auto Differential', date: '2026-02-03', provider: '',
      text: 'WBC: 11.2 (normal 4.0 - 10.5)\nRBC: —\n\nAnalyzed 2026-02-03 at Main Lab\nSpecimen: Blood · Source: Arm',
    },
    { category: 'Radiology / Imaging', name: 'CT Chest w Contrast', date: '', provider: '', text: 'No acute findings.' },
    { category: 'Pathology', name: 'Surgical pathology report', date: '', provider: '', text: 'Benign.' },
  ].map((record) => ({ ...record, date: record.date || '2026-03-01' })));
  assert.deepEqual(items.sections[0].tables.map((t) => t.headers[0]), ['Component']);

  const panels = read(ccd({
    sections: section('30954-2', 'Results', '<table><thead><tr><th>Test Name</th><th>Result</th><th>Flag</th><th>Normal Range</th><th>Comment</th></tr></thead><tbody>'
      + '<tr><td colspan="5">BASIC METABOLIC PANEL (BMP-1)<footnote>Order date: 01/05/2026 result date :01/06/2026 Collected: </footnote></td></tr>'
      + '<tr><td>Sodium</td><td>140</td><td></td><td>135-145</td><td></td></tr><tr><td></td><td>5.9</td><td>H</td><td></td><td>repeat</td></tr>'
      + '<tr><td colspan="5">XR CHEST 2 VIEWS</td></tr>'
      + '<tr><td colspan="5">HEMOGLOBIN A1C</td></tr><tr><td>A1c</td><td>6.1</td><td></td><td></td><td></td></tr></tbody></table>'),
  }));
  assert.deepEqual(panels.records, [
    { category: 'Laboratory', name: 'Basic Metabolic Panel', date: '2026-01-05', provider: '', text: 'Sodium: 140    (normal 135-145)\nResult: 5.9 (H) — repeat\n\nOrder date: 01/05/2026\nResult date: 01/06/2026' },
    { category: 'Radiology / Imaging', name: 'XR Chest 2 Views', date: '2026-03-01', provider: '', text: 'No result values were included in the download.' },
    { category: 'Laboratory', name: 'Hemoglobin A1C', date: '2026-03-01', provider: '', text: 'A1c: 6.1' },
  ]);

  const listed = read(ccd({
    sections: section('30954-2', 'Results', '<table><thead><tr><th>Result Name</th><th>Value</th><th>Collection Date</th></tr></thead><tbody>'
      + '<tr><td>US ABDOMEN</td><td>normal</td><td>3/9/2026</td></tr><tr><td>Potassium</td><td>4.1</td><td>last week</td></tr></tbody></table>'),
  }));
  assert.deepEqual(listed.records.map(({ category, name, date, text }) => [category, name, date, text]), [
    ['Radiology / Imaging', 'US ABDOMEN', '2026-03-09', 'Result Name: US ABDOMEN\nValue: normal\nCollection Date: 2026-03-09'],
    ['Laboratory', 'Potassium', '2026-03-01', 'Result Name: Potassium\nValue: 4.1\nCollection Date: last week'],
  ]);
});

test('refused and broken texts give nothing, and never throw', () => {
  for (const [what, text] of REFUSED_TEXTS) assert.equal(read(text), null, what);
  for (const odd of [null, undefined, 42, {}]) assert.equal(read(odd), null, String(odd));
});

test('the test DOM loads nothing: an external entity is never read', () => {
  const { window } = new JSDOM('');
  const xml = new window.DOMParser().parseFromString(REFUSED_TEXTS[1][1], 'application/xml');
  assert.ok(!xml.documentElement.textContent.includes('root:'), 'the entity was expanded');
});
