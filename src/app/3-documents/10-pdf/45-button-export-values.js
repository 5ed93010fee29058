// A check box's or radio button's value is its export value: a form can name
// its buttons' states 0, 1, 2… and keep the values they stand for in the
// field's /Opt list, which pdf.js does not read. pdf-lib reads it; it is
// loaded once, on the first form that has such a button ticked.

const pdfLibLoad = sharedLoad(() => loadPageScript('pdf-lib/pdf-lib.min.js').then(() => {
  if (!window.PDFLib || typeof window.PDFLib.PDFDocument?.load !== 'function') throw new Error('no reader');
  return window.PDFLib;
}));

function loadPdfLib() {
  return pdfLibLoad();
}

const buttonStateKey = (fieldName, state) => JSON.stringify([String(fieldName), String(state)]);

// A Map from buttonStateKey(field name, state name) to the export value, for
// every button of the form whose field has an /Opt list. An encrypted form's
// /Opt strings would need its key, so it keeps its state names.
async function pdfButtonExportValues(bytes) {
  const lib = await loadPdfLib();
  const doc = await lib.PDFDocument.load(pdfBytesCopy(bytes), {
    ignoreEncryption: true, updateMetadata: false, throwOnInvalidObject: false,
  });
  const values = new Map();
  if (doc.isEncrypted) return values;
  for (const field of doc.getForm().getFields()) {
    if (!(field instanceof lib.PDFRadioGroup || field instanceof lib.PDFCheckBox)) continue;
    const exports = field.acroField.getExportValues();
    if (!exports) continue;
    field.acroField.getOnValues().forEach((state, i) => {
      const value = exports[i] && exports[i].decodeText().trim();
      if (value) values.set(buttonStateKey(field.getName(), state.decodeText()), value);
    });
  }
  return values;
}
