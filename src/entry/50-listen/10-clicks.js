// The entry form's one click listener, on the whole document in the capture
// phase: a click on a data-entry-action control is the form's alone, and the
// page's data-action dispatcher never sees it.

// Actions taken in a popover work on the state as the popover found it; the
// form behind it cannot have changed, and moves read it back themselves.
function readsBackFirst(action) {
  return action !== 'pop-close' && action !== 'cancel-yes' && !/^(replace|putin|whatis|dym)/.test(action);
}

function onEntryClick(event) {
  if (!E || !(event.target instanceof Element)) return;
  const control = event.target.closest('[data-entry-action]');
  if (!control) return;
  event.stopPropagation();
  const action = control.dataset.entryAction;
  if (readsBackFirst(action)) syncFromForm();
  const act = Object.hasOwn(ENTRY_ACTIONS, action) ? ENTRY_ACTIONS[action] : null;
  if (act) act(control);
}
