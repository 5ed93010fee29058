// A fixed-benefit plan's notice (hospital indemnity, accident, critical illness): per event the benefit it pays,
// under the benefit's name, with or without what the provider charged; no allowed amount and no member's share.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const { rows, line } = wordRowLines(7, 12);

// Amounts set flush right under their headings, as printed.
const right = (text, edge) => [text, edge - 7 * text.length];
const EVENTS = [['02/10/2026', 'Hospital admission benefit', '4,820.00', '1,000.00'],
  ['02/10/2026', 'Emergency room benefit', '1,265.40', '150.00'], ['02/24/2026', 'Follow-up visit', '180.00', '75.00']];

function read(heading, charged, title) {
  const page = [
    line(40, ['Lakemoor Mutual Supplemental Insurance', 40], [title, 600]),
    line(60, ['Insured', 40], ['Rosalind Ferrante', 200], ['Policy Number', 600], ['HI-448120', 760]),
    line(80, ['Claim Number', 40], ['SB-2604-11873', 200], ['Date Processed', 600], ['03/02/2026', 760]),
    line(110, ['Patient: Rosalind Ferrante', 40], ['Provider: Riverbend General Hospital', 400]),
    line(140, ['Date', 40], ['Benefit', 200], ...(charged ? [['Amount Charged', 560]] : []), [heading, 760]),
    ...EVENTS.map(([date, desc, billed, paid], i) => line(164 + 24 * i, [date, 40], [desc, 200],
      ...(charged ? [right(billed, 658)] : []), right(paid, 760 + 7 * heading.length))),
    line(240, ['Total', 40], ...(charged ? [right('6,265.40', 658)] : []), right('1,225.00', 760 + 7 * heading.length)),
    line(270, ['Payment of $1,225.00 was sent to the insured by check 778120.', 40]),
  ];
  reader.pageNow = [rows(page)];
  const paper = plain(reader.run('readPaperOf({ pages: pageNow })'));
  const values = (fields) => Object.fromEntries(Object.entries(fields).map(([id, box]) => [id, box.value]));
  return { kind: paper.kind, header: paper.forms[0] && values(paper.forms[0].header), lines: paper.forms[0] && paper.forms[0].lines.map((each) => values(each.fields)) };
}

test('each event is a line of its benefit paid, and the charge beside it stands though the two do not add up', () => {
  for (const [heading, charged, title] of [
    ['Benefit Paid', true, 'Hospital Indemnity Claim Statement'], ['Benefit Amount', false, 'Accident Claim Summary'],
    ['Benefits Payable', true, 'Hospital Indemnity Claim Payment'],
  ]) {
    const { kind, header, lines } = read(heading, charged, title);
    assert.equal(kind, 'eob', heading);
    assert.deepEqual(lines, EVENTS.map(([date, desc, billed, paid]) => ({
      date: `2026-${date.slice(0, 2)}-${date.slice(3, 5)}`, desc, ...(charged ? { billed: billed.replace(',', '') } : {}), paid: paid.replace(',', ''),
    })), heading);
    assert.equal(header.totalPaid, '1225.00', heading);
    // The product's name in the title ("Hospital Indemnity …") is no provider.
    assert.equal(header.practice, 'Riverbend General Hospital', heading);
    assert.equal(header.totalBilled, charged ? '6265.40' : undefined, heading);
  }
});
