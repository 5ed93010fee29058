// A paper drawn beside the entry form: pasted words as text, a PDF's pages on
// canvases, a picture through an <img> of a picture type only.

const PAPER_PAGE_LIMIT = 20;
const PAPER_IMAGE_TYPES = [
  [/\.jpe?g$/i, 'image/jpeg'], [/\.png$/i, 'image/png'], [/\.gif$/i, 'image/gif'],
  [/\.webp$/i, 'image/webp'], [/\.bmp$/i, 'image/bmp'],
];

function paperImageType(name) {
  const found = PAPER_IMAGE_TYPES.find(([pattern]) => pattern.test(asText(name)));
  return found ? found[1] : '';
}

async function showPdfPaper(element, bytes) {
  const pdf = await openPdf(pdfBytesCopy(bytes));
  try {
    element.replaceChildren();
    const width = Math.max(300, element.clientWidth - 10) * 1.5;
    const pages = Math.min(pdf.numPages, PAPER_PAGE_LIMIT);
    for (let number = 1; number <= pages; number += 1) {
      // A form closed or drawn again meanwhile stops the drawing.
      if (!element.isConnected) return;
      const page = await pdf.getPage(number);
      const unscaled = page.getViewport({ scale: 1 });
      const viewport = page.getViewport({ scale: width / unscaled.width });
      const canvas = document.createElement('canvas');
      canvas.width = Math.floor(viewport.width);
      canvas.height = Math.floor(viewport.height);
      canvas.style.width = '100%';
      element.appendChild(canvas);
      await page.render({ canvas, canvasContext: canvas.getContext('2d'), viewport }).promise;
    }
  } finally {
    pdf.destroy();
  }
}

async function showPicturePaper(element, paper) {
  await prepPicture(paper);
  const type = paperImageType(paper.name);
  if (!type) throw new Error('this kind of picture cannot be shown');
  if (!element.isConnected) return;
  const url = URL.createObjectURL(new Blob([paper.bytes], { type }));
  const image = document.createElement('img');
  image.alt = asText(paper.name);
  image.className = 'paper-image';
  image.addEventListener('load', () => URL.revokeObjectURL(url), { once: true });
  image.addEventListener('error', () => URL.revokeObjectURL(url), { once: true });
  image.src = url;
  element.replaceChildren(image);
}

// A failure rejects with its reason; the caller says the paper can't be shown.
async function showPaperIn(element, paper) {
  if (!element || !paper) return;
  if (paper.kind === 'text') {
    const words = document.createElement('pre');
    words.className = 'paper-text';
    words.textContent = asText(paper.text);
    element.replaceChildren(words);
  } else if (paper.kind === 'pdf') {
    await showPdfPaper(element, paper.bytes);
  } else {
    await showPicturePaper(element, paper);
  }
}
