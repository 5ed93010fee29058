// Saving an entry into the records: the amounts it reads, its readable text,
// the template saves, the duplicate key, the date question's No and the batch.
import test from 'node:test';
import assert from 'node:assert/strict';
import { entryContext, filled, savedModel } from './entry-save-context.mjs';

const PRACTICES = [
  { id: 1, uid: 'k1', name: 'Sunrise Family Medicine', type: 'Clinic', doctors: [], doctorInfo: {}, npi: '', tin: '', status: 'Active' },
  { id: 2, uid: 'k2', name: 'Lakeside Imaging', type: 'Other', doctors: [], doctorInfo: {}, npi: '', tin: '', status: 'Active' },
];

function context(lists = {}, providers = PRACTICES) {
  return entryContext(savedModel([{ id: 1, name: 'Ann Lee', dob: '1980-02-03', ...lists }], providers));
}

const ledgerLine = (fields) => ({
  id: fields.uid.length, uid: 'x', dos: '', providerId: 0, provider: '', doctor: '', desc: 'Visit', claim: '', codes: '', ref: 'OVL-0001',
  charge: null, allowed: null, insurancePaid: null, patientResp: null, eobReceived: false, planId: null, selfPay: false, ...fields,
});

test('num reads printed amounts; sumOf adds a box over the lines', () => {
  const ctx = context();
  const cases = [
    ['$1,234.50', 1234.5], ['(12.50)', -12.5], ['  ', null], [null, null], ['$', 0], ['1.005', 1.01], ['-3', -3],
    ['1e2', 100], ['12.5.1', null], ['abc', null], ['($0.00)', 0], [42, 42],
  ];
  for (const [value, expected] of cases) assert.equal(ctx.get(`num(${JSON.stringify(value)})`), expected, String(value));
  assert.equal(ctx.get("sumOf([{ charge: '10.10' }, { charge: '' }, { charge: '(0.10)' }, {}], 'charge')"), 10);
  assert.equal(ctx.get("sumOf([{ charge: '' }, {}], 'charge')"), null);
  assert.equal(ctx.get("sumOf([{ copay: '0.1' }, { copay: '0.2' }], 'copay')"), 0.3);
});

test('entryText writes each value a line, with box numbers, lines, own names, leftovers and pasted words', () => {
  const ctx = context();
  ctx.value = filled('cms1500', {
    header: { b33: 'Sunrise Family Medicine, 1 Main St', b28: '120.00' },
    lines: [{ fromDate: '2026-03-01', code: '99213' }],
    free: [{ label: '', value: 'loose words', goesTo: '' }],
    custom: [{ name: 'Visit kind', value: 'follow-up', line: 1 }, { name: 'Room', value: '4', line: null }],
    leftovers: ['fifty', 'Service Line 1: blue'], transcript: 'box 28 120',
    paper: { name: 'Pasted text', kind: 'text', text: 'Total 120.00' },
  });
  const text = ctx.get('entryText(value)').split('\n');
  assert.match(text[0], /^CMS-1500 .*\(entered \d\d\/\d\d\/\d{4}\)$/);
  assert.deepEqual(text.slice(1), [
    '33 Billing Provider Name, Address, Phone: Sunrise Family Medicine, 1 Main St',
    '28 Total Charge: 120.00',
    'Service Line 1: 24A Date Of Service From 2026-03-01 · 24D CPT / HCPCS 99213',
    '(no name): loose words',
    'Visit kind (line 1): follow-up',
    'Room: 4',
    'Said but not placed: fifty | Service Line 1: blue',
    'What was heard: box 28 120',
    'Pasted words:', 'Total 120.00',
  ]);
});

test('visitChoices: the same claim whatever its case, the same amount, and no pick between two same-day lines', () => {
  const ctx = context({
    encounters: [
      ledgerLine({ uid: 'a', dos: '2026-03-01', providerId: 1, claim: 'AB-123' }),
      ledgerLine({ uid: 'bb', dos: '2026-03-05', providerId: 1, charge: 125 }),
      ledgerLine({ uid: 'ccc', dos: '2026-03-05', providerId: 2, charge: 80 }),
      ledgerLine({ uid: 'dddd', dos: '2026-03-09', providerId: 0 }),
    ],
  });
  const choose = (dos, practiceId, claim, amount) => ctx.get(`(() => { const c = visitChoices(householdOf(), ${JSON.stringify(dos)},
    practiceById(${practiceId}), ${JSON.stringify(claim)}, ${JSON.stringify(amount)}); return { list: c.list.map((l) => l.uid), pick: c.pick && c.pick.uid }; })()`);
  assert.deepEqual(choose('', 0, 'ab-123', null), { list: ['a'], pick: 'a' });
  assert.deepEqual(choose('2026-03-05', 99, '', 125), { list: ['bb', 'ccc'], pick: 'bb' });
  assert.deepEqual(choose('2026-03-05', 0, '', null), { list: ['bb', 'ccc'], pick: null });
  assert.deepEqual(choose('2026-03-05', 2, '', null), { list: ['ccc', 'bb'], pick: 'ccc' });
  assert.deepEqual(choose('2026-03-09', 1, '', null), { list: ['dddd'], pick: 'dddd' });
  assert.deepEqual(choose('2026-03-01', 0, 'ZZ-1', null), { list: ['a'], pick: 'a' });
});

test('an EOB matches the plan by name or member ID first, then one plan sharing a telling word', () => {
  const plans = [
    { id: 11, name: 'Lakeside Health Plan', member: 'M-77', status: 'Active' },
    { id: 12, name: 'Clearwater Medicaid Choice', member: 'R1', status: 'Active' },
    { id: 13, name: 'Summit Dental', member: '', status: 'Active' },
    { id: 14, name: 'Summit Vision', member: '', status: 'Active' },
  ];
  const ctx = context({ insurance: plans });
  const plan = (name, member = '') => ctx.get(`(eobPlanOf(householdOf(), ${JSON.stringify(name)}, ${JSON.stringify(member)}) || {}).id ?? null`);
  assert.equal(plan('Lakeside Health Plan'), 11);
  assert.equal(plan('Lakeside Health', 'M-77'), 11);
  assert.equal(plan('Riverbend Health'), null);
  assert.equal(plan('CLEARWATER Kids'), 12);
  assert.equal(plan('Summit Health'), null);
  assert.equal(plan('Blue Cross Blue Shield Plan'), null);
  assert.equal(plan(''), null);
});

const PDF = { name: 'statement.pdf', bytes: new Uint8Array([37, 80, 68, 70]), kind: 'pdf', text: '', textRead: true, claimIndex: 0, claimCount: 1 };
const lines = (ctx) => ctx.get('householdOf().encounters');
const records = (ctx) => ctx.get('householdOf().records');
const imports = (ctx) => ctx.get('(clinicalOf(activeProfileId).imports || [])');

test('a statement of two accounts: one bill each, a printed 0.00 owed only where that account adds up to it', async () => {
  const ctx = context();
  const message = await ctx.save(filled('statement', {
    header: { practice: 'Sunrise Family Medicine', balanceDue: '0.00', statementDate: '2026-04-01' },
    lines: [
      { account: 'A1', date: '2026-03-02', code: '99213', desc: 'Office visit', charge: '100.00', doctor: 'Dana Cruz' },
      { account: 'A1', date: '2026-03-02', insPaid: '-60.00' },
      { account: 'A1', date: '2026-03-02', adjustment: '(40.00)' },
      { account: 'A2', date: '2026-03-09', code: '80053', desc: 'Lab panel', charge: '50.00' },
      { account: 'A2', date: '2026-03-09', patientPaid: '20.00' },
    ],
    paper: PDF,
  }));
  assert.equal(message, '');
  assert.deepEqual(ctx.asked[0].groups.map((group) => [group.dos, group.amount]), [['2026-03-02', 100], ['2026-03-09', 50]]);
  const [second, first] = lines(ctx);
  assert.deepEqual([first.bill.account, first.bill.charges, first.bill.insPaid, first.bill.adjustments, first.bill.due], ['A1', 100, 60, 40, 0]);
  assert.deepEqual([second.bill.account, second.bill.patientPaid, second.bill.due, second.patientResp], ['A2', 20, null, null]);
  assert.deepEqual(first.bill.lines.map((line) => line.kind), ['charge', 'payment', 'adjustment']);
  assert.equal(first.doctor, 'Dana Cruz');
  assert.equal(first.providerId, 1);
  const [record] = records(ctx);
  assert.equal(record.type, 'Bills / Statements');
  assert.equal(record.name, 'Bill — Sunrise Family Medicine');
  assert.equal(record.dos, '2026-03-02');
  assert.equal(record.entry.template, 'statement');
  assert.equal(record.fileName, 'statement.pdf');
  assert.equal(ctx.documents.size, 1);
  const [entry] = imports(ctx);
  assert.deepEqual([entry.added.bills, entry.added.visits, entry.added.records, entry.stored.length], [2, 2, 1, 1]);
  assert.deepEqual(ctx.screens, ['done']);
});

test('one account takes the printed balance; a statement without lines still fills one line', async () => {
  const ctx = context();
  await ctx.save(filled('statement', {
    header: { practice: 'Lakeside Imaging', balanceDue: '$45.00' },
    lines: [{ date: '2026-02-01', charge: '145.00' }, { date: '2026-02-01', patientPaid: '10.00' }],
  }));
  const [line] = lines(ctx);
  assert.deepEqual([line.bill.due, line.patientResp, line.selfPay, line.eobImportId], [45, 55, true, imports(ctx)[0].id]);
  const bare = context();
  await bare.save(filled('statement', { header: { practice: 'Lakeside Imaging', totalCharges: '80.00', balanceDue: '80.00', visitFrom: '2026-01-05' } }));
  const made = lines(bare);
  assert.equal(made.length, 1);
  assert.deepEqual([made[0].dos, made[0].charge, made[0].desc, made[0].bill.due], ['2026-01-05', 80, 'Visit', 80]);
});

test('a statement for a line with its EOB amounts keeps them; a balance that differs is pointed out; a bill\'s own amounts are replaced', async () => {
  const typedLine = () => ledgerLine({
    uid: 'seen', id: 7, dos: '2026-03-02', providerId: 1, provider: 'Sunrise Family Medicine', codes: '99213',
    charge: 200, allowed: 150, insurancePaid: 120, patientResp: 30, eobReceived: true,
  });
  const statement = (balanceDue) => filled('statement', {
    header: { practice: 'Sunrise Family Medicine', balanceDue },
    lines: [
      { date: '2026-03-02', code: '99213', charge: '200.00' },
      { date: '2026-03-02', insPaid: '120.00' },
      { date: '2026-03-02', patientPaid: '10.00' },
    ],
  });
  const paid = [{ uid: 'p1', encounterId: 7, date: '2026-03-02', amount: 10, method: 'Card' }];
  for (const [balanceDue, check] of [['20.00', null], ['25.00', [/The bill asks for \$25\.00, but the EOB says you owe \$20\.00 after your payments/]]]) {
    const ctx = context({ encounters: [typedLine()], payments: paid });
    assert.equal(await ctx.save(statement(balanceDue)), '');
    assert.deepEqual(ctx.asked[0].targets, ['seen']);
    const [line] = lines(ctx);
    assert.deepEqual([line.allowed, line.insurancePaid, line.patientResp, line.balance, line.status], [150, 120, 30, 20, 'Open'], balanceDue);
    assert.equal(line.bill.due, Number(balanceDue));
    const messages = ctx.get('billCheck(householdOf().encounters[0])');
    if (check === null) assert.equal(messages, null);
    else assert.match(messages[0], check[0]);
  }

  // Amounts an earlier statement gave the line are that bill's, and a newer statement's replace them.
  const ctx = context({ encounters: [typedLine()], payments: paid });
  ctx.run('Object.assign(householdOf().encounters[0], { allowed: null, insurancePaid: 100, patientResp: 40, bill: { insPaid: 100, due: 30, patientPaid: 10 } })');
  assert.equal(await ctx.save(statement('20.00')), '');
  const [line] = lines(ctx);
  assert.deepEqual([line.allowed, line.insurancePaid, line.patientResp, line.balance], [null, 120, 30, 20]);
  assert.equal(ctx.get('billCheck(householdOf().encounters[0])'), null);
});

test('the same entry again is refused and stores nothing; a typed-in entry stores no document', async () => {
  const ctx = context();
  const entry = filled('statement', { header: { practice: 'Lakeside Imaging', balanceDue: '12.00' }, lines: [{ date: '2026-02-01', charge: '12.00' }] });
  assert.equal(await ctx.save(entry), '');
  assert.equal(ctx.documents.size, 0);
  assert.equal(records(ctx)[0].file, '');
  assert.match(records(ctx)[0].srcKey, /^entry\|statement\|statement \/ bill — typed in\|/);
  // A later day's text differs only in its first line, which the key leaves out.
  ctx.run("entryText = ((made) => (value) => made(value).replace(/\\(entered [^)]*\\)/, '(entered 01/01/2099)'))(entryText)");
  assert.equal(await ctx.save(entry), "This exact entry is already in Medical Records, so it wasn't added again.");
  assert.equal(records(ctx).length, 1);
  assert.equal(lines(ctx).length, 1);
  assert.equal(imports(ctx).length, 1);
  assert.equal(ctx.get('filingBatch'), null);
});

test('No to the date question saves nothing, gives the batch back and keeps the practices and documents as they were', async () => {
  const ctx = context();
  ctx.run("filingBatch = newBatch([{ name: 'a.pdf' }, { name: 'b.pdf' }]); filingBatch.saved = 1; previousBatch = filingBatch");
  const before = ctx.model();
  ctx.answers.push(false);
  const message = await ctx.save(filled('cms1500', { header: { b33: 'Brand New Clinic', b28: '90.00' }, lines: [{ fromDate: '2026-03-01', code: '99213' }], paper: PDF }));
  assert.equal(message, 'Nothing was saved. Fix the visit date in the form, then click Yes, Save It.');
  assert.deepEqual(ctx.model(), before);
  assert.equal(ctx.documents.size, 0);
  assert.equal(ctx.get('filingBatch === previousBatch && !filingBatch.hold'), true);
  // A later Yes stores one copy and moves the Add Records batch on, with the entry's counts.
  assert.equal(await ctx.save(filled('cms1500', { header: { b33: 'Brand New Clinic', b28: '90.00' }, lines: [{ fromDate: '2026-03-01', code: '99213' }], paper: PDF })), '');
  assert.equal(ctx.documents.size, 1);
  assert.deepEqual(ctx.screens, ['next']);
  assert.deepEqual(ctx.get('[filingBatch === previousBatch, filingBatch.saved, filingBatch.visits, filingBatch.providers]'), [true, 2, 1, 1]);
});

test('a CMS-1500 files its practice under box 33\'s name, and Undo gives a confirmed line back its values', async () => {
  const ctx = context({
    encounters: [ledgerLine({ uid: 'line-1', id: 5, dos: '2026-03-01', providerId: 1, provider: 'Sunrise Family Medicine', claim: 'C-9', diagnosis: 'Z00.00', claimForm: null })],
  });
  await ctx.save(filled('cms1500', {
    header: { b33: 'Sunrise Family Medicine, 12 Oak Street, Springfield', b25: '12-3456789', b31: 'Dana Cruz MD   03/02/2026', b21a: 'J06.9', b21b: 'R05.9', b23: 'AUTH-1', b28: '' },
    lines: [{ fromDate: '2026-03-01', code: '99213', charge: '100.00' }, { fromDate: '2026-03-01', code: '87880', charge: '25.00' }],
  }));
  assert.deepEqual(ctx.asked[0].targets, ['line-1']);
  const [line] = lines(ctx);
  assert.deepEqual([line.uid, line.diagnosis, line.codes, line.charge, line.doctor, line.claimForm.authNo],
    ['line-1', 'J06.9, R05.9', '99213, 87880', 125, 'Dana Cruz MD', 'AUTH-1']);
  assert.equal(ctx.get('D.providers.length'), 2);
  assert.equal(records(ctx)[0].name, 'Claim Form (CMS-1500) — Sunrise Family Medicine');
  ctx.run('undoEntry(clinicalOf(activeProfileId).imports[0])');
  const [back] = lines(ctx);
  assert.deepEqual([back.diagnosis, back.claimForm, back.charge, back.codes], ['Z00.00', undefined, undefined, '']);
  assert.equal(records(ctx).length, 0);
});

test('an Other entry whose only row is Copay makes a record "Copay" and no line; with a date, practice and charge it fills one', async () => {
  const ctx = context();
  await ctx.save(filled('other', { free: [{ label: 'Copay', value: '$20', goesTo: 'copay' }] }));
  assert.equal(ctx.asked.length, 0);
  assert.equal(lines(ctx).length, 0);
  assert.deepEqual([records(ctx)[0].name, records(ctx)[0].type], ['Copay', 'Other']);
  await ctx.save(filled('other', {
    free: [
      { label: 'Visit', value: 'March 3 2026', goesTo: 'date' }, { label: 'Where', value: 'Lakeside Imaging', goesTo: 'practice' },
      { label: 'Cost', value: '210.00', goesTo: 'charge' }, { label: 'What', value: 'MRI knee', goesTo: 'desc' },
    ],
  }));
  const [line] = lines(ctx);
  assert.deepEqual([line.dos, line.providerId, line.charge, line.desc], ['2026-03-03', 2, 210, 'MRI knee']);
  assert.deepEqual([records(ctx)[0].name, records(ctx)[0].encounterUid], ['Visit, Where, Cost', line.uid]);
});

const EOB_PDF = { ...PDF, name: 'eob.pdf' };

test('an EOB entry: deductible plus copay is what you owe, a new line takes the claim, and the appeal deadline is followed up', async () => {
  const ctx = context({ insurance: [{ id: 11, uid: 'p', name: 'Lakeside Health Plan', member: 'M-77', status: 'Active' }] });
  await ctx.save(filled('eob', {
    header: {
      plan: 'Lakeside Health Plan', claim: 'CLM-42', practice: 'Sunrise Family Medicine', processedDate: '2026-04-02',
      memberId: 'M-77', appealBy: '2026-10-01', appealAddress: 'PO Box 9', remarks: 'PR1, CO45 see back', network: 'In network',
    },
    lines: [{ date: '2026-03-01', code: '99213', billed: '200.00', allowed: '120.00', paid: '50.00', deductible: '50.00', copay: '20.00' }],
    paper: EOB_PDF,
  }));
  const [line] = lines(ctx);
  assert.deepEqual([line.claim, line.desc, line.ref, line.charge, line.patientResp, line.planId], ['CLM-42', 'Visit', 'OVL-0001', 200, 70, 11]);
  assert.deepEqual([line.eob.patient, line.eob.memberId, line.eob.network, line.eob.remarksText], [70, 'M-77', 'In network', 'PR1, CO45 see back']);
  assert.deepEqual(line.eob.remarks, ['PR1', 'CO45']);
  assert.deepEqual(line.readWarnings, ['doctor_0', 'npi_0', 'tin_0']);
  const [comm] = ctx.get('householdOf().communications');
  assert.deepEqual([comm.subject, comm.followup, comm.encounterUid, comm.notes],
    ['EOB appeal deadline — claim CLM-42', '2026-10-01', line.uid, 'Appeal by 10/01/2026\nAppeal address: PO Box 9']);
  const [record] = records(ctx);
  assert.deepEqual([record.type, record.name, record.encounterUids, record.entry.template], ['Explanation Of Benefits', 'EOB — Lakeside Health Plan', [line.uid], 'eob']);
  assert.equal(imports(ctx).length, 1);
  assert.equal(imports(ctx)[0].added.eobs, 1);
});

test('an EOB on a confirmed line: no allowed clears it, no billed keeps the charge; a doctor without a practice is refused', async () => {
  const ctx = context({ encounters: [ledgerLine({ uid: 'l1', dos: '2026-03-01', claim: 'clm-7', charge: 300, allowed: 250 })] });
  assert.equal(await ctx.save(filled('eob', { header: { doctor: 'Dana Cruz' }, lines: [{ date: '2026-03-01' }] })),
    "Fill in the Practice / Facility for the doctor (it's on the EOB as Provider or Paid To). Nothing was saved.");
  await ctx.save(filled('eob', { header: { claim: 'CLM-7', totalOwe: '15.00' }, lines: [{ date: '2026-03-01', paid: '100.00' }] }));
  const [line] = lines(ctx);
  assert.deepEqual([line.uid, line.charge, line.allowed, line.insurancePaid, line.patientResp], ['l1', 300, null, 100, 15]);
});

test('each claim of an EOB is its own batch: the next claim opens after a save, and after finding it saved', async () => {
  const ctx = context();
  const claim = (index) => filled('eob', {
    header: { claim: `C-${index}`, practice: 'Lakeside Imaging' }, lines: [{ date: '2026-03-0' + (index + 1), billed: '10.00' }],
    paper: { ...EOB_PDF, claimIndex: index, claimCount: 3 },
  });
  await ctx.save(claim(0));
  assert.deepEqual(ctx.toasts, ['Claim 1 of 3 saved. Here is claim 2.']);
  assert.deepEqual(ctx.screens, ['start eob {"claimIndex":1,"textRead":true}']);
  await ctx.save(claim(0));
  assert.equal(ctx.toasts[1], "Claim 1 was already saved, so it wasn't added again. Here is claim 2.");
  await ctx.save(claim(1));
  await ctx.save(claim(2));
  assert.equal(ctx.screens.at(-1), 'done');
  assert.equal(imports(ctx).length, 3);
  assert.equal(ctx.documents.size, 3);
});

test('plan letters: a number-less letter, a second denial on an approval, a passed appeal deadline and the same letter again', async () => {
  const ctx = context();
  const today = ctx.get('today()');
  await ctx.save(filled('letter', { header: { decision: 'Approved', service: 'Physical therapy' } }));
  let [auth] = ctx.get('householdOf().authorizations');
  assert.equal(auth.id, `LETTER-${today}`);
  assert.deepEqual(auth.letters, []);
  let [comm] = ctx.get('householdOf().communications');
  assert.equal(comm.fromLetter, undefined);
  assert.equal(comm.subject, `Health plan approval — LETTER-${today}`);

  const approval = filled('letter', {
    header: { plan: 'Lakeside Health Plan', decision: 'Approved', authNo: 'PA-100', letterDate: '2026-01-10', from: '2026-01-15', to: '2026-04-15', units: '12', service: 'MRI' },
    paper: { ...PDF, name: 'approval.pdf' },
  });
  await ctx.save(approval);
  const denial = filled('letter', {
    header: { plan: 'Lakeside Health Plan', decision: 'Denied', authNo: 'pa-100', letterDate: '2026-02-01', from: '2026-02-01', to: '2026-02-28', appealBy: '2026-03-01', reason: 'Not medically necessary' },
    paper: { ...PDF, name: 'denial.pdf' },
  });
  await ctx.save(denial);
  auth = ctx.get("householdOf().authorizations.find((item) => item.id === 'PA-100')");
  assert.deepEqual([auth.status, auth.start, auth.end, auth.approved, auth.denialReason], ['Denied', '2026-01-15', '2026-04-15', '12', 'Not medically necessary']);
  assert.deepEqual(auth.letters.map((letter) => [letter.kind, letter.prev.status, letter.created]), [['Approved', 'Active', true], ['Denied', 'Approved', false]]);
  comm = ctx.get("householdOf().communications.find((item) => item.date === '2026-02-01')");
  assert.equal(comm.subject, 'Lakeside Health Plan denial — PA-100');
  assert.equal(comm.followup, '');
  assert.match(comm.notes, /\nAppeal deadline: 03\/01\/2026 — passed\.$/);
  assert.equal(records(ctx)[0].name, 'Denial Letter');
  denial.header.service = 'MRI of the knee';
  assert.equal(await ctx.save(denial), "This letter is already attached to authorization PA-100, so it wasn't added again.");
  ctx.run('undoEntry(clinicalOf(activeProfileId).imports[0])');
  auth = ctx.get("householdOf().authorizations.find((item) => item.id === 'PA-100')");
  assert.deepEqual([auth.status, auth.letters.length, auth.denialReason], ['Approved', 1, '']);
});

test('bill and EOB card: differences, the lower bill, rows left out when empty, and every value escaped', () => {
  const ctx = context();
  const hostile = '<img src=x onerror=alert(1)>" data-action="undo-import';
  ctx.line = {
    uid: 'z', eobReceived: true, patientResp: 50, patientPaid: 0, doctor: hostile, npi: '', tin: '',
    eob: { plan: hostile, claim: hostile, billed: 100, allowed: 80, paid: 30, patient: 50, remarks: [hostile], denied: true, ref: 'stored:1-a' },
    bill: { practice: hostile, due: 80, charges: 120, account: hostile, date: '2026-03-05', ref: '' },
  };
  const html = ctx.get('billEobCard(line)');
  assert.ok(!html.includes('<img'));
  assert.ok(!html.includes('" data-action="undo-import'));
  assert.match(html, /The bill asks for \$80\.00, but the EOB says you owe \$50\.00\./);
  assert.match(html, /The bill shows charges of \$120\.00, but the EOB shows \$100\.00 billed/);
  assert.match(html, /Statement date<\/span><strong>03\/05\/2026/);
  assert.ok(!html.includes('Provider ID / NPI'));
  assert.equal((html.match(/data-action="open-file"/g) || []).length, 1);
  assert.equal(ctx.get("billEobCard({ uid: 'n', eobReceived: false })"), '');
  ctx.run('line.bill = { due: 40 }; line.eob.billed = null; line.billLower = true');
  assert.match(ctx.get('billEobCard(line)'), /The bill asks for less than the EOB allows/);
});

test('a paper that cannot be stored stops the save with the plain message, and nothing is changed', async () => {
  const ctx = context();
  const before = ctx.model();
  ctx.failSave(1);
  ctx.run("OVL_STORE.saveDocument = ((save) => (name, bytes) => save(name, bytes).catch(() => { throw new Error('Disk <full> & \"gone\"'); }))(OVL_STORE.saveDocument)");
  const message = await ctx.save(filled('statement', { header: { practice: 'Brand New Clinic', balanceDue: '5.00' }, lines: [{ date: '2026-02-01', charge: '5.00' }], paper: PDF }));
  assert.equal(message, 'The file couldn\'t be saved on this computer: Disk <full> & "gone"');
  assert.deepEqual(ctx.model(), before);
  assert.equal(ctx.get('filingBatch'), null);
});
