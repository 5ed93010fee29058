import { test } from 'node:test';
import assert from 'node:assert/strict';
import { plain } from './harness.mjs';
import { modelContext } from './model-context.mjs';

test('normName: the key by which practice names are compared', () => {
  const ctx = modelContext();
  const cases = [
    ['The Valley Clinic, PLLC', 'valley clinic'],
    ['Valley Clinic LLC', 'valley clinic'],
    ['Sunrise Family Medicine, Inc.', 'sunrise family medicine'],
    ['Jane Smith MD', 'jane smith'],
    ['Dos Rios Pediatrics', 'dos rios pediatrics'],
    ['  St. Mary\'s   Hospital  ', 'st mary s hospital'],
    // The suffixes written with dots are the same words.
    ['Sunrise Clinic, P.C.', 'sunrise clinic'],
    ['Sunrise Clinic P.C', 'sunrise clinic'],
    ['Sunrise Clinic, PC', 'sunrise clinic'],
    ['Valley Clinic, L.L.C.', 'valley clinic'],
    ['Valley Clinic, P.L.L.C.', 'valley clinic'],
    ['Smith Family Practice, P.A.', 'smith family practice'],
    ['Jane Smith, M.D.', 'jane smith'],
    ['John Roe, D.O.', 'john roe'],
    ['Sunrise Family Medicine Inc.', 'sunrise family medicine'],
    ['PCP Partners', 'pcp partners'],
    ['Madison Dental', 'madison dental'],
    ['Donna Pace Clinic', 'donna pace clinic'],
    ['', ''],
    [undefined, ''],
    [null, ''],
  ];
  for (const [name, key] of cases) {
    ctx.value = name;
    assert.equal(ctx.run('normName(value)'), key, String(name));
  }
});

test('rowKey: cells lower-cased, white space made one space, joined by |', () => {
  const ctx = modelContext();
  const cases = [
    [['A  b', 'C'], 'a b|c'],
    [['', ''], '|'],
    [[undefined, null], '|'],
    [[' Tab\there ', 12], 'tab here|12'],
    [[], ''],
  ];
  for (const [cells, key] of cases) {
    ctx.cells = cells;
    assert.equal(ctx.run('rowKey(cells)'), key, JSON.stringify(cells));
  }
});

test('cleanPerson moves credentials to the end and drops titles', () => {
  const ctx = modelContext();
  const cases = [
    ['Jane Q MD Smith', 'Jane Q Smith, MD'],
    ['Alex J DO Morgan', 'Alex J Morgan, DO'],
    ['Jane Do', 'Jane Do'],
    ['Dr. John Roe M.D.', 'John Roe, MD'],
    ['Kim Lee PAC', 'Kim Lee, PA-C'],
    ['Ann B Smith, MD', 'Ann B Smith, MD'],
    ['NURSE Pat Kay RN, BSN RN', 'Pat Kay, RN, BSN'],
    ['Mrs. Ida Ph.D. Fox md', 'Ida Fox md, PhD'],
    ['  ', ''],
    [undefined, ''],
  ];
  for (const [name, clean] of cases) {
    ctx.value = name;
    assert.equal(ctx.run('OVL_CCDA.cleanPerson(value)'), clean, String(name));
  }
});

test('addDoctor lists each doctor once per practice', () => {
  const ctx = modelContext({
    providers: [
      { id: 1, name: 'Valley Clinic', doctors: ['Jane Public, MD'] },
      { id: '2', name: 'Text Id Clinic', doctors: [] },
      { id: 3, name: 'No List Yet' },
    ],
  });
  const cases = [
    [1, 'Jane Q Public, MD', false],
    [1, 'jane public, md', false],
    [1, 'Dr. Jane Public', false],
    [1, '  Omar Reyes  ', true],
    [1, 'OMAR REYES', false],
    ['1', 'Li Wu', true],
    [2, 'Ana Cruz', false], // a practice whose id is stored as text is not found
    [9, 'Ana Cruz', false],
    [3, 'Ana Cruz', true],
    [1, '   ', false],
  ];
  for (const [id, name] of cases) ctx.run(`addDoctor(${JSON.stringify(id)}, ${JSON.stringify(name)})`);
  assert.deepEqual(plain(ctx.run('D.providers.map((p) => p.doctors)')), [
    ['Jane Public, MD', 'Omar Reyes', 'Li Wu'], [], ['Ana Cruz'],
  ]);
});

test('planLatest: latest finalized, then version, as text; later in the list on a tie', () => {
  const ctx = modelContext();
  const cases = [
    ['no versions', undefined, null],
    ['empty list', [], null],
    ['latest finalized date', [{ id: 'a', finalized: '2026-02-01' }, { id: 'b', finalized: '2026-01-15' }], 'a'],
    ['missing finalized sorts first', [{ id: 'a', finalized: '2026-02-01' }, { id: 'b' }], 'a'],
    ['equal dates: highest version', [{ id: 'a', finalized: '2026-02-01', version: 'R1' }, { id: 'b', finalized: '2026-02-01', version: 'A1' }], 'a'],
    ['equal on both: later in the list', [{ id: 'a', version: 'R1' }, { id: 'b', version: 'R1' }], 'b'],
  ];
  for (const [name, planClaims, expected] of cases) {
    ctx.line = planClaims === undefined ? {} : { planClaims };
    assert.equal(ctx.run('(planLatest(line) || { id: null }).id'), expected, name);
  }
  ctx.line = { planClaims: [{ id: 'b', finalized: '2026-03-01' }, { id: 'a', finalized: '2026-01-01' }] };
  ctx.run('planLatest(line)');
  assert.deepEqual(plain(ctx.run('line.planClaims.map((v) => v.id)')), ['b', 'a'], 'the list keeps its order');
});
