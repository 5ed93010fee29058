// The Health Summary page: what portal downloads and plan pastes brought in.
// A patient has no clinical store until the first import; the page never makes one.

function healthSummary() {
  const household = householdOf();
  const clinical = household && household.clinical && typeof household.clinical === 'object' ? household.clinical : {};
  const sections = healthSections(clinical.sections);
  const history = importHistoryCard(objectsIn(clinical.imports));
  const head = pageHead(`Health Summary — ${shownPatientName()}`, 'Problems, medications, allergies, results, and more, imported from'
    + ' patient-portal downloads. Each import adds only what\'s new.', actionButton('import-records', '＋ Add Records'));
  if (sections.length === 0) {
    const first = history ? `No health summary items yet for ${shownPatientName()}.` : `Nothing imported yet for ${shownPatientName()}.`;
    return head + emptyCard(`<p><strong>${first}</strong></p><p>Download your records from any patient portal (look for`
      + ' <b>Health Summary</b>, <b>Download My Data</b>, or <b>Share Records</b>, and choose XML or Download All), then click'
      + ' <b>Add Records</b>. No typing needed.</p>' + actionButton('records-guide', '📖 Show Me How, Step By Step'))
      + history;
  }
  const imports = objectsIn(clinical.imports);
  return `${head}<div class="hs-grid">${sections.map((section) => sectionCard(section, imports)).join('')}</div>${history}`;
}

renderers.health = healthSummary;
