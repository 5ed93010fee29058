// The records guide in Chromium against the browser shell: it opens from Add
// Records before any patient exists, runs no inline script under a policy
// with a fresh style nonce, downloads its PDF, and prints section by section.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { freshHome, ROOT, sharedBrowser, startProgram, welcomePage } from './program.mjs';
import { pdfPages, printProblems, GUIDE_PDF_NAME, GUIDE_TITLE } from '../page/guide-pages.mjs';
import { printGuide } from '../../scripts/guide-pdf.mjs';

const launched = sharedBrowser();
const GUIDE = 'guide/get-my-records.html';

test('the guide opens from Add Records before any patient exists, and its import button goes to Add Records', async (t) => {
  const program = await startProgram(freshHome());
  t.after(() => program.stop());
  const { page, errors } = await welcomePage(launched.browser, program, 'river stone');
  const violations = [];
  page.on('console', (message) => {
    if (/Content Security Policy/i.test(message.text())) violations.push(message.text());
  });
  await page.evaluate(() => OVL_TEST.act('import-records', document.body));
  await page.click('#modal-body [data-action="records-guide"]');
  await page.waitForSelector(`#modal-body h2:text("${GUIDE_TITLE}")`);
  const frame = page.frameLocator('#modal-body iframe.guide-frame');
  await assert.doesNotReject(frame.locator('#print-guide').waitFor());
  assert.equal(await frame.locator('h1').innerText(), GUIDE_TITLE);
  // The inline style applies: the header band is dark, and the frame runs its script from a file only.
  const shown = await frame.locator('body').evaluate((body) => ({
    band: getComputedStyle(body.querySelector('.band')).backgroundColor,
    inline: [...document.scripts].filter((script) => !script.src).length,
    nonce: document.querySelector('style').nonce.length > 0,
  }));
  assert.deepEqual(shown, { band: 'rgb(20, 32, 46)', inline: 0, nonce: true });

  const [download] = await Promise.all([page.waitForEvent('download'), frame.locator(`a[href="${GUIDE_PDF_NAME}"]`).click()]);
  assert.equal(download.suggestedFilename(), GUIDE_PDF_NAME);
  const saved = fs.readFileSync(await download.path());
  assert.ok(saved.equals(fs.readFileSync(path.join(ROOT, 'src', 'guide', GUIDE_PDF_NAME))), 'the download is the PDF copy');

  await page.click('#modal-body [data-action="import-records"]');
  await page.waitForSelector('#modal-body h2:text("Add Records")');
  assert.deepEqual(violations, []);
  assert.deepEqual(errors, []);
});

test('the guide\'s policy carries a new style nonce each time and admits no inline script', async (t) => {
  const program = await startProgram(freshHome());
  t.after(() => program.stop());
  const policies = [];
  for (let i = 0; i < 2; i += 1) {
    const response = await fetch(`${program.origin}${GUIDE}`);
    const body = await response.text();
    const policy = response.headers.get('content-security-policy');
    const styleSrc = /style-src ([^;]*)/.exec(policy)[1];
    const nonce = /'nonce-([^']+)'/.exec(styleSrc)[1];
    assert.match(body, new RegExp(`<style nonce="${nonce.replace(/[+/=]/g, '\\$&')}">`));
    assert.doesNotMatch(/script-src ([^;]*)/.exec(policy)[1], /unsafe-inline|nonce-/);
    // Only scripts with a source: the shell's bridge and the guide's own.
    assert.deepEqual([...body.matchAll(/<script([^>]*)>([\s\S]*?)<\/script>/g)].filter(([, attributes, text]) => !/src=/.test(attributes) || text.trim()), []);
    policies.push(nonce);
  }
  assert.notEqual(policies[0], policies[1]);
});

test('the guide printed to PDF starts each of sections 2 to 11 on a new page and cuts no figure', async (t) => {
  const program = await startProgram(freshHome());
  t.after(() => program.stop());
  const page = await (await launched.browser.newContext()).newPage();
  await page.goto(`${program.origin}${GUIDE}`);
  const printed = await pdfPages(await printGuide(page));
  assert.ok(printed.pages.length >= 11);
  assert.deepEqual(printProblems(printed), []);
});
