// The password step's screens (create, unlock, reset), one at a time in one
// overlay over the page.

const MISMATCH = "The two passwords don't match. Please type them again.";
const WRONG_PASSWORD = "That password didn't match.";
const NO_PATIENT = "That name and date of birth don't match a patient in your records.";

const BRAND =
  '<div class="ovl-auth-brand"><div class="brand-mark">OVL</div>' +
  '<div><strong>Ovalune</strong><small>Personal Health Financial Records System</small></div></div>';

const ERROR_BOX = '<div class="ovl-auth-error callout danger" hidden></div>';

// Draws a screen into the one overlay and returns its form.
function authScreen(content) {
  let overlay = document.getElementById('ovl-auth');
  if (!overlay) {
    overlay = document.createElement('div');
    overlay.id = 'ovl-auth';
    document.body.appendChild(overlay);
  }
  overlay.innerHTML = `<div class="ovl-auth-card">${BRAND}${content}</div>`;
  listenForPasswordEvents();
  addEyes(overlay);
  // At once, while nothing can have been typed yet: a focus moved later could
  // land in the middle of typing and send the rest to the wrong box.
  const first = overlay.querySelector('input');
  const active = document.activeElement;
  if (first && (!active || active === document.body || !document.body.contains(active))) first.focus();
  return overlay.querySelector('form');
}

// parts: texts and elements, put in as they are; a text is never read as markup.
function showError(form, ...parts) {
  const box = form.querySelector('.ovl-auth-error');
  box.replaceChildren(...parts);
  box.hidden = false;
}

// The stored hint on a line of its own after the message, when there is one.
function hintParts(hint) {
  if (!hint) return [];
  const label = document.createElement('b');
  label.textContent = 'Hint:';
  return [document.createElement('br'), label, ` ${hint}`];
}

// A new try starts without the last one's message.
function clearError(form) {
  const box = form.querySelector('.ovl-auth-error');
  box.replaceChildren();
  box.hidden = true;
}

function closeAuth() {
  const overlay = document.getElementById('ovl-auth');
  if (overlay) overlay.remove();
}

// Between the password and the first page: the overlay (the page's own from
// its first frame, see index.html) says what is happening, so that no empty
// frame of the records shows meanwhile. The app's start takes it away once
// its first page is drawn (OVL_STORE.startShown, closeStarting).
function showStarting() {
  const overlay = document.getElementById('ovl-auth');
  if (!overlay) return;
  overlay.innerHTML = `<div class="ovl-auth-card">${BRAND}<p class="muted">Opening your records…</p></div>`;
}

// The overlay goes unless it asks something: a records file that cannot
// give the records back keeps its screen over the load-error card.
function closeStarting() {
  const overlay = document.getElementById('ovl-auth');
  if (overlay && !overlay.querySelector('form')) overlay.remove();
}

const value = (form, name) => form.elements[name].value;


// The password step while it waits for the user: how it ends, and the lock
// status read at its start (its hint is the one shown after a wrong password).
let flow = null;

// A form's data-screen to what its submit does.
const SCREEN_SUBMITS = {
  create: submitCreate,
  unlock: submitUnlock,
  reset: submitReset,
};

function showCreate() {
  authScreen(
    '<h2>Create Your Password</h2>' +
      "<p>This password keeps others from opening Ovalune on this computer. You'll enter it each time the app opens or after you click Lock.</p>" +
      '<form class="ovl-auth-form" data-screen="create">' +
      '<label>Password (at least 6 characters)<input type="password" name="p1" required minlength="6" autocomplete="new-password"></label>' +
      '<label>Type It Again<input type="password" name="p2" required minlength="6" autocomplete="new-password"></label>' +
      '<label>Password Hint (optional \u2014 shown if you get the password wrong)<input type="text" name="hint" maxlength="80" autocomplete="off"></label>' +
      ERROR_BOX +
      '<button class="btn" type="submit">Save Password</button>' +
      '</form>' +
      '<p class="muted">Forgot it later? You can reset it with the name and date of birth of a patient in your records.</p>',
  );
}

// The new password typed twice, or null once the user is told the two differ.
function newPassword(form) {
  const password = value(form, 'p1');
  if (password !== value(form, 'p2')) {
    showError(form, MISMATCH);
    return null;
  }
  clearError(form);
  return password;
}

function submitCreate(form) {
  const password = newPassword(form);
  if (password === null) return undefined;
  return invoke('set_password', { password, hint: value(form, 'hint') }).then(
    () => flow.finish(),
    (err) => showError(form, errorText(err)),
  );
}

function showUnlock() {
  authScreen(
    '<h2>Enter Your Password</h2>' +
      '<form class="ovl-auth-form" data-screen="unlock">' +
      '<label>Password<input type="password" name="p" required autocomplete="current-password"></label>' +
      ERROR_BOX +
      '<button class="btn" type="submit">Unlock</button>' +
      '</form>' +
      '<button class="btn small ghost" type="button" data-forgot>Forgot Password?</button>',
  );
}

function submitUnlock(form) {
  return invoke('unlock', { password: value(form, 'p') }).then(
    (ok) => {
      if (ok === true) return flow.finish();
      showError(form, WRONG_PASSWORD, ...hintParts(flow.status.hint));
      return form.reset();
    },
    (err) => showError(form, errorText(err)),
  );
}

function showReset() {
  authScreen(
    '<h2>Reset Your Password</h2>' +
      '<p>Enter the name and date of birth of any patient in your records, exactly as entered in the app, then choose a new password.</p>' +
      '<form class="ovl-auth-form" data-screen="reset">' +
      '<label>Patient Name<input type="text" name="name" required autocomplete="off"></label>' +
      `<label>Patient Date Of Birth${dateBoxHtml('name="dob" required', '')}</label>` +
      '<label>New Password (at least 6 characters)<input type="password" name="p1" required minlength="6" autocomplete="new-password"></label>' +
      '<label>Type It Again<input type="password" name="p2" required minlength="6" autocomplete="new-password"></label>' +
      '<label>New Password Hint (optional)<input type="text" name="hint" maxlength="80" autocomplete="off"></label>' +
      ERROR_BOX +
      '<button class="btn" type="submit">Reset Password</button>' +
      '</form>' +
      '<button class="btn small ghost" type="button" data-back>Back</button>',
  );
}

function submitReset(form) {
  const password = newPassword(form);
  if (password === null) return undefined;
  const args = { patientName: value(form, 'name'), dob: value(form, 'dob'), password, hint: value(form, 'hint') };
  return invoke('reset_password', args).then(
    (ok) => (ok === true ? flow.finish() : showError(form, NO_PATIENT)),
    (err) => showError(form, errorText(err)),
  );
}

// Finishes once the app is unlocked; fails only when the lock status cannot
// be read.
function authFlow() {
  return invoke('auth_status').then((status) => {
    const current = status || {};
    if (current.unlocked === true) return undefined;
    return new Promise((resolve) => {
      flow = {
        status: current,
        finish() {
          showStarting();
          resolve();
        },
      };
      if (current.has_password) showUnlock();
      else showCreate();
    });
  });
}
