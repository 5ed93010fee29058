// A read paper filed in the current batch: its document stored once, the
// records changed, and the batch moved on unless an entry holds it.

async function eobSave(item, values) {
  const batch = filingBatch;
  const ref = await storeBatchPaper(item, () => {});
  if (ref === null) return;
  fileEob(batch, item, values, ref);
  if (!batchWaits(batch)) await batchAdvance();
}

// A letter the authorization already holds is counted and files nothing.
async function letterFlowSave(item, values) {
  const batch = filingBatch;
  const ref = await storeBatchPaper(item, () => {});
  if (ref === null) return;
  if (fileLetter(batch, item, values, ref) && !batchWaits(batch)) await batchAdvance();
}
