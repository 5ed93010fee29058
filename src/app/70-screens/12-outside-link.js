// An address from the records as a link to the system browser: only a real
// http or https address is linked; anything else (javascript:, a file path, a
// typo) shows as plain text. The text shown defaults to the address.
function outsideLink(address, text) {
  const label = esc(text === undefined || text === null || text === '' ? address : text);
  let url = null;
  try {
    url = new URL(asText(address).trim());
  } catch {
    return label;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return label;
  return `<a href="${esc(url.href)}" target="_blank" rel="noopener noreferrer">${label}</a>`;
}
