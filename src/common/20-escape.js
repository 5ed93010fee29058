// HTML escaping. Every value from the records, the user or a file goes through
// esc before it is put into markup, in text and in attribute values alike.
const HTML_ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', "'": '&#39;', '"': '&quot;' };

function esc(value) {
  return asText(value).replace(/[&<>'"]/g, (ch) => HTML_ENTITIES[ch]);
}
