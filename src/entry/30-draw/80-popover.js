// The entry form asks its own questions in a small popover over the form,
// with a dimmed backdrop; both are made inside the form's root when first
// needed, so a redraw of the form takes them away. Popovers keep their texts
// as written.

function showPopover(html) {
  const root = entryRoot();
  if (!root) return null;
  let backdrop = root.querySelector(':scope > .entry-pop-bg');
  let pop = root.querySelector(':scope > .entry-pop');
  if (!pop) {
    backdrop = document.createElement('div');
    backdrop.className = 'entry-pop-bg';
    pop = document.createElement('div');
    pop.className = 'entry-pop card';
    pop.setAttribute('role', 'dialog');
    root.append(backdrop, pop);
  }
  pop.innerHTML = html;
  backdrop.hidden = false;
  pop.hidden = false;
  const first = pop.querySelector('button, select, input, textarea');
  if (first) first.focus();
  return pop;
}

function hidePopover() {
  const root = entryRoot();
  if (!root) return;
  for (const part of root.querySelectorAll(':scope > .entry-pop, :scope > .entry-pop-bg')) part.hidden = true;
}

// A popover's own control, found inside the popover only.
function popoverControl(id) {
  const root = entryRoot();
  return root ? root.querySelector(`:scope > .entry-pop #${id}`) : null;
}

// A message with one "OK".
function tellInPopover(text) {
  showPopover(`<p>${esc(text)}</p><div class="top-actions">`
    + '<button type="button" class="btn" data-entry-action="pop-close">OK</button></div>');
}
