// The bill and EOB readers on the printed fixtures (test/page/fixtures/bills:
// HTML printed to PDF by Chromium, each page's word rows as the page makes
// them), read as the reader of papers reads a PDF: word rows, textFromWords,
// then classify and parseEob or parseBill.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { plain } from './harness.mjs';
import { billsReader, FIXTURES, fixturePageRows, paperText, pdfPageRows, SHARED_PDF } from './bills.mjs';

const B = billsReader();
const read = (name) => {
  const text = paperText(B, fixturePageRows(name));
  const kind = B.classify(text);
  return { kind, reading: plain(kind === 'eob' ? B.parseEob(text) : B.parseBill(text)) };
};
const AMOUNTS = ['billed', 'discount', 'allowed', 'deductible', 'copay', 'coinsurance', 'notCovered', 'paid', 'patient'];
const amounts = (item) => AMOUNTS.map((key) => item[key] ?? null);

test('the committed word rows are what the page makes of the committed PDFs', async () => {
  for (const file of fs.readdirSync(FIXTURES).filter((name) => name.endsWith('.pdf'))) {
    const name = file.slice(0, -'.pdf'.length);
    const pages = await pdfPageRows(fs.readFileSync(path.join(FIXTURES, file)));
    assert.deepEqual(pages, fixturePageRows(name), name);
  }
});

test('a multi-claim EOB over three pages: every claim, its identity, lines and amounts as printed', () => {
  const { kind, reading } = read('eob-multi-claim');
  assert.equal(kind, 'eob');
  assert.equal(reading.plan, 'Juniper Valley Health Plan');
  assert.equal(reading.statementDate, '2025-02-14');
  assert.deepEqual(reading.claims.map(({ claim, practice, doctor, npi, tin, dos, codes, remarks }) => ({
    claim, practice, doctor, npi, tin, dos, codes, remarks,
  })), [
    { claim: '2025-0113-48213', practice: 'Sunrise Family Medicine', doctor: 'Maria Okafor, MD', npi: '1487654321', tin: '881234567',
      dos: '2025-01-06', codes: '99213, 36415', remarks: ['CO45'] },
    { claim: '2025-0120-55107', practice: 'Desert Valley Imaging', doctor: 'Samuel Ito, MD', npi: '1922334455', tin: '477654321',
      dos: '2025-01-15', codes: '73110, 73110-26, A4565', remarks: ['PR1', 'N130', 'PR2', 'PR96'] },
    // Printed again after the page break: one claim.
    { claim: '2025-0127-60388', practice: 'Mountain View Physical Therapy', doctor: 'Clara Diaz, PT', npi: '1366554433',
      tin: '265550123', dos: '2025-01-22', codes: '97161, 97110, 97140', remarks: ['CO45'] },
    { claim: '2025-0203-71940', practice: 'Sunrise Family Medicine', doctor: 'Maria Okafor, MD', npi: '1487654321', tin: '881234567',
      dos: '2025-02-03', codes: '99214, G2211', remarks: ['CO45'] },
  ]);
  // billed, discount, allowed, deductible, copay, coinsurance, not covered, plan paid, you owe
  assert.deepEqual(reading.claims.map(amounts), [
    [225, 90, 135, 0, 20, 0, 0, 115, 20],
    [447, 160.5, 244.5, 150, 0, 18.9, 42, 75.6, 210.9],
    [455, 185, 270, 0, 25, 0, 0, 245, 25],
    [315, 129, 186, 0, 20, 0, 0, 166, 20],
  ]);
  assert.ok(reading.claims.every((claim) => claim.patientExplicit));
  assert.deepEqual(reading.claims[1].lines.map((line) => [line.dos, line.code, line.remark, ...amounts(line)]), [
    ['2025-01-15', '73110', 'PR1 N130', 310, 122.5, 187.5, 150, 0, 7.5, 0, 30, 157.5],
    ['2025-01-15', '73110-26', 'PR2', 95, 38, 57, 0, 0, 11.4, 0, 45.6, 11.4],
    ['2025-01-15', 'A4565', 'PR96', 42, 0, 0, 0, 0, 0, 42, 0, 42],
  ]);
  assert.deepEqual(reading.claims[2].lines.map((line) => [line.dos, line.code, line.billed]), [
    ['2025-01-22', '97161', 180], ['2025-01-22', '97110', 95], ['2025-01-29', '97110', 95], ['2025-01-29', '97140', 85],
  ]);
});

test('an EOB summary: labels printed over their values, and a procedure line above its row of amounts', () => {
  const { kind, reading } = read('eob-summary');
  assert.equal(kind, 'eob');
  assert.equal(reading.plan, 'Silver Pine Assurance');
  assert.equal(reading.statementDate, '2025-03-03');
  assert.equal(reading.claims.length, 1);
  const [claim] = reading.claims;
  assert.deepEqual([claim.claim, claim.practice, claim.doctor, claim.npi, claim.dos, claim.codes, claim.remarks],
    ['SP25-0301-77812', 'Juniper Pediatrics', 'Omar Reyes, MD', '1558877664', '2025-02-11', '99204', ['N381']]);
  assert.deepEqual(amounts(claim), [475, 175, 300, 0, 20, 40, 0, 240, 60]);
  assert.deepEqual(claim.lines, [{
    dos: '', code: '99204', desc: 'New patient office or other outpatient visit, 45 minutes', remark: '', billed: 475, paid: 240,
    patient: 60,
  }]);
});

const visitsOf = (reading) => reading.visits.map(({ lines, ...visit }) => visit);

test('an itemized practice bill: visits with their charges and credits, the summary and aging boxes as totals only', () => {
  const { kind, reading } = read('bill-itemized');
  assert.equal(kind, 'bill');
  assert.deepEqual({ ...reading, visits: [] }, {
    practice: 'Sunrise Family Medicine, PC', doctor: 'Maria Okafor, MD', npi: '1487654321', tin: '881234567',
    account: 'SFM-204518', statementDate: '2025-03-05', dueDate: '2025-03-31',
    totals: { charges: 585, insPaid: 115, adjustments: 234, patientPaid: 40, due: 196 }, visits: [],
  });
  assert.deepEqual(visitsOf(reading), [
    { dos: '2025-01-06', codes: '99213, 36415', charges: 225, insPaid: 115, adjustments: 90, patientPaid: null },
    { dos: '2025-02-03', codes: '99214, 85025, G2211', charges: 360, insPaid: null, adjustments: 144, patientPaid: 40 },
  ]);
  assert.deepEqual(reading.visits[1].lines.map((line) => [line.date, line.kind, line.code, line.amount]), [
    ['2025-02-03', 'charge', '99214', 285], ['2025-02-03', 'adjustment', '', -115], ['2025-02-03', 'patient', '', -20],
    ['2025-02-03', 'charge', '85025', 45], ['2025-02-03', 'adjustment', '', -15],
    ['2025-02-03', 'charge', 'G2211', 30], ['2025-02-03', 'adjustment', '', -14],
    ['2025-02-20', 'patient', '', -20],
  ]);
});

test('a hospital summary bill and an invoice with decimal commas: totals and signs as printed', () => {
  const hospital = read('bill-hospital-summary');
  assert.equal(hospital.kind, 'bill');
  assert.deepEqual([hospital.reading.practice, hospital.reading.account, hospital.reading.statementDate, hospital.reading.dueDate],
    ['Mercy Ridge Regional Hospital', '7730021458', '2025-04-02', '2025-04-30']);
  assert.deepEqual(hospital.reading.totals, { charges: 18450.75, insPaid: 12200, adjustments: 4950.75, patientPaid: 45, due: 1255 });
  assert.deepEqual(visitsOf(hospital.reading), [{
    dos: '2025-03-10', codes: '99223, 71046, 93005', charges: 18450.75, insPaid: 12200, adjustments: 4950.75, patientPaid: 45,
  }]);
  const invoice = read('bill-decimal-commas');
  assert.equal(invoice.kind, 'bill');
  assert.deepEqual([invoice.reading.practice, invoice.reading.account, invoice.reading.statementDate, invoice.reading.totals.due],
    ['Lakeside Travel Clinic', 'LTC-88120', '2025-03-18', 1232.06]);
  assert.deepEqual(visitsOf(invoice.reading), [
    { dos: '2025-03-16', codes: '', charges: 1482.06, insPaid: null, adjustments: null, patientPaid: 250 },
  ]);
  assert.deepEqual(invoice.reading.visits[0].lines.map((line) => line.amount), [185, 1234.56, 62.5, -250]);
});

test('a billing system\'s statement: wrapped headings and cells, a provider column and empty cells read under their headings', () => {
  const { kind, reading } = read('bill-wrapped-cells');
  assert.equal(kind, 'bill');
  assert.deepEqual({ ...reading, visits: [] }, {
    practice: 'Lakeview Family Medicine', doctor: '', npi: '', tin: '', account: 'LFM-30417', statementDate: '2025-04-08',
    dueDate: '2025-05-01', totals: { charges: 383, insPaid: 161, adjustments: 93.6, patientPaid: 48, due: 80.4 }, visits: [],
  });
  assert.deepEqual(visitsOf(reading), [
    { dos: '2025-03-12', codes: '99214, 80061', charges: 313, insPaid: 161, adjustments: 93.6, patientPaid: 20 },
    { dos: '2025-03-26', codes: '90686, 90471', charges: 70, insPaid: null, adjustments: null, patientPaid: 28 },
  ]);
  assert.deepEqual(reading.visits.flatMap((visit) => visit.lines).map((line) => [line.kind, line.code, line.desc, line.amount]), [
    ['charge', '99214', 'Office visit, established patient', 245], ['adjustment', '', 'Adjustment', -76.6],
    ['insurance', '', 'Insurance paid', -120], ['patient', '', 'You paid', -20],
    ['charge', '80061', 'Lipid profile', 68], ['adjustment', '', 'Adjustment', -17], ['insurance', '', 'Insurance paid', -41],
    ['charge', '90686', 'Influenza vaccine, preservative free', 42],
    ['charge', '90471', 'Immunization administration, first vaccine', 28], ['patient', '', 'You paid', -28],
  ]);
});

test('a statement with headings set to the left over amounts set to the right, cells packed close', () => {
  const { kind, reading } = read('bill-left-headings');
  assert.equal(kind, 'bill');
  assert.deepEqual(visitsOf(reading), [
    { dos: '2025-04-02', codes: '', charges: 395, insPaid: 230, adjustments: 110, patientPaid: 55 },
  ]);
  assert.deepEqual(reading.visits[0].lines.map((line) => [line.date, line.kind, line.desc, line.amount]), [
    ['2025-04-02', 'charge', 'Consultation, new patient, moderate complexity', 310], ['2025-04-02', 'adjustment', 'Adjustment', -90],
    ['2025-04-02', 'insurance', 'Insurance paid', -180],
    ['2025-04-02', 'charge', 'Electrocardiogram, routine with interpretation', 85], ['2025-04-02', 'adjustment', 'Adjustment', -20],
    ['2025-04-02', 'insurance', 'Insurance paid', -50],
    // Printed in the balance column, the payment reads by its words.
    ['2025-04-09', 'patient', 'Payment received, thank you', -55],
  ]);
});

test('a plan\'s EOB: wrapped headings over cells centred on their rows, dashes in empty cells, the practice as provider', () => {
  const { kind, reading } = read('eob-member-rows');
  assert.equal(kind, 'eob');
  assert.deepEqual([reading.plan, reading.statementDate, reading.member, reading.memberId, reading.group, reading.patientName],
    ['Copper Basin Health Plan', '2025-04-15', 'Ann Lee', 'CBH448812-01', 'GRP-20417', 'Sam Lee']);
  assert.equal(reading.claims.length, 1);
  const [claim] = reading.claims;
  assert.deepEqual([claim.claim, claim.practice, claim.doctor, claim.dos, claim.codes],
    ['CB25-0412-33871', 'Riverside Physical Therapy', '', '2025-04-01', '97161, 97110']);
  assert.deepEqual(amounts(claim), [275, 113, 162, null, 25, 11.4, null, 125.6, 36.4]);
  assert.deepEqual(claim.lines.map((line) => [line.code, line.desc, ...amounts(line)]), [
    ['97161', 'Physical therapy evaluation, low complexity', 180, 75, 105, null, 25, null, null, 80, 25],
    ['97110', 'Therapeutic exercise, each 15 minutes', 95, 38, 57, null, null, 11.4, null, 45.6, 11.4],
  ]);
});

test('real PDFs of other kinds (../shared/fixtures/pdf) are no bill, EOB or plan letter', async () => {
  const names = fs.readdirSync(SHARED_PDF).filter((name) => name.endsWith('.pdf') && !name.includes('malformed'));
  assert.ok(names.length >= 5);
  for (const name of names) {
    const text = paperText(B, await pdfPageRows(fs.readFileSync(path.join(SHARED_PDF, name))));
    assert.ok(text.length > 40, name);
    assert.equal(B.classify(text), '', name);
    assert.deepEqual([B.parseBill(text).visits.length, B.parseEob(text).claims.length], [0, 0], name);
  }
  await assert.rejects(pdfPageRows(fs.readFileSync(path.join(SHARED_PDF, 'va_malformed_no_trailer.pdf'))));
});
