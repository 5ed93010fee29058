// The Add Records dialog: the one door for papers, and the routing of
// picked files into the portal import.

// PDFs and pictures picked with a portal download, offered after the import.
let pendingLoose = [];

const choiceButton = (action, caption, text, { tag = '', data = '' } = {}) => `<button type="button" class="add-choice" data-action="${action}"${data}>`
  + `<strong>${caption}</strong>${tag ? `<span class="tag">${tag}</span>` : ''}<span>${text}</span></button>`;

function addRecordsHtml() {
  // Before the first patient a portal download can make one.
  const whose = activeProfile() ? `${esc(activeProfile().name)}'s` : 'your family\'s';
  const templates = OVL_TEMPLATES.LIST.map((template) => choiceButton('entry-start', `${esc(template.icon)} ${esc(template.title)}`, esc(template.blurb),
    { data: ` data-tpl="${esc(template.id)}"` })).join('');
  return `<h2>Add Records</h2><p>Add anything about ${whose} care.</p>`
    + '<input id="add-records-file" type="file" multiple hidden accept=".zip,.xml,.ccd,.txt,.pdf,.jpg,.jpeg,.png,.heic,.heif,.webp,.gif,.bmp,.tif,.tiff,image/*">'
    + '<p>🛡️ Know your rights: your records and bills belong to you, electronically. '
    + '<button type="button" class="btn small ghost" data-action="rights-open">Read Them</button></p>'
    + '<h3 class="import-h">A. Get It From The Source</h3><div class="add-choices">'
    // No test of ours has met these portals, so they are examples, not a claim.
    + choiceButton('import-pick', '📥 Download From A Patient Portal Or Health Plan (.zip Or .xml)',
      "The download file from your doctor's or hospital's patient portal, or from your health plan if it offers one. You can pick several at once.",
      { tag: 'Exact Data From The Source · For Example: MyChart, athenahealth, Oracle Health, eClinicalWorks' })
    + choiceButton('plan-paste', "📋 Paste From My Health Plan's Website",
      "Copy your claims, admissions, or authorizations page from your insurance company's website and paste it in.",
      { tag: "Exact Words From The Plan's Website · For Example: Molina" })
    + choiceButton('rights-letters', "⚖️ They Won't Give It To You? Make Them.",
      "Request My Records letters that cite the law, and File Everything Now when an organization doesn't comply.")
    + '</div><h3 class="import-h">B. What Are You Entering?</h3><p>Pick one, then type it, speak it, use your phone, or attach the paper.</p>'
    + `<div class="add-choices six">${templates}</div>`
    + '<p class="small">Have the file already? <button type="button" class="btn small ghost" data-action="import-pick">📎 Choose A File</button> '
    + "OVL asks what it is, then shows it with the form. A PDF made by a computer fills in from its own typed words; a scan or photo is only shown, so nothing is guessed.</p>"
    + '<h3 class="import-h">C. Other Records</h3><div class="add-choices">'
    + choiceButton('paste-record', "📋 Paste Text From A Doctor's Portal", 'A visit note or results you copied from a patient portal.')
    + choiceButton('type-note', '✏️ Type A Note', 'Write down a record yourself, like a visit you want to remember.')
    + choiceButton('entry-start', '📄 Add A Plan Letter', 'An approval or denial letter from your health plan.', { data: ' data-tpl="letter"' })
    + '</div><div class="callout warn"><strong>Want Help Reading A Picture?</strong>'
    + '<p>You can use your own AI account (like ChatGPT or Claude) to pull the details out of a picture, then pick what it is above (B), '
    + 'open <b>🎤 Speak It</b>, paste what it gives you into <b>What Was Heard</b>, and click <b>Put These In The Form</b> '
    + "(nothing goes into a box unless its label is there). <b>Be careful:</b> this sends the picture to that AI company, so your health "
    + "information leaves your computer. Cover names, member IDs, and account numbers first, and only do it if you're comfortable with that.</p></div>"
    + '<p id="ccda-status" class="muted"></p><div class="top-actions">'
    + '<button type="button" class="btn ghost" data-action="records-guide">📖 How To Get My Records From A Portal</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Cancel</button></div>'
    + '<p class="small muted">Your files are read on this computer. Ovalune never sends your records anywhere.</p>';
}

function importStart() {
  pendingImport = null;
  pendingEntryPaper = null;
  pendingLoose = [];
  filingBatch = null;
  openModal(addRecordsHtml(), true);
}

function importPick() {
  const modal = $('#modal');
  const input = $('#modal #add-records-file');
  if (!input || !modal.hasAttribute('open')) return;
  input.value = '';
  input.click();
}

function nothingChangedDialog(title, message) {
  openModal(`<h2>${esc(title)}</h2><div class="callout danger"><strong>Nothing was changed</strong><p>${esc(message)}</p></div>`
    + '<div class="top-actions"><button type="button" class="btn" data-action="import-records">Try Another File</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Close</button></div>');
}

// A ZIP may take a while to unpack: "Opening {name}…" with a Cancel that
// stops the reader, and nothing changes.
async function importRead(files) {
  const zip = files.find((file) => /\.zip$/i.test(asText(file && file.name)));
  const signal = zip ? readingDialog('Opening', zip.name) : null;
  const status = $('#ccda-status');
  if (status) status.textContent = 'Reading your file…';
  let read;
  try {
    const reading = OVL_CCDA.readFiles(files, { signal });
    read = await (signal ? untilStopped(signal, reading) : reading);
  } catch (error) {
    if (signal && signal.aborted) return;
    nothingChangedDialog("That File Couldn't Be Opened", error && error.message ? error.message : asText(error));
    return;
  }
  if (!read || (signal && signal.aborted)) return;
  const loose = [...read.pdfs.filter((pdf) => pdf.top), ...read.images];
  if (read.docs.length) {
    pendingLoose = loose;
    pendingImport = read;
    importPreview();
    return;
  }
  if (status) status.textContent = '';
  // Without a portal document a ZIP's PDFs are papers like the others.
  const papers = [...loose, ...read.pdfs.filter((pdf) => !pdf.top)];
  if (papers.length) {
    await batchStart(papers);
    return;
  }
  const skipped = read.skipped.length ? ` This was: ${read.skipped.join(', ')}.` : '';
  openModal("<h2>That Kind Of File Can't Be Added</h2><div class=\"callout danger\"><strong>Nothing was changed</strong>"
    + `<p>Ovalune can add portal downloads (.zip or .xml), PDFs, and pictures (JPEG, iPhone HEIC, PNG, WebP, GIF, BMP, TIFF).${esc(skipped)}</p>`
    + "<p>If it's a Word document or another type, open it and save or print it as a PDF, then add the PDF. Or copy the text and use Paste Text.</p></div>"
    + '<div class="top-actions"><button type="button" class="btn" data-action="import-records">Back To Add Records</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Close</button></div>');
}

ACTIONS['import-records'] = () => importStart();
ACTIONS['import-pick'] = () => importPick();
CHANGE_ROUTES.push(['#add-records-file', (input) => {
  if (input.files && input.files.length) importRead([...input.files]);
}]);
