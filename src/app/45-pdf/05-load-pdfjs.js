// pdf.js, loaded once for the whole page from the page's own vendor folder
// when a PDF is first shown or read; a failed load is forgotten, so the next
// call tries again.

let pdfjsPromise = null;

// A file of the page's copy of pdf.js, resolved against the page's address.
function pdfjsAddress(file) {
  return new URL(`vendor/pdfjs/${file}`, document.baseURI).href;
}

// pdf.js reads streams with for await; WebKitGTK's ReadableStream cannot be
// iterated that way yet, and reading a page's text fails without it.
function addReadableStreamIteration() {
  if (typeof ReadableStream === 'undefined' || ReadableStream.prototype[Symbol.asyncIterator]) return;
  ReadableStream.prototype.values = function values({ preventCancel = false } = {}) {
    const reader = this.getReader();
    return {
      next: () => reader.read(),
      async return(value) {
        if (!preventCancel) await reader.cancel(value);
        reader.releaseLock();
        return { done: true, value };
      },
      [Symbol.asyncIterator]() {
        return this;
      },
    };
  };
  ReadableStream.prototype[Symbol.asyncIterator] = ReadableStream.prototype.values;
}

function loadPdfjs() {
  if (!pdfjsPromise) {
    addReadableStreamIteration();
    pdfjsPromise = import(pdfjsAddress('pdf.min.js')).then((pdfjs) => {
      pdfjs.GlobalWorkerOptions.workerSrc = pdfjsAddress('pdf.worker.min.js');
      return pdfjs;
    });
    pdfjsPromise.catch(() => {
      pdfjsPromise = null;
    });
  }
  return pdfjsPromise;
}
