// The page's one listener of each kind, wired once at start: clicks, submits,
// changes and typing are routed by where they happen and by the element's
// data-* attributes (a form by its id) through the tables below. Screens add
// their own rows and never listen themselves.

// Edit and Delete buttons ("kind|uid"), wherever they sit: a row, a card, a
// tag, the dialog. They are taken in the capture phase and go no further, so
// the row or card around one never acts too. The edit and delete dialogs add them.
const RECORD_CLICKS = [];

// Clicks outside the content and the dialog (the menu, the footer, the top
// bar, full-window layers): the nearest element of the first kind found acts.
const OUTER_CLICKS = [
  ['#nav [data-page]', (el) => render(el.dataset.page, { top: true })],
  ['[data-session]', (el) => SESSION_ENDS[el.dataset.session]()],
  ['[data-action]', (el) => handleAction(el.dataset.action, el)],
];

// Form id to function(form); the default submit is always prevented.
const FORM_SUBMITS = {};

// Selector to function(control), tested in order; the first match acts.
const CHANGE_ROUTES = [
  ['#patient-select', (select) => choosePatient(select.value)],
  // A patient's Quick Access select; its empty first choice does nothing.
  ['#content [data-profile-nav]', (select) => {
    if (select.value) showPatientPage(select.dataset.profileNav, select.value);
  }],
];

const INPUT_ROUTES = [
  ['#screen-search', () => filterScreenSearch()],
];

// Scrolling, heard in the capture phase (a scroll does not bubble).
const SCROLL_ROUTES = [];

// A control taking the focus (before a select opens its list).
const FOCUS_ROUTES = [];

// A key pressed in a control: function(control, event), the first match acts.
const KEY_ROUTES = [];

function installPageListeners() {
  // On the window, so that it hears a click before the entry form's own listener.
  document.defaultView.addEventListener('click', onRepeatedClick, true);
  document.addEventListener('click', onRecordClick, true);
  document.addEventListener('click', onPageClick);
  document.addEventListener('submit', onPageSubmit);
  document.addEventListener('change', (event) => {
    noteDialogTyping(event);
    routeControl(CHANGE_ROUTES, event.target);
  });
  document.addEventListener('input', (event) => {
    noteDialogTyping(event);
    routeControl(INPUT_ROUTES, event.target);
  });
  document.addEventListener('focusin', (event) => routeControl(FOCUS_ROUTES, event.target));
  document.addEventListener('keydown', (event) => routeControl(KEY_ROUTES, event.target, event));
  document.addEventListener('scroll', onScroll, { capture: true, passive: true });
  // A card's details opening (its toggle does not bubble).
  document.addEventListener('toggle', (event) => {
    if (event.target instanceof Element) longListsLaidOut(event.target);
  }, true);
  const view = document.defaultView;
  view.addEventListener('resize', () => longListsLaidOut(null));
  view.addEventListener('beforeprint', () => printLongLists(true));
  view.addEventListener('afterprint', () => printLongLists(false));
  installDialogKeys();
  installLinkRule();
}

// The window's own scroll moves the long lists; a box's goes by its route.
function onScroll(event) {
  if (event.target === document) longListsScrolled();
  else routeControl(SCROLL_ROUTES, event.target);
}

function onRecordClick(event) {
  const target = event.target;
  if (!(target instanceof Element) || !routeClick(RECORD_CLICKS, target, null)) return;
  event.preventDefault();
  event.stopImmediatePropagation();
}

function onPageClick(event) {
  const target = event.target;
  if (!(target instanceof Element)) return;
  // The path as the click happened: a handler may take the clicked element out of the page.
  const path = event.composedPath();
  const modal = $('#modal');
  const content = $('#content');
  if (path.includes(modal)) {
    dialogClick(event, modal);
  } else if (path.includes(content)) {
    searchAgainAfterClick();
    routeClick(CONTENT_CLICKS, target, content);
  } else {
    routeClick(OUTER_CLICKS, target, null);
  }
}

// The nearest element of each kind is looked for in the table's order, and
// the first kind found (inside the region, when there is one) acts. True
// when one did.
function routeClick(routes, target, region) {
  for (const [selector, act] of routes) {
    const found = target.closest(selector);
    if (found && (!region || region.contains(found))) {
      act(found);
      return true;
    }
  }
  return false;
}

// The id is read as an attribute: a form's control named "id" (the ledger
// line form's hidden id) hides the form's own id property.
function onPageSubmit(event) {
  const form = event.target;
  if (!(form instanceof HTMLFormElement)) return;
  const id = form.getAttribute('id');
  if (!Object.hasOwn(FORM_SUBMITS, id)) return;
  event.preventDefault();
  forgetHeardTicket();
  onePress(`form ${id}`, form, () => FORM_SUBMITS[id](form));
}

function routeControl(routes, control, event) {
  if (!(control instanceof Element)) return;
  const route = routes.find(([selector]) => control.matches(selector));
  if (route) route[1](control, event);
}
