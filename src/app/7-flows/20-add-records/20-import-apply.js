// The download's files are stored before anything else changes, so a failed
// store leaves the records as they were; then the download is added.

// Stores the download's PDFs, then the files kept as picked. Resolves to the
// stored files ({ kind, name, bytes, ref }; a PDF keeps the document it
// belongs to, and a document's own PDF its record), or fails with the store's message after taking
// back what it had stored.
async function storeImportFiles(files) {
  const wanted = [
    ...files.pdfs.filter((pdf) => !pdf.top).map((pdf) => ({
      kind: 'pdf', name: pdf.name, bytes: pdf.bytes, ...(pdf.doc ? { doc: pdf.doc } : {}), ...(pdf.record ? { record: pdf.record } : {}),
    })),
    ...files.originals.map((file) => ({ kind: 'original', name: file.name, bytes: file.bytes })),
  ];
  const stored = [];
  try {
    for (const file of wanted) stored.push({ ...file, ref: await OVL_STORE.saveDocument(file.name, file.bytes) });
  } catch (error) {
    await releaseDocuments(stored.map((file) => file.ref));
    throw error;
  }
  return stored;
}

// values: { patient, dobOk, visit, comm, org, payer } (the lists as given by
// the form's boxes), visitDates (the days typed for visits without one) and,
// for several people, patients and dobOks (by person); lists: the preview's visits, orgs and plans; files: the PortalFiles read.
// Resolves to { refused } (nothing changed), { failed } (the files could not
// be stored; nothing changed) or the result to show.
async function importApply(values, lists, files) {
  const people = lists.people && lists.people.length ? lists.people : [(files.docs[0] || {}).patient || {}];
  if (unconfirmedPerson(values, people) >= 0) return { refused: true };
  // A ticked visit without a day is never left off the ledger unsaid.
  if (undatedTicked(values, lists.visits).length) return { refused: true };
  let stored;
  try {
    stored = await storeImportFiles(files);
  } catch (error) {
    return { failed: asText(error && error.message ? error.message : error) };
  }
  const { unused, ...result } = applyPortalImport(values, lists, files.docs, stored);
  pendingImport = null;
  // Through the one reference scan, once the import is on disk.
  return { ...result, released: releaseDocuments(unused) };
}
