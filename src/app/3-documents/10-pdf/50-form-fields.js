// The typed boxes of a fillable PDF, in page order: each box with a name and a
// value, ticked check boxes and the chosen radio button with their values,
// nothing for an empty or unticked box, and a box repeated on another page once.
// A ticked button whose form lists export values gives its export value; a
// form those cannot be read from keeps the state's name.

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

async function pdfFormFields(bytes, signal) {
  const { boxes, ticked } = await readPdf(bytes, async (pdfjs, pdf) => {
    const boxes = [];
    let ticked = false;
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
        const button = Boolean(annotation.checkBox || annotation.radioButton);
        ticked = ticked || button;
        boxes.push({ name: String(annotation.fieldName), value, button });
      }
    }, signal);
    return { boxes, ticked };
  }, signal);
  const exports = ticked ? await pdfButtonExportValues(bytes).catch(() => new Map()) : new Map();
  signal?.throwIfAborted();
  return boxes.map(({ name, value, button }) => ({
    name, value: (button && exports.get(buttonStateKey(name, value))) || value,
  }));
}
