// Filing the checked paper in Medical Records, with its document, its
// practice and doctor, and optionally its visit on the Master Ledger: all of
// it in the batch's one Import History entry.

const RECORD_KEY_TEXT = 300;

// html: the message as markup, every outside text in it escaped.
function recordError(html) {
  const box = $('#rec-err');
  if (!box) return;
  box.innerHTML = html;
  box.hidden = false;
}

async function recordSave(item, values) {
  const batch = filingBatch;
  if (!batch || !item || !hasPatients()) return;
  const earlier = $('#rec-err');
  if (earlier) earlier.hidden = true;
  const pasted = item.kind === 'paste';
  const text = pasted ? asText(values.text).trim() : asText(item.text);
  if (pasted && !text) {
    recordError('<strong>Nothing to save</strong> The text box is empty.');
    return;
  }
  const hasBytes = item.bytes !== undefined && item.bytes !== null;
  const srcKey = rowKey(['added', pasted ? '' : item.name, hasBytes ? item.bytes.length : '', text.slice(0, RECORD_KEY_TEXT)]);
  const household = householdOf(activeProfileId);
  if (household.records.some((record) => record && record.srcKey === srcKey)) {
    batch.dups = (Number(batch.dups) || 0) + 1;
    await batchAdvance();
    return;
  }
  const ref = await storeBatchPaper(item, recordError);
  if (ref === null) return;
  // The batch may have been left while the file was stored.
  if (filingBatch !== batch) return;
  fileCheckedRecord(household, batch, item, checkedRecordFromForm(values), { ref, text, srcKey });
  await batchAdvance();
}

// A paper of the batch filed as a medical record.
function fileAsRecord() {
  const batch = filingBatch;
  if (!batch || batch.i >= batch.items.length) return;
  const item = batch.items[batch.i];
  item.forceRecord = true;
  recordConfirm(item);
}

ACTIONS['entry-as-record'] = () => {
  pendingEntryPaper = null;
  return fileAsRecord();
};
FORM_SUBMITS['rec-confirm'] = (form) => {
  const batch = filingBatch;
  if (!batch || batch.i >= batch.items.length) return undefined;
  return recordSave(batch.items[batch.i], formValues(form));
};
