// The content area's clicks, in the order the nearest element of each kind is
// looked for: a data-action button inside a communication row acts as the
// button, while one inside a ledger row acts as the row.
CONTENT_CLICKS.push(
  ['[data-incomplete]', (el) => openIncomplete(el.dataset.incomplete)],
  ['[data-patient-page]', (el) => {
    const [id, page] = String(el.dataset.patientPage).split('|');
    showPatientPage(id, page);
  }],
  ['[data-encounter]', (el) => encounterDetail(el.dataset.encounter)],
  ['[data-provider]', (el) => openPracticeLedger(el.dataset.provider)],
  ['[data-hh]', (el) => openHouseholdRow(el.dataset.hh)],
  ['[data-action]', (el) => handleAction(el.dataset.action, el)],
  ['[data-comm]', (el) => commDetail(el.dataset.comm)],
);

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

// A row of the household's ledger ("patient id|line id"): that patient's own
// ledger, with the line open.
function openHouseholdRow(value) {
  const [patientId, lineId] = String(value).split('|');
  if (!householdOf(patientId)) return;
  showHouseholdLedger(false);
  showPatientPage(patientId, 'ledger');
  encounterDetail(lineId);
}
