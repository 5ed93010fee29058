// "✏️ No, Let Me Fix It": how to change the form, what is still empty, and
// the form scrolled to the first place that wants a look.

function showFixHint() {
  const missing = missingList(E);
  const still = missing.length ? ` Still empty: ${missing.join(', ')}.` : '';
  tellInPopover('Every box is editable right here. Click any box to change it. Use × to clear a box, '
    + `Move To (or drag the ⠿ handle) to put a value in a different box.${still}`);
  const place = placeToFix();
  if (place) place.scrollIntoView({ block: 'center' });
}

// A warning first (a date that is not a full date, a code that looks wrong,
// words said for a line); else the first usual box still empty; else the
// first box.
function placeToFix() {
  const form = entryRoot() && entryRoot().querySelector('#entry-form');
  if (!form) return null;
  const warning = form.querySelector('.flag, .callout.warn');
  if (warning) return warning.closest('.entry-field') || warning;
  const usual = Object.hasOwn(USUAL_FIELDS, E.tpl.id) ? USUAL_FIELDS[E.tpl.id][0] : [];
  const empty = usual.find((id) => !holdsValue(E.header, id));
  const boxes = [...form.querySelectorAll('[data-box]')];
  return boxes.find((box) => empty && box.dataset.box === headerRef(empty)) || boxes[0] || null;
}
