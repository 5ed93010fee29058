// Clinical documents among the picked files: told by their content as well
// as their name, refused for safety with a reason, and joined to the files
// they carry or name.

const SAFETY_SKIPPED = "parts Ovalune doesn't read for safety";
const XML_START = /^\s*<(?:\?xml[\s?]|(?:[\w.-]+:)?ClinicalDocument[\s>/])/;

// Some portals save a C-CDA as .txt or .ccd: its first non-blank bytes are an
// XML declaration or the ClinicalDocument element.
function startsAsXml(bytes) {
  return XML_START.test(utf8.decode(bytes.subarray(0, 512)).replace(/^\uFEFF/, ''));
}

// What one read keeps beside its result: each document's and PDF's place
// (its archive and path), the files refused for safety, and whether an
// archive held files protected by a password.
function intakeNotes() {
  return { places: new Map(), unsafe: [], locked: false };
}

// Reads an item as a clinical document. True when it was one (read, or
// refused for safety and named in skipped); false when it holds none.
function takeDocument(item, base, result, notes) {
  const text = utf8.decode(item.data).replace(/^\uFEFF/, '');
  if (!CLINICAL_TAG.test(text)) return false;
  const { doc, unsafe } = readCcda(text, base);
  if (unsafe) {
    result.skipped.push(`${base} (${SAFETY_SKIPPED})`);
    notes.unsafe.push({ name: base, reason: unsafe });
    return true;
  }
  if (!doc) return false;
  result.docs.push(doc);
  notes.places.set(doc, { archive: item.archive, path: item.name });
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
  const docs = result.docs.filter((doc) => notes.places.get(doc)?.archive === place.archive);
  const one = (found) => (found.length === 1 ? found[0] : null);
  const folder = folderOf(place.path).toLowerCase();
  return one(docs.filter((doc) => folderOf(notes.places.get(doc).path).toLowerCase() === folder))
    || one(docs.filter((doc) => stemOf(notes.places.get(doc).path) === stemOf(place.path)))
    || one(docs);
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
