// The record views in a jsdom page: a ledger line's detail, a communication,
// a record's text, the visit view and the record's buttons; the partial-note
// rule and the viewer's zoom steps.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { domPage } from './page-dom.mjs';
import { household, modelContext } from './model-context.mjs';

const LINE = {
  id: 900, uid: 'l900', ref: 'OVL-0001', dos: '2026-02-01', providerId: 1, provider: 'Sunrise Family Medicine',
  doctor: 'Jane Public', desc: 'Office visit', codes: '99213', diagnosis: 'E11.9', claim: 'C-9', eobReceived: true,
  charge: 200, allowed: null, insurancePaid: 100, patientResp: 50, selfPay: false, planId: 77,
  readWarnings: ['dos_0', 'prov_0', 'npi_0', 'tin_0', 'billed_0', 'allowed_0'],
  planClaims: [
    { id: 'C-9', base: 'C-9', version: 'A1', status: 'Denied', desc: 'Office visit', receivedDate: '2026-02-03', finalized: '2026-02-20' },
    { id: 'C-9', base: 'C-9', version: '', status: 'Paid', desc: '', receivedDate: '2026-02-02', finalized: '2026-02-10' },
  ],
  planDx: 'Type 2 diabetes',
};

const NOTE_TEXT = (length) => 'x'.repeat(length);

function savedState(lists = {}) {
  return {
    profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }],
    activeProfileId: 1, rightsSeen: '2026-01-01T00:00:00.000Z',
    providers: [{ id: 1, uid: 'k1', name: 'Sunrise Family Medicine', doctors: ['Jane Public'], tin: '111111111' }],
    householdData: {
      1: household({
        insurance: [{ id: 77, uid: 'p77', name: 'Blue Plan', role: 'Primary', status: 'Active', member: 'M-1' }],
        encounters: [structuredClone(LINE), { id: 901, uid: 'l901', ref: 'OVL-0002', dos: '', providerId: 1, eobReceived: false }],
        payments: [
          { uid: 'pay1', encounterId: 900, date: '2026-02-02', amount: 20, method: 'Card', note: '' },
          { uid: 'pay2', encounterId: 900, date: '2026-02-09', amount: 10, method: 'Check', note: 'second' },
          { uid: 'pay3', encounterId: 901, date: '2026-02-10', amount: 5, method: 'Cash', note: '' },
        ],
        records: [
          { uid: 'r1', type: 'Office / Clinic Notes', name: 'Office Visit', dos: '2026-02-01', providerId: 1, doctor: 'Jane Public',
            text: `BP 128/82\nGlucose 182 (H)\n${NOTE_TEXT(300)}`, file: '', importId: 'imp-1' },
          { uid: 'r2', type: 'Laboratory', name: 'Lab photo', dos: '2026-02-01', provider: 'Valley Lab', text: '',
            file: 'stored:1700000000-0a1b2c3d-lab.png', fileName: 'lab.PNG' },
          { uid: 'r3', type: 'Correspondence', name: 'Letter', dos: '', text: 'Dear Ann', file: 'paper copy in the drawer' },
        ],
        communications: [
          { uid: 'c1', date: '2026-02-01', type: 'Insurance Call', subject: 'Claim check', related: '', encounterUid: 'l900',
            status: 'Waiting', followup: '2026-03-01', spokeWith: 'Maria', ref: 'T-1', notes: 'Line one\nLine two',
            file: 'stored:1700000001-0a1b2c3e-call.pdf' },
          { uid: 'c2', date: '2026-01-06', type: 'Letter', subject: 'General question', related: '', encounterUid: '', status: 'Resolved' },
        ],
        appointments: [{ uid: 'ap1', date: '2026-02-01', time: '09:30', type: 'Follow-up', providerId: 1, doctor: 'Jane Public' }],
        ...lists,
      }),
    },
  };
}

const texts = (nodes) => [...nodes].map((node) => node.textContent.trim());

test('partialNote: an imported note without a file, under 600 characters, with no file on its date', () => {
  const ctx = modelContext();
  const note = (fields) => ({ uid: 'n', type: 'Office / Clinic Notes', name: 'Office Visit', dos: '2026-02-01', importId: 'imp-1',
    file: '', text: NOTE_TEXT(400), ...fields });
  const cases = [
    ['400 characters', note({}), [], true],
    ['599 characters', note({ text: NOTE_TEXT(599) }), [], true],
    ['600 characters', note({ text: NOTE_TEXT(600) }), [], false],
    ['typed, not imported', note({ importId: '' }), [], false],
    ['with its own file', note({ file: 'stored:1-0a1b2c3d-n.pdf' }), [], false],
    ['a lab, not a note', note({ type: 'Laboratory', name: 'CBC' }), [], false],
    ['PROGRESS in the type', note({ type: 'PROGRESS NOTES', name: 'x' }), [], true],
    ['a same-date record with a file', note({}), [{ uid: 'p', dos: '2026-02-01', file: 'stored:1-0a1b2c3d-p.pdf' }], false],
    ['a file on another date', note({}), [{ uid: 'p', dos: '2026-02-02', file: 'stored:1-0a1b2c3d-p.pdf' }], true],
  ];
  for (const [name, record, others, partial] of cases) {
    ctx.D.records = [record, ...others];
    assert.equal(ctx.partialNote(record), partial, name);
  }
});

test('zoom: in six times stays at 300 %, out stops at 50 %, and only Fit Width gives Fit again', () => {
  const ctx = modelContext();
  const steps = (from, step, count) => {
    const shown = [];
    let zoom = from;
    for (let i = 0; i < count; i += 1) {
      zoom = ctx.nextZoom(zoom, step);
      shown.push(ctx.zoomText(zoom));
    }
    return [shown, zoom];
  };
  assert.deepEqual(steps(1, 'in', 6)[0], ['125%', '156%', '195%', '244%', '300%', '300%']);
  assert.deepEqual(steps(1, 'out', 5)[0], ['80%', '64%', '51%', '50%', '50%']);
  assert.deepEqual(steps(3, 'out', 5)[0], ['240%', '192%', '154%', '123%', '98%']);
  assert.deepEqual(steps(0.5, 'in', 3)[0], ['63%', '78%', '98%']);
  assert.equal(ctx.zoomText(ctx.nextZoom(2.44, 'fit')), 'Fit');
});

test('page boxes: at least 260 pixels wide, sized by zoom, and one canvas held to about 16 M pixels', () => {
  const ctx = modelContext();
  const letter = (target, zoom, ratio) => ({ ...ctx.pageBox(612, 792, target, zoom, ratio) });
  assert.deepEqual(letter(980, 1, 2), { cssWidth: 980, cssHeight: 1268, paintScale: 980 / 612 * 2, paintWidth: 1960, paintHeight: 2536 });
  const huge = letter(980, 3, 2);
  assert.deepEqual([huge.cssWidth, huge.cssHeight], [2940, 3804]);
  assert.ok(huge.paintWidth * huge.paintHeight <= 16e6 && huge.paintWidth * huge.paintHeight > 15.9e6, `${huge.paintWidth}x${huge.paintHeight}`);
  assert.ok(huge.paintWidth / huge.cssWidth < 2 && huge.paintWidth / huge.paintHeight - 612 / 792 < 0.001);
});

test('the line detail: heading, money, links, read warnings, the plan card and payments newest first', async () => {
  const page = await domPage(savedState());
  page.run("encounterDetail('900')");
  assert.equal(page.heading(), 'Claim C-9');
  const body = page.$('#modal-body');
  assert.deepEqual(texts(body.querySelectorAll(':scope > p')).slice(0, 2),
    ['Internal Reference # OVL-0001', 'Sunrise Family Medicine · Jane Public · Date of Service 02/01/2026']);
  assert.deepEqual(texts(body.querySelectorAll('.detail-row')).slice(0, 6), [
    'Charge$200.00', 'Allowed—', 'Insurance Paid$100.00', 'Patient Responsibility$50.00', 'Patient Paid$30.00', 'Current Balance$20.00']);
  assert.deepEqual(texts(body.querySelectorAll('.list-item strong + span')).slice(0, 4), [
    'Sunrise Family Medicine · Jane Public', 'Blue Plan', '2 linked records See Everything From This Visit', '1 linked item']);
  assert.match(body.querySelector('.callout.warn').textContent,
    /check the paper: npi, allowed\. Use Edit Encounter to fill in the missing visit details;/,
    'what the line or its practice holds now is not asked for');
  const plan = [...body.querySelectorAll('.card')].find((card) => card.querySelector('h3').textContent === "What Your Health Plan's Website Shows");
  assert.deepEqual([...plan.querySelectorAll('tbody tr')].map((row) => texts(row.children)), [
    ['C-9Original', 'Paid', '—', '02/02/2026', '02/10/2026'],
    ['C-9Adjusted', 'Denied', 'Office visit', '02/03/2026', '02/20/2026'],
  ]);
  assert.match(plan.textContent, /Primary diagnosis on the plan's Admissions & ER list: Type 2 diabetes/);
  assert.match(plan.querySelector('.callout').textContent, /^Denied by the plan/);
  const payments = [...body.querySelectorAll('.card')].at(-1);
  assert.deepEqual(texts(payments.querySelectorAll('.list-item > div > span')), ['02/09/2026 · Check · second', '02/02/2026 · Card']);
  assert.deepEqual([...payments.querySelectorAll('[data-edit]')].map((b) => b.dataset.edit), ['payment|pay2', 'payment|pay1']);
  assert.equal(body.querySelector('[data-del]').dataset.del, 'encounter|l900');

  // A line without a claim, date, warnings, plan versions or payments.
  page.run("encounterDetail('901')");
  assert.equal(page.heading(), 'Encounter');
  assert.equal(page.$('#modal-body > p').textContent, 'Internal Reference # OVL-0002 · No claim number entered yet');
  assert.equal(page.$('#modal-body .callout'), null);
  assert.equal(page.$('#modal-body [data-action="visit-view"]'), null);
  assert.match(page.dialogText(), /0 linked records/);
  // A line that is gone, or no id, opens nothing.
  page.run("closeModal(); encounterDetail('999'); encounterDetail('')");
  assert.equal(page.dialogOpen(), false);
});

test('a ledger row, a household row, a communication row and open-claim open their details', async () => {
  const page = await domPage(savedState());
  page.run("render('ledger')");
  page.click('#content tr[data-encounter="900"] td');
  assert.equal(page.heading(), 'Claim C-9');
  page.run("closeModal(); ledgerAll = true; render('ledger')");
  page.click('#content tr[data-hh="1|900"] td');
  assert.deepEqual([page.heading(), page.run('ledgerAll')], ['Claim C-9', false]);

  page.run("closeModal(); render('appeals')");
  page.click('#content tr[data-comm="0"] td');
  // A subject the user typed is shown as typed.
  assert.equal(page.heading(), 'Claim check');
  const body = page.$('#modal-body');
  assert.equal(body.querySelector('.status').textContent, 'Waiting');
  assert.deepEqual(texts(body.querySelectorAll('.detail-row')), [
    'PatientAnn Lee', 'Related EncounterC-9 (OVL-0001) · 02/01/2026 · Sunrise Family Medicine', 'Spoke WithMaria',
    'Reference #T-1', 'Follow-Up03/01/2026']);
  assert.equal(body.querySelector('.notes-box').textContent, 'Line one\nLine two');
  assert.deepEqual([...body.querySelectorAll('.top-actions button')].map((b) => b.textContent),
    ['Edit', 'Delete', 'Open C-9 (OVL-0001)', 'Open PDF']);
  page.click('#modal-body [data-action="open-claim"]');
  assert.equal(page.heading(), 'Claim C-9');

  page.run('commDetail(1)');
  assert.deepEqual(texts(page.$('#modal-body').querySelectorAll('.detail-row')), ['PatientAnn Lee', 'Related EncounterNot claim-specific']);
  assert.equal(page.$('#modal-body .notes-box').textContent, 'No notes were entered.');
  page.run("closeModal(); commDetail(5); commDetail('')");
  assert.equal(page.dialogOpen(), false);
});

test("a record's text: flagged lines, the partial-note callout, and the visit button with the date as mm/dd/yyyy", async () => {
  const page = await domPage(savedState());
  page.run("viewRecordText('r1')");
  assert.equal(page.heading(), 'Office Visit');
  assert.equal(page.$('#modal-body > p.muted').textContent, 'Office / Clinic Notes · 02/01/2026 · Sunrise Family Medicine · Jane Public');
  // r2 on the same date has a file: not a partial note.
  assert.equal(page.$('#modal-body .callout'), null);
  assert.deepEqual(texts(page.$('#modal-body .notes-box').querySelectorAll('.flag')), ['Glucose 182 (H)']);
  assert.equal(page.$('#modal-body [data-action="visit-view"]').textContent, 'See Everything From 02/01/2026');
  page.run("householdOf().records.splice(1, 1); viewRecordText('r1')");
  assert.match(page.$('#modal-body .callout').textContent, /^This may be only part of the note/);
  page.run("viewRecordText('r3')");
  assert.deepEqual([page.$('#modal-body > p.muted').textContent, page.$('#modal-body [data-action="visit-view"]')], ['Correspondence', null]);
});

test("the visit view gathers the date's lines, records, calls and appointments; its records have no Visit button", async () => {
  const page = await domPage(savedState());
  page.run("render('records')");
  const cells = [...page.document.querySelectorAll('#content tbody tr')].map((row) => texts(row.children[4].querySelectorAll('button, .tag, .muted')));
  assert.deepEqual(cells, [['View', 'Visit'], ['Visit', 'Open Picture'], ['View', 'paper copy in the drawer']]);
  page.click('#content [data-action="visit-view"]');
  assert.equal(page.heading(), 'Everything From 02/01/2026');
  const body = page.$('#modal-body');
  assert.equal(body.querySelector('p.muted').textContent, 'Ann Lee · Sunrise Family Medicine · Valley Lab · Jane Public');
  assert.deepEqual(texts(body.querySelectorAll('h4')), ['On The Master Ledger', 'Medical Records', 'Calls, Letters & Messages', 'Appointments']);
  assert.deepEqual(texts(body.querySelectorAll('.list-item > div:first-child > span, .list-item > span')), [
    'Sunrise Family Medicine · Jane Public · CPT 99213 · Dx E11.9', 'Office / Clinic Notes · Sunrise Family Medicine · Jane Public',
    'Laboratory · Valley Lab', 'Waiting', 'Sunrise Family Medicine · Jane Public']);
  assert.equal(body.querySelectorAll('[data-action="visit-view"]').length, 0);
  assert.deepEqual(texts(body.querySelectorAll('[data-action="open-stored"], [data-action="view-record"]')), ['View', 'Open Picture']);

  page.run("visitView('2025-01-01')");
  assert.deepEqual(texts(page.$('#modal-body').querySelectorAll('h4, p.muted')),
    ['Ann Lee', 'On The Master Ledger', 'No visit on the ledger for this date.', 'Medical Records', 'No records for this date.']);
  page.run("closeModal(); visitView('')");
  assert.equal(page.dialogOpen(), false);
  // The imported note alone on its date: the visit view says where the full note is.
  page.run("householdOf().records.splice(1, 1); visitView('2026-02-01')");
  assert.match(page.$('#modal-body .callout').textContent, /^Looking for the full visit note\?/);
});
