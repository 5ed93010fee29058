// What a health plan's website says about a ledger line's claim, under its
// claim number: the newest version's status and date, and how many versions.
function planLine(line) {
  const latest = planLatest(line);
  if (!latest) return '';
  const count = line.planClaims.filter((version) => version && typeof version === 'object').length;
  const finalized = blank(latest.finalized) ? '' : ` ${esc(fmtDate(latest.finalized))}`;
  const versions = count > 1 ? ` · ${count} versions` : '';
  const look = latest.status === 'Denied' ? 'flag' : 'muted';
  return `<br><small class="${look}">Plan: ${esc(latest.status)}${finalized}${versions}</small>`;
}
