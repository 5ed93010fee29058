// A PDF's words as the reader of papers takes them, read once: the plain
// text line by line (as pdfText gives it) and each page's words with where
// they stand (the word rows of pageWordRows, at scale 2).

function pdfPaperWords(bytes, signal) {
  return readPdf(bytes, async (pdfjs, pdf) => {
    let text = '';
    const pages = [];
    await eachPdfPage(pdf, async (page, number) => {
      const viewport = page.getViewport({ scale: WORD_ROW_SCALE });
      const content = await page.getTextContent();
      text += pdfPageText(content.items);
      pages.push(pageWordRows(content.items, viewport.transform, number).join('\n'));
    }, signal);
    return { text, pages };
  }, signal);
}

// Each page's word rows alone.
async function pdfPagesByPosition(bytes, signal) {
  return (await pdfPaperWords(bytes, signal)).pages;
}
