// The entry form in Chromium against the real program, with a patient and a
// practice in the stored rows: each form is opened with OVL_ENTRY.start (with
// a pasted paper where it needs one) and then worked only by clicks, typing
// and drags.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, startProgram } from './program.mjs';
import { openOnPatients, plantPatients } from './records.mjs';

const HOSTILE = '<img src=x onerror="window.__pwned=1">';
const HOSTILE_ATTRIBUTE = '" data-action="undo-import';
const EVIL = `${HOSTILE}${HOSTILE_ATTRIBUTE}`;

let browser;
let program;
before(async () => {
  browser = await launchBrowser();
  program = await startProgram();
  await program.invoke('set_password', { password: 'river stone', hint: '' });
  plantPatients(program.home, [
    { id: 1, uid: 'k1', name: 'Ann Lee', relationship: 'Self', dob: '' },
    { id: 2, uid: 'k2', name: `Ben ${EVIL}`, relationship: 'Child', dob: '' },
  ], { providers: [{ id: 1, uid: 'k1', name: 'Lake Clinic', type: 'Clinic', doctors: ['Dr. Roe', ''] }] });
});
after(async () => {
  await browser?.close();
  await program?.stop();
});

const open = () => openOnPatients(browser, program);

// Opens a form; a dictation becomes a pasted paper whose Prefill is its reading,
// a Prefill object is used as it is.
async function startForm(page, tpl, { dictation = null, prefill = null, name = 'Pasted text' } = {}) {
  await page.evaluate(([id, text, given, paperName]) => {
    const read = text === null ? given : OVL_SPEECH.read(text, OVL_TEMPLATES.BY_ID[id]);
    const paper = read ? { name: paperName, kind: 'text', text: text || '', prefill: read } : null;
    OVL_ENTRY.start(id, { paper });
  }, [tpl, dictation, prefill, name]);
  await page.waitForSelector('#entry-root');
}

const heard = (value) => ({ value, heard: value });
const box = (ref) => `#entry-form [data-box="${ref}"]`;
const wrapper = (ref) => `#entry-form .entry-field[data-ref="${ref}"]`;
const chip = (page, words) => page.locator('#entry-root .entry-chip', { hasText: words });
// A chip is taken by its words to drag it: its buttons are not where a drag starts.
const chipWords = (page, words) => chip(page, words).locator('> span');
const popover = (page) => page.locator('#entry-root > .entry-pop:not([hidden])');
const lineKeys = (page) => page.$$eval('#entry-form .entry-line', (cards) => cards.map((card) => card.dataset.line));
const texts = (page, selector) => page.locator(selector).allInnerTexts();
// A pointer drag: it starts where the source is, then the target is scrolled
// into view while the drag goes on, as a person's drag would scroll the dialog.
async function drag(page, source, target) {
  await source.hover();
  await page.mouse.down();
  const from = await source.boundingBox();
  await page.mouse.move(from.x + from.width / 2 + 8, from.y + from.height / 2 + 8, { steps: 2 });
  await target.scrollIntoViewIfNeeded();
  const to = await target.boundingBox();
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 3 });
  await page.mouse.up();
}
const isOpen = (page) => page.evaluate(() => OVL_ENTRY.isOpen());

test('each template opens with its boxes; claim forms head their pages; the last line and row stay', async () => {
  const { page, errors } = await open();
  const templates = await page.evaluate(() => OVL_TEMPLATES.LIST.map((t) => [t.id, `${t.icon} ${t.title}`, t.header.length + t.line.length]));
  const firstCards = { statement: 'About This Bill', cms1500: 'Form Boxes', ub04: 'Form Boxes', eob: 'About This Claim', letter: 'About This Letter', other: 'Your Fields' };
  for (const [id, heading, boxes] of templates) {
    await startForm(page, id);
    assert.equal(await page.innerText('#entry-root > h2'), heading);
    assert.equal(await page.locator('#entry-form [data-box]').count(), boxes, id);
    assert.equal(await page.innerText('#entry-form .card h3 >> nth=0'), firstCards[id]);
    assert.equal(await page.locator('#entry-form .entry-line').count(), ['letter', 'other'].includes(id) ? 0 : 1, id);
    assert.equal(await isOpen(page), true);
  }
  assert.equal(await page.locator('#entry-form .entry-free-row').count(), 1);
  assert.deepEqual(await page.$$eval('#entry-form .entry-free-row select option', (o) => o.slice(0, 3).map((x) => x.textContent)),
    ['— Just save it as written —', 'Practice / Facility', 'Doctor']);
  assert.equal(await page.isHidden('#entry-paper'), true);
  assert.equal(await page.getAttribute('#entry-paper', 'accept'), '.pdf,.jpg,.jpeg,.png,.heic,.heif,.webp,.gif,.bmp,.tif,.tiff,image/*');
  assert.deepEqual(await texts(page, '#entry-root .entry-confirm button'),
    ['✅ Yes, Save It', '✏️ No, Let Me Fix It', '🎤 Add More', '🔁 Start Over', "🗑️ Cancel, Don't Save Anything"]);

  await startForm(page, 'cms1500');
  const add = page.locator('[data-entry-action="add-line"]');
  assert.equal(await add.innerText(), '＋ Add Service Line (Adds A Page After Every 6)');
  assert.deepEqual(await texts(page, '#entry-form h3.entry-page'), ['Page 1 (6 Lines Per Page On The Paper)']);
  for (let i = 0; i < 6; i += 1) await add.click();
  assert.deepEqual(await texts(page, '#entry-form h3.entry-page'), ['Page 1 (6 Lines Per Page On The Paper)', 'Page 2 (6 Lines Per Page On The Paper)']);
  assert.equal(await page.$eval('#entry-form h3.entry-page >> nth=1', (h) => h.nextElementSibling.querySelector('h3').textContent), 'Service Line 7');
  // A redraw keeps where the dialog was scrolled to.
  await add.scrollIntoViewIfNeeded();
  const scrolled = await page.evaluate(() => document.querySelector('#modal').scrollTop);
  assert.ok(scrolled > 1000, `scrolled ${scrolled}`);
  await add.click();
  assert.equal(await page.locator('#entry-form .entry-line').count(), 8);
  assert.equal(await page.evaluate(() => document.querySelector('#modal').scrollTop), scrolled);

  await startForm(page, 'statement');
  const [only] = await lineKeys(page);
  await page.fill(box(`l:${only}:desc`), 'Office visit');
  await page.click('#entry-form [data-entry-action="del-line"]');
  const [blank] = await lineKeys(page);
  assert.notEqual(blank, only);
  assert.equal(await page.inputValue(box(`l:${blank}:desc`)), '');

  await startForm(page, 'other');
  await page.fill('#entry-form [data-free-field="label"]', 'Copay');
  await page.click('[data-entry-action="add-free"]');
  assert.equal(await page.locator('#entry-form .entry-free-row').count(), 2);
  assert.equal(await page.inputValue('#entry-form [data-free-field="label"] >> nth=0'), 'Copay', 'a redraw keeps what was typed');
  await page.click('[data-entry-action="del-free"] >> nth=0');
  await page.click('[data-entry-action="del-free"] >> nth=0');
  assert.equal(await page.locator('#entry-form .entry-free-row').count(), 1);
  assert.equal(await page.inputValue('#entry-form [data-free-field="label"]'), '');
  await page.click('#entry-form details summary');
  await page.fill('#entry-block', 'Provider: Mountain Medical\nno colon');
  await page.click('[data-entry-action="paste-block"]');
  assert.deepEqual(await page.$$eval('#entry-form [data-free-field="label"]', (b) => b.map((x) => x.value)), ['Provider', '']);
  assert.deepEqual(await page.$$eval('#entry-form [data-free-field="value"]', (b) => b.map((x) => x.value)), ['Mountain Medical', 'no colon']);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('a Prefill fills and marks boxes, adds lines up to its number, and sets aside what it cannot place', async () => {
  const { page, errors } = await open();
  await startForm(page, 'statement', { dictation: 'um 80202 Provider Mountain Medical statement date last Tuesday charge line 4 code 99214 $100' });
  assert.equal(await page.inputValue(box('h:practice')), 'Mountain Medical');
  assert.equal(await page.getAttribute(box('h:practice'), 'class'), 'entry-input filled-pdf');
  assert.equal(await page.getAttribute(box('h:practice'), 'title'), "Filled from the PDF's typed words");
  const keys = await lineKeys(page);
  assert.equal(keys.length, 4);
  assert.deepEqual(await texts(page, '#entry-form .entry-line h3'), ['Charge Line 1', 'Charge Line 2', 'Charge Line 3', 'Charge Line 4']);
  assert.equal(await page.inputValue(box(`l:${keys[3]}:code`)), '99214');
  assert.equal(await page.inputValue(box(`l:${keys[3]}:charge`)), '100');
  assert.equal(await page.inputValue(box(`l:${keys[1]}:charge`)), '');
  assert.deepEqual(await texts(page, '#entry-leftovers .entry-chip > span'), ['Statement Date: couldn\'t read "last Tuesday". last Tuesday', 'um 80202']);
  assert.equal(await page.innerText('#entry-root .entry-paper-head strong'), 'Pasted text');
  assert.equal(await page.innerText('#entry-root .entry-paper-head .muted'), '(the words you pasted, read exactly as typed; check every box)');

  // Two values for one line box: the second waits on its line with the reason.
  await startForm(page, 'eob', { prefill: {
    header: { claim: heard('C-1') },
    lines: [{ n: 1, fields: { code: heard('99214') } }, { n: 1, fields: { code: heard('99213') } }],
    notes: ['This EOB has 2 claims.'],
  } });
  assert.equal(await page.innerText('#entry-root > .callout'), 'This EOB has 2 claims.');
  assert.deepEqual(await texts(page, '#entry-form .entry-line .callout.warn .entry-chip > span'), ['99213 (Code already has "99214")']);
  assert.equal(await page.innerText('#entry-form .entry-line .callout.warn strong'), 'Said for this line, with no box named');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('moves by drag, Move To and Put In read the value for its box, ask before an occupied one, and keep line words on their line', async () => {
  const { page, errors } = await open();
  await startForm(page, 'statement', { prefill: {
    lines: [{ n: 2, fields: {}, unplaced: [{ heard: 'office visit' }] }],
    notPlaced: ['$100', 'October 10, 2026', '$50', 'sometime'].map((words) => ({ heard: words })),
  } });
  const [one, two] = await lineKeys(page);

  await drag(page, chipWords(page, '$100'), page.locator(wrapper(`l:${one}:charge`)));
  assert.equal(await page.inputValue(box(`l:${one}:charge`)), '100');
  assert.equal(await page.getAttribute(box(`l:${one}:charge`), 'title'), 'Moved here');
  assert.equal(await chip(page, '$100').count(), 0);

  await chip(page, 'October 10, 2026').locator('[data-entry-action="put-in"]').click();
  assert.equal(await popover(page).locator('h3').innerText(), 'Put It In: "October 10, 2026"');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'entry-putin-to', 'the popover takes the focus');
  await page.selectOption('#entry-putin-to', `l:${one}:date`);
  await page.click('[data-entry-action="putin-go"]');
  // A date box shows its date as MM/DD/YYYY; its value is 2026-10-10.
  assert.equal(await page.inputValue(box(`l:${one}:date`)), '10/10/2026');
  assert.equal(await page.$eval(box(`l:${one}:date`), (date) => date.value), '2026-10-10');

  // A box's handle dragged onto another box; then Move To from that box.
  await drag(page, page.locator(`${wrapper(`l:${one}:charge`)} .grip`), page.locator(wrapper('h:totalCharges')));
  assert.deepEqual([await page.inputValue(box('h:totalCharges')), await page.inputValue(box(`l:${one}:charge`))], ['100', '']);
  await page.click(`${wrapper('h:totalCharges')} [data-entry-action="move"]`);
  assert.equal(await popover(page).locator('h3').innerText(), 'Move To: "100"');
  assert.equal(await page.locator('#entry-putin-to option[value="h:totalCharges"]').count(), 0, 'the source box is no target');
  await page.selectOption('#entry-putin-to', 'h:balanceDue');
  await page.click('[data-entry-action="putin-go"]');
  assert.deepEqual([await page.inputValue(box('h:balanceDue')), await page.inputValue(box('h:totalCharges'))], ['100', '']);

  // An occupied box asks; Leave It changes nothing; Add To It joins.
  await drag(page, chipWords(page, '$50'), page.locator(wrapper('h:balanceDue')));
  assert.equal(await popover(page).locator('h3').innerText(), 'Balance Due (As Printed) already has 100.');
  assert.deepEqual(await popover(page).locator('button').allInnerTexts(), ['Replace It With "50"', 'Add To It', 'Leave It']);
  await popover(page).locator('text=Leave It').click();
  assert.equal(await popover(page).count(), 0);
  assert.equal(await page.inputValue(box('h:balanceDue')), '100');
  assert.equal(await chip(page, '$50').count(), 1);
  await chip(page, '$50').locator('[data-entry-action="put-in"]').click();
  await page.selectOption('#entry-putin-to', 'h:balanceDue');
  await page.click('[data-entry-action="putin-go"]');
  await popover(page).locator('text=Add To It').click();
  assert.equal(await page.inputValue(box('h:balanceDue')), '100, 50');
  await drag(page, chipWords(page, 'sometime'), page.locator(wrapper('h:balanceDue')));
  await popover(page).locator('[data-entry-action="replace-yes"]').click();
  assert.equal(await page.inputValue(box('h:balanceDue')), 'sometime', 'words that read as no amount are kept as they are');

  // Words said for line 2 go nowhere else.
  for (const target of [`l:${one}:desc`, 'h:practice']) {
    await drag(page, chipWords(page, 'office visit'), page.locator(wrapper(target)));
    assert.equal(await popover(page).locator('p').innerText(), 'Words said for a line can only go into a box on that same line.');
    await popover(page).locator('text=OK').click();
    assert.equal(await page.inputValue(box(target)), '');
  }
  await chip(page, 'office visit').locator('[data-entry-action="put-in"]').click();
  const choices = await page.$$eval('#entry-putin-to option', (options) => options.map((o) => o.value));
  assert.equal(choices.length, 13);
  assert.ok(choices.every((ref) => ref.startsWith(`l:${two}:`)));
  await popover(page).locator('text=Cancel').click();
  await drag(page, chipWords(page, 'office visit'), page.locator(wrapper(`l:${two}:desc`)));
  assert.equal(await page.inputValue(box(`l:${two}:desc`)), 'office visit');
  assert.equal(await page.locator('#entry-form .entry-line .callout.warn').count(), 0);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('What Is This? sends a value to its kind\'s box, suggests kinds for own words, and keeps what has no box', async () => {
  const { page, errors } = await open();
  await startForm(page, 'statement', { prefill: { notPlaced: ['10/10/2026', 'copay 20', '80202'].map((words) => ({ heard: words })) } });
  const [one] = await lineKeys(page);
  const whatIs = async (words, kind) => {
    await chip(page, words).locator('[data-entry-action="what-is"]').click();
    assert.equal(await popover(page).locator('h3').innerText(), `What Is This? "${words}"`);
    await page.selectOption('#entry-whatis-kind', kind);
  };
  await whatIs('10/10/2026', 'date');
  await page.click('[data-entry-action="whatis-go"]');
  assert.equal(await page.$eval(box(`l:${one}:date`), (date) => date.value), '2026-10-10');
  assert.equal(await page.inputValue(box('h:visitFrom')), '');

  await whatIs('copay 20', '*own');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'entry-whatis-name');
  await page.keyboard.type('copay amt');
  assert.deepEqual(await popover(page).locator('[data-entry-action="dym-pick"]').allInnerTexts(), ['Copay', 'Charge / Amount Billed', 'Doctor']);
  await page.fill('#entry-whatis-name', 'zzzz');
  assert.equal(await page.innerText('#entry-whatis-dym'), "No match. Click Done to keep your own words; it's saved under exactly that name.");
  await page.fill('#entry-whatis-name', '  my copay  ');
  await page.click('[data-entry-action="whatis-go"]');
  await whatIs('80202', 'zip');
  await page.click('[data-entry-action="whatis-go"]');
  assert.deepEqual(await texts(page, '#entry-leftovers .entry-custom > span'), ['my copay: copay 20', 'ZIP Code: 80202']);
  assert.equal(await page.locator('#entry-leftovers .entry-chip').count(), 0);
  await page.click('#entry-leftovers [data-entry-action="del-custom"] >> nth=0');
  assert.deepEqual(await texts(page, '#entry-leftovers .entry-custom > span'), ['ZIP Code: 80202']);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('the code flag and the missing list follow typing; a date that is not on the calendar stays flagged through redraws', async () => {
  const { page, errors } = await open();
  await startForm(page, 'statement', { prefill: { notPlaced: [{ heard: '2026-02-31' }] } });
  const [one] = await lineKeys(page);
  const missing = () => texts(page, '#entry-missing .tag');
  assert.deepEqual((await missing()).slice(0, 1), ['Practice / Facility']);
  assert.ok((await missing()).includes('At least one Charge Line'));
  await page.fill(box('h:practice'), 'Lake Clinic');
  await page.fill(box(`l:${one}:code`), '99214, K57.32, 0450, abc');
  await page.press(box(`l:${one}:code`), 'Tab');
  assert.equal(await page.innerText(`${wrapper(`l:${one}:code`)} .flag`),
    "⚠ abc doesn't look like a valid code. It's kept exactly as entered. Check it against the paper.");
  assert.deepEqual(await missing(), ['Patient', 'Account Number', 'Statement Date', 'Balance Due (As Printed)',
    'Charge Line 1: Date Of Service, Description, Charge']);

  await drag(page, chipWords(page, '2026-02-31'), page.locator(wrapper(`l:${one}:date`)));
  const flag = `${wrapper(`l:${one}:date`)} .flag`;
  assert.equal(await page.innerText(flag), 'Heard "2026-02-31" — not a full date. Type the date.');
  assert.equal(await page.inputValue(box(`l:${one}:date`)), '');
  await page.fill(box(`l:${one}:desc`), 'Visit');
  await page.press(box(`l:${one}:desc`), 'Tab');
  await page.click('[data-entry-action="add-line"]');
  assert.equal(await page.innerText(flag), 'Heard "2026-02-31" — not a full date. Type the date.');
  assert.ok(!(await missing()).some((tag) => tag.includes('Date Of Service')), 'the kept date counts as filled');

  await page.click('[data-entry-action="fix"]');
  assert.match(await popover(page).locator('p').innerText(), /^Every box is editable right here\. .* Still empty: Patient, Account Number, /);
  await popover(page).locator('text=OK').click();
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('Start Over keeps the paper beside an empty form; closing asks only when something changed', async () => {
  const { page, errors } = await open();
  await startForm(page, 'statement', { dictation: 'Provider Mountain Medical' });
  await page.keyboard.press('Escape');
  assert.equal(await popover(page).locator('h3').innerText(), 'Close This Form?');
  await popover(page).locator('text=Keep Working').click();
  assert.equal(await page.inputValue(box('h:practice')), 'Mountain Medical');
  await page.click('[data-entry-action="start-over"]');
  assert.equal(await popover(page).locator('h3').innerText(), 'Start over? Everything in this form is cleared (the attached paper stays).');
  await popover(page).locator('text=Yes, Start Over').click();
  assert.equal(await page.innerText('#entry-root .entry-paper-head strong'), 'Pasted text');
  assert.equal(await page.inputValue(box('h:practice')), '');
  assert.equal(await page.locator('#entry-root .entry-chip').count(), 0);
  assert.equal(await page.evaluate(() => OVL_ENTRY.dirty()), false);
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#modal[open]').count(), 0);
  assert.equal(await page.locator('#entry-root').count(), 0, 'the form is taken out of the page');

  // Unchanged: × and the backdrop close at once.
  await startForm(page, 'eob');
  await page.click('#modal .modal-close');
  assert.equal(await page.locator('#modal[open]').count(), 0);
  await startForm(page, 'eob');
  await page.mouse.click(3, 3);
  assert.equal(await page.locator('#modal[open]').count(), 0);

  // Changed: each way asks, and Keep Working keeps every value.
  await startForm(page, 'eob');
  await page.fill(box('h:claim'), 'C-77');
  await page.selectOption('#entry-patient', '2');
  for (const close of [() => page.click('#modal .modal-close'), () => page.mouse.click(3, 3), () => page.keyboard.press('Escape')]) {
    await close();
    assert.equal(await popover(page).locator('h3').innerText(), 'Close This Form?');
    await popover(page).locator('text=Keep Working').click();
    assert.equal(await page.inputValue(box('h:claim')), 'C-77');
    assert.equal(await page.inputValue('#entry-patient'), '2');
  }
  await page.click('[data-entry-action="cancel"]');
  await popover(page).locator('text=Yes, Throw It Away').click();
  assert.equal(await page.locator('#modal[open]').count(), 0);
  assert.equal(await page.locator('#entry-root').count(), 0);
  assert.equal(await isOpen(page), false);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('the page hands the form its patients, practices and dialog; a printable sheet returns to the form', async () => {
  const { page, errors } = await open();
  assert.deepEqual(await page.evaluate(() => [OVL_APP.activePatientId(), OVL_APP.profiles(), OVL_APP.providerWords()]),
    [1, [{ id: 1, name: 'Ann Lee' }, { id: 2, name: `Ben ${EVIL}` }], ['Lake Clinic', 'Dr. Roe']]);
  await page.evaluate(() => openModal('<button type="button" data-action="entry-start" data-tpl="eob">Go</button>'));
  await page.click('#modal-body [data-action="entry-start"]');
  assert.equal(await page.innerText('#entry-root > h2'), '📄 EOB (Explanation Of Benefits)');
  assert.equal(await page.inputValue('#entry-patient'), '1');
  await page.fill(box('h:claim'), 'C-9');
  await page.click('[data-entry-action="speak"] >> nth=0');
  await page.evaluate(() => OVL_APP.openPrintable('Words To Say — EOB', '<p>Claim number…</p>'));
  assert.equal(await isOpen(page), false, 'a sheet in its place is not the open form');
  assert.equal(await page.innerText('#modal-body .print-area h1'), 'Words To Say — EOB');
  assert.deepEqual(await texts(page, '#modal-body .no-print button'), ['🖨️ Print', 'Back To The Form']);
  await page.click('#modal-body [data-action="entry-back"]');
  assert.equal(await isOpen(page), true);
  assert.equal(await page.inputValue(box('h:claim')), 'C-9');
  assert.deepEqual(errors, []);
  await page.context().close();
});

test('hostile words, names and labels stay text through the form and its popovers', async () => {
  const { page, errors } = await open();
  const injected = () => page.evaluate(() => [
    document.querySelectorAll('#modal img, #modal [onerror], [data-action="undo-import"]').length, window.__pwned,
  ]);
  await startForm(page, 'cms1500', { name: EVIL, prefill: {
    header: { b2: { value: EVIL, heard: EVIL }, b1: heard(EVIL), b14: heard(EVIL), b21a: heard(EVIL) },
    lines: [{ n: 1, fields: { code: heard(EVIL) }, unplaced: [{ heard: EVIL }] }],
    notPlaced: [{ heard: EVIL, why: EVIL }],
    notes: [EVIL],
  } });
  await page.selectOption('#entry-patient', '2');
  assert.equal(await page.inputValue(box('h:b2')), EVIL);
  assert.equal(await page.inputValue(box('h:b1')), EVIL);
  assert.equal(await page.innerText('#entry-root .entry-paper-head strong'), EVIL);
  assert.equal(await page.innerText('#entry-root > .callout'), EVIL);
  assert.equal(await page.innerText(`${wrapper('h:b14')} .flag`), `Heard "${EVIL}" — not a full date. Type the date.`);
  assert.deepEqual(await injected(), [0, undefined]);

  const [one] = await lineKeys(page);
  const aside = page.locator('#entry-leftovers .entry-chip');
  await aside.locator('[data-entry-action="put-in"]').click();
  assert.equal(await popover(page).locator('h3').innerText(), `Put It In: "${EVIL}"`);
  await page.selectOption('#entry-putin-to', 'h:b2');
  await page.click('[data-entry-action="putin-go"]');
  assert.equal(await popover(page).locator('h3').innerText(), `Patient's Name already has ${EVIL}.`);
  assert.deepEqual(await injected(), [0, undefined]);
  await popover(page).locator('text=Leave It').click();
  await aside.locator('[data-entry-action="what-is"]').click();
  await page.selectOption('#entry-whatis-kind', '*own');
  await page.fill('#entry-whatis-name', EVIL);
  await page.click('[data-entry-action="whatis-go"]');
  assert.deepEqual(await texts(page, '#entry-leftovers .entry-custom > span'), [`${EVIL}: ${EVIL}`]);
  await page.click(`${wrapper(`l:${one}:code`)} [data-entry-action="move"]`);
  assert.equal(await popover(page).locator('h3').innerText(), `Move To: "${EVIL}"`);
  assert.deepEqual(await injected(), [0, undefined]);

  await startForm(page, 'other');
  await page.fill('#entry-form [data-free-field="label"]', EVIL);
  await page.click('[data-entry-action="add-free"]');
  assert.equal(await page.inputValue('#entry-form [data-free-field="label"] >> nth=0'), EVIL);
  assert.deepEqual(await injected(), [0, undefined]);
  assert.deepEqual(errors, []);
  await page.context().close();
});

// As a paste does: the whole text at once, then one input event.
const paste = (page, selector, text) => page.$eval(selector, (box, value) => {
  box.value = value;
  box.dispatchEvent(new Event('input', { bubbles: true }));
}, text);

test('20,000 short lines, or words that would make a thousand lines or rows, get a message at once and leave the form as it was', async () => {
  const { page, errors } = await open();
  await page.evaluate(() => OVL_ENTRY.start('statement'));
  await page.click('.entry-fillbar [data-entry-action="speak"]');
  const status = () => page.textContent('#entry-rec-status');
  await paste(page, '#entry-heard', 'code 99214 $5\n'.repeat(20000));
  await page.click('[data-entry-action="put-these"]');
  assert.equal(await status(), 'That is more text than one form can take at once (over 100,000 characters). Put it in a part at a time.');
  // Each line says "the next charge line": drawn, they would hold the page for a minute.
  await paste(page, '#entry-heard', 'charge line 0 $5\n'.repeat(1000));
  await page.click('[data-entry-action="put-these"]');
  assert.equal(await status(), 'That would put more than 200 lines in this form. Put it in a part at a time.');
  assert.deepEqual([await page.locator('#entry-form .entry-line').count(), await page.inputValue('#entry-form [data-box$=":charge"]')], [1, '']);

  await page.evaluate(async () => {
    await OVL_ENTRY.cancel(true);
    OVL_ENTRY.start('other');
  });
  await page.click('.entry-block summary');
  await paste(page, '#entry-block', 'Copay: $25\n'.repeat(1000));
  await page.click('[data-entry-action="paste-block"]');
  assert.equal(await page.textContent('.entry-pop p'), 'That would put more than 200 rows in this form. Put it in a part at a time.');
  assert.equal(await page.locator('.entry-free-row').count(), 1);
  assert.deepEqual(errors, []);
});
