// Documents the viewer and the PDF tests open, made here: PDFs written with
// pdf-lib in a standard font that is not embedded (so pdf.js must fetch the
// font's data from the page's folder), and small pictures.
import zlib from 'node:zlib';
import { PDFDocument, StandardFonts, rgb } from 'pdf-lib';

const LETTER = [612, 792];

// pages: the words of each page; every page also shows "Page N of M" in large
// type at its top, so a painted page has dark pixels there.
export async function textPdf(pages) {
  const pdf = await PDFDocument.create();
  const font = await pdf.embedFont(StandardFonts.Helvetica);
  pages.forEach((words, index) => {
    const page = pdf.addPage(LETTER);
    page.drawText(`Page ${index + 1} of ${pages.length}`, { x: 54, y: 720, size: 28, font, color: rgb(0, 0, 0) });
    let y = 680;
    for (const line of words) {
      page.drawText(line, { x: 54, y, size: 12, font, color: rgb(0, 0, 0) });
      y -= 16;
    }
  });
  // Object streams make a file older readers choke on; keep it plain.
  return Buffer.from(await pdf.save({ useObjectStreams: false }));
}

// A letter of n pages of running text, as a long record would be.
export function longPdf(count) {
  const lines = Array.from({ length: 38 }, (_, i) => `Line ${i + 1}: the quick brown fox jumps over the lazy dog, visit 2026-03-0${(i % 9) + 1}.`);
  return textPdf(Array.from({ length: count }, () => lines));
}

export function threePagePdf() {
  return textPdf([
    ['Sunrise Family Medicine', 'Office visit on 2026-03-02', 'Blood pressure checked'],
    ['Results reviewed with the patient'],
    ['Follow-up in three months'],
  ]);
}

function chunk(type, body) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(body.length);
  const typed = Buffer.concat([Buffer.from(type, 'latin1'), body]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(zlib.crc32(typed) >>> 0);
  return Buffer.concat([length, typed, crc]);
}

// A PNG of one colour (r, g, b), width by height pixels.
export function pngBytes(width, height, [r, g, b] = [200, 40, 40]) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const row = Buffer.concat([Buffer.from([0]), Buffer.from(Array.from({ length: width }, () => [r, g, b]).flat())]);
  const raw = Buffer.concat(Array.from({ length: height }, () => row));
  return Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0)),
  ]);
}

