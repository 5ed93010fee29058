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

// The boxes of the form where typing goes, in order (not the patient chooser).
const FORM_BOXES = ['input', 'select', 'textarea'].map((kind) => `#entry-form ${kind}:not([type="hidden"]):not([disabled])`).join(', ');

// The focus starts where typing is expected, the form's first box; a redraw
// keeps it in the box that had it.
function placeFocus(root, ref) {
  const boxes = root ? [...root.querySelectorAll(FORM_BOXES)].filter((box) => !box.closest('[hidden]')) : [];
  const box = (ref && boxes.find((one) => one.dataset.box === ref)) || boxes[0];
  if (box) box.focus({ preventScroll: true });
}

// A redraw keeps where the dialog was scrolled to; a new form starts at the top.
function drawForm(keepScroll) {
  const dialog = keepScroll ? entryDialog() : null;
  const scrolled = dialog ? dialog.scrollTop : 0;
  const active = document.activeElement;
  const focusedRef = dialog && active && active.dataset ? active.dataset.box : '';
  OVL_APP.openModal(formMarkup(E), true);
  placeFocus(entryRoot(), focusedRef);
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
