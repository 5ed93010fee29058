// One box of the form: its label (box number first), the control for its
// kind, the drag handle and the buttons of a box with a value, and the notes
// under it.

const FILLED_TITLES = {
  voice: 'Filled from what was said',
  pdf: "Filled from the PDF's typed words",
  moved: 'Moved here',
};

function filledMark(state, ref) {
  const mark = Object.hasOwn(state.filledBy, ref) ? state.filledBy[ref] : '';
  return Object.hasOwn(FILLED_TITLES, mark) ? mark : '';
}

function boxMarkup(state, ref, field) {
  const box = lookUp(state, ref);
  const value = box ? boxValue(box) : '';
  const mark = filledMark(state, ref);
  const id = `entry-box-${ref}`;
  const attributes = `id="${esc(id)}" class="entry-input${mark ? ` filled-${mark}` : ''}" data-box="${esc(ref)}"`
    + (mark ? ` title="${esc(FILLED_TITLES[mark])}"` : '');
  const grip = value ? `<span class="grip" draggable="true" data-drag-ref="${esc(ref)}" title="Drag this to another box">⠿</span>` : '';
  const tools = value
    ? `<button type="button" class="mini" data-entry-action="clear" data-ref="${esc(ref)}" title="Clear this box">×</button>`
      + `<button type="button" class="mini" data-entry-action="move" data-ref="${esc(ref)}">Move To</button>`
    : '';
  const label = field.box ? `${field.box} ${field.label}` : field.label;
  return `<div class="field entry-field${field.kind === 'longtext' ? ' full' : ''}" data-ref="${esc(ref)}">`
    + `<label for="${esc(id)}">${esc(label)}</label>`
    + `<div class="entry-row">${grip}${boxControl(field, value, attributes)}${tools}</div>`
    + `<div class="entry-notes" data-notes-for="${esc(ref)}">${boxNotes(state, ref, field)}</div></div>`;
}

function boxControl(field, value, attributes) {
  switch (field.kind) {
    case 'select': {
      const options = field.options.filter(Boolean);
      const chosen = (option) => (option === value ? ' selected' : '');
      // A value that is none of the choices is kept as one more, chosen.
      const own = value && !options.includes(value) ? [value] : [];
      return `<select ${attributes}><option value="">—</option>`
        + [...options, ...own].map((option) => `<option value="${esc(option)}"${chosen(option)}>${esc(option)}</option>`).join('')
        + '</select>';
    }
    case 'longtext':
      return `<textarea ${attributes} rows="2">${esc(value)}</textarea>`;
    case 'date':
      return dateBoxHtml(attributes, isFullDate(value) ? value : '');
    case 'money':
    case 'qty':
      return `<input type="text" inputmode="decimal" ${attributes} value="${esc(value)}">`;
    default:
      return `<input type="text" ${attributes} value="${esc(value)}">`;
  }
}

// What stands under a box: a date it cannot show, the words heard when they
// differ from the value, and the code flag.
function boxNotes(state, ref, field) {
  const box = lookUp(state, ref);
  if (!box) return '';
  const value = boxValue(box);
  const notes = [];
  if (field.kind === 'date' && value && !isFullDate(value)) notes.push(`<small class="flag">${esc(dateFlag(value))}</small>`);
  const heard = asText(box.values[field.id] && box.values[field.id].heard);
  if (filledMark(state, ref) === 'voice' && heard && heard !== value) notes.push(`<small class="muted">${esc(`Heard: "${heard}"`)}</small>`);
  const flag = codeFlag(field, value);
  if (flag) notes.push(`<small class="flag">${esc(flag)}</small>`);
  return notes.join('');
}
