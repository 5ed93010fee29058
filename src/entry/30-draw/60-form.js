// The whole form, top to bottom: heading, patient chooser, fill bar, the
// speak and phone panels, notes, the form beside its paper, the leftovers,
// the missing list, the error callout and the confirm bar.

const PAPER_TYPES = '.pdf,.jpg,.jpeg,.png,.heic,.heif,.webp,.gif,.bmp,.tif,.tiff,image/*';

function formMarkup(state) {
  const { tpl, paper } = state;
  const form = tpl.free ? freeRowsCard(state) : headerCard(state) + lineCards(state);
  return `<div id="entry-root" class="entry${paper ? ' with-paper' : ''}">`
    + `<h2>${esc(`${tpl.icon} ${tpl.title}`)}</h2>`
    + `<div class="entry-top">${patientChooser(state)}`
    + `<p class="entry-blurb">${esc(`${tpl.blurb} Every box is optional; fill in what's on the paper, exactly as printed.`)}</p></div>`
    + fillBar()
    + '<div id="entry-speak" class="entry-panel" hidden></div><div id="entry-phone" class="entry-panel" hidden></div>'
    + notesCallout(state)
    + `<div class="entry-body"><div id="entry-form" class="entry-form">${form}</div>${paper ? paperPanel(paper) : ''}</div>`
    + `<div id="entry-leftovers">${leftoversMarkup(state)}</div>`
    + `<div id="entry-missing">${missingMarkup(state)}</div>`
    + '<div id="entry-error" class="callout danger" hidden></div>'
    + confirmBar()
    + '</div>';
}

function patientChooser(state) {
  const options = OVL_APP.profiles().map((patient) => {
    const chosen = Number(patient.id) === Number(state.patientId) ? ' selected' : '';
    return `<option value="${esc(patient.id)}"${chosen}>${esc(patient.name)}</option>`;
  });
  return '<div class="field"><label for="entry-patient">This Is For (Patient)</label>'
    + `<select id="entry-patient">${options.join('')}</select></div>`;
}

function fillBar() {
  return '<div class="entry-fillbar"><strong>How do you want to fill it in?</strong>'
    + '<button type="button" class="btn ghost" data-entry-action="focus-form">⌨️ Type It</button>'
    + '<button type="button" class="btn ghost" data-entry-action="speak">🎤 Speak It</button>'
    + '<button type="button" class="btn ghost" data-entry-action="phone">📱 Use My Phone</button>'
    + '<label class="btn ghost entry-attach" for="entry-paper">📎 Attach The Paper</label>'
    + `<input type="file" id="entry-paper" accept="${PAPER_TYPES}" hidden></div>`;
}

function notesCallout(state) {
  if (!state.notes.length) return '';
  return `<div class="callout">${state.notes.map((note) => `<div>${esc(note)}</div>`).join('')}</div>`;
}

// The paper beside the form; its view is drawn into #entry-paper-view.
function paperPanel(paper) {
  let note = '(shown so you can read from it; nothing was filled in from it)';
  if (paper.kind === 'text') note = '(the words you pasted, read exactly as typed; check every box)';
  else if (paper.textRead) note = '(we read the typed words in this PDF; check every box)';
  return '<div class="entry-paper"><div class="entry-paper-head">'
    + `<strong>${esc(paper.name)}</strong> <span class="muted">${esc(note)}</span> `
    + '<button type="button" class="btn small ghost" data-entry-action="remove-paper">Remove</button></div>'
    + '<div id="entry-paper-view" class="entry-paper-view"></div></div>';
}

function confirmBar() {
  return '<div class="entry-confirm"><h3>Does This Look Right?</h3><div class="top-actions">'
    + '<button type="button" class="btn" data-entry-action="save">✅ Yes, Save It</button>'
    + '<button type="button" class="btn ghost" data-entry-action="fix">✏️ No, Let Me Fix It</button>'
    + '<button type="button" class="btn ghost" data-entry-action="speak">🎤 Add More</button>'
    + '<button type="button" class="btn ghost" data-entry-action="start-over">🔁 Start Over</button>'
    + '<button type="button" class="btn danger" data-entry-action="cancel">🗑️ Cancel, Don\'t Save Anything</button>'
    + '</div><small class="muted">Nothing is saved until you click Yes, Save It. Closing this window saves nothing.</small></div>';
}
