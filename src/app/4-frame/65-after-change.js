// The common end of a change made in a form or a dialog: the model's commit,
// the page drawn again, and a dialog headed as what was done ("Saved" unless
// told, "Deleted" for a delete) with the message (markup, values escaped)
// when one is given and the save was queued: until the change is written the
// heading says it is under way, and the message shows once it is written.
// With no patient left only the first-run screen shows. households: as for
// commitChange, when the change knows them.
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
    const underWay = heading === 'Deleted' ? 'Deleting\u2026' : 'Saving\u2026';
    openModal(`${savedHeading(heading, underWay)}<div class="callout">${savedNote()}`
      + `${onceSaved(message)}</div><button type="button" class="btn" data-close-modal>Continue</button>`);
  }
}
