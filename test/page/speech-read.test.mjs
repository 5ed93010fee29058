// Reading a whole text against a template: what reaches which box, which line,
// and what is left for the person to place.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, plain } from './harness.mjs';

const { OVL_SPEECH: S, OVL_TEMPLATES: T } = loadScripts(['templates', 'speech-labels']);
const read = (text, template) => plain(S.read(text, T.BY_ID[template]));
const heard = (value, words = value) => ({ value, heard: words });
const line = (n, fields, unplaced = []) => ({ n, fields, unplaced: unplaced.map((words) => ({ heard: words })) });
// A Prefill with only the parts a case names.
const prefill = ({ header = {}, lines = [], notPlaced = [], notes = [] } = {}) => ({ header, lines, notPlaced, notes });

function table(cases) {
  for (const [template, text, expected] of cases) assert.deepEqual(read(text, template), prefill(expected), `${template}: ${text}`);
}

test('a value goes only where its label was said; words before any label are not placed', () => {
  table([
    ['statement', '99214', { notPlaced: [{ heard: '99214' }] }],
    ['statement', 'Provider Mountain Medical Associates', { header: { practice: heard('Mountain Medical Associates') } }],
    ['statement', 'um, okay. Patient Ann Lee', { header: { patient: heard('Ann Lee') }, notPlaced: [{ heard: 'um, okay' }] }],
    // A label inside a value ends it: "practice" is the same box's label, with nothing after it.
    ['statement', 'Provider Sunrise Family Practice', { header: { practice: heard('Sunrise Family') } }],
    ['statement', 'statement date last Tuesday', { header: { statementDate: heard('', 'last Tuesday') } }],
    ['statement', 'PATIENT   NAME:  Ann  Lee', { header: { patient: heard('Ann Lee') } }],
    ['statement', 'patients Ann', { notPlaced: [{ heard: 'patients Ann' }] }], // no letter may touch a label
    ['statement', '', {}],
  ]);
});

test('line starts: words on a line stay on it; an amount goes to its first money box while empty', () => {
  table([
    ['statement', 'Charge line 2 code 99214 $100', { lines: [line(2, { code: heard('99214'), charge: heard('100', '$100') })] }],
    ['statement', 'Charge line 1 $100 office visit', { lines: [line(1, { charge: heard('100', '$100') }, ['office visit'])] }],
    ['statement', 'Charge line 1 code 99214 $100 and 36415 $20', {
      lines: [line(1, { code: heard('99214, 36415', '99214 and 36415'), charge: heard('100', '$100') }, ['$20'])],
    }],
    ['statement', 'code 99214', { lines: [line(1, { code: heard('99214') })] }],
    ['statement', 'code 99214 code 36415', { lines: [line(1, { code: heard('99214, 36415', '99214 / 36415') })] }],
    ['statement', 'charge line one one hundred dollars and fifty cents', {
      lines: [line(1, { charge: heard('100.50', '100 dollars and 50 cents') })],
    }],
    ['statement', 'charge $1,200', { lines: [line(1, { charge: heard('1200', '$1,200') })] }],
    ['eob', 'service line 3 billed $80 claim line 1 copay $20', {
      lines: [line(1, { copay: heard('20', '$20') }), line(3, { billed: heard('80', '$80') })],
    }],
    ['ub04', 'revenue line number 4 $300 line 0 $20', {
      lines: [line(4, { charge: heard('300', '$300') }), line(5, { charge: heard('20', '$20') })],
    }],
    ['statement', 'line 2 details room and board', { lines: [line(2, {}, ['room and board'])] }],
    ['letter', 'line 2 service MRI', { header: { service: heard('MRI') }, notPlaced: [{ heard: 'line 2' }] }],
  ]);
});

test('header or line: a label both share goes to the line once one is started; header-only labels always to the header', () => {
  table([
    ['statement', 'Charge line 1 date of service October 10, 2026', { lines: [line(1, { date: heard('2026-10-10', 'October 10, 2026') })] }],
    ['statement', 'date of service October 10, 2026', { header: { visitFrom: heard('2026-10-10', 'October 10, 2026') } }],
    ['eob', 'service line 1 you owe $20', { lines: [line(1, { owe: heard('20', '$20') })] }],
    ['eob', 'you owe $20', { header: { totalOwe: heard('20', '$20') } }],
    ['statement', 'charge line 1 $40 balance due $250', {
      header: { balanceDue: heard('250', '$250') }, lines: [line(1, { charge: heard('40', '$40') })],
    }],
    ['statement', 'you paid $10 charge line 1 you paid $5', {
      header: { totalPatientPaid: heard('10', '$10') }, lines: [line(1, { patientPaid: heard('5', '$5') })],
    }],
  ]);
});

test('doctor words start the doctor box: the line\'s where the lines have one, else the header\'s', () => {
  table([
    ['statement', 'Doctor Peake, spelled P, E, A, K', { header: { doctor: heard('Peak', 'Peake, spelled P, E, A, K') } }],
    ['statement', 'charge line 1 Dr. Smith', { lines: [line(1, { doctor: heard('Smith') })] }],
    ['statement', 'charge line 1 doctor Smith', { lines: [line(1, { doctor: heard('Smith') })] }],
    ['eob', 'service line 1 Dr. Smith', { header: { doctor: heard('Smith') }, lines: [line(1, {})] }],
    ['letter', 'dr. Jones approved', { header: { doctor: heard('Jones approved') } }],
    // No doctor box on the UB-04: "dr" steers nothing, and "doctor" is the attending's label.
    ['ub04', 'Dr. Smith doctor Jones', { header: { fl76: heard('Jones') }, notPlaced: [{ heard: 'Dr. Smith' }] }],
  ]);
});

test('document type, headings and spelled codes', () => {
  table([
    ['statement', 'document type EOB', { notes: ['You said the document type is "EOB". You\'re filling in the Patient Statement / Itemized Bill form.'] }],
    ['cms1500', 'type of document: fifteen hundred. patient Ann', {
      header: { b2: heard('Ann') }, notes: ['You said the document type is "1500". You\'re filling in the CMS-1500 Claim Form form.'],
    }],
    ['eob', 'document type, E.O.B. details Ann', { notPlaced: [{ heard: 'Ann' }], notes: ['You said the document type is "E.O.B". You\'re filling in the EOB (Explanation Of Benefits) form.'] }],
    ['statement', 'document type unknown', { notPlaced: [{ heard: 'unknown' }] }],
    // "statement date" overlaps the document type and is dropped; "date" inside it starts after and is kept.
    ['statement', 'document type statement date 10/10/25', {
      lines: [line(1, { date: heard('2025-10-10', '10/10/25') })],
      notes: ['You said the document type is "statement". You\'re filling in the Patient Statement / Itemized Bill form.'],
    }],
    ['statement', 'code K as in King, 57 point 32', { lines: [line(1, { code: heard('K57.32', 'K as in King, 57 point 32') })] }],
    ['statement', 'code nine nine two one three', { lines: [line(1, { code: heard('99213', '9 9 2 1 3') })] }],
  ]);
});

test('box numbers: on every template, the first box that prints the number, line boxes first', () => {
  table([
    ['statement', 'address P.O. Box 12 Main Street', {
      header: { practiceAddress: heard('P.O') },
      notPlaced: [{ heard: 'Box 12 Main Street', why: "There's no box 12 on this form." }],
    }],
    ['cms1500', 'box 99 something', { notPlaced: [{ heard: 'box 99 something', why: "There's no box 99 on this form." }] }],
    ['cms1500', 'box 24, line 1, D 99214', { lines: [line(1, { code: heard('99214') })] }],
    ['cms1500', 'box 24 2 F $40', { lines: [line(2, { charge: heard('40', '$40') })] }],
    ['cms1500', 'box 21 A J45.909 box 21 0 box 3 10/22/51', {
      header: { b21a: heard('J45.909'), b21ind: heard('0'), b3dob: heard('1951-10-22', '10/22/51') },
    }],
    ['cms1500', 'box 1a W123 box 29 50', { header: { b1a: heard('W123'), b29: heard('50') } }],
    ['cms1500', 'box 9b x box 30 y', { header: { b9b: heard('x'), b30: heard('y') } }],
    // Box 47 is the line's charge, not the header's total, which prints the same number.
    ['ub04', 'form locator 42 0450 box 47 $300', { lines: [line(1, { rev: heard('0450'), charge: heard('300', '$300') })] }],
    ['ub04', 'f.l. 6 10/1/2026', { header: { fl6from: heard('2026-10-01', '10/1/2026') } }],
  ]);
});

test('a label shared by boxes of one part reaches only the first of them', () => {
  table([
    ['cms1500', 'Reserved For NUCC Use abc', { header: { b8: heard('abc') } }],
    ['ub04', 'reserved abc', { header: { fl7: heard('abc') } }],
    ['statement', 'account 123 charge line 1 account 456', { header: { account: heard('123') }, lines: [line(1, { account: heard('456') })] }],
  ]);
});

test('date boxes read the words as said, so a date said aloud fills them', () => {
  table([
    ['statement', 'charge line 1 date of service October tenth, twenty twenty six', {
      lines: [line(1, { date: heard('2026-10-10', 'October tenth, twenty twenty six') })],
    }],
    ['statement', 'due date October ten, two thousand twenty six', {
      header: { dueDate: heard('2026-10-10', 'October ten, two thousand twenty six') },
    }],
    // Not on the calendar: no date, and the words travel with the box.
    ['statement', 'statement date 2026-02-31', { header: { statementDate: heard('', '2026-02-31') } }],
    ['eob', 'appeal by February 29, 2028', { header: { appealBy: heard('2028-02-29', 'February 29, 2028') } }],
  ]);
});

test('a box said twice keeps both, and nothing of the first is lost', () => {
  table([
    ['statement', 'statement date last Tuesday statement date 10/22/25', {
      header: { statementDate: heard('2025-10-22', 'last Tuesday / 10/22/25') },
    }],
    ['statement', 'charge line 1 code 99214 $100 code 36415 $20', {
      lines: [line(1, { code: heard('99214, 36415', '99214 / 36415'), charge: heard('100', '$100') }, ['$20'])],
    }],
  ]);
});

test('no input makes read throw', () => {
  const odd = [null, undefined, 42, {}, [], 'charge line', 'box', '$', 'line 99 line 0 line 0', 'spelled P E', '\u0000\u{1F600}'];
  for (const text of odd) {
    for (const template of [...T.LIST, null, undefined, {}, { header: [null, 5], line: 'x' }, 'statement']) {
      const result = plain(S.read(text, template));
      assert.deepEqual(Object.keys(result), ['header', 'lines', 'notPlaced', 'notes']);
    }
  }
  assert.deepEqual(plain(S.read('patient Ann', null)), prefill({ notPlaced: [{ heard: 'patient Ann' }] }));
});
