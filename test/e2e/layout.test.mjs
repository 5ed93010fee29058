// Every list page of a household, and the plan paste's preview, in Chromium
// with its scrollbars taking their room, at 1,280 × 800 and 1,024 × 700:
// dates, amounts, codes, statuses and headings never break inside a word, no
// cell's content runs past its cell, no control leaves its card, and the
// preview's "Doctors & Facilities" boxes stand in the same columns on every row.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser, ROOT } from './program.mjs';
import { openPlanted, SHOWING_RECORDS } from './list-households.mjs';
import { householdOfThreeRows } from './household-of-three.mjs';
import { layoutProblems } from './layout-checks.mjs';

const claimsPage = fs.readFileSync(path.join(ROOT, 'test', 'page', 'fixtures', 'plan-pages', 'claims-history.txt'), 'utf8');
const SIZES = [[1280, 800], [1024, 700]];

let browser;
const programs = [];
before(async () => {
  browser = await launchBrowser([], { scrollbars: true });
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

for (const [width, height] of SIZES) {
  test(`at ${width}×${height} every list page keeps its words whole and its controls in their cards`, async () => {
    const { page, errors } = await household(width, height);
    const found = {};
    for (const id of SHOWING_RECORDS) {
      await page.evaluate((pageId) => render(pageId, { top: true }), id);
      found[id] = await page.evaluate(layoutProblems, '#content');
    }
    await page.evaluate(() => {
      showHouseholdLedger(true);
      render('ledger');
    });
    found.household = await page.evaluate(layoutProblems, '#content');
    for (const [id, problems] of Object.entries(found)) assert.deepEqual(problems, [], id);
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
