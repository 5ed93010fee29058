// The Master Ledger: one patient's lines, or every patient's while the frame
// says the household's ledger is shown (see 40-household-ledger.js).

// The "Show ledger for" choice: each patient, then the whole household.
function ledgerSwitcher() {
  const current = activeProfile();
  const options = patients().map((profile) => {
    const chosen = !householdLedgerShown() && profile === current ? ' selected' : '';
    return `<option value="${esc(profile.id)}"${chosen}>${esc(profile.name)}</option>`;
  });
  options.push(`<option value="all"${householdLedgerShown() ? ' selected' : ''}>Show All — Entire Household</option>`);
  return '<div class="ledger-switch"><label for="ledger-view">Show ledger for</label>'
    + `<select id="ledger-view" data-ledger-view>${options.join('')}</select></div>`;
}

// "all" shows the household and leaves the current patient as it is; a
// patient becomes current and gets their own ledger.
function chooseLedgerView(value) {
  if (value === 'all') {
    showHouseholdLedger(true);
    render('ledger');
    return;
  }
  const chosen = patients().find((profile) => String(profile.id) === value);
  if (!chosen) return;
  showHouseholdLedger(false);
  applyProfile(chosen.id);
  nav();
  render('ledger');
}

// The commit the patient's ledger on screen shows.
let ledgerDrawnAt = -1;

// The current patient's lines in their list order; the page never sorts them.
function patientLedger() {
  ledgerDrawnAt = commitsMade();
  const buttons = actionButton('import-records', '📄 Add A Bill Or EOB', '', 'btn ghost')
    + actionButton('plan-paste', '📋 Paste Claims From My Health Plan', '', 'btn ghost')
    + actionButton('add-payment', '+ Record Payment', '', 'btn ghost')
    + actionButton('add-encounter', '+ Add Encounter');
  return ledgerSwitcher() + pageHead(`Master Ledger — ${shownPatientName()}`, '', buttons)
    + encounterTable(D.encounters) + ledgerTotals(D.encounters);
}

renderers.ledger = () => (householdLedgerShown() ? householdLedger() : patientLedger());

// After a change that named the lines it touched, the patient's ledger on
// screen draws their rows and the totals again and nothing else, so that an
// edit costs the same at 20,000 lines as at 200: the screen shows the commit
// before, and the same lines are in the same order. False when it is to be
// drawn anew.
redrawnInPlace.ledger = () => {
  if (householdLedgerShown() || commitsMade() !== ledgerDrawnAt + 1) return false;
  const touched = linesNewestCommitTouched(householdOf());
  const list = longListOnScreen('ledger');
  const strip = $('#content .ledger-totals');
  if (!touched || !list || !strip) return false;
  const lines = Array.isArray(D.encounters) ? D.encounters : [];
  let at = 0;
  for (const line of lines) {
    if (!line || typeof line !== 'object') continue;
    if (list.items[at] !== line) return false;
    at += 1;
  }
  if (at !== list.items.length || !longListItemsChanged(list, touched)) return false;
  // A column grows to a changed line's widest word or amount.
  for (const [name, count] of Object.entries(ledgerChars([...touched]))) {
    const property = `--${name}-chars`;
    if (count > Number(list.table.style.getPropertyValue(property))) list.table.style.setProperty(property, String(count));
  }
  strip.outerHTML = ledgerTotals(lines);
  ledgerDrawnAt = commitsMade();
  return true;
};

CHANGE_ROUTES.push(['#content [data-ledger-view]', (select) => chooseLedgerView(select.value)]);
