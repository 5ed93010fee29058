// The content area's clicks. bindDynamic runs after every drawing of the content.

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

function bindDynamic() {
  const content = $('#content');
  content.onclick = (event) => {
    if (!(event.target instanceof Element)) return;
    for (const [selector, act] of CONTENT_CLICKS) {
      const found = event.target.closest(selector);
      if (found && content.contains(found)) {
        act(found);
        return;
      }
    }
  };
  for (const select of content.querySelectorAll('[data-profile-nav]')) {
    select.onchange = () => {
      if (select.value) showPatientPage(select.dataset.profileNav, select.value);
    };
  }
}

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
