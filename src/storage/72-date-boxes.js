// The page's date boxes. Each engine draws an <input type="date"> its own way,
// and WebKitGTK's is hard to use: an empty box shows today's date in grey (it
// looks filled), a click opens a calendar that takes the digits typed next,
// and it never moves on to the day after two digits. So the page draws its
// dates as text boxes (dateBoxHtml, src/common/), and here each of them (and
// any date input) becomes a box that shows a date as people in the US write
// it (MM/DD/YYYY), shows only "MM/DD/YYYY" in grey while empty, and takes
// typed digits in every engine: "03152026" becomes 03/15/2026 as it is typed,
// "3/5/26" becomes 03/05/2026 when the box is left.
//
// To the page's scripts it stays a date input: its value is a real
// yyyy-mm-dd date or empty text, setting it to such a date shows that date,
// and a form's data (new FormData(form)) carries the yyyy-mm-dd value. Text
// that is no date keeps the form from being sent, with a message saying how
// to type it.

const DATE_HINT = 'MM/DD/YYYY';
const NOT_A_DATE = 'Type the date as MM/DD/YYYY, for example 03/15/2026.';

// The yyyy-mm-dd date that a date box's text stands for, or '' for none:
// MM/DD/YYYY (one or two digits for month and day; "/", "-", "." or a space
// between them; a year of two digits too, by the one rule of
// yearOfTwoDigits), MMDDYYYY, or yyyy-mm-dd. A day must be on the calendar.
function dateOfText(text, now = new Date()) {
  const typed = String(text ?? '').trim();
  const iso = /^(\d{4})-(\d{1,2})-(\d{1,2})$/.exec(typed);
  if (iso) return calendarDate(iso[1], iso[2], iso[3]);
  const found = /^(\d{1,2})[/.\- ](\d{1,2})[/.\- ](\d{4}|\d{2})$/.exec(typed) || /^(\d{2})(\d{2})(\d{4})$/.exec(typed);
  return found ? calendarDate(printedYear(found[3], now.getFullYear()), found[1], found[2]) : '';
}

// A yyyy-mm-dd date as the box shows it; '' for anything else, as a date
// input empties itself when given text that is no date.
function textOfDate(value) {
  const found = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(value ?? ''));
  if (!found || !calendarDate(found[1], found[2], found[3])) return '';
  return `${found[2]}/${found[3]}/${found[1]}`;
}

// What the box shows as a date is typed forward: the slashes come by
// themselves once a month or day is whole (two digits, or one no second
// digit could follow: a month from 2, a day from 4), another mark counts as
// a slash, and the year takes four digits. A whole yyyy-mm-dd date put in at
// once (pasted, dropped) is shown as MM/DD/YYYY.
function typedDate(text) {
  const whole = /^\d{4}-\d{1,2}-\d{1,2}$/.test(text.trim()) ? textOfDate(dateOfText(text)) : '';
  if (whole) return whole;
  const parts = ['', '', ''];
  let at = 0;
  for (const mark of text.replace(/[.\- ]/g, '/').replace(/[^\d/]/g, '')) {
    if (at === 2) {
      if (mark !== '/' && parts[2].length < 4) parts[2] += mark;
      continue;
    }
    if (mark === '/') {
      // A slash ends a month or day begun; with nothing before it, it is dropped.
      if (parts[at] !== '') {
        parts[at] = parts[at].padStart(2, '0');
        at += 1;
      }
      continue;
    }
    parts[at] += mark;
    const first = parts[at].length === 1;
    if (!first || (at === 0 && mark > '1') || (at === 1 && mark > '3')) {
      parts[at] = parts[at].padStart(2, '0');
      at += 1;
    }
  }
  return [parts[0], ...(at >= 1 ? [parts[1]] : []), ...(at >= 2 ? [parts[2]] : [])].join('/');
}

const INPUT_VALUE = typeof HTMLInputElement === 'function'
  ? Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value') : null;

const shownText = (box) => INPUT_VALUE.get.call(box);

function markValidity(box) {
  const text = shownText(box).trim();
  box.setCustomValidity(text !== '' && dateOfText(text) === '' ? NOT_A_DATE : '');
}

function showText(box, text) {
  INPUT_VALUE.set.call(box, text);
  markValidity(box);
}

// A date box drawn by the page (dateBoxHtml), or any date input, made one,
// keeping its value, its name, its other attributes and the focus it had.
function makeDateBox(input) {
  if (Object.hasOwn(input, 'value')) return;
  const value = input.value;
  if (input.type !== 'text') {
    const focused = document.activeElement === input;
    input.type = 'text';
    input.setAttribute('data-date-box', '');
    input.inputMode = 'numeric';
    input.autocomplete = 'off';
    input.maxLength = 10;
    if (!input.placeholder) input.placeholder = DATE_HINT;
    if (focused && document.activeElement !== input) input.focus({ preventScroll: true });
  }
  // What a form's reset shows again: the date the box was drawn with.
  input.defaultValue = textOfDate(input.defaultValue);
  Object.defineProperty(input, 'value', {
    configurable: true,
    get() {
      return dateOfText(shownText(this));
    },
    set(date) {
      showText(this, textOfDate(date));
    },
  });
  input.value = value;
}

const DATE_BOXES = 'input[data-date-box], input[type="date"]';

function makeDateBoxesIn(node) {
  if (!(node instanceof Element)) return;
  if (node.matches(DATE_BOXES)) makeDateBox(node);
  for (const input of node.querySelectorAll(DATE_BOXES)) makeDateBox(input);
}

const isDateBox = (target) => target instanceof HTMLInputElement && Object.hasOwn(target, 'value');

function onDateTyping(event) {
  const box = event.target;
  if (!isDateBox(box)) return;
  const text = shownText(box);
  // Only typing at the end is shaped; an edit inside the date is left as typed.
  const atEnd = box.selectionStart === text.length && box.selectionEnd === text.length;
  if (atEnd && typeof event.inputType === 'string' && event.inputType.startsWith('insert')) {
    const shaped = typedDate(text);
    if (shaped !== text) showText(box, shaped);
  }
  markValidity(box);
}

// Leaving the box: a date typed another way is shown as MM/DD/YYYY.
function onDateChange(event) {
  const box = event.target;
  if (!isDateBox(box)) return;
  const date = dateOfText(shownText(box));
  if (date) showText(box, textOfDate(date));
  else markValidity(box);
}

// A form's data carries each date box's yyyy-mm-dd value, as a date input's would.
function onFormData(event) {
  const form = event.target;
  if (!(form instanceof HTMLFormElement)) return;
  for (const box of form.elements) {
    if (isDateBox(box) && box.name && !box.disabled) event.formData.set(box.name, box.value);
  }
}

function installDateBoxes() {
  new MutationObserver((changes) => {
    for (const change of changes) {
      for (const node of change.addedNodes) makeDateBoxesIn(node);
    }
  }).observe(document.documentElement, { childList: true, subtree: true });
  makeDateBoxesIn(document.documentElement);
  // In the capture phase, so that the page's own listeners see the date as shown.
  document.addEventListener('input', onDateTyping, true);
  document.addEventListener('change', onDateChange, true);
  document.addEventListener('formdata', onFormData, true);
}

// Only in the page: unit tests load this script without a document.
if (typeof document === 'object' && document && document.documentElement && INPUT_VALUE
  && typeof MutationObserver === 'function' && typeof HTMLFormElement === 'function') {
  installDateBoxes();
}
