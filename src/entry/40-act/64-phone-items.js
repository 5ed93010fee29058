// What the phone sends (a PhoneItem) goes into the open form as words said
// at the computer do. The phone was told "Sent to OVL.", so nothing is
// dropped: what arrives while no form is on show is kept in memory and put
// into the next form shown, with a note that it came from the phone.

// Items that came while no form was on show, oldest first.
const heldPhoneItems = [];

// The payload as {kind, text, seconds, error}, whatever came.
function phoneArrival(payload) {
  const item = payload && typeof payload === 'object' ? payload : {};
  return {
    kind: item.kind === 'recording' ? 'recording' : 'text',
    text: asText(item.text).trim(),
    seconds: Number(item.seconds),
    error: asText(item.error),
  };
}

// What went wrong with an item, or empty: a recording the computer could not
// turn into words, or one in which no words were heard.
function phoneTrouble(item) {
  if (item.error) return `A recording arrived from the phone, but: ${item.error}`;
  if (!item.text && item.kind === 'recording') return 'A recording arrived from the phone, but no words were heard in it.';
  if (textTooLong(item.text)) return `${item.kind === 'recording' ? 'A recording' : 'Text'} arrived from the phone, but: ${textTooLong(item.text)}`;
  return '';
}

function fromPhoneLine(item, whileClosed) {
  const seconds = Number.isFinite(item.seconds) ? item.seconds : 0;
  const how = item.kind === 'recording' ? ` (recording, ${seconds.toFixed(1)} s to turn into words)` : '';
  return `From your phone${whileClosed ? ' while no form was open' : ''}${how}: "${item.text}" — put in the form below.`;
}

function phoneLogShown() {
  const place = isOpen() ? phonePlace() : null;
  return Boolean(place && !place.hidden && place.querySelector('#entry-phone-log'));
}

function addToPhoneLog(text, warn) {
  phoneLogOf().unshift({ text, warn });
  const log = entryRoot() && entryRoot().querySelector('#entry-phone-log');
  if (log) log.innerHTML = phoneLogMarkup(phoneLogOf());
}

// The words join the transcript and go into the form; with the phone panel
// on show it stays on show, with the news at the top of its log.
function phoneItem(payload) {
  const item = phoneArrival(payload);
  if (!item.text && !item.error && item.kind === 'text') return;
  if (!isOpen()) {
    heldPhoneItems.push(item);
    return;
  }
  const logShown = phoneLogShown();
  const trouble = phoneTrouble(item);
  if (trouble) {
    if (logShown) {
      addToPhoneLog(trouble, true);
    } else {
      showStatus(trouble, true);
      speakPanel(false);
    }
    return;
  }
  addToTranscript(item.text);
  const dialog = entryDialog();
  const scrolled = dialog ? dialog.scrollTop : 0;
  const refused = readIntoForm(item.text);
  if (refused && !logShown) tellPhoneWordsKept(refused);
  if (logShown && E) {
    showPhoneOn(false);
    addToPhoneLog(refused ? `From your phone: "${item.text}" — in What Was Heard, but: ${refused}` : fromPhoneLine(item, false), Boolean(refused));
    // The drawing in between was shorter by the panel, which may have pulled the scroll up.
    const shown = entryDialog();
    if (shown) shown.scrollTop = scrolled;
  }
}

// The program was too full to take what the phone sent next (this page had
// not yet taken in what came before), and the phone was told so.
const PHONE_FULL = 'Ovalune was full: this page had not yet taken in what your phone sent before, so what it sent next was turned away and the phone said so. Send that again from the phone.';

function phoneFull() {
  if (!isOpen()) return;
  if (phoneLogShown()) {
    addToPhoneLog(PHONE_FULL, true);
  } else {
    showStatus(PHONE_FULL, true);
    speakPanel(false);
  }
}

// Phone words the form could not take stay in What Was Heard, with the reason.
function tellPhoneWordsKept(refused) {
  showStatus(`Words arrived from the phone and are in What Was Heard, but: ${refused}`, true);
  speakPanel(false);
}

function addToTranscript(words) {
  const before = asText(E.transcript).trim();
  E.transcript = before ? `${before}\n${words}` : words;
  E.dirty = true;
}

// Called once a form is on show: what the phone sent meanwhile goes in.
function takeHeldPhoneItems() {
  if (!heldPhoneItems.length || !isOpen()) return;
  syncFromForm();
  const words = [];
  for (const item of heldPhoneItems.splice(0)) {
    const trouble = phoneTrouble(item);
    E.notes.push(trouble ? `While no form was open: ${trouble}` : fromPhoneLine(item, true));
    E.dirty = true;
    if (trouble) continue;
    addToTranscript(item.text);
    words.push(item.text);
  }
  // Each item is read on its own, as it came; each drawing shows the notes.
  const refused = words.map((text) => readIntoForm(text)).filter(Boolean);
  if (refused.length === words.length) rerender();
  if (refused.length) tellPhoneWordsKept(refused[refused.length - 1]);
}
