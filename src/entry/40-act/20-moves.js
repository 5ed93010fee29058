// Moving a value from a chip or a box into a box: by drag, "Move To", "Put
// In" or "What Is This?". An occupied box asks first.

function moveValue(from, to, mode) {
  syncFromForm();
  const outcome = moveIn(E, from, to, mode);
  if (outcome.ask) askReplace(from, to, outcome.ask);
  else if (outcome.moved) rerender();
}

function askReplace(from, to, { label, current, value }) {
  const refs = `data-from="${esc(from)}" data-to="${esc(to)}"`;
  showPopover(`<h3>${esc(`${label} already has ${current}.`)}</h3><div class="top-actions">`
    + `<button type="button" class="btn" data-entry-action="replace-yes" ${refs}>${esc(`Replace It With "${value}"`)}</button>`
    + `<button type="button" class="btn ghost" data-entry-action="replace-add" ${refs}>Add To It</button>`
    + '<button type="button" class="btn ghost" data-entry-action="pop-close">Leave It</button></div>');
}

// A drop: words said for a line go only into that line's boxes.
function dropValue(from, to) {
  if (!from || from === to) return;
  if (crossesLine(E, from, to)) {
    tellInPopover(SAME_LINE_MESSAGE);
    return;
  }
  moveValue(from, to);
}

// "Move To" (a box) and "Put It In" (a chip): the chooser of target boxes.
function putInMenu(title, from) {
  const value = heldText(lookUp(E, from));
  if (!value) return;
  const options = allTargets(E, from).map((target) => `<option value="${esc(target.ref)}">${esc(target.label)}</option>`);
  showPopover(`<h3>${esc(`${title}: "${value}"`)}</h3>`
    + `<div class="field"><select id="entry-putin-to">${options.join('')}</select></div><div class="top-actions">`
    + `<button type="button" class="btn" data-entry-action="putin-go" data-from="${esc(from)}">Put It There</button>`
    + '<button type="button" class="btn ghost" data-entry-action="pop-close">Cancel</button></div>');
}

function putInChosen(from) {
  const chooser = popoverControl('entry-putin-to');
  const to = chooser ? chooser.value : '';
  hidePopover();
  if (to) moveValue(from, to);
}
