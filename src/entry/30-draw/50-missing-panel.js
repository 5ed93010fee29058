// "Not Filled In Yet": the usual boxes still empty. It never blocks saving.
function missingMarkup(state) {
  const missing = missingList(state);
  if (!missing.length) return '';
  return '<div class="card"><h3>Not Filled In Yet</h3>'
    + `<div>${missing.map((text) => `<span class="tag">${esc(text)}</span>`).join(' ')}</div>`
    + '<p>You can still save. The entry is marked Incomplete until these are filled in.</p></div>';
}
