// Clinical documents among the picked files: told by their content as well
// as their name, refused for safety with a reason, and joined to the files
// they carry or name.

const SAFETY_SKIPPED = "parts Ovalune doesn't read for safety";
// An XML declaration, a style sheet's instruction or a comment before the
// root, or the ClinicalDocument element itself.
const XML_START = /^\s*<(?:\?xml[\s?-]|!--|(?:[\w.-]+:)?ClinicalDocument[\s>/])/;

const strictUtf8 = new TextDecoder('utf-8', { fatal: true });
const DECLARED_ENCODING = /^\s*<\?xml[^>]*?\bencoding\s*=\s*["']([A-Za-z0-9._:-]+)["']/;

// Windows-1252's characters for the bytes 0x80 to 0x9F, which some decoders
// give as control characters instead (the five bytes it leaves unused stay).
const CP1252_HIGH = '\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d\u017d\u008f'
  + '\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a\u0153\u009d\u017e\u0178';

function decodeWith(label, bytes) {
  const decoder = new TextDecoder(label);
  const text = decoder.decode(bytes);
  if (decoder.encoding !== 'windows-1252') return text;
  return text.replace(/[\u0080-\u009f]/g, (ch) => CP1252_HIGH[ch.charCodeAt(0) - 0x80]);
}

// A file's text as its bytes are written: a byte-order mark (UTF-8 or
// UTF-16), else the encoding its declaration names, else UTF-8, and where
// the bytes are no UTF-8 at all, Windows-1252, which is what systems that
// declare nothing write (0x96 is an en dash, never "\ufffd").
function documentText(bytes) {
  if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) return utf8.decode(bytes.subarray(3));
  if (bytes[0] === 0xff && bytes[1] === 0xfe) return new TextDecoder('utf-16le').decode(bytes.subarray(2));
  if (bytes[0] === 0xfe && bytes[1] === 0xff) return new TextDecoder('utf-16be').decode(bytes.subarray(2));
  if (bytes[0] === 0x3c && bytes[1] === 0) return new TextDecoder('utf-16le').decode(bytes);
  if (bytes[0] === 0 && bytes[1] === 0x3c) return new TextDecoder('utf-16be').decode(bytes);
  const declared = DECLARED_ENCODING.exec(String.fromCharCode(...bytes.subarray(0, 200)));
  if (declared && !/^utf-?8$/i.test(declared[1])) {
    try {
      return decodeWith(declared[1], bytes);
    } catch {
      // a name no decoder knows: read as if none were declared
    }
  }
  try {
    return strictUtf8.decode(bytes);
  } catch {
    return decodeWith('windows-1252', bytes);
  }
}

// Some portals save a C-CDA as .txt or .ccd, or with no ending at all: its
// first non-blank bytes are XML's.
function startsAsXml(bytes) {
  return XML_START.test(documentText(bytes.subarray(0, 1024)));
}

// What one read keeps beside its result: each document's and PDF's place
// (its archive and path), every place a document was found at (copies of
// one document in several folders included), the files refused for safety,
// whether an archive held files protected by a password, and the documents
// read so far by what they hold.
function intakeNotes() {
  return {
    places: new Map(), found: [], read: new Map(), unsafe: [], locked: false,
  };
}

// Two files that read into the same document, whatever their names, folders,
// byte-order marks or line ends, are one document.
const sameDocumentKey = (doc) => JSON.stringify({ ...doc, fileName: '', attached: doc.attached.map((attached) => ({ ...attached, name: '' })) });

// Reads an item as a clinical document. True when it was one (read, a copy
// of one read before, or refused for safety and named in skipped); false
// when it holds none.
function takeDocument(item, base, result, notes) {
  const text = documentText(item.data);
  if (!CLINICAL_TAG.test(text)) return false;
  const { doc, unsafe } = readCcda(text, base);
  if (unsafe) {
    result.skipped.push(`${base} (${SAFETY_SKIPPED})`);
    notes.unsafe.push({ name: base, reason: unsafe });
    return true;
  }
  if (!doc) return false;
  const place = { archive: item.archive, path: item.name };
  const key = sameDocumentKey(doc);
  const earlier = notes.read.get(key);
  if (earlier) {
    notes.found.push({ doc: earlier, place });
    return true;
  }
  notes.read.set(key, doc);
  result.docs.push(doc);
  notes.places.set(doc, place);
  notes.found.push({ doc, place });
  if (item.top) result.originals.push({ name: base, bytes: item.data });
  return true;
}

const folderOf = (name) => name.replace(/[^/\\]*$/, '');

// "./files/../report.pdf" from "docs/" reads "docs/report.pdf".
function resolvedPath(folder, reference) {
  const parts = [];
  for (const part of `${folder}${reference}`.replace(/\\/g, '/').split('/')) {
    if (part === '..') parts.pop();
    else if (part && part !== '.') parts.push(part);
  }
  return parts.join('/').toLowerCase();
}

// The PDF of the same archive a document names: by its path from the
// document's folder, else by its path from the archive's top, else the one
// PDF there of that base name.
function namedPdf(result, notes, place, reference) {
  const mine = result.pdfs.filter((pdf) => !pdf.record && place.archive && notes.places.get(pdf)?.archive === place.archive);
  const pathOf = (pdf) => resolvedPath('', notes.places.get(pdf).path);
  const wanted = [resolvedPath(folderOf(place.path), reference), resolvedPath('', reference)];
  for (const target of wanted) {
    const found = mine.find((pdf) => pathOf(pdf) === target);
    if (found) return found;
  }
  const base = baseName(reference).toLowerCase();
  const same = mine.filter((pdf) => pdf.name.toLowerCase() === base);
  return same.length === 1 ? same[0] : null;
}

// A document's own PDF joins the download's PDFs as the file of its record;
// a PDF it names in the same archive becomes its record's file instead of an
// anonymous copy. Such a PDF carries the record and its document (doc).
function placeAttachments(result, notes) {
  for (const doc of result.docs) {
    for (const attached of doc.attached) {
      if (attached.base64 !== undefined) {
        const bytes = pdfOf(attached);
        if (bytes) result.pdfs.push({ name: attached.name, bytes, top: false, record: attached.record, doc });
        continue;
      }
      const pdf = namedPdf(result, notes, notes.places.get(doc), attached.reference);
      if (pdf) Object.assign(pdf, { record: attached.record, doc });
    }
  }
}

const nothingUsable = (result) => !result.docs.length && !result.pdfs.length && !result.images.length;

const stemOf = (name) => baseName(name).replace(/\.[^.]*$/, '').toLowerCase();

// The document a printable copy in the same archive belongs to: the one
// document of its folder, else the one of its name (DOC0001.PDF and
// DOC0001.XML), else the archive's one document. A download of several
// people's documents files each copy with its own person's.
function copyOwner(result, notes, pdf) {
  const place = notes.places.get(pdf);
  if (!place || !place.archive) return null;
  const found = notes.found.filter((each) => each.place.archive === place.archive);
  const one = (some) => {
    const docs = new Set(some.map((each) => each.doc));
    return docs.size === 1 ? [...docs][0] : null;
  };
  const folder = folderOf(place.path).toLowerCase();
  return one(found.filter((each) => folderOf(each.place.path).toLowerCase() === folder))
    || one(found.filter((each) => stemOf(each.place.path) === stemOf(place.path)))
    || one(found);
}

// Each printable copy from an archive knows its document (doc) where it can be told.
function placeCopies(result, notes) {
  for (const pdf of result.pdfs) {
    if (pdf.doc || pdf.top) continue;
    const doc = copyOwner(result, notes, pdf);
    if (doc) pdf.doc = doc;
  }
}

// Nothing usable, and a file was refused for safety: say why, as a failure
// of the whole read.
function refuseUnsafe(result, notes) {
  if (!notes.unsafe.length || !nothingUsable(result)) return;
  const [first] = notes.unsafe;
  throw new Error(refusedForSafety(first.name, first.reason));
}

// Nothing usable, and the archive's files need its password: say so rather
// than that the kind of file can't be added.
function refuseLocked(result, notes) {
  if (notes.locked && nothingUsable(result)) throw new Error(ZIP_PASSWORD);
}
