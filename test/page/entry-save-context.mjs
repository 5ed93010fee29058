// A record model with a fake document store and the entry's page scripts
// (templates, readers, spoken dates), for the tests of saving an entry. The
// date question answers from a list, and screens and toasts are noted.
import vm from 'node:vm';
import { SRC } from './harness.mjs';
import { scriptSource } from '../../scripts/build-page.mjs';
import { importContext, savedModel, plain } from './import-model.mjs';

export { savedModel, plain };

export function entryContext(saved) {
  const ctx = importContext(saved);
  for (const name of ['bill-eob', 'templates', 'speech-labels']) {
    vm.runInContext(scriptSource(SRC, name), ctx, { filename: `${name}.js` });
  }
  ctx.answers = [];
  ctx.asked = [];
  ctx.toasts = [];
  ctx.screens = [];
  ctx.run(`
    confirmTarget = async (title, groups) => { const targets = proposedTargets(groups); askedNow(title, groups, targets); return nextAnswer() ? targets : null; };
    toastMsg = (message) => toasted(message);
    batchDone = () => { screen('done'); filingBatch = null; };
    batchAdvance = async () => { screen('next'); };
    entryStart = async (id) => screen('start ' + id + ' ' + JSON.stringify({ claimIndex: pendingEntryPaper.claimIndex, textRead: pendingEntryPaper.textRead }));
    nav = () => {};
  `);
  ctx.askedNow = (title, groups, targets) => ctx.asked.push(plain({ title, groups, targets }));
  ctx.nextAnswer = () => (ctx.answers.length ? ctx.answers.shift() : true);
  ctx.toasted = (message) => ctx.toasts.push(message);
  ctx.screen = (name) => ctx.screens.push(name);
  ctx.get = (code) => plain(ctx.run(code));
  // Saves an entry; resolves to the error's message, or '' when it was saved.
  ctx.save = async (filled) => {
    ctx.filledNow = filled;
    try {
      await ctx.run('entrySave(filledNow)');
      return '';
    } catch (error) {
      return error.message;
    }
  };
  return ctx;
}

// A FilledEntry with nothing but what is given.
export function filled(template, fields = {}) {
  return {
    template, patientId: 1, header: {}, lines: [], leftovers: [], custom: [], free: [], transcript: '', missing: [], paper: null,
    ...fields,
  };
}
