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
