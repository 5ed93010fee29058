// The paper beside the form: drawn on every drawing of the form, and attached
// from inside the form with "Attach The Paper".

const PAPER_PICTURE = /\.(?:jpe?g|png|heic|heif|webp|gif|bmp|tiff?)$/i;
const PAPER_PDF = /\.pdf$/i;

function showPaper() {
  const state = E;
  const root = entryRoot();
  const view = root && root.querySelector('#entry-paper-view');
  if (!state || !state.paper || !view) return;
  const paper = state.paper;
  Promise.resolve().then(() => OVL_APP.showPaperIn(view, paper)).catch((error) => {
    if (!view.isConnected) return;
    const reason = error && typeof error === 'object' && 'message' in error ? error.message : error;
    const note = document.createElement('p');
    note.className = 'callout warn';
    note.textContent = `This file can't be shown here (${asText(reason)}). It's still saved with the entry.`;
    view.replaceChildren(note);
  });
}

async function attachPaper(file) {
  const state = E;
  if (!state || !file) return;
  const name = asText(file.name);
  const pdf = PAPER_PDF.test(name);
  if (!pdf && !PAPER_PICTURE.test(name)) {
    showEntryError(`<strong>${esc(`${name} can't be attached.`)}</strong> `
      + 'Attach a PDF or a picture (JPEG, iPhone HEIC, PNG, WebP, GIF, BMP, TIFF). Nothing was attached.');
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (E !== state) return;
  const paper = { name, bytes, kind: pdf ? 'pdf' : 'image', text: '', textRead: false, claimIndex: 0, claimCount: 1 };
  if (pdf) {
    const read = await OVL_APP.readPdfForTemplate(bytes, state.tpl.id, { claim: 0 });
    if (E !== state) return;
    if (read && read.refused) {
      showEntryError(`<strong>${esc(`${name} can't be attached.`)}</strong> ${esc(read.refused)} Nothing was attached.`);
      return;
    }
    paper.text = asText(read && read.text);
    if (read && read.prefill) {
      paper.textRead = true;
      syncFromForm();
      applyPrefill(state, read.prefill, 'pdf');
      if (read.prefill.claimCount) paper.claimCount = Number(read.prefill.claimCount) || 1;
    }
  }
  state.paper = paper;
  state.dirty = true;
  rerender();
}
