// The header card and the line cards of a template with boxes.

const HEADER_TITLES = {
  statement: 'About This Bill',
  eob: 'About This Claim',
  letter: 'About This Letter',
  cms1500: 'Form Boxes',
  ub04: 'Form Boxes',
};

function headerCard(state) {
  const { tpl } = state;
  if (!tpl.header.length) return '';
  const title = Object.hasOwn(HEADER_TITLES, tpl.id) ? HEADER_TITLES[tpl.id] : 'Form Boxes';
  const boxes = tpl.header.map((field) => boxMarkup(state, headerRef(field.id), field)).join('');
  return `<div class="card"><h3>${esc(title)}</h3><div class="form-grid">${boxes}</div></div>`;
}

// The lines, with a page heading before each page's first line on the claim
// forms, then the button that adds one.
function lineCards(state) {
  const { tpl } = state;
  if (!tpl.line.length) return '';
  const perPage = tpl.linesPerPage;
  const cards = state.lines.map((line, i) => {
    const page = perPage && i % perPage === 0
      ? `<h3 class="entry-page">${esc(`Page ${i / perPage + 1} (${perPage} lines per page on the paper)`)}</h3>`
      : '';
    return page + lineCard(state, line, i + 1);
  });
  const add = `＋ Add ${lineName(state)}${perPage ? ` (Adds A Page After Every ${perPage})` : ''}`;
  return `${cards.join('')}<button type="button" class="btn ghost" data-entry-action="add-line">${esc(add)}</button>`;
}

function lineCard(state, line, n) {
  const key = esc(line.key);
  const boxes = state.tpl.line.map((field) => boxMarkup(state, lineRef(line, field.id), field)).join('');
  const said = line.unplaced.length
    ? '<div class="callout warn"><strong>Said for this line, with no box named</strong>'
      + line.unplaced.map((words, i) => chipMarkup(`u:${line.key}:${i}`, words, false)).join('')
      + '<div>Drag each one into a box on this line, or use Put In.</div></div>'
    : '';
  return `<div class="card entry-line" data-line="${key}"><div class="section-head"><h3>${esc(`${lineName(state)} ${n}`)}</h3>`
    + `<button type="button" class="btn small ghost" data-entry-action="del-line" data-line="${key}">Delete This Line</button></div>`
    + `${said}<div class="form-grid">${boxes}</div></div>`;
}
