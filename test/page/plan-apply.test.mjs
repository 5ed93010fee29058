// Adding a pasted health-plan page to a patient's file, and its Undo, on an
// in-memory model: claims onto the ledger, events into the Health Summary,
// authorizations, practices and the plan.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { importContext, savedModel, plain } from './import-model.mjs';

const FIXTURES = path.join(path.dirname(fileURLToPath(import.meta.url)), 'fixtures', 'plan-pages');
const ANN = { id: 1, name: 'Ann Lee', dob: '' };

const claim = (fields) => ({
  version: '', isPerson: false, status: 'Paid', desc: '', serviceDate: '2025-04-11', receivedDate: '2025-04-15', finalized: '2025-05-02',
  practice: '', doctor: '', npi: '', tin: '', ...fields, base: fields.base || fields.id,
  provider: fields.provider || fields.providerRaw,
});
const facility = (id, fields = {}) => claim({ id, providerRaw: 'DESERT SPRINGS HOSPITAL', provider: 'Desert Springs Hospital', ...fields });
const patel = (id, fields = {}) => claim({ id, providerRaw: 'PATEL, ANITA', provider: 'Anita Patel', isPerson: true, desc: 'Office Visit', ...fields });
const erVisit = { type: 'ER Visit', facility: 'Desert Springs Hospital', dx: 'R10.9 Unspecified abdominal pain', admit: '2025-04-11', discharge: '', rows: 5 };
const listedAuth = (fields) => ({
  id: '25A0312345', submitted: '2025-03-01', service: 'Sleep Study', fromRaw: 'PATEL, ANITA', from: 'Anita Patel', fromIsPerson: true,
  toRaw: 'NEVADA SLEEP CENTER', to: 'Nevada Sleep Center', toIsPerson: false, specialty: 'Sleep Medicine',
  practice: '', doctor: '', npi: '', tin: '', ...fields,
});
const planPage = (fields) => ({
  claims: [], stays: [], auths: [], stayRows: 0, memberId: '100234567', planName: 'Molina Healthcare',
  expected: { claims: null, stays: null, auths: null }, showMore: false, ...fields,
});

function pasteContext(people = [ANN], providers = []) {
  const ctx = importContext(savedModel(people, providers));
  // The page as read: from a fixture's text, or as given.
  ctx.paste = (page) => {
    ctx.__page = typeof page === 'string' ? fs.readFileSync(path.join(FIXTURES, page), 'utf8') : page;
    ctx.run(`(() => {
      const parsed = typeof __page === 'string' ? OVL_PLANPASTE.parse(__page) : __page;
      const groups = planGroups(parsed);
      pendingPlan = { parsed, groups, names: planPasteNames(parsed, groups) };
    })()`);
    return ctx;
  };
  // What the preview's boxes hold as drawn; a person's new practice named after them.
  ctx.defaults = () => plain(ctx.run(`(() => {
    const h = householdOf(activeProfileId);
    const p = pendingPlan;
    return {
      plan: p.groups.length ? planPlanGuess(h, p.parsed.planName, p.parsed.memberId) : '', planName: p.parsed.planName,
      claims: p.groups.filter((g) => claimState(h, g) !== 'there').map((g) => g.base),
      auths: p.parsed.auths.filter((a) => authPlan(h, a).how !== 'same').map((a) => a.id),
      stays: true,
      names: p.names.map((n) => ({
        choice: n.match && practiceById(n.match.providerId) ? String(n.match.providerId) : 'new',
        practice: n.practice || n.name, doctor: n.doctor || (n.isPerson ? n.name : ''), npi: n.npi, tin: n.tin,
      })),
    };
  })()`));
  ctx.apply = (over = {}) => {
    ctx.__values = { ...ctx.defaults(), ...over };
    return plain(ctx.run('planApply(__values)'));
  };
  ctx.undo = (id) => plain(ctx.run(`undoEntry(clinicalOf(activeProfileId).imports.find((item) => item.id === ${JSON.stringify(id)}))`));
  ctx.hh = () => ctx.model().householdData[1];
  ctx.states = () => plain(ctx.run('pendingPlan.groups.map((g) => claimState(householdOf(activeProfileId), g))'));
  return ctx;
}

test('the same Claims History page twice: the second time everything is already there and nothing is recorded', () => {
  const ctx = pasteContext().paste('claims-history.txt');
  assert.deepEqual(ctx.states(), ['new', 'new', 'new', 'new']);
  assert.equal(ctx.defaults().plan, 'new', 'no plan on file: a new plan is chosen');
  const first = ctx.apply();
  assert.equal(first.done, true);
  assert.deepEqual([first.counts.visits, first.counts.plans, first.counts.providers, first.counts.inProcess], [4, 1, 4, 2]);
  const hh = ctx.hh();
  assert.deepEqual(hh.insurance.map((p) => [p.name, p.role, p.member, p.importId]), [['Molina Healthcare', 'Primary', '100234567', first.entry.id]]);
  const desert = hh.encounters.find((line) => line.claim === '250418765400');
  assert.deepEqual(desert.planClaims.map((v) => [v.id, v.status]), [['250418765400', 'Denied'], ['250418765400R1', 'Paid']]);
  assert.equal(desert.status, 'Plan Paid · Awaiting EOB');
  assert.equal(desert.planId, hh.insurance[0].id);
  assert.equal(new Set(hh.encounters.map((line) => line.id)).size, 4);
  assert.deepEqual(hh.clinical.imports.map((entry) => [entry.kind, entry.org, entry.title]),
    [['plan', 'Molina Healthcare', "Pasted from the health plan's website"]]);

  ctx.paste('claims-history.txt');
  assert.deepEqual(ctx.states(), ['there', 'there', 'there', 'there']);
  const second = ctx.apply();
  assert.equal(second.done, false);
  assert.equal(ctx.hh().encounters.length, 4);
  assert.equal(ctx.hh().clinical.imports.length, 1, 'no second Import History entry');

  const kept = ctx.undo(first.entry.id);
  assert.deepEqual(kept, []);
  assert.deepEqual([ctx.hh().encounters, ctx.hh().insurance, ctx.model().providers, ctx.hh().clinical.imports], [[], [], [], []]);
});

test('In Process, then Paid, then a reprocessed version: one line, one updated claim each time, two versions', () => {
  const ctx = pasteContext().paste(planPage({ claims: [patel('C1', { status: 'In Process', finalized: '' })] }));
  const first = ctx.apply();
  assert.equal(first.counts.inProcess, 1);
  ctx.paste(planPage({ claims: [patel('C1', { status: 'Paid', finalized: '2025-05-02' })] }));
  assert.deepEqual(ctx.states(), ['update']);
  const paid = ctx.apply();
  assert.deepEqual([paid.counts.updated, paid.counts.visits, paid.counts.inProcess], [1, 0, 0]);
  assert.deepEqual(paid.entry.changes, [{ uid: ctx.hh().encounters[0].uid, vid: 'C1', prev: { ...ctx.hh().encounters[0].planClaims[0], status: 'In Process', finalized: '' } }]);
  ctx.paste(planPage({ claims: [patel('C1', { status: 'Paid' }), patel('C1R1', { base: 'C1', version: 'R1', status: 'Paid', finalized: '2025-06-01' })] }));
  const reprocessed = ctx.apply();
  assert.equal(reprocessed.counts.updated, 1);
  assert.equal(ctx.hh().encounters.length, 1);
  assert.match(ctx.run('planLine(D.encounters[0])'), /Plan: Paid 06\/01\/2025 · 2 versions/);
  ctx.undo(reprocessed.entry.id);
  ctx.undo(paid.entry.id);
  assert.deepEqual(ctx.hh().encounters[0].planClaims.map((v) => [v.id, v.status, v.finalized]), [['C1', 'In Process', '']]);
});

test("a doctor's claim joins the portal visit of that day; facility claims of the day become lines of their own", () => {
  const portalLine = { id: 7, uid: 'visit1', dos: '2025-04-11', providerId: 4, doctor: 'Anita Patel', desc: 'Office Visit', claim: '', importId: 'imp-portal', eobReceived: false };
  const ctx = pasteContext([{ ...ANN, encounters: [portalLine] }], [{ id: 4, uid: 'k4', name: 'Valley Clinic', doctors: ['Anita Patel, MD'] }])
    .paste(planPage({ claims: [patel('D1'), facility('F1'), facility('F2', { receivedDate: '2025-04-16' })] }));
  const result = ctx.apply({ plan: 'new', planName: 'Molina Healthcare' });
  assert.deepEqual([result.counts.matched, result.counts.visits], [1, 2]);
  const lines = ctx.hh().encounters;
  const visit = lines.find((line) => line.uid === 'visit1');
  assert.deepEqual([visit.claim, visit.planClaims.length, visit.planId], ['D1', 1, ctx.hh().insurance[0].id]);
  const own = lines.filter((line) => line.uid !== 'visit1');
  assert.deepEqual(own.map((line) => [line.claim, line.desc, line.doctor]).sort(),
    [['F1', "Facility Claim (no description on the plan's website)", ''], ['F2', "Facility Claim (no description on the plan's website)", '']]);
  assert.equal(ctx.model().providers.find((p) => p.name === 'Desert Springs Hospital').type, 'Hospital');
  assert.ok(own.every((line) => line.id > 7));
  ctx.undo(result.entry.id);
  const back = ctx.hh().encounters;
  assert.deepEqual(back.map((line) => [line.uid, line.claim, line.planClaims, line.planId]), [['visit1', '', [], undefined]]);
  assert.deepEqual(ctx.model().providers.map((p) => p.name), ['Valley Clinic']);
});

test('Claims then Admissions, and Admissions then Claims, give the same facility labels and diagnosis; five blocks are one row', () => {
  const claims = planPage({ claims: [facility('F1')] });
  const stays = planPage({ stays: [erVisit], stayRows: 5 });
  const label = (ctx) => ctx.hh().encounters.map((line) => [line.desc, line.planDx]);
  const one = pasteContext().paste(claims);
  one.apply();
  one.paste(stays);
  const relabel = one.apply();
  assert.deepEqual([relabel.counts.rows, relabel.counts.labeled], [1, 1]);
  const other = pasteContext().paste(stays);
  other.apply();
  other.paste(claims);
  other.apply();
  const expected = [['ER Visit — Facility Charges', 'R10.9 Unspecified abdominal pain']];
  assert.deepEqual(label(one), expected);
  assert.deepEqual(label(other), expected);
  const rows = one.hh().clinical.sections.planStays.tables[0].rows;
  assert.deepEqual(rows.map((row) => row.c), [['ER Visit', 'Desert Springs Hospital', '04/11/2025', 'Not given by the plan', 'R10.9 Unspecified abdominal pain', '5']]);
  one.undo(relabel.entry.id);
  assert.deepEqual(label(one), [["Facility Claim (no description on the plan's website)", '']]);
  assert.equal(one.hh().clinical.sections.planStays, undefined);
});

test('an authorization on file is filled in; a letter-made one is combined, and its call follows the new number; Undo puts both back', () => {
  const letter = { ref: 'stored:L1', name: 'letter.pdf', kind: 'Approved', date: '2025-05-22', prev: { status: 'Active' }, created: true, importId: 'imp-b' };
  const ctx = pasteContext([{
    ...ANN,
    authorizations: [
      { id: '25A0312345', uid: 'a1', provider: 'Nevada Sleep Center', service: 'Sleep Study', status: 'Approved', submitted: '' },
      { id: 'LETTER-2025-05-22', uid: 'a2', providerId: 5, provider: 'Desert Imaging', service: 'MRI', status: 'Approved', letters: [letter], importId: 'imp-b' },
    ],
    communications: [{ uid: 'c1', date: '2025-05-22', type: 'Letter', subject: 'Molina Healthcare approval — LETTER-2025-05-22', ref: 'LETTER-2025-05-22', fromLetter: 'stored:L1' }],
  }], [{ id: 5, uid: 'k5', name: 'Desert Imaging', doctors: [] }]).paste(planPage({
    auths: [listedAuth({}), listedAuth({ id: '25B0000001', submitted: '2025-05-12', service: 'MRI Knee', toRaw: 'DESERT IMAGING LLC', to: 'Desert Imaging LLC' })],
  }));
  assert.deepEqual(plain(ctx.run('pendingPlan.parsed.auths.map((a) => authPlan(householdOf(1), a).how)')), ['fill', 'combine']);
  const result = ctx.apply();
  assert.equal(result.counts.authsUpdated, 2);
  assert.equal(result.entry.added.authsUpdated, 2);
  const [combined, filled] = ctx.hh().authorizations;
  assert.deepEqual([filled.id, filled.submitted, filled.requestedBy, filled.specialty, filled.status], ['25A0312345', '2025-03-01', 'Anita Patel', 'Sleep Medicine', 'Approved']);
  assert.deepEqual([combined.id, combined.service, combined.detail, combined.letters[0].created, combined.letters[0].prev.status],
    ['25B0000001', 'MRI Knee', 'MRI', false, 'Submitted']);
  assert.deepEqual([ctx.hh().communications[0].subject, ctx.hh().communications[0].ref], ['Molina Healthcare approval — 25B0000001', '25B0000001']);
  ctx.undo(result.entry.id);
  const back = ctx.hh();
  const a2 = back.authorizations.find((a) => a.uid === 'a2');
  assert.deepEqual([a2.id, a2.service, a2.detail, a2.letters[0].created, a2.letters[0].prev.status], ['LETTER-2025-05-22', 'MRI', undefined, true, 'Active']);
  assert.deepEqual([back.communications[0].subject, back.communications[0].ref], ['Molina Healthcare approval — LETTER-2025-05-22', 'LETTER-2025-05-22']);
  const a1 = back.authorizations.find((a) => a.uid === 'a1');
  assert.deepEqual([a1.submitted, a1.requestedBy, a1.specialty, a1.providerId], ['', undefined, undefined, undefined]);
});

test('a new authorization is Submitted at the practice of its Referred To name; an existing practice learns a TIN, an NPI and a plan alias, and Undo takes them back', () => {
  const ctx = pasteContext([ANN], [{ id: 3, uid: 'k3', name: 'Sunrise Family Medicine', doctors: ['Anita Patel, MD'], tin: '' }])
    .paste(planPage({ claims: [patel('D1')], auths: [listedAuth({ toRaw: 'SUNRISE FAMILY MEDICINE GROUP', to: 'Sunrise Family Medicine Group' })] }));
  const names = plain(ctx.run('pendingPlan.names.map((n) => [n.raw, n.match && n.match.providerId])'));
  assert.deepEqual(names, [['PATEL, ANITA', 3], ['SUNRISE FAMILY MEDICINE GROUP', 3]]);
  const values = ctx.defaults();
  values.names[0].npi = '1234567890';
  values.names[0].doctor = 'Dr. Anita Patel';
  values.names[1].tin = '88-1234567';
  const result = ctx.apply({ ...values, plan: 'new' });
  const practice = ctx.model().providers[0];
  assert.deepEqual(practice.doctors, ['Anita Patel, MD'], 'the doctor as the practice lists her');
  assert.deepEqual(practice.planNames, ['SUNRISE FAMILY MEDICINE GROUP']);
  assert.equal(practice.doctorInfo['Anita Patel, MD'].npi, '1234567890');
  assert.equal(practice.tin, '88-1234567');
  assert.equal(ctx.hh().encounters[0].doctor, 'Anita Patel, MD');
  const auth = ctx.hh().authorizations[0];
  assert.deepEqual([auth.status, auth.providerId, auth.provider, auth.doctor, auth.requestedBy], ['Submitted', 3, 'Sunrise Family Medicine', '', 'Anita Patel']);
  ctx.run("addDoctor(3, 'Mary Stone')");
  ctx.paste(planPage({ claims: [claim({ id: 'D2', providerRaw: 'STONE, MARY', provider: 'Mary Stone', isPerson: true })] }));
  const second = ctx.apply({ names: [{ choice: '3', practice: '', doctor: 'Mary Stone', npi: '', tin: '' }] });
  assert.equal(second.counts.doctors, 0, 'a doctor the practice lists is not added again');
  ctx.undo(second.entry.id);
  ctx.undo(result.entry.id);
  const back = ctx.model().providers[0];
  assert.deepEqual([back.doctors, back.tin, back.doctorInfo['Anita Patel, MD'], back.planNames], [['Anita Patel, MD', 'Mary Stone'], '', undefined, []]);
});

test('nothing is saved without a plan name or a practice for a new name; a new plan is Primary without an Active Primary', () => {
  const ctx = pasteContext([{ ...ANN, insurance: [{ id: 9, uid: 'p9', name: 'Old Plan', role: 'Primary', status: 'Expired' }] }])
    .paste(planPage({ claims: [facility('F1')], expected: { claims: 45, stays: null, auths: null } }));
  assert.deepEqual(plain(ctx.run('planShortfalls(pendingPlan.parsed)')), ['the Claims page says <b>45</b> claims, but only <b>1</b> were copied']);
  assert.equal(ctx.defaults().plan, '9');
  const refused = ctx.apply({ plan: 'new', planName: '' });
  assert.deepEqual([refused.error, refused.title], ['plan', 'Name the plan']);
  const noPractice = ctx.apply({ plan: 'new', planName: 'Molina', names: [{ choice: 'new', practice: ' ', doctor: '', npi: '', tin: '' }] });
  assert.equal(noPractice.text, 'Enter the billing practice for each doctor, or choose an existing practice. Nothing has been saved.');
  assert.deepEqual([ctx.hh().encounters, ctx.hh().insurance.length, ctx.model().providers], [[], 1, []]);
  ctx.apply({ plan: 'new', planName: ' Molina Healthcare ' });
  assert.deepEqual(ctx.hh().insurance.map((p) => [p.name, p.role]), [['Molina Healthcare', 'Primary'], ['Old Plan', 'Primary']]);
});

test('Undo keeps a line the user edited since, names it, and keeps the plan it is billed to', () => {
  const ctx = pasteContext().paste(planPage({ claims: [facility('F1'), patel('D1', { serviceDate: '2025-04-12' })] }));
  const result = ctx.apply();
  ctx.run("D.encounters.find((line) => line.claim === 'F1').userEdited = true");
  const kept = ctx.undo(result.entry.id);
  assert.deepEqual(kept, ["ledger line 04/11/2025 Facility Claim (no description on the plan's website)", 'Molina Healthcare', 'Desert Springs Hospital']);
  assert.deepEqual(ctx.hh().encounters.map((line) => line.claim), ['F1']);
});
