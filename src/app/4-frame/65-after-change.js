// The common end of a change made in a form or a dialog: the model's commit,
// the page drawn again, and the "Saved" dialog with the message (markup,
// values escaped) when one is given and the save was queued: it says the
// change is being saved, and shows "Saved" and the message once it is written.
// With no patient left only the first-run screen shows. households: as for
// commitChange, when the change knows them.
function afterChange(message, households) {
  const queued = commitChange(households);
  closeModal();
  nav();
  if (!hasPatients()) {
    render();
    return;
  }
  render(currentPage);
  if (message && queued) {
    openModal(`${savedHeading('Saved', 'Saving\u2026')}<div class="callout">${savedNote()}`
      + `${onceSaved(message)}</div><button type="button" class="btn" data-close-modal>Continue</button>`);
  }
}
