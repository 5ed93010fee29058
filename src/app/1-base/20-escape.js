// HTML escaping. Every value from the records, the user or a file goes through
// esc before it is put into markup, in text and in attribute values alike.
const HTML_ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', "'": '&#39;', '"': '&quot;' };

// Any value as text, never throwing: a crafted backup can put an object where a
// name belongs, and String() of {"toString": 1} throws. An object or list shows
// as its JSON, so what it held can still be seen and fixed.
function asText(value) {
  if (value === null || value === undefined) return '';
  if (typeof value === 'string') return value;
  if (typeof value === 'object') {
    try {
      return JSON.stringify(value) ?? '';
    } catch {
      return '';
    }
  }
  return String(value);
}

function esc(value) {
  return asText(value).replace(/[&<>'"]/g, (ch) => HTML_ENTITIES[ch]);
}
