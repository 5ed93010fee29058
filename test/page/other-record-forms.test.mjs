// The nine other record forms as a user fills them in: what each opens with,
// what each writes, and the few rules of their own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { domPage } from './page-dom.mjs';
import { household } from './model-context.mjs';

function saved({ providers } = {}) {
  return {
    profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }],
    activeProfileId: 1,
    providers: providers ?? [{ id: 1, uid: 'k1', name: 'Sunrise Family Medicine', tin: '111', doctors: ['Jane Public'] }],
    householdData: {
      1: household({
        encounters: [{ id: 900, uid: 'l900', ref: 'OVL-0001', dos: '2026-02-01', providerId: 1, doctor: 'Jane Public',
          claim: 'C-9', eobReceived: false }],
        taxExpenses: [{ id: 1, uid: 't0', detail: 'Older' }],
        contacts: [{ uid: 'co0', name: 'Older' }],
        appointments: [{ uid: 'a0', type: 'Older' }],
      }),
    },
  };
}

// Opens a form through Quick Add (a plan document through a plan's Coverage
// Documents), fills boxes and submits; returns the page.
async function fillAndSave(action, boxes, state = saved()) {
  const page = await domPage(state);
  if (action === 'simulate-plan-doc') page.run("handleAction('plan-docs', null)");
  else page.click('.topbar [data-action="quick-add"]');
  page.click(`#modal-body [data-action="${action}"]`);
  for (const [name, value] of Object.entries(boxes)) page.setValue(name, value);
  page.submit();
  return page;
}

test('each form opens with its heading, caption and start values', async () => {
  const page = await domPage(saved());
  const today = page.run('today()');
  const cases = [
    ['add-tax-expense', 'Add Tax-Deductible Expense', 'Add Expense',
      { date: today, category: 'Doctors, dentists, surgeons, chiropractors, psychiatrists, psychologists, and nontraditional medical practitioners',
        detail: '', payee: '', amount: '', reimbursed: '0', deductible: 'Yes', review: 'Unreviewed' }],
    ['add-appointment', 'Add Appointment', 'Save',
      { date: '', time: '', providerId: '', type: '', auth: 'Not Required', copay: '', doctor: '' }],
    ['add-auth', 'Add Authorization / Referral', 'Save',
      { id: '', providerId: '', service: '', codes: '', start: '', end: '', approved: '', used: '0', status: 'Active', doctor: '' }],
    ['add-communication', 'Add Communication — Ann Lee', 'Save',
      { date: today, type: 'Provider Call', subject: '', related: '', spokeWith: '', ref: '', status: 'Waiting', followup: '', notes: '' }],
    ['add-resource', 'Add Resource', 'Save', { name: '', type: '', url: '' }],
    ['add-contact', 'Add Professional Contact', 'Save', { name: '', role: '', org: '', phone: '', email: '', related: '' }],
    ['add-rep', 'Add Authorized Representative', 'Save',
      { name: '', role: 'Healthcare Agent / Proxy', scope: '', effective: '', expires: '' }],
    ['type-note', 'Add Medical Record Entry', 'Save Record',
      { type: 'Office / Clinic Notes', name: '', dos: today, providerId: '', doctor: '', text: '' }],
    ['simulate-plan-doc', 'Add Plan Document', 'Add Document', { name: '', date: today, type: 'Evidence of Coverage' }],
  ];
  for (const [action, heading, caption, values] of cases) {
    page.run(`handleAction(${JSON.stringify(action)}, null)`);
    assert.equal(page.heading(), heading, action);
    assert.equal(page.$('#record-form button[type="submit"]').textContent, caption, action);
    assert.deepEqual(page.formValues(), values, action);
  }
  // The doctor box of the appointment form suggests the chosen practice's doctors.
  page.run("handleAction('add-appointment', null)");
  page.setValue('providerId', '1');
  assert.deepEqual([...page.document.querySelectorAll('#doctor-list option')].map((o) => o.value), ['Jane Public']);
  page.run("handleAction('add-communication', null)");
  assert.deepEqual([...page.document.querySelectorAll('#f-related option')].map((o) => [o.value, o.textContent]),
    [['', 'Not about a specific encounter'], ['l900', '2026-02-01 · C-9 (OVL-0001) · Sunrise Family Medicine · Jane Public']]);
});

test('what each form writes, and where in its list', async () => {
  const cases = [
    ['add-tax-expense', { date: '2026-01-10', detail: 'Glasses', payee: 'Optics', amount: '120.5', reimbursed: '', deductible: 'No',
      review: 'Exclude' }, 'D.taxExpenses[0]',
    { date: '2026-01-10', detail: 'Glasses', payee: 'Optics', amount: 120.5, reimbursed: 0, deductible: false, review: 'Exclude' }],
    ['add-appointment', { date: '2026-04-01', time: '09:30', providerId: '1', type: 'Visit', doctor: ' Omar Reyes ', copay: '$20' },
      'D.appointments[0]',
    { date: '2026-04-01', time: '09:30', providerId: 1, provider: 'Sunrise Family Medicine', doctor: 'Omar Reyes', type: 'Visit',
      auth: 'Not Required', copay: '$20' }],
    ['add-auth', { id: 'A-1', providerId: '1', service: 'MRI', codes: '70551', start: '2026-01-01', approved: '2', status: 'Approved' },
      'D.authorizations[0]',
    { id: 'A-1', providerId: 1, provider: 'Sunrise Family Medicine', doctor: '', service: 'MRI', codes: '70551', start: '2026-01-01',
      end: '', approved: '2', used: '0', status: 'Approved' }],
    ['add-communication', { date: '2026-02-03', type: 'Insurance Call', subject: 'Claim', related: 'l900', spokeWith: 'Maria',
      ref: 'T-1', status: 'Received', notes: 'Promised a callback' }, 'D.communications[0]',
    { date: '2026-02-03', type: 'Insurance Call', subject: 'Claim', related: '', encounterUid: 'l900', status: 'Received',
      followup: '', spokeWith: 'Maria', ref: 'T-1', notes: 'Promised a callback' }],
    ['add-communication', { type: 'Letter', subject: 'Appeal sent', spokeWith: 'Typed before', ref: 'R-2' }, 'D.communications[0]',
      { type: 'Letter', subject: 'Appeal sent', encounterUid: '', spokeWith: '', ref: '' }],
    ['add-resource', { name: 'Plan site', type: 'Portal', url: 'https://plan.example.com/' }, 'D.resources.at(-1)',
      { name: 'Plan site', type: 'Portal', url: 'https://plan.example.com/' }],
    ['add-contact', { name: 'Rita', role: 'CPA', org: 'Books', phone: '555', email: 'r@example.com', related: 'Taxes' },
      'D.contacts.at(-1)', { name: 'Rita', role: 'CPA', org: 'Books', phone: '555', email: 'r@example.com', related: 'Taxes' }],
    ['add-rep', { name: 'Sam', role: 'Medical POA', scope: 'All care', effective: '2025-01-01' }, 'D.reps.at(-1)',
      { name: 'Sam', role: 'Medical POA', scope: 'All care', effective: '2025-01-01', expires: '', status: 'Active' }],
    ['type-note', { type: 'Laboratory', name: 'Labs', dos: '2026-01-06', providerId: '1', doctor: ' Lee Park ', text: ' Fine. ' },
      'D.records[0]',
    { type: 'Laboratory', name: 'Labs', dos: '2026-01-06', providerId: 1, provider: 'Sunrise Family Medicine', doctor: 'Lee Park',
      text: 'Fine.', file: '' }],
    ['simulate-plan-doc', { name: 'Blue EOC', date: '2026-01-01', type: 'Formulary' }, 'D.records[0]',
      { type: 'Insurance Plan Document', name: 'Blue EOC', dos: '2026-01-01', provider: 'Insurance Master', file: '', docType: 'Formulary' }],
  ];
  for (const [action, boxes, where, expected] of cases) {
    const page = await fillAndSave(action, boxes);
    await page.settle();
    assert.equal(page.heading(), 'Saved', action);
    assert.match(page.dialogText(), /Your entry has been saved on this computer\./, action);
    const written = page.run(where);
    for (const [key, value] of Object.entries(expected)) assert.deepEqual(written[key], value, `${action} ${key}`);
    assert.match(written.uid, /^[0-9a-z]+$/, `${action} gets a uid`);
  }
  const page = await fillAndSave('type-note', { name: 'Labs', providerId: '1', doctor: 'Lee Park' });
  assert.deepEqual(page.run('D.providers[0].doctors'), ['Jane Public', 'Lee Park'], 'a typed doctor joins the practice');
  assert.equal(page.run('D.records[0].providerId'), 1);
  const plan = await fillAndSave('simulate-plan-doc', { name: 'EOC' });
  assert.equal(plan.run('D.records[0].providerId'), undefined, 'a plan document names no practice');
  assert.equal(plan.run('D.providers.length'), 1);
});

test('with no practice chosen nothing is linked and "Unknown Provider" is never written', async () => {
  for (const providers of [[], undefined]) {
    for (const [action, boxes, where] of [
      ['add-appointment', { date: '2026-04-01', time: '09:30', type: 'Visit' }, 'D.appointments[0]'],
      ['add-auth', { id: 'A-1', service: 'MRI' }, 'D.authorizations[0]'],
      ['type-note', { name: 'Labs', doctor: 'Lee Park' }, 'D.records[0]'],
    ]) {
      const page = await fillAndSave(action, boxes, saved({ providers }));
      const written = page.run(where);
      assert.deepEqual([written.providerId, written.provider], [0, undefined], action);
      assert.equal(page.run("D.providers.some((p) => p.name === 'Unknown Provider')"), false, action);
    }
  }
});

test('the call fields show only for a type holding "Call"', async () => {
  const page = await domPage(saved());
  page.run("handleAction('add-communication', null)");
  const cases = [['Insurance Call', false], ['Letter', true], ['Provider Call', false], ['Other', true]];
  for (const [type, hidden] of cases) {
    page.setValue('type', type);
    assert.equal(page.$('#call-fields').hidden, hidden, type);
  }
});

test('Coverage Documents tells what plan documents are for and opens the plan document form', async () => {
  const page = await domPage(saved());
  page.drawButtons('\'<button type="button" data-action="plan-docs">Documents</button>\'');
  page.click('#content [data-action="plan-docs"]');
  assert.equal(page.heading(), 'Coverage Documents');
  assert.match(page.dialogText(), /Plan Documents.*Saved entries appear under Medical Records\./);
  page.click('#modal-body [data-action="simulate-plan-doc"]');
  assert.equal(page.heading(), 'Add Plan Document');
});
