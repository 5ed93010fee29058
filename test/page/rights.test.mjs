// The rights texts: which actions fit, the letters' asks and blanks, dates
// across time zones, and hostile organisation names kept as text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { JSDOM } from 'jsdom';
import { loadScripts, plain } from './harness.mjs';

const R = loadScripts(['rights']).OVL_RIGHTS;
const ids = (context) => plain(R.actionsFor(context).map((action) => action.id));

test('actionsFor fits the agencies to the situation, in table order', () => {
  const cases = [
    [{ orgKind: 'provider' }, ['grievance', 'ag', 'board']],
    [{ orgKind: 'provider', items: ['records', 'billing'] }, ['grievance', 'ocr', 'infoblock', 'ag', 'board']],
    [{ orgKind: 'plan', planType: 'unknown', items: ['denied'] }, ['grievance', 'doi', 'ebsa', 'ag', 'firststep']],
    [{ orgKind: 'plan', planType: 'employer', items: ['claims'] }, ['grievance', 'ocr', 'ebsa', 'ag']],
    [{ orgKind: 'plan', planType: 'insured', items: ['electronic'] }, ['grievance', 'ocr', 'infoblock', 'doi', 'ag']],
    [{ orgKind: 'plan', planType: 'marketplace' }, ['grievance', 'doi', 'ag']],
    [{ orgKind: 'plan', planType: 'medicare', items: ['itemized'] }, ['grievance', 'medicare', 'ag']],
    [{ orgKind: 'provider', planType: 'ma', fraud: true }, ['grievance', 'medicare', 'macomplaint', 'ag', 'board', 'oig']],
    [{ orgKind: 'plan', planType: 'ma', fraud: true }, ['grievance', 'medicare', 'macomplaint', 'ag', 'oig']],
    [{ orgKind: 'plan', planType: 'medicaid' }, ['grievance', 'medicaid', 'ag']],
    [{ orgKind: 'provider', planType: 'none', selfPay: true }, ['grievance', 'nsa', 'ag', 'board']],
    [{ orgKind: 'provider', surprise: true }, ['grievance', 'nsa', 'ag', 'board']],
    [{ orgKind: 'provider', items: ['denied'] }, ['grievance', 'ag', 'board']],
  ];
  for (const [context, expected] of cases) assert.deepEqual(ids(context), expected, JSON.stringify(context));
  const context = { items: ['amend'] };
  R.actionsFor(context);
  assert.equal(context.access, true);
});

test('every agency with link text has an https address, and the rest none', () => {
  for (const action of R.AGENCIES) {
    if (action.urlText) assert.match(action.url, /^https:\/\/[^\s"'<>]+$/, action.id);
    else assert.equal(action.url, undefined, action.id);
  }
  const ebsa = R.AGENCIES.find((action) => action.id === 'ebsa');
  assert.equal(`https://${ebsa.urlText}/`, ebsa.url);
});

const asksOf = (letter) => letter.split('\n').filter((line) => /^\d+\. /.test(line));

test('the request letter asks for what fits the organisation and coverage', () => {
  const provider = R.requestLetter({ today: '2026-12-20', org: 'Lakeside Clinic', orgKind: 'provider', planType: 'medicare' });
  assert.equal(asksOf(provider).length, 5);
  assert.match(asksOf(provider)[4], /^5\. Under Social Security Act §1806\(b\)/);
  assert.match(provider, /^12\/20\/2026\n\nTo: Lakeside Clinic\nAttention: Health Information Management/);
  const plan = R.requestLetter({ org: 'Acme Health', orgKind: 'plan', planType: 'medicare' });
  assert.equal(asksOf(plan).length, 4);
  assert.match(plan, /Attention: Member Services \/ Privacy Office/);
  const copy = R.requestLetter({ orgKind: 'plan', sendToName: 'Dana Reyes', sendToWhere: 'dana@example.org', deliverTo: 'me@example.org' });
  const asks = asksOf(copy);
  assert.equal(asks.length, 5);
  assert.equal(asks[4], '5. A copy sent directly to Dana Reyes, dana@example.org. This is my written, signed direction under 45 CFR 164.524(c)(3)(ii).');
  assert.match(asks[3], /sent to me at me@example\.org \(45 CFR 164\.524\(c\)\(2\)\(ii\)\)\.$/);
});

test('letters show blanks where nothing was given', () => {
  const letter = R.requestLetter({});
  assert.match(letter, /^________\n\nTo: \[Organization\]\n/);
  assert.match(letter, /\n_{30}\n\[Your name\]\n$/);
  assert.doesNotMatch(letter, /undefined|null/);
  const grievance = R.grievanceText({ today: '2026-12-20' });
  assert.match(grievance, /\nOn ________, I asked for my records\. As of today I have not received:\n- \[what was not provided\]\n/);
  assert.doesNotMatch(grievance, /here, by/);
  const dated = R.grievanceText({ asked: '2026-11-01', askedHow: 'portal', items: ['fee', 'records'], patient: 'Ann', dob: '1980-02-03' });
  assert.match(dated, /On 11\/1\/2026 \(portal\), I asked/);
  assert.match(dated, /\(here, by 12\/1\/2026\)/);
  assert.match(dated, /- my medical records \(designated record set\) \(45 CFR 164\.524\(a\)\(1\)\)\n- a reasonable/);
  assert.match(dated, /Patient: Ann\nDate of birth: 2\/3\/1980\n/);
  assert.match(R.agencyText({ id: 'ag' }, {}), /^I asked \[organization\] for my records on ________\. As of ________, they have not provided: \[what was not provided\]\. I am asking/);
});

test('the grievance to a plan that denied a claim adds the denial sentence', () => {
  const plan = R.grievanceText({ orgKind: 'plan', items: ['denied'] });
  assert.match(plan, /For a claim denial, I am also entitled/);
  assert.match(plan, /Grievances \/ Member Services \/ Privacy Office/);
  assert.doesNotMatch(R.grievanceText({ orgKind: 'provider', items: ['denied'] }), /For a claim denial/);
  assert.match(R.grievanceText({}, 'Other subject'), /\nRe: Other subject\n/);
});

test('complaint words differ by agency', () => {
  const context = { org: 'Acme Health', memberId: 'X1', items: ['denied'], today: '2026-12-20', surprise: false, selfPay: true };
  assert.match(R.agencyText({ id: 'ebsa' }, context), /I am a member of Acme Health \(member ID X1\)\. My claim was denied/);
  assert.equal(R.agencyText({ id: 'nsa' }, context).split('I am uninsured').length, 2);
  assert.doesNotMatch(R.agencyText({ id: 'nsa' }, context), /surprise bill/);
  assert.match(R.agencyText({ id: 'medicaid' }, context), /I am a Medicaid member \(ID X1\)\./);
  assert.equal(R.agencyText({ id: 'grievance' }, context), 'I asked Acme Health for my records on ________. As of 12/20/2026, they have not provided: a proper written denial, the documents relevant to my claim, and the diagnosis and treatment codes with their meanings.');
});

test('fmtD writes month/day/year, and keeps text that is no date', () => {
  for (const [date, shown] of [['2026-10-05', '10/5/2026'], ['', '________'], [undefined, '________'], ['soon', 'soon']]) {
    assert.equal(R.fmtD(date), shown);
  }
});

// addDays in a fresh node under each time zone, over days of a clock change.
test('addDays gives the same calendar date in every time zone', () => {
  const cases = [['2026-12-20', 30, '2027-01-19'], ['2026-03-01', 10, '2026-03-11'], ['2026-03-08', 1, '2026-03-09'],
    ['2026-10-31', 2, '2026-11-02'], ['2026-11-01', -1, '2026-10-31'], ['2024-02-28', 1, '2024-02-29'], ['nope', 3, '']];
  const script = `import('./test/page/harness.mjs').then(({ loadScripts }) => {
    const R = loadScripts(['rights']).OVL_RIGHTS;
    process.stdout.write(JSON.stringify(${JSON.stringify(cases)}.map(([d, n]) => R.addDays(d, n))));
  });`;
  for (const zone of ['UTC', 'America/New_York', 'America/Los_Angeles', 'Pacific/Auckland', 'America/Sao_Paulo', 'Australia/Lord_Howe']) {
    const out = execFileSync(process.execPath, ['-e', script], { env: { ...process.env, TZ: zone }, encoding: 'utf8' });
    assert.deepEqual(JSON.parse(out), cases.map((row) => row[2]), zone);
  }
});

test('the rights page shows agencies and names as text, with outside links only', () => {
  const dom = new JSDOM(`<body>${R.pageHtml({ first: true })}${R.priceTransparencyHtml()}</body>`);
  const doc = dom.window.document;
  assert.ok(doc.querySelector('.rights.print-area h1').textContent.includes('Know Your Rights'));
  assert.ok(doc.querySelector('[data-action="rights-continue"]'));
  assert.equal(doc.querySelector('[data-action="file-everything"]'), null);
  for (const link of doc.querySelectorAll('a')) {
    assert.equal(link.target, '_blank');
    assert.equal(link.rel, 'noopener');
    assert.match(link.href, /^https:\/\//);
  }
  assert.equal(doc.querySelectorAll('.unconfirmed').length, 1);
  assert.equal(doc.querySelectorAll('p.verified').length, 3);
  assert.ok(doc.body.textContent.includes('Information Blocking Claim (HealthIT.gov)'));
  assert.ok(!doc.body.textContent.includes('Plan Appeal (Required First Step)'));
  const later = new JSDOM(R.pageHtml()).window.document;
  assert.ok(later.querySelector('[data-action="file-everything"]'));
});
