// The menu's list pages and the Master Ledger in Chromium against the real
// program: a patient with nothing on file, the benchmark household, the
// ledger's Search and household view, and hostile values in every field shown.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  drawEveryPage, emptyPatientRows, plantedPages, familyRows, HOSTILE, hostileRows, injectedInEveryView, searchCount, SHOWING_RECORDS,
} from './list-households.mjs';
import { largeHouseholdState, stateRows } from '../../bench/household.mjs';

const PASSWORD = 'river stone';

const openOn = plantedPages(PASSWORD);

const text = (page, selector) => page.locator(selector).innerText();
const texts = (page, selector) => page.locator(selector).allInnerTexts();

test('a patient with nothing on file: every menu page draws, each list with its own empty text or card', async () => {
  const { page, errors } = await openOn(emptyPatientRows());
  const { drawn, errors: reported } = await page.evaluate(drawEveryPage);
  assert.equal(Object.keys(drawn).length, 20);
  assert.deepEqual(reported, []);
  const empties = {
    dashboard: ['No open work items for Ann Lee.', 'No active insurance plan is on file for Ann Lee.',
      'No encounters yet for Ann Lee. Use + Add Encounter to create the first one.'],
    ledger: ['No encounters yet for Ann Lee. Use + Add Encounter to create the first one.'],
    providers: ['$0.00 outstanding'],
    appointments: ['No appointments yet for Ann Lee.'],
    insurance: ['No insurance plans on file for Ann Lee.'],
    auth: ['No authorizations or referrals yet for Ann Lee.'],
    records: ['No medical records yet for Ann Lee. Click Add Records to bring them in — a portal download, a PDF, a photo, or pasted text.'],
    appeals: ['No communications or appeals yet for Ann Lee.'],
    resources: ['Know Your Rights', 'Last verified ', 'Price Transparency',
      'Official resources are linked below. You can also add your own.'],
    contacts: ['No professional contacts yet for Ann Lee.'],
    reps: ['No authorized representatives yet for Ann Lee.'],
    taxLedger: ['No expenses recorded yet for Ann Lee.'],
    tax: ['Year-End Package Contents — Ann Lee'],
    profiles: ['Ann Lee', 'Self · DOB not entered yet'],
  };
  for (const [id, shown] of Object.entries(empties)) {
    for (const piece of shown) assert.ok(drawn[id].text.includes(piece), `${id}: ${piece}`);
  }
  assert.doesNotMatch(drawn.ledger.html, /ledger-totals/, 'no totals without lines');
  for (const id of SHOWING_RECORDS) assert.doesNotMatch(drawn[id].text, /Coming soon\./, id);

  // Open Ledger fills the box under the practices.
  await page.click('#nav [data-page="providers"]');
  await page.click('#content [data-provider="1"]');
  assert.equal(await text(page, '#provider-detail h3'), 'Lakeside Clinic — Ledger For Ann Lee');
  assert.equal(await text(page, '#provider-detail .empty-row'), 'No encounters with Lakeside Clinic yet for Ann Lee.');
  assert.equal(await page.getAttribute('#provider-detail [data-action="add-encounter"]', 'data-pid'), '1');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('the benchmark household: every page of its first patient draws; Search counts the matching ledger rows', async () => {
  const state = largeHouseholdState();
  const { page, errors } = await openOn(stateRows(state));
  const { drawn, errors: reported } = await page.evaluate(drawEveryPage);
  assert.deepEqual(reported, []);
  assert.equal(drawn.profiles.title, 'Patient Profiles');
  const counts = await page.evaluate(() => {
    // A long list draws the rows in view; its table counts them all.
    const count = (id, selector) => {
      render(id);
      const table = document.querySelector('#content table[aria-rowcount]');
      return table ? Number(table.getAttribute('aria-rowcount')) - 1 : document.querySelectorAll(`#content ${selector}`).length;
    };
    return {
      ledger: count('ledger', 'tr[data-encounter]'), dashboard: count('dashboard', 'tr[data-encounter]'),
      records: count('records', 'tbody tr'), appeals: count('appeals', 'tr[data-comm]'),
      providerMaster: count('providerMaster', 'tbody tr'), providers: count('providers', '[data-provider]'),
      profiles: count('profiles', '.grid > .card'),
    };
  });
  assert.deepEqual(counts, { ledger: 2000, dashboard: 4, records: 500, appeals: 50, providerMaster: 40, providers: 40, profiles: 10 });

  await page.click('#nav [data-page="ledger"]');
  const box = page.locator('#screen-search');
  const first = state.householdData[1].encounters;
  await box.fill(first[7].claim.toLowerCase());
  assert.equal(await searchCount(page), '1 Matching Items');
  await box.fill('Practice 7 Medical Group');
  const atPractice = first.filter((line) => line.providerId === 7).length;
  assert.equal(await searchCount(page), `${atPractice} Matching Items`);
  assert.equal(await page.locator('#content table').getAttribute('aria-rowcount'), String(atPractice + 1));
  const shownNames = await texts(page, '#content tbody tr td:nth-child(2)');
  assert.ok(shownNames.length > 0 && shownNames.every((name) => name.includes('Practice 7 Medical Group')), 'the rows drawn are the matching ones');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('Show All — Entire Household, a household row, and a patient chosen in the menu', async () => {
  const { page, errors } = await openOn(familyRows());
  await page.click('#nav [data-page="ledger"]');
  assert.equal(await text(page, '#content .section-head h3'), 'Master Ledger — Ann Lee');
  await page.selectOption('#ledger-view', 'all');
  assert.equal(await text(page, '#content .section-head h3'), 'Master Ledger — Entire Household');
  assert.deepEqual(await texts(page, '#content tbody tr td:first-child'), ['Ben Lee', 'Ann Lee'], 'newest first');
  assert.equal(await page.inputValue('#patient-select'), '1', 'Show All keeps the current patient');
  assert.match(await text(page, '#content .ledger-totals'), /Balance Due\s+\$65\.00/i);

  // A household row: the flag goes, that patient is current, their own ledger
  // shows with the line open over it.
  await page.click('#content tr[data-hh="2|2"]');
  assert.equal(await text(page, '#modal-body h2'), 'Claim CLM-BEN');
  await page.click('#modal .modal-close');
  assert.equal(await page.evaluate(() => householdLedgerShown()), false);
  assert.equal(await page.inputValue('#patient-select'), '2');
  assert.equal(await text(page, '#content .section-head h3'), 'Master Ledger — Ben Lee');
  assert.equal(await page.inputValue('#ledger-view'), '2');
  assert.deepEqual(await page.locator('#content tbody tr').evaluateAll((rows) => rows.map((tr) => tr.dataset.encounter)), ['2']);

  // Show All, then a patient chosen in the left menu: their Dashboard, and the ledger is theirs alone.
  await page.selectOption('#ledger-view', 'all');
  await page.selectOption('#patient-select', '1');
  assert.equal(await text(page, '#page-title'), 'Dashboard');
  await page.click('#nav [data-page="ledger"]');
  assert.equal(await text(page, '#content .section-head h3'), 'Master Ledger — Ann Lee');

  // The ledger's own choice of a patient makes that patient current in the menu too.
  await page.selectOption('#ledger-view', '2');
  assert.equal(await page.inputValue('#patient-select'), '2');
  assert.equal(await text(page, '#content .section-head h3'), 'Master Ledger — Ben Lee');
  // View Ledger on a patient card.
  await page.click('#nav [data-page="profiles"]');
  await page.click('#content button[data-patient-page="1|ledger"]');
  assert.equal(await text(page, '#content .section-head h3'), 'Master Ledger — Ann Lee');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('hostile values in every field shown stay text: no element, attribute or script of theirs, no link off the web', async () => {
  const { page, errors } = await openOn(hostileRows());
  const { drawn, errors: reported } = await page.evaluate(drawEveryPage);
  assert.deepEqual(reported, []);
  const shown = HOSTILE.toLowerCase();
  for (const id of SHOWING_RECORDS) assert.ok(drawn[id].text.toLowerCase().includes(shown), `${id} shows the value as text`);
  // Each page again, checked as it stands, then the views that come from clicks.
  const found = await page.evaluate(injectedInEveryView);
  assert.equal(Object.keys(found).length, 23);
  for (const [where, injected] of Object.entries(found)) assert.deepEqual(injected, [], where);
  // An image that did get in would have failed to load by now.
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.__pwned), undefined);
  // The resource addresses that are no web address show as text.
  await page.click('#nav [data-page="resources"]');
  const resources = await texts(page, '#content .resource-link');
  assert.ok(resources.some((row) => row.includes('javascript:window.__pwned=1')));
  assert.equal(await page.locator('#content .resource-link a').count(), 1);
  assert.deepEqual(errors, []);
  await page.context().close();
});
