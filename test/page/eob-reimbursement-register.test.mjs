// Plans that reimburse the member up to a limit, registers of many claims grouped under each family member, and
// plan names as their letterheads and labels print them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadOpenScript, loadScripts, plain } from './harness.mjs';
import { wordRowLines } from './word-row-lines.mjs';

const reader = loadOpenScript(loadScripts(['provider-links']), 'bill-eob');
const { rows, line } = wordRowLines(7, 12);

const right = (text, edge) => [text, edge - 7 * text.length];
const values = (fields) => Object.fromEntries(Object.entries(fields).map(([id, box]) => [id, box.value]));
function read(page) {
  reader.pageNow = [rows(page)];
  const paper = plain(reader.run('readPaperOf({ pages: pageNow })'));
  return { kind: paper.kind, forms: paper.forms.map((form) => ({ header: values(form.header), lines: form.lines.map((each) => values(each.fields)) })) };
}

// Columns' right edges: billed, the limit, over it, plan paid, the member's cost.
const EDGES = [460, 560, 650, 740, 830];
function reimbursed(limitHeading, services, head = 'ClearView Vision', plan = 'ClearView Vision Plan') {
  return read([
    line(40, [head, 40]),
    line(70, ['Out-of-Network Reimbursement Statement', 40]),
    line(90, ['Plan', 40], [plan, 160]),
    line(106, ['Member', 40], ['Gregory Haldane', 160]),
    line(122, ['Claim No.', 40], ['V26-0319-04471', 160]),
    line(150, ['Date', 40], ['Service', 120], ['Code', 330], ['Amount Billed', 380], [limitHeading, 470], ['Over Limit', 580], ['Plan Paid', 670], ['Your Cost', 760]),
    ...services.map(([date, desc, code, ...figures], i) => line(170 + 18 * i, [date, 40], [desc, 120], [code, 330], ...figures.map((figure, k) => right(figure, EDGES[k])))),
    line(250, ['If you disagree with how we processed a claim, write to us within 180 days of the date processed at ClearView Vision', 40]),
    line(264, ['Benefits, Attn: Member Appeals, PO Box 30440, Grand Rapids, MI 49530. This is not a bill.', 40]),
  ]);
}
const SERVICES = [['03/09/26', 'Routine eye exam', 'S0620', '185.00', '50.00', '135.00', '50.00', '135.00'],
  ['03/14/26', 'Soft contact lenses, right', 'V2520-RT', '118.00', '105.00', '13.00', '105.00', '13.00']];

test('a limit the plan reimburses up to is the allowance, what is over it the part not covered', () => {
  for (const heading of ['Reimbursement Limit', 'Plan Limit', 'Maximum Reimbursement']) {
    const { kind, forms: [form] } = reimbursed(heading, SERVICES);
    assert.equal(kind, 'eob', heading);
    assert.deepEqual(form.lines.map(({ code, modifiers, billed, allowed, notCovered, paid, owe }) => [code, modifiers, billed, allowed, notCovered, paid, owe]), [
      ['S0620', undefined, '185.00', '50.00', '135.00', '50.00', '135.00'],
      ['V2520', 'RT', '118.00', '105.00', '13.00', '105.00', '13.00'],
    ], heading);
    // Written to "us … at" the address: the address alone.
    assert.equal(form.header.appealAddress, 'ClearView Vision Benefits, Attn: Member Appeals, PO Box 30440, Grand Rapids, MI 49530', heading);
  }
});

test('a claim the member sent in for reimbursement: what the receipt shows, what was reimbursed, what was not and what it cost them', () => {
  for (const [charged, notPaid, cost] of [['Receipt Amount', 'Amount Not Reimbursed', 'Your Out-of-Pocket Cost'], ['Amount Billed', 'Non-Reimbursable', 'Out-of-Pocket']]) {
    const { forms: [form] } = read([
      line(40, ['ClearView Vision', 40]),
      line(70, ['Explanation of Benefits', 40], ['THIS IS NOT A BILL', 400]),
      line(90, ['Member', 40], ['Gregory Haldane', 160]),
      line(106, ['Claim No.', 40], ['V26-0319-04471', 160]),
      line(150, ['Date', 40], ['Service', 120], ['Code', 330], [charged, 380], ['Amount Reimbursed', 520], [notPaid, 680], [cost, 860]),
      line(170, ['03/09/26', 40], ['Routine eye exam', 120], ['S0620', 330], right('185.00', 470), right('50.00', 590), right('135.00', 760), right('135.00', cost.length > 13 ? 1000 : 940)),
    ]);
    assert.deepEqual(form.lines.map(({ billed, paid, notCovered, owe }) => [billed, paid, notCovered, owe]), [['185.00', '50.00', '135.00', '135.00']], charged);
  }
});

test('a limit above the charge or below the payment is no allowance and fills no box', () => {
  const yearly = SERVICES.map(([date, desc, code, billed, , over, paid, owe]) => [date, desc, code, billed, '1,000.00', over, paid, owe]);
  const { forms: [form] } = reimbursed('Benefit Limit', yearly);
  assert.deepEqual(form.lines.map((each) => each.allowed), [undefined, undefined]);
  assert.deepEqual(form.lines.map((each) => each.paid), ['50.00', '105.00']);
});

test('a plan labelled with the whole name its letterhead prints short, or with a logo glyph, is the labelled name', () => {
  for (const [head, plan, expected] of [
    ['ClearView ◎ Vision', 'ClearView Vision Plan', 'ClearView Vision Plan'],
    ['Cedar Lantern Medicare Advantage', 'Cedar Lantern Medicare Advantage Choice (HMO-POS)', 'Cedar Lantern Medicare Advantage Choice (HMO-POS)'],
    // A label naming only a product of some other words is not the plan's whole name.
    ['Cedar Lantern Health Plan', 'Gold 1500', 'Cedar Lantern Health Plan'],
    ['ClearView ◎ Vision Benefits', 'Gold 1500', 'ClearView Vision Benefits'],
  ]) {
    const { forms: [form] } = reimbursed('Reimbursement Limit', SERVICES, head, plan);
    assert.equal(form.header.plan, expected, head);
  }
});

test('a plan name wrapped in its box with the product in brackets goes on to the line under', () => {
  const { forms: [form] } = read([
    line(40, ['Cedar Lantern Medicare Advantage', 40]),
    line(70, ['Plan', 40], ['Cedar Lantern Medicare Advantage', 160]),
    line(84, ['Choice (HMO-POS)', 160]),
    line(110, ['Member', 40], ['Ruth Castellano', 160]),
    line(126, ['Claim No.', 40], ['26281-0447190', 160]),
    line(150, ['Date', 40], ['Service', 120], ['Code', 330], ['Amount Billed', 380], ['Plan Allowed', 470], ['Plan Paid', 580], ['You Owe', 670]),
    line(170, ['10/02/26', 40], ['Office visit', 120], ['99214', 330], right('210.00', 460), right('128.40', 560), right('98.40', 650), right('30.00', 740)),
  ]);
  assert.equal(form.header.plan, 'Cedar Lantern Medicare Advantage Choice (HMO-POS)');
});

test('a register of claims grouped under rows naming each family member gives each claim its patient', () => {
  const claim = (top, number, provider, billed, paid, owe) => line(top, [number, 40], [provider, 150], ['01/06/26', 380],
    right(billed, 540), right(paid, 630), right(owe, 720));
  const { forms } = read([
    line(40, ['Tidewater Health Plan', 40]),
    line(70, ['Quarterly Explanation of Benefits', 40]), line(82, ['THIS IS NOT A BILL', 40]),
    line(90, ['Subscriber', 40], ['Desmond Achterberg', 160]),
    line(120, ['Claim Number', 40], ['Provider', 150], ['Service Date', 380], ['Amount Billed', 470], ['Plan Paid', 570], ['Your Share', 660]),
    line(140, ['DESMOND ACHTERBERG (Subscriber)', 40]),
    claim(158, '26011400318', 'Harbor Point Family Medicine', '215.00', '98.40', '30.00'),
    claim(176, '26012200977', 'Tidewater Imaging Associates', '1,480.00', '0.00', '412.66'),
    line(200, ['LUCIA ACHTERBERG (Spouse)', 40]),
    claim(218, '26010900551', "Bayshore Women's Health", '392.00', '245.10', '0.00'),
    line(242, ['Noor Achterberg - Dependent', 40]),
    claim(260, '26011300088', 'Little Harbor Pediatrics', '198.00', '91.45', '30.00'),
    line(284, ['Patient: Felix Achterberg', 40]),
    claim(302, '26012000333', 'Little Harbor Pediatrics', '230.00', '152.60', '0.00'),
    line(326, ['Mara Achterberg', 40]),
    claim(344, '26021700705', 'Meridian Diagnostic Labs', '64.00', '18.42', '0.00'),
    // A provider's name over its claims names no patient.
    line(368, ['Harbor Point Family Medicine', 40]),
    claim(386, '26031000840', 'Harbor Point Family Medicine', '215.00', '98.40', '30.00'),
  ]);
  // The name as the row prints it, capitals and all.
  assert.deepEqual(forms.map((form) => [form.header.claim, form.header.patient]), [
    ['26011400318', 'DESMOND ACHTERBERG'], ['26012200977', 'DESMOND ACHTERBERG'], ['26010900551', 'LUCIA ACHTERBERG'], ['26011300088', 'Noor Achterberg'],
    ['26012000333', 'Felix Achterberg'], ['26021700705', 'Mara Achterberg'], ['26031000840', undefined],
  ]);
});

test('notes under a numbered section heading explain the codes of every claim above them', () => {
  const claimRows = (top, number, code, note) => [
    line(top, [`Claim number ${number}`, 40], ['Processed 10/08/2026', 400]),
    line(top + 24, ['Service provided', 40], ['Date of service', 330], ['Amount Billed', 460], ['Plan Paid', 580], ['Your Share', 680], ['Notes', 790]),
    line(top + 44, ['Office visit', 40], [code, 200], ['10/02/2026', 330], right('$210.00', 550), right('$131.20', 650), right('$0.00', 750), [note, 800]),
    line(top + 62, ['Claim total', 40], right('$210.00', 550), right('$131.20', 650), right('$0.00', 750)),
  ];
  const { forms } = read([
    line(40, ['Cedar Lantern Medicare Advantage', 40]),
    line(60, ['Explanation of Benefits', 40], ['THIS IS NOT A BILL', 400]),
    line(80, ['Member', 40], ['Ruth Castellano', 160]),
    ...claimRows(120, '26281-0447190', '99214', 'A'),
    ...claimRows(220, '26285-1103362', '99213', 'B'),
    // The first claim goes on further down, its line under a note of its own.
    ...claimRows(320, '26281-0447190', '36415', 'C'),
    line(420, ['Section 3: Notes about your claims', 40]),
    line(440, ['A', 40], ['This service is covered in full when you see a network provider.', 60]),
    line(456, ['B', 40], ['Your copayment for a specialist visit is $40.00.', 60]),
    line(472, ['C', 40], ['A blood draw is paid with the visit.', 60]),
  ]);
  assert.deepEqual(forms.map((form) => form.header.remarks), [
    'A This service is covered in full when you see a network provider. C A blood draw is paid with the visit.', 'B Your copayment for a specialist visit is $40.00.',
  ]);
});
