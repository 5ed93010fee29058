// Addresses from the records as links to the system browser: only a real http
// or https address is linked; anything else (javascript:, a file path, a
// typo) shows as plain text.

// The address as a link may carry it, or null when it is no web address.
function webAddress(address) {
  let url = null;
  try {
    url = new URL(asText(address).trim());
  } catch {
    return null;
  }
  return url.protocol === 'http:' || url.protocol === 'https:' ? url.href : null;
}

// The text shown defaults to the address.
function outsideLink(address, text) {
  const label = esc(text === undefined || text === null || text === '' ? address : text);
  const href = webAddress(address);
  if (href === null) return label;
  return `<a href="${esc(href)}" target="_blank" rel="noopener noreferrer">${label}</a>`;
}
