// The newest of the claim versions a health plan's website showed for a line.
// Versions sort by finalized date, then version, both as text; on a tie the
// later one in the list wins. The list keeps its order.
function planLatest(line) {
  const versions = line && line.planClaims;
  if (!Array.isArray(versions)) return null;
  let latest = null;
  for (const version of versions) {
    if (!version || typeof version !== 'object') continue;
    if (!latest || compareVersions(version, latest) >= 0) latest = version;
  }
  return latest;
}

function compareVersions(a, b) {
  const byDate = compareText(asText(a.finalized), asText(b.finalized));
  return byDate || compareText(asText(a.version), asText(b.version));
}
