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

// The current patient's lines in their list order; the page never sorts them.
function patientLedger() {
  const buttons = actionButton('import-records', '📄 Add A Bill Or EOB', '', 'btn ghost')
    + actionButton('plan-paste', '📋 Paste Claims From My Health Plan', '', 'btn ghost')
    + actionButton('add-payment', '+ Record Payment', '', 'btn ghost')
    + actionButton('add-encounter', '+ Add Encounter');
  return ledgerSwitcher() + pageHead(`Master Ledger — ${shownPatientName()}`, '', buttons)
    + encounterTable(D.encounters) + ledgerTotals(D.encounters);
}

renderers.ledger = () => (householdLedgerShown() ? householdLedger() : patientLedger());

CHANGE_ROUTES.push(['#content [data-ledger-view]', (select) => chooseLedgerView(select.value)]);
