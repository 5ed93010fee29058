// How a ledger line is named on screens, and the line a communication is about.

// "CLAIM (OVL-0001)", or the reference alone for a line without a claim number.
function encLabel(line) {
  if (!line) return '';
  const ref = asText(line.ref);
  const claim = asText(line.claim);
  return claim ? `${claim} (${ref})` : ref;
}

// The current patient's line a communication belongs to: by its line uid, or,
// for older ones without one, by the claim number in its related text.
function encOfComm(note) {
  if (!note) return undefined;
  const lines = Array.isArray(D.encounters) ? D.encounters : [];
  if (note.encounterUid) return lines.find((line) => line && line.uid === note.encounterUid);
  if (note.related) return lines.find((line) => line && line.claim === note.related);
  return undefined;
}

function relText(note) {
  const line = encOfComm(note);
  if (line) return encLabel(line);
  return asText(note && note.related);
}
