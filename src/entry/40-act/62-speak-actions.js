// The speak panel's actions, added to the form's table.
Object.assign(ENTRY_ACTIONS, {
  speak: () => speakPanel(true),
  'rec-start': () => recStart(),
  'rec-stop': () => recStop(),
  // The box's whole text becomes the words heard, and all of it is read.
  'put-these': () => {
    const box = speakPlace() && speakPlace().querySelector('#entry-heard');
    if (box) E.transcript = box.value;
    putThese();
  },
  'cheat-sheet': () => OVL_APP.openPrintable(`Words To Say — ${E.tpl.title}`, cheatSheetMarkup(E)),
});
