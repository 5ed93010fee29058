// The menu's footer: save status, version, Lock and Close. Drawn once.

// Lock and Close work before the first patient exists, when the dispatcher
// refuses most actions: they are no actions but sessions' ends (data-session).
const FOOTER_HTML = '<span id="ovl-save-status" class="demo-pill">Saved On This Computer</span>'
  + '<small>Your records never leave this device.</small>'
  + '<small id="ovl-version" class="muted"></small>'
  + '<div class="ovl-session-btns">'
  + '<button type="button" id="ovl-lock" class="btn small ghost" data-session="lock">🔒 Lock</button>'
  + '<button type="button" id="ovl-close" class="btn small ghost" data-session="close">Close</button>'
  + '</div>';

const SESSION_ENDS = {
  lock: () => endSession(() => OVL_STORE.lock()),
  close: () => closeApp(),
};

function drawFooter() {
  $('.sidebar-footer').innerHTML = FOOTER_HTML;
  OVL_STORE.appVersion().then((version) => {
    $('#ovl-version').textContent = `Version ${version}`;
  }, () => {});
}

let sessionEnding = false;

// The footer's Close, and the window's own close button once the page runs
// (the page's "close" event). A form with unsaved typing asks first; its
// "Yes, Throw It Away" closes, "Keep Working" leaves the page open.
function closeApp() {
  if (askBeforeClosing(() => closeApp())) return Promise.resolve();
  return endSession(async () => {
    try {
      await OVL_STORE.quit();
    } catch (err) {
      // The program may end before its answer leaves: one that no longer
      // answers has closed all the same. One that still answers refused.
      if (await OVL_STORE.appVersion().then(() => true, () => false)) throw err;
    }
    showClosed();
  });
}

// A browser tab outlives the program: once it has quit, the tab keeps
// nothing of the records on screen, only that Ovalune has closed.
function showClosed() {
  closeModal();
  document.title = 'Ovalune Has Closed';
  document.body.innerHTML = '<div id="ovl-closed"><div class="ovl-auth-card">'
    + '<div class="ovl-auth-brand"><div class="brand-mark">OVL</div>'
    + '<div><strong>Ovalune</strong><small>Personal Health Financial Records System</small></div></div>'
    + '<h2>Ovalune has closed.</h2>'
    + '<p>Everything was saved on this computer. You can close this tab.</p>'
    + '<p class="muted">To use Ovalune again, start it again and open the address it shows.</p></div></div>';
}

// Lock and Close save once more before they go: a change whose earlier save
// failed lives only in memory, and waiting for the queue alone would drop it.
// When that save fails too, the page stays open with the save-error dialog.
async function endSession(finish) {
  if (sessionEnding) return;
  sessionEnding = true;
  try {
    if (saveWasAsked()) saveAgain();
    await OVL_STORE.flush();
    if (lastWriteFails()) return;
    await finish();
  } catch {
    // A failed lock reloads all the same; a failed quit leaves the page open.
  } finally {
    sessionEnding = false;
  }
}
