// The Backup page of the menu: the last backup, making one, restoring one, and
// where the records live.

function lastBackupCallout() {
  const days = daysSinceBackup();
  if (days === null) {
    return '<div class="callout danger"><strong>No Backup Yet</strong>Your records are saved only on this computer.'
      + ' If it breaks or is lost, a backup on a thumb drive is the only way to get them back.'
      + ' Make one now, and again after you add records.</div>';
  }
  const old = days > 30;
  const where = D.lastBackup.path ? esc(D.lastBackup.path) : 'your drive';
  return `<div class="callout${old ? ' warn' : ''}"><strong>Last Backup: ${esc(localDateTime(D.lastBackup.date))}</strong>`
    + `Saved to ${where}.${old ? ` That was ${days} days ago — make a new one.` : ''}</div>`;
}

renderers.backup = () => lastBackupCallout()
  + '<div class="grid two">'
  + '<div class="card"><h3>Make A Backup</h3><p>Saves <b>everything</b> — every patient, record, ledger line, and attached'
  + ' document — into one locked file on your thumb drive or other drive. Only someone with the backup password you'
  + ' choose can open it.</p><button type="button" class="btn" data-action="backup-make">Back Up Now</button></div>'
  + '<div class="card"><h3>Restore From A Backup</h3>'
  + '<button type="button" class="btn ghost" data-action="backup-restore">Restore A Backup…</button></div>'
  + '</div>'
  + '<div class="card" style="margin-top: 16px"><h3>Where Your Records Are Saved</h3>'
  + '<p>All of your information stays on this computer. The only thing Ovalune asks over the internet is whether'
  + ' a newer version exists, once at each start; your records are never sent.</p>'
  + '<p id="ovl-data-location" class="muted">Looking up the location…</p></div>';
