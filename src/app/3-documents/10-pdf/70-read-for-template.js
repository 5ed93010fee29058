// A PDF's words for a template: its plain text, a fillable claim form's boxes,
// or the text rebuilt from where its words sit. A scan gives nothing.

const SCAN_TEXT_LIMIT = 40;
const FILLED_FORM_BOXES = 3;

const nonSpaceCount = (text) => asText(text).replace(/\s/g, '').length;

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
      if (Array.isArray(boxes) && boxes.length >= FILLED_FORM_BOXES) return { text, prefill: form1500(boxes) };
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
