// A service's facts set on a line of their own under its description, each
// after its label and run in one after another ("CPT/HCPCS 00790 · Modifier
// AA, P2 · Units 17", "Code 99213 Mod 25 Qty 1", "Proc: 97110 x4"): the
// row's code, modifiers and quantity, and why its adjustment was taken. The
// line says nothing else, so a description that merely names a code is
// never read as one.

// A hospital's revenue code ("0250") stands where its line has no procedure's code.
const FACT_CODE = String.raw`(?:(?:${CODE_BODY_SRC})(?:-[A-Z0-9]{2})*|0\d{3}(?![\d-]))`;
const FACT_MODIFIER = String.raw`[A-Z0-9]{2}`;
const FACT_COUNT = String.raw`\d{1,4}(?:\.\d{1,2})?`;
// Each fact as a label and its value; a count may also follow the code as "x4" or "× 4".
const FACT_PATTERNS = [
  ['code', new RegExp(String.raw`^(?:(?:cpt|hcpcs)(?:\s*\/\s*(?:cpt|hcpcs))?(?:\s+codes?)?|proc(?:edure)?(?:\s+codes?)?|(?:billing|service|procedure)\s+codes?|rev(?:enue)?\.?(?:\s+codes?)?|codes?|cd)\s*[:#]?\s*(${FACT_CODE}(?:\s+(?![x×]\d)${FACT_MODIFIER}(?![\w.]))*)(?:\s*[x×]\s*(${FACT_COUNT}))?(?![\w.])`, 'i')],
  ['modifiers', new RegExp(String.raw`^(?:modifiers?|mods?)\s*[:#]?\s*(${FACT_MODIFIER}(?:\s*[,/\s]\s*${FACT_MODIFIER})*)(?![\w.])`, 'i')],
  // A hospital's revenue code beside the procedure's code says nothing more of the row.
  ['rev', /^rev(?:enue)?\.?(?:\s+codes?)?\s*[:#]?\s*(0\d{3})(?![\w.])/i],
  // Why an adjustment was taken, to the line's end.
  ['adjLabel', /^(?:adj(?:ustment)?\.?\s+reason|reason\s+for\s+adjustment|adj(?:ustment)?)\s*:\s*(\S.*)$/i],
  // Who gave the care, to the next mark between facts (a name has its credentials after a comma).
  ['doctor', /^(?:provider|physician|doctor|clinician|therapist|practitioner|rendering(?:\s+provider)?|seen\s+by|performed\s+by)\s*:\s*([^·•|;]*[^·•|;\s])/i],
  // The tooth and its surfaces, boxes of their own elsewhere.
  ['tooth', /^tooth\s*[:#]?\s*([A-Z0-9]{1,2})(?![\w.])/i],
  ['surface', /^(?:surfaces?|surf)\.?\s*[:#]?\s*([A-Z]{1,5})(?![\w.])/i],
  ['qty', new RegExp(String.raw`^(?:units?|qty|quantity|count|days)\s*[:#]?\s*(${FACT_COUNT})(?![\w.])|^(${FACT_COUNT})\s+units?\b`, 'i')],
];
// Marks set between facts.
const FACT_SEPARATOR = /^(?:[·•|;,]|\s)+/;

// {code, modifiers, qty, adjLabel, doctor} of a line of such facts, or null when any of it is something else.
function runInFacts(text) {
  let rest = collapse(text);
  const found = { code: '', modifiers: '', qty: '', adjLabel: '', doctor: '' };
  const seen = new Set();
  while (rest) {
    const fact = FACT_PATTERNS.map(([box, pattern]) => [box, pattern.exec(rest)]).find(([box, match]) => match && !seen.has(box) && !found[box]);
    if (!fact) return null;
    const [box, match] = fact;
    // Modifiers are capitals and figures: a word of small letters is none.
    if (['code', 'modifiers'].includes(box) && /[a-z]/.test(match[1])) return null;
    if (box === 'code') {
      const coded = codeAndModifiers(match[1]);
      const [revenue, ...modifiers] = match[1].split(' ');
      Object.assign(found, coded.code ? coded : { code: revenue, modifiers: modifiers.join(', ') });
      if (match[2]) found.qty = match[2];
    } else if (box === 'adjLabel') {
      found.adjLabel = match[1];
    } else if (['rev', 'tooth', 'surface'].includes(box)) {
      if (box === 'rev' && !found.code) found.code = match[1];
    } else if (box === 'doctor') {
      found.doctor = doctorValue(match[1]);
      if (!found.doctor) return null;
    } else if (box === 'modifiers') {
      found.modifiers = modifiersOf(match[1]);
    } else {
      found.qty = match[1] || match[2];
    }
    seen.add(box);
    rest = rest.slice(match[0].length).replace(FACT_SEPARATOR, '');
  }
  return found.code || found.doctor ? found : null;
}
