// Every page, every dialog and every card of a household, and the plan
// paste's preview, in Chromium with its scrollbars taking their room, at
// 1,280 × 800 and 1,024 × 700: dates, amounts, codes, statuses and headings
// never break inside a word, no "·" starts a line, no cell's content runs
// past its cell, no control leaves its card, nothing is hidden to the side
// without a scrollbar, every date shows as mm/dd/yyyy, and the preview's
// "Doctors & Facilities" boxes stand in the same columns on every row.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser, ROOT } from './program.mjs';
import { openPlanted } from './list-households.mjs';
import { householdOfThreeRows } from './household-of-three.mjs';
import { isoDatesShown, layoutProblems } from './layout-checks.mjs';
import { dialogCheck, dialogs } from './every-dialog.mjs';
import { textPdf } from './pdfs.mjs';

const claimsPage = fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'plan-pages', 'claims-history.txt'), 'utf8');
const statement = fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'statements', 'itemized-two-accounts.pdf')).toString('base64');
const SIZES = [[1280, 800], [1024, 700]];

let browser;
let notePdf;
const programs = [];
before(async () => {
  browser = await launchBrowser([], { scrollbars: true });
  notePdf = Buffer.from(await textPdf([['Lake Clinic', 'Office Visit Note', 'Date of Service: 03/04/2026']])).toString('base64');
});
after(async () => {
  await browser?.close();
  for (const program of programs) await program.stop();
});

async function household(width, height) {
  const { program, page, errors } = await openPlanted(browser, householdOfThreeRows(), 'river stone', { width, height });
  programs.push(program);
  return { page, errors };
}

const checked = async (page, root) => [...await page.evaluate(layoutProblems, root),
  ...(await page.evaluate(isoDatesShown, root)).map((date) => `the date ${date} is shown as yyyy-mm-dd`)];

for (const [width, height] of SIZES) {
  test(`at ${width}×${height} every page keeps its words whole, its dates as mm/dd/yyyy and its controls in their cards`, async () => {
    const { page, errors } = await household(width, height);
    const found = {};
    const pages = await page.evaluate(() => [...document.querySelectorAll('#nav [data-page]')].map((button) => button.dataset.page));
    assert.ok(pages.length >= 18, pages.join(', '));
    for (const id of pages) {
      await page.evaluate((pageId) => render(pageId, { top: true }), id);
      // The Health Summary's cards all open, so that every table is measured.
      await page.evaluate(() => { for (const card of document.querySelectorAll('#content details')) card.open = true; });
      found[id] = await checked(page, '#content');
    }
    await page.evaluate(() => {
      showHouseholdLedger(true);
      render('ledger');
    });
    found.household = await checked(page, '#content');
    assert.deepEqual(Object.entries(found).filter(([, problems]) => problems.length > 0), []);
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test(`at ${width}×${height} every dialog keeps its words whole, its dates as mm/dd/yyyy and its controls in their cards`, async () => {
    const { page, errors } = await household(width, height);
    const found = {};
    for (const [name, opener] of dialogs(notePdf)) {
      found[name] = await page.evaluate(`(async () => { ${dialogCheck(opener, layoutProblems)} })()`);
      found[`${name} (dates)`] = await page.evaluate(isoDatesShown, '#modal');
    }
    // The question over a form whose typing Escape would throw away.
    await page.evaluate(() => { closeModal(); OVL_TEST.act('add-appointment'); });
    await page.type('#record-form [name="type"]', 'Checkup');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#modal-body > .close-ask');
    found['Close This Form?'] = await checked(page, '#modal');
    await page.evaluate(`closeModal(); const bytes = Uint8Array.from(atob('${statement}'), (c) => c.charCodeAt(0));
      OVL_ENTRY.start('statement', { paper: { name: 'statement.pdf', bytes, kind: 'pdf', text: '', textRead: false } });`);
    await page.waitForSelector('#entry-paper-view canvas');
    found['entry form'] = await checked(page, '#modal');
    assert.deepEqual(Object.entries(found).filter(([, problems]) => problems.length > 0), []);
    assert.deepEqual(errors, []);
    await page.context().close();
  });

  test(`at ${width}×${height} the plan paste's Doctors & Facilities boxes line up row under row`, async () => {
    const { page, errors } = await household(width, height);
    await page.click('.topbar [data-action="quick-add"]');
    await page.click('#modal-body [data-action="plan-paste"]');
    await page.fill('#plan-text', claimsPage);
    await page.click('#modal-body button:text("Read What I Pasted")');
    await page.waitForSelector('#modal-body .plan-prov');
    await page.evaluate(() => { for (const details of document.querySelectorAll('#modal-body details')) details.open = true; });
    const rows = await page.locator('#modal-body .plan-prov').evaluateAll((all) => all.map((row) => [...row.querySelectorAll('.field')]
      .map((field) => Math.round(field.getBoundingClientRect().left))));
    assert.ok(rows.length >= 2, `${rows.length} rows`);
    for (const row of rows) assert.deepEqual(row, rows[0]);
    assert.deepEqual(await page.evaluate(layoutProblems, '#modal'), []);
    assert.deepEqual(errors, []);
    await page.context().close();
  });
}
