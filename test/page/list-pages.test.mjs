// The list pages' builders and cells: chips, tables, the coverage card, plans,
// authorizations, the work queue, resources and tax figures, on small households.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { JSDOM } from 'jsdom';
import { plain } from './harness.mjs';
import { modelContext, household } from './model-context.mjs';
import { domPage } from './page-dom.mjs';

const { window } = new JSDOM('');
// Markup as a fragment to query; scripts in it never run.
const parse = (html) => window.document.createRange().createContextualFragment(html);
// The text as a reader sees it: every piece of text apart.
function textOf(html) {
  const walker = window.document.createTreeWalker(parse(html), window.NodeFilter.SHOW_TEXT);
  const pieces = [];
  while (walker.nextNode()) pieces.push(walker.currentNode.nodeValue);
  return pieces.join(' ').replace(/\s+/g, ' ').trim();
}

// Ann (1, current) and Ben (2), with Ann's lists as given.
function pages(lists = {}, shared = {}) {
  const ctx = modelContext({
    profiles: [
      { id: 1, name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' },
      { id: 2, name: 'Ben Lee', relationship: 'Child', dob: '' },
    ],
    providers: [{ id: 1, name: 'Sunrise Family Medicine', doctors: ['Jane Public, MD'] }],
    householdData: { 1: household(lists), 2: household({ patient: { name: 'Ben Lee', dob: '' } }) },
    ...shared,
  });
  ctx.run('activeProfileId = 1; normalizeAll(); applyProfile(1)');
  return ctx;
}

const call = (ctx, fn, ...args) => plain(ctx.run(`${fn}(...${JSON.stringify(args)})`));

test('the chip colour of every status word the records carry', () => {
  const ctx = pages();
  const cases = [
    ['Open', 'blue'], ['Credit Due', 'blue'],
    ['Resolved', 'green'], ['Bill Received · Awaiting EOB', 'green'], ['Received · Check Missing Amounts', 'green'],
    ['Denied By Plan', 'red'], ['Denied By Plan · Awaiting EOB', 'red'],
    ['Awaiting EOB', 'yellow'], ['Awaiting Bill', 'yellow'], ['Plan Paid · Awaiting EOB', 'yellow'],
    ['Plan In Process · Awaiting EOB', 'yellow'],
    // "Approved" is read before "Awaiting".
    ['Plan Approved · Awaiting EOB', 'green'],
    ['Active', 'green'], ['Inactive', 'green'], ['Expired', 'gray'], ['Approved', 'green'], ['Submitted', 'yellow'],
    ['Denied', 'red'], ['Used Up', 'red'],
    ['Waiting', 'blue'], ['Pending Response', 'yellow'], ['Received', 'green'],
    ['', 'red'], [null, 'red'], ['On Hold', 'red'],
  ];
  for (const [text, colour] of cases) {
    const chip = parse(call(ctx, 'status', text)).firstChild;
    assert.equal(chip.className, `status ${colour}`, String(text));
    assert.equal(chip.textContent, text ?? '');
  }
});

test('table: escaped headers, rows in order, and the empty text across every column', () => {
  const ctx = pages();
  const html = ctx.run(`table(['<b>Name</b>', moneyHeader('Amount'), ''], ['<tr><td>a</td></tr>', '<tr><td>b</td></tr>'])`);
  const fragment = parse(html);
  assert.deepEqual([...fragment.querySelectorAll('th')].map((th) => [th.textContent, th.className]),
    [['<b>Name</b>', ''], ['Amount', 'money'], ['', '']]);
  assert.equal(fragment.querySelector('th b'), null);
  assert.deepEqual([...fragment.querySelectorAll('tbody td')].map((td) => td.textContent), ['a', 'b']);

  const empty = parse(ctx.run("table(['A', 'B', 'C'], [])")).querySelector('tbody td');
  assert.equal(empty.className, 'empty-row');
  assert.equal(empty.colSpan, 3);
  assert.equal(empty.textContent, 'Nothing has been added yet.');
  assert.equal(parse(ctx.run("kpi('<i>x</i>', '$1.00', 'h')")).querySelector('.label').textContent, '<i>x</i>');
});

// The Dashboard's coverage card for Ann with one plan (or none) and self-pay as given.
function coverage(plan, selfPay = false) {
  const ctx = pages({ insurance: plan ? [{ id: 5, uid: 'p5', name: 'Blue Plan', role: 'Primary', status: 'Active', ...plan }] : [], selfPay });
  return ctx.run('planCard()');
}

test('the coverage card: deductible progress, no deductible, a deductible not entered, no plan, self-pay', () => {
  const full = parse(coverage({ deductible: 1000, dedMet: 1250, oopMax: 5000, oopMet: 1400 }));
  assert.equal(full.querySelector('.progress span').getAttribute('style'), 'width: 100%');
  assert.match(full.textContent, /\$1,250\.00 met\$1,000\.00\$0\.00 remaining\./);

  const part = parse(coverage({ deductible: 1000, dedMet: 333.33 }));
  assert.equal(part.querySelector('.progress span').getAttribute('style'), 'width: 33%');
  assert.match(part.textContent, /\$666\.67 remaining\./);

  const cases = [
    ['no deductible, no maximum', { deductible: 0, oopMax: 0, oopMet: 0 },
      'Primary Plan — Deductible Blue Plan · Primary This plan has no deductible. Out-of-pocket so far this year: $0.00.'],
    ['no deductible, a maximum', { deductible: 0, oopMax: 3000, oopMet: 120.5 },
      'Primary Plan — Deductible Blue Plan · Primary This plan has no deductible. Out-of-pocket so far this year: $120.50 of $3,000.00.'],
    ['a deductible not entered', { deductible: null, oopMax: null, oopMet: 0 },
      'Primary Plan — Deductible Blue Plan · Primary Deductible not entered Out-of-pocket so far this year: $0.00.'],
    ['a deductible of blank text', { deductible: ' ', oopMet: 10 },
      'Primary Plan — Deductible Blue Plan · Primary Deductible not entered Out-of-pocket so far this year: $10.00.'],
  ];
  for (const [name, plan, expected] of cases) assert.equal(textOf(coverage(plan)), expected, name);

  assert.equal(textOf(coverage(null)), 'Primary Plan — Deductible No active insurance plan is on file for Ann Lee. + Add Plan');
  const selfPay = parse(coverage(null, true));
  assert.equal(selfPay.querySelector('h3').textContent, 'Coverage');
  assert.equal(selfPay.querySelector('.status.yellow').textContent, 'Self-Pay');
  assert.equal(selfPay.querySelector('[data-action="add-insurance"]').textContent, '+ Add Plan If Coverage Starts');
  // Self-pay with an active plan: the plan's card.
  assert.match(textOf(coverage({ deductible: 500, dedMet: 0 }, true)), /^Primary Plan — Deductible Blue Plan · Primary \$0\.00 met/);
});

test('Insurance Master: amounts not entered stay unknown; no self-pay callout beside an active plan', () => {
  const ctx = pages({
    selfPay: true,
    insurance: [
      { id: 5, uid: 'p5', name: 'Blue Plan', role: 'Primary', status: 'Active', member: 'M1', start: '2026-01-01', end: '',
        deductible: null, dedMet: 0, oopMax: null, oopMet: 0, holderRel: 'Parent', holderName: 'Mae Lee', holderEmployer: 'Acme', holderDob: '1950-01-01' },
      { id: 6, uid: 'p6', name: 'Old Plan', role: 'Primary', status: 'Expired', member: 'M0', start: '2020-01-01', end: '2021-01-01',
        deductible: 0, dedMet: 0, oopMax: 0, oopMet: 0 },
    ],
  });
  const cards = [...parse(ctx.run('renderers.insurance()')).querySelectorAll('.grid .card')];
  const facts = (card) => Object.fromEntries([...card.querySelectorAll('.split')]
    .filter((row) => row.children.length === 2 && row.firstElementChild.tagName === 'SMALL')
    .map((row) => [row.children[0].textContent, row.children[1].textContent]));
  assert.deepEqual(facts(cards[0]), {
    'Member ID': 'M1', Group: '', Effective: '01/01/2026', Through: 'Current',
    Deductible: 'Not entered', 'Deductible Met': '$0.00', 'OOP Max': 'Not entered', 'OOP Met': '$0.00',
  });
  assert.equal(facts(cards[1])['OOP Max'], 'No annual limit');
  assert.equal(facts(cards[1]).Deductible, '$0.00');
  assert.match(cards[0].textContent, /Mae Lee \(Parent\)Employer: Acme · DOB 01\/01\/1950/);
  assert.equal(cards[1].querySelector('.status').className, 'status gray');
  assert.doesNotMatch(ctx.run('renderers.insurance()'), /Self-Pay Patient/);

  const none = pages({ selfPay: true });
  const html = none.run('renderers.insurance()');
  assert.match(textOf(html), /^Self-Pay Patient Ann Lee is set up with no insurance\. If coverage starts, add the plan here\./);
  assert.equal(parse(html).querySelector('.empty-card').textContent, 'No insurance plans on file for Ann Lee.');
});

test('Authorizations: the Valid, Provider and Service cells, the requester rule and the hidden letter input', () => {
  const ctx = pages({
    authorizations: [
      { uid: 'a1', id: 'AU-1', providerId: 1, doctor: 'Jane Public, MD', service: 'MRI', detail: 'Lumbar', codes: '72148',
        end: '2026-06-30', submitted: '2026-01-05', approved: '1', used: '0', status: 'Used Up', noPay: 'Not covered',
        requestedBy: 'Sunrise Family Medicine, PLLC' },
      { uid: 'a2', id: 'AU-2', provider: 'Harbor Imaging', service: 'CT', start: '2026-02-01', status: 'Approved',
        requestedBy: 'Dr. Ray Stone', file: 'stored:1-abcdef01-letter.pdf' },
      { uid: 'a3', id: 'AU-3', service: 'PT', start: '2026-02-01', end: '2026-03-01', status: 'Submitted' },
      { uid: 'a4', id: 'AU-4', service: 'Labs', status: 'Denied' },
    ],
  });
  const html = ctx.run('renderers.auth()');
  const rows = [...parse(html).querySelectorAll('tbody tr')].map((tr) => [...tr.children].map((td) => td.innerHTML));
  assert.equal(rows[0][0], '<b>AU-1</b><br><small class="muted">Submitted 01/05/2026</small>');
  // The requester names the line's own practice in other words: no "Requested by".
  assert.equal(rows[0][1], 'Sunrise Family Medicine<br><small class="">Jane Public, MD</small>');
  assert.equal(rows[0][2], 'MRI<br><small class="muted">Lumbar</small><br><small class="muted">CPT/HCPCS 72148</small>');
  assert.equal(rows[0][3], '?<br><small class="muted">to 06/30/2026</small>');
  assert.equal(rows[0][4], '1<br><small class="muted">Used: 0</small>');
  assert.equal(rows[0][5], '<span class="status red">Used Up</span><small class="flag">Not covered</small>');
  assert.equal(rows[1][1], 'Harbor Imaging<br><small class="muted">Requested by Dr. Ray Stone</small>');
  assert.equal(rows[1][3], '02/01/2026');
  assert.equal(rows[1][4], '—');
  assert.match(rows[1][6], /data-action="open-file" data-ref="stored:1-abcdef01-letter.pdf" data-title="AU-2 — CT"/);
  assert.equal(rows[2][3], '02/01/2026<br><small class="muted">to 03/01/2026</small>');
  assert.equal(rows[3][3], '—');
  const input = parse(html).querySelector('#letter-file');
  assert.equal(input.type, 'file');
  assert.equal(input.hidden, true);
  assert.equal(input.accept, '.pdf,.jpg,.jpeg,.png,.heic,.heif,.webp,.gif,.bmp,.tif,.tiff');
});

test('authShowRequester hides a requester that is the practice itself, by name or by what it matches', () => {
  const ctx = pages({}, {
    providers: [
      { id: 1, name: 'Valley Orthopedic Surgery', doctors: [] },
      { id: 2, name: 'Saint Mary Hospital', planNames: ['SMH Main Campus'] },
    ],
  });
  const cases = [
    ['no requester', { providerId: 1 }, false],
    ['the same name', { providerId: 1, requestedBy: 'Valley Orthopedic Surgery, PLLC' }, false],
    ['initials of the practice', { providerId: 1, requestedBy: 'VOS' }, false],
    ["a name the plan uses for the practice", { providerId: 2, requestedBy: 'SMH Main Campus' }, false],
    ['another practice on file', { providerId: 1, requestedBy: 'St. Mary Hospital' }, true],
    ['a name matching no practice', { providerId: 1, requestedBy: 'Dr. Ray Stone' }, true],
    ['no practice id: the shown name is matched', { provider: 'Valley Orthopedic', requestedBy: 'VOS' }, false],
  ];
  for (const [name, auth, shown] of cases) assert.equal(call(ctx, 'authShowRequester', auth), shown, name);
});

test('the Dashboard: four figures, every communication in the work queue, the first four lines', () => {
  const lines = [1, 2, 3, 4, 5].map((n) => ({
    id: n, uid: `e${n}`, ref: `OVL-000${n}`, dos: `2026-01-0${n}`, providerId: 1, claim: `C${n}`, eobReceived: true,
    patientResp: 10 * n, insurancePaid: n,
  }));
  const ctx = pages({
    encounters: lines,
    payments: [{ uid: 'y1', encounterId: 2, amount: 5 }],
    communications: [
      { uid: 'c1', type: 'Appeal', subject: 'First appeal', status: 'Resolved', encounterUid: 'e2', followup: '' },
      { uid: 'c2', type: 'Appeal', subject: 'Second appeal', status: 'Waiting', related: 'C3', followup: '2026-05-01' },
      null,
      { uid: 'c4', type: 'Insurance Call', subject: 'A call', status: 'Pending Response', related: 'gone' },
    ],
  });
  const page = parse(ctx.run('renderers.dashboard()'));
  const figures = [...page.querySelectorAll('.kpi-card')].map((card) => [...card.children].map((el) => el.textContent));
  assert.deepEqual(figures, [
    ['Outstanding Patient Balance', '$145.00', '5 encounters with balance'],
    ['Insurance Paid', '$15.00', 'Across all claims'],
    ['Patient Paid', '$5.00', 'Paid toward patient balances'],
    ['Active Appeals', '1', 'Open dispute / appeal work'],
  ]);
  const queue = [...page.querySelectorAll('.list-item')].map((item) => [item.dataset.comm, item.textContent]);
  assert.deepEqual(queue, [
    ['0', 'First appealAppeal · C2 (OVL-0002)Follow-up: NoneResolved'],
    ['1', 'Second appealAppeal · C3 (OVL-0003)Follow-up: 05/01/2026Waiting'],
    ['3', 'A callInsurance Call · goneFollow-up: NonePending Response'],
  ]);
  assert.deepEqual([...page.querySelectorAll('tbody tr')].map((tr) => tr.dataset.encounter), ['1', '2', '3', '4']);
  assert.match(page.textContent, /Recent Encounters — Ann Lee/);

  const empty = pages();
  assert.match(textOf(empty.run('renderers.dashboard()')), /No open work items for Ann Lee\./);
});

test('Appeals: figures, rows that open by their place, the line label and the document button', () => {
  const ctx = pages({
    encounters: [{ id: 9, uid: 'e9', ref: 'OVL-0009', claim: '' }],
    communications: [
      { uid: 'c1', date: '2026-02-01', type: 'Appeal', subject: 'Appeal <1>', status: 'Resolved', encounterUid: 'e9', notes: 'x',
        followup: '2026-03-01', file: 'stored:1-abcdef01-a.pdf' },
      { uid: 'c2', date: '2026-01-01', type: 'Letter', subject: 'Letter', status: 'Received', related: 'Old claim', notes: '' },
    ],
  });
  const page = parse(ctx.run('renderers.appeals()'));
  assert.deepEqual([...page.querySelectorAll('.kpi-card .value')].map((el) => el.textContent), ['2', '1', '1', '1']);
  const rows = [...page.querySelectorAll('tbody tr')];
  assert.deepEqual(rows.map((tr) => tr.dataset.comm), ['0', '1']);
  assert.deepEqual([...rows[0].children].slice(0, 6).map((td) => td.textContent),
    ['02/01/2026', 'Appeal', 'Appeal <1> Notes', 'OVL-0009', 'Resolved', '03/01/2026']);
  assert.equal(rows[0].querySelector('[data-action="open-file"]').dataset.title, 'Appeal <1>');
  assert.deepEqual([...rows[1].children].slice(3, 7).map((td) => td.textContent), ['Old claim', 'Received', '—', '—']);
});

test('Resource Center: the rights cards, a link only for a web address, "#" user-configurable, anything else as text', () => {
  const ctx = pages({}, {
    resources: [
      { uid: 'r1', name: 'CDC', type: 'Coding', url: 'https://icd10cmtool.cdc.gov/' },
      { uid: 'r2', name: 'State', type: 'Help', url: '#' },
      { uid: 'r3', name: 'Bad', type: 'x', url: 'javascript:alert(1)' },
      { uid: 'r4', name: 'File', type: 'x', url: 'file:///etc/passwd' },
    ],
  });
  // The rights texts' stand-in: its own markup goes in as it is.
  ctx.OVL_RIGHTS = {
    VERIFIED: 'May 1, 2026', STATE_LINE: 'Your state may give you more.',
    priceTransparencyHtml: () => '<div class="rights"><h3>Price Transparency</h3></div>',
  };
  const page = parse(ctx.run('renderers.resources()'));
  assert.deepEqual([...page.querySelectorAll('.card h3')].slice(0, 2).map((h) => h.textContent),
    ['⚖️ Know Your Rights', 'Price Transparency']);
  assert.equal(page.querySelector('.card p.muted').textContent, 'Last verified May 1, 2026. Your state may give you more.');
  assert.deepEqual([...page.querySelectorAll('.card [data-action]')].map((b) => b.dataset.action),
    ['rights-open', 'rights-letters', 'file-everything']);
  const rows = [...page.querySelectorAll('.resource-link')];
  assert.equal(rows.length, 4);
  const link = rows[0].querySelector('a');
  assert.deepEqual([link.href, link.target, link.textContent], ['https://icd10cmtool.cdc.gov/', '_blank', 'Open Resource ↗']);
  assert.equal(rows[1].querySelector('.tag').textContent, 'User-configurable');
  for (const row of rows.slice(1)) assert.equal(row.querySelector('a'), null);
  assert.match(rows[2].textContent, /javascript:alert\(1\)/);
});

test('tax figures: the net never below nothing, only checked expenses in the package, and the preview', () => {
  const ctx = pages({
    taxExpenses: [
      { uid: 't1', amount: 100, reimbursed: 30, deductible: true },
      { uid: 't2', amount: 50, reimbursed: 80, deductible: true },
      { uid: 't3', amount: 1000, reimbursed: 0, deductible: false },
      { uid: 't4', amount: '', reimbursed: null, deductible: true },
    ],
  });
  assert.deepEqual(call(ctx, 'taxNet', { amount: 100, reimbursed: 30 }), 70);
  assert.deepEqual(call(ctx, 'taxNet', { reimbursed: 5 }), 0);
  assert.equal(ctx.run('taxIncludedTotal()'), 70);
  const ledger = parse(ctx.run('renderers.taxLedger()'));
  assert.deepEqual([...ledger.querySelectorAll('.kpi-card .value')].map((el) => el.textContent), ['$70.00', '4', '3', '2026']);
  assert.deepEqual([...ledger.querySelectorAll('tbody tr')].map((tr) => [...tr.children].slice(4, 8).map((td) => td.textContent)),
    [['$100.00', '$30.00', '$70.00', '✓ Yes'], ['$50.00', '$80.00', '$0.00', '✓ Yes'],
      ['$1,000.00', '$0.00', '$1,000.00', 'No'], ['$0.00', '$0.00', '$0.00', '✓ Yes']]);
  assert.equal(ledger.querySelector('.callout a').href, 'https://www.irs.gov/taxtopics/tc502');

  let dialog = '';
  ctx.openModal = (html) => { dialog = html; };
  ctx.run("ACTIONS['export-tax']()");
  assert.equal(textOf(dialog), '2026 Medical Expense Package Demo preview only. Checked Topic 502 Expense Total $70.00'
    + ' Expense Records Included 3 Provider Groups 1 providers represented Supporting Records 0 document references');
});

test('Patient Profiles: each patient with balance, lines, coverage, gaps and the Quick Access choice', () => {
  const ctx = pages({ encounters: [{ id: 1, eobReceived: true, patientResp: 40 }, { id: 2, eobReceived: false }] });
  const cards = [...parse(ctx.run('renderers.profiles()')).querySelectorAll('.grid > .card')];
  assert.equal(cards.length, 2);
  assert.equal(cards[0].className, 'card active-profile-card');
  assert.equal(cards[0].querySelector('.status.green').textContent, 'Current Patient');
  assert.equal(cards[1].querySelector('.status'), null);
  assert.match(cards[0].textContent, /Self · DOB 02\/03\/1980.*Open Patient Balance\$40\.00Encounters2/s);
  assert.match(cards[1].textContent, /Child · DOB not entered yet.*Open Patient Balance\$0\.00Encounters0/s);
  assert.equal(cards[1].querySelector('[data-incomplete]').dataset.incomplete, '2');
  assert.equal(cards[1].querySelector('[data-patient-page]').dataset.patientPage, '2|insurance');
  assert.equal(cards[1].querySelector('button[data-patient-page="2|ledger"]').textContent, 'View Ledger');
  const select = cards[1].querySelector('select[data-profile-nav="2"]');
  assert.deepEqual([...select.options].map((o) => [o.value, o.textContent]), [
    ['', 'Quick Access…'], ['ledger', 'Master Ledger'], ['providers', 'Provider Ledgers'], ['appointments', 'Appointments'],
    ['auth', 'Authorizations & Referrals'], ['records', 'Medical Records'], ['health', 'Health Summary'],
    ['appeals', 'Appeals & Communications'],
  ]);
  assert.equal(cards[1].querySelector('[data-edit]').dataset.edit, 'profile|k2');
});

test('Provider Master and Provider Ledgers: doctors with their details, numbers or dashes, balances per practice', () => {
  const ctx = pages({
    encounters: [
      { id: 1, providerId: 1, eobReceived: true, patientResp: 25 },
      { id: 2, providerId: '1', eobReceived: true, patientResp: 5 },
      { id: 3, providerId: 2, eobReceived: true, patientResp: 99 },
    ],
  }, {
    providers: [
      { id: 1, name: 'Sunrise Family Medicine', type: 'Primary Care', phone: '555-0100', tin: '11-1111111', status: 'Inactive',
        doctors: ['Jane Public', 'Ray Stone'], doctorInfo: { 'Jane Public': { credentials: 'MD', specialty: 'Family', npi: '1234567890' } } },
      { id: 2, name: 'North Lab', npi: '2222222222', doctors: [] },
    ],
  });
  const master = [...parse(ctx.run('renderers.providerMaster()')).querySelectorAll('tbody tr')]
    .map((tr) => [...tr.children].slice(0, 9).map((td) => td.innerHTML));
  assert.equal(master[0][2], '<div>Jane Public<br><small class="muted">MD · Family · NPI 1234567890</small></div><div>Ray Stone</div>');
  assert.deepEqual(master[0].slice(3, 9), ['—', '11-1111111', '555-0100', '—', '—', '<span class="status green">Inactive</span>']);
  assert.equal(master[1][2], '<span class="muted">—</span>');
  assert.equal(master[1][8], '<span class="status green">Active</span>');

  const cards = [...parse(ctx.run('renderers.providers()')).querySelectorAll('.provider-card')];
  assert.equal(cards[0].querySelector('p').innerHTML, 'Primary Care<br>555-0100 · TIN 11-1111111');
  assert.equal(cards[0].querySelector('p.muted').textContent, 'Doctors: Jane Public (NPI 1234567890); Ray Stone');
  assert.match(cards[0].textContent, /\$30\.00 outstanding/);
  assert.equal(cards[1].querySelector('p').innerHTML, '<br><br>NPI 2222222222');
  assert.match(cards[1].textContent, /\$99\.00 outstanding/);
  assert.equal(cards[1].querySelector('[data-provider]').dataset.provider, '2');
});

test('a patient with no records: every list page shows its own empty text', () => {
  const ctx = pages();
  const empties = {
    appointments: 'No appointments yet for Ann Lee.',
    auth: 'No authorizations or referrals yet for Ann Lee.',
    records: 'No medical records yet for Ann Lee. Click Add Records to bring them in — a portal download, a PDF, a photo, or pasted text.',
    appeals: 'No communications or appeals yet for Ann Lee.',
    reps: 'No authorized representatives yet for Ann Lee.',
    taxLedger: 'No expenses recorded yet for Ann Lee.',
  };
  for (const [page, text] of Object.entries(empties)) {
    assert.equal(parse(ctx.run(`renderers.${page}()`)).querySelector('.empty-row').textContent, text, page);
  }
  assert.equal(parse(ctx.run('renderers.contacts()')).querySelector('.empty-card').textContent, 'No professional contacts yet for Ann Lee.');
  assert.match(textOf(ctx.run('renderers.providers()')), /Sunrise Family Medicine .*\$0\.00 outstanding Open Ledger$/);
});

test('an expected copay shows as money when it reads as an amount, else as typed', () => {
  const copays = ['25', '$40.5', '1,200', '$25 or $40', ''];
  const ctx = pages({
    appointments: copays.map((copay, i) => ({ uid: `ap${i}`, date: `2026-05-0${i + 1}`, time: '', providerId: 1, type: 'Visit', auth: '', copay })),
  });
  const rows = [...parse(ctx.run('renderers.appointments()')).querySelectorAll('tbody tr')];
  assert.deepEqual(rows.map((row) => row.cells[5].textContent), ['$25.00', '$40.50', '$1,200.00', '$25 or $40', '']);
});

test('where lines may break: a number with a hyphen and a word with its dot stay whole, a slash between words may wrap; the text reads as it did', async () => {
  const page = await domPage({ profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }], activeProfileId: 1,
    rightsSeen: '2026-01-01T00:00:00.000Z', householdData: { 1: household() } });
  const kept = (text) => {
    const box = page.document.createElement('p');
    box.textContent = text;
    page.document.body.append(box);
    page.run('keepWordsWhole(document.body.lastElementChild)');
    return [box.innerHTML, box.textContent === text];
  };
  const cases = [
    ['Plan Paid · Awaiting EOB', ['Plan <span class="keep">Paid ·</span> Awaiting EOB', true]],
    ['Call 1-866-444-3272 or AUTH-2025-88431 within 30-day', ['Call <span class="whole">1-866-444-3272</span> or '
      + '<span class="whole">AUTH-2025-88431</span> within <span class="whole">30-day</span>', true]],
    ['Office/Outpatient Visit, billing@north-side.example', ['Office/<wbr>Outpatient Visit, billing@<wbr>north-side.<wbr>example', true]],
    ['A1c 7.9 (H), St. Catherine', ['A1c 7.9 (H), St. Catherine', true]],
    ['Office/Outpatient · Pediatric-Dental · OVL-0001 ·', ['Office/<wbr><span class="keep">Outpatient ·</span> '
      + 'Pediatric-<span class="keep">Dental ·</span> <span class="keep">OVL-0001 ·</span>', true]],
    ['Radiology / Imaging, full-time, <b>', ['Radiology / Imaging, full-time, &lt;b&gt;', true]],
  ];
  for (const [text, expected] of cases) assert.deepEqual(kept(text), expected, text);
  // A column is as wide as the longest of those pieces, a kept dot counted in.
  const widest = (text) => page.run(`longestPieceChars([${JSON.stringify(text)}], (text) => text, 40)`);
  assert.deepEqual(['Office/Outpatient · Visit', 'Call 1-866-444-3272', 'billing@north-side.example', 'onerror=window.__pwned=1'].map(widest),
    [12, 14, 8, 8]);
});
