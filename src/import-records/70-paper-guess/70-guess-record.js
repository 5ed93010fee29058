// Best guesses from a record's text, every one shown to the user before saving.

// practices: the practices on file. -> { date, doctor, providerId,
// newProvider, category, name, icd, cpt }
function guessRecord(text, fileName, practices) {
  const repaired = ocrFixCodes(asText(text));
  const lines = repaired.split('\n').map((line) => line.trim()).filter(Boolean);
  const people = guessPeople(repaired);
  const doctor = OVL_PROVIDERS.safeName(people.doctor);
  const facility = OVL_PROVIDERS.safeName(people.facility);
  const listed = listedPracticeIn(repaired, people.doctor, Array.isArray(practices) ? practices : []);
  let newProvider = '';
  if (!listed) newProvider = facility ? OVL_PLANPASTE.titleCase(facility) : OVL_PROVIDERS.safeName(practiceLookingLine(lines));
  return {
    date: guessDate(repaired),
    doctor,
    providerId: listed ? listed.id : '',
    newProvider: asText(newProvider),
    ...recordKind(lines, repaired, fileName),
    icd: icdCodes(repaired),
    cpt: cptCodes(repaired),
  };
}
