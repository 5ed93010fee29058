// The entry form's own actions, by data-entry-action; the speak and phone
// panels add their own (62-speak-actions.js, 62-phone-panel.js), and saving
// its own (70-save.js).

// The box or chip a button names.
const refOf = (control) => asText(control.dataset.ref);

const ENTRY_ACTIONS = {
  'focus-form': () => {
    const first = entryRoot().querySelector('#entry-form input, #entry-form select');
    if (first) first.focus();
  },
  'remove-paper': () => {
    E.paper = null;
    rerender();
  },
  'add-line': () => {
    addLine(E);
    rerender();
  },
  'del-line': (control) => {
    if (deleteLine(E, control.dataset.line)) rerender();
  },
  'add-free': () => {
    E.free.push(emptyFreeRow());
    rerender();
  },
  'del-free': (control) => {
    if (deleteFreeRow(E, control.dataset.freeKey)) rerender();
  },
  'paste-block': () => {
    const block = entryRoot().querySelector('#entry-block');
    const refused = splitIntoRows(E, block ? block.value : '');
    if (refused) tellInPopover(refused);
    else rerender();
  },
  clear: (control) => {
    const box = lookUp(E, refOf(control));
    if (!box || box.kind !== 'box') return;
    clearBox(E, box);
    E.dirty = true;
    rerender();
  },
  move: (control) => putInMenu('Move To', refOf(control)),
  'put-in': (control) => putInMenu('Put It In', refOf(control)),
  'putin-go': (control) => putInChosen(asText(control.dataset.from)),
  'replace-yes': (control) => {
    hidePopover();
    moveValue(asText(control.dataset.from), asText(control.dataset.to), 'replace');
  },
  'replace-add': (control) => {
    hidePopover();
    moveValue(asText(control.dataset.from), asText(control.dataset.to), 'add');
  },
  'what-is': (control) => whatIsMenu(refOf(control)),
  'dym-pick': (control) => {
    hidePopover();
    sendToKind(asText(control.dataset.from), asText(control.dataset.kind));
  },
  'whatis-go': (control) => nameValue(asText(control.dataset.from)),
  'drop-chip': (control) => {
    const chip = lookUp(E, refOf(control));
    if (!chip || chip.kind !== 'chip') return;
    removeSource(E, chip);
    E.dirty = true;
    rerender();
  },
  'del-custom': (control) => {
    const index = Number(control.dataset.index);
    if (!Number.isInteger(index) || index < 0 || index >= E.custom.length) return;
    E.custom.splice(index, 1);
    rerender();
  },
  'pop-close': () => hidePopover(),
  fix: () => showFixHint(),
  'start-over': () => askStartOver(),
  'start-over-yes': () => startOver(),
  save: () => saveEntry(),
  cancel: () => cancel(false),
  'cancel-yes': () => throwAway(),
};
