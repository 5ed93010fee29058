// Loading: the records file's check, the password step, then the stored rows
// (OVL_READY).

// Resolves once the rows are loaded or loading has failed, whatever failed. A
// failed load blocks saving for the page's whole life, so that records that
// could not be read are never overwritten.
window.OVL_READY = recordsStep()
  .then(() => authFlow())
  .then(() => invoke('load_state'))
  .then((rows) => {
    window.OVL_SAVED = fromRows(rows);
  })
  .catch((err) => {
    blocked = true;
    pending = null;
    window.OVL_LOAD_ERROR = errorText(err);
    window.OVL_SAVED = null;
    return offerRecovery();
  });
