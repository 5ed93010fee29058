// Separators that never belong to a value's ends.
const EDGE = /^[\s.,;:!?…\-–—]+|[\s.,;:!?…\-–—]+$/g;

// Every heard value is cleaned before it is read.
function clean(text) {
  return asText(text).replace(EDGE, '').replace(/\s+/g, ' ').trim();
}

// The number one word stands for ("7", "seven", "oh", "twenty-six"), or null.
function smallNumber(word) {
  const w = asText(word).toLowerCase().replace(/[^a-z0-9-]/g, '');
  if (/^\d+$/.test(w)) return Number(w);
  if (SMALL.has(w)) return SMALL.get(w);
  if (TENS.has(w)) return TENS.get(w);
  const parts = /^([a-z]+)-([a-z]+)$/.exec(w);
  if (parts && TENS.has(parts[1]) && SMALL.has(parts[2])) return TENS.get(parts[1]) + SMALL.get(parts[2]);
  return null;
}
