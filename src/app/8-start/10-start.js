// The page's start: wait for the password step and the stored rows, then build
// the model, make the current patient current and draw the frame.

// Handlers that live as long as the page.
function installPageHandlers() {
  installPageListeners();
  subscribeToPageEvents();
  // The entry screen calls the page only through this one object.
  window.OVL_APP = Object.assign(window.OVL_APP || {}, {
    asText,
    esc,
    activePatientId: () => activeProfileId,
    profiles: entryProfiles,
    openModal,
    closeModal,
    phoneStart,
    phoneStop,
    firewallStatus,
    openPrintable,
    providerWords,
    voiceTranscribe,
    entrySave,
    readPdfForTemplate,
    showPaperIn,
  });
}

// What the frame shows of the page's events, and closing: from here on the
// window's close button closes as the footer's Close does.
function subscribeToPageEvents() {
  showSaveErrors();
  followSaves();
  OVL_STORE.on('update found', () => render(pageOnScreen()));
  OVL_STORE.on('close', () => closeApp());
}

function scheduleUpdateCheck() {
  setTimeout(checkForUpdate, 3000);
}

async function startPage() {
  await window.OVL_READY;
  if (window.OVL_LOAD_ERROR !== undefined) {
    // Nothing else is set up: the bridge saves nothing while this page lives.
    $('#content').innerHTML = loadErrorCard(window.OVL_LOAD_ERROR);
    OVL_STORE.startShown();
    return;
  }
  // From here to the end nothing waits, so no save can finish and no handler
  // can run before the save-error dialog listens and the footer and the first
  // page exist.
  let saveHeld;
  try {
    saveHeld = loadModel();
  } catch (err) {
    // A model half built from the rows must never be written over them.
    stopSaving();
    $('#content').innerHTML = loadErrorCard(OVL_STORE.errorText(err));
    OVL_STORE.startShown();
    return;
  }
  installPageHandlers();
  document.title = 'Ovalune';
  drawFooter();
  nav();
  render('dashboard');
  OVL_STORE.startShown();
  showRightsFirst();
  // The page paints only once the task that drew it is over: the start's
  // save waits for the first page to be on screen.
  if (saveHeld) afterFirstPaint(saveAgain);
  scheduleUpdateCheck();
}

// Only in the page: unit tests load this script without a document and start nothing.
if (typeof window.addEventListener === 'function' && window.OVL_READY) {
  window.addEventListener('DOMContentLoaded', () => {
    startPage().catch((err) => console.error(err));
  });
}
