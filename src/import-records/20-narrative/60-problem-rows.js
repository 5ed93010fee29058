// One row of a problem list, whatever columns its document gave it: the
// problem's name without its codes, its ICD-10 codes, its onset and its
// status. Portals write the same problem many ways: "Fever\n(780.60)
// (R50.9)" with "Onset:\n22-Jun-2015" in the next cell, "Fever (finding),
// [SNOMED-CT: 386661006]", "(E66.3) (278.02) Overweight (SCT238131007)".

// The words a terminology adds after a concept's name.
const CONCEPT_TAGS = 'finding|disorder|situation|procedure|event|observable entity|morphologic abnormality|clinical finding';
// A code in brackets: a bare code, or one its system names.
const BRACKETED_CODE = new RegExp(
  `\\s*[([](?:(?:${CONCEPT_TAGS})|(?:(?:sct|snomed(?:[- ]?ct)?|icd[- ]?(?:9|10)(?:[- ]?cm)?)\\s*:?\\s*)?[a-z]?\\d[0-9a-z.]*)[)\\]]`, 'gi');
const ICD10_WRITTEN = /^[A-TV-Z]\d[0-9A-Z](?:\.[0-9A-Z]{1,4})?$/;
const ICD10_NAMED = /icd[- ]?10(?:[- ]?cm)?\s*:?\s*([A-Z]\d[0-9A-Z](?:\.[0-9A-Z]{1,4})?)\b/gi;
const PROBLEM_LABEL = /^\s*(onset|status|noted|resolved|since)\s*:\s*([\s\S]*)$/i;

const PROBLEM_ROW_COLUMNS = [
  ['status', /status/i],
  ['codes', /\bcodes?\b|code\(s\)/i],
  ['onset', /onset|effective|since|noted|\bdates?\b/i],
  ['name', /problem|condition|diagnos|concern|description|\bname\b/i],
];

function problemColumns(headers) {
  const roles = {};
  (headers || []).forEach((header, index) => {
    const found = PROBLEM_ROW_COLUMNS.find(([, pattern]) => pattern.test(String(header ?? '')));
    if (found && roles[found[0]] === undefined) roles[found[0]] = index;
  });
  return roles;
}

// The name as people say it: its first line with words, codes and concept tags left out.
function problemName(text) {
  const lines = String(text ?? '').split('\n').map((line) => line.replace(BRACKETED_CODE, '').trim());
  const line = lines.find((one) => /[a-z]/i.test(one)) || '';
  return line.replace(/^[\s,;:-]+|[\s,;:-]+$/g, '').replace(/\s+/g, ' ');
}

function writtenIcd10Codes(texts) {
  const codes = [];
  const add = (code) => {
    const upper = code.toUpperCase();
    if (ICD10_WRITTEN.test(upper) && !codes.includes(upper)) codes.push(upper);
  };
  for (const text of texts) {
    const value = String(text ?? '');
    for (const found of value.matchAll(ICD10_NAMED)) add(found[1]);
    for (const found of value.matchAll(/\(([A-Z]\d[0-9A-Z](?:\.[0-9A-Z]{1,4})?)\)/g)) add(found[1]);
  }
  return codes;
}

// A status cell's word: "Resolved\nas of\n01-Jun-2007" is Resolved.
function writtenStatus(text) {
  return String(text ?? '').replace(/\s+/g, ' ').replace(/\s+(?:as of|since|on)\b.*$/i, '').trim();
}

// headers: the table's headings; cells: the row's texts. Returns { name,
// codes, onset (yyyy-mm-dd, else as written), status }; the name is empty
// when the row names no problem.
function problemOfRow(headers, cells) {
  const texts = Array.isArray(cells) ? cells.map((cell) => String(cell ?? '')) : [];
  const roles = problemColumns(headers);
  const labelled = {};
  const unlabelled = [];
  texts.forEach((text, index) => {
    const found = PROBLEM_LABEL.exec(text);
    if (found) labelled[found[1].toLowerCase()] = found[2];
    else if (index !== roles.codes && index !== roles.status && index !== roles.onset) unlabelled.push(index);
  });
  const nameAt = roles.name !== undefined ? roles.name
    : unlabelled.find((index) => /[a-z]/i.test(texts[index]) && !looksLikeDate(texts[index]) && !isEmptyText(texts[index]));
  const rawName = nameAt === undefined ? '' : texts[nameAt];
  const onsetText = roles.onset !== undefined ? texts[roles.onset] : labelled.onset ?? labelled.noted ?? labelled.since ?? '';
  const statusText = roles.status !== undefined ? texts[roles.status] : labelled.status ?? (labelled.resolved !== undefined ? 'Resolved' : '');
  return {
    name: problemName(rawName),
    codes: writtenIcd10Codes([rawName, roles.codes !== undefined ? texts[roles.codes] : '']),
    onset: dateIn(onsetText) || (isEmptyText(onsetText) ? '' : onsetText.replace(/\s+/g, ' ').trim()),
    status: isEmptyText(statusText) ? '' : writtenStatus(statusText),
  };
}
