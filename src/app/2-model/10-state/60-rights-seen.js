// Whether the first-open rights screen was continued on these records.

function rightsSeenNow() {
  return Boolean(D && D.rightsSeen);
}

// Noted once, with the time it was first continued.
function markRightsSeen() {
  if (!rightsSeenNow()) D.rightsSeen = new Date().toISOString();
  commitChange();
}
