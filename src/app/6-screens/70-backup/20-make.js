// Making a backup: the password form, then the program makes it, a place is
// picked and the program puts it there and proves it.

// What a backup holds of the model; lastBackup describes this computer, not the records.
function backupState() {
  const state = savedState();
  delete state.lastBackup;
  return state;
}

// The path a shell file dialog answered: a list gives its first element, an
// object its path; null when nothing was chosen.
function dialogPath(reply) {
  let path = reply;
  if (Array.isArray(path)) path = path[0];
  if (path && typeof path === 'object') path = path.path;
  return typeof path === 'string' && path !== '' ? path : null;
}

const BACKUP_FILTERS = [{ name: 'Ovalune Backup', extensions: ['ovlbackup'] }];

// Where the backup goes, in the words of the dialog that asks: the window's
// file chooser, or the browser's box for a typed path.
const PLACE_STEP = {
  chosen: '<li>Click <b>Choose Where To Save</b>. In the window that opens, click your thumb drive on the left '
    + '(by its name, or under <b>Other Locations</b>), then click <b>Save</b>.</li>',
  typed: '<li>Click <b>Choose Where To Save</b>. In the box that opens, keep the place offered in your Downloads '
    + 'folder, or type the full path of a file on your thumb drive (its folder is under <b>/media</b>), then click '
    + '<b>OK</b>.</li>',
};
// The chooser's title names what it does; the steps say where to click.
const SAVE_TITLE = 'Save Your Backup';
const placeWords = () => (OVL_STORE.pathsTyped() ? 'typed' : 'chosen');

// Whether a path is on a drive plugged into this computer: the folders where
// Linux puts a thumb drive or other removable drive.
const ON_A_DRIVE = /^\/(?:media|run\/media|mnt)\//;

function backupMakeHtml() {
  return '<h2>Make A Backup</h2>'
    + '<ol class="import-steps">'
    + '<li>Plug in your thumb drive (or other drive).</li>'
    + '<li>Choose a <b>backup password</b> below. Write it down and keep it somewhere safe — '
    + "<b>without it, the backup can't be opened, by you or anyone.</b></li>"
    + PLACE_STEP[placeWords()]
    + '</ol>'
    + '<form id="bk-form" class="form-grid">'
    + '<div class="field"><label for="bk-pw">Backup Password</label>'
    + '<input id="bk-pw" type="password" name="pw" minlength="6" required autocomplete="new-password"></div>'
    + '<div class="field"><label for="bk-pw2">Type It Again</label>'
    + '<input id="bk-pw2" type="password" name="pw2" minlength="6" required autocomplete="new-password"></div>'
    + '<div class="field full"><label for="bk-hint">Password Hint (Optional — Shown When Restoring)</label>'
    + '<input id="bk-hint" type="text" name="hint" maxlength="80" placeholder="Something only you would understand"></div>'
    + '<div id="bk-err" class="callout danger full" hidden></div>'
    + '<div class="top-actions full"><button type="submit" class="btn">Choose Where To Save</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>'
    + '</form>';
}

function backupMake() {
  openModal(backupMakeHtml());
  OVL_EYES($('#bk-form'));
}

function submitBackupForm(form) {
  const password = form.elements.pw.value;
  if (password !== form.elements.pw2.value) {
    const box = $('#bk-err');
    box.innerHTML = "<strong>The two passwords don't match</strong>Type the same password in both boxes.";
    box.hidden = false;
    return;
  }
  backupRun(password, form.elements.hint.value.trim());
}

const BACKUP_NOT_SAVED = '<h2>Backup Not Saved</h2>'
  + '<div class="callout warn"><strong>No place was chosen</strong>Nothing was saved. Click <b>Back Up Now</b> to try again.</div>'
  + '<button type="button" class="btn" data-action="backup-make">Try Again</button>';

function backupSavedHtml(path, made) {
  const megabytes = (made.size / 1048576).toFixed(1);
  const onDrive = ON_A_DRIVE.test(asText(path));
  let html = '<h2>Backup Saved</h2>'
    + `<div class="callout"><strong>${onDrive ? 'Your backup is on the drive' : 'Your backup is saved on this computer'}</strong>`
    + `${esc(path)} (${megabytes} MB) — `
    + `${counted(made.patients, 'patient')} and ${counted(made.documents, 'attached document')}. It was checked after saving.</div>`;
  if (made.missing.length > 0) {
    html += `<div class="callout warn"><strong>${counted(made.missing.length, 'attached document')} couldn't be found on this computer</strong>`
      + 'Everything else was backed up. Those documents were already missing before this backup.</div>';
  }
  const keep = onDrive ? 'Keep the drive somewhere safe, and keep your backup password where you can find it.'
    : 'Copy it to a thumb drive or another computer too, so it is safe if this computer is lost, and keep your backup'
      + ' password where you can find it.';
  return `${html}<p><b>${keep}</b> Make a new backup whenever you add records.</p>`
    + '<button type="button" class="btn" data-close-modal>Done</button>';
}

function backupFailedHtml(err) {
  return "<h2>The Backup Didn't Finish</h2>"
    + `<div class="callout danger"><strong>Nothing was changed on this computer</strong>${esc(OVL_STORE.errorText(err))}</div>`
    + '<div class="top-actions"><button type="button" class="btn" data-action="backup-make">Try Again</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Close</button></div>';
}

// The made backup waits in the program until it is saved; one that will not
// be saved is let go at once.
function letMadeBackupGo() {
  OVL_STORE.saveBackup(null).catch(() => {});
}

async function backupRun(password, hint) {
  openModal('<h2>Preparing Your Backup…</h2><p class="muted">Gathering every patient, record, and attached document,'
    + ' then locking it with your password. This can take a minute if you have many documents.</p>'
    + backupProgressBar());
  const stopFollowing = followBackupProgress();
  let waiting = false;
  try {
    await OVL_STORE.flush();
    // The large text goes first: Chromium's JSON.stringify (the browser shell's
    // bridge) crashes the page on a huge text that follows one it keeps in
    // two bytes a character, as a password may be.
    const made = await OVL_STORE.makeBackup(JSON.stringify(backupState()), password, hint);
    waiting = true;
    const chosen = dialogPath(await OVL_STORE.chooseSavePath({
      options: {
        title: SAVE_TITLE,
        defaultPath: `OVL Backup ${today()}.ovlbackup`,
        filters: BACKUP_FILTERS,
      },
    }));
    if (chosen === null) {
      openModal(BACKUP_NOT_SAVED);
      return;
    }
    // Saving takes the made backup, whatever comes of it.
    waiting = false;
    const written = await OVL_STORE.saveBackup(chosen);
    recordBackup(made.created, written);
    render('backup');
    openModal(backupSavedHtml(written, made));
  } catch (err) {
    openModal(backupFailedHtml(err));
  } finally {
    stopFollowing();
    if (waiting) letMadeBackupGo();
  }
}

ACTIONS['backup-make'] = () => backupMake();
FORM_SUBMITS['bk-form'] = (form) => submitBackupForm(form);
