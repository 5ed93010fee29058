// Making ledger lines and keeping them in order.

// A new line's id: the time plus the addend of the way it is made, moved up
// until no line of any patient has it. Payments point at lines by id, so two
// lines made in one millisecond must not share one.
function newLineId(addend = 0) {
  const taken = new Set();
  eachHousehold((household) => {
    if (!Array.isArray(household.encounters)) return;
    for (const line of household.encounters) if (line) taken.add(Number(line.id));
  });
  let id = Date.now() + addend;
  while (taken.has(id)) id += 1;
  return id;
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
