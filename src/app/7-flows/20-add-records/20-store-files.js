// The download's files are stored before anything else changes, so a failed
// store leaves the records as they were.

// Stores the download's PDFs, then the files kept as picked. Resolves to the
// stored files ({ kind, name, bytes, ref }), or fails with the store's message
// after taking back what it had stored.
async function storeImportFiles(files) {
  const wanted = [
    ...files.pdfs.filter((pdf) => !pdf.top).map((pdf) => ({ kind: 'pdf', name: pdf.name, bytes: pdf.bytes })),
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
