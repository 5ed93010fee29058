// Cells of the ledger tables.

// An amount, or a muted dash for one nobody gave (never "$0.00").
function money(value) {
  return blank(value) ? '<span class="muted">—</span>' : fmt(value);
}

// The text of money(value).
function moneyText(value) {
  return blank(value) ? '—' : fmt(value);
}

// The line's doctor under its practice, unless the practice is named after
// that very doctor.
function doctorLine(line) {
  const doctor = doctorShown(line);
  return doctor ? `<br><small class="muted">${esc(doctor)}</small>` : '';
}

// The text of doctorLine(line).
function doctorShown(line) {
  if (!line || blank(line.doctor)) return '';
  if (dKey(line.doctor) === dKey(provider(line.providerId))) return '';
  return asText(line.doctor);
}
