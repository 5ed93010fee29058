// Each reader answers every input with its result's shape: a fault in a
// reader gives the empty result, never an exception to the screen using it.
function neverFails(read, empty) {
  return (...args) => {
    try {
      return read(...args);
    } catch {
      return empty();
    }
  };
}

window.OVL_BILLS = Object.freeze({
  // A paper read: { kind, forms } (see 90-read/50-read-paper.js).
  readPaper: neverFails(readPaperOf, () => ({ kind: 'none', forms: [] })),
  // What kind of paper it is, 'unread' for one with nothing to read (see kindOfPaper).
  kindOf: neverFails(kindOfPaper, () => 'none'),
  // A fillable claim form's typed boxes as the values of a claim ({ form }).
  readClaimForm: neverFails(formRead, () => formRead([])),
});
