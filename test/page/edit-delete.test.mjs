// Edit and Delete as the user meets them: the buttons drawn into the page,
// the forms filled, the dialogs answered, in a jsdom page over the storage
// script and a fake bridge that records every command.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { domPage } from './page-dom.mjs';
import { household } from './model-context.mjs';

const HOSTILE = '<img src=x onerror=alert(1)>" data-action="undo-import';

const DOC_SHARED = 'stored:1700000000-0a1b2c3d-letter.pdf';
const DOC_OWN = 'stored:1700000001-0a1b2c3e-scan.pdf';
const DOC_BEN = 'stored:1700000002-0a1b2c3f-ben.pdf';

const LINE = {
  id: 900, uid: 'l900', ref: 'OVL-0001', dos: '2026-02-01', providerId: 1, provider: 'Sunrise Family Medicine',
  doctor: 'Jane Public', npi: '', tin: '111111111', desc: 'Office visit', claim: 'C-9', eobReceived: true,
  charge: 200, allowed: 150, insurancePaid: 100, patientResp: 50, planId: 77, selfPay: false,
  eob: { practice: 'Sunrise Family Medicine', doctor: 'Jane Public', paid: 100 },
};

// Ann (current) and Ben, with one record of every kind and a practice, Sunrise,
// that items of both point at.
function household1() {
  return household({
    insurance: [
      { id: 77, uid: 'p77', name: 'Blue Plan', role: 'Primary', member: 'M-1', group: 'G', start: '2024-01-01', end: '',
        deductible: 500, dedMet: 0, oopMax: 3000, oopMet: 0, status: 'Active', holderRel: 'Self', holderName: 'Ann Lee',
        holderProfileId: null, payerPhone: '800-555-0100' },
      { id: 78, uid: 'p78', name: 'Green Plan', role: 'Medicare Advantage', member: 'M-2', status: 'Active', end: '2025-06-30' },
    ],
    encounters: [structuredClone(LINE)],
    payments: [
      { uid: 'pay1', encounterId: 900, date: '2026-02-02', amount: 20, method: 'Card', note: '' },
      { uid: 'pay2', encounterId: 900, date: '2026-02-09', amount: 10, method: 'Check', note: '' },
    ],
    appointments: [
      { uid: 'ap1', date: '2026-04-01', time: '09:30', providerId: 1, provider: 'Sunrise Family Medicine', doctor: 'Omar Reyes',
        type: 'Follow-up', auth: 'A-100', copay: '20' },
      { uid: 'ap2', date: '2026-05-01', time: '10:00', provider: 'Not sure', type: 'Consult', auth: 'Not Required', copay: '' },
    ],
    authorizations: [
      { id: 'A-100', uid: 'au1', providerId: 1, provider: 'Sunrise Family Medicine', doctor: 'Jane Public', service: 'MRI',
        codes: '70551', start: '2026-01-01', end: '2026-06-30', approved: '1', used: '0', status: 'Pending', importId: 'plan-x',
        letters: [{ ref: DOC_SHARED, name: 'Approval letter' }] },
    ],
    records: [
      { uid: 'r1', type: 'Correspondence', name: 'Approval letter copy', dos: '2026-01-05', providerId: 1,
        provider: 'Sunrise Family Medicine', doctor: 'Jane Public', text: 'Kept', file: DOC_SHARED },
      { uid: 'r2', type: 'Laboratory', name: 'Lab results', dos: '2026-01-06', file: DOC_OWN, provider: 'Sunrise Family Medicine' },
      { uid: 'r3', type: 'Insurance Plan Document', name: 'Blue EOC', dos: '2026-01-01', provider: 'Insurance Master', file: '',
        docType: 'Formulary' },
    ],
    communications: [
      { uid: 'c1', date: '2026-02-03', type: 'Insurance Call', subject: 'Claim check', related: '', encounterUid: 'l900',
        status: 'Waiting', followup: '', spokeWith: 'Maria', ref: 'T-1', notes: '', file: '' },
      { uid: 'c2', date: '2026-01-06', type: 'Letter', subject: 'Approval', related: '', encounterUid: '', status: 'Received',
        fromLetter: DOC_SHARED, file: DOC_SHARED, providerId: 1 },
      { uid: 'c3', date: '2026-01-07', type: 'Plan Portal Note', subject: 'Portal', related: '', encounterUid: '', status: 'Waiting' },
    ],
    contacts: [{ uid: 'co1', name: 'Rita CPA', role: 'Accountant', org: 'Books LLC', phone: '555', email: 'r@example.com', related: 'Taxes' }],
    reps: [{ uid: 're1', name: 'Sam Lee', role: 'Springing POA', scope: 'All', effective: '2025-01-01', expires: '', status: 'Revoked' }],
    taxExpenses: [{ id: 5, uid: 't1', date: '2026-01-10', category: 'Dental (older list)', detail: 'Crown', payee: 'Dr. Tooth',
      amount: 900, reimbursed: 0, deductible: true, review: 'Include' }],
  });
}

function household2() {
  return household({
    patient: { name: 'Ben Lee', dob: '2015-05-05' },
    insurance: [{ id: 90, uid: 'p90', name: 'Blue Plan', role: 'Primary', status: 'Active', holderRel: 'Parent',
      holderName: 'Ann Lee', holderProfileId: 1 }],
    encounters: [{ id: 950, uid: 'l950', ref: 'OVL-0002', dos: '2026-03-01', providerId: 1, provider: 'Sunrise Family Medicine',
      doctor: 'Jane Public', eobReceived: false, planId: 90 }],
    appointments: [{ uid: 'bap1', date: '2026-04-02', time: '08:00', providerId: 1, provider: 'Sunrise Family Medicine',
      doctor: 'Jane Public', type: 'Checkup', auth: 'A-100' }],
    records: [{ uid: 'br1', type: 'Other', name: 'Ben scan', file: DOC_BEN }, { uid: 'br2', type: 'Other', name: 'Ben copy', file: DOC_OWN }],
  });
}

function saved() {
  return {
    profiles: [
      { id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' },
      { id: 2, uid: 'k2', name: 'Ben Lee', relationship: 'Child', dob: '2015-05-05' },
    ],
    activeProfileId: 1,
    providers: [
      { id: 1, uid: 'k1', name: 'Sunrise Family Medicine', type: 'Primary Care', npi: '', tin: '111111111', status: 'Active',
        balance: 12, planNames: ['SUNRISE FM'], doctors: ['Jane Public', 'Omar Reyes'],
        doctorInfo: { 'Jane Public': { npi: '1234567890' } } },
      { id: 2, uid: 'k2', name: 'Dover Clinic', type: 'Specialist', status: 'Active', doctors: [] },
      { id: 3, uid: 'k3', name: 'Harbor Imaging', type: 'Radiology / Imaging', status: 'Active', doctors: [] },
    ],
    resources: [{ uid: 'res1', name: 'Fee schedule', type: 'Fee Reference', url: 'https://www.example.com/fees' }],
    householdData: { 1: household1(), 2: household2() },
  };
}

const saves = (page) => page.commands('save_state').length;

test('an edit keeps the record\'s identity and writes what the form holds, for every kind', async () => {
  // kind, uid, list, a box to change with its new value, what else the record keeps.
  const cases = [
    ['provider', 'k2', 'D.providers', ['phone', '555-0199'], { id: 2, balance: undefined }],
    ['provider', 'k1', 'D.providers', ['fax', '555-0100'], { id: 1, balance: 12, planNames: ['SUNRISE FM'] }],
    ['insurance', 'p77', 'D.insurance', ['member', 'M-9'], { id: 77, payerPhone: '800-555-0100', deductible: 500 }],
    ['appointment', 'ap1', 'D.appointments', ['copay', '25'], { auth: 'A-100', doctor: 'Omar Reyes', providerId: 1 }],
    ['auth', 'au1', 'D.authorizations', ['id', 'A-200'], { id: 'A-200', importId: 'plan-x', status: 'Pending' }],
    ['record', 'r1', 'D.records', ['name', 'Letter copy'], { file: DOC_SHARED, text: 'Kept', providerId: 1 }],
    ['record', 'r3', 'D.records', ['name', 'Blue EOC 2026'], { type: 'Insurance Plan Document', docType: 'Formulary', dos: '2026-01-01' }],
    ['communication', 'c1', 'D.communications', ['subject', 'Claim check again'], { encounterUid: 'l900', spokeWith: 'Maria', ref: 'T-1' }],
    ['communication', 'c2', 'D.communications', ['notes', 'Filed'], { fromLetter: DOC_SHARED, file: DOC_SHARED, spokeWith: '' }],
    ['contact', 'co1', 'D.contacts', ['phone', '556'], { org: 'Books LLC', related: 'Taxes' }],
    ['rep', 're1', 'D.reps', ['scope', 'Medical'], { role: 'Springing POA', status: 'Active' }],
    ['resource', 'res1', 'D.resources', ['type', 'Fees'], { url: 'https://www.example.com/fees' }],
    ['tax', 't1', 'D.taxExpenses', ['payee', 'Tooth Dental'], { id: 5, deductible: true, category: 'Dental (older list)', amount: 900 }],
  ];
  for (const [kind, uid, list, [box, value], kept] of cases) {
    const page = await domPage(saved());
    const before = page.run(`${list}.find((r) => r.uid === '${uid}')`);
    const count = page.run(`${list}.length`);
    page.edit(kind, uid);
    assert.match(page.heading(), /^Edit /, kind);
    assert.equal(page.$('#record-form button[type="submit"]').textContent, 'Save Changes', kind);
    page.setValue(box, value);
    page.submit();
    await page.settle();
    assert.equal(page.heading(), 'Saved', `${kind} ${uid}`);
    assert.match(page.dialogText(), /Your changes have been saved\./, kind);
    assert.equal(page.run(`${list}.length`), count, `${kind}: no record added`);
    const after = page.run(`${list}.find((r) => r.uid === '${uid}')`);
    assert.ok(after, `${kind} ${uid} keeps its uid`);
    assert.equal(after[box], value, kind);
    for (const [key, expected] of Object.entries(kept)) assert.deepEqual(after[key], expected, `${kind} ${uid} ${key}`);
    if (kind !== 'auth') assert.deepEqual(after.id, before.id, `${kind} keeps its id`);
    assert.deepEqual(after.file, before.file, `${kind} keeps its file`);
    await page.settle();
    assert.ok(saves(page) > 0, `${kind} saved`);
  }
});

test('an Edit or Delete button inside a row that acts on its own is taken first and goes no further', async () => {
  const page = await domPage(saved());
  const heard = [];
  page.document.addEventListener('click', (event) => heard.push(event.target.textContent));
  page.drawButtons(`'<div data-action="plan-docs"><span>' + rowActions('appointment', 'ap1') + '</span></div>'`);
  page.click('#content [data-edit] ');
  assert.equal(page.heading(), 'Edit Appointment');
  page.click('#content [data-del]');
  assert.equal(page.heading(), 'Delete This Appointment?');
  assert.deepEqual(heard, [], 'no other listener of the page heard the clicks');
  page.click('#content [data-action="plan-docs"]');
  assert.equal(page.heading(), 'Coverage Documents', 'the row itself still acts');
});

test('values the choices do not offer survive an edit of another box', async () => {
  const cases = [
    ['auth', 'au1', 'D.authorizations', ['service', 'MRI brain'], 'status', 'Pending'],
    ['communication', 'c3', 'D.communications', ['subject', 'Portal note'], 'type', 'Plan Portal Note'],
    ['insurance', 'p78', 'D.insurance', ['group', 'G-2'], 'role', 'Medicare Advantage'],
    ['rep', 're1', 'D.reps', ['scope', 'Financial'], 'role', 'Springing POA'],
    ['tax', 't1', 'D.taxExpenses', ['detail', 'Crown, upper'], 'category', 'Dental (older list)'],
  ];
  for (const [kind, uid, list, [box, value], kept, expected] of cases) {
    const page = await domPage(saved());
    page.edit(kind, uid);
    assert.equal(page.formValues()[kept], expected, `${kind}: the form shows it`);
    page.setValue(box, value);
    page.submit();
    const after = page.run(`${list}.find((r) => r.uid === '${uid}')`);
    assert.deepEqual([after[box], after[kept]], [value, expected], kind);
  }
  // A status that is no choice and empty shows none and is saved Active.
  const page = await domPage(saved());
  page.run("D.authorizations[0].status = ''");
  page.edit('auth', 'au1');
  assert.equal(page.formValues().status, undefined);
  page.submit();
  assert.equal(page.run('D.authorizations[0].status'), 'Active');
});

test('edit forms start from the record: practice by id or name, never the first; the line of a call; the call fields', async () => {
  const page = await domPage(saved());
  page.edit('appointment', 'ap2');
  assert.equal(page.formValues().providerId, '', 'a practice text that names no practice on file chooses none');
  page.setValue('copay', '15');
  page.submit();
  const unlinked = page.run("D.appointments.find((a) => a.uid === 'ap2')");
  assert.deepEqual([unlinked.provider, unlinked.copay], ['Not sure', '15']);
  assert.notEqual(unlinked.providerId, 1, 'never linked to the first practice');
  assert.equal(page.run("D.providers.some((p) => p.name === 'Unknown Provider')"), false);

  page.run("D.appointments.push({ uid: 'ap3', date: '2026-06-01', time: '11:00', provider: 'DOVER CLINIC', type: 'X' })");
  page.edit('appointment', 'ap3');
  assert.equal(page.formValues().providerId, '2', 'a practice on file is found by its name');

  page.edit('communication', 'c1');
  assert.equal(page.formValues().related, 'l900');
  assert.equal(page.$('#call-fields').hidden, false);
  assert.match(page.heading(), /^Edit Communication — Ann Lee$/);
  page.edit('communication', 'c2');
  assert.equal(page.$('#call-fields').hidden, true, 'a letter hides the call fields');

  page.edit('tax', 't1');
  assert.equal(page.formValues().deductible, 'Yes');
  page.edit('record', 'r3');
  assert.deepEqual([page.heading(), page.formValues().date, page.formValues().type], ['Edit Plan Document', '2026-01-01', 'Formulary']);
  page.run('closeModal()');
  page.edit('insurance', 'p90');
  assert.equal(page.dialogOpen(), false, 'another patient\'s plan is no record of the current patient: nothing opens');
  page.run("D.profiles.push({ id: 3, uid: 'k3', name: 'Cy', dob: '' })");
  page.run("D.insurance[0].holderProfileId = 2; D.insurance[0].holderRel = 'Parent'");
  page.edit('insurance', 'p77');
  assert.deepEqual([page.formValues().holderLink, page.formValues().holderRel], ['2', 'Parent']);
  assert.equal(page.heading(), 'Edit Insurance Plan');
});

test('a practice rename reaches every linked item of every patient; doctor renames follow, removed doctors stay', async () => {
  const page = await domPage(saved());
  page.run("D.records.push({ uid: 'r9', type: 'Other', name: 'Named only', provider: 'Sunrise Family Medicine' })");
  page.edit('provider', 'k1');
  const rows = page.document.querySelectorAll('#doctor-editor [data-doctor-row]');
  assert.equal(rows.length, 2);
  page.setValue('name', 'Sunrise Health');
  page.setValue('tin', '222222222');
  rows[0].querySelector('[data-doctor-field="name"]').value = 'Jane Public-Ray';
  rows[1].querySelector('[data-action="remove-doctor-row"]').click();
  page.submit();
  await page.settle();
  assert.equal(page.heading(), 'Saved');
  const practice = page.run('D.providers[0]');
  assert.deepEqual([practice.name, practice.doctors, practice.doctorRenames, practice.balance],
    ['Sunrise Health', ['Jane Public-Ray'], undefined, 12]);
  const ann = page.run('D.householdData[1]');
  const ben = page.run('D.householdData[2]');
  const [line] = ann.encounters;
  assert.deepEqual([line.provider, line.doctor, line.tin, line.npi], ['Sunrise Health', 'Jane Public-Ray', '222222222', '1234567890']);
  assert.deepEqual([line.eob.practice, line.eob.doctor, line.eob.tin], ['Sunrise Health', 'Jane Public-Ray', '222222222']);
  assert.deepEqual(ann.appointments[0].doctor, 'Omar Reyes', 'a doctor taken off the practice stays on past items');
  assert.equal(ann.appointments[0].provider, 'Sunrise Health');
  assert.deepEqual([ann.authorizations[0].provider, ann.authorizations[0].doctor], ['Sunrise Health', 'Jane Public-Ray']);
  assert.deepEqual([ann.records[0].provider, ann.records[0].doctor], ['Sunrise Health', 'Jane Public-Ray']);
  const named = ann.records.find((r) => r.uid === 'r9');
  assert.deepEqual([named.providerId, named.provider], [1, 'Sunrise Health'], 'an item naming the old name is linked');
  assert.equal(ann.communications.find((c) => c.uid === 'c2').provider, 'Sunrise Health');
  assert.deepEqual([ben.encounters[0].provider, ben.encounters[0].doctor], ['Sunrise Health', 'Jane Public-Ray']);
  assert.deepEqual([ben.appointments[0].provider, ben.appointments[0].doctor], ['Sunrise Health', 'Jane Public-Ray']);
});

test('a changed authorization number renames it on the current patient\'s appointments only', async () => {
  const page = await domPage(saved());
  page.edit('auth', 'au1');
  page.setValue('id', 'A-777');
  page.submit();
  assert.equal(page.run('D.authorizations[0].id'), 'A-777');
  assert.equal(page.run('D.householdData[1].appointments[0].auth'), 'A-777');
  assert.equal(page.run('D.householdData[2].appointments[0].auth'), 'A-100');
});

test('the ledger on screen after an edit or a payment draws that row and the totals again in place; a line moved by its date redraws it', async () => {
  const state = saved();
  state.householdData[1].encounters.push({ ...structuredClone(LINE), id: 901, uid: 'l901', ref: 'OVL-0003', dos: '2026-01-15',
    desc: 'Lab work', claim: 'C-10', patientResp: 40 });
  const page = await domPage(state);
  page.run("render('ledger')");
  const row = (id) => page.$(`#content tr[data-encounter="${id}"]`);
  const order = () => [...page.document.querySelectorAll('#content tbody tr[data-encounter]')].map((tr) => tr.dataset.encounter);
  const totals = () => page.$('#content .ledger-totals').textContent;
  const other = row(901);
  assert.deepEqual(order(), ['900', '901']);
  assert.match(totals(), /Patient Paid\$30\.00Balance Due\$60\.00/);

  page.click('#content tr[data-encounter="900"] td');
  page.click('#modal-body [data-action="edit-encounter"]');
  page.setValue('desc', 'Follow-up visit');
  page.submit();
  await page.settle();
  assert.equal(page.heading(), 'Saved');
  assert.match(row(900).textContent, /Follow-up visit/);
  assert.equal(row(901), other, 'the row of the line not edited is left as drawn');
  page.run("document.querySelector('#screen-search').value = 'follow-up'; filterScreenSearch()");
  assert.equal(page.$('#search-count').textContent, '1 Matching Items');
  page.run("document.querySelector('#screen-search').value = ''; filterScreenSearch(); closeModal()");

  page.run("paymentForm('901', null)");
  page.setValue('amount', '15');
  page.submit();
  await page.settle();
  assert.match(row(901).textContent, /\$15\.00\$25\.00/);
  assert.match(totals(), /Patient Paid\$45\.00Balance Due\$45\.00/);
  page.run('closeModal()');
  page.click('#content tr[data-encounter="901"] td');
  page.click('#modal-body [data-action="edit-encounter"]');
  page.setValue('desc', 'Blood draw');
  page.setValue('dos', '2026-03-01');
  page.submit();
  await page.settle();
  assert.deepEqual(order(), ['901', '900'], 'the line dated later comes first, on a ledger drawn anew');
  assert.match(row(901).textContent, /Blood draw/);
  assert.notEqual(row(901), other);
});

test('an edit of a record that is gone saves nothing and says so; the edit never becomes an add', async () => {
  const page = await domPage(saved());
  page.edit('appointment', 'ap1');
  page.setValue('type', 'Changed');
  page.run("D.appointments.splice(0, 1)");
  const before = saves(page);
  page.submit();
  assert.equal(page.heading(), 'Not Saved');
  assert.equal(page.dialogText().includes('Nothing was saved: that appointment no longer exists.'), true);
  assert.deepEqual(page.run('D.appointments.map((a) => a.uid)'), ['ap2']);
  assert.equal(saves(page), before);
  // The model's edit on its own: a record that is gone takes nothing.
  const result = page.run("updateKindRecord('contact', 'gone', contactFromForm({ name: 'New', role: 'X' }))");
  assert.equal(result, null);
  assert.deepEqual(page.run('D.contacts.map((c) => c.name)'), ['Rita CPA']);
});

test('deleting a line takes its two payments and keeps its call, which names the deleted line', async () => {
  const page = await domPage(saved());
  page.remove('encounter', 'l900');
  assert.equal(page.heading(), 'Delete Encounter C-9 (OVL-0001)?');
  const text = page.dialogText();
  assert.match(text, /02\/01\/2026 · Sunrise Family Medicine · Office visit/);
  assert.match(text, /2 payments totaling \$30\.00 will also be deleted/);
  assert.match(text, /1 communication is linked to this encounter/);
  assert.equal(page.run('D.encounters.length'), 1, 'nothing changes before the red button');
  page.confirm();
  await page.settle();
  assert.equal(page.heading(), 'Deleted');
  assert.match(page.dialogText(), /Encounter C-9 \(OVL-0001\) was deleted\./);
  assert.deepEqual(page.run('[D.encounters.length, D.payments.length]'), [0, 0]);
  const call = page.run("D.communications.find((c) => c.uid === 'c1')");
  assert.deepEqual([call.related, call.encounterUid], ['C-9 (OVL-0001) (deleted encounter)', '']);
  assert.equal(page.run('D.householdData[2].encounters.length'), 1);
  // A payment alone.
  const other = await domPage(saved());
  other.remove('payment', 'pay2');
  assert.match(other.dialogText(), /\$10\.00 on 02\/09\/2026 \(Check\) toward C-9 \(OVL-0001\)\./);
  other.confirm();
  assert.match(other.dialogText(), /The payment was deleted and the balance was recalculated\./);
  assert.deepEqual(other.run('[D.payments.length, D.encounters[0].patientPaid]'), [1, 20]);
});

test('a practice anything points at is offered as Inactive; one nothing uses is deleted', async () => {
  const cases = [
    ['a record naming it only in text', (p) => p.run("D.records.push({ uid: 'x', name: 'N', provider: 'Dover Clinic' })"), /1 records/],
    ['a Health Summary row', (p) => p.run("householdOf(2).clinical = { sections: { problems: { tables: [{ rows: [{ c: ['x'], providerId: 2 }] }] } }, imports: [] }"),
      /1 Health Summary rows/],
    ['a communication and a payment', (p) => p.run("D.communications[0].providerId = 2; D.payments[0].providerId = 2"),
      /1 communications, 1 payments/],
    ['an expense', (p) => p.run("D.taxExpenses[0].providerId = '2'"), /1 tax expenses/],
    ['the import history', (p) => p.run("householdOf(1).clinical = { sections: {}, imports: [{ id: 'imp-1', providerFills: [{ providerId: 2, field: 'tin' }] }] }"),
      /1 other entries/],
  ];
  for (const [name, use, usedIn] of cases) {
    const page = await domPage(saved());
    use(page);
    page.remove('provider', 'k2');
    assert.equal(page.heading(), 'Dover Clinic Is In Use', name);
    assert.match(page.dialogText(), usedIn, name);
    assert.match(page.dialogText(), /You can mark it Inactive instead\./, name);
    page.confirm();
    assert.equal(page.run('D.providers[1].status'), 'Inactive', name);
    assert.match(page.dialogText(), /Dover Clinic was marked Inactive\./, name);
  }
  const page = await domPage(saved());
  page.remove('provider', 'k3');
  assert.equal(page.heading(), 'Delete This Provider?');
  assert.match(page.dialogText(), /Harbor Imaging/);
  page.confirm();
  assert.deepEqual(page.run('D.providers.map((p) => p.name)'), ['Sunrise Family Medicine', 'Dover Clinic']);
  assert.match(page.dialogText(), /The provider was deleted\./);
});

test('a plan a line was billed to is marked Expired: today when it had no end, its own end kept', async () => {
  const today = (await domPage(null)).run('today()');
  const cases = [['p77', '', today], ['p78', '2025-06-30', '2025-06-30']];
  for (const [uid, end, expected] of cases) {
    const page = await domPage(saved());
    page.run(`D.encounters[0].planId = D.insurance.find((p) => p.uid === '${uid}').id`);
    page.remove('insurance', uid);
    assert.match(page.heading(), /Is In Use$/);
    assert.match(page.dialogText(), /1 encounter lists this plan as the coverage billed\./);
    page.confirm();
    const plan = page.run(`D.insurance.find((p) => p.uid === '${uid}')`);
    assert.deepEqual([plan.status, plan.end], ['Expired', expected], `end ${end || 'none'}`);
    assert.match(page.dialogText(), /was marked Expired\./);
  }
  const page = await domPage(saved());
  page.remove('insurance', 'p78');
  assert.equal(page.heading(), 'Delete This Insurance Plan?');
  page.confirm();
  assert.deepEqual(page.run('D.insurance.map((p) => p.uid)'), ['p77']);
});

test('deleting a patient asks for the name; a wrong one keeps the question; links and documents follow', async () => {
  const page = await domPage(saved());
  page.remove('profile', 'k1');
  assert.equal(page.heading(), 'Delete Ann Lee?');
  assert.match(page.dialogText(), /This permanently deletes Ann Lee's entire file/);
  assert.equal(page.$('#confirm-err').hidden, true);
  page.$('#confirm-name').value = 'Ann';
  page.confirm();
  assert.equal(page.$('#confirm-err').hidden, false, 'the name doesn\'t match');
  assert.equal(page.run('D.profiles.length'), 2);
  page.$('#confirm-name').value = '  aNN lEE ';
  page.confirm();
  assert.deepEqual(page.run('D.profiles.map((p) => p.id)'), [2]);
  assert.equal(page.run('activeProfileId'), 2, 'the first remaining patient is current');
  assert.equal(page.run("D.householdData['1']"), undefined);
  const plan = page.run('D.householdData[2].insurance[0]');
  assert.deepEqual([plan.holderProfileId, plan.holderName], [null, 'Ann Lee']);
  assert.match(page.dialogText(), /Ann Lee was deleted\./);
  await page.settle();
  // Ann's own scan and letter go; the copy Ben's record also shows stays.
  assert.deepEqual(page.commands('delete_document'), [{ id: DOC_SHARED.slice(7) }]);

  page.remove('profile', 'k2');
  page.$('#confirm-name').value = 'Ben Lee';
  page.confirm();
  assert.equal(page.dialogOpen(), false, 'no Saved dialog once the last patient is gone');
  assert.equal(page.$('#page-title').textContent, 'Welcome To Ovalune');
  assert.deepEqual(page.run('[activeProfileId, D.patient, D.encounters.length, D.profiles.length]'), [null, null, 0, 0]);
  await page.settle();
  assert.deepEqual(page.commands('delete_document').map((args) => args.id).sort(),
    [DOC_SHARED, DOC_BEN, DOC_OWN].map((ref) => ref.slice(7)).sort());
  const stored = page.commands('save_state').at(-1).rows;
  assert.deepEqual(stored.map((row) => row.key), ['global']);
});

test('a document shared by a record, a plan letter and a call goes only with its last holder', async () => {
  const page = await domPage(saved());
  page.remove('record', 'r1');
  assert.equal(page.heading(), 'Delete This Medical Record?');
  assert.match(page.dialogText(), /Approval letter copy/);
  page.confirm();
  assert.match(page.dialogText(), /The medical record was deleted\./);
  await page.settle();
  assert.deepEqual(page.commands('delete_document'), [], 'the letter and the call still show it');

  page.remove('auth', 'au1');
  assert.equal(page.heading(), 'Delete This Authorization?');
  assert.match(page.dialogText(), /A-100 · MRI/);
  assert.match(page.dialogText(), /1 letter is attached/);
  page.confirm();
  assert.match(page.dialogText(), /The authorization and its letter were deleted\./);
  assert.deepEqual(page.run('D.communications.map((c) => c.uid)'), ['c1', 'c3'], 'the call made from the letter goes with it');
  await page.settle();
  assert.deepEqual(page.commands('delete_document'), [{ id: DOC_SHARED.slice(7) }]);

  // A record whose document another patient's record shows keeps it.
  page.remove('record', 'r2');
  page.confirm();
  await page.settle();
  assert.deepEqual(page.commands('delete_document').length, 1);
});

test('a failed save deletes no document', async () => {
  const page = await domPage(saved(), { save_state: () => Promise.reject('The disk is full.') });
  page.remove('record', 'r2');
  page.run("D.householdData[2].records = []");
  page.confirm();
  await page.settle();
  assert.equal(page.heading(), 'Your Last Change Was Not Saved');
  assert.deepEqual(page.commands('delete_document'), []);
});

test('hostile names, subjects and services stay text in edit forms and delete dialogs', async () => {
  const state = saved();
  const ann = state.householdData[1];
  state.profiles[0].name = HOSTILE;
  state.providers[1].name = HOSTILE;
  ann.authorizations[0].service = HOSTILE;
  ann.authorizations[0].id = HOSTILE;
  ann.communications[0].subject = HOSTILE;
  ann.records[0].name = HOSTILE;
  ann.encounters[0].desc = HOSTILE;
  ann.encounters[0].claim = HOSTILE;
  ann.payments[0].method = HOSTILE;
  ann.insurance[0].name = HOSTILE;
  ann.reps[0].role = HOSTILE;
  const page = await domPage(state);
  page.run('D.encounters[0].planId = 77');
  const injected = () => page.document.querySelectorAll('#modal-body img, #modal-body [data-action="undo-import"]').length;
  const opened = [
    ['edit', 'provider', 'k2'], ['edit', 'auth', 'au1'], ['edit', 'communication', 'c1'], ['edit', 'record', 'r1'],
    ['edit', 'encounter', 'l900'], ['edit', 'payment', 'pay1'], ['edit', 'profile', 'k1'], ['edit', 'insurance', 'p77'],
    ['edit', 'rep', 're1'],
    ['remove', 'provider', 'k2'], ['remove', 'auth', 'au1'], ['remove', 'communication', 'c1'], ['remove', 'record', 'r1'],
    ['remove', 'encounter', 'l900'], ['remove', 'payment', 'pay1'], ['remove', 'profile', 'k1'], ['remove', 'insurance', 'p77'],
  ];
  for (const [how, kind, uid] of opened) {
    page[how](kind, uid);
    assert.ok(page.dialogOpen(), `${how} ${kind}`);
    assert.equal(injected(), 0, `${how} ${kind}`);
    const shown = page.$('#record-form') ? Object.values(page.formValues()).includes(HOSTILE) : page.dialogText().toLowerCase().includes(HOSTILE.toLowerCase());
    assert.ok(shown, `${how} ${kind} shows the value as text`);
  }
  // Saved unchanged, the values come back as they were.
  page.edit('auth', 'au1');
  page.submit();
  assert.deepEqual(page.run('[D.authorizations[0].id, D.authorizations[0].service]'), [HOSTILE, HOSTILE]);
  assert.equal(injected(), 0);
});

test('a change is called saved only once the program has written it; a refused write says so in its place', async () => {
  let hold = null;
  const page = await domPage(saved(), {
    save_state: () => (hold ? new Promise((resolve, reject) => { hold.settle = { resolve, reject }; }) : null),
  });
  await page.settle();
  hold = {};
  page.edit('contact', 'co1');
  page.setValue('phone', '557');
  page.submit();
  await new Promise((resolve) => setTimeout(resolve, 10));
  assert.ok(hold.settle, 'the write is under way');
  assert.equal(page.heading(), 'Saving\u2026');
  assert.equal(page.$('#modal-body .callout strong').textContent, 'Saving On This Computer\u2026');
  assert.equal(page.$('#modal-body [data-saved-only]').hidden, true, 'the message waits for the write');
  hold.settle.resolve(null);
  await page.settle();
  assert.equal(page.heading(), 'Saved');
  assert.equal(page.$('#modal-body [data-saved-only]').hidden, false);
  assert.equal(page.$('#modal-body .callout').textContent, 'Saved On This ComputerYour changes have been saved.');
  // A summary drawn once its change is written says so at once.
  assert.match(page.run('savedNote()'), /^<strong [^>]*data-save-state="saved"[^>]*>Saved On This Computer</);

  // The restore keeps failures to itself: the note in the dialog tells them.
  page.run('hideSaveErrors()');
  hold = {};
  page.edit('contact', 'co1');
  page.setValue('phone', '558');
  page.submit();
  await new Promise((resolve) => setTimeout(resolve, 10));
  hold.settle.reject('database or disk is full');
  await page.settle();
  assert.equal(page.heading(), 'Not Saved');
  assert.equal(page.$('#modal-body .callout strong').textContent, 'Not Saved \u2014 See Message');
  assert.equal(page.$('#modal-body [data-saved-only]').hidden, true);

  // Nothing queued, nothing called saved.
  page.run('stopSaving()');
  page.edit('contact', 'co1');
  page.setValue('phone', '559');
  page.submit();
  assert.notEqual(page.heading(), 'Saved');
  assert.doesNotMatch(page.dialogText(), /Sav(ed|ing) On This Computer/);
  assert.equal(page.run('commitChange(); savedNote()'), '');
});

test('an edit changes its record in place: no record is added on the way', async () => {
  const cases = [
    ['provider', 'k2', 'newPractice', ['phone', '555-0199']],
    ['insurance', 'p77', 'addPlan', ['member', 'M-9']],
    ['record', 'r1', 'addMedicalRecord', ['name', 'Letter copy']],
    ['record', 'r3', 'addPlanDocument', ['name', 'Blue EOC 2026']],
    ['tax', 't1', 'addTaxExpense', ['payee', 'Tooth Dental']],
    ['contact', 'co1', 'addContact', ['phone', '556']],
  ];
  for (const [kind, uid, add, [box, value]] of cases) {
    const page = await domPage(saved());
    page.run(`${add} = () => { throw new Error('an edit added a record'); }; 0`);
    page.edit(kind, uid);
    page.setValue(box, value);
    page.submit();
    await page.settle();
    assert.equal(page.heading(), 'Saved', `${kind} ${uid}`);
  }
});
