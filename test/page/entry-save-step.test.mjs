// The entry form's "Yes, Save It" over a jsdom dialog: the one warning about
// words not in a box, the buttons while saving, and "Nothing was saved" with
// the message (as text) on the form, drawn again when the question replaced it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { JSDOM } from 'jsdom';
import { loadOpenScript, loadScripts, loadShellText, plain, shellText } from './harness.mjs';

function entryPage() {
  const { window } = new JSDOM('<dialog id="modal" open><div id="modal-body"></div></dialog>');
  const { document } = window;
  const entry = loadOpenScript(loadShellText(loadScripts(['templates', 'speech-labels'], { document, Node: window.Node })), 'entry');
  const saves = [];
  entry.OVL_APP = {
    ...shellText(),
    activePatientId: () => 1,
    profiles: () => [{ id: 1, name: 'Ann Lee' }],
    openModal: (html) => { document.getElementById('modal-body').innerHTML = html; },
    closeModal: () => {},
    showPaperIn: () => Promise.resolve(),
    entrySave: (filled) => new Promise((resolve, reject) => saves.push({ filled: plain(filled), resolve, reject })),
  };
  return { entry, document, saves };
}

const settle = () => new Promise((resolve) => setImmediate(resolve));

test('words not in a box are pointed out once; the save then goes on, with the buttons off while it runs', async () => {
  const { entry, document, saves } = entryPage();
  entry.run(`E = freshState(OVL_TEMPLATES.BY_ID.statement, null, 1);
    E.header.practice = { value: 'Lake Clinic', heard: '' }; E.notPlaced.push({ heard: 'forty two' });
    E.lines[0].fields.charge = { value: '12.00', heard: '' }; E.lines[0].unplaced.push({ heard: 'blue' }); drawForm(false);`);
  entry.run('saveEntry()');
  await settle();
  assert.equal(saves.length, 0);
  assert.match(document.getElementById('entry-error').textContent, /^2 things were said but not put in a box yet\. Place them/);
  entry.run('saveEntry()');
  await settle();
  assert.equal(saves.length, 1);
  assert.deepEqual(saves[0].filled.header, { practice: 'Lake Clinic' });
  assert.deepEqual(saves[0].filled.lines, [{ charge: '12.00' }]);
  assert.deepEqual(saves[0].filled.leftovers, ['forty two', 'Charge Line 1: blue']);
  const buttons = () => [...document.querySelectorAll('.entry-confirm button')].map((button) => button.disabled);
  assert.ok(buttons().every(Boolean));
  saves[0].resolve();
  await settle();
  assert.equal(entry.run('E'), null);
});

test('a failed save draws the form again when the question replaced it, and shows the message as text', async () => {
  const { entry, document, saves } = entryPage();
  entry.run("E = freshState(OVL_TEMPLATES.BY_ID.other, null, 1); E.free[0].label = 'Copay'; drawForm(false);");
  entry.run('saveEntry()');
  await settle();
  document.getElementById('modal-body').innerHTML = '<h2>Does The Visit Date Look Correct?</h2>';
  saves[0].reject(new Error('Nothing was saved. <img src=x onerror=alert(1)> Fix the visit date.'));
  await settle();
  const callout = document.getElementById('entry-error');
  assert.equal(callout.hidden, false);
  assert.equal(callout.querySelector('strong').textContent, 'Nothing was saved');
  assert.equal(callout.querySelector('img'), null);
  assert.match(callout.textContent, /<img src=x onerror=alert\(1\)> Fix the visit date\.$/);
  assert.ok([...document.querySelectorAll('.entry-confirm button')].every((button) => !button.disabled));
  assert.equal(document.querySelector('#entry-free-goes-' + entry.run('E.free[0].key')) !== null, true);
  assert.equal(entry.run('E.free[0].label'), 'Copay');
});

test('a file that is neither a PDF nor a picture is not attached', async () => {
  const { entry, document } = entryPage();
  entry.run('E = freshState(OVL_TEMPLATES.BY_ID.statement, null, 1); drawForm(false);');
  await entry.run("attachPaper({ name: 'notes.docx', arrayBuffer: async () => new ArrayBuffer(4) })");
  assert.equal(entry.run('E.paper'), null);
  assert.match(document.getElementById('entry-error').textContent, /^notes\.docx can't be attached\. Attach a PDF or a picture/);
});
