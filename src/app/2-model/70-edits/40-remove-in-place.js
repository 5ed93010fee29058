// Takes the items a test picks out of a list in place (D may be holding the
// list) and returns them.
function removeWhere(list, picks) {
  if (!Array.isArray(list)) return [];
  const removed = [];
  const kept = [];
  for (const item of list) (picks(item) ? removed : kept).push(item);
  if (removed.length > 0) list.splice(0, list.length, ...kept);
  return removed;
}
