// A batch's paper goes to the chooser beside the entry templates, which
// suggests the template its reader found. A letter added on an
// authorization's row goes straight to the letter form.
function paperChoice(item, suggestion) {
  const paper = paperOf(item, suggestion);
  if (item.forceKind === 'letter') {
    pendingEntryPaper = paper;
    return entryStart('letter');
  }
  return whatAreYouEntering(paper);
}
