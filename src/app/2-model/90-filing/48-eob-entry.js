// What an EOB entered in the form adds to the filed EOB: the header's other
// values on the line's EOB, and an appeal deadline to follow up.

const EOB_EXTRA_FIELDS = ['memberId', 'group', 'network', 'checkNo', 'payee', 'appealBy', 'appealAddress'];

function eobAppealNote(household, batch, h, line) {
  const appealBy = asText(h.appealBy).trim();
  if (!appealBy) return;
  const claim = asText(h.claim).trim();
  const address = asText(h.appealAddress).trim();
  household.communications.unshift({
    uid: newUid(), date: asText(h.processedDate) || today(), type: 'Letter',
    subject: `EOB appeal deadline — claim ${claim || '(no number)'}`, related: '', encounterUid: line ? asText(line.uid) : '',
    status: 'Received', followup: appealBy, spokeWith: '', ref: claim,
    notes: `Appeal by ${fmtDate(appealBy)}${address ? `\nAppeal address: ${address}` : ''}`, importId: batch.importId,
  });
  sortNewestFirst(household.communications);
}

// The extras of the EOB the batch filed (h: the form's header). Returns its line, or undefined.
function fileEobEntryExtras(household, batch, h) {
  const line = objectsIn(household.encounters).find((candidate) => candidate.eob && candidate.eob.importId === batch.importId);
  if (line) {
    for (const key of EOB_EXTRA_FIELDS) line.eob[key] = asText(h[key]);
    line.eob.remarksText = asText(h.remarks);
  }
  eobAppealNote(household, batch, h, line);
  return line;
}
