// "Yes, Save It": an entry filed into the records as a batch of its own, with
// one Import History entry and one Undo. A save that stops leaves the records,
// the practices, the history and the documents folder as they were.

const ENTRY_SAVES = {
  statement: (filled, item, batch) => statementSave(filled, item, batch),
  cms1500: (filled, item, batch) => claimFormSave(filled, item, batch),
  ub04: (filled, item, batch) => claimFormSave(filled, item, batch),
  eob: (filled, item, batch) => eobEntrySave(filled, item, batch),
  letter: (filled, item) => letterEntrySave(filled, item),
  other: (filled, item, batch) => otherSave(filled, item, batch),
};

const ENTRY_COUNTS = ['saved', 'eobs', 'bills', 'auths', 'letters', 'visits', 'providers', 'payments'];
const NEXT_CLAIM_COUNTS = ['saved', 'eobs', 'visits', 'providers'];

// The duplicate key leaves out the text's first line, which carries the day
// of entry: the same entry saved again on a later day is still the same.
function entryKey(template, item) {
  const body = asText(item.text).split('\n').slice(1).join('\n');
  return rowKey(['entry', template, item.name, body.slice(0, 600)]);
}

function entryItem(filled, template, text) {
  const { paper } = filled;
  const item = {
    name: paper ? asText(paper.name) : `${template.short} — typed in`,
    kind: paper ? asText(paper.kind) : 'entry', text, shareKey: 'entry',
  };
  if (paper && paper.bytes !== undefined && paper.bytes !== null) item.bytes = paper.bytes;
  return item;
}

// The paper of an EOB with a claim after this form's, or null.
function nextClaimPaper(filled) {
  const { paper } = filled;
  if (filled.template !== 'eob' || !paper) return null;
  const index = Number(paper.claimIndex) || 0;
  if (index + 1 >= (Number(paper.claimCount) || 1)) return null;
  return { ...paper, claimIndex: index + 1, prefill: null, textRead: paper.kind === 'text' ? undefined : true };
}

function addCounts(into, from, keys) {
  for (const key of keys) into[key] = (Number(into[key]) || 0) + (Number(from[key]) || 0);
}

function openNextClaim(paper) {
  pendingEntryPaper = paper;
  return entryStart('eob');
}

async function entrySave(filled) {
  await askPatient(filled);
  if (Number(filled.patientId) !== activeProfileId && householdOf(filled.patientId)) {
    applyProfile(filled.patientId);
    nav();
  }
  const template = OVL_TEMPLATES.BY_ID[filled.template];
  if (!template) throw new Error('This kind of entry is not known, so nothing was saved.');
  const text = entryText(filled);
  const item = entryItem(filled, template, text);
  const batch = newBatch([item], { entry: true, hold: true, startedOn: pageOnScreen() });
  const previous = filingBatch && !filingBatch.entry ? filingBatch : null;
  // A letter added on an authorization's row remembers that row.
  const from = previous ? previous.items[previous.i] : null;
  if (from && !blank(from.authUid)) item.authUid = asText(from.authUid);
  filingBatch = batch;
  const srcKey = entryKey(filled.template, item);
  const nextPaper = nextClaimPaper(filled);
  try {
    if (objectsIn(householdOf().records).some((record) => record.srcKey === srcKey)) {
      if (!nextPaper) throw new Error("This exact entry is already in Medical Records, so it wasn't added again.");
      batch.hold = false;
      filingBatch = previous;
      toastMsg(`Claim ${nextPaper.claimIndex} was already saved, so it wasn't added again. Here is claim ${nextPaper.claimIndex + 1}.`);
      await openNextClaim(nextPaper);
      return;
    }
    await ENTRY_SAVES[filled.template](filled, item, batch);
  } catch (error) {
    batch.hold = false;
    filingBatch = previous;
    throw error;
  }
  completeEntryRecord(batch, filled, srcKey, text);
  batch.hold = false;
  batch.i = batch.items.length;
  if (nextPaper) {
    if (previous) {
      addCounts(previous, batch, NEXT_CLAIM_COUNTS);
      filingBatch = previous;
    }
    toastMsg(`Claim ${nextPaper.claimIndex} of ${nextPaper.claimCount} saved. Here is claim ${nextPaper.claimIndex + 1}.`);
    await openNextClaim(nextPaper);
    return;
  }
  if (previous) {
    addCounts(previous, batch, ENTRY_COUNTS);
    previous.doctorsAdded = [...objectsIn(previous.doctorsAdded), ...objectsIn(batch.doctorsAdded)];
    filingBatch = previous;
    await batchAdvance();
    return;
  }
  filingBatch = batch;
  batchDone();
}
