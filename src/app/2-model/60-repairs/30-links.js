// Repairs of links, references and claim numbers on ledger lines.

// The claim numbers that communications not yet linked to their line name;
// null when every communication is linked.
function claimsOfUnlinkedNotes(notes) {
  let claims = null;
  for (const note of notes) {
    if (!note || typeof note !== 'object' || note.encounterUid !== undefined) continue;
    claims ??= new Set();
    if (note.related != null && note.related !== '') claims.add(note.related);
  }
  return claims;
}

// Older communications named their line by its claim number in `related`.
// lineByClaim: the first line of each claim number, as the lines were before
// made-up numbers were cleared.
function linkCommunications(notes, lineByClaim) {
  for (const note of notes) {
    if (!note || typeof note !== 'object' || note.encounterUid !== undefined) continue;
    const related = note.related;
    const line = related != null && related !== '' ? lineByClaim.get(related) : undefined;
    note.encounterUid = line ? line.uid : '';
  }
}

function lacksRef(line) {
  return line.ref == null || line.ref === '';
}

// The lines without a reference, each with the date it is numbered by: an
// empty date sorts before every date, a missing one after them.
function unreferencedLines() {
  return { lines: [], dates: [] };
}

function noteUnreferenced(unreferenced, line) {
  unreferenced.lines.push(line);
  unreferenced.dates.push(line.dos == null ? '\uffff' : String(line.dos));
}

// Lines without a reference get the next ones, oldest date of service first,
// then by id. Lines of one date are few and mostly in order already, so only
// they are sorted with a comparison, and only when out of order.
function assignMissingRefs({ lines, dates }) {
  if (!lines.length) return;
  const byDate = new Map();
  for (let i = 0; i < lines.length; i++) {
    const sameDate = byDate.get(dates[i]);
    if (sameDate) sameDate.push(lines[i]);
    else byDate.set(dates[i], [lines[i]]);
  }
  let number = highestRef();
  // Texts sort by their characters, as compareText orders them.
  for (const date of [...byDate.keys()].sort()) {
    const sameDate = byDate.get(date);
    if (!inIdOrder(sameDate)) sameDate.sort(compareIds);
    for (const line of sameDate) line.ref = formatRef(++number);
  }
}

function inIdOrder(lines) {
  for (let i = 1; i < lines.length; i++) if (compareIds(lines[i - 1], lines[i]) > 0) return false;
  return true;
}

function compareIds(a, b) {
  if (a.id < b.id) return -1;
  return a.id > b.id ? 1 : 0;
}

// Claim numbers that earlier versions made up look real but are not. Tested once
// per line, so a number typed later in one of these forms stays.
const MADE_UP_CLAIM = /^(CLM-DEMO-|CLM-|SELF-)\d{6}$/;

function clearMadeUpClaim(line) {
  if (line.claimChecked === true) return;
  if (typeof line.claim === 'string' && MADE_UP_CLAIM.test(line.claim)) line.claim = '';
  line.claimChecked = true;
}
