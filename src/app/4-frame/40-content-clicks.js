// The content area's clicks, as the page's one click listener hands them over.

// The nearest element of each kind is looked for in this order, and the first
// kind found acts: a data-action button inside a communication row acts as the
// button, while one inside a ledger row acts as the row. The screens put the
// rows in, in one place (6-screens/90-content-clicks.js), since the order matters.
const CONTENT_CLICKS = [];

// Makes a patient current and shows one of their pages.
function showPatientPage(id, page) {
  applyProfile(id);
  nav();
  render(page);
}
