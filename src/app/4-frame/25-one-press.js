// One press of a button does its work once. A press whose work is still
// running holds its button: a second press of the same form or action (a
// double click, an impatient Enter) is ignored until the first one's work
// ends, so nothing is stored twice and a batch never skips a paper. And the
// second click of a double click that lands on something else than the first
// (the next dialog's Yes or No, or its backdrop) presses nothing.

const pressesRunning = new Set();

// The buttons that show the press running: a form's submit buttons, or the button pressed.
function pressedButtons(control) {
  if (!(control instanceof Element)) return [];
  if (control.tagName === 'FORM') return [...control.querySelectorAll('button[type="submit"], button:not([type])')];
  return control.tagName === 'BUTTON' ? [control] : [];
}

// Runs work() unless the same press is still running; a promise it returns
// holds the press, with its buttons off, until it settles.
function onePress(key, control, work) {
  if (pressesRunning.has(key)) return undefined;
  const result = work();
  if (!result || typeof result.then !== 'function') return result;
  pressesRunning.add(key);
  const held = pressedButtons(control).filter((button) => !button.disabled);
  for (const button of held) button.disabled = true;
  const release = () => {
    pressesRunning.delete(key);
    for (const button of held) button.disabled = false;
  };
  result.then(release, release);
  return result;
}

const PRESSABLE = 'button, [data-action], [data-entry-action], input[type="submit"]';

// What the first click of the latest run of clicks pressed: its button, else
// what it landed on (the dialog's backdrop closes the dialog).
let firstPressed = null;

// Heard on the window in the capture phase, before every other click listener.
function onRepeatedClick(event) {
  const target = event.target instanceof Element ? event.target : null;
  const pressed = target && (target.closest(PRESSABLE) || target);
  if (event.detail <= 1) {
    firstPressed = pressed;
    return;
  }
  if (pressed && pressed !== firstPressed) {
    event.preventDefault();
    event.stopImmediatePropagation();
  }
}
