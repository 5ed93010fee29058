// What a health plan's website says about a line's claim: every version the
// plan pasted, oldest version first, and the stay's diagnosis.

function planVersionKind(version) {
  const text = asText(version);
  if (!text) return 'Original';
  if (text.startsWith('R')) return 'Reprocessed';
  if (text.startsWith('A')) return 'Adjusted';
  return 'Later version';
}

function planVersionRow(version) {
  const status = version.status === 'Denied' ? `<span class="flag">${esc(version.status)}</span>` : esc(version.status);
  return `<tr><td><b>${esc(version.id)}</b><br><small class="muted">${planVersionKind(version.version)}</small></td>`
    + `<td>${status}</td><td>${blank(version.desc) ? '—' : esc(version.desc)}</td>`
    + `<td>${esc(fmtDate(version.receivedDate))}</td><td>${esc(fmtDate(version.finalized))}</td></tr>`;
}

function planClaimsCard(line) {
  const versions = objectsIn(line && line.planClaims);
  if (versions.length === 0 && blank(line && line.planDx)) return '';
  const rows = [...versions].sort((a, b) => compareText(asText(a.version), asText(b.version))).map(planVersionRow);
  const diagnosis = blank(line.planDx) ? ''
    : `<p>Primary diagnosis on the plan's Admissions &amp; ER list: <b>${esc(line.planDx)}</b></p>`;
  const latest = planLatest(line);
  const denied = latest && latest.status === 'Denied'
    ? '<div class="callout danger"><strong>Denied by the plan</strong>The website doesn\'t say why. Ask the plan in writing for'
      + ' the denial reason and the EOB for this claim, and ask the provider whether they are billing you for it.</div>'
    : '';
  return '<div class="card"><h3>What Your Health Plan\'s Website Shows</h3>'
    + table(['Claim ID', 'Status', 'Description', 'Received', 'Finalized'], rows, '—')
    + diagnosis + denied
    + '<p><small class="muted">The plan\'s website shows no dollar amounts. Enter them from the EOB when it arrives'
    + ' (Edit Encounter).</small></p></div>';
}
