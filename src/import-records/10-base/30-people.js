// Credentials, exact case: a surname such as Do or Pa stays a name.
const CREDENTIALS = new Set([
  'MD', 'DO', 'RN', 'LPN', 'NP', 'FNP', 'FNP-C', 'APRN', 'CNM', 'CRNA', 'PA', 'PA-C', 'PAC',
  'DPM', 'DDS', 'DMD', 'OD', 'PHD', 'PhD', 'PharmD', 'DC', 'LCSW', 'MSW', 'PT', 'DPT', 'OT',
  'CMA', 'RD', 'FACS', 'FACP', 'FACC', 'FAAFP', 'MBBS', 'DNP', 'MSN', 'BSN', 'ARNP',
]);
const TITLES = new Set(['dr', 'mr', 'mrs', 'ms', 'nurse']);

// A person's name with the credentials moved to the end: "Dr. John Roe M.D."
// reads "John Roe, MD".
function cleanPerson(text) {
  const name = [];
  const credentials = [];
  for (const raw of String(text ?? '').replace(/,/g, ' ').split(/\s+/)) {
    const word = raw.endsWith('.') ? raw.slice(0, -1) : raw;
    if (!word) continue;
    const bare = word.replace(/\./g, '');
    if (CREDENTIALS.has(bare)) {
      const credential = bare === 'PAC' ? 'PA-C' : bare;
      if (!credentials.includes(credential)) credentials.push(credential);
    } else if (!TITLES.has(word.toLowerCase())) {
      name.push(word);
    }
  }
  return name.join(' ') + (credentials.length ? ', ' + credentials.join(', ') : '');
}
