// One press of a button does its work once. A press whose work is still
// running holds its button: a second press of the same form or action (a
// double click, an impatient Enter) is ignored until the first one's work
// ends, so nothing is stored twice and a batch never skips a paper.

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
