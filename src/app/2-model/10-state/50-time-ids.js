// Ids made from the current time for elements that others point at by id
// (payments at ledger lines, lines at plans): the time in milliseconds plus
// an addend, moved up until no element of that list of any patient has it, so
// two made in one millisecond never share one.
function unusedTimeId(listKey, addend = 0) {
  const taken = new Set();
  eachHousehold((household) => {
    if (!Array.isArray(household[listKey])) return;
    for (const item of household[listKey]) if (item) taken.add(Number(item.id));
  });
  let id = Date.now() + addend;
  while (taken.has(id)) id += 1;
  return id;
}
