// A PDF's words for a template: its plain text, a fillable claim form's boxes,
// or the text rebuilt from where its words sit. A scan gives nothing.

const SCAN_TEXT_LIMIT = 40;
const FILLED_FORM_BOXES = 3;

const nonSpaceCount = (text) => asText(text).replace(/\s/g, '').length;

// A paper's typed words read into the boxes of a template by the reader of its
// kind, exactly as printed. Only the statement, EOB and plan letter are read
// from text. options.claim: for an EOB, the claim this form is for (0-based).
function readTextForTemplate(text, templateId, options = {}) {
  const words = asText(text);
  if (templateId === 'statement') return OVL_STATEMENT.looksLikeStatement(words) ? OVL_STATEMENT.read(words) : OVL_BILLS.billPrefill(words);
  if (templateId === 'eob') return OVL_BILLS.eobPrefill(words, options);
  if (templateId === 'letter') return OVL_PLANPASTE.letterPrefill(words);
  return null;
}

// -> { text, prefill }; prefill is null when nothing was read. A PDF that
// needs a password gives { refused } with the message saying so; an aborted
// options.signal rejects.
async function readPdfForTemplate(bytes, templateId, options = {}) {
  const { signal } = options;
  const stopped = (error) => {
    signal?.throwIfAborted();
    return isPdfLocked(error);
  };
  let text = '';
  try {
    text = asText(await pdfText(bytes, signal)).replace(/\n{3,}/g, '\n\n').trim();
  } catch (error) {
    if (stopped(error)) return { text: '', prefill: null, refused: PDF_LOCKED };
    text = '';
  }
  if (templateId === 'cms1500') {
    try {
      const boxes = await pdfFormFields(bytes, signal);
      const prefill = Array.isArray(boxes) && boxes.length >= FILLED_FORM_BOXES ? OVL_BILLS.claimFormPrefill(boxes) : null;
      if (prefill) return { text, prefill };
    } catch (error) {
      // Read from the printed text instead.
      stopped(error);
    }
  }
  if (nonSpaceCount(text) < SCAN_TEXT_LIMIT) return { text: '', prefill: null };
  // A statement's lines read from its plain text; a bill, like every other
  // paper, from where its words sit, so that its table's cells keep their columns.
  const statement = templateId === 'statement' && OVL_STATEMENT.looksLikeStatement(text);
  let input = text;
  if (!statement) {
    try {
      const pages = (await pdfPagesByPosition(bytes, signal)).map(asText);
      if (pages.join('\n').trim().length > SCAN_TEXT_LIMIT) input = pages.join('\n\n');
    } catch (error) {
      stopped(error);
      input = text;
    }
  }
  const bill = templateId === 'statement' && !statement;
  return { text, prefill: (bill ? OVL_BILLS.billPrefill(input) : readTextForTemplate(input, templateId, options)) || null };
}
