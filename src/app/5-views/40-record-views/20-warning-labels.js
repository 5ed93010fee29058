// The names of the values a reader could not read from a paper, as the line's
// detail lists them: "dos_0" is shown as "Date Of Service".

const WARNING_WORDS = [['prov', 'Practice'], ['dos', 'Date Of Service'], ['codes', 'CPT Codes']];

function warningLabel(key) {
  let label = asText(key).replace(/_\d+$/, '');
  for (const [word, shown] of WARNING_WORDS) label = label.replace(word, shown);
  return label;
}

function readWarningsCallout(line) {
  const keys = Array.isArray(line.readWarnings) ? line.readWarnings : [];
  if (keys.length === 0) return '';
  return '<div class="callout warn"><strong>Couldn’t Read Every Field</strong>'
    + `Couldn't read this. Please check the paper: ${esc(keys.map(warningLabel).join(', '))}. `
    + 'Use Edit Encounter to fill in the missing visit details; use Add Records to check the paper again.</div>';
}
