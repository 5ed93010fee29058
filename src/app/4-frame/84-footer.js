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
// (the page's "close" event).
function closeApp() {
  return endSession(() => OVL_STORE.quit());
}

// Lock and Close save once more before they go: a change whose earlier save
// failed lives only in memory, and waiting for the queue alone would drop it.
// When that save fails too, the page stays open with the save-error dialog.
async function endSession(finish) {
  if (sessionEnding) return;
  sessionEnding = true;
  try {
    if (saveWasAsked()) persist();
    await OVL_STORE.flush();
    if (lastWriteFails()) return;
    await finish();
  } catch {
    // A failed lock reloads all the same; a failed quit leaves the page open.
  } finally {
    sessionEnding = false;
  }
}
