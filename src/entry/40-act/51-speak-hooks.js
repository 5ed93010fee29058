// What the phone panel uses of the speak panel: putting words into the form
// (putThese), its status line (showStatus), showing it (speakPanel), and two
// small helpers. These are the plain forms, for a form without the speak
// panel; the speak panel's own pieces, joined after this one, define the same
// names and take their place, and this piece can then go.

// Reads words into the form as a reader's values, which never write over a
// different value; Other gets them as rows after its own.
function putThese(words) {
  syncFromForm();
  const text = words === undefined ? E.transcript : asText(words);
  if (!text.trim()) return;
  if (E.tpl.free) applyPrefill(E, { free: OVL_SPEECH.splitFree(text) }, 'voice');
  else applyPrefill(E, OVL_SPEECH.read(text, E.tpl), 'voice');
  rerender();
}

// The status line is the state's: it is shown with the speak panel.
function showStatus(text) {
  if (E) E.recStatus = asText(text);
}

function speakPanel() {}

// The form this state belongs to is the one on show.
function stillShown(state) {
  return E === state && isOpen();
}

// A failure's words: a command fails with its message as text.
function messageOf(err) {
  if (err && typeof err === 'object' && typeof err.message === 'string') return err.message;
  return asText(err);
}
