// The whole household's ledger: every patient's lines in one table, newest
// first, with each patient's balance due.

// Every line with its patient, patients in menu order; then newest date
// first, lines of one date in that order, lines without a date last.
function householdLines() {
  const collected = [];
  for (const profile of patients()) {
    const household = householdOf(profile.id);
    if (!household) continue;
    for (const line of objectsIn(household.encounters)) {
      collected.push({ dos: line.dos, line, patientId: profile.id, name: profile.name });
    }
  }
  return sortEncounters(collected);
}

// A click on a row makes that patient current and opens the line there.
function householdRow({ line, patientId, name }) {
  return `<tr data-hh="${esc(`${asText(patientId)}|${asText(line.id)}`)}">`
    + `<td><b>${esc(name)}</b></td>${ledgerCells(line, false)}</tr>`;
}

// What Search reads of a household row, made without its markup.
function householdText({ line, name }) {
  return searchLower(asText(name)) + ledgerText(line, false);
}

function householdLedger() {
  const entries = householdLines();
  return ledgerSwitcher()
    + pageHead('Master Ledger — Entire Household', "Every family member's ledger in one view. Click a line to open it."
      + ' To add an encounter or payment, pick a family member above.')
    + listTable('household', ['Patient', ...LEDGER_HEADERS], entries, householdRow,
      'No encounters yet for anyone in the household.', (entry) => entry.line,
      { ...ledgerChars(entries.map((entry) => entry.line)), patient: longestPieceChars(entries, (entry) => entry.name, 24) },
      householdText)
    + ledgerTotals(entries, (entry) => entry.line)
    + familyBalances();
}

function familyBalances() {
  const rows = patients().map((profile) => {
    const household = householdOf(profile.id);
    const due = household ? sumField(household.encounters, 'balance') : 0;
    return `<div class="split"><span>${esc(profile.name)}</span><strong class="money">${fmt(due)}</strong></div>`;
  });
  return `<div class="card" style="margin-top: 16px"><h3>Balance Due By Family Member</h3><div class="list">${rows.join('')}</div></div>`;
}
