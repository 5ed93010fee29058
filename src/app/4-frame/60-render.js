// Drawing a page into the content area, and the first-run screen.

const COMING_SOON = '<div class="card"><p>Coming soon.</p></div>';

// The notices above every page's own content, in this order: the doctor
// repair's, the backup reminder and the update notice. Each is a function of
// the page's id giving markup; their screens put them in.
const PAGE_NOTICES = { repair: null, backup: null, update: null };

// The notices as last drawn: a page brought up to date in place keeps them.
let noticesDrawn = null;

function pageNotices(page) {
  return Object.values(PAGE_NOTICES).map((notice) => (typeof notice === 'function' ? notice(page) : '')).join('');
}

// top: opened afresh (from the menu, or to show what a flow did) at its top
// even when it is the page on screen.
function render(page = 'dashboard', { top = false } = {}) {
  if (!hasPatients()) {
    firstRun();
    return;
  }
  const id = page === 'welcome' ? 'dashboard' : String(page);
  // Another page opens at its top; the same page drawn again after a change
  // stays where it was.
  const opening = top || id !== currentPage;
  currentPage = id;
  for (const button of document.querySelectorAll('.nav-btn')) {
    button.classList.toggle('active', button.dataset.page === id);
  }
  $('#page-title').textContent = pageTitle(id);
  const patient = activeProfile();
  const who = id === 'profiles' ? '' : ` · Current patient: ${(patient && patient.name) || ''}`;
  $('#page-subtitle').textContent = pageSubtitle(id) + who;
  const draw = Object.hasOwn(renderers, id) ? renderers[id] : null;
  const notices = pageNotices(id);
  // The same page after a change its screen can show where it is drawn.
  if (!opening && notices === noticesDrawn && Object.hasOwn(redrawnInPlace, id) && redrawnInPlace[id]()) return;
  // The lists of the page drawn before are gone with it.
  longLists.clear();
  if (opening) window.scrollTo(0, 0);
  const own = typeof draw === 'function' ? draw() : '';
  const content = $('#content');
  content.innerHTML = notices + (own || COMING_SOON);
  noticesDrawn = notices;
  installScreenSearch(id);
  titleCaseControls(content);
  keepWordsWhole(content);
  showLongLists(content);
  if (id === 'backup') showDataLocation();
}

// The Backup page's line naming the records folder, once the lookup answers.
function showDataLocation() {
  OVL_STORE.location().then(
    (folder) => {
      const line = document.getElementById('ovl-data-location');
      if (line) line.textContent = `Saved in: ${folder}`;
    },
    () => {},
  );
}

function firstRun() {
  currentPage = 'welcome';
  noticesDrawn = null;
  $('#page-title').textContent = 'Welcome To Ovalune';
  $('#page-subtitle').textContent = 'Everything you enter is saved on this computer only.';
  const content = $('#content');
  content.innerHTML = '<div class="card"><h3>Let\'s Set Up Your First Patient</h3>'
    + "<p>Start with yourself, or whoever's records you manage. You can add more family members at any time.</p>"
    + '<div class="top-actions">'
    + '<button type="button" class="btn" data-action="add-profile">+ Add First Patient</button>'
    + '<button type="button" class="btn ghost" data-action="backup-restore">Moving From Another Computer? Restore A Backup</button>'
    + '<button type="button" class="btn ghost" data-action="import-records">⤓ Or Import From A Patient Portal Download</button>'
    + '</div></div>';
  titleCaseControls(content);
  keepWordsWhole(content);
}

// The two pages that come in a later update.
function placeholderPage(heading, text) {
  return `<div class="card"><h3>${heading}</h3><p>${text}</p><span class="tag">Coming in a later update</span></div>`;
}

renderers.tutorials = () => placeholderPage('Tutorials', 'Tutorials will be available here in a later update.');
renderers.ai = () => placeholderPage('AI Connections',
  'Optional AI connections will be added in a later update. Nothing in Ovalune connects to AI today.');
