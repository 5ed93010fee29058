// The page's one path to the native side: the password step, loading the
// stored rows, the save queue with its footer chip, documents, and the small
// services (lock, quit, records folder, web links). Its pieces share one
// scope: other scripts see only the OVL_* globals it publishes.

// The bridge client: commands and their failures as text.

// The shell installs the bridge before any page script runs; it is looked up
// at each call so that a missing bridge fails the call, not the script.
function invoke(name, args) {
  try {
    const bridge = window.__OVL__;
    if (!bridge || typeof bridge.invoke !== 'function') {
      return Promise.reject('Ovalune cannot reach its records: the page was opened outside the program.');
    }
    return Promise.resolve(args === undefined ? bridge.invoke(name) : bridge.invoke(name, args));
  } catch (err) {
    return Promise.reject(err);
  }
}

// The one wording of a failure for the user: a command fails with its message
// as plain text; anything else thrown on the way (a JSON reader's error, a
// getter's bug) gives its message, or its text when it has none.
function errorText(err) {
  if (typeof err === 'string') return err;
  if (err && typeof err.message === 'string' && err.message) return err.message;
  return String(err);
}
