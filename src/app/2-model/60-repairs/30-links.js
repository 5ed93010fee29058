// Repairs of links, references and claim numbers on ledger lines.

// Older communications named their line by its claim number in `related`.
function linkCommunications(household) {
  const lineByClaim = new Map();
  for (const line of household.encounters) {
    if (line && !lineByClaim.has(line.claim)) lineByClaim.set(line.claim, line);
  }
  for (const note of household.communications) {
    if (!note || typeof note !== 'object' || note.encounterUid !== undefined) continue;
    const related = note.related;
    const line = related != null && related !== '' ? lineByClaim.get(related) : undefined;
    note.encounterUid = line ? line.uid : '';
  }
}

// Lines without a reference get the next ones, oldest date of service first.
function assignMissingRefs(each = eachHousehold) {
  const missing = [];
  each((household) => {
    for (const line of household.encounters) {
      if (line && typeof line === 'object' && (line.ref == null || line.ref === '')) {
        missing.push({ line, date: dateSortKey(line.dos), id: line.id });
      }
    }
  });
  if (!missing.length) return;
  missing.sort(compareForRef);
  let number = highestRef();
  for (const { line } of missing) line.ref = formatRef(++number);
}

// An empty date sorts before every date, a missing one after them; then by id.
function compareForRef(a, b) {
  const byDate = compareText(a.date, b.date);
  if (byDate) return byDate;
  if (a.id < b.id) return -1;
  return a.id > b.id ? 1 : 0;
}

function dateSortKey(dos) {
  return dos == null ? '\uffff' : String(dos);
}

// Claim numbers that earlier versions made up look real but are not. Tested once
// per line, so a number typed later in one of these forms stays.
const MADE_UP_CLAIM = /^(CLM-DEMO-|CLM-|SELF-)\d{6}$/;

function clearMadeUpClaims(household) {
  for (const line of household.encounters) {
    if (!line || typeof line !== 'object' || line.claimChecked === true) continue;
    if (typeof line.claim === 'string' && MADE_UP_CLAIM.test(line.claim)) line.claim = '';
    line.claimChecked = true;
  }
}
