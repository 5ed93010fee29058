// Loading and saving the stored rows from the page, against the real program,
// each test on a fresh data folder.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, pageFiles, startProgram, welcomePage } from './program.mjs';
import { loadOutcome, plantRows, storedRows, watchCommands } from './records.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// A page that records the commands it sends from its very first one.
async function open(program, prepare = async () => {}) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const sent = watchCommands(page);
  await prepare(page);
  await page.goto(program.url);
  return { page, sent };
}

const outcome = loadOutcome;

test('a stored row that is not JSON fails the load, and no later save reaches the database', async () => {
  const program = await startProgram();
  await program.invoke('set_password', { password: 'six chars', hint: '' });
  await program.invoke('lock');
  const rows = [
    { key: 'global', data: '{"profiles":[{"id":1,"name":"Ann","dob":"2001-02-03"}]}' },
    { key: 'household:1', data: '{"patient":{"name":"Ann"' },
  ];
  plantRows(program.home, rows);

  const { page, sent } = await open(program);
  await page.fill('input[name="p"]', 'six chars');
  await page.click('#ovl-auth form button[type="submit"]');
  const result = await outcome(page);
  assert.equal(result.state, 'failed');
  assert.match(result.text, /The stored row "household:1" could not be read: its text is not valid JSON\.$/);
  assert.equal(await page.evaluate(() => window.OVL_SAVED), null);

  await page.evaluate(async () => {
    window.OVL_STORE.save(() => ({ profiles: [], householdData: {} }));
    window.OVL_STORE.save(() => ({ profiles: [] }));
    await window.OVL_STORE.flush();
  });
  assert.equal(sent.includes('save_state'), false);
  assert.deepEqual(storedRows(program.home), rows);
  await page.context().close();
  await program.stop();
});

test('a failing lock-status query fails the load without a password screen', async () => {
  const program = await startProgram();
  const { page, sent } = await open(program, (p) => p.route('**/ipc/auth_status', (route) =>
    route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify({ err: 'database is locked' }) })));
  assert.deepEqual(await outcome(page), { state: 'failed', text: 'Nothing will be saved until this is fixed: database is locked' });
  assert.equal(await page.locator('#ovl-auth').count(), 0);
  assert.equal(sent.includes('load_state'), false);
  await page.context().close();
  await program.stop();
});

test('saves from the page replace the stored rows, newest model last', async () => {
  const program = await startProgram();
  await program.invoke('set_password', { password: 'six chars', hint: '' });
  plantRows(program.home, [{ key: 'global', data: '{"profiles":[]}' }, { key: 'legacy', data: '{}' }]);
  const { page, sent } = await open(program);
  assert.equal((await outcome(page)).text, 'Loaded 0 patient(s).');
  assert.equal(await page.locator('#ovl-auth').count(), 0, 'still unlocked: no password screen');

  await page.evaluate(async () => {
    const model = { profiles: [], householdData: {} };
    for (let id = 1; id <= 10; id++) {
      model.profiles.push({ id, name: `P${id}` });
      model.householdData[id] = { patient: { name: `P${id}` } };
      window.OVL_STORE.save(() => model);
    }
    await window.OVL_STORE.flush();
  });
  // All ten were queued before the first write began: one write, newest model.
  assert.equal(sent.filter((name) => name === 'save_state').length, 1);
  const stored = storedRows(program.home);
  assert.deepEqual(stored.map((r) => r.key), ['global', ...[1, 10, 2, 3, 4, 5, 6, 7, 8, 9].map((id) => `household:${id}`)]);
  assert.equal(JSON.parse(stored[0].data).profiles.length, 10);
  await page.context().close();
  await program.stop();
});

// A tab of its own on the program, unlocked, its records loaded.
async function unlockedTab(program) {
  const { page } = await open(program);
  await outcome(page);
  return page;
}

const addLink = (page, name) => page.evaluate(async (linkName) => {
  OVL_TEST.model().resources.push({ name: linkName, url: 'https://example.org' });
  OVL_TEST.save();
  await OVL_STORE.flush();
}, name);

const savedLinks = (program) => JSON.parse(storedRows(program.home).find((r) => r.key === 'global').data).resources.map((r) => r.name);

// The older tab is told, and what it sent is not on disk.
async function refusedAsOlder(page) {
  await page.waitForSelector('#modal-body h2:text("Your Last Change Was Not Saved")');
  assert.match(await page.innerText('#modal-body'), /Ovalune is open in a newer tab, so this tab's changes were not saved/);
}

test('with two tabs open, the older one cannot save over what the newer one saved', async () => {
  const program = await startProgram();
  await program.invoke('set_password', { password: 'six chars', hint: '' });
  const older = await unlockedTab(program);
  const newer = await unlockedTab(program);

  await addLink(newer, 'Bob');
  await addLink(older, 'Cat');
  await refusedAsOlder(older);
  assert.equal(await newer.innerText('#ovl-save-status'), 'Saved On This Computer');
  const names = () => savedLinks(program);
  assert.ok(names().includes('Bob') && !names().includes('Cat'), names().join(', '));

  // Reloaded, the older tab is the newest one and saves again.
  await older.reload();
  await outcome(older);
  await addLink(older, 'Dan');
  assert.ok(names().includes('Dan'));
  await program.stop();
});

test('an older tab\'s refused change: one message, the program\'s own, and the screen shows what is saved', async () => {
  const program = await startProgram();
  await program.invoke('set_password', { password: 'six chars', hint: '' });
  plantRows(program.home, [
    { key: 'global', data: JSON.stringify({ profiles: [{ id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' }],
      activeProfileId: 1, resources: [], rightsSeen: '2026-01-01T00:00:00.000Z' }) },
    { key: 'household:1', data: JSON.stringify({ patient: { name: 'Ann Lee', dob: '' }, selfPay: true, insurance: [], encounters: [] }) },
  ]);
  const older = await unlockedTab(program);
  const newer = await unlockedTab(program);
  const addResource = async (page, name) => {
    await page.click('#nav [data-page="resources"]');
    await page.click('#content [data-action="add-resource"]');
    await page.fill('#record-form [name="name"]', name);
    await page.fill('#record-form [name="url"]', 'https://example.org');
    await page.click('#record-form button[type="submit"]');
  };
  await addResource(newer, 'Bob');
  await newer.waitForSelector('#ovl-save-status[data-state="saved"]');
  await addResource(older, 'Cat');
  await refusedAsOlder(older);
  const callouts = await older.locator('#modal-body .callout').allInnerTexts();
  assert.deepEqual(callouts, ["Ovalune is open in a newer tab, so this tab's changes were not saved (they would have overwritten"
    + " the newer tab's). Use the newest tab, or reload this one."]);
  assert.doesNotMatch(await older.innerText('#modal-body'), /close the app|Technical detail/);
  // Behind it, the page shows what is saved: the newer tab's link, not the refused one.
  await older.waitForFunction(() => /Bob/.test(document.querySelector('#content').textContent));
  assert.doesNotMatch(await older.innerText('#content'), /\bCat\b/);
  assert.deepEqual(savedLinks(program), ['Bob']);
  await older.click('#modal-body [data-action="reload-tab"]');
  await outcome(older);
  await older.context().close();
  await newer.context().close();
  await program.stop();
});

test('a full disk keeps the change in the page; Try Again saves it once there is room', async () => {
  const program = await startProgram();
  const { page } = await welcomePage(browser, program, 'six chars');
  await page.evaluate(() => OVL_STORE.flush());
  // The program's own words for a full disk, for the one save that meets it.
  let full = true;
  await page.route('**/ipc/save_state', (route) => (full
    ? route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify({ err: 'The disk is full.' }) })
    : route.continue()));
  await page.evaluate(() => {
    OVL_TEST.model().resources.push({ name: 'Kept Through A Full Disk', url: 'https://example.org' });
    OVL_TEST.save();
  });
  await page.waitForSelector('#modal-body h2:text("Your Last Change Was Not Saved")');
  const callout = await page.locator('#modal-body .callout').innerText();
  assert.match(callout, /^The Disk Is Full\n/);
  assert.match(callout, /free some space on the disk .* then press Try Again\./);
  assert.doesNotMatch(callout, /close the app/);
  assert.equal(await page.locator('#ovl-save-status').innerText(), 'Not Saved — See Message');

  full = false;
  await page.click('#modal-body [data-action="save-again"]');
  await page.waitForSelector('#ovl-save-status[data-state="saved"]');
  assert.match(storedRows(program.home).find((row) => row.key === 'global').data, /Kept Through A Full Disk/);
  await page.context().close();
  await program.stop();
});

// Any web page the user visits can make the browser fetch the page files
// without the key: each fetch of the bridge script names a new page.
test('keyless fetches of every page file, a hundred each, neither stop the open tab saving nor a second tab taking over', async () => {
  const program = await startProgram();
  await program.invoke('set_password', { password: 'six chars', hint: '' });
  const tab = await unlockedTab(program);
  const files = ['__ovl/bridge.js', ...pageFiles()];
  for (let round = 0; round < 100; round++) {
    await Promise.all(files.map((file) => fetch(program.origin + file).then((res) => res.arrayBuffer())));
  }
  await addLink(tab, 'Ann');
  assert.equal(await tab.innerText('#ovl-save-status'), 'Saved On This Computer');
  assert.ok(savedLinks(program).includes('Ann'), savedLinks(program).join(', '));

  const second = await unlockedTab(program);
  await addLink(second, 'Bob');
  await addLink(tab, 'Cat');
  await refusedAsOlder(tab);
  assert.deepEqual(savedLinks(program).filter((name) => ['Ann', 'Bob', 'Cat'].includes(name)), ['Ann', 'Bob']);
  await program.stop();
});
