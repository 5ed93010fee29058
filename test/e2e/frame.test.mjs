// The page frame in the browser against the real program: menu, titles,
// screen search, the one dialog, title case and links, on two planted patients.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startProgram } from './program.mjs';
import { plantRows } from './records.mjs';

let browser;
let program;
before(async () => {
  browser = await launchBrowser();
  program = await startProgram();
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  const household = (name) => JSON.stringify({ patient: { name, dob: '' }, selfPay: true, insurance: [], encounters: [] });
  plantRows(program.home, [
    { key: 'global', data: JSON.stringify({
      profiles: [{ id: 1, name: 'Ann Lee', dob: '' }, { id: 2, name: 'Ben <i>Ray</i>', dob: '2010-01-01' }],
      activeProfileId: 2, rightsSeen: '2026-01-01T00:00:00.000Z',
    }) },
    { key: 'household:1', data: household('Ann Lee') },
    { key: 'household:2', data: household('Ben <i>Ray</i>') },
  ]);
});
after(async () => {
  await browser?.close();
  await program?.stop();
});

// The program stays unlocked from the first page on, so each page goes straight in.
async function open() {
  const page = await (await browser.newContext()).newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  await page.goto(program.url);
  if (await page.locator('#ovl-auth input[name="p"]').count()) {
    await page.fill('input[name="p"]', 'river stone');
    await page.click('#ovl-auth form button[type="submit"]');
  }
  await page.waitForSelector('#patient-select');
  return { page, errors };
}

const text = (page, selector) => page.locator(selector).innerText();

test('the menu draws every page with its title and subtitle, and the patient choice', async () => {
  const { page, errors } = await open();
  const titles = await page.locator('#nav .nav-btn').allInnerTexts();
  assert.equal(titles.length, 20);
  assert.deepEqual([titles[0], titles[7], titles[19]], ['Patient Profiles', 'Authorizations & Referrals', 'Backup / Export']);
  // The stored current patient is current; names are escaped.
  assert.deepEqual(await page.locator('#patient-select option').allInnerTexts(), ['Ann Lee', 'Ben <i>Ray</i>']);
  assert.equal(await page.locator('#patient-select').inputValue(), '2');

  await page.click('#nav [data-page="profiles"]');
  assert.equal(await text(page, '#page-title'), 'Patient Profiles');
  assert.equal(await text(page, '#page-subtitle'), 'Manage separate patient files for members of the household or family.');
  assert.equal(await text(page, '#content .section-head h3'), 'Patient Profiles');
  // Choosing a patient on Patient Profiles stays there; elsewhere it shows the Dashboard.
  await page.selectOption('#patient-select', '1');
  assert.equal(await text(page, '#page-title'), 'Patient Profiles');
  await page.click('#nav [data-page="ledger"]');
  await page.evaluate(() => { showHouseholdLedger(true); });
  await page.selectOption('#patient-select', '2');
  assert.equal(await text(page, '#page-title'), 'Dashboard');
  assert.equal(await page.evaluate(() => householdLedgerShown()), false);
  assert.equal(await text(page, '#page-subtitle'),
    "A single view of the patient's financial healthcare activity. · Current patient: Ben <i>Ray</i>");

  await page.click('#nav [data-page="ai"]');
  assert.equal(await text(page, '#content h3'), 'AI Connections');
  assert.equal(await text(page, '#content .tag'), 'Coming in a later update');
  // An id nobody knows still draws, with no menu button lit.
  await page.evaluate(() => render('nowhere'));
  assert.equal(await text(page, '#page-title'), 'Ovalune');
  assert.equal(await page.textContent('#page-subtitle'), ' · Current patient: Ben <i>Ray</i>');
  assert.equal(await page.locator('#nav .nav-btn.active').count(), 0);
  assert.equal(await text(page, '#content'), 'Coming soon.');
  await page.evaluate(() => render('welcome'));
  assert.equal(await text(page, '#page-title'), 'Dashboard');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('the search box filters the rows of a list page and counts what it shows', async () => {
  const { page } = await open();
  await page.evaluate(() => {
    renderers.ledger = () => '<table><tbody><tr><td>CLM-77 Lakeside</td></tr><tr><td>clm-80 North Lab</td></tr>'
      + '<tr><td>Office visit</td></tr></tbody></table><div class="grid"><div class="card">North card</div></div>'
      + '<button type="button" data-action="add-row">Add</button>';
    ACTIONS['add-row'] = () => $('#content tbody').insertAdjacentHTML('beforeend', '<tr><td>Added later</td></tr>');
  });
  await page.click('#nav [data-page="ledger"]');
  const box = page.locator('#screen-search');
  assert.equal(await box.getAttribute('placeholder'), 'Search Names, Claims, Codes, Dates, Or Amounts');
  const shown = () => page.locator('#content tbody tr:not([hidden]), #content .card:not([hidden])').allInnerTexts();

  await box.fill('clm-77');
  assert.deepEqual(await shown(), ['CLM-77 Lakeside']);
  assert.equal(await text(page, '#search-count'), '1 Matching Items');
  await box.fill('NORTH');
  assert.deepEqual(await shown(), ['clm-80 North Lab', 'North card']);
  // Rows that a click puts into the page obey the filter too.
  await page.click('#content [data-action="add-row"]');
  await page.waitForFunction(() => $('#content tbody tr:last-child').hidden);
  await box.fill('   ');
  assert.equal((await shown()).length, 5);
  assert.equal(await text(page, '#search-count'), '');

  await box.fill('north');
  await page.click('#nav [data-page="ledger"]');
  assert.equal(await box.inputValue(), '', 'a redraw brings an empty box');
  assert.equal((await shown()).length, 4);
  await page.click('#nav [data-page="dashboard"]');
  assert.equal(await page.locator('#screen-search').count(), 0);
  await page.context().close();
});

test('one dialog: replaced, never stacked, closed by ×, backdrop and Escape, and guarded for an entry form', async () => {
  const { page } = await open();
  await page.click('.topbar [data-action="quick-add"]');
  assert.equal(await text(page, '#modal-body h2'), 'Quick Add');
  assert.equal(await page.locator('#modal-body .quick-choice').count(), 15);
  // Title case reaches the description inside a button.
  assert.equal(await text(page, '#modal-body [data-action="add-contact"] span'), 'Advocate, Attorney, CPA, Etc.');

  // A viewer (of a document that is not there) in the dialog, then a dialog in its place.
  await page.evaluate(() => { openStoredDoc('stored:1700000000-0a1b2c3d-x.pdf', 'Document'); openModal('<h2>wide one</h2>', true); });
  assert.equal(await page.getAttribute('#modal', 'class'), 'modal wide');
  assert.equal(await text(page, '#modal-body h2'), 'Wide One');
  await page.evaluate(() => openModal('<div id="entry-root"></div>', true));
  assert.equal(await page.getAttribute('#modal', 'class'), 'modal wide entry-wide');
  await page.evaluate(() => openModal('<p>narrow</p>'));
  assert.equal(await page.getAttribute('#modal', 'class'), 'modal');
  assert.equal(await page.evaluate(() => OVL_TEST.viewer()), null, 'a narrow dialog stops the viewer');

  await page.click('#modal .modal-close');
  assert.equal(await page.locator('#modal[open]').count(), 0);
  await page.evaluate(() => openModal('<p>x</p>'));
  await page.mouse.click(5, 5);
  assert.equal(await page.locator('#modal[open]').count(), 0, 'a click on the backdrop closes');
  await page.evaluate(() => openModal('<p>x</p>'));
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#modal[open]').count(), 0);

  // An entry form with changes asks first; without changes it closes at once.
  await page.evaluate(() => {
    window.entryCalls = [];
    window.OVL_ENTRY = {
      dirty: () => window.entryDirty,
      isOpen: () => $('#modal').open,
      cancel: (confirmed) => { window.entryCalls.push(confirmed); if (confirmed) closeModal(); return Promise.resolve(confirmed); },
    };
    window.entryDirty = true;
    openModal('<div id="entry-root">form</div>', true);
  });
  await page.keyboard.press('Escape');
  await page.click('#modal .modal-close');
  assert.equal(await page.locator('#modal[open]').count(), 1);
  await page.evaluate(() => { window.entryDirty = false; });
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#modal[open]').count(), 0);
  assert.deepEqual(await page.evaluate(() => window.entryCalls), [false, false, true]);
  await page.context().close();
});

test('a confirmation runs its callback once; title case touches headings and buttons only', async () => {
  const { page } = await open();
  await page.evaluate(() => {
    window.confirmed = 0;
    confirmBox('delete this?', '<p>it goes.</p>', 'yes, delete', () => { window.confirmed += 1; });
  });
  assert.equal(await text(page, '#modal-body h2'), 'Delete This?');
  assert.equal(await text(page, '#modal-body .btn.danger'), 'Yes, Delete');
  await page.click('#modal-body [data-action="confirm-yes"]');
  await page.click('#modal-body [data-action="confirm-yes"]');
  assert.equal(await page.evaluate(() => window.confirmed), 1);
  await page.click('#modal-body [data-close-modal]');

  const cased = await page.evaluate(() => {
    const root = document.createElement('div');
    root.innerHTML = '<h3>insurance (or mark self-pay) — don\'t wait</h3><button>a<b>b</b>c x/y 1st é.a</button>'
      + '<p>insurance (or mark self-pay)</p><label>plan name</label><select><option>not sure</option></select>'
      + '<button title="keep me">ok</button>';
    titleCaseControls(root);
    return [root.innerHTML];
  });
  assert.deepEqual(cased, ['<h3>Insurance (Or Mark Self-Pay) — Don\'t Wait</h3><button>A<b>B</b>C x/y 1st é.a</button>'
    + '<p>insurance (or mark self-pay)</p><label>plan name</label><select><option>not sure</option></select>'
    + '<button title="keep me">Ok</button>']);
  await page.context().close();
});

test('links that open a new window go to the system browser; other addresses open nothing', async () => {
  const { page } = await open();
  const opened = await page.evaluate(async () => {
    const asked = [];
    OVL_STORE.openExternal = (url) => { asked.push(url); };
    let reached = 0;
    $('#content').innerHTML = '<a id="web" target="_blank" href="/guide.html"><span>guide</span></a>'
      + '<a id="mail" target="_blank" href="mailto:a@b.example">mail</a><a id="here" href="#x">here</a>';
    $('#content').onclick = () => { reached += 1; };
    const popups = [];
    window.open = (...args) => { popups.push(args); return null; };
    for (const id of ['web', 'mail']) document.querySelector(`#${id}`).click();
    document.querySelector('#web span').click();
    return { asked, reached, location: location.hash.includes('x') };
  });
  assert.deepEqual(opened.asked, [`${program.origin}guide.html`, 'mailto:a@b.example', `${program.origin}guide.html`]);
  assert.equal(opened.reached, 3, 'the clicks still reach the page');
  assert.equal(page.url(), program.url, 'the page did not navigate');
  await page.context().close();
});

test('a middle-click on an outside link opens it in the system browser, not in a new tab', async () => {
  const { page } = await open();
  await page.evaluate(() => {
    globalThis.asked = [];
    OVL_STORE.openExternal = (url) => { asked.push(url); };
    $('#content').innerHTML = `<p id="links">${outsideLink('https://portal.example.com/visit', 'Portal')} ${outsideLink('javascript:alert(1)', 'Bad')}</p>`;
  });
  assert.deepEqual(await page.locator('#links a').evaluateAll((links) => links.map((a) => [a.textContent, a.target])), [['Portal', '_blank']]);
  await page.click('#links a', { button: 'middle' });
  await page.click('#links a', { button: 'right' });
  await page.keyboard.press('Escape');
  assert.deepEqual(await page.evaluate(() => asked), ['https://portal.example.com/visit']);
  assert.equal(page.context().pages().length, 1, 'no tab was opened');
  await page.context().close();
});

test('a stored name of another shape shows as text, and Backup is still reachable', async () => {
  const odd = await startProgram();
  await odd.invoke('set_password', { password: 'river stone', hint: '' });
  plantRows(odd.home, [
    { key: 'global', data: '{"profiles":[{"id":1,"name":{"toString":1},"dob":""}],"activeProfileId":1,"rightsSeen":"2026-01-01T00:00:00.000Z"}' },
    { key: 'household:1', data: '{"patient":{"name":{"toString":1},"dob":""},"selfPay":true}' },
  ]);
  const page = await (await browser.newContext()).newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(err.message));
  await page.goto(odd.url);
  await page.waitForSelector('#patient-select');
  assert.deepEqual(await page.locator('#patient-select option').allInnerTexts(), ['{"toString":1}']);
  await page.click('.nav-btn[data-page="backup"]');
  assert.equal(await text(page, '#page-title'), 'Backup / Export');
  assert.ok(await page.locator('[data-action="backup-make"]').count());
  assert.deepEqual(errors, []);
  await page.context().close();
  await odd.stop();
});
