// Party boxes left empty by a kind's own readers, filled from where their
// values stand: small labels over values, a provider's box of lines, the
// claims of a paper each given its own label's value or none.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');

const { rows, cell, line } = wordRowLines();

// The header boxes of each form after filling by position; forms given as the header values they hold.
function filled(lines, kind, headers) {
  reader.pagesNow = [rows(lines)];
  reader.formsNow = headers.map((header) => ({
    header: Object.fromEntries(Object.entries(header).map(([id, value]) => [id, { value, heard: value }])), lines: [],
  }));
  reader.kindNow = kind;
  return plain(reader.run('withBoxesByPosition(formsNow, paperLayout({ pages: pagesNow }), kindNow)'))
    .map((form) => Object.fromEntries(Object.entries(form.header).map(([id, box]) => [id, box.value])));
}

// A strip of the member's facts over a claim's labels over their values, a provider's box of lines under its label.
const STRIP = [
  line(100, ['MEMBER', 80], ['MEMBER ID', 400], ['PATIENT', 700]),
  line(120, ['Noah R. Fairweather', 80], ['TWH-558204113-01', 400], ['Noah R. Fairweather', 700]),
];
const claimBox = (top, number, payee) => [
  line(top, ['CLAIM NO.', 80], ['PROVIDER', 400], ['PAID TO', 800]),
  line(top + 20, [number, 80], ['Leona Petrakis, OD', 400], [payee, 800]),
  line(top + 40, ['Northgate Eye Studio · In network', 400]),
  line(top + 60, ['NPI 1932048817', 400]),
];

test('a label\'s value by position: under its label in a strip, and a provider\'s box whose lines hold the doctor and the practice', () => {
  const [form] = filled([...STRIP, ...claimBox(200, 'V250711093', 'Northgate Eye Studio')], 'eob', [{ claim: 'V250711093' }]);
  assert.deepEqual(form, {
    claim: 'V250711093', member: 'Noah R. Fairweather', memberId: 'TWH-558204113-01', patient: 'Noah R. Fairweather',
    practice: 'Northgate Eye Studio', doctor: 'Leona Petrakis, OD', payee: 'Northgate Eye Studio', npi: '1932048817',
  });
});

test('a strip of labels over its values that the layout took into a table of amounts under it still gives its values', () => {
  const [form] = filled([
    line(100, ['PATIENT', 80], ['CLAIM NO.', 300], ['PROVIDER', 500], ['NETWORK STATUS', 900]),
    line(120, ['WHITFIELD, NORA E', 80], ['2026019R0447812', 300], ['LAKESHORE SPORTS REHAB PC', 500], ['IN-NETWORK', 900]),
    line(160, ['Previously paid to provider', 80], ['234.66', 400]),
    line(180, ['Payable on this adjusted claim', 80], ['190.66', 400]),
    line(200, ['Overpayment to be recovered', 80], ['44.00', 400]),
  ], 'eob', [{}]);
  assert.equal(form.patient, 'WHITFIELD, NORA E');
  assert.equal(form.practice, 'LAKESHORE SPORTS REHAB PC');
  assert.equal(form.network, 'In network');
});

test('several claims: each takes its own label\'s value in order; a value printed once is every claim\'s only among the member\'s facts', () => {
  const lines = [...STRIP, ...claimBox(200, 'A-1001', 'Northgate Eye Studio'), ...claimBox(400, 'A-1002', 'Noah R. Fairweather')];
  const [first, second] = filled(lines, 'eob', [{ claim: 'A-1001' }, { claim: 'A-1002' }]);
  assert.equal(first.payee, 'Northgate Eye Studio');
  assert.equal(second.payee, 'Noah R. Fairweather');
  assert.equal(first.patient, 'Noah R. Fairweather');
  assert.equal(second.memberId, 'TWH-558204113-01');
  // A claim read already whose value differs from its label's in order: the order is not the claims', none is given.
  const [, other] = filled(lines, 'eob', [{ claim: 'A-1001' }, { claim: 'A-1002', payee: 'Harbor Optical' }]);
  assert.equal(other.payee, 'Harbor Optical');
  const [mixed] = filled(lines, 'eob', [{ claim: 'A-1001', payee: 'Harbor Optical' }, { claim: 'A-1002' }]);
  assert.equal(mixed.payee, 'Harbor Optical');
  // A patient's label among one claim's labels, printed once for two claims, names that claim's patient only.
  const once = [
    line(100, ['PATIENT', 80], ['CLAIM NO.', 400]),
    line(120, ['Grant A. Whitfield', 80], ['A-1002', 400]),
  ];
  assert.deepEqual(filled(once, 'eob', [{ claim: 'A-1001' }, { claim: 'A-1002', patient: 'Grant A. Whitfield' }]).map((form) => form.patient),
    [undefined, 'Grant A. Whitfield']);
});

test('a table of payments by claim: each claim\'s payee and check number from its own row, a payee wrapped to the line under', () => {
  const lines = [
    line(100, ['CLAIM', 80], ['PAYEE', 300], ['CHECK', 600], ['AMOUNT', 800]),
    line(118, ['NO.', 600]),
    line(140, ['2026019R0447812', 80], ['LAKESHORE SPORTS', 300], ['OFFSET', 600], ['0.00', 800]),
    line(158, ['REHAB PC', 300]),
    line(180, ['2026041A0390255', 80], ['NORTHSHORE', 300], ['00918901', 600], ['178.97', 800]),
    line(198, ['ORTHOPAEDIC ASSOC', 300]),
  ];
  assert.deepEqual(filled(lines, 'eob', [{ claim: '2026019R0447812' }, { claim: '2026041A0390255' }]), [
    { claim: '2026019R0447812', payee: 'LAKESHORE SPORTS REHAB PC' },
    { claim: '2026041A0390255', payee: 'NORTHSHORE ORTHOPAEDIC ASSOC', checkNo: '00918901' },
  ]);
});

test('a doctor\'s label at the end of a sentence, the name on the line under it; an attending doctor in a letter\'s grid', () => {
  const sentence = [
    line(100, ['The hospital bills its own charges separately. Treating Physician:', 80]),
    line(120, ['Lucian Hargrove, DO', 80]),
  ];
  assert.equal(filled(sentence, 'statement', [{}])[0].doctor, 'Lucian Hargrove, DO');
  assert.equal(filled([line(100, ['Attending', 80], ['Farid Haddad, DO', 250])], 'letter', [{}])[0].doctor, 'Farid Haddad, DO');
});

test('a member\'s name without a label right over their labelled number is the member of every claim; a name set apart is not', () => {
  const block = (gap) => [
    line(100, ['ROSALIND T. OKAFOR', 80], ['Your Deductible Status', 800]),
    line(100 + gap, ['Program Number 4QX7-RN2-HT58', 80]),
  ];
  assert.deepEqual(filled(block(20), 'eob', [{}, {}]).map((form) => form.member), ['ROSALIND T. OKAFOR', 'ROSALIND T. OKAFOR']);
  assert.equal(filled(block(60), 'eob', [{}])[0].member, undefined);
});

test('what a box may not take by position: several values for one form, a name of another party, a doctor who ordered the care', () => {
  const cases = [
    // A family's statement names a patient over each group: no one patient.
    ['statement', [line(100, ['Patient:', 80], ['Mae Okafor', 200]), line(300, ['Patient:', 80], ['Jonah Okafor', 200])], 'patient'],
    // A label's word under a label is no name, nor is the rest of a check's label.
    ['eob', [line(100, ['PATIENT', 80]), line(120, ['Primary carrier', 80])], 'patient'],
    ['eob', [line(100, ['Pay to', 80]), line(120, ['THE ORDER OF Gregory T. Lindqvist', 80])], 'practice'],
    // The ordering doctor asked for the care and gave none of it.
    ['statement', [line(100, ['Ordering physician:', 80], ['Ravi Santangelo, MD (sleep medicine)', 300])], 'doctor'],
    ['letter', [line(100, ['Ordering provider', 80], ['Dr. Yvonne Castellanos', 300])], 'doctor'],
  ];
  for (const [kind, lines, id] of cases) assert.equal(filled(lines, kind, [{}])[0][id], undefined, `${kind} ${id}`);
  // A box read already keeps its value.
  assert.equal(filled(STRIP, 'eob', [{ patient: 'Ann Lee' }])[0].patient, 'Ann Lee');
});

test('where an appeal is sent: the block of lines under the line asking for it, up to its city\'s line', () => {
  const appealTo = (lines) => reader.run(`appealBlock(paperLayout({ pages: [${JSON.stringify(rows(lines))}] }))`);
  const block = (top, ...texts) => texts.map((text, k) => line(top + 20 * k, [text, 100]));
  const cases = [
    // The appeal asked for in the sentence before the line that ends where the address begins.
    [[line(100, ['You may appeal in writing within 180 days. Send your letter and', 80]), line(120, ['any records to:', 80]),
      ...block(140, 'Plan Administrator', 'Attn: Appeals Unit', '77 Foundry Street', 'Dayton, OH 45402'), line(240, ['Sincerely,', 80])],
    'Plan Administrator, Attn: Appeals Unit, 77 Foundry Street, Dayton, OH 45402'],
    // An address's own label under the sentence; a telephone number after the city is none of it.
    [[line(100, ['If you disagree with this decision, you may file an appeal.', 80]), line(120, ['Write to:', 80]),
      ...block(140, 'Northshore Dental Appeals', 'PO Box 8815', 'Chicago, IL 60680 Tel. 312-555-0100')],
    'Northshore Dental Appeals, PO Box 8815, Chicago, IL 60680'],
    // A block that ends in no city's line is no address; nor is one under a line that asks for no appeal.
    [[line(100, ['Send your appeal to:', 80]), ...block(120, 'Appeals Unit', 'Northshore Dental')], ''],
    [[line(100, ['Questions about this claim? Write to:', 80]), ...block(120, 'Member Services', 'PO Box 9', 'Chicago, IL 60680')], ''],
    // The lines set far under the asking line are another part of the paper.
    [[line(100, ['Send your appeal to:', 80]), ...block(200, 'Appeals Unit', 'PO Box 9', 'Chicago, IL 60680')], ''],
  ];
  for (const [lines, address] of cases) assert.equal(appealTo(lines), address, lines[0][1][0]);
});

test('a label wrapped over two lines, its value beside the first set by the layout in a block of its own, is still the label\'s', () => {
  const lines = [
    line(100, ['Network', 80], ['In network', 200], ['Date', 450], ['March 30, 2026', 570]),
    line(118, ['status', 80], ['processed', 450]),
    line(160, ['Services on this claim', 80]),
  ];
  const [parted, value] = plain(reader.run(`(() => {
    const layout = paperLayout({ pages: [${JSON.stringify(rows(lines))}] });
    const found = labelledValues(layout, labelSource(EOB_LABELS.processedDate), { isLabel: isEobLabel });
    return [layout.lines[1].text, found[0].value];
  })()`));
  assert.equal(parted, 'March 30, 2026');
  assert.equal(value, 'March 30, 2026');
});

test('an EOB\'s labels in plain words, and "Your" before a label, give their values', () => {
  const read = (lines, expr) => reader.run(`(() => { const layout = paperLayout({ pages: [${JSON.stringify(rows(lines))}] }); return ${expr}; })()`);
  const label = (id, kind) => `readLabel(layout, EOB_LABELS.${id}, '${kind}', { isLabel: isEobLabel })`;
  const cases = [
    [[line(100, ['Your Member Number:', 80], ['SLV80417723', 300])], label('memberId', 'memberId'), 'SLV80417723'],
    [[line(100, ['We processed these claims on', 800]), line(118, ['6/9/25', 800])], 'processedOn(layout, null)', '2025-06-09'],
    [[line(100, ['We finished this claim on: 6/19/25', 80])], 'processedOn(layout, null)', '2025-06-19'],
    [[line(100, ['Who got care: Celeste Abernathy-Rhodes', 80], ['Who gave care: Hollis P. Dunbar, MD', 500])], label('patient', 'person'), 'Celeste Abernathy-Rhodes'],
    [[line(100, ['Who got care: Celeste Abernathy-Rhodes', 80], ['Who gave care: Hollis P. Dunbar, MD', 500])], `doctorValue(${label('doctor', 'text')})`, 'Hollis P. Dunbar, MD'],
    [[line(100, ['Where you got care: Larchmont Internal Medicine', 80], ['Claim number: MT25-133-40917', 600])], label('practice', 'organisation'), 'Larchmont Internal Medicine'],
    // "Your" heads no label in a sentence's midst.
    [[line(100, ['Please keep your member number: it is on your card.', 80])], label('memberId', 'memberId'), ''],
  ];
  for (const [lines, expr, value] of cases) assert.equal(read(lines, expr), value, lines[0][1][0]);
});

test('a claim\'s caption of pieces set apart by commas around a provider\'s label: each piece by its kind, a credential kept with its name', () => {
  const facts = (caption) => plain(reader.run(`(() => {
    const layout = paperLayout({ pages: [${JSON.stringify(rows([line(100, [caption, 80]), line(120, ['Claim Number H26-1006-448170', 80])]))}] });
    const { practice, doctor, network } = captionFacts(layout.lines);
    return { practice, doctor, network };
  })()`));
  assert.deepEqual(facts('Lakeview Internal Medicine, Rendering: Priya Nandakumar, MD, In network'),
    { practice: 'Lakeview Internal Medicine', doctor: 'Priya Nandakumar, MD', network: 'In network' });
  assert.deepEqual(facts('Harborline Physical Therapy, Treating therapist: Renata Colborne, PT, DPT, Out of network'),
    { practice: 'Harborline Physical Therapy', doctor: 'Renata Colborne, PT, DPT', network: 'Out of network' });
  assert.deepEqual(facts('NORTHSHORE ORTHOPAEDIC ASSOC, Rendering: BRENNAN, THOMAS MD, NPI 1487203356, In network'),
    { practice: 'NORTHSHORE ORTHOPAEDIC ASSOC', doctor: 'BRENNAN, THOMAS MD', network: 'In network' });
});

test('a name wrapped in its cell past a box set beside it: the payee of a sentence, a plan\'s name over its last word', () => {
  const read = (lines, expr) => reader.run(`(() => { const layout = paperLayout({ pages: [${JSON.stringify(rows(lines))}] }); return ${expr}; })()`);
  const payment = [
    line(100, ['Treating provider Tobias Wren, MD', 80], ['Payment sent to Crestmoor Imaging', 460]),
    line(112, ['Provider billed', 860], ['$186.00', 1000]),
    line(121, ['Associates', 460]),
  ];
  assert.equal(read(payment, 'PAYMENT_SENT.exec(runningText(layout.lines))[1]'), 'Crestmoor Imaging Associates');
  const plan = (name, tail) => read([line(100, ['INSURANCE WE BILLED', 80]), line(114, [name, 80]), line(134, [tail, 80])],
    `readLabel(layout, STATEMENT_LABELS.insurance, 'plan', { isLabel: (text) => STATEMENT_LABEL_CELL.test(text.trim()) })`);
  assert.equal(plan('SAGEBRUSH MUTUAL', 'INSURANCE'), 'SAGEBRUSH MUTUAL INSURANCE');
  // A name ended by its own last word takes no label under it.
  assert.equal(plan('SAGEBRUSH HEALTH PLAN', 'INSURANCE'), 'SAGEBRUSH HEALTH PLAN');
});
