// Making ledger lines and keeping them in order.

// A new line's id: the time plus the addend of the way it is made. Payments
// point at lines by id, so it is unique over all patients' lines.
function newLineId(addend = 0) {
  return unusedTimeId('encounters', addend);
}

// A new ledger line with its numbering and starting marks over the given fields.
// Add it to its Household before making the next one, so ids and references ascend.
function newLine(fields = {}, addend = 0) {
  return {
    ...fields,
    id: newLineId(addend),
    uid: newUid(),
    ref: nextRef(),
    claimChecked: true,
    paymentsMigrated: true,
    holdStatus: '',
  };
}

// Newest date of service first; a stable sort, so lines of one date keep their
// order; lines without a date last. Sorts in place: D may be holding the list.
function sortEncounters(lines) {
  return lines.sort((a, b) => {
    const da = (a && a.dos) || '';
    const db = (b && b.dos) || '';
    if (!da || !db) return (da ? 0 : 1) - (db ? 0 : 1);
    return compareText(db, da);
  });
}
