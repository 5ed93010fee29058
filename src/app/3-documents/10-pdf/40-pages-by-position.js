// Each page's text rebuilt from where its words sit, the same way for every
// paper: the page's words as word rows at scale 2, put back into lines by the
// bill reader's textFromWords (labels over values, wrapped table headings).

function pdfPagesByPosition(bytes) {
  return readPdf(bytes, async (pdfjs, pdf) => {
    const pages = [];
    await eachPdfPage(pdf, async (page, number) => {
      const viewport = page.getViewport({ scale: WORD_ROW_SCALE });
      const content = await page.getTextContent();
      pages.push(OVL_BILLS.textFromWords(pageWordRows(content.items, viewport.transform, number).join('\n')));
    });
    return pages;
  });
}
