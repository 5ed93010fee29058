// The doctor repair as the user meets it: the banner, the dialog, the moves
// and their undo, which puts back only what nobody changed since.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { domPage } from './page-dom.mjs';
import { household } from './model-context.mjs';

const PRACTICES = [
  { id: 1, uid: 'k1', name: 'Sunrise Family Medicine', type: 'Primary Care', tin: '123456789', doctors: ['Lee Park'],
    doctorInfo: { 'Lee Park': { npi: '1111111111' } } },
  { id: 2, uid: 'k2', name: 'Omar Reyes, DO', type: '', npi: '', doctors: [] },
  { id: 3, uid: 'k3', name: 'Smith Family Practice, PA', tin: '987654321', doctors: [] },
  { id: 4, uid: 'k4', name: 'Valley Medical Group, PA', doctors: [] },
  { id: 5, uid: 'k5', name: 'Jane Smith, MD', type: 'Specialist', npi: '1234567893', doctors: [],
    doctorInfo: { 'Jane Smith, MD': { credentials: 'MD' } } },
];

function savedState() {
  return {
    profiles: [
      { id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' },
      { id: 2, uid: 'k2', name: 'Ben Lee', relationship: 'Child', dob: '2012-05-06' },
    ],
    activeProfileId: 1, rightsSeen: '2026-01-01T00:00:00.000Z',
    providers: structuredClone(PRACTICES),
    householdData: {
      1: household({
        encounters: [
          { id: 1, uid: 'e1', ref: 'OVL-0001', dos: '2026-01-05', providerId: 5, provider: 'Jane Smith, MD', doctor: '', npi: '', tin: '',
            charge: 100, patientResp: 40, eobReceived: true },
          { id: 2, uid: 'e2', ref: 'OVL-0002', dos: '2026-01-06', providerId: 2, provider: 'Omar Reyes, DO', doctor: 'Omar Reyes',
            charge: 80, patientResp: 80, eobReceived: true },
        ],
        payments: [{ uid: 'pay1', encounterId: 1, date: '2026-01-07', amount: 15, method: 'Card' }],
        appointments: [{ uid: 'ap1', date: '2026-04-01', time: '09:00', provider: 'Jane Smith, MD', type: 'Follow-up' }],
        records: [{ uid: 'r1', type: 'Laboratory', name: 'CBC', dos: '2026-01-05', providerId: 5, provider: 'Jane Smith, MD' }],
      }),
      2: household({
        // Seen by someone else at the doctor's office: the practice learns that doctor too.
        encounters: [{ id: 3, uid: 'e3', ref: 'OVL-0003', dos: '2026-02-01', providerId: 2, provider: 'Omar Reyes, DO', doctor: 'Ana Ruiz',
          charge: 50, eobReceived: false }],
      }),
    },
  };
}

// Both doctors moved under Sunrise through the dialog.
async function repaired() {
  const page = await domPage(savedState());
  page.click('#content .callout [data-action="repair-providers"]');
  for (const select of page.document.querySelectorAll('#modal-body select[data-repair-source]')) select.value = '1';
  page.click('#modal-body [data-action="apply-provider-repair"]');
  await page.settle();
  return page;
}

const names = (page) => page.run('D.providers.map((p) => p.name)');
const line = (page, patient, uid) => page.run(`householdOf(${patient}).encounters.find((l) => l.uid === '${uid}')`);

test('the banner and the dialog: doctor-like practices only, the usage counts, practices to move under', async () => {
  const page = await domPage(savedState());
  assert.match(page.$('#content .callout.warn').textContent, /^Review Doctor Entries2 doctors are listed as practices\./);
  page.click('#content .callout [data-action="repair-providers"]');
  const cards = [...page.document.querySelectorAll('#modal-body .card')];
  assert.deepEqual(cards.map((card) => [card.querySelector('h3').textContent, card.querySelector('p').textContent]), [
    ['Omar Reyes, DO', '2 encounters · 0 appointments · 0 authorizations · 0 records'],
    ['Jane Smith, MD', '1 encounters · 1 appointments · 0 authorizations · 1 records'],
  ]);
  assert.deepEqual([...cards[0].querySelectorAll('option')].map((o) => [o.value, o.textContent]), [
    ['', 'Leave As It Is'], ['1', 'Sunrise Family Medicine · TIN 123456789'], ['3', 'Smith Family Practice, PA · TIN 987654321'],
    ['4', 'Valley Medical Group, PA']]);
  // No move chosen: nothing happens, the dialog stays.
  page.click('#modal-body [data-action="apply-provider-repair"]');
  assert.deepEqual([page.dialogOpen(), names(page).length, page.run('D.providerRepairUndo ?? null')], [true, 5, null]);
  // Leave As It Is: reviewed and saved, the banner gone.
  page.click('#modal-body [data-action="skip-provider-repair"]');
  await page.settle();
  assert.deepEqual([page.dialogOpen(), page.run('D.providerRepairReviewed'), page.$('#content .callout.warn')], [false, true, null]);
  assert.equal(page.commands('save_state').length > 0, true);
});

test('applying moves each doctor under its practice and relinks every patient\'s items; money stays', async () => {
  const page = await repaired();
  assert.match(page.$('#modal-body .callout').textContent, /Selected doctors were moved under their practices\./);
  assert.deepEqual(names(page), ['Sunrise Family Medicine', 'Smith Family Practice, PA', 'Valley Medical Group, PA']);
  const sunrise = page.run('D.providers[0]');
  assert.deepEqual(sunrise.doctors, ['Lee Park', 'Omar Reyes, DO', 'Ana Ruiz', 'Jane Smith, MD']);
  assert.deepEqual(sunrise.doctorInfo['Jane Smith, MD'], { credentials: 'MD', npi: '1234567893', specialty: 'Specialist' });
  const first = line(page, 1, 'e1');
  assert.deepEqual([first.providerId, first.provider, first.doctor, first.npi, first.tin, first.balance],
    [1, 'Sunrise Family Medicine', 'Jane Smith, MD', '1234567893', '123456789', 25]);
  assert.deepEqual([line(page, 2, 'e3').providerId, line(page, 2, 'e3').doctor], [1, 'Ana Ruiz']);
  // Linked by its name alone, and by id.
  assert.deepEqual(page.run("[householdOf(1).appointments[0].provider, householdOf(1).appointments[0].doctor, householdOf(1).records[0].providerId]"),
    ['Sunrise Family Medicine', 'Jane Smith, MD', 1]);
  assert.deepEqual(page.run('[D.providerRepairReviewed, D.providerRepairUndo.removed.map((p) => p.id)]'), [true, [2, 5]]);
  // Only the undo is offered now.
  page.run('closeModal()');
  assert.deepEqual([page.$('#content .callout.warn'), page.$('#content [data-action="undo-provider-repair"]').textContent],
    [null, 'Undo Doctor Repair']);
});

test('the undo puts both moves back, newest first, and keeps what was changed since', async () => {
  const page = await repaired();
  // Later work: an amount and a doctor changed, a payment added, a new doctor at Sunrise.
  page.run(`const l = householdOf(1).encounters.find((x) => x.uid === 'e1'); l.charge = 150;
    householdOf(1).encounters.find((x) => x.uid === 'e2').doctor = 'Dr. Someone Else';
    addPayment({ encounterId: 1, date: '2026-03-01', amount: 5, method: 'Cash' }); commitChange(); afterChange(); closeModal()`);
  page.click('#content [data-action="undo-provider-repair"]');
  assert.equal(page.heading(), 'Undo Doctor Repair?');
  page.confirm();
  await page.settle();
  assert.match(page.$('#modal-body .callout').textContent, /The doctor repair was undone\. Later work was kept\./);
  assert.deepEqual(names(page), ['Sunrise Family Medicine', 'Smith Family Practice, PA', 'Valley Medical Group, PA', 'Omar Reyes, DO',
    'Jane Smith, MD']);
  const sunrise = page.run('D.providers[0]');
  assert.deepEqual([sunrise.doctors, Object.keys(sunrise.doctorInfo)], [['Lee Park'], ['Lee Park']]);
  const first = line(page, 1, 'e1');
  assert.deepEqual([first.providerId, first.provider, first.doctor, first.npi, first.tin, first.charge, first.patientPaid],
    [5, 'Jane Smith, MD', '', '', '', 150, 20]);
  const second = line(page, 1, 'e2');
  assert.deepEqual([second.providerId, second.doctor], [2, 'Dr. Someone Else']);
  // A field the repair added is taken away again.
  assert.deepEqual(page.run("[householdOf(1).appointments[0].provider, Object.hasOwn(householdOf(1).appointments[0], 'doctor'), householdOf(2).encounters[0].providerId]"),
    ['Jane Smith, MD', false, 2]);
  assert.deepEqual(page.run('[D.providerRepairUndo, D.providerRepairReviewed]'), [null, true]);
  page.run('closeModal()');
  assert.equal(page.$('#content .callout.warn'), null, 'reviewed stays true: no banner though the doctors are back');
});

test('a doctor entry whose id a new practice took is not restored, and its links stay where the repair put them', async () => {
  const page = await repaired();
  page.run("newPractice({ name: 'Lakeside Imaging', doctors: [] }); commitChange(); afterChange(); closeModal()");
  assert.equal(page.run("D.providers.find((p) => p.name === 'Lakeside Imaging').id"), 5);
  page.run("undoProviderRepair()");
  page.confirm();
  assert.deepEqual(names(page), ['Sunrise Family Medicine', 'Smith Family Practice, PA', 'Valley Medical Group, PA', 'Lakeside Imaging',
    'Omar Reyes, DO']);
  assert.deepEqual([line(page, 1, 'e1').providerId, line(page, 1, 'e2').providerId, line(page, 2, 'e3').providerId], [1, 2, 2]);
  assert.equal(page.run('householdOf(1).appointments[0].provider'), 'Sunrise Family Medicine');
});
