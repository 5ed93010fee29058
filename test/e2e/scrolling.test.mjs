// Scrolling with the wheel in Chromium, in a window shorter than the menu:
// the menu scrolled to its end, and a dialog scrolled over and past its end,
// leave the page behind them where it was; Insurance Master's plan cards are
// equally wide.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './program.mjs';
import { openPlanted } from './list-households.mjs';
import { householdOfThreeRows } from './household-of-three.mjs';

let browser;
let opened;
before(async () => {
  browser = await launchBrowser([], { scrollbars: true });
  opened = await openPlanted(browser, householdOfThreeRows(), 'river stone', { width: 1280, height: 460 });
});
after(async () => {
  await browser?.close();
  await opened?.program.stop();
});

const frames = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

// Wheels over the element until it has scrolled to its end, then once more.
async function wheelPastEnd(page, selector) {
  const box = await page.locator(selector).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + Math.min(box.height / 2, 200));
  const atEnd = () => page.evaluate((s) => {
    const element = document.querySelector(s);
    return element.scrollTop + element.clientHeight >= element.scrollHeight - 1;
  }, selector);
  for (let turns = 0; turns < 100 && !(await atEnd()); turns += 1) {
    await page.mouse.wheel(0, 400);
    await frames(page);
  }
  assert.equal(await atEnd(), true, `${selector} reached its end`);
  await page.mouse.wheel(0, 800);
  await frames(page);
  await frames(page);
}

test('the menu and the dialog scroll alone: the page behind them stays where it was', async () => {
  const { page, errors } = opened;
  await page.evaluate(() => render('dashboard', { top: true }));
  const pageScroll = () => page.evaluate(() => window.scrollY);
  assert.ok(await page.evaluate(() => document.scrollingElement.scrollHeight > innerHeight + 100), 'the page itself scrolls');
  assert.ok(await page.evaluate(() => document.querySelector('#nav').scrollHeight > document.querySelector('#nav').clientHeight),
    'the menu is longer than the window');
  await wheelPastEnd(page, '#nav');
  assert.equal(await pageScroll(), 0);

  await page.evaluate(() => OVL_TEST.act('add-profile'));
  await page.selectOption('#record-form [name="insChoice"]', 'yes');
  await wheelPastEnd(page, '#modal');
  assert.equal(await pageScroll(), 0);
  // A dialog that has nothing to scroll moves nothing either.
  await page.evaluate(() => { closeModal(); OVL_TEST.act('quick-add'); });
  const box = await page.locator('#modal .modal-card').boundingBox();
  await page.mouse.move(box.x + 20, box.y + 20);
  await page.mouse.wheel(0, 800);
  await frames(page);
  await frames(page);
  assert.equal(await pageScroll(), 0);
  assert.deepEqual(errors, []);
});

test('Insurance Master\'s two plan cards are equally wide', async () => {
  const { page, errors } = opened;
  await page.evaluate(() => { closeModal(); render('insurance', { top: true }); });
  const widths = await page.locator('#content .card:has(h3)').evaluateAll((cards) => cards
    .filter((card) => card.querySelector('[data-edit^="insurance|"]')).map((card) => Math.round(card.getBoundingClientRect().width)));
  assert.equal(widths.length, 2);
  assert.ok(Math.abs(widths[0] - widths[1]) <= 1, widths.join(' and '));
  assert.deepEqual(errors, []);
});
