// What a dialog says of a change's save, as the footer's chip does: that it
// is being saved until the program has written it, then "Saved On This
// Computer"; a write that failed says so in the same place. All of it is
// heard from the save queue: "queued" gives a change's save ticket as the
// model hands the save over, "saved" the newest ticket a write held.

// The newest ticket written; -1 before the first write (the start's held
// save has the ticket 0).
let writtenUpTo = -1;
// The ticket of the newest save handed to the queue since the user's newest
// press; null when nothing the press did queued a save.
let heardTicket = null;

const NOTE_TEXTS = {
  saving: 'Saving On This Computer\u2026',
  saved: 'Saved On This Computer',
  failed: 'Not Saved \u2014 See Message',
};

// From the page's start: every element of a ticket shows its save's state.
function followSaves() {
  OVL_STORE.on('queued', (ticket) => {
    heardTicket = ticket;
  });
  OVL_STORE.on('saved', (upTo) => {
    if (typeof upTo === 'number' && upTo > writtenUpTo) writtenUpTo = upTo;
    showSaveStates(false);
  });
  OVL_STORE.on('save failed', () => showSaveStates(true));
}

function saveStateOf(ticket) {
  return ticket <= writtenUpTo ? 'saved' : 'saving';
}

// An element that changes with its save: its text for each state (a part
// shown only once saved has none).
function savingElement(tag, ticket, texts, inner = null) {
  const state = saveStateOf(ticket);
  const shown = inner === null ? esc(texts[state]) : inner;
  const states = inner === null
    ? Object.entries(texts).map(([name, text]) => ` data-${name}="${esc(text)}"`).join('')
    : ' data-saved-only';
  return `<${tag} data-save-ticket="${ticket}" data-save-state="${state}"${states}`
    + `${inner !== null && state !== 'saved' ? ' hidden' : ''}>${shown}</${tag}>`;
}

function showSaveStates(failed) {
  for (const element of document.querySelectorAll('[data-save-ticket]')) {
    let state = saveStateOf(Number(element.dataset.saveTicket));
    if (state !== 'saved' && failed) state = 'failed';
    if (element.dataset.saveState === state) continue;
    element.dataset.saveState = state;
    if (element.hasAttribute('data-saved-only')) element.hidden = state !== 'saved';
    else element.textContent = element.dataset[state];
  }
}

// A press of the user's starts with nothing heard: a change it makes that
// queues nothing then shows no save state, whatever was shown before it.
function forgetHeardTicket() {
  heardTicket = null;
}

// The ticket of the newest change's save, or null when it queued none.
function changeTicket() {
  return heardTicket;
}

// The head of a summary of the newest change: whether it is saved yet;
// nothing when its save was not queued.
function savedNote(ticket = heardTicket) {
  return ticket === null ? '' : savingElement('strong', ticket, NOTE_TEXTS);
}

// A dialog's heading that says Saved once the newest change is written.
function savedHeading(saved, saving, ticket = heardTicket) {
  if (ticket === null) return `<h2>${esc(saved)}</h2>`;
  return savingElement('h2', ticket, { saving, saved, failed: 'Not Saved' });
}

// Markup shown only once the newest change is written (a message that says
// it was saved).
function onceSaved(html, ticket = heardTicket) {
  return ticket === null ? html : savingElement('div', ticket, null, html);
}
