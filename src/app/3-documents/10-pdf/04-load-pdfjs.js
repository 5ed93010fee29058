// pdf.js, loaded once for the whole page on first need, from the page's own
// vendor/pdfjs folder: its worker, standard fonts and image decoders too.

// A load shared by every caller while it is pending or done; one that failed
// is forgotten so that the next call tries again.
function sharedLoad(start) {
  let pending = null;
  return () => {
    if (pending) return pending;
    const load = start();
    pending = load;
    load.catch(() => {
      if (pending === load) pending = null;
    });
    return load;
  };
}

function pdfjsAddress(name) {
  return new URL(`vendor/pdfjs/${name}`, document.baseURI).href;
}

// The program's version, as the page's own script addresses carry it.
function pageVersion() {
  const own = document.querySelector('script[src*="app.js?"]');
  return own ? new URL(own.src, document.baseURI).searchParams.get('v') || '' : '';
}

// pdf.js's own script and its worker (1.2 MB) with the version on them: the
// program lets the browser keep a file so named while it runs, so that every
// document after the first starts at once.
function pdfjsScript(name) {
  const address = new URL(pdfjsAddress(name));
  const version = pageVersion();
  if (version) address.searchParams.set('v', version);
  return address.href;
}

const pdfjsLoad = sharedLoad(() => import(pdfjsScript('pdf.min.js')).then((pdfjs) => {
  pdfjs.GlobalWorkerOptions.workerSrc = pdfjsScript('pdf.worker.min.js');
  return pdfjs;
}));

// A function of the page's own, so tests can put another in its place.
function loadPdfjs() {
  return pdfjsLoad();
}

// How every PDF is opened: fonts a document does not carry and the JPEG 2000
// and JBIG2 decoders come from the page's folder (in the window, whose
// address is not http, the page fetches them for the worker), never from
// this computer's own fonts, so a paper looks the same everywhere; no code is
// compiled from a document's contents, and XFA forms stay off. The scripting
// sandbox is never loaded: no caller asks for it.
function pdfOpenOptions(bytes) {
  return {
    data: bytes,
    standardFontDataUrl: pdfjsAddress('standard_fonts/'),
    wasmUrl: pdfjsAddress('wasm/'),
    useSystemFonts: false,
    isEvalSupported: false,
    enableXfa: false,
  };
}

// A pdf.js worker started before its document's bytes are at hand; its
// owner destroys it after the document. One destroyed while it starts
// rejects its readiness, which only a document opened on it waits for.
async function startPdfWorker() {
  const pdfjs = await loadPdfjs();
  const worker = new pdfjs.PDFWorker();
  worker.promise.catch(() => {});
  return worker;
}

// The opened document (a PDFDocumentProxy); bytes is a Uint8Array, which
// pdf.js hands to its worker and so empties. worker: one from startPdfWorker,
// or null for a worker of the document's own. A PDF that needs a password
// rejects with PDF_LOCKED.
async function openPdf(bytes, worker = null) {
  const pdfjs = await loadPdfjs();
  return pdfjs.getDocument({ ...pdfOpenOptions(bytes), worker }).promise.catch((error) => {
    throw lockedOr(error);
  });
}
