// The phone panel: starting, the code with its steps and log, a failure, and
// the link turned off. It is filled in after the form is drawn, so it keeps
// its texts as written.

const PHONE_STEPS = [
  'Make sure your phone is on the same Wi-Fi as this computer (not cellular data, not a guest network).',
  "Open your phone's Camera and point it at the code. Tap the link that pops up.",
  "On the phone page, tap the box, tap the keyboard's microphone, and read the paper using the labels. "
    + "Then tap Send To OVL. Or send a recording from your phone's voice recorder.",
  'What you send shows up in this form right away.',
];

function phoneCard(inner) {
  return `<div class="card entry-phone-card"><h3>📱 Use My Phone</h3>${inner}</div>`;
}

function phoneStartingMarkup() {
  return phoneCard('<p>Starting the phone connection…</p>');
}

function phoneFailedMarkup(message) {
  return phoneCard(`<div class="callout warn">${esc(message)}</div><div class="top-actions">`
    + '<button type="button" class="btn ghost" data-entry-action="phone-help">Help Connecting</button></div>');
}

function phoneOffMarkup() {
  return phoneCard('<p>Phone connection is off. The old code no longer works.</p>');
}

// The link closed by itself: the way back is a new link with a new code.
function phoneIdleOffMarkup() {
  return phoneCard('<p>Phone connection is off: no phone used it for 30 minutes, so it closed by itself. '
    + 'The old code no longer works.</p><div class="top-actions">'
    + '<button type="button" class="btn" data-entry-action="phone">📱 Start It Again</button></div>');
}

// info: the reply of phone_start; log: what arrived, newest first.
function phoneOnMarkup(info, log) {
  return phoneCard(`<div class="entry-phone">${qrImage(info.qr_svg)}<div class="entry-phone-steps">`
    + `<ol>${PHONE_STEPS.map((step) => `<li>${esc(step)}</li>`).join('')}</ol>`
    + `<small class="muted">If the camera doesn't work, type this into the phone's web browser: <strong>${esc(info.url)}</strong></small>`
    + "<small class=\"muted\">Phone page won't open? Click My Phone Can't Connect.</small>"
    + '<div class="top-actions">'
    + '<button type="button" class="btn ghost" data-entry-action="phone-help">My Phone Can\'t Connect</button>'
    + '<button type="button" class="btn ghost" data-entry-action="phone-stop">Turn Off Phone Connection</button></div>'
    + `<div id="entry-phone-log" class="entry-phone-log">${phoneLogMarkup(log)}</div></div></div>`);
}

function phoneLogMarkup(log) {
  return log.map((line) => `<div class="callout${line.warn ? ' warn' : ''}">${esc(line.text)}</div>`).join('');
}

// The QR code exactly as the native side drew it, shown as a picture: an SVG
// in an image runs no script and loads nothing. Anything but an SVG document
// shows no code (the link is still there to type).
function qrImage(svg) {
  if (typeof svg !== 'string' || !/^\s*(<\?xml[^>]*\?>\s*)?<svg[\s>]/.test(svg)) return '';
  const source = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
  return `<img class="qr" alt="QR code of the phone link" src="${esc(source)}">`;
}
