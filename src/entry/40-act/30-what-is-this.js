// "What Is This?" on a chip: the person says what the words are, by a kind
// (the value goes to that kind's box) or in their own words (kept under that
// name).

// The choice that reveals the box for the person's own name; no kind has it as a key.
const SOMETHING_ELSE = '*own';

function whatIsMenu(from) {
  const value = heldText(lookUp(E, from));
  if (!value) return;
  const kinds = OVL_TEMPLATES.KINDS.map(([kind, label]) => `<option value="${esc(kind)}">${esc(label)}</option>`);
  showPopover(`<h3>${esc(`What Is This? "${value}"`)}</h3>`
    + '<div class="field"><select id="entry-whatis-kind"><option value="">Choose what it is…</option>'
    + `${kinds.join('')}<option value="${SOMETHING_ELSE}">Something Else (I'll type what it is)</option></select></div>`
    + '<div class="field" id="entry-whatis-own" hidden><label for="entry-whatis-name">What do you think it is?</label>'
    + '<input type="text" id="entry-whatis-name" placeholder="For example: copay amt" autocomplete="off">'
    + `<div id="entry-whatis-dym" data-from="${esc(from)}"></div></div><div class="top-actions">`
    + `<button type="button" class="btn" data-entry-action="whatis-go" data-from="${esc(from)}">Done</button>`
    + '<button type="button" class="btn ghost" data-entry-action="pop-close">Cancel</button></div>');
}

// The kind chooser changed: "Something Else" shows the name box, focused.
function kindChosen(chooser) {
  const own = popoverControl('entry-whatis-own');
  if (!own) return;
  own.hidden = chooser.value !== SOMETHING_ELSE;
  if (!own.hidden) popoverControl('entry-whatis-name').focus();
}

// Each keystroke in the name box asks for suggestions.
function suggestKinds(input) {
  const place = popoverControl('entry-whatis-dym');
  if (!place) return;
  if (!input.value.trim()) {
    place.innerHTML = '';
    return;
  }
  const found = OVL_TEMPLATES.didYouMean(input.value);
  const from = esc(place.dataset.from);
  place.innerHTML = found.length
    ? '<p>Did you mean…?</p><div class="top-actions">'
      + found.map((kind) => `<button type="button" class="btn small ghost" data-entry-action="dym-pick" data-kind="${esc(kind.key)}" data-from="${from}">${esc(kind.label)}</button>`).join('')
      + '</div><p>Or keep your own words and click Done.</p>'
    : "<p>No match. Click Done to keep your own words; it's saved under exactly that name.</p>";
}

// "Done": no choice does nothing; a kind sends the value to its box; an own
// name keeps it under that name.
function nameValue(from) {
  const chooser = popoverControl('entry-whatis-kind');
  const choice = chooser ? chooser.value : '';
  if (!choice) return;
  if (choice !== SOMETHING_ELSE) {
    hidePopover();
    sendToKind(from, choice);
    return;
  }
  const name = popoverControl('entry-whatis-name').value.trim();
  if (!name) return;
  hidePopover();
  if (keepAsCustom(E, from, name)) rerender();
}

function sendToKind(from, kind) {
  const to = refForKind(E, kind, from);
  if (to) moveValue(from, to);
  else if (keepAsCustom(E, from, kindLabel(kind))) rerender();
}
