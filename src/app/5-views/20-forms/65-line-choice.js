// The payment form's Claim / Encounter choice: a box that finds the current
// patient's ledger lines as the user types (a date, a claim or reference
// number, a practice, an amount), the lines still owed first. The form draws
// only the chosen line; the choices are drawn when the box takes the focus,
// a screenful at a time, so the form opens as fast for a ledger of thousands
// as for a few lines.

// Choices drawn at once; typing more narrows the rest down.
const LINE_CHOICES_SHOWN = 50;

const LINE_FIND = '#modal [data-line-find]';

// Where a line stands, as the choices show it.
function lineState(line) {
  if (!line.eobReceived) return 'Awaiting EOB';
  if (line.credit > 0) return `Credit ${fmt(line.credit)}`;
  // A missing patient share is no "paid in full".
  if (line.balance === null || line.balance === undefined) return asText(line.status);
  if (line.balance > 0) return `Balance ${fmt(line.balance)}`;
  return 'Paid in full';
}

function lineChoiceLabel(line) {
  return [fmtDate(line.dos), encLabel(line), provider(line.providerId), lineState(line)].join(' · ');
}

// The patient still owes on it, or may once the EOB comes.
function lineOwed(line) {
  return !line.eobReceived || readAmount(line.balance) > 0;
}

// The choice's markup: the chosen line's id in the hidden control that the
// form sends (encounterId), and the box that shows its label.
function lineChoiceField(chosen) {
  const label = chosen ? lineChoiceLabel(chosen) : '';
  return '<div class="field full line-choice">'
    + `<label for="f-encounterId">Claim / Encounter${REQUIRED_MARK}</label>`
    + `<input type="hidden" name="encounterId" value="${chosen ? esc(chosen.id) : ''}">`
    + `<input id="f-encounterId" type="text" data-line-find data-action="line-choices" value="${esc(label)}" data-chosen="${esc(label)}" required`
    + ' role="combobox" aria-autocomplete="list" aria-expanded="false" aria-controls="line-choices" autocomplete="off"'
    + ' placeholder="Type A Date, Claim Number, Provider Or Amount">'
    + '<div id="line-choices" class="line-choices" role="listbox" aria-label="Encounters" hidden></div></div>';
}

// The first `most` lines a search finds, owed first, each group in ledger
// order, and how many it finds in all; the lines' texts are made once per
// form.
let lineTexts = new WeakMap();

function linesFound(needle, most) {
  const owed = [];
  const rest = [];
  let count = 0;
  const lines = Array.isArray(D.encounters) ? D.encounters : [];
  for (const line of lines) {
    if (line === null || typeof line !== 'object') continue;
    if (needle !== '') {
      let text = lineTexts.get(line);
      if (text === undefined) {
        text = searchLower(lineChoiceLabel(line));
        lineTexts.set(line, text);
      }
      if (!text.includes(needle)) continue;
    }
    count += 1;
    if (owed.length < most) {
      if (lineOwed(line)) owed.push(line);
      else if (rest.length < most) rest.push(line);
    }
  }
  return { shown: owed.concat(rest).slice(0, most), count };
}

// The choices for what the box holds: every line while it shows the chosen
// one (or nothing).
function showLineChoices(box) {
  const list = $('#line-choices');
  if (!list) return;
  const typed = box.value.trim();
  const needle = typed === box.dataset.chosen.trim() ? '' : typed.toLocaleLowerCase();
  const { shown, count } = linesFound(needle, LINE_CHOICES_SHOWN);
  const chosenId = box.form.elements.encounterId.value;
  list.innerHTML = shown.map((line, i) => `<div id="line-choice-${i}" role="option" data-action="choose-line"`
    + ` data-id="${esc(line.id)}" aria-selected="${asText(line.id) === chosenId}">${esc(lineChoiceLabel(line))}</div>`).join('')
    + (count === 0 ? '<p class="muted">No encounter holds that. Try a date, a claim number or a provider.</p>' : '')
    + (count > shown.length
      ? `<p class="muted">${shown.length} of ${count.toLocaleString('en-US')} shown, owed first. Type more to narrow them down.</p>` : '');
  list.hidden = false;
  box.setAttribute('aria-expanded', 'true');
  box.removeAttribute('aria-activedescendant');
}

function hideLineChoices() {
  const list = $('#line-choices');
  const box = $(LINE_FIND);
  if (list) list.hidden = true;
  if (box) {
    box.setAttribute('aria-expanded', 'false');
    box.removeAttribute('aria-activedescendant');
  }
}

// Typing leaves no line chosen until one is picked again.
function lineFindTyped(box) {
  const chosen = box.value === box.dataset.chosen;
  if (!chosen) box.form.elements.encounterId.value = '';
  box.setCustomValidity(chosen || box.value.trim() === '' ? '' : 'Choose an encounter from the list.');
  showLineChoices(box);
}

// A choice clicked moves on to the amount; one taken with Enter stays in the box.
function chooseLine(option) {
  const box = $(LINE_FIND);
  const line = currentLine(option.dataset.id);
  if (!box || !line) return;
  const label = lineChoiceLabel(line);
  box.form.elements.encounterId.value = asText(line.id);
  box.value = label;
  box.dataset.chosen = label;
  box.setCustomValidity('');
  hideLineChoices();
  if (document.activeElement !== box) box.form.elements.amount.focus({ preventScroll: true });
}

// Up and Down move through the choices, Enter takes the one moved to (and
// does not send the form).
function lineFindKey(box, event) {
  const list = $('#line-choices');
  if (!list) return;
  const options = [...list.querySelectorAll('[role="option"]')];
  if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    event.preventDefault();
    if (list.hidden) showLineChoices(box);
    const shown = [...list.querySelectorAll('[role="option"]')];
    if (shown.length === 0) return;
    const at = shown.findIndex((option) => option.id === box.getAttribute('aria-activedescendant'));
    const next = event.key === 'ArrowDown' ? Math.min(shown.length - 1, at + 1) : Math.max(0, at - 1);
    for (const option of shown) option.classList.toggle('active', option === shown[next]);
    box.setAttribute('aria-activedescendant', shown[next].id);
    shown[next].scrollIntoView({ block: 'nearest' });
  } else if (event.key === 'Enter' && !list.hidden) {
    const active = options.find((option) => option.id === box.getAttribute('aria-activedescendant'));
    if (!active) return;
    event.preventDefault();
    chooseLine(active);
  }
}

ACTIONS['choose-line'] = (option) => chooseLine(option);
// A click in the box shows the choices.
ACTIONS['line-choices'] = (box) => showLineChoices(box);
INPUT_ROUTES.push([LINE_FIND, lineFindTyped]);
KEY_ROUTES.push([LINE_FIND, lineFindKey]);
// An empty box shows the choices as it takes the focus (a form opened with a
// line chosen waits for a click, a key or typing); they go when another
// control of the form takes it.
FOCUS_ROUTES.push([LINE_FIND, (box) => {
  lineTexts = new WeakMap();
  if (box.form.elements.encounterId.value === '') showLineChoices(box);
}], ['#modal .line-choice ~ * :is(input, select, textarea, button)', hideLineChoices]);
