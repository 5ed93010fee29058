// A label and its value (markup, values escaped by the caller) on one line of
// a detail card.
function detailRow(label, valueHtml) {
  return `<div class="split detail-row"><span class="muted">${esc(label)}</span><strong>${valueHtml}</strong></div>`;
}

// "first · second · third", the empty ones after the first left out.
function dotted(first, ...rest) {
  return [asText(first), ...rest.map(asText).filter(Boolean)].join(' · ');
}
