// Totals printed as a sum (on one line, down the page, or as labels over their figures with the signs between):
// read where the sum comes out to the cent, each figure the total its label names where its sign fits it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';
import { billsReader } from './bills.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const { rows, line } = wordRowLines();

const HEAD = [
  line(60, ['Pine Ridge Air Medical', 80]),
  line(80, ['PATIENT STATEMENT', 80]),
  line(100, ['Patient', 80], ['Dana Rivers', 220], ['Statement Date', 520], ['03/02/2026', 700]),
  line(120, ['Account', 80], ['PR-20931', 220]),
  line(180, ['Date', 80], ['Code', 200], ['Description', 280], ['Charges', 600], ['Credits', 760]),
  line(200, ['01/17/2026', 80], ['A0431', 200], ['Rotary wing transport', 280], ['24,500.00', 600]),
  line(220, ['03/02/2026', 80], ['Payment - Rocky Basin Health Plan', 280], ['3,900.00', 760]),
];
const TOTALS = ['totalCharges', 'totalInsPaid', 'totalAdjustments', 'totalPatientPaid', 'balanceDue'];
function totals(strip) {
  reader.pagesNow = [rows([...HEAD, ...strip])];
  const paper = plain(reader.run('OVL_BILLS.readPaper({ pages: pagesNow })'));
  assert.equal(paper.kind, 'statement');
  return Object.fromEntries(TOTALS.filter((id) => paper.forms[0].header[id]).map((id) => [id, Number(paper.forms[0].header[id].value)]));
}
const ALL = { totalCharges: 24500, totalInsPaid: 3900, totalAdjustments: 20071.45, balanceDue: 528.55 };

test('a sum of the account\'s totals gives each its figure, in whichever shape it is printed', () => {
  const cases = [
    ['on one line', [line(300, ['Charges 24,500.00 − Insurance 3,900.00 − Discounts & Adjustments 20,071.45 = You owe 528.55', 80])]],
    ['wrapped, its end centred under it', [line(300, ['Charges 24,500.00 − Insurance 3,900.00 − Discounts & Adjustments 20,071.45 =', 80]),
      line(318, ['You owe 528.55', 300])]],
    ['down the page, each line opening with its sign', [
      line(300, ['Charges', 80], ['24,500.00', 400]),
      line(318, ['− Insurance payments', 80], ['3,900.00', 400]),
      line(336, ['− Write-offs', 80], ['20,071.45', 400]),
      line(354, ['= Balance due', 80], ['528.55', 400])]],
    ['labels over their figures, the signs between the figures', [
      line(300, ['Charges', 80], ['Insurance paid', 260], ['Adjustments', 460], ['Amount due', 660]),
      line(318, ['24,500.00', 80], ['−', 220], ['3,900.00', 260], ['−', 420], ['20,071.45', 460], ['=', 620], ['528.55', 660])]],
    ['figures over their labels, the signs between the labels', [
      line(300, ['24,500.00', 80], ['3,900.00', 260], ['−20,071.45', 460], ['528.55', 660]),
      line(318, ['Charges', 80], ['−', 220], ['Insurance paid', 260], ['Adjustments', 460], ['=', 620], ['Amount due', 660])]],
  ];
  for (const [name, strip] of cases) assert.deepEqual(totals(strip), ALL, name);
});

test('a sum that does not come out, or whose signs do not fit its labels, gives no credit', () => {
  const credits = (found) => Object.fromEntries(Object.entries(found).filter(([id]) => /^total(?:InsPaid|Adjustments|PatientPaid)$/.test(id)));
  const cases = [
    ['a cent out', [line(300, ['Charges 24,500.00 − Insurance 3,900.00 − Adjustments 20,071.44 = You owe 528.55', 80])], {}],
    // Added on, an adjustment is no credit: the sum holds, but that figure fills nothing.
    ['a credit added', [line(300, ['Previous balance 100.00 + Charges 24,400.00 + Adjustments 0.00 − Insurance 23,971.45 = Amount due 528.55', 80])],
      { totalInsPaid: 23971.45 }],
  ];
  for (const [name, strip, want] of cases) assert.deepEqual(credits(totals(strip)), want, name);
});

test('an EOB\'s claim totals printed as a sum under its table, where it comes out', () => {
  const B = billsReader();
  const totals = (strip) => {
    const header = plain(B.readPaper({ text: ['BlueRidge Summit Health Plan', 'Explanation of Benefits   This is not a bill',
      'Member: Deborah Hale   Claim number: 2025237A18804', 'Date   Code   Billed   Discount   Allowed   Plan paid   You owe',
      '06/02/2025   99213   150.00   57.90   92.10   72.10   20.00', '06/02/2025   36415   41.00   30.00   11.00   11.00   0.00', strip].join('\n') })).forms[0].header;
    return Object.fromEntries(['totalBilled', 'totalAllowed', 'totalPaid', 'totalOwe'].filter((id) => header[id]).map((id) => [id, header[id].value]));
  };
  assert.deepEqual(totals('Billed $191.00 − Network discount $87.90 − Plan paid $83.10 = You owe $20.00'),
    { totalBilled: '191.00', totalPaid: '83.10', totalOwe: '20.00' });
  assert.deepEqual(totals('Billed $191.00 − Network discount $87.90 − Plan paid $83.10 = You owe $20.01'), {});
});
