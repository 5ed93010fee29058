// A batch of papers, one at a time: each PDF is read for its words (a scan or
// a picture is only shown), given the template it most likely fits, and
// handed to the chooser; the savers move the batch on.

// A PDF with fewer characters than this (white space aside) is a scan.
const SCAN_CHARACTERS = 40;
// A PDF with this many filled boxes is a fillable claim form.
const FORM_BOXES = 3;
const NOT_EOB = /explanation of benefits/i;
const CLAIM_FORM_UB = /UB-?04|CMS-?1450/i;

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

// Box labels printed on the CMS-1500 and on no other paper a household gets.
const CLAIM_FORM_LABELS = [
  /health insurance claim form/i, /national uniform claim committee/i, /insured.s i\.?d\.? number/i,
  /federal tax i\.?d\.? number/i, /billing provider info/i, /signature of physician or supplier/i,
  /diagnosis or nature of illness or injury/i, /reserved for local use/i, /accept assignment/i,
  /insured.s policy group or feca number/i, /rendering provider id/i, /name of referring provider/i,
];
// A claim form shows at least this many of its labels, or has this many
// kinds of its boxes among its box names.
const CLAIM_FORM_SIGNS = 3;

// How many kinds of a claim form's boxes (codes, diagnoses, tax id, NPI,
// total, practice, doctor, date of service) a fillable PDF's box names give.
function claimBoxKinds(boxes) {
  const { form } = OVL_BILLS.readClaimForm(boxes);
  return [form.dos, form.cpt.length, form.dx.length, form.tin, form.npi, form.charge !== null, form.practice, form.doctor]
    .filter(Boolean).length;
}

// 'ub04', 'cms1500' or '': the claim form a paper is, by its box names or
// its printed labels; any other fillable form is none.
function claimFormOf(text, boxes) {
  const named = boxes.length >= FORM_BOXES && claimBoxKinds(boxes) >= CLAIM_FORM_SIGNS;
  const printed = CLAIM_FORM_LABELS.filter((label) => label.test(text)).length >= CLAIM_FORM_SIGNS;
  if (!named && !printed) return '';
  return CLAIM_FORM_UB.test(text) ? 'ub04' : 'cms1500';
}

// A PDF's suggestion, from its filled boxes and its text.
function pdfSuggestion(text, boxes) {
  const claim = claimFormOf(text, boxes);
  if (claim) return claim;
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
  fileFlow = newBatch(items, { startedOn: pageOnScreen() });
  await fileFlowNext();
}

// Reads a PDF item in place and gives its suggestion. A PDF that needs a
// password is marked locked; an aborted signal rejects.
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
  let text = '';
  try {
    text = asText(await pdfText(item.bytes, signal)).replace(/\n{3,}/g, '\n\n').trim();
  } catch (error) {
    failed(error);
    text = '';
  }
  if (visibleCharacters(text) < SCAN_CHARACTERS && boxes.length < FORM_BOXES) {
    item.noRead = true;
    item.text = '';
    return '';
  }
  item.text = text;
  return pdfSuggestion(text, boxes);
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

async function fileFlowNext() {
  const batch = fileFlow;
  if (batchWaits(batch)) return;
  if (batch.i >= batch.items.length) {
    fileFlowDone();
    return;
  }
  const item = batch.items[batch.i];
  const signal = readingDialog('Opening', item.name);
  const suggestion = await untilStopped(signal, readBatchItem(item, signal).catch(() => ''));
  // The batch was dropped or moved on while this one was read.
  if (fileFlow !== batch || batch.items[batch.i] !== item) return;
  // Cancel while it was read ends the batch as Cancel on the chooser does.
  if (signal.aborted) {
    await fileFlowCancel();
    return;
  }
  if (item.locked) lockedPaper(item, batch);
  else paperChoice(item, suggestion);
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
