// The update notice: the check once per start, the callout above every page,
// and the "Get The Update" dialog that opens the maker's download page.

// The maker's web site: an update's address must be on it.
const MAKER_SITE = 'quillmere.com';

// The reply of check_update, or null until one arrives.
let updateInfo = null;

// "0.8.4" reads 8004: each dot-separated part by its leading digits, folded in thousands.
function verNum(version) {
  return String(version ?? '').split('.').reduce((value, part) => {
    const number = parseInt(part, 10);
    return value * 1000 + (Number.isNaN(number) ? 0 : number);
  }, 0);
}

// The same notice on every page; the page id is not used.
function updateNote() {
  if (!updateInfo || typeof updateInfo !== 'object') return '';
  const { latest, current, notes } = updateInfo;
  if (latest === undefined || latest === null || latest === '') return '';
  if (!(verNum(latest) > verNum(current))) return '';
  const more = notes !== undefined && notes !== null && notes !== '' ? ` ${esc(notes)}` : '';
  return '<div class="callout" style="margin-bottom: 14px">'
    + `<strong>A New Version Is Available: ${esc(latest)}</strong>You have ${esc(current)}.${more}`
    + ' Your records stay exactly as they are when you update. '
    + '<button type="button" class="btn small" style="margin-left: 8px" data-action="get-update">Get The Update</button></div>';
}

PAGE_NOTICES.update = () => updateNote();

// Asks once per start; a failure goes unmentioned. A newer version is told
// as "update found", with the reply.
async function checkForUpdate() {
  try {
    updateInfo = await OVL_STORE.checkUpdate();
  } catch {
    // No connection, a timeout, a bad reply: nothing to tell until the next start.
    return;
  }
  if (updateNote(pageOnScreen())) OVL_STORE.emit('update found', updateInfo);
}

function getUpdateDialog() {
  openModal('<h2>Get The Update</h2>'
    + '<ol class="import-steps">'
    + '<li>Click <b>Open The Download Page</b> below. It opens in your web browser.</li>'
    + '<li>Follow the steps on that page to download and install the new version. It installs right over this version.</li>'
    + '</ol>'
    + '<div class="top-actions"><button type="button" class="btn" data-action="open-update-page">Open The Download Page</button>'
    + '<button type="button" class="btn ghost" data-close-modal>Later</button></div>');
}

// The update's own address only when it is on the maker's site over https;
// otherwise the maker's download page.
function updatePageAddress() {
  const url = updateInfo && typeof updateInfo === 'object' ? updateInfo.url : null;
  if (typeof url === 'string' && url.startsWith(`https://${MAKER_SITE}/`)) return url;
  return `https://${MAKER_SITE}/get-ovl.html`;
}

ACTIONS['get-update'] = () => getUpdateDialog();
ACTIONS['open-update-page'] = () => {
  OVL_STORE.openExternal(updatePageAddress());
  closeModal();
};
