// The batch being filed, and storing its papers: the batch moves on one
// paper at a time through the screens of this area, which alone change it.

// The batch being filed, or null while none runs. At most one exists.
let filingBatch = null;

function currentBatch() {
  return filingBatch;
}

// While an entry form's own batch is being saved, its savers' calls to move
// the batch on must open nothing: the entry's saving moves on itself.
function batchWaits(batch) {
  return !batch || Boolean(batch.hold);
}

// The message (markup) when a paper's file could not be stored.
function fileNotSavedHtml(error) {
  return `<strong>The file couldn't be saved on this computer</strong> ${esc(OVL_STORE.errorText(error))}`;
}

// The same message as plain text, for a caller that shows it as text.
function fileNotSavedText(error) {
  return `The file couldn't be saved on this computer: ${OVL_STORE.errorText(error)}`;
}

// Stores an item's paper once per batch (the current one): its reference,
// '' for an item without bytes (typed or pasted), or null after fail(html,
// text) was told why storing failed, in which case the caller saves nothing.
async function storeBatchPaper(item, fail) {
  if (!item || item.bytes === undefined || item.bytes === null) return '';
  const batch = filingBatch;
  const key = item.shareKey ? asText(item.shareKey) : '';
  if (batch && !(batch.shared instanceof Map)) batch.shared = new Map();
  if (key && batch && batch.shared.has(key)) return batch.shared.get(key);
  let ref;
  try {
    ref = await OVL_STORE.saveDocument(asText(item.name), item.bytes);
  } catch (error) {
    fail(fileNotSavedHtml(error), fileNotSavedText(error));
    return null;
  }
  if (key && batch) batch.shared.set(key, ref);
  return ref;
}
