// The app in a jsdom page made from index.html, over the storage script and a
// fake bridge: forms open, fill and submit, and clicks reach the page's one
// listener, as in the web view. jsdom has no modal dialogs; the dialog only
// opens and closes.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { JSDOM } from 'jsdom';
import { SRC, fakeBridge, loadScripts, plain } from './harness.mjs';

// The stored rows of a saved state, as the native side would give them back.
function rowsOf(saved) {
  if (!saved) return [];
  const { householdData = {}, ...shared } = saved;
  return [
    { key: 'global', data: JSON.stringify(shared) },
    ...Object.entries(householdData).map(([id, household]) => ({ key: `household:${id}`, data: JSON.stringify(household) })),
  ];
}

// saved: the stored state; commands: handlers of native commands over the
// defaults (a store that saves, deletes documents and answers the version).
// Every command sent is kept in calls. readers: page scripts loaded before the
// app besides the usual ones (the bill and statement readers, templates).
export async function domPage(saved, commands = {}, readers = []) {
  const html = fs.readFileSync(path.join(SRC, 'index.html'), 'utf8').replace('{{page-scripts}}', '');
  const { window } = new JSDOM(html);
  window.HTMLDialogElement.prototype.showModal = function showModal() { this.setAttribute('open', ''); };
  window.HTMLDialogElement.prototype.close = function close() { this.removeAttribute('open'); };
  const calls = [];
  const answers = {
    records_problem: () => null,
    auth_status: () => ({ has_password: true, unlocked: true, hint: '' }),
    load_state: () => rowsOf(saved),
    save_state: () => null,
    delete_document: () => null,
    app_version: () => '0.0.0',
    ...commands,
  };
  const { document } = window;
  const ctx = loadScripts(['sample-data', 'storage', 'import-records', 'plan-paste', 'provider-links', ...readers, 'rights', 'app'], {
    __OVL__: fakeBridge(answers, calls),
    document,
    location: { reload() {} },
    Event: window.Event,
    Option: window.Option,
    Element: window.Element,
    HTMLFormElement: window.HTMLFormElement,
    FormData: window.FormData,
  });
  await ctx.OVL_READY;
  ctx.run(`D = desktopInitialState(); activeProfileId = startingPatientId(); normalizeAll(); applyProfile(activeProfileId);
    installPageListeners(); showSaveErrors(); followSaves(); nav(); render('dashboard');`);
  const page = {
    ctx, window, document, calls,
    run: (code) => plain(ctx.run(code)),
    $: (selector) => document.querySelector(selector),
    click(selector) {
      const element = document.querySelector(selector);
      if (!element) throw new Error(`nothing matches ${selector}`);
      element.click();
    },
    // Draws buttons into the page content, as a list page would.
    drawButtons: (markupCode) => ctx.run(`document.getElementById('content').innerHTML = ${markupCode}`),
    edit(kind, uid) {
      page.drawButtons(`rowActions(${JSON.stringify(kind)}, ${JSON.stringify(uid)})`);
      page.click('#content [data-edit]');
    },
    remove(kind, uid) {
      page.drawButtons(`rowActions(${JSON.stringify(kind)}, ${JSON.stringify(uid)})`);
      page.click('#content [data-del]');
    },
    // The record form as it would be submitted.
    formValues: () => plain(ctx.run("formValues(document.getElementById('record-form'))")),
    setValue(name, value) {
      const control = document.querySelector(`#record-form [name="${name}"]`);
      control.value = value;
      control.dispatchEvent(new window.Event('change', { bubbles: true }));
    },
    submit() {
      document.querySelector('#record-form button[type="submit"]').click();
    },
    heading: () => document.querySelector('#modal-body h2').textContent,
    dialogText: () => document.getElementById('modal-body').textContent,
    dialogOpen: () => document.getElementById('modal').hasAttribute('open'),
    confirm: () => page.click('#modal-body [data-action="confirm-yes"]'),
    // Every save and document command has run.
    settle: () => ctx.run('OVL_STORE.flush()').then(() => new Promise((resolve) => setTimeout(resolve, 10))),
    commands: (name) => calls.filter((call) => call.name === name).map((call) => call.args),
  };
  return page;
}

// No element or attribute in the dialog that the page did not write itself:
// hostile names (an <img onerror>, a quote then data-action="undo-import")
// stay text. The one picture the page puts in itself is a paper shown from
// its own bytes.
export function assertInert(page) {
  const body = page.$('#modal-body');
  assert.equal(body.querySelectorAll('img:not(.paper-image), script, iframe, object, embed').length, 0);
  for (const picture of body.querySelectorAll('img.paper-image')) assert.match(picture.getAttribute('src'), /^blob:/);
  for (const element of body.querySelectorAll('[data-action="undo-import"]')) assert.equal(element.tagName, 'BUTTON');
  assert.ok(![...body.querySelectorAll('*')].some((element) => element.hasAttribute('onerror')));
}
