// Provider Ledgers: the current patient's balance with each practice, and a
// practice's own lines on request.

// The current patient's lines with a practice.
function practiceLines(practiceId) {
  return objectsIn(D.encounters).filter((line) => hasPracticeId(line) && Number(line.providerId) === Number(practiceId));
}

// Each practice's outstanding balance for the current patient by its id (a
// number), added as sumField adds them, in one pass over thousands of lines.
function balancesByPractice() {
  const sums = new Map();
  for (const line of objectsIn(D.encounters)) {
    if (!hasPracticeId(line)) continue;
    const id = Number(line.providerId);
    sums.set(id, (sums.get(id) ?? 0) + (readAmount(line.balance) ?? 0));
  }
  return sums;
}

function doctorsWithNpi(practice) {
  const doctors = Array.isArray(practice.doctors) ? practice.doctors.filter((name) => !blank(name)) : [];
  return doctors.map((name) => {
    const npi = (doctorInfoOf(practice, name) || {}).npi;
    return blank(npi) ? esc(name) : `${esc(name)} (NPI ${esc(npi)})`;
  });
}

// Type and phone on lines of their own, then the NPI; the TIN follows the last line.
function practiceCardLines(practice) {
  const lines = [esc(practice.type), esc(practice.phone)];
  if (!blank(practice.npi)) lines.push(`NPI ${esc(practice.npi)}`);
  if (!blank(practice.tin)) lines[lines.length - 1] += ` · TIN ${esc(practice.tin)}`;
  return lines.join('<br>');
}

function practiceCard(practice, balances) {
  const doctors = doctorsWithNpi(practice);
  return `<div class="card provider-card"><h3>${asWritten(practice.name)}</h3><p>${practiceCardLines(practice)}</p>`
    + (doctors.length > 0 ? `<p class="muted">Doctors: ${doctors.join('; ')}</p>` : '')
    + `<p><b>${fmt(roundCents(balances.get(Number(practice.id)) ?? 0))} outstanding</b></p>`
    + `<button type="button" class="btn small" data-provider="${esc(practice.id)}">Open Ledger</button></div>`;
}

renderers.providers = () => {
  const balances = balancesByPractice();
  return pageHead(`Provider Ledgers — ${shownPatientName()}`,
    `Outstanding balances are for ${shownPatientName()}. Open a provider to see that patient's ledger lines with them.`)
    + `<div class="grid three">${practiceList().map((practice) => practiceCard(practice, balances)).join('')}</div>`
    + '<div id="provider-detail" style="margin-top: 16px"></div>';
};

// Open Ledger: the practice's lines for the current patient, under the cards.
function openPracticeLedger(practiceId) {
  const box = $('#provider-detail');
  const practice = practiceById(practiceId);
  if (!box || !practice) return;
  const name = esc(practice.name);
  box.innerHTML = pageHead(`${name} — Ledger For ${shownPatientName()}`, '',
    actionButton('add-payment', '+ Record Payment', '', 'btn ghost')
    + actionButton('add-encounter', '+ Add Encounter', ` data-pid="${esc(practice.id)}"`))
    + encounterTable(practiceLines(practice.id), `No encounters with ${name} yet for ${shownPatientName()}.`);
  titleCaseControls(box);
  keepWordsWhole(box);
  showLongLists(box);
}
