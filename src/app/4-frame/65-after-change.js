// The common end of a change made in a form or a dialog: the model's commit,
// the page drawn again, and a dialog headed as what was done ("Saved" unless
// told, "Deleted" for a delete) with the message (markup, values escaped)
// when one is given and the save was queued. With no patient left only the
// first-run screen shows. households: as for commitChange, when the change
// knows them.
function afterChange(message, households, heading = 'Saved') {
  const queued = commitChange(households);
  closeModal();
  nav();
  if (!hasPatients()) {
    render();
    return;
  }
  render(currentPage);
  if (message && queued) {
    openModal(`<h2>${esc(heading)}</h2><div class="callout">${savedNote()}`
      + `${message}</div><button type="button" class="btn" data-close-modal>Continue</button>`);
  }
}

// The head of a summary of a change: that it is saved, once its save is queued.
function savedNote() {
  return lastChangeQueued() ? '<strong>Saved On This Computer</strong>' : '';
}
