// OVL_STORE: saving, documents and the small services, for the other page scripts.

const STORED = 'stored:';

// The large text goes first: Chromium's JSON.stringify crashes the page on a
// huge text that follows one it keeps in two bytes a character (a name
// outside Latin-1).
function storeDocument(name, data) {
  return invoke('save_document', { data, name }).then((id) => STORED + id);
}

window.OVL_STORE = {
  save,
  flush,
  saving,
  lock() {
    // Reload also when the command failed: the reloaded page asks the lock
    // status again and shows the unlock screen only when the app is locked.
    return flush()
      .then(() => invoke('lock'))
      .then(() => undefined)
      .finally(() => window.location.reload());
  },
  quit() {
    return flush().then(() => invoke('quit_app'));
  },
  location() {
    return invoke('data_location');
  },
  saveDocument(name, bytes) {
    return flush().then(() => storeDocument(name, toB64(bytes)));
  },
  readDocument(ref) {
    const text = String(ref);
    const id = text.startsWith(STORED) ? text.slice(STORED.length) : text;
    return invoke('read_document', { id }).then(fromB64);
  },
  deleteDocument(ref) {
    if (typeof ref !== 'string' || !ref.startsWith(STORED)) return Promise.resolve();
    return invoke('delete_document', { id: ref.slice(STORED.length) }).then(() => undefined);
  },
  openExternal(url) {
    if (typeof url !== 'string' || !/^https?:\/\//i.test(url)) return undefined;
    return invoke('plugin:opener|open_url', { url }).then(() => undefined, () => undefined);
  },
  // The one base64 encoder of the page.
  toB64,
};

// The native commands the page calls by name. Each goes through the store's
// own invoke, so a stand-in for invoke stands in for them all.
const COMMANDS = {
  // The records as the program holds them now, as the start reads them.
  storedState() {
    return invoke('load_state').then(fromRows);
  },
  appVersion() {
    return this.invoke('app_version');
  },
  checkUpdate() {
    return this.invoke('check_update');
  },
  phoneStart(prompt) {
    return this.invoke('phone_start', { prompt });
  },
  phoneStop() {
    return this.invoke('phone_stop');
  },
  networkStatus() {
    return this.invoke('network_status');
  },
  voiceTranscribe(wavBase64, prompt) {
    return this.invoke('voice_transcribe', { wavBase64, prompt });
  },
  // The file dialogs: the chosen path, or nothing.
  chooseSavePath(options) {
    return this.invoke('plugin:dialog|save', options);
  },
  chooseOpenPath(options) {
    return this.invoke('plugin:dialog|open', options);
  },
  makeBackup(state, password, hint) {
    return this.invoke('make_backup', { state, password, hint });
  },
  saveBackup(path) {
    return this.invoke('save_backup', { path });
  },
  openBackup(path) {
    return this.invoke('open_backup', { path });
  },
  unlockBackup(password) {
    return this.invoke('unlock_backup', { password });
  },
  applyBackup() {
    return this.invoke('apply_backup');
  },
};

// The page's plumbing (commands, failure text, events, work that
// gives way to the saves) rides on the store too, unlisted: enumerating the store gives its operations alone.
// pathsTyped: whether a file dialog is a typed full path (the browser shell's
// prompt) rather than the window's file chooser.
const pathsTyped = () => Boolean(window.__OVL__ && window.__OVL__.pathsTyped);
// startShown: the page's start has drawn its first page (or its load-error
// card): the overlay that stood over the page from its first frame goes.
const PLUMBING = { invoke, errorText, on, emit, pathsTyped, afterSaves, startShown: closeStarting, ...COMMANDS };
for (const [name, value] of Object.entries(PLUMBING)) {
  Object.defineProperty(window.OVL_STORE, name, { value, writable: true, configurable: true });
}
