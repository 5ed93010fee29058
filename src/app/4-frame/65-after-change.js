// The common end of a change made in a form or a dialog, once the model's
// function has made and committed it: the page drawn again, and a dialog
// headed as what was done ("Saved" unless told, "Deleted" for a delete) with
// the message (markup, values escaped) when one is given and the change's
// save was queued: until the change is written the heading says it is under
// way, and the message shows once it is written. With no patient left only
// the first-run screen shows.
function afterChange(message, heading = 'Saved') {
  const ticket = changeTicket();
  closeModal();
  nav();
  if (!hasPatients()) {
    render();
    return;
  }
  render(currentPage);
  if (message && ticket !== null) {
    const underWay = heading === 'Deleted' ? 'Deleting\u2026' : 'Saving\u2026';
    openModal(`${savedHeading(heading, underWay, ticket)}<div class="callout">${savedNote(ticket)}`
      + `${onceSaved(message, ticket)}</div><button type="button" class="btn" data-close-modal>Continue</button>`);
  }
}
