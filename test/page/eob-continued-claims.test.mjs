// Tables run on over page breaks: the next page opens with a running head
// (and an EOB's "Claim … (continued)"), the rows go on under the columns of
// the page before, a claim's totals may land there; a summary table of all
// claims closes the paper and makes no claim of its own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const { rows, line } = wordRowLines(7, 12);

const heading = (top) => line(top, ['Date', 40], ['Code', 120], ['Description', 200], ['Amount Billed', 480], ['Allowed Amount', 600], ['Paid by Plan', 720], ['You Owe', 840]);
const row = (top, date, code, desc, ...amounts) => line(top, [date, 40], [code, 120], [desc, 200],
  ...amounts.map((amount, i) => [amount, 480 + 120 * i]));

const PAGE_ONE = [
  line(40, ['Sierra Pines Health Plan', 40], ['Explanation of Benefits', 600]),
  line(60, ['Member', 40], ['Marguerite Osei', 200]),
  line(80, ['Date Processed', 40], ['07/18/2025', 200]),
  line(140, ['Claim 7725183-00412', 40], ['Patient: Marguerite Osei', 300]),
  line(160, ['Provider', 40]),
  line(176, ['Foothill Gastroenterology', 40]),
  heading(200),
  row(224, '06/23/2025', '45380', 'Colonoscopy', '1,840.00', '702.15', '241.72', '460.43'),
  row(248, '06/23/2025', '88305', 'Tissue exam', '215.00', '74.20', '59.36', '14.84'),
];
const PAGE_TWO = [
  line(40, ['Sierra Pines Health Plan | Explanation of Benefits | Member: Marguerite Osei', 40], ['Page 2', 840]),
  line(70, ['Claim 7725183-00412 (continued)', 40]),
  row(100, '06/24/2025', '88312', 'Special stain', '100.00', '50.00', '40.00', '10.00'),
  line(124, ['Totals for this claim', 40], ['2,155.00', 480], ['826.35', 600], ['341.08', 720], ['485.27', 840]),
  line(170, ['Claim 7725190-01187', 40], ['Patient: Kwame Osei', 300]),
  line(190, ['Provider', 40]),
  line(206, ['Riverside Family Physicians', 40]),
  heading(230),
  row(254, '07/01/2025', '99213', 'Office visit', '160.00', '96.30', '66.30', '30.00'),
  line(278, ['Totals for this claim', 40], ['160.00', 480], ['96.30', 600], ['66.30', 720], ['30.00', 840]),
];
const SUMMARY = [
  line(330, ['Summary of claims on this statement', 40]),
  line(360, ['Claim Number', 40], ['Patient', 200], ['Amount Billed', 480], ['Paid by Plan', 720], ['You Owe', 840]),
  line(384, ['7725183-00412', 40], ['Marguerite Osei', 200], ['$2,155.00', 480], ['$341.08', 720], ['$485.27', 840]),
  line(408, ['7725190-01187', 40], ['Kwame Osei', 200], ['$160.00', 480], ['$66.30', 720], ['$30.00', 840]),
];

function claimsOf(pages) {
  reader.pagesNow = pages.map(rows);
  const read = plain(reader.run('readPaperOf({ pages: pagesNow })'));
  const value = (fields, ids) => Object.fromEntries(ids.filter((id) => fields[id]).map((id) => [id, fields[id].value]));
  return read.forms.map((form) => ({
    ...value(form.header, ['claim', 'totalBilled', 'totalPaid', 'totalOwe']),
    lines: form.lines.map((each) => [each.fields.code && each.fields.code.value, each.fields.billed && each.fields.billed.value, each.fields.paid && each.fields.paid.value]),
  }));
}

test('a claim run on over a page break keeps its rows and totals, with or without a closing summary of claims', () => {
  const expected = [
    { claim: '7725183-00412', totalBilled: '2155.00', totalPaid: '341.08', totalOwe: '485.27',
      lines: [['45380', '1840.00', '241.72'], ['88305', '215.00', '59.36'], ['88312', '100.00', '40.00']] },
    { claim: '7725190-01187', totalBilled: '160.00', totalPaid: '66.30', totalOwe: '30.00', lines: [['99213', '160.00', '66.30']] },
  ];
  for (const [name, pages] of [['no summary', [PAGE_ONE, PAGE_TWO]], ['summary at the end', [PAGE_ONE, [...PAGE_TWO, ...SUMMARY]]]]) {
    assert.deepEqual(claimsOf(pages), expected, name);
  }
});

test('rows at the top of a page run on the last table of the page before, not an earlier claim\'s of other columns', () => {
  // The first claim's table prints a column of amounts not covered, its figures set further left.
  const wide = (top) => line(top, ['Date', 40], ['Code', 120], ['Description', 200], ['Amount Billed', 400], ['Not Covered', 500],
    ['Allowed Amount', 600], ['Paid by Plan', 720], ['You Owe', 840]);
  const wideRow = (top, date, code, desc, ...amounts) => line(top, [date, 40], [code, 120], [desc, 200],
    ...amounts.map((amount, i) => [amount, [400, 500, 600, 720, 840][i]]));
  const pageOne = [
    line(40, ['Sierra Pines Health Plan', 40], ['Explanation of Benefits', 600]),
    line(80, ['Date Processed', 40], ['07/18/2025', 200]),
    line(140, ['Claim 7725183-00412', 40], ['Patient: Marguerite Osei', 300]),
    wide(170),
    wideRow(194, '06/23/2025', '45380', 'Colonoscopy', '1,840.00', '0.00', '702.15', '241.72', '460.43'),
    line(218, ['Totals for this claim', 40], ['1,840.00', 400], ['0.00', 500], ['702.15', 600], ['241.72', 720], ['460.43', 840]),
    line(260, ['Claim 7725190-01187', 40], ['Patient: Kwame Osei', 300]),
    heading(290),
    row(314, '07/01/2025', '99213', 'Office visit', '160.00', '96.30', '66.30', '30.00'),
  ];
  const pageTwo = [
    line(40, ['Sierra Pines Health Plan | Explanation of Benefits | Member: Marguerite Osei', 40], ['Page 2', 840]),
    line(70, ['Claim 7725190-01187 (continued)', 40]),
    row(100, '07/01/2025', '87880', 'Strep test', '38.00', '16.05', '16.05', '0.00'),
    line(124, ['Totals for this claim', 40], ['198.00', 480], ['112.35', 600], ['82.35', 720], ['30.00', 840]),
  ];
  assert.deepEqual(claimsOf([pageOne, pageTwo])[1], { claim: '7725190-01187', totalBilled: '198.00', totalPaid: '82.35', totalOwe: '30.00',
    lines: [['99213', '160.00', '66.30'], ['87880', '38.00', '16.05']] });
});

test('a statement\'s rows run on over pages: the line saying so ends each part, and a description\'s tail stays with it', () => {
  const item = (top, date, code, desc, qty, amount) => line(top, [date, 40], [code, 120], [desc, 200], [qty, 560], [amount, 640]);
  const more = (top) => line(top, ['*** Continued on next page ***', 300]);
  const head = (top, page) => line(top, ['St. Aurelia Medical Center | Account No. H0047715203', 40], [`Page ${page} of 3`, 800]);
  const pages = [
    [
      line(40, ['St. Aurelia Medical Center', 40], ['STATEMENT OF ACCOUNT', 700]),
      line(70, ['Account Number', 40], ['H0047715203', 200]),
      line(120, ['Date', 40], ['Code', 120], ['Description', 200], ['Qty', 560], ['Amount', 640], ['Payments', 760], ['Adjustments', 880]),
      item(144, '2/10/25', '0110', 'ROOM & BOARD SEMI-PRIVATE', '3', '2,850.00'),
      item(168, '2/10/25', '0250', 'PHARMACY GENERAL', '6', '184.20'),
      more(200),
    ],
    [head(40, 2), item(80, '2/11/25', 'J2270', 'MORPHINE SULFATE UP TO 10 MG', '3', '37.80'), item(104, '2/11/25', '0710', 'RECOVERY ROOM', '2', '980.00'), more(136)],
    [head(40, 3), item(80, '2/12/25', 'J1885', 'KETOROLAC TROMETHAMINE PER 15 MG', '2', '19.90'), item(104, '2/12/25', '0272', 'DRESSING', '3', '66.00')],
  ];
  reader.pagesNow = pages.map(rows);
  const tables = plain(reader.run('paperLayout({ pages: pagesNow }).tables').map((table) => table.rows.map((row) => row.cells.slice(0, 5).join(' | '))));
  assert.deepEqual(tables, [
    ['2/10/25 | 0110 | ROOM & BOARD SEMI-PRIVATE | 3 | 2,850.00', '2/10/25 | 0250 | PHARMACY GENERAL | 6 | 184.20'],
    ['2/11/25 | J2270 | MORPHINE SULFATE UP TO 10 MG | 3 | 37.80', '2/11/25 | 0710 | RECOVERY ROOM | 2 | 980.00'],
    ['2/12/25 | J1885 | KETOROLAC TROMETHAMINE PER 15 MG | 2 | 19.90', '2/12/25 | 0272 | DRESSING | 3 | 66.00'],
  ]);
});
