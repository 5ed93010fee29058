// The content area's clicks, as the page's one click listener hands them over.

// The nearest element of each kind is looked for in this order, and the first
// kind found acts: a data-action button inside a clickable row therefore acts
// as the row when the row's kind comes first.
const CONTENT_CLICKS = [
  ['[data-incomplete]', (el) => openIncomplete(el.dataset.incomplete)],
  ['[data-patient-page]', (el) => {
    const [id, page] = String(el.dataset.patientPage).split('|');
    showPatientPage(id, page);
  }],
  ['[data-action]', (el) => handleAction(el.dataset.action, el)],
];

// Makes a patient current and shows one of their pages.
function showPatientPage(id, page) {
  applyProfile(id);
  nav();
  render(page);
}

// An Incomplete tag: the patient's form while the date of birth is missing,
// else that patient's Insurance Master.
function openIncomplete(id) {
  if (incompleteLeadsTo(id) === 'profile') {
    const profile = patients().find((p) => Number(p.id) === Number(id));
    if (profile) profileEditForm(profile);
    return;
  }
  showPatientPage(id, 'insurance');
}
