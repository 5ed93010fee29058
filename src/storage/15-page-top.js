// Every page load starts at the top, the menu's list of pages included. A
// browser puts back where a page was scrolled when it loads again (Firefox
// even the menu's own list), and the page loads again after Lock, after a
// restore and whenever the tab is reloaded: the menu would stay scrolled down,
// hiding the current patient. The page keeps its scrolling to itself, and the
// page and each of its parts start at the top.

function startAtTop() {
  if (window.history && 'scrollRestoration' in window.history) window.history.scrollRestoration = 'manual';
  // The parts of the page's own markup (the menu, the content area), taken
  // before anything is drawn into them.
  let parts = [];
  const toTop = () => {
    window.scrollTo(0, 0);
    for (const part of parts) {
      if (part.scrollTop !== 0) part.scrollTop = 0;
    }
  };
  document.addEventListener('DOMContentLoaded', () => {
    parts = [...document.querySelectorAll('body *')];
    toTop();
  }, { once: true });
  window.addEventListener('load', toTop, { once: true });
}

// Only in the page: unit tests load this script without a document, or with
// one whose window has no events.
if (typeof document === 'object' && document && typeof document.addEventListener === 'function'
  && typeof window.scrollTo === 'function' && typeof window.addEventListener === 'function') {
  startAtTop();
}
