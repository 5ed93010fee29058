// An authorization's plan letters in a jsdom page: the chips, removing a
// letter (what goes back, what goes with it, when its document is deleted),
// and the letter file chooser refusing what is no PDF or picture.
import test from 'node:test';
import assert from 'node:assert/strict';
import { domPage } from './page-dom.mjs';
import { savedModel } from './import-model.mjs';

const HOSTILE = '<img src=x onerror=alert(1)>" data-action="undo-import';
const ANN = { id: 1, name: 'Ann Lee', dob: '' };
const DENIAL = 'stored:1-denial.pdf';

const letter = (fields) => ({ ref: DENIAL, name: 'denial.pdf', kind: 'Denied', date: '2026-02-10', created: false, importId: 'imp-l', ...fields });
// A Submitted authorization with no dates that a denial letter filled in, the
// call and the "Authorizations" record filing it made.
const denied = () => ({
  ...ANN,
  authorizations: [{
    id: 'AU-1', uid: 'a1', provider: 'Harbor Imaging', service: 'MRI', status: 'Denied', start: '2026-02-01', end: '2026-03-01',
    denialReason: 'Not medically necessary', noPay: 'You may be billed', submitted: '2026-01-20',
    letters: [letter({ prev: { status: 'Submitted', start: '', end: '', approved: '', detail: '', denialReason: '', noPay: '', service: 'MRI' } })],
  }],
  communications: [{ uid: 'c1', date: '2026-02-10', type: 'Letter', subject: 'Plan denial — AU-1', ref: 'AU-1', file: DENIAL, fromLetter: DENIAL }],
  records: [{ uid: 'r1', type: 'Authorizations', name: 'Denial Letter — MRI', file: DENIAL, importId: 'imp-l' }],
});

async function lettersPage(people, commands = {}) {
  const page = await domPage(savedModel(people), commands);
  page.run("render('auth')");
  page.removeLetter = async (ref) => {
    page.click(`#content [data-action="remove-letter"][data-ref="${ref}"]`);
    const text = page.dialogText();
    page.confirm();
    for (let i = 0; i < 5; i += 1) await page.settle();
    return text;
  };
  page.deleted = () => page.commands('delete_document').map((args) => args.id ?? args.ref ?? JSON.stringify(args));
  return page;
}

test('a denial letter removed: Submitted again, its fills cleared, its call gone, the record and its PDF kept', async () => {
  const page = await lettersPage([denied()]);
  const chip = page.$('#content .letter-chip [data-action="open-file"]');
  assert.equal(chip.textContent, '📄 Denied 02/10/2026');
  assert.equal(chip.dataset.title, 'Denied letter — AU-1');
  const asked = await page.removeLetter(DENIAL);
  assert.match(asked, /Remove This Letter\?Denied letter dated 02\/10\/2026 · AU-1/);
  assert.match(asked, /goes back to how it was before the letter was added, and the Appeals & Communications entry made from it is removed\.Remove Letter/);
  assert.doesNotMatch(asked, /made from this letter, so it is removed too/);
  assert.match(page.dialogText(), /The letter was removed\./);
  const auth = page.run('D.authorizations[0]');
  assert.deepEqual([auth.status, auth.start, auth.end, auth.denialReason, auth.noPay, auth.letters, auth.submitted],
    ['Submitted', '', '', '', '', [], '2026-01-20']);
  assert.deepEqual(page.run('[D.communications.length, D.records.length, D.records[0].file]'), [0, 1, DENIAL]);
  assert.deepEqual(page.commands('delete_document'), []);
});

test("a letter that made its authorization takes it along; its document goes once nothing names it", async () => {
  const ref = 'stored:2-approval.pdf';
  const page = await lettersPage([{
    ...ANN,
    authorizations: [{ id: 'LETTER-2026-02-10', uid: 'a2', provider: 'Harbor Imaging', service: 'MRI', status: 'Approved',
      letters: [letter({ ref, kind: 'Approved', created: true, prev: { status: 'Active' } })] }],
  }]);
  const asked = await page.removeLetter(ref);
  assert.match(asked, / The authorization itself was made from this letter, so it is removed too\./);
  assert.deepEqual(page.run('D.authorizations'), []);
  assert.equal(page.commands('delete_document').length, 1);
  assert.match(JSON.stringify(page.commands('delete_document')[0]), /2-approval\.pdf/);
});

test('two letters: removing the first puts back what was there before it, the second stays listed', async () => {
  const first = letter({ ref: 'stored:3-a.pdf', kind: 'Approved', date: '2026-01-05', prev: { status: 'Submitted', start: '', approved: '' } });
  const second = letter({ ref: 'stored:3-b.pdf', kind: 'Denied', date: '2026-02-05', prev: { status: 'Approved', start: '2026-01-06', approved: '4' } });
  const page = await lettersPage([{ ...ANN, authorizations: [{ id: 'AU-3', uid: 'a3', status: 'Denied', start: '2026-01-06', approved: '4', letters: [first, second] }] }]);
  await page.removeLetter('stored:3-a.pdf');
  const auth = page.run('D.authorizations[0]');
  assert.deepEqual([auth.status, auth.start, auth.approved, auth.letters.map((item) => item.ref)], ['Submitted', '', '', ['stored:3-b.pdf']]);
});

test("a letter's document still named by a call, an EOB or another patient's record stays; after a failed save it stays too", async () => {
  const named = [
    ['a call', { communications: [{ uid: 'c9', type: 'Letter', subject: 'Copy', file: DENIAL }] }],
    ['an EOB', { encounters: [{ id: 1, uid: 'e1', dos: '2026-02-01', eob: { ref: DENIAL } }] }],
  ];
  for (const [what, lists] of named) {
    const page = await lettersPage([{ ...denied(), records: [], ...lists, communications: [...denied().communications, ...(lists.communications || [])] }]);
    await page.removeLetter(DENIAL);
    assert.deepEqual(page.commands('delete_document'), [], what);
  }
  const other = await lettersPage([{ ...denied(), records: [] }, { id: 2, name: 'Bo Lee', dob: '', records: [{ uid: 'r2', type: 'Authorizations', file: DENIAL }] }]);
  await other.removeLetter(DENIAL);
  assert.deepEqual(other.commands('delete_document'), [], "another patient's record");
  const failing = await lettersPage([{ ...denied(), records: [] }], { save_state: () => Promise.reject('The disk is full.') });
  await failing.removeLetter(DENIAL);
  assert.deepEqual(failing.commands('delete_document'), [], 'a failed save deletes nothing');
});

test('the letter chooser takes PDFs and pictures by name and content; an .svg or a renamed page is refused and nothing is stored', async () => {
  const page = await lettersPage([denied()]);
  const input = page.$('#letter-file');
  assert.doesNotMatch(input.accept, /image\/\*/);
  const choose = async (name, bytes) => {
    page.ctx.__file = { name, arrayBuffer: async () => new Uint8Array(bytes).buffer };
    page.ctx.run("globalThis.__batches = []; globalThis.batchStart = async (items) => { __batches.push(items.map((i) => ({ name: i.name, kind: i.kind, forceKind: i.forceKind, authUid: i.authUid }))); }");
    await page.ctx.run('letterChosen({ files: [__file] })');
    return page.run('__batches');
  };
  const text = (value) => [...Buffer.from(value)];
  page.click('#content [data-action="add-letter"][data-auth="a1"]');
  assert.deepEqual(await choose('letter.PDF', text('%PDF-1.7\n')), [[{ name: 'letter.PDF', forceKind: 'letter', authUid: 'a1' }]]);
  assert.deepEqual(await choose('photo.jpg', [0xff, 0xd8, 0xff, 0xe0]), [[{ name: 'photo.jpg', kind: 'image', forceKind: 'letter', authUid: 'a1' }]]);
  for (const [name, bytes] of [[`${HOSTILE}.svg`, text('<svg onload="alert(1)"/>')], ['letter.pdf', text('<html><script>alert(1)</script>')], ['page.html', text('<html>')]]) {
    assert.deepEqual(await choose(name, bytes), [], name);
    assert.equal(page.heading(), "That Kind Of File Can't Be Added");
    assert.equal(page.$('#modal-body img'), null);
    assert.ok(page.dialogText().includes(name));
  }
  assert.deepEqual(page.commands('save_document'), []);
});

test('hostile letter kinds, dates and references stay text in the chips', async () => {
  const page = await lettersPage([{ ...ANN, authorizations: [{ id: HOSTILE, uid: HOSTILE, status: 'Approved', letters: [letter({ ref: HOSTILE, kind: HOSTILE, date: HOSTILE })] }] }]);
  const cell = page.$('#content .auth-table');
  assert.equal(cell.querySelectorAll('img').length, 0);
  for (const element of cell.querySelectorAll('[data-action="undo-import"]')) assert.equal(element.tagName, 'BUTTON');
  assert.equal(page.$('#content [data-action="remove-letter"]').dataset.ref, HOSTILE);
});
