// What a health plan's website says about a ledger line's claim, under its
// claim number: the newest version's status and date, and how many versions.
function planLine(line) {
  const text = planLineText(line);
  if (!text) return '';
  const look = planLatest(line).status === 'Denied' ? 'flag' : 'muted';
  return `<br><small class="${look}">${esc(text)}</small>`;
}

// The text of planLine(line).
function planLineText(line) {
  const latest = planLatest(line);
  if (!latest) return '';
  const count = line.planClaims.filter((version) => version && typeof version === 'object').length;
  const finalized = blank(latest.finalized) ? '' : ` ${fmtDate(latest.finalized)}`;
  const versions = count > 1 ? ` · ${count} versions` : '';
  return `Plan: ${asText(latest.status)}${finalized}${versions}`;
}
