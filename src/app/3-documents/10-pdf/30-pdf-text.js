// The plain text of a computer-made PDF, line by line: a text item starts a
// new line when its baseline is more than 2 units off the one before it or
// the item before it ended a line. An empty line follows every page, so a PDF
// without text (a scan) gives empty lines only. A word's glyph runs are one
// item (glyphRunsJoined), so no blank falls inside a word.

function pdfPageText(items) {
  let text = '';
  let line = '';
  let previousMark = null;
  const writeLine = () => {
    if (line.trim()) text += `${line.trim()}\n`;
    line = '';
  };
  for (const item of glyphRunsJoined(items)) {
    if (!item) continue;
    const mark = Array.isArray(item.transform) ? Math.round(item.transform[5]) : null;
    if (previousMark !== null && mark !== null && Math.abs(mark - previousMark) > 2 && line.trim()) writeLine();
    const piece = typeof item.str === 'string' ? item.str : '';
    if (line && !line.endsWith(' ') && piece && !piece.startsWith(' ')) line += ' ';
    line += piece;
    if (item.hasEOL) writeLine();
    previousMark = mark;
  }
  writeLine();
  return `${text}\n`;
}

function pdfText(bytes, signal) {
  return readPdf(bytes, async (pdfjs, pdf) => {
    let text = '';
    await eachPdfPage(pdf, async (page) => {
      const content = await page.getTextContent();
      text += pdfPageText(content.items);
    }, signal);
    return text;
  }, signal);
}
