// The page's one path to the native side: the password step, loading the
// stored rows, the save queue with its footer chip, documents, and the small
// services (lock, quit, records folder, web links).
(function storage() {
  'use strict';

  window.OVL_MODE = 'desktop';

  // ---- the bridge -----------------------------------------------------------

  // The shell installs the bridge before any page script runs; it is looked up
  // at each call so that a missing bridge fails the call, not the script.
  function invoke(name, args) {
    try {
      const bridge = window.__OVL__;
      if (!bridge || typeof bridge.invoke !== 'function') {
        return Promise.reject('Ovalune cannot reach its records: the page was opened outside the program.');
      }
      return Promise.resolve(args === undefined ? bridge.invoke(name) : bridge.invoke(name, args));
    } catch (err) {
      return Promise.reject(err);
    }
  }

  // Commands fail with their message as plain text; anything else thrown on
  // the way (a JSON reader's error, a getter's bug) is turned into its text.
  function errorText(err) {
    if (typeof err === 'string') return err;
    if (err && typeof err.message === 'string') return err.message;
    return String(err);
  }

  function escH(value) {
    if (value === undefined || value === null) return '';
    return String(value)
      .replace(/&/g, '&amp;')
      .replace(/</g, '&lt;')
      .replace(/>/g, '&gt;')
      .replace(/'/g, '&#39;')
      .replace(/"/g, '&quot;');
  }

  // ---- rows -----------------------------------------------------------------

  const GLOBAL_KEYS = [
    'profiles', 'activeProfileId', 'providers', 'resources', 'recordCategories', 'taxExpenseCategories',
    'lastBackup', 'providerRepairReviewed', 'providerRepairUndo', 'rightsSeen', 'fieldNameUndo',
  ];
  const HOUSEHOLD = 'household:';

  // The whole model as rows: `global` first, then one row per patient in the
  // order of householdData's keys (numeric ids ascending).
  function toRows(state) {
    const shared = {};
    for (const key of GLOBAL_KEYS) {
      if (state[key] !== undefined) shared[key] = state[key];
    }
    const rows = [{ key: 'global', data: JSON.stringify(shared) }];
    const households = state.householdData || {};
    for (const id of Object.keys(households)) {
      if (households[id] === undefined) continue;
      rows.push({ key: HOUSEHOLD + id, data: JSON.stringify(households[id]) });
    }
    return rows;
  }

  // The saved state rebuilt from stored rows, or null when there are none.
  // A row that is not JSON fails the whole load, whatever its key.
  function fromRows(rows) {
    if (rows === undefined || rows === null) return null;
    if (!Array.isArray(rows)) throw new Error('The stored records came back in a form Ovalune does not know.');
    if (rows.length === 0) return null;
    const state = { householdData: {} };
    for (const row of rows) {
      let parsed;
      try {
        parsed = JSON.parse(row.data);
      } catch (err) {
        throw new Error(`The stored row "${row.key}" is not valid JSON: ${errorText(err)}`);
      }
      if (row.key === 'global') {
        if (parsed && typeof parsed === 'object' && !Array.isArray(parsed)) {
          for (const key of Object.keys(parsed)) state[key] = parsed[key];
        }
      } else if (typeof row.key === 'string' && row.key.startsWith(HOUSEHOLD)) {
        state.householdData[row.key.slice(HOUSEHOLD.length)] = parsed;
      }
    }
    return state;
  }

  // ---- base64 ---------------------------------------------------------------

  // At most this many bytes go through String.fromCharCode at once: a whole
  // document as arguments would overflow the call stack.
  const B64_STEP = 0x8000;

  function asBytes(bytes) {
    if (ArrayBuffer.isView(bytes)) return new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    return new Uint8Array(bytes);
  }

  // Three steps make a whole number of base64 groups, so each three are
  // encoded on their own: no copy of the whole document as one text.
  function toB64(bytes) {
    const u8 = asBytes(bytes);
    const encoded = [];
    let steps = [];
    for (let at = 0; at < u8.length; at += B64_STEP) {
      steps.push(String.fromCharCode.apply(null, u8.subarray(at, at + B64_STEP)));
      if (steps.length === 3) {
        encoded.push(btoa(steps.join('')));
        steps = [];
      }
    }
    encoded.push(btoa(steps.join('')));
    return encoded.join('');
  }

  function fromB64(text) {
    const binary = atob(text);
    const out = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) out[i] = binary.charCodeAt(i);
    return out;
  }

  // ---- the save queue -------------------------------------------------------

  const STATUS = {
    saving: 'Saving\u2026',
    saved: 'Saved On This Computer',
    error: 'Not Saved \u2014 See Message',
  };

  let blocked = false; // set once loading fails; never cleared
  let chain = Promise.resolve(); // tail of the queue; never rejects
  let pending = null; // getter of the save that waits to start

  function setStatus(text, state) {
    if (typeof document === 'undefined') return;
    const chip = document.getElementById('ovl-save-status');
    if (!chip) return;
    chip.textContent = text;
    chip.setAttribute('data-state', state || '');
  }

  function saveFailed(err) {
    setStatus(STATUS.error, 'error');
    const hook = window.OVL_ON_SAVE_ERROR;
    if (typeof hook !== 'function') return;
    try {
      hook(errorText(err));
    } catch (hookErr) {
      console.error(hookErr);
    }
  }

  // One write: the getter runs only now, so the newest model is what is sent.
  async function writePending() {
    const getState = pending;
    pending = null;
    if (blocked) return;
    try {
      const rows = toRows(getState());
      await invoke('save_state', { rows });
      setStatus(STATUS.saved, 'saved');
    } catch (err) {
      saveFailed(err);
    }
  }

  function save(getState) {
    if (blocked) return;
    if (pending !== null) {
      pending = getState;
      return;
    }
    pending = getState;
    setStatus(STATUS.saving, 'saving');
    chain = chain.then(writePending, writePending);
  }

  function flush() {
    return chain.then(() => undefined, () => undefined);
  }

  // ---- the bridge object ----------------------------------------------------

  const STORED = 'stored:';

  // The large text goes first: Chromium's JSON.stringify crashes the page on a
  // huge text that follows one it keeps in two bytes a character (a name
  // outside Latin-1).
  function storeDocument(name, data) {
    return invoke('save_document', { data, name }).then((id) => STORED + id);
  }

  function readDocumentBase64(ref) {
    const text = String(ref);
    const id = text.startsWith(STORED) ? text.slice(STORED.length) : text;
    return invoke('read_document', { id });
  }

  window.OVL_STORE = {
    save,
    flush,
    lock() {
      // Reload also when the command failed: the reloaded page asks the lock
      // status again and shows the unlock screen only when the app is locked.
      return flush()
        .then(() => invoke('lock'))
        .then(() => undefined)
        .finally(() => window.location.reload());
    },
    quit() {
      return flush().then(() => invoke('quit_app'));
    },
    location() {
      return invoke('data_location');
    },
    saveDocument(name, bytes) {
      return flush().then(() => storeDocument(name, toB64(bytes)));
    },
    readDocument(ref) {
      return readDocumentBase64(ref).then(fromB64);
    },
    // The same two with the document as base64 text: a backup holds documents
    // that way, and converting them to bytes and back would only cost time.
    saveDocumentBase64(name, data) {
      return flush().then(() => storeDocument(name, data));
    },
    readDocumentBase64,
    deleteDocument(ref) {
      if (typeof ref !== 'string' || !ref.startsWith(STORED)) return Promise.resolve();
      return invoke('delete_document', { id: ref.slice(STORED.length) }).then(() => undefined);
    },
    openExternal(url) {
      if (typeof url !== 'string' || !/^https?:\/\//i.test(url)) return undefined;
      return invoke('plugin:opener|open_url', { url }).then(() => undefined, () => undefined);
    },
    // The one base64 codec of the page, shared with the backup.
    toB64,
    fromB64,
  };

  // ---- the password screens -------------------------------------------------

  const MISMATCH = "The two passwords don't match. Please type them again.";
  const WRONG_PASSWORD = "That password didn't match.";
  const NO_PATIENT = "That name and date of birth don't match a patient in your records.";

  const EYE = '\u{1F441}';

  // Gives every password box under root its own show/hide button.
  function addEyes(root) {
    if (!root || typeof root.querySelectorAll !== 'function') return;
    for (const box of root.querySelectorAll('input[type="password"]')) {
      if (box.parentElement && box.parentElement.classList.contains('ovl-pw')) continue;
      const wrap = document.createElement('span');
      wrap.className = 'ovl-pw';
      box.parentNode.insertBefore(wrap, box);
      wrap.appendChild(box);
      const eye = document.createElement('button');
      eye.type = 'button';
      eye.className = 'ovl-pw-eye';
      eye.textContent = EYE;
      const label = (text) => {
        eye.title = text;
        eye.setAttribute('aria-label', text);
      };
      label('Show password');
      eye.addEventListener('click', () => {
        const show = box.type === 'password';
        box.type = show ? 'text' : 'password';
        label(show ? 'Hide password' : 'Show password');
        eye.classList.toggle('on', show);
      });
      wrap.appendChild(eye);
    }
  }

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
    addEyes(overlay);
    setTimeout(() => {
      const first = overlay.querySelector('input');
      if (first && overlay.isConnected) first.focus();
    }, 50);
    return overlay.querySelector('form');
  }

  // html must already be escaped where it holds outside text.
  function showError(form, html) {
    const box = form.querySelector('.ovl-auth-error');
    box.innerHTML = html;
    box.hidden = false;
  }

  function closeAuth() {
    const overlay = document.getElementById('ovl-auth');
    if (overlay) overlay.remove();
  }

  const value = (form, name) => form.elements[name].value;

  function onSubmit(form, handler) {
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      handler();
    });
  }

  function showCreate(finish) {
    const form = authScreen(
      '<h2>Create Your Password</h2>' +
        "<p>This password keeps others from opening Ovalune on this computer. You'll enter it each time the app opens or after you click Lock.</p>" +
        '<form class="ovl-auth-form">' +
        '<label>Password (at least 6 characters)<input type="password" name="p1" required minlength="6" autocomplete="new-password"></label>' +
        '<label>Type It Again<input type="password" name="p2" required minlength="6" autocomplete="new-password"></label>' +
        '<label>Password Hint (optional \u2014 shown if you get the password wrong)<input type="text" name="hint" maxlength="80" autocomplete="off"></label>' +
        ERROR_BOX +
        '<button class="btn" type="submit">Save Password</button>' +
        '</form>' +
        '<p class="muted">Forgot it later? You can reset it with the name and date of birth of a patient in your records.</p>',
    );
    onSubmit(form, () => {
      const password = value(form, 'p1');
      if (password !== value(form, 'p2')) return showError(form, escH(MISMATCH));
      invoke('set_password', { password, hint: value(form, 'hint') }).then(
        () => finish(),
        (err) => showError(form, escH(errorText(err))),
      );
    });
  }

  function showUnlock(finish, status) {
    const form = authScreen(
      '<h2>Enter Your Password</h2>' +
        '<form class="ovl-auth-form">' +
        '<label>Password<input type="password" name="p" required autocomplete="current-password"></label>' +
        ERROR_BOX +
        '<button class="btn" type="submit">Unlock</button>' +
        '</form>' +
        '<button class="btn small ghost" type="button" data-forgot>Forgot Password?</button>',
    );
    onSubmit(form, () => {
      invoke('unlock', { password: value(form, 'p') }).then(
        (ok) => {
          if (ok === true) return finish();
          const hint = status.hint ? `<br><b>Hint:</b> ${escH(status.hint)}` : '';
          showError(form, escH(WRONG_PASSWORD) + hint);
          form.reset();
        },
        (err) => showError(form, escH(errorText(err))),
      );
    });
    form.parentNode.querySelector('[data-forgot]').addEventListener('click', () => showReset(finish, status));
  }

  function showReset(finish, status) {
    const form = authScreen(
      '<h2>Reset Your Password</h2>' +
        '<p>Enter the name and date of birth of any patient in your records, exactly as entered in the app, then choose a new password.</p>' +
        '<form class="ovl-auth-form">' +
        '<label>Patient Name<input type="text" name="name" required autocomplete="off"></label>' +
        '<label>Patient Date Of Birth<input type="date" name="dob" required></label>' +
        '<label>New Password (at least 6 characters)<input type="password" name="p1" required minlength="6" autocomplete="new-password"></label>' +
        '<label>Type It Again<input type="password" name="p2" required minlength="6" autocomplete="new-password"></label>' +
        '<label>New Password Hint (optional)<input type="text" name="hint" maxlength="80" autocomplete="off"></label>' +
        ERROR_BOX +
        '<button class="btn" type="submit">Reset Password</button>' +
        '</form>' +
        '<button class="btn small ghost" type="button" data-back>Back</button>',
    );
    onSubmit(form, () => {
      const password = value(form, 'p1');
      if (password !== value(form, 'p2')) return showError(form, escH(MISMATCH));
      const args = { patientName: value(form, 'name'), dob: value(form, 'dob'), password, hint: value(form, 'hint') };
      invoke('reset_password', args).then(
        (ok) => (ok === true ? finish() : showError(form, escH(NO_PATIENT))),
        (err) => showError(form, escH(errorText(err))),
      );
    });
    form.parentNode.querySelector('[data-back]').addEventListener('click', () => showUnlock(finish, status));
  }

  // Finishes once the app is unlocked; fails only when the lock status cannot
  // be read. The hint shown after a wrong password is the one read here.
  function authFlow() {
    return invoke('auth_status').then((status) => {
      const current = status || {};
      if (current.unlocked === true) return undefined;
      return new Promise((resolve) => {
        const finish = () => {
          closeAuth();
          resolve();
        };
        if (current.has_password) showUnlock(finish, current);
        else showCreate(finish);
      });
    });
  }

  window.OVL_EYES = addEyes;

  // ---- loading --------------------------------------------------------------

  // Always resolves. A failed load blocks saving for the page's whole life, so
  // that records that could not be read are never overwritten.
  window.OVL_READY = authFlow()
    .then(() => invoke('load_state'))
    .then((rows) => {
      window.OVL_SAVED = fromRows(rows);
    })
    .catch((err) => {
      blocked = true;
      pending = null;
      window.OVL_LOAD_ERROR = errorText(err);
      window.OVL_SAVED = null;
    });
})();
