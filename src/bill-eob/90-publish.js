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
  classify: neverFails(classifyText, () => ''),
  parseBill: neverFails(parseBillText, emptyBill),
  parseEob: neverFails(parseEobText, emptyEob),
  textFromWords: neverFails(textFromWordRows, () => ''),
  iso: neverFails((text) => dateIn(cutText(text)), () => ''),
  moneys: neverFails((text) => rawLines(text).flatMap((line) => amountsIn(line).map((amount) => amount.value)), () => []),
  headerCols: neverFails((text) => headerColsOf(cutText(text)), () => []),
  // The entry forms' boxes as these papers fill them: a prefill, or null.
  billPrefill: neverFails(billPrefill, () => null),
  eobPrefill: neverFails(eobPrefill, () => null),
  claimFormPrefill: neverFails(form1500, () => null),
  // A fillable claim form's typed boxes as the values of a claim ({ form }).
  readClaimForm: neverFails(formRead, () => formRead([])),
});
