// The second click of a double click that lands on something else than the
// first (the next dialog's Yes or No, or its backdrop) presses nothing. A
// second press of the same button is held off by onePress.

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
