// The backup reminder above every page but the Backup page: while records
// exist and there is no backup, or the last one is more than 30 days old.

function hasRecordsToLose() {
  let found = false;
  eachHousehold((household) => {
    const filled = (list) => Array.isArray(list) && list.length > 0;
    if (filled(household.records) || filled(household.encounters)) found = true;
  });
  return found;
}

function backupNag(page) {
  if (page === 'backup' || !hasRecordsToLose()) return '';
  const days = daysSinceBackup();
  if (days !== null && days <= 30) return '';
  const lead = days === null ? 'You have no backup yet' : `Your last backup was ${days} days ago`;
  return `<div class="callout danger" style="margin-bottom: 14px"><strong>${lead}</strong>`
    + 'Your records are only on this computer. '
    + '<button type="button" class="btn small" style="margin-left: 8px" data-action="backup-make">Back Up Now</button></div>';
}

PAGE_NOTICES.backup = (page) => backupNag(page);
