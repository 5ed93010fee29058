// Every page, every dialog and every card of a household, in the real window
// (WebKitGTK under Xvfb) at 1,280 × 800 and 1,024 × 700: dates, amounts,
// codes, statuses and headings never break inside a word, no "·" starts a
// line, no control leaves its card, nothing is hidden to the side without a
// scrollbar, and every date shows as mm/dd/yyyy. The pages' screenshots are
// kept in test-artifacts/.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT } from './program.mjs';
import { plantRows } from './records.mjs';
import { unlockedWindowOn } from './window.mjs';
import { householdOfThreeRows } from './household-of-three.mjs';
import { isoDatesShown, layoutProblems } from './layout-checks.mjs';
import { dialogCheck, dialogs } from './every-dialog.mjs';
import { clickOn } from './window-pointer.mjs';
import { textPdf } from './pdfs.mjs';

const statement = fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'statements', 'itemized-two-accounts.pdf')).toString('base64');
const checked = (root) => `const problems = (${layoutProblems})('${root}');
  return [...problems, ...(${isoDatesShown})('${root}').map((date) => 'the date ' + date + ' is shown as yyyy-mm-dd')]`;
const SIZES = [[1280, 800], [1024, 700]];

let notePdf;
before(async () => {
  notePdf = Buffer.from(await textPdf([['Lake Clinic', 'Office Visit Note', 'Date of Service: 03/04/2026']])).toString('base64');
});

for (const [width, height] of SIZES) {
  test(`in the window at ${width}×${height}, every page and dialog keeps its words whole, its dates as mm/dd/yyyy and its controls in their cards`, async (t) => {
    const win = await unlockedWindowOn(t, (home) => plantRows(home, householdOfThreeRows()));
    const id = win.xdotool('search', '--onlyvisible', '--name', '^Ovalune$').trim().split('\n')[0];
    win.xdotool('windowsize', '--sync', id, width, height);
    await win.waitFor(`return window.innerWidth === ${width} && window.innerHeight === ${height}`);
    const found = {};
    const pages = await win.evaluate("return [...document.querySelectorAll('#nav [data-page]')].map((button) => button.dataset.page)");
    assert.ok(pages.length >= 18, pages.join(', '));
    for (const page of pages) {
      await win.evaluate(`closeModal(); document.querySelector('#nav [data-page="${page}"]').click();
        for (const card of document.querySelectorAll('#content details')) card.open = true; return true`);
      await win.painted();
      found[page] = await win.evaluate(checked('#content'));
      win.screenshot(path.join(ROOT, 'test-artifacts', `window-${page}-${width}x${height}.png`), id);
    }
    await win.evaluate("showHouseholdLedger(true); render('ledger'); return true");
    found.household = await win.evaluate(checked('#content'));

    for (const [name, opener] of dialogs(notePdf)) {
      found[name] = await win.evaluate(dialogCheck(opener, layoutProblems));
      found[`${name} (dates)`] = await win.evaluate(`return (${isoDatesShown})('#modal')`);
    }
    // The question over a form whose typing Escape would throw away.
    await win.evaluate("closeModal(); OVL_TEST.act('add-appointment'); return true");
    await clickOn(win, '#record-form [name="type"]');
    win.xdotool('type', '--delay', '40', 'Checkup');
    await win.waitFor("return document.querySelector('#record-form [name=\"type\"]').value === 'Checkup'");
    win.xdotool('key', 'Escape');
    await win.waitFor("return !!document.querySelector('#modal-body > .close-ask')");
    found['Close This Form?'] = await win.evaluate(checked('#modal'));

    await win.evaluate(`closeModal(); const bytes = Uint8Array.from(atob('${statement}'), (c) => c.charCodeAt(0));
      OVL_ENTRY.start('statement', { paper: { name: 'statement.pdf', bytes, kind: 'pdf', text: '', textRead: false } }); return true`);
    await win.waitFor("return document.querySelectorAll('#entry-paper-view canvas').length > 0", 30000);
    found['entry form'] = await win.evaluate(checked('#modal'));
    await win.evaluate(`document.querySelector('#entry-paper-view').scrollIntoView({ block: 'center' });
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))); return true`);
    win.screenshot(path.join(ROOT, 'test-artifacts', `window-entry-${width}x${height}.png`), id);
    await win.evaluate('OVL_ENTRY.cancel(true); closeModal(); return true');
    assert.deepEqual(Object.entries(found).filter(([, problems]) => problems.length > 0), []);
  });
}
