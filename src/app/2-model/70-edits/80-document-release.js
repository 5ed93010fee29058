// Deleting stored documents that a change set free. One paper can be held by
// many things at once (a record, a plan letter, the call made from it, a
// line's EOB, the Import History, undo data), so a document goes only once
// the change is on disk and no "stored:" reference to it is left anywhere in
// what was saved; a failed save deletes nothing. Letter removal and the Undo
// of imports release their documents here too.

// A whole JSON string value "stored:ID"; a quote escaped inside some other
// text is not the start of one.
const STORED_VALUE = /(?<!\\)"stored:([A-Za-z0-9._-]+)"/g;

// The ids of the documents a state's JSON names, each once, in order of first appearance.
function storedIds(stateText) {
  const ids = new Set();
  for (const match of stateText.matchAll(STORED_VALUE)) ids.add(match[1]);
  return [...ids];
}

// The "stored:" references a value holds (at any depth), each once.
function documentRefsIn(value) {
  return value === undefined ? [] : storedIds(JSON.stringify(value)).map((id) => `stored:${id}`);
}

// Waits until every change made so far is written. False when the newest
// write failed, or the queue wrote nothing (saving is stopped or blocked).
async function changesWritten() {
  for (;;) {
    const asked = savesAsked;
    await OVL_STORE.flush();
    if (savingStopped || lastWriteFailed || savesWritten < asked) return false;
    // A change made while the last write ran waits behind it: wait for it too.
    if (savesWritten === savesAsked) return true;
  }
}

// refs: the "stored:" references of the documents a change may have freed.
// Each one that nothing refers to any more is deleted; a failed delete leaves
// the file where it is. Resolves to the references deleted.
async function releaseDocuments(refs) {
  const given = Array.isArray(refs) ? refs : [];
  const wanted = [...new Set(given)].filter((ref) => typeof ref === 'string' && ref.startsWith('stored:'));
  if (wanted.length === 0 || !(await changesWritten())) return [];
  const held = new Set(documentRefsIn(savedState()));
  const deleted = [];
  for (const ref of wanted) {
    if (held.has(ref)) continue;
    try {
      await OVL_STORE.deleteDocument(ref);
      deleted.push(ref);
    } catch {
      // The record is gone; its file only takes up room.
    }
  }
  return deleted;
}
