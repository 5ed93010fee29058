// "📱 Use My Phone": opening the phone link from a form, turning it off, the
// link closing by itself, and the help when the phone cannot reach the
// computer. The link outlives the form that opened it: after a save the next
// form shows it and takes what the phone sends. Turn Off, a form thrown
// away, Lock and the program's own idle close end it.

// The link this page opened, while it is on: {info, log}, where info is the
// reply of phone_start and log what arrived in the form on show, newest first.
let phoneLink = null;

// Counts the starts, so that only the newest start's reply is kept.
let phoneStarts = 0;

function phonePlace() {
  const root = entryRoot();
  return root ? root.querySelector('#entry-phone') : null;
}

// The phone panel shows, the speak panel hides. Shown again after what the
// phone sent went in, it leaves the dialog scrolled where it was.
function showPhonePlace(html, scroll = true) {
  const place = phonePlace();
  if (!place) return;
  place.innerHTML = html;
  place.hidden = false;
  const speak = entryRoot().querySelector('#entry-speak');
  if (speak) speak.hidden = true;
  if (scroll) place.scrollIntoView({ block: 'nearest' });
}

function showPhoneOn(scroll) {
  if (phoneLink) showPhonePlace(phoneOnMarkup(phoneLink.info, phoneLink.log), scroll);
}

function phoneLogOf() {
  return phoneLink ? phoneLink.log : [];
}

// A new form with the link on says so from the start, with a log of its own;
// the speak panel keeps the place when it has something to say.
function showLinkInNewForm() {
  if (!phoneLink) return;
  phoneLink.log = [];
  const speak = entryRoot() && entryRoot().querySelector('#entry-speak');
  if (!speak || speak.hidden) showPhoneOn(false);
}

// Opening the panel again starts a new link: the old code stops working.
async function phonePanel() {
  const state = E;
  if (!phonePlace()) return;
  phoneStarts += 1;
  const ticket = phoneStarts;
  showPhonePlace(phoneStartingMarkup());
  let info;
  try {
    info = await OVL_APP.phoneStart();
  } catch (err) {
    if (ticket !== phoneStarts) return;
    // The program ends the old link first: none is on now.
    phoneLink = null;
    if (stillShown(state)) showPhonePlace(phoneFailedMarkup(messageOf(err)));
    return;
  }
  if (ticket !== phoneStarts) return;
  if (E !== state) {
    // The form was closed or replaced while the link opened: the link goes
    // with it, and the old one ended when this one started.
    phoneLink = null;
    stopPhoneQuietly();
    return;
  }
  phoneLink = { info: info && typeof info === 'object' ? info : {}, log: [] };
  if (isOpen()) showPhoneOn(true);
}

function stopPhoneQuietly() {
  try {
    Promise.resolve(OVL_APP.phoneStop()).catch(() => {});
  } catch {
    // Nothing more to do about it.
  }
}

// A form thrown away takes the link with it; a failure to stop changes nothing here.
function endPhoneLink() {
  if (!phoneLink) return;
  phoneLink = null;
  stopPhoneQuietly();
}

async function turnPhoneOff() {
  const state = E;
  phoneStarts += 1;
  const ticket = phoneStarts;
  try {
    await OVL_APP.phoneStop();
  } catch (err) {
    if (stillShown(state)) showPhonePlace(phoneFailedMarkup(messageOf(err)));
    return;
  }
  if (ticket !== phoneStarts) return;
  phoneLink = null;
  if (stillShown(state)) showPhonePlace(phoneOffMarkup());
}

// The program closed the link by itself after a long while unused ({url}).
// Only the code on show is taken back; another link's news is old news.
function phoneClosed(payload) {
  const url = payload && typeof payload === 'object' ? asText(payload.url) : '';
  if (!phoneLink || !url || asText(phoneLink.info.url) !== url) return;
  const shown = phoneLogShown();
  phoneLink = null;
  if (shown) showPhonePlace(phoneIdleOffMarkup(), false);
}

// The probe first, so that the steps fit this computer.
async function phoneHelp() {
  const state = E;
  const status = await Promise.resolve(OVL_APP.firewallStatus()).catch(() => ({}));
  if (!stillShown(state)) return;
  showPopover(phoneHelpMarkup(status, phoneLink ? Number(phoneLink.info.port) : null));
}

Object.assign(ENTRY_ACTIONS, {
  phone: () => phonePanel(),
  'phone-stop': () => turnPhoneOff(),
  'phone-help': () => phoneHelp(),
});
