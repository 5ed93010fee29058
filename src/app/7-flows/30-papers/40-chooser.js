// "What Are You Entering?": the paper waits here while the patient picks the
// template, and is read for it when the form opens.

// The Paper between the chooser and the form, or null.
let pendingEntryPaper = null;

function templateChoice(template, suggested) {
  return `<button type="button" class="add-choice${suggested ? ' suggested' : ''}" data-action="entry-start" data-tpl="${esc(template.id)}">`
    + `<strong>${esc(`${template.icon} ${template.title}`)}</strong><span>${esc(template.blurb)}</span></button>`;
}

function chooserPaperLine(paper) {
  let scan = '';
  if (paper.unreadable) scan = " — this PDF couldn't be read (it may be damaged). It's kept with the entry; type what it says into the form.";
  else if (paper.textRead === false) scan = " — a scan or photo: it's shown with the form so you can read from it. Nothing is filled in from a picture.";
  return `<p><strong>${esc(paper.name)}</strong>${esc(scan)}</p>`;
}

function whatAreYouEntering(paper) {
  pendingEntryPaper = paper && typeof paper === 'object' ? paper : null;
  const waiting = pendingEntryPaper;
  const suggested = waiting && Object.hasOwn(OVL_TEMPLATES.BY_ID, asText(waiting.suggest)) ? OVL_TEMPLATES.BY_ID[waiting.suggest] : null;
  const batch = filingBatch && !filingBatch.entry ? filingBatch : null;
  const skips = Boolean(waiting && batch);
  const several = Boolean(waiting && batch && batch.items.length > 1);
  let html = '<h2>What Are You Entering?</h2>';
  if (waiting) html += chooserPaperLine(waiting);
  if (suggested) {
    html += `<div class="callout"><strong>${esc(`This looks like: ${suggested.title}`)}</strong>`
      + "<p>Pick it below if that's right, or pick what it really is.</p></div>";
  }
  html += '<div class="add-choices six">'
    + OVL_TEMPLATES.LIST.map((template) => templateChoice(template, suggested === template)).join('');
  if (waiting) {
    html += '<button type="button" class="add-choice" data-action="entry-as-record"><strong>🩺 A Medical Record</strong>'
      + '<span>A visit note, lab result, imaging report, or other record (not a bill or claim).</span></button>';
  }
  html += '</div><div class="top-actions">'
    + '<button type="button" class="btn ghost" data-action="import-records">Back</button>'
    + `<button type="button" class="btn ghost" data-action="${skips ? 'file-skip' : 'entry-close'}">${several ? 'Skip This File' : 'Cancel'}</button>`
    + '</div>';
  openModal(html, true);
}

// The waiting paper read for the template (a PDF's words, pasted words; a
// picture or a scan only shown), then the form opens beside it. A reading
// left behind (the dialog closed or moved on) opens nothing.
async function entryStart(templateId) {
  const id = asText(templateId);
  const paper = pendingEntryPaper;
  pendingEntryPaper = null;
  if (!Object.hasOwn(OVL_TEMPLATES.BY_ID, id)) return;
  if (paper) {
    const claim = Number(paper.claimIndex) || 0;
    if (paper.kind === 'text') {
      paper.prefill = readTextForTemplate(paper.text, id, { claim }) || null;
      paper.textRead = Boolean(paper.prefill);
      if (paper.prefill && paper.prefill.claimCount) paper.claimCount = paper.prefill.claimCount;
    } else if (paper.kind === 'pdf' && paper.textRead !== false) {
      const signal = readingDialog('Reading', paper.name);
      const read = await untilStopped(signal, readPdfForTemplate(paper.bytes, id, { claim, signal }).catch(() => null));
      if (signal.aborted || !read) {
        // Cancel ends a batch as Cancel on the chooser does; another dialog shown meanwhile keeps it.
        if (!$('#modal').open && filingBatch && !filingBatch.entry) await batchCancel();
        return;
      }
      whenDialogLeft(null);
      paper.text = read.text;
      paper.prefill = read.prefill;
      paper.textRead = Boolean(read.prefill);
      if (read.prefill && read.prefill.claimCount) paper.claimCount = read.prefill.claimCount;
    }
  }
  OVL_ENTRY.start(id, { paper });
}

ACTIONS['entry-start'] = (element) => entryStart(element.dataset.tpl);
ACTIONS['entry-close'] = () => {
  pendingEntryPaper = null;
  if (filingBatch && !filingBatch.entry) filingBatch = null;
  closeModal();
};
