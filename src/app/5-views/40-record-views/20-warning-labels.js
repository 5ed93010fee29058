// The names of the values a reader could not read from a paper, as the line's
// detail lists them: "dos_0" is shown as "Date Of Service".

const WARNING_WORDS = [['prov', 'Practice'], ['dos', 'Date Of Service'], ['codes', 'CPT Codes']];

function warningLabel(key) {
  let label = asText(key).replace(/_\d+$/, '');
  for (const [word, shown] of WARNING_WORDS) label = label.replace(word, shown);
  return label;
}

// What the line (or, for its identity numbers, its practice and doctor on
// file) holds now in place of each value the paper lacked.
function warnedValueKnown(line, key) {
  const practice = practiceById(line.providerId);
  const known = {
    dos: line.dos, codes: line.codes, claim: line.claim, prov: practice ? practice.id : null, doctor: line.doctor,
    npi: !blank(line.npi) ? line.npi : doctorNpiOnFile(practice, line.doctor) || (practice && practice.npi),
    tin: !blank(line.tin) ? line.tin : practice && practice.tin,
    billed: line.charge, allowed: line.allowed, paid: line.insurancePaid,
  };
  const name = asText(key).replace(/_\d+$/, '');
  return Object.hasOwn(known, name) && !blank(known[name]);
}

// Only what is still missing: a value filled since, or known from the
// practice on file, is no longer the paper's to check.
function readWarningsCallout(line) {
  const keys = (Array.isArray(line.readWarnings) ? line.readWarnings : []).filter((key) => !warnedValueKnown(line, key));
  if (keys.length === 0) return '';
  return '<div class="callout warn"><strong>Couldn’t Read Every Field</strong>'
    + `Couldn't read this. Please check the paper: ${esc(keys.map(warningLabel).join(', '))}. `
    + 'Use Edit Encounter to fill in the missing visit details; use Add Records to check the paper again.</div>';
}
