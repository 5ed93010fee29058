// A paper from abroad prints the amounts in the currency it was billed in beside the dollars the plan pays
// and totals in: the boxes take the dollars, never the foreign amounts, whether the columns name their
// currencies or only the foreign one is named.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';
import { billsReader } from './bills.mjs';

const B = billsReader();
const values = (fields) => Object.fromEntries(Object.entries(fields || {}).map(([id, heard]) => [id, heard.value]));
const read = (...lines) => plain(B.readPaper({ text: lines.join('\n') })).forms[0];
const money = (fields, ids) => Object.fromEntries(ids.filter((id) => fields[id] !== undefined).map((id) => [id, fields[id]]));

const EOB_HEAD = ['Meridian Global Travel Medical', 'Explanation of Benefits   This is not a bill', 'Member: Corwin Maddox   Claim number: MGT-26-0311842'];

test('an EOB\'s billed amounts and totals are the dollars, the foreign column beside them fills nothing', () => {
  const cases = [
    ['both currencies named', 'Date   Service   Billed EUR   Billed USD   Not covered   Eligible   Deductible   Plan paid   Member pays',
      ['90.00   97.58   0.00', '46.50   50.42   0.00', '136.50   148.00   0.00'], { billed: '97.58' }, { totalBilled: '148.00' }],
    ['only the foreign one named', 'Date   Service   Billed (€)   Eligible   Deductible   Plan paid   Member pays',
      ['90.00', '46.50', '136.50'], {}, {}],
  ];
  for (const [name, heading, [first, second, total], line, totals] of cases) {
    const form = read(...EOB_HEAD, heading,
      `2026-02-10   Physician consultation   ${first}   97.58   50.00   42.82   54.76`,
      `2026-02-10   Laboratory panel   ${second}   50.42   0.00   45.38   5.04`,
      `Claim total   ${total}   148.00   50.00   88.20   59.80`);
    assert.deepEqual(money(values(form.lines[0].fields), ['billed', 'allowed', 'paid', 'owe']), { ...line, allowed: '97.58', paid: '42.82', owe: '54.76' }, name);
    assert.deepEqual(money(values(form.header), ['totalBilled', 'totalAllowed', 'totalPaid']), { ...totals, totalAllowed: '148.00', totalPaid: '88.20' }, name);
  }
});

test('a statement\'s charges are the dollars where a column of the foreign amounts stands beside them', () => {
  const form = read('Clinica Estrela Lisboa', 'Statement Date: 03/09/2026   Account Number: CE-3381',
    'Date   Description   Charge EUR   Charge USD   Balance USD',
    '02/10/2026   Physician consultation   90.00   97.58   97.58',
    '02/11/2026   Laboratory panel   46.50   50.42   148.00',
    'Amount Due: $148.00');
  assert.deepEqual(form.lines.map((line) => values(line.fields).charge), ['97.58', '50.42']);
});

test('a column whose figures each carry a foreign currency\'s code fills no box, whatever its heading', () => {
  const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
  const { rows, line } = wordRowLines();
  reader.pagesNow = [rows([
    line(60, ['Meridian Global Travel Medical', 80]), line(80, ['Explanation of Benefits', 80]),
    line(100, ['Member: Corwin Maddox', 80], ['Claim number: MGT-26-0311842', 520]),
    line(160, ['Date', 40], ['Service', 160], ['Billed', 420], ['Billed', 540], ['Allowed', 640], ['Plan paid', 760], ['You owe', 880]),
    line(180, ['2026-02-10', 40], ['Consultation', 160], ['EUR 90.00', 400], ['97.58', 550], ['97.58', 650], ['42.82', 770], ['54.76', 890]),
    line(200, ['2026-02-10', 40], ['Laboratory panel', 160], ['EUR 46.50', 400], ['50.42', 550], ['50.42', 650], ['45.38', 770], ['5.04', 890]),
  ])];
  const form = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow })')).forms[0];
  assert.deepEqual(form.lines.map((one) => values(one.fields).billed), ['97.58', '50.42']);
});
