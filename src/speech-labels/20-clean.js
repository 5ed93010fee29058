// Separators that never belong to a value's ends: white space and . , ; : ! ? … - – —
const EDGE_CHARACTER = /[\s.,;:!?…\-–—]/;
const isEdge = (text, at) => {
  const code = text.charCodeAt(at);
  // Letters and digits, most of what is tested, are never separators.
  if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90) || (code >= 97 && code <= 122)) return false;
  return EDGE_CHARACTER.test(text[at]);
};
// White space other than one space.
const LOOSE_SPACE = /[^\S ]| {2}/;

// Every heard value is cleaned before it is read: its ends trimmed of
// separators, its white space made single spaces. It runs once per hit and
// value, so it walks the ends itself.
function clean(text) {
  const t = onlyText(text);
  let start = 0;
  let end = t.length;
  while (start < end && isEdge(t, start)) start++;
  while (end > start && isEdge(t, end - 1)) end--;
  const inner = start === 0 && end === t.length ? t : t.slice(start, end);
  return LOOSE_SPACE.test(inner) ? inner.replace(/\s+/g, ' ') : inner;
}

// The number one word stands for ("7", "seven", "oh", "twenty-six"), or null.
function smallNumber(word) {
  const w = onlyText(word).toLowerCase().replace(/[^a-z0-9-]/g, '');
  if (/^\d+$/.test(w)) return Number(w);
  if (SMALL.has(w)) return SMALL.get(w);
  if (TENS.has(w)) return TENS.get(w);
  const parts = /^([a-z]+)-([a-z]+)$/.exec(w);
  if (parts && TENS.has(parts[1]) && SMALL.has(parts[2])) return TENS.get(parts[1]) + SMALL.get(parts[2]);
  return null;
}
