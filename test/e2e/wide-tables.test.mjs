// The list pages at the usual window sizes in Chromium: every table shows
// its amounts, status and row buttons without sideways scrolling, long
// texts wrap, and nothing is cut. The ledger and Provider Master are kept as
// screenshots in test-artifacts/.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { launchBrowser, ROOT, startProgram } from './program.mjs';
import { plantRows } from './records.mjs';
import { hostileRows, SHOWING_RECORDS } from './list-households.mjs';

let browser;
let program;
before(async () => {
  browser = await launchBrowser();
  program = await startProgram();
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  plantRows(program.home, hostileRows());
});
after(async () => {
  await browser?.close();
  await program?.stop();
});

// In the page: each table of the page drawn, with what sticks out of its box:
// the table itself, or a cell's content past its cell.
function cutOff(id) {
  render(id);
  window.scrollTo(0, 0);
  const found = [];
  for (const wrap of document.querySelectorAll('#content .table-wrap')) {
    if (wrap.scrollWidth > wrap.clientWidth) found.push(`${id}: table ${wrap.scrollWidth} wide in ${wrap.clientWidth}`);
    const right = wrap.getBoundingClientRect().right;
    for (const cell of wrap.querySelectorAll('th, tbody td')) {
      const box = cell.getBoundingClientRect();
      if (box.right > right + 1) found.push(`${id}: "${cell.textContent.slice(0, 30)}" past the table's edge`);
      if (cell.scrollWidth > cell.clientWidth + 1) found.push(`${id}: "${cell.textContent.slice(0, 30)}" wider than its cell`);
    }
  }
  return found;
}

for (const [width, height] of [[1400, 900], [1280, 800]]) {
  test(`at ${width}×${height} every list page's table fits the window, nothing cut`, async () => {
    await program.invoke('lock');
    const page = await (await browser.newContext({ viewport: { width, height } })).newPage();
    await page.goto(program.url);
    await page.fill('#ovl-auth input[name="p"]', 'river stone');
    await page.click('#ovl-auth form button[type="submit"]');
    await page.waitForSelector('#patient-select');
    const found = [];
    for (const id of SHOWING_RECORDS) found.push(...await page.evaluate(cutOff, id));
    assert.deepEqual(found, []);
    for (const id of ['ledger', 'providerMaster']) {
      await page.evaluate(cutOff, id);
      const headers = await page.locator('#content thead th').allInnerTexts();
      assert.ok(headers.some((text) => /status/i.test(text)), `${id}: ${headers.join('|')}`);
      const shot = path.join(ROOT, 'test-artifacts', `wide-${id}-${width}x${height}.png`);
      await page.screenshot({ path: shot });
      // The row's last cell (its status or its buttons) is inside the window.
      const lastCell = await page.locator('#content tbody tr:first-child > td:last-child').boundingBox();
      assert.ok(lastCell.x + lastCell.width <= width, `${id}: last cell ends at ${lastCell.x + lastCell.width}`);
    }
    await page.context().close();
  });
}
