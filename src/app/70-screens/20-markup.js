// Small pieces of markup that many screens share.

// The button that opens a stored document, or a muted dash. Callers rewrite
// the exact class text and caption, so both stay as they are.
function docLink(ref, title) {
  if (typeof ref !== 'string' || !ref.startsWith('stored:')) return '<span class="muted">—</span>';
  return `<button type="button" class="tag demo-file-link" data-action="open-file" data-ref="${esc(ref)}"`
    + ` data-title="${esc(title || 'Document')}">Open PDF</button>`;
}

// A card in the empty style; the caller escapes any values inside the markup.
function emptyCard(html) {
  return `<div class="card empty-card">${html ?? ''}</div>`;
}
