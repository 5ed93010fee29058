// Making ledger lines and keeping them in order.

// A new line's id: the time plus the addend of the way it is made, and above
// every line id of every patient, so a line kept with an id ahead of the clock
// (another computer's, a restored backup's) never meets a new one, and lines
// made in one millisecond follow each other. Payments point at lines by id.
function newLineId(addend = 0) {
  let highest = -Infinity;
  eachHousehold((household) => {
    for (const line of Array.isArray(household.encounters) ? household.encounters : []) {
      const id = Number(line && line.id);
      if (Number.isFinite(id) && id > highest) highest = id;
    }
  });
  return Math.max(Date.now() + addend, highest + 1);
}

// A new ledger line with its numbering and starting marks over the given fields.
// Add it to its Household before making the next one, so ids and references ascend.
/** @param {Partial<Encounter>} fields @returns {Encounter} */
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
