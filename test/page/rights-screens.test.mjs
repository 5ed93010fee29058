// The rights screens in a jsdom page: the first-open layer, Make The Letter,
// File Everything Now and the copy toasts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { domPage } from './page-dom.mjs';
import { loadScripts } from './harness.mjs';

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
  // Only the page's own marks of where a line may break: nothing of the names is markup.
  const own = (element) => element.outerHTML === '<wbr>'
    || (element.tagName === 'SPAN' && element.getAttributeNames().join() === 'class' && ['keep', 'whole'].includes(element.className));
  assert.deepEqual([...pre.querySelectorAll('*')].filter((element) => !own(element)).map((element) => element.outerHTML), []);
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
  assert.match(page.dialogText(), /5 Actions Logged In Appeals & Communications/i);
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

// Undo from the Health Summary's Import History, as the user clicks it.
function undoFromHistory(page, id) {
  page.run("render('health')");
  page.click(`#content [data-action="undo-import"][data-imp="${id}"]`);
  assert.equal(page.heading(), 'Undo This Import?');
  const confirmation = page.dialogText();
  page.click('#modal-body [data-action="confirm-yes"]');
  return confirmation;
}

test('Undo of File Everything Now takes back exactly what it filed; the earlier letter and the user\'s own items stay', async () => {
  const page = await domPage(saved({}, {
    communications: [{ uid: 'own-call', date: '2026-01-05', type: 'Phone Call', subject: 'My own call', status: 'Waiting' }],
    records: [{ uid: 'own-note', type: 'Correspondence', name: 'My own note', dos: '2026-01-05' }],
  }));
  page.run("handleAction('rights-letters', document.body)");
  setForm(page, { orgPick: 'provider|Lakeside Clinic' });
  page.click('[data-action="rights-letter-make"]');
  page.run("handleAction('file-everything', document.body)");
  setForm(page, { orgPick: 'provider|Lakeside Clinic' });
  page.click('[data-action="file-build"]');
  page.click('[data-action="file-go"]');
  const [filed, letter] = state(page).imports;
  assert.deepEqual([filed.title, letter.title], ['File Everything Now', 'Request My Records Letter']);
  const letterUids = (list) => list.filter((item) => item.importId === letter.id).map((item) => item.uid);
  const before = state(page);
  const kept = { comms: letterUids(before.comms), records: letterUids(before.records) };

  const confirmation = undoFromHistory(page, filed.id);
  assert.match(confirmation, /1 record from Medical Records/);
  assert.match(confirmation, /5 calls, refills or letters from Appeals & Communications/);
  assert.doesNotMatch(confirmation, /Master Ledger|Provider Master|Insurance Master/);
  assert.match(page.dialogText(), /The import was undone\./);
  assert.doesNotMatch(page.dialogText(), /were kept/);
  let after = state(page);
  assert.deepEqual(after.imports.map((entry) => entry.id), [letter.id]);
  assert.deepEqual(after.comms.map((comm) => comm.uid), [...kept.comms, 'own-call']);
  assert.deepEqual(after.records.map((record) => record.uid), [...kept.records, 'own-note']);

  undoFromHistory(page, letter.id);
  after = state(page);
  assert.deepEqual([after.imports, after.comms.map((c) => c.uid), after.records.map((r) => r.uid)], [[], ['own-call'], ['own-note']]);
  assert.equal(page.run('D.providers.length'), 2, 'a rights action adds no practice and takes none away');
});

// The Add Records dialog lists the entry templates.
async function pageWithTemplates(saved) {
  const page = await domPage(saved);
  page.ctx.OVL_TEMPLATES = loadScripts(['templates']).OVL_TEMPLATES;
  return page;
}

// Each way into the rights screens opens what its button names.
const DOORS = [
  ['rights-open', (page) => page.$('#modal-body h1').textContent, '⚖️ Know Your Rights And Exercise Them!'],
  ['rights-letters', (page) => page.heading(), '📨 Get My Records — Request My Records Letter'],
  ['file-everything', (page) => page.heading(), '⚖️ File Everything Now'],
];

test('the Resource Center and Add Records lead into the rights screens, with the verified line and the price card', async () => {
  const page = await pageWithTemplates(saved());
  page.run("render('resources')");
  const [rightsCard, priceCard] = page.document.querySelectorAll('#content .card');
  const verified = `Last verified October 13, 2026. ${page.run('OVL_RIGHTS.STATE_LINE')}`;
  assert.equal(rightsCard.querySelector('p:last-child.verified').textContent, verified);
  assert.equal(priceCard.querySelector('.rights h3').textContent, 'Price Transparency');
  assert.equal(priceCard.querySelector('.rights p:last-child.verified').textContent, verified);
  for (const [action, shown, expected] of DOORS) {
    page.run("render('resources')");
    page.click(`#content .card [data-action="${action}"]`);
    assert.equal(shown(page), expected, `Resource Center ${action}`);
  }
  // Add Records: "Read Them", and "They Won't Give It To You?" to the letter.
  for (const [button, action, shown, expected] of [['Read Them', ...DOORS[0]], ["They Won't Give It To You?", ...DOORS[1]]]) {
    page.run("handleAction('import-records', document.body)");
    const door = [...page.document.querySelectorAll('#modal-body [data-action]')].find((b) => b.textContent.includes(button));
    assert.equal(door.dataset.action, action);
    door.click();
    assert.equal(shown(page), expected, `Add Records ${button}`);
  }
  // From the rights page reached through Add Records, File Everything Now.
  page.click('#modal-body [data-action="rights-open"]');
  page.click('#modal-body [data-action="file-everything"]');
  assert.ok(page.$('#rights-form [name="item"]'));
});

test('with no patient yet, Add Records still opens the rights page, and its letters say to add a patient first', async () => {
  const page = await pageWithTemplates({ profiles: [], householdData: {}, rightsSeen: '2026-01-01T00:00:00.000Z' });
  for (const [route, title] of [[['rights-open', 'file-everything'], 'File Everything Now'], [['rights-letters'], 'Get My Records']]) {
    page.run("handleAction('import-records', document.body)");
    for (const action of route) page.click(`#modal-body [data-action="${action}"]`);
    assert.equal(page.heading(), title);
    assert.match(page.dialogText(), /Add a patient first \(Patient Profiles\), then come back here\./);
  }
});
