// A paper read for a template by the reader of papers (OVL_BILLS.readPaper):
// a PDF's text with its words' positions and, for a claim form, its filled
// boxes; pasted text by itself. A PDF with no words at all (a scan) gives nothing.

// The form of the claim asked for (options.claim, from 0; past the last, the last).
function formOfClaim(forms, options) {
  if (!Array.isArray(forms) || !forms.length) return null;
  const claim = Math.max(0, Math.floor(Number(options && options.claim)) || 0);
  return forms[Math.min(claim, forms.length - 1)] || null;
}

// A paper's typed words read into the boxes of a template, exactly as printed.
function readTextForTemplate(text, templateId, options = {}) {
  return formOfClaim(OVL_BILLS.readPaper({ text: asText(text) }, { as: asText(templateId) }).forms, options);
}

const hasWords = (text) => /\S/.test(asText(text));

// -> { text, prefill }; prefill is null when nothing was read. A PDF that
// needs a password gives { refused } with the message saying so, one that
// cannot be opened { unreadable: true }; an aborted options.signal rejects.
async function readPdfForTemplate(bytes, templateId, options = {}) {
  const { signal } = options;
  let words;
  try {
    words = await pdfPaperWords(bytes, signal);
  } catch (error) {
    signal?.throwIfAborted();
    if (isPdfLocked(error)) return { text: '', prefill: null, refused: PDF_LOCKED };
    return { text: '', prefill: null, unreadable: true };
  }
  const text = asText(words.text).replace(/\n{3,}/g, '\n\n').trim();
  let boxes = [];
  if (templateId === 'cms1500') {
    try {
      boxes = await pdfFormFields(bytes, signal);
    } catch (error) {
      // Read from the printed text instead.
      signal?.throwIfAborted();
    }
  }
  if (!hasWords(text) && boxes.length < FILLED_FORM_BOXES) return { text: '', prefill: null };
  const read = OVL_BILLS.readPaper({ text, pages: words.pages, boxes }, { as: asText(templateId) });
  return { text, prefill: formOfClaim(read.forms, options) };
}

// A PDF with this many filled boxes is a fillable form.
const FILLED_FORM_BOXES = 3;
