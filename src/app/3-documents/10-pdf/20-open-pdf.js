// Opening a PDF for reading, with the viewer's options (no eval, no scripts,
// no XFA). pdf.js reads a copy of the bytes (pdf.js
// hands its buffer to its worker, and the caller's stay untouched), and the
// document is destroyed once read. A PDF that cannot be opened rejects.

function pdfBytesCopy(bytes) {
  // Bytes read in another frame are an ArrayBuffer of its own realm.
  if (Object.prototype.toString.call(bytes) === '[object ArrayBuffer]') return new Uint8Array(bytes.slice(0));
  if (ArrayBuffer.isView(bytes)) return new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength).slice();
  return new Uint8Array(0);
}

// read(pdfjs, document) runs on the open document; its result is the promise's.
async function readPdf(bytes, read) {
  const pdfjs = await loadPdfjs();
  const task = pdfjs.getDocument({ ...pdfOpenOptions(pdfBytesCopy(bytes)), stopAtErrors: false, verbosity: 0 });
  try {
    const pdf = await task.promise;
    return await read(pdfjs, pdf);
  } finally {
    await task.destroy();
  }
}

// Each page of the document in order.
async function eachPdfPage(pdf, visit) {
  for (let number = 1; number <= pdf.numPages; number += 1) {
    const page = await pdf.getPage(number);
    await visit(page, number);
  }
}
