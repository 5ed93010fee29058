// A document without structured sections (nonXMLBody): its text becomes one
// record; a PDF inside it, or a file it names beside it in the same
// download, becomes the file of that record.

// Document codes that name a Medical Records category of their own, beside
// the reports' (REPORT_KINDS).
const DOCUMENT_CATEGORIES = {
  '18842-5': 'Discharge Summary',
  '11490-0': 'Discharge Summary',
};

function documentCategory(code) {
  if (Object.hasOwn(DOCUMENT_CATEGORIES, code)) return DOCUMENT_CATEGORIES[code];
  const key = SECTION_KEYS[code];
  return reportCategory(code, '') || (key && NOTE_CATEGORIES[key]) || 'Office / Clinic Notes';
}

// Base64 to bytes; null when the text is not base64.
function base64Bytes(text) {
  let binary;
  try {
    binary = atob(text.replace(/\s+/g, ''));
  } catch {
    return null;
  }
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// A PDF may carry a little junk before its header.
function isPdf(bytes) {
  const head = String.fromCharCode(...bytes.subarray(0, 1024));
  return head.includes('%PDF-');
}

const bodyText = new TextDecoder('utf-8');

function plainText(text) {
  return text.replace(/\r\n?/g, '\n').split('\n').map((line) => line.replace(/[ \t\u00a0]+$/, ''))
    .join('\n').replace(/\n{3,}/g, '\n\n').trim();
}

// The record the document is: its title, date and author from the header.
function unstructuredRecord(doc, root, ids) {
  return {
    category: documentCategory(attr(kid(root, 'code'), 'code')),
    name: doc.docTitle,
    date: visitDateOf(root) || doc.docDate,
    provider: personName(path(root, 'author/assignedAuthor/assignedPerson/name'), ids),
    text: '',
  };
}

// Fills doc.records with the text of a plain-text body, or doc.attached with
// the PDF or the named file that holds the document ({ name, base64 } or
// { reference }, each with the record it becomes). A PDF is turned into
// bytes only when the download is taken in (pdfOf).
function readUnstructured(body, doc, root, ids) {
  const text = kid(body, 'text');
  if (!text || attr(text, 'compression')) return;
  const mediaType = (attr(text, 'mediaType') || 'text/plain').toLowerCase();
  const base64 = attr(text, 'representation').toUpperCase() === 'B64';
  const record = unstructuredRecord(doc, root, ids);
  const reference = attr(kid(text, 'reference'), 'value');
  if (reference && !reference.startsWith('#')) {
    doc.attached.push({ reference, record });
    return;
  }
  if (mediaType === 'text/plain') {
    const bytes = base64 ? base64Bytes(text.textContent) : null;
    record.text = plainText(bytes ? bodyText.decode(bytes).replace(/^\uFEFF/, '') : base64 ? '' : text.textContent);
    if (record.text) doc.records.push(record);
  } else if (mediaType === 'application/pdf' && base64) {
    const data = text.textContent.replace(/\s+/g, '');
    // The first kilobyte (1,368 base64 characters) says whether it is a PDF.
    const head = base64Bytes(data.slice(0, 1368));
    if (!head || !isPdf(head)) return;
    const stem = doc.fileName.replace(/\.[^.]*$/, '') || 'document';
    doc.attached.push({ name: `${stem}.pdf`, base64: data, record });
  }
}

// An attached PDF's bytes; null when its base64 does not decode.
function pdfOf(attached) {
  return base64Bytes(attached.base64);
}
