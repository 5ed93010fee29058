// Small PDFs written object by object, for shapes no PDF library writes:
// locked, a page named thousands of times, a page tree that lies.

// Objects numbered from 1 written as a PDF with its cross-reference table.
// trailer: more entries of the trailer dictionary.
export function rawPdf(objects, trailer = '') {
  let body = '%PDF-1.4\n';
  const offsets = objects.map((object, i) => {
    const at = body.length;
    body += `${i + 1} 0 obj\n${object}\nendobj\n`;
    return at;
  });
  const xref = body.length;
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  body += offsets.map((at) => `${String(at).padStart(10, '0')} 00000 n \n`).join('');
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R ${trailer}>>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body, 'latin1');
}

// A one-page PDF that opens only with a password: its security handler's
// check values match no password a reader would try.
export function lockedPdf() {
  const hex = (seed) => Array.from({ length: 32 }, (_, i) => ((i * 37 + seed) % 256).toString(16).padStart(2, '0')).join('');
  return rawPdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>',
    `<< /Filter /Standard /V 1 /R 2 /O <${hex(11)}> /U <${hex(91)}> /P -4 >>`,
  ], `/Encrypt 4 0 R /ID [<${hex(5).slice(0, 32)}> <${hex(5).slice(0, 32)}>] `);
}

// One page of words that the page tree names `times` times (a 1 MB file
// names it 200,000 times).
export function repeatedPagePdf(times, words = 'Statement Date 03/04/2026 Amount Due $45.00 Account 123456') {
  const content = `BT /F1 12 Tf 54 720 Td (${words}) Tj ET`;
  return rawPdf([
    '<< /Type /Catalog /Pages 2 0 R >>',
    `<< /Type /Pages /Kids [${'3 0 R '.repeat(times)}] /Count ${times} >>`,
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>',
    `<< /Length ${content.length} >>\nstream\n${content}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ]);
}

// A page tree whose one kid is the tree itself, claiming `count` pages.
export const loopedTreePdf = (count = 1) => rawPdf([
  '<< /Type /Catalog /Pages 2 0 R >>',
  `<< /Type /Pages /Kids [2 0 R] /Count ${count} >>`,
]);
