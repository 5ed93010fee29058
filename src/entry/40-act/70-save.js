// "Yes, Save It": the form read back into a FilledEntry and handed to the
// page's saving. Words not in a box are pointed out once before the save.

function filledValues(values) {
  const filled = {};
  for (const [id, held] of Object.entries(values)) {
    const value = asText(held && held.value);
    if (value !== '') filled[id] = value;
  }
  return filled;
}

function filledPaper(paper) {
  if (!paper) return null;
  return {
    name: asText(paper.name), bytes: paper.bytes, kind: asText(paper.kind), text: asText(paper.text),
    textRead: paper.textRead === true, claimIndex: Number(paper.claimIndex) || 0, claimCount: Number(paper.claimCount) || 1,
  };
}

function filledEntry(state) {
  const lines = [];
  const leftovers = state.notPlaced.map((words) => asText(words.heard));
  state.lines.forEach((line, i) => {
    const values = filledValues(line.fields);
    if (Object.keys(values).length) lines.push(values);
    if (line.unplaced.length) leftovers.push(`${lineName(state)} ${i + 1}: ${line.unplaced.map((words) => asText(words.heard)).join(', ')}`);
  });
  return {
    template: state.tpl.id,
    patientId: state.patientId,
    header: filledValues(state.header),
    lines,
    leftovers,
    custom: state.custom.map((kept) => ({ name: asText(kept.name), value: asText(kept.value), line: kept.line ?? null })),
    free: state.free.filter((row) => asText(row.label).trim() || asText(row.value).trim())
      .map((row) => ({ label: asText(row.label), value: asText(row.value), goesTo: asText(row.goesTo) })),
    transcript: asText(state.transcript),
    missing: missingList(state),
    paper: filledPaper(state.paper),
  };
}

function showEntryError(html) {
  const callout = entryRoot() && entryRoot().querySelector('#entry-error');
  if (!callout) return;
  callout.innerHTML = html;
  callout.hidden = false;
  if (typeof callout.scrollIntoView === 'function') callout.scrollIntoView({ block: 'nearest' });
}

function setSaving(saving) {
  const root = entryRoot();
  if (!root) return;
  for (const button of root.querySelectorAll('.entry-confirm button')) button.disabled = saving;
}

async function saveEntry() {
  if (!E) return;
  syncFromForm();
  const state = E;
  const count = unplacedCount(state);
  if (count && !state.confirmLeftovers) {
    state.confirmLeftovers = true;
    showEntryError(`<strong>${esc(`${count} thing${count === 1 ? ' was' : 's were'} said but not put in a box yet.`)}</strong> `
      + 'Place them (drag, Put In, or What Is This?), or click Yes, Save It again to save without them. '
      + "They'll be kept with the entry's notes, exactly as heard.");
    return;
  }
  const filled = filledEntry(state);
  setSaving(true);
  try {
    await OVL_APP.entrySave(filled);
    if (E === state) dropState();
  } catch (error) {
    // A form closed or replaced meanwhile hears nothing.
    if (E !== state) return;
    if (!entryRoot()) drawForm(false);
    setSaving(false);
    const message = error && typeof error === 'object' && 'message' in error ? error.message : error;
    showEntryError(`<strong>Nothing was saved</strong> ${esc(message)}`);
  }
}
