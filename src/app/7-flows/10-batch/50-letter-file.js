// "+ Letter" on an authorization's row: the letter's file chooser, and the
// chosen file as a batch of one letter.

// The uid of the authorization whose "+ Letter" was clicked last, or ''.
let pendingLetterAuth = '';

// Emptied first, so that the same file can be chosen again.
function openLetterChooser() {
  const input = $('#letter-file');
  if (!input) return;
  input.value = '';
  input.click();
}

function addLetter(element) {
  pendingLetterAuth = asText(element && element.dataset.auth);
  if ($('#letter-file')) {
    openLetterChooser();
    return;
  }
  render('auth');
  setTimeout(openLetterChooser, 50);
}

// A letter is a PDF or a picture, by its name and by its first bytes: an
// .svg or a page renamed to .pdf is neither. TIFF and HEIC pictures are
// converted before they are shown, so the viewer's own list lacks them.
const LETTER_PICTURES = /\.(jpe?g|png|heic|heif|webp|gif|bmp|tiff?)$/i;
const CONVERTED_PICTURES = [[0x49, 0x49, 0x2a, 0x00], [0x4d, 0x4d, 0x00, 0x2a], [null, null, null, null, 0x66, 0x74, 0x79, 0x70]];

function letterKindOf(name, bytes) {
  if (isPdfName(name)) return isPdfBytes(bytes) ? 'pdf' : null;
  if (!LETTER_PICTURES.test(name)) return null;
  return pictureType(bytes) || CONVERTED_PICTURES.some((signature) => startsWith(bytes, signature)) ? 'image' : null;
}

function refuseLetterFile(name) {
  openModal("<h2>That Kind Of File Can't Be Added</h2>"
    + `<p>${esc(name)} isn't a PDF or a picture, so nothing was added. Add the plan's letter as a PDF, or as a photo or scan`
    + ' (JPG, PNG, HEIC, WebP, GIF, BMP or TIFF).</p><button type="button" class="btn" data-close-modal>OK</button>');
}

// The chosen file becomes a batch of one letter, read and opened in the
// plan-letter form beside it.
async function letterChosen(input) {
  const file = input.files && input.files[0];
  if (!file) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  const kind = letterKindOf(file.name, bytes);
  if (!kind) {
    refuseLetterFile(file.name);
    return;
  }
  // The row's authorization goes with the letter, for the saver to fall back on.
  const item = { name: file.name, bytes, text: '', top: true, forceKind: 'letter', authUid: pendingLetterAuth };
  if (kind === 'image') item.kind = 'image';
  await batchStart([item]);
}

ACTIONS['add-letter'] = (element) => addLetter(element);
CHANGE_ROUTES.push(['#letter-file', (input) => letterChosen(input)]);
