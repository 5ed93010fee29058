// Drawing the state into the page's one dialog, and the parts a change redraws.

function entryRoot() {
  const root = document.getElementById('entry-root');
  return root && root.isConnected ? root : null;
}

// The dialog that holds the form, or null.
function entryDialog() {
  const root = entryRoot();
  return root ? root.closest('dialog') : null;
}

// A redraw keeps where the dialog was scrolled to; a new form starts at the top.
function drawForm(keepScroll) {
  const dialog = keepScroll ? entryDialog() : null;
  const scrolled = dialog ? dialog.scrollTop : 0;
  OVL_APP.openModal(formMarkup(E), true);
  if (dialog) dialog.scrollTop = scrolled;
  showPaper();
  // A drawing hides the speak panel; while this form records, its Stop stays at hand.
  if (recording && recording.state === E) speakPanel(false);
}

function rerender() {
  if (E) drawForm(true);
}

// After typing or choosing in the form: the leftovers, the missing list and
// the notes under the box that changed.
function redrawPanels(control) {
  const root = entryRoot();
  if (!E || !root) return;
  root.querySelector('#entry-leftovers').innerHTML = leftoversMarkup(E);
  root.querySelector('#entry-missing').innerHTML = missingMarkup(E);
  const ref = control && control.dataset ? control.dataset.box : '';
  const box = ref ? lookUp(E, ref) : null;
  const notes = box ? [...root.querySelectorAll('[data-notes-for]')].find((el) => el.dataset.notesFor === ref) : null;
  if (notes) notes.innerHTML = boxNotes(E, ref, box.field);
}
