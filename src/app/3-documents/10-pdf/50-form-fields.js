// The typed boxes of a fillable PDF, in page order: each box with a name and a
// value, ticked check boxes and the chosen radio button with their values,
// nothing for an empty or unticked box, and a box repeated on another page once.

function pdfFormBoxValue(annotation) {
  let value = annotation.fieldValue;
  if (annotation.checkBox || annotation.radioButton) {
    const off = value === undefined || value === null || value === 'Off'
      || (annotation.radioButton && value !== annotation.buttonValue);
    if (off) return '';
    value = String(value).replace(/^\//, '');
  }
  if (Array.isArray(value)) value = value.join(', ');
  const text = value === undefined || value === null ? '' : String(value).trim();
  return text === 'Off' ? '' : text;
}

function pdfFormFields(bytes) {
  return readPdf(bytes, async (pdfjs, pdf) => {
    const boxes = [];
    const taken = new Set();
    await eachPdfPage(pdf, async (page) => {
      // A page whose annotations cannot be read has no boxes; the others still count.
      const annotations = await page.getAnnotations().catch(() => []);
      for (const annotation of annotations) {
        if (annotation.subtype !== 'Widget' || !annotation.fieldName) continue;
        const value = pdfFormBoxValue(annotation);
        const key = JSON.stringify([annotation.fieldName, value]);
        if (!value || taken.has(key)) continue;
        taken.add(key);
        boxes.push({ name: String(annotation.fieldName), value });
      }
    });
    return boxes;
  });
}
