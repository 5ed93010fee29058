// Who an EOB's claim was paid to and by which check or transfer, however the
// paper prints it (a label whose value runs on into the way it was paid, a
// grid of payment labels set beside other blocks, a sentence), and whose plan
// it is when an administrator prints its own name at the top.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');

const { rows, line } = wordRowLines(7, 12);

function headers(lines) {
  reader.pagesNow = [rows(lines)];
  const read = plain(reader.run('readPaperOf({ pages: pagesNow })'));
  return read.forms.map((form) => Object.fromEntries(Object.entries(form.header).map(([id, box]) => [id, box.value])));
}

// Lines in a letterhead's large type.
const big = wordRowLines(14, 28);
function headersWithBig(large, lines) {
  reader.pagesNow = [`${big.rows(large)}\n${rows(lines)}`];
  const read = plain(reader.run('readPaperOf({ pages: pagesNow })'));
  return read.forms.map((form) => Object.fromEntries(Object.entries(form.header).map(([id, box]) => [id, box.value])));
}

const pick = (header, ids) => Object.fromEntries(ids.map((id) => [id, header[id]]));

const TABLE = [
  line(300, ['Date', 40], ['Code', 120], ['Service', 200], ['Billed', 520], ['Allowed', 600], ['Plan Paid', 690], ['You Owe', 780]),
  line(316, ['01/14/26', 40], ['99204', 120], ['New patient visit', 200], ['420.00', 520], ['172.00', 600], ['132.00', 690], ['40.00', 780]),
  line(332, ['Claim total', 40], ['420.00', 520], ['172.00', 600], ['132.00', 690], ['40.00', 780]),
];

test('an administrator\'s letterhead gives the plan it acts for; the group under a policy-or-group label; a payee run on into its check', () => {
  const [header] = headers([
    line(40, ['Meridian Benefit Administrators, Inc.', 40]),
    line(58, ['Third party administrator for the Bracken Valley Foods Employee Health Plan, a self-funded plan.', 40]),
    line(90, ['Explanation of Benefits', 40], ['Employee', 600], ['Odalys M. Ferreira', 720]),
    line(106, ['Member ID', 600], ['BVF0093316', 720]),
    line(122, ['Policy / Group No.', 600], ['BVF-2200', 720]),
    line(180, ['Claim number 26-014-0093851', 40]),
    line(196, ['Provider', 40], ['Lakeside Regional Hospital', 200]),
    line(212, ['Paid to', 40], ['Lakeside Regional Hospital — Check 7730418', 200]),
    ...TABLE,
  ]);
  assert.deepEqual(pick(header, ['plan', 'group', 'payee', 'checkNo']), {
    plan: 'Bracken Valley Foods Employee Health Plan', group: 'BVF-2200', payee: 'Lakeside Regional Hospital', checkNo: '7730418',
  });
  // What the plan is told wrapped to the next line.
  const [wrapped] = headers([
    line(40, ['Meridian Benefit Administrators, Inc.', 40]),
    line(58, ['Third party administrator for the Bracken Valley Foods Employee Health Plan, a', 40]),
    line(74, ['self-funded plan.', 40]),
    line(180, ['Claim number 26-014-0093851', 40]),
    ...TABLE,
  ]);
  assert.equal(wrapped.plan, 'Bracken Valley Foods Employee Health Plan');
});

test('the plan under its label holds the letterhead\'s shorter name; a plan\'s label run into its cell is no part of it', () => {
  const facts = (plan) => [
    line(40, ['MERIDIAN GLOBAL', 40]),
    line(58, ['Travel Medical · Claims Administration', 40]),
    line(90, ['Claim Settlement Statement', 40]),
    line(120, ['MEMBER', 40], ['PLAN', 300]),
    line(134, ['Corwin Maddox', 40], [plan, 300]),
    line(180, ['Claim number MGT-26-0311842', 40]),
    ...TABLE,
  ];
  assert.equal(headers(facts('Meridian Global Travel Medical'))[0].plan, 'Meridian Global Travel Medical');
  // A plan of another name under the label is not taken over the letterhead's.
  assert.equal(headers(facts('Gold Traveller 2026'))[0].plan, 'Travel Medical');
  const [rail] = headers([
    line(40, ['Benefits Statement', 40]),
    line(58, ['Member BRENNAN, COLLEEN T', 40]),
    line(74, ['Plan MOUNTAIN STATES HEALTH COOPERATIVE', 40]),
    line(180, ['Claim number 25-00041187', 40]),
    ...TABLE,
  ]);
  assert.equal(rail.plan, 'MOUNTAIN STATES HEALTH COOPERATIVE');
  // A provider's name under its run-in label beside the rail is no plan's.
  const [provider] = headers([
    line(40, ['Your Claims Summary', 40]),
    line(58, ['Member Danielle Moreau', 40], ['Provider Riverbend Community Health Center', 400]),
    line(74, ['Plan Sunwater Health Medicaid Plan', 40]),
    line(180, ['Claim number 2026042200871', 40]),
    ...TABLE,
  ]);
  assert.equal(provider.plan, 'Sunwater Health Medicaid Plan');
  // A tier's number wrapped under the name in its large type.
  const [tier] = headersWithBig([big.line(40, ['Tallgrass Health Partners HSA Bronze', 40]), big.line(72, ['3300', 40])], [
    line(120, ['P.O. Box 30755 · Salt Lake City, UT 84130-0755', 40]),
    line(180, ['Claim number 26041-0093318', 40]),
    ...TABLE,
  ]);
  assert.equal(tier.plan, 'Tallgrass Health Partners HSA Bronze 3300');
});

test('a grid of payment labels beside the notes and a summary box, taken into their rows, still gives payee and check', () => {
  const [header] = headers([
    line(40, ['Granite Ridge Mutual Insurance Company', 40]),
    line(70, ['EXPLANATION OF REVIEW', 40]),
    line(100, ['Claim # WC-25-118403', 40]),
    line(116, ['Provider', 40], ['Tri-County Orthopedic & Spine', 200]),
    ...TABLE,
    line(380, ['Reason code descriptions', 40], ['Payment', 420], ['Bill summary', 900]),
    line(400, ['W1 Reduced to the fee schedule.', 40], ['Payee', 420], ['Tri-County Orthopedic & Spine', 540], ['Billed', 900], ['420.00', 1050]),
    line(420, ['Check no.', 420], ['0048812', 540], ['Reductions', 900], ['248.00', 1050]),
    line(440, ['P2 Reduced per the network.', 40], ['Check date', 420], ['06/04/2025', 540], ['Allowed', 900], ['172.00', 1050]),
  ]);
  assert.deepEqual(pick(header, ['payee', 'checkNo']), { payee: 'Tri-County Orthopedic & Spine', checkNo: '0048812' });
  // A row of payment labels over a claim's row whose check cell is empty: the claim's number is no check's.
  const [empty] = headers([
    line(40, ['Harbor Vision Plan', 40]),
    line(100, ['Claim Number V250711093', 40]),
    ...TABLE,
    line(380, ['Payments Made on These Claims', 40]),
    line(400, ['Claim Number', 40], ['Payment Made To', 300], ['Check / EFT Number', 700]),
    line(416, ['V250711093', 40], ['Northgate Eye Studio', 300]),
  ]);
  assert.deepEqual(pick(empty, ['payee', 'checkNo']), { payee: 'Northgate Eye Studio', checkNo: undefined });
  // A payee named a group beside its check number: the number is no group's.
  const [practiceGroup] = headers([
    line(40, ['Keystone Senior Supplement Plan G', 40]),
    line(100, ['CLAIM NUMBER', 40], ['PATIENT', 300]),
    line(116, ['26274-0081-553', 40], ['Walter E. Brandtner', 300]),
    line(140, ['PAID TO', 40], ['CHECK/EFT NO.', 700]),
    line(156, ['Northridge Cardiology Group', 40], ['770341922', 700]),
    ...TABLE,
  ]);
  assert.deepEqual(pick(practiceGroup, ['payee', 'checkNo', 'group']), { payee: 'Northridge Cardiology Group', checkNo: '770341922', group: undefined });
});

test('a payee told beside a box of figures ends with its own cell, or goes on to its own column\'s next line', () => {
  const [beside] = headers([
    line(40, ['Lakeshore Health Plan', 40]),
    line(100, ['Claim ID 2026-0311-448157', 40]),
    line(120, ['Provider North Harbor Imaging', 40], ['Payment sent to North Harbor Imaging', 400]),
    line(136, ['Provider billed', 800], ['$1,544.00', 950]),
    line(152, ['Treating provider Rafael Lindqvist, MD', 40], ['Payment number EFT 7731022', 400]),
    ...TABLE,
  ]);
  assert.equal(beside.payee, 'North Harbor Imaging');
  const [wrapped] = headers([
    line(40, ['Keystone Senior Supplement Plan G', 40]),
    line(100, ['Claim ID 26274-0081-553', 40]),
    line(120, ['Patient Walter E. Brandtner', 40], ['Payment sent to Northridge Cardiology', 400]),
    line(136, ['Provider Northridge Cardiology Group', 40], ['Group', 400]),
    line(152, ['Treating provider Anselm Kovac, MD', 40], ['Payment number 770341922', 400]),
    ...TABLE,
  ]);
  assert.equal(wrapped.payee, 'Northridge Cardiology Group');
  // A name under its label, over a table's heading at the same left: the heading's word is none of it.
  const [overTable] = headers([
    line(40, ['Meridian Crest Insurance Company', 40]),
    line(100, ['Claim 2026019R0447812', 40]),
    line(120, ['PROVIDER', 40], ['NETWORK STATUS', 400]),
    line(136, ['LAKESHORE SPORTS REHAB PC', 40], ['In network', 400]),
    line(156, ['PAYMENT ISSUED TO', 40]),
    line(172, ['LAKESHORE SPORTS REHAB PC', 40]),
    line(188, ['Service', 40], ['Procedure', 120]),
    line(202, ['Date', 40], ['Code', 120], ['Billed', 520], ['Allowed', 600], ['Plan Paid', 690], ['You Owe', 780]),
    line(218, ['01/14/26', 40], ['97110', 120], ['165.00', 520], ['88.56', 600], ['70.85', 690], ['17.71', 780]),
    line(234, ['Claim total', 40], ['165.00', 520], ['88.56', 600], ['70.85', 690], ['17.71', 780]),
  ]);
  assert.equal(overTable.payee, 'LAKESHORE SPORTS REHAB PC');
});

test('payments told in sentences: a member paid as "you", a wire\'s or deposit\'s reference', () => {
  const cases = [
    ['Reimbursed to you, Corwin Maddox, by direct deposit to your account ending 4471 on 19 March 2026, reference\nDD-20260319-4471.',
      { payee: 'Corwin Maddox', checkNo: 'DD-20260319-4471' }],
    ['Paid to Hospital Lusitano do Porto by international wire transfer in euros, reference SWIFT MGTP2603170021. The hospital should not bill you.',
      { payee: 'Hospital Lusitano do Porto', checkNo: 'SWIFT MGTP2603170021' }],
    // A claim's reference is no payment's.
    ['Benefits of $64.20 were paid to Harbor Dental, claim reference 55120877.', { payee: 'Harbor Dental', checkNo: '' }],
  ];
  for (const [text, told] of cases) {
    reader.textNow = text;
    assert.deepEqual(plain(reader.run('paymentTold(textNow)')), told, text);
  }
  // A member paid under their name in capitals, last name first.
  const [member] = headers([
    line(40, ['Keystone Trades Benefit Fund', 40]),
    line(60, ['Member: KOWALCZYK, WALTER J', 40]),
    line(100, ['Claim number 26-00718', 40]),
    ...TABLE,
    line(360, ['Payment issued to KOWALCZYK, WALTER J, check/EFT no. 00785090.', 40]),
  ]);
  assert.deepEqual(pick(member, ['payee', 'checkNo']), { payee: 'KOWALCZYK, WALTER J', checkNo: '00785090' });
  assert.deepEqual(plain(reader.run('payeeWithWay("Clearwater Neurology Associates (EFT 40022871)")')), { payee: 'Clearwater Neurology Associates', checkNo: 'EFT 40022871' });
  assert.deepEqual(plain(reader.run('payeeWithWay("Summit Orthopedic Associates")')), { payee: '', checkNo: '' });
});
