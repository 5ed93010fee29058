// Loading: the password step, then the stored rows (OVL_READY).

// Always resolves. A failed load blocks saving for the page's whole life, so
// that records that could not be read are never overwritten.
window.OVL_READY = authFlow()
  .then(() => invoke('load_state'))
  .then((rows) => {
    window.OVL_SAVED = fromRows(rows);
  })
  .catch((err) => {
    blocked = true;
    pending = null;
    window.OVL_LOAD_ERROR = errorText(err);
    window.OVL_SAVED = null;
  });
