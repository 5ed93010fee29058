// Words that are in no box yet (Not Placed and a line's own words), as chips
// that can be dragged, put in or named; and the values kept under the
// person's own names.

// words: {heard, why}; removable: the Not Placed chips' "×".
function chipMarkup(ref, words, removable) {
  const why = asText(words.why);
  const text = why ? `${why} ${asText(words.heard)}` : asText(words.heard);
  const r = esc(ref);
  return `<span class="entry-chip" draggable="true" data-drag-ref="${r}"><span>${esc(text)}</span>`
    + `<button type="button" class="mini" data-entry-action="put-in" data-ref="${r}">Put In</button>`
    + `<button type="button" class="mini" data-entry-action="what-is" data-ref="${r}">What Is This?</button>`
    + (removable ? `<button type="button" class="mini" data-entry-action="drop-chip" data-ref="${r}" title="Remove it">×</button>` : '')
    + '</span>';
}

function leftoversMarkup(state) {
  let html = '';
  if (state.notPlaced.length) {
    html += '<div class="card"><h3>Not Placed</h3>'
      + "<p>These were said before any label, so OVL can't tell where they go. Drag each one into a box, use Put In, or What Is This?</p>"
      + `<div>${state.notPlaced.map((words, i) => chipMarkup(`n:${i}`, words, true)).join('')}</div></div>`;
  }
  if (state.custom.length) {
    html += '<div class="card"><h3>Saved Under Your Own Names</h3>'
      + state.custom.map((kept, i) => `<div class="entry-custom"><span>${esc(`${kept.name}: ${kept.value}`)}</span> `
        + `<button type="button" class="btn small ghost" data-entry-action="del-custom" data-index="${i}">Remove</button></div>`).join('')
      + '</div>';
  }
  return html;
}
