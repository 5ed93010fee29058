// Restoring a backup: pick the file, have the program read its header, ask
// its password (the program opens and unpacks it), confirm, have the program
// store its documents again, and replace the records with it.

// The file picked for restoring, its header and its path; the next restore
// replaces it.
let pendingRestore = null;

// A date and time from a file, on this computer's clock: the date as every
// date on the page (mm/dd/yyyy), the time in this computer's language.
function localDateTime(text) {
  const when = new Date(text);
  if (Number.isNaN(when.getTime())) return asText(text);
  return `${fmtDate(localDay(when))} ${when.toLocaleTimeString([], { hour: 'numeric', minute: '2-digit' })}`;
}

const NOT_A_BACKUP = "<h2>That Isn't A Backup File</h2>"
  + '<div class="callout warn"><strong>Nothing was changed</strong>Choose a file that ends in <b>.ovlbackup</b>, made with Back Up Now.</div>'
  + '<button type="button" class="btn" data-close-modal>Close</button>';

function restoreFailedHtml(heading, lead, err) {
  return `<h2>${heading}</h2>`
    + `<div class="callout danger"><strong>${lead}</strong>${esc(OVL_STORE.errorText(err))}</div>`
    + '<button type="button" class="btn" data-close-modal>Close</button>';
}

function restoreFormHtml(header) {
  const hint = typeof header.hint === 'string' && header.hint !== ''
    ? `<small class="muted full">Your hint: ${esc(header.hint)}</small>`
    : '';
  // The label is not locked with the password: a damaged file may misstate
  // it. What the backup holds is counted once it is open (restoreSummaryHtml).
  return '<h2>Restore A Backup</h2>'
    + `<p>This file says it was made <b>${esc(localDateTime(header.created))}</b> and holds`
    + ` ${esc(counted(header.patients, 'patient'))} and ${esc(counted(header.documents, 'document'))}.`
    + ' Ovalune counts what it really holds once it is open.</p>'
    + '<form id="rs-form" class="form-grid">'
    + '<div class="field full"><label for="rs-pw">Backup Password</label>'
    + '<input id="rs-pw" type="password" name="pw" required autocomplete="current-password"></div>'
    + hint
    + '<div id="rs-err" class="callout danger full" hidden></div>'
    + backupProgressBar('progress full')
    + '<div class="top-actions full"><button type="submit" class="btn">Open The Backup</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>'
    + '</form>';
}

async function backupRestore() {
  try {
    const chosen = dialogPath(await OVL_STORE.chooseOpenPath({
      options: { title: 'Choose Your Backup File', multiple: false, directory: false, filters: BACKUP_FILTERS },
    }));
    if (chosen === null) return;
    const header = await OVL_STORE.openBackup(chosen);
    if (!header || typeof header !== 'object') {
      openModal(NOT_A_BACKUP);
      return;
    }
    pendingRestore = { header, path: chosen };
    openModal(restoreFormHtml(header));
    OVL_EYES($('#rs-form'));
  } catch (err) {
    openModal(restoreFailedHtml("The Backup Couldn't Be Opened", 'Nothing was changed', err));
  }
}

// The program answers null when the password does not open the backup (a
// damaged file alike); a failure of its own (the drive, no room) has words.
async function backupOpen(password) {
  if (!pendingRestore) return;
  const submit = document.querySelector('#rs-form [type="submit"]');
  if (submit) submit.disabled = true;
  const stopFollowing = followBackupProgress();
  let figures;
  try {
    figures = await OVL_STORE.unlockBackup(password);
  } catch (err) {
    openModal(restoreFailedHtml("The Backup Couldn't Be Opened", 'Nothing was changed', err));
    return;
  } finally {
    stopFollowing();
    if (submit) submit.disabled = false;
  }
  if (!figures || typeof figures !== 'object') {
    const bar = document.getElementById('bk-progress');
    if (bar) bar.hidden = true;
    const box = document.getElementById('rs-err');
    if (box) {
      box.innerHTML = "<strong>That password doesn't open this backup</strong>Check for Caps Lock and try again.";
      box.hidden = false;
    }
    return;
  }
  confirmBox('Replace Everything On This Computer?', restoreSummaryHtml(figures), 'Restore This Backup',
    () => backupApply());
}

// What the backup holds, as the program counted it: the patients' names (null
// where a patient has none), the medical records and the documents.
function restoreSummaryHtml(figures) {
  const names = (Array.isArray(figures.names) ? figures.names : []).map((name) => name ?? '');
  return `<p>This backup from <b>${esc(localDateTime(figures.created))}</b> has ${counted(names.length, 'patient')}`
    + ` (${esc(names.join(', '))}), ${esc(counted(figures.records, 'medical record'))}, and`
    + ` ${esc(counted(figures.documents, 'attached document'))}.</p>`
    + '<div class="callout warn"><strong>Everything currently on this computer is replaced by the backup</strong>'
    + "If this computer has records that aren't in the backup, make a backup of this computer first.</div>";
}

// Documents a restore stored that no saved record names: they go again.
function forgetRestoredDocuments(ids) {
  const refs = Array.isArray(ids) ? ids : [];
  return Promise.allSettled(refs.map((id) => OVL_STORE.deleteDocument(`stored:${id}`)));
}

async function backupApply() {
  openModal("<h2>Restoring…</h2><p class=\"muted\">Putting your records and documents back. Don't close Ovalune.</p>"
    + backupProgressBar());
  const stopFollowing = followBackupProgress();
  let restored = null;
  try {
    await OVL_STORE.flush();
    restored = await OVL_STORE.applyBackup();
    const state = JSON.parse(restored.state);
    state.lastBackup = lastBackupAfterRestore(pendingRestore.header.created, pendingRestore.path);
    await saveRestoredState(state);
  } catch (err) {
    if (restored) await forgetRestoredDocuments(restored.documents);
    openModal(restoreFailedHtml("The Restore Didn't Finish", 'Your backup file is unchanged', err));
    return;
  } finally {
    stopFollowing();
  }
  window.location.reload();
}

// Writes the restored state as the last save before the reload. Until then no
// other save may take its place or follow it; a failure is thrown (the rows
// stay as they were) so that the page does not reload over it.
async function saveRestoredState(state) {
  let started = false;
  let failure = null;
  stopSaving();
  // The failure of the restore's own save is the restore's to report; one of
  // an earlier save still shows the dialog.
  hideSaveErrors();
  let ticket = null;
  const stopTaking = OVL_STORE.on('save failed', (text) => {
    if (started) failure = text;
    else onSaveError(text);
  });
  const stopHearing = OVL_STORE.on('writing', (upTo) => {
    if (ticket !== null && upTo >= ticket) started = true;
  });
  try {
    ticket = OVL_STORE.save(storedForm(state));
    await OVL_STORE.flush();
  } finally {
    stopTaking();
    stopHearing();
    showSaveErrors();
  }
  if (!started || failure !== null) {
    stopSaving(false);
    throw new Error(failure ?? 'The restored records could not be saved.');
  }
}

ACTIONS['backup-restore'] = () => backupRestore();
FORM_SUBMITS['rs-form'] = (form) => backupOpen(form.elements.pw.value || '');
