// An authorization's plan letters: chips that open and remove them, and the
// "+ Letter" button that adds one (its batch is 7-flows/10-batch/50-letter-file.js).

// An older authorization's own letter, then one chip per letter, then "+ Letter".
function authLetters(auth) {
  const own = blank(auth.file) ? '' : docLink(auth.file, `${asText(auth.id)} — ${asText(auth.service)}`);
  const chips = objectsIn(auth.letters).map((letter) => {
    const open = docLink(letter.ref, `${asText(letter.kind)} letter — ${asText(auth.id)}`)
      .replace('>Open PDF</button>', `>📄 ${esc(letter.kind)} ${esc(fmtDate(letter.date))}</button>`);
    return `<span class="letter-chip">${open}<button type="button" class="letter-x" data-action="remove-letter"`
      + ` data-auth="${esc(auth.uid)}" data-ref="${esc(letter.ref)}" title="Remove this letter">✕</button></span>`;
  }).join('');
  return `${own}${chips}<button type="button" class="btn small ghost" data-action="add-letter" data-auth="${esc(auth.uid)}">+ Letter</button>`;
}
