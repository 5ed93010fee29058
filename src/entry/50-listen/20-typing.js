// Typing and choosing inside the form's root mark the state changed.

function insideForm(target) {
  const root = E ? entryRoot() : null;
  return Boolean(root && target instanceof Node && root.contains(target));
}

function onEntryInput(event) {
  if (!insideForm(event.target)) return;
  E.dirty = true;
  if (event.target.id === 'entry-whatis-name') suggestKinds(event.target);
  if (event.target.id === 'entry-heard') E.transcript = event.target.value;
}

function onEntryChange(event) {
  const { target } = event;
  if (!insideForm(target)) return;
  if (target.id === 'entry-paper') {
    const [file] = target.files || [];
    target.value = '';
    attachPaper(file);
    return;
  }
  if (target.id === 'entry-recording') {
    recordingPicked(target);
    return;
  }
  E.dirty = true;
  if (target.id === 'entry-whatis-kind') {
    kindChosen(target);
    return;
  }
  const form = entryRoot().querySelector('#entry-form');
  if (form && form.contains(target)) {
    syncFromForm();
    redrawPanels(target);
  }
}

// Keys a person presses to scroll: on the patient chooser they would quietly
// move the paper to another patient, so there they scroll the form instead.
// The chooser changes only through its own list (a click, Space, Alt+Down).
const SCROLL_KEYS = new Set(['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End']);

function onEntryKeydown(event) {
  const { target } = event;
  if (!E || !(target instanceof Element) || target.id !== 'entry-patient' || !insideForm(target)) return;
  if (!SCROLL_KEYS.has(event.key) || event.altKey || event.ctrlKey || event.metaKey) return;
  event.preventDefault();
  const dialog = entryDialog();
  if (!dialog) return;
  const page = Math.max(40, dialog.clientHeight * 0.9);
  const to = {
    ArrowUp: dialog.scrollTop - 40, ArrowDown: dialog.scrollTop + 40, PageUp: dialog.scrollTop - page,
    PageDown: dialog.scrollTop + page, Home: 0, End: dialog.scrollHeight,
  }[event.key];
  dialog.scrollTop = to;
}
