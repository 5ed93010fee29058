// Making and restoring a backup is the program's work: the file's format,
// its compression and its encryption live on the native side, which streams
// the documents through them. The page asks for each step and shows how far
// the program has come.

// The bar of a backup dialog, filled by the program's "backup-progress"
// events ({done, total}) while a step runs; hidden until the first one.
function backupProgressBar(classes = 'progress') {
  return `<div id="bk-progress" class="${classes}" hidden><span></span></div>`;
}

function showBackupProgress(progress) {
  const bar = document.getElementById('bk-progress');
  if (!bar || !progress || !(progress.total > 0)) return;
  const share = Math.min(1, Math.max(0, Number(progress.done) / progress.total)) || 0;
  bar.hidden = false;
  bar.firstElementChild.style.width = `${(share * 100).toFixed(1)}%`;
}

// Follows the program's progress on whichever backup dialog is open; returns
// the function that stops following.
function followBackupProgress() {
  return OVL_STORE.on('backup-progress', showBackupProgress);
}
