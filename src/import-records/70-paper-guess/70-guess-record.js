// Best guesses from a record's text, every one shown to the user before saving.

// A name taken from the text, or '' when it is a form's label, an identifier
// or a piece of a sentence.
function nameGuess(value) {
  const name = OVL_PROVIDERS.safeName(value);
  return OVL_PROVIDERS.readsAsName(name) ? name : '';
}

// practices: the practices on file. -> { date, doctor, providerId,
// newProvider, category, name, icd, cpt, charged }
function guessRecord(text, fileName, practices) {
  const repaired = ocrFixCodes(asText(text));
  const lines = repaired.split('\n').map((line) => line.trim()).filter(Boolean);
  const people = guessPeople(repaired);
  const doctor = nameGuess(people.doctor);
  const facility = nameGuess(people.facility);
  const listed = listedPracticeIn(repaired, doctor, Array.isArray(practices) ? practices : []);
  let newProvider = '';
  if (!listed) newProvider = facility ? OVL_PLANPASTE.titleCase(facility) : nameGuess(practiceLookingLine(lines));
  return {
    date: guessDate(repaired),
    doctor,
    providerId: listed ? listed.id : '',
    newProvider: asText(newProvider),
    ...recordKind(lines, repaired, fileName),
    icd: icdCodes(repaired),
    cpt: cptCodes(repaired),
    charged: chargeShown(repaired),
  };
}
