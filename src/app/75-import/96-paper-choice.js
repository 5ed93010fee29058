// A batch's paper goes to the chooser beside the entry templates, which
// suggests the template its reader found.
function paperChoice(item, suggestion) {
  whatAreYouEntering(paperOf(item, suggestion));
}
