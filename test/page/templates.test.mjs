// The entry templates: their boxes are a stored format, so the ids are pinned
// here word for word; and the "Did You Mean…?" suggestions.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, plain } from './harness.mjs';

const { OVL_TEMPLATES } = loadScripts(['templates']);
const { LIST, BY_ID, KINDS, SYNONYMS, didYouMean } = OVL_TEMPLATES;
const KIND_NAMES = ['text', 'name', 'date', 'money', 'code', 'qty', 'id', 'select', 'longtext'];

// Every entry ever saved names its boxes by these ids.
const STORED_IDS = {
  statement: [
    'practice doctor npi tin practiceAddress practicePhone patient guarantor account statementDate dueDate insurance visitFrom visitTo totalCharges totalInsPaid totalAdjustments totalPatientPaid balanceDue',
    'account section date code modifiers desc qty charge insPaid adjustment adjLabel patientPaid doctor',
  ],
  cms1500: [
    'b1 b1a b2 b3dob b3sex b4 b5 b6 b7 b8 b9 b9a b9b b9c b9d b10a b10b b10c b10d b11 b11a b11b b11c b11d b12 b13 b14 b15 b16 b17 b17b b18 b19 b20 b21ind b21a b21b b21c b21d b21e b21f b21g b21h b21i b21j b21k b21l b22 b23 b25 b26 b27 b28 b29 b30 b31 b32 b32a b32b b33 b33a b33b',
    'fromDate toDate pos emg code modifiers dxPointer charge units epsdt idQual renderingNpi',
  ],
  ub04: [
    'fl1 fl2 fl3a fl3b fl4 fl5 fl6from fl6to fl7 fl8 fl9 fl10 fl11 fl12 fl13 fl14 fl15 fl16 fl17 fl18_28 fl29 fl30 fl31_34 fl35_36 fl37 fl38 fl39_41 fl47total fl48total fl50 fl51 fl52 fl53 fl54 fl55 fl56 fl57 fl58 fl59 fl60 fl61 fl62 fl63 fl64 fl65 fl66 fl67 fl67other fl68 fl69 fl70 fl71 fl72 fl73 fl74 fl74other fl75 fl76 fl77 fl78_79 fl80 fl81',
    'rev desc hcpcs date units charge nonCovered',
  ],
  eob: [
    'plan member memberId patient group claim practice doctor npi tin processedDate network totalBilled totalAllowed totalPaid totalOwe checkNo payee appealBy appealAddress remarks',
    'date code modifiers desc billed allowed notCovered discount deductible copay coinsurance paid owe reasonCodes',
  ],
  letter: ['plan decision letterDate authNo service units from to requestedBy practice doctor npi tin reason noPay appealBy', ''],
  other: ['', ''],
};

test('six templates in chooser order, with their box counts and stored ids', () => {
  const ids = (fields) => fields.map((field) => field.id).join(' ');
  assert.deepEqual(plain(LIST.map((t) => [t.id, t.header.length, t.line.length])), [
    ['statement', 19, 13], ['cms1500', 62, 12], ['ub04', 62, 7], ['eob', 21, 14], ['letter', 16, 0], ['other', 0, 0],
  ]);
  for (const template of LIST) {
    assert.equal(BY_ID[template.id], template);
    assert.deepEqual([ids(template.header), ids(template.line)], STORED_IDS[template.id], template.id);
  }
  assert.deepEqual(plain(Object.keys(BY_ID)), Object.keys(STORED_IDS));
  assert.deepEqual(plain(LIST.filter((t) => t.free).map((t) => t.id)), ['other']);
});

test('titles, names, lines per page and blurbs', () => {
  assert.deepEqual(plain(LIST.map(({ id, title, short, icon, lineName, linesPerPage }) => ({ id, title, short, icon, lineName, linesPerPage }))), [
    { id: 'statement', title: 'Patient Statement / Itemized Bill', short: 'Statement / Bill', icon: '🧾', lineName: 'Charge Line' },
    { id: 'cms1500', title: 'CMS-1500 Claim Form', short: 'CMS-1500', icon: '📋', lineName: 'Service Line', linesPerPage: 6 },
    { id: 'ub04', title: 'UB-04 Hospital Claim Form', short: 'UB-04', icon: '🏥', lineName: 'Revenue Line', linesPerPage: 22 },
    { id: 'eob', title: 'EOB (Explanation Of Benefits)', short: 'EOB', icon: '📄', lineName: 'Service Line' },
    { id: 'letter', title: 'Plan Letter (Approval Or Denial)', short: 'Plan Letter', icon: '✉️' },
    { id: 'other', title: 'Other', short: 'Other', icon: '✏️' },
  ]);
  assert.deepEqual(plain(LIST.map((t) => t.blurb)), [
    'A bill or itemized statement from a doctor, hospital, lab, or other provider.',
    'The red-ink claim form doctors and clinics send to insurance (boxes 1 through 33).',
    'The claim form hospitals and facilities send to insurance (form locators 1 through 81).',
    'What your health plan sends after it processes a claim. It says "This is not a bill."',
    'A letter from your health plan approving or denying a service or stay.',
    'Anything else. You name each field and fill it in, or paste a block of "Label: value" lines.',
  ]);
});

test('every box is well formed: ids unique per part, known kinds, lists start empty, spoken labels lower case', () => {
  for (const template of LIST) {
    for (const part of ['header', 'line']) {
      const fields = template[part];
      assert.equal(new Set(fields.map((f) => f.id)).size, fields.length, `${template.id} ${part} ids repeat`);
      for (const field of fields) {
        const where = `${template.id}.${part}.${field.id}`;
        assert.ok(KIND_NAMES.includes(field.kind), where);
        assert.equal(field.kind === 'select', Array.isArray(field.options), where);
        if (field.options) assert.equal(field.options[0], '', where);
        for (const word of field.say || []) assert.equal(word, word.toLowerCase(), where);
        // Only the two claim forms print box numbers.
        assert.equal('box' in field, ['cms1500', 'ub04'].includes(template.id), where);
      }
    }
  }
});

test('boxes as the papers print them', () => {
  const box = (templateId, part, id) => plain(BY_ID[templateId][part].find((f) => f.id === id));
  const cases = [
    ['cms1500', 'header', 'b1', { id: 'b1', label: 'Type Of Insurance', box: '1', kind: 'select',
      options: ['', 'Medicare', 'Medicaid', 'TRICARE', 'CHAMPVA', 'Group Health Plan', 'FECA Black Lung', 'Other'] }],
    ['cms1500', 'header', 'b3sex', { id: 'b3sex', label: "Patient's Sex", box: '3', kind: 'select', options: ['', 'M', 'F'] }],
    ['cms1500', 'line', 'code', { id: 'code', label: 'CPT / HCPCS', box: '24D', kind: 'code', say: ['code', 'cpt', 'hcpcs', 'procedure'] }],
    ['ub04', 'header', 'fl67other', { id: 'fl67other', label: 'Other Diagnosis Codes (FL 67 A–Q)', box: 'FL 67 A–Q', kind: 'code', say: ['other diagnosis', 'other diagnoses'] }],
    ['ub04', 'header', 'fl47total', { id: 'fl47total', label: 'Total Charges (Line 23)', box: 'FL 47', kind: 'money', say: ['total charges', 'total charge'] }],
    ['ub04', 'line', 'charge', { id: 'charge', label: 'Total Charges', box: 'FL 47', kind: 'money', say: ['charge', 'charges', 'amount'] }],
    ['eob', 'header', 'network', { id: 'network', label: 'In Or Out Of Network', kind: 'select', options: ['', 'In network', 'Out of network'], say: ['network'] }],
    ['letter', 'header', 'noPay', { id: 'noPay', label: '"You Do Not Have To Pay" Statement', kind: 'longtext', say: ['you do not have to pay'] }],
    ['statement', 'header', 'account', { id: 'account', label: 'Account Number', kind: 'id', say: ['account number', 'account', 'acct'] }],
    ['statement', 'line', 'account', { id: 'account', label: 'Account (If The Bill Has More Than One)', kind: 'id', say: ['account'] }],
    ['cms1500', 'header', 'b8', { id: 'b8', label: 'Reserved For NUCC Use', box: '8', kind: 'text' }],
  ];
  for (const [templateId, part, id, expected] of cases) assert.deepEqual(box(templateId, part, id), expected, `${templateId}.${id}`);
});

test('the twelve diagnosis boxes b21a to b21l follow one pattern', () => {
  const boxes = plain(BY_ID.cms1500.header.filter((f) => /^b21[a-l]$/.test(f.id)));
  assert.deepEqual(boxes, [...'abcdefghijkl'].map((x) => ({
    id: `b21${x}`, label: `Diagnosis ${x.toUpperCase()}`, box: `21${x.toUpperCase()}`, kind: 'code', say: [`diagnosis ${x}`],
  })));
  const ids = BY_ID.cms1500.header.map((f) => f.id);
  assert.equal(ids.indexOf('b21a'), ids.indexOf('b21ind') + 1);
});

test('28 kinds, each with its words; the words run in their own order', () => {
  assert.equal(KINDS.length, 28);
  assert.deepEqual(plain(KINDS.slice(0, 3)), [['practice', 'Practice / Facility'], ['doctor', 'Doctor'], ['patient', 'Patient']]);
  assert.deepEqual(plain(KINDS.at(-1)), ['balanceDue', 'Balance Due']);
  assert.deepEqual(plain(Object.keys(SYNONYMS).sort()), plain(KINDS.map(([key]) => key).sort()));
  assert.deepEqual(plain(Object.keys(SYNONYMS).slice(0, 5)), ['qty', 'copay', 'coinsurance', 'deductible', 'date']);
  for (const words of Object.values(SYNONYMS)) assert.ok(words.length > 0);
  assert.deepEqual(plain(SYNONYMS.qty), ['qty', 'quantity', 'units', 'unit', 'how many', 'count', '#']);
});

test('didYouMean: at most three kinds, best first, ties in the words\' order', () => {
  const keys = (typed) => plain(didYouMean(typed)).map(({ key }) => key);
  const cases = [
    ['copay amt', ['copay', 'charge', 'doctor']], // 100, contains "amt" 63, contains "pa" 62
    ['deductable', ['deductible']], // contains "deduct" 66; one letter off "deductible" only scores 50
    ['#', ['qty']], // one character: equal only, never by containment
    ['', []],
    ['?!. ,', []],
    [undefined, []],
    [42, []],
    ['zzzzzz', []],
    ['Co-Pay!', ['copay', 'doctor']], // punctuation is a space, "-" stays
    ['DATE', ['date', 'statementDate']],
    // Five kinds match: patientPaid 72, patient 67, charge 66; paid 64 and doctor 62 are left out.
    ['patient paid amount', ['patientPaid', 'patient', 'charge']],
    ['amout', ['charge']], // one edit from "amount"; two from "amt" is too far for a short word
    ['co', ['doctor', 'qty', 'copay']], // three kinds at 50 by one edit; the words' order decides
  ];
  for (const [typed, expected] of cases) assert.deepEqual(keys(typed), expected, String(typed));
  assert.deepEqual(plain(didYouMean('copay amt')).map(({ label }) => label), ['Copay', 'Charge / Amount Billed', 'Doctor']);
});

test('the templates cannot be changed while the program runs', () => {
  for (const value of [OVL_TEMPLATES, LIST, BY_ID, KINDS, SYNONYMS, BY_ID.cms1500, BY_ID.cms1500.header,
    BY_ID.cms1500.header[0], BY_ID.cms1500.header[0].options, BY_ID.statement.line[2].say, KINDS[0], SYNONYMS.qty]) {
    assert.ok(Object.isFrozen(value));
  }
});
