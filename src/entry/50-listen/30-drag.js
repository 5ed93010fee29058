// Drag and drop: a box's ⠿ handle and every chip carry their reference under
// the form's own type; every box (its label and control together) takes a
// drop and is outlined while a drag is over it.

const DRAG_TYPE = 'text/ovl-entry';

function dragSource(event) {
  const source = event.target instanceof Element ? event.target.closest('[data-drag-ref]') : null;
  return source && insideForm(source) ? source : null;
}

// The box under a drag of the form's own type, or null.
function dropBox(event) {
  const box = event.target instanceof Element ? event.target.closest('.entry-field[data-ref]') : null;
  const types = event.dataTransfer ? [...event.dataTransfer.types] : [];
  return box && insideForm(box) && types.includes(DRAG_TYPE) ? box : null;
}

function clearDropHover() {
  for (const box of document.querySelectorAll('.entry-field.drop-hover')) box.classList.remove('drop-hover');
}

function onDragStart(event) {
  const source = E ? dragSource(event) : null;
  if (!source) return;
  syncFromForm();
  event.dataTransfer.setData(DRAG_TYPE, source.dataset.dragRef);
  event.dataTransfer.effectAllowed = 'move';
}

function onDragOver(event) {
  const box = dropBox(event);
  if (!box) return;
  event.preventDefault();
  event.dataTransfer.dropEffect = 'move';
  box.classList.add('drop-hover');
}

function onDragLeave(event) {
  const box = event.target instanceof Element ? event.target.closest('.entry-field.drop-hover') : null;
  if (box && !(event.relatedTarget instanceof Node && box.contains(event.relatedTarget))) box.classList.remove('drop-hover');
}

function onDrop(event) {
  const box = dropBox(event);
  if (!box) return;
  event.preventDefault();
  clearDropHover();
  dropValue(event.dataTransfer.getData(DRAG_TYPE), box.dataset.ref);
}
