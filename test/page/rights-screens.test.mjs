// The rights screens in a jsdom page: the first-open layer, Make The Letter,
// File Everything Now and the copy toasts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { domPage } from './page-dom.mjs';

const HOSTILE = 'Dr <b>Bad</b> & "Co" <img src=x onerror=alert(1)>';

const household = (lists = {}) => ({
  patient: { name: 'Ann Lee', dob: '1980-02-03' }, selfPay: false,
  insurance: [{ id: 77, uid: 'p77', name: 'Blue Plan', role: 'Primary', status: 'Active', member: 'M-9' }],
  encounters: [], payments: [], appointments: [], authorizations: [], records: [], communications: [],
  contacts: [], reps: [], taxExpenses: [], ...lists,
});

function saved(globals = {}, lists = {}) {
  return {
    profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '1980-02-03' }],
    activeProfileId: 1, rightsSeen: '2026-01-01T00:00:00.000Z',
    providers: [{ id: 1, uid: 'k1', name: HOSTILE, type: 'Doctor', doctors: [] }, { id: 2, uid: 'k2', name: 'Lakeside Clinic', doctors: [] }],
    householdData: { 1: household(lists) },
    ...globals,
  };
}

function setForm(page, values) {
  for (const [name, value] of Object.entries(values)) {
    const control = page.document.querySelector(`#rights-form [name="${name}"]`);
    control.value = value;
  }
}

function tick(page, name, values) {
  for (const box of page.document.querySelectorAll(`[name="${name}"]`)) box.checked = values.includes(box.value);
}

const state = (page) => page.run(`({ comms: D.communications, records: D.records, imports: clinicalOf(1).imports })`);

test('the first-open layer shows until continued, and Get My Records Now continues it first', async () => {
  const page = await domPage(null);
  page.run('showRightsFirst()');
  assert.ok(page.$('#rights-full [data-action="rights-continue"]'));
  page.click('#rights-full [data-action="rights-letters"]');
  assert.equal(page.$('#rights-full'), null);
  assert.match(page.run('D.rightsSeen'), /^\d{4}-\d\d-\d\dT/);
  assert.equal(page.heading(), 'Get My Records');
  assert.match(page.dialogText(), /Add a patient first/);
  page.run('showRightsFirst()');
  assert.equal(page.$('#rights-full'), null);
});

test('Make The Letter logs the request, its record and one entry, showing names as text', async () => {
  const page = await domPage(saved());
  page.run("handleAction('rights-letters', document.body)");
  assert.equal(page.$('#f-patient').value, 'Ann Lee');
  assert.equal(page.$('#f-dob').value, '1980-02-03');
  assert.equal(page.$('#f-memberId').value, 'M-9');
  setForm(page, { orgPick: `provider|${HOSTILE}`, asked: '2026-12-20', planType: 'medicare', sendToName: 'Dana' });
  page.click('[data-action="rights-letter-make"]');
  const { comms, records, imports } = state(page);
  assert.equal(imports.length, 1);
  const entry = imports[0];
  assert.match(entry.id, /^rights-/);
  assert.deepEqual([entry.kind, entry.title, entry.org, entry.changes, entry.files], ['rights', 'Request My Records Letter', HOSTILE, [], []]);
  assert.equal(comms.length, 1);
  assert.deepEqual([comms[0].date, comms[0].type, comms[0].status, comms[0].followup, comms[0].importId],
    ['2026-12-20', 'Records Request', 'Waiting', '2027-01-19', entry.id]);
  assert.equal(comms[0].subject, `Records request to ${HOSTILE}`);
  assert.match(comms[0].notes, /^Legal deadline: 1\/19\/2027 \(30 days, 45 CFR 164\.524\(b\)\(2\)\)\. One 30-day extension[^\n]*\n\n\d+\/\d+\/\d{4}\n\nTo: /);
  assert.equal(records.length, 1);
  assert.deepEqual([records[0].type, records[0].name, records[0].providerId, records[0].importId],
    ['Correspondence', `Records Request — ${HOSTILE}`, 1, entry.id]);
  const pre = page.$('#modal-body .print-area pre');
  assert.equal(pre.children.length, 0);
  assert.ok(pre.textContent.includes(`To: ${HOSTILE}`));
  assert.equal(page.$('#modal-body img'), null);
  assert.equal(page.$('[data-action="copy-text"]').dataset.text, records[0].text);
  await page.settle();
  assert.ok(page.commands('save_state').length > 0);
});

test('a typed name without a kind stops with the one more thing message', async () => {
  const page = await domPage(saved());
  page.run("handleAction('rights-letters', document.body)");
  setForm(page, { orgPick: 'provider|Lakeside Clinic', orgOther: 'Typed Lab' });
  page.click('[data-action="rights-letter-make"]');
  assert.equal(page.$('#rights-err').hidden, false);
  assert.match(page.$('#rights-err').textContent, /One more thing.*"If You Typed The Name: What Kind Is It\?"/);
  assert.equal(state(page).comms.length, 0);
  setForm(page, { orgType: 'provider' });
  page.click('[data-action="rights-letter-make"]');
  assert.equal(state(page).comms[0].subject, 'Records request to Typed Lab');
  assert.equal(state(page).records[0].providerId, 0);
});

const daysFrom = (page, n) => page.run(`OVL_RIGHTS.addDays(today(), ${n})`);

test('File Everything Now for a plan that denied a claim files the appeal and the fitting agencies', async () => {
  const page = await domPage(saved({}, { communications: [{ uid: 'old', date: '2026-01-01', type: 'Call', importId: 'rights-earlier' }] }));
  page.run("handleAction('file-everything', document.body)");
  setForm(page, { orgPick: 'plan|Blue Plan', planType: 'unknown' });
  tick(page, 'item', ['denied']);
  page.click('[data-action="file-build"]');
  const offered = [...page.document.querySelectorAll('#file-acts input[name="act"]')].map((box) => [box.value, box.checked]);
  assert.deepEqual(offered, [['grievance', true], ['doi', true], ['ebsa', true], ['ag', true], ['firststep', true]]);
  assert.match(page.$('#file-acts').textContent, /Required first step|Plan Appeal \(Required First Step\)/);
  page.click('[data-action="file-go"]');
  const { comms, records, imports } = state(page);
  assert.equal(imports.length, 1);
  const mine = comms.filter((comm) => comm.importId === imports[0].id);
  assert.deepEqual(mine.map((comm) => comm.type).sort(), ['Agency Complaint', 'Agency Complaint', 'Agency Complaint', 'Appeal', 'Grievance']);
  const byType = (type) => mine.find((comm) => comm.type === type);
  assert.equal(byType('Appeal').followup, daysFrom(page, 30));
  assert.match(byType('Appeal').notes, /\nRe: Request for internal appeal of claim denial, and for the documents relevant to my claim\n/);
  assert.match(byType('Appeal').notes, /As of today I have not received:\n- a proper written denial[^\n]*\n\n/);
  const ebsa = mine.find((comm) => comm.subject.startsWith('U.S. Department Of Labor'));
  assert.equal(ebsa.subject, 'U.S. Department Of Labor (EBSA) — Employer Plans — about Blue Plan');
  assert.match(ebsa.notes, /^Where: https:\/\/www\.askebsa\.dol\.gov\/\nPhone: 1-866-444-3272\nRule: 29 CFR 2560\.503-1\n\nI asked Blue Plan/);
  assert.deepEqual(records.map((record) => record.name).sort(),
    ['Plan Appeal (Required First Step) — Blue Plan', 'Written Grievance To The Organization — Blue Plan']);
  assert.ok(comms.some((comm) => comm.uid === 'old'));
  assert.equal(page.document.querySelectorAll('#modal-body .print-area pre').length, 2);
  assert.match(page.dialogText(), /5 Action\(s\) Logged In Appeals & Communications/i);
});

test('File Everything Now for a provider: default ticks, follow-ups, and an unticked grievance', async () => {
  const page = await domPage(saved());
  page.run("handleAction('file-everything', document.body)");
  setForm(page, { orgPick: 'provider|Lakeside Clinic' });
  page.click('[data-action="file-build"]');
  assert.deepEqual([...page.document.querySelectorAll('#file-acts input')].map((box) => box.value), ['grievance', 'ocr', 'infoblock', 'ag', 'board']);
  page.$('#file-acts input[value="grievance"]').checked = false;
  page.click('[data-action="file-go"]');
  const { comms, records } = state(page);
  assert.equal(records.length, 0);
  assert.deepEqual(comms.map((comm) => [comm.subject.split(' — about')[0], comm.followup]).reverse(), [
    ['HHS Office For Civil Rights (HIPAA Right Of Access)', daysFrom(page, 60)],
    ['Information Blocking Claim (HealthIT.gov)', daysFrom(page, 60)],
    ['State Attorney General (Consumer Protection)', daysFrom(page, 30)],
    ['State Licensing Board', daysFrom(page, 30)],
  ]);
  assert.equal(page.document.querySelectorAll('#modal-body textarea.paste-ready').length, 4);
  for (const link of page.document.querySelectorAll('#modal-body a')) assert.equal(link.target, '_blank');
});

test('the 30-day warning shows only before the deadline; nothing ticked files nothing', async () => {
  const page = await domPage(saved());
  for (const [ago, warned] of [[10, true], [30, false], [45, false]]) {
    page.run("handleAction('file-everything', document.body)");
    setForm(page, { orgPick: 'provider|Lakeside Clinic', asked: daysFrom(page, -ago) });
    page.click('[data-action="file-build"]');
    assert.equal(/The 30 days aren't up yet/i.test(page.dialogText()), warned, `${ago} days ago`);
  }
  for (const box of page.document.querySelectorAll('#file-acts input')) box.checked = false;
  page.click('[data-action="file-go"]');
  assert.equal(state(page).imports.length, 0);
  assert.ok(page.$('#file-acts'));
});

test('copying reports with a toast, and a refused clipboard says to copy by hand', async () => {
  const page = await domPage(saved());
  const written = [];
  page.ctx.navigator = { clipboard: { writeText: async (text) => { written.push(text); } } };
  page.drawButtons('\'<button data-action="copy-text" data-text="a &amp; b">c</button>\'');
  page.click('#content [data-action="copy-text"]');
  await new Promise((resolve) => setTimeout(resolve, 5));
  assert.deepEqual(written, ['a & b']);
  assert.equal(page.$('#ovl-toast').textContent, 'Copied. Paste it with Ctrl+V.');
  page.ctx.navigator = { clipboard: { writeText: async () => { throw new Error('denied'); } } };
  page.click('#content [data-action="copy-text"]');
  await new Promise((resolve) => setTimeout(resolve, 5));
  assert.equal(page.$('#ovl-toast').textContent, 'Copy didn\'t work here. Select the words and press Ctrl+C.');
  assert.equal(page.document.querySelectorAll('#ovl-toast').length, 1);
});
