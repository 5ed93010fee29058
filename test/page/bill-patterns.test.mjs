// The bill and EOB readers' shared patterns and the paper kinds, as tables of
// one-line cases ending with hostile input.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { billsReader } from './bills.mjs';

const B = billsReader();

test('amounts: signs, separators and the misread dollar sign', () => {
  const cases = [
    ['(1,234.56)', [-1234.56]],
    ['1,234.56-', [-1234.56]],
    ['1,234.56 CR', [-1234.56]],
    ['45.00 CR', [-45]],
    ['45.00 CREDIT', [-45]],
    ['$(45.00)', [-45]],
    ['$-45.00', [-45]],
    ['Copay $10.00-$20.00', [10, 20]],
    ['10.00-20.00', [10, 20]],
    ['Anesthesia 45.00 CRNA', [45]],
    ['(see 45.00)', [45]],
    ['1.234,56', [1234.56]],
    ['123,45', [123.45]],
    ['$1,200.00 and $45.00', [1200, 45]],
    ['-$12.50', [-12.5]],
    ['12.345', []],
    ['A12.50', [12.5]],
    ['S45.00', [45]],
    ['Paid 0.00 of 30.00', [0, 30]],
    ['1,234.567', []],
    ['cr 45.00 cr', [45]],
    ['', []],
    [null, []],
    [42, []],
    ['9'.repeat(5000), []],
  ];
  for (const [text, expected] of cases) assert.deepEqual(plain(B.moneys(text)), expected, String(text).slice(0, 40));
});

test('iso: the first day of a text on the calendar, in any printed form', () => {
  const cases = [
    ['1/2/25', '2025-01-02'],
    ['1/2/75', '1975-01-02'],
    ['Service 01-02-2025 and 03/04/2025', '2025-01-02'],
    ['12/31/2024', '2024-12-31'],
    ['13/02/2025 and Feb 3, 2025', '2025-02-03'],
    ['1/32/2025', ''],
    ['Feb 31, 2025', ''],
    ['02/30/2025', ''],
    ['1/2/025', ''],
    ['Jan. 5, 2025', '2025-01-05'],
    ['JANUARY 15 2025', '2025-01-15'],
    ['5 January 2025', '2025-01-05'],
    ['Sept 3, 2025', '2025-09-03'],
    ['sep 30, 2025', '2025-09-30'],
    ['Jan 45, 2025', ''],
    ['2025-01-02', '2025-01-02'],
    ['no date here', ''],
    [undefined, ''],
    ['\u0000\uffff<script>1/2/25</script>', '2025-01-02'],
  ];
  for (const [text, expected] of cases) assert.equal(B.iso(text), expected, String(text));
});

test('procedure codes: CPT and HCPCS as whole words, with a modifier after a hyphen', () => {
  const codesOf = (code) => B.parseBill(`01/02/2025 ${code} Office visit 100.00`).visits[0].codes;
  const cases = [
    ['99213', '99213'],
    ['99213-25', '99213-25'],
    ['J1100', 'J1100'],
    ['W1234', ''],
    ['j1100', ''],
    ['123456', ''],
    ['9921', ''],
  ];
  for (const [code, expected] of cases) assert.equal(codesOf(code), expected, code);
});

test('claim numbers: labels a poor copy garbles count, a claim number needs a digit', () => {
  const claimOf = (line) => B.parseEob(`${line}\nPlan Paid: $80.00`).claims.map((claim) => claim.claim);
  const cases = [
    ['Claim Number: 2026-M-99887', ['2026-M-99887']],
    ['Ciaim Number: 2026-M-99887', ['2026-M-99887']],
    ['Claim #: A1234567', ['A1234567']],
    ['CLAIM NO. 88812345', ['88812345']],
    ['Claim ID 55501-X', ['55501-X']],
    ['Claim summary', ['']],
    ['Claim Number: 1234', ['']],
    ['Claim Number: <img src=x onerror=alert(1)>', ['']],
  ];
  for (const [line, expected] of cases) assert.deepEqual(plain(claimOf(line)), expected, line);
});

test('column headings: overlapping names are read once, the longer first', () => {
  const cases = [
    ['Date Code Billed Allowed Plan Paid You Owe', ['billed', 'allowed', 'paid', 'patient']],
    ['Billed Amount  Allowed Amount', ['billed', 'allowed']],
    ['Amount Not Covered  Patient Savings  Remark', ['notCovered', 'savings']],
    ['Coinsurance/Copay Amount  Deductible  A11owed', ['coinsurance', 'deductible', 'allowed']],
    ['Network Discount Amount  Medicare-Approved Amount  Medicare Paid Provider', ['discount', 'allowed', 'paid']],
    ['Maximum You May Be Billed', ['patient']],
    ['', []],
    [null, []],
  ];
  for (const [text, expected] of cases) assert.deepEqual(plain(B.headerCols(text)), expected, String(text));
});

test('classify: EOB titles or words, plan letters, bills', () => {
  const cases = [
    ['Explanation of Benefits\nAmount billed $200.00\nPlan paid $96.00', 'eob'],
    ['Explanation of Benefits\nPlan paid $96.00', ''],
    ['THIS IS NOT A BILL 200.00 96.00', 'eob'],
    ['Allowed 120.00 Deductible 0.00 Coinsurance 24.00 Claim 12345', 'eob'],
    ['Alowed 120.00 Doductible 0.00 Co-insurance 24.00 Remark CO45', 'eob'],
    ['Allowed 120.00 Deductible 0.00 Coinsurance 24.00 Claim 12345\nPay online at our site', 'bill'],
    ['Your request has been denied.', 'letter'],
    ['Notice of Authorization for physical therapy', 'letter'],
    ['Amount Due $40.00', 'bill'],
    ['Amount Due', ''],
    ['Statement\nCharges 200.00\nNew charges 45.00', 'bill'],
    ['Office visit 200.00', ''],
    ['', ''],
    [null, ''],
    [12.5, ''],
    ['<script>alert("explanation of benefits")</script> 1.00 2.00', 'eob'],
  ];
  for (const [text, expected] of cases) assert.equal(B.classify(text), expected, String(text));
});
