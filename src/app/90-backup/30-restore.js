// Restoring a backup: pick the file, check its header, ask its password,
// confirm, store its documents again and replace the records with it.

// The file picked for restoring: {bytes, header, body}; the next restore replaces it.
let pendingRestore = null;

// A date and time from a file, on this computer's clock and in its language.
function localDateTime(text) {
  const when = new Date(text);
  return Number.isNaN(when.getTime()) ? asText(text) : when.toLocaleString();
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
  return '<h2>Restore A Backup</h2>'
    + `<p>Backup made <b>${esc(localDateTime(header.created))}</b> · ${esc(header.patients)} patient(s)`
    + ` · ${esc(header.documents)} document(s)</p>`
    + '<form id="rs-form" class="form-grid">'
    + '<div class="field full"><label for="rs-pw">Backup Password</label>'
    + '<input id="rs-pw" type="password" name="pw" required autocomplete="current-password"></div>'
    + hint
    + '<div id="rs-err" class="callout danger full" hidden></div>'
    + '<div class="top-actions full"><button type="submit" class="btn">Open The Backup</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>'
    + '</form>';
}

async function backupRestore() {
  try {
    const chosen = dialogPath(await OVL_STORE.invoke('plugin:dialog|open', {
      options: { title: 'Choose Your Backup File', multiple: false, directory: false, filters: BACKUP_FILTERS },
    }));
    if (chosen === null) return;
    const picked = readBackupHeader(UNB64(await OVL_STORE.invoke('read_backup', { path: chosen })));
    if (picked === null) {
      openModal(NOT_A_BACKUP);
      return;
    }
    pendingRestore = picked;
    openModal(restoreFormHtml(picked.header));
    OVL_EYES($('#rs-form'));
  } catch (err) {
    openModal(restoreFailedHtml("The Backup Couldn't Be Opened", 'Nothing was changed', err));
  }
}

async function backupOpen(password) {
  if (!pendingRestore) return;
  let content;
  try {
    content = await openBackupContent(pendingRestore, password);
  } catch {
    const box = document.getElementById('rs-err');
    if (box) {
      box.innerHTML = "<strong>That password doesn't open this backup</strong>Check for Caps Lock and try again.";
      box.hidden = false;
    }
    return;
  }
  confirmBox('Replace Everything On This Computer?', restoreSummaryHtml(content), 'Restore This Backup',
    () => backupApply(content));
}

// What the backup holds, for the confirmation. A missing state counts as an empty one.
function restoreSummaryHtml(content) {
  const state = content.state && typeof content.state === 'object' ? content.state : {};
  const profiles = Array.isArray(state.profiles) ? state.profiles : [];
  const names = profiles.map((p) => (p && typeof p === 'object' ? p.name : '') ?? '');
  let records = 0;
  const households = state.householdData && typeof state.householdData === 'object' ? state.householdData : {};
  for (const household of Object.values(households)) {
    if (household && Array.isArray(household.records)) records += household.records.length;
  }
  const docs = content.docs && typeof content.docs === 'object' ? Object.keys(content.docs).length : 0;
  return `<p>This backup from <b>${esc(localDateTime(content.created))}</b> has ${profiles.length} patient(s)`
    + ` (${esc(names.join(', '))}), ${records} medical record(s), and ${docs} attached document(s).</p>`
    + '<div class="callout warn"><strong>Everything currently on this computer is replaced by the backup</strong>'
    + "If this computer has records that aren't in the backup, make a backup of this computer first.</div>";
}

// A stored document's id without its time and random parts: the file-name part.
function restoredName(oldId) {
  return oldId.replace(/^\d+-[0-9a-f]{8}-/, '');
}

async function backupApply(content) {
  openModal("<h2>Restoring…</h2><p class=\"muted\">Putting your records and documents back. Don't close Ovalune.</p>");
  try {
    if (!content.state || typeof content.state !== 'object' || Array.isArray(content.state)) {
      throw new Error('This backup holds no records to put back.');
    }
    const stateText = JSON.stringify(content.state);
    const docs = content.docs && typeof content.docs === 'object' ? content.docs : {};
    const newRefs = new Map();
    for (const [oldId, data] of Object.entries(docs)) {
      if (typeof data !== 'string') throw new Error(`The document ${oldId} in this backup is damaged.`);
      newRefs.set(oldId, await OVL_STORE.saveDocumentBase64(restoredName(oldId), data));
    }
    const state = JSON.parse(replaceStoredRefs(stateText, newRefs));
    state.lastBackup = D.lastBackup || null;
    await saveRestoredState(state);
  } catch (err) {
    openModal(restoreFailedHtml("The Restore Didn't Finish", 'Your backup file is unchanged', err));
    return;
  }
  window.location.reload();
}

// Writes the restored state as the last save before the reload. Until then no
// other save may take its place or follow it; a failure is thrown (the rows
// stay as they were) so that the page does not reload over it.
async function saveRestoredState(state) {
  let started = false;
  let failure = null;
  savingStopped = true;
  // The failure of the restore's own save is the restore's to report; one of
  // an earlier save still shows the dialog.
  stopShowingSaveErrors();
  const stopTaking = OVL_STORE.on('save failed', (text) => {
    if (started) failure = text;
    else onSaveError(text);
  });
  try {
    OVL_STORE.save(() => {
      started = true;
      return state;
    });
    await OVL_STORE.flush();
  } finally {
    stopTaking();
    showSaveErrors();
  }
  if (!started || failure !== null) {
    savingStopped = false;
    throw new Error(failure ?? 'The restored records could not be saved.');
  }
}

ACTIONS['backup-restore'] = () => backupRestore();
FORM_SUBMITS['rs-form'] = (form) => backupOpen(form.elements.pw.value || '');
