// "📱 Use My Phone": opening the phone link from this form, turning it off,
// and the help when the phone cannot reach the computer. The link belongs to
// the form that opened it: closing that form turns it off.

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
  if (E && E.phone) showPhonePlace(phoneOnMarkup(E.phone, phoneLogOf(E)), scroll);
}

function phoneLogOf(state) {
  if (!Array.isArray(state.phoneLog)) state.phoneLog = [];
  return state.phoneLog;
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
    // The program ends the old link first: this form has none now.
    delete state.phone;
    if (stillShown(state)) showPhonePlace(phoneFailedMarkup(messageOf(err)));
    return;
  }
  if (ticket !== phoneStarts) return;
  if (E !== state) {
    // The form was closed while the link opened: the link goes with it.
    stopPhoneQuietly();
    return;
  }
  state.phone = info && typeof info === 'object' ? info : {};
  state.phoneLog = [];
  if (isOpen()) showPhoneOn(true);
}

function stopPhoneQuietly() {
  try {
    Promise.resolve(OVL_APP.phoneStop()).catch(() => {});
  } catch {
    // Nothing more to do about it.
  }
}

async function turnPhoneOff() {
  const state = E;
  phoneStarts += 1;
  try {
    await OVL_APP.phoneStop();
  } catch (err) {
    if (stillShown(state)) showPhonePlace(phoneFailedMarkup(messageOf(err)));
    return;
  }
  if (E !== state) return;
  delete state.phone;
  if (isOpen()) showPhonePlace(phoneOffMarkup());
}

// The probe first, so that the steps fit this computer.
async function phoneHelp() {
  const state = E;
  const status = await Promise.resolve(OVL_APP.firewallStatus()).catch(() => ({}));
  if (!stillShown(state)) return;
  showPopover(phoneHelpMarkup(status, state.phone ? Number(state.phone.port) : null));
}

Object.assign(ENTRY_ACTIONS, {
  phone: () => phonePanel(),
  'phone-stop': () => turnPhoneOff(),
  'phone-help': () => phoneHelp(),
});
