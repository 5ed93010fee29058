// The reader of printed papers on the printed fixtures (test/page/fixtures:
// HTML printed to PDF by Chromium, each page's word rows as the page makes
// them), read as the page reads a PDF: its text and word rows into
// OVL_BILLS.readPaper.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { plain } from './harness.mjs';
import { billsReader, FIXTURES, fixturePageRows, pdfPageRows, SHARED_PDF } from './bills.mjs';
import { PAGE_FIXTURES } from './pdf-readers.mjs';

const B = billsReader();
const values = (fields) => Object.fromEntries(Object.entries(fields || {}).map(([id, heard]) => [id, heard.value]));
const formsOf = (paper) => paper.forms.map((form) => ({
  header: values(form.header), lines: form.lines.map((line) => values(line.fields)), notes: form.notes,
}));
const read = (name) => {
  const paper = plain(B.readPaper({ pages: fixturePageRows(name) }));
  return { kind: paper.kind, forms: formsOf(paper) };
};
const pick = (object, ...ids) => Object.fromEntries(ids.map((id) => [id, object[id]]));

test('the committed word rows are what the page makes of the committed PDFs', async () => {
  for (const file of fs.readdirSync(FIXTURES).filter((name) => name.endsWith('.pdf'))) {
    const name = file.slice(0, -'.pdf'.length);
    const pages = await pdfPageRows(fs.readFileSync(path.join(FIXTURES, file)));
    assert.deepEqual(pages, fixturePageRows(name), name);
  }
});

test('a multi-claim EOB over three pages: one form a claim, its identity, lines and totals as printed', () => {
  const { kind, forms } = read('eob-multi-claim');
  assert.equal(kind, 'eob');
  assert.deepEqual(forms.map((form) => pick(form.header, 'plan', 'claim', 'patient', 'practice', 'doctor', 'npi', 'tin', 'processedDate')), [
    { plan: 'Juniper Valley Health Plan', claim: '2025-0113-48213', patient: 'Ann Lee', practice: 'Sunrise Family Medicine', doctor: 'Maria Okafor, MD',
      npi: '1487654321', tin: '88-1234567', processedDate: '2025-02-03' },
    { plan: 'Juniper Valley Health Plan', claim: '2025-0120-55107', patient: 'Ann Lee', practice: 'Desert Valley Imaging', doctor: 'Samuel Ito, MD',
      npi: '1922334455', tin: '47-7654321', processedDate: '2025-02-05' },
    // Printed again after the page break: one claim.
    { plan: 'Juniper Valley Health Plan', claim: '2025-0127-60388', patient: 'Ben Lee', practice: 'Mountain View Physical Therapy', doctor: 'Clara Diaz, PT',
      npi: '1366554433', tin: '26-5550123', processedDate: '2025-02-10' },
    { plan: 'Juniper Valley Health Plan', claim: '2025-0203-71940', patient: 'Ann Lee', practice: 'Sunrise Family Medicine', doctor: 'Maria Okafor, MD',
      npi: '1487654321', tin: '88-1234567', processedDate: '2025-02-12' },
  ]);
  assert.deepEqual(forms.map((form) => pick(form.header, 'totalBilled', 'totalAllowed', 'totalPaid', 'totalOwe')), [
    { totalBilled: '225.00', totalAllowed: '135.00', totalPaid: '115.00', totalOwe: '20.00' },
    { totalBilled: '447.00', totalAllowed: '244.50', totalPaid: '75.60', totalOwe: '210.90' },
    { totalBilled: '455.00', totalAllowed: '270.00', totalPaid: '245.00', totalOwe: '25.00' },
    { totalBilled: '315.00', totalAllowed: '186.00', totalPaid: '166.00', totalOwe: '20.00' },
  ]);
  assert.deepEqual(forms[1].lines, [
    { date: '2025-01-15', code: '73110', reasonCodes: 'PR1, N130', billed: '310.00', discount: '122.50', allowed: '187.50', notCovered: '0.00',
      deductible: '150.00', copay: '0.00', coinsurance: '7.50', paid: '30.00', owe: '157.50' },
    { date: '2025-01-15', code: '73110', modifiers: '26', reasonCodes: 'PR2', billed: '95.00', discount: '38.00', allowed: '57.00', notCovered: '0.00',
      deductible: '0.00', copay: '0.00', coinsurance: '11.40', paid: '45.60', owe: '11.40' },
    { date: '2025-01-15', code: 'A4565', reasonCodes: 'PR96', billed: '42.00', discount: '0.00', allowed: '0.00', notCovered: '42.00',
      deductible: '0.00', copay: '0.00', coinsurance: '0.00', paid: '0.00', owe: '42.00' },
  ]);
  assert.deepEqual(forms[2].lines.map((line) => [line.date, line.code, line.billed]), [
    ['2025-01-22', '97161', '180.00'], ['2025-01-22', '97110', '95.00'], ['2025-01-29', '97110', '95.00'], ['2025-01-29', '97140', '85.00'],
  ]);
  assert.match(forms[0].notes[0], /^This EOB has 4 claims\. This form is claim 1 of 4 \(2025-0113-48213\)\./);
});

test('an EOB summary: its amounts as a box of labels over values, and a procedure line over its row of amounts', () => {
  const { kind, forms: [claim, more] } = read('eob-summary');
  assert.equal(kind, 'eob');
  assert.equal(more, undefined);
  assert.deepEqual(claim.header, {
    plan: 'Silver Pine Assurance', member: 'Ben Lee', memberId: 'SPA-55120984', claim: 'SP25-0301-77812', practice: 'Juniper Pediatrics', payee: 'Juniper Pediatrics',
    doctor: 'Omar Reyes, MD', npi: '1558877664', totalBilled: '475.00', totalAllowed: '300.00', totalPaid: '240.00', totalOwe: '60.00',
    remarks: 'N381 Consult our contractual agreement for restrictions and billing/payment information.',
  });
  assert.deepEqual(claim.lines, [{ date: '2025-02-11', code: '99204', desc: 'New patient office or other outpatient visit, 45 minutes',
    billed: '475.00', paid: '240.00', owe: '60.00', reasonCodes: 'N381' }]);
});

test('an itemized practice bill: each row\'s credits in their boxes beside its charge, the summary and aging boxes as totals only', () => {
  const { kind, forms: [bill] } = read('bill-itemized');
  assert.equal(kind, 'statement');
  assert.deepEqual(pick(bill.header, 'practice', 'doctor', 'npi', 'tin', 'account', 'statementDate', 'dueDate', 'totalCharges', 'totalInsPaid',
    'totalAdjustments', 'totalPatientPaid', 'balanceDue'), {
    practice: 'Sunrise Family Medicine, PC', doctor: 'Maria Okafor, MD', npi: '1487654321', tin: '88-1234567', account: 'SFM-204518',
    statementDate: '2025-03-05', dueDate: '2025-03-31', totalCharges: '585.00', totalInsPaid: '115.00', totalAdjustments: '234.00',
    totalPatientPaid: '40.00', balanceDue: '196.00',
  });
  assert.deepEqual(bill.lines, [
    // A credit column printing 0.00 gives a box of 0, as printed.
    { date: '2025-01-06', code: '99213', desc: 'Office visit, established patient', charge: '200.00', insPaid: '100.00', adjustment: '80.00', patientPaid: '0.00' },
    { date: '2025-01-06', code: '36415', desc: 'Routine venipuncture', charge: '25.00', insPaid: '15.00', adjustment: '10.00', patientPaid: '0.00' },
    { date: '2025-02-03', code: '99214', desc: 'Office visit, established patient', charge: '285.00', insPaid: '0.00', adjustment: '115.00', patientPaid: '20.00' },
    { date: '2025-02-03', code: '85025', desc: 'Complete blood count, automated', charge: '45.00', insPaid: '0.00', adjustment: '15.00', patientPaid: '0.00' },
    { date: '2025-02-03', code: 'G2211', desc: 'Visit complexity add-on', charge: '30.00', insPaid: '0.00', adjustment: '14.00', patientPaid: '0.00' },
    { date: '2025-02-20', desc: 'Payment by check #1042 - thank you', patientPaid: '20.00' },
  ]);
});

test('a hospital summary bill and an invoice with decimal commas: totals and signs as printed', () => {
  const hospital = read('bill-hospital-summary');
  assert.equal(hospital.kind, 'statement');
  assert.deepEqual(pick(hospital.forms[0].header, 'practice', 'account', 'statementDate', 'dueDate', 'visitFrom', 'totalCharges', 'totalInsPaid',
    'totalAdjustments', 'totalPatientPaid', 'balanceDue'), {
    practice: 'Mercy Ridge Regional Hospital', account: '7730021458', statementDate: '2025-04-02', dueDate: '2025-04-30', visitFrom: '2025-03-10',
    totalCharges: '18450.75', totalInsPaid: '12200.00', totalAdjustments: '4950.75', totalPatientPaid: '45.00', balanceDue: '1255.00',
  });
  // No row of its own: the codes of its care on one line for the ledger.
  assert.deepEqual(hospital.forms[0].lines, [{ date: '2025-03-10', code: '99223, 71046, 93005' }]);
  const invoice = read('bill-decimal-commas');
  assert.deepEqual(pick(invoice.forms[0].header, 'practice', 'account', 'statementDate', 'balanceDue'),
    { practice: 'Lakeside Travel Clinic', account: 'LTC-88120', statementDate: '2025-03-18', balanceDue: '1232.06' });
  assert.deepEqual(invoice.forms[0].lines.map((line) => [line.date, line.charge, line.patientPaid]), [
    ['2025-03-16', '185.00', undefined], ['2025-03-16', '1234.56', undefined], ['2025-03-16', '62.50', undefined], ['2025-03-18', undefined, '250.00'],
  ]);
});

test('a billing system\'s statement: wrapped headings and cells, a provider column and empty cells read under their headings', () => {
  const { forms: [bill] } = read('bill-wrapped-cells');
  assert.deepEqual(pick(bill.header, 'practice', 'account', 'statementDate', 'dueDate', 'totalCharges', 'totalInsPaid', 'totalAdjustments',
    'totalPatientPaid', 'balanceDue'), {
    practice: 'Lakeview Family Medicine', account: 'LFM-30417', statementDate: '2025-04-08', dueDate: '2025-05-01', totalCharges: '383.00',
    totalInsPaid: '161.00', totalAdjustments: '93.60', totalPatientPaid: '48.00', balanceDue: '80.40',
  });
  assert.deepEqual(bill.lines, [
    { date: '2025-03-12', code: '99214', desc: 'Office visit, established patient', doctor: 'Dr. Maria Chen', charge: '245.00', insPaid: '120.00',
      adjustment: '76.60', patientPaid: '20.00' },
    { date: '2025-03-12', code: '80061', desc: 'Lipid profile', doctor: 'Dr. Maria Chen', charge: '68.00', insPaid: '41.00', adjustment: '17.00' },
    { date: '2025-03-26', code: '90686', desc: 'Influenza vaccine, preservative free', doctor: 'Clara Diaz, NP', charge: '42.00' },
    { date: '2025-03-26', code: '90471', desc: 'Immunization administration, first vaccine', doctor: 'Clara Diaz, NP', charge: '28.00', patientPaid: '28.00' },
  ]);
});

test('headings set to the left over amounts set to the right, wrapped over two lines; a payment printed in the balance column', () => {
  const { forms: [bill] } = read('bill-left-headings');
  assert.deepEqual(bill.lines, [
    { date: '2025-04-02', desc: 'Consultation, new patient, moderate complexity', qty: '1', charge: '310.00', insPaid: '180.00', adjustment: '90.00' },
    { date: '2025-04-02', desc: 'Electrocardiogram, routine with interpretation', qty: '1', charge: '85.00', insPaid: '50.00', adjustment: '20.00' },
    // Printed in the balance column, which is no box, the payment reads by its words.
    { date: '2025-04-09', desc: 'Payment received, thank you', patientPaid: '55.00' },
  ]);
});

test('a plan\'s EOB: wrapped headings over cells centred on their rows, the practice as provider, the member\'s box', () => {
  const { kind, forms: [claim] } = read('eob-member-rows');
  assert.equal(kind, 'eob');
  assert.deepEqual(claim.header, {
    plan: 'Copper Basin Health Plan', member: 'Ann Lee', memberId: 'CBH448812-01', group: 'GRP-20417', claim: 'CB25-0412-33871', patient: 'Sam Lee',
    practice: 'Riverside Physical Therapy', totalBilled: '275.00', totalAllowed: '162.00', totalPaid: '125.60', totalOwe: '36.40',
  });
  assert.deepEqual(claim.lines, [
    { date: '2025-04-01', code: '97161', desc: 'Physical therapy evaluation, low complexity', billed: '180.00', discount: '75.00', allowed: '105.00',
      copay: '25.00', paid: '80.00', owe: '25.00' },
    { date: '2025-04-01', code: '97110', desc: 'Therapeutic exercise, each 15 minutes', billed: '95.00', discount: '38.00', allowed: '57.00',
      coinsurance: '11.40', paid: '45.60', owe: '11.40' },
  ]);
});

test('a statement of two accounts printed without table headings, over three pages: every row, its account, its credits', async () => {
  const bytes = fs.readFileSync(path.join(PAGE_FIXTURES, 'statements', 'itemized-two-accounts.pdf'));
  const { kind, forms: [bill] } = formsOfPaper(plain(B.readPaper({ pages: await pdfPageRows(bytes) })));
  assert.equal(kind, 'statement');
  assert.deepEqual(pick(bill.header, 'practice', 'practicePhone', 'patient', 'guarantor', 'statementDate', 'dueDate', 'totalCharges',
    'totalAdjustments', 'totalInsPaid', 'totalPatientPaid', 'balanceDue', 'account'), {
    practice: 'Desert Springs Medical Center', practicePhone: '(702) 555-0148', patient: 'Rivera, Ana M', guarantor: '#40718',
    statementDate: '2025-11-05', dueDate: '2025-12-05', totalCharges: '2596.36', totalAdjustments: '980.40', totalInsPaid: '1290.00',
    totalPatientPaid: '75.00', balanceDue: '250.96', account: undefined,
  });
  const er = { account: '88120045' };
  const imaging = { account: '88120371' };
  assert.deepEqual(bill.lines, [
    { date: '2025-10-20', code: '99284', desc: 'ER visit, moderate severity', qty: '1', charge: '1450.00', ...er },
    { date: '2025-10-20', code: '85025', desc: 'Complete blood count with automated differential', qty: '1', charge: '48.50', ...er },
    { date: '2025-10-20', code: 'J2405', desc: 'Ondansetron injection 1 mg (Zofran)', qty: '4', charge: '12.00', ...er },
    { date: '2025-10-21', code: '63700001', desc: 'Hydrocodone-acetaminophen 5-325 mg Tablet (0406-0125-23)', qty: '1', charge: '46.86', ...er },
    { date: '2025-10-30', code: 'PMT', desc: 'Insurance Payment', insPaid: '640.00', ...er },
    { date: '2025-10-30', code: 'ADJ', desc: 'Contractual Adjustment', adjustment: '705.36', adjLabel: 'Contractual Adjustment', ...er },
    { date: '2025-11-02', code: 'PAY', desc: 'Patient Payment - Thank You', patientPaid: '75.00', ...er },
    { date: '2025-11-03', code: '73610', desc: 'X-ray ankle, complete 3+ views', qty: '1', charge: '629.00', ...imaging },
    { date: '2025-11-04', code: 'PMT', desc: 'Insurance Paid', insPaid: '340.00', ...imaging },
    { date: '2025-11-04', code: 'ADJ', desc: 'Network Discount', adjustment: '215.04', adjLabel: 'Network Discount', ...imaging },
    // Printed after a page break without an account heading: the doctor who bills separately, no account.
    { date: '2025-10-20', code: '99284', modifiers: '26', desc: 'ER physician services', qty: '1', charge: '410.00', doctor: 'Maria Okafor, MD' },
    { date: '2025-11-01', code: 'PMT', desc: 'Insurance Payment', insPaid: '310.00' },
    { date: '2025-11-01', code: 'ADJ', desc: 'Contractual Adjustment', adjustment: '60.00', adjLabel: 'Contractual Adjustment' },
  ]);
});

function formsOfPaper(paper) {
  return { kind: paper.kind, forms: formsOf(paper) };
}

test('the plan letters: an approval, an approval in a two-column table with its date written out, a denial', async () => {
  const letter = async (name) => {
    const bytes = fs.readFileSync(path.join(PAGE_FIXTURES, 'plan-letters', `${name}.pdf`));
    const paper = formsOfPaper(plain(B.readPaper({ pages: await pdfPageRows(bytes) })));
    assert.equal(paper.kind, 'letter', name);
    return paper.forms[0].header;
  };
  assert.deepEqual(await letter('approval'), {
    plan: 'Molina Healthcare of Nevada', decision: 'Approved', letterDate: '2025-03-01', authNo: '25A0312345',
    service: 'MRI lower extremity joint without contrast', units: '1', from: '2025-03-05', to: '2025-06-03', requestedBy: 'PATEL, ANITA',
    practice: 'DESERT SPRINGS IMAGING CENTER',
  });
  assert.deepEqual(await letter('approval-long-date'), {
    plan: 'Copper Basin Health Plan', decision: 'Approved', letterDate: '2025-04-02', authNo: 'CB-PA-2025-01822',
    service: 'Physical therapy, therapeutic exercise and evaluation', units: '12', from: '2025-04-07', to: '2025-07-06',
    requestedBy: 'Maria Chen, MD', practice: 'Riverside Physical Therapy',
  });
  const denial = await letter('denial');
  assert.deepEqual(pick(denial, 'decision', 'letterDate', 'authNo', 'service', 'requestedBy', 'noPay', 'appealBy'), {
    decision: 'Denied', letterDate: '2025-06-02', authNo: '25C0500001',
    service: 'Sleep study polysomnography, attended, sleep staging with 4 or more parameters', requestedBy: 'NEVADA SLEEP CENTER LLC',
    noPay: 'You do not have to pay for this service.', appealBy: '2025-08-01',
  });
  assert.match(denial.reason, /^We denied the medical services\/items listed above because the records sent do not show that a home sleep test/);
});

test('real PDFs of other kinds (../shared/fixtures/pdf) are no bill, EOB or plan letter: no forms', async () => {
  const names = fs.readdirSync(SHARED_PDF).filter((name) => name.endsWith('.pdf') && !name.includes('malformed'));
  assert.ok(names.length >= 5);
  for (const name of names) {
    const pages = await pdfPageRows(fs.readFileSync(path.join(SHARED_PDF, name)));
    assert.deepEqual(plain(B.readPaper({ pages })), { kind: 'none', forms: [] }, name);
    // Read as a plan letter all the same, it gives no decision, service or dates from its sentences.
    for (const form of plain(B.readPaper({ pages }, { as: 'letter' })).forms) {
      const header = Object.fromEntries(Object.entries(form.header).map(([id, heard]) => [id, heard.value]));
      assert.equal(header.decision, 'Other letter', name);
      for (const id of ['service', 'from', 'to', 'requestedBy', 'practice', 'appealBy']) assert.equal(header[id], undefined, `${name} ${id}`);
    }
  }
  await assert.rejects(pdfPageRows(fs.readFileSync(path.join(SHARED_PDF, 'va_malformed_no_trailer.pdf'))));
});

test('service tiles printed two abreast in a fixed-width font: a tile beside another gives the claim no total of its own figures', () => {
  // The claim's totals stand in a box of their own; "Plan paid $100.00" of the first tile is no claim's.
  const { kind, forms: [claim] } = read('eob-tiles-beside-mono');
  assert.equal(kind, 'eob');
  assert.ok(!['100.00', '20.00'].includes(claim.header.totalPaid), `totalPaid ${claim.header.totalPaid}`);
  assert.ok(['2910.00', undefined].includes(claim.header.totalPaid));
});
