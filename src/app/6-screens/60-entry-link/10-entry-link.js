// What the entry screen (entry.js) uses of the page, handed to it through
// OVL_APP at start, and the dispatcher's actions that lead to it.

// Every patient as id and name, in the order of the patient list.
function entryProfiles() {
  return patients().map((patient) => ({ id: Number(patient.id), name: asText(patient.name) }));
}

// Each practice's name followed by its doctors' names, empty names dropped:
// the words the voice reader and the phone are told to expect.
function providerWords() {
  const words = [];
  for (const practice of Array.isArray(D.providers) ? D.providers : []) {
    if (!practice || typeof practice !== 'object') continue;
    const doctors = Array.isArray(practice.doctors) ? practice.doctors : [];
    for (const name of [practice.name, ...doctors]) {
      const text = asText(name).trim();
      if (text) words.push(text);
    }
  }
  return words;
}

// A recording (WAV bytes) turned into words on this computer: {text, seconds}.
// A failure rejects with the voice reader's message as text.
function voiceTranscribe(wav, prompt) {
  return OVL_STORE.voiceTranscribe(OVL_STORE.toB64(wav), asText(prompt))
    .catch((err) => Promise.reject(OVL_STORE.errorText(err)));
}

// A sheet for printing over the entry form; only its printable area prints.
// The caller escapes what it puts into html.
function openPrintable(title, html) {
  openModal(`<div class="print-area printable"><h1>${esc(title)}</h1>${html}</div>`
    + '<div class="top-actions no-print">'
    + '<button type="button" class="btn" data-action="print-page">🖨️ Print</button>'
    + '<button type="button" class="btn ghost" data-action="entry-back">Back To The Form</button></div>', true);
}

ACTIONS['entry-back'] = () => OVL_ENTRY.reopen();
