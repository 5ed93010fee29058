// A batch of papers, one at a time: each PDF is read for its words (a scan or
// a picture is only shown), given the template it most likely fits, and
// handed to the chooser; the savers move the batch on.

// The template that fits a kind of paper the reader found; '' for none.
function templateOfKind(kind) {
  return Object.hasOwn(OVL_TEMPLATES.BY_ID, kind) ? kind : '';
}

// The item as the paper shown beside a template.
function paperOf(item, suggestion) {
  return {
    name: asText(item.name),
    bytes: item.bytes,
    kind: { image: 'image', paste: 'text', text: 'text' }[item.kind] || 'pdf',
    text: asText(item.text),
    textRead: !item.noRead,
    unreadable: Boolean(item.unreadable),
    suggest: item.forceKind === 'letter' ? 'letter' : asText(suggestion),
  };
}

// A batch's paper goes to the chooser beside the entry templates, which
// suggests the template its reader found. A letter added on an
// authorization's row goes straight to the letter form.
function paperChoice(item, suggestion) {
  const paper = paperOf(item, suggestion);
  if (item.forceKind === 'letter') {
    pendingEntryPaper = paper;
    return entryStart('letter');
  }
  return whatAreYouEntering(paper);
}

async function batchStart(items) {
  filingBatch = newBatch(items, { startedOn: pageOnScreen() });
  await batchNext();
}

// Reads a PDF item in place and gives its suggestion. A PDF that needs a
// password is marked locked, one that cannot be opened unreadable, one
// without words (a scan) noRead; an aborted signal rejects.
async function readPdfItem(item, signal) {
  const failed = (error) => {
    signal?.throwIfAborted();
    if (isPdfLocked(error)) item.locked = true;
  };
  let boxes = [];
  try {
    boxes = await pdfFormFields(item.bytes, signal);
  } catch (error) {
    failed(error);
    boxes = [];
  }
  if (item.locked) return '';
  let words = null;
  try {
    words = await pdfPaperWords(item.bytes, signal);
  } catch (error) {
    failed(error);
    if (!item.locked) item.unreadable = true;
  }
  const text = words ? asText(words.text).replace(/\n{3,}/g, '\n\n').trim() : '';
  const kind = OVL_BILLS.kindOf({ text, pages: words ? words.pages : [], boxes });
  if (kind === 'unread') {
    item.noRead = true;
    item.text = '';
    return '';
  }
  item.text = text;
  return templateOfKind(kind);
}

// A PDF that needs a password is stored nowhere: the batch passes over it.
function lockedPaper(item, batch) {
  const several = batch.items.length > 1;
  openModal("<h2>This PDF Can't Be Added</h2><div class=\"callout danger\"><strong id=\"locked-name\"></strong>"
    + `<p>${esc(PDF_LOCKED)}</p></div><div class="top-actions">`
    + `<button type="button" class="btn" data-action="file-skip">${several ? 'Skip This File' : 'OK'}</button></div>`);
  const shownName = $('#locked-name');
  if (shownName) shownName.textContent = asText(item.name);
}

// An item read for the chooser: its suggestion.
async function readBatchItem(item, signal) {
  if (item.kind === 'image') {
    try {
      await prepPicture(item);
    } catch {
      // Shown and stored as picked.
    }
    item.noRead = true;
    item.text = '';
    return '';
  }
  if (isPdfName(item.name)) return readPdfItem(item, signal);
  item.text = '';
  return '';
}

async function batchNext() {
  const batch = filingBatch;
  if (batchWaits(batch)) return;
  if (batch.i >= batch.items.length) {
    batchDone();
    return;
  }
  const item = batch.items[batch.i];
  const signal = readingDialog('Opening', item.name);
  const suggestion = await untilStopped(signal, readBatchItem(item, signal).catch(() => ''));
  // The batch was dropped or moved on while this one was read.
  if (filingBatch !== batch || batch.items[batch.i] !== item) return;
  // Cancel while it was read ends the batch as Cancel on the chooser does.
  if (signal.aborted) {
    await batchCancel();
    return;
  }
  if (item.locked) lockedPaper(item, batch);
  else paperChoice(item, suggestion);
}

// The next item, after the current one was skipped, saved or found saved before.
function batchAdvance() {
  if (!filingBatch) return Promise.resolve();
  filingBatch.i += 1;
  return batchNext();
}

function batchCancel() {
  const batch = filingBatch;
  if (!batch) {
    closeModal();
    return Promise.resolve();
  }
  if (batch.saved > 0) {
    batch.i = batch.items.length;
    return batchNext();
  }
  filingBatch = null;
  closeModal();
  return Promise.resolve();
}

ACTIONS['file-skip'] = () => batchAdvance();
ACTIONS['file-cancel'] = () => batchCancel();
ACTIONS['loose-next'] = () => {
  if (!pendingLoose.length) return undefined;
  const items = pendingLoose;
  pendingLoose = [];
  return batchStart(items);
};
