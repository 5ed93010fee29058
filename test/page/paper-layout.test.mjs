// A paper laid out from its words' positions: the page's word-row step (a PDF
// page's text items into word rows), then the reader's tables (found by
// their headings, each word under the column its heading spans, wrapped
// headings and cells kept whole) and its labelled values in any arrangement.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowsStep } from './bills.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const pageWordRows = wordRowsStep();

// Word rows of lines given as {top, height, words: [[text, left, width]]}.
function rows(lines) {
  return lines.flatMap((line, i) => line.words.map(([text, left, width, height], w) => [
    '5', 1, 1, 1, i + 1, w + 1, left, line.top, width, height ?? line.height ?? 20, 95, text,
  ].join('\t'))).join('\n');
}
const line = (top, ...words) => ({ top, words });
const layoutOf = (lines) => {
  reader.pagesNow = [rows(lines)];
  return reader.run('paperLayout({ pages: pagesNow })');
};
// Each table as its heading line and its rows' cells joined by " | ".
const tablesOf = (lines) => plain(layoutOf(lines).tables.map((table) => [table.columns.map((column) => column.heading).join(' | '),
  ...table.rows.map((row) => row.cells.join(' | '))]));

test('word rows without a word lay out no line', () => {
  for (const input of ['', '4\t1\t1\t1\t1\t0\t0\t0\t600\t20\t95\t', '5\t1\t1\t1\t1\t1\t10\t10\t40\t20\t95\t   ', '5\t1\t1', null]) {
    reader.pagesNow = [input];
    assert.equal(reader.run('paperLayout({ pages: pagesNow }).lines.length'), 0, String(input));
  }
});

test('words that touch are two blocks set edge to edge, each its own cell; a mark set close stays with its word', () => {
  const cellsOf = (...words) => plain(layoutOf([line(100, ...words)]).lines[0].cells.map((cell) => cell.text));
  assert.deepEqual(cellsOf(['Notice', 20, 60], ['of', 86, 16], ['Denial', 108, 60], ['Brightwater', 168, 110], ['Health', 284, 60]),
    ['Notice of Denial', 'Brightwater Health']);
  assert.deepEqual(cellsOf(['Dr.', 20, 30], ['Ada', 56, 36], ['Lin,', 98, 36], ['NP', 140, 24], ['.', 162, 6]), ['Dr. Ada Lin, NP .']);
});

test('boxes set side by side with too narrow a gap part where a cell starts on the line above or below', () => {
  const cellsOf = (lines) => plain(layoutOf(lines).lines[0].cells.map((cell) => cell.text));
  const cases = [
    // The gap is wider than the line's word spaces.
    [[line(100, ['Account', 20, 70], ['LIC-3308714', 140, 100], ['455', 254, 30], ['Commerce', 292, 80], ['Parkway', 380, 70]),
      line(130, ['Balance', 20, 70], ['$0.00', 140, 50], ['Racine,', 254, 60], ['WI', 322, 20])],
    ['Account', 'LIC-3308714', '455 Commerce Parkway']],
    // The type changes size there.
    [[line(100, ['Philippa', 140, 60], ['Oyelaran', 208, 60], ['Lantern', 282, 70, 28], ['Hill', 360, 40, 28]),
      line(140, ['18', 282, 16], ['Quarry', 306, 50])],
    ['Philippa Oyelaran', 'Lantern Hill']],
    // Two runs butted closer than a word space.
    [[line(100, ['INVOICE', 20, 100, 24], ['STATEMENT', 128, 120, 24], ['Allegheny', 251, 100, 28], ['Home', 359, 50, 28]),
      line(140, ['Pittsburgh,', 251, 90], ['PA', 349, 20])],
    ['INVOICE STATEMENT', 'Allegheny Home']],
    // A name whose word happens to stand over a cell below, spaced like its other words, stays whole.
    [[line(100, ['Cedar', 400, 50, 26], ['Bluff', 462, 50, 26], ['Medical', 524, 70, 26]), line(134, ['2250', 524, 40], ['Kettle', 572, 50])],
      ['Cedar Bluff Medical']],
    // A label in small type, its value in larger: the value's words stay together.
    [[line(100, ['NETWORK', 20, 72, 14], ['In', 96, 15, 17], ['network', 119, 54, 17]), line(130, ['Paid', 119, 40, 17])],
      ['NETWORK In network']],
  ];
  for (const [lines, cells] of cases) assert.deepEqual(cellsOf(lines), cells, cells.join(' / '));
});

test('a box\'s small label over its large figure are two lines, even where a column of text beside them shares their line', () => {
  // One line key: "AMOUNT YOU OWE" (small), its figure under it (large), a sentence beside both.
  const words = [['AMOUNT', 88, 481, 59, 13], ['351.12', 88, 492, 82, 30], ['YOU', 157, 481, 29, 13], ['OWE', 196, 481, 29, 13],
    ['Questions', 400, 485, 62, 16], ['about', 469, 485, 35, 16], ['your', 511, 485, 28, 16], ['bill?', 545, 485, 35, 16]];
  reader.pagesNow = [words.map(([text, left, top, width, height], w) => ['5', 1, 1, 1, 1, w + 1, left, top, width, height, 95, text].join('\t')).join('\n')];
  assert.deepEqual(plain(reader.run('paperLayout({ pages: pagesNow }).lines.map((each) => each.text.replace(/\\t/g, " | "))')),
    ['AMOUNT YOU OWE | Questions about your bill?', '351.12']);
});

test('where the type changes size, a gap wide in the smaller type parts cells; a word space does not', () => {
  const cellsOf = (...words) => plain(layoutOf([line(100, ...words)]).lines[0].cells.map((cell) => cell.text));
  assert.deepEqual(cellsOf(['Blue', 20, 60, 26], ['Ridge', 92, 70, 26], ['Date', 182, 40, 16], ['of', 230, 16, 16]), ['Blue Ridge', 'Date of']);
  assert.deepEqual(cellsOf(['Blue', 20, 60, 26], ['Ridge', 92, 70, 26], ['Clinic', 170, 40, 16]), ['Blue Ridge Clinic']);
});

test('wrapped headings: every heading word goes with the column under it, and each row\'s cells follow it', () => {
  const row = (top, amounts) => line(top, ...amounts.map((amount, i) => [amount, 290 + 120 * i, 80]));
  const headings = [line(100, ['Date', 20, 40], ['Amount', 300, 70], ['Plan', 420, 40], ['You', 540, 40]),
    line(122, ['Billed', 300, 60], ['Paid', 420, 40], ['Owe', 540, 40])];
  assert.deepEqual(tablesOf([...headings, { ...row(150, ['$475.00', '$300.00', '$175.00']), words: [['01/06/2025', 20, 90],
    ...row(150, ['$475.00', '$300.00', '$175.00']).words] }]), [['Date | Amount Billed | Plan Paid | You Owe', '01/06/2025 | $475.00 | $300.00 | $175.00']]);
  // A column of dates and one of codes beside the last amounts have their own headings.
  assert.deepEqual(tablesOf([
    line(100, ['Date', 20, 40], ['of', 66, 16], ['Amount', 300, 70], ['Non-', 420, 40], ['You', 540, 40], ['Remark', 600, 60]),
    line(122, ['Service', 20, 70], ['Billed', 300, 60], ['Covered', 410, 70], ['Owe', 540, 40], ['Code', 605, 40]),
    line(150, ['01/06/2025', 20, 90], ['$200.00', 290, 80], ['$0.00', 410, 80], ['$20.00', 530, 64], ['CO45', 605, 40]),
  ]), [['Date of Service | Amount Billed | Non-Covered | You Owe | Remark Code', '01/06/2025 | $200.00 | $0.00 | $20.00 | CO45']]);
  // An upper line of fewer cells, most of its words no heading words, each over a word of the heading.
  assert.deepEqual(tablesOf([
    line(100, ['ADA', 20, 36], ['Amount', 290, 70], ['Contracted', 410, 90], ['Non-', 530, 40]),
    line(118, ['Code', 20, 40], ['Date', 120, 40], ['Billed', 300, 60], ['Fee', 430, 30], ['Covered', 520, 70]),
    line(146, ['D0120', 20, 50], ['08/05/25', 120, 72], ['68.00', 300, 50], ['41.00', 430, 50], ['0.00', 540, 40]),
  ]), [['ADA Code | Date | Amount Billed | Contracted Fee | Non-Covered', 'D0120 | 08/05/25 | 68.00 | 41.00 | 0.00']]);
});

test('heading words set close together are parted where their columns part, at the phrases headings are made of', () => {
  // "Deductible Plan Pays % Plan Pays Patient Pays" on one line, each word a blank apart, over four columns.
  const heading = line(100, ['Date', 20, 40], ['Deductible', 749, 86], ['Plan', 843, 34], ['Pays', 886, 34], ['%', 929, 9], ['Plan', 946, 34],
    ['Pays', 989, 34], ['Patient', 1032, 60], ['Pays', 1100, 34]);
  assert.deepEqual(tablesOf([heading,
    line(130, ['05/06/25', 20, 72], ['$50.00', 803, 47], ['80%', 920, 31], ['$94.40', 986, 47], ['$73.60', 1088, 47]),
  ]), [['Date | Deductible | Plan Pays % | Plan Pays | Patient Pays', '05/06/25 | $50.00 | 80% | $94.40 | $73.60']]);
  // A column that is empty in every row keeps its heading and its place.
  assert.deepEqual(tablesOf([
    line(100, ['DOS', 20, 40], ['Billed', 300, 50], ['Ins', 360, 25], ['Pmt', 390, 30], ['Pt', 430, 20], ['Resp', 455, 40]),
    line(124, ['03/04/2025', 20, 90], ['48.00', 300, 50], ['48.00', 455, 40]),
  ]), [['DOS | Billed | Ins Pmt | Pt Resp', '03/04/2025 | 48.00 |  | 48.00']]);
  // A heading wider than its figures, set right under its last word, stays one heading.
  assert.deepEqual(tablesOf([
    line(100, ['DATE', 20, 40], ['ALLOWABLE', 300, 86], ['DEDUCTIBLE', 417, 96], ['APPLIED', 522, 67], ['COPAY', 620, 48]),
    line(130, ['02/18/25', 20, 72], ['212.60', 328, 58], ['150.00', 531, 58], ['0.00', 630, 38]),
  ]), [['DATE | ALLOWABLE | DEDUCTIBLE APPLIED | COPAY', '02/18/25 | 212.60 | 150.00 | 0.00']]);
  // So does one whose first word stands over no figure ("Excluded Amount" over "0.00").
  assert.deepEqual(tablesOf([
    line(100, ['Date', 20, 40], ['Allowed', 300, 70], ['Excluded', 410, 80], ['Amount', 496, 70], ['Paid', 620, 40]),
    line(130, ['09/22/2025', 20, 90], ['2,104.36', 300, 70], ['0.00', 530, 36], ['1,683.49', 600, 60]),
  ]), [['Date | Allowed | Excluded Amount | Paid', '09/22/2025 | 2,104.36 | 0.00 | 1,683.49']]);
  // Long headings run together on one line in wide paper, each a blank apart, part at their phrases.
  const words = (text, left) => text.split(' ').map((word, i, all) => [word, left + all.slice(0, i).join(' ').length * 9 + (i ? 9 : 0), word.length * 8]);
  assert.deepEqual(tablesOf([
    line(100, ['Date', 20, 40], ...words('Benefit Approved? Amount Provider Charged', 200), ...words('Program Paid Maximum You May Be Billed', 640)),
    line(130, ['05/13/2025', 20, 90], ['Yes', 200, 30], ['$120.00', 480, 62], ['$46.88', 650, 54], ['$11.72', 930, 54]),
  ]), [['Date | Benefit Approved? | Amount Provider Charged | Program Paid | Maximum You May Be Billed', '05/13/2025 | Yes | $120.00 | $46.88 | $11.72']]);
});

test('a member\'s share and a payment by its payer head one column each, set close beside the columns next to them', () => {
  for (const who of ['Your', 'Patient', 'Mbr']) {
    const lines = [line(391, [who, 988, 34, 15], ['Total', 1030, 43, 15]),
      line(408, ['Billed', 457, 50, 15], ['Deductible', 688, 94, 15], ['Cost-Share', 886, 94, 15], ['Share', 1024, 53, 15], ['Rmk', 1088, 32, 15]),
      line(436, ['212.00', 457, 45, 15], ['0.00', 750, 30, 15], ['0.00', 940, 30, 15], ['15.00', 1027, 45, 15], ['A1', 1081, 27, 15]),
      line(460, ['38.00', 457, 45, 15], ['0.00', 750, 30, 15], ['3.00', 940, 30, 15], ['3.00', 1032, 40, 15], ['A1', 1081, 27, 15])];
    assert.equal(tablesOf(lines)[0][0], `Billed | Deductible | Cost-Share | ${who} Total Share | Rmk`, who);
    reader.layoutNow = layoutOf(lines);
    assert.deepEqual(plain(reader.run('eobRolesOf(layoutNow.tables[0])')), ['billed', 'deductible', 'coinsurance', 'owe', 'reasonCodes'], who);
  }
  // "Paid by Program" set close beside "Your Total Cost": the payer named after "by" stays with its payment.
  for (const payer of ['Plan', 'Program', 'Insurer']) {
    const lines = [line(289, ['Charges', 575, 52], ['Coinsurance', 1118, 84], ['Paid', 1217, 29], ['by', 1253, 14], [payer, 1274, 29],
      ['Your', 1319, 28], ['Total', 1354, 35], ['Cost', 1396, 28]),
    line(318, ['$265.00', 578, 49], ['$0.00', 1168, 34], ['$111.18', 1254, 49], ['$40.00', 1383, 41]),
    line(345, ['$198.00', 578, 49], ['$0.00', 1168, 34], ['$0.00', 1269, 34], ['$87.45', 1383, 41])];
    assert.equal(tablesOf(lines)[0][0], `Charges | Coinsurance | Paid by ${payer} | Your Total Cost`, payer);
  }
  // A bill's money headings set flush right a word space apart ("Charges Insurance Adjust. Paid by You"): "Insurance"
  // alone heads the plan's payments and "Paid by You" the patient's, each over its own figures.
  const bill = [line(315, ['Date', 93, 37], ['Code', 221, 42], ['Description', 280, 93], ['Units', 439, 42], ['Charges', 500, 68], ['Insurance', 580, 80],
    ['Adjust.', 692, 58], ['Paid', 762, 35], ['by', 805, 17], ['You', 831, 26]),
  line(343, ['09/22/25', 93, 66], ['0111', 221, 35], ['ROOM', 280, 44], ['AND', 336, 33], ['CARE', 380, 44], ['1', 439, 9], ['2,980.00', 502, 66],
    ['(1,102.60)', 583, 77], ['(1,758.20)', 672, 77]),
  line(387, ['09/22/25', 93, 66], ['0250', 221, 35], ['DOCUSATE', 280, 80], ['2', 439, 9], ['3.60', 535, 33], ['(1.33)', 616, 44], ['(2.13)', 705, 44]),
  line(420, ['09/30/25', 93, 66], ['Payment', 280, 70], ['(50.00)', 803, 56])];
  reader.layoutNow = layoutOf(bill);
  assert.deepEqual(plain(reader.run('statementRoles(layoutNow.tables[0])')), ['date', 'code', 'desc', 'qty', 'charge', 'insPaid', 'adjustment', 'patientPaid']);
  assert.deepEqual(tablesOf(bill)[0].slice(1), ['09/22/25 | 0111 | ROOM AND CARE | 1 | 2,980.00 | (1,102.60) | (1,758.20) | ',
    '09/22/25 | 0250 | DOCUSATE | 2 | 3.60 | (1.33) | (2.13) | ', '09/30/25 |  | Payment |  |  |  |  | (50.00)']);
});

test('a table\'s wrapped cells stay in their column and row; a currency sign set apart joins its figure', () => {
  const heading = line(100, ['Date', 20, 40], ['Description', 120, 100], ['Charge', 330, 60], ['Paid', 450, 40], ['Balance', 540, 70]);
  const cells = (top, ...words) => ({ top, words, height: 16 });
  assert.deepEqual(tablesOf([heading,
    cells(124, ['01/06/2025', 20, 90], ['Office', 120, 50], ['visit,', 174, 40], ['$200.00', 330, 70], ['$120.00', 440, 60], ['$80.00', 550, 60]),
    cells(142, ['established', 120, 90]),
    cells(160, ['01/20/2025', 20, 90], ['Flu', 120, 30], ['shot', 154, 36], ['$40.00', 340, 60], ['$40.00', 550, 60]),
    cells(178, ['self-', 120, 40]), cells(196, ['administered', 120, 100]),
    cells(240, ['Thank', 20, 50], ['you', 74, 30], ['for', 108, 24], ['your', 136, 36], ['payment', 176, 60], ['and', 240, 30],
      ['your', 274, 36], ['trust.', 314, 40]),
  ]), [['Date | Description | Charge | Paid | Balance', '01/06/2025 | Office visit, established | $200.00 | $120.00 | $80.00',
    '01/20/2025 | Flu shot self-administered | $40.00 |  | $40.00']]);
  // A service's words after its code that say TOTAL ("58571 LAP TOTAL"), a blank from its date and code, add nothing up:
  // the rows go on. A word broken at its hyphen in capitals ("MED-" over "SURG") is one word again.
  const coded = line(100, ['Date', 20, 40], ['Code', 94, 40], ['Description', 147, 100], ['Charge', 420, 60]);
  assert.deepEqual(tablesOf([coded,
    cells(124, ['09/22/25', 20, 66], ['58571', 94, 45], ['LAP', 147, 30], ['TOTAL', 185, 50], ['11,860.00', 400, 80]), cells(142, ['HYSTERECTOMY', 147, 110]),
    cells(160, ['09/22/25', 20, 66], ['0120', 94, 36], ['ROOM/BOARD', 147, 90], ['MED-', 245, 40], ['2,980.00', 408, 72]), cells(178, ['SURG', 147, 40]),
  ]), [['Date | Code | Description | Charge', '09/22/25 | 58571 | LAP TOTAL HYSTERECTOMY | 11,860.00', '09/22/25 | 0120 | ROOM/BOARD MED-SURG | 2,980.00']]);
  // A cell of two lines centred on its row's line of values.
  assert.deepEqual(tablesOf([heading, cells(124, ['Therapeutic', 120, 90]),
    cells(133, ['01/06/2025', 20, 90], ['$95.00', 340, 60], ['$45.60', 440, 60], ['$49.40', 550, 60]), cells(142, ['exercise', 120, 70]),
  ]), [['Date | Description | Charge | Paid | Balance', '01/06/2025 | Therapeutic exercise | $95.00 | $45.60 | $49.40']]);
  // Accounting style: the sign at the left of the cell, the figure at its right.
  assert.deepEqual(tablesOf([heading, cells(124, ['01/06/2025', 20, 90], ['Visit', 120, 40], ['$', 330, 8], ['95.00', 350, 40], ['$', 450, 8],
    ['45.60', 470, 40], ['$', 540, 8], ['49.40', 570, 40])]), [['Date | Description | Charge | Paid | Balance', '01/06/2025 | Visit | $95.00 | $45.60 | $49.40']]);
  // A currency's code a blank before its figure, standing out of the heading's span.
  assert.deepEqual(tablesOf([heading, cells(124, ['01/06/2025', 20, 90], ['Visit', 120, 40], ['USD', 312, 30], ['95.00', 350, 40])]),
    [['Date | Description | Charge | Paid | Balance', '01/06/2025 | Visit | $95.00 |  | ']]);
});

test('labelled values side by side, one over the other, or as a two-column table', () => {
  const layout = layoutOf([
    line(100, ['Statement', 20, 80], ['Date', 104, 40], ['04/01/2025', 300, 90]),
    line(130, ['Patient:', 20, 60], ['Ann', 84, 30], ['Lee', 118, 30], ['Account', 500, 60], ['#', 564, 10], ['RPT-0044', 700, 80]),
    line(170, ['Billed', 300, 60], ['Allowed', 420, 70]),
    line(194, ['$475.00', 290, 80], ['$300.00', 410, 80]),
    line(240, ['REASON', 20, 60], ['FOR', 84, 30], ['DENIAL', 118, 60]),
    line(262, ['You', 20, 30], ['do', 54, 20], ['not', 78, 30], ['meet', 112, 40], ['the', 156, 30], ['rule.', 190, 40]),
    line(284, ['Coverage', 20, 70], ['policy', 94, 50], ['DME-031.', 148, 70]),
    line(340, ['Next', 20, 40], ['heading', 64, 60]),
  ]);
  reader.layoutNow = layout;
  // The first value of the box's kind a label gives (a value beside it comes before one under it).
  const value = (label, options = {}, kind = 'text') => reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)}, ${JSON.stringify(options)})
    .map((found) => found.value).find((found) => VALUE_OF[${JSON.stringify(kind)}](found))`);
  assert.equal(value('statement\\s+date'), '04/01/2025');
  assert.equal(value('patient\\s*:'), 'Ann Lee');
  assert.equal(value('account\\s*#'), 'RPT-0044');
  // Labels over their values: the label beside is no money, the value under it is.
  assert.equal(value('billed', {}, 'money'), '$475.00');
  assert.equal(value('allowed', {}, 'money'), '$300.00');
  assert.equal(value('reason\\s+for\\s+denial', { paragraph: true }), 'You do not meet the rule. Coverage policy DME-031.');
});

test('a narrow box of label lines: a value wrapped over the box\'s lines is whole; a label\'s first line or a short line is no part of it', () => {
  reader.layoutNow = layoutOf([
    line(100, ['Case', 20, 40], ['Number:', 66, 70], ['KV-DME-', 142, 80]),
    // A line of a box set beside, between the box's lines.
    line(112, ['Total', 700, 40], ['benefits', 750, 60], ['$321.72', 900, 60]),
    line(130, ['250618-204', 20, 100]),
    line(160, ['Item', 20, 40], ['Requested:', 66, 95], ['Power', 167, 55]),
    line(190, ['wheelchair,', 20, 100], ['group', 126, 50], ['2,', 182, 18]),
    line(220, ['standard', 20, 75]),
    line(250, ['Supplier:', 20, 80], ['Allegheny', 106, 90]),
    line(280, ['Mobility', 20, 70], ['Supply', 96, 60], ['Co.', 162, 30]),
    line(310, ['Ordering', 20, 80]),
    line(340, ['Practitioner:', 20, 115], ['Dr.', 141, 25], ['Ann', 172, 35], ['Lee', 213, 30]),
    line(370, ['Status:', 20, 65], ['Denied', 91, 60]),
    line(400, ['Reviewed', 20, 80]),
  ]);
  const value = (label) => reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)},
    { isLabel: (text) => /^(?:ordering practitioner|supplier|status)$/i.test(text.trim()) })[0].value`);
  assert.equal(value('case\\s+number\\s*:'), 'KV-DME-250618-204');
  assert.equal(value('item\\s+requested\\s*:'), 'Power wheelchair, group 2, standard');
  assert.equal(value('supplier\\s*:'), 'Allegheny Mobility Supply Co.');
  // A line that was not full ends its value: the next line's first word would have fitted.
  assert.equal(value('status\\s*:'), 'Denied');
});

test('a paragraph under its label in a narrow column: a line ending in a colon mid-sentence, a short line that is full, go on with it', () => {
  const words = (top, text) => {
    let left = 87;
    return line(top, ...text.split(' ').map((word) => {
      const item = [word, left, 9 * word.length];
      left += 9 * word.length + 9;
      return item;
    }));
  };
  reader.layoutNow = layoutOf([
    words(396, 'REASON FOR DENIAL'),
    ...['You do not meet', 'the plan rule for a', 'continuous', 'glucose monitor:', 'the member must', 'use insulin daily.',
      'Coverage policy', 'DME-031.'].map((text, i) => words(414 + 25 * i, text)),
    words(640, 'How to appeal'),
    words(665, 'Call us.'),
  ]);
  const paragraph = (label) => reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)},
    { paragraph: true, isLabel: (text) => /:$/.test(text.trim()) }).map((found) => found.value)[0]`);
  assert.equal(paragraph('reason\\s+for\\s+denial'),
    'You do not meet the plan rule for a continuous glucose monitor: the member must use insulin daily. Coverage policy DME-031.');
});

test('a grid\'s value set with a hanging indent: its indented lines are its own', () => {
  reader.layoutNow = layoutOf([
    line(402, ['Supplier', 119, 60, 15], ['Item', 371, 32, 15], ['approved', 411, 63, 15], ['Supplier', 874, 59, 15], ['NPI', 941, 22, 15]),
    line(440, ['Lakeshore', 109, 82], ['Respiratory', 200, 100], ['CPAP', 361, 36], ['device', 406, 54], ['rental', 470, 54], ['(E0601)', 533, 63],
      ['1285536170', 874, 106]),
    line(461, ['Supply', 166, 58], ['with', 418, 35], ['heated', 462, 53]),
    line(482, ['humidifier', 418, 82]),
    line(530, ['Valid', 119, 37, 15], ['through', 164, 52, 15]),
  ]);
  const value = (label) => reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)},
    { isLabel: (text) => /^(?:supplier|item approved|supplier npi)$/i.test(text.trim()) }).map((found) => found.value)[0]`);
  assert.equal(value('supplier(?!\\s+npi)'), 'Lakeshore Respiratory Supply');
  assert.equal(value('item\\s+approved'), 'CPAP device rental (E0601) with heated humidifier');
});

test('a bill\'s name set large as a mark over the name printed whole in plain type: the whole name', () => {
  const head = (lines) => {
    reader.layoutNow = layoutOf(lines);
    return reader.run('(billLetterhead(layoutNow) || {}).text');
  };
  const under = [line(140, ['SkyReach', 87, 80, 17], ['Air', 172, 26, 17], ['Medical', 203, 60, 17]), line(162, ['PO', 87, 20, 17], ['Box', 112, 30, 17], ['66120', 147, 50, 17])];
  assert.equal(head([line(80, ['SKYREACH', 87, 230, 40], ['AMOUNT', 900, 60, 16]), line(112, ['AIR', 87, 40, 18], ['MEDICAL', 140, 90, 18]), ...under]),
    'SkyReach Air Medical');
});

test('a label\'s word that opens a name bound by a particle ("Hospital Lusitano do Porto") labels nothing; a name cut at its particle is no one\'s', () => {
  reader.layoutNow = layoutOf([
    line(100, ['Claim', 20, 50], ['2', 76, 10], ['Hospital', 92, 70], ['Lusitano', 168, 70], ['do', 244, 20], ['Porto', 270, 50]),
    line(140, ['Provider:', 20, 80], ['Clinica', 106, 60], ['de', 172, 20], ['la', 198, 16], ['Costa', 220, 50]),
  ]);
  assert.deepEqual(plain(reader.run('labelledValues(layoutNow, "hospital|provider").map((found) => found.value)')), ['Clinica de la Costa']);
  for (const [name, person] of [['Lusitano do', ''], ['Maria de', ''], ['Smith &', ''], ['Ana do Carmo', 'Ana do Carmo'], ['Rosa de la Cruz', 'Rosa de la Cruz']]) {
    assert.equal(reader.run(`personValue(${JSON.stringify(name)})`), person, name);
  }
});

test('a letterhead\'s name set with a hanging indent reads whole, a line of smaller type set between or not', () => {
  const head = (lines) => {
    reader.layoutNow = layoutOf(lines);
    return reader.run('letterhead(layoutNow).text');
  };
  assert.equal(head([
    line(80, ['Riverbend', 87, 150, 26], ['Statement', 848, 92, 18], ['Date', 951, 41, 18]),
    line(110, ['Physical', 139, 121, 26], ['Account', 848, 73, 18]),
    line(140, ['Therapy', 139, 120, 26]),
    line(175, ['1207', 87, 40, 18], ['Levee', 137, 50, 18], ['St', 196, 20, 18]),
  ]), 'Riverbend Physical Therapy');
  assert.equal(head([
    line(79, ['Riverside', 87, 130, 24], ['Statement', 787, 81, 15]),
    line(108, ['Anesthesia', 123, 144, 24]),
    line(118, ['Patient:', 787, 72, 15], ['Gideon', 868, 54, 15]),
    line(136, ['Consultants', 123, 158, 24]),
    line(168, ['515', 87, 27, 15], ['Mill', 123, 36, 15], ['Street', 168, 54, 15]),
  ]), 'Riverside Anesthesia Consultants');
  // Set in a column so narrow that it wraps at every word.
  assert.equal(head([
    line(81, ['Summit', 87, 88, 26]),
    line(95, ['Statement', 811, 61, 16], ['Date', 879, 27, 16]),
    line(112, ['Ridge', 87, 64, 26], ['Account', 811, 50, 16]),
    line(144, ['Anesthesia', 87, 120, 26], ['Guarantor', 811, 63, 16]),
    line(175, ['Associates', 87, 114, 26], ['Insurance', 811, 61, 16]),
    line(206, ['1900', 87, 32, 17], ['Lakeview', 125, 65, 17]),
  ]), 'Summit Ridge Anesthesia Associates');
});

test('a fixed-width table printed in a proportional font: headings drifted off their figures go to the columns in turn', () => {
  const heading = line(100, ['DOS', 20, 40], ['PROC', 150, 40], ['BILLED', 305, 60], ['ALLOWED', 390, 70], ['COPAY', 500, 50], ['PAID', 580, 40],
    ['RMK', 650, 30]);
  const row = (top, values) => line(top, ...values.map((value, i) => [value, [20, 150, 300, 380, 460, 530, 600][i], [90, 50, 60, 60, 50, 50, 30][i]]));
  assert.deepEqual(tablesOf([heading, row(130, ['03-FEB-2025', '20610', '310.00', '128.66', '0.00', '102.93', 'PR2']),
    row(155, ['03-FEB-2025', '99214', '240.00', '132.45', '40.00', '92.45', 'PR3'])]),
  [['DOS | PROC | BILLED | ALLOWED | COPAY | PAID | RMK', '03-FEB-2025 | 20610 | 310.00 | 128.66 | 0.00 | 102.93 | PR2',
    '03-FEB-2025 | 99214 | 240.00 | 132.45 | 40.00 | 92.45 | PR3']]);
  // Figures drifted so far that each stands under the heading before its own: a row that prints every
  // figure goes by their order; one that prints fewer cannot tell which is which and fills no column of money.
  const drifted = (top, values) => line(top, ...values.map((value, i) => [value, [20, 150, 240, 320, 420, 510, 570][i], [90, 50, 50, 50, 50, 50, 30][i]]));
  assert.deepEqual(tablesOf([heading, drifted(130, ['03-FEB-2025', '20610', '310.00', '128.66', '0.00', '102.93', 'PR2']),
    drifted(155, ['03-FEB-2025', '99214', '240.00', '132.45', '40.00', '92.45', 'PR3']),
    line(180, ['TOTALS', 20, 60], ['550.00', 240, 50], ['261.11', 320, 50], ['195.38', 510, 50])]),
  [['DOS | PROC | BILLED | ALLOWED | COPAY | PAID | RMK', '03-FEB-2025 | 20610 | 310.00 | 128.66 | 0.00 | 102.93 | PR2',
    '03-FEB-2025 | 99214 | 240.00 | 132.45 | 40.00 | 92.45 | PR3', ' |  |  |  |  |  | TOTALS 550.00 261.11 195.38']]);
  // Single blanks between columns: heading and rows run together, each row's words go to the columns in order by shape.
  const runs = (top, ...parts) => {
    const words = [];
    for (const [text, left] of parts) {
      let at = left;
      for (const word of text.split(' ')) { words.push([word, at, 8 * word.length]); at += 8 * word.length + 8; }
    }
    return line(top, ...words);
  };
  assert.deepEqual(tablesOf([runs(100, ['SVC DATE REV DESCRIPTION HCPCS MOD QTY UNIT PRICE', 20], ['TOTAL CHG', 520]),
    runs(130, ['03/27/25 0360 KNEE ARTHROSCOPY 29881 RT 1', 20], ['6,240.00', 400], ['6,240.00', 520]),
    runs(155, ['03/27/25 0250 PROPOFOL 20ML VIAL 2', 20], ['48.50', 400], ['97.00', 520])]),
  [['SVC DATE | REV | DESCRIPTION | HCPCS | MOD | QTY | UNIT PRICE | TOTAL CHG', '03/27/25 | 0360 | KNEE ARTHROSCOPY | 29881 | RT | 1 | 6,240.00 | 6,240.00',
    '03/27/25 | 0250 | PROPOFOL 20ML VIAL |  |  | 2 | 48.50 | 97.00']]);
  // A running balance set first, before the date and code, keeps the table under its columns' places.
  const balanceFirst = tablesOf([runs(100, ['LINE BALANCE SVC DATE PROCEDURE DESCRIPTION', 20], ['CHARGES', 400], ['INS PAID ADJUSTMENTS', 480], ['PT PAID', 640]),
    runs(130, ['$40.00 01/14/25 99214', 20], ['Office visit', 200], ['$245.00', 400], ['$118.40', 480], ['$76.60', 560], ['$50.00', 640]),
    runs(155, ['$28.00 01/14/25 92567', 20], ['Tympanometry', 200], ['$68.00', 400], ['$29.75', 560], ['$38.25', 640])]);
  assert.deepEqual(balanceFirst[0].slice(1).map((row) => row.split(' | ').slice(-4)), [['$245.00', '$118.40', '$76.60', '$50.00'], ['$68.00', '', '$29.75', '$38.25']]);
});

test('two headings run into one word by a proportional font head a column each; a name with a capital inside stays whole', () => {
  const row = (top, values) => line(top, ...values.map((value, i) => [value, [20, 200, 300, 400, 500][i], [60, 60, 60, 60, 60][i]]));
  const heading = (...words) => line(100, ['Service', 20, 70], ['Billed', 204, 56], ...words, ['Paid', 504, 56]);
  assert.deepEqual(tablesOf([heading(['AllowedDeductible', 290, 180]), row(130, ['Office visit', '168.00', '112.00', '40.00', '72.00'])]),
    [['Service | Billed | Allowed | Deductible | Paid', 'Office visit | 168.00 | 112.00 | 40.00 | 72.00']]);
  assert.deepEqual(plain(layoutOf([line(100, ['Dr.', 20, 30], ['MacArthur', 56, 90], ['PlanPaid', 200, 80])]).lines[0].words.map((word) => word.text)),
    ['Dr.', 'MacArthur', 'Plan', 'Paid']);
});

test('a description set wider than its column runs into the amount beside it and stays the description\'s', () => {
  const heading = line(100, ['Service', 20, 70], ['Billed', 264, 56], ['Paid', 370, 46]);
  assert.deepEqual(tablesOf([heading, line(130, ['Office', 20, 50], ['visit', 76, 40], ['168.00', 260, 60], ['72.00', 366, 50]),
    line(155, ['Nail', 20, 40], ['debridement,', 66, 110], ['6', 182, 10], ['or', 198, 20], ['more', 224, 42], ['124.00', 256, 64], ['26.72', 366, 50]),
    line(180, ['Trimming', 20, 80], ['Paid', 140, 36], ['40.00', 260, 60], ['0.00', 376, 40])]),
  [['Service | Billed | Paid', 'Office visit | 168.00 | 72.00', 'Nail debridement, 6 or more | 124.00 | 26.72', 'Trimming Paid | 40.00 | 0.00']]);
});

test('group rows open their rows, a cell wrapped under its row stays in it, and stacked cells under a two-name heading part', () => {
  const row = (top, date, desc, ...amounts) => line(top, [date, 20, 90], ...desc.split(' ').map((word, i) => [word, 150 + 70 * i, 60]),
    ...amounts.map((amount, i) => [amount, 400 + 100 * i, 60]));
  const heading = line(100, ['Date', 20, 40], ['Description', 150, 90], ['Charge', 400, 60], ['Balance', 500, 60]);
  assert.deepEqual(tablesOf([heading,
    line(130, ['LABORATORY', 20, 100]),
    row(155, '01/06/2025', 'Blood count', '45.00', '45.00'),
    line(177, ['with', 150, 40], ['differential', 194, 90]),
    row(210, '01/06/2025', 'Panel', '120.00', '165.00'),
    line(245, ['RADIOLOGY', 20, 100]),
    row(270, '01/07/2025', 'X-ray', '80.00', '245.00'),
  ]), [['Date | Description | Charge | Balance', 'LABORATORY |  |  | ', '01/06/2025 | Blood count with differential | 45.00 | 45.00',
    '01/06/2025 | Panel | 120.00 | 165.00', 'RADIOLOGY |  |  | ', '01/07/2025 | X-ray | 80.00 | 245.00']]);
  // Cells padded wide: the group row stands further under the heading than rows stand apart.
  assert.deepEqual(tablesOf([heading,
    line(177, ['LABORATORY', 20, 100]),
    row(219, '01/06/2025', 'Panel', '120.00', '120.00'),
    row(261, '01/07/2025', 'X-ray', '80.00', '200.00'),
  ]), [['Date | Description | Charge | Balance', 'LABORATORY |  |  | ', '01/06/2025 | Panel | 120.00 | 120.00',
    '01/07/2025 | X-ray | 80.00 | 200.00']]);
  // An aging grid under the rows, its figures under the table's columns, opens no group: the table ends before it.
  assert.deepEqual(tablesOf([heading,
    row(130, '01/06/2025', 'Panel', '120.00', '120.00'),
    line(170, ['Current', 20, 60], ['31-60', 150, 40], ['61-90', 250, 40], ['91-120', 400, 50], ['Balance', 500, 60]),
    line(195, ['0.00', 20, 40], ['0.00', 150, 40], ['0.00', 250, 40], ['120.00', 400, 60], ['120.00', 500, 60]),
  ]), [['Date | Description | Charge | Balance', '01/06/2025 | Panel | 120.00 | 120.00']]);
  // A grid of labels over figures after the closing total, its figures out of the table's columns of amounts
  // (one bridging two of them), opens no group: the table ends at its total and its columns stay apart.
  assert.deepEqual(tablesOf([line(100, ['Date', 20, 40], ['Code', 150, 40], ['Fee', 420, 40], ['Allowed', 470, 60]),
    line(130, ['01/06/2025', 20, 90], ['D0150', 150, 50], ['112.00', 400, 60], ['71.00', 480, 50]),
    line(155, ['Totals', 20, 60], ['112.00', 400, 60], ['71.00', 480, 50]),
    line(185, ['Annual', 100, 55], ['Maximum', 160, 70], ['Used', 300, 40], ['Remaining', 440, 70]),
    line(210, ['1,500.00', 100, 70], ['895.80', 300, 50], ['604.20', 445, 50]),
  ]), [['Date | Code | Fee | Allowed', '01/06/2025 | D0150 | 112.00 | 71.00', 'Totals |  | 112.00 | 71.00']]);

  const claim = (top, patient, practice, date, claimNo, billed, paid) => [
    line(top, ...patient.split(' ').map((word, i) => [word, 20 + 45 * i, 40]), [date, 250, 90], [billed, 400, 60], [paid, 500, 60]),
    line(top + 20, ...practice.split(' ').map((word, i) => [word, 20 + 45 * i, 40]), [claimNo, 250, 90]),
  ];
  assert.deepEqual(tablesOf([
    line(80, ['Service', 250, 60], ['Date', 314, 40], ['/', 358, 8]),
    line(100, ['Patient', 20, 60], ['/', 84, 8], ['Provider', 96, 70], ['Claim', 250, 50], ['Number', 304, 60], ['Billed', 400, 50], ['Paid', 500, 40]),
    ...claim(130, 'Ann Lee', 'Hill Clinic', '01/06/2025', 'C-20931', '100.00', '80.00'),
    ...claim(185, 'Bo Lee', 'Oak Clinic', '01/09/2025', 'C-20977', '60.00', '45.00'),
  ]), [['Patient | Provider | Service Date | Claim Number | Billed | Paid', 'Ann Lee | Hill Clinic | 01/06/2025 | C-20931 | 100.00 | 80.00',
    'Bo Lee | Oak Clinic | 01/09/2025 | C-20977 | 60.00 | 45.00']]);
});

test('a message between groups of rows goes on to the next group, never a row; after the last group or in a table of no groups it ends the table', () => {
  const row = (top, date, desc, amount) => line(top, [date, 20, 90], ...desc.split(' ').map((word, i) => [word, 150 + 70 * i, 60]), [amount, 450, 60]);
  const message = (top, text) => line(top, ...text.split(' ').map((word, i) => [word, 20 + 48 * i, 44]));
  const heading = line(100, ['Date', 20, 40], ['Description', 150, 90], ['Charges', 450, 60]);
  const sent = 'Claim sent to your plan on 02/13/2025. Your plan applied $64.00 to your deductible.';
  assert.deepEqual(tablesOf([heading,
    line(130, ['Internal', 20, 60], ['Medicine', 84, 70]),
    row(155, '02/11/2025', 'Office visit', '245.00'),
    message(180, sent),
    line(205, ['Cardiology', 20, 80]),
    row(230, '02/19/2025', 'Electrocardiogram', '96.00'),
    message(255, 'The remaining balance is your responsibility now.'),
    line(280, ['Radiology', 20, 80]),
    line(380, ['Account', 20, 60], ['Summary', 84, 60]),
  ]), [['Date | Description | Charges', 'Internal Medicine |  | ', '02/11/2025 | Office visit | 245.00', 'Cardiology |  | ',
    '02/19/2025 | Electrocardiogram | 96.00']]);
  // Rows of no groups: the message ends the table, the row under it is none of it.
  assert.deepEqual(tablesOf([heading,
    row(130, '02/11/2025', 'Office visit', '245.00'),
    message(155, sent),
    line(180, ['Cardiology', 20, 80]),
    row(205, '02/19/2025', 'Electrocardiogram', '96.00'),
  ]), [['Date | Description | Charges', '02/11/2025 | Office visit | 245.00']]);
});

test('a two-line group heading set again over each row, with no total between, goes on with the table', () => {
  const words = (top, text, left = 20) => line(top, ...text.split(' ').map((word, i) => [word, left + 70 * i, 64]));
  const fill = (top, date, drug, cost, paid, owe) => line(top, [date, 20, 90], [drug, 150, 120], [cost, 400, 60], [paid, 480, 60], [owe, 560, 60]);
  const table = (second) => tablesOf([
    line(100, ['Date', 20, 40], ['Drug', 150, 40], ['Charged', 400, 60], ['Paid', 480, 40], ['You', 560, 30], ['Owe', 594, 30]),
    words(130, 'Carraway Pharmacy'), words(150, 'Claim Number RX-4417'), fill(172, '09/03/2026', 'Atorvastatin', '18.62', '18.62', '0.00'),
    words(200, 'Hollis Drug'), words(220, second), fill(242, '09/22/2026', 'Fluticasone', '34.80', '23.60', '11.20'),
  ]);
  assert.deepEqual(table('Claim Number RX-7733'), [['Date | Drug | Charged | Paid | You Owe', '09/03/2026 | Atorvastatin | 18.62 | 18.62 | 0.00',
    'Hollis Drug |  |  |  | ', 'Claim Number RX-7733 |  |  |  | ', '09/22/2026 | Fluticasone | 34.80 | 23.60 | 11.20']]);
  // A pair that repeats no label of the first group's is no group's heading: the table ends over it.
  assert.deepEqual(table('Mail order program'), [['Date | Drug | Charged | Paid | You Owe', '09/03/2026 | Atorvastatin | 18.62 | 18.62 | 0.00']]);
});

test('a column of amounts set first: its rows, a name and a check number after figures, are rows, not labels with their values', () => {
  assert.deepEqual(tablesOf([
    line(100, ['Not', 20, 30], ['covered', 54, 60], ['Patient', 150, 60], ['Date', 300, 40], ['Charges', 400, 60], ['Paid', 500, 40], ['Check', 560, 50]),
    line(130, ['95.00', 20, 50], ['Ann', 150, 30], ['Lee', 184, 30], ['06/11/2025', 300, 90], ['1,280.00', 400, 70], ['411.40', 500, 50], ['EFT', 560, 30], ['0093', 594, 40]),
  ]), [['Not covered | Patient | Date | Charges | Paid | Check', '95.00 | Ann Lee | 06/11/2025 | 1,280.00 | 411.40 | EFT 0093']]);
});

test('a labelled credit keeps its minus; a label wrapped in its cell reads whole', () => {
  reader.layoutNow = layoutOf([
    line(100, ['Balance', 20, 60], ['Due', 84, 30], ['-236.60', 300, 60]),
    line(140, ['Approved', 20, 80], ['11/12/2025', 300, 90]),
    line(162, ['Through', 20, 70]),
  ]);
  // The first value a label gives: the one beside it.
  const value = (label) => reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)})[0].value`);
  assert.equal(value('balance\\s+due'), '-236.60');
  assert.equal(value('approved\\s+through'), '11/12/2025');
  // A label wrapped over three lines, its value beside the first.
  reader.layoutNow = layoutOf([
    line(100, ['Maximum', 20, 80], ['$30.56', 300, 60]),
    line(122, ['you', 20, 30], ['may', 54, 34]),
    line(144, ['be', 20, 20], ['billed', 44, 50]),
  ]);
  assert.equal(value('maximum\\s+you\\s+may\\s+be\\s+billed'), '$30.56');
  // A value wrapped in a padded grid's cell, its second line further under it than a paragraph's, reads whole.
  reader.layoutNow = layoutOf([
    line(100, ['Provider', 20, 70], ['Helix', 300, 50], ['Point', 354, 50]),
    line(129, ['Laboratories', 300, 110]),
    line(161, ['Amount', 20, 70], ['billed', 94, 50], ['$1,840.00', 300, 80]),
  ]);
  assert.equal(value('provider'), 'Helix Point Laboratories');
  // A line of a block beside the grid, set between the value's lines, is stepped over.
  reader.layoutNow = layoutOf([
    line(100, ['Patient', 600, 60], ['Augustin', 800, 80], ['Ferreira-', 884, 80]),
    line(111, ['75', 20, 20], ['Commercial', 44, 90], ['Street', 138, 50]),
    line(123, ['Lowe', 800, 50]),
    line(147, ['Insurance', 600, 80], ['Pinnacle', 800, 80]),
  ]);
  assert.equal(value('patient'), 'Augustin Ferreira- Lowe');

  // The value wrapped in its cell beside the label's second line reads whole; the next column's value is no part of it.
  reader.layoutNow = layoutOf([
    line(100, ['Attending', 20, 90], ['Dr.', 300, 30], ['Priyanka', 334, 80], ['Facility', 600, 70], ['Cedar', 800, 50], ['Bluff', 854, 50]),
    line(124, ['Physician', 20, 90], ['Venkataraman', 300, 120], ['Hospital', 800, 70]),
  ]);
  assert.equal(value('attending\\s+physician'), 'Dr. Priyanka Venkataraman');

  // A value wrapped back to its label's left reads whole; a label under the label is no part of it.
  reader.layoutNow = layoutOf([
    line(100, ['Office', 600, 45], ['Copperfield', 730, 100], ['Group', 20, 50], ['G-55013', 150, 70]),
    line(124, ['Endodontics', 600, 100], ['Plan', 20, 40], ['ID', 64, 20], ['P-1', 150, 40]),
  ]);
  const values = (label) => reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)}, { isLabel: (text) => /^(?:plan id|group|office)$/i.test(text) })
    .map((found) => found.value)`);
  assert.equal(values('office')[0], 'Copperfield Endodontics');
  assert.equal(values('group')[0], 'G-55013');
});

test('values run together under labels set side by side part by where each starts; a wide cell of words stays whole', () => {
  reader.layoutNow = layoutOf([
    line(100, ['Visits', 20, 50], ['From', 200, 40], ['Through', 330, 70]),
    line(124, ['8', 20, 10], ['06/05/2026', 236, 90], ['07/31/2026', 330, 90]),
    line(180, ['Date', 20, 40], ['Collected', 64, 80], ['Client', 200, 50], ['Billed', 330, 50], ['To', 384, 20]),
    line(204, ...'February 11, 2025 Gwinnett Dermatology Center Peachtree Health'.split(' ').map((word, i) => [word, 20 + 40 * i, 36])),
  ]);
  const under = (label) => reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)}).filter((found) => found.under).map((found) => found.value)[0]`);
  assert.equal(under('from'), '06/05/2026');
  assert.equal(under('through'), '07/31/2026');
  assert.equal(under('date\\s+collected'), 'February 11, 2025 Gwinnett Dermatology Center Peachtree Health');
});

test('pasted text: the rows\' cells go to the heading\'s phrases in order when they stand elsewhere', () => {
  reader.textNow = ['Date Code Billed Allowed Plan Paid You Owe', '01/02/2025 99213 $200.00 $120.00 $96.00 $24.00',
    '01/02/2025 36415 $25.00 $15.00 $15.00'].join('\n');
  assert.deepEqual(plain(reader.run('paperLayout({ text: textNow }).tables.map((table) => [table.columns.map((column) => column.heading).join(" | "), ...table.rows.map((row) => row.cells.join(" | "))])')),
    [['Date | Code | Billed | Allowed | Plan Paid | You Owe', '01/02/2025 | 99213 | $200.00 | $120.00 | $96.00 | $24.00',
      '01/02/2025 | 36415 | $25.00 | $15.00 | $15.00 | ']]);
  // "Insurance" alone is a column's heading, never more words of the one before it.
  reader.textNow = ['Date Code Charges Insurance Write-off Paid by You', '09/22/25 0250 8.60 (3.18) (5.08)', '09/30/25 Payment (50.00)'].join('\n');
  assert.deepEqual(plain(reader.run('paperLayout({ text: textNow }).tables[0].columns.map((column) => column.heading)')),
    ['Date', 'Code', 'Charges', 'Insurance', 'Write-off', 'Paid by You']);
});

test('the word-row step joins a word\'s glyph runs that pdf.js gives apart, and nothing else', () => {
  const viewport = [2, 0, 0, -2, 0, 1584];
  const item = (str, x, width, { y = 700, size = 10, matrix, font = 'f1' } = {}) => ({ str, transform: matrix || [size, 0, 0, size, x, y], width, fontName: font });
  const words = (items) => plain(pageWordRows(items, viewport, 1)).map((row) => row.split('\t')[11]);
  const cases = [
    // A ligature's run between the letters around it ("O", "ffi", "ce").
    [[item('Billing O', 100, 40), item('ffi', 140, 9), item('ce:', 149, 12)], ['Billing', 'Office:']],
    [[item('pro', 100, 15), item('fi', 115.5, 6), item('le', 121, 8)], ['profile']],
    // A blank's width apart, or a blank at either end, is a new word.
    [[item('Total', 100, 22), item('Charges', 125, 36)], ['Total', 'Charges']],
    [[item('Total ', 100, 25), item('Charges', 125, 36)], ['Total', 'Charges']],
    // Another baseline, or turned text, stays apart.
    [[item('O', 100, 7), item('ffi', 107, 9, { y: 690 })], ['O', 'ffi']],
    [[item('O', 100, 7, { matrix: [0, 10, -10, 0, 100, 700] }), item('ffi', 107, 9)], ['O', 'ffi']],
    // Two blocks set edge to edge: a capital in another face or size after a word's end starts a word.
    [[item('Notice of Denial', 100, 80), item('Brightwater Health', 180, 90, { font: 'f2' })], ['Notice', 'of', 'Denial', 'Brightwater', 'Health']],
    [[item('VA 23510', 100, 40), item('Tidewater', 140, 50, { size: 14 })], ['VA', '23510', 'Tidewater']],
    // Small capitals and a word's bold part go on.
    [[item('L', 100, 9, { size: 14 }), item('EHIGH', 109, 30)], ['LEHIGH']],
    [[item('Re', 100, 10, { font: 'f2' }), item('ferral', 110, 25)], ['Referral']],
  ];
  for (const [items, expected] of cases) assert.deepEqual(words(items), expected, items.map((i) => i.str).join('|'));
});

test('capitals set with wide tracking read as words: even gaps join letters, a clearly wider gap parts words', () => {
  // Pieces at their share of a run's width, as pdf.js gives a tracked run with blanks where its gaps passed its type's share.
  const spaced = (text, left, share, height = 20) => [...text.matchAll(/\S+/g)].map((piece) => [piece[0], left + piece.index * share, piece[0].length * share, height]);
  const cellsOf = (...lines) => plain(layoutOf(lines).lines.map((printed) => printed.cells.map((cell) => cell.text)));
  const cases = [
    [[line(100, ...spaced('S TAT E M E N T', 20, 12))], [['STATEMENT']]],
    // One run of letters, then a wider gap, then another: two words of one phrase, one cell.
    [[line(100, ...spaced('A I R', 20, 9), ...spaced('M E D I C A L', 92, 9))], [['AIR MEDICAL']]],
    [[line(100, ...spaced('T H I S', 20, 6), ...spaced('I S', 80, 6), ...spaced('N O T', 116, 6), ['A', 164, 6], ...spaced('B I L L', 188, 6))],
      [['THIS IS NOT A BILL']]],
    // Fragments whose letters make a word the page prints elsewhere.
    [[line(100, ...spaced('SK YR EAC H', 20, 21, 40)), line(160, ['SkyReach', 20, 80], ['Air', 106, 30], ['Medical', 142, 70])],
      [['SKYREACH'], ['SkyReach Air Medical']]],
    // Short words, initials and fragments no other word backs stay as printed.
    [[line(100, ...spaced('SK YR EAC H', 20, 21, 40))], [['SK YR EAC H']]],
    [[line(100, ...spaced('A NEW DAY', 20, 10))], [['A NEW DAY']]],
    [[line(100, ...spaced('DR J DOE', 20, 10))], [['DR J DOE']]],
    // Letters a table's width apart are its cells.
    [[line(100, ['Y', 20, 10], ['N', 80, 10], ['Y', 140, 10])], [['Y', 'N', 'Y']]],
  ];
  for (const [lines, expected] of cases) assert.deepEqual(cellsOf(...lines), expected, JSON.stringify(expected));
});

test('the word-row step: each item split into words placed by their share of its width, lines by their tops', () => {
  const viewport = [2, 0, 0, -2, 0, 1584];
  const item = (str, x, y, width, size = 10) => ({ str, transform: [size, 0, 0, size, x, y], width, hasEOL: false });
  const got = pageWordRows([
    item('Amount  Billed', 100, 700, 70),
    item(' ', 200, 700, 5),
    item('$475.00', 240, 699, 40),
    item('Plan', 100, 688, 0),
    { str: 'no matrix' },
    null,
  ], viewport, 3);
  assert.deepEqual(plain(got).map((row) => row.split('\t')), [
    ['5', '3', '1', '1', '1', '1', '200', '164', '60', '20', '95', 'Amount'],
    ['5', '3', '1', '1', '1', '2', '280', '164', '60', '20', '95', 'Billed'],
    // A baseline 1 unit lower (2 at scale 2) is the same line.
    ['5', '3', '1', '1', '1', '3', '480', '166', '80', '20', '95', '$475.00'],
    // 12 units lower is a new line; without a width, half the height per character.
    ['5', '3', '1', '1', '2', '1', '200', '188', '80', '20', '95', 'Plan'],
  ]);
  assert.deepEqual(plain(pageWordRows('not items', viewport, 1)), []);
  assert.deepEqual(plain(pageWordRows([], viewport, 1)), []);
});

test('a bill\'s column heading names its box: credits joined in one heading, and what fills no box (a unit\'s price, an estimate, what a plan allows)', () => {
  for (const [heading, role] of [
    ['Charges', 'charge'], ['Ins Paid', 'insPaid'], ['Pt Paid', 'patientPaid'], ['Adjustments', 'adjustment'], ['Payments', 'payment'],
    ['Amount Paid', 'payment'], ['Receipts', 'payment'], ['Credits', 'credit'], ['Payments/Adj', 'credit'], ['Pmts/Adj', 'credit'],
    ['Pymts & Adj', 'credit'], ['Paid/Adj', 'credit'], ['Adj/Credits', 'credit'], ['Ins Paid/Adj', 'insCredit'], ['Ins Pmt/Adj', 'insCredit'],
    // The adjustment named by its kind beside the payments: one column of credits all the same.
    ['Payments / Write-offs', 'credit'], ['Pmts & Discounts', 'credit'], ['Paid/Contractual', 'credit'], ['Payments/W/O', 'credit'],
    ['Write Off/Payments', 'credit'], ['Ins Pmt/Contractual', 'insCredit'],
    ['Unit Price', 'ignore'], ['Price/Unit', 'ignore'], ['Fee Per Unit', 'ignore'], ['$/Unit', 'ignore'], ['Conversion Factor', 'ignore'],
    ['Conv Factor', 'ignore'], ['CF', 'ignore'], ['Rate', 'ignore'], ['Insurance Estimate', 'ignore'], ['Est. Insurance', 'ignore'],
    ['Amount Pending', 'ignore'], ['Allowed Amount', 'ignore'], ['Base Units', 'ignore'], ['Time Units', 'ignore'], ['Total Units', 'qty'],
    ['Previous Balance', 'balance'], ['Patient Responsibility', 'balance'],
    // Shares, remainders and a stub's box are no charge, whatever amount word they hold.
    ['Patient Amount', 'balance'], ['Patient Portion', 'balance'], ['Outstanding Amount', 'balance'], ['Amount Owed', 'balance'],
    ['Net Amount', 'balance'], ['Insurance Amount', 'ignore'], ['Deductible Amount', 'ignore'], ['Copay Amount', 'ignore'],
    ['Coinsurance', 'ignore'], ['Amount Not Covered', 'ignore'], ['Billed to Insurance', 'ignore'], ['Amount Due From Insurance', 'ignore'],
    ['Amount Enclosed', 'ignore'], ['Check Amount', 'ignore'], ['31-60 Days', 'ignore'], ['Over 90 Days', 'ignore'], ['Current', 'ignore'],
    ['Remark Codes', 'ignore'], ['Current Charges', 'charge'], ['Copay Received', 'patientPaid'], ['Member Paid', 'patientPaid'],
    ['Primary Carrier Paid', 'insPaid'], ['Medicare Paid', 'insPaid'], ['Service From', 'date'], ['Exam', 'desc'], ['Activity', 'charge'], ['Pay This Amount', 'balance'], ['Show Amount Paid Here', 'ignore'], ['Minimum Payment', 'ignore'],
    // What is left after each row, however headed, is no charge; each kind of credit by its family of words.
    ['Running Total', 'balance'], ['Acct Total', 'balance'], ['Cumulative', 'balance'], ['Ending Bal', 'balance'],
    ['Ins Rec\'d', 'insPaid'], ['Third Party Paid', 'insPaid'], ['Plan Reimb', 'insPaid'], ['W/O', 'adjustment'], ['Charity', 'adjustment'],
    ['Disc', 'adjustment'], ['Remittance', 'payment'], ['EFT', 'payment'],
    // A ledger's posting day dates only rows without a day of service; units that add up to the total fill no quantity.
    ['Post Dt', 'posted'], ['Posted', 'posted'], ['Txn Date', 'posted'], ['Svc Dt', 'date'], ['PS Units', 'ignore'], ['BU', 'ignore'],
    ['TU', 'ignore'], ['Min', 'ignore'], ['Tot Units', 'qty'], ['Test #', 'ignore'], ['Accession No', 'ignore'],
    // A transaction's amount is money, its code is not; a heading word hyphenated where it wrapped; who gave the care.
    ['Txn Amount', 'charge'], ['Transaction Amt', 'charge'], ['Trans Code', 'code'], ['Txn', 'ignore'], ['Txn Type', 'ignore'], ['MODI- FIERS', 'modifiers'],
    ['Anesthetist', 'doctor'], ['CRNA', 'doctor'], ['Surgeon', 'doctor'], ['Performed By', 'doctor'],
    ['Insurance Credits', 'insCredit'], ['Patient Credits', 'patientPaid'],
    // A store's invoice: its full price is the charge, a plan's benefit taken off at the counter the plan's payment.
    ['Retail', 'charge'], ['Plan Benefit', 'insPaid'], ['Retail Price', 'ignore'],
  ]) {
    reader.headingNow = heading;
    assert.equal(reader.run('roleOf(headingNow, STATEMENT_ROLES)'), role, heading);
  }
});

test('an EOB\'s column heading names its box; another payer\'s payment, a remainder and a year\'s figures fill none', () => {
  for (const [heading, role] of [
    ['Amount Billed', 'billed'], ['Plan Paid', 'paid'], ['Pmt Amount', 'paid'], ['Your Share', 'owe'], ['Patient Portion', 'owe'],
    ['Patient Payment', 'owe'], ['Amount Owed', 'owe'], ['Amount Not Approved', 'notCovered'], ['Amount Adjusted', 'discount'],
    ['Amount Saved', 'discount'], ['Amount Over Max', 'discount'], ['Max Plan Fee', 'allowed'], ['Procedure / Tooth', 'code'],
    ['Tooth', 'ignore'], ['Other Insurance Paid', 'otherPayer'], ['Patient Paid', 'ignore'], ['COB Amount', 'otherPayer'],
    ['Outstanding Amount', 'ignore'], ['Deductible Met', 'ignore'], ['Insurance Amount', 'ignore'], ['Check Amount', 'ignore'],
    ['Adj Reason Code', 'reasonCodes'], ['Amount Due From Insurance', 'billed'],
    // Families of names billing systems give a figure: never the billed amount because the heading says "amount" or "charge".
    ['Repriced Amount', 'allowed'], ['Usual & Customary', 'allowed'], ['Reasonable Charge', 'allowed'], ['Amount Denied', 'notCovered'],
    ['Non-Allowed', 'notCovered'], ['Amount Reimbursed', 'paid'], ['Net Paid', 'paid'], ['Amount You Pay', 'owe'], ['Patient Liability', 'owe'],
    ['Co-insurance Amt', 'coinsurance'], ['Primary Paid', 'otherPayer'], ['Primary Approved', 'otherPayer'], ['Benefit Level', 'ignore'], ['Service Covered?', 'ignore'],
    ['In Network?', 'network'], ['Network Status', 'network'], ['PPO Fee', 'allowed'], ['Scheduled Fee', 'allowed'], ['Submitted Fee', 'billed'],
    ['Ref #', 'claim'], ['TCN', 'claim'], ['Claim Number', 'claim'], ['Claim Status', 'ignore'],
    ['Most You Can Be Billed', 'owe'], ['Patient Balance', 'owe'], ['Excess Charge', 'notCovered'], ['Amount Considered', 'allowed'],
    ['Dt of Svc', 'date'], ['Member Paid Over Allowance', 'notCovered'], ['Member Total', 'owe'], ['Qualifying Payment Amount', 'ignore'],
    ['Normal Benefit', 'ignore'],
    // The trade's short forms of the member and of what they owe.
    ['Mbr Resp', 'owe'], ['Pat Resp', 'owe'], ['Member Liab', 'owe'], ['Pt Liab', 'owe'], ['Mbr Paid', 'ignore'],
    ['You May Pay', 'owe'], ['Maximum You May Be Charged', 'owe'], ['Your Resp', 'owe'], ['Non Cov', 'notCovered'], ['Covered Amt', 'allowed'],
    ['Amount Covered', 'allowed'], ['Covered', 'allowed'], ['Member Pay', 'owe'],
  ]) {
    reader.headingNow = heading;
    assert.equal(reader.run('roleOf(headingNow, EOB_ROLES)'), role, heading);
  }
});

test('a heading line centred over groups of columns names groups, another payer\'s filling no box; a heading wrapped over lines stays the columns\'', () => {
  const rowsUnder = [
    line(150, ['05/13/25', 20, 70], ['240.00', 210, 50], ['152.00', 310, 50], ['121.60', 410, 50], ['148.50', 530, 50], ['30.40', 630, 50]),
    line(175, ['05/13/25', 20, 70], ['25.00', 210, 50], ['9.00', 310, 50], ['9.00', 410, 50], ['8.50', 530, 50], ['0.00', 630, 50]),
  ];
  const below = line(125, ['Date', 20, 40], ['Charge', 210, 50], ['Allowed', 300, 60], ['Paid', 420, 40], ['Allowed', 520, 60], ['Paid', 640, 40]);
  const columnsOf = (lines) => {
    const table = layoutOf(lines).tables[0];
    reader.tableNow = table;
    const roles = reader.run('eobRolesOf(tableNow)');
    return plain(table.columns.map((column, c) => `${column.group ? `${column.group}: ` : ''}${column.heading} = ${roles[c]}`));
  };
  assert.deepEqual(columnsOf([line(100, ['PRIMARY', 307, 70], ['CARRIER', 383, 70], ['THIS', 550, 40], ['PLAN', 596, 50]), below, ...rowsUnder]), [
    'Date = date', 'Charge = billed', 'PRIMARY CARRIER: Allowed = otherPayer', 'PRIMARY CARRIER: Paid = otherPayer',
    'THIS PLAN: Allowed = allowed', 'THIS PLAN: Paid = paid']);
  // Each word over its own column, flush with its figures: one heading a column. Without the group's words, nothing
  // tells which of the repeated columns is the plan's: neither fills a box.
  assert.deepEqual(columnsOf([line(100, ['Billed', 200, 60], ['Contract', 270, 90]), below, ...rowsUnder]), [
    'Date = date', 'Billed Charge = billed', 'Contract Allowed = ignore', 'Paid = ignore', 'Allowed = ignore', 'Paid = ignore']);
});

test('a payer named over its figures beside this plan\'s own of the same kind is another payer; alone, its figures are the plan\'s', () => {
  const rolesOf = (headings) => {
    const cells = headings.map((heading, c) => [heading, 20 + 110 * c]);
    const words = (items) => items.flatMap(([text, left]) => text.split(' ').map((word, k) => [word, left + 50 * k, 45]));
    const figures = ['05/13/25', '240.00', '152.00', '121.60', '30.40', '0.00'].slice(0, headings.length);
    reader.layoutNow = layoutOf([line(100, ...words(cells)), line(130, ...figures.map((figure, c) => [figure, 20 + 110 * c, 60])),
      line(155, ...figures.map((figure, c) => [figure, 20 + 110 * c, 60]))]);
    return plain(reader.run('eobRolesOf(layoutNow.tables[0])'));
  };
  assert.deepEqual(rolesOf(['Date', 'Billed', 'Program Approved', 'Program Paid', 'We Paid', 'You Owe']),
    ['date', 'billed', 'otherPayer', 'otherPayer', 'paid', 'owe']);
  assert.deepEqual(rolesOf(['Date', 'Billed', 'Program Approved', 'Program Paid', 'You Owe']), ['date', 'billed', 'allowed', 'paid', 'owe']);
  // "Amount" names no payer: "Amount Paid" beside "Our Payment" is no other payer's figure by that word (and, where
  // the sums do not tell which is the plan's, neither fills the box).
  assert.deepEqual(rolesOf(['Date', 'Amount Billed', 'Amount Paid', 'Our Payment']), ['date', 'billed', 'ignore', 'ignore']);
});

test('in a table of a drug plan\'s fills what the member paid is their share; elsewhere it is a payment apart', () => {
  const rolesOf = (headings) => {
    const words = headings.flatMap((heading, c) => heading.split(' ').map((word, k) => [word, 20 + 110 * c + 40 * k, 35]));
    const figures = ['09/03/26', 'Atorvastatin', '18.62', '18.62', '0.00'].slice(0, headings.length);
    reader.layoutNow = layoutOf([line(100, ...words), line(130, ...figures.map((figure, c) => [figure, 20 + 110 * c, 60])),
      line(155, ...figures.map((figure, c) => [figure, 20 + 110 * c, 60]))]);
    return plain(reader.run('eobRolesOf(layoutNow.tables[0])'));
  };
  assert.deepEqual(rolesOf(['Date filled', 'Prescription', 'Full cost', 'Plan paid', 'You paid']), ['date', 'desc', 'billed', 'paid', 'owe']);
  assert.deepEqual(rolesOf(['Date', 'Service', 'Billed', 'Plan paid', 'You paid']), ['date', 'desc', 'billed', 'paid', 'ignore']);
});

test('services each named over a grid of their figures are the claim\'s lines, the totals only from the strip that names them', () => {
  const figures = (top, values) => line(top, ...values.map((value, c) => [value, 40 + 120 * c, 60]));
  const labels = (top) => line(top, ['Billed', 40, 50], ['Plan', 160, 35], ['allowed', 198, 55], ['Plan', 280, 35], ['paid', 318, 35], ['You', 400, 30], ['owe', 433, 30]);
  const named = (top, words) => line(top, ...words.map(([text, left]) => [text, left, 8 * text.length]));
  const service = (top, name, code, day, values) => [named(top, [...name.split(' ').map((word, k) => [word, 40 + 70 * k]), ...(code ? [[code, 400]] : [])]),
    named(top + 20, [['May', 40], ['12,', 75], ['2026', 105]]), labels(top + 40), figures(top + 60, values)];
  const strip = named(290, [['Claim', 40], ['totals', 85], ['—', 140], ['Billed', 160], ['$435.00', 215], ['·', 280], ['Allowed', 295],
    ['$241.05', 360], ['·', 425], ['You', 440], ['owe', 475], ['$62.53', 510]]);
  reader.layoutNow = layoutOf([...service(100, 'New patient visit', '99203', 12, ['$240.00', '$128.40', '$88.40', '$40.00']),
    ...service(190, 'Removal of lesions', '17110', 12, ['$195.00', '$112.65', '$90.12', '$22.53']), strip]);
  const form = plain(reader.run('claimForm(layoutNow, {}, "C-1", layoutNow.lines, [])'));
  assert.deepEqual(form.lines.map((one) => [one.fields.date, one.fields.code, one.fields.desc, one.fields.billed, one.fields.owe]), [
    ['2026-05-12', '99203', 'New patient visit', 240, 40],
    ['2026-05-12', '17110', 'Removal of lesions', 195, 22.53],
  ]);
  assert.deepEqual([form.header.totalBilled, form.header.totalAllowed, form.header.totalPaid, form.header.totalOwe], [435, 241.05, undefined, 62.53]);
  // Named with no code, the blocks are not told to be services: the first grid is still no total of the claim's.
  reader.layoutNow = layoutOf([...service(100, 'New patient visit', '', 12, ['$240.00', '$128.40', '$88.40', '$40.00']),
    ...service(190, 'Removal of lesions', '', 12, ['$195.00', '$112.65', '$90.12', '$22.53']), strip]);
  const unsure = plain(reader.run('claimForm(layoutNow, {}, "C-1", layoutNow.lines, [])'));
  assert.equal(unsure.header.totalBilled, undefined);
  assert.ok(unsure.lines.some((one) => one.unplaced?.some((item) => item.heard.includes('$240.00'))));
});

test('service tiles set two abreast, each its name over its date and code, its figures wrapped onto two grids of labels over figures', () => {
  const words = (text, left) => {
    let x = left;
    return text.split(' ').map((word) => { const at = x; x += 8 * word.length + 6; return [word, at, 8 * word.length]; });
  };
  const abreast = (top, texts) => line(top, ...texts.flatMap((text, t) => (text ? words(text, 40 + 500 * t) : [])));
  const grid = (top, labels, tiles) => [
    line(top, ...tiles.flatMap((_, t) => labels.flatMap((label, c) => words(label, 40 + 500 * t + 115 * c)))),
    line(top + 18, ...tiles.flatMap((values, t) => values.map((value, c) => [value, 40 + 500 * t + 115 * c, 60])))];
  const tiles = (top, names, dated, figures) => [abreast(top, names), abreast(top + 20, dated),
    ...grid(top + 45, ['Amount billed', 'Network savings', 'Plan allowance', 'Over allowance'], figures.map((values) => values.slice(0, 4))),
    ...grid(top + 85, ['Copay', 'Plan paid', 'You owe'], figures.map((values) => values.slice(4)))];
  const read = (lines) => {
    reader.layoutNow = layoutOf(lines);
    return plain(reader.run('claimForm(layoutNow, {}, "C-1", layoutNow.lines, [])')).lines.map((one) => one.fields);
  };
  const fields = read([
    ...tiles(100, ['1 Hearing evaluation', '2 Hearing aids, binaural'], ['February 10, 2026 · Code 92557', 'February 24, 2026 · Code V5261 · Note H14'],
      [['$185.00', '$65.00', '$120.00', '$0.00', '$20.00', '$100.00', '$20.00'], ['$4,800.00', '$700.00', '$2,500.00', '$1,600.00', '$0.00', '$2,500.00', '$1,600.00']]),
    ...tiles(260, ['3 Dispensing fee'], ['February 24, 2026 · Code V5160'], [['$400.00', '$150.00', '$250.00', '$0.00', '$0.00', '$250.00', '$0.00']])]);
  assert.deepEqual(fields.map((one) => [one.date, one.code, one.desc, one.reasonCodes, one.billed, one.discount, one.allowed, one.notCovered, one.copay, one.paid, one.owe]), [
    ['2026-02-10', '92557', 'Hearing evaluation', undefined, 185, 65, 120, 0, 20, 100, 20],
    ['2026-02-24', 'V5261', 'Hearing aids, binaural', 'H14', 4800, 700, 2500, 1600, 0, 2500, 1600],
    ['2026-02-24', 'V5160', 'Dispensing fee', undefined, 400, 150, 250, 0, 0, 250, 0],
  ]);
  // A tile whose dated line names no code is told to be no service: no figure of either tile is placed.
  const unsure = read(tiles(100, ['1 Hearing evaluation', '2 Hearing aids, binaural'], ['February 10, 2026', 'February 24, 2026 · Code V5261'],
    [['$185.00', '$65.00', '$120.00', '$0.00', '$20.00', '$100.00', '$20.00'], ['$4,800.00', '$700.00', '$2,500.00', '$1,600.00', '$0.00', '$2,500.00', '$1,600.00']]));
  assert.ok(unsure.every((one) => one.billed === undefined && one.paid === undefined));
});

test('a service numbered over its date of service, named with no code or by the bare word "Service", heads its grid of labels over figures', () => {
  const words = (text, left) => {
    let x = left;
    return text.split(' ').map((word) => { const at = x; x += 8 * word.length + 6; return [word, at, 8 * word.length]; });
  };
  const labels = ['Amount billed', 'Network discount', 'Plan paid', 'Your cost'];
  const block = (top, title, dated, figures) => [line(top, ['1', 50, 8], ...words(title, 80)), line(top + 20, ...words(dated, 40)),
    line(top + 40, ...labels.flatMap((label, c) => words(label, 40 + 140 * c))), line(top + 58, ...figures.map((figure, c) => [figure, 40 + 140 * c, 60]))];
  const read = (lines) => {
    reader.layoutNow = layoutOf(lines);
    const form = plain(reader.run('claimForm(layoutNow, {}, "C-1", layoutNow.lines, [])'));
    return [form.header.totalBilled, ...form.lines.map((one) => [one.fields.date, one.fields.code, one.fields.desc, one.fields.billed, one.fields.paid, one.fields.owe])];
  };
  const figures = ['$228.00', '$79.80', '$98.20', '$50.00'];
  for (const [title, dated, expected] of [
    ['Service', 'Date of service Jul 28, 2025', [undefined, ['2025-07-28', undefined, undefined, 228, 98.2, 50]]],
    ['Metformin ER 500 mg tablet', 'Date of service Jul 28, 2025', [undefined, ['2025-07-28', undefined, 'Metformin ER 500 mg tablet', 228, 98.2, 50]]],
  ]) assert.deepEqual(read(block(100, title, dated, figures)), expected, title);
  // A figure its line's sums reject is not placed.
  const [, broken] = read(block(100, 'Service', 'Date of service Jul 28, 2025', ['$228.00', '$79.80', '$198.20', '$50.00']));
  assert.equal(broken[4], undefined);
});

test('services as blocks of labelled figures under their names are the claim\'s lines; a block under no service places nothing', () => {
  const words = (top, text, left = 40) => {
    let x = left;
    return line(top, ...text.split(' ').map((word) => { const at = x; x += 8 * word.length + 6; return [word, at, 8 * word.length]; }));
  };
  const pair = (top, label, value) => line(top, ...words(top, label).words, [value, 240, 60]);
  const block = (top, name, day, labels, values) => [...(name ? [words(top, name)] : []), words(top + 20, day),
    ...labels.map((label, k) => pair(top + 40 + 20 * k, label, values[k]))];
  const plainLabels = ['Billed', 'Plan allowed', 'Plan paid', 'You owe'];
  const colonLabels = ['Amount billed:', 'Allowed amount:', 'Plan paid:', 'Your share:'];
  const tradeLabels = ['Submitted', 'Approved amount', 'Insurer paid', 'Member resp'];
  const first = ['$240.00', '$128.40', '$88.40', '$40.00'];
  const second = ['$195.00', '$112.65', '$90.12', '$22.53'];
  const read = (lines) => {
    reader.layoutNow = layoutOf(lines);
    const form = plain(reader.run('claimForm(layoutNow, {}, "C-1", layoutNow.lines, [])'));
    return { lines: form.lines.map((one) => (one.fields.billed === undefined ? 'unread'
      : [one.fields.date, one.fields.code, one.fields.desc, one.fields.billed, one.fields.allowed, one.fields.paid, one.fields.owe])),
    totals: [form.header.totalBilled, form.header.totalAllowed, form.header.totalPaid, form.header.totalOwe] };
  };
  const both = [['2026-05-12', '99203', 'New patient visit', 240, 128.4, 88.4, 40], ['2026-05-12', '17110', 'Removal of lesions', 195, 112.65, 90.12, 22.53]];
  const cases = [
    ['one label a line, name and code over the date', [...block(100, 'New patient visit 99203', 'May 12, 2026', plainLabels, first),
      ...block(240, 'Removal of lesions 17110', 'May 12, 2026', plainLabels, second)], both, []],
    ['labels with colons, the code in brackets, the date under its label', [...block(100, 'New patient visit (99203)', 'Date of service: 05/12/2026', colonLabels, first),
      ...block(240, 'Removal of lesions (17110)', 'Date of service: 05/12/2026', colonLabels, second)], both, []],
    ['an insurer\'s payment and a member\'s share in the trade\'s words', [...block(100, 'New patient visit 99203', 'May 12, 2026', tradeLabels, first),
      ...block(240, 'Removal of lesions 17110', 'May 12, 2026', tradeLabels, second)], both, []],
    ['the date on the name\'s line after a mark, two labels a line', [words(100, 'May 12, 2026 · New patient visit 99203'),
      line(120, ['Billed', 40, 50], ['$240.00', 140, 60], ['Plan', 260, 35], ['allowed', 300, 55], ['$128.40', 400, 60]),
      line(140, ['Plan', 40, 35], ['paid', 80, 35], ['$88.40', 140, 60], ['You', 260, 30], ['owe', 295, 30], ['$40.00', 400, 60]),
      words(200, 'Removal of lesions 17110 · May 12, 2026'), ...plainLabels.map((label, k) => pair(220 + 20 * k, label, second[k]))], both, []],
    ['the name and the date each after its label, in cells of their own', [
      ...[[100, first, 'New patient visit (99203)'], [240, second, 'Removal of lesions (17110)']].flatMap(([top, values, name]) => [
        line(top, ['Service', 40, 56], ...words(top, name, 240).words), line(top + 20, ['Date', 40, 32], ...words(top + 20, '05/12/2026', 240).words),
        ...plainLabels.map((label, k) => pair(top + 40 + 20 * k, label, values[k]))])], both, []],
    ['a block of the claim\'s totals under its title', [...block(100, 'New patient visit 99203', 'May 12, 2026', plainLabels, first),
      ...block(240, 'Removal of lesions 17110', 'May 12, 2026', plainLabels, second), words(380, 'Claim totals'),
      ...['Billed', 'Plan paid'].map((label, k) => pair(400 + 20 * k, label, ['$435.00', '$178.52'][k]))], both, [435, undefined, 178.52, undefined]],
  ];
  for (const [name, lines, expected, totals] of cases) {
    const got = read(lines);
    assert.deepEqual(got.lines, expected, name);
    assert.deepEqual(got.totals.filter((value) => value !== undefined), totals.filter((value) => value !== undefined), name);
  }
  // A block named by no service (no code over it) tells no service's figures: all stay unread.
  const unsure = read([...block(100, 'New patient visit', 'May 12, 2026', plainLabels, first), ...block(240, 'Removal of lesions 17110', 'May 12, 2026', plainLabels, second)]);
  assert.ok(unsure.lines.length && unsure.lines.every((one) => one === 'unread'));
  // Figures that cannot all be so (paid past allowed) place no money.
  const broken = read([...block(100, 'New patient visit 99203', 'May 12, 2026', plainLabels, ['$240.00', '$128.40', '$188.40', '$40.00']),
    ...block(240, 'Removal of lesions 17110', 'May 12, 2026', plainLabels, second)]);
  assert.deepEqual(broken.lines, ['unread', both[1]]);
});

test('services set out by their labels: run in, each label over its figure, or in tiles abreast; figures without labels of their own place nothing', () => {
  const words = (text, left) => {
    let x = left;
    return text.split(' ').map((word) => { const at = x; x += 8 * word.length + 6; return [word, at, 8 * word.length]; });
  };
  const at = (top, ...parts) => line(top, ...parts.flatMap(([text, left]) => words(text, left)));
  const services = [
    ['1 Hearing evaluation', 'February 10, 2026 · Code 92557', ['$185.00', '$65.00', '$120.00', '$0.00', '$20.00', '$100.00', '$20.00']],
    ['2 Hearing aids, binaural', 'February 24, 2026 · Code V5261 · Note H14', ['$4,800.00', '$700.00', '$2,500.00', '$1,600.00', '$0.00', '$2,500.00', '$1,600.00']],
    ['3 Dispensing fee', 'February 24, 2026 · Code V5160', ['$400.00', '$150.00', '$250.00', '$0.00', '$0.00', '$250.00', '$0.00']],
  ];
  const labels = ['Amount billed', 'Network savings', 'Plan allowance', 'Over allowance', 'Copay', 'Plan paid', 'You owe'];
  const stacked = () => {
    let top = 100;
    return services.flatMap(([name, dated, figures]) => {
      const block = [at(top, [name, 40]), at(top + 20, [dated, 40]), ...labels.flatMap((label, k) => [at(top + 40 + 36 * k, [label, 40]), at(top + 56 + 36 * k, [figures[k], 40])])];
      top += 60 + 36 * labels.length;
      return block;
    });
  };
  // The date and the code each after a label of no colon, set apart by marks.
  const labelledDays = ['Date of service Feb 10, 2026 • Procedure code 92557', 'Date of service Feb 24, 2026 • Procedure code V5261 • Claim notes H14',
    'Service date Feb 24, 2026 • Procedure code V5160 • Modifier RT'];
  const runIn = (days = []) => services.flatMap(([name, dated, figures], s) => [at(100 + 90 * s, [name, 40]), at(120 + 90 * s, [days[s] || dated, 40]),
    at(140 + 90 * s, [labels.slice(0, 4).map((label, k) => `${label}: ${figures[k]}`).join('; '), 40]),
    at(160 + 90 * s, [labels.slice(4).map((label, k) => `${label}: ${figures[k + 4]}`).join('; '), 40])]);
  const abreast = () => [services.slice(0, 2), services.slice(2)].flatMap((row, r) => {
    const top = 100 + 220 * r;
    return [at(top, ...row.map(([name], t) => [name, 40 + 500 * t])), at(top + 20, ...row.map(([, dated], t) => [dated, 40 + 500 * t])),
      ...labels.map((label, k) => at(top + 40 + 20 * k, ...row.flatMap(([, , figures], t) => [[label, 40 + 500 * t], [figures[k], 300 + 500 * t]])))];
  });
  const read = (lines) => {
    reader.layoutNow = layoutOf(lines);
    return plain(reader.run('claimForm(layoutNow, {}, "C-1", layoutNow.lines, [])')).lines.map((one) => one.fields)
      .map((fields) => [fields.date, fields.code, fields.desc, fields.billed, fields.discount, fields.allowed, fields.notCovered, fields.copay, fields.paid, fields.owe]);
  };
  const expected = [
    ['2026-02-10', '92557', 'Hearing evaluation', 185, 65, 120, 0, 20, 100, 20],
    ['2026-02-24', 'V5261', 'Hearing aids, binaural', 4800, 700, 2500, 1600, 0, 2500, 1600],
    ['2026-02-24', 'V5160', 'Dispensing fee', 400, 150, 250, 0, 0, 250, 0],
  ];
  // Set on its side: a column a service, its heading rows labelled by the parts of a service, the claim's totals last.
  const column = (k) => 300 + 200 * k;
  const sideways = () => [
    // Each name wrapped to its column's width.
    at(60, ['Description', 40], ...['Hearing', 'Hearing', 'Dispensing'].map((word, k) => [word, column(k)])),
    at(80, ...['evaluation', 'aids,', 'fee'].map((word, k) => [word, column(k)])), at(100, ['binaural', column(1)]),
    at(120, ['Service date', 40], ...['02/10/2026', '02/24/2026', '02/24/2026'].map((day, k) => [day, column(k)])),
    at(140, ['Procedure code', 40], ...['92557', 'V5261', 'V5160'].map((code, k) => [code, column(k)]), ['Total', column(3)]),
    ...labels.map((label, r) => at(160 + 20 * r, [label, 40], ...services.map(([, , figures], k) => [figures[r].replace('$', ''), column(k)]),
      [services.reduce((all, [, , figures]) => all + Number(figures[r].replace(/[$,]/g, '')), 0).toFixed(2), column(3)]))];
  // Labels over figures as a grid's headings, the last wrapped under a label of its own.
  const headings = ['Amount billed', 'Network discount', 'Allowed amount', 'Not covered', 'Copay', 'Plan paid', 'Your cost'];
  const wrapped = () => services.flatMap(([name, dated, figures], s) => {
    const top = 100 + 130 * s;
    return [at(top, [name, 40]), at(top + 22, [dated, 40]), at(top + 46, ...headings.slice(0, 6).map((label, c) => [label, 40 + 120 * c])),
      line(top + 60, ...figures.slice(0, 6).map((figure, c) => [figure, 40 + 120 * c, 60])), at(top + 84, [headings[6], 40]), line(top + 98, [figures[6], 40, 60])];
  });
  for (const [name, lines] of [['each label over its figure', stacked()], ['run in, a stop after each figure', runIn()], ['tiles abreast', abreast()],
    ['set on its side', sideways()], ['the date and code after labels of no colon', runIn(labelledDays)], ['a figure wrapped under its label', wrapped()]]) {
    assert.deepEqual(read(lines), expected, name);
  }
  // Figures whose sums fail (paid past allowed) place no money; the other services keep theirs.
  const broken = services.map(([name, dated, figures], s) => [name, dated, s ? figures : figures.map((figure, k) => (k === 5 ? '$190.00' : figure))]);
  const wrong = read(broken.flatMap(([name, dated, figures], s) => [at(100 + 90 * s, [name, 40]), at(120 + 90 * s, [dated, 40]),
    at(140 + 90 * s, [labels.map((label, k) => `${label}: ${figures[k]}`).join('; '), 40])]));
  assert.deepEqual(wrong.map((fields) => fields.slice(3).filter((value) => value !== undefined).length), [0, 7, 7]);
  // A row of figures after one label (a grid set on its side) and labelled figures under no service's name fill no line.
  const loose = read([at(100, ['Hearing evaluation 92557', 40]), at(120, ['February 10, 2026', 40]), at(140, ['Amount billed', 40], ['185.00', 300], ['4,800.00', 450]),
    at(160, ['Plan paid', 40], ['100.00', 300], ['2,500.00', 450])]);
  assert.ok(loose.every((fields) => fields[3] === undefined && fields[8] === undefined));
  // Named by no service, a grid's figure wrapped under its own label fills no box of the column it stands under.
  const [, , under] = services[0];
  const unnamedGrid = read([at(100, ['Hearing evaluation', 40]), at(122, ['Date of service: 02/10/2026', 40]), at(146, ...headings.slice(0, 6).map((label, c) => [label, 40 + 120 * c])),
    line(160, ...under.slice(0, 6).map((figure, c) => [figure, 40 + 120 * c, 60])), at(184, [headings[6], 40]), line(198, ['$35.00', 40, 60])]);
  assert.ok(unnamedGrid.every((fields) => fields[3] !== 35), JSON.stringify(unnamedGrid));
  reader.layoutNow = layoutOf([at(100, ['Hearing benefits this year', 40]), at(120, ['Amount billed', 40], ['$185.00', 300]), at(140, ['Plan paid', 40], ['$100.00', 300])]);
  assert.equal(reader.run('serviceFigureTiles(layoutNow, layoutNow.lines, "")'), null);
});

test('services as numbered stanzas: a title of date, name and code, then labels led by dots or rules to their figures, the claim\'s sums in a line', () => {
  const words = (text, left) => {
    let x = left;
    return text.split(' ').map((word) => { const at = x; x += 8 * word.length + 6; return [word, at, 8 * word.length]; });
  };
  const at = (top, ...parts) => line(top, ...parts.flatMap(([text, left]) => words(text, left)));
  const stanzas = (titles, pairs, leader, sums) => {
    let top = 100;
    const lines = [at(60, ['Claim 1 of 1 | Claim # 2604-88120-11', 20])];
    titles.forEach((title, s) => {
      lines.push(at(top, [title, 20]));
      top += 20;
      for (let k = 0; k < pairs[s].length; k += 2) {
        lines.push(at(top, ...pairs[s].slice(k, k + 2).flatMap(([label, figure], c) => [[`${label} ${leader}`, 40 + 360 * c], [figure, 300 + 360 * c]])));
        top += 20;
      }
    });
    return [...lines, at(top + 10, [sums, 40])];
  };
  const figures = [[['Amount billed', '$212.00'], ['Plan allowance', '$128.40'], ['Toward your deductible', '$0.00'], ['Office copay', '$15.00'],
    ['We paid', '$113.40'], ['Your share', '$15.00']],
  [['Charges submitted', '$18.00'], ['Eligible amount', '$3.00'], ['Non-covered charges', '$15.00'], ['Paid by plan', '$3.00'], ['Member pays', '$0.00']]];
  const read = (lines) => {
    reader.layoutNow = layoutOf(lines);
    const form = plain(reader.run('claimForm(layoutNow, {}, "C-1", layoutNow.lines, [])'));
    return [form.header.totalBilled, form.header.totalPaid, form.header.totalOwe, ...form.lines.map(({ fields }) => [fields.date, fields.code, fields.modifiers, fields.desc,
      fields.reasonCodes, fields.billed, fields.allowed, fields.notCovered, fields.deductible, fields.copay, fields.paid, fields.owe])];
  };
  const expected = [230, 116.4, 15,
    ['2026-10-06', '99214', '25', 'Office visit, established patient', 'A', 212, 128.4, undefined, 0, 15, 113.4, 15],
    ['2026-10-06', '36415', undefined, 'Blood draw', undefined, 18, 3, 15, undefined, undefined, 3, 0]];
  for (const [titles, leader, sums] of [
    [['1. Oct 6, 2026 — Office visit, established patient (99214-25) see note A', '2. Oct 6, 2026 — Blood draw (36415)'], '..........', 'Claim totals: billed $230.00 · plan paid $116.40 · you owe $15.00'],
    [['1. 10/06/2026: Office visit, established patient CPT 99214 mod 25 see note A', '2. 10/06/2026: Blood draw Proc 36415'], '_ _ _ _ _', 'Claim summary: billed $230.00, paid by plan $116.40, you pay $15.00'],
    [['1. October 6, 2026 - Office visit, established patient [99214 25] see note A', '2. October 6, 2026 - Blood draw [36415]'], '_ _ _', 'Totals for this claim: charged $230.00; we paid $116.40; your share $15.00'],
    [['1. Oct 6, 2026 Office visit, established patient Code: 99214 Modifiers: 25 see notes A', '2. Oct 6, 2026 Blood draw HCPCS 36415'], '· · · ·', 'This claim in all: billed $230.00 · paid by plan $116.40 · you pay $15.00'],
  ]) {
    assert.deepEqual(read(stanzas(titles, figures, leader, sums)), expected, titles[0]);
  }
  // A title whose name wraps to a second line names its service whole.
  const wrapped = (second) => read([at(60, ['Claim 1 of 1 | Claim # 2604-88120-11', 20]), at(100, ['1. Oct 6, 2026 — Office visit, established', 20]),
    at(116, [second, 40]), at(140, ['Amount billed ......', 40], ['$212.00', 300])])[3];
  assert.deepEqual(wrapped('patient CPT 99214 mod 25').slice(0, 4), ['2026-10-06', '99214', '25', 'Office visit, established patient']);
  assert.deepEqual(wrapped('patient (99214)').slice(0, 4), ['2026-10-06', '99214', undefined, 'Office visit, established patient']);
  // The notes a service points to on a line of their own after their label, beside a figure or under the figures.
  const noted = (pairs) => read(stanzas(['1. Oct 6, 2026 — Office visit (99214)'], [pairs], '......', 'Notes')).slice(3).map((fields) => fields[4]);
  assert.deepEqual(noted([['Amount billed', '$212.00'], ['Plan paid', '$113.40'], ['You owe', '$15.00'], ['Explanation code', 'D, E']]), ['D, E']);
  assert.deepEqual(noted([['Amount billed', '$212.00'], ['Plan paid', '$113.40'], ['Note', 'A']]), ['A']);
  // A stanza whose figures do not hold together (paid past allowed) places no money; the title still names its service.
  const broken = read(stanzas(['1. Oct 6, 2026 — Office visit (99214)'], [[['Amount billed', '$212.00'], ['Allowed amount', '$128.40'], ['Plan paid', '$190.00']]], '....', 'Notes'));
  assert.deepEqual(broken[3].slice(0, 6), ['2026-10-06', '99214', undefined, 'Office visit', undefined, undefined]);
});

test('a service\'s dated title: its code in brackets or after the trade\'s word, its modifiers and notes; asides after the code are no part of its name', () => {
  const cases = [
    ['2. Nov 11, 2026 — Psychotherapy, 60 minutes (video) CPT 90837 mod 95', ['2026-11-11', '90837', '95', '', 'Psychotherapy, 60 minutes (video)']],
    ['1. 01/07/2026 – Knee arthroscopy, meniscectomy Proc 29881, modifier RT', ['2026-01-07', '29881', 'RT', '', 'Knee arthroscopy, meniscectomy']],
    ['2. Jan 14, 2026 - MANUAL THERAPY [97140 GP 59]', ['2026-01-14', '97140', 'GP, 59', '', 'MANUAL THERAPY']],
    ['1. 03/14/25 - Emergency room visit (99284) (rev. 0450) see note PR3', ['2025-03-14', '99284', '', 'PR3', 'Emergency room visit']],
    ['2. July 30, 2026 - SINGLE VISION LENSES (PAIR) (V2203)', ['2026-07-30', 'V2203', '', '', 'SINGLE VISION LENSES (PAIR)']],
    ['2. Jun 4, 2025 — HCPCS J3301 see note 45, 2', ['2025-06-04', 'J3301', '', '45, 2', '']],
    ['1. 05/06/26 — Metformin ER 500 mg tablet', ['2026-05-06', '', '', '', 'Metformin ER 500 mg tablet']],
    ['1. 06/16/2025', ['2025-06-16', '', '', '', '']],
  ];
  for (const [text, fields] of cases) {
    reader.textNow = text;
    const found = plain(reader.run('serviceTitle(textNow)'));
    assert.deepEqual([found.date, found.code, found.modifiers, found.reasonCodes, found.desc], fields, text);
  }
  // A date alone with no number over it, or a line that opens with no date, is no title.
  for (const text of ['Jul 28, 2025', 'Office visit (99213) May 12, 2026']) {
    reader.textNow = text;
    assert.equal(reader.run('serviceTitle(textNow)'), null, text);
  }
});

test('a service\'s date and code on a line under its name ("Oct 6, 2026 · 99214") are its row\'s; a line of other words is not', () => {
  const heading = line(100, ['Service', 20, 60], ['Charged', 300, 60], ['Paid', 400, 40], ['Your', 500, 40], ['Share', 545, 50]);
  const service = (top, name, figures) => line(top, ...name.split(' ').map((word, k) => [word, 20 + 70 * k, 60]),
    ...figures.map((figure, c) => [figure, 300 + 100 * c, 50]));
  const under = (top, text) => line(top, ...text.split(' ').map((word, k) => [word, 20 + 45 * k, 40]));
  reader.layoutNow = layoutOf([heading, service(130, 'Office visit', ['212.00', '113.40', '15.00']), under(150, 'Oct 6, 2026 · 99214'),
    service(180, 'Blood draw', ['18.00', '3.00', '0.00']), under(200, 'Oct 6, 2026 · lab draw')]);
  const lines = plain(reader.run('eobTableLines([layoutNow.tables[0]], {}).lines.map((one) => one.fields)'));
  assert.deepEqual(lines.map((fields) => [fields.date, fields.code, fields.desc, fields.billed]), [
    ['2026-10-06', '99214', 'Office visit', 212],
    [undefined, undefined, 'Blood draw', 18],
  ]);
});

test('an EOB\'s column of what was not approved that is only billed less approved on every line fills no box', () => {
  const heading = line(100, ['Date', 20, 40], ['Billed', 200, 50], ['Approved', 300, 70], ['Not', 400, 30], ['Approved', 435, 70], ['Paid', 540, 40]);
  const row = (top, date, figures) => line(top, [date, 20, 80], ...figures.map((figure, i) => [figure, 200 + 120 * i - (i > 1 ? 20 * (i - 1) : 0), 60]));
  for (const [notApproved, role] of [[['110.20', '40.00'], 'ignore'], [['0.00', '40.00'], 'notCovered']]) {
    reader.layoutNow = layoutOf([heading, row(130, '02/03/26', ['275.00', '164.80', notApproved[0], '134.80']),
      row(155, '02/10/26', ['40.00', '0.00', notApproved[1], '0.00'])]);
    assert.deepEqual(plain(reader.run('eobRolesOf(layoutNow.tables[0])')), ['date', 'billed', 'allowed', role, 'paid'], notApproved.join());
  }
});

test('a block set beside a table is read apart from it: the heading ends at the gap before the block\'s values', () => {
  const layout = [
    line(100, ['Service', 80, 50], ['Amount', 240, 50], ['Plan', 330, 30], ['Claim', 520, 40], ['C-1001', 565, 50]),
    line(120, ['Date', 10, 30], ['Code', 60, 30], ['Description', 100, 80], ['Billed', 240, 50], ['Paid', 330, 30], ['Billed', 520, 40], ['379.00', 580, 40]),
    line(145, ['02/04/25', 10, 45], ['99203', 60, 35], ['Office', 100, 40], ['visit', 145, 30], ['265.00', 240, 50], ['108.22', 330, 45],
      ['Plan', 520, 30], ['paid', 552, 25], ['108.22', 580, 40]),
    line(170, ['02/04/25', 10, 45], ['93000', 60, 35], ['ECG', 100, 30], ['114.00', 240, 50], ['0.00', 330, 45], ['You', 520, 25], ['owe', 548, 25],
      ['79.37', 580, 40]),
  ];
  assert.deepEqual(tablesOf(layout)[0], ['Date | Code | Service Description | Amount Billed | Plan Paid',
    '02/04/25 | 99203 | Office visit | 265.00 | 108.22', '02/04/25 | 93000 | ECG | 114.00 | 0.00']);
  const texts = plain(layoutOf(layout).lines.map((each) => each.text.replace(/\t/g, ' ')));
  assert.deepEqual(texts.slice(-4), ['Claim C-1001', 'Billed 379.00', 'Plan paid 108.22', 'You owe 79.37']);
});

test('an account summary titled beside a table\'s heading, its labels wrapped beside the rows\' wrapped words, is read after the table', () => {
  // "Charges" wrapped under "Total" beside "est. patient," would make heading words of that line.
  const layout = [
    line(297, ['Date', 93, 37], ['Provider', 171, 69], ['Code', 290, 42], ['Description', 396, 93], ['Units', 521, 42], ['Charges', 576, 68],
      ['Insurance', 656, 80], ['Adjust.', 754, 58], ['Account', 963, 70], ['Summary', 1043, 70]),
    line(325, ['08/12/25', 93, 66], ['Priya', 171, 38], ['N.', 216, 15], ['99214', 290, 47], ['Office', 396, 38], ['visit,', 441, 38], ['1', 521, 9],
      ['265.00', 592, 52], ['Total', 963, 36], ['819.00', 1077, 52]),
    line(343, ['Raghunathan,', 171, 107], ['est.', 396, 27], ['patient,', 430, 54], ['Charges', 963, 64]),
    line(361, ['MD', 171, 26], ['moderate', 396, 72]),
    line(375, ['Insurance', 963, 75], ['(256.22)', 1066, 63]),
    line(387, ['09/02/25', 93, 66], ['Payment', 396, 60], ['(148.62)', 673, 63], ['Payments', 963, 76]),
    line(412, ['09/02/25', 93, 66], ['Contractual', 396, 87], ['(81.38)', 758, 54], ['Adjustments', 963, 91], ['(261.68)', 1062, 67]),
  ].map((each) => ({ ...each, height: 17 }));
  assert.deepEqual(tablesOf(layout)[0], ['Date | Provider | Code | Description | Units | Charges | Insurance | Adjust.',
    '08/12/25 | Priya N. Raghunathan, MD | 99214 | Office visit, est. patient, moderate | 1 | 265.00 |  | ',
    '09/02/25 |  |  | Payment |  |  | (148.62) | ', '09/02/25 |  |  | Contractual |  |  |  | (81.38)']);
});

test('a column at the page\'s right beside a table, with lines of its own between the rows, is read after the table', () => {
  const row = (top, date, ...amounts) => [['Service', 80, 60], [date, 10, 60], ...amounts.map((amount, k) => [amount, 200 + 90 * k, 50])];
  const side = (top, label, figure) => (figure ? [[label, 560, 80], [figure, 680, 50]] : [[label, 560, 80]]);
  const layout = [
    line(76, ['Your claims', 10, 90], ...side(76, 'Year to date')),
    line(100, ['Date', 10, 30], ['Service', 80, 60], ['Billed', 200, 50], ['Paid', 290, 40], ['You', 380, 30], ['owe', 414, 30], ...side(100, 'Deductible', '$350.00')),
    line(116, ...side(116, 'Met so far', '$200.00')),
    line(130, ...row(130, '04/02/26', '$285.00', '$172.18', '$20.00')),
    line(142, ...side(142, 'Out-of-pocket', '$419.45')),
    line(160, ...row(160, '04/16/26', '$165.00', '$76.27', '$15.00'), ...side(160, 'Limit', '$5,000.00')),
    line(172, ...side(172, 'Family total', '$700.00')),
    line(190, ...row(190, '04/24/26', '$88.00', '$31.02', '$0.00')),
  ];
  assert.deepEqual(tablesOf(layout)[0], ['Date | Service | Billed | Paid | You owe', '04/02/26 | Service | $285.00 | $172.18 | $20.00',
    '04/16/26 | Service | $165.00 | $76.27 | $15.00', '04/24/26 | Service | $88.00 | $31.02 | $0.00']);
  const texts = plain(layoutOf(layout).lines.map((each) => each.text.replace(/\t/g, ' ')));
  assert.deepEqual(texts.slice(-6), ['Year to date', 'Deductible $350.00', 'Met so far $200.00', 'Out-of-pocket $419.45', 'Limit $5,000.00',
    'Family total $700.00']);
  // The table's own last columns, with its totals listed under it, stay the table's.
  const own = [
    line(100, ['Date', 10, 30], ['Billed', 200, 50], ['Paid', 290, 40], ['Your', 560, 40], ['share', 604, 40]),
    ...[130, 160, 190].map((top) => line(top, ['04/02/26', 10, 60], ['$85.00', 200, 50], ['$72.18', 290, 50], ['$12.82', 580, 50])),
    ...[['Total billed', '$255.00'], ['Total paid', '$216.54'], ['Your share', '$38.46']].map(([label, figure], k) => line(220 + 22 * k, [label, 560, 80], [figure, 680, 50])),
  ];
  assert.equal(tablesOf(own)[0][0], 'Date | Billed | Paid | Your share');
});

test('a sidebar of small labels over their values beside a table is read after the table, each label over its value', () => {
  const row = (top, date, desc, ...amounts) => [[date, 10, 60], [desc, 90, 120], ...amounts.map((amount, k) => [amount, 260 + 80 * k, 50])];
  const layout = [
    line(86, ['ACCOUNT', 560, 60], ['NO.', 624, 24]),
    line(100, ['BFA-2209', 560, 70]),
    line(112, ['Date', 10, 30], ['Service', 90, 60], ['Charge', 260, 50], ['Ins', 340, 24], ['Paid', 368, 30], ['You', 420, 30], ['Paid', 454, 30]),
    line(138, ...row(138, '03/04/25', 'Office visit', '215.00', '98.40', '40.00'), ['STATEMENT', 560, 70], ['DATE', 634, 34]),
    line(152, ['05/22/25', 560, 60]),
    line(166, ...row(166, '03/04/25', 'X-ray foot', '142.00', '71.20')),
    line(186, ['PLEASE', 560, 50], ['PAY', 614, 30], ['BY', 648, 20]),
    line(200, ...row(200, '04/15/25', 'Foot insert', '395.00', '65.00'), ['06/16/25', 560, 60]),
    line(216, ['AMOUNT', 560, 56], ['DUE', 620, 30]),
    line(232, ['Totals', 10, 50], ['752.00', 260, 50], ['234.60', 340, 50], ['40.00', 420, 50], ['$521.40', 560, 60]),
  ];
  assert.deepEqual(tablesOf(layout)[0], ['Date | Service | Charge | Ins Paid | You Paid', '03/04/25 | Office visit | 215.00 | 98.40 | 40.00',
    '03/04/25 | X-ray foot | 142.00 | 71.20 | ', '04/15/25 | Foot insert | 395.00 | 65.00 | ', 'Totals |  | 752.00 | 234.60 | 40.00']);
  const texts = plain(layoutOf(layout).lines.map((each) => each.text.replace(/\t/g, ' ')));
  assert.deepEqual(texts.slice(-8), ['ACCOUNT NO.', 'BFA-2209', 'STATEMENT DATE', '05/22/25', 'PLEASE PAY BY', '06/16/25', 'AMOUNT DUE', '$521.40']);
});

test('an account summary titled beside a table\'s heading, each label over its figure between the rows, is the statement\'s totals', () => {
  const h = (top, height, ...words) => ({ top, height, words });
  reader.pagesNow = [rows([
    h(328, 17, ['Date', 93, 37], ['Code', 190, 42], ['Description', 296, 94], ['Qty', 415, 29], ['Amount', 460, 64], ['Ins.', 558, 31], ['Paid', 596, 31],
      ['Adjust.', 673, 57], ['Account', 882, 70], ['Summary', 963, 70]),
    h(358, 17, ['06/09/2025', 93, 85], ['00790', 190, 47], ['Anesthesia', 296, 84], ['13.5', 415, 33], ['$918.00', 463, 61]),
    h(367, 14, ['Total', 890, 32], ['charges', 929, 45]),
    h(378, 17, ['for', 296, 20], ['$1,428.00', 890, 76]),
    h(397, 17, ['intraperitoneal', 296, 107]),
    h(417, 17, ['procedure', 296, 81], ['Insurance', 890, 63], ['payments', 960, 56]),
    h(436, 17, ['upper', 296, 43], ['$603.84', 890, 63], ['CR', 963, 18]),
    h(456, 17, ['abdomen', 296, 71]),
    h(483, 17, ['06/12/2025', 93, 85], ['00810', 190, 47], ['Anesthesia', 296, 84], ['7.5', 415, 24], ['$510.00', 463, 61], ['Adjustments', 890, 77]),
    h(502, 17, ['for', 296, 22], ['lower', 325, 36], ['$465.92', 890, 63], ['CR', 963, 18]),
    h(522, 17, ['intestinal', 296, 67]),
    h(541, 17, ['endoscopy', 296, 86]),
    h(588, 17, ['07/22/2025', 93, 85], ['Pinnacle', 296, 65], ['payment', 366, 60], ['$603.84', 537, 63], ['CR', 609, 18], ['Balance', 890, 50], ['due', 947, 21]),
    h(607, 17, ['$358.24', 890, 61]),
    h(630, 17, ['07/22/2025', 93, 85], ['Contractual', 296, 85], ['$465.92', 639, 63], ['CR', 712, 18]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => Object.fromEntries(Object.entries(fields).map(([id, box]) => [id, box.value]))), [
    { date: '2025-06-09', code: '00790', desc: 'Anesthesia for intraperitoneal procedure upper abdomen', qty: '13.5', charge: '918.00' },
    { date: '2025-06-12', code: '00810', desc: 'Anesthesia for lower intestinal endoscopy', qty: '7.5', charge: '510.00' },
    { date: '2025-07-22', desc: 'Pinnacle payment', insPaid: '603.84' },
    { date: '2025-07-22', desc: 'Contractual', adjustment: '465.92', adjLabel: 'Contractual' }]);
  assert.deepEqual(['totalCharges', 'totalInsPaid', 'totalAdjustments', 'balanceDue'].map((id) => form.header[id] && form.header[id].value),
    ['1428.00', '603.84', '465.92', '358.24']);
});

test('a measure in brackets after a heading ("Units (15 min)") heads the same column as the heading alone', () => {
  const layout = [
    line(100, ['Date', 10, 30], ['Code', 90, 40], ['Units', 300, 40], ['(15', 348, 24], ['min)', 380, 32], ['Charges', 480, 60]),
    line(124, ['01/06/25', 10, 60], ['G0299', 90, 50], ['4', 351, 9], ['212.00', 488, 52]),
    line(148, ['01/08/25', 10, 60], ['G0151', 90, 50], ['3', 351, 9], ['186.00', 488, 52]),
  ];
  assert.deepEqual(tablesOf(layout)[0], ['Date | Code | Units (15 min) | Charges', '01/06/25 | G0299 | 4 | 212.00', '01/08/25 | G0151 | 3 | 186.00']);
  for (const [heading, role] of [['Units (15 min)', 'qty'], ['Time (min)', 'ignore'], ['Charge ($)', 'charge']]) {
    assert.equal(reader.run(`roleOf(${JSON.stringify(heading)}, STATEMENT_ROLES)`), role, heading);
  }
});

test('a row of boxes, each capital label over its value: a label beside is the next box\'s, not a value', () => {
  reader.layoutNow = layoutOf([
    line(100, ['PATIENT', 20, 60], ['PRIMARY', 260, 60], ['PAYER', 324, 50], ['ORDERING', 500, 70], ['PHYSICIAN', 574, 80]),
    line(116, ['Augustin', 20, 60], ['Breck', 84, 50], ['Evergreen', 260, 70], ['Senior', 334, 50], ['Advantage', 388, 70], ['Ann', 500, 30], ['Lee,', 534, 30], ['MD', 568, 24]),
    line(160, ['PAYEE:', 20, 50], ['NORTHSHORE', 76, 90], ['ORTHO', 170, 50], ['CHECK', 500, 50], ['NO:', 554, 30], ['00784521', 590, 70]),
    line(176, ['PROV', 20, 40], ['NPI:', 64, 30], ['1487203356', 100, 90]),
    line(220, ['OFFICE', 20, 50], ['NPI', 74, 30], ['/', 108, 8], ['NETWORK', 120, 70], ['PATIENT', 500, 60], ['/', 564, 8], ['GUARANTOR', 576, 80]),
    line(236, ['1992075461', 20, 80], ['·', 104, 6], ['PPO', 114, 30], ['participating', 148, 90], ['Tobias', 500, 50], ['Quennell', 554, 70]),
  ]);
  const value = (label) => reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)}).map((found) => found.value)[0]`);
  assert.equal(value('primary\\s+payer'), 'Evergreen Senior Advantage');
  // Labels joined by a slash over values parted as many ways: each its part. One value under both may be either's.
  assert.equal(value('office\\s+npi'), '1992075461');
  assert.equal(value('network'), 'PPO participating');
  assert.equal(value('guarantor'), undefined);
  // A label closed by its colon has its value beside it, capitals or not.
  assert.equal(value('payee\\s*:'), 'NORTHSHORE ORTHO');
});

test('a heading of many columns set close together in one run heads its rows; a title of one phrase heads none', () => {
  const body = [line(124, ['05/02/25', 20, 40], ['99213', 80, 34], ['Office', 134, 50], ['$185.00', 250, 50], ['$104.30', 322, 50], ['$79.30', 392, 28])];
  const heading = line(100, ['Date', 20, 34], ['Code', 70, 38], ['Description', 122, 108], ['Charged', 244, 56], ['Allowed', 314, 58], ['Paid', 386, 34]);
  assert.deepEqual(tablesOf([heading, ...body]),
    [['Date | Code | Description | Charged | Allowed | Paid', '05/02/25 | 99213 | Office | $185.00 | $104.30 | $79.30']]);
  assert.deepEqual(tablesOf([line(100, ['Your', 20, 40], ['Payment', 66, 70], ['Plan', 142, 40]), ...body]), []);
});

test('a row\'s words run on past a page break, under the heading printed again, are that row\'s: the heading is the one it repeats', () => {
  const cells = (top, ...words) => ({ top, words, height: 16 });
  const heading = (top) => line(top, ['Date', 20, 40], ['Code', 120, 40], ['Description', 200, 100], ['Units', 330, 40], ['Charge', 400, 60]);
  const first = [heading(100),
    cells(124, ['02/18/25', 20, 70], ['97110', 120, 40], ['Therapeutic', 200, 90], ['2', 340, 10], ['104.00', 400, 60]),
    cells(142, ['exercise,', 200, 70], ['each', 274, 36])];
  const second = [heading(40), cells(58, ['15', 200, 16], ['min', 220, 30]),
    cells(80, ['02/18/25', 20, 70], ['97140', 120, 40], ['Manual', 200, 60], ['therapy', 264, 56], ['1', 340, 10], ['48.00', 408, 52]),
    cells(98, ['techniques', 200, 90])];
  reader.pagesNow = [rows(first), rows(second)];
  const tables = plain(reader.run('paperLayout({ pages: pagesNow }).tables').map((table) => [table.columns.map((column) => column.heading).join(' | '),
    ...table.rows.map((row) => row.cells.join(' | '))]));
  assert.deepEqual(tables, [['Date | Code | Description | Units | Charge', '02/18/25 | 97110 | Therapeutic exercise, each 15 min | 2 | 104.00'],
    ['Date | Code | Description | Units | Charge', '02/18/25 | 97140 | Manual therapy techniques | 1 | 48.00']]);
});

test('a table run on over a page break without its heading goes on under its columns, laid out afresh on the next page', () => {
  const cells = (top, ...words) => ({ top, words, height: 16 });
  const first = [
    line(100, ['Date', 20, 40], ['Code', 120, 40], ['Description', 200, 100], ['Units', 330, 40], ['Charge', 400, 60], ['Paid', 500, 40]),
    cells(124, ['08/19/2025', 20, 80], ['00790', 120, 40], ['Anesthesia', 200, 80], ['7', 340, 10], ['$1486.00', 400, 70], ['$588.16', 480, 60]),
    cells(142, ['upper', 200, 40], ['abdomen', 244, 60]),
    cells(190, ['Continued', 440, 70], ['on', 514, 20], ['next', 538, 30], ['page', 572, 34]),
  ];
  // The second part's columns stand further right, its first row under a note and fine print that names an amount.
  const second = [
    cells(40, ['(continued)', 20, 80]),
    cells(62, ['A', 20, 10], ['late', 34, 30], ['fee', 68, 24], ['of', 96, 14], ['$35.00', 114, 44], ['may', 162, 28], ['be', 194, 16],
      ['added', 214, 40], ['to', 258, 14], ['unpaid', 276, 44], ['balances.', 324, 60]),
    cells(100, ['08/19/2025', 20, 80], ['64488', 140, 40], ['TAP', 230, 30], ['block', 264, 40], ['$612.00', 430, 60], ['$211.50', 520, 60]),
    cells(124, ['09/05/2025', 20, 80], ['01810', 140, 40], ['Anesthesia', 230, 80], ['3', 365, 10], ['$704.00', 430, 60], ['$0.00', 540, 40]),
    cells(142, ['forearm', 230, 60]),
    cells(170, ['Account', 20, 60], ['Totals', 84, 50], ['$2802.00', 420, 70], ['$799.66', 520, 60]),
  ];
  reader.pagesNow = [rows(first), rows(second)];
  const tables = plain(reader.run('paperLayout({ pages: pagesNow }).tables').map((table) => [table.page, table.columns.map((column) => column.heading).join(' | '),
    ...table.rows.map((row) => row.cells.join(' | '))]));
  assert.deepEqual(tables, [
    [0, 'Date | Code | Description | Units | Charge | Paid', '08/19/2025 | 00790 | Anesthesia upper abdomen | 7 | $1486.00 | $588.16'],
    [1, 'Date | Code | Description | Units | Charge | Paid', '08/19/2025 | 64488 | TAP block |  | $612.00 | $211.50',
      '09/05/2025 | 01810 | Anesthesia forearm | 3 | $704.00 | $0.00', 'Account Totals |  |  |  | $2802.00 | $799.66'],
  ]);
  // The part laid out with a wider first column: its dates stand nearer the codes' column than their own.
  reader.pagesNow = [rows(first), rows([cells(100, ['08/19/2025', 105, 80], ['64488', 215, 40], ['Nerve-block', 290, 80],
    ['$612.00', 430, 60], ['$211.50', 520, 60])])];
  assert.deepEqual(plain(reader.run('paperLayout({ pages: pagesNow }).tables[1].rows[0].cells')), ['08/19/2025', '64488', 'Nerve-block', '', '$612.00', '$211.50']);
  // One figure a row, standing as near the one column as the other: under no heading, never guessed.
  reader.pagesNow = [rows(first), rows([cells(100, ['09/05/2025', 20, 80], ['01810', 140, 40], ['Anesthesia', 230, 80], ['$50.00', 445, 60]),
    cells(124, ['09/06/2025', 20, 80], ['01820', 140, 40], ['Anesthesia', 230, 80], ['$40.00', 445, 60])])];
  const doubt = reader.run('paperLayout({ pages: pagesNow }).tables[1]');
  assert.deepEqual(plain([doubt.columns.map((column) => column.heading), doubt.rows[0].cells]),
    [['Date', 'Code', 'Description', 'Units', 'Charge', 'Paid', ''], ['09/05/2025', '01810', 'Anesthesia', '', '', '', '$50.00']]);

  // A row's credit lines go on at the next page's top before its next row; figures printed with the other
  // sign than their column's (plain under credits) go under no heading.
  const ledger = [
    line(100, ['Date', 20, 40], ['Description', 120, 100], ['Charge', 300, 60], ['Credits', 420, 60]),
    cells(124, ['03/11/2025', 20, 80], ['Office visit', 120, 90], ['500.00', 300, 60]),
    cells(148, ['Payment - Plan', 140, 110], ['(200.00)', 420, 60]),
  ];
  const secondOf = (...lines) => {
    reader.pagesNow = [rows(ledger), rows(lines)];
    return plain(reader.run('paperLayout({ pages: pagesNow }).tables').slice(1).map((table) => table.rows.map((row) => row.cells.join(' | '))));
  };
  assert.deepEqual(secondOf(cells(40, ['Adjustment', 140, 90], ['(50.00)', 425, 55]), cells(64, ['03/18/2025', 20, 80], ['Nerve block', 120, 90], ['288.00', 305, 55])),
    [[' | Adjustment |  | (50.00)', '03/18/2025 | Nerve block | 288.00 | ']]);
  assert.deepEqual(secondOf(cells(40, ['Subtotal', 20, 60], ['visit', 84, 40], ['300.00', 305, 55]), cells(70, ['LABORATORY', 20, 90]),
    cells(94, ['03/18/2025', 20, 80], ['Lactic acid', 120, 90], ['177.00', 305, 55])),
  [['Subtotal visit |  | 300.00 | ', 'LABORATORY |  |  | ', '03/18/2025 | Lactic acid | 177.00 | ']]);
  // A credit's mark set apart from its figure is the figure's sign.
  assert.deepEqual(secondOf(cells(40, ['03/18/2025', 20, 80], ['Plan payment', 120, 90], ['142.60', 420, 50], ['CR', 490, 20]),
    cells(64, ['03/18/2025', 20, 80], ['Nerve block', 120, 90], ['288.00', 305, 55])),
  [['03/18/2025 | Plan payment |  | 142.60 CR', '03/18/2025 | Nerve block | 288.00 | ']]);
  assert.deepEqual(secondOf(cells(40, ['03/18/2025', 20, 80], ['Nerve block', 120, 90], ['288.00', 425, 55])),
    [['03/18/2025 | Nerve block |  |  | 288.00']]);
});

test('boxes set side by side are read one after the other; a label and its value, columns of values and a table stay on their lines', () => {
  const textsOf = (layout) => plain(layoutOf(layout).lines.map((each) => each.text.replace(/\t/g, ' | ')));
  const patient = [['Patient', 90, 50], ['Treating Dentist', 90, 110], ['Claim No.', 90, 70]];
  const values = [['Kwame Osei', 230, 80], ['Ingrid Svensson', 230, 110], ['D25231-559814', 230, 100]];
  const subscriber = [['SUBSCRIBER', 610, 90], ['Wilhelmina Osei', 610, 110], ['318 Juniper Court', 610, 115]];
  const box = (left, right) => left.map((_, k) => line(100 + 24 * k, ...left[k], ...right[k]));
  assert.deepEqual(textsOf([line(60, ['Dental Network', 80, 200]), ...box(patient.map((label, k) => [label, values[k]]), subscriber.map((word) => [word])),
    line(200, ['Paid 286.80 to the office by check no. 7731409 on the first of the month.', 80, 700])]), [
    'Dental Network', 'Patient | Kwame Osei', 'Treating Dentist | Ingrid Svensson', 'Claim No. | D25231-559814',
    'SUBSCRIBER', 'Wilhelmina Osei', '318 Juniper Court', 'Paid 286.80 to the office by check no. 7731409 on the first of the month.']);
  // Each of these joins its words across the white on every line.
  const cases = {
    'labels far left of their values': box(patient.map((label) => [label]), values.map((value) => [[value[0], 600, value[2]]])),
    'claims as columns': box(patient.map((label) => [label]), values.map((value, k) => [[value[0], 350, value[2]], [`C-${k}`, 620, 60]])),
    'a label wrapped over the end of the white': [
      line(100, ['Foxglove Health Insurance', 108, 404], ['Claim', 656, 57], ['F25-208-33917', 817, 133]),
      line(124, ['Company', 108, 153], ['number', 656, 75]),
      line(148, ['Patient', 656, 66], ['Giulia Bianchi', 817, 130]),
      line(172, ['Sep 3, 2025', 108, 121], ['Provider', 656, 77], ['Helix Point Laboratories', 817, 220]),
      line(196, ['Barre, VT 05641', 108, 159], ['Service', 656, 71], ['Genetic carrier screening', 817, 244]),
    ],
    'a row wrapped under a table row': [
      line(20, ['Date', 10, 40], ['Description', 100, 90], ['Units', 380, 40], ['Billed', 600, 50], ['Paid', 700, 40]),
      ...[50, 76].map((top) => line(top, ['02/18/26', 10, 60], ['Anes for pt', 100, 90], ['1.0', 380, 30], ['62.50', 600, 50], ['62.50', 700, 50])),
      ...box([[['extraction', 10, 70], ['of extreme', 100, 80]], [['IOL, left', 10, 60], ['age', 100, 30]], [['eye', 10, 30]]],
        [[['Abara, MD', 600, 80]], [['CRNA', 600, 40]], [['Qualifying', 600, 80]]]),
      line(190, ['Totals', 10, 50], ['1.0', 380, 30], ['62.50', 600, 50], ['62.50', 700, 50]),
    ],
  };
  for (const [name, layout] of Object.entries(cases)) {
    const texts = textsOf(layout);
    for (const each of layout) assert.ok(texts.some((text) => text.replace(/ \| /g, ' ') === each.words.map(([text]) => text).join(' ')), `${name}: ${each.words[0][0]}`);
  }
});

test('a summary set left of a table is read before it, the table\'s heading and rows whole', () => {
  const summary = [['Previous Balance', '$0.00'], ['New Charges', '$3,135.00'], ['Est. Insurance', '$1,904.30'], ['Amount Due', '$0.00']];
  const row = (code, charge) => [['10/04/2025', 460, 85], [code, 670, 50], ['Office visit', 830, 90], [charge, 1060, 70]];
  const layout = [
    line(100, ['Previous Balance', 98, 100], ['$0.00', 373, 43], ['Service Date', 460, 100], ['CPT', 670, 35], ['Description', 830, 95], ['Charge', 1070, 60]),
    line(124, ['New Charges', 98, 100], ['$3,135.00', 340, 76], ...row('99285', '$1,680.00')),
    line(148, ['Est. Insurance', 98, 110], ['$1,904.30', 340, 76], ...row('31500', '$742.00')),
    line(172, ['Amount Due', 98, 100], ['$0.00', 373, 43]),
    line(196, ...row('71045', '$58.00')),
  ];
  const texts = plain(layoutOf(layout).lines.map((each) => each.text.replace(/\t/g, ' | ')));
  assert.deepEqual(texts.slice(0, 4), summary.map((pair) => pair.join(' | ')));
  assert.deepEqual(tablesOf(layout)[0], ['Service Date | CPT | Description | Charge', '10/04/2025 | 99285 | Office visit | $1,680.00',
    '10/04/2025 | 31500 | Office visit | $742.00', '10/04/2025 | 71045 | Office visit | $58.00']);
});

test('headings run together in wide type still head the rows set below a block under them', () => {
  const row = (top, date, desc, ...amounts) => line(top, [date, 10, 75], [desc, 100, 90], ...amounts.map((amount, k) => [amount, 255 + 75 * k, 40]));
  const tables = tablesOf([
    line(100, ['Svc', 10, 25], ['From', 38, 35], ['Description', 100, 80], ['Billed', 250, 40], ['Amt', 292, 25], ['Allowed', 320, 50],
      ['Amt', 372, 25], ['Paid', 400, 30]),
    line(125, ['Billing', 10, 45], ['Provider:', 58, 60], ['Crossroads', 122, 70], ['Rehabilitation', 196, 90]),
    line(150, ['TCN:', 10, 35], ['2025187004412903', 48, 120]),
    row(175, '06/30/2025', 'Evaluation', '165.00', '71.24', '71.24'),
    row(200, '07/02/2025', 'Exercises', '96.00', '24.87', '24.87'),
  ]);
  assert.deepEqual(tables.map((table) => table.slice(1)), [['06/30/2025 | Evaluation | 165.00 | 71.24 | 71.24', '07/02/2025 | Exercises | 96.00 | 24.87 | 24.87']]);
});

test('a summary\'s labels listed under a bill\'s rows, each with its figure, are its totals, never lines', () => {
  reader.pagesNow = [rows([
    line(60, ['Statement', 10, 90], ['Date:', 110, 40], ['10/09/2025', 160, 80]),
    line(100, ['Date', 10, 40], ['Code', 90, 40], ['Description', 150, 90], ['Charges', 400, 60], ['Credits', 500, 60]),
    line(125, ['09/09/2025', 10, 75], ['99203', 90, 40], ['New', 150, 30], ['visit', 185, 35], ['175.00', 410, 50]),
    line(150, ['10/01/2025', 10, 75], ['Ins', 150, 25], ['Pmt', 180, 30], ['Great', 215, 40], ['Basin', 260, 40], ['Health', 305, 45], ['100.42', 510, 50]),
    line(175, ['New', 280, 30], ['Charges', 315, 55], ['175.00', 510, 50]),
    line(200, ['Insurance', 250, 65], ['Payments', 320, 60], ['100.42', 510, 50]),
    line(225, ['Amount', 280, 50], ['Due', 335, 30], ['74.58', 515, 45]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.equal(form.lines.length, 2);
  assert.deepEqual([form.header.totalCharges, form.header.totalInsPaid, form.header.balanceDue].map((box) => box && box.value), ['175.00', '100.42', '74.58']);
});

test('a visit\'s band that names its account gives the account to the rows under it', () => {
  reader.pagesNow = [rows([
    line(100, ['Code', 406, 40], ['Service', 477, 60], ['Charge', 816, 59], ['Insurance', 937, 70], ['Paid', 1012, 34]),
    line(125, ['Visit', 408, 40], ['March', 461, 45], ['2,', 512, 15], ['2025', 533, 31], ['·', 572, 8], ['Account', 588, 57], ['88120045', 654, 65]),
    line(150, ['99283', 406, 42], ['Emergency', 477, 80], ['visit', 563, 35], ['1,240.00', 816, 59]),
    line(175, ['Posted', 408, 46], ['March', 461, 45], ['28,', 512, 20], ['2025', 538, 31], ['·', 577, 8], ['Account', 593, 57], ['88120045', 659, 65]),
    line(200, ['Insurance', 477, 74], ['payment', 559, 57], ['1,018.20', 949, 60], ['CR', 1017, 17]),
    line(225, ['Visit', 408, 40], ['March', 461, 45], ['9,', 512, 15], ['2025', 533, 31], ['·', 572, 8], ['Account', 588, 57], ['88120107', 654, 65]),
    line(250, ['80053', 406, 42], ['Metabolic', 477, 76], ['panel', 559, 40], ['185.00', 816, 50]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => [fields.date?.value, fields.account?.value, fields.charge?.value || fields.insPaid?.value]),
    [['2025-03-02', '88120045', '1240.00'], ['2025-03-28', '88120045', '1018.20'], ['2025-03-09', '88120107', '185.00']]);
});

test('a row telling the patient\'s share of a charge moves no money: it is shown unread, a copay taken off stays a payment', () => {
  reader.pagesNow = [rows([
    line(100, ['Date', 10, 40], ['Code', 90, 40], ['Description', 150, 90], ['Amount', 500, 60]),
    line(125, ['01/21/2025', 10, 75], ['99204', 90, 40], ['Office', 150, 45], ['visit', 200, 35], ['312.00', 510, 50]),
    line(150, ['Applied', 170, 50], ['to', 225, 15], ['deductible', 245, 70], ['89.17', 515, 45]),
    line(175, ['Denied', 170, 50], ['-', 225, 8], ['patient', 238, 50], ['responsibility', 293, 90], ['20.00', 515, 45]),
    line(200, ['Copay', 170, 45], ['-20.00', 510, 50]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  const read = form.lines.map(({ fields, unplaced }) => [fields.charge && fields.charge.value, fields.patientPaid && fields.patientPaid.value, unplaced.length > 0]);
  assert.deepEqual(read, [['312.00', undefined, false], [undefined, undefined, true], [undefined, undefined, true], [undefined, '20.00', false]]);
});

test('a credit row\'s words tell whose payment it is: a plan paying by check is the plan, a card or check alone the patient', () => {
  for (const [words, kind] of [
    ['Payment from Blue Mesa Health - check 4471', 'insurance'], ['Insurance payment by card', 'insurance'], ['Aetna EFT payment', 'insurance'],
    ['Patient payment - check 1187', 'patient'], ['Pt Pmt - Check 2208', 'patient'], ['Check payment', 'patient'], ['Payment - Visa', 'patient'],
    ['Copay - thank you', 'patient'], ['Contractual adjustment', 'adjustment'], ['Office visit', ''],
    ['EFT Granite Peak Health', 'insurance'], ['Remit - Canyon Mutual', 'insurance'], ['Charity care', 'adjustment'],
    ['Sequestration', 'adjustment'], ['Financial assistance', 'adjustment'], ['MRI lumbar w/o contrast', ''], ['Lumbar disc injection', ''],
  ]) {
    reader.wordsNow = words;
    assert.equal(reader.run('creditKind(wordsNow)'), kind, words);
  }
});

test('a table of payments received: beside a column of how each was paid, its bare amount is a payment, never a charge', () => {
  for (const [method, heading] of [['Method', 'Amount'], ['Payment Method', 'Amt']]) {
    reader.pagesNow = [rows([
      line(60, ['Statement', 10, 90], ['Date:', 110, 40], ['05/03/2025', 160, 80]),
      line(100, ['Date', 10, 40], ...method.split(' ').map((word, i, all) => [word, 150 + all.slice(0, i).reduce((at, other) => at + 9 * other.length + 4, 0), 9 * word.length]),
        [heading, 400, 60]),
      line(125, ['05/03/2025', 10, 75], ['Online', 150, 45], ['portal', 200, 45], ['150.00', 410, 50]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    const fields = Object.fromEntries(Object.entries(form.lines[0].fields).map(([id, box]) => [id, box.value]));
    assert.equal(fields.charge, undefined, method);
    assert.equal(fields.patientPaid, '150.00', method);
  }
});

test('a title of heading words heads no table; a money-headed column of words is the description; a figure only under the balance is no credit', () => {
  reader.pagesNow = [rows([
    line(60, ['Your', 10, 35], ['Payment', 50, 60], ['Plan', 115, 35]),
    line(85, ['Original', 10, 55], ['Plan', 70, 30], ['Amount', 105, 55], ['$1,260.00', 200, 70], ['Minimum', 320, 60], ['Payment', 385, 60], ['Due', 450, 30], ['$120.00', 520, 55]),
    line(120, ['Date', 10, 40], ['Activity', 100, 60], ['Charges', 330, 60], ['Payments', 420, 65], ['Plan', 520, 30], ['Balance', 555, 55]),
    line(145, ['01/15/2025', 10, 75], ['Payment', 100, 60], ['plan', 165, 30], ['opened', 200, 50], ['$1,260.00', 540, 70]),
    line(170, ['02/15/2025', 10, 75], ['Installment', 100, 80], ['1', 185, 8], ['of', 197, 15], ['12', 216, 15], ['$105.00', 430, 55], ['$1,155.00', 540, 70]),
    line(195, ['04/22/2025', 10, 75], ['Late', 100, 30], ['fee', 135, 25], ['$15.00', 340, 50], ['$1,170.00', 540, 70]),
    line(230, ['Remaining', 330, 70], ['Balance', 405, 55], ['Due:', 465, 30], ['$1,170.00', 540, 70]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  const read = form.lines.map(({ fields, unplaced }) => [fields.desc && fields.desc.value, fields.charge && fields.charge.value,
    fields.patientPaid && fields.patientPaid.value, fields.insPaid && fields.insPaid.value, unplaced.length > 0]);
  assert.deepEqual(read, [[undefined, undefined, undefined, undefined, true], ['Installment 1 of 12', undefined, '105.00', undefined, false],
    ['Late fee', '15.00', undefined, undefined, false]]);
  assert.equal(form.header.balanceDue && form.header.balanceDue.value, '1170.00');
});

test('a figure alone under the balance is a credit by its row\'s words only where the row\'s balance falls by it', () => {
  // The payments column holds no figure on the first page; the rows run on over the break.
  const first = [
    line(100, ['Date', 10, 40], ['Description', 100, 90], ['Charges', 330, 60], ['Payments', 420, 65], ['Balance', 520, 60]),
    line(125, ['05/06/2025', 10, 75], ['Office', 100, 45], ['visit', 150, 35], ['220.00', 335, 55], ['220.00', 525, 55]),
    line(150, ['05/13/2025', 10, 75], ['Therapy', 100, 55], ['session', 160, 55], ['180.00', 335, 55], ['400.00', 525, 55]),
  ];
  const copay = (figure, after) => {
    reader.pagesNow = [rows(first), rows([line(60, ['05/20/2025', 10, 75], ['Copay', 100, 45], ['paid', 150, 30], [figure, 522, 58]),
      line(85, ['05/27/2025', 10, 75], ['Therapy', 100, 55], ['session', 160, 55], ['180.00', 335, 55], [after, 525, 55])])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    const { fields, unplaced } = form.lines[2];
    return [fields.patientPaid && fields.patientPaid.value, unplaced.length > 0];
  };
  // Only its running balance printed: no payment of that much.
  assert.deepEqual(copay('400.00', '580.00'), [undefined, true]);
  // A credit printed as such, what is left of its row: the payment.
  assert.deepEqual(copay('(40.00)', '540.00'), ['40.00', false]);
});

test('the header\'s money holds with itself: a visit\'s figure gives way to the account\'s that makes the amount due, or is left empty', () => {
  const read = (total, due, visit = [line(190, ['Adjustments:', 10, 90], ['104.14', 160, 55])]) => {
    reader.pagesNow = [rows([
      line(100, ['Date', 10, 40], ['Description', 100, 90], ['Charges', 330, 60], ['Credits', 420, 60]),
      line(125, ['02/11/2025', 10, 75], ['Office', 100, 45], ['visit', 150, 35], ['245.00', 335, 55]),
      line(150, ['02/19/2025', 10, 75], ['Echocardiogram', 100, 110], ['1,140.00', 330, 60]),
      ...visit,
      line(240, ['Total', 10, 40], ['Charges:', 55, 60], [total, 150, 60]),
      line(265, ['Insurance', 10, 70], ['Payments:', 85, 70], ['600.00', 160, 55]),
      line(290, ['Adjustments:', 10, 90], ['541.92', 160, 55]),
      line(315, ['Amount', 10, 60], ['Due:', 75, 35], [due, 160, 55]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    return [form.header.totalCharges && form.header.totalCharges.value, form.header.totalAdjustments && form.header.totalAdjustments.value,
      ...form.lines.map(({ fields }) => fields.charge && fields.charge.value)];
  };
  assert.deepEqual(read('1,385.00', '243.08'), ['1385.00', '541.92', '245.00', '1140.00']);
  // Where neither figure makes the amount due, the header keeps what its label gave.
  assert.deepEqual(read('1,385.00', '300.00'), ['1385.00', '104.14', '245.00', '1140.00']);
  // A total that the lines' sum would make hold, and that holds with nothing, is none of the account's.
  assert.deepEqual(read('1,140.00', '243.08', []), [undefined, '541.92', '245.00', '1140.00']);
});

test('two credit columns whose figures each make the other\'s printed total change boxes; else neither is placed', () => {
  const read = (adjusted) => {
    reader.pagesNow = [rows([
      line(100, ['Date', 10, 40], ['Description', 100, 90], ['Charge', 330, 50], ['Ins', 420, 25], ['Paid', 450, 35], ['Adjustment', 520, 80]),
      line(125, ['03/02/2025', 10, 75], ['Office', 100, 45], ['visit', 150, 35], ['200.00', 330, 50], ['40.00', 440, 45], ['80.00', 540, 45]),
      line(150, ['03/09/2025', 10, 75], ['X-ray', 100, 45], ['150.00', 330, 50], ['30.00', 440, 45], ['60.00', 540, 45]),
      line(200, ['Total', 10, 40], ['Charges:', 55, 60], ['350.00', 160, 55]),
      line(225, ['Insurance', 10, 70], ['Payments:', 85, 70], ['140.00', 160, 55]),
      line(250, ['Adjustments:', 10, 90], [adjusted, 160, 55]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    return form.lines.map(({ fields }) => [fields.charge.value, fields.insPaid && fields.insPaid.value, fields.adjustment && fields.adjustment.value]);
  };
  assert.deepEqual(read('70.00'), [['200.00', '80.00', '40.00'], ['150.00', '60.00', '30.00']]);
  assert.deepEqual(read('75.00'), [['200.00', undefined, undefined], ['150.00', undefined, undefined]]);
});

test('where the balance fails on the rows under the headings\' roles and holds on all with the charge\'s and a credit\'s columns swapped, they are swapped', () => {
  const read = (payment, after) => {
    reader.pagesNow = [rows([
      line(100, ['Date', 10, 40], ['Description', 100, 90], ['Credits', 330, 60], ['Charges', 420, 60], ['Balance', 520, 60]),
      line(125, ['03/02/2025', 10, 75], ['Office', 100, 45], ['visit', 150, 35], ['200.00', 335, 55], ['200.00', 525, 55]),
      line(150, ['03/20/2025', 10, 75], ['Payment', 100, 60], ['-', 165, 8], ['thank', 177, 40], ['you', 221, 30], [payment, 425, 55], [after, 525, 55]),
      line(175, ['04/02/2025', 10, 75], ['Lab', 100, 30], ['panel', 135, 40], ['80.00', 340, 50], ['230.00', 525, 55]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    return form.lines.map(({ fields }) => [fields.charge && fields.charge.value, fields.patientPaid && fields.patientPaid.value]);
  };
  assert.deepEqual(read('50.00', '150.00'), [['200.00', undefined], [undefined, '50.00'], ['80.00', undefined]]);
});

test('an account\'s balance that the figures under it take on to another sum is no amount due', () => {
  const due = (...under) => {
    reader.pagesNow = [rows([
      line(100, ['Date', 10, 40], ['Description', 100, 90], ['Charges', 330, 60]),
      line(125, ['03/02/2025', 10, 75], ['Office', 100, 45], ['visit', 150, 35], ['300.00', 335, 55]),
      line(200, ['Account', 10, 60], ['balance', 75, 55], ['300.00', 330, 55]),
      ...under,
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    return form.header.balanceDue && form.header.balanceDue.value;
  };
  assert.equal(due(line(225, ['Less', 10, 35], ['pending', 50, 55], ['with', 110, 30], ['insurance', 145, 70], ['-250.00', 325, 60]),
    line(250, ['Left', 10, 30], ['to', 45, 15], ['pay', 65, 25], ['now', 95, 30], ['50.00', 340, 45])), undefined);
  assert.equal(due(line(250, ['Thank', 10, 40], ['you', 55, 25], ['for', 85, 20], ['your', 110, 30], ['visit', 145, 35])), '300.00');
});

test('a plain credit beside its row\'s charge, under a heading that names adjustments and no payment, is an adjustment', () => {
  for (const [heading, box] of [['Adjustments/Credits', 'adjustment'], ['Adj/Credits', 'adjustment'], ['Payments/Credits', 'patientPaid']]) {
    reader.pagesNow = [rows([
      line(100, ['Date', 10, 40], ['Code', 90, 40], ['Test', 150, 40], ['Billed', 400, 50], ['Insurance Paid', 480, 100], [heading, 600, 150]),
      line(125, ['01/22/2025', 10, 75], ['87086', 90, 40], ['Urine', 150, 40], ['culture', 195, 55], ['$64.00', 400, 50], ['$38.12', 520, 50], ['$25.88', 690, 50]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    const fields = form.lines[0].fields;
    assert.deepEqual([fields.charge.value, fields.insPaid.value, fields[box] && fields[box].value], ['64.00', '38.12', '25.88'], heading);
  }
});

test('a summary label wrapped over the lines of a narrow box reads whole: a plan\'s pending estimate is no payment', () => {
  const paidOf = (under) => {
    reader.pagesNow = [rows([
      line(100, ['Date', 10, 40], ['Description', 150, 90], ['Fee', 500, 40]),
      line(125, ['2/11/25', 10, 60], ['Office', 150, 45], ['visit', 200, 35], ['168.00', 490, 50]),
      line(200, ['Insurance', 600, 80], ['(100.00)', 720, 70]),
      ...under,
      line(280, ['Your', 600, 40], ['balance', 645, 60], ['68.00', 730, 50]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    return form.header.totalInsPaid && form.header.totalInsPaid.value;
  };
  assert.equal(paidOf([line(222, ['estimate', 600, 70]), line(244, ['pending', 600, 60])]), undefined);
  assert.equal(paidOf([line(222, ['received', 600, 70])]), '100.00');
});

test('a refund of a credit balance in a signed amount column bills nothing: it is shown unread', () => {
  reader.pagesNow = [rows([
    line(100, ['Date', 10, 40], ['Code', 90, 40], ['Description', 150, 90], ['Amount', 500, 60]),
    line(125, ['2/11/25', 10, 60], ['99213', 90, 40], ['Office', 150, 45], ['visit', 200, 35], ['168.00', 510, 50]),
    line(150, ['2/11/25', 10, 60], ['Patient', 150, 50], ['payment', 205, 55], ['200.00', 495, 50], ['CR', 550, 20]),
    line(175, ['3/28/25', 10, 60], ['Refund', 150, 45], ['of', 200, 15], ['credit', 220, 40], ['balance', 265, 50], ['-', 320, 8], ['check', 333, 40], ['10442', 378, 40], ['32.00', 515, 45]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  const read = form.lines.map(({ fields, unplaced }) => [fields.charge && fields.charge.value, fields.patientPaid && fields.patientPaid.value, unplaced.length > 0]);
  assert.deepEqual(read, [['168.00', undefined, false], [undefined, '200.00', false], [undefined, undefined, true]]);
});

test('a rental bill: the month\'s rental is the charge, the price to buy the item outright fills no box', () => {
  reader.pagesNow = [rows([
    line(100, ['Date', 10, 40], ['Code', 90, 40], ['Item', 150, 40], ['Purchase', 330, 60], ['Price', 395, 40], ['Monthly', 450, 55], ['Rental', 510, 45], ['Ins', 570, 25], ['Paid', 600, 35]),
    line(125, ['05/01/2025', 10, 75], ['E0601', 90, 40], ['CPAP', 150, 40], ['device', 195, 45], ['1,150.00', 370, 65], ['98.00', 510, 45], ['78.40', 590, 45]),
    line(150, ['06/01/2025', 10, 75], ['E0601', 90, 40], ['CPAP', 150, 40], ['device', 195, 45], ['1,150.00', 370, 65], ['98.00', 510, 45]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  const read = form.lines.map(({ fields }) => [fields.code && fields.code.value, fields.charge && fields.charge.value, fields.insPaid && fields.insPaid.value]);
  assert.deepEqual(read, [['E0601', '98.00', '78.40'], ['E0601', '98.00', undefined]]);
});

test('a bill\'s own figures check its rows: a row that does not add up to its balance, and charges that do not make the printed total, are shown unread', () => {
  const statement = (body) => {
    reader.pagesNow = [rows(body)];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    return form.lines.map(({ fields, unplaced }) => [fields.desc && fields.desc.value, fields.charge && fields.charge.value, unplaced.length > 0]);
  };
  const heading = line(100, ['Date', 10, 40], ['Description', 100, 90], ['Charges', 330, 60], ['Balance', 450, 60]);
  const row = (top, date, desc, amount, balance) => line(top, [date, 10, 75], ...desc.split(' ').map((word, i) => [word, 100 + 60 * i, 55]),
    [amount, 335, 55], ...(balance ? [[balance, 450, 60]] : []));
  // A plan's remittance printed unsigned in the one column of amounts: the running balance falls by it.
  assert.deepEqual(statement([heading,
    row(125, '03/02/2025', 'Office visit', '300.00', '300.00'),
    row(150, '03/02/2025', 'Lipid panel', '180.00', '480.00'),
    row(175, '03/20/2025', 'Granite Peak batch', '150.00', '330.00'),
    row(200, '03/25/2025', 'Flu shot', '40.00', '370.00'),
  ]), [['Office visit', '300.00', false], ['Lipid panel', '180.00', false], [undefined, undefined, true], ['Flu shot', '40.00', false]]);
  // Without a balance, the printed total of charges tells that one of the figures is none: the one
  // that makes the sum too large by just its amount, else every one, as which is not known.
  const totalled = (total) => statement([heading,
    row(125, '03/02/2025', 'Office visit', '300.00'),
    row(150, '03/02/2025', 'Lipid panel', '180.00'),
    row(175, '03/20/2025', 'Granite Peak batch', '150.00'),
    line(230, ['Total', 100, 40], ['Charges:', 145, 60], [total, 335, 55]),
  ]);
  // A row left with no money and no code of a procedure is shown whole as not read.
  assert.deepEqual(totalled('480.00'), [['Office visit', '300.00', false], ['Lipid panel', '180.00', false], [undefined, undefined, true]]);
  assert.deepEqual(totalled('500.00'), [[undefined, undefined, true], [undefined, undefined, true], [undefined, undefined, true]]);
});

test('a net amount column without a charge column holds the charges, its total no total of charges; a stub\'s blank to fill in is no row', () => {
  reader.pagesNow = [rows([
    line(60, ['Amount', 10, 60], ['Due', 75, 30], ['Due', 200, 30], ['Date', 235, 40]),
    line(85, ['$310.00', 10, 60], ['03/04/2026', 200, 80]),
    line(110, ['Remit', 10, 45], ['to:', 60, 25], ['Amount', 330, 60], ['Paid', 395, 35], ['$', 435, 10], ['________', 450, 80]),
    line(160, ['Date', 10, 40], ['Description', 100, 90], ['Net', 330, 30], ['Amount', 365, 60]),
    line(185, ['02/03/2026', 10, 75], ['Office', 100, 45], ['visit', 150, 35], ['410.00', 370, 55]),
    line(210, ['02/20/2026', 10, 75], ['Plan', 100, 35], ['payment', 140, 60], ['(100.00)', 362, 63]),
    line(235, ['Account', 10, 60], ['Totals', 75, 50], ['310.00', 370, 55]),
    line(285, ['Current', 10, 60], ['Over', 120, 35], ['30', 160, 20], ['Days', 185, 35], ['Please', 300, 50], ['Pay', 355, 30]),
    line(310, ['210.00', 10, 55], ['100.00', 120, 55], ['310.00', 300, 55]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.filter(({ fields }) => fields.desc).map(({ fields }) => [fields.desc.value, fields.charge && fields.charge.value, fields.insPaid && fields.insPaid.value]),
    [['Office visit', '410.00', undefined], ['Plan payment', undefined, '100.00']]);
  assert.ok(!form.lines.some(({ unplaced }) => unplaced.some((item) => item.heard.includes('___'))));
  assert.equal(form.header.totalCharges, undefined);
});

test('a credit\'s words over a figure under a column known to hold something else (what the plan allows) place no credit', () => {
  reader.pagesNow = [rows([
    line(100, ['Date', 10, 40], ['Description', 100, 90], ['Charges', 330, 60], ['Allowed', 420, 60], ['Balance', 520, 60]),
    line(125, ['03/02/2025', 10, 75], ['Office', 100, 45], ['visit', 150, 35], ['300.00', 335, 55], ['210.00', 425, 55], ['300.00', 525, 55]),
    line(150, ['03/20/2025', 10, 75], ['Insurance', 100, 65], ['payment', 170, 55], ['210.00', 425, 55]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields, unplaced }) => [fields.charge && fields.charge.value, fields.insPaid && fields.insPaid.value, unplaced.length > 0]),
    [['300.00', undefined, false], [undefined, undefined, true]]);
});

test('columns of figures set so close that they run together part by their heading\'s phrases; figures run together under one heading are not placed', () => {
  const statement = (heading) => {
    reader.pagesNow = [rows([
      line(100, ['Date', 10, 40], ['Code', 100, 40], ...heading),
      line(125, ['03/02/2025', 10, 75], ['99213', 100, 45], ['312.00', 300, 50], ['201.40', 352, 50], ['110.60', 404, 50]),
      line(150, ['03/02/2025', 10, 75], ['87624', 100, 45], ['118.00', 300, 50]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    return form.lines.map(({ fields, unplaced }) => [fields.code.value, ...['charge', 'insPaid', 'adjustment'].map((box) => fields[box] && fields[box].value), unplaced.length > 0]);
  };
  assert.deepEqual(statement([['Fee', 320, 30], ['Ins', 362, 20], ['Pd', 384, 18], ['Adj', 425, 25]]),
    [['99213', '312.00', '201.40', '110.60', false], ['87624', '118.00', undefined, undefined, false]]);
  assert.deepEqual(statement([['Amount', 380, 60]]), [['99213', undefined, undefined, undefined, true], ['87624', '118.00', undefined, undefined, false]]);
});

test('a bill\'s header labels in the abbreviations and phrasings billing systems print', () => {
  const header = (text) => {
    reader.textNow = text;
    const { forms: [form] } = plain(reader.run('readPaperOf({ text: textNow }, { as: "statement" })'));
    return Object.fromEntries(Object.entries(form.header).map(([id, heard]) => [id, heard.value]));
  };
  const read = header([
    'KITTITAS COUNTY MEMORIAL HOSPITAL',
    'Pt Name      Marisol Tenbroeck',
    'Guar         Hollis Tenbroeck',
    'Acct No      000419827',
    'Adm Dt       6/2/25',
    'Dsch Dt      6/4/25',
    'Prim Ins     Cascade Mutual HMO',
    'Medical Direction: Rupert Adeyemi-Clarke, MD',
    '',
    'Gross Charges        16,521.65',
    'Ins Receipts         -9,824.66',
    'Allowances           -5,984.64',
    'Pt Receipts            -300.00',
    'Balance Payable by 8 December 2025      $412.35',
  ].join('\n'));
  assert.deepEqual([read.patient, read.guarantor, read.account, read.visitFrom, read.visitTo, read.insurance, read.doctor],
    ['Marisol Tenbroeck', 'Hollis Tenbroeck', '000419827', '2025-06-02', '2025-06-04', 'Cascade Mutual HMO', 'Rupert Adeyemi-Clarke, MD']);
  assert.deepEqual([read.totalCharges, read.totalInsPaid, read.totalAdjustments, read.totalPatientPaid, read.balanceDue, read.dueDate],
    ['16521.65', '9824.66', '5984.64', '300.00', '412.35', '2025-12-08']);
  const owed = header('Granite State Anesthesia\nGuarantor/Patient   Solveig Brandtner\nAmount you owe, due Sep 12, 2025    $308.24\n');
  assert.deepEqual([owed.patient, owed.guarantor, owed.balanceDue, owed.dueDate], ['Solveig Brandtner', undefined, '308.24', '2025-09-12']);
  const other = header([
    'JUNIPER HOLLOW FAMILY MEDICINE',
    'Detail Bill Date     2026-03-09',
    'Bill To              Marisol Quintanilla',
    'Family Account       G-0046612',
    'Primary Coverage     Great Lakes Mutual',
    'Collected            3 February 2026',
    '',
    'New Debits            1,157.00',
    'Insurance Credits       421.18',
    'Adjustment Credits      326.82',
    'Family Payments          40.00',
    'Balance Now Due        $369.00',
  ].join('\n'));
  assert.deepEqual([other.statementDate, other.guarantor, other.account, other.insurance, other.visitFrom],
    ['2026-03-09', 'Marisol Quintanilla', 'G-0046612', 'Great Lakes Mutual', '2026-02-03']);
  assert.deepEqual([other.totalCharges, other.totalInsPaid, other.totalAdjustments, other.totalPatientPaid, other.balanceDue],
    ['1157.00', '421.18', '326.82', '40.00', '369.00']);
  // Paying without a plan names none; a guarantor's account number is no guarantor; the kind of doctor alone before a colon.
  assert.equal(header('Urgent Care of the Pines\nCoverage   Self-pay\n').insurance, undefined);
  const more = header('Urgent Care of the Pines\nGuarantor Acct #   TMP-0088215\nAttending: Samuel Okonkwo-Reyes, MD\n');
  assert.deepEqual([more.guarantor, more.account, more.doctor], [undefined, 'TMP-0088215', 'Samuel Okonkwo-Reyes, MD']);
  // A plan's name ending in label words ("… Dental Benefits") is a value: the section heading under it is none.
  const plan = header([
    'Willow Creek Family Dentistry',
    'Statement date 11/01/25      Account 3318',
    'Treating physician Anjali Deshmukh, DDS      Billed to Sunflower Dental Benefits',
    'JOURNAL OF VISITS AND PAYMENTS',
    '10/14/25 Periodic oral evaluation (D0120)      $62.00',
  ].join('\n'));
  assert.equal(plan.insurance, 'Sunflower Dental Benefits');
});

test('a hospital ledger: a balance carried in opens the table, a credit\'s date and CR set as words apart, a small note under a row, a revenue group', () => {
  reader.pagesNow = [rows([
    line(100, ['Rev', 10, 30], ['Cd', 45, 20], ['CPT', 110, 30], ['Description', 170, 90], ['Qty', 330, 30], ['Amount', 420, 60], ['Balance', 520, 60]),
    line(125, ['BALANCE', 170, 65], ['FORWARD', 240, 70], ['0.00', 545, 35]),
    line(155, ['REV', 10, 30], ['0300', 45, 35], ['LABORATORY', 110, 90]),
    line(175, ['80053', 110, 45], ['CHEMISTRY', 180, 80], ['PANEL', 265, 50], ['1', 345, 10], ['196.00', 430, 50], ['196.00', 530, 50]),
    { top: 193, height: 14, words: [['Ordered', 170, 50], ['by:', 223, 20], ['J.', 246, 12], ['Moss', 260, 30]] },
    line(215, ['SPECIMEN', 170, 70], ['HANDLING', 245, 70], ['1', 345, 10], ['20.00', 435, 45], ['216.00', 530, 50]),
    line(240, ['Apr', 10, 28], ['18,', 42, 22], ['2025', 68, 35], ['BCBS', 170, 40], ['PAYMENT', 215, 65], ['150.00', 430, 50], ['CR', 483, 18], ['66.00', 535, 45]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => Object.fromEntries(Object.entries(fields).map(([id, heard]) => [id, heard.value]))), [
    { code: '80053', desc: 'CHEMISTRY PANEL', qty: '1', charge: '196.00' },
    { code: '0300', desc: 'SPECIMEN HANDLING', qty: '1', charge: '20.00' },
    { date: '2025-04-18', desc: 'BCBS PAYMENT', insPaid: '150.00' },
  ]);
});

test('services set out as blocks of labels side by side, their credits in a table of the account\'s activity', () => {
  const block = (left, top, [date, code, desc, units, charge]) => [
    line(top, ['Date', left, 35], ['of', left + 40, 15], ['Surgery', left + 60, 55], [date, left + 170, 80]),
    line(top + 22, ['Surgeon', left, 55], ['Dr.', left + 170, 20], ['Ada', left + 195, 30], ['Moss', left + 230, 35]),
    line(top + 44, ['Procedure', left, 70], ...desc.split(' ').map((word, i) => [word, left + 170 + 50 * i, 45])),
    line(top + 66, ['ASA', left, 30], ['Code', left + 35, 35], [code, left + 170, 45]),
    line(top + 88, ['Modifiers', left, 65], ['AA', left + 170, 20], ['P2', left + 195, 20]),
    line(top + 110, ['Total', left, 40], ['Units', left + 45, 40], [units, left + 170, 30]),
    line(top + 132, ['Charge', left, 50], [charge, left + 170, 60]),
  ];
  const sideBySide = (top, a, b) => block(10, top, a).map((row, i) => ({ top: row.top, words: [...row.words, ...block(420, top, b)[i].words] }));
  reader.pagesNow = [rows([
    ...sideBySide(100, ['Jun 9, 2025', '00790', 'Upper abdomen', '13.5', '$918.00'], ['Jun 12, 2025', '00810', 'Lower intestine', '7.5', '$510.00']),
    line(300, ['Posted', 10, 50], ['Activity', 150, 60], ['Amount', 500, 60]),
    line(325, ['Jul 22, 2025', 10, 80], ['Pinnacle', 150, 60], ['Mutual', 215, 50], ['payment', 270, 60], ['($603.84)', 495, 70]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => Object.fromEntries(Object.entries(fields).map(([id, heard]) => [id, heard.value]))), [
    { date: '2025-07-22', desc: 'Pinnacle Mutual payment', insPaid: '603.84' },
    { date: '2025-06-09', code: '00790', modifiers: 'AA, P2', desc: 'Upper abdomen', qty: '13.5', charge: '918.00' },
    { date: '2025-06-12', code: '00810', modifiers: 'AA, P2', desc: 'Lower intestine', qty: '7.5', charge: '510.00' },
  ]);
});

test('services as narrow blocks of "Label: value" lines: a description wrapped back under its label stays whole', () => {
  const card = (left, [date, code, desc, more, charge]) => [
    [['Service', left, 58], ['Date:', left + 67, 42], [date, left + 114, 85]],
    [['CPT:', left, 39], [code, left + 44, 60]],
    [['Description:', left, 99], ...desc.split(' ').map((word, i, all) => [word, left + 104 + all.slice(0, i).join(' ').length * 8 + (i && 8), 8 * word.length])],
    [[more, left, 80]],
    [['Charge:', left, 64], [charge, left + 70, 76]],
  ];
  const a = card(91, ['10/04/2025', '99285', 'ED visit, high', 'severity', '$1,680.00']);
  const b = card(325, ['10/04/2025', '31500', 'Emergency', 'intubation', '$742.00']);
  reader.pagesNow = [rows(a.map((words, i) => line(300 + 20 * i, ...words, ...b[i])))];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => [fields.desc.value, fields.charge.value]),
    [['ED visit, high severity', '1680.00'], ['Emergency intubation', '742.00']]);
});

test('a sentence after a closing total is no row, even one that names a date and ends with an amount', () => {
  const row = (top, date, desc, doctor, amount) => line(top, [date, 20, 100], ...desc.split(' ').map((word, i) => [word, 140 + 60 * i, 58]),
    ...doctor.split(' ').map((word, i) => [word, 300 + 60 * i, 58]), [amount, 560, 60]);
  const sentence = 'The visit on 2025-08-12 is waiting for your insurance to pay. Amount you owe now: $287.00'.split(' ');
  assert.deepEqual(tablesOf([
    line(100, ['Date', 20, 40], ['Service', 140, 70], ['Seen', 300, 45], ['By', 349, 20], ['Balance', 560, 60]),
    row(130, '2025-05-06', 'Annual physical', 'Dr. Helena Marsh', '$0.00'),
    row(160, '2025-08-12', 'Office visit', 'Walter Kim, MD', '$287.00'),
    line(190, ['Totals', 20, 60], ['$287.00', 560, 60]),
    line(220, ...sentence.map((word, i) => [word, 20 + 42 * i, 40])),
  ]), [['Date | Service | Seen By | Balance', '2025-05-06 | Annual physical | Dr. Helena Marsh | $0.00',
    '2025-08-12 | Office visit | Walter Kim, MD | $287.00', 'Totals |  |  | $287.00']]);
});

test('a remit stub dated above its amount due is no row of the bill: it is shown unread', () => {
  reader.textNow = ['Tidewater Medical Partners', '02/17/2026  TMP-0088215', 'Pay This Amount   Amount Enclosed', '$321.00', '',
    '12/08/2025 99214 Office visit 248.00', '01/06/2026 11721 Debridement of nails 165.00'].join('\n');
  const { forms: [form] } = plain(reader.run('readPaperOf({ text: textNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields, unplaced }) => [fields.code && fields.code.value, fields.charge && fields.charge.value, unplaced.length]),
    [[undefined, undefined, 1], ['99214', '248.00', 0], ['11721', '165.00', 0]]);
});

test('a procedure code run together with the revenue code beside it is the line\'s code', () => {
  reader.pagesNow = [rows([
    line(100, ['Rev', 10, 30], ['CPT', 60, 30], ['Description', 170, 90], ['Amount', 420, 60]),
    line(125, ['0450', 10, 35], ['99284', 50, 45], ['ER', 170, 25], ['visit', 200, 40], ['1,640.00', 415, 65]),
    line(150, ['Mar', 10, 28], ['18,', 42, 24], ['2025', 70, 36], ['Insurance', 170, 70], ['payment', 245, 60], ['900.00', 420, 60], ['CR', 484, 20]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => [fields.code && fields.code.value, fields.charge && fields.charge.value, fields.insPaid && fields.insPaid.value]),
    [['99284', '1640.00', undefined], [undefined, undefined, '900.00']]);
});

test('an EOB line whose figures cannot all be so (paid and owed past billed, paid and the patient\'s shares past allowed) places no money', () => {
  for (const [fields, holds] of [
    [{ billed: 224, allowed: 131.06, copay: 35, paid: 96.06, owe: 35 }, true],
    [{ billed: 88, allowed: 14.39, deductible: 14.39, paid: 0, owe: 14.39 }, true],
    [{ billed: 224, paid: 196.06, owe: 35 }, false],
    [{ billed: 310, allowed: 128.66, coinsurance: 25.73, paid: 128.66 }, false],
    [{ billed: 310, allowed: 128.66, paid: 130 }, false],
  ]) {
    reader.fieldsNow = fields;
    assert.equal(reader.run('eobMoneyHolds(fieldsNow)'), holds, JSON.stringify(fields));
  }
});

test('a claim\'s totals that cannot all be so fill none of the boxes that disagree', () => {
  for (const [header, kept] of [
    [{ totalBilled: 227, totalAllowed: 129, totalPaid: 103.2, totalOwe: 25.8 }, ['totalBilled', 'totalAllowed', 'totalPaid', 'totalOwe']],
    [{ totalBilled: 227, totalAllowed: 129, totalPaid: 1103.2, totalOwe: 25.8 }, []],
    [{ totalBilled: 227, totalAllowed: 329, totalPaid: 103.2 }, ['totalPaid']],
    [{ totalBilled: 100, totalPaid: 80, totalOwe: 40, claim: '55-1' }, ['claim']],
    [{ totalAllowed: 90, totalPaid: 80, totalOwe: 340 }, ['totalAllowed', 'totalPaid', 'totalOwe']],
  ]) {
    reader.headerNow = { ...header };
    reader.run('claimTotalsChecked(headerNow)');
    assert.deepEqual(Object.keys(plain(reader.headerNow)), kept, JSON.stringify(header));
  }
});

test('an EOB\'s claims open at their numbers: under a label in a grid of labels over values, or wrapped back to the left edge', () => {
  const block = (top, claimLines) => [
    line(top, ['PATIENT', 20, 80], ['PROVIDER', 300, 90]),
    line(top + 18, ['Eamon', 20, 60], ['Castellanos', 85, 100], ['Sandhill', 300, 80], ['Medicine', 385, 80]),
    ...claimLines(top + 40),
    line(top + 100, ['Date', 20, 40], ['Billed', 300, 60], ['Paid', 420, 40]),
    line(top + 125, ['05/06/25', 20, 80], ['224.00', 300, 60], ['96.06', 420, 50]),
  ];
  const grid = (top) => [line(top, ['CLAIM', 20, 60], ['NUMBER', 85, 70]), line(top + 18, ['2515600087214', 20, 130])];
  const wrapped = (top) => [line(top, ['Patient:', 20, 70], ['Theo', 95, 40], ['Marsh', 140, 50], ['Claim', 460, 50], ['DX-2025-', 515, 80]),
    line(top + 21, ['119402', 20, 60])];
  reader.layoutNow = layoutOf([...block(100, grid), ...block(300, wrapped)]);
  assert.deepEqual(plain(reader.run('claimBlocks(layoutNow).blocks.map((block) => block.claim)')), ['2515600087214', 'DX-2025-119402']);
});

test('an EOB\'s claims headed by their counts open there: the number after a reference\'s label on the count\'s line, or none printed', () => {
  const words = (text, left) => {
    let x = left;
    return text.split(' ').map((word) => { const at = x; x += 8 * word.length + 6; return [word, at, 8 * word.length]; });
  };
  const at = (top, ...parts) => line(top, ...parts.flatMap(([text, left]) => words(text, left)));
  const claim = (top, heading) => [at(top, ...heading), at(top + 20, ['Provider: Cascade Heart & Vascular', 20]),
    at(top + 50, ['1. Apr 21, 2026 — Heart ultrasound (93306)', 20]), at(top + 70, ['Amount billed', 40], ['$1,140.00', 220])];
  for (const [headings, claims] of [
    [[[['Claim 1 of 2', 20], ['Reference CBH2612047781', 200]], [['Claim 2 of 2', 20], ['Reference CBH2612050316', 200]]], ['CBH2612047781', 'CBH2612050316']],
    [[[['Claim 1 of 2', 20], ['Processed Apr 30, 2026', 200]], [['Claim 2 of 2', 20]]], ['', '']],
  ]) {
    reader.layoutNow = layoutOf([at(40, ['Your Claims Notice', 20]), ...claim(100, headings[0]), ...claim(300, headings[1])]);
    assert.deepEqual(plain(reader.run('claimBlocks(layoutNow).blocks.map((block) => [block.claim, block.lines[0].text])')),
      claims.map((number, k) => [number, layoutOf([at(0, ...headings[k])]).lines[0].text]));
  }
});

test('the second line of a label wrapped after "of" or "for" is no label of its own; a label ending in "On" stays one', () => {
  reader.layoutNow = layoutOf([
    line(100, ['Date', 670, 40], ['of', 714, 20], ['11-AUG-2025', 835, 120]),
    line(130, ['service', 670, 70]),
    line(160, ['Amount', 670, 70], ['billed', 744, 60], ['$1,840.00', 835, 90]),
    line(187, ['Service', 670, 70], ['Genetic', 835, 70], ['carrier', 909, 60]),
    line(240, ['Processed', 20, 90], ['On', 114, 24], ['March', 300, 50], ['5,', 354, 20], ['2026', 378, 40]),
    line(265, ['Provider', 20, 70], ['Bayview', 300, 70], ['Emergency', 374, 90], ['Physicians', 468, 90]),
  ]);
  const values = (label) => plain(reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)}).map((found) => found.value)`));
  assert.deepEqual(values('service'), ['Genetic carrier']);
  assert.deepEqual(values('provider'), ['Bayview Emergency Physicians']);
});

test('a letter\'s service row: a code run into its description and the description wrapped; who gives the care named in a sentence', () => {
  reader.layoutNow = layoutOf([
    line(100, ...'We approved the service below. Brightwater Home Health Services will provide the visits.'.split(' ').map((word, i) => [word, 20 + 80 * i, 76])),
    line(160, ['Code', 40, 60], ['Description', 130, 140], ['Visits', 525, 65], ['From', 615, 65], ['Through', 760, 105]),
    line(196, ...['G0299', 'Skilled', 'nursing', 'visits', 'in', 'the'].map((word, i) => [word, i ? 60 + 70 * i : 40, 62]), ['8', 525, 14], ['06/05/2026', 615, 125], ['07/31/2026', 760, 125]),
    line(222, ['home', 132, 60]),
  ]);
  const header = plain(reader.run('letterForm(layoutNow).header'));
  assert.deepEqual([header.service, header.units, header.from, header.to, header.practice],
    ['Skilled nursing visits in the home', '8', '2026-06-05', '2026-07-31', 'Brightwater Home Health Services']);

  // In wider type the count runs into the description's cell; it is still the count's.
  reader.layoutNow = layoutOf([
    line(160, ['Code', 40, 60], ['Description', 130, 140], ['Visits', 525, 65], ['From', 615, 65], ['Through', 760, 105]),
    line(196, ['G0299', 40, 62], ...['Skilled', 'nursing', 'visits', 'in', 'the', 'home'].map((word, i) => [word, 130 + 66 * i, 62]), ['8', 530, 14],
      ['06/05/2026', 615, 125], ['07/31/2026', 760, 125]),
  ]);
  const wide = plain(reader.run('letterServiceRow(layoutNow)'));
  assert.deepEqual([wide.service, wide.units, wide.from], ['Skilled nursing visits in the home', '8', '06/05/2026']);

  // A denied claim's row: its number and the provider who gave the care, each run into the next column's figure.
  reader.layoutNow = layoutOf([
    line(351, ['Claim', 105, 50], ['#', 160, 30], ['Date', 243, 40], ['of', 287, 20], ['Service', 311, 105], ['Provider', 523, 97],
      ['Billed', 727, 60], ['Amount', 791, 90], ['Status', 906, 74]),
    line(396, ['CH-558201-77', 69, 200], ['10/21/2025', 275, 88], ['Front', 433, 50], ['Range', 487, 60], ['Allergy', 551, 70], ['Clinic', 625, 60],
      ['$1,245.00', 732, 100], ['Denied', 906, 76]),
  ]);
  assert.deepEqual(plain(reader.run('letterServiceRow(layoutNow)')), { claimNo: 'CH-558201-77', practice: 'Front Range Allergy Clinic' });

  // A Service column alone names the service; the amounts beside it fill nothing of a letter.
  reader.layoutNow = layoutOf([
    line(300, ['Date', 60, 40], ['of', 104, 20], ['Service', 128, 70], ['Service', 260, 70], ['Amount', 560, 70], ['Billed', 634, 60],
      ['Plan', 760, 40], ['Paid', 804, 40]),
    line(330, ['11/18/2025', 60, 100], ...['Cosmetic', 'laser', 'treatment'].map((word, i) => [word, 260 + 90 * i, 84]), ['$950.00', 560, 80], ['$0.00', 760, 60]),
  ]);
  assert.deepEqual(plain(reader.run('letterServiceRow(layoutNow)')), { service: 'Cosmetic laser treatment' });
});

test('a letter\'s service rows led by their own words, and a heading whose names wrap upward', () => {
  // Requested, approved and not approved as rows: the approved row is the decision's.
  reader.layoutNow = layoutOf([
    line(100, ['Visits', 264, 40], ['From', 352, 40], ['Through', 442, 65]),
    line(130, ['Requested', 108, 88], ['24', 274, 19], ['9/8/25', 345, 53], ['12/5/25', 444, 62]),
    line(160, ['Approved', 108, 82], ['12', 274, 19], ['9/8/25', 345, 53], ['10/31/25', 439, 71]),
    line(190, ['Not', 108, 30], ['approved', 142, 80], ['12', 274, 19]),
  ]);
  assert.deepEqual(plain(reader.run('letterServiceRow(layoutNow)')), { units: '12', from: '9/8/25', to: '10/31/25' });

  // "Days" over "Certified" and "Certified" over "Through" head one column each; the heading's cell beside
  // "Level of Care" is the next heading, never the service.
  reader.layoutNow = layoutOf([
    line(100, ['Days', 713, 38], ['Certified', 845, 65]),
    line(118, ['Reference', 133, 80], ['#', 217, 6], ['Admit', 313, 45], ['Date', 362, 36], ['Level', 507, 40], ['of', 551, 15], ['Care', 570, 38],
      ['Certified', 699, 65], ['Through', 845, 65]),
    line(150, ['IP-5582190', 126, 103], ['11/03/2025', 306, 99], ['Acute', 489, 50], ['/', 543, 8], ['Medical', 555, 71], ['4', 726, 11], ['11/06/2025', 828, 99]),
  ]);
  const stay = plain(reader.run('letterForm(layoutNow).header'));
  assert.deepEqual([stay.authNo, stay.from, stay.service, stay.units, stay.to], ['IP-5582190', '2025-11-03', 'Acute / Medical', '4', '2025-11-06']);
});

test('a letter\'s grid heading wrapped over two lines, and a label\'s value that runs on to the next label', () => {
  // The wrapped heading's second word ("AUTHORIZED") makes it a label, never the service's value.
  reader.layoutNow = layoutOf([
    line(100, ['SERVICE', 100, 100], ['VISITS', 560, 80], ['START', 815, 80], ['END', 985, 50], ['DATE', 1040, 60]),
    line(122, ['AUTHORIZED', 560, 160], ['DATE', 815, 65]),
    line(160, ...'Occupational therapy evaluation'.split(' ').map((word, i) => [word, 100 + 130 * i, 120]), ['16', 560, 30], ['visits', 595, 70],
      ['9/22/2025', 815, 120], ['12/20/2025', 985, 130]),
  ]);
  const grid = plain(reader.run('letterForm(layoutNow).header'));
  assert.deepEqual([grid.service, grid.units, grid.from, grid.to], ['Occupational therapy evaluation', '16', '2025-09-22', '2025-12-20']);
  // Columns headed in a letter's label words, dates with the month in words.
  reader.layoutNow = layoutOf([
    line(100, ['Services', 100, 90], ['Provided', 194, 90], ['Number', 560, 70], ['of', 634, 20], ['Visits', 658, 60], ['Begin', 815, 60], ['Date', 879, 50],
      ['Expiration', 985, 100], ['Date', 1089, 50]),
    line(130, ['Home', 100, 60], ['nursing', 164, 80], ['8', 560, 14], ['Jun', 815, 40], ['5,', 859, 20], ['2026', 883, 50],
      ['Jul', 985, 40], ['31,', 1029, 30], ['2026', 1063, 50]),
  ]);
  assert.deepEqual(plain(reader.run('letterServiceRow(layoutNow)')), { service: 'Home nursing', units: '8', from: 'Jun 5, 2026', to: 'Jul 31, 2026' });

  reader.layoutNow = layoutOf([
    line(100, ['Requesting', 40, 110], ['Provider:', 154, 90], ...'Dr. Lionel Haverford Servicing Provider: Tamarack Hand Therapy'.split(' ')
      .map((word, i) => [word, 300 + 100 * i, 96])),
  ]);
  const named = plain(reader.run('letterForm(layoutNow).header'));
  assert.deepEqual([named.requestedBy, named.practice], ['Dr. Lionel Haverford', 'Tamarack Hand Therapy']);
});

test('a form of numbered boxes: each label read after its number, set in its cell or apart; a word starting a paragraph\'s line is no label', () => {
  const isLabel = '(text) => /^(?:\\d{1,2}\\s+)?(?:procedure|date received|date of this notice)$/i.test(text.trim())';
  const values = (label) => plain(reader.run(`labelledValues(layoutNow, ${JSON.stringify(label)}, { isLabel: ${isLabel} }).map((found) => found.value)`));
  for (const apart of [false, true]) {
    // The number set close before its label, in the label's cell, or far apart in a cell of its own.
    const box = (n, words, left) => [[n, left, 10], ...words.map(([text, at, width], i) => [text, i ? at : left + (apart ? 30 : 16), width])];
    reader.layoutNow = layoutOf([
      line(100, ...box('7', [['Procedure', 100, 80]], 89), ...box('8', [['Date', 650, 40], ['Received', 694, 80]], 628)),
      line(120, ['D2740', 83, 60], ['Crown', 147, 60], ['08/04/25', 623, 90]),
    ]);
    assert.deepEqual(values('procedure')[0], 'D2740 Crown', `box numbers ${apart ? 'apart' : 'in the cell'}`);
    assert.deepEqual(values('date\\s+received')[0], '08/04/25');
  }
  reader.layoutNow = layoutOf([
    line(100, ...'saying that you agreed to pay if we did not. If Tri-County Ambulance'.split(' ').map((word, i) => [word, 20 + 70 * i, 66])),
    line(124, ...'Service sends you a bill, call us.'.split(' ').map((word, i) => [word, 20 + 70 * i, 66])),
  ]);
  assert.deepEqual(values('service'), []);
});

test('a letter\'s reason after its question on the same line reads with the line wrapped under it', () => {
  const words = (top, text) => line(top, ...text.split(' ').map((word, i) => [word, 75 + 62 * i, 58]));
  reader.layoutNow = layoutOf([
    words(382, 'Why we denied your request: The records show you can use a wheelchair.'),
    words(403, 'The plan covers a power wheelchair only when needed.'),
  ]);
  assert.equal(plain(reader.run('letterForm(layoutNow).header')).reason,
    'The records show you can use a wheelchair. The plan covers a power wheelchair only when needed.');
});

test('a letter\'s reason past fine print set between it and its heading, its words broken at a hyphen whole again; a heading beside the service\'s is no value', () => {
  const words = (top, text, height = 20) => line(top, ...text.split(' ').map((word, i) => [word, 75 + 62 * i, 58, height]));
  reader.layoutNow = layoutOf([
    words(300, 'The reason for our decision'),
    words(331, 'Please keep this notice for your records.', 18),
    words(373, 'Our imaging guideline RAD-'),
    words(399, '14 covers an MRI after six weeks of care.'),
  ]);
  assert.equal(plain(reader.run('letterForm(layoutNow).header')).reason, 'Our imaging guideline RAD-14 covers an MRI after six weeks of care.');

  // The description wrapped under itself with a hanging indent.
  reader.layoutNow = layoutOf([
    line(160, ['Code', 40, 60], ['Service', 130, 70], ['Description', 204, 110], ['Visits', 525, 65], ['From', 615, 65], ['Through', 760, 105]),
    line(196, ['G0299', 40, 62], ...['Skilled', 'nursing', 'visits', 'in'].map((word, i) => [word, 130 + 70 * i, 62]), ['8', 525, 14],
      ['06/05/2026', 615, 125], ['07/31/2026', 760, 125]),
    line(222, ['the', 163, 40], ['home', 207, 60]),
  ]);
  const header = plain(reader.run('letterForm(layoutNow).header'));
  assert.deepEqual([header.service, header.units], ['Skilled nursing visits in the home', '8']);
});

test('a claims table continued on the next page goes on with the claim it broke off in', () => {
  const heading = (top) => line(top, ['Patient', 20, 60], ['Claim', 150, 50], ['Date', 290, 40], ['Code', 390, 40], ['Service', 460, 60],
    ['Billed', 640, 50], ['Allowed', 720, 60], ['Plan', 810, 35], ['Paid', 849, 35], ['You', 910, 30], ['Owe', 944, 30]);
  const row = (top, patient, claim, date, code, service, ...amounts) => line(top, ...patient.split(' ').map((word, i) => [word, 20 + 60 * i, 56]),
    [claim, 150, 120], [date, 290, 90], [code, 390, 50], ...service.split(' ').map((word, i) => [word, 460 + 60 * i, 56]),
    ...amounts.map((amount, i) => [amount, [640, 720, 810, 910][i], 50]));
  const subtotal = (top, ...amounts) => line(top, ['Claim', 20, 50], ['subtotal', 74, 70], ...amounts.map((amount, i) => [amount, [640, 720, 810, 910][i], 50]));
  reader.pagesNow = [rows([
    line(40, ['EXPLANATION', 20, 120], ['OF', 144, 24], ['BENEFITS', 172, 90], ['Member', 500, 70], ['ID:', 574, 30], ['GLF-5510', 610, 90]),
    heading(100),
    row(130, 'Zofia Wieczorek', 'GL250115-0042', '01/15/2025', '99393', 'Well child', '240.00', '171.20', '171.20', '0.00'),
    subtotal(160, '240.00', '171.20', '171.20', '0.00'),
    row(190, 'Tomasz Wieczorek', 'GL250122-0917', '01/22/2025', '99213', 'Office visit', '165.00', '98.60', '73.60', '25.00'),
  ]), rows([
    heading(60),
    row(90, 'Tomasz Wieczorek', 'GL250122-0917', '01/22/2025', '87081', 'Culture screen', '58.00', '21.35', '17.08', '4.27'),
    subtotal(120, '223.00', '119.95', '90.68', '29.27'),
  ]).replace(/^5\t1\t/gm, '5\t2\t')];
  const forms = plain(reader.run('eobForms(paperLayout({ pages: pagesNow })).map((form) => [form.claim, form.header.totalBilled, form.lines.map((one) => one.fields.billed)])'));
  assert.deepEqual(forms, [['GL250115-0042', 240, [240]], ['GL250122-0917', 223, [165, 58]]]);
});

test('a claim\'s totals set out under its number read past fine print set between; a label\'s row of values ends them', () => {
  const at = (top, text, left = 600, step = 70) => line(top, ...text.split(' ').map((word, i) => [word, left + step * i, 66]));
  const totals = (between) => {
    reader.pagesNow = [rows([
      at(40, 'Explanation of Benefits Member ID: TWH882041377', 20),
      line(100, ['Claim', 20, 50], ['#', 74, 10], ['Date', 150, 40], ['Code', 250, 40], ['Billed', 330, 50], ['Allowed', 410, 60], ['Paid', 490, 40]),
      line(125, ['C25035-00412', 20, 110], ['02/04/25', 150, 80], ['99203', 250, 50], ['265.00', 330, 50], ['148.22', 410, 50], ['108.22', 490, 50]),
      line(150, ['C25035-00412', 20, 110], ['02/04/25', 150, 80], ['93000', 250, 50], ['114.00', 330, 50], ['21.37', 410, 50], ['0.00', 490, 50]),
      at(300, 'Claim C25035-00412'),
      ...between.map(([text, step], i) => at(325 + 20 * i, text, 600, step)),
      at(325 + 20 * between.length, 'Billed $379.00'),
      at(345 + 20 * between.length, 'Plan allowed $169.59'),
    ])];
    const [form] = plain(reader.run('eobForms(paperLayout({ pages: pagesNow })).map((form) => form.header)'));
    return [form.totalBilled, form.totalAllowed];
  };
  assert.deepEqual(totals([]), [379, 169.59]);
  assert.deepEqual(totals([['Se habla español. Llame'], ['al número que aparece arriba.']]), [379, 169.59]);
  assert.deepEqual(totals([['Patient Rosalind Pieter', 160]]), [undefined, undefined]);
});

// The last guard: a service's row whose money no form shows is shown as not read in the claim it stands in;
// a sentence's amounts, a total and a balance carried in are no such row.
test('a service row no reader placed is shown as not read in its own claim, never dropped', () => {
  reader.textNow = [
    'Claim 2604-1001',
    'Date        Service                 Billed    Paid',
    '03/02/2025  99213 Office visit      165.00    91.27',
    '03/02/2025  80061 Lipid panel        62.00    13.39',
    'Total                               227.00   104.66',
    'Claim 2604-1002',
    '03/09/2025  93000 EKG                95.00    16.97',
    '03/09/2025  71046 Chest x-ray       148.00    38.22',
    'You have met $350.00 of your $1,500.00 deductible this year.',
    '03/01/2025  Previous balance         40.00',
    // A side box's sentence printed on a row's line: the row is still shown, without the sentence.
    'You have spent $215.00 of your      03/24/2025  97161 PT evaluation   210.00    84.36',
  ].join('\n');
  const shown = plain(reader.run(`withLeftoverRows(paperLayout({ text: textNow }), [
    { header: { claim: '2604-1001', totalBilled: 227 }, lines: [{ fields: { code: '99213', billed: 165, paid: 91.27 } }] },
    { header: { claim: '2604-1002' }, lines: [{ fields: { code: '93000', billed: 95, paid: 16.97 } }] },
  ]).map((form) => form.lines.slice(1).map((line) => line.unplaced[0].heard))`));
  assert.deepEqual(shown, [['03/02/2025 80061 Lipid panel 62.00 13.39'],
    ['03/09/2025 71046 Chest x-ray 148.00 38.22', '03/24/2025 97161 PT evaluation 210.00 84.36']]);
});

// A claim's totals alone show no service, a line shows one row of a fee printed twice, and a row dated by its
// claim is a service's too; a claim's summary row over its services and labels set side by side are not.
test('a service row is shown by a line of its own, not by a total or a twin row\'s line', () => {
  reader.textNow = [
    'Claim 7101   03/02/2025 - 03/02/2025                 180.00   120.00',
    'Date        Service                 Billed    Paid',
    '03/02/2025  99213 Office visit       90.00    60.00',
    '03/02/2025  99213 Office visit       90.00    60.00',
    'Claim 7102',
    '03/09/2025  93000 EKG                95.00    16.97',
    'Claim 7103',
    'Description                          Billed    Paid',
    'Follow-up consultation              130.00    88.00',
    'Monthly Installment $105.00     Next Payment Date May 15, 2025',
  ].join('\n');
  const shown = plain(reader.run(`withLeftoverRows(paperLayout({ text: textNow }), [
    { header: { claim: '7101', totalBilled: 180, totalPaid: 120 }, lines: [{ fields: { code: '99213', date: '2025-03-02', billed: 90, paid: 60 } }] },
    { header: { claim: '7102', totalBilled: 95, totalPaid: 16.97 }, lines: [] },
    { header: { claim: '7103' }, lines: [{ fields: { paid: 105 } }] },
  ]).map((form) => form.lines.filter((line) => line.unplaced).map((line) => line.unplaced[0].heard))`));
  assert.deepEqual(shown, [
    ['03/02/2025 99213 Office visit 90.00 60.00'],
    ['03/09/2025 93000 EKG 95.00 16.97'],
    ['Follow-up consultation 130.00 88.00'],
  ]);
});

// Rows whose money no line of their own prints beside a date or a code: a card's figures set on a line apart
// from its date and code, and a grid set on its side, a service to a column. No form line holding their
// money, they are shown as not read; where the reader read the grid, they are not.
test('a card\'s figures apart from its date and code, and a grid set on its side, are shown as not read when no line holds them', () => {
  reader.pagesNow = [rows([
    line(100, ['Claim', 20, 50], ['H26-1006-448170', 80, 140]),
    line(140, ['Collection', 20, 80], ['of', 105, 15], ['venous', 125, 55], ['blood', 185, 45]),
    line(162, ['Oct', 20, 30], ['6,', 54, 15], ['2026', 73, 40], ['·', 117, 6], ['36415', 127, 50]),
    line(184, ['$18.00', 400, 50], ['$3.00', 480, 40], ['$3.00', 560, 40], ['$0.00', 640, 40]),
  ])];
  const card = plain(reader.run(`withLeftoverRows(paperLayout({ pages: pagesNow }), [{ header: { claim: 'H26-1006-448170' }, lines: [] }])
    .map((form) => form.lines.map((line) => line.unplaced[0].heard))`));
  assert.deepEqual(card, [['Collection of venous blood Oct 6, 2026 · 36415 $18.00 $3.00 $3.00 $0.00']]);

  reader.textNow = [
    'Claim C2510-0066721',
    'Claim line            1           2        Total',
    '                      09/11/2025  09/11/2025',
    '                      99243       95004',
    'Amount charged        340.00      420.00   760.00',
    'Allowed amount        171.25      112.80   284.05',
    'Plan paid             111.25       90.24   201.49',
    'You owe                60.00       22.56    82.56',
    // Another payer's box of two figures a label, under the grid, is none of it.
    'Deductible met        250.00     1500.00',
  ].join('\n');
  const grid = (lines) => plain(reader.run(`withLeftoverRows(paperLayout({ text: textNow }), [{ header: { claim: 'C2510-0066721' }, lines: ${JSON.stringify(lines)} }])
    .map((form) => form.lines.filter((line) => line.unplaced).map((line) => line.unplaced[0].heard))`));
  assert.deepEqual(grid([]), [['Amount charged 340.00 420.00 760.00', 'Allowed amount 171.25 112.80 284.05', 'Plan paid 111.25 90.24 201.49',
    'You owe 60.00 22.56 82.56']]);
  assert.deepEqual(grid([{ fields: { code: '99243', billed: 340, allowed: 171.25, paid: 111.25, owe: 60 } },
    { fields: { code: '95004', billed: 420, allowed: 112.8, paid: 90.24, owe: 22.56 } }]), [[]]);
});

// A table's row of one amount is a service's when a revenue or posting code leads it or its words credit the
// account; a coded row is one however many small words its description has. Labels with their values are none.
test('rows of one amount led by a code or crediting the account, and a coded row of many small words, are shown as not read', () => {
  reader.textNow = [
    'Code    Description                                       Amount',
    '0250    Pharmacy - General                              1,842.60',
    '36415   Collection of venous blood by venipuncture         25.00',
    '        Payment - Great Plains Health                    -281.60',
    'PMT     Insurance payment Meridian Choice Plan           214.60-',
    '0450    Emergency Room                                  2,310.00',
    '',
    'Charges 2,177.60    Insurance payments 495.20    Adjustments 61.40',
  ].join('\n');
  const shown = plain(reader.run(`withLeftoverRows(paperLayout({ text: textNow }), [{ header: {}, lines: [{ fields: { code: '0450', charge: 2310 } }] }])
    .map((form) => form.lines.filter((line) => line.unplaced).map((line) => line.unplaced[0].heard))`));
  assert.deepEqual(shown, [['0250 Pharmacy - General 1,842.60', '36415 Collection of venous blood by venipuncture 25.00',
    'Payment - Great Plains Health -281.60', 'PMT Insurance payment Meridian Choice Plan 214.60-']]);
});

test('a party\'s or a total\'s amount is one heading over its figures, though its first word stands over none ("Patient Amount", "Pt Pd")', () => {
  assert.deepEqual(tablesOf([
    line(100, ['Date', 93, 38], ['Patient', 607, 64], ['Amount', 679, 54], ['Insurance', 746, 84], ['Amount', 839, 56], ['Total', 907, 46],
      ['Amount', 963, 56], ['Outstanding', 1031, 102]),
    line(130, ['09/03/2025', 93, 90], ['412.50', 685, 48], ['1,237.50', 834, 62], ['1,650.00', 957, 62], ['412.50', 1084, 48]),
  ]), [['Date | Patient Amount | Insurance Amount | Total Amount | Outstanding', '09/03/2025 | 412.50 | 1,237.50 | 1,650.00 | 412.50']]);
  assert.deepEqual(tablesOf([
    line(100, ['Date', 95, 40], ['Chg', 527, 38], ['Ins', 651, 28], ['Pd', 688, 19], ['Pt', 899, 20], ['Pd', 929, 20], ['Bal', 1023, 35]),
    line(130, ['4/7/25', 95, 47], ['215.00', 583, 52], ['121.30', 707, 52], ['35.00', 964, 43], ['40.00', 1088, 43]),
  ]), [['Date | Chg | Ins Pd | Pt Pd | Bal', '4/7/25 | 215.00 | 121.30 | 35.00 | 40.00']]);
});

test('a table grouped by provider: each claim number wrapped at its hyphen in the provider\'s cell, the first row far under a padded heading', () => {
  const cells = (top, date, code, amounts) => [[date, 260, 70], [code, 340, 50], ...amounts.map((amount, i) => [amount, 500 + 100 * i, 50])];
  reader.pagesNow = [rows([
    line(100, ['Servicing', 20, 80], ['Provider', 105, 70], ['Date', 260, 40], ['Code', 340, 40], ['Billed', 500, 50], ['Paid', 600, 40], ['Owe', 700, 40]),
    line(175, ['Redstone', 20, 80], ['Family', 105, 55], ['Medicine', 165, 75], ...cells(175, '08/05/25', '99214', ['210.00', '86.40', '10.00'])),
    line(197, ['Claim', 20, 50], ['FH25-', 75, 50]),
    line(219, ['2204-01183', 20, 90]),
    line(255, ['Valley', 20, 55], ['Eye', 80, 35], ['Care', 120, 45], ...cells(255, '08/21/25', '92014', ['165.00', '78.10', '10.00'])),
    line(277, ['Claim', 20, 50], ['FH25-', 75, 50]),
    line(299, ['2231-07740', 20, 90], ...cells(299, '08/21/25', '92015', ['45.00', '0.00', '0.00'])),
  ])];
  const { forms } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "eob" })'));
  assert.deepEqual(forms.map((form) => [form.header.claim.value, form.header.practice.value, form.lines.map((row) => row.fields.billed.value)]), [
    ['FH25-2204-01183', 'Redstone Family Medicine', ['210.00']],
    ['FH25-2231-07740', 'Valley Eye Care', ['165.00', '45.00']],
  ]);
});

test('a row led by its figure is no run of labels and their amounts; a claim total that cannot be so fills no total', () => {
  for (const [words, run] of [
    [[['Charges', 20, 70], ['428.50', 95, 50], ['Insurance', 160, 80], ['payments', 245, 80], ['141.80', 330, 50], ['Adjustments', 390, 100], ['82.15', 495, 45]], true],
    [[['95.00', 20, 50], ['Desmond', 80, 70], ['Okafor', 155, 60], ['06/11/2025', 300, 90], ['1,280.00', 400, 70], ['411.40', 480, 55], ['EFT', 540, 30]], false],
  ]) {
    reader.lineNow = layoutOf([line(100, ...words)]).lines[0];
    assert.equal(reader.run('isLabelValueRun(lineNow)'), run, words.map(([text]) => text).join(' '));
  }
  // Headings set one column off their figures: the lines and the total row alike do not hold together,
  // the plan's payment and the shares past what it allowed.
  reader.pagesNow = [rows([
    line(100, ['Date', 20, 40], ['Billed', 300, 50], ['Allowed', 380, 60], ['Copay', 460, 50], ['Coins', 540, 50], ['Paid', 620, 40]),
    line(125, ['02/03/25', 20, 70], ['310.00', 300, 50], ['128.66', 380, 50], ['25.73', 460, 50], ['102.93', 540, 50], ['25.73', 620, 50]),
    line(150, ['Claim', 20, 50], ['total', 75, 40], ['310.00', 300, 50], ['128.66', 380, 50], ['25.73', 460, 50], ['102.93', 540, 50], ['25.73', 620, 50]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "eob" })'));
  assert.deepEqual([form.header.totalBilled.value, form.header.totalAllowed, form.header.totalPaid, form.lines[0].fields.paid], ['310.00', undefined, undefined, undefined]);
});

test('claims set side by side: a label or a value wrapped in its narrow column goes on under it; a label\'s cell beside a number is no claim', () => {
  reader.layoutNow = layoutOf([
    line(100, ['Claim', 20, 50], ['number', 75, 60], ['BH250804-', 200, 90], ['BH250806-0945', 360, 120]),
    line(118, ['1172', 200, 40]),
    line(140, ['Patient', 20, 60], ['Rosalind', 200, 70], ['Pieter', 360, 50], ['Achterberg', 415, 90]),
    line(158, ['Achterberg', 200, 90]),
    line(180, ['Date', 20, 40], ['of', 65, 15], ['07-28-', 200, 60], ['07-31-2025', 360, 90]),
    line(198, ['service', 20, 60], ['2025', 200, 40]),
    line(220, ['Amount', 20, 60], ['billed', 85, 50], ['$228.00', 200, 70], ['$1,480.00', 360, 80]),
    line(242, ['You', 20, 30], ['pay', 55, 30], ['$50.00', 200, 60], ['$173.73', 360, 70]),
  ]);
  assert.deepEqual(plain(reader.run('claimColumns(layoutNow, {})')).map((form) => [form.claim, form.header.patient, form.lines[0].fields]), [
    ['BH250804-1172', 'Rosalind Achterberg', { date: '2025-07-28', billed: 228, owe: 50 }],
    ['BH250806-0945', 'Pieter Achterberg', { date: '2025-07-31', billed: 1480, owe: 173.73 }],
  ]);
  // Continued on the next page under the same columns, the claims' heads printed again over them.
  reader.pagesNow = [rows([
    line(100, ['Claim', 20, 50], ['number', 75, 60], ['BH250804-1172', 200, 120], ['BH250806-0945', 360, 120]),
    line(122, ['Amount', 20, 60], ['billed', 85, 50], ['$228.00', 200, 70], ['$1,480.00', 360, 80]),
    line(700, ['Page', 20, 40], ['1', 64, 10], ['of', 78, 16], ['2', 98, 10]),
  ]), rows([
    line(60, ['Claim', 200, 50], ['Claim', 360, 50]),
    line(78, ['1', 200, 10], ['2', 360, 10]),
    line(100, ['Paid', 20, 40], ['to', 64, 20], ['Maple', 200, 60], ['Hollow', 264, 60], ['Rosalind', 360, 80], ['Achterberg', 444, 90]),
    line(122, ['You', 20, 30], ['pay', 55, 30], ['$50.00', 200, 60], ['$173.73', 360, 70]),
  ]).replace(/^5\t1\t/gm, '5\t2\t')];
  assert.deepEqual(plain(reader.run('claimColumns(paperLayout({ pages: pagesNow }), {})')).map((form) => [form.claim, form.header.payee, form.lines[0].fields]), [
    ['BH250804-1172', 'Maple Hollow', { billed: 228, owe: 50 }],
    ['BH250806-0945', 'Rosalind Achterberg', { billed: 1480, owe: 173.73 }],
  ]);
  reader.layoutNow = layoutOf([line(100, ['Claim', 20, 45], ['Control', 70, 60], ['No.:', 135, 35], ['2025-0905-33817', 200, 130],
    ['Claim', 460, 45], ['Processed:', 510, 80], ['15-SEP-2025', 595, 100])]);
  assert.equal(reader.run('claimColumns(layoutNow, {})'), null);
});

test('services set as columns under their date and code, amounts in labelled rows: each fills its row\'s box; a row not adding up to its total fills none', () => {
  const grid = (charged, heads = [['09/11/2025', '99243'], ['09/25/2025', '95165']], allowed = [['Allowed', 20, 60], ['amount', 85, 60]],
    owe = [['You', 20, 30], ['owe', 55, 30]]) => rows([
    line(80, ['Claim', 20, 50], ['C2510-0066721', 200, 130]),
    line(100, [heads[0][0], 200, 80], [heads[1][0], 320, 80]),
    line(118, [heads[0][1], 230, 50], [heads[1][1], 350, 50], ['Claim', 440, 50]),
    line(136, ['Claim', 20, 50], ['line', 75, 35], ['Office', 180, 50], ['visit', 235, 45], ['Skin', 330, 40], ['tests', 375, 25], ['Total', 440, 50]),
    line(160, ['Amount', 20, 60], ['charged', 85, 60], ['340.00', 230, 50], ['420.00', 350, 50], [charged, 440, 50]),
    line(180, ...allowed, ['171.25', 230, 50], ['112.80', 350, 50], ['284.05', 440, 50]),
    line(200, ...owe, ['60.00', 230, 50], ['22.56', 350, 50], ['82.56', 440, 50]),
    line(220, ['Remark', 20, 60], ['code', 85, 40], ['A12', 240, 40]),
  ]);
  const read = () => plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "eob" })')).forms[0];
  reader.pagesNow = [grid('760.00')];
  let form = read();
  assert.deepEqual(form.lines.map((row) => Object.fromEntries(Object.entries(row.fields).map(([id, heard]) => [id, heard.value]))), [
    { date: '2025-09-11', code: '99243', desc: 'Office visit', billed: '340.00', allowed: '171.25', owe: '60.00', reasonCodes: 'A12' },
    { date: '2025-09-25', code: '95165', desc: 'Skin tests', billed: '420.00', allowed: '112.80', owe: '22.56' },
  ]);
  assert.deepEqual([form.header.totalBilled.value, form.header.totalOwe.value], ['760.00', '82.56']);
  // Rows labelled as a table heads its columns.
  reader.pagesNow = [grid('760.00', undefined, [['Allowable', 20, 70]], [['Mbr', 20, 30], ['Resp', 55, 40]])];
  assert.deepEqual(read().lines.map((row) => [row.fields.allowed.value, row.fields.owe.value]), [['171.25', '60.00'], ['112.80', '22.56']]);
  reader.pagesNow = [grid('860.00')];
  form = read();
  assert.deepEqual([form.header.totalBilled, form.lines[0].fields.billed, form.lines[0].fields.owe.value], [undefined, undefined, '60.00']);
  assert.ok(form.lines.some((row) => (row.unplaced || []).some((item) => /860\.00/.test(item.heard))));
  // Columns headed by no day and no code (periods, plans) are no services.
  reader.pagesNow = [grid('760.00', [['2024', 'Year'], ['2025', 'Year']])];
  assert.ok(!(read() || { lines: [] }).lines.some((row) => row.fields.billed));
});

test('a claim\'s amount labels printed again with other figures set out several services: no total and no line is made of them', () => {
  reader.pagesNow = [rows([
    line(100, ['Explanation', 20, 100], ['of', 125, 20], ['Benefits', 150, 80]),
    line(125, ['Claim', 20, 50], ['Number:', 75, 70], ['2025-0113-48213', 150, 130]),
    line(150, ['Service:', 20, 70], ['Office', 95, 50], ['visit', 150, 40], ['Service:', 300, 70], ['Skin', 375, 40], ['tests', 420, 40]),
    line(175, ['Amount', 20, 60], ['billed:', 85, 55], ['$395.00', 150, 70], ['Amount', 300, 60], ['billed:', 365, 55], ['$420.00', 430, 70]),
    line(200, ['You', 20, 30], ['owe:', 55, 40], ['$50.00', 150, 60], ['You', 300, 30], ['owe:', 335, 40], ['$148.20', 430, 70]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "eob" })'));
  assert.deepEqual([form.header.totalBilled, form.header.totalOwe, form.lines.filter((row) => Object.keys(row.fields).length).length], [undefined, undefined, 0]);
  assert.ok(form.lines.some((row) => row.unplaced.some((item) => /\$420\.00/.test(item.heard))));
});

test('an EOB\'s total row wrapped so its label\'s "Total" falls under it, or named otherwise, is known by its figures summing the lines above', () => {
  for (const label of [[['Claim', 20, 50], ['Summary', 75, 70]], [['Amounts', 20, 70], ['for', 95, 25], ['claim', 125, 45]]]) {
    reader.pagesNow = [rows([
      line(100, ['Date', 20, 40], ['Code', 120, 40], ['Billed', 300, 50], ['Allowed', 380, 60], ['Paid', 460, 40], ['You', 540, 30], ['Owe', 575, 30]),
      line(125, ['04/10/25', 20, 70], ['97161', 120, 50], ['220.00', 300, 50], ['118.40', 380, 50], ['94.72', 460, 50], ['23.68', 540, 50]),
      line(150, ['04/10/25', 20, 70], ['97110', 120, 50], ['195.00', 300, 50], ['89.10', 380, 50], ['71.28', 460, 50], ['17.82', 540, 50]),
      line(175, ...label, ['415.00', 300, 50], ['207.50', 380, 50], ['166.00', 460, 50], ['41.50', 540, 50]),
      line(193, ['Total', 20, 45]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "eob" })'));
    assert.deepEqual([form.lines.length, form.header.totalBilled.value, form.header.totalOwe.value], [2, '415.00', '41.50'], label.map(([text]) => text).join(' '));
  }
});

test('an EOB\'s numbers wrapped at their hyphen go on under them, past a sidebar\'s line between; a street run into the id\'s cell is no part of it', () => {
  reader.pagesNow = [rows([
    line(100, ['Explanation', 20, 100], ['of', 125, 20], ['Benefits', 150, 80]),
    line(130, ['Member', 20, 60], ['ID:', 85, 30], ['BHC-60018-', 260, 100], ['Group:', 400, 60], ['77120', 465, 50]),
    line(148, ['2274', 20, 40]),
    line(180, ['Claim', 20, 50], ['No.', 75, 30], ['KH-2603-', 260, 80]),
    line(189, ['Another', 700, 70], ['plan', 775, 40], ['paid', 820, 40], ['first', 865, 40], ['on', 910, 20], ['this', 935, 30], ['claim.', 970, 50]),
    line(203, ['00419-S', 260, 70]),
    line(240, ['Date', 20, 40], ['Billed', 300, 50], ['Paid', 380, 40]),
    line(265, ['03/02/26', 20, 70], ['120.00', 300, 50], ['80.00', 380, 50]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "eob" })'));
  assert.deepEqual([form.header.memberId.value, form.header.claim.value], ['BHC-60018-2274', 'KH-2603-00419-S']);
  // A claim's total after the word opens no claim.
  reader.lineNow = layoutOf([line(100, ['Total', 20, 45], ['for', 70, 25], ['this', 100, 30], ['claim', 135, 45], ['1931.00', 300, 70])]).lines[0];
  assert.equal(reader.run('claimNumberOf(lineNow)'), '');
  for (const [text, id] of [['00512877340 2214 Cottonwood Ave', '00512877340'], ['LPH 600 418 273', 'LPH 600 418 273'], ['7731 4409 12 Main Street', '7731 4409']]) {
    reader.textNow = text;
    assert.equal(reader.run('KIND_READERS.memberId(textNow)'), id, text);
  }
});

test('an EOB\'s plan name in large type: its rest wrapped past a line of fine print between, the member\'s name in small type run into it left out', () => {
  const planOf = (lines) => {
    reader.layoutNow = layoutOf(lines);
    return reader.run('planName(layoutNow)');
  };
  assert.equal(planOf([
    { top: 70, height: 28, words: [['Cedar', 72, 80], ['Ridge', 158, 80], ['Dental', 244, 90]] },
    { top: 84, height: 14, words: [['Claims', 447, 40], ['processed', 492, 60], ['after', 558, 35], ['March', 597, 40], ['3', 642, 8]] },
    { top: 99, height: 28, words: [['Indemnity', 72, 130]] },
  ]), 'Cedar Ridge Dental Indemnity');
  // Words of two sizes on one line: [text, left, width, height].
  reader.pagesNow = [[['Jonah', 211, 50, 17], ['Whitcombe', 271, 90, 17], ['Granite', 379, 116, 33], ['Bay', 512, 50, 33], ['Health', 579, 100, 33],
    ['Cooperative', 695, 183, 33]].map(([text, left, width, height], w) => ['5', 1, 1, 1, 1, w + 1, left, 70, width, height, 95, text].join('\t')).join('\n')];
  assert.equal(reader.run('planName(paperLayout({ pages: pagesNow }))'), 'Granite Bay Health Cooperative');
  // A mark over the name's rest set with the plan's office after a dot, the whole name printed under its label.
  const marked = (plan, read = 'letterheadPlan') => {
    reader.layoutNow = layoutOf([
      { top: 78, height: 30, words: [['MERIDIAN', 79, 182], ['GLOBAL', 284, 136]] },
      { top: 115, height: 16, words: [['Travel', 79, 48], ['Medical', 136, 56], ['·', 200, 8], ['Claims', 216, 48], ['Administration', 272, 112]] },
      { top: 200, height: 14, words: [['Plan', 79, 40], ...plan.split(' ').map((word, i) => [word, 260 + 90 * i, 80])] },
    ]);
    return reader.run(`${read}(layoutNow)`);
  };
  assert.equal(marked('Meridian Global Travel Medical'), 'MERIDIAN GLOBAL Travel Medical');
  assert.equal(marked('Meridian Travel Plus'), 'Travel Medical');
  // The labelled plan holding the letterhead's whole name is the name as the paper spells it.
  assert.equal(marked('Meridian Global Travel Medical', 'planName'), 'Meridian Global Travel Medical');
});

test('a plan letter\'s service row: cells wrapped over lines and headings run together in one cell read by column; fine print before the service is none of it', () => {
  const letterOf = (lines) => {
    reader.pagesNow = [rows(lines)];
    return plain(reader.run('letterForm(paperLayout({ pages: pagesNow })).header'));
  };
  const words = (top, left, text) => line(top, ...text.split(' ').map((word, i, all) => [word, left + all.slice(0, i).join(' ').length * 10 + (i ? 10 : 0), word.length * 10 - 2]));
  const merge = (...parts) => ({ top: parts[0].top, words: parts.flatMap((part) => part.words) });
  const wrapped = letterOf([
    words(40, 20, 'Notice of Claim Denial'),
    merge(words(100, 20, 'CLAIM REF'), words(100, 220, 'RENDERING'), words(100, 500, 'REQUESTED TREATMENT')),
    merge(words(122, 220, 'PROVIDER')),
    merge(words(160, 20, 'CLM-25-'), words(160, 220, 'Northgate Medical'), words(160, 500, 'Continuous glucose monitor')),
    merge(words(182, 20, '0088164'), words(182, 220, 'Supply'), words(182, 500, 'supplies')),
    words(240, 20, 'We have denied this claim.'),
  ]);
  assert.deepEqual([wrapped.authNo, wrapped.practice, wrapped.service], ['CLM-25-0088164', 'Northgate Medical Supply', 'Continuous glucose monitor supplies']);
  const together = letterOf([
    words(40, 20, 'Prior Authorization Approval'),
    merge(words(100, 20, 'Description'), words(100, 500, 'Visits From'), words(100, 680, 'Through')),
    merge(words(130, 20, 'Skilled nursing visits'), words(130, 500, '8'), words(130, 580, '06/05/2026 07/31/2026')),
    words(200, 20, 'We have approved the service below.'),
  ]);
  assert.deepEqual([together.service, together.units, together.from, together.to], ['Skilled nursing visits', '8', '2026-06-05', '2026-07-31']);
  const finePrint = letterOf([
    words(40, 20, 'Appeal Decision: Denial Upheld'),
    words(100, 20, 'You asked us to reconsider our decision not to cover the following service:'),
    words(130, 20, 'Visit our website to view your account online.'),
    words(160, 80, 'Attended sleep study in a sleep lab'),
  ]);
  assert.equal(finePrint.service, 'Attended sleep study in a sleep lab');
});

// A sentence holding a date, with a label's amount set beside it under the money column, ends the table;
// a row's own number before its date, with a long description, does not.
test('a dated sentence beside a total\'s label under the table is no row; a numbered row with a long description is', () => {
  const run = (top, text, left) => text.split(' ').map((word, i) => [word, left + 62 * i, 56]);
  const tables = tablesOf([
    line(100, ['#', 20, 10], ['Date', 36, 40], ['Description', 200, 100], ['Charges', 900, 70]),
    line(130, ['1', 20, 10], ['06/09/2025', 36, 90], ...run(130, 'D0220 Rapid strep test', 136), ['48.00', 910, 50]),
    line(160, ['4', 20, 10], ['06/26/2025', 36, 90], ...run(160, 'D2950 - Core buildup, including any pins', 136), ['310.00', 910, 60]),
    line(200, ...run(200, 'Pay in full by 07/20/2025 and save 10%:', 20), ['Gross', 720, 50], ['Charges', 776, 70], ['358.00', 910, 60]),
  ]);
  // Each row's amount: the two services', no third.
  assert.deepEqual(tables.map((table) => table.slice(1).map((row) => row.split(' | ').pop())), [['48.00', '310.00']]);
});

// A table's rows printed as cards, two abreast, each cell a "Heading: value" line of its own: read back as the
// table, a card a row, an empty cell empty, a value wrapped in its card kept in its cell. A box of labels
// printed once beside or above them, and boxes of other labels side by side, are no cards.
test('cards of repeated labels, set abreast, read as the table they are; labels printed once are none', () => {
  const text = (top, left, value) => value.split(' ').map((word, i, all) => [word, left + all.slice(0, i).join(' ').length * 9 + 9 * i, word.length * 9]);
  const card = (top, left, cells) => cells.map(([label, value], k) => line(top + 24 * k, ...text(top + 24 * k, left, value ? `${label}: ${value}` : `${label}:`)));
  const abreast = (top, lefts, cards) => {
    const lines = cards.map((cells, c) => card(top, lefts[c], cells));
    const depth = Math.max(...lines.map((some) => some.length));
    return Array.from({ length: depth }, (_, k) => line(top + 24 * k, ...lines.flatMap((some) => (some[k] ? some[k].words : []))));
  };
  const cards = [
    line(40, ...text(40, 20, 'Patient: Dana Rivers')),
    line(64, ...text(64, 20, 'Account: 61-04472')),
    line(88, ...text(88, 20, 'Statement Date: 10/15/2025')),
    ...abreast(140, [20, 520], [
      [['Date', '06/14/2025'], ['Description', 'Office visit, established'], ['Charges', '310.00'], ['Credits', ''], ['Balance', '310.00']],
      [['Date', '07/20/2025'], ['Description', 'Insurance payment'], ['Charges', ''], ['Credits', '212.40'], ['Balance', '97.60']],
    ]),
    // The second card's description wraps under its label in the narrow card.
    ...abreast(300, [20, 520], [
      [['Date', '08/15/2025'], ['Description', 'Patient payment'], ['Charges', ''], ['Credits', '25.00'], ['Balance', '72.60']],
      [['Date', '09/15/2025'], ['Description', 'Finance charge on past-'], ['', 'due balance'], ['Charges', '1.13'], ['Credits', ''], ['Balance', '73.73']]
        .filter(([label]) => label !== '').map(([label, value]) => [label, value]),
    ]),
  ];
  // The wrapped line of the fourth card: under its description, at the card's left.
  cards.splice(cards.findIndex((one) => one.top === 300 + 24 * 2), 0, line(300 + 24 * 1.9, ...text(0, 520, 'due balance')));
  assert.deepEqual(tablesOf(cards), [[
    'Date | Description | Charges | Credits | Balance',
    '06/14/2025 | Office visit, established | 310.00 |  | 310.00',
    '07/20/2025 | Insurance payment |  | 212.40 | 97.60',
    '08/15/2025 | Patient payment |  | 25.00 | 72.60',
    '09/15/2025 | Finance charge on past-due balance | 1.13 |  | 73.73',
  ]]);
  const layout = layoutOf(cards);
  assert.ok(layout.lines.some((one) => !one.table && one.text.replace(/\t/g, ' ') === 'Patient: Dana Rivers'));

  // One card is a table's one row where its totals follow it, each named by one of its labels; the totals
  // close the table under their columns. Without them it is a box of labels.
  const one = [
    ...card(100, 20, [['Date', 'Jun 9, 2025'], ['Service', 'Heart ultrasound: 93306'], ['Charged', '$980.00'], ['Program Paid', '$174.72']]),
    line(210, ...text(210, 600, 'Provider total Charged: $980.00')),
    line(234, ...text(234, 560, 'Provider total Program Paid: $174.72')),
  ];
  assert.deepEqual(tablesOf(one), [[
    'Date | Service | Charged | Program Paid',
    'Jun 9, 2025 | Heart ultrasound: 93306 | $980.00 | $174.72',
    'Provider total |  | $980.00 | $174.72',
  ]]);
  assert.deepEqual(tablesOf(one.slice(0, 4)), []);

  // Two boxes of other labels side by side, with amounts: no table.
  const boxes = abreast(100, [20, 520], [
    [['Patient', 'Dana Rivers'], ['Account', '61-04472'], ['Amount Due', '97.60']],
    [['Provider', 'Valley Clinic'], ['Phone', '406-555-0152'], ['Total Charges', '310.00']],
  ]);
  assert.deepEqual(tablesOf(boxes), []);
});

// Cards broken at a page's foot go on at the head of the next page, in their columns: each is one row.
test('cards broken over a page read as whole rows', () => {
  const text = (left, value) => value.split(' ').map((word, i, all) => [word, left + all.slice(0, i).join(' ').length * 9 + 9 * i, word.length * 9]);
  const abreast = (top, cards) => Array.from({ length: Math.max(...cards.map((cells) => cells.length)) }, (_, k) => line(top + 24 * k,
    ...cards.flatMap((cells, c) => (cells[k] ? text([20, 520][c], cells[k][1] ? `${cells[k][0]}: ${cells[k][1]}` : `${cells[k][0]}:`) : []))));
  const whole = (date, desc, charge, credit, balance) => [['Date', date], ['Description', desc], ['Charges', charge], ['Credits', credit], ['Balance', balance]];
  const first = [
    ...abreast(100, [whole('06/14/2025', 'Office visit', '310.00', '', '310.00'), whole('07/20/2025', 'Insurance payment', '', '212.40', '97.60')]),
    ...abreast(260, [whole('08/15/2025', 'X-ray knee', '164.00', '', '261.60'), whole('08/15/2025', 'Patient payment', '', '25.00', '236.60')]),
    ...abreast(420, [whole('09/02/2025', 'Office visit', '175.00', '', '411.60').slice(0, 3), whole('09/02/2025', 'Copay', '', '40.00', '371.60').slice(0, 3)]),
  ];
  const second = [
    ...abreast(60, [whole('', '', '', '', '411.60').slice(3), whole('', '', '', '40.00', '371.60').slice(3)]),
    line(160, ...text(20, 'Questions? Call the billing office.')),
  ];
  reader.pagesNow = [rows(first), rows(second)];
  const tables = plain(reader.run('paperLayout({ pages: pagesNow })').tables.map((table) => table.rows.map((row) => row.cells.join(' | '))));
  assert.deepEqual(tables.flat().slice(-2), ['09/02/2025 | Office visit | 175.00 |  | 411.60', '09/02/2025 | Copay |  | 40.00 | 371.60']);
});

test('a part of a table holding only the balance carried from the page before gives no amount due', () => {
  reader.pagesNow = [rows([
    line(100, ['Service', 10, 50], ['Description', 110, 90], ['Charge', 330, 50], ['Credits', 420, 50], ['Account', 520, 60]),
    line(118, ['Date', 10, 35], ['Balance', 520, 60]),
    line(140, ['BALANCE', 10, 65], ['CARRIED', 80, 65], ['FORWARD', 150, 70], ['FROM', 225, 40], ['PAGE', 270, 40], ['1', 315, 10], ['8,958.20', 525, 55]),
    line(190, ['Amount', 330, 60], ['Due:', 395, 35], ['$764.78', 440, 60]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.equal(form.header.balanceDue.value, '764.78');
});

test('a section title in larger type over a heading heads none of its columns; installments to come bill nothing', () => {
  reader.pagesNow = [rows([
    line(60, ['Plan', 10, 40, 26], ['payments', 55, 90, 26], ['received', 150, 85, 26]),
    line(90, ['Received', 10, 60], ['Description', 120, 80], ['Amount', 430, 55]),
    line(115, ['05/15/2025', 10, 75], ['Installment', 120, 80], ['1', 205, 8], ['of', 217, 15], ['8', 236, 8], ['-', 250, 6], ['thank', 262, 40], ['you', 306, 28], ['145.00', 430, 55]),
    line(170, ['Installment', 10, 80], ['Due', 120, 30], ['Amount', 430, 55], ['Status', 520, 50]),
    line(195, ['5', 10, 8], ['of', 22, 15], ['8', 41, 8], ['09/15/2025', 120, 75], ['145.00', 430, 55], ['Scheduled', 520, 70]),
    line(220, ['6', 10, 8], ['of', 22, 15], ['8', 41, 8], ['10/15/2025', 120, 75], ['145.00', 430, 55], ['Scheduled', 520, 70]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => Object.fromEntries(Object.entries(fields).map(([id, box]) => [id, box.value]))),
    [{ date: '2025-05-15', desc: 'Installment 1 of 8 - thank you', patientPaid: '145.00' }]);
});

test('charges and credits headed over one column are told apart by each row\'s words; a quantity headed with the description ends its cell', () => {
  reader.pagesNow = [rows([
    line(100, ['DOS', 10, 40], ['REV', 90, 40], ['DESCRIPTION', 150, 100], ['QTY', 256, 30], ['CHARGES', 420, 60], ['CREDITS', 485, 60]),
    line(125, ['02/03/25', 10, 65], ['0450', 90, 40], ['EMERGENCY', 150, 80], ['ROOM', 235, 45], ['LEVEL', 285, 45], ['4', 335, 8], ['1', 348, 8], ['1,875.00', 440, 70]),
    line(150, ['03/14/25', 10, 65], ['INS', 150, 30], ['PMT', 185, 30], ['HEARTLAND', 220, 80], ['4,102.55', 490, 70]),
    line(175, ['03/14/25', 10, 65], ['CONTRACTUAL', 150, 95], ['ADJ', 250, 30], ['1,489.20', 470, 70]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  const money = ['desc', 'qty', 'charge', 'insPaid', 'adjustment'];
  assert.deepEqual(form.lines.map(({ fields }) => money.map((id) => fields[id] && fields[id].value)), [
    ['EMERGENCY ROOM LEVEL 4', '1', '1875.00', undefined, undefined],
    ['INS PMT HEARTLAND', undefined, undefined, '4102.55', undefined],
    ['CONTRACTUAL ADJ', undefined, undefined, undefined, '1489.20'],
  ]);
});

test('a bill\'s header: one person under both names, a plan\'s installment labels, a mainframe\'s abbreviations; a dated row holds no label', () => {
  reader.textNow = [
    'ST. AUGUSTINE VALLEY MEDICAL CENTER',
    'Patient and responsible party: Cordelia Van Wyk',
    'PAT ACCT NO: 0041127733',
    'DIS DT: 02/05/25',
    'Installment due date     Sep 15, 2025',
    'Amount due this month    $145.00',
    '',
    '2/12/25   Insurance write-off          ($201.36)',
  ].join('\n');
  const { forms: [form] } = plain(reader.run('readPaperOf({ text: textNow }, { as: "statement" })'));
  const read = Object.fromEntries(Object.entries(form.header).map(([id, heard]) => [id, heard.value]));
  assert.deepEqual([read.patient, read.guarantor, read.account, read.visitTo, read.dueDate, read.balanceDue, read.totalAdjustments, read.insurance],
    ['Cordelia Van Wyk', 'Cordelia Van Wyk', '0041127733', '2025-02-05', '2025-09-15', '145.00', undefined, undefined]);
});
// Boxes of each read line, by name.
const lineValues = (form) => form.lines.map((read) => Object.fromEntries(Object.entries(read.fields).map(([id, heard]) => [id, heard.value])));

test('a hospital account\'s block: its credit heading wrapped at a slash, its balance row set across the columns', () => {
  reader.pagesNow = [rows([
    line(100, ['Hospital', 20, 70], ['Account', 100, 70], ['71102938', 180, 80]),
    line(130, ['Payments/', 720, 90]),
    line(152, ['Date', 20, 40], ['Code', 130, 40], ['Mod', 210, 30], ['Description', 270, 110], ['Charges', 600, 70], ['Adjustments', 720, 110]),
    line(176, ['01/19/25', 20, 80], ['73110', 130, 50], ['RT', 210, 20], ['XR', 270, 20], ['WRIST', 300, 50], ['388.00', 620, 50]),
    line(200, ['02/21/25', 20, 80], ['INSURANCE', 270, 90], ['PAYMENT', 370, 70], ['-200.44', 770, 60]),
    line(224, ['02/21/25', 20, 80], ['CONTRACTUAL', 270, 110], ['ADJUSTMENT', 390, 100], ['-87.56', 780, 50]),
    line(248, ['Hospital', 20, 70], ['Account', 100, 70], ['71102938', 180, 80], ['Balance', 270, 70], ['$100.00', 760, 70]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  // The plan's payment is no adjustment; the modifier keeps its own column.
  assert.deepEqual(lineValues(form).map(({ code, modifiers, desc, charge, insPaid, adjustment }) => [code, modifiers, desc, charge, insPaid, adjustment]), [
    ['73110', 'RT', 'XR WRIST', '388.00', undefined, undefined],
    [undefined, undefined, 'INSURANCE PAYMENT', undefined, '200.44', undefined],
    [undefined, undefined, 'CONTRACTUAL ADJUSTMENT', undefined, undefined, '87.56'],
  ]);
});

test('a summary bill\'s department itemized under its revenue code: each item dated and coded from the head of its description', () => {
  reader.pagesNow = [rows([
    line(100, ['Rev', 20, 40], ['Department', 110, 100], ['Units', 600, 50], ['Amount', 720, 70]),
    line(124, ['0730', 20, 40], ['EKG/ECG', 110, 80], ['318.00', 740, 50]),
    line(148, ['0636', 20, 40], ['Drugs', 110, 50], ['Requiring', 165, 80], ['Detailed', 250, 70], ['Coding', 325, 60]),
    line(170, ['02/11/25', 130, 70], ['J1885', 205, 50], ['Ketorolac', 260, 80], ['inj', 345, 30], ['2', 630, 10], ['96.40', 740, 50]),
    line(192, ['02/12/25', 130, 70], ['J2543', 205, 50], ['Piperacillin', 260, 100], ['inj', 365, 30], ['8', 630, 10], ['1,163.20', 720, 70]),
    line(216, ['Total', 110, 50], ['0636', 165, 40], ['1,259.60', 720, 70]),
    line(240, ['TOTAL', 20, 60], ['CHARGES', 85, 80], ['1,577.60', 720, 70]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(lineValues(form).map(({ date, code, desc, qty, charge }) => [date, code, desc, qty, charge]), [
    [undefined, '0730', 'EKG/ECG', undefined, '318.00'],
    ['2025-02-11', 'J1885', 'Ketorolac inj', '2', '96.40'],
    ['2025-02-12', 'J2543', 'Piperacillin inj', '8', '1163.20'],
  ]);
});

test('a column of the member\'s facts down the page\'s left edge is read apart from the claims beside it; a table\'s first columns are no such column', () => {
  // A strip 140 wide at the left, the claims from 200 on; the strip's lines fall beside the table's and go on under them.
  const strip = [['Subscriber'], ['Ana Lind'], ['Member ID'], ['BW 7031'], ['Group'], ['ORCA-2284'], ['Deductible: $350.00 of'], ['$1,500.00'], ['Questions?'], ['Member Services']];
  const claims = [
    [[200, 'Explanation'], [330, 'of'], [360, 'Benefits']],
    [[200, 'Jonah'], [270, 'Lind'], [560, 'Claim'], [630, '#'], [650, 'BW26-031']],
    [[200, 'Date'], [320, 'Service'], [560, 'Billed'], [660, 'Plan'], [702, 'paid']],
    [[200, '01-31-2026'], [320, 'Urgent'], [380, 'care'], [560, '$210.00'], [660, '$92.00']],
    [[200, '01-31-2026'], [320, 'Strep'], [371, 'test'], [560, '$48.00'], [660, '$16.35']],
    [[200, 'Total'], [251, 'for'], [284, 'this'], [326, 'claim'], [560, '$258.00'], [660, '$108.35']],
    [[200, 'We'], [240, 'sent'], [300, '$108.35'], [390, 'to'], [420, 'QuickPath'], [530, 'Care.']],
  ];
  const word = (text, left) => [text, left, text.length * 9];
  const lines = [];
  for (let i = 0; i < 13; i += 1) {
    const own = strip[i - 3] ? [[strip[i - 3][0], 20, strip[i - 3][0].length * 6]] : [];
    const beside = (claims[i] || []).map(([left, text]) => word(text, left));
    lines.push(line(100 + 30 * i, ...own, ...beside));
  }
  assert.deepEqual(tablesOf(lines), [[
    'Date | Service | Billed | Plan paid',
    '01-31-2026 | Urgent care | $210.00 | $92.00',
    '01-31-2026 | Strep test | $48.00 | $16.35',
    'Total for this | claim | $258.00 | $108.35',
  ]]);
  const texts = plain(layoutOf(lines).lines.map((one) => one.text));
  assert.deepEqual(texts.slice(0, 3), ['Subscriber', 'Ana Lind', 'Member ID']);
  // Rev and date columns left of a wide gap, their heading's cells on both sides of it: one table.
  const hospital = [
    line(100, word('Rev', 20), word('Svc', 80), word('Date', 115), word('Description', 300), word('Charges', 600)),
    line(130, word('ROOM', 20), word('AND', 70), word('CARE', 110)),
    ...[0, 1, 2, 3, 4, 5, 6].map((k) => line(160 + 30 * k, word('0111', 20), word(`04-2${k}-2025`, 80), word('PRIVATE', 300), word('ROOM', 380), word('2,385.00', 600))),
    line(370, word('Subtotal', 20), word('room', 100), word('2,385.00', 600)),
  ];
  assert.equal(tablesOf(hospital).length, 1);
  assert.equal(tablesOf(hospital)[0][0], 'Rev | Svc Date | Description | Charges');
  // A letterhead at the left with a patient's box beside it, over a table whose date and clinician stand left
  // of a wide gap: its heading runs across the gap and its dated rows line up on both sides, so it stays whole.
  const clinic = [
    line(100, word('Cedar', 20), word('Clinic', 80), word('PATIENT', 700)),
    line(120, word('Dora', 700), word('Whit', 750)),
    line(135, word('2200', 20), word('Oak', 70), word('Street', 110)),
    line(150, word('Cedar', 20), word('Rapids,', 80), word('IA', 150), word('52402', 180), word('RESPONSIBLE', 700)),
    line(165, word('Dora', 700), word('Whit', 750)),
    line(180, word('Questions?', 20), word('Call', 120), word('(319)', 165), word('555-0188', 220)),
    line(195, word('INSURANCE', 700)),
    line(210, word('Prairie', 700), word('Mutual', 780)),
    line(235, word('STATEMENT', 20), word('OF', 120), word('ACCOUNT', 150)),
    line(260, word('Date', 20), word('Clinician', 100), word('Service', 330), word('Charges', 700), word('Insurance', 800)),
    ...[0, 1, 2].flatMap((k) => [
      line(290 + 60 * k, word(`2/1${k}/25`, 20), word('Priya', 100), word('Venka,', 155), word('MD', 220), word('Office', 330), word('visit', 400), word(`$24${k}.00`, 700)),
      line(315 + 60 * k, word('CPT', 330), word(`9921${k}`, 370), word('Units', 440), word('1', 495)),
    ]),
    line(470, word('3/6/25', 20), word('Prairie', 330), word('payment', 400), word('($281.36)', 800)),
  ];
  assert.deepEqual(tablesOf(clinic)[0].slice(0, 2), ['Date | Clinician | Service | Charges | Insurance', '2/10/25 | Priya Venka, MD | Office visit CPT 99210 Units 1 | $240.00 | ']);
});

test('a fixed-width statement printed in a proportional font: its code, count and charge drifted off their headings', () => {
  // One column of money: each dated row prints its figure, mostly past its heading, so the row goes by its words' order.
  const heading = line(100, ['DATE', 100, 43], ['CODE', 188, 53], ['DESCRIPTION', 256, 113], ['QTY', 469, 35], ['AMOUNT', 534, 78]);
  const row = (top, ...words) => line(top, ...words);
  reader.pagesNow = [rows([heading,
    row(125, ['05-JAN-2025', 100, 109], ['99203', 219, 50], ['NEW', 279, 30], ['PT', 319, 20], ['VISIT', 348, 50], ['1', 577, 10], ['215.00', 617, 55]),
    row(150, ['05-JAN-2025', 100, 110], ['87804', 221, 50], ['FLU', 281, 30], ['ASSAY', 321, 50], ['2', 561, 10], ['92.00', 606, 45]),
    row(175, ['05-JAN-2025', 100, 115], ['J1100', 226, 52], ['DEXAMETHASONE', 289, 136], ['4', 570, 10], ['14.80', 615, 45]),
    row(200, ['28-JAN-2025', 100, 110], ['INS', 253, 30], ['PMT', 294, 30], ['-161.34', 574, 60]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(lineValues(form), [
    { date: '2025-01-05', code: '99203', desc: 'NEW PT VISIT', qty: '1', charge: '215.00' },
    { date: '2025-01-05', code: '87804', desc: 'FLU ASSAY', qty: '2', charge: '92.00' },
    { date: '2025-01-05', code: 'J1100', desc: 'DEXAMETHASONE', qty: '4', charge: '14.80' },
    { date: '2025-01-28', desc: 'INS PMT', insPaid: '161.34' },
  ]);
  // Columns of their own: a count drifted past its heading into the charge's cell is the count, never money.
  reader.pagesNow = [rows([
    line(100, ['DOS', 72, 34], ['REV', 137, 30], ['CPT', 180, 40], ['DESCRIPTION', 276, 105], ['QTY', 491, 31], ['CHARGES', 558, 76], ['CREDITS', 669, 62]),
    line(125, ['02/03/25', 72, 69], ['0450', 150, 35], ['99284', 193, 43], ['EMERGENCY', 263, 88], ['ROOM', 361, 39], ['1', 550, 9], ['1,875.00', 589, 62]),
    line(150, ['02/03/25', 72, 69], ['0300', 150, 35], ['85025', 193, 43], ['CBC', 263, 28], ['1', 504, 9], ['96.00', 557, 40]),
    line(175, ['02/03/25', 72, 69], ['0636', 149, 35], ['J1885', 192, 43], ['KETOROLAC', 262, 87], ['INJ', 358, 29], ['2', 592, 9], ['44.00', 645, 40]),
  ])];
  assert.deepEqual(lineValues(plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })')).forms[0]).map(({ qty, charge }) => [qty, charge]),
    [['1', '1875.00'], ['1', '96.00'], ['2', '44.00']]);
});

test('a rail of each claim\'s facts beside its own table is read claim by claim; a code over its service under "Code / Mod" over "Service"', () => {
  // Cells as [left, phrase]: a phrase's words set a word space apart.
  const cells = (...items) => items.flatMap(([left, phrase, size = 9]) => {
    let at = left;
    return phrase.split(' ').map((text) => {
      const item = [text, at, text.length * size];
      at += text.length * size + 5;
      return item;
    });
  });
  const rail = (phrase) => (phrase ? [[20, phrase, 6]] : []);
  const claim = (n, codes) => [
    [rail(`Claim ${n}`), [[200, 'Visit'], [320, 'Code / Mod'], [560, 'Billed'], [660, 'Plan']]],
    [rail(''), [[200, 'Date'], [320, 'Service'], [660, 'paid']]],
    [rail('Claim #'), []],
    [rail(`BW26-03${n}`), [[200, '01-31-2026'], [320, codes[0]], [560, '$210.00'], [660, '$92.00']]],
    [rail(''), [[320, 'Office visit', 8]], 20],
    [rail('Clinician'), [[200, '02-07-2026'], [320, `${codes[1]} 95`], [560, '$190.00'], [660, '$80.00']]],
    [rail('Ann Lee, MD'), [[320, 'Psychotherapy,', 8]], 20],
    [rail('Network'), [[320, '60 minutes', 8]], 20],
    [rail('In network'), [[200, 'Total for this claim'], [560, '$400.00'], [660, '$172.00']]],
    [rail('EFT #'), []],
    [rail(`EFT009${n}`), []],
  ];
  // A service's lines are set close under its code.
  let top = 70;
  const lines = [...claim(1, ['99213', '90837']), ...claim(2, ['99214', '90834'])]
    .map(([left, right, gap = 30]) => line(top += gap, ...cells(...left, ...right)));
  lines.push(line(top + 30, ...cells([20, 'Questions about these claims? Call the member services line on your card.'])));
  const table = (codes) => [
    'Visit Date | Code / Mod | Service | Billed | Plan paid',
    `01-31-2026 | ${codes[0]} | Office visit | $210.00 | $92.00`,
    `02-07-2026 | ${codes[1]} 95 | Psychotherapy, 60 minutes | $190.00 | $80.00`,
    'Total for this | claim |  | $400.00 | $172.00',
  ];
  assert.deepEqual(tablesOf(lines), [table(['99213', '90837']), table(['99214', '90834'])]);
  // Each claim's facts come right before its own table.
  const texts = plain(layoutOf(lines).lines.map((one) => one.text.replace(/\t/g, ' ')));
  const at = (text, from = 0) => texts.indexOf(text, from);
  assert.deepEqual([at('BW26-031') < at('Visit Code / Mod Billed Plan'), at('Visit Code / Mod Billed Plan') < at('BW26-032'),
    at('BW26-032') < at('Visit Code / Mod Billed Plan', at('BW26-032'))], [true, true, true], texts.join('\n'));
});

test('a statement\'s rows the reader cannot place are shown with all their printed text: a credit carried to the next page, a card of labels after the table', () => {
  reader.pagesNow = [rows([
    line(100, ['Date', 10, 40], ['Code', 90, 40], ['Service', 150, 60], ['Fee', 400, 30], ['Payments', 470, 70], ['Balance', 550, 60]),
    line(125, ['6/3/2025', 10, 70], ['90837', 90, 40], ['Psychotherapy,', 150, 100], ['60', 255, 16], ['min', 275, 25], ['195.00', 400, 50], ['195.00', 550, 50]),
    line(150, ['6/3/2025', 10, 70], ['Copay', 150, 45], ['-', 200, 8], ['cash', 212, 30], ['(40.00)', 470, 55], ['155.00', 550, 50]),
    line(175, ['6/10/2025', 10, 70], ['Copay', 150, 45], ['-', 200, 8], ['card', 212, 30], ['on', 246, 16], ['file', 266, 25], ['115.00', 550, 50]),
  ]), rows([
    line(60, ['(40.00)', 470, 55]),
    line(100, ['Date:', 10, 40], ['6/17/2025', 55, 70]),
    line(125, ['Code:', 10, 40], ['90837', 55, 40]),
    line(150, ['Service', 10, 55], ['Description:', 70, 90], ['Psychotherapy,', 165, 100], ['60', 270, 16], ['min', 290, 25]),
    line(175, ['Fee:', 10, 30], ['210.00', 45, 50]),
    line(200, ['Balance:', 10, 60], ['325.00', 75, 50]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  const heard = form.lines.flatMap(({ unplaced }) => unplaced.map((item) => item.heard));
  assert.ok(heard.some((text) => text.includes('Copay') && text.includes('(40.00)')), heard.join(' / '));
  assert.ok(heard.some((text) => text.includes('90837') && text.includes('210.00')), heard.join(' / '));
  // Neither is read into boxes: which figure is whose is not known.
  assert.deepEqual(form.lines.map(({ fields }) => fields.charge && fields.charge.value).filter(Boolean), ['195.00']);
  assert.deepEqual(form.lines.map(({ fields }) => fields.patientPaid && fields.patientPaid.value).filter(Boolean), ['40.00']);
});

// A row shown as not read still gives its day, code and description where it leads with a day or a code; its
// money stays unread; services run together on one row are each a row. A row of two days, a sum, a balance or the account's news
// gives none of what it cannot tell.
test('a row shown as not read gives its day, code and description, never its money', () => {
  const cases = [
    ['02/19/2025 Jane Roe, MD 93000 Electrocardiogram, complete 1 96.00', { date: '2025-02-19', code: '93000', desc: 'Electrocardiogram, complete' }],
    ['10/21/25 29877 AS, 59 Knee arthroscopy, debridement 620.00 0.00 620.00', { date: '2025-10-21', code: '29877', modifiers: 'AS, 59', desc: 'Knee arthroscopy, debridement' }],
    ['97110 GP Therapeutic exercise EA 15 MIN 2 178.00', { code: '97110', modifiers: 'GP', desc: 'Therapeutic exercise EA 15 MIN' }],
    ['06-MAY-2025 MRI Lumbar 72148 $2,450.00 $150.00', { date: '2025-05-06', code: '72148', desc: 'MRI Lumbar' }],
    ['03/01/2025 E0601 CPAP device - rental month 4 of 13 1 95.00', { date: '2025-03-01', code: 'E0601', desc: 'CPAP device - rental month 4 of 13' }],
    ['04/09/25 PATIENT PAYMENT - ONLINE -20.00', { date: '2025-04-09', desc: 'PATIENT PAYMENT - ONLINE' }],
    ['03/02/2025 03/05/2025 99213 Office visit 165.00', { code: '99213', desc: 'Office visit' }],
    ['01/15/2025 Payment plan opened 300.00', {}],
    ['02/12/2025 Claim filed to Plan 410.00', {}],
    ['03/06/2025 Insurance paid on toward this visit. $123.45', {}],
    ['03/01/2025 Previous balance 40.00', {}],
    ['03/31/2025 Total charges 227.00', {}],
    ['05/12/2025 97110 GP Exercise 2 116.00 97112 GP Re-education 1 68.00', [{ date: '2025-05-12', code: '97110', modifiers: 'GP', desc: 'Exercise' },
      { date: '2025-05-12', code: '97112', modifiers: 'GP', desc: 'Re-education' }]],
    ['05/12/2025 97110 97112 Exercise 116.00', {}],
    ['Deductible: $0.00 of $1,500.00 99213', {}],
    ['03/02/2025 99213 Office visit', {}],
    ['NETWORK In network 11-18-2026 90834 95 Psychotherapy, 45 minutes 150.00 92.70', { date: '2026-11-18', code: '90834', modifiers: '95', desc: 'Psychotherapy, 45 minutes' }],
    ['Paid to provider 11-18-2026 Office visit 150.00', {}],
  ];
  for (const [text, boxes] of cases) {
    reader.rowNow = text;
    const rows = Array.isArray(boxes) ? boxes : Object.keys(boxes).length ? [boxes] : [];
    assert.deepEqual(plain(reader.run('unreadRowBoxes(rowNow).map((row) => row.fields)')), rows, text);
  }
});

// A description wrapped in its cell goes on under the row; the next row's day, or a figure under the row's
// money, ends it.
test('a row shown as not read keeps its description wrapped under it, up to the next row', () => {
  reader.pagesNow = [rows([
    line(100, ['02/07/2026', 20, 80], ['99284', 110, 50], ['Emergency', 170, 80], ['room', 255, 40], ['visit,', 300, 45], ['$690.00', 420, 60], ['$268.90', 500, 60]),
    line(122, ['physician', 170, 70]),
    line(144, ['02/07/2026', 20, 80], ['12002', 110, 50], ['Wound', 170, 55], ['repair', 230, 50], ['$455.00', 420, 60], ['$171.44', 500, 60]),
    line(166, ['Aftercare', 170, 70], ['$20.00', 420, 50]),
  ])];
  const descs = plain(reader.run(`withUnreadRowBoxes([{ header: {}, lines: [unreadLine('02/07/2026 99284 Emergency room visit, $690.00 $268.90'),
    unreadLine('02/07/2026 12002 Wound repair $455.00 $171.44')] }], paperLayout({ pages: pagesNow }))[0].lines.map((one) => one.fields.desc)`));
  assert.deepEqual(descs, ['Emergency room visit, physician', 'Wound repair']);

  // Another reader joined the lines under the row into it (a side box's words beside them): the row's own line
  // still leads, and the description wraps over its lines.
  reader.pagesNow = [rows([
    line(100, ['05/20/2025', 20, 80], ['MRI', 110, 30], ['Lower', 145, 45], ['73721', 230, 50], ['$2,180.00', 300, 70], ['$150.00', 380, 60], ['Insurance', 480, 70]),
    line(117, ['Extremity', 110, 70], ['Evergreen', 480, 70]),
    line(134, ['Joint', 110, 40], ['without', 155, 55], ['Mutual', 480, 50]),
    line(151, ['Contrast', 110, 65]),
  ])];
  const joined = plain(reader.run(`withUnreadRowBoxes([{ header: {}, lines: [unreadLine('05/20/2025 MRI Lower 73721 $2,180.00 $150.00 Insurance Extremity Evergreen')] }],
    paperLayout({ pages: pagesNow }))[0].lines.map((one) => one.fields.desc)`));
  assert.deepEqual(joined, ['MRI Lower Extremity Joint without Contrast']);
});

test('a credit\'s date indented under its charge\'s, running on under the code beside it, parts the columns where the other rows do', () => {
  const at = (text, left) => text.split(' ').map((word, i, all) => [word, left + 8 * all.slice(0, i).join(' ').length + (i && 8), 8 * word.length]);
  const table = (credits) => tablesOf([
    line(100, ...at('Date', 20), ...at('Code', 120), ...at('Description', 200), ...at('Amount', 480)),
    line(125, ...at('02/11/2025', 20), ...at('99214', 120), ...at('Office visit', 200), ...at('245.00', 480)),
    ...credits.map(([left, desc, amount], i) => line(145 + 20 * i, ...at('03/06/2025', left), ...at(desc, 230), ...at(amount, 472))),
    line(205, ...at('02/19/2025', 20), ...at('93000', 120), ...at('Electrocardiogram', 200), ...at('96.00', 488)),
  ])[0];
  assert.deepEqual(table([[40, 'Plan payment', '-150.00'], [40, 'Contractual', '-45.00']]), ['Date | Code | Description | Amount',
    '02/11/2025 | 99214 | Office visit | 245.00', '03/06/2025 |  | Plan payment | -150.00', '03/06/2025 |  | Contractual | -45.00',
    '02/19/2025 | 93000 | Electrocardiogram | 96.00']);
  // Where as many rows run across as leave the blank, nothing tells which are set off.
  assert.equal(table([[40, 'Plan payment', '-150.00'], [40, 'Contractual', '-45.00'], [40, 'Write-off', '-5.00']])[0], 'Date Code | Description | Amount');
});

test('a code on a line of its own under its row\'s description, in small type or not, is the row\'s code; other words under it stay the description', () => {
  // With no column of units, units labelled on that line ("Units 17") are the row's.
  const read = (under, height, qtyColumn = true, box = '') => {
    const qty = (...word) => (qtyColumn ? [word] : []);
    reader.pagesNow = [rows([
      line(100, ['Date', 20, 40], ['Description', 120, 90], ...qty('Qty', 420, 30), ['Charge', 480, 50]),
      line(125, ['02/11/2025', 20, 80], ['Office', 120, 48], ['visit', 174, 40], ...qty('1', 428, 8), ['245.00', 480, 48]),
      { top: 143, height, words: under.split(' ').map((word, i, all) => [word, 120 + all.slice(0, i).reduce((at, before) => at + 5 * before.length + 6, 0), 5 * word.length, height]) },
      line(170, ['02/12/2025', 20, 80], ['Venipuncture', 120, 96], ...qty('1', 428, 8), ['22.00', 488, 40]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    return form.lines.map(({ fields }) => [fields.code?.value, fields.modifiers?.value, fields.desc?.value, fields.charge?.value, fields.qty?.value,
      ...(box ? [fields[box]?.value] : [])]);
  };
  const cases = [
    ['CPT 99214', 12, [['99214', undefined, 'Office visit', '245.00', '1']]],
    ['HCPCS A4550 RT', 20, [['A4550', 'RT', 'Office visit', '245.00', '1']]],
    ['J1885', 12, [['J1885', undefined, 'Office visit', '245.00', '1']]],
    ['established patient', 20, [[undefined, undefined, 'Office visit established patient', '245.00', '1']]],
    ['Ordered by 99214', 12, [[undefined, undefined, 'Office visit', '245.00', '1']]],
    ['CPT/HCPCS 00790 · Modifier AA, P2 · Units 17', 12, [['00790', 'AA, P2', 'Office visit', '245.00', '17']], false],
    ['Code: 36415 | Mod 59', 12, [['36415', '59', 'Office visit', '245.00', undefined]], false],
    ['CPT/HCPCS 0250 · Units 2', 12, [['0250', undefined, 'Office visit', '245.00', '2']], false],
    // Or the clinician who gave it.
    ['Physician: Dana Whitfield, MD', 12, [[undefined, undefined, 'Office visit', '245.00', '1', 'Dana Whitfield, MD']], true, 'doctor'],
    ['Provider: Northside Imaging', 12, [[undefined, undefined, 'Office visit', '245.00', '1', undefined]], true, 'doctor'],
    ['CPT 99214 · see note', 12, [[undefined, undefined, 'Office visit', '245.00', undefined]], false],
  ];
  for (const [under, height, expected, qtyColumn, box] of cases) {
    assert.deepEqual(read(under, height, qtyColumn, box).slice(0, 1), expected, under);
  }
});

test('a service\'s code, modifiers and units run in after their labels on a line under its description are the row\'s', () => {
  const read = (under) => {
    let left = 120;
    const words = under.split(' ').map((word) => {
      const at = [word, left, 6 * word.length, 12];
      left += 6 * word.length + 6;
      return at;
    });
    reader.pagesNow = [rows([
      line(100, ['Date', 20, 40], ['Description', 120, 90], ['Charge', 480, 50]),
      line(125, ['02/11/2025', 20, 80], ['Anesthesia', 120, 80], ['for', 206, 24], ['surgery', 236, 56], ['1,240.00', 464, 64]),
      { top: 143, height: 12, words },
      line(170, ['02/12/2025', 20, 80], ['Venipuncture', 120, 96], ['22.00', 488, 40]),
    ])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    const { code, modifiers, qty, desc, charge } = form.lines[0].fields;
    return [code?.value, modifiers?.value, qty?.value, desc?.value, charge?.value];
  };
  const cases = [
    ['CPT/HCPCS 00790 · Modifier AA, P2 · Units 17', ['00790', 'AA, P2', '17']],
    ['Code 99213 Mod 25 Qty 1', ['99213', '25', '1']],
    ['Proc: 97110 x4', ['97110', undefined, '4']],
    ['HCPCS J1885 | Qty: 2', ['J1885', undefined, '2']],
    // Anything else on the line makes it no line of facts.
    ['Units 2 ordered by Dr. Lee', [undefined, undefined, undefined]],
    ['Code 99213 to follow', [undefined, undefined, undefined]],
  ];
  for (const [under, facts] of cases) {
    assert.deepEqual(read(under), [...facts, 'Anesthesia for surgery', '1240.00'], under);
  }
});

test('a visit\'s band names the date, doctor and account of the rows under it; the next band names its own or none', () => {
  const at = (text, left) => text.split(' ').map((word, i, all) => [word, left + 8 * all.slice(0, i).join(' ').length + (i && 8), 8 * word.length]);
  reader.pagesNow = [rows([
    line(100, ...at('Code', 20), ...at('Service', 120), ...at('Charge', 420), ...at('Insurance Paid', 500), ...at('You Paid', 640)),
    line(125, ...at('Visit January 21, 2025 · Seen by Dr. Tobias Lindqvist, DDS · Account 40018827', 20)),
    line(145, ...at('99204', 20), ...at('Office visit, new patient', 120), ...at('312.00', 420)),
    // A band set out at the table's edge over credits of no code, naming nothing.
    line(170, ...at('Account activity', 20)),
    line(190, ...at('Insurance payment', 120), ...at('104.61 CR', 540)),
    line(215, ...at('Visit February 4, 2025 · Seen by OYELARAN, T · Account HAR 510352914', 20)),
    line(235, ...at('20552', 20), ...at('Trigger point injection', 120), ...at('164.00', 420)),
    line(260, ...at('Posted February 18, 2025', 20)),
    // Words in lower case read as a row all the same when a figure marked a credit ends them.
    line(280, ...at('Payment by check #1184 - thank you', 120), ...at('100.00 CR', 660)),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => [fields.date?.value, fields.doctor?.value, fields.account?.value, fields.desc?.value]), [
    ['2025-01-21', 'Dr. Tobias Lindqvist, DDS', '40018827', 'Office visit, new patient'],
    [undefined, undefined, undefined, 'Insurance payment'],
    ['2025-02-04', 'OYELARAN, T', 'HAR 510352914', 'Trigger point injection'],
    ['2025-02-18', undefined, undefined, 'Payment by check #1184 - thank you'],
  ]);
  assert.equal(form.lines[3].fields.patientPaid?.value, '100.00');
});

test('a service described after its code with the word "total" in it is a row, no total closing the table', () => {
  const at = (text, left) => text.split(' ').map((word, i, all) => [word, left + 8 * all.slice(0, i).join(' ').length + (i && 8), 8 * word.length]);
  assert.deepEqual(tablesOf([
    line(100, ...at('Code', 20), ...at('Service', 120), ...at('Charge', 420)),
    line(125, ...at('27447 TOTAL KNEE ARTHROPLASTY', 20), ...at('11,860.00', 400)),
    line(150, ...at('0370', 20), ...at('ANESTHESIA FIRST 30 MIN', 120), ...at('940.00', 420)),
    line(180, ...at('Total', 20), ...at('12,800.00', 400)),
  ])[0].length, 4);
});

test('a row set over two lines, its figures under the rest of its description, is one row; a dated band over rows of no date stays a band', () => {
  const cellsOf = (lines) => tablesOf([line(100, ['Date', 20, 40], ['Code', 120, 40], ['Description', 200, 90], ['Qty', 420, 30], ['Charge', 480, 50]), ...lines])[0].slice(1);
  assert.deepEqual(cellsOf([
    line(125, ['02/11/2025', 20, 80], ['99214', 120, 40], ['Office', 200, 48], ['visit,', 254, 48], ['established', 308, 88]),
    line(143, ['moderate', 200, 64], ['complexity', 270, 80], ['1', 428, 8], ['245.00', 480, 48]),
    line(170, ['02/12/2025', 20, 80], ['36415', 120, 40], ['Venipuncture', 200, 96], ['1', 428, 8], ['22.00', 488, 40]),
  ]), ['02/11/2025 | 99214 | Office visit, established moderate complexity | 1 | 245.00', '02/12/2025 | 36415 | Venipuncture | 1 | 22.00']);
  // The visit's band: its services under it print no date of their own.
  assert.deepEqual(cellsOf([
    line(125, ['02/11/2025', 20, 80], ['Dr.', 200, 24], ['Ada', 230, 30], ['Moss', 266, 36]),
    line(143, ['Office', 200, 48], ['visit', 254, 40], ['1', 428, 8], ['245.00', 480, 48]),
    line(163, ['Venipuncture', 200, 96], ['1', 428, 8], ['22.00', 488, 40]),
  ]).length, 3);
  // One service under it, the next row dated: the band prints no code.
  assert.deepEqual(cellsOf([
    line(125, ['02/11/2025', 20, 80], ['Dr.', 200, 24], ['Ada', 230, 30], ['Moss', 266, 36]),
    line(143, ['Office', 200, 48], ['visit', 254, 40], ['1', 428, 8], ['245.00', 480, 48]),
    line(170, ['02/12/2025', 20, 80], ['36415', 120, 40], ['Venipuncture', 200, 96], ['1', 428, 8], ['22.00', 488, 40]),
  ]).length, 3);
});

test('a table run on over a page break whose first page left a money column empty: the next page\'s figures go under that column\'s heading', () => {
  reader.pagesNow = [rows([
    line(100, ['Date', 20, 40], ['Description', 200, 90], ['Charges', 420, 56], ['Payments', 500, 64], ['Adjustments', 580, 88]),
    line(125, ['02/11/2025', 20, 80], ['Office', 200, 48], ['visit', 254, 40], ['245.00', 428, 48]),
    line(145, ['03/06/2025', 20, 80], ['Plan', 200, 32], ['payment', 238, 56], ['150.00', 516, 48]),
  ]), rows([
    line(60, ['03/06/2025', 20, 80], ['Contractual', 200, 88], ['45.00', 628, 40]),
    line(80, ['02/19/2025', 20, 80], ['EKG', 200, 24], ['96.00', 436, 40]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.slice(2).map(({ fields }) => [fields.desc.value, fields.charge?.value, fields.adjustment?.value]),
    [['Contractual', undefined, '45.00'], ['EKG', '96.00', undefined]]);
});

test('a visit\'s card titled over its own table: its date and clinician go to the rows that print none; a statement\'s dates title no visit', () => {
  const card = (top, title) => [
    line(top, ...title.split(' ').map((word, i, all) => [word, 20 + 8 * all.slice(0, i).join(' ').length + (i && 8), 8 * word.length])),
    line(top + 25, ['Code', 20, 32], ['Service', 120, 56], ['Charges', 420, 56], ['Credits', 500, 56]),
    line(top + 45, ['99214', 20, 40], ['Office', 120, 48], ['visit', 174, 40], ['245.00', 420, 48]),
    line(top + 65, ['36415', 20, 40], ['Venipuncture', 120, 96], ['22.00', 428, 40]),
  ];
  const read = (first, second) => {
    reader.pagesNow = [rows([...card(100, first), ...card(250, second)])];
    const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
    return form.lines.map(({ fields }) => [fields.date?.value, fields.doctor?.value]);
  };
  assert.deepEqual(read('Visit of 02/11/2025 Priya Raman, MD', 'Date of Service: 03/04/2025'), [
    ['2025-02-11', 'Priya Raman, MD'], ['2025-02-11', 'Priya Raman, MD'], ['2025-03-04', undefined], ['2025-03-04', undefined]]);
  assert.deepEqual(read('Statement Date 03/27/2025', 'Surgeon: Dr. Lena Whitcombe'), [[undefined, undefined], [undefined, undefined], [undefined, undefined], [undefined, undefined]]);
});

test('fill blocks under a dated band: the band names what was filled where the table has no column of it; a copay card is taken off', () => {
  const at = (text, left) => text.split(' ').map((word, i, all) => [word, left + 8 * all.slice(0, i).join(' ').length + (i && 8), 8 * word.length]);
  const block = (top, band, figures) => [
    line(top, ...at(band[0], 20), ...(band[1] ? at(band[1], 140) : []), ...at('Prescriber: Renata Oyelaran, MD', 700)),
    line(top + 30, ...at('Rx #', 20), ...at('Qty', 140), ...at('Pharmacy charge', 240), ...at('Plan paid', 420), ...at('Copay card', 580), ...at('Your copay', 860)),
    line(top + 48, ...at('7714092', 20), ...figures.map((figure, c) => [figure, [164, 360, 492, 660, 940][c] - 8 * figure.length, 8 * figure.length])),
  ];
  reader.pagesNow = [rows([
    line(40, ...at('Pharmacy charges', 500), ['$3,880.07', 760, 72]), line(60, ...at('Paid by your plan', 500), ['$3,510.07', 760, 72]), line(80, ...at('Copay assistance', 500), ['$345.00', 760, 56]),
    ...block(100, ['Mar 4, 2026 Adalimumab-aaty 40 mg pen, 2 pens'], ['2', '$3,418.60', '$3,268.60', '$145.00', '$5.00']),
    ...block(200, ['Apr 2, 2026', 'Methotrexate 2.5 mg tablet'], ['24', '$221.47', '$111.47', '$100.00', '$10.00']),
    ...block(300, ['Office visit 04/12/2026'], ['1', '$240.00', '$130.00', '$100.00', '$10.00']),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => [fields.date?.value, fields.desc?.value, fields.charge?.value, fields.insPaid?.value, fields.adjustment?.value]), [
    ['2026-03-04', 'Adalimumab-aaty 40 mg pen, 2 pens', '3418.60', '3268.60', '145.00'],
    ['2026-04-02', 'Methotrexate 2.5 mg tablet', '221.47', '111.47', '100.00'],
    // A band that leads with no date names nothing of the block's.
    ['2026-04-12', undefined, '240.00', '130.00', '100.00'],
  ]);
  // The prescriber asked for the fills and dispensed none of them.
  assert.deepEqual(form.lines.map(({ fields }) => fields.doctor?.value), [undefined, undefined, undefined]);
  assert.deepEqual([form.header.totalCharges?.value, form.header.totalAdjustments?.value], ['3880.07', '345.00']);
});

test('credits set indented under their charge are its sub-rows, whatever their label says, and no totals; totals flush at the left still close the table', () => {
  const at = (text, left) => text.split(' ').map((word, i, all) => [word, left + 8 * all.slice(0, i).join(' ').length + (i && 8), 8 * word.length]);
  const rowLines = [
    line(100, ...at('Date', 20), ...at('Description', 120), ...at('Amount', 480)),
    line(125, ...at('02/11/2025', 20), ...at('Office visit (99214)', 120), ...at('245.00', 480)),
    line(145, ...at('Insurance paid', 140), ...at('(150.00)', 476)),
    line(165, ...at('Adjustment', 140), ...at('(45.00)', 484)),
    line(190, ...at('02/19/2025', 20), ...at('EKG (93000)', 120), ...at('96.00', 488)),
  ];
  reader.pagesNow = [rows(rowLines)];
  const alone = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })')).forms[0];
  assert.deepEqual([alone.lines.length, alone.header.totalInsPaid, alone.header.totalAdjustments], [4, undefined, undefined]);
  reader.pagesNow = [rows([
    ...rowLines,
    line(210, ...at('Insurance paid', 140), ...at('(60.00)', 484)),
    line(240, ...at('Insurance payments', 20), ...at('210.00', 480)),
    line(260, ...at('Adjustments', 20), ...at('45.00', 488)),
    line(290, ...at('Amount Due', 20), ...at('$86.00', 480)),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })'));
  assert.deepEqual(form.lines.map(({ fields }) => Object.fromEntries(Object.entries(fields).map(([id, heard]) => [id, heard.value]))), [
    { date: '2025-02-11', code: '99214', desc: 'Office visit', charge: '245.00' },
    { desc: 'Insurance paid', insPaid: '150.00' },
    { desc: 'Adjustment', adjustment: '45.00', adjLabel: 'Adjustment' },
    { date: '2025-02-19', code: '93000', desc: 'EKG', charge: '96.00' },
    { desc: 'Insurance paid', insPaid: '60.00' },
  ]);
  assert.deepEqual([form.header.totalInsPaid.value, form.header.totalAdjustments.value], ['210.00', '45.00']);
});

test('a credit whose date cell is empty dates itself by the one day its words name; a charge never does', () => {
  const at = (text, left) => text.split(' ').map((word, i, all) => [word, left + 8 * all.slice(0, i).join(' ').length + (i && 8), 8 * word.length]);
  const read = (words) => {
    reader.pagesNow = [rows([
      line(100, ...at('Date', 20), ...at('Description', 120), ...at('Charges', 420), ...at('Credits', 500)),
      line(125, ...at('02/11/2025', 20), ...at('Office visit', 120), ...at('245.00', 420)),
      line(145, ...at(words, 140), ...at('150.00', 500)),
      line(170, ...at('02/19/2025', 20), ...at('EKG on 02/18/2025', 120), ...at('96.00', 428)),
    ])];
    return plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "statement" })')).forms[0].lines.map(({ fields }) => fields.date?.value);
  };
  assert.deepEqual(read('Paid by Aetna on 03/06/2025'), ['2025-02-11', '2025-03-06', '2025-02-19']);
  assert.deepEqual(read('Aetna payment 03/06/2025 for 02/11/2025'), ['2025-02-11', undefined, '2025-02-19']);
});

// Two services' boxes set side by side, as a fixed-width print lays them out: one row under the same labels printed twice.
test('boxes of figures under labels printed twice across one row give no claim total', () => {
  reader.pagesNow = [rows([
    line(757, ['Copay', 102, 39, 13], ['Plan', 227, 31, 13], ['paid', 266, 31, 13], ['You', 352, 23, 13], ['owe', 383, 23, 13], ['Copay', 636, 39, 13],
      ['Plan', 761, 31, 13], ['paid', 800, 31, 13], ['You', 886, 23, 13], ['owe', 917, 23, 13]),
    line(770, ['$0.00', 102, 52, 17], ['$250.00', 227, 72, 17], ['$0.00', 352, 52, 17], ['$0.00', 636, 52, 17], ['$60.00', 761, 62, 17], ['$0.00', 886, 52, 17]),
  ])];
  const { forms: [form] } = plain(reader.run('readPaperOf({ pages: pagesNow }, { as: "eob" })'));
  assert.deepEqual(Object.keys(form.header).filter((id) => id.startsWith('total')), []);
});

test('a letterhead\'s telephone under its address is found past the lines of a box set beside it', () => {
  const word = (text, left) => [text, left, text.length * 9];
  const stub = ['Detach and return this part', 'Make check payable to', 'Cedar Clinic', 'Lockbox 7730', 'Columbus, OH 43260', 'Amount enclosed $ ____',
    'Account 00418', 'Statement date 3/27/25', 'Pay by 4/21/25', 'Amount due $262.00', 'Card # ________']
    .map((text, k) => line(20 + 20 * k, ...text.split(' ').map((one, w) => word(one, 400 + 70 * w))));
  const phoneOf = (letterhead) => {
    reader.pagesNow = [rows([...stub, ...letterhead])];
    return reader.run('(() => { const layout = paperLayout({ pages: pagesNow }); return letterheadPhone(layout, billLetterhead(layout)); })()');
  };
  const letterhead = (gap) => [
    line(300, ['Cedar', 20, 60, 28], ['Clinic', 90, 60, 28], word('PATIENT', 700)),
    line(320, word('Dora', 700), word('Whit', 750)),
    line(335, word('2200', 20), word('Oak', 70), word('Street', 110)),
    line(350, word('Cedar', 20), word('Rapids,', 80), word('IA', 150), word('52402', 180)),
    line(365, word('RESPONSIBLE', 700)),
    line(380, word('Dora', 700), word('Whit', 750)),
    line(395, word('INSURANCE', 700)),
    line(352 + gap, word('Questions?', 20), word('Call', 120), word('(319)', 165), word('555-0188', 220)),
  ];
  assert.equal(phoneOf(letterhead(20)), '(319) 555-0188');
  // Far under the letterhead, a number is none of its own.
  assert.equal(phoneOf(letterhead(200)), '');
});

test('a description printed on its own line under a row of figures, the heading naming no column for it, is the row\'s', () => {
  const heading = line(100, ['Date', 20, 40], ['Code', 150, 40], ['Charges', 300, 70], ['Payments', 420, 80]);
  const under = (top, text, left = 150) => line(top, ...text.split(' ').map((word, i) => [word, left + 70 * i, 60]));
  assert.deepEqual(tablesOf([heading,
    line(130, ['06/14/25', 20, 70], ['99215', 150, 50], ['310.00', 310, 60]),
    under(152, 'Office visit, established high'),
    line(190, ['07/20/25', 20, 70], ['212.40-', 430, 70]),
    under(212, 'Insurance payment'),
  ]), [['Date | Code | Charges | Payments | Description', '06/14/25 | 99215 | 310.00 |  | Office visit, established high',
    '07/20/25 |  |  | 212.40- | Insurance payment']]);
  // A row naming its clinician, under the clinician's heading or not, keeps the line under it as its description too.
  const named = tablesOf([line(100, ['Date', 20, 40], ['Provider', 150, 70], ['Code', 330, 40], ['Charges', 430, 70]),
    line(130, ['06/14/25', 20, 70], ['Ada', 150, 30], ['Lin,', 186, 36], ['MD', 228, 24], ['99215', 330, 50], ['310.00', 440, 60]),
    under(152, 'Office visit, established high'),
    line(190, ['06/15/25', 20, 70], ['Imogen', 150, 60], ['Castellanos', 216, 100], ['90700', 330, 50], ['45.00', 440, 60]),
    under(212, 'DTaP vaccine')]);
  assert.deepEqual(named[0].slice(1), ['06/14/25 | Ada Lin, MD | 99215 | 310.00 | Office visit, established high',
    '06/15/25 | Imogen Castellanos | 90700 | 45.00 | DTaP vaccine']);
});

test('a plan\'s name in large type with the paper\'s title in smaller type run into its cell: the name alone', () => {
  const nameOf = (title) => {
    layoutOf([line(40, ['Meridian', 92, 134, 28], ['Heritage', 243, 134, 28], ['Supplement', 394, 168, 28], ['Plan', 579, 67, 28], ['G', 663, 17, 28],
      ...title.map(([text, left, width]) => [text, left, width, 22])), line(90, ['Member', 92, 80, 14], ['Cornelius', 180, 90, 14], ['Ashdown', 280, 90, 14])]);
    return reader.run('planName(paperLayout({ pages: pagesNow }))');
  };
  assert.equal(nameOf([['Explanation', 692, 122], ['of', 825, 22], ['Benefits', 858, 89]]), 'Meridian Heritage Supplement Plan G');
  assert.equal(nameOf([]), 'Meridian Heritage Supplement Plan G');
});
