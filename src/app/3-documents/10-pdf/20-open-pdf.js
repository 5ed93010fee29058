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

const PDF_LOCKED = 'This PDF is protected by a password. Open it in a PDF reader, save a copy without the password, then add that copy.';

// A paper is read from no more pages than the form shows beside it: a PDF
// can name a single page hundreds of thousands of times.
const PDF_READ_PAGES = 20;

function pdfLockedError() {
  const error = new Error(PDF_LOCKED);
  error.name = 'PdfLocked';
  return error;
}

// pdf.js's own error for a password, in plain words.
const lockedOr = (error) => (error && error.name === 'PasswordException' ? pdfLockedError() : error);

const isPdfLocked = (error) => Boolean(error && error.name === 'PdfLocked');

// read(pdfjs, document) runs on the open document; its result is the
// promise's. An aborted signal stops the reading (pdf.js's worker with it)
// and rejects with the signal's reason; a PDF that needs a password rejects
// with PDF_LOCKED.
async function readPdf(bytes, read, signal) {
  const pdfjs = await loadPdfjs();
  signal?.throwIfAborted();
  const task = pdfjs.getDocument({ ...pdfOpenOptions(pdfBytesCopy(bytes)), stopAtErrors: false, verbosity: 0 });
  const stop = () => task.destroy().catch(() => {});
  signal?.addEventListener('abort', stop, { once: true });
  try {
    const pdf = await task.promise.catch((error) => {
      throw lockedOr(error);
    });
    return await read(pdfjs, pdf);
  } finally {
    signal?.removeEventListener('abort', stop);
    await task.destroy();
    signal?.throwIfAborted();
  }
}

// Each of the document's first pages in order.
async function eachPdfPage(pdf, visit, signal) {
  const pages = Math.min(pdf.numPages, PDF_READ_PAGES);
  for (let number = 1; number <= pages; number += 1) {
    signal?.throwIfAborted();
    const page = await pdf.getPage(number);
    await visit(page, number);
  }
}
