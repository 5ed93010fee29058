// A batch of papers, one at a time: each PDF is read for its words (a scan or
// a picture is only shown), given the template it most likely fits, and
// handed to the chooser; the savers move the batch on.

// A PDF with fewer characters than this (white space aside) is a scan.
const SCAN_CHARACTERS = 40;
// A PDF with this many filled boxes is a fillable claim form.
const FORM_BOXES = 3;
const NOT_EOB = /explanation of benefits/i;
const CLAIM_FORM_UB = /UB-?04|CMS-?1450/i;

const isPdfName = (name) => /\.pdf$/i.test(asText(name));
const visibleCharacters = (text) => asText(text).replace(/\s/g, '').length;

// What the bill, EOB and statement readers make of a text: the template the
// paper most likely fits, or ''.
function readerSuggestion(text) {
  if (OVL_STATEMENT.looksLikeStatement(text) && !NOT_EOB.test(text)) return 'statement';
  const kind = OVL_BILLS.classify(text);
  if (kind === 'eob') return 'eob';
  if (kind === 'bill') return 'statement';
  if (kind === 'letter') return 'letter';
  return '';
}

// A PDF's suggestion, from its filled boxes (a count) and its text.
function pdfSuggestion(text, boxes) {
  if (boxes >= FORM_BOXES) return 'cms1500';
  const read = readerSuggestion(text);
  if (read) return read;
  if (CLAIM_FORM_UB.test(text)) return 'ub04';
  try {
    if (OVL_PLANPASTE.parseAuthLetter(text).authNo) return 'letter';
  } catch {
    // A letter reader's fault only loses the suggestion.
  }
  return '';
}

// The item as the paper shown beside a template.
function paperOf(item, suggestion) {
  return {
    name: asText(item.name),
    bytes: item.bytes,
    kind: { image: 'image', paste: 'text', text: 'text' }[item.kind] || 'pdf',
    text: asText(item.text),
    textRead: !item.noRead,
    suggest: item.forceKind === 'letter' ? 'letter' : asText(suggestion),
  };
}

async function fileFlowStart(items) {
  fileFlow = newBatch(items);
  await fileFlowNext();
}

// Reads a PDF item in place and gives its suggestion.
async function readPdfItem(item) {
  let boxes = 0;
  try {
    boxes = (await pdfFormFields(item.bytes)).length;
  } catch {
    boxes = 0;
  }
  let text = '';
  try {
    text = asText(await pdfText(item.bytes)).replace(/\n{3,}/g, '\n\n').trim();
  } catch {
    text = '';
  }
  if (visibleCharacters(text) < SCAN_CHARACTERS && boxes < FORM_BOXES) {
    item.noRead = true;
    item.text = '';
    return '';
  }
  item.text = text;
  return pdfSuggestion(text, boxes);
}

async function fileFlowNext() {
  const batch = fileFlow;
  if (batchWaits(batch)) return;
  if (batch.i >= batch.items.length) {
    fileFlowDone();
    return;
  }
  const item = batch.items[batch.i];
  // The name goes in after the heading is title-cased, as the file is named.
  openModal('<h2>Opening <span id="opening-name"></span>…</h2><p>Right here on this computer.</p>');
  const shownName = $('#opening-name');
  if (shownName) shownName.textContent = asText(item.name);
  let suggestion = '';
  if (item.kind === 'image') {
    try {
      await prepPicture(item);
    } catch {
      // Shown and stored as picked.
    }
    item.noRead = true;
    item.text = '';
  } else if (isPdfName(item.name)) {
    suggestion = await readPdfItem(item);
  } else {
    item.text = '';
  }
  // The batch was dropped or moved on while this one was read.
  if (fileFlow !== batch || batch.items[batch.i] !== item) return;
  paperChoice(item, suggestion);
}

// The next item, after the current one was skipped, saved or found saved before.
function fileFlowAdvance() {
  if (!fileFlow) return Promise.resolve();
  fileFlow.i += 1;
  return fileFlowNext();
}

function fileFlowCancel() {
  const batch = fileFlow;
  if (!batch) {
    closeModal();
    return Promise.resolve();
  }
  if (batch.saved > 0) {
    batch.i = batch.items.length;
    return fileFlowNext();
  }
  fileFlow = null;
  closeModal();
  return Promise.resolve();
}

ACTIONS['file-skip'] = () => fileFlowAdvance();
ACTIONS['file-cancel'] = () => fileFlowCancel();
ACTIONS['loose-next'] = () => {
  if (!pendingLoose.length) return undefined;
  const items = pendingLoose;
  pendingLoose = [];
  return fileFlowStart(items);
};
