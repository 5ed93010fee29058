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

// -> { text, prefill }; prefill is null when nothing was read.
async function readPdfForTemplate(bytes, templateId, options = {}) {
  let text = '';
  try {
    text = asText(await pdfText(bytes)).replace(/\n{3,}/g, '\n\n').trim();
  } catch {
    text = '';
  }
  if (templateId === 'cms1500') {
    try {
      const boxes = await pdfFormFields(bytes);
      const prefill = Array.isArray(boxes) && boxes.length >= FILLED_FORM_BOXES ? OVL_BILLS.claimFormPrefill(boxes) : null;
      if (prefill) return { text, prefill };
    } catch {
      // Read from the printed text instead.
    }
  }
  if (nonSpaceCount(text) < SCAN_TEXT_LIMIT) return { text: '', prefill: null };
  let input = text;
  if (templateId !== 'statement') {
    try {
      const pages = (await pdfPagesByPosition(bytes)).map(asText);
      if (pages.join('\n').trim().length > SCAN_TEXT_LIMIT) input = pages.join('\n\n');
    } catch {
      input = text;
    }
  }
  return { text, prefill: readTextForTemplate(input, templateId, options) || null };
}
