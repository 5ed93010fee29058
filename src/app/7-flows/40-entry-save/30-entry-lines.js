// What the template saves share: stopping with a message, the date question,
// and storing the paper once.

const NO_VISIT_DATE = 'Nothing was saved. Fix the visit date in the form, then click Yes, Save It.';

// The date question; No stops the save.
async function askVisitDate(title, groups) {
  const targets = await confirmTarget(title, groups);
  if (!targets) throw new Error(NO_VISIT_DATE);
  return targets;
}

// The entry's paper, stored once for the whole entry: its reference, or ''
// without one. A failure stops the save with its message as text.
async function storeEntryPaper(item) {
  let failure = '';
  const ref = await storeBatchPaper(item, (html, text) => {
    failure = asText(text);
  });
  if (ref === null) throw new Error(failure || "The file couldn't be saved on this computer.");
  return ref;
}
