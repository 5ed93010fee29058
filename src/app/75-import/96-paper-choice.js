// STAND-IN, to be replaced by the chooser "What Are You Entering?" beside the
// entry templates: until it comes, a batch item can only be filed as a
// medical record, skipped, or left by going back to Add Records.

function paperChoice(item, suggestion) {
  const paper = paperOf(item, suggestion);
  const batch = fileFlow;
  const single = !batch || batch.items.length <= 1;
  openModal(`<h2>What Are You Entering?</h2><p class="muted">${esc(paper.name)}</p>`
    + '<div class="add-choices"><button type="button" class="add-choice" data-action="entry-as-record"><strong>🩺 A Medical Record</strong>'
    + '<span>A visit note, lab result, imaging report, or any other record for Medical Records.</span></button></div>'
    + '<div class="top-actions">'
    + `<button type="button" class="btn ghost" data-action="file-skip">${single ? 'Cancel' : 'Skip This File'}</button>`
    + '<button type="button" class="btn ghost" data-action="import-records">Back</button></div>');
}
