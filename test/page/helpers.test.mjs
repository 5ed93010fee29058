// The shared page helpers and the Incomplete tags, on a small household.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadScripts, plain } from './harness.mjs';

const fakeDocument = { getElementById: () => null, querySelector: () => null };

const PLAN_TBD = 'Insurance Plan (Name Not Entered)';
const active = (plan) => ({ status: 'Active', role: 'Primary', member: 'M1', start: '2024-01-01', ...plan });

// Six patients, each showing one case of the gap rules; patient 1 is current.
const HOUSEHOLD = {
  profiles: [
    { id: 1, name: "Ann O'Neil", dob: '' },
    { id: 2, name: 'Ben', dob: '2010-04-01' },
    { id: 3, name: 'Cat', dob: '' },
    { id: 4, name: 'Dee', dob: '1980-02-02' },
    { id: 5, name: 'Eve', dob: '1990-03-03' },
    { id: 6, name: 'Fay', dob: '1970-01-01' },
  ],
  providers: [
    { id: 1, name: 'Lakeside Clinic' },
    { id: 2, name: 'North Lab' },
    { id: 3, name: '' },
  ],
  householdData: {
    1: {
      selfPay: false,
      insurance: [
        active({ id: 11, uid: 'p11', name: PLAN_TBD, role: 'Secondary', member: '', start: '' }),
        { id: 12, uid: 'p12', name: 'Old Plan', status: 'Expired', member: '', start: '' },
        active({ id: 13, uid: 'p13', name: 'Blue <Cross>', member: ' ', holderRel: 'Parent', holderName: 'Mae' }),
      ],
      encounters: [{ charge: 10.1 }, { charge: '' }, {}, { charge: '2.2' }, { charge: 'n/a' }],
    },
    // 2 has no household at all.
    3: { selfPay: true, insurance: [{ id: 31, name: PLAN_TBD, status: 'Expired' }], encounters: [] },
    4: { selfPay: false, insurance: [{ id: 41, name: 'Lapsed', status: 'Expired' }], encounters: [] },
    5: { selfPay: false, insurance: [active({ id: 51, name: '', start: '' })], encounters: [] },
    6: { selfPay: true, insurance: [active({ id: 61, uid: 'p61', name: 'Acme Health' })], encounters: [] },
  },
};

// The app script with that household loaded and `current` as the current patient.
// The model's own accessors are used when the app script has them.
function page(current = 1, household = HOUSEHOLD) {
  const ctx = loadScripts(['app'], { document: fakeDocument });
  ctx.run(`
    if (typeof householdOf !== 'function') {
      globalThis.householdOf = (id) => D.householdData[id === undefined ? activeProfileId : id];
    }
    if (typeof activeProfile !== 'function') {
      globalThis.activeProfile = () => D.profiles.find((p) => p.id === activeProfileId) || D.profiles[0];
    }
    D = ${JSON.stringify(household)};
    activeProfileId = ${current};
    D.patient = {};
    D.insurance = (D.householdData[activeProfileId] || {}).insurance || [];
    D.encounters = (D.householdData[activeProfileId] || {}).encounters || [];
  `);
  return ctx;
}

const call = (ctx, expression) => plain(ctx.run(expression));

test('esc replaces the five markup characters and leaves an injection attempt inert', () => {
  const ctx = page();
  const cases = [
    ['Tom & Jerry', 'Tom &amp; Jerry'],
    [`<>'"&`, '&lt;&gt;&#39;&quot;&amp;'],
    ['&amp;', '&amp;amp;'],
    [null, ''],
    [undefined, ''],
    [0, '0'],
    [1.5, '1.5'],
    [false, 'false'],
    ['"><img src=x onerror=alert(1)>', '&quot;&gt;&lt;img src=x onerror=alert(1)&gt;'],
    ["' onmouseover='steal()", '&#39; onmouseover=&#39;steal()'],
    // Stored values of another shape show as their JSON and never throw.
    [{ toString: 1 }, '{&quot;toString&quot;:1}'],
    [['a', '<b>'], '[&quot;a&quot;,&quot;&lt;b&gt;&quot;]'],
  ];
  for (const [value, expected] of cases) {
    ctx.value = value;
    assert.equal(ctx.run('esc(value)'), expected, `esc(${JSON.stringify(value)})`);
  }
});

test('fmt writes US dollars with two decimals and a zero for anything empty', () => {
  const ctx = page();
  const cases = [
    [undefined, '$0.00'],
    [null, '$0.00'],
    ['', '$0.00'],
    [0, '$0.00'],
    [false, '$0.00'],
    [Number.NaN, '$0.00'],
    ['abc', '$0.00'],
    [-5, '-$5.00'],
    [1234.5, '$1,234.50'],
    [1234567.891, '$1,234,567.89'],
    ['12.5', '$12.50'],
    [0.125, '$0.13'], // an exact half rounds away from zero
    [-0.125, '-$0.13'],
    [-0.1 - 0.2 + 0.3, '$0.00'], // a rounding rest never shows as "-$0.00"
  ];
  for (const [value, expected] of cases) {
    ctx.value = value;
    assert.equal(ctx.run('fmt(value)'), expected, `fmt(${JSON.stringify(value)})`);
  }
  assert.equal(ctx.run("fmt(total('charge'))"), '$12.30', 'missing, empty and non-numeric amounts count 0');
  // Amounts of whole cents are written without the platform's currency
  // formatting: the very text it writes, whatever the size.
  const usd = new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' });
  const amounts = [];
  for (let cents = -300000; cents <= 300000; cents += 7) amounts.push(cents / 100, cents / 100 + 0.005, cents / 1000);
  for (let digits = 1; digits <= 17; digits += 1) amounts.push(10 ** digits / 100 - 0.01, -(10 ** digits) / 100, 10 ** digits + 0.1);
  ctx.amounts = amounts;
  const written = ctx.run('amounts.map(fmt)');
  const wrong = amounts.filter((amount, i) => written[i] !== usd.format(amount).replace(/^-\$0\.00$/, '$0.00'));
  assert.deepEqual(wrong, []);
});

test('Search\'s lower case is the platform\'s, for plain and other text', () => {
  const ctx = page();
  ctx.texts = ['Practice 7 MEDICAL Group $1,234.56', 'ÉLAN İstanbul Straße ΣΑΣ', 'İI ıi', '', 'OVL-0001 A1601000000123'];
  assert.deepEqual(plain(ctx.run('texts.map(searchLower)')), ctx.texts.map((text) => text.toLocaleLowerCase()));
});

test('planGaps lists what a plan lacks, in order', () => {
  const ctx = page();
  const cases = [
    [{ name: PLAN_TBD, member: '', start: '' }, ['plan name', 'member ID', 'effective date']],
    [{ name: '', member: 'M', start: '2024-01-01' }, ['plan name']],
    [{ name: 'Acme', member: '  ', start: '2024-01-01' }, ['member ID']],
    [{ name: 'Acme', member: 'M', start: '2024-01-01' }, []],
    [undefined, ['plan name', 'member ID', 'effective date']],
  ];
  for (const [plan, expected] of cases) {
    ctx.plan = plan;
    assert.deepEqual(call(ctx, 'planGaps(plan)'), expected, JSON.stringify(plan));
  }
});

test('profileGaps: date of birth, coverage, then each active plan; expired plans add nothing', () => {
  const ctx = page();
  const cases = [
    [1, ['date of birth', 'insurance plan: plan name, member ID, effective date', 'Blue <Cross>: member ID']],
    [2, ['insurance (or mark self-pay)']], // no household at all
    [3, ['date of birth']], // self-pay, only an expired plan with gaps
    [4, ['insurance (or mark self-pay)']], // only an expired plan
    [5, ['insurance plan: plan name, effective date']], // an active plan with an empty name
    [6, []],
    ['6', []], // an id given as text
  ];
  for (const [id, expected] of cases) {
    assert.deepEqual(call(ctx, `profileGaps(${JSON.stringify(id)})`), expected, `patient ${id}`);
  }
});

test('Incomplete tags: nothing when complete, escaped gaps, and where a click leads', () => {
  const ctx = page();
  assert.equal(ctx.run('incompleteTag([], "data-x")'), '');
  assert.equal(ctx.run('patientIncompleteTag(6)'), '');
  assert.equal(ctx.run('patientIncompleteTag(4)'),
    '<button type="button" class="incomplete-tag" data-incomplete="4" title="Still to fill in: insurance (or mark self-pay)">'
    + 'Incomplete · insurance (or mark self-pay)</button>');
  const tag = ctx.run('patientIncompleteTag(1)');
  assert.ok(tag.includes('title="Still to fill in: date of birth; insurance plan: plan name, member ID, effective date; '
    + 'Blue &lt;Cross&gt;: member ID"'), tag);
  assert.ok(tag.includes('>Incomplete · date of birth; insurance plan:'), tag);
  assert.ok(!tag.includes('<Cross>'), 'a plan name is escaped in the tag');

  // A patient without a date of birth opens the patient's form; otherwise Insurance Master.
  assert.deepEqual([1, 2, 3, 4, 6].map((id) => ctx.run(`incompleteLeadsTo(${id})`)),
    ['profile', 'insurance', 'profile', 'insurance', 'insurance']);
  // A plan's tag opens that plan's edit form.
  assert.match(ctx.run('planIncompleteTag(D.insurance[0])'), /^<button type="button" class="incomplete-tag" data-edit="insurance\|p11" title=/);
  assert.equal(ctx.run('planIncompleteTag(D.householdData[6].insurance[0])'), '');
});

test('coverageTag: self-pay first, then the main active plan with its holder, else none', () => {
  const ctx = page();
  assert.equal(ctx.run('coverageTag(6)'),
    '<button type="button" data-patient-page="6|insurance" title="Open Insurance Master" class="coverage-btn selfpay">'
    + 'Self-Pay · No Insurance <span aria-hidden="true">›</span></button>');
  // Patient 1's first active plan is Secondary; the Primary one later in the list wins.
  assert.match(ctx.run('coverageTag(1)'), /class="coverage-btn">Coverage: Blue &lt;Cross&gt; \(via Mae\) <span/);
  assert.match(ctx.run('coverageTag(4)'), /class="coverage-btn none">No Coverage Recorded <span/);
  assert.match(ctx.run('coverageTag(2)'), /class="coverage-btn none">/);
});

test('encCoverage: the line, then its plan, the main plan, self-pay, or nothing on file', () => {
  const cases = [
    [1, { selfPay: true, planId: 13 }, 'Self-pay (no insurance)'],
    [1, { planId: 12 }, 'Old Plan'], // billed to a plan that has expired since
    [1, { planId: '12' }, 'Old Plan'],
    [1, { planId: 999 }, 'Blue <Cross>'], // unknown plan: the main plan
    [1, { planId: null }, 'Blue <Cross>'],
    [5, { planId: 51 }, 'No active plan on file'], // its plan and the main plan have no name
    [3, {}, 'Self-pay (no insurance)'],
    [4, {}, 'No active plan on file'],
  ];
  for (const [current, line, expected] of cases) {
    const ctx = page(current);
    ctx.line = line;
    assert.equal(ctx.run('encCoverage(line)'), expected, `patient ${current}, ${JSON.stringify(line)}`);
  }
});

test('practice names, the current patient and document buttons', () => {
  const ctx = page();
  assert.deepEqual(['2', 1, 99, 3, null].map((id) => ctx.run(`provider(${JSON.stringify(id)})`)),
    ['North Lab', 'Lakeside Clinic', 'Unknown Provider', 'Unknown Provider', 'Unknown Provider']);
  assert.equal(ctx.run('shownPatientName()'), 'Ann O&#39;Neil');
  assert.equal(ctx.run('isSelfPay()'), false);
  assert.equal(page(6).run('isSelfPay()'), true);

  assert.equal(ctx.run(`docLink('stored:1700000000-0a1b2c3d-photo.jpg', 'Bill "May"')`),
    '<button type="button" class="tag demo-file-link" data-action="open-file" data-ref="stored:1700000000-0a1b2c3d-photo.jpg"'
    + ' data-title="Bill &quot;May&quot;">Open PDF</button>');
  assert.match(ctx.run(`docLink('stored:x', '')`), /data-title="Document">Open PDF</);
  for (const ref of ['', 'https://example.com/a.pdf', 'javascript:alert(1)', null]) {
    assert.equal(ctx.run(`docLink(${JSON.stringify(ref)}, 'T')`), '<span class="muted">—</span>');
  }
});

test('policyholder text and the holder read from a plan form', () => {
  const ctx = page();
  const labels = [
    [undefined, 'Self', ''],
    [{ holderRel: 'Self', holderName: 'Ann' }, 'Self', ''],
    [{ holderRel: 'Other' }, 'Not entered (Other)', ''],
    [{ holderRel: 'Parent', holderName: '<Ma>', holderProfileId: 3 }, '&lt;Ma&gt; (Parent) · in this app', ' (via &lt;Ma&gt;)'],
  ];
  for (const [plan, label, via] of labels) {
    ctx.plan = plan;
    assert.equal(ctx.run('holderLabel(plan)'), label, JSON.stringify(plan));
    assert.equal(ctx.run('holderVia(plan)'), via, JSON.stringify(plan));
  }

  const holder = (values) => call(ctx, `buildHolder(${JSON.stringify(values)}, 'Fay')`);
  assert.deepEqual(holder({ holderRel: 'Parent', holderName: '', holderLink: '2' }),
    { holderRel: 'Parent', holderProfileId: 2, holderName: 'Ben', holderDob: '', holderEmployer: '' });
  assert.deepEqual(holder({ holderRel: '', holderLink: '' }),
    { holderRel: 'Self', holderProfileId: null, holderName: 'Fay', holderDob: '', holderEmployer: '' });
  assert.equal(holder({ holderRel: 'Other', holderLink: '' }).holderName, '');
  assert.equal(holder({ holderRel: 'Other', holderName: ' Al ', holderLink: '2' }).holderName, ' Al ', 'typed name wins, untrimmed');
  assert.deepEqual(holder({ holderRel: 'Spouse / Partner', holderLink: '77', holderDob: '1960-05-05', holderEmployer: 'Mill' }),
    { holderRel: 'Spouse / Partner', holderProfileId: 77, holderName: '', holderDob: '1960-05-05', holderEmployer: 'Mill' });
});
