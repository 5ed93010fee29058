// The speak panel: what to say, Start and Stop with the status line, the
// words heard (which can be fixed or typed), and a recording file in place
// of the microphone. It is filled in after the form is drawn, so it keeps
// its texts as written.

// What to say for each template, with its quotation marks; Other has none.
const SAY_WORDS = {
  statement: '"Provider… Mountain Medical Associates… Doctor Peak… Service date… October 10, 2026… Charge line 1… code 99214… description office visit… $100."',
  cms1500: '"Box 33… Mountain Medical… Box 24, line 1, D… 99214… Box 24, line 1, F… $100." (or the box names)',
  ub04: '"Provider… Desert Hospital… Line 1… revenue code 0450… description emergency room… service date… October 10, 2026… charges… $1,200."',
  eob: '"Health plan… Molina… Claim number… 1234… Line 1… date… October 10, 2026… code 99214… billed $200… allowed $120… plan paid $100… you owe $20."',
  letter: '"Decision… approved… Authorization number… 26251222721… Service… inpatient admission… Valid from… January 24, 2026… Valid to… January 26, 2026."',
};

function sayWords(template) {
  return Object.hasOwn(SAY_WORDS, template.id) ? SAY_WORDS[template.id] : '';
}

const RECORDING_TYPES = 'audio/*,.wav,.mp3,.m4a';

function speakPanelMarkup(state) {
  return '<div class="card entry-speak"><h3>🎤 Speak It</h3>'
    + "<p>Click Start, read the paper using the labels, then click Stop. Say the label first, then what's printed: "
    + `<em>${esc(sayWords(state.tpl))}</em></p>`
    + '<small class="muted">Names that could be spelled more than one way: say it, then spell it ("Dr. Peak, spelled P, E, A, K"). '
    + 'Codes: "code K as in King, 57 point 32." Nothing goes into a box unless its label was said. '
    + 'Turning speech into words happens on this computer; nothing is sent anywhere.</small>'
    + '<div class="top-actions entry-rec">'
    + '<button type="button" class="btn" data-entry-action="rec-start">🎤 Start</button>'
    + '<button type="button" class="btn ghost" data-entry-action="rec-stop" disabled>⏹ Stop</button>'
    + '<span id="entry-rec-status" class="entry-rec-status" role="status"></span>'
    + '<button type="button" class="btn ghost" data-entry-action="cheat-sheet">🖨️ Words To Say (Cheat Sheet)</button></div>'
    + '<div class="field"><label for="entry-heard">What Was Heard (You Can Fix Any Word, Or Type Here)</label>'
    + `<textarea id="entry-heard" rows="4">${esc(state.transcript)}</textarea></div>`
    + '<div class="top-actions"><button type="button" class="btn" data-entry-action="put-these">Put These In The Form</button>'
    + '<small class="muted">No microphone on this computer? Use 📱 Use My Phone, or pick a recording: '
    + '<label class="entry-link" for="entry-recording">Add A Recording</label></small>'
    + `<input type="file" id="entry-recording" accept="${RECORDING_TYPES}" hidden></div>`
    + '<small class="muted">Recording other people (a phone call, or a doctor talking) is covered by state laws that differ; '
    + 'some states require everyone\'s permission. Recording your own summary afterward is always fine.</small></div>';
}

// The microphone help: where a Linux desktop keeps the microphone's switches.
function micHelpMarkup() {
  const steps = [
    'Open Settings (on most Linux desktops, from the system menu at the top right of the screen, or from the list of apps).',
    'Click Sound, then look at Input.',
    "Choose your microphone as the input device and make sure it isn't muted; where Settings has Privacy, then Microphone, turn Microphone access on.",
    'If you clicked Block when OVL asked, close Ovalune and open it again.',
  ];
  return '<h3>Turning On The Microphone</h3>'
    + `<ol>${steps.map((step) => `<li>${esc(step)}</li>`).join('')}</ol>`
    + '<p>No microphone on this computer? Use 📱 Use My Phone instead.</p>'
    + '<div class="top-actions"><button type="button" class="btn" data-entry-action="pop-close">OK</button></div>';
}
