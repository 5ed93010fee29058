// The search box on top of the list pages: hides what does not hold the typed text.

const SEARCH_PAGES = ['ledger', 'providerMaster', 'providers', 'appointments', 'auth', 'records', 'health', 'appeals'];

const SEARCH_CANDIDATES = 'tbody tr, .list-item, .grid > .card, .provider-card, .notes-box, .hs-para';

function installScreenSearch(page) {
  if (!SEARCH_PAGES.includes(page)) return;
  const content = $('#content');
  content.insertAdjacentHTML('afterbegin', '<div class="field screen-search">'
    + '<label for="screen-search">Search</label>'
    + '<input type="search" id="screen-search" placeholder="Search Names, Claims, Codes, Dates, Or Amounts" autocomplete="off">'
    + '<small id="search-count" class="muted" aria-live="polite"></small></div>');
}

// Each candidate is judged on its own whole text, nested ones included.
function filterScreenSearch() {
  const box = $('#screen-search');
  if (!box) return;
  const needle = box.value.toLocaleLowerCase().trim();
  const content = $('#content');
  let shown = filterLongLists(content, needle);
  for (const item of content.querySelectorAll(SEARCH_CANDIDATES)) {
    // A long list's rows are its own to filter.
    if (item.closest('[data-long-list]')) continue;
    const match = needle === '' || item.textContent.toLocaleLowerCase().includes(needle);
    item.hidden = !match;
    if (match) shown += 1;
  }
  $('#search-count').textContent = needle === '' ? '' : `${shown} Matching Items`;
}

// A click can put new rows into the page (a provider's lines): filter them
// too, once the click's own handling is over.
function searchAgainAfterClick() {
  const box = $('#screen-search');
  if (box && box.value !== '') setTimeout(filterScreenSearch, 0);
}
