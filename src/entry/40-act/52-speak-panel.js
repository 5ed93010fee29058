// Showing the speak panel and its status line.

function speakPlace() {
  const root = entryRoot();
  return root ? root.querySelector('#entry-speak') : null;
}

// Shows the panel (and hides the phone panel); scrolled into view when asked for.
function speakPanel(scroll) {
  const place = speakPlace();
  if (!place) return;
  place.innerHTML = speakPanelMarkup(E);
  place.hidden = false;
  const phone = entryRoot().querySelector('#entry-phone');
  if (phone) phone.hidden = true;
  drawStatus();
  setRecButtons(Boolean(recording && recording.state === E));
  if (scroll) place.scrollIntoView({ block: 'nearest' });
}

// The status line is the state's: it is shown again with the panel.
function showStatus(text, warning) {
  if (!E) return;
  E.recStatus = asText(text);
  E.recStatusWarns = Boolean(warning);
  drawStatus();
}

function drawStatus() {
  const place = speakPlace();
  const line = place ? place.querySelector('#entry-rec-status') : null;
  if (!line) return;
  line.textContent = E.recStatus;
  line.classList.toggle('flag', Boolean(E.recStatusWarns));
}

function setRecButtons(recordingNow) {
  const place = speakPlace();
  if (!place) return;
  const start = place.querySelector('[data-entry-action="rec-start"]');
  const stop = place.querySelector('[data-entry-action="rec-stop"]');
  if (start) start.disabled = recordingNow;
  if (stop) stop.disabled = !recordingNow;
}

// The microphone could not be used: why, as a warning, and where to turn it on.
function micHelp(err) {
  const why = err && typeof err.name === 'string' && err.name ? err.name : messageOf(err);
  showStatus(`The microphone couldn't be used (${why}).`, true);
  showPopover(micHelpMarkup());
}

// A failure's words: a command fails with its message as text.
function messageOf(err) {
  if (err && typeof err === 'object' && typeof err.message === 'string') return err.message;
  return asText(err);
}
