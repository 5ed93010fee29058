// The last backup of the records on this computer: made here, or the one they
// were restored from. It describes this computer, so a backup never carries it.

const DAY_MS = 86400000;

// Whole days since the last backup, or null when there is none (or its date
// cannot be read).
function daysSinceBackup() {
  const last = D && D.lastBackup;
  if (!last || typeof last !== 'object') return null;
  const made = Date.parse(last.date);
  if (Number.isNaN(made)) return null;
  return Math.floor((Date.now() - made) / DAY_MS);
}

// A backup was written and checked: when it was made and where it went.
function recordBackup(created, path) {
  D.lastBackup = { date: created, path };
  commitChange();
}

// After a restore the records are the backup's own, so the reminder counts
// from when that backup was made; a date that cannot be read keeps this
// computer's own.
function lastBackupAfterRestore(created, path) {
  if (Number.isNaN(Date.parse(created))) return D.lastBackup || null;
  return { date: created, path };
}
